// Tabulon's tile menu: one maximised window with up to ten large tiles in two columns and up to
// five round buttons. Its level decides what it shows: the intro screen (-2), the settings
// profiles (-1), the main menu (0) or one group (its group code). A tile hands its module code
// back to the menu loop through ChosenCode, or switches the window to its group's level.
//
//   auto* menu = new Tmenuform;   // no owner: the window frees itself when exec() returns
//   menu->level = MenuLevel;
//   menu->prepareform();
//   menu->exec();
//   // ChosenCode: -1 stop, 0 nothing (reopen), otherwise a module code; MenuLevel is then the
//   // level the module was chosen on.
//
// A tile whose module code has no launcher yet (HasModule) is drawn greyed and does nothing;
// so is an entry of a pop-up list.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>

#include "platform/canvas/canvas.h"

class QListWidget;
class QTimer;
class QWidget;

namespace stats {

class tinstelobject;

// The tables of the menu's levels. A tile is available while its profile switch is on (no switch:
// never). A main-level tile that leads to a group lists that group's tiles of the given codes, in
// the list's order, while their switches are on.
struct tmenutiledef {
    int slot;
    const char* caption;
    int code;
    bool tinstelobject::*on;
    std::vector<int> list = {};
};
struct tmenuleveldef {
    int level;
    const char* title;
    std::vector<tmenutiledef> tiles;
};
// How the six frames of a picture are numbered.
enum tmenuframes { Frames1to6, Frames0to5, Frames1to5, Frames1to5Twice5 };
struct tmenupicturedef {
    int slot;
    const char* stem;
    tmenuframes frames = Frames1to6;
    const char* second = nullptr;  // the right star's picture in a one-column layout
};
struct tmenulevelpictures {
    int level;
    std::vector<tmenupicturedef> pictures;
};
struct tmenutables {
    std::vector<tmenuleveldef> levels;
    std::vector<tmenulevelpictures> pictures;
};
const tmenutables& TabulonMenuTables();
// The tables every menu shows: Tabulon's until an edition's start sets its own.
const tmenutables& MenuTables();
void SetMenuTables(const tmenutables& tables);

// One entry of a tile's pop-up list.
struct tmenuentry {
    std::string text;
    int code = 0;
};

// One tile of the menu.
class tmenukeuze {
public:
    tmenukeuze() = default;  // a tile with no list

    std::string caption;
    // The picture names of the six animation frames, and of the second picture (the right star
    // of a one-column layout); an empty name is an empty picture.
    std::array<std::string, 6> frames;
    std::array<std::string, 6> frames2;
    bool playing = false;    // the mouse is over the tile
    bool available = false;  // drawn, hoverable, clickable
    bool enabled = true;     // false for a module code that has no launcher yet: drawn greyed
    canvas::TRect rectangle; // all zero for a tile that is not shown
    int code = 0;            // module or group code; 1000 + i for profile i
    canvas::TPoint captionPos;
    std::optional<std::vector<tmenuentry>> list;
};

// The colours of the menu.
inline constexpr canvas::TColor MenuFormColour = canvas::RGB(252, 251, 201);
inline constexpr canvas::TColor MenuBackColour = canvas::RGB(171, 204, 226);
inline constexpr canvas::TColor MenuOrange = canvas::RGB(241, 153, 20);
inline constexpr canvas::TColor MenuDarkBlue = canvas::RGB(34, 17, 159);

// The levels that have a table of their own.
inline constexpr int IntroLevel = -2;
inline constexpr int ProfileLevel = -1;
inline constexpr int MainLevel = 0;

// The picture of a frame or button by name ("statistiek1", "INFO", ...): 32 x 32 for frames,
// 22 x 22 for buttons; a null image for an empty or unknown name.
QImage MenuPicture(const std::string& name);

class Tmenuform : public QDialog {
    Q_OBJECT

public:
    explicit Tmenuform(QWidget* parent = nullptr);
    ~Tmenuform() override;

    // Set before prepareform: -2 intro, -1 profiles, 0 main menu, or a group code.
    int level = MainLevel;

    // Builds the current level and lays it out at the window's present size.
    void prepareform();

    // ---- state the drawing and the tests read
    // Slots 1-10 (index 0 unused); 1-5 the left column, 6-10 the right one.
    std::array<std::unique_ptr<tmenukeuze>, 11> tiles;
    // The buttons shown (1 Info, 2 Help, 3 Profiles, 4 Main menu, 5 Stop).
    std::array<bool, 6> buttons{};
    std::array<canvas::TRect, 6> buttonRects{};
    std::string title;
    std::string bannerText = "Tabulon";
    bool fewTiles = false;
    int pressedItem = -1;
    int releasedItem = -1;
    int hoverItem = -1;
    int frame = 0;

    // The layout of the present size.
    struct tlayout {
        long double xs = 1, ys = 1;
        int W = 0, H = 0, u = 0, m = 0, centre = 0, strip = 0, bannerEnd = 0;
        int gap = 0, tileH = 0, tileFont = 0, textMargin = 0;
        std::array<int, 6> rowY{};
    };
    const tlayout& Layout() const { return lay_; }

    // What the window shows at this moment, drawn into an image of the client size.
    QImage Picture();
    // The off-screen picture of the static parts.
    const QImage& MenuBitmap() const;

    // ---- controls (object names as in the window design)
    QWidget* LMDSimplePanel1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- the window's handlers; the tests call the mouse handlers with client coordinates
    void FormMouseDown(int x, int y);
    void FormMouseUp(int x, int y);
    void FormMouseMove(int x, int y);
    void FormKeyPress(char key);
    void FormCloseQuery(bool& canClose);
    void ListBox1MouseMove(int y);
    void ListBox1Click();
    void Timer1Timer();

    // Exchanges the tile objects of two slots.
    void SwapMenuTiles(int a, int b);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Escape and the close box go through the close request like any other close.
    void reject() override;

private:
    void FormClose();
    void plaatjes();
    void FillLevel();
    void Compact();
    void prepareplot();
    void tekenkromme(canvas::tcanvas& c);
    void DrawBanner(canvas::tcanvas& c);
    void DrawVersion(canvas::tcanvas& c);
    void DrawPaint(canvas::tcanvas& c);
    void tekenrect(canvas::tcanvas& c, int slot);
    void tekenstar(canvas::tcanvas& c, int slot);
    void tekenlogo(canvas::tcanvas& c, int x, int y, int side);
    void DrawIntro(canvas::tcanvas& c);
    void play(canvas::tcanvas& c);
    void startplay(int slot);
    void stopplay();
    void RebuildLevel(int newLevel);
    int ButtonAt(int x, int y) const;
    // The centres of the star(s) of slot's row: one in two columns, two in one column.
    std::vector<canvas::TPoint> StarCentres(int slot) const;

    void ComputeLayout(canvas::tcanvas& c);
    void Recompose();
    void RestoreHints();

    tlayout lay_;
    std::unique_ptr<canvas::tbitmap> menuBitmap_;
    QImage screen_;             // MenuBitmap with the tiles, stars and the frame over it
    bool screenDirty_ = true;
    int itemHeight_ = 16;       // of ListBox1
    bool hintsRestored_ = false;
};

// The menu's star: six arms round (x, y), the arms in the outline colour, the inside in fill.
void tekenster(canvas::tcanvas& c, int x, int y, canvas::TColor fill, canvas::TColor outline, int size,
               long double xs);
// The larger star of the intro screen; kind 2 adds a circle, 3 a triangle, 4 a square.
void tekenster2(canvas::tcanvas& c, int x, int y, int kind, canvas::TColor fill, canvas::TColor outline,
                int size, long double xs);

}  // namespace stats
