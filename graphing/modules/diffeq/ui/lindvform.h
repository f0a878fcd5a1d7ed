// Tlindvform: the window of module 2015, two simultaneous differential equations dx/dt = f and
// dy/dt = g. Four panes show a run step by step: x against t, the oblique 3-D curve, y against t
// and the phase plane, each with its arrow at the current point; finished runs stay and are
// replayed whenever the views are drawn again. The model is the program's current
// simultaneous-equations model.
#pragma once

#include <array>

#include "graphing/modules/diffeq/simultaneous.h"
#include "graphing/modules/diffeq/ui/steppingform.h"

class QGroupBox;
class QLabel;
class QSplitter;
class QToolButton;

namespace graphing {

class tnumberedit;

inline constexpr int SimultaneousModuleCode = 2015;

class Tlindvform : public Tsteppingform {
    Q_OBJECT
public:
    explicit Tlindvform(QWidget* parent = nullptr);
    ~Tlindvform() override;

    void prepareform();
    void geefcaption() override;
    void rebuildscherm() override;
    void updatescherm();
    void schoon();
    void toonpositie(bool draw);
    void definedv();
    void AxesClick();
    bool startoplossen() override;
    void volgendestap() override;
    void sluitenoplossen() override;
    void OpenClick() override;
    // The four panes as the screen shows them.
    QImage Screen() const override;

    simultaneous::tlindvviews views;
    bool editslive = false;

    // ---- controls
    QToolButton *BitBtn7, *BitBtn6, *BitBtn11, *SpeedButton22, *SpeedButton8, *Veegbutton, *BitBtn5, *BitBtn8;
    QSplitter *Splitter1, *SplitterPanel1, *TopPanes, *BottomPanes;
    // In pane order: x-t, 3-D, y-t, x-y.
    std::array<tdvbox*, 4> PaintBoxes{};
    QWidget* RightPanel;
    QGroupBox* MethodGroup;
    QLabel *MethodLabel, *StepLabel;
    tnumberedit *tnumberedit1, *tnumberedit2, *tnumberedit3;  // x, y, t
    Tformule *FormulaX, *FormulaY;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool rebuildasked_ = false;
    void AskRebuild();
    void SetEdits(bool astext);
    void StartEdited(int which);
    simultaneous::tview ViewOf(int pane) const;
};

// The starter of module 2015.
void startlindv();

}  // namespace graphing
