// Small documents the shell's tests write for themselves, and the reset of the globals the
// command line and the launchers set.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/stream/stream.h"
#include "common/assignment/assignment.h"
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/app/settings.h"
#include "stats/app/simulationsetup.h"
#include "stats/app/startup.h"
#include "stats/app/documentnames.h"
#include "stats/shell/state/shellstate.h"

namespace shelltest {

namespace fs = std::filesystem;

// A fresh folder of the test's own, removed with the object.
class tfolder {
public:
    explicit tfolder(const std::string& tag) {
        path_ = fs::temp_directory_path() / ("tabulon_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~tfolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::string str() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
}

// A data-set file of an empty data set.
inline void WriteDataSet(const std::string& path) {
    common::trecordingsink quiet;
    auto ds = stats::NewDataSet();
    stats::SaveDataSetAs(*ds, path);
}

// A data set of real variables, each named with the values value(i) it holds in case i (n cases),
// not changed.
inline std::unique_ptr<stats::tsetup> RealDataSet(
    int n, const std::vector<std::pair<std::string, std::function<stats::extended(int)>>>& columns) {
    using namespace stats;
    auto ds = NewDataSet();
    for (const auto& column : columns) ds->variables->Add(tvariabele::Create(column.first, KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord v;
    for (int i = 0; i < n; ++i) {
        tpersoon& c = AddCase(*ds);
        for (size_t k = 0; k < columns.size(); ++k) {
            v.realvalue = columns[k].second(i);
            SetCaseValue(*ds, (*ds->variables)[int(k)], c, v);
        }
    }
    ds->changed = false;
    return ds;
}

// A data set of one real variable "x" holding value(i) in case i (n cases), not changed.
inline std::unique_ptr<stats::tsetup> RealDataSet(int n, const std::function<stats::extended(int)>& value) {
    return RealDataSet(n, {{"x", value}});
}

// Every global the start-up dispatch reads or sets, back to the state before a run.
inline void ResetShellGlobals() {
    using namespace stats;
    StartCode = -1;
    StartCodeCopy = 0;
    ChosenCode = -2;
    MenuLevel = 0;
    TableDataSet = nullptr;
    CurrentDataSet.reset();
    PlotDataSet.reset();
    ManySamplesDataSet.reset();
    CommandLineDataFile.clear();
    common::CurrentAssignment.reset();
    common::Text1IsRvf = common::Text2IsRvf = false;
    DocumentFolder.clear();
    DataSetGiven = false;
    CurrentSimulationSetup.reset();
    for (std::string* name : {&GridExperimentName, &RegularTreeName, &FreeTreeName, &DecisionTreeName, &GameTreeName,
                              &MixedStrategiesName, &BallPoolName, &SpinnerName, &RandomisationTestName,
                              &BootstrapName, &GuessingGameName, &TableTreeName, &MarkovName, &DistributionListName,
                              &SurveyName, &PendingSamplingFileName, &ScreeningName, &BrmName, &BrtName})
        name->clear();
    AssignmentRect = DefaultAssignmentRect(1280);
    ArgumentList.clear();
    ProfileList = tinstellijst::Create();
    CurrentProfile = &ProfileList->Items(0);
    CurrentProfile->bestand.clear();
    if (ProgramFolder.empty()) ProgramFolder = fs::temp_directory_path().string() + "/";
    DataFolder = ProgramFolder;
    StartupComplete = true;
}

}  // namespace shelltest
