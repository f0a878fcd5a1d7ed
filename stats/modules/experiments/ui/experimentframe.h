// The frame the experiment windows share: the window with its title panel, whose tool bar holds
// the run buttons (Start, Interrupt, Continue/Next, Step, Normal, Fast, Stop), the window's save
// button where it has one, Output, Info, Help, the assignment button and Close, each under the
// name the window's design gives it; the Info balloons; "Output"; and a result-grid cell's look.
#pragma once

#include <functional>

#include <initializer_list>

#include "common/frame/showeditform.h"
#include "common/runcontrol/ui/runbar.h"

class QPainter;
class QRect;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

struct texperimentnames {
    const char* window;    // the window's object name
    const char* title;     // the title label
    const char* save;      // the save button's name, or null for none
    const char* help;      // the Help button's name
    const char* close;     // the Close button's name
};

class texperimentform : public common::TshoweditForm {
    Q_OBJECT

public:
    texperimentform(QWidget* parent, const texperimentnames& names);

    common::ttitlepanel* titel;
    QToolButton *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2,
        *Stopbutton;
    QToolButton* savebutton = nullptr;
    QToolButton *BitBtn4, *inforbutton, *helpbutton, *editorbutton, *closebutton;
    common::thintset* hints;

protected:
    QVBoxLayout* outer;  // the title panel first; the window adds its body below
    common::trunbuttons RunButtons() const;
    // "Output": the client area below the tool bar to the picture output window.
    void BitBtn4Click();
};

// A result grid: a header row and the 199 newest results, one column per entry of widths, drawn by
// the window (OnDrawCell), the selected row highlighted.
widgets::TDrawGrid* NewResultGrid(QWidget* parent, const char* name, std::initializer_list<int> widths);
// Ctrl+C on a result grid copies it whole, each cell as text gives it and a head of two lines on
// one.
void CopyWholeResultGrid(widgets::TDrawGrid& grid, std::function<QString(int col, int row)> text);

// A control under the name the window's design gives it, for tests and the window picture.
template <class T>
T* Named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Whether e is Space, Return or Enter on a focused command button (Close, Output, Table): during
// a game that keys its own way, such a key is a pupil's stray one and presses nothing.
bool StrayButtonKey(QObject* watched, QEvent* e);

// The launcher's part: the window made, prepared and shown modally; it frees itself on closing.
template <class W>
void StartExperimentWindow() {
    auto* window = new W;
    window->prepareform();
    window->ShowModal();
}

// A result-grid cell's background and pen: the header row in the button face, the selected row
// highlighted, the others white.
void PrepareResultCell(QPainter& p, const QWidget& grid, const QRect& rect, int row, bool selected);

}  // namespace stats
