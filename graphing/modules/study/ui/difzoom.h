// The zoom window of the gradient module: P and the current chord enlarged, with the chord's
// slope triangle. A companion of the gradient window, which makes it, feeds it every chord and
// frees it; its Closed signal tells the gradient window that the pupil closed it.
#pragma once

#include "common/frame/companionwindow.h"
#include "graphing/modules/study/koordendraw.h"

namespace graphing {

class TdifinzoomForm : public common::tcompanionwindow {
    Q_OBJECT
public:
    explicit TdifinzoomForm(QWidget* owner);

    // Set by the gradient window before tekenzoomfunctie.
    int toplimit = 0;  // screen row of the top of the gradient window's graph area
    extended aspect = 1;
    extended x0 = 0, dx = 1, fx0 = 0;
    // The chord last drawn; chordx0 UnsetValue while there is none.
    extended chordx0 = UnsetValue, chordw10 = 0, chordy0 = 0, chordy1 = 0;

    tzoomlayout layout;
    tkoordendrawing drawing;
    canvas::tbitmap background, front;

    // The graph with P (and no chord).
    void tekenzoomfunctie();
    // Stores the chord and draws it over the graph.
    void tekenraaklijn(extended x0, extended w10, extended y0, extended y1);
    void ForgetChord() { chordx0 = UnsetValue; }
    // Kept below the top limit, its height cut to what is left of the screen.
    void FormResize();
    // What the window shows.
    const QImage& Shown() const { return front.Image(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool Fits() const;
};

}  // namespace graphing
