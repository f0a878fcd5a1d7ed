// The curve trace of the graphing window: the t slider `Framekromme` that moves a red disc along
// the active parametric curve, and the small stay-on-top table "par.curve" beside the window with
// t, x(t), y(t), dx/dt, dy/dt and dy/dx at that t.
//
// The t slider is a plain scroll-bar control with the slider frame's operations (SetParameter,
// reset, automatic run, speed); the window reaches it only through tcurveframe, so the full
// slider frame can take its place.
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

// What the window needs of a slider frame for t.
class tcurveframe : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Range and value; with store on they are also what the reset button restores.
    virtual void SetParameter(bool store, extended value, extended maximum, extended minimum) = 0;
    virtual extended Value() const = 0;
    // The value's text, as the edit shows it.
    virtual QString Text() const = 0;
    virtual void StopRun() = 0;
signals:
    // The value's text changed (the edit's change event).
    void changed();
};

class TCurveSliderFrame : public tcurveframe {
    Q_OBJECT
public:
    explicit TCurveSliderFrame(QWidget* parent);
    void SetParameter(bool store, extended value, extended maximum, extended minimum) override;
    extended Value() const override { return value_; }
    QString Text() const override;
    void StopRun() override;
    // A typed or set text within the range becomes the value (false: the value stays).
    bool TakeText();
    // One tick of the automatic run.
    void Timer1Timer();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void TrackBar1Change(int level);
    extended Minimum() const { return minimum_; }
    extended Maximum() const { return maximum_; }

    QLabel* Label1;
    QLineEdit* Edit1;
    QScrollBar* ScrollBar1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;
    QSlider* TrackBar1;
    QTimer* Timer1;
    int stepsperrange = 100;

private:
    void SetText(const QString& text);
    void PlaceThumb();
    extended minimum_ = 0, maximum_ = 10, value_ = 5;
    extended originalmin_ = 0, originalmax_ = 10, originalvalue_ = 5;
    int decimals_ = 2;
    int direction_ = 1;
    bool placing_ = false;
};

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
