// The table of the graphing window's curve trace: the small stay-on-top window "par.curve" beside
// the graphing window with t, x(t), y(t), dx/dt, dy/dt and dy/dx at the t of the slider
// `Framekromme` (a slider frame, TFrame1), which moves a red disc along the active curve.
#pragma once

#include <QWidget>

#include <functional>

#include "graphing/graph/trace.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QSlider;
class QTimer;
class QToolButton;

namespace graphing {

class tkromme;

// The table window of the curve trace; it frees itself when closed.
class Ttracekrommeform : public QWidget {
    Q_OBJECT
public:
    // The curve is read through the pointer each time (the active curve can change).
    Ttracekrommeform(tkromme* const* curve, QWidget* owner);
    void docalculations(extended t);
    // The text of a cell (column 0: the row's name).
    QString CellText(int column, int row) const;
    tcurvepoint values;
    QWidget* DrawGrid1;
    // Called when the window closes (the graphing window forgets it).
    std::function<void()> onclose;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    tkromme* const* curve_;
};

}  // namespace graphing
