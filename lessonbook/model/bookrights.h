// What a book lets be changed of itself, and taking over groups of another book's look, texts
// and items. A book keeps the permissions it was written with: nothing here changes them.
#pragma once

#include <array>
#include <cstddef>

namespace lessonbook {

class tstartplanning;

// The indexes of tstartplanning::rights (1 allowed, 0 forbidden).
inline constexpr size_t rightHeaderPictures = 0;  // the three header pictures and the clock
inline constexpr size_t rightHeaderLayout = 1;    // header colour, line fonts, centring, dragged lines
inline constexpr size_t rightHeaderTexts = 2;     // the three header lines
inline constexpr size_t rightUpdateAddress = 3;
inline constexpr size_t rightHeadingLayout = 4;   // heading fonts, title and tree colours, comment heading
inline constexpr size_t rightHeadingTexts = 5;    // title and subtitle
inline constexpr size_t rightBackground = 6;      // the background picture
inline constexpr size_t rightItemListLayout = 7;  // the item list's font
inline constexpr size_t rightPanePositions = 8;   // the test page's pane sizes
inline constexpr size_t rightItems = 9;
inline constexpr size_t rightCopyFromOthers = 10;  // kept with the book only
inline constexpr size_t rightChangeFiles = 11;     // kept with the book only
inline constexpr size_t rightItemTexts = 12;       // kept with the book only
inline constexpr size_t rightUseByOthers = 13;     // whether other books may copy from this one

bool Allowed(const tstartplanning& book, size_t right);

// The groups another book can give, in the copy dialog's order.
enum tcopygroup : size_t {
    copyHeaderPictures,  // header colour, clock, centring and the three header pictures
    copyHeaderLayout,    // the fonts of the three header lines
    copyHeaderTexts,     // the three header lines
    copyUpdateAddress,
    copyHeadingLayout,   // title and subtitle fonts
    copyHeadingTexts,    // title and subtitle
    copyBackground,      // item list and background colours, the background picture
    copyItemListLayout,  // item list and comment heading fonts
    copyItems,           // every top-level item, added at the end
    copyGroupCount
};
using tcopychoice = std::array<bool, copyGroupCount>;
// The permission of the open book that lets each group be chosen.
inline constexpr std::array<size_t, copyGroupCount> CopyGroupRights{
    rightHeaderPictures, rightHeaderLayout, rightHeaderTexts,    rightUpdateAddress, rightHeadingLayout,
    rightHeadingTexts,   rightBackground,   rightItemListLayout, rightItems};
// What the dialog starts with: every group but the items.
tcopychoice DefaultCopyChoice();
// The choice with every group the book forbids taken out.
tcopychoice AllowedCopyChoice(const tstartplanning& book, tcopychoice choice);

// Copies the chosen groups of source into target. Pictures and items move (source gives them
// up; a slot of target is replaced whole, an empty slot of source empties it); fonts, colours
// and texts are copied. Header-line places, pane sizes, the end date, the permissions, comments
// and path settings never are. A source that forbids being used gives nothing: false.
bool CopyFromBook(tstartplanning& target, tstartplanning& source, const tcopychoice& choice);

}  // namespace lessonbook
