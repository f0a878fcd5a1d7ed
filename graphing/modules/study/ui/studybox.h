// What the study windows share: the paint box that shows a window's screen picture and hands its
// size and mouse to the window, and the tool-bar buttons every study window carries.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "common/frame/overlaypaintbox.h"
#include "graphing/graph/axes.h"
#include "platform/canvas/canvas.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace common {
class TshoweditForm;
class ttitlepanel;
}

namespace graphing {

class Tformule;

class tstudybox : public QWidget {
    Q_OBJECT
public:
    explicit tstudybox(QWidget* parent);

    // What is shown: the drawing, or the plane with a preview over it while dragging.
    canvas::tbitmap screen;

    std::function<void()> resized;
    std::function<void(int x, int y, Qt::KeyboardModifiers)> down;
    std::function<void(int x, int y)> moved;
    std::function<void(int x, int y)> up;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The paint box of the calculus windows: the picture with a layer of marks over it (the rubber
// rectangle), handing its size and the mouse to the window.
class tcalculusbox : public common::toverlaypaintbox {
    Q_OBJECT
public:
    explicit tcalculusbox(QWidget* parent);

    std::function<void()> resized;
    std::function<void(int x, int y)> down;
    std::function<void(int x, int y)> moved;
    std::function<void(int x, int y)> up;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The cursor a model asks for: 0 default, 1 hand, 2 drag.
void SetStudyCursor(QWidget* w, int cursor);
// The picture to the clipboard as a bitmap.
void CopyPictureToClipboard(const QImage& picture);
// "Main menu": hidden when the run started with one module.
void ShowMainMenuButton(QToolButton* button);
// The screen's horizontal over vertical dots per inch.
double DpiRatio(const QWidget* w);

// The end of a study window's tool bar: the assignment button, "Help" and "Main menu".
void AddStudyTail(common::ttitlepanel* title, QToolButton*& editorbutton, QToolButton*& help, QToolButton*& mainmenu);
// The run part of a calculus window's tool bar, from Start to Erase: Start, the pause and continue
// buttons, the three speed buttons (the middle one with the window's own caption and hint), Stop
// and Erase.
struct tcalculusrunbuttons {
    QToolButton *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2,
        *stopbutton, *veegbutton;
};
tcalculusrunbuttons AddCalculusRunButtons(common::ttitlepanel* title, const char* middle);
// The graph area of a calculus window: the paint box PaintBox1, stretching in `body`, the display
// of f (Formule1) at (left, 4), and a second display (Formule2) with the label in front of it
// (Label4), both hidden; `window` hears the mouse on both displays.
struct tcalculusgraph {
    tcalculusbox* PaintBox1;
    Tformule *Formule1, *Formule2;
    QLabel* Label4;
};
tcalculusgraph AddCalculusGraph(QWidget* window, QHBoxLayout* body, int left);

// Below the title the paint box, named PaintBox1, left and the side panel right; returns the side
// panel's layout.
QVBoxLayout* AddStudyBody(QWidget* window, QVBoxLayout* outer, tstudybox*& paintbox);

// A group with its On and Off switch (Off at start), named name + "Group", name + "On" and
// name + "Off"; the group's layout is handed back for what the switch shows.
QGroupBox* SwitchedGroup(QWidget* parent, const char* name, const QString& caption, QRadioButton*& on,
                         QRadioButton*& off, QVBoxLayout*& layout);
// The axes dialog on a copy of the axes, the assignment window out of the way meanwhile; the axes
// accepted, none on Cancel.
std::unique_ptr<t_assen> AskStudyAxes(common::TshoweditForm& window, const t_assen& axes, bool namesbutton);
// Equal scales for the paint box: the vertical range fitted (maakvierkant) and written, with its
// texts, to the kept axes as well.
void SquareStudyAxes(const QWidget* box, t_assen& axes, extended xmin, extended xmax, extended& ymin, extended& ymax);

}  // namespace graphing
