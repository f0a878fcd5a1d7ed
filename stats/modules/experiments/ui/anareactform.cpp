/*
 * Builds a menu of analysis windows over the current data set and opens each of them modally on
 * one measured variable. Prepare stores the variables and ticks the radio buttons, whose signals
 * run Split, and Split puts the division into the data set itself. The button handlers read that
 * state back through IsSplit, recompute the class statistics when it is set, and then fill and
 * show their window. OpenExperimentAnalysis makes the data set current before it builds the menu,
 * and the handlers rely on that.
 */
#include "stats/modules/experiments/ui/anareactform.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

#include "common/messages/messages.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "stats/app/edition.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/math/descriptives.h"
#include "stats/math/division.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/modules/experiments/ui/showdataform.h"

namespace stats {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    return Named(new QPushButton(QString::fromLatin1(text), parent), name);
}

QRadioButton* Radio(QWidget* parent, const char* name, const char* text) {
    return Named(new QRadioButton(QString::fromLatin1(text), parent), name);
}

// A copy of the variable's grouping, working on the variable.
std::unique_ptr<tindeling> BoundGrouping(tvariabele& v) {
    // The variable must have a grouping, as it is dereferenced here. The copy keeps a plain
    // pointer to the variable, which therefore has to outlive it.
    auto g = tindeling::CreateCopy(*v.grouping);
    g->variable = &v;
    return g;
}

// Asks the data set and not the radio buttons, so it tells what ApplyDivision left behind. Without
// a current data set the answer is no.
bool IsSplit() { return CurrentDataSet && CurrentDataSet->grouped; }

void RecomputeClassStatistics() {
    if (CurrentDataSet && CurrentDataSet->firstgrouping) ComputeGroupStatistics(*CurrentDataSet);
}

}  // namespace

Tanareactform::Tanareactform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("anareactform"));
    setWindowTitle(codec::ToQString(Edition().reactioncaption));
    stowed_ = new QWidget(this);
    stowed_->setObjectName(QStringLiteral("stowed"));
    stowed_->hide();
    auto* layout = new QVBoxLayout(this);
    BitBtn7 = Button(this, "BitBtn7", "View data");
    BitBtn1 = Button(this, "BitBtn1", "Mean/spread");
    BitBtn2 = Button(this, "BitBtn2", "Bar chart");
    BitBtn3 = Button(this, "BitBtn3", "Frequency polygon");
    BitBtn4 = Button(this, "BitBtn4", "Frequency-table");
    BitBtn5 = Button(this, "BitBtn5", "Pie chart");
    BitBtn6 = Button(this, "BitBtn6", "Boxplot");
    BitBtn9 = Button(this, "BitBtn9", "Show all");
    // The tag is what the two buttons pass to BitBtn2Click, which they share: 1 gives the bar
    // chart, 0 the frequency polygon.
    BitBtn2->setProperty("Tag", 1);
    BitBtn3->setProperty("Tag", 0);
    for (QPushButton* b : {BitBtn7, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn9}) {
        b->setMinimumWidth(200);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    GroupBox1 = new QGroupBox(QStringLiteral("Divide"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(GroupBox1);
    RadioButton1 = Radio(GroupBox1, "RadioButton1", "No division");
    RadioButton2 = Radio(GroupBox1, "RadioButton2", "Mouse/button");
    RadioButton3 = Radio(GroupBox1, "RadioButton3", "Player");
    // Ticked before the toggled signals are connected below, so that no Split runs while the menu
    // is being built.
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) g->addWidget(r);
    layout->addWidget(GroupBox1);
    BitBtn8 = Button(this, "BitBtn8", "Close");
    BitBtn8->setAutoDefault(false);
    layout->addWidget(BitBtn8);

    // A window that fails says so; the menu, and the data set it works on, stay.
    auto guarded = [this](QPushButton* b, std::function<void()> f) {
        // Exceptions must not pass through Qt's signal handling, so they end here, in a message
        // with their text.
        connect(b, &QPushButton::clicked, this, [f = std::move(f)] {
            try {
                f();
            } catch (const std::exception& e) {
                common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
            }
        });
    };
    guarded(BitBtn7, [this] { BitBtn7Click(); });
    guarded(BitBtn1, [this] { BitBtn1Click(); });
    guarded(BitBtn2, [this] { BitBtn2Click(BitBtn2->property("Tag").toInt()); });
    guarded(BitBtn3, [this] { BitBtn2Click(BitBtn3->property("Tag").toInt()); });
    guarded(BitBtn4, [this] { BitBtn4Click(); });
    guarded(BitBtn5, [this] { BitBtn5Click(); });
    guarded(BitBtn6, [this] { BitBtn6Click(); });
    guarded(BitBtn9, [this] { BitBtn9Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, &QDialog::close);
    // Changing the choice sends toggled twice, for the button going off and for the one coming on;
    // acting on the second alone makes one division per change. The split variables are read at
    // that moment, not when connecting, because Prepare sets them later.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Split(firstsplit);
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Split(secondsplit);
    });
    Centre();
}

void Tanareactform::Centre() {
    // The size is settled first, because the position is worked out from width() and height().
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The pointers are stored before any button is ticked, since ticking runs Split on them at once.
// When both buttons are enabled the data set is divided by the first variable and then again by
// the second, which stays. When neither is, no Split runs here. The variables are kept by address
// and must outlive the menu's use of them.
void Tanareactform::Prepare(tvariabele& m, tvariabele& first, tvariabele& second) {
    measured = &m;
    firstsplit = &first;
    secondsplit = &second;
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    for (tvariabele& v : *ds.variables) {
        UpdateVariableSummary(ds, v);
        ds.secondclasscount = 1;
    }
    // At least two distinct codes of the first, more than one label of the second.
    RadioButton2->setEnabled(VariableMaximum(first) > VariableMinimum(first));
    if (RadioButton2->isEnabled()) RadioButton2->setChecked(true);
    RadioButton3->setEnabled(second.labels().Count() > 1);
    if (RadioButton3->isEnabled()) RadioButton3->setChecked(true);
    GroupBox1->setVisible(RadioButton2->isEnabled() || RadioButton3->isEnabled());
    // Again after the constructor, because hiding the group box changes the size needed.
    Centre();
}

void Tanareactform::RadioButton1Click() { Split(nullptr); }

// Without a variable the grouping stays empty, and ApplyDivision gets none at all, which is how
// "No division" is set. Otherwise a new copy is prepared and rebuilt for each choice, then handed
// over to ApplyDivision; the variable's own grouping is not the one passed on.
void Tanareactform::Split(tvariabele* by) {
    if (!CurrentDataSet) return;
    std::unique_ptr<tindeling> g;
    if (by) {
        g = BoundGrouping(*by);
        PrepareGrouping(*g);
        RebuildGrouping(*g);
    }
    ApplyDivision(*CurrentDataSet, std::move(g), nullptr);
}

// In Qt a change of parent is also a change of owner: a stowed control belongs to this menu from
// here on, and no longer goes with the window it came from.
void Tanareactform::Stow(QWidget* control) {
    // Out of the window's layout for good: the windows show their own controls again at every
    // set-up, and a hidden parent keeps these out of sight whatever they are told.
    control->setParent(stowed_);
}

void Tanareactform::BitBtn7Click() {
    Tshowdataform form(this);
    form.prepareform();
    form.exec();
}

// Divided, the window takes the one current variable and its class statistics, which must be
// recomputed first; undivided, it takes a list of variables, here of one. The unique_ptr deletes
// the window if the set-up throws; release() gives it up just before it is shown.
void Tanareactform::BitBtn1Click() {
    if (!measured || !CurrentDataSet) return;
    auto w = std::make_unique<Tbesstaform>();
    if (IsSplit()) {
        RecomputeClassStatistics();
        w->currentVariable = measured;
        w->maakuitvoer();
        w->prepareform();
    } else {
        w->chosenVariables = {measured};
        w->maakuitvoer();
        Stow(w->Button1);
        w->prepareform();
    }
    Stow(w->Button2);
    w->Splitsen1->setVisible(false);
    w.release()->ShowModal();
}

void Tanareactform::BitBtn2Click(int tag) {
    if (!measured || !CurrentDataSet) return;
    auto w = std::make_unique<Tshowhistform>();
    for (QWidget* c : std::initializer_list<QWidget*>{w->Button1, w->Button5, w->BitBtn1}) Stow(c);
    w->Splitsen1->setVisible(false);
    w->Variabele1->setVisible(false);
    // Set before maakuitvoer and prepareform, like the grouping and the mode below, so that both
    // work on the chosen kind of chart.
    w->IsBarChart() = tag == 1;
    if (IsSplit()) RecomputeClassStatistics();
    w->HelpContext = tag == 1 ? 1550 : 1015;
    w->Grouping() = BoundGrouping(*measured);
    UpdateVariableSummary(*CurrentDataSet, *measured);
    w->GroupMode() = IsSplit() ? 1 : 0;
    w->Title().clear();
    w->AutoCaption = false;
    w->maakuitvoer();
    // Divided, the window unticks and hides its normal curve, and the menu item follows it.
    w->prepareform(canvas::clWhite);
    // title() returns a copy, so the shortcut mark "&" goes from the window's title while the menu
    // item keeps it.
    w->setWindowTitle(w->Histogram1->title().remove(QLatin1Char('&')));
    w.release()->ShowModal();
}

void Tanareactform::BitBtn4Click() {
    if (!measured || !CurrentDataSet) return;
    auto w = std::make_unique<Tshowfrekform>();
    w->exportOnly = false;
    Stow(w->Button4);
    w->Splitsen1->setVisible(false);
    w->frequencyGrouping() = BoundGrouping(*measured);
    UpdateVariableSummary(*CurrentDataSet, *measured);
    if (IsSplit()) RecomputeClassStatistics();
    w->maakuitvoer();
    // Cleared between the two steps: after the output is made, and before the window is set up
    // with it.
    w->tableTitle().clear();
    w->prepareform();
    Stow(w->Button5);
    w.release()->ShowModal();
}

void Tanareactform::BitBtn5Click() {
    if (!measured || !CurrentDataSet) return;
    auto w = std::make_unique<Tshowtaartform>();
    w->Grouping() = BoundGrouping(*measured);
    Stow(w->BitBtn1);
    UpdateVariableSummary(*CurrentDataSet, *measured);
    if (IsSplit()) RecomputeClassStatistics();
    w->maakuitvoer();
    w->prepareform();
    Stow(w->Button5);
    w->Splitsen1->setVisible(false);
    w.release()->ShowModal();
}

void Tanareactform::BitBtn6Click() {
    if (!measured || !CurrentDataSet) return;
    auto w = std::make_unique<Tboxplotform>();
    // The two ways differ in order as well: divided, prepareform comes before maakuitvoer,
    // undivided after it. The data set's name is in the title in the undivided case.
    if (IsSplit()) {
        RecomputeClassStatistics();
        w->Variable() = measured;
        w->prepareform();
        w->maakuitvoer();
        w->setWindowTitle(QStringLiteral("Boxplot"));
    } else {
        w->ChosenVariables() = {measured};
        w->maakuitvoer();
        w->prepareform();
        w->setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Boxplot ", CurrentDataSet.get())));
    }
    Stow(w->Button5);
    w->Splitsen1->setVisible(false);
    w.release()->ShowModal();
}

void Tanareactform::BitBtn9Click() {
    if (!measured || !CurrentDataSet) return;
    Tshowallform* w = StartShowAll(*measured);
    // No window could be started, so there is nothing to show. The pointer is not owned here.
    if (!w) return;
    UpdateVariableSummary(*CurrentDataSet, *measured);
    w->ShowModal();
}

// From the moment `current` exists the data set is reached through CurrentDataSet, not through the
// parameter. Positions count from 0, so with 3 variables a position of 3 returns without a menu.
// The menu is declared after `current` and so destroyed before it, while its data set is still the
// current one.
void OpenExperimentAnalysis(QWidget* owner, std::unique_ptr<tsetup>& dataset, const tanalysisopening& how) {
    if (!dataset) return;
    tcurrentdataset current(dataset);
    tvarlist& vars = *CurrentDataSet->variables;
    const int n = vars.Count();
    if (how.measured >= n || how.first >= n || how.second >= n) return;
    Tanareactform menu(owner);
    // The captions go in before Prepare, which ends by fitting the window to its contents.
    if (!how.caption.empty()) menu.setWindowTitle(codec::ToQString(how.caption));
    if (!how.firstcaption.empty()) menu.RadioButton2->setText(codec::ToQString(how.firstcaption));
    menu.Prepare(vars[how.measured], vars[how.first], vars[how.second]);
    menu.exec();
}

}  // namespace stats
