// The frequency tree of a grid in its modal window: the tree drawn from the grid, the category
// names edited in place over the nodes (every node of a category follows), the order of the
// levels changed, the branch percentages shown. The grid window builds the tree and owns the grid.
#pragma once

#include <QDialog>

#include <array>

#include "stats/modules/grid/frektabel.h"
#include "stats/modules/grid/treedraw.h"

class QLineEdit;
class QScrollArea;
class QToolButton;

namespace common {
class toverlaypaintbox;
class ttitlepanel;
}  // namespace common

namespace stats {

class Tfrekboomform : public QDialog {
    Q_OBJECT
public:
    Tfrekboomform(QWidget* owner, tfrektabel& grid);

    void prepareform();
    void ChangeOrderClick();
    // A contingency table of the grid, shown beside the tree.
    void ContingencyTableClick();

    common::ttitlepanel* titel;
    QToolButton *BitBtn4, *SpeedButton2, *SpeedButton5, *SpeedButton1, *infobutton, *SpeedButton3;
    QScrollArea* ScrollBox1;
    common::toverlaypaintbox* PaintBox1;
    std::array<QLineEdit*, TreeEditPlaces> edits{};  // place 0 (the root) has none
    QImage Picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Rename(int place);
    tbranch* NodeAt(tbranch* b, int place);

    tfrektabel& grid_;
    int counter_ = 0;
    bool placing_ = false;
    canvas::tbitmap picture_;
};

}  // namespace stats
