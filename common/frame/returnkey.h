// Return on a button with the focus. Qt presses a focused push button with Return only in a
// dialog and only while the button is an automatic default, and a tool button never; a window
// that turns the automatic default off (so that Return in an edit presses nothing) would leave
// its buttons deaf to Return, and a pupil or teacher on the keyboard could reach them with Tab
// but not press them as everywhere else.
#pragma once

class QAbstractButton;

namespace common {

// From now on a plain Return or Enter that reaches the button (it has the focus) clicks it, as
// Space does; Return in any other control of its window is left to that control and the window.
void PressedByReturn(QAbstractButton& button);

}  // namespace common
