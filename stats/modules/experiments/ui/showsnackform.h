// The fast-food shop (module 5006): customers per 5 minutes, the service time, the staff and the
// walk-on percentages by expected wait as settings; the queue and the staff as bars, the clock of
// the simulated time and the totals as results. The model is tsnackshop; the run is the shared
// run bar in the step pattern, one step one simulated minute. The clock is drawn on the window's
// own picture.
#pragma once

#include <array>
#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/snackshop.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QFrame;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

inline constexpr int SnackModuleCode = 5006;
inline constexpr int SnackHelpContext = 1530;

class Tshowsnackform : public texperimentform {
    Q_OBJECT

public:
    explicit Tshowsnackform(QWidget* parent = nullptr);
    ~Tshowsnackform() override;

    void prepareform();
    void FormActivate();
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void Timer1Timer();
    void schrijflabels();
    void tekenklok(int m);
    void inforbuttonClick();

    const tsnackshop& Model() const { return model_; }
    tsnackshop& Model() { return model_; }
    const canvas::tbitmap& ClockPicture() const { return clock_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *BitBtn1, *OKBtn;  // help and close
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5;  // results, total, customers, staff, settings
    QLabel *Label1, *Label2, *Label3;                // the queue and the staff: captions
    QLabel *queuelabel, *busylabel, *freelabel;      // their numbers
    QFrame *queuebar, *busybar, *freebar;
    QLabel *lengthlabel, *servedlabel, *averagelabel, *passedlabel, *workedlabel, *notworkedlabel;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3;  // customers per 5 minutes, service time, staff
    QLabel* tablelabel;
    widgets::TDrawGrid *StringGrid1, *StringGrid2;  // 1..10 and 11..20 minutes
    tbitmapbox* PaintBox1;                          // the clock

protected:
    bool event(QEvent* e) override;

private:
    tsnackshop model_;
    canvas::tbitmap clock_;

    void Lock(bool locked);

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startensnack();

}  // namespace stats
