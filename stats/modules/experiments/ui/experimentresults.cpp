/*
 * Saves or charts the results an experiment window hands over as a count and a builder function.
 * The count is checked before the builder runs, so a refused request makes no data set. Both
 * routes take the window's editor away with verdwijneditor before a dialog or chart opens and
 * bring it back with showeditor afterwards. For a chart the built set is the current data set
 * until the chart window closes, and the code in between reads it through CurrentDataSet.
 */
#include "stats/modules/experiments/ui/experimentresults.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/math/entryrules.h"
#include "stats/modules/experiments/resultgrid.h"
#include "stats/output/dialogform.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"

namespace stats {

namespace {

const char* const TooFew = "Too few observations, at least 10";

// An empty folder in the active profile falls back to DataFolder.
std::string ResultsFolder() {
    const std::string& folder = ActiveProfile().set_plekbestanden;
    return folder.empty() ? DataFolder : folder;
}

}  // namespace

// The checks run from cheap to costly: count, question, name, dialog, and only then build. With
// how.least at 10, a count of 9 stops at once and 10 goes on. The early returns come before
// verdwijneditor, so they have no editor to restore.
bool SaveExperimentResults(common::TshoweditForm& window, int count, const tsaveresults& how,
                           const tresultbuilder& build) {
    if (count < how.least) {
        if (how.warnfew) common::ShowMessageBox(TooFew, "", common::mtWarning, common::mbOK);
        return false;
    }
    if (!how.question.empty() &&
        common::ShowMessageBox(how.question, "", common::mtInformation, common::mbYesNo) != common::mrYes)
        return false;
    // An empty name means that no numbered name could be had, and the save ends without a message.
    const std::string name = ZeroPaddedName(how.prefix);
    if (name.empty()) return false;
    // This is a reference to the dialog DialogForm holds, not a fresh one, so folder and name are
    // set before every Execute.
    tfiledialog& d = DialogForm().tbnSaveDialog;
    d.InitialDir = ResultsFolder();
    d.FileName = name;
    window.verdwijneditor();
    bool saved = false;
    if (d.Execute(&window) && !d.FileName.empty()) {
        try {
            // Building inside the try means that a failure to make the data set gets the same
            // message as a failed write, and that showeditor is still reached.
            std::unique_ptr<tsetup> ds = build();
            SaveDataSetAs(*ds, d.FileName);
            saved = true;
        } catch (const std::exception&) {
            // The writer leaves the old file as it was; the user hears only that it failed.
            common::ShowMessageBox("Saving failed ", "", common::mtWarning, common::mbOK);
        }
    }
    window.showeditor();
    return saved;
}

// The short form passes the defaults: no fixed number of classes, and the data-plot button left in
// place.
void ShowExperimentChart(common::TshoweditForm& window, int count, int tag, const tresultbuilder& build) {
    ShowExperimentChart(window, count, tag, build, texperimentchart{});
}

void ShowExperimentChart(common::TshoweditForm& window, int count, int tag, const tresultbuilder& build,
                         const texperimentchart& how) {
    if (count < LeastResultsToSave) {
        common::ShowMessageBox(TooFew, "", common::mtWarning, common::mbOK);
        return;
    }
    // Building comes before verdwijneditor, so a null or empty data set can return without
    // touching the editor.
    std::unique_ptr<tsetup> results = build();
    if (!results || results->variables->Count() == 0) return;
    const std::string caption = rtl::Format("%d experiments", {int64_t(count)});
    window.verdwijneditor();
    {
        // The results are current while the window shows, and the data set before comes back
        // also when it throws.
        tcurrentdataset current(results);
        tvariabele& v = (*CurrentDataSet->variables)[0];
        // The summary is updated first; the grouping is rebuilt and v.valuecount is read only
        // after that.
        UpdateVariableSummary(*CurrentDataSet, v);
        if (v.grouping) {
            // The count is narrowed to 16 bits, so how.classes must not exceed 32767.
            if (how.classes > 0) v.grouping->fixed.count = int16_t(how.classes);
            v.grouping->variable = &v;
            RebuildGrouping(*v.grouping);
        }
        // Gives the chart window a grouping of its own. Only with how.classes above 0 and a
        // division present on v is that division copied, with the copy pointed at v; otherwise
        // CountingGrouping makes one. Changes made in the chart therefore do not reach v.grouping.
        auto grouping = [&] {
            if (how.classes <= 0 || !v.grouping) return CountingGrouping(v);
            auto g = tindeling::CreateCopy(*v.grouping);
            g->variable = &v;
            return g;
        };
        if (tag == 0) {
            auto* w = new Tshowhistform;
            w->IsBarChart() = true;
            w->HelpContext = ExperimentBarChartHelp;
            w->Grouping() = grouping();
            // Only a grouping without a fixed number of classes gets its bar count from the number
            // of values; a copied division keeps the classes asked for.
            if (how.classes <= 0) SetNewClassCount(*w->Grouping(), BarChartClassCount(v.valuecount));
            w->GroupMode() = 0;
            w->Title().clear();
            w->AutoCaption = false;
            w->maakuitvoer();
            w->prepareform(canvas::clWhite);
            w->Histogram1->menuAction()->setVisible(false);
            w->Button5->hide();
            w->setWindowTitle(codec::ToQString("Bar chart " + caption));
            w->ShowModal();
        } else if (tag == 1) {
            auto* w = new Tshowfrekform;
            w->exportOnly = false;
            w->frequencyGrouping() = grouping();
            w->maakuitvoer();
            w->tableTitle().clear();
            w->prepareform();
            w->Histogram1->menuAction()->setVisible(false);
            w->Button4->hide();
            if (how.hidedataplot) w->Button5->hide();
            w->setWindowTitle(codec::ToQString("Frequency-table " + caption));
            w->ShowModal();
        } else {
            auto* w = new Tbesstaform;
            // These are plain pointers into the current data set, good only inside this block;
            // ShowModal holds the block open until the window closes.
            for (int i = 0; i < CurrentDataSet->variables->Count(); ++i)
                w->chosenVariables.push_back(&(*CurrentDataSet->variables)[i]);
            w->maakuitvoer();
            w->prepareform();
            w->Button1->setText(QStringLiteral("Variable"));
            w->ShowModal();
        }
    }
    window.showeditor();
}

}  // namespace stats
