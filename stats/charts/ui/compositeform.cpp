/*
 * Builds the window frame that docks chart and table windows as child panes in an upper and a
 * lower panel, and steers them from one menu. A menu option sets a control in its pane and has the
 * pane prepare itself again; a new variable or new classes reach the panes through the Update
 * functions. The panes are opened at the first show event. One that closes comes back through
 * maaknil, which forgets it and lays the panels out again. The constructor takes the current
 * assignment away, and FormClose, reached from done or from the destructor, puts it back.
 */
#include "stats/charts/ui/compositeform.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/assignment/assignment.h"
#include "common/frame/windowpicture.h"
#include "platform/codec/codec.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/math/entryrules.h"
#include "stats/math/variableops.h"
#include "stats/output/pictureoutput.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace stats {

namespace {

// The name goes on the menu and on its action, because the action is the entry in the menu bar,
// the one that maaknil hides.
QMenu* NamedMenu(QMenu* m, const char* name)
{
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

// True for a current data set that is grouped. The panes are then prepared per group: the bar
// chart gets group mode 2, and the box plot and the descriptives get no list of chosen variables.
bool Divided() { return CurrentDataSet && CurrentDataSet->grouped; }

}  // namespace

// Every call makes a separate object, so a pane that works on its grouping does not change the
// window's or another pane's.
std::unique_ptr<tindeling> BoundGrouping(const tindeling& grouping, tvariabele* variable)
{
    auto copy = tindeling::CreateCopy(grouping);
    copy->variable = variable;
    return copy;
}

tcompositeform::tcompositeform(QWidget* parent, const char* name, const char* mainmenu) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowFlags(Qt::Window);
    resize(1100, 760);
    // The panes show no assignment window of their own while this window is open.
    SavedAssignment = std::move(common::CurrentAssignment);
    // Read through SavedAssignment, because the move has just emptied CurrentAssignment. Without
    // an assignment the flag stays false.
    SavedShown = SavedAssignment && SavedAssignment->Shown;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    layout->setMenuBar(MainMenu1);
    auto menu = [this](const char* n, const char* caption) { return NamedMenu(MainMenu1->addMenu(caption), n); };
    Algemeen1 = menu("Algemeen1", "General");
    Indeling1 = NamedItem(Algemeen1, "Indeling1", "Classes");
    Uitvoer1 = NamedItem(Algemeen1, "Uitvoer1", "Output");
    Hoofdmenu1 = NamedItem(Algemeen1, "Hoofdmenu1", mainmenu);
    Variabele1 = menu("Variabele1", "Variable");
    Staafdiagram1 = menu("Staafdiagram1", "Bar chart");
    Cumulatief1 = NamedItem(Staafdiagram1, "Cumulatief1", "Cumulative", true);
    Normaleverdeling1 = NamedItem(Staafdiagram1, "Normaleverdeling1", "Normal distribution", true);
    Centrummaten1 = menu("Centrummaten1", "Descriptive statistics");
    Mediaan1 = NamedItem(Centrummaten1, "Mediaan1", "Median", true);
    Modus1 = NamedItem(Centrummaten1, "Modus1", "Mode", true);
    Kwartielen1 = NamedItem(Centrummaten1, "Kwartielen1", "Quartiles", true);
    Standaarddeviatie1 = NamedItem(Centrummaten1, "Standaarddeviatie1", "Standard deviation", true);
    // The defaults are set before Connect runs, so no toggled handler is called for them.
    Mediaan1->setChecked(true);
    Modus1->setChecked(true);
    Standaarddeviatie1->setChecked(true);
    boxplot1 = menu("boxplot1", "Boxplot");
    Horizontaal1 = NamedItem(boxplot1, "Horizontaal1", "Horizontal", true);
    Uitschieters1 = NamedItem(boxplot1, "Uitschieters1", "Outliers", true);
    Horizontaal1->setChecked(true);
    Frequentietabel1 = menu("Frequentietabel1", "Frequency-table");
    Percentages1 = NamedItem(Frequentietabel1, "Percentages1", "Percentage", true);
    Cumulatief3 = NamedItem(Frequentietabel1, "Cumulatief3", "Cumulative", true);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(3);
    // Dragging the handle cannot squeeze a panel to nothing; a panel disappears by the setVisible
    // calls in LayoutPanels.
    Splitter1->setChildrenCollapsible(false);
    // The order of the loop puts Panel1 above Panel2. Dock relies on each panel having a
    // QHBoxLayout, which it reaches by a static cast.
    for (QWidget** panel : {&Panel1, &Panel2}) {
        *panel = new QWidget(Splitter1);
        auto* row = new QHBoxLayout(*panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        Splitter1->addWidget(*panel);
    }
    Panel1->setObjectName("Panel1");
    Panel2->setObjectName("Panel2");
    layout->addWidget(Splitter1, 1);
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Show all | ", CurrentDataSet.get())));
    // Comes last, since it connects the actions created above.
    Connect();
}

tcompositeform::~tcompositeform()
{
    // Covers a window that is destroyed without passing through done; after done this call returns
    // at once.
    FormClose();
}

// Each new menu goes directly before Centrummaten1, so several calls leave their menus in the
// order of the calls. The menu bar is given as parent because insertMenu takes no ownership.
QMenu* tcompositeform::AddOwnMenu(const char* name, const char* caption)
{
    auto* m = new QMenu(QString::fromLatin1(caption), MainMenu1);
    MainMenu1->insertMenu(Centrummaten1->menuAction(), m);
    return NamedMenu(m, name);
}

// The factories below take a pointer to a check box member and return a handler. The handler looks
// the pane up at each toggle, so a pane created or closed later needs no new connection.
void tcompositeform::Connect()
{
    connect(Indeling1, &QAction::triggered, this, &tcompositeform::Indeling1Click);
    connect(Uitvoer1, &QAction::triggered, this, &tcompositeform::Uitvoer1Click);
    connect(Hoofdmenu1, &QAction::triggered, this, &QDialog::close);
    // Each option hands its new state to its pane's control and refreshes that pane; nothing when
    // the pane is not there.
    auto hist = [this](QCheckBox* Tshowhistform::*box) {
        return [this, box](bool on) {
            if (!BarChart) return;
            (BarChart->*box)->setChecked(on);
            BarChart->prepareform(canvas::clWhite);
            BarChart->update();
        };
    };
    connect(Cumulatief1, &QAction::toggled, this, hist(&Tshowhistform::Checkcumul));
    connect(Normaleverdeling1, &QAction::toggled, this, hist(&Tshowhistform::Checknormaal));
    auto desc = [this](QCheckBox* Tbesstaform::*box) {
        return [this, box](bool on) {
            if (!Descriptives) return;
            (Descriptives->*box)->setChecked(on);
            Descriptives->prepareform();
        };
    };
    connect(Mediaan1, &QAction::toggled, this, desc(&Tbesstaform::CheckBox3));
    connect(Modus1, &QAction::toggled, this, desc(&Tbesstaform::CheckBox4));
    connect(Kwartielen1, &QAction::toggled, this, desc(&Tbesstaform::CheckBox2));
    connect(Standaarddeviatie1, &QAction::toggled, this, desc(&Tbesstaform::CheckBox1));
    // Both states check a button, since unchecking the checked one of an exclusive pair of radio
    // buttons has no effect.
    connect(Horizontaal1, &QAction::toggled, this, [this](bool on) {
        if (!BoxPlot) return;
        (on ? BoxPlot->RadioButton1 : BoxPlot->RadioButton2)->setChecked(true);
        BoxPlot->prepareform();
    });
    connect(Uitschieters1, &QAction::toggled, this, [this](bool on) {
        if (!BoxPlot) return;
        BoxPlot->CheckBox1->setChecked(on);
        BoxPlot->prepareform();
    });
    auto freq = [this](QCheckBox* Tshowfrekform::*box) {
        return [this, box](bool on) {
            if (!FrequencyTable) return;
            (FrequencyTable->*box)->setChecked(on);
            FrequencyTable->prepareform();
            FrequencyTable->PaintBox1->update();
        };
    };
    connect(Percentages1, &QAction::toggled, this, freq(&Tshowfrekform::CheckBox1));
    connect(Cumulatief3, &QAction::toggled, this, freq(&Tshowfrekform::CheckBox2));
}

// ------------------------------------------------------------------------------ the panes
void tcompositeform::Dock(QWidget& pane, QWidget* panel, int slot)
{
    // Side by side in the panel, each in its own place whatever order the panes start in.
    pane.setWindowState(Qt::WindowNoState);
    // Turns the top-level window into a child of the panel. Changing the parent hides a widget,
    // which is why show is called at the end.
    pane.setParent(panel, Qt::Widget);
    // A closed pane is destroyed, and the QPointers to it become null by themselves.
    pane.setAttribute(Qt::WA_DeleteOnClose);
    pane.setProperty("compositeslot", slot);
    auto* row = static_cast<QHBoxLayout*>(panel->layout());
    // Finds the first neighbour whose slot is not lower. With slots 1 and 3 in the row, a pane for
    // slot 2 stops at index 1 and lands between them; on an empty row it goes in at 0.
    int at = 0;
    while (at < row->count() && row->itemAt(at)->widget() &&
           row->itemAt(at)->widget()->property("compositeslot").toInt() < slot)
        ++at;
    row->insertWidget(at, &pane, 1);
    pane.show();
}

// Grouping must be set, as it is dereferenced unchecked. The fields are filled first, because
// maakuitvoer and prepareform work on what the pane holds by then.
void tcompositeform::PrepareBarChart(Tshowhistform& w, bool bar)
{
    w.Button1->hide();
    w.Variabele1->setVisible(false);
    w.IsBarChart() = bar;
    if (Divided()) ComputeGroupStatistics(*CurrentDataSet);
    w.Buttonszichtbaar1->setChecked(false);
    w.HelpContext = bar ? 1550 : 1015;
    w.Grouping() = BoundGrouping(*Grouping, Variable);
    w.GroupMode() = Divided() ? 2 : 0;
    w.Title().clear();
    w.maakuitvoer();
    w.prepareform(canvas::clWhite);
    // Asks isHidden and not isVisible, because a control inside a window that is not on screen
    // counts as not visible even when nobody hid it.
    if (bar) Normaleverdeling1->setVisible(!w.Checknormaal->isHidden());
}

void tcompositeform::PrepareFrequencyTable(Tshowfrekform& w)
{
    w.exportOnly = false;
    w.frequencyGrouping() = BoundGrouping(*Grouping, Variable);
    w.maakuitvoer();
    w.tableTitle().clear();
    w.Buttonszichtbaar1->setChecked(false);
    w.prepareform();
}

void tcompositeform::PrepareBoxPlot(Tboxplotform& w)
{
    w.setWindowTitle("Boxplot");
    w.ChosenVariables().clear();
    // A grouped data set passes the variable itself; otherwise it goes in as the single entry of
    // the chosen list.
    if (Divided())
        w.Variable() = Variable;
    else
        w.ChosenVariables().push_back(Variable);
    w.Buttonszichtbaar1->setChecked(false);
    w.prepareform();
    w.maakuitvoer();
}

void tcompositeform::PrepareDescriptives(Tbesstaform& w)
{
    w.currentVariable = Variable;
    // Adds to the list without clearing it, so this is meant for a newly made pane.
    // UpdateDescriptives clears first.
    if (!Divided()) w.chosenVariables.push_back(Variable);
    w.maakuitvoer(w.valueList);
    w.Buttons1->setChecked(false);
    w.prepareform();
}

// Takes the pane as an argument, where the other Update functions use a member, so a derived
// window can pass a second Tshowhistform of its own.
void tcompositeform::UpdateHistogram(Tshowhistform* pane)
{
    if (!pane) return;
    pane->Grouping() = BoundGrouping(*Grouping, Variable);
    pane->maakuitvoer();
    pane->prepareform(canvas::clWhite);
    pane->update();
}

void tcompositeform::UpdateFrequencyTable()
{
    if (!FrequencyTable) return;
    FrequencyTable->frequencyGrouping() = BoundGrouping(*Grouping, Variable);
    FrequencyTable->maakuitvoer();
    FrequencyTable->prepareform();
    FrequencyTable->PaintBox1->update();
}

void tcompositeform::UpdateBoxPlot()
{
    if (!BoxPlot) return;
    BoxPlot->Variable() = Variable;
    if (!Divided()) {
        BoxPlot->ChosenVariables().clear();
        BoxPlot->ChosenVariables().push_back(Variable);
    }
    BoxPlot->maakuitvoer();
    BoxPlot->prepareform();
    BoxPlot->PaintBox1->update();
}

void tcompositeform::UpdateDescriptives()
{
    if (!Descriptives) return;
    Descriptives->currentVariable = Variable;
    // Without this, each change of variable would leave the previous one in the list beside the
    // new one.
    Descriptives->chosenVariables.clear();
    if (!Divided()) Descriptives->chosenVariables.push_back(Variable);
    Descriptives->maakuitvoer(Descriptives->valueList);
    Descriptives->prepareform();
}

void tcompositeform::FillVariableMenu()
{
    // Also deletes the old items, and their connections with them, so the menu can be filled again
    // at any time. Without a data set it stays empty.
    Variabele1->clear();
    if (!CurrentDataSet) return;
    tvariablelist list;
    ListVariables(*CurrentDataSet, list, true, 19, 0);
    for (const auto& [name, v] : list) {
        // The panes count by class: a variable of more labels than a count holds is not offered.
        if (!CountableByClass(*v)) continue;
        QAction* a = Variabele1->addAction(codec::ToQString(v->name));
        // A plain copy, because a structured binding cannot be captured portably by a lambda. The
        // item keeps this raw pointer, so the menu must be refilled before its variables are
        // freed.
        tvariabele* chosen = v;
        connect(a, &QAction::triggered, this, [this, chosen] {
            VariableChosen(*chosen);
            LayoutPanels();
        });
    }
}

// ------------------------------------------------------------------------------ panels
void tcompositeform::maaknil(int pane)
{
    QWidget* gone = nullptr;
    // Keeps the pane in gone before clearing the pointer, so that it can still be deleted below
    // while the layout already sees it as absent. The parameter is generic because each pane has
    // its own type.
    auto forget = [&gone](auto& pointer, QMenu* menu) {
        gone = pointer;
        pointer = nullptr;
        menu->menuAction()->setVisible(false);
    };
    switch (pane) {
        case 1: forget(BarChart, Staafdiagram1); break;
        case 4: forget(BoxPlot, boxplot1); break;
        case 5: forget(Descriptives, Centrummaten1); break;
        case 6: forget(FrequencyTable, Frequentietabel1); break;
        default: gone = ForgetOwnPane(pane); break;
    }
    // A pane that only hid itself (accept, reject) goes too.
    if (gone) gone->deleteLater();
    LayoutPanels();
}

void tcompositeform::LayoutPanels()
{
    const bool upper = UpperOpen();
    const bool lower = Counts(BoxPlot) || Counts(Descriptives) || Counts(FrequencyTable);
    Panel1->setVisible(upper);
    Panel2->setVisible(lower);
    const int h = Splitter1->height();
    // The lower panel takes the odd pixel: a height of 701 gives 350 and 351. A position dragged
    // by the user lasts until the next layout, for instance at a resize. A single visible panel
    // needs no sizes.
    if (upper && lower) Splitter1->setSizes({h / 2, h - h / 2});
}

void tcompositeform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (FirstShow) {
        // Cleared before StartPanes, so another show event while the panes open cannot start them
        // twice. StartPanes is pure virtual and could not be called from the constructor.
        FirstShow = false;
        StartPanes();
    }
}

void tcompositeform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    LayoutPanels();
}

// ------------------------------------------------------------------------------ commands
void tcompositeform::Indeling1Click()
{
    if (!Grouping || !Variable) return;
    // The dialog works on a copy, so cancelling leaves the window's grouping as it was.
    auto copy = tindeling::CreateCopy(*Grouping);
    if (!EditClassDesign(copy, Variable, this)) return;
    Grouping = std::move(copy);
    Grouping->variable = Variable;
    // The box plot and the descriptives are not updated here, because they are never handed the
    // grouping.
    UpdateHistogram(BarChart);
    OwnClassesChanged();
    UpdateFrequencyTable();
}

QImage tcompositeform::Picture()
{
    return common::WidgetPicture(this, contentsRect());
}

void tcompositeform::Uitvoer1Click()
{
    ShowBitmapOutput(Picture(), this);
}

int tcompositeform::ShowModal()
{
    // The window must therefore be created with new, and after exec returns the caller may use the
    // result code but not the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void tcompositeform::done(int r)
{
    // Runs before the base call, so the panes are gone and the assignment is back by the time exec
    // returns to the opener.
    FormClose();
    QDialog::done(r);
}

void tcompositeform::FormClose()
{
    if (closed_) return;
    closed_ = true;
    // The panes go without reporting back: this window is going too.
    for (QWidget* pane : panes_) {
        // Null for a pane that was already destroyed, since QPointer follows the life of its
        // object.
        if (!pane) continue;
        pane->setAttribute(Qt::WA_DeleteOnClose, false);
        // A docked pane leaves its panel's children on deletion, so the panel does not free it
        // again. A pane that was never docked has no parent to free it.
        delete pane;
    }
    // If there was no assignment at opening, CurrentAssignment is left as it is now.
    if (SavedAssignment) {
        common::CurrentAssignment = std::move(SavedAssignment);
        common::CurrentAssignment->Shown = SavedShown;
    }
}

}  // namespace stats
