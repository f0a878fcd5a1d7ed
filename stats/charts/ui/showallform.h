// "Show all": one variable of the current data set at once in the bar chart, frequency polygon
// and pie chart (upper panel) and the box plot, descriptive statistics and frequency table (lower
// panel). The panes are the module windows themselves, docked into the two panels with their own
// buttons hidden; this window's menu forwards its options to their controls. A pane that is
// closed reports here (tdockhost) and its menu hides.
//
// Openers: StartShowAll(variable) (the launcher keeps the window), then hide Variabele1 when only
// one variable is suitable, then ShowModal(); the window frees itself when it closes.
#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

#include "stats/charts/ui/dockhost.h"

class QAction;
class QMenu;
class QSplitter;
class QWidget;

namespace common {
class topdracht;
}

namespace stats {

class tindeling;
class tvariabele;
class Tbesstaform;
class Tboxplotform;
class Tshowfrekform;
class Tshowhistform;
class Tshowtaartform;

class Tshowallform : public QDialog, public tdockhost {
    Q_OBJECT

public:
    explicit Tshowallform(QWidget* parent = nullptr);
    ~Tshowallform() override;

    // ---- the openers' fields and the window's state
    tvariabele* Variable = nullptr;
    std::unique_ptr<tindeling> Grouping;  // the variable's grouping, bound to it; panes get copies
    bool FirstShow = true;
    std::unique_ptr<common::topdracht> SavedAssignment;
    bool SavedShown = false;

    // The panes while open (null once closed or never started).
    QPointer<Tshowhistform> BarChart;
    QPointer<Tshowhistform> Polygon;
    QPointer<Tshowtaartform> PieChart;
    QPointer<Tboxplotform> BoxPlot;
    QPointer<Tbesstaform> Descriptives;
    QPointer<Tshowfrekform> FrequencyTable;

    // The variable shown, then every open pane brought to it.
    void preparevariabele(tvariabele& variable);
    // A docked pane closed: 1 bar chart, 2 polygon, 3 pie chart, 4 box plot, 5 descriptive
    // statistics, 6 frequency table. Its menu hides; the panels are laid out again.
    void maaknil(int pane) override;
    // Upper panel while a chart pane is open, lower while a table pane is; half the height each.
    void LayoutPanels();
    // The first showing: the grouping, the panes the profile enables, the Variable menu.
    void StartPanes();

    // ---- commands
    void Indeling1Click();  // Classes
    void Uitvoer1Click();   // Output: the window's picture in the bitmap output
    // Shows the window modally and frees it when it closes.
    int ShowModal();
    // The window's client area as a picture (what Output shows).
    QImage Picture();

    // ---- controls (design names)
    QWidget* Panel1;
    QSplitter* Splitter1;
    QWidget* Panel2;
    QMenu* Algemeen1;
    QAction* Indeling1;
    QAction* Uitvoer1;
    QAction* Hoofdmenu1;
    QMenu* Variabele1;
    QMenu* Staafdiagram1;
    QAction* Cumulatief1;
    QAction* Normaleverdeling1;
    QMenu* Lijndiagram1;
    QAction* Cumulatief2;
    QMenu* Cirkeldiagram1;
    QAction* N3D1;
    QAction* Rond1;
    QMenu* Centrummaten1;
    QAction* Mediaan1;
    QAction* Modus1;
    QAction* Kwartielen1;
    QAction* Standaarddeviatie1;
    QMenu* boxplot1;
    QAction* Horizontaal1;
    QAction* Uitschieters1;
    QMenu* Frequentietabel1;
    QAction* Percentages1;
    QAction* Cumulatief3;

    static constexpr int HelpContext = 1505;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

private:
    bool closed_ = false;
    void FormClose();
    void Dock(QWidget& pane, QWidget* panel, int slot);
    void StartBarChart(bool bar);
    void StartPieChart();
    void StartFrequencyTable();
    void StartBoxPlot();
    void StartDescriptives();
    void UpdateHistogram(Tshowhistform& pane);
    void UpdateFrequencyTable();
    void UpdateBoxPlot();
    void UpdateDescriptives();
    void FillVariableMenu();
    void Connect();
};

// How the data table and other openers reach the launcher's startshowall: the launcher form
// sets it at start-up. Without it a window is made that no launcher keeps.
using tshowallstarter = std::function<Tshowallform*(tvariabele&)>;
void SetShowAllStarter(tshowallstarter starter);
Tshowallform* StartShowAll(tvariabele& variable);

}  // namespace stats
