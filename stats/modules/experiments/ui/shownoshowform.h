// The airline overbooking window (module 5004): flights simulated one by one, a grid line per
// flight, the totals with the average loss, and the graph of the expected loss against the
// number of overbookings. The model is tnoshowsimulation; the run is the shared run bar in the
// step pattern (its clock stops while another window is active).
#pragma once

#include <array>
#include <memory>

#include "stats/modules/experiments/ui/experimentframe.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/overbooking.h"
#include "stats/modules/experiments/overbookingdraw.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace common {
class SimulationRunBar;
class thintset;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

inline constexpr int OverbookingModuleCode = 5004;
inline constexpr int OverbookingHelpContext = 1420;

class Tshownoshowform : public texperimentform {
    Q_OBJECT

public:
    explicit Tshownoshowform(QWidget* parent = nullptr);
    ~Tshownoshowform() override;

    void prepareform();
    void startsimuleren();
    void afsluitensimuleren();
    void volgendestap();
    void schrijflabels();
    void tekengrafiek();
    QString CellText(int col, int row) const;

    const tnoshowsimulation& Model() const { return model_; }
    const tlossgraph& Graph() const { return graph_; }
    const canvas::tbitmap& GraphPicture() const { return picture_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *InfoButton, *okbtn;  // help and close as the design names them
    QGroupBox* GroupBox1;  // "Settings"
    QSpinBox *LMDSpinEdit1, *LMDSpinEdit2, *LMDSpinEdit3, *LMDSpinEdit4, *LMDSpinEdit5;
    QGroupBox* GroupBox2;  // "Total"
    QLabel* LabelResult;
    // Free chairs, oversold, average loss, percentage not occupied, percentage oversold.
    std::array<QLabel*, 5> ValueLabels{};
    tbitmapbox* PaintBox1;
    widgets::TDrawGrid* DrawGrid1;

    void FormShow() override;

private:
    tnoshowsimulation model_;
    tlossgraph graph_;
    canvas::tbitmap picture_;

    void SettingsChanged();
    void SetSettingsEnabled(bool on);
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void inforbuttonClick();

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startennoshow();

}  // namespace stats
