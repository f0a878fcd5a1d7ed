// The window of the two-way analysis of variance. The first page chooses the row grouping, the
// column grouping (each through "Divide into groups") and the dependent variable; once all
// three are chosen the other pages show the cell means, the table with interaction and the one
// without, each with Levene's test and a chart of the fitted cell means. "&Uitvoer" sends the
// means grid, both tables with their Levene grids and both charts to the rich-text output
// window. The data table opens it:
//
//   stats::OpenAnova2Form(owner);   // fills the lists, vul, prepareform, shows modally, frees it
//
// While open, the window starts with no grouping chosen; closing gives the data set back the
// groupings and the division flag it had and drops the ones made in the window.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/analysis/twowayanova.h"
#include "stats/draw/chartaxes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tindeling;

inline constexpr int Anova2HelpContext = 1710;

class Tanova2form : public QDialog {
    Q_OBJECT

public:
    explicit Tanova2form(QWidget* parent = nullptr);
    ~Tanova2form() override;

    // Fills the three lists with the integer, real and label variables with at least two values.
    void FillVariableLists();
    // Takes the data set's row grouping (with its flag) and column grouping into the window's
    // keeping, so that the window starts with none chosen.
    void vul();
    void prepareform();
    // Runs the analysis on the data set's groupings and the chosen variable; false for an empty
    // row or column class.
    bool calculate();

    // Cell texts. The means grid has two texts a cell: the mean (or "*") on top and the count
    // below; its corner has the column variable on top and the row variable below.
    std::string geefcelgrid1(int col, int row, bool lower) const;
    std::string geefcelgrid2(int col, int row) const;  // row classes
    std::string geefcelgrid3(int col, int row) const;  // column classes
    std::string geefcelgrid4(int col, int row) const;  // with interaction
    std::string geefcelgrid5(int col, int row) const;  // without interaction
    std::string geefcel6(int col, int row) const;      // Levene, with interaction
    std::string geefcel7(int col, int row) const;      // Levene, without interaction

    // Draws the chart of the fitted cell means (full: with interaction) in the size given;
    // false when there is nothing to draw.
    bool tekenmeans(bool full, int width, int height);
    const canvas::tbitmap& ChartBitmap() const { return chart_; }
    bool LinesPerRow() const { return linesperrow_; }

    // A change of page is allowed only when the choices are complete.
    bool PageControl1Changing() const { return choicescomplete_; }
    bool ChoicesComplete() const { return choicescomplete_; }
    const ttwowayanova& Analysis() const { return anova_; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void Button1Click();
    void Button2Click();
    void BitBtn4Click();
    void HelpBtnClick();

    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox2;
    widgets::TDrawGrid* DrawGrid2;
    QGroupBox* LMDGroupBox1;
    QComboBox* ComboBox1;
    widgets::TDrawGrid* DrawGrid3;
    QGroupBox* GroupBox6;
    QComboBox* ComboBox3;
    QWidget* TabSheet2;
    widgets::TDrawGrid* DrawGrid1;
    QWidget* TabSheet3;
    QLabel* Label4;
    QWidget* PaintBox1;
    widgets::TDrawGrid* DrawGrid4;
    widgets::TDrawGrid* DrawGrid6;
    QPushButton* Button1;
    QWidget* TabSheet4;
    QLabel* Label1;
    QWidget* PaintBox2;
    widgets::TDrawGrid* DrawGrid5;
    widgets::TDrawGrid* DrawGrid7;
    QPushButton* Button2;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void Restore();
    // Widens the grids' columns to their texts, so that a long number stands whole.
    void FitColumns();
    tsetup* DataSet() const;
    // Sets the row slot's grouping and flag aside, puts a copy of the grouping of the box's
    // chosen variable there and opens "Divide into groups" on it: 1 on OK, 0 on Cancel, -1 when
    // there was no variable to divide by (nothing set aside).
    int DivideInRowSlot(QComboBox* box, std::unique_ptr<tindeling>& aside, bool& asidegrouped);
    const tvariabele* ItemVariable(const QComboBox* box, int i) const;
    int FindItem(const QComboBox* box, const tvariabele* v) const;
    std::string TableCell(const tanova2table& t, bool full, int col, int row) const;
    std::string LeveneCell(const tanova2levene& l, int col, int row) const;

    ttwowayanova anova_;
    const tvariabele* dependent_ = nullptr;
    bool choicescomplete_ = false;
    bool calculated_ = false;  // the last calculate succeeded: the means grid is sized
    bool linesperrow_ = true;

    // What vul took from the data set, given back on closing.
    bool taken_ = false;
    bool restored_ = false;
    uint64_t datasetserial_ = 0;
    bool keptgrouped_ = false;
    std::unique_ptr<tindeling> keptrows_;
    std::unique_ptr<tindeling> keptcolumns_;

    canvas::tbitmap chart_;
    t_as axis_;
};

// Opens the window on the current data set as the analysis menu does; false without a data set.
bool OpenAnova2Form(QWidget* owner);

}  // namespace stats
