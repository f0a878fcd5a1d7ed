// The lattice (grid) window (module 6003): every step from the start goes right (a success,
// probability p) or up (a failure, q = 1 - p). A run walks through all routes of the chosen
// number of steps, one route a step, marks the current one and counts the routes reaching each
// end point; the views add a routes table, a probability table of route counts times p^k q^(n-k)
// or a bar chart of those probabilities. Step mode at start; only the space bar is a key.
#pragma once

#include "stats/modules/galton/ui/galtonframe.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace stats {

inline constexpr int RoosterModuleCode = 6003;
inline constexpr int RoosterHelpContext = 1450;

class TroosterForm : public tgaltonframe {
    Q_OBJECT

public:
    explicit TroosterForm(QWidget* parent = nullptr, tgaltondesign design = {});
    ~TroosterForm() override;

    void updategalton();
    // One route: the next one marked and counted, drawn when asked; after the last the run stops.
    void volgendestap(bool draw = true);
    // The number of steps: values outside 1 .. 12 are ignored.
    void LMDSpinEdit2Change(int value);
    int ViewIndex() const;

    // ---- controls (object names as named here)
    QGroupBox* GroupBox1;    // "Settings"
    QLabel* Label7;
    QSpinBox* LMDSpinEdit2;  // steps
    QLabel* Label1;
    QLineEdit* Edit4;        // probability of success
    QGroupBox* LMDRadioGroup1;  // "View"
    QRadioButton* LMDRadioGroup1Items[4];
    QButtonGroup* viewgroup;

protected:
    void BitBtn4Click() override;

private:
    void Edit4Change();
    void ViewClick(int index);
    void EnableProbability();
    void ShowInfo();

    bool updating_ = false;
};

void startenrooster(tgaltondesign design = {});

}  // namespace stats
