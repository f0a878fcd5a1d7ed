// The window of the one-way analysis of variance and the Kruskal-Wallis test. The user picks the
// grouping variable (which opens "Divide into groups") and the dependent variable on the first
// page; after a successful run five pages show the classes, the table with Levene's test, a dot
// graph per class, the post hoc comparisons with the homogeneous subsets and the mean ranks.
// "Output" sends everything to the rich-text output window. The data table opens it:
//
//   stats::OpenAnovaForm(owner);   // fills the lists, prepares, shows modally, frees it
//
// Closing puts the data set's division back as it was when the window opened.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/analysis/onewayanova.h"
#include "stats/draw/chartaxes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class Trichviewform;
class tindeling;

inline constexpr int AnovaHelpContext = 1710;

class TANOVAform : public QDialog {
    Q_OBJECT

public:
    explicit TANOVAform(QWidget* parent = nullptr);
    ~TANOVAform() override;

    // Fills both variable lists from the current data set (integer, real and label variables
    // with at least two values).
    void FillVariableLists();
    // Shows the grouping and the chosen variable, computes when the data set is divided and a
    // dependent variable is chosen, and fills the pages.
    void prepareform();
    void vulstringgrid();
    // Cell texts of the grids (DrawGrid3 too, which the Part fills in its draw handler).
    std::string geefcel(int col, int row) const;   // DrawGrid1
    std::string geefcel2(int col, int row) const;  // DrawGrid2
    std::string geefcel3(int col, int row) const;  // DrawGrid3
    std::string geefcel4(int col, int row) const;  // DrawGrid4
    // The line over the Post Hoc grid and in the output when it lists only the first pairs; empty
    // when it lists them all.
    std::string PairsLine() const;
    std::string geefcel5(int col, int row) const;  // DrawGrid5
    std::string geefcel6(int col, int row) const;  // DrawGrid6
    // Draws the graph on the window's chart bitmap; false when drawing failed.
    bool tekenanova();
    const canvas::tbitmap& ChartBitmap() const { return chart_; }
    // Page changes are allowed only while prepared.
    bool PageControl1Changing() const { return prepared_; }
    bool Prepared() const { return prepared_; }
    const tonewayanova& Analysis() const { return anova_; }
    // The three Kruskal-Wallis lines of the output (the second with one blank before the count).
    std::vector<std::string> KruskalLines() const;

    void ComboBox2Change();
    void ComboBox3Change();
    void BitBtn4Click();
    void HelpBtnClick();

    // The rich-text output window the output goes to (made on first use, kept while it lives).
    static Trichviewform* OutputWindow(bool create);

    QWidget* Panel1;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QGroupBox* GroupBox6;
    QComboBox* ComboBox3;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox2;
    widgets::TDrawGrid* DrawGrid3;
    QLabel* LabelEmptyClass;  // says why no analysis is shown: an empty class, too few cases, no spread
    QWidget* TabSheet2;
    QLabel* Label1;
    widgets::TDrawGrid* DrawGrid1;
    QLabel* Label4;
    QLabel* Label5;
    widgets::TDrawGrid* DrawGrid5;
    QWidget* TabSheet3;
    QWidget* PaintBox1;
    QWidget* TabSheet4;
    QSplitter* LMDSplitterPanel1;
    QWidget* LMDSplitterPane1;
    QLabel* LabelPairs;  // says how many pairs are listed when they are more than the grid lists
    widgets::TDrawGrid* DrawGrid4;
    QWidget* LMDSplitterPane2;
    QWidget* Panel2;
    QLabel* Label6;
    widgets::TDrawGrid* DrawGrid6;
    QWidget* TabSheet5;
    QLabel* Label2;
    QLabel* Label3;
    widgets::TDrawGrid* DrawGrid2;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    // Widens the grids' columns to their texts, so that a long number stands whole.
    void FitColumns();
    void Restore();
    void SetupGrid(widgets::TDrawGrid* grid, std::function<std::string(int, int)> text,
                   std::function<int(int, int)> align, bool wrap = false);
    tsetup* DataSet() const;
    std::string KText() const;
    std::string KProbabilityText(const char* format) const;

    tonewayanova anova_;
    const tvariabele* dependent_ = nullptr;
    bool prepared_ = false;
    bool restored_ = false;
    uint64_t datasetserial_ = 0;
    bool wasgrouped_ = false;
    std::unique_ptr<tindeling> savedgrouping_;
    canvas::tbitmap chart_;
    t_as axis_;
    std::vector<int32_t> counters_;
};

// Opens the window on the current data set as the analysis menu does; false without a data set.
bool OpenAnovaForm(QWidget* owner);

}  // namespace stats
