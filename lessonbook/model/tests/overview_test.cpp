// The overview of a book and the font walk, on documents in memory and small files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QTextBlock>

#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/stream/stream.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/overview.h"
#include "testsupport/guiapp.h"

namespace overview_test {

namespace fs = std::filesystem;
using namespace lessonbook;

// The paragraphs of the view with the text style of their first character.
std::vector<std::pair<std::string, int>> Paragraphs(const richtext::Document& doc) {
    // The book's walks write into a document; this turns it into text and style pairs, so one
    // comparison covers wording, order and style together.
    std::vector<std::pair<std::string, int>> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor at(b);
        // charFormat gives the format of the character before the cursor, so the cursor first
        // steps over one character. In an empty paragraph with another after it, the step lands in
        // the next paragraph and the style is read there.
        at.movePosition(QTextCursor::NextCharacter);
        // intProperty gives 0 for a property that is not set, so a 0 here can also mean that the
        // text carries no style number.
        out.push_back({b.text().toStdString(), at.charFormat().intProperty(richtext::prop::TextStyle)});
    }
    return out;
}

// A scratch folder that lives as long as the object. The process id keeps test programs that run
// at the same time apart, but two Folder objects in one process share the path, and the first one
// destroyed removes it for both.
struct Folder {
    fs::path root = fs::temp_directory_path() / ("overview_test_" + std::to_string(getpid()));
    // Built from root, so root has to be declared first. The closing slash lets file names be
    // appended directly.
    std::string folder = root.string() + "/";
    Folder() { fs::create_directories(root); }
    ~Folder() { fs::remove_all(root); }
    // a1.rvf holding the text, and broken.rvf that is no document; gives a1's bytes.
    std::vector<uint8_t> Documents(const char* text) const {
        richtext::Document doc;
        richtext::AppendParagraph(doc, text);
        const std::vector<uint8_t> native = richtext::WriteNative(doc);
        stream::SaveFileAtomic(folder + "a1.rvf", native.data(), native.size());
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // walk opens it.
        std::ofstream(root / "broken.rvf") << "not a document";
        return native;
    }
};

// Builds First with the child Self, then Second beside First. Self links to the book's own file
// name. The book exists in memory only; the caller has to write it before the link has a file to
// lead to.
std::unique_ptr<tstartplanning> SelfLinkingBook(const Folder& f, const tbookformat& format) {
    auto b = NewBook(format);
    b->fullFileName = f.folder + "self.lpd";
    b->fileName = "self.lpd";
    b->folder = f.folder;
    b->root->children[0]->title = "First";
    auto child = tstarter::Create(*b);
    child->title = "Self";
    child->kind = kindLessonBook;
    child->bookFile = "self.lpd";
    // The child's fields are filled in before this line because the move leaves the local pointer
    // empty.
    b->root->children[0]->children.push_back(std::move(child));
    auto second = tstarter::Create(*b);
    second->title = "Second";
    b->root->children.push_back(std::move(second));
    return b;
}

TEST(Overview, TitlesInTheirStylesAndLinkedBooksOnce) {
    Folder f;
    for (const tbookformat* format : {&FolioforgeFormat(), &FoliantoFormat()}) {
        auto book = SelfLinkingBook(f, *format);
        // The file has to exist before the overviews are made. Without it, the link would stay
        // unfollowed merely for want of a file, and the count of "First" would prove nothing.
        WriteBook(*book, *format);
        richtext::Document plain;
        tvisited visited;
        WriteBookOverview(*book, {}, plain, visited, *format);
        const bool reader = format->reader;
        // The reader's format steps the style with the depth, 3 at the top level and 4 for Self
        // below it; the other format gives 2 to all three titles.
        EXPECT_EQ(Paragraphs(plain), (std::vector<std::pair<std::string, int>>{
                                         {"First", reader ? 3 : 2}, {"Self", reader ? 4 : 2}, {"Second", reader ? 3 : 2}}));
        toverviewoptions all{true, true, true, true};
        richtext::Document followed;
        // Emptied so that the size checked below counts the second walk alone.
        visited.clear();
        WriteBookOverview(*book, all, followed, visited, *format);
        int firsts = 0;
        // Each comparison adds 1 or 0. Following the link to itself would bring the title in again
        // and make the sum 2.
        for (const auto& [text, style] : Paragraphs(followed)) firsts += text == "First";
        EXPECT_EQ(firsts, 1);  // the link to itself is not followed
        EXPECT_EQ(visited.size(), 1u);
    }
}

TEST(Overview, SummaryLinesAndAssignmentTexts) {
    Folder f;
    const std::vector<uint8_t> native = f.Documents("Assignment text");
    auto book = NewBook();
    book->folder = f.folder;
    tstarter& item = *book->root->children[0];
    item.title = "Stat";
    item.kind = kindStatistics;
    item.statDataFile = "d.tbn";
    item.statAssignment1 = "a1.rvf";
    item.statAssignment2 = "broken.rvf";
    item.statSettingsFile = "s.ini";
    // The comment holds the same bytes as a1.rvf, which is why "Assignment text" is expected
    // twice: once under the title and once under the line naming the file.
    item.comment = std::make_unique<tRVF>(native);
    richtext::Document view;
    tvisited visited;
    WriteBookOverview(*book, {true, true, false, true}, view, visited);
    std::vector<std::string> texts;
    for (const auto& [t, s] : Paragraphs(view)) texts.push_back(t);
    // broken.rvf is still named in the summary line, but gets neither an "RVF file" line nor a
    // text, and the walk goes on without it.
    EXPECT_EQ(texts, (std::vector<std::string>{"Stat", "Assignment text", "Stat TABULON d.tbn a1.rvf broken.rvf s.ini",
                                               "RVF file " + f.folder + "a1.rvf", "Assignment text"}));
}

TEST(Overview, FontAndBackgroundEverywhere) {
    Folder f;
    const std::vector<uint8_t> native = f.Documents("Assignment");
    auto book = NewBook();
    book->folder = f.folder;
    tstarter& item = *book->root->children[0];
    item.kind = kindStatistics;
    item.statAssignment1 = "a1.rvf";
    item.statAssignment2 = "broken.rvf";
    // The nine bytes of a small RTF text, listed singly so that no closing zero gets in. With
    // commentIsRtf at 1, the walk has to convert the comment to the native form, which is why the
    // flag is expected to be 0 afterwards and ReadNative is used on the result.
    item.comment = std::make_unique<tRVF>(std::vector<uint8_t>{'{', '\\', 'r', 't', 'f', '1', ' ', 'x', '}'});
    item.commentIsRtf = 1;
    richtext::Document view;
    tvisited visited;
    ApplyFontAndBackground(*book, true, true, view, "Arial", 0xff, 0x00ccbbaa, true, visited);
    EXPECT_EQ(item.commentIsRtf, 0);
    auto comment = richtext::ReadNative(item.comment->Bytes());
    // The colour number holds red in its lowest byte: 0x00ccbbaa gives red 0xaa, green 0xbb and
    // blue 0xcc.
    EXPECT_EQ(comment->Background(), QColor(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(comment->Styles().text[0].format.fontFamilies().toStringList(), QStringList{"Arial"});
    // Read back from the disk, because the walk has to rewrite the assignment file itself: the
    // background is new while the text stays the same.
    auto a1 = richtext::ReadNative(stream::ReadWholeFile(f.folder + "a1.rvf", 1 << 20));
    EXPECT_EQ(a1->Background(), QColor(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(a1->toPlainText().toStdString(), "Assignment");
    std::ifstream broken(f.root / "broken.rvf");
    std::string kept;
    std::getline(broken, kept);
    EXPECT_EQ(kept, "not a document");  // skipped, untouched
}

}  // namespace overview_test
