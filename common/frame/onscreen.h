// Every window the programs open stands inside its screen's available area, frame and all: a
// window placed by its own rule (at the bottom of the screen, under its owner) would otherwise
// hang below a small school screen with its buttons out of reach.
#pragma once

#include <functional>

class QBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace common {

// Moves the window, and shrinks it when it is larger than the area (not below its minimum size),
// so that its frame lies inside its screen's available area. A window whose least size is larger
// than the area first lets its panels that scroll when short (ScrollWhenShort) be shorter, also
// when it is maximised. Otherwise nothing for a maximised or full screen window, a window without
// a screen, or one that lies inside already. The frame is the window's own once the window manager
// has framed it; before that, that of another framed window.
void KeepInsideScreen(QWidget& window);

// Installs, on the running application, the filter that keeps every window (main windows,
// dialogs, tool windows) inside the screen when it shows and when it is restored from maximised
// or full screen (once per application).
void KeepWindowsInsideScreen();

// A frameless scroll area that takes `content` over, for a panel that cannot shrink in a window
// that must: the content stays whole and as it would be without it, until KeepInsideScreen finds
// the window too large for its screen; then the area may be shorter and the content scrolls up
// and down, the area widening by its scroll bar so that nothing is cut off at the side.
QScrollArea* ScrollWhenShort(QWidget* content, QWidget* parent);

// For a panel that scrolls sideways itself (a table): `whole` pixels wide at least, until
// KeepInsideScreen finds the window too wide for its screen; then `least`.
void NarrowWhenShort(QWidget& panel, int whole, int least);

// For a panel that can be arranged narrower (a row of buttons in two rows): `fold` arranges it
// so, once, when KeepInsideScreen finds the window too wide for its screen.
void FoldWhenNarrow(QWidget& panel, std::function<void()> fold);

// For a panel whose height a rule of its window pins (pictures a share of the window's height):
// `lower` lets it be lower, once, when KeepInsideScreen finds the window too tall for its screen.
void LowerWhenShort(QWidget& panel, std::function<void()> lower);

// A column of panels at the end of `row`, in a ScrollWhenShort area, with the row's spacing and
// no margins of its own: the layout returned takes the panels, top to bottom.
QVBoxLayout* AddColumnThatScrollsWhenShort(QBoxLayout& row, QWidget* parent);

}  // namespace common
