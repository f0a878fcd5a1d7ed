// What the two composite windows share ("Show all", showallform.h, and the normal-plot window,
// normaalplotform.h): one variable of the current data set at once in chart and table windows
// docked as panes into two panels split by a 3-pixel splitter, their own buttons hidden. The
// window's menu replaces the buttons and hands its options to the panes' controls. A pane that
// closes reports here (tdockhost) and its menu hides. While the window is open it holds the
// current assignment, so the panes show no assignment window of their own.
//
// The panes both windows have are kept here: bar chart, box plot, descriptive statistics and
// frequency table; each window adds its own two (frequency polygon and pie chart, or normal
// probability plot and series view) and the menus of the polygon and the pie chart.
#pragma once

#include <memory>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "stats/charts/ui/dockhost.h"

class QAction;
class QMenu;
class QMenuBar;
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

class tcompositeform : public QDialog, public tdockhost {
    Q_OBJECT

public:
    ~tcompositeform() override;

    // ---- the openers' fields and the window's state
    tvariabele* Variable = nullptr;
    std::unique_ptr<tindeling> Grouping;  // the variable's grouping, bound to it; panes get copies
    bool FirstShow = true;
    std::unique_ptr<common::topdracht> SavedAssignment;
    bool SavedShown = false;

    // The panes both windows have (null once closed or never made).
    QPointer<Tshowhistform> BarChart;
    QPointer<Tboxplotform> BoxPlot;
    QPointer<Tbesstaform> Descriptives;
    QPointer<Tshowfrekform> FrequencyTable;

    // A docked pane closed (1 bar chart, 4 box plot, 5 descriptive statistics, 6 frequency table;
    // 2 and 3 are each window's own): it is forgotten, its menu hides, the panels are laid out
    // again. Any other code only lays them out.
    void maaknil(int pane) override;
    // Upper panel while one of its panes is open, lower while a table pane is; half the height
    // each, or the whole height for the one shown.
    void LayoutPanels();
    // The first showing: the panes the profile enables, the Variable menu, the panels.
    virtual void StartPanes() = 0;

    // ---- commands
    // Classes: the class design dialog on a copy of the grouping; on OK the panes that depend on
    // the classes are rebuilt.
    void Indeling1Click();
    // Output: the window's picture in the bitmap output.
    void Uitvoer1Click();
    // Shows the window maximised and modally; it frees itself when it closes.
    int ShowModal();
    // The window's client area as a picture (what Output shows).
    QImage Picture();

    // ---- controls (design names)
    QWidget* Panel1;
    QSplitter* Splitter1;
    QWidget* Panel2;
    QMenuBar* MainMenu1;
    QMenu* Algemeen1;
    QAction* Indeling1;
    QAction* Uitvoer1;
    QAction* Hoofdmenu1;
    QMenu* Variabele1;
    QMenu* Staafdiagram1;
    QAction* Cumulatief1;
    QAction* Normaleverdeling1;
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
    // mainmenu is the caption of Hoofdmenu1 ("Data table" or "Main menu").
    tcompositeform(QWidget* parent, const char* name, const char* mainmenu);

    // ---- what each window adds
    // Whether a pane counts as open for the panels' layout.
    virtual bool Counts(const QWidget* pane) const = 0;
    // Whether one of the upper panel's panes counts as open.
    virtual bool UpperOpen() const = 0;
    // One of the window's own panes (codes 2 and 3) closed: forgotten (its menu hidden where it
    // has one); the pane that went, or null.
    virtual QWidget* ForgetOwnPane(int pane) = 0;
    // A variable chosen in the Variable menu.
    virtual void VariableChosen(tvariabele& variable) = 0;
    // The classes changed: the window's own panes that depend on them (after the bar chart and
    // the frequency table).
    virtual void OwnClassesChanged() = 0;

    // A menu of the window's own, placed before "Descriptive statistics".
    QMenu* AddOwnMenu(const char* name, const char* caption);

    // ---- the panes
    // A new pane of the kind in its slot, without an owner: freed with this window, whether
    // docked or not.
    template <class Pane>
    Pane& MakePane(QPointer<Pane>& slot)
    {
        auto* pane = new Pane;
        panes_.emplace_back(pane);
        slot = pane;
        return *pane;
    }
    // Docks a pane into the panel, side by side in slot order, and shows it.
    void Dock(QWidget& pane, QWidget* panel, int slot);
    // The openers' protocol of each shared pane on the window's variable and grouping.
    void PrepareBarChart(Tshowhistform& w, bool bar);
    void PrepareFrequencyTable(Tshowfrekform& w);
    void PrepareBoxPlot(Tboxplotform& w);
    void PrepareDescriptives(Tbesstaform& w);
    // Each pane brought to the window's variable or grouping (a pane that is not there is
    // passed over).
    void UpdateHistogram(Tshowhistform* pane);
    void UpdateFrequencyTable();
    void UpdateBoxPlot();
    void UpdateDescriptives();
    // One item per numeric variable with values; choosing one calls VariableChosen.
    void FillVariableMenu();
    // Frees the panes and gives the assignment back; once.
    void FormClose();

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

private:
    bool closed_ = false;
    std::vector<QPointer<QWidget>> panes_;
    void Connect();
};

// A copy of the grouping bound to the variable.
std::unique_ptr<tindeling> BoundGrouping(const tindeling& grouping, tvariabele* variable);

}  // namespace stats
