/*
 * Fills the program-wide start-up slots from a list of argument strings. verwerkparameters drives
 * it: one pass sorts each argument by its extension or shape and hands documents to the small
 * readers in the unnamed namespace, and what depends on the arguments as a whole is settled after
 * the loop. That last part has a fixed order, because the settings file name must be final before
 * ReadProfileList, and both MakeGraphDocument and the profile's formula list need currentProfile.
 * The readers for models and formula lists build a new object first and move it into its slot on
 * success, so a refused file costs nothing already loaded.
 */
#include "graphing/shell/start/startup.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/assignment/assignment.h"
#include "common/commandline/commandline.h"
#include "common/download/download.h"
#include "common/messages/messages.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/formulalist.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "platform/rtl/rtl.h"

namespace graphing {

int32_t startModule = -1;
int32_t firstTickModule = 0;
int32_t menuChoice = -2;
int32_t reopenLevel = 0;
bool readyFlag = false;
bool newDocumentFlag = false;
bool showPositionFlag = false;
// Kept as left, top, width and height while arguments are read; verwerkparameters turns it into
// edges at the end, so 100, 160, 300, 320 becomes 100, 160, 400, 480.
tassignmentplace assignmentRect;
std::unique_ptr<tfunctielijst> currentGraphDocument;
// The calculus modules make their document from this one.
[[maybe_unused]] static const bool graphDocumentSlotSet = (graphDocumentSlot = &currentGraphDocument, true);

namespace {

namespace fs = std::filesystem;

using common::ExistingFile;
using common::FolderPart;

// Each catch block in this file goes through here, so an exception from a reader becomes a message
// box and the start carries on.
void Report(const std::exception& e) { common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOKOnly); }

// A model document of the command line: read from the address or the existing file into a new
// object that replaces the slot's only when the reader gave one (it reported every refusal).
template <class T>
void ReadModel(std::unique_ptr<T>& slot, const std::string& argument) {
    // A web read uses this copy, after it went through IsWebAddress; a file read uses the argument
    // exactly as given.
    std::string address = argument;
    std::unique_ptr<T> model;
    try {
        if (common::IsWebAddress(address)) model = T::CreateFromURL(address);
        else if (ExistingFile(argument)) model = T::CreateFromFile(argument);
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    // The pointer is also null when the argument is neither a web address nor an existing file;
    // the slot then keeps its document.
    if (model) slot = std::move(model);
}

// Serves both a ".src" argument and the list named by the profile. The name and the list change
// together, after the read has succeeded, so a failure leaves the earlier pair.
void ReadFormulaList(const std::string& name) {
    std::unique_ptr<tzoeklijst> list;
    try {
        list = tzoeklijst::CreateFromFile(name);
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    if (!list) return;
    formulaListFileName = name;
    currentFormulaList = std::move(list);
}

// The window letters L, T, W and H with a percentage 1..100 of the screen. Returns the letter
// taken (upper case), 0 for none.
char ReadWindowLetter(const std::string& argument, int screenWidth, int screenHeight) {
    int32_t n = 0;
    // The size test comes first: a lone letter has no number behind it and is refused before the
    // rest is parsed.
    if (argument.size() < 2 || !common::ReadStartCode(std::string_view(argument).substr(1), n)) return 0;
    if (n < 1 || n > 100) return 0;
    // Rounds to the nearest pixel: 10 percent of 1024 is 102.4 and gives 102. The lambda copies n,
    // so it has to stand after n is read and checked.
    auto part = [n](int size) { return int(std::lround(double(size) * n / 100.0)); };
    // Raises only a to z; any other first character stays as it is and ends in the default case,
    // which leaves the rectangle untouched.
    const char letter = argument[0] >= 'a' && argument[0] <= 'z' ? char(argument[0] - 'a' + 'A') : argument[0];
    switch (letter) {
        case 'H': assignmentRect.height = part(screenHeight); break;
        case 'L': assignmentRect.left = part(screenWidth); break;
        case 'T': assignmentRect.top = part(screenHeight); break;
        case 'W': assignmentRect.width = part(screenWidth); break;
        default: return 0;
    }
    return letter;
}

void ReadAssignmentDocument(const std::string& argument, const std::string& ext, const std::string& programFolder) {
    std::string address = argument;
    const bool web = common::IsWebAddress(address);
    if (!web && !ExistingFile(argument)) return;
    try {
        common::AddAssignmentDocument(argument, programFolder);
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    // The assignment may still be absent after a call that did not throw, hence the test before
    // its fields are set.
    common::topdracht* a = common::CurrentAssignment.get();
    if (!a) return;
    if (ext == ".les") {
        // A downloaded lesson is kept as it comes; a local one was prepared by its reader.
        if (!web && a->Lesson) a->Shown = true;
        return;
    }
    // Shown is provisional: NOSHOW is applied after the argument loop and wins wherever it stands
    // on the command line.
    a->Shown = true;
    common::FirstEditorShow = true;
}

// Whether the start parameters read documents of the extension.
bool DocumentExtension(const std::string& ext) {
    // The match is exact and relies on FileNameExtension giving lower case. ".ini" is not in the
    // list, so a missing settings file brings no message box.
    for (const char* own : {".grf", ".grp", ".grx", ".src", ".dvg", ".sde", ".2de", ".xy", ".lp", ".cmp", ".disc", ".rvf",
                            ".rtf", ".les"})
        if (ext == own) return true;
    return false;
}

// Leaves currentProfile pointing into profileList, so whoever replaces or frees the list must set
// the pointer again or clear it.
void ReadProfileList() {
    std::string address = settingsFileName;
    try {
        if (common::IsWebAddress(address)) profileList = tinstellijst::CreateFromURL(address);
        else if (ExistingFile(settingsFileName)) profileList = tinstellijst::CreateFromFile(settingsFileName);
        else profileList = tinstellijst::Create();
    } catch (const std::exception& e) {
        Report(e);
        // A settings file that throws is replaced by an empty list, which the next step fills with
        // the default profile.
        profileList = tinstellijst::Create();
    }
    if (profileList->Count() == 0) profileList->Add(tinstelobject::CreateDefaults());
    currentProfile = &profileList->Items(0);
    // Set after the read, so it overrides whatever the settings file gave.
    currentProfile->left_to_right = true;
}

// Tries three sources in order: the document already loaded from the command line, the file named
// by the profile, and a new document with the profile's axes.
void MakeGraphDocument() {
    if (!currentGraphDocument && !currentProfile->bestand.empty() && ExistingFile(currentProfile->bestand))
        LoadGraphDocument(currentGraphDocument, currentProfile->bestand);
    // Tested again because loading the profile's file can fail and leave the slot empty; a new
    // document is then made.
    if (currentGraphDocument) return;
    newDocumentFlag = true;
    auto d = NewGraphDocument();
    t_assen& axes = *d->axes;
    axes.xname = currentProfile->xaxis;
    axes.yname = currentProfile->yaxis;
    // The units are cut to 30 bytes; the axis names above are taken whole.
    axes.xunit = currentProfile->eenheidx.substr(0, 30);
    axes.yunit = currentProfile->eenheidy.substr(0, 30);
    axes.grid = currentProfile->Lijn;
    currentGraphDocument = std::move(d);
}

}  // namespace

// One lookup, not a chain: 2003 becomes 2005 and is not mapped on to 2006. Numbers without a case,
// such as 1001 or 2010, pass unchanged, so mapping a number twice would give a wrong module.
int32_t MapModuleNumber(int32_t given) {
    switch (given) {
        case 2003: return 2005;
        case 2005: return 2006;
        case 2006: return 2008;
        case 2007: return 2003;
        case 2008: return 2011;
        case 2009: return 2012;
        default: return given;
    }
}

std::bitset<256> leesnummerset(const std::string& text) {
    std::bitset<256> set;
    long long running = 0;
    // Closes the number being read. A zero means no digits or a literal 0, so repeated separators
    // add nothing: "0 3x7" gives 3 and 7.
    auto take = [&] {
        if (running >= 1 && running <= 255) set.set(size_t(running));
        running = 0;
    };
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Past 255 the number can only grow; keep it from overflowing.
            if (running <= 255) running = running * 10 + (c - '0');
        } else {
            take();
        }
    }
    // A number at the very end has no separator after it and would be lost without this call.
    take();
    return set;
}

std::vector<std::string> CollectArguments(const std::vector<std::string>& arguments,
                                          const std::string& programFolder) {
    std::vector<std::string> result;
    for (const std::string& argument : arguments) {
        result.push_back(argument);
        if (common::FileNameExtension(argument) != ".vmgrf" || !ExistingFile(argument)) continue;
        std::ifstream in(argument, std::ios::binary);
        // The argument is already in the result, so a file that cannot be opened stays in the list
        // as an ordinary argument.
        if (!in) continue;
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            // The stream is binary, so a line ending in CR LF still carries its CR; left in, it
            // would become part of a file name or code.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return common::ResolveBesideArgumentFile(std::move(lines), argument, programFolder);
    }
    return result;
}

void ResetModuleDocuments() {
    ResetCalculusState();
    currentFirstOrderModel.reset();
    currentSecondOrderModel.reset();
    currentSimultaneousModel.reset();
    currentTwoVariableModel.reset();
    lp::currentLpModel.reset();
    currentComplexModel.reset();
    currentSequenceModel.reset();
}

void ResetStartState() {
    startModule = -1;
    firstTickModule = 0;
    menuChoice = -2;
    reopenLevel = 0;
    readyFlag = false;
    newDocumentFlag = false;
    showPositionFlag = false;
    // Without an item list on the command line the set holds 1 to 23; bit 0 and those above 23
    // stay clear.
    itemSet.reset();
    for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
    startFolder.clear();
    common::CurrentAssignment.reset();
    currentGraphDocument.reset();
    currentFormulaList.reset();
    formulaListFileName.clear();
    EditorList.reset();
    EditorListFile.clear();
    ResetModuleDocuments();
    // Cleared before the list is freed, since it points at one of the list's items.
    currentProfile = nullptr;
    profileList.reset();
    lineStartPoint1 = {3, 3};
    lineStartPoint2 = {4, 4};
    parabolaPoints = {};
}

void verwerkparameters(const std::vector<std::string>& arguments, int screenWidth, int screenHeight,
                       const std::string& programFolder) {
    std::error_code ec;
    // The error_code form does not throw when the folder cannot be entered. Relative names in the
    // arguments are looked up from the new current folder.
    if (!programFolder.empty()) fs::current_path(fs::path(programFolder), ec);
    // The module models are not emptied here, nor are startModule and itemSet; a caller that wants
    // a clean start calls ResetStartState first.
    common::CurrentAssignment.reset();
    currentFormulaList.reset();
    formulaListFileName.clear();
    currentGraphDocument.reset();
    bool hideAssignment = false;
    bool heightGiven = false;
    bool formulaListGiven = false;
    // The default is 300 by 300 pixels, 400 from the right edge: on a screen 1024 wide the left
    // side is at 624.
    assignmentRect = {screenWidth - 400, 100, 300, 300};

    for (const std::string& argument : arguments) {
        const std::string ext = common::FileNameExtension(argument);
        if (argument.find('.') != std::string::npos && ext != ".rvf" && ext != ".rtf")
            startFolder = FolderPart(argument);
        int32_t code = 0;
        // The whole argument must read as a number, so "1001,5,21,22" leaves startModule alone and
        // is taken as an item list below.
        if (common::ReadStartCode(argument, code)) startModule = MapModuleNumber(code);
        if (ext.empty() && !argument.empty()) {
            int32_t head = 0;
            if (rtl::UpperCase(argument) == "NOSHOW") {
                hideAssignment = true;
            } else if (argument.size() > 4 && common::ReadStartCode(std::string_view(argument).substr(0, 4), head)) {
                // For "1001,5,21,22" the head is 1001 and the rest ",5,21,22" gives items 5, 21
                // and 22. Lists with another head are parsed and dropped.
                const auto items = leesnummerset(argument.substr(4));
                if (head == 1001) itemSet = items;
            } else {
                if (ReadWindowLetter(argument, screenWidth, screenHeight) == 'H') heightGiven = true;
            }
        }
        std::string address = argument;
        const bool web = common::IsWebAddress(address);
        if (ext == ".ini") {
            if (web && common::WebAddressExists(address)) {
                settingsFileName = address;
            } else if (!web) {
                std::string name = argument;
                // A bare name is looked up in the program folder; one with a separator is used as
                // written. If no such file exists, settingsFileName keeps its value.
                if (argument.find_first_of("/\\") == std::string::npos)
                    name = (fs::path(programFolder) / argument).string();
                if (ExistingFile(name)) settingsFileName = name;
            }
        }
        // Case counts here, unlike for NOSHOW.
        if (argument == "TOONINFO") showPositionFlag = true;

        // A book item naming a file that is gone: the program starts without it, and says so.
        if (!web && DocumentExtension(ext) && !ExistingFile(argument)) {
            common::ShowMessageBox(common::FileDoesNotExistMessage(argument), "", common::mtWarning, common::mbOK);
            continue;
        }
        if (ext == ".grf" || ext == ".grp" || ext == ".grx") {
            // A download that fails leaves the slot as it was.
            if (web ? common::WebAddressExists(address) : ExistingFile(argument))
                LoadGraphDocument(currentGraphDocument, web ? address : argument);
        } else if (ext == ".src") {
            if (web) {
                if (auto list = tzoeklijst::CreateFromURL(address)) currentFormulaList = std::move(list);
            } else if (ExistingFile(argument)) {
                ReadFormulaList(argument);
                formulaListGiven = true;
            }
        } else if (ext == ".dvg") {
            ReadModel(currentFirstOrderModel, argument);
        } else if (ext == ".sde") {
            ReadModel(currentSimultaneousModel, argument);
        } else if (ext == ".2de") {
            ReadModel(currentSecondOrderModel, argument);
        } else if (ext == ".xy") {
            ReadModel(currentTwoVariableModel, argument);
        } else if (ext == ".lp") {
            ReadModel(lp::currentLpModel, argument);
        } else if (ext == ".cmp") {
            ReadModel(currentComplexModel, argument);
        } else if (ext == ".disc") {
            // A sequence document at a web address is not read at start-up.
            if (!web) ReadModel(currentSequenceModel, argument);
        } else if (ext == ".rvf" || ext == ".rtf" || ext == ".les") {
            ReadAssignmentDocument(argument, ext, programFolder);
        }
    }

    // Done after the loop so that window letters and NOSHOW work before or after the text they
    // apply to.
    if (common::topdracht* a = common::CurrentAssignment.get()) {
        a->WindowRect = {assignmentRect.left, assignmentRect.top, assignmentRect.left + assignmentRect.width,
                         assignmentRect.top + assignmentRect.height};
        if (hideAssignment) a->Shown = false;
    }
    common::AssignmentHeightGiven = heightGiven;
    ReadProfileList();
    MakeGraphDocument();
    // A local ".src" argument takes precedence over the list the profile names.
    if (!formulaListGiven && !currentProfile->zoek.empty() && ExistingFile(currentProfile->zoek))
        ReadFormulaList(currentProfile->zoek);
    if (programFolder.empty()) InitDataFolder();
    else InitDataFolder((fs::path(programFolder) / "curvello").string());
}

}  // namespace graphing
