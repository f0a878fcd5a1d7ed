/*
 * Turns the selected item of a book into an action: starting a program, opening a document or web
 * page, or moving between linked books. LaunchItem chooses by the item's kind. For programs, Build
 * gathers the parts once, and BuildCommandLine and BuildArgumentList render them as one text or as
 * a list; StartItemProgram hands the list to the shell. Linked books form a chain: the host owns
 * the current book, and a linked book owns the one it was opened from. Texts stay model text until
 * they go to the file system or the shell, which get UTF-8.
 */
#include "lessonbook/model/launch.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "common/commandline/commandline.h"
#include "common/download/download.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/catalogues.h"
#include "lessonbook/model/itempaths.h"

namespace lessonbook {

namespace {

// One field of a command line: its text there, and whether it is left out of the argument list.
struct tfield {
    std::string text;  // as the command line writes it (resolved, quoted)
    std::string argument;  // as the argument list passes it (resolved, unquoted)
};

// The parts shared by both renderings. The fields keep their positions, also when empty; the tail
// holds only what is to be written.
struct tbuilt {
    std::string program;  // model text
    std::vector<tfield> fields;  // each written after one blank
    std::vector<std::string> tail;  // the letters and words, each written after one blank, never empty
};

std::string Number(int32_t n) { return rtl::IntToStr(n); }

// A path with a blank, such as "/books/my set/a.lpd", gets quotes in the text but none in the
// argument, since the list already keeps its entries apart.
tfield Resolved(const tstartplanning& book, const std::string& path) {
    const std::string r = rtl::Trim(ResolveItemPath(book, path));
    return {QuoteIfBlank(r), r};
}

// Unlike Resolved this takes the name as given: the document kinds pass it as stored, the extra
// program passes one already expanded.
tfield Quoted(const std::string& text) { return {QuoteIfBlank(text), rtl::Trim(text)}; }

// The value -1 means not set and writes nothing: left 10, width 400, top -1 gives "L10" and
// "W400". A height of 0 is the difference between callers: "H0" normally, nothing when
// heightOnlyAbove0 is set, as it is for maps.
void WindowLetters(const tstarter& item, std::vector<std::string>& tail, bool heightOnlyAbove0) {
    if (item.assignLeft != -1) tail.push_back("L" + Number(item.assignLeft));
    if (item.assignWidth != -1) tail.push_back("W" + Number(item.assignWidth));
    if (item.assignTop != -1) tail.push_back("T" + Number(item.assignTop));
    if (heightOnlyAbove0 ? item.assignHeight > 0 : item.assignHeight != -1) tail.push_back("H" + Number(item.assignHeight));
    if (item.showAssignment == 0) tail.push_back("NOSHOW");
}

// A path of either form as one text to compare: slashes, capitals.
std::string LaunchComparable(const std::string& path) {
    // "C:\Apps\Tabulon.exe" becomes "C:/APPS/TABULON.EXE". The result is for comparing only; a
    // file system that tells capitals apart would not find it.
    std::string p = rtl::AnsiUpperCase(rtl::Trim(path));
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// The name comes back in capitals, so compare it only with text that is in capitals too.
std::string LaunchFileName(const std::string& path) {
    const std::string p = LaunchComparable(path);
    const size_t at = p.find_last_of('/');
    return at == std::string::npos ? p : p.substr(at + 1);
}

// The same file on this machine (links and ".." parts followed), for paths that exist.
bool LaunchSameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // With the error code the comparison does not throw when a path cannot be looked up; it
    // answers false.
    return !a.empty() && !b.empty() &&
           std::filesystem::equivalent(std::filesystem::path(codec::ToUtf8(a)), std::filesystem::path(codec::ToUtf8(b)), ec);
}

// The program an extra-program item may start: one of the locations file's programs, named by
// its stored text, its full path or the program's file name (either separator, as a book saved
// relative writes it); empty when it names none of them.
std::string ListedProgram(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    const std::string name = rtl::Trim(item.extraProgram);
    if (name.empty()) return {};
    const std::string resolved = ResolveItemPath(book, name);
    const bool bare = name.find_first_of("/\\:") == std::string::npos;
    for (int l = 0; l < LocationCount; ++l) {
        const std::string& full = guide.full[size_t(l)];
        // A location without a full path can't be started, so it must not match, not even by its
        // stored text.
        if (full.empty()) continue;
        // A bare "tabulon.exe" matches a location whose full path is "/opt/tools/Tabulon.exe".
        // What is returned is the path of the location, never the text from the book, and the
        // first location that matches wins.
        if (LaunchComparable(name) == LaunchComparable(guide.stored[size_t(l)]) || resolved == full ||
            LaunchSameFile(resolved, full) || (bare && LaunchComparable(name) == LaunchFileName(full)))
            return full;
    }
    return {};
}

// Whether the lesson player is our Quizwright, which plays a set only after its player word.
bool PlayerIsQuizwright(const std::string& program) {
    std::string n = LaunchFileName(program);
    // LaunchFileName has already put the name in capitals, so ".exe" in any case is cut:
    // "C:\Apps\Quizwright.exe" leaves "QUIZWRIGHT".
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".EXE") == 0) n.resize(n.size() - 4);
    return n == "QUIZWRIGHT";
}

// The order of the pushes is the order in which the program receives its arguments. Kinds without
// a case give an empty result.
tbuilt Build(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    tbuilt b;
    const bool reader = guide.format->reader;
    switch (item.kind) {
        case kindStatistics:
        case kindGraphing: {
            const bool stat = item.kind == kindStatistics;
            // ItemLocation makes the same choice for the message of a failed start; change both
            // together, or the message names another program than the one tried.
            if (stat) b.program = guide.Full(reader && item.useStatistics() == 0 ? locPOLL : locTABULON);
            else b.program = guide.Full(locKQ);
            const int32_t module = stat ? item.statModule : item.graphModule;
            // Statistics counts module 0 as a real choice, graphing starts at 1. Otherwise an
            // empty field is pushed, which holds the place in the command line text.
            const bool written = stat ? module >= 0 : module >= 1;
            b.fields.push_back(written ? tfield{Number(module), Number(module)} : tfield{});
            if (stat)
                for (const std::string* f : {&item.statDataFile, &item.statSettingsFile, &item.statAssignment1,
                                             &item.statAssignment2, &item.statLessonFile})
                    b.fields.push_back(Resolved(book, *f));
            else
                for (const std::string* f : {&item.graphDataFile, &item.graphSettingsFile, &item.graphAssignment1,
                                             &item.graphAssignment2, &item.graphLessonFile})
                    b.fields.push_back(Resolved(book, *f));
            WindowLetters(item, b.tail, false);
            if (!reader) b.tail.push_back("TOONINFO");
            break;
        }
        case kindAssociatedFile: b.fields.push_back(Quoted(item.associatedFile)); break;
        case kindMedia: b.fields.push_back(Quoted(item.mediaFile)); break;
        case kindExtraProgram:
            // This is only the text the book stores. BuildCommandLine shows it as it is, while
            // BuildArgumentList replaces it with what ListedProgram finds.
            b.program = item.extraProgram;
            b.fields.push_back(Quoted(ExpandItemFileName(item, book.folder)));
            break;
        case kindMindMap:
        case kindLesson:
            b.program = guide.Full(item.kind == kindMindMap ? locIDEAMESH : locVRAGEN);
            if (item.kind == kindMindMap) {
                b.fields.push_back(Resolved(book, item.mindMapFile));
                b.fields.push_back(Resolved(book, item.mindMapAssignment));
            } else {
                // The player word has to come before the lesson file, so it is pushed first.
                if (PlayerIsQuizwright(b.program))
                    b.fields.push_back({common::QuizwrightPlayerWord, common::QuizwrightPlayerWord});
                b.fields.push_back(Resolved(book, item.lessonFile));
                b.fields.push_back(Resolved(book, item.lessonAssignment));
            }
            WindowLetters(item, b.tail, false);
            break;
        case kindMap:
            b.program = guide.Full(locKAART);
            b.fields.push_back(Resolved(book, item.mapFile));
            b.fields.push_back(Resolved(book, item.mapAssignment));
            // Number 3, presentation 1 and level 2 give "3 P1 LEVEL2". The P word is always
            // written; a number of -1 and a level of 0 are left out.
            if (item.mapNumber != -1) b.tail.push_back(Number(item.mapNumber));
            b.tail.push_back("P" + Number(item.mapPresentation));
            if (item.mapLevel != 0) b.tail.push_back("LEVEL" + Number(item.mapLevel));
            WindowLetters(item, b.tail, true);
            break;
        default: break;
    }
    return b;
}

// A kind not listed here counts as having a command line, so a new kind that starts no program
// must be added to the list.
bool HasCommandLine(int32_t kind) {
    switch (kind) {
        case kindHeading: case kindLessonBook: case kindBack: case kindMath4All: case kindAlgebrakit:
        case kindMathunited: return false;
        default: return true;
    }
}

// Empty fields are dropped here, so the arguments after them move up. With no module and data file
// "a.tbn", "a.tbn" is the first argument. An empty program stays empty and tells the callers that
// there is nothing to start.
targumentlist ArgumentsOf(const tbuilt& b, const std::string& program) {
    targumentlist list;
    list.program = codec::ToUtf8(rtl::Trim(program));
    for (const tfield& f : b.fields)
        if (!f.argument.empty()) list.arguments.push_back(codec::ToUtf8(f.argument));
    for (const std::string& t : b.tail) list.arguments.push_back(codec::ToUtf8(t));
    return list;
}

// Links are followed; a folder, a missing name and an empty text all give false.
bool IsRegularFile(const std::string& utf8) {
    struct stat st {};
    return !utf8.empty() && ::stat(utf8.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// What the desktop made of a document or page: opened, or the user is told it opened nothing.
tlaunchresult Answered(bool opened, const std::string& document, tlaunchhost& host, const tguide& guide) {
    if (opened) return tlaunchresult::Opened;
    host.Warning(NotOpenedMessage(document, guide.format->reader));
    return tlaunchresult::Failed;
}

// A kind-3 or kind-4 document: a web page, or an existing file that is no program.
tlaunchresult OpenItemDocument(const std::string& stored, const tstartplanning& book, tlaunchhost& host,
                               const tguide& guide) {
    const std::string name = rtl::Trim(stored);
    if (name.empty()) return tlaunchresult::Nothing;
    if (IsItemWebAddress(name)) {
        std::string address = name;
        // Called for what it does to the address; its answer is not needed, as the test above has
        // already settled that this is a web address.
        common::IsWebAddress(address);
        return Answered(shell::OpenUrl(codec::ToUtf8(address)), address, host, guide);
    }
    const std::string path = codec::ToUtf8(ExpandBookPath(name, book.folder));
    struct stat st {};
    // Existence is tested before the kind of file, so that a missing file gets a message with its
    // name and not just the beep below.
    if (::stat(path.c_str(), &st) != 0) {
        host.Warning(MissingDocumentMessage(codec::FromUtf8(path), guide.format->reader));
        return tlaunchresult::Failed;
    }
    // Folders and program files are refused here, before the desktop sees them. One execute bit is
    // enough: a text file with mode 755 is refused too.
    if (!IsRegularFile(path) || IsProgramFile(path)) {
        host.Beep();
        return tlaunchresult::Refused;
    }
    return Answered(shell::OpenDocument(path), codec::FromUtf8(path), host, guide);
}

tlaunchresult OpenLinkedBook(tlaunchhost& host, tstarter& item, const tguide& guide) {
    tstartplanning& book = *host.Book();
    book.parentItem = &item;
    host.StoreEditedItem();
    const bool authoring = host.AuthoringMode();
    if (authoring) {
        host.EnablePageTabs(false);
        host.EnableTitles(false);
    }
    const std::string resolved = ResolveItemPath(book, item.bookFile);
    std::unique_ptr<tstartplanning> linked;
    std::string address = resolved;
    const bool web = guide.format->reader ? common::IsWebAddress(address) : IsItemWebAddress(resolved);
    if (web) {
        if (common::WebAddressExists(codec::ToUtf8(address)))
            linked = LoadBookFromUrl(address, guide.programFolder, *guide.format);
    } else if (IsRegularFile(codec::ToUtf8(resolved))) {
        try {
            // A file that fails to read ends up like one that does not exist: the current book
            // stays. Only io_error is caught; other exceptions go on to the caller.
            linked = LoadBookFile(resolved, *guide.format);
        } catch (const stream::io_error&) {
            linked.reset();
        }
    }
    if (!linked) {
        // The book stays, and so does the way back from it.
        host.Beep();
        // Undoes the switches made before loading. Open comes back only when this book is the
        // first of the chain.
        if (authoring) {
            host.EnablePageTabs(true);
            host.EnableOpen(!book.parentBook);
            host.EnableTitles(true);
        }
        return tlaunchresult::BookMissing;
    }
    // Between this line and the next the host has no current book, so no other host call may come
    // between them. The old book itself does not move in memory: its new owner is the linked book,
    // and parentItem still points into it.
    linked->parentBook = std::move(host.Book());
    host.Book() = std::move(linked);
    host.EnableOpen(false);
    host.ShowCurrentBook(false);
    return tlaunchresult::BookOpened;
}

tlaunchresult GoBack(tlaunchhost& host, const tguide& guide) {
    std::unique_ptr<tstartplanning>& current = host.Book();
    if (!current->parentBook) {
        if (host.AuthoringMode()) {
            host.Warning(guide.format->stopMessage);
            return tlaunchresult::Stopped;
        }
        host.CloseWindow();
        return tlaunchresult::Closed;
    }
    // The linked book lives until the trees show the parent, so no node is left with a freed item.
    std::unique_ptr<tstartplanning> linked = std::move(current);
    current = std::move(linked->parentBook);
    // With A linking to B and B to C, going back from C shows B, which still has A as its parent,
    // so Open and the tabs stay off. Only the step back to A turns them on.
    const bool top = !current->parentBook;
    host.EnableOpen(top);
    host.ShowCurrentBook(true);
    if (host.AuthoringMode() && top) {
        host.EnablePageTabs(true);
        host.EnableTitles(true);
    }
    return tlaunchresult::WentBack;
}

// Kinds 10 to 12: the page of the item's catalogue row in the browser. Only web pages leave the
// program this way, whatever the settings hold.
tlaunchresult OpenOutsidePage(tlaunchhost& host, const tstarter& item, const tguide& guide) {
    // A blank address fails the test below like any other that is not http, and ends in a beep.
    const std::string address = rtl::Trim(OutsideAddress(item, host.Catalogues(), guide.web));
    if (!IsHttpAddress(address)) {
        host.Beep();
        return tlaunchresult::Refused;
    }
    return Answered(shell::OpenUrl(codec::ToUtf8(address)), address, host, guide);
}

// The location an item's program comes from; LocationCount for the extra program.
tlocation ItemLocation(const tstarter& item, const tguide& guide) {
    switch (item.kind) {
        case kindStatistics: return guide.format->reader && item.useStatistics() == 0 ? locPOLL : locTABULON;
        case kindGraphing: return locKQ;
        case kindMindMap: return locIDEAMESH;
        case kindLesson: return locVRAGEN;
        case kindMap: return locKAART;
        default: return LocationCount;
    }
}

tlocationsplace LaunchPlace(const tlaunchhost& host, const tguide& guide) {
    return {guide.format->reader, host.AuthoringMode(), host.MenuShown(), guide.fileName};
}

// Starts the item's program; a start that fails says which program and where it is set.
tlaunchresult StartItemProgram(tlaunchhost& host, const tstarter& item, const tguide& guide) {
    const tstartplanning& book = *host.Book();
    const targumentlist list = BuildArgumentList(item, book, guide);
    const tlocation location = ItemLocation(item, guide);
    // An empty program never reaches the shell and is reported like a failed start. The book's
    // folder goes along as the third argument.
    if (!list.program.empty() && shell::StartProgram(list.program, list.arguments, codec::ToUtf8(book.folder)))
        return tlaunchresult::Started;
    std::string name, path;
    if (location != LocationCount) {
        name = LocationLabel(location);
        path = guide.Full(location);
    } else {
        name = rtl::Trim(item.extraProgram);
        // The list holds UTF-8 and messages are model text, so the path is converted back.
        path = list.program.empty() ? std::string() : codec::FromUtf8(list.program);
    }
    host.Warning(FailedStartMessage(name, path, LaunchPlace(host, guide), location));
    return tlaunchresult::Failed;
}

}  // namespace

const char* LocationLabel(tlocation l) {
    switch (l) {
        case locKQ: return "Curvello Studio";
        case locRVF: return "Scribwell";
        case locMAKEFOLIANTO: return "Quizwright";
        case locTABULON: return "Tabulon";
        case locIDEAMESH: return "Ideamesh";
        case locKAART: return "Atlasvue";
        case locVRAGEN: return "Quizplay";
        case locPOLL: return "ZelvoSurvey";
        default: return "";
    }
}

// The authoring flag matters only for the reader; the other format has one menu text.
std::string LocationsCommand(bool reader, bool authoring) {
    if (!reader) return "Paths > Position Basic software";
    return authoring ? "Paden > Plek Basissoftware" : "Opties > Plek basis programma's";
}

std::string LocationsSetIn(const tlocationsplace& place, tlocation l) {
    if (place.menuShown) return LocationsCommand(place.reader, place.authoring);
    // LocationCount stands for no particular location: the text then names just the file, and
    // LocationKey is not asked.
    const std::string key = l == LocationCount ? "" : std::string(place.reader ? " (sleutel " : " (key ") + LocationKey(l) + ")";
    return (place.reader ? "het bestand " : "the file ") + place.guideFile + key;
}

std::string FailedStartMessage(const std::string& program, const std::string& path, const tlocationsplace& place,
                               tlocation l) {
    // A path equal to the program's name is left out, so that the message doesn't give the same
    // text twice.
    const std::string where = path.empty() || path == program ? "" : " (" + path + ")";
    if (!place.reader)
        return "The program " + program + where + " could not be started.\rIts location is set in " +
               LocationsSetIn(place, l) + ".";
    return "Het programma " + program + where + " kan niet worden gestart.\rDe plek ervan stel je in bij " +
           LocationsSetIn(place, l) + ".";
}

std::string NotOpenedMessage(const std::string& document, bool reader) {
    if (!reader) return "No program on this computer opened " + document + ".";
    return "Geen programma op deze computer heeft " + document + " geopend.";
}

std::string MissingDocumentMessage(const std::string& document, bool reader) {
    if (!reader) return "The file " + document + " does not exist.";
    return "Het bestand " + document + " bestaat niet.";
}

// Passes LocationCount on, because the program belongs to no location and there is no key to name.
std::string UnlistedProgramMessage(const std::string& program, const tlocationsplace& place) {
    if (!place.reader)
        return "The program " + program + " could not be started.\rA lesson book starts only the programs whose " +
               "locations are set in " + LocationsSetIn(place, LocationCount) + ".";
    return "Het programma " + program + " kan niet worden gestart.\rEen lesboek start alleen de programma's " +
           "waarvan de plek is ingesteld bij " + LocationsSetIn(place, LocationCount) + ".";
}

const tcatalogues& tlaunchhost::Catalogues() const {
    // A host that does not override this shares one empty object; it is static so that the
    // returned reference outlives the call.
    static const tcatalogues none;
    return none;
}

// Takes either separator; a text that ends in one gives an empty name.
std::string UrlFileName(const std::string& text) {
    const size_t at = text.find_last_of("/\\");
    return at == std::string::npos ? text : text.substr(at + 1);
}

// Outer blanks are trimmed first, so " a.tbn " needs no quotes. Only the space character counts as
// a blank; a tab inside does not bring quotes.
std::string QuoteIfBlank(const std::string& text) {
    const std::string t = rtl::Trim(text);
    return t.find(' ') == std::string::npos ? t : "\"" + t + "\"";
}

std::string BuildCommandLine(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    if (!HasCommandLine(item.kind)) return {};
    const tbuilt b = Build(item, book, guide);
    // The document kinds have no program, so their line begins with the file.
    std::string line = item.kind == kindAssociatedFile || item.kind == kindMedia ? "" : QuoteIfBlank(b.program);
    for (size_t i = 0; i < b.fields.size(); ++i) {
        // The blank is written even when the field is empty: program X without a module and with
        // data file "a.tbn" gives "X", two blanks, then "a.tbn". Only a first field with nothing
        // before it goes without.
        if (!line.empty() || i > 0) line += ' ';
        line += b.fields[i].text;
    }
    for (const std::string& t : b.tail) line += " " + t;
    return line;
}

targumentlist BuildArgumentList(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    // An empty list for the document kinds; LaunchItem opens those through OpenItemDocument
    // instead.
    if (!HasCommandLine(item.kind) || item.kind == kindAssociatedFile || item.kind == kindMedia) return {};
    const tbuilt b = Build(item, book, guide);
    // The program is empty when the item names none of the locations, and LaunchItem then falls
    // back on the item's file.
    if (item.kind == kindExtraProgram) return ArgumentsOf(b, ListedProgram(item, book, guide));
    return ArgumentsOf(b, b.program);
}

// Reads the statistics assignments only; any value of `which` other than 1 means the second.
std::string EditorCommandLine(const tstarter& item, const tstartplanning& book, const tguide& guide, int which) {
    return QuoteIfBlank(guide.Full(locRVF)) + " " +
           Resolved(book, which == 1 ? item.statAssignment1 : item.statAssignment2).text;
}

// Differs from Build: paths stay as stored, empty ones give no line, and the settings file comes
// last. Statistics module 0, data file "a.tbn" and left 10 give "0", "a.tbn", "L10". Items of
// other kinds give just their window letters.
std::vector<std::string> ArgumentFileLines(const tstarter& item) {
    std::vector<std::string> lines;
    auto add = [&](const std::string& s) {
        if (!s.empty()) lines.push_back(s);
    };
    if (item.kind == kindStatistics) {
        if (item.statModule >= 0) add(Number(item.statModule));
        for (const std::string* f : {&item.statDataFile, &item.statAssignment1, &item.statAssignment2,
                                     &item.statLessonFile, &item.statSettingsFile})
            add(*f);
    } else if (item.kind == kindGraphing) {
        if (item.graphModule > 0) add(Number(item.graphModule));
        for (const std::string* f : {&item.graphDataFile, &item.graphAssignment1, &item.graphAssignment2,
                                     &item.graphLessonFile, &item.graphSettingsFile})
            add(*f);
    }
    if (item.assignLeft != -1) add("L" + Number(item.assignLeft));
    if (item.assignWidth != -1) add("W" + Number(item.assignWidth));
    if (item.assignTop != -1) add("T" + Number(item.assignTop));
    if (item.assignHeight > 0) add("H" + Number(item.assignHeight));
    return lines;
}

bool IsProgramFile(const std::string& utf8Path) {
    // Decided by the last eight characters alone, before the disk is asked, so it holds without
    // execute bits and for a file that does not exist.
    if (utf8Path.size() >= 8 && rtl::UpperCase(utf8Path.substr(utf8Path.size() - 8)) == ".DESKTOP") return true;
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

tlaunchresult LaunchItem(tlaunchhost& host, const tguide& guide) {
    if (!host.Book()) return tlaunchresult::Nothing;
    tstarter* item = host.SelectedItem();
    if (!item) return tlaunchresult::Nothing;
    // Comes before the switch, because opening a link or going back replaces the host's current
    // book.
    host.KeepReadingState(*item);
    // Neither `book` nor `item` may be used after the switch: GoBack frees the linked book they
    // belong to.
    tstartplanning& book = *host.Book();
    tlaunchresult result = tlaunchresult::Nothing;
    switch (item->kind) {
        case kindAssociatedFile: result = OpenItemDocument(item->associatedFile, book, host, guide); break;
        case kindMedia: result = OpenItemDocument(item->mediaFile, book, host, guide); break;
        case kindExtraProgram: {
            // Books start only the programs the locations file names; anything else is at most
            // a document to open.
            const targumentlist list = BuildArgumentList(*item, book, guide);
            // A listed program wins. Failing that, the item's file is opened as a document, even
            // when the item also names an unlisted program. With no file the user is told why that
            // program does not start, and with both blank there is only a beep.
            if (!list.program.empty()) {
                result = StartItemProgram(host, *item, guide);
            } else if (!rtl::Trim(item->extraProgramFile).empty()) {
                result = OpenItemDocument(item->extraProgramFile, book, host, guide);
            } else if (!rtl::Trim(item->extraProgram).empty()) {
                host.Warning(UnlistedProgramMessage(rtl::Trim(item->extraProgram), LaunchPlace(host, guide)));
                result = tlaunchresult::Refused;
            } else {
                host.Beep();
                result = tlaunchresult::Refused;
            }
            break;
        }
        case kindLessonBook: result = OpenLinkedBook(host, *item, guide); break;
        case kindBack: result = GoBack(host, guide); break;
        case kindMath4All:
        case kindAlgebrakit:
        case kindMathunited:
            // Outside the reader these kinds do nothing, and the result stays Nothing.
            if (guide.format->reader) result = OpenOutsidePage(host, *item, guide);
            break;
        default:
            if (HasCommandLine(item->kind)) result = StartItemProgram(host, *item, guide);
            break;
    }
    host.Repaint();
    return result;
}

}  // namespace lessonbook
