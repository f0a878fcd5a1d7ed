// The rules of the reading page that do not need a window: how high the comment panel is, where
// the picture box under the tree has room, when the tree shows the hand and which hint it gives,
// and the one-second rule for links opened from a comment.
#pragma once

#include <functional>

namespace lessonbook {

inline constexpr const char* StartItemHint = "Double-click to start item";
inline constexpr const char* InformationItemHint = "This item gives information";

// The comment panel's height for a comment of the given height: heading + document + 15 while
// that is less than the tree pane's height less the title and subtitle; otherwise the tree pane's
// height less the heading.
int CommentPanelHeight(int headingHeight, int documentHeight, int treePaneHeight, int titleHeight, int subtitleHeight);

// The room under the tree: the tree pane's height less the bottom of the last visible row, the
// title, the subtitle and 30 pixels. The picture box shows only when it is greater than 0.
int PictureRoom(int treePaneHeight, int lastRowBottom, int titleHeight, int subtitleHeight);

// Whether the reading tree shows the hand: over a node with an item that can be started (kind not
// 0), right of the left edge of its text, and, when the picture box is hidden, left of the room
// the vertical scroll bar may take (its width and 15 pixels from the tree's right edge).
bool HandOverNode(bool hasItem, int kind, int mouseX, int textLeft, bool pictureBoxShown, int treeWidth,
                  int scrollBarWidth);
inline constexpr const char* ReaderStartItemHint = "Dubbelklikken om item te starten";
inline constexpr const char* ReaderInformationItemHint = "Dit item geeft informatie";
inline const char* ReadingHint(bool hand, bool reader = false)
{
    if (reader) return hand ? ReaderStartItemHint : ReaderInformationItemHint;
    return hand ? StartItemHint : InformationItemHint;
}

// Days since 30 December 1899 (the clock's answer).
using tclock = std::function<double()>;
// The system clock, in days since 30 December 1899.
double SystemNow();

// A link opened twice within a second (a double click on a link) is opened once.
class tjumpgate {
public:
    explicit tjumpgate(tclock clock = SystemNow) : clock_(std::move(clock)) {}
    // True when the link may be opened now; then the time is kept.
    bool Pass();
    double lastJumpTime = 0;

private:
    tclock clock_;
};

}  // namespace lessonbook
