/*
 * Tests a book's permissions and takes chosen groups of look, texts and items over from one book
 * into another. A choice is one flag per tcopygroup value. AllowedCopyChoice filters it by the
 * permissions of the book passed to it, while CopyFromBook itself tests only the source's
 * rightUseByOthers, so a caller that must respect the target's permissions filters the choice
 * first. Both books change in a copy, because pictures and items are moved.
 */
#include "lessonbook/model/bookrights.h"

#include <iterator>

#include "lessonbook/model/book.h"

namespace lessonbook {

// An index past the stored permissions is forbidden, and so is a stored value other than 1.
bool Allowed(const tstartplanning& book, size_t right) { return right < book.rights.size() && book.rights[right] == 1; }

tcopychoice DefaultCopyChoice()
{
    tcopychoice c;
    c.fill(true);
    c[copyItems] = false;
    return c;
}

tcopychoice AllowedCopyChoice(const tstartplanning& book, tcopychoice choice)
{
    // Groups are only taken out: one that came in false stays false. The group number is not the
    // permission number, so the lookup goes through CopyGroupRights; copyItems is 8 but asks
    // permission 9.
    for (size_t g = 0; g < copyGroupCount; ++g)
        if (!Allowed(book, CopyGroupRights[g])) choice[g] = false;
    return choice;
}

namespace {

template <class T>
void MoveSlot(std::optional<T>& to, std::optional<T>& from)
{
    to = std::move(from);
    // A moved-from optional still counts as holding a value, so without the reset the source would
    // keep a hollow picture.
    from.reset();
}

}  // namespace

bool CopyFromBook(tstartplanning& target, tstartplanning& source, const tcopychoice& choice)
{
    // Tested before the first assignment, so a refusal leaves both books as they were.
    if (!Allowed(source, rightUseByOthers)) return false;
    if (choice[copyHeaderPictures]) {
        target.headerColour = source.headerColour;
        target.hourHandColour = source.hourHandColour;
        target.minuteHandColour = source.minuteHandColour;
        target.secondHandColour = source.secondHandColour;
        target.showClock = source.showClock;
        target.centreLines = source.centreLines;
    }
    if (choice[copyUpdateAddress]) target.updateAddress = source.updateAddress;
    if (choice[copyHeaderTexts]) {
        target.line1Text = source.line1Text;
        target.line2Text = source.line2Text;
        target.line3Text = source.line3Text;
    }
    if (choice[copyHeadingTexts]) {
        target.subtitle = source.subtitle;
        target.title = source.title;
    }
    if (choice[copyHeaderLayout]) {
        target.line1Font = source.line1Font;
        target.line2Font = source.line2Font;
        target.line3Font = source.line3Font;
    }
    if (choice[copyHeadingLayout]) {
        target.subtitleFont = source.subtitleFont;
        target.titleFont = source.titleFont;
    }
    if (choice[copyItemListLayout]) {
        target.itemListFont = source.itemListFont;
        target.commentHeadingFont = source.commentHeadingFont;
    }
    if (choice[copyBackground]) {
        target.itemListColour = source.itemListColour;
        target.backgroundColour = source.backgroundColour;
        // Bitmap and JPEG slots move as a pair, empty ones included, so an old JPEG of the target
        // cannot stay beside a newly taken bitmap.
        MoveSlot(target.backgroundPicture, source.backgroundPicture);
        MoveSlot(target.backgroundJpeg, source.backgroundJpeg);
    }
    if (choice[copyHeaderPictures]) {
        MoveSlot(target.leftPicture, source.leftPicture);
        MoveSlot(target.leftPictureJpeg, source.leftPictureJpeg);
        MoveSlot(target.middlePicture, source.middlePicture);
        MoveSlot(target.middlePictureJpeg, source.middlePictureJpeg);
        MoveSlot(target.rightPicture, source.rightPicture);
        MoveSlot(target.rightPictureJpeg, source.rightPictureJpeg);
    }
    if (choice[copyItems] && source.root && !source.root->children.empty()) {
        if (!target.root) target.root = std::make_unique<tstarter>();
        auto& to = target.root->children;
        auto& from = source.root->children;
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
        // The moved-from entries still stand in the list until this; the source keeps its root,
        // now without children.
        from.clear();
    }
    return true;
}

}  // namespace lessonbook
