#include "stats/shell/commandline.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "common/assignment/assignment.h"
#include "common/commandline/commandline.h"
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"
#include "common/download/download.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/app/settings.h"
#include "stats/app/simulationsetup.h"
#include "stats/app/startup.h"
#include "stats/output/dialogform.h"
#include "stats/app/documentnames.h"
#include "stats/shell/state/shellstate.h"

namespace stats {

namespace {

namespace fs = std::filesystem;

using common::ExistingFile;

// A drive's ":" ends a folder too, as the lesson books write them.
std::string FolderPart(const std::string& entry) { return common::FolderPart(entry, "/\\:"); }

// The file name of a profile key against the program folder (the current folder at start).
std::string InProgramFolder(const std::string& name) {
    fs::path p(name);
    if (p.is_relative()) p = fs::path(ProgramFolder) / p;
    return p.lexically_normal().string();
}

void Report(const std::exception& e) { common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOKOnly); }

// A data file of the command line or of a profile; null (after the reader's message) when the
// file cannot be read, so nothing half-read becomes current.
std::unique_ptr<tsetup> ReadDataFile(const std::string& path) { return OpenDataSet(path); }

// A data set given as a web address: a failed download gives an empty data set, damaged bytes are
// refused with the reader's message.
std::unique_ptr<tsetup> ReadDataAddress(const std::string& address) {
    try {
        return LoadDataSetUrl(address);
    } catch (const stream::read_error&) {
        common::ShowMessageBox(common::CannotBeReadMessage(address), "", common::mtError, common::mbOKOnly);
        return nullptr;
    } catch (const std::exception&) {
        return NewDataSet();
    }
}

struct tnamedkind {
    const char* extension;
    std::string* name;
};

// The documents that only leave their name for the window of their kind, in the order of the
// tests.
const tnamedkind NamedKinds[] = {
    {".zrf", &GridExperimentName},     {".tre", &RegularTreeName},     {".tree", &FreeTreeName},
    {".dt", &DecisionTreeName},        {".games", &GameTreeName},      {".sampling", &PendingSamplingFileName},
    {".mixed", &MixedStrategiesName},  {".ball", &BallPoolName},       {".spin", &SpinnerName},
    {".roll", &RandomisationTestName}, {".boot", &BootstrapName},      {".gok", &GuessingGameName},
    {".crs", &TableTreeName},          {".mrk", &MarkovName},          {".poll", &SurveyName},            {".dst", &DistributionListName},
    {".screen", &ScreeningName},       {".brm", &BrmName},             {".brt", &BrtName},
};

bool ReadByEdition(const std::string& ext) {
    const auto& unread = Edition().unreadextensions;
    return std::find(unread.begin(), unread.end(), ext) == unread.end();
}

// Whether TakeDocument reads documents of the extension.
bool DocumentExtension(const std::string& ext) {
    for (const char* own : {".tbn", ".sim", ".sample", ".sample2", ".rvf", ".rtf", ".les"})
        if (ext == own) return true;
    return std::any_of(std::begin(NamedKinds), std::end(NamedKinds), [&](const tnamedkind& k) { return ext == k.extension; });
}

// One document argument. address is the entry as a web address (slashes) when web is set.
void TakeDocument(const std::string& ext, const std::string& entry, const std::string& address, bool web) {
    if (ext == ".tbn") {
        std::unique_ptr<tsetup> ds = web ? ReadDataAddress(address) : ReadDataFile(entry);
        if (!ds) return;
        CurrentDataSet = std::move(ds);
        DataSetGiven = true;
        if (Edition().keepcommandlinedatafile) CommandLineDataFile = web ? address : entry;
        return;
    }
    for (const tnamedkind& kind : NamedKinds) {
        if (ext == kind.extension) {
            *kind.name = web ? address : entry;
            return;
        }
    }
    if (ext == ".sim") {
        auto setup = web ? LoadSimulationSetupUrl(address) : LoadSimulationSetupFile(entry);
        // A set-up that cannot be read leaves the one there was (its reader has said why).
        if (setup) CurrentSimulationSetup = std::move(setup);
        return;
    }
    if (ext == ".sample" || ext == ".sample2") {
        auto experiment = web ? tdistsampling::LoadFromUrl(address) : tdistsampling::LoadFromFile(entry);
        // A set-up that cannot be read leaves the one there was (its reader has said why).
        if (experiment) (ext == ".sample" ? CurrentDistSampling : CurrentDistSampling2) = std::move(experiment);
        return;
    }
    if (ext == ".rvf" || ext == ".rtf" || ext == ".les") {
        try {
            common::AddAssignmentDocument(web ? address : entry, ProgramFolder);
        } catch (const std::exception& e) {
            Report(e);
            return;
        }
        if (ext == ".les" && common::CurrentAssignment && common::CurrentAssignment->Lesson)
            common::CurrentAssignment->Lesson->CollectQuestions();
    }
}

}  // namespace

void ReadCommandLine(const std::vector<std::string>& arguments, int screenWidth, int screenHeight) {
    // The shared file dialogs start in the program folder (the user's documents for an install
    // the user may not write in).
    Tdialogform& dialogs = DialogForm();
    const std::string start = shell::UserFilesFolder(ProgramFolder);
    for (tfiledialog* d : {&dialogs.tbnOpenDialog, &dialogs.txtOpenDialog, &dialogs.tbnSaveDialog, &dialogs.txtSaveDialog})
        d->InitialDir = start;
    // Without arguments the assignment window keeps its default place.
    if (arguments.empty()) return;
    // The assignment window's edges are read as left, top, width and height.
    int left = AssignmentRect.Left, top = AssignmentRect.Top;
    int width = AssignmentRect.Width(), height = AssignmentRect.Height();
    bool noShow = false, heightGiven = false;
    for (const std::string& entry : arguments) {
        const std::string ext = ArgumentExtension(entry);
        if (!ext.empty() && ext != ".rvf" && ext != ".rtf") DocumentFolder = FolderPart(entry);
        if (!ext.empty()) {
            std::string address = entry;
            const bool web = IsEditionWebAddress(address);
            if (!ReadByEdition(ext)) continue;
            if (web || ExistingFile(entry)) TakeDocument(ext, entry, address, web);
            // A book item naming a file that is gone: the program starts without it, and says so.
            else if (DocumentExtension(ext))
                common::ShowMessageBox(common::FileDoesNotExistMessage(entry), "", common::mtWarning, common::mbOK);
            continue;
        }
        if (entry.empty()) continue;
        int32_t code;
        if (entry == "NOSHOW") {
            noShow = true;
        } else if (ReadStartCode(entry, code)) {
            StartCode = code;
        } else if (ReadStartCode(std::string_view(entry).substr(1, 255), code) && code >= 0 && code <= 100) {
            auto share = [code](int size) { return int(rtl::Round(rtl::extended(size) * code / 100)); };
            switch (rtl::UpperCase(entry.substr(0, 1))[0]) {
            case 'L': left = share(screenWidth); break;
            case 'T': top = share(screenHeight); break;
            case 'W': width = share(screenWidth); break;
            case 'H':
                height = share(screenHeight);
                heightGiven = true;
                break;
            default: break;
            }
        }
    }
    // The rectangle in percent of the screen, and whether the assignment window shows.
    AssignmentRect = TRect{left, top, left + width, top + height};
    if (common::CurrentAssignment) {
        common::CurrentAssignment->WindowRect = AssignmentRect;
        common::CurrentAssignment->Shown = !noShow;
    }
    common::AssignmentHeightGiven = heightGiven;
    // A data set given with the code of the data plot is the plot's.
    if (DataSetGiven && CurrentDataSet && StartCode == 7000) PlotDataSet = std::move(CurrentDataSet);
}

void leesparameters() {
    QSize screen(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry().size();
    ReadCommandLine(ArgumentList, screen.width(), screen.height());
}

void kiesprofiel(int index) {
    if (!ProfileList || index < 0 || index >= ProfileList->Count()) return;
    CurrentProfile = &ProfileList->Items(index);
    const tinstelobject& p = *CurrentProfile;
    if (!p.set_plekbestanden.empty()) DataFolder = InProgramFolder(p.set_plekbestanden);
    else if (!DocumentFolder.empty()) DataFolder = DocumentFolder;
    else DataFolder = shell::UserFilesFolder(ProgramFolder);
    const bool given = DataSetGiven;
    if (given && !Edition().plotfileafterdataset) return;
    if (!given) {
        CurrentDataSet.reset();
        if (!p.bestand.empty()) {
            const std::string file = InProgramFolder(p.bestand);
            if (ExistingFile(file)) {
                CurrentDataSet = ReadDataFile(file);
                if (CurrentDataSet) DataSetGiven = true;
            }
        }
    }
    if (Edition().manysamplesfile && !given && !p.bestandveelplot.empty()) {
        const std::string file = InProgramFolder(p.bestandveelplot);
        if (ExistingFile(file))
            if (auto ds = ReadDataFile(file)) ManySamplesDataSet = std::move(ds);
    }
    // A data set the command line gave to the data plot stays the plot's.
    if (!p.bestanddataplot.empty() && !(given && PlotDataSet)) {
        const std::string file = InProgramFolder(p.bestanddataplot);
        if (ExistingFile(file))
            if (auto ds = ReadDataFile(file)) PlotDataSet = std::move(ds);
    }
}

}  // namespace stats
