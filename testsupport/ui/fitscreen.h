// Whether a window fits a small screen whole: at the least size its controls need (its layout's
// minimum or a fixed minimum), framed as a desktop frames it, inside the screen's available area.
// The offscreen platform draws no frames, so the frame is the one a desktop's window manager adds.
#pragma once

#include <QMargins>
#include <string>
#include <vector>

class QTabBar;
class QWidget;

namespace testsupport {

// A title bar and thin borders, as the classroom desktops (openbox) draw them.
inline const QMargins DesktopFrame{1, 24, 1, 1};

// Empty when `window`, framed, fits its screen's available area at its least size; else that size
// and the room there is, as "least 1024x982, room 1022x743".
// `frame` stands for the desktop's frame (a test whose screen is already lower by the title bar
// gives the frame the offscreen platform draws).
std::string LeastSizeOffScreen(const QWidget& window, const QMargins& frame = DesktopFrame);

// The object names of the visible buttons and scrolling panels (tables, lists, texts) of `page`
// (a page of `window`) that do not lie inside the window, space-separated; empty when all do. One
// in a column that scrolls counts as the column does.
std::string ControlsOutside(const QWidget& window, const QWidget& page);

// Empty when `window` fits its screen on every shown page of `tabs`, brought forward in turn: at its
// least size (as LeastSizeOffScreen) and with its frame inside the available area; else each page
// that does not, as "page 1: least 1024x824, room 1022x743".
std::string PagesOffScreen(QWidget& window, QTabBar& tabs, const QMargins& frame = DesktopFrame);

// Empty when `window` is not maximised, or when, restored as the title bar's button restores it
// (the window system changes its state), it stands inside its screen's available area, frame and
// all; else the frame it stood in and the room there is, as "restored 1366x790+0+0, room
// 1366x768+0+0". The window is maximised again afterwards.
std::string RestoredOffScreen(QWidget& window);

// Empty when `window` fits its screen whole: at its least size, its frame inside the available
// area, also as the user restores it from maximised (RestoredOffScreen), its buttons and scrolling
// panels inside it (ControlsOutside), its texts whole (TextsCut), its grids' cells whole
// (CellsCut), on every page of each page control of its own (PagesOffScreen); else what does not,
// as "outside: Button1 Grid1", "restored 1366x790+0+0, room 1366x768+0+0", "text cut: Label3" or
// "cells cut: Grid1[2,3] \"12345.678\"".
std::string WindowOffScreen(QWidget& window, const QMargins& frame = DesktopFrame);

// WindowOffScreen on the screen of UseLaptopScreen, which is lower already by the desktop's title
// bar: the frame is the one the offscreen platform draws.
std::string WindowOffLaptopScreen(QWidget& window);

// The object names (else the classes) of the visible labels and buttons of `window` too small for
// their text, and of the fields (spin boxes, combo boxes) too narrow for the number they show,
// space-separated; empty when every text shows whole. A label or button that wraps its
// text or shows rich text lays it out in the room it has and counts as whole, and so does a tool
// button that shows its picture alone.
std::string TextsCut(const QWidget& window);

// The first cell of each grid of `window` (draw grids and tables of item views), shown or on a
// page the user brings forward, whose text is wider than the cell at the window's own column
// widths, a head's too, as `Grid1[2,3] "12345.678"` (column, row and the text whole), separated
// by ", "; empty when every cell shows its text whole. A draw grid's cells are drawn as the grid
// draws them, every row up to `rows`, so a cell scrolled out of sight counts as well; a text the
// drawing shortened to an ellipsis counts as cut.
std::string CellsCut(const QWidget& window, int rows = 500);

// The screens school laptops give the programs, for a sweep of (window, screen): `use` remakes the
// application on it, `off` is WindowOffScreen there.
struct LaptopScreen {
    std::string name;
    void (*use)();
    std::string (*off)(QWidget& window);
};
// 1920 x 1080 at 150 % (UseLaptopScreen) and 1366 x 768 at 100 %.
const std::vector<LaptopScreen>& LaptopScreens();

}  // namespace testsupport
