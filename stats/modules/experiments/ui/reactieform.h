// "Reaction time" (module 5005): a pupil waits for a stimulus and answers it as fast as possible,
// by the space bar (a yellow circle appears and grows) or by the mouse (a button appears at a
// random place). Every answer becomes a score; the window shows the fastest and slowest time
// and the count per way of answering for the last run, and hands all scores to the analysis
// menu, the data table or a data-set file.
//
// Timer1 counts the random delay in 100 ms ticks; Timer2 (30 ms) and the idle timer (zero
// interval, installed for each attempt) refresh the clock and the circle; the answer time itself
// comes from the stopwatch, started inside the tick that shows the stimulus.
#pragma once

#include <QTimer>
#include <memory>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/reaction.h"
#include "stats/modules/experiments/stopwatch.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRect;
class QSpinBox;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

class TreactieForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TreactieForm(QWidget* parent = nullptr);
    ~TreactieForm() override;

    treactie& Model() { return model_; }
    TStopWatch& StopWatch() { return stopwatch_; }
    const canvas::tbitmap& Picture() const { return picture_; }

    void prepareform();
    void startsimuleren();
    void startvolgendeworp();
    void afrondenworp();
    void stopsimuleren();
    void toonstraal();
    void doidle();
    void geefmelding();
    void bewaarexperiment();

    // Handlers (the design's names).
    void OKbtnClick() { startsimuleren(); }
    void FormKeyPress(char key);
    void BitBtn1Click();
    void Panel2Click();
    void Timer1Timer();
    void Timer2Timer();
    void CheckBoxClick();
    void SpeedButton1Click();
    bool SpeedButton4Click();
    void BitBtn4Click();
    void BitBtn3Click();
    void BitBtn7Click();
    void inforbuttonClick();
    void infobuttonClick();
    void FormActivate();
    void FormDeactivate();

    // ---- controls (design names)
    common::ttitlepanel* titel;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QCheckBox *CheckBox1, *CheckBox2;
    QLabel *Label4, *Label3, *Label1;
    QSpinBox* SpinEdit1;
    QComboBox* ComboBox1;
    QLabel* Panel1;
    QPushButton* OKbtn;
    widgets::TDrawGrid* DrawGrid1;
    QPushButton *BitBtn2, *BitBtn3;
    QWidget *Panel2, *Shape1;
    tbitmapbox* PaintBox1;
    QPushButton* bitbtn1;
    QToolButton *SpeedButton1, *SpeedButton4, *BitBtn7, *inforbutton, *editorbutton, *infobutton, *BitBtn8;
    QTimer Timer1, Timer2, Idle;
    common::thintset* hints;
    int HelpContext = ReactionTimeHelpContext;

protected:
    bool event(QEvent* e) override;
    // Closing during an attempt stops its delay, its stopwatch and the circle's growth.
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    treactie model_;
    TStopWatch stopwatch_;
    std::unique_ptr<tsetup> dataset_;  // the scores' data set, rebuilt whenever it is needed
    canvas::tbitmap picture_{1, 1};

    bool Both() const;
    void FormResize();
    void PaintBoxResized();
    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect);
};

void startenreactie();

}  // namespace stats
