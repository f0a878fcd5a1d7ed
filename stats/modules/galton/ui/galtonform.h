// The Galton board window (module 6002): balls drop one after another through the rows of pins,
// each pin sending a ball to the right with the probability the user sets, and pile up in bins
// shown as a count table or a bar chart, optionally beside the binomial theory. The run goes on
// the shared run bar: Normal (a ball a second) at start, Step, and Fast (a ball every 5 ms,
// catching up when the clock is late).
#pragma once

#include <string>

#include "stats/modules/galton/ui/galtonframe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace stats {

inline constexpr int GaltonModuleCode = 6002;
inline constexpr int GaltonHelpContext = 175;

class Tgaltonform : public tgaltonframe {
    Q_OBJECT

public:
    explicit Tgaltonform(QWidget* parent = nullptr, tgaltondesign design = {});
    ~Tgaltonform() override;

    // The model's values into the edits, then the picture.
    void updategalton();
    // One ball; drawn when asked. The run stops after the last ball.
    void volgendestap(bool draw);
    void startsimuleren();
    void stopsimuleren();

    // ---- controls (object names as named here)
    QGroupBox* GroupBox1;    // "Grid"
    QLabel* Label7;
    QSpinBox* LMDSpinEdit2;  // rows
    QLabel* Label1;
    QLineEdit* Edit4;        // probability of falling to the right
    QLabel* Label2;
    QSpinBox* LMDSpinEdit1;  // balls
    QGroupBox* LMDGroupBox1; // "View"
    QRadioButton* RadioButton1;  // "Count"
    QRadioButton* RadioButton2;  // "Graph"
    QCheckBox* CheckBox1;        // "Theory"

private:
    void Edit4Change();
    void LockSettings(bool locked);
    void ShowInfo();

    bool updating_ = false;
};

// The launcher's work: the window in the edition's words, prepared, maximized and shown modally.
void startengalton(tgaltondesign design = {});

}  // namespace stats
