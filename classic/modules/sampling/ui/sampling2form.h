// Tabulon Classic's two-population sampling window (module 2010): Tabulon's window with the
// Classic list of nine table shapes (its normal a table), three tests, the Classic pictures
// (classic/modules/sampling/twopopulationpictures.h), mouse drawing on population 1 only, and
// the Classic run: 2000 / 100 ms, sample 2 falling after sample 1, the clock waiting while the
// dots of a pair fall and a one-second hold after the statistic has landed. Every activation of
// an idle window applies the chosen shape afresh, population 2 becoming population 1.
#pragma once

#include <QTimer>

#include "common/runcontrol/runcontrol.h"
#include "stats/modules/sampling/ui/sampling2form.h"

class QEvent;
class QLabel;

namespace classic {

inline constexpr int Sampling2ModuleCode = 2010;

// The clock of the next window's run bar (tests); the steady clock when none is set.
void SetSampling2Clock(common::tmsclock clock);

class Tsampling2Form : public stats::Tsampling2Form {
    Q_OBJECT

public:
    explicit Tsampling2Form(QWidget* parent = nullptr);
    ~Tsampling2Form() override;

    void prepareform();
    void setform() override;
    // An idle window applies its shape afresh; a run goes on untouched.
    void FormActivate();
    // The set-up of a file, its shape applied at once.
    bool OpenSetupFile(const std::string& name) override;
    void ComboBox1Change() override;
    void zettitel() override;
    void toonuitvoer() override;

    void tekenverdeling() override;
    void tekenverdeling2() override;
    void tekensample() override;
    void drawsamples() override;

    // The one-second hold after a statistic has landed in normal mode, before Timer1 runs again.
    const QTimer& HoldTimer() const { return hold_; }
    const stats::tchartframe& SampleFrame() { return Frame(PictureSample); }
    const QTimer& Timer1() const;
    const QTimer& Timer2() const;

    QLabel *Label42, *Label14, *Memo3, *Label75, *Label7;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void Timer2Timer() override;
    void ShowKindPages() override;
    void PopulationMouse(int population, int x, int y, int kind) override;
    void StartRun() override;
    void StopRun() override;
    void Step() override;

private:
    QTimer hold_;
    int statcounter_ = 0;
    // Whether the window was kept inside a screen too low for its pictures' height.
    bool lowered_ = false;
    int SampleWidth() const;
    void FormResize();
};

// Registers module 2010's launcher, in place of Tabulon's.
void RegisterSampling2Module();

}  // namespace classic
