#include "lessonbook/model/launch.h"

#include <sys/stat.h>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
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

struct tbuilt {
    std::string program;  // model text
    std::vector<tfield> fields;  // each written after one blank
    std::vector<std::string> tail;  // the letters and words, each written after one blank, never empty
};

std::string Number(int32_t n) { return rtl::IntToStr(n); }

tfield Resolved(const tstartplanning& book, const std::string& path) {
    const std::string r = rtl::Trim(ResolveItemPath(book, path));
    return {QuoteIfBlank(r), r};
}

tfield Quoted(const std::string& text) { return {QuoteIfBlank(text), rtl::Trim(text)}; }

void WindowLetters(const tstarter& item, std::vector<std::string>& tail, bool heightOnlyAbove0) {
    if (item.assignLeft != -1) tail.push_back("L" + Number(item.assignLeft));
    if (item.assignWidth != -1) tail.push_back("W" + Number(item.assignWidth));
    if (item.assignTop != -1) tail.push_back("T" + Number(item.assignTop));
    if (heightOnlyAbove0 ? item.assignHeight > 0 : item.assignHeight != -1) tail.push_back("H" + Number(item.assignHeight));
    if (item.showAssignment == 0) tail.push_back("NOSHOW");
}

// The program an extra-program item may start: one of the locations file's programs, named by
// its stored text or its full path; empty when it names none of them.
std::string ListedProgram(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    const std::string name = rtl::Trim(item.extraProgram);
    if (name.empty()) return {};
    const std::string resolved = ResolveItemPath(book, name);
    for (int l = 0; l < LocationCount; ++l) {
        const std::string& full = guide.full[size_t(l)];
        if (full.empty()) continue;
        if (rtl::AnsiUpperCase(name) == rtl::AnsiUpperCase(rtl::Trim(guide.stored[size_t(l)])) || resolved == full)
            return full;
    }
    return {};
}

tbuilt Build(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    tbuilt b;
    const bool reader = guide.format->reader;
    switch (item.kind) {
        case kindStatistics:
        case kindGraphing: {
            const bool stat = item.kind == kindStatistics;
            if (stat) b.program = guide.Full(reader && item.useStatistics() == 0 ? locPOLL : locTABULON);
            else b.program = guide.Full(locKQ);
            const int32_t module = stat ? item.statModule : item.graphModule;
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
                b.fields.push_back(Resolved(book, item.lessonFile));
                b.fields.push_back(Resolved(book, item.lessonAssignment));
            }
            WindowLetters(item, b.tail, false);
            break;
        case kindMap:
            b.program = guide.Full(locKAART);
            b.fields.push_back(Resolved(book, item.mapFile));
            b.fields.push_back(Resolved(book, item.mapAssignment));
            if (item.mapNumber != -1) b.tail.push_back(Number(item.mapNumber));
            b.tail.push_back("P" + Number(item.mapPresentation));
            if (item.mapLevel != 0) b.tail.push_back("LEVEL" + Number(item.mapLevel));
            WindowLetters(item, b.tail, true);
            break;
        default: break;
    }
    return b;
}

bool HasCommandLine(int32_t kind) {
    switch (kind) {
        case kindHeading: case kindLessonBook: case kindBack: case kindMath4All: case kindAlgebrakit:
        case kindMathunited: return false;
        default: return true;
    }
}

targumentlist ArgumentsOf(const tbuilt& b, const std::string& program) {
    targumentlist list;
    list.program = codec::ToUtf8(rtl::Trim(program));
    for (const tfield& f : b.fields)
        if (!f.argument.empty()) list.arguments.push_back(codec::ToUtf8(f.argument));
    for (const std::string& t : b.tail) list.arguments.push_back(codec::ToUtf8(t));
    return list;
}

bool IsRegularFile(const std::string& utf8) {
    struct stat st {};
    return !utf8.empty() && ::stat(utf8.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A kind-3 or kind-4 document: a web page, or an existing file that is no program.
tlaunchresult OpenItemDocument(const std::string& stored, const tstartplanning& book, tlaunchhost& host) {
    const std::string name = rtl::Trim(stored);
    if (name.empty()) return tlaunchresult::Nothing;
    if (IsItemWebAddress(name)) {
        std::string address = name;
        common::IsWebAddress(address);
        return shell::OpenUrl(codec::ToUtf8(address)) ? tlaunchresult::Opened : tlaunchresult::Nothing;
    }
    const std::string path = codec::ToUtf8(ExpandBookPath(name, book.folder));
    if (!IsRegularFile(path) || IsProgramFile(path)) {
        host.Beep();
        return tlaunchresult::Refused;
    }
    return shell::OpenDocument(path) ? tlaunchresult::Opened : tlaunchresult::Nothing;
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
            linked = LoadBookFile(resolved, *guide.format);
        } catch (const stream::io_error&) {
            linked.reset();
        }
    }
    if (!linked) {
        // The book stays, and so does the way back from it.
        host.Beep();
        if (authoring) {
            host.EnablePageTabs(true);
            host.EnableOpen(!book.parentBook);
            host.EnableTitles(true);
        }
        return tlaunchresult::BookMissing;
    }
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
    const std::string address = rtl::Trim(OutsideAddress(item, host.Catalogues(), guide.web));
    if (!IsHttpAddress(address)) {
        host.Beep();
        return tlaunchresult::Refused;
    }
    return shell::OpenUrl(codec::ToUtf8(address)) ? tlaunchresult::Opened : tlaunchresult::Nothing;
}

}  // namespace

const tcatalogues& tlaunchhost::Catalogues() const {
    static const tcatalogues none;
    return none;
}

std::string UrlFileName(const std::string& text) {
    const size_t at = text.find_last_of("/\\");
    return at == std::string::npos ? text : text.substr(at + 1);
}

std::string QuoteIfBlank(const std::string& text) {
    const std::string t = rtl::Trim(text);
    return t.find(' ') == std::string::npos ? t : "\"" + t + "\"";
}

std::string BuildCommandLine(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    if (!HasCommandLine(item.kind)) return {};
    const tbuilt b = Build(item, book, guide);
    std::string line = item.kind == kindAssociatedFile || item.kind == kindMedia ? "" : QuoteIfBlank(b.program);
    for (size_t i = 0; i < b.fields.size(); ++i) {
        if (!line.empty() || i > 0) line += ' ';
        line += b.fields[i].text;
    }
    for (const std::string& t : b.tail) line += " " + t;
    return line;
}

targumentlist BuildArgumentList(const tstarter& item, const tstartplanning& book, const tguide& guide) {
    if (!HasCommandLine(item.kind) || item.kind == kindAssociatedFile || item.kind == kindMedia) return {};
    const tbuilt b = Build(item, book, guide);
    if (item.kind == kindExtraProgram) return ArgumentsOf(b, ListedProgram(item, book, guide));
    return ArgumentsOf(b, b.program);
}

std::string EditorCommandLine(const tstarter& item, const tstartplanning& book, const tguide& guide, int which) {
    return QuoteIfBlank(guide.Full(locRVF)) + " " +
           Resolved(book, which == 1 ? item.statAssignment1 : item.statAssignment2).text;
}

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
    if (utf8Path.size() >= 8 && rtl::UpperCase(utf8Path.substr(utf8Path.size() - 8)) == ".DESKTOP") return true;
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

tlaunchresult LaunchItem(tlaunchhost& host, const tguide& guide) {
    if (!host.Book()) return tlaunchresult::Nothing;
    tstarter* item = host.SelectedItem();
    if (!item) return tlaunchresult::Nothing;
    host.KeepReadingState(*item);
    tstartplanning& book = *host.Book();
    tlaunchresult result = tlaunchresult::Nothing;
    switch (item->kind) {
        case kindAssociatedFile: result = OpenItemDocument(item->associatedFile, book, host); break;
        case kindMedia: result = OpenItemDocument(item->mediaFile, book, host); break;
        case kindExtraProgram: {
            // Books start only the programs the locations file names; anything else is at most
            // a document to open.
            const targumentlist list = BuildArgumentList(*item, book, guide);
            if (!list.program.empty()) {
                result = shell::StartProgram(list.program, list.arguments, codec::ToUtf8(book.folder))
                             ? tlaunchresult::Started
                             : tlaunchresult::Nothing;
            } else if (!rtl::Trim(item->extraProgramFile).empty()) {
                result = OpenItemDocument(item->extraProgramFile, book, host);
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
            if (guide.format->reader) result = OpenOutsidePage(host, *item, guide);
            break;
        default:
            if (HasCommandLine(item->kind)) {
                const targumentlist list = BuildArgumentList(*item, book, guide);
                if (!list.program.empty() &&
                    shell::StartProgram(list.program, list.arguments, codec::ToUtf8(book.folder)))
                    result = tlaunchresult::Started;
            }
            break;
    }
    host.Repaint();
    return result;
}

}  // namespace lessonbook
