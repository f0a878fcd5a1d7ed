// "Aggregation of the data": chooses an aggregation variable and, per variable, the statistics
// to aggregate (Mean, Sum, Count, Count Cat., % Cat.), optionally per class of a division made
// with its "Divide" button. On OK the aggregated data set (stats/math/aggregation.h) becomes the
// data set of the data plot, PlotDataSet; the current data set is not changed. The data table's
// "Aggregation" creates it, calls prepareform, shows it modally and destroys it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "stats/data/variablehandle.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace widgets {
class TDrawGrid;
}  // namespace widgets

namespace stats {

class Taggregateform : public QDialog {
    Q_OBJECT

public:
    explicit Taggregateform(QWidget* parent = nullptr);

    // The integer, real, answer-set and label variables of the current data set that have a
    // value, in the choice and in the grid (one row each, no statistic chosen); no aggregation
    // variable chosen, so OK is off.
    void prepareform();

    // The listed variables and their chosen statistics (AggregateMean | ...), by grid row - 1.
    int VariableCount() const { return int(listed_.size()); }
    tvariabele* Variable(int index) const;
    int Statistics(int index) const { return marks_[size_t(index)]; }
    // A press on a statistic's cell as the mouse makes it: col 2 .. 6, row 0 the header.
    void CellClick(int col, int row);

    int helpcontext = 105;

    QLabel* Label1 = nullptr;  // "Aggregation variable"
    QComboBox* ComboBox1 = nullptr;
    widgets::TDrawGrid* DrawGrid1 = nullptr;
    QPushButton* DivideBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

private:
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    // The text of a cell, in Windows-1252: a head, a number or a variable's name as drawn, an X
    // where a statistic's box is crossed; what the grid draws and what it copies.
    std::string CellText(int col, int row) const;
    void DivideClick();
    void OKClick();

    std::vector<tvariablehandle> listed_;
    std::vector<int> marks_;
};

}  // namespace stats
