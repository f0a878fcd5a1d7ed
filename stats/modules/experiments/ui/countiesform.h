// The law-of-small-numbers window (module 5021): the county table on the left, sorted by a click
// on a column (a second click reverses it); on the right the model's percentage, the group size
// and the summary of the lowest, middle and highest groups. The model is tcounties.
#pragma once

#include "common/frame/showeditform.h"
#include "stats/modules/experiments/counties.h"

class QDoubleSpinBox;
class QLabel;
class QPainter;
class QPushButton;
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

inline constexpr int CountiesModuleCode = 5021;

class Tcountiesform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tcountiesform(QWidget* parent = nullptr);
    ~Tcountiesform() override;

    void prepareform();
    // "Simulate": new cases with the current percentage and group size, both grids repainted.
    void Button2Click();
    // A click at viewport point (x, y) of the county table.
    void DrawGrid1MouseDown(int x, int y);

    const tcounties& Model() const { return model_; }

    common::ttitlepanel* titel;
    QToolButton *BitBtn4, *inforbutton, *editorbutton, *closebutton;
    common::thintset* hints;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;  // the counties, the groups
    QDoubleSpinBox* SpinEdit1;                  // the percentage
    QSpinBox* SpinEdit2;                        // the group size
    QLabel *Label1, *Label2, *Label3;
    QPushButton* Button2;

private:
    tcounties model_;

    void DrawCountyCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawSummaryCell(QPainter& p, int col, int row, const QRect& rect);
};

void startencounties();

}  // namespace stats
