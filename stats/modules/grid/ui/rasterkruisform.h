// The contingency table of a frequency grid: the user moves the grid's characteristics (colour,
// circle, cross) from the list of available ones into the rows or the columns of the table, up
// to three a side, nested in the order chosen, and sees counts or percentages with totals. The
// window stays on top without being modal and frees itself when closed; the grid is the
// opener's and must outlive it.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/grid/frektabel.h"

class QGroupBox;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace common {
class ttitlepanel;
}
namespace widgets {
class TDrawGrid;
}

namespace stats {

class tgridpaintbox;
class ttabel;

class Trasterkruisform : public QDialog {
    Q_OBJECT
public:
    // closed runs when the window closes (the grid window's return to editing; none from the
    // tree window).
    Trasterkruisform(QWidget* owner, tfrektabel& grid, std::function<void()> closed = {});
    ~Trasterkruisform() override;
    // The window as an opener shows it: the grid's characteristics available, nothing placed yet,
    // shown without waiting. It frees itself when closed.
    static Trasterkruisform* Open(QWidget* owner, tfrektabel& grid, std::function<void()> closed = {});

    // The opener's list of the characteristics that can be placed.
    void SetAvailable(std::vector<tcrossvariable> list);
    void prepareform();
    void vultabel();
    void naarcanvas();
    void tekenen();
    static void tekendriehoek(int x, int y, canvas::TColor colour, canvas::tcanvas& c, bool down);

    // Moves: an available variable to the rows or columns; the last row or column variable back.
    void AddToRows(int available);
    void AddToColumns(int available);
    void ReturnRowVariable();
    void ReturnColumnVariable();
    // A press on the table's picture (paint-box pixels).
    void PicturePressed(int x, int y);
    void OutputClick();
    void WordClick();

    const std::vector<tcrossvariable>& Available() const { return available_; }
    const std::vector<tcrossvariable>& RowVariables() const { return rows_; }
    const std::vector<tcrossvariable>& ColumnVariables() const { return cols_; }
    const ttabel* Table() const { return table_.get(); }
    int Display() const;
    QImage Picture() const { return bitmap_.Image(); }
    int TableLeft() const { return x0_; }
    int TableTop() const { return y0_; }

    common::ttitlepanel* titel;
    QToolButton *BitBtn4, *BitBtn2, *helpbtn, *okbtn;
    widgets::TDrawGrid* DrawGrid1;
    QGroupBox* RadioGroup1;
    QRadioButton* Items[4];
    QScrollArea* ScrollBox1;
    tgridpaintbox* PaintBox1;

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Closed();  // tells the opener once
    void LayOut();
    void Centre(bool resized);
    void VariableListClicked(int x, int y);

    tfrektabel& grid_;
    std::function<void()> closed_;
    std::vector<tcrossvariable> available_, rows_, cols_;
    std::unique_ptr<ttabel> table_;
    canvas::tbitmap bitmap_;
    int x0_ = 100, y0_ = 30;
};

}  // namespace stats
