/*
 * Walks the items of a book to report missing files, to collect existing ones or to rewrite the
 * names they hold. The check runs from CheckBookFiles through tchecker::Item to Follow, which
 * loads a linked book and calls CheckBookFiles again, so one run can span several books. The
 * output lines, the visited names and the kinds seen belong to the caller and are shared by that
 * whole recursion. Gathering stays within one book and builds its own list. The bulk edits go
 * through EditFields, which handles a single item, so walking the tree is left to their caller.
 */
#include "lessonbook/model/walks.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "common/download/download.h"
#include "lessonbook/model/bookfile.h"

namespace lessonbook {

namespace {

// stat follows links, so a link to a regular file passes, while a folder or a link that names
// itself does not.
bool IsFile(const std::string& modelPath) {
    struct stat st {};
    const std::string p = codec::ToUtf8(modelPath);
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether a resolved name is missing: a web address that does not answer, or no such file.
bool Missing(const std::string& resolved) {
    // An unset field is not a missing file, so it must give no line.
    if (resolved.empty()) return false;
    if (IsItemWebAddress(resolved)) return !common::WebAddressExists(codec::ToUtf8(resolved));
    return !IsFile(resolved);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Holds references only and lives for one CheckBookFiles call; a linked book gets a checker of its
// own on the same lines, visited and seen.
struct tchecker {
    const tstartplanning& book;
    std::vector<std::string>& lines;
    tvisited& visited;
    tkindsseen& seen;
    const tbookformat& format;

    // With the file name "b.lpd", the title "Data B", 6 blanks and "gone.tbn" the line reads
    // "b.lpd  Data B      gone.tbn". The cast to size_t means blanks must not be negative.
    void Line(const tstarter& item, int blanks, const std::string& name) {
        lines.push_back(book.fileName + "  " + item.title + std::string(size_t(blanks), ' ') + name);
    }
    // A resolved field: missing gives a line with the resolved or the stored name.
    void Field(const tstarter& item, const std::string& stored, int blanks, bool showStored = false) {
        const std::string resolved = ResolveItemPath(book, stored);
        if (Missing(resolved)) Line(item, blanks, showStored ? stored : resolved);
    }
    // A stored field tested as it stands (against the book's folder), a web address present.
    bool PresentAsStored(const std::string& stored) const {
        // Unlike Missing, this takes a web address as present without asking the network.
        return IsItemWebAddress(stored) || IsFile(ExpandBookPath(stored, book.folder));
    }

    void Item(const tstarter& item) {
        switch (item.kind) {
            // Outside the reader's format useStatistics() is not consulted and the item counts as
            // statistics.
            case kindStatistics:
                (format.reader && item.useStatistics() == 0 ? seen.survey : seen.statistics) = true;
                for (const std::string* f : {&item.statDataFile, &item.statSettingsFile, &item.statAssignment1,
                                             &item.statAssignment2, &item.statLessonFile})
                    Field(item, *f, 6);
                break;
            case kindGraphing:
                seen.graphing = true;
                Field(item, item.graphDataFile, 6, true);
                for (const std::string* f : {&item.graphAssignment1, &item.graphAssignment2, &item.graphSettingsFile,
                                             &item.graphLessonFile})
                    Field(item, *f, 6);
                break;
            case kindAssociatedFile: {
                const std::string& f = item.associatedFile;
                const std::string upper = rtl::UpperCase(f);
                if (!f.empty() && !PresentAsStored(f) && !Contains(upper, "WWW.") && !Contains(upper, "HTTP://"))
                    Line(item, 6, f);
                break;
            }
            case kindMedia: {
                const std::string& f = item.mediaFile;
                // An empty media name is reported in itself, where Field passes over an empty
                // name.
                if (f.empty()) lines.push_back(item.title + " " + format.missingInformation);
                else if (!PresentAsStored(f) && !Contains(f, "WWW.") && !Contains(f, "http://")) Line(item, 5, f);
                break;
            }
            case kindExtraProgram:
                if (item.extraProgram.empty())
                    lines.push_back(book.fileName + "  " + item.title + " " + format.missingInformation);
                else if (Missing(ResolveItemPath(book, item.extraProgram)))
                    Line(item, 4, item.extraProgram);
                if (!item.extraProgramFile.empty() && !PresentAsStored(item.extraProgramFile))
                    Line(item, 5, item.extraProgramFile);
                break;
            case kindLessonBook: {
                const std::string resolved = ResolveItemPath(book, item.bookFile);
                // Three outcomes: a missing book gives a line, a file on the disk is followed, and
                // an empty name or a web address that answers gives neither.
                if (Missing(resolved)) {
                    Line(item, 6, resolved);
                } else if (!resolved.empty() && !IsItemWebAddress(resolved)) {
                    Follow(resolved);
                }
                break;
            }
            case kindMindMap:
                seen.mindMap = true;
                Field(item, item.mindMapFile, 5);
                Field(item, item.mindMapAssignment, 6);
                break;
            case kindLesson:
                seen.lesson = true;
                Field(item, item.lessonFile, 5);
                Field(item, item.lessonAssignment, 6);
                break;
            case kindMap:
                seen.map = true;
                Field(item, item.mapFile, 5);
                Field(item, item.mapAssignment, 5);
                break;
            default: break;
        }
        // Children are checked whatever the kind of their parent, so a heading's items are reached
        // too.
        for (const auto& c : item.children) Item(*c);
    }

    // The lookup uses the resolved name, while CheckBookFiles records the loaded book's
    // fullFileName. Both must give the same VisitedName, or a cycle of links would not be
    // recognised here.
    void Follow(const std::string& resolved) {
        if (WasVisited(visited, resolved)) return;
        std::unique_ptr<tstartplanning> linked;
        try {
            linked = LoadBookFile(resolved, format);
        } catch (const stream::io_error&) {
            // A linked book that cannot be read is passed over without a line, and the check goes
            // on with the next item.
            return;
        }
        if (!linked) return;  // the reader has said why
        // The linked book is freed on return; that is possible because lines and visited hold
        // strings of their own and nothing points into the book.
        CheckBookFiles(*linked, lines, visited, seen, format);
    }
};

// Pointers to members let one loop edit the fields of whichever item it is given. The associated
// file, the media file, the extra program and its file are not in the list, so the bulk edits
// leave them alone.
const std::vector<std::string tstarter::*>& Fields17() {
    static const std::vector<std::string tstarter::*> fields = {
        &tstarter::statDataFile,     &tstarter::statSettingsFile,  &tstarter::graphDataFile,
        &tstarter::graphSettingsFile, &tstarter::statAssignment1,  &tstarter::statAssignment2,
        &tstarter::graphAssignment1, &tstarter::graphAssignment2,  &tstarter::mindMapAssignment,
        &tstarter::mapAssignment,    &tstarter::lessonAssignment,  &tstarter::statLessonFile,
        &tstarter::graphLessonFile,  &tstarter::mindMapFile,       &tstarter::mapFile,
        &tstarter::lessonFile,       &tstarter::bookFile};
    return fields;
}

// The edit returns whether it changed the field. The counter is added to and not reset, so a
// caller can total several items. Empty fields are skipped; otherwise a prefix would turn an unset
// field into a name.
template <class F>
void EditFields(tstarter& item, int& counter, F&& edit) {
    for (std::string tstarter::*f : Fields17()) {
        std::string& field = item.*f;
        if (field.empty()) continue;
        if (edit(field)) ++counter;
    }
}

// Both kinds of slash and the drive colon end a folder: "C:\books\a.lpd" and "C:a.lpd" both give
// "a.lpd". A path that ends in a separator gives an empty name.
std::string FileNameOnly(const std::string& path) {
    const size_t at = path.find_last_of("\\/:");
    return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

std::string VisitedName(const std::string& modelPath) {
    if (!modelPath.empty() && !IsItemWebAddress(modelPath)) {
        std::error_code ec;
        // The error_code form reports a missing file or a link loop through ec instead of
        // throwing, and the name then falls through to the plain upper-case form below.
        const std::filesystem::path real = std::filesystem::canonical(codec::ToUtf8(modelPath), ec);
        if (!ec) return rtl::AnsiUpperCase(codec::FromUtf8(real.string()));
    }
    return rtl::AnsiUpperCase(modelPath);
}

// The list must hold names already passed through VisitedName, as only the sought path is
// converted here.
bool WasVisited(const tvisited& visited, const std::string& modelPath) {
    return std::find(visited.begin(), visited.end(), VisitedName(modelPath)) != visited.end();
}

void CheckBookFiles(const tstartplanning& book, std::vector<std::string>& lines, tvisited& visited,
                    tkindsseen& seen, const tbookformat& format) {
    // Recorded before the items are walked, so that a link from this book to itself is found in
    // the list. Added afterwards, it would load the same book again without end.
    visited.push_back(VisitedName(book.fullFileName));
    if (!book.root) return;
    tchecker checker{book, lines, visited, seen, format};
    for (const auto& c : book.root->children) checker.Item(*c);
}

tgathered GatherBookFiles(const tstartplanning& book) {
    tgathered list;
    // The book's entry comes first, under its bare name, and is added without testing that the
    // file exists.
    list.push_back({FileNameOnly(book.fullFileName), tbestand::Create(book.fullFileName, book.fullFileName)});
    // Only the map fields ask for once, which skips a name already in the list from whichever
    // item. Other fields append again: two lesson items naming "a.les" give two entries.
    auto add = [&](const std::string& stored, bool once) {
        const std::string name = rtl::Trim(stored);
        if (name.empty() || name[0] == '.') return;  // nothing, or below a parent folder
        if (once && std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == name; })) return;
        const std::string full = ExpandBookPath(name, book.folder);
        if (!IsFile(full)) return;
        list.push_back({name, tbestand::Create(full, book.fullFileName)});
    };
    if (!book.root) return list;
    // ForEachItem visits the item it is given as well, so the root's own kind counts here, whereas
    // the check starts at the root's children.
    ForEachItem(static_cast<const tstarter&>(*book.root), [&](const tstarter& i) {
        switch (i.kind) {
            case kindStatistics:
                for (const std::string* f : {&i.statDataFile, &i.statAssignment1, &i.statAssignment2,
                                             &i.statLessonFile, &i.statSettingsFile})
                    add(*f, false);
                break;
            case kindGraphing:
                for (const std::string* f : {&i.graphDataFile, &i.graphAssignment1, &i.graphAssignment2,
                                             &i.graphLessonFile, &i.graphSettingsFile})
                    add(*f, false);
                break;
            case kindAssociatedFile: add(i.associatedFile, false); break;
            case kindMedia: add(i.mediaFile, false); break;
            case kindExtraProgram:
                add(i.extraProgramFile, false);
                add(i.extraProgram, false);
                break;
            case kindLessonBook: add(i.bookFile, false); break;
            case kindMindMap:
                add(i.mindMapFile, false);
                add(i.mindMapAssignment, false);
                break;
            case kindLesson:
                add(i.lessonFile, false);
                add(i.lessonAssignment, false);
                break;
            case kindMap:
                add(i.mapFile, true);
                add(i.mapAssignment, true);
                break;
            default: break;
        }
    });
    return list;
}

// "data/a.tbn" comes back as it is, while "C:\books\a.tbn" and "/home/a.tbn" are made relative.
// The test for empty text must precede the look at its first character.
std::string MakeRelativeToBook(const tstartplanning& book, const std::string& text) {
    // A full name: a drive or a web address (":"), or this machine's "/...".
    if (text.find(':') == std::string::npos && (text.empty() || text[0] != '/')) return text;
    return MakeRelativePath(book.fullFileName, text);
}

// Fields are rewritten whatever the item's kind, and children are not visited. The extra program's
// file goes with the documents, the program itself only with the last flag.
void RelocateItemPaths(tstarter& item, const tstartplanning& book, bool documents, bool settingsFiles, bool program) {
    auto relocate = [&](std::string& f) { f = MakeRelativeToBook(book, f); };
    if (documents)
        for (std::string* f : {&item.statDataFile, &item.graphDataFile, &item.graphAssignment1, &item.graphAssignment2,
                               &item.graphLessonFile, &item.statLessonFile, &item.statAssignment1,
                               &item.statAssignment2, &item.extraProgramFile, &item.associatedFile, &item.mediaFile,
                               &item.bookFile, &item.mindMapFile, &item.mindMapAssignment, &item.lessonFile,
                               &item.lessonAssignment, &item.mapFile, &item.mapAssignment})
            relocate(*f);
    if (settingsFiles) {
        relocate(item.statSettingsFile);
        relocate(item.graphSettingsFile);
    }
    if (program) relocate(item.extraProgram);
}

std::vector<std::string tstarter::*> BulkFileFields() { return Fields17(); }

// The prefix is joined as given, without a separator: "data/" turns "a.tbn" into "data/a.tbn", but
// "data" gives "dataa.tbn". Each non-empty field counts, even with an empty prefix.
void AddPathPrefix(tstarter& item, const std::string& prefix, int& counter) {
    EditFields(item, counter, [&](std::string& f) {
        f = prefix + f;
        return true;
    });
}

// The match is exact, letter case included: "data/" turns "data/a.tbn" into "a.tbn" and leaves
// "Data/a.tbn". A field equal to the prefix becomes empty, so later bulk edits skip it.
void RemovePathPrefix(tstarter& item, const std::string& prefix, int& counter) {
    EditFields(item, counter, [&](std::string& f) {
        if (prefix.empty() || f.compare(0, prefix.size(), prefix) != 0) return false;
        f.erase(0, prefix.size());
        return true;
    });
}

// A name without a folder is not counted, so a second run over the same item adds nothing to the
// counter.
void StripFolders(tstarter& item, int& counter) {
    EditFields(item, counter, [](std::string& f) {
        const std::string name = FileNameOnly(f);
        if (name == f) return false;
        f = name;
        return true;
    });
}

void LowerCaseNames(tstarter& item, int& counter) {
    EditFields(item, counter, [](std::string& f) {
        const std::string lower = rtl::AnsiLowerCase(f);
        if (lower == f) return false;
        f = lower;
        return true;
    });
}

}  // namespace lessonbook
