// The slider frame of a sliding parameter: its name, its value in an edit box (or a drop-down
// list of names), the scale with a thumb that can be dragged and a scale that can be slid and
// stretched, a reset button, a run button that moves the value to and fro and a speed bar. The
// logic is tsliderframe (graphing/graph/sliderframe.h); this widget shows it and feeds it the
// mouse, the buttons and the run timer. The graphing window holds four of these; the module
// windows use the same frame.
//
//   auto* f = new TFrame1(parent);
//   connect(f, &TFrame1::Edit1Change, owner, [owner](TFrame1* f) { ... f->Model().value ... });
//   f->Label1->setText("a");
//   f->SetParameter(true, 1.2345, 5, -5);   // Edit1 shows " 1.23"
//
// The owner learns of every change of the value through Edit1Change, the change event of the
// edit box, whose text the frame sets on every change; a typed text comes the same way.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "graphing/graph/sliderframe.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class QToolButton;

namespace graphing {

class TFrame1;

// The scale: shows the picture the frame draws and hands the mouse to the frame.
class TSliderPaintBox : public QWidget, public canvas::tpaintbox {
    Q_OBJECT
public:
    explicit TSliderPaintBox(TFrame1* owner, QWidget* parent);
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void DrawPicture(int x, int y, const QImage& picture) override;
    // What the scale shows now.
    const QImage& Screen() const { return screen_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TFrame1* owner_;
    QImage screen_;
    bool inpaint_ = false;
};

class TFrame1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrame1(QWidget* parent = nullptr);
    ~TFrame1() override;

    // ---- the frame's operations
    void SetParameter(bool store, extended value, extended maximum, extended minimum);
    void teken();
    void PaintBox1Paint();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y, bool leftbutton);
    void PaintBox1MouseUp();
    void SpeedButton1Click();  // run on or off by the button
    void SpeedButton2Click();  // reset
    void Timer1Timer();        // one run step
    void RunTick();            // the run timer's tick: the steps owed since the last one
    void TrackBar1Change();    // speed level from the bar
    void zettimer();
    // The run button released and its timer off.
    void StopRun();
    // The edit's text read as the value when it is a number within the range (then the scale is
    // drawn again); false, with nothing changed, otherwise.
    bool TakeEditValue();

    tsliderframe& Model() { return model_; }
    const tsliderframe& Model() const { return model_; }
    extended Value() const { return model_.value; }

    // Which of its owner's frames this is (the graphing window's curve frame has 5).
    int Tag = 0;

    // ---- controls (object names as the frame design gives them)
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TSliderPaintBox* PaintBox1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    // Since the last run step (invalid while no run goes).
    QElapsedTimer runclock_;

signals:
    // The edit's text changed: set by the frame or typed.
    void Edit1Change(TFrame1* frame);

private:
    void ShowCursor();

    tsliderframe model_;
};

}  // namespace graphing
