// TrecurfaseForm: the phase diagram of two sequences of the current sequence model, the points
// (u(n), v(n)) from Nmin up to the last computed index, optionally joined in the order of n. A
// companion of the sequences window that stays on top without blocking it; the sequences window
// redraws it after every recomputation. It zooms, drags, sets its axes and animates the
// construction point by point (space pauses and resumes, Escape or a resize completes it).
#pragma once

#include <QElapsedTimer>
#include <memory>

#include "common/frame/companionwindow.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"

class QTimer;
class QToolBar;
class QToolButton;

namespace graphing {

class t_assen;
class tdvbox;
class textrafun;

inline constexpr int SequenceHelpContext = 1300;

class TrecurfaseForm : public common::tcompanionwindow {
    Q_OBJECT
public:
    explicit TrecurfaseForm(QWidget* owner);
    ~TrecurfaseForm() override;

    // The axes from the two sequences, the complete picture.
    void prepareform();
    // Everything drawn again after the terms were recomputed; the ranges stay.
    void refreshdiagram();
    void prepareaxes();
    void startenoplossen();
    // The points up to count + 1 drawn over the picture, which is shown.
    void tekenenscherm(int32_t count);
    void afsluitenoplossen();
    void startasgetal();
    void Zoom(bool out);
    void OriginalClick();
    void AnimateClick(bool on);
    void TimerTick();
    // The picture as shown.
    QImage Screen() const;

    // ---- state
    canvas::tbitmap picture;
    std::unique_ptr<t_assen> axes;
    tgraphview view;  // the shown ranges
    tpixelmapping mapping;
    bool bandActive = false, bandDrawn = false, selecting = false;
    int band[4] = {0, 0, 0, 0};
    int32_t shownUpTo = 0;
    int32_t endIndex = 0;
    int32_t drawnUpTo = -1;  // the picture holds the points up to this count (-1: none since the axes)
    int horizontalNumber = 0, verticalNumber = 1;
    const textrafun* horizontalRecord = nullptr;
    const textrafun* verticalRecord = nullptr;
    QPoint dragStart;
    bool dragging = false;

    // ---- controls
    QToolBar* ToolBar1;
    QToolButton *BitBtn7, *BitBtn6, *asbutton, *SpeedButton4, *Speedzoomuit21, *sleepbutton, *SpeedButton3,
        *SpeedButton5, *BitBtn5, *BitBtn8;
    tdvbox* PaintBox1;
    QTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Full();  // axes, then every point
    void ShowPicture();
    void MouseDown(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseUp(QMouseEvent* e);
    bool InsideBand(int x, int y) const;
};

}  // namespace graphing
