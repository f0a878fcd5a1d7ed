// Curvello's tile menu: one maximised window with up to eight tiles in two columns of four and up
// to five round buttons at the bottom right. Its level decides what it shows: the title page
// (-2), the profiles (-1), the main level (0), Calculus (2000) or Extra options (3000). A tile
// hands its module number to the launcher's loop through menuChoice, or switches the window to
// its level; a tile whose module has no starter yet is drawn greyed and does nothing.
//
//   auto* menu = new Tmenuform;   // frees itself when it closes
//   menu->level = reopenLevel;
//   menu->vulmenu();
//   menu->exec();                 // menuChoice: -1 stop, otherwise a module number
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QRect>

class QListWidget;
class QPainter;
class QTimer;
class QWidget;

namespace graphing {

struct tmenuentry {
    std::string caption;
    int code = 0;
};

class tmenukeuze {
public:
    std::string caption;
    std::array<std::string, 6> pictures;
    bool active = false;
    bool shown = false;
    bool enabled = true;  // false: no starter for the module yet
    QRect rectangle;      // empty for a tile that is not shown
    int captionX = 0, captionY = 0, captionWidth = 0;
    int code = 0;
    std::optional<std::vector<tmenuentry>> list;
};

inline constexpr int TitleLevel = -2;
inline constexpr int ProfileLevel = -1;
inline constexpr int MainLevel = 0;
inline constexpr int CalculusLevel = 2000;
inline constexpr int ExtraLevel = 3000;

// A tile's animation frame or a button's icon by its name ("graf0", "INFO", ...), drawn in code:
// 32 x 32 for frames, 22 x 22 for icons; a null image for an unknown name.
QImage CurvelloMenuPicture(const std::string& name);

// The shared background bitmap of the menu; made once by the launcher (MakeMenuBackground).
QImage& MenuBackground();
void MakeMenuBackground();

class Tmenuform : public QDialog {
    Q_OBJECT

public:
    explicit Tmenuform(QWidget* parent = nullptr);
    ~Tmenuform() override;

    int level = MainLevel;

    // Closes the window with the stop choice, without the quit question (the end of a run).
    void EndRun();

    // Builds the tiles, title and buttons of the level and packs the columns.
    void vulmenu();

    // Tiles 1-8 (index 0 unused): 1-4 the left column top to bottom, 5-8 the right one.
    std::array<tmenukeuze, 9> tiles;
    std::string title;
    // The buttons shown (1 Info, 2 Help, 3 Profile, 4 Main menu, 5 Stop) and their rectangles.
    std::array<bool, 6> buttons{};
    std::array<QRect, 6> buttonRects{};
    int hovered = -1;
    int frame = 0;
    int captionSize = 0;  // the fitted caption font size

    // What the window shows, drawn at its present size.
    QImage Picture();

    QWidget* Panel1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The handlers; the tests call them with client coordinates.
    void FormMouseDown(int x, int y);
    void FormMouseUp(int x, int y);
    void FormMouseMove(int x, int y);
    void FormKeyPress(char key);
    void FormCloseQuery(bool& canClose);
    void ListBox1Click();
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

public slots:
    void reject() override;

private:
    void vulplaatjes();
    void Pack();
    void Layout(int W, int H);
    void prepareplot(int W, int H);
    void tekenrect(QPainter& p, int tile);
    void tekenstar(QPainter& p, int row);
    void DrawTitlePage(QPainter& p);
    void startplay(int tile);
    void stopplay();
    void SetLevel(int newLevel);
    int TargetAt(int x, int y, bool shownOnly) const;

    // layout of the present size
    int W_ = 0, H_ = 0, d_ = 0, m_ = 0, cx_ = 0, TW_ = 0, N_ = 0, L_ = 0;
    double sx_ = 1, sy_ = 1;
    std::array<int, 6> rowY_{};
    QImage background_;
    int downTarget_ = -1;
    bool ending_ = false;
};

// The star of a menu row: 18 points round (x, y) with radius r.
void tekenster(QPainter& p, int x, int y, int r);
// The large star of the title page with radius a; kind 1 plain, 2 a circle, 3 a triangle, 4 a square.
void tekenster2(QPainter& p, int x, int y, int a, int kind);

}  // namespace graphing
