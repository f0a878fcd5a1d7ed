// Tppnform: the data table window. It shows and edits the current data set in two views on a
// notebook: page 0 the table (DrawGrid1, one row per case, one column per shown variable) and
// page 1 the card tray (DrawGrid2, one case at a time, name and value cells in column pairs).
// The same window runs as the data table (module code 1000), as the data plot (code 7000,
// plotMode) and for module windows that show their own data set (canOpenFiles off, viewOnly).
//
// How a launcher opens it (through the creator, so the older edition's window comes instead):
//     auto* w = stats::MakeDataTable();  // frees itself when it closes (TshoweditForm)
//     w->closing = false;            // a module window: canOpenFiles = false, Hoofdmenu2 "Close"
//     w->prepareform();              // the plot launcher calls UsePlotMode() before this ...
//     w->prepareformulier();         // ... and does not call this
//     int result = w->ShowModal();   // 30: switch between data table and data plot
//
// Both grids draw over the data set itself and keep nothing per cell, so a data set of a million
// cases opens at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/datasetcommands.h"
#include "common/frame/showeditform.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QWidget;
class QFrame;
class QKeyEvent;
class QPainter;
class QPlainTextEdit;
class QPoint;
class QRect;
class QResizeEvent;
class QShowEvent;

namespace widgets {
class TDrawGrid;
}

namespace common {
class tpastedcells;
}

namespace stats {

class tvariabele;
class tpersoon;
class TontwerpForm;
struct tanalysisentry;

// The modal result with which the data table and the data plot ask to switch into each other.
inline constexpr int SwitchDataModeResult = 30;

// The memo window for one long text value: Memo1 above a bottom panel with CancelBtn and OKBtn.
class Tmaakmemoform : public QDialog {
    Q_OBJECT

public:
    explicit Tmaakmemoform(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;
};

class Tppnform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tppnform(QWidget* parent = nullptr);
    ~Tppnform() override;

    // Flags the launchers set before prepareform.
    bool plotMode = false;
    bool viewOnly = false;
    bool canOpenFiles = true;
    // Off for a window on a data set it was lent (the sample): New, Open, Close and both imports,
    // the commands that replace the current data set, are disabled.
    bool canReplaceDataSet = true;
    bool closing = false;
    bool busy = false;
    // The structure of the data set stays as it is (a survey's data): no record insert or delete
    // buttons, no variable editing from the grid, the structural commands refused.
    bool fixedStructure = false;
    // The run ends when this window closes (the program was started on it): a changed data set
    // is offered for saving first, and Cancel keeps the window open.
    bool endsRun = false;

    // The plot-mode launcher's set-up: plotMode on, the Labels button released, the Labels item
    // unchecked and the plot menu (MainMenu1) made the window's menu.
    void UsePlotMode();

    // Shown modally until it closes, then it frees itself. Not through exec(): hiding a dialog
    // ends its exec(), and the table hides itself while the sample drawn from it is shown.
    int ShowModal();
    // Closes with the result; where the run ends with the window, after the save prompt.
    void done(int r) override;

    // Full set-up for the current data set.
    void prepareform();
    // The information panel below the tool bar shows the text (hidden while it is empty).
    void ShowInformation(const std::string& text);
    // A caption that replaces the mode word and the data-set title (the sample's); empty: none.
    void SetFixedCaption(const std::string& caption);
    // Card-tray layout.
    void prepareformulier();
    // Rebuilds the shown variables, the column count and widths and the row count.
    void MakeShowVarList();
    // Window caption from the mode word and the data-set title, then geeftelling.
    void maakcaption();
    // Record counts in the status bar; the menu items that depend on them.
    void geeftelling();
    // Repaints both grids and sets the card tray's navigation.
    void invalidategrids();
    // Applies the Labels toggle to the variables.
    void zetlabels();
    // Description lines of the plot and of the table tool bar.
    void zetlabel1(const tvariabele* variable);
    void zetlabel2(const tvariabele* variable);
    // Stores the table's column widths into the shown variables.
    void bewaarlengte();
    // Fits the column widths of the page shown to their contents.
    void autofit();

    // The view toggle between the table and the card tray.
    void ToggleView();
    // The Labels toggle (menu item and buttons).
    void ToggleLabels();

    // State the commands of the window read (read-only for callers).
    const std::vector<tvariabele*>& shownVariables() const { return shownVariables_; }
    int charWidth() const { return charWidth_; }
    int cardIndex() const { return cardIndex_; }
    tpersoon* cardCase() const { return cardCase_; }
    int cardRows() const { return cardRows_; }
    int cardColumns() const { return cardColumns_; }
    tvariabele* cellVariable() const { return cellVariable_; }
    tvariabele* menuVariable() const { return menuVariable_; }
    // The text of a status-bar panel (0 or 1).
    std::string StatusText(int panel) const;
    // The text of the card tray's record panel ("  Record %d of %d").
    std::string RecordText() const;

    // Controls (objectName = the name given here).
    QMenuBar* MainMenu3 = nullptr;  // table menu
    QMenuBar* MainMenu1 = nullptr;  // plot menu
    QStackedWidget* PageControl1 = nullptr;
    widgets::TDrawGrid* DrawGrid1 = nullptr;
    widgets::TDrawGrid* DrawGrid2 = nullptr;
    QAction* Hoofdmenu2 = nullptr;  // "Main menu" of the table's File menu
    QAction* Labels1 = nullptr;     // View - "Labels"
    QToolButton* SpeedButton2 = nullptr;  // the table's Labels button
    QLabel* InfoPanel = nullptr;          // the information panel ("This is the sample")

    // The whole-data-set commands of the File, Options and Data menus and the tool bars (new,
    // open, save, close, merge, export, imports, comment, added records, printer set-up, user
    // name, web site, about box), by the entry's object name; false for any other entry.
    bool FileCommand(const QString& name);

    // ---- the analysis and chart menus (analysismenu.cpp)
    // Shows each entry by its key in the active profile, then hides "More statistics" whatever
    // the profile says; the last step of prepareform.
    void dosettings();
    // "Descriptive statistics": several variables of an undivided data set (one suitable one is
    // taken at once), one of a divided data set.
    void Centrummaten1Click(QObject* sender = nullptr);
    // "Frequency-table"; when the table goes to the data plot (result 30) this window closes
    // with 30 too.
    void Frequentietabel1Click(QObject* sender = nullptr);
    // "ANOVA (one factor)": the one-way analysis of variance window on the current data set.
    void Variantieanalyse1Click(QObject* sender = nullptr);
    // The rank tests and the rank correlation (rankentries.cpp).
    void TtoetsRangsom1Click(QObject* sender = nullptr);
    void Onafhanklijkesteekproeventtoets1Click(QObject* sender = nullptr);
    void kendall1Click(QObject* sender = nullptr);
    // "Multiple regression" (morestatistics.cpp).
    void Multipeleregressie1Click(QObject* sender = nullptr);
    // "Dotplot": the dot plot window on one numeric variable (dotplotentry.cpp).
    void Dotplot1Click(QObject* sender = nullptr);
    // "Bar chart" and "Frequency polygon": one handler, told apart by the entry that calls it.
    void Staafdiagram1Click(QObject* sender = nullptr);
    // "Contingency table": the row and the column variable, then the window (contingencyentry.cpp).
    void Kruistabel1Click(QObject* sender = nullptr);
    // "X-bar or R chart" and "p- or c-chart": their choice dialogs, then the control chart.
    void Xchart1Click(QObject* sender = nullptr);
    void npKaart1Click(QObject* sender = nullptr);
    void Correlatiematrix1Click(QObject* sender = nullptr);
    void Discriminantanalyse1Click(QObject* sender = nullptr);
    // "Boxplot" (several variables undivided, one divided) and "Pie chart" (chartentries.cpp).
    void Boxplot1Click(QObject* sender = nullptr);
    void Cirkeldiagram1Click(QObject* sender = nullptr);
    // "Scatter plot": the scatter-plot and regression window (scatterplot.cpp).
    void puntenwolk1Click(QObject* sender = nullptr);
    // "ANOVA (two factors)" (morestatistics.cpp).
    void Variantieanalyse2Click(QObject* sender = nullptr);
    // "Time series" and "Lorenz curve" (timeentries.cpp).
    void Tijdreeks1Click(QObject* sender = nullptr);
    void Lorentzkromme1Click(QObject* sender = nullptr);
    void Steelblad1Click(QObject* sender = nullptr);
    // Options > "Bulk output": "Descriptive statistics" and "Frequency-table" (by the sender).
    void Centrummaten2Click(QObject* sender = nullptr);
    void Kruistabel2Click(QObject* sender = nullptr);
    // "Data plot" of the graph menu: the chart of the plotted variables in bar mode.
    void Dataplot1Click(QObject* sender = nullptr);

    // ---- the data plot's commands (dataplotcommands.cpp)
    // The chart of the plotted variables: mode -1 bars, 0 lines, 1 pie.
    void maakplot(int mode);
    // "Options": statistics of a frequency distribution, the three columns with a variable
    // choice, the normal approximation; the column popup's three columns of menuVariable.
    void Centrummaten3Click();
    void Kolompercentage1Click();
    void Cumulatievefrequentie1Click();
    void Cumulatievefrequentie3Click();
    void Relatievefrequentie1Click();
    void Cumulatievefrequentie2Click();
    void Cumfrequentie1Click();
    void Normalebenadering1Click();
    // "Show all": one variable in the docked panes of the show-all window (chartentries.cpp).
    void Showall1Click(QObject* sender = nullptr);
    // "Draw many samples" (hidden): the many-samples window on the cases the filter selects.
    void Steekproeventrekken1Click(QObject* sender = nullptr);
    void Dancingscatterplots1Click(QObject* sender = nullptr);
    void Veelsteekproeven1Click(QObject* sender = nullptr);

signals:
    // The command of a menu entry whose work lies outside this window's views (file, variable,
    // record, analysis and plot commands) was chosen; objectName names the entry.
    void commandChosen(const QString& objectName);

protected:
    void FormClose() override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // ---- where the older edition's table differs (classic/shell/datatable)
    // The view item's caption while the table is shown ("Card-tray").
    virtual QString CardTrayCaption() const;
    // The last step of prepareform: the profile's menu settings (dosettings).
    virtual void FinishPrepare();
    // The window became the active one (nothing here).
    virtual void Activated();
    // Long-text cells get the "..." button and the memo window, and are never edited in place.
    virtual bool LongTextCells() const { return true; }
    // A single column pair of the card tray narrows the grid to its width at the first-record
    // button, more pairs re-align it to its page.
    virtual bool NarrowsCardTray() const { return true; }
    // The card tray's cells are framed on all sides, the top row along its top too.
    virtual bool ClosedCardBorders() const { return true; }
    // The status bar stays on the card-tray page.
    virtual bool StatusBarOnCardTray() const { return false; }
    // The card tray's record panel for the case index of count cases.
    virtual std::string CardRecordText(int index, int count) const;
    // The variable the search lists: the current card cell's (the first shown beyond them).
    virtual tvariabele* SearchVariable() const;
    // The field form of the text export.
    virtual ttextfieldform ExportFieldForm() const { return ttextfieldform::named; }
    // The caption of the data plot's variable dialog.
    virtual QString PlotVariablesCaption() const;
    // The variables dialog of the Variables command.
    virtual std::unique_ptr<TontwerpForm> MakeVariablesDialog();
    // The window of "ANOVA (one factor)" on the current data set, shown modally.
    virtual void OpenOneFactorAnova();
    // A menu entry or tool button by its object name (null when there is none).
    QAction* ActionNamed(const char* name) const;
    QToolButton* ButtonNamed(const char* name) const;

private:
    struct tcontrols;
    std::unique_ptr<tcontrols> c_;

    void BuildMenus();
    // The analysis and chart menus from their table: the bar's own, and those inside a menu of
    // the window's (Options, Data).
    void AddAnalysisMenus(QMenuBar* bar);
    void AddAnalysisMenus(QMenu* menu, const char* parent);
    // The common pattern of the entries: the choice the row asks for (or the warning), the
    // assignment window out of the way, the window (open), then the assignment window and the
    // caption as the row says.
    void RunAnalysisEntry(const tanalysisentry& entry, const std::function<void(std::vector<tvariabele*>&)>& open);
    void BuildToolBars();
    void BuildPages();
    void ConnectGrids();

    tsetup* DataSet() const;
    // The Labels button of the tool bar shown is down.
    bool LabelsDown() const;
    // Table helpers.
    tvariabele* TableVariable(int col) const;
    tpersoon* TableCase(int row) const;
    void DrawTableCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
    void SelectTableCell(int col, int row, bool& can);
    void ShowMemoButton();
    void OpenMemo();
    // Card-tray helpers.
    tvariabele* CardVariable(int col, int row) const;
    void DrawCardCell(QPainter& p, int col, int row, const QRect& rect, unsigned state);
    void SelectCardCell(int col, int row, bool& can);
    void CardKeyMove(int key);
    void CardScroll();
    void SetCard(int index);
    void CardInsert();
    void CardDelete();
    void OpenSearch();
    void CardMouseMove(int x, int y);
    void CardMouseDown(int x, int y);
    void CardMouseUp(int x, int y);
    void AutofitCards();
    // Shared by both grids.
    void GridKeyDown(widgets::TDrawGrid* grid, QKeyEvent* e, bool& handled);
    void GridKeyPress(widgets::TDrawGrid* grid, QChar& key);
    void GridDblClick(widgets::TDrawGrid* grid);
    void TableMouseDown(int button, int x, int y);
    QString GetEditText(widgets::TDrawGrid* grid, int col, int row);
    void SetEditText(widgets::TDrawGrid* grid, int col, int row, const QString& text);
    // Checks and stores a typed value; the message goes to the second status panel.
    void StoreTyped(tvariabele* variable, tpersoon* c, const std::string& text);
    // The check and the store of a typed or pasted value: false, with the message, when the
    // value was refused and the cell kept what it held.
    bool StoreText(tvariabele* variable, tpersoon* c, const std::string& text, std::string& message);
    void AppendCasesUpTo(int row);
    // New variables, of the kind kindOf gives each new column and named as nameOf says (the next
    // free name where it gives none), for the empty columns up to col; then the cases up to row.
    void AppendVariablesUpTo(int col, int row, const std::function<int16_t(int col)>& kindOf,
                             const std::function<std::string(int col)>& nameOf = nullptr);
    // A paste into either grid: one value goes the typing way; cells copied from a spreadsheet
    // fill the table from the selection's first cell.
    void GridPaste(widgets::TDrawGrid* grid, QString& text, bool& handled);
    void PasteCells(const common::tpastedcells& cells);
    // The selected cells of the table as they show (labels as their texts, reals with their
    // decimals and the program's decimal point), a line per row, for Ctrl+C; empty where the
    // selection holds no case.
    QString CopiedCells() const;
    // The card tray's current value as it shows, for Ctrl+C there; empty without a case.
    QString CopiedCardCell() const;
    // The table's row count; the number column widens to the largest row number.
    void SetTableRows(int rows);
    void SetStatus(int panel, const std::string& text);
    void ShowLabelList(tvariabele* variable, tpersoon* c, widgets::TDrawGrid* grid);
    void LabelListChosen();
    void OpenAnswerOptions(tvariabele* variable, tpersoon* c);
    void ShowColumnPopup(int col, const QPoint& at);
    void ShowRecordPopup(int row);
    void SortBy(tvariabele* variable, bool ascending);
    // "Sort" - "Increasing"/"Decreasing" of the menus: the variable is chosen in a dialog.
    void SortMenu(bool ascending);
    void SelectVariables();
    void KeepFirstColumnToggled();
    void ShowHelp();
    void PageChanged();
    // The card tray's grid fills its page above the button panel.
    void FillCardPage();
    void CloseWindow();
    // The file commands (filecommands.cpp).
    void ShowNewDataSet();
    void NewFile();
    void OpenFile();
    void SaveFile(bool toolbar);
    void SaveFileAs();
    void CloseDataSet();
    void InfoAboutFile();
    void MergeFile();
    void ExportText(bool spss);
    void ImportText();
    void ImportSheet();
    void AddRecords();

    // The variable, record and selection commands (ppncommands.cpp), by the entry's object name;
    // false for a name they do not handle.
    bool RunCommand(const QString& name);
    void InsertVariableCommand(int where);  // -1 before, 1 after menuVariable, 0 at the end
    void EditVariableCommand();
    void DeleteVariableCommand();
    void NewVariablesCommand();
    void VariablesCommand();
    void InsertRecordCommand(bool before);
    void SelectRecordCommand();
    void DeleteRecordCommand();
    void DeleteRecordsCommand();
    void DeleteNonSelectedCommand();
    void opheffenselectie();
    void UndoDivisionCommand();
    // "Recode", "Multiple-response" and "Text variable" (recodecommands.cpp); false for another name.
    bool RecodeCommand(const QString& name);
    // The data plot's chart, statistics and column entries (dataplotcommands.cpp); false for
    // another name.
    bool PlotCommand(const QString& name);
    void OptionsColumn(int kind);
    void PopupColumn(int kind);
    void ColumnCommandDone();
    // Data - "Divide" and the column popup's "Divide": the divide dialog.
    void DivideCommand();
    // Data - "Draw one sample": the sample dialog, then the sample in a second data table.
    void DrawOneSampleCommand();
    // Options - "Aggregation": the aggregation dialog; the result in the data plot on request.
    void AggregationCommand();
    // "Filter" (preselect: from the column popup, on menuVariable) and "Filter with formula".
    void FilterCommand(bool preselect);
    void FormulaFilterCommand();
    // "Calculate" (onvariable: "Calculate %s" on menuVariable) and "List of formulas".
    void CalculateCommand(bool onvariable);
    void FormulaListCommand();
    // Undoes a division after the variables changed, with the caption.
    void opheffensplitsing();
    // Runs a change of the data set's variable list and finds the remembered variables again.
    void KeepVariables(const std::function<void()>& change);
    // The card tray's case again after the case list changed.
    void FindCardCase();

    std::string fixedCaption_;
    std::vector<tvariabele*> shownVariables_;
    int charWidth_ = 7;
    tvariabele* cellVariable_ = nullptr;
    tvariabele* menuVariable_ = nullptr;
    int mouseCol_ = -1;
    int mouseRow_ = -1;
    int cardIndex_ = 0;
    tpersoon* cardCase_ = nullptr;
    int cardRows_ = 1;
    int cardColumns_ = 1;
    // Esc in the table writes this back into the cell whose editor opened with it.
    tgegrecord restoreValue_;
    int restoreRow_ = -1;  // case index
    tvariabele* restoreVariable_ = nullptr;
    tgegrecord valueholder_;
    int helpTopic_ = 1570;
    // Target of the value-label list.
    tvariabele* listVariable_ = nullptr;
    int listRow_ = -1;  // case index
    // Column-border drag of the card tray.
    int dragCol_ = -1;
    int dragX_ = -1;
    bool dragAccept_ = false;
};

// The creator of every data table window (launchers, result windows, the table's own sample):
// Tabulon's by default, the older edition's once it installs its own. The window frees itself.
using tdatatablecreator = std::function<Tppnform*()>;
void SetDataTableCreator(tdatatablecreator creator);
Tppnform* MakeDataTable();

}  // namespace stats
