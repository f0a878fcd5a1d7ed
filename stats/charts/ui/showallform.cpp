#include "stats/charts/ui/showallform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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
#include "stats/app/settings.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/descriptives.h"
#include "stats/math/variableops.h"
#include "stats/output/pictureoutput.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace stats {

namespace {

tshowallstarter& Starter()
{
    static tshowallstarter starter;
    return starter;
}

QMenu* NamedMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* m = bar->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

std::unique_ptr<tindeling> BoundCopy(const tindeling& grouping, tvariabele* v)
{
    auto copy = tindeling::CreateCopy(grouping);
    copy->variable = v;
    return copy;
}

bool Divided() { return CurrentDataSet && CurrentDataSet->grouped; }

}  // namespace

void SetShowAllStarter(tshowallstarter starter) { Starter() = std::move(starter); }

Tshowallform* StartShowAll(tvariabele& variable)
{
    if (Starter()) return Starter()(variable);
    auto* w = new Tshowallform;
    w->Variable = &variable;
    return w;
}

Tshowallform::Tshowallform(QWidget* parent) : QDialog(parent)
{
    setObjectName("showallform");
    setWindowFlags(Qt::Window);
    resize(1100, 760);
    // The panes show no assignment window of their own while this window is open.
    SavedAssignment = std::move(common::CurrentAssignment);
    SavedShown = SavedAssignment && SavedAssignment->Shown;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    Algemeen1 = NamedMenu(bar, "Algemeen1", "General");
    Indeling1 = NamedItem(Algemeen1, "Indeling1", "Classes");
    Uitvoer1 = NamedItem(Algemeen1, "Uitvoer1", "Output");
    Hoofdmenu1 = NamedItem(Algemeen1, "Hoofdmenu1", "Data table");
    Variabele1 = NamedMenu(bar, "Variabele1", "Variable");
    Staafdiagram1 = NamedMenu(bar, "Staafdiagram1", "Bar chart");
    Cumulatief1 = NamedItem(Staafdiagram1, "Cumulatief1", "Cumulative", true);
    Normaleverdeling1 = NamedItem(Staafdiagram1, "Normaleverdeling1", "Normal distribution", true);
    Lijndiagram1 = NamedMenu(bar, "Lijndiagram1", "Frequency polygon");
    Cumulatief2 = NamedItem(Lijndiagram1, "Cumulatief2", "Cumulative", true);
    Cirkeldiagram1 = NamedMenu(bar, "Cirkeldiagram1", "Pie chart");
    N3D1 = NamedItem(Cirkeldiagram1, "N3D1", "&3D", true);
    Rond1 = NamedItem(Cirkeldiagram1, "Rond1", "&Round", true);
    N3D1->setChecked(true);
    Rond1->setChecked(true);
    Centrummaten1 = NamedMenu(bar, "Centrummaten1", "Descriptive statistics");
    Mediaan1 = NamedItem(Centrummaten1, "Mediaan1", "Median", true);
    Modus1 = NamedItem(Centrummaten1, "Modus1", "Mode", true);
    Kwartielen1 = NamedItem(Centrummaten1, "Kwartielen1", "Quartiles", true);
    Standaarddeviatie1 = NamedItem(Centrummaten1, "Standaarddeviatie1", "Standard deviation", true);
    Mediaan1->setChecked(true);
    Modus1->setChecked(true);
    Standaarddeviatie1->setChecked(true);
    boxplot1 = NamedMenu(bar, "boxplot1", "Boxplot");
    Horizontaal1 = NamedItem(boxplot1, "Horizontaal1", "Horizontal", true);
    Uitschieters1 = NamedItem(boxplot1, "Uitschieters1", "Outliers", true);
    Horizontaal1->setChecked(true);
    Frequentietabel1 = NamedMenu(bar, "Frequentietabel1", "Frequency-table");
    Percentages1 = NamedItem(Frequentietabel1, "Percentages1", "Percentage", true);
    Cumulatief3 = NamedItem(Frequentietabel1, "Cumulatief3", "Cumulative", true);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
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
    setWindowTitle(QString::fromStdString("Show all | " + (CurrentDataSet ? DataSetTitle(*CurrentDataSet) : std::string())));
    Connect();
}

Tshowallform::~Tshowallform()
{
    if (!closed_) FormClose();
}

void Tshowallform::Connect()
{
    connect(Indeling1, &QAction::triggered, this, &Tshowallform::Indeling1Click);
    connect(Uitvoer1, &QAction::triggered, this, &Tshowallform::Uitvoer1Click);
    connect(Hoofdmenu1, &QAction::triggered, this, &QDialog::close);
    // Each option hands its new state to its pane's control and refreshes that pane; nothing when
    // the pane is not open.
    auto hist = [](QPointer<Tshowhistform>& pane, QCheckBox* Tshowhistform::*box) {
        return [&pane, box](bool on) {
            if (!pane) return;
            (pane->*box)->setChecked(on);
            pane->prepareform(canvas::clWhite);
            pane->update();
        };
    };
    connect(Cumulatief1, &QAction::toggled, this, hist(BarChart, &Tshowhistform::Checkcumul));
    connect(Normaleverdeling1, &QAction::toggled, this, hist(BarChart, &Tshowhistform::Checknormaal));
    connect(Cumulatief2, &QAction::toggled, this, hist(Polygon, &Tshowhistform::Checkcumul));
    connect(N3D1, &QAction::toggled, this, [this](bool on) {
        if (!PieChart) return;
        PieChart->CheckBox1->setChecked(on);
        PieChart->CheckBox1Click();
    });
    connect(Rond1, &QAction::toggled, this, [this](bool on) {
        if (!PieChart) return;
        PieChart->checkbox2->setChecked(on);
        PieChart->checkbox2Click();
    });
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
void Tshowallform::Dock(QWidget& pane, QWidget* panel, int slot)
{
    // Side by side in the panel, each in its own place whatever order the panes start in: bar
    // chart, polygon, pie chart above; box plot, descriptive statistics, frequency table below.
    pane.setWindowState(Qt::WindowNoState);
    pane.setParent(panel, Qt::Widget);
    pane.setAttribute(Qt::WA_DeleteOnClose);
    pane.setProperty("showallslot", slot);
    auto* row = static_cast<QHBoxLayout*>(panel->layout());
    int at = 0;
    while (at < row->count() && row->itemAt(at)->widget() &&
           row->itemAt(at)->widget()->property("showallslot").toInt() < slot)
        ++at;
    row->insertWidget(at, &pane, 1);
    pane.show();
}

void Tshowallform::StartBarChart(bool bar)
{
    auto* w = new Tshowhistform;
    (bar ? BarChart : Polygon) = w;
    w->Button1->hide();
    w->Variabele1->setVisible(false);
    w->IsBarChart() = bar;
    if (Divided()) ComputeGroupStatistics(*CurrentDataSet);
    w->Buttonszichtbaar1->setChecked(false);
    w->HelpContext = bar ? 1550 : 1015;
    w->Grouping() = BoundCopy(*Grouping, Variable);
    w->GroupMode() = Divided() ? 2 : 0;
    w->Title().clear();
    w->maakuitvoer();
    w->prepareform(canvas::clWhite);
    if (bar) Normaleverdeling1->setVisible(!w->Checknormaal->isHidden());
    Dock(*w, Panel1, bar ? 0 : 1);
    w->DockPanel = Panel1;
}

void Tshowallform::StartPieChart()
{
    auto* w = new Tshowtaartform;
    PieChart = w;
    w->Grouping() = BoundCopy(*Grouping, Variable);
    w->Buttonszichtbaar1->setChecked(false);
    w->ComboBox1->setCurrentIndex(0);
    w->maakuitvoer();
    w->prepareform();
    Dock(*w, Panel1, 2);
    w->DockPanel = Panel1;
    w->PaintBox3->update();
}

void Tshowallform::StartFrequencyTable()
{
    auto* w = new Tshowfrekform;
    FrequencyTable = w;
    w->exportOnly = false;
    w->frequencyGrouping() = BoundCopy(*Grouping, Variable);
    w->maakuitvoer();
    w->tableTitle().clear();
    w->Buttonszichtbaar1->setChecked(false);
    w->prepareform();
    Dock(*w, Panel2, 2);
    w->dockPanel = Panel2;
}

void Tshowallform::StartBoxPlot()
{
    auto* w = new Tboxplotform;
    BoxPlot = w;
    w->setWindowTitle("Boxplot");
    if (Divided())
        w->Variable() = Variable;
    else
        w->ChosenVariables().push_back(Variable);
    w->Buttonszichtbaar1->setChecked(false);
    w->prepareform();
    w->maakuitvoer();
    Dock(*w, Panel2, 0);
    w->DockPanel = Panel2;
}

void Tshowallform::StartDescriptives()
{
    auto* w = new Tbesstaform;
    Descriptives = w;
    w->currentVariable = Variable;
    if (!Divided()) w->chosenVariables.push_back(Variable);
    w->maakuitvoer(w->valueList);
    w->Buttons1->setChecked(false);
    w->prepareform();
    Dock(*w, Panel2, 1);
    w->dockPanel = Panel2;
}

void Tshowallform::StartPanes()
{
    FirstShow = false;
    if (!Variable || !CurrentDataSet) return;
    Grouping = BoundCopy(*Variable->grouping, Variable);
    const tinstelobject& profile = ActiveProfile();
    if (profile.showall_hist) StartBarChart(true);
    if (profile.showall_lijn) StartBarChart(false);
    if (profile.showall_cirkel) StartPieChart();
    if (profile.showall_freq) StartFrequencyTable();
    if (profile.showall_boxplot) StartBoxPlot();
    if (profile.showall_bessta) StartDescriptives();
    // A pane never started keeps its menu but has nothing to reach; its toggles do nothing.
    FillVariableMenu();
    LayoutPanels();
}

void Tshowallform::FillVariableMenu()
{
    Variabele1->clear();
    tvariablelist list;
    ListVariables(*CurrentDataSet, list, true, 19, 0);
    for (const auto& [name, v] : list) {
        QAction* a = Variabele1->addAction(QString::fromStdString(v->name));
        tvariabele* chosen = v;
        connect(a, &QAction::triggered, this, [this, chosen] {
            preparevariabele(*chosen);
            LayoutPanels();
        });
    }
}

// ------------------------------------------------------------------------------ another variable
void Tshowallform::UpdateHistogram(Tshowhistform& pane)
{
    pane.Grouping() = BoundCopy(*Grouping, Variable);
    pane.maakuitvoer();
    pane.prepareform(canvas::clWhite);
    pane.update();
}

void Tshowallform::UpdateFrequencyTable()
{
    FrequencyTable->frequencyGrouping() = BoundCopy(*Grouping, Variable);
    FrequencyTable->maakuitvoer();
    FrequencyTable->prepareform();
    FrequencyTable->PaintBox1->update();
}

void Tshowallform::UpdateBoxPlot()
{
    if (Divided()) {
        BoxPlot->Variable() = Variable;
    } else {
        BoxPlot->ChosenVariables().clear();
        BoxPlot->ChosenVariables().push_back(Variable);
        BoxPlot->Variable() = Variable;
    }
    BoxPlot->maakuitvoer();
    BoxPlot->prepareform();
    BoxPlot->PaintBox1->update();
}

void Tshowallform::UpdateDescriptives()
{
    Descriptives->currentVariable = Variable;
    if (!Divided()) {
        Descriptives->chosenVariables.clear();
        Descriptives->chosenVariables.push_back(Variable);
    }
    Descriptives->maakuitvoer(Descriptives->valueList);
    Descriptives->prepareform();
}

void Tshowallform::preparevariabele(tvariabele& variable)
{
    Variable = &variable;
    if (!CurrentDataSet) return;
    UpdateVariableSummary(*CurrentDataSet, variable);
    Grouping = BoundCopy(*variable.grouping, Variable);
    if (BarChart) UpdateHistogram(*BarChart);
    if (Polygon) UpdateHistogram(*Polygon);
    if (PieChart) {
        PieChart->Grouping() = BoundCopy(*Grouping, Variable);
        PieChart->refreshcalculations();
    }
    if (BoxPlot) UpdateBoxPlot();
    if (Descriptives) UpdateDescriptives();
    if (FrequencyTable) UpdateFrequencyTable();
}

// ------------------------------------------------------------------------------ panels
void Tshowallform::maaknil(int pane)
{
    QWidget* gone = nullptr;
    switch (pane) {
    case 1: gone = BarChart; BarChart = nullptr; Staafdiagram1->menuAction()->setVisible(false); break;
    case 2: gone = Polygon; Polygon = nullptr; Lijndiagram1->menuAction()->setVisible(false); break;
    case 3: gone = PieChart; PieChart = nullptr; Cirkeldiagram1->menuAction()->setVisible(false); break;
    case 4: gone = BoxPlot; BoxPlot = nullptr; boxplot1->menuAction()->setVisible(false); break;
    case 5: gone = Descriptives; Descriptives = nullptr; Centrummaten1->menuAction()->setVisible(false); break;
    case 6: gone = FrequencyTable; FrequencyTable = nullptr; Frequentietabel1->menuAction()->setVisible(false); break;
    default: break;
    }
    // A pane that only hid itself (accept, reject) goes too.
    if (gone) gone->deleteLater();
    LayoutPanels();
}

void Tshowallform::LayoutPanels()
{
    const auto open = [](QWidget* w) { return w && !w->isHidden(); };
    const bool upper = open(BarChart) || open(Polygon) || open(PieChart);
    const bool lower = open(BoxPlot) || open(Descriptives) || open(FrequencyTable);
    Panel1->setVisible(upper);
    Panel2->setVisible(lower);
    const int h = Splitter1->height();
    if (upper && lower) Splitter1->setSizes({h / 2, h - h / 2});
}

void Tshowallform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (FirstShow) StartPanes();
}

void Tshowallform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    LayoutPanels();
}

// ------------------------------------------------------------------------------ commands
void Tshowallform::Indeling1Click()
{
    if (!Grouping || !Variable) return;
    auto copy = tindeling::CreateCopy(*Grouping);
    if (!EditClassDesign(copy, Variable, this)) return;
    Grouping = std::move(copy);
    Grouping->variable = Variable;
    if (BarChart) UpdateHistogram(*BarChart);
    if (Polygon) UpdateHistogram(*Polygon);
    if (PieChart) {
        PieChart->Grouping() = BoundCopy(*Grouping, Variable);
        PieChart->refreshcalculations();
    }
    if (FrequencyTable) UpdateFrequencyTable();
}

QImage Tshowallform::Picture()
{
    return grab(contentsRect()).toImage();
}

void Tshowallform::Uitvoer1Click()
{
    ShowBitmapOutput(Picture(), this);
}

int Tshowallform::ShowModal()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void Tshowallform::done(int r)
{
    if (!closed_) FormClose();
    QDialog::done(r);
}

void Tshowallform::FormClose()
{
    closed_ = true;
    // The panes go without reporting back: this window is going too.
    for (QWidget* pane : std::initializer_list<QWidget*>{BarChart, Polygon, PieChart, BoxPlot, Descriptives, FrequencyTable}) {
        if (!pane) continue;
        pane->setAttribute(Qt::WA_DeleteOnClose, false);
        delete pane;
    }
    if (SavedAssignment) {
        common::CurrentAssignment = std::move(SavedAssignment);
        common::CurrentAssignment->Shown = SavedShown;
    }
}

}  // namespace stats
