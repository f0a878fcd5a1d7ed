/*
 * Writes a book's items as rich text into a view, and applies one font and background colour to
 * the rich text the items hold or name. Both walks go depth first from the children of the root,
 * handle an item before the items below it, and enter a linked book by calling themselves on the
 * loaded file. The view and the visited list are shared by all levels of such a walk, and each
 * book is put on the list on entry, which keeps books that link to each other from being followed
 * forever. A document that cannot be read is passed over and the walk goes on.
 */
#include "lessonbook/model/overview.h"

#include <sys/stat.h>

#include <algorithm>

#include <QColor>
#include <QTextCursor>

#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/itempaths.h"
#include "common/messages/messages.h"

namespace lessonbook {

namespace {

// The limit handed to ReadWholeFile, 256 times 1,048,576 or 268,435,456 bytes. The cast comes
// before the shift, so that the shift is done in size_t.
constexpr size_t MaxDocumentBytes = size_t(256) << 20;

QString Q(const std::string& modelText) { return richtext::FromModel(modelText); }

// stat follows symbolic links, so a link to a regular file counts. A folder, a device, a missing
// file and an empty name all give false.
bool IsFile(const std::string& modelPath) {
    struct stat st {};
    const std::string p = codec::ToUtf8(modelPath);
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A document from a file; null when it cannot be read.
std::unique_ptr<richtext::Document> ReadDocumentFile(const std::string& modelPath, bool* rtf = nullptr) {
    try {
        const std::vector<uint8_t> bytes = stream::ReadWholeFile(codec::ToUtf8(modelPath), MaxDocumentBytes);
        // The format is told from the bytes, not from the file name. It is set before the parsing,
        // so the flag means something only when a document comes back.
        if (rtf) *rtf = richtext::IsRtf(bytes.data(), bytes.size());
        return richtext::ReadAny(bytes);
    } catch (const stream::read_error&) {
    } catch (const stream::io_error&) {
    }
    return nullptr;
}

// The block inserted at the end makes the document start in a paragraph of its own; without it its
// first line would join the last paragraph of the view.
void AppendDocument(richtext::Document& view, const richtext::Document& doc) {
    QTextCursor c(&view);
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    richtext::InsertDocument(c, doc);
}

// Holds references only and lives for one WriteBookOverview call. A linked book gets a toverview
// of its own on the same view and visited list.
struct toverview {
    const toverviewoptions& options;
    richtext::Document& view;
    tvisited& visited;
    const tbookformat& format;

    // Writes one item in a fixed order: title, comment, summary line, assignment texts, linked
    // book, then the items below it. The top flag only chooses the reader's title style and is
    // false for everything deeper.
    void Item(const tstartplanning& book, const tstarter& item, bool top) {
        const bool reader = format.reader;
        richtext::AppendParagraph(view, Q(item.title), reader ? (top ? 3 : 4) : 2);
        if (options.comments && item.comment && item.comment->Size() > 0) {
            try {
                const auto doc = richtext::ReadAny(item.comment->Bytes());
                AppendDocument(view, *doc);
            } catch (const stream::read_error&) {
            }
            if (reader) richtext::AppendParagraph(view, "");
        }
        if (options.links && !reader) {
            const std::string summary = Summary(item);
            if (!summary.empty()) richtext::AppendParagraph(view, Q(summary), 0);
        }
        if (options.assignmentTexts) {
            std::vector<const std::string*> texts;
            std::string label = "RVF file ";
            switch (item.kind) {
                case kindStatistics: texts = {&item.statAssignment1, &item.statAssignment2}; break;
                case kindGraphing: texts = {&item.graphAssignment1, &item.graphAssignment2}; label = "RVF file"; break;
                case kindMindMap: texts = {&item.mindMapFile}; label = "RVF file  "; break;
                case kindLesson: texts = {&item.lessonAssignment}; break;
                case kindMap: texts = {&item.mapAssignment}; break;
                default: break;
            }
            for (const std::string* t : texts) {
                const std::string path = ResolveItemPath(book, *t);
                // Tested before anything is written, so an item without a usable local file gets
                // no label either. For kinds with no texts the list is empty and the loop does
                // nothing.
                if (path.empty() || IsItemWebAddress(path) || !IsFile(path)) continue;
                const auto doc = ReadDocumentFile(path);
                // The label follows a successful read, so an unreadable file leaves no trace in
                // the view.
                if (!doc) continue;
                if (!reader) richtext::AppendParagraph(view, Q(label + path), 1);
                AppendDocument(view, *doc);
                if (reader) richtext::AppendParagraph(view, "");
            }
        }
        if (item.kind == kindLessonBook) {
            if (item.bookFile.empty()) return;  // ends the walk of this item
            const std::string path = ResolveItemPath(book, item.bookFile);
            // The nested WriteBookOverview puts the linked book on the list, not this line. With A
            // linking to B and B back to A, A and B are both listed by the time B's link is looked
            // at, so A is not written again.
            if (options.followLinkedBooks && !IsItemWebAddress(path) && IsFile(path) && !WasVisited(visited, path)) {
                if (reader) {
                    richtext::AppendParagraph(view, "");
                    richtext::AppendParagraph(view, "");
                } else {
                    richtext::AppendParagraph(view, Q(rtl::AnsiUpperCase(path)), 0);
                }
                std::unique_ptr<tstartplanning> linked;
                try {
                    linked = LoadBookFile(path, format);
                } catch (const stream::io_error&) {
                }
                // The linked book is null when loading failed with an io_error; the path line
                // above then stands alone. The loaded book is dropped at the end of this block,
                // after its text is in the view.
                if (linked) WriteBookOverview(*linked, options, view, visited, format);
            }
        }
        for (const auto& c : item.children) Item(book, *c, false);
    }

    // The title, a word for the kind, then the file names that are not empty. A statistics item
    // "Mean" with data file "a.dat" and settings file "s.set" gives "Mean TABULON a.dat s.set".
    static std::string Summary(const tstarter& i) {
        std::string s = i.title;
        auto files = [&](std::initializer_list<const std::string*> listed, const std::string& last) {
            for (const std::string* f : listed)
                if (!f->empty()) s += *f + " ";
            s += last;
        };
        switch (i.kind) {
            case kindStatistics:
                s += " TABULON ";
                files({&i.statDataFile, &i.statAssignment1, &i.statAssignment2, &i.statLessonFile}, i.statSettingsFile);
                break;
            case kindGraphing:
                s += " KQ ";
                files({&i.graphDataFile, &i.graphAssignment1, &i.graphAssignment2, &i.graphLessonFile},
                      i.graphSettingsFile);
                break;
            case kindMindMap: s += " IDEAMESH "; files({&i.mindMapFile, &i.mindMapAssignment}, ""); break;
            case kindLesson: s += " QUIZRUN "; files({&i.lessonFile, &i.lessonAssignment}, ""); break;
            case kindMap: s += " MAP "; files({&i.mapFile, &i.mapAssignment}, ""); break;
            case kindAssociatedFile: s += " Association " + i.associatedFile; break;
            case kindMedia: s += " Pictures and sound " + i.mediaFile; break;
            case kindExtraProgram: s += " Extra program " + i.extraProgram + i.extraProgramFile; break;
            // Other kinds drop the title collected so far; the empty result tells Item to write no
            // summary paragraph.
            default: return {};
        }
        return s;
    }
};

// The font goes into the style sheet and also over the whole text, since a family set on the
// characters themselves would outrank the style. Merging leaves size, weight and other character
// properties alone. With an empty name only the background changes.
void Restyle(richtext::Document& doc, const std::string& fontName, int32_t backgroundColour) {
    SetStyleFontNames(doc.Styles(), fontName);
    if (!fontName.empty()) {
        QTextCursor c(&doc);
        c.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFontFamilies({Q(fontName)});
        c.mergeCharFormat(f);
    }
    SetRichViewColor(doc, backgroundColour);
}

}  // namespace

void WriteBookOverview(const tstartplanning& book, const toverviewoptions& options, richtext::Document& view,
                       tvisited& visited, const tbookformat& format) {
    // Listed before the root is looked at, so a book without items also counts as visited.
    visited.push_back(VisitedName(book.fullFileName));
    if (!book.root) return;
    toverview o{options, view, visited, format};
    for (const auto& c : book.root->children) o.Item(book, *c, true);
}

void SetStyleFontNames(richtext::StyleSheet& sheet, const std::string& fontName) {
    if (fontName.empty()) return;
    for (richtext::TextStyle& s : sheet.text) s.format.setFontFamilies({Q(fontName)});
}

void SetRichViewColor(richtext::Document& view, int32_t colour) {
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The masks drop
    // the top byte.
    view.SetBackground(QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
}

// The given book is changed in memory only: its new comments reach the disk when the caller saves
// it. Assignment files and linked books are written during the walk.
std::vector<std::string> ApplyFontAndBackground(tstartplanning& book, bool comments, bool assignmentTexts,
                                                richtext::Document& view, const std::string& fontName,
                                                int32_t textColour, int32_t backgroundColour, bool followLinkedBooks,
                                                tvisited& visited, const tbookformat& format) {
    visited.push_back(VisitedName(book.fullFileName));
    std::vector<std::string> unsaved;
    if (!book.root) return unsaved;
    // A std::function, because the lambda calls itself for the child items.
    std::function<void(tstarter&)> walk = [&](tstarter& item) {
        if (comments && item.comment) {
            try {
                auto doc = richtext::ReadAny(item.comment->Bytes());
                Restyle(*doc, fontName, backgroundColour);
                // Replaced only once reading and restyling have succeeded. The new bytes are in
                // the native format whatever the old ones were, so the RTF flag must be cleared
                // with them.
                item.comment = std::make_unique<tRVF>(richtext::WriteNative(*doc));
                item.commentIsRtf = 0;
            } catch (const stream::read_error&) {
                // A comment that cannot be read stays as it is.
            }
        }
        if (assignmentTexts) {
            std::vector<const std::string*> texts;
            // Other kinds leave the list empty: lesson, mind map and map assignments appear in the
            // overview but are not restyled here.
            if (item.kind == kindStatistics) texts = {&item.statAssignment1, &item.statAssignment2};
            if (item.kind == kindGraphing) texts = {&item.graphAssignment1, &item.graphAssignment2};
            for (const std::string* t : texts) {
                const std::string path = ResolveItemPath(book, *t);
                if (path.empty() || IsItemWebAddress(path) || !IsFile(path)) continue;
                bool rtf = false;
                auto doc = ReadDocumentFile(path, &rtf);
                if (!doc) continue;
                Restyle(*doc, fontName, backgroundColour);
                // Kept in the format it was in, so that its programs still read it.
                try {
                    if (rtf) {
                        const std::string bytes = richtext::WriteRtf(*doc);
                        stream::SaveFileAtomic(codec::ToUtf8(path), bytes.data(), bytes.size());
                    } else {
                        const std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
                        stream::SaveFileAtomic(codec::ToUtf8(path), bytes.data(), bytes.size());
                    }
                } catch (const stream::io_error& e) {
                    // A failed save is noted and the walk continues, so one read-only file does
                    // not stop the rest.
                    unsaved.push_back(common::ErrorText(e));
                }
            }
        }
        if (followLinkedBooks && item.kind == kindLessonBook) {
            const std::string path = ResolveItemPath(book, item.bookFile);
            if (!path.empty() && !IsItemWebAddress(path) && IsFile(path) && !WasVisited(visited, path)) {
                richtext::AppendParagraph(view, Q(path));
                std::unique_ptr<tstartplanning> linked;
                try {
                    linked = LoadBookFile(path, format);
                } catch (const stream::io_error&) {
                }
                if (linked) {
                    // This call lists the linked book as visited and handles the books it links
                    // to, so deeper books are saved before this one. Their errors join this list.
                    for (std::string& e : ApplyFontAndBackground(*linked, comments, assignmentTexts, view, fontName,
                                                                 textColour, backgroundColour, true, visited, format))
                        unsaved.push_back(std::move(e));
                    try {
                        // Needed because the restyled comments are stored inside the linked book,
                        // which is discarded after this block.
                        WriteBook(*linked, format);
                    } catch (const stream::io_error& e) {
                        unsaved.push_back(common::ErrorText(e));
                    }
                }
            }
        }
        for (auto& c : item.children) walk(*c);
    };
    for (auto& c : book.root->children) walk(*c);
    return unsaved;
}

}  // namespace lessonbook
