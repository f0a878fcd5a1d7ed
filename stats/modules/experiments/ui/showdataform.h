// "Data experiment": the current data set as a read-only grid (one column per variable after the
// number column, one row per case after the header), drawn cell by cell from the data set, so
// it always shows the data set as it stands. Opened modally from the analysis menu of
// experiment results ("View data"):
//
//   Tshowdataform form(menu);
//   form.prepareform();
//   form.exec();
#pragma once

#include <QDialog>

class QPainter;
class QRect;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class Tshowdataform : public QDialog {
    Q_OBJECT

public:
    explicit Tshowdataform(QWidget* parent = nullptr);

    // Columns: the variables + 1; rows: the cases + 1.
    void prepareform();

    widgets::TDrawGrid* DrawGrid1;

private:
    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
};

}  // namespace stats
