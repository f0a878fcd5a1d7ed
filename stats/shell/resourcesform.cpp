#include "stats/shell/resourcesform.h"

#include "stats/survey/survey.h"

#include <QApplication>

#include <algorithm>
#include <vector>

#include "stats/charts/ui/normaalplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/state/shellstate.h"
#include "stats/shell/tilemenu/menuform.h"

namespace stats {

namespace {

TresourcesForm* resources = nullptr;

// One pass of a menu loop: a new tile menu on the level, shown modally; it frees itself.
void ShowMenu(int level) {
    auto* menu = new Tmenuform;
    menu->level = level;
    menu->prepareform();
    QPointer<Tmenuform> alive(menu);
    menu->exec();
    delete alive.data();
}

// Shows the data table window modally and releases it; the modal result.
int RunDataTable(Tppnform* window) {
    QPointer<Tppnform> alive(window);
    const int result = window->ShowModal();
    delete alive.data();  // released here when it did not free itself
    return result;
}

// A module code given at the start runs that module alone: the run ends when it returns.
bool RunEndsWithModule() { return StartCodeCopy > 0 && !IsGroupCode(StartCodeCopy); }

}  // namespace

bool IsGroupCode(int code) {
    const std::vector<int>& codes = Edition().groupcodes;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TresourcesForm::TresourcesForm(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("resourcesForm"));
    for (tfiledialog* d : {&OpenDialog1, &SaveDialog1}) d->SetFilterText("*.poll|*.poll");
    resources = this;
}

TresourcesForm::~TresourcesForm() {
    if (resources == this) resources = nullptr;
}

TresourcesForm* ResourcesForm() { return resources; }

void TresourcesForm::hoofdmenu(bool noCodeGiven) {
    if (ProfileList && ProfileList->Count() > 1) MenuLevel = -1;
    else MenuLevel = noCodeGiven ? -2 : 0;
    StartCodeCopy = 0;
    do {
        ShowMenu(MenuLevel);
        if (ChosenCode != -1) {
            int code = ChosenCode;
            startenmodule(code);
        }
    } while (ChosenCode != -1);
}

void submenu(int groupCode) {
    do {
        ShowMenu(groupCode);
        if (ChosenCode > 0) {
            int code = ChosenCode;
            startenmodule(code);
        }
    } while (ChosenCode > 0);
}

void TresourcesForm::startenppn() {
    CommandLineDataFile.clear();
    if (!CurrentDataSet) CurrentDataSet = NewDataSet();
    TableDataSet = CurrentDataSet.get();
    auto* window = MakeDataTable();
    window->closing = false;
    window->endsRun = RunEndsWithModule();
    window->prepareform();
    window->prepareformulier();
    if (RunDataTable(window) == SwitchDataModeResult) startendataplot();
}

void TresourcesForm::startendataplot() {
    if (!CommandLineDataFile.empty()) {
        CommandLineDataFile.clear();
        if (!PlotDataSet) PlotDataSet = std::move(CurrentDataSet);
    }
    if (!PlotDataSet) PlotDataSet = NewDataSet();
    std::unique_ptr<tsetup> aside = std::move(CurrentDataSet);
    CurrentDataSet = std::move(PlotDataSet);
    // The table's data set while the plot runs: the one put aside (none when the table has none).
    TableDataSet = aside.get();

    tinstelobject* profile = CurrentProfile;
    bool multipunt = false;
    if (profile) {
        multipunt = profile->selbol_multipunt;
        profile->selbol_multipunt = false;
        profile->selbol_labels = false;
        profile->selbol_indeling = false;
    }
    auto* window = MakeDataTable();
    window->closing = false;
    window->UsePlotMode();
    window->endsRun = RunEndsWithModule();
    window->prepareform();
    const int result = RunDataTable(window);

    PlotDataSet = std::move(CurrentDataSet);
    // The settings window may have made another profile current meanwhile: the switches go back
    // into the profile they were taken from, when it is still there.
    if (profile && ProfileList && ProfileList->IndexOf(profile) >= 0) {
        profile->selbol_multipunt = multipunt;
        profile->selbol_indeling = true;
    }
    CurrentDataSet = std::move(aside);
    if (result == SwitchDataModeResult) startenppn();
}

Tshowallform* TresourcesForm::startshowall(tvariabele& variable) {
    auto* w = new Tshowallform;
    showAllWindow = w;
    w->Variable = &variable;
    return w;
}

void OpenSurveyDataTable() {
    tsetup* before = TableDataSet;
    TableDataSet = CurrentDataSet.get();
    auto* window = MakeDataTable();
    window->closing = false;
    window->fixedStructure = true;
    // The survey keeps its structure and its file: the commands that would change either are
    // not offered (the data table's own names for them).
    static const char* const hidden[] = {
        "NewButton1", "OpenButton1", "Newfile1", "Openfile1", "ImportExcelfile1", "Variables1", "Calculate1", "Recode1",
        "Merge1", "Import1", "Aggregation1", "Multipleresponse1", "Textvariable1", "Export1", "Output1",
        "Deleterecords1", "Deletenonselectedrecords1", "Drawonesample1", "Timeseries1", "Lorenzcurve1", "Addrecords1",
        "Close1"};
    window->prepareform();
    window->prepareformulier();
    for (const char* name : hidden) {
        for (QAction* a : window->findChildren<QAction*>(QString::fromLatin1(name))) a->setVisible(false);
        for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name))) w->setVisible(false);
    }
    RunDataTable(window);
    TableDataSet = before;
}

// The data table a module window opens on the data set it made current: its own data set is
// shown, no file can be opened over it, and the window comes back with "Close".
void OpenModuleDataTable(const std::string& information) {
    if (!CurrentDataSet) return;
    tsetup* before = TableDataSet;
    TableDataSet = CurrentDataSet.get();
    auto* window = MakeDataTable();
    window->closing = false;
    window->canOpenFiles = false;
    window->ShowInformation(information);
    window->Hoofdmenu2->setText(QStringLiteral("Close"));
    window->prepareform();
    window->prepareformulier();
    RunDataTable(window);
    TableDataSet = before;
}

Tnormaalplotform* TresourcesForm::startnormaalplot() {
    auto* w = new Tnormaalplotform;
    normalPlotWindow = w;
    return w;
}

void RegisterLaunchers() {
    SetSurveyDataViewer(OpenSurveyDataTable);
    SetDataTableViewer(OpenModuleDataTable);
    SetShowAllStarter([](tvariabele& v) -> Tshowallform* {
        if (TresourcesForm* r = ResourcesForm()) return r->startshowall(v);
        auto* w = new Tshowallform;
        w->Variable = &v;
        return w;
    });
    SetNormalPlotStarter([]() -> Tnormaalplotform* {
        if (TresourcesForm* r = ResourcesForm()) return r->startnormaalplot();
        return new Tnormaalplotform;
    });
    RegisterModule(1000, [](int&) {
        if (TresourcesForm* r = ResourcesForm()) r->startenppn();
    });
#if __has_include("stats/output/statplotform.h")
    RegisterModule(7000, [](int&) {
        if (TresourcesForm* r = ResourcesForm()) r->startendataplot();
    });
#endif
}

}  // namespace stats
