// The data table's analysis and chart menus, dosettings, and the one routine behind the entries.
#include "stats/shell/datatable/analysismenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <map>
#include <string>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/analysis/ui/anovaform.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/app/datatablewindows.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/casecommands.h"
#include "stats/math/entryrules.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

namespace {

using D = tchoicedialog;
using A = tassignmentwhen;
using C = tcaptionwhen;

// The entries' table: the handler, then for the data set's division state the choice dialog
// (caption, help topic), the kinds and the least number of values a variable needs, and what
// the entry does with the assignment window and the caption, and whether its window counts the
// variable by class.
//  handler                 div  dialog      caption                       help mask min least mode take  warn  noans accept              assignment      caption          counts
const tanalysisentry Entries[] = {
    {"Dotplot1Click",           -1, D::One,     "Dotplot",                    370, 19, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::AlsoCancelled, false},
    {"Staafdiagram1Click",      -1, D::One,     "Bar chart",                 1550, 23, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::AlsoCancelled, true},
    {"Frequentiepolygoon1Click",-1, D::One,     "Frequency polygon",         1015, 23, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::AlsoCancelled, true},
    {"Cirkeldiagram1Click",     -1, D::One,     "Pie chart",                  220, 23, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::AlsoCancelled, true},
    {"Boxplot1Click",            1, D::One,     "Boxplot",                    180, 19, 1, 0, 0, true,  false, false, nullptr,           A::AfterChoice,  C::Never,         false},
    {"Boxplot1Click",            0, D::Several, "Boxplot",                    180, 19, 1, 1, 0, false, false, false, nullptr,           A::AfterChoice,  C::AfterWindow,   false},
    {"puntenwolk1Click",        -1, D::Two,     "",                             0, 19, 2, 2, 2, false, true,  true,  nullptr,           A::BeforeDialog, C::AfterWindow,   false},
    {"Tijdreeks1Click",         -1, D::Two,     "",                             0, 19, 3, 0, 3, false, false, true,  nullptr,           A::BeforeDialog, C::Never,         false},
    {"Lorentzkromme1Click",     -1, D::One,     "Lorenz curve",              1020, 19, 2, 0, 0, true,  true,  false, LorenzListed,      A::AfterCount,   C::AlsoCancelled, false},
    {"Frequentietabel1Click",   -1, D::One,     "Frequency-table",            510, 23, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::AfterWindow,   true},
    {"Steelblad1Click",         -1, D::One,     "Stem and leaf plot",        1580,  3, 5, 0, 0, true,  true,  false, StemAndLeafListed, A::AfterChoice,  C::AfterWindow,   false},
    {"Kruistabel1Click",        -1, D::Two,     "",                             0, 23, 1, 0, 1, false, true,  false, nullptr,           A::AfterChoice,  C::AfterWindow,   false},
    {"Centrummaten1Click",       1, D::One,     "Descriptive statistics",     210, 19, 1, 0, 0, true,  true,  false, nullptr,           A::Never,        C::Never,         false},
    {"Centrummaten1Click",       0, D::Several, "Descriptive statistics",     210, 19, 1, 1, 0, true,  true,  false, nullptr,           A::Never,        C::AfterWindow,   false},
    {"Correlatiematrix1Click",  -1, D::Several, "Correlation matrix",         230, 19, 1, 2, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"TtoetsRangsom1Click",     -1, D::Two,     "Paired comparison (t-test+)",1300, 19, 1, 0, 4, false, true,  true,  nullptr,           A::Never,        C::Never,        false},
    {"kendall1Click",           -1, D::Two,     "",                             0, 19, 1, 0, 5, false, true,  false, nullptr,           A::Never,        C::Never,         false},
    {"Showall1Click",           -1, D::One,     "Show all",                  1505, 19, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::Never,         true},
    {"Veelsteekproeven1Click",  -1, D::One,     "Draw many samples",         1550, 23, 1, 0, 0, true,  true,  false, nullptr,           A::AfterChoice,  C::AlsoCancelled, false},
    {"Dancingscatterplots1Click",-1,D::Two,     "",                             0, 19, 2, 2, 2, false, true,  true,  nullptr,           A::BeforeDialog, C::AfterWindow,   false},
    // Entries with a dialog of their own or none: the routine only hides and shows.
    {"Multipeleregressie1Click",-1, D::Own,     "Multiple regression",       1050, 19, 1, 1, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"Discriminantanalyse1Click",-1,D::Own,     "",                           350, 19, 1, 0, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"Onafhanklijkesteekproeventtoets1Click",-1,D::Own,"",                      0, 19, 2, 0, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"Variantieanalyse1Click",  -1, D::Own,     "",                             0, 19, 2, 0, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"Variantieanalyse2Click",  -1, D::Own,     "",                             0, 19, 2, 0, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"Xchart1Click",            -1, D::Own,     "Selection for X-chart",     1545, 19, 2, 2, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"npKaart1Click",           -1, D::Own,     "",                             0,  3, 0, 0, 0, false, false, false, nullptr,           A::Never,        C::Never,         false},
    {"Steekproeventrekken1Click",-1,D::Own,     "",                             0,  0, 0, 0, 0, false, false, false, nullptr,           A::AfterChoice,  C::AfterWindow,   false},
};

}  // namespace

// Returns the first row whose name matches and whose division state fits; -1 fits both states. The
// name alone is not a key: Boxplot1Click and Centrummaten1Click have two rows each, so
// ("Boxplot1Click", true) gives the one-variable row and ("Boxplot1Click", false) the
// several-variables row. The result refers into the constant table and stays valid for the whole
// run.
const tanalysisentry& AnalysisEntry(std::string_view handler, bool divided) {
    for (const tanalysisentry& e : Entries)
        if (handler == e.handler && (e.divided < 0 || e.divided == int(divided))) return e;
    // A handler name without a row is a programming mistake, not a state the user can reach from
    // the menus, so it throws instead of returning an empty row. A renamed handler needs its row
    // renamed too.
    throw std::logic_error("no analysis entry " + std::string(handler));
}

// Turns a row into the request that CandidateVariables and the choice dialogs work from. It only
// copies settings; the chosen variables come later, in result.
tvariablechoice AnalysisChoice(const tanalysisentry& entry) {
    tvariablechoice c;
    c.caption = entry.dialogcaption;
    c.helpcontext = entry.helpcontext;
    c.mask = entry.mask;
    c.minimumvalues = entry.minimumvalues;
    // Without a test of its own in the row, the default of tvariablechoice stays in place.
    if (entry.accept) c.accept = entry.accept;
    c.takeonly = entry.takeonly;
    c.warnwhennone = entry.warnwhennone;
    // leastchosen means two things. For the several-variables dialog it is how many must be
    // chosen: the correlation matrix asks for 2.
    if (entry.dialog == D::Several) c.minimum = entry.leastchosen;
    // For the two-variables dialog it is how many candidates must exist, and never less than one:
    // the scatter plot's 2 stays 2, the contingency table's 0 becomes 1. For the dialogs One and
    // Own the number is not passed on.
    if (entry.dialog == D::Two) c.leastcandidates = std::max(entry.leastchosen, 1);
    c.mode = entry.mode;
    c.noanswersets = entry.noanswersets;
    return c;
}

// The menu tree, linked by name: the third text is the object name of the parent menu. The rows
// without a parent appear on the menu bar in the order they have here.
const std::vector<tanalysismenu>& AnalysisMenus() {
    // "Options" is no row of this table, so Bulkoutput1 is not reached from the menu bar's own
    // menus; it is added when AddAnalysisMenus is called with "Options" as the parent.
    static const std::vector<tanalysismenu> menus = {
        {"Graph1", "Graph", ""},
        {"Table1", "Table", ""},
        {"Descriptivestatisticsmenu1", "Descriptive statistics", ""},
        {"Morestatistics1", "More statistics", ""},
        {"StatisticalProcessControl1", "Statistical Process Control", "Morestatistics1"},
        {"Bulkoutput1", "Bulk output", "Options"},
    };
    return menus;
}

// Connected entries name their handler; the others wait for their window and are disabled.
const std::vector<tanalysismenuitem>& AnalysisMenuItems() {
    using P = Tppnform;
    // Row order is the order within a menu. A row whose name is also in AnalysisMenus, such as
    // StatisticalProcessControl1, only marks the place of that submenu; its empty caption and null
    // handler are not used. Object names matter beyond this table: dosettings looks actions up by
    // them, and Staafdiagram1Click and Centrummaten2Click tell their two entries apart by them.
    static const std::vector<tanalysismenuitem> items = {
        {"Graph1", "Dotplot1", "Dotplot", &P::Dotplot1Click, "Dotplot1Click", false, false},
        {"Graph1", "Barchart1", "Bar chart", &P::Staafdiagram1Click, "Staafdiagram1Click", false, false},
        {"Graph1", "Piechart1", "Pie chart", &P::Cirkeldiagram1Click, "Cirkeldiagram1Click", false, false},
        {"Graph1", "Frequencypolygon1", "Frequency polygon", &P::Staafdiagram1Click, "Staafdiagram1Click", false, false},
        {"Graph1", "Boxplot1", "Boxplot", &P::Boxplot1Click, "Boxplot1Click", false, false},
        {"Graph1", "Scatterplot1", "Scatter plot", &P::puntenwolk1Click, "puntenwolk1Click", false, false},
        {"Graph1", "Timeseries1", "Time series", &P::Tijdreeks1Click, "Tijdreeks1Click", false, false},
        {"Graph1", "Lorenzcurve1", "Lorenz curve", &P::Lorentzkromme1Click, "Lorentzkromme1Click", false, false},
        {"Graph1", "Dataplot1", "Data plot", &P::Dataplot1Click, "Dataplot1Click", true, false},
        {"Graph1", "Showall1", "Show all", &P::Showall1Click, "Showall1Click", false, false},
        {"Graph1", "Dancingsamples1", "Dancing samples", &P::Veelsteekproeven1Click, "Veelsteekproeven1Click", true, true},
        {"Graph1", "Dancingscatterplots1", "Dancing scatterplots", &P::Dancingscatterplots1Click, "Dancingscatterplots1Click", false, true},
        {"Table1", "Frequencytable1", "Frequency-table", &P::Frequentietabel1Click, "Frequentietabel1Click", false, false},
        {"Table1", "Contingencytable1", "Contingency table", &P::Kruistabel1Click, "Kruistabel1Click", false, false},
        {"Table1", "Stemandleafplot1", "Stem and leaf plot", &P::Steelblad1Click, "Steelblad1Click", false, false},
        {"Descriptivestatisticsmenu1", "Descriptivestatistics1", "Descriptive statistics", &P::Centrummaten1Click,
         "Centrummaten1Click", false, false},
        {"Morestatistics1", "Correlationmatrix1", "Correlation matrix", &P::Correlatiematrix1Click, "Correlatiematrix1Click",
         false, false},
        {"Morestatistics1", "Multipleregression1", "Multiple regression", &P::Multipeleregressie1Click, "Multipeleregressie1Click", false,
         false},
        {"Morestatistics1", "StatisticalProcessControl1", "", nullptr, "", false, false},
        {"StatisticalProcessControl1", "Xbarchart1", "X-bar or R chart", &P::Xchart1Click, "Xchart1Click", false, false},
        {"StatisticalProcessControl1", "pchart1", "p- or c-chart", &P::npKaart1Click, "npKaart1Click", false, false},
        {"Morestatistics1", "Discriminantanalysis1", "Discriminant analysis", &P::Discriminantanalyse1Click, "Discriminantanalyse1Click",
         false, false},
        {"Morestatistics1", "Pairedcomparison1", "Paired comparison (t-test+)", &P::TtoetsRangsom1Click, "TtoetsRangsom1Click", false,
         false},
        {"Morestatistics1", "Independentsamples1", "Independent samples (t-test+)", &P::Onafhanklijkesteekproeventtoets1Click,
         "Onafhanklijkesteekproeventtoets1Click", false, false},
        {"Morestatistics1", "Kendall1", "Kendall's tau and Spearman's rho", &P::kendall1Click, "kendall1Click", false, false},
        {"Morestatistics1", "ANOVAonefactor1", "ANOVA (one factor)", &P::Variantieanalyse1Click,
         "Variantieanalyse1Click", false, false},
        {"Morestatistics1", "ANOVAtwofactors1", "ANOVA (two factors)", &P::Variantieanalyse2Click,
         "Variantieanalyse2Click", false, false},
        {"Bulkoutput1", "Bulkdescriptivestatistics1", "Descriptive statistics", &P::Centrummaten2Click,
         "Centrummaten2Click", false, false},
        {"Bulkoutput1", "Bulkfrequencytable1", "Frequency-table", &P::Centrummaten2Click, "Centrummaten2Click", false,
         false},
        {"Bulkoutput1", "Bulkcontingencytable1", "Contingency table", &P::Kruistabel2Click, "Kruistabel2Click", false,
         false},
        {"Data", "Drawmanysamples1", "Draw many samples", &P::Steekproeventrekken1Click, "Steekproeventrekken1Click", false,
         true},
    };
    // Built at the first call and constant from then on, so references and pointers to its rows
    // may be kept.
    return items;
}

// Pairs a member of the profile with the object names it shows or hides. A key can rule several
// actions, as the import and export keys do. Entries that no key names, such as Showall1, keep the
// visibility AddAnalysisMenus gave them.
const std::vector<tprofileswitch>& ProfileSwitches() {
    using T = tinstelobject;
    // A name here must equal the action's object name to the letter. A name that matches no action
    // is passed over silently, so a typing error shows up only as an entry that ignores its
    // profile key.
    static const std::vector<tprofileswitch> switches = {
        {&T::selbol_histogram, {"Barchart1"}},
        {&T::selbol_cirkel, {"Piechart1"}},
        {&T::selbol_lijndiagram, {"Frequencypolygon1"}},
        {&T::selbol_boxplot, {"Boxplot1"}},
        {&T::selbol_puntenwolk, {"Scatterplot1"}},
        {&T::selbol_tijd, {"Timeseries1"}},
        {&T::selbol_lorentz, {"Lorenzcurve1"}},
        {&T::selbol_dataplot, {"Dataplot1"}},
        {&T::selbol_frequentietabel, {"Frequencytable1"}},
        {&T::selbol_kruistabel, {"Contingencytable1"}},
        {&T::selbol_steelblad, {"Stemandleafplot1"}},
        {&T::selbol_centrummaten, {"Descriptivestatistics1"}},
        {&T::selbol_correlatiematrix, {"Correlationmatrix1"}},
        {&T::selbol_multipele_regressie, {"Multipleregression1"}},
        {&T::selbol_spc, {"StatisticalProcessControl1"}},
        {&T::selbol_discriminant_analyse, {"Discriminantanalysis1"}},
        {&T::selbol_paarsgewijs, {"Pairedcomparison1"}},
        {&T::selbol_onafhanklijk, {"Independentsamples1"}},
        {&T::selbol_kendall, {"Kendall1"}},
        {&T::selbol_variantie_analyse, {"ANOVAonefactor1"}},
        {&T::selbol_multipunt, {"Multipleresponse1"}},
        {&T::datumvariabele, {"Textvariable1"}},
        {&T::aggregatie, {"Aggregation1"}},
        {&T::koppelen, {"Merge1"}},
        {&T::selbol_importeren, {"Import1", "Import2"}},
        {&T::selbol_exporteren, {"Export1", "Export2"}},
        {&T::selbol_bulk, {"Bulkoutput1"}},
    };
    return switches;
}

// ---------------------------------------------------------------- the window's side

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

namespace {

// Finds the menu row behind a name, or null when the name belongs to an ordinary entry;
// AddAnalysisMenus uses this to tell a submenu from an action. The comparison is on the text, not
// on the pointers.
const tanalysismenu* MenuNamed(std::string_view name) {
    for (const tanalysismenu& m : AnalysisMenus())
        if (name == m.name) return &m;
    return nullptr;
}

// Tells whether a menu has its place fixed by a row among the entries. True for
// StatisticalProcessControl1, false for Bulkoutput1; without this test the first would be added
// twice.
bool IsItem(std::string_view name) {
    for (const tanalysismenuitem& item : AnalysisMenuItems())
        if (name == item.name) return true;
    return false;
}

// The plain name goes to the menu's action, because dosettings searches for QAction objects and
// hides a whole submenu through that action. The menu itself gets the suffix "menu", so the two
// objects do not share a name.
QMenu* Named(QMenu* menu, const tanalysismenu& m) {
    menu->setObjectName(Q(m.name) + QStringLiteral("menu"));
    menu->menuAction()->setObjectName(Q(m.name));
    return menu;
}

}  // namespace

// Adds the menus without a parent and fills each by the overload below, which goes down into the
// submenus by itself. An empty parent text is recognised by its first character being zero.
void Tppnform::AddAnalysisMenus(QMenuBar* bar) {
    for (const tanalysismenu& m : AnalysisMenus())
        if (*m.parent == 0) AddAnalysisMenus(Named(bar->addMenu(Q(m.caption)), m), m.name);
}

// Fills one menu with the rows that name it as their parent, and calls itself for submenus. The
// parent is a table name, not a caption, and callers may pass a menu they made themselves, with
// names such as "Options" or "Data" that only occur as parents.
void Tppnform::AddAnalysisMenus(QMenu* menu, const char* parent) {
    // A string_view makes the comparisons below compare characters; two plain char pointers would
    // compare addresses.
    const std::string_view here(parent);
    // A submenu that is no entry of its own stands first (Options > Bulk output).
    for (const tanalysismenu& m : AnalysisMenus())
        if (here == m.parent && !IsItem(m.name)) AddAnalysisMenus(Named(menu->addMenu(Q(m.caption)), m), m.name);
    for (const tanalysismenuitem& item : AnalysisMenuItems()) {
        if (here != item.menu) continue;
        // The separator comes before the row is examined further, so it is added for a hidden
        // entry as well.
        if (item.separator) {
            QAction* separator = menu->addSeparator();
            // The separator over the dancing windows, which an edition hides with them.
            if (std::string_view(item.name) == "Dancingsamples1") separator->setObjectName(QStringLiteral("N18"));
        }
        // The row stands for a submenu: caption and name come from the menu table, and the rest of
        // the loop body, which makes a plain action, is skipped.
        if (const tanalysismenu* sub = MenuNamed(item.name)) {
            AddAnalysisMenus(Named(menu->addMenu(Q(sub->caption)), *sub), sub->name);
            continue;
        }
        QAction* a = menu->addAction(Q(item.caption));
        a->setObjectName(Q(item.name));
        // Hidden entries are still created. None of them is named in ProfileSwitches, so
        // dosettings does not bring them back.
        a->setVisible(!item.hidden);
        a->setEnabled(item.handler != nullptr);
        // The handler receives the action itself as its sender, which lets entries share a handler
        // and be told apart by object name. Only rows with a handler are connected, since calling
        // through a null member pointer is undefined. With the window as context object, the
        // connection ends when the window is destroyed.
        if (item.handler) connect(a, &QAction::triggered, this, [this, a, h = item.handler] { (this->*h)(a); });
    }
}

// Applies the active profile to the actions already present, found by name anywhere below this
// window. It therefore has to run after the menus are filled; actions added later keep their
// initial visibility until the next call. It sets both states, so it can be repeated after a
// change of profile.
void Tppnform::dosettings() {
    const tinstelobject& profile = ActiveProfile();
    for (const tprofileswitch& s : ProfileSwitches())
        for (const char* name : s.names)
            for (QAction* a : findChildren<QAction*>(Q(name))) a->setVisible(profile.*s.key);
    // This program never offers "More statistics" from the data table.
    for (QAction* a : findChildren<QAction*>(QStringLiteral("Morestatistics1"))) a->setVisible(false);
}

// The common course of the entries: choose the variables, check them, hide the assignment window,
// refresh the summaries, call open, and put the window and the caption back. The row decides when
// the hiding happens and which steps apply. The list given to open lives in this call, so open
// must be done with it, normally by showing its window modally, before it returns. Without a data
// set nothing happens.
void Tppnform::RunAnalysisEntry(const tanalysisentry& entry, const std::function<void(std::vector<tvariabele*>&)>& open) {
    tsetup* ds = DataSet();
    if (!ds) return;
    tvariablechoice choice = AnalysisChoice(entry);
    const bool hides = entry.assignment != tassignmentwhen::Never;
    // The way out for a cancelled or refused choice. The argument says whether the assignment
    // window is hidden at that moment, so it is only shown again if this run hid it. The caption
    // is renewed here only for rows marked AlsoCancelled.
    auto stop = [&](bool hidden) {
        if (hidden) showeditor();
        if (entry.caption == tcaptionwhen::AlsoCancelled) maakcaption();
    };
    if (entry.assignment == tassignmentwhen::BeforeDialog) verdwijneditor();
    bool hidden = entry.assignment == tassignmentwhen::BeforeDialog;
    // The suitable variables are counted before anything is hidden. With none, the message appears
    // over an unchanged screen and stop(false) leaves the assignment window alone; the dialog
    // below is then not reached.
    if (entry.assignment == tassignmentwhen::AfterCount) {
        if (CandidateVariables(choice).empty()) {
            if (choice.warnwhennone) common::ShowMessageBox(NotSuitableText, "", common::mtWarning, common::mbOKOnly);
            return stop(false);
        }
        verdwijneditor();
        hidden = true;
    }
    bool chosen = false;
    switch (entry.dialog) {
        case tchoicedialog::One: chosen = ChooseOneVariable(choice); break;
        case tchoicedialog::Several: {
            const auto candidates = CandidateVariables(choice);
            // The several-variables dialog is skipped when there is nothing to choose. With one
            // suitable variable in an undivided data set, "Descriptive statistics" goes straight
            // on with it, while "Correlation matrix", whose row has takeonly off, still shows its
            // dialog.
            if (choice.takeonly && candidates.size() == 1) {
                choice.result = {candidates.front().second};
                chosen = true;
            } else {
                chosen = ChooseVariables(choice);
            }
            break;
        }
        case tchoicedialog::Two: chosen = ChooseTwoVariables(choice); break;
        // No choice is made here, so result stays empty: the two loops over it below do nothing
        // and open receives an empty list.
        case tchoicedialog::Own: chosen = true; break;
    }
    if (!chosen) return stop(hidden);
    // A window that counts by class refuses a variable that fails CountableByClass. The test comes
    // after the choice and before the hiding for AfterChoice rows, so a refusal leaves the
    // assignment window as it was.
    if (entry.counts)
        for (const tvariabele* v : choice.result)
            if (!CountableByClass(*v)) {
                common::ShowMessageBox(TooManyLabelsText(*v), "", common::mtWarning, common::mbOKOnly);
                return stop(hidden);
            }
    // This is where AfterChoice rows hide the assignment window. For the other two hiding moments
    // it is already hidden, and the flag prevents a second call.
    if (hides && !hidden) verdwijneditor();
    // The summaries are brought up to date before open runs, so a handler can read figures such as
    // valuecount from the chosen variables.
    for (tvariabele* v : choice.result) UpdateVariableSummary(*ds, *v);
    open(choice.result);
    // Mirrors the hiding: after open has returned, each row other than Never gets the assignment
    // window back, whichever moment it was hidden.
    if (hides) showeditor();
    if (entry.caption != tcaptionwhen::Never) maakcaption();
}

// The division state is read once and decides both the row and how the window is filled. A divided
// data set gives one variable, which goes to currentVariable; an undivided one gives a list, which
// goes to chosenVariables.
void Tppnform::Centrummaten1Click(QObject*) {
    tsetup* ds = DataSet();
    if (!ds) return;
    const bool divided = ds->grouped;
    RunAnalysisEntry(AnalysisEntry("Centrummaten1Click", divided), [&](std::vector<tvariabele*>& chosen) {
        auto* w = new Tbesstaform;
        if (divided) w->currentVariable = chosen.front();
        else w->chosenVariables.assign(chosen.begin(), chosen.end());
        // The output is made only after the variables are handed over, and the form is prepared
        // and shown after that.
        w->maakuitvoer();
        w->Button1->setText(divided ? QStringLiteral("Variables") : QStringLiteral("Variable"));
        w->prepareform();
        w->ShowModal();
    });
}

// Its row has no dialog, so the window opens at once, with the assignment window hidden meanwhile
// and the caption renewed afterwards.
void Tppnform::Steekproeventrekken1Click(QObject*) {
    tsetup* ds = DataSet();
    if (!ds) return;
    RunAnalysisEntry(AnalysisEntry("Steekproeventrekken1Click", false), [&](std::vector<tvariabele*>&) {
        // The window samples every case of the list: the ones the filter leaves out wait aside
        // and come back at their places, also when the window fails.
        tunselectedaside aside(*ds);
        OpenDataTableWindow("Steekproeventrekken1Click", this);
    });
    // By now the guard object in the function above has gone out of scope, so the cases set aside
    // are back in the list before the grids are redrawn from it.
    show();
    invalidategrids();
}

// The choice still serves as a gate: the row asks for two candidates with at least two values
// each, and a cancelled dialog means the window does not open.
void Tppnform::Dancingscatterplots1Click(QObject*) {
    // The two variables chosen here belong to the table's data set; the window works on its own
    // population and asks again.
    RunAnalysisEntry(AnalysisEntry("Dancingscatterplots1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenDataTableWindow("Dancingscatterplots1Click", this); });
}

// The gate here is lighter: a single suitable variable is taken without a dialog, and the window
// opens directly.
void Tppnform::Veelsteekproeven1Click(QObject*) {
    // As with the scatterplots: the window drops the variable chosen here.
    RunAnalysisEntry(AnalysisEntry("Veelsteekproeven1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenDataTableWindow("Veelsteekproeven1Click", this); });
}

void Tppnform::Frequentietabel1Click(QObject*) {
    // Stays 0 when the choice is cancelled or refused, so the comparison at the end then fails and
    // this window stays open.
    int result = 0;
    RunAnalysisEntry(AnalysisEntry("Frequentietabel1Click", false), [&](std::vector<tvariabele*>& chosen) {
        tvariabele& v = *chosen.front();
        auto* w = new Tshowfrekform;
        w->exportOnly = false;
        if (CurrentDataSet) UpdateVariableSummary(*CurrentDataSet, v);
        // The grouping is set before maakuitvoer, which makes the output for this variable.
        w->frequencyGrouping() = CountingGrouping(v);
        w->maakuitvoer();
        w->tableTitle().clear();
        w->prepareform();
        // The result is kept rather than acted on here: RunAnalysisEntry first has to show the
        // assignment window and renew the caption, and only then may done end this window with the
        // same code.
        result = w->ShowModal();
    });
    // The table went to the data plot: this window gives way to it.
    if (result == SwitchDataModeResult) done(SwitchDataModeResult);
}

// The row uses no dialog, leaves the assignment window alone and does not touch the caption, so
// RunAnalysisEntry adds just the check that there is a data set.
void Tppnform::Variantieanalyse1Click(QObject*) {
    RunAnalysisEntry(AnalysisEntry("Variantieanalyse1Click", false),
                     [&](std::vector<tvariabele*>&) { OpenOneFactorAnova(); });
}

void Tppnform::OpenOneFactorAnova() { OpenAnovaForm(this); }

// The bar chart entry carries tag 1, the frequency polygon entry tag 0.
void Tppnform::Staafdiagram1Click(QObject* sender) {
    // Both entries arrive here. Only the object name Frequencypolygon1 selects the polygon; a null
    // sender or any other name means bars. The name must stay equal to the one in
    // AnalysisMenuItems.
    const bool bars = !(sender && sender->objectName() == QStringLiteral("Frequencypolygon1"));
    // The choice of row gives the dialog its own caption and help topic; the window below gets the
    // same topic numbers.
    RunAnalysisEntry(AnalysisEntry(bars ? "Staafdiagram1Click" : "Frequentiepolygoon1Click", false),
                     [&](std::vector<tvariabele*>& chosen) {
                         tvariabele& v = *chosen.front();
                         auto* w = new Tshowhistform;
                         w->IsBarChart() = bars;
                         w->HelpContext = bars ? 1550 : 1015;
                         if (CurrentDataSet) UpdateVariableSummary(*CurrentDataSet, v);
                         w->Grouping() = CountingGrouping(v);
                         // Comes after the two steps it depends on: the class count is worked out
                         // from valuecount, read after the summary was refreshed, and it is
                         // written into the grouping assigned just above.
                         SetNewClassCount(*w->Grouping(), BarChartClassCount(v.valuecount));
                         // 1 for a divided data set, 0 for an undivided one and also when there is
                         // no current data set.
                         w->GroupMode() = CurrentDataSet && CurrentDataSet->grouped ? 1 : 0;
                         w->Title().clear();
                         w->maakuitvoer();
                         w->prepareform(canvas::clWhite);
                         w->ShowModal();
                     });
}

}  // namespace stats
