// Walks over a book: the file check with its lines, gathering for a package, relative paths and
// the bulk edits of file names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/walks.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

// A folder of small files, made by the constructor and removed with its contents by the
// destructor. It has to outlive the calls that look for files in it.
struct Books {
    fs::path root = fs::temp_directory_path() / ("walks_test_" + std::to_string(getpid()));
    std::string folder = root.string() + "/";
    Books() {
        // Creates the root on the way to "sub", so both exist before the files are written.
        fs::create_directories(root / "sub");
        // Each file holds the single byte "x"; the size of 1 checked in GatheringFiles comes from
        // here.
        for (const char* f : {"data.tbn", "sub/d.tbn", "a1.rvf", "pic.jpg", "map.kaart"}) std::ofstream(root / f) << "x";
    }
    ~Books() { fs::remove_all(root); }
    std::unique_ptr<tstartplanning> Book(const std::string& name) const {
        auto b = NewBook();
        // NewBook starts with an item of its own. It is dropped so that children[0] is the first
        // item added by a test and no extra item takes part in the walks.
        b->root->children.clear();
        b->fileName = name;
        b->fullFileName = folder + name;
        b->folder = folder;
        return b;
    }
    static tstarter& Add(tstartplanning& b, int32_t kind, const std::string& title) {
        auto i = tstarter::Create(b);
        i->kind = kind;
        i->title = title;
        b.root->children.push_back(std::move(i));
        // The reference is to the item, not to its slot in the vector, so it stays good when later
        // calls make the vector grow. The tests rely on this when they keep several items at hand.
        return *b.root->children.back();
    }
};

TEST(Walks, FileCheckLines) {
    Books books;
    common::trecordingsink sink;
    auto book = books.Book("one.lpd");
    tstarter& stat = Books::Add(*book, kindStatistics, "Stat");
    // data.tbn exists, so only the assignment of this item gives a line.
    stat.statDataFile = "data.tbn";
    stat.statAssignment1 = "gone.rvf";
    tstarter& graph = Books::Add(*book, kindGraphing, "Graph");
    graph.graphDataFile = "Data\\none.grf";
    // A web address is not looked up as a file and gives no line.
    Books::Add(*book, kindAssociatedFile, "Page").associatedFile = "http://x.org/a";
    Books::Add(*book, kindAssociatedFile, "Lost").associatedFile = "lost.doc";
    Books::Add(*book, kindMedia, "No media");
    // The file on disk is pic.jpg. No line is expected, so the check finds a file whose name
    // differs only in case.
    Books::Add(*book, kindMedia, "Media").mediaFile = "PIC.JPG";
    Books::Add(*book, kindExtraProgram, "No program");
    tstarter& extra = Books::Add(*book, kindExtraProgram, "Extra");
    extra.extraProgram = "missing.exe";
    extra.extraProgramFile = "nofile.txt";
    Books::Add(*book, kindMindMap, "Mind").mindMapFile = "m.mm";
    tstarter& map = Books::Add(*book, kindMap, "Map");
    map.mapFile = "map.kaart";
    map.mapAssignment = "ma.rvf";
    Books::Add(*book, kindLessonBook, "Link").bookFile = "nobook.lpd";
    // Added last but placed under Stat. Its line comes second, right after its parent's, because
    // the walk goes down into an item's children before it moves to the next item.
    book->root->children[0]->children.push_back(tstarter::Create(*book));
    tstarter& child = *book->root->children[0]->children[0];
    child.kind = kindLesson;
    child.title = "Child";
    child.lessonAssignment = "la.rvf";

    std::vector<std::string> lines;
    tvisited visited;
    tkindsseen seen;
    CheckBookFiles(*book, lines, visited, seen);
    const std::string f = books.folder;
    // The comparison is exact down to the spaces, and their number varies: six after "Stat", four
    // before missing.exe, five before nofile.txt. Assignments, the mind map and the linked book
    // are shown with the folder in front, the other names as they stand in the item. The line for
    // "No media" carries no book name.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "one.lpd  Stat      " + f + "gone.rvf",
                         "one.lpd  Child      " + f + "la.rvf",
                         "one.lpd  Graph      Data\\none.grf",
                         "one.lpd  Lost      lost.doc",
                         "No media Missing information",
                         "one.lpd  No program Missing information",
                         "one.lpd  Extra    missing.exe",
                         "one.lpd  Extra     nofile.txt",
                         "one.lpd  Mind     " + f + "m.mm",
                         "one.lpd  Map     " + f + "ma.rvf",
                         "one.lpd  Link      " + f + "nobook.lpd",
                     }));
    EXPECT_TRUE(seen.statistics && seen.graphing && seen.mindMap && seen.lesson && seen.map);
    EXPECT_FALSE(seen.survey);
    // Names are kept in upper case with their full path. The missing nobook.lpd does not get in.
    EXPECT_EQ(visited, std::vector<std::string>{rtl::AnsiUpperCase(f + "one.lpd")});
    EXPECT_TRUE(sink.messages.empty());

    // The reader's word and its survey program.
    lines.clear();
    visited.clear();
    // With this at 0 and the reader's format, the statistics item sets survey instead of
    // statistics. A new tkindsseen is needed because the first run has already set statistics in
    // the old one.
    stat.useStatistics() = 0;
    tkindsseen readerSeen;
    CheckBookFiles(*book, lines, visited, readerSeen, FoliantoFormat());
    EXPECT_EQ(lines[4], "No media Ontbrekende bestanden");
    EXPECT_TRUE(readerSeen.survey);
    EXPECT_FALSE(readerSeen.statistics);
}

TEST(Walks, LinkedBooksAreCheckedOnce) {
    Books books;
    // one.lpd links to itself and to two.lpd, which links back to one.lpd. A linked book's lines
    // carry the name it was opened by.
    auto one = books.Book("one.lpd");
    Books::Add(*one, kindLessonBook, "Self").bookFile = "one.lpd";
    Books::Add(*one, kindLessonBook, "To two").bookFile = "two.lpd";
    Books::Add(*one, kindMindMap, "Mind one").mindMapFile = "m1.mm";
    WriteBook(*one);
    auto two = books.Book("two.lpd");
    // Spelled in capitals to show that the way back to one.lpd is recognised whatever the case.
    Books::Add(*two, kindLessonBook, "Back").bookFile = "ONE.LPD";
    Books::Add(*two, kindMindMap, "Mind two").mindMapFile = "m2.mm";
    WriteBook(*two);

    std::vector<std::string> lines;
    tvisited visited;
    tkindsseen seen;
    CheckBookFiles(*one, lines, visited, seen);
    // The line from two.lpd comes first because a link is followed at its own place, before the
    // item "Mind one" after it. The links back to one.lpd add no lines.
    EXPECT_EQ(lines, (std::vector<std::string>{books.folder + "two.lpd  Mind two     " + books.folder + "m2.mm",
                                               "one.lpd  Mind one     " + books.folder + "m1.mm"}));
    EXPECT_EQ(visited.size(), 2u);
}

TEST(Walks, GatheringFiles) {
    Books books;
    auto book = books.Book("b.lpd");
    // Written while still empty, so that b.lpd itself can be gathered. The items added below exist
    // in memory only, and the walk takes them from there.
    WriteBook(*book);
    tstarter& stat = Books::Add(*book, kindStatistics, "Stat");
    // This name yields no entry in the list.
    stat.statDataFile = "..\\d.tbn";
    stat.statSettingsFile = "sub\\d.tbn";
    // The spaces around the name are dropped: the entry is "a1.rvf".
    stat.statAssignment1 = " a1.rvf ";
    stat.statAssignment2 = "missing.rvf";
    tstarter& map = Books::Add(*book, kindMap, "Map");
    map.mapFile = "map.kaart";
    map.mapAssignment = "nomap.rvf";  // missing: left out, no error
    Books::Add(*book, kindMap, "Map again").mapFile = "map.kaart";
    Books::Add(*book, kindMedia, "Media").mediaFile = "pic.jpg";
    const tgathered list = GatherBookFiles(*book);
    std::vector<std::string> names, folders;
    for (const auto& [name, record] : list) {
        names.push_back(name);
        folders.push_back(record.folder);
    }
    // The assignment comes before the settings file, although it was filled in later here, and
    // map.kaart appears once for two items.
    EXPECT_EQ(names, (std::vector<std::string>{"b.lpd", "a1.rvf", "sub\\d.tbn", "map.kaart", "pic.jpg"}));
    // The folder is the part of the name up to and including its last backslash, empty for a file
    // beside the book.
    EXPECT_EQ(folders, (std::vector<std::string>{"", "", "sub\\", "", ""}));
    EXPECT_EQ(list[3].second.size, 1);
}

TEST(Walks, RelativePathsAndBulkEdits) {
    // Both share C:\Books\; one step up leaves Year1, and Data\f follows. The book's file name at
    // the end of the first path does not count as a folder.
    EXPECT_EQ(MakeRelativePath("C:\\Books\\Year1\\b.lpd", "C:\\Books\\Data\\f"), "..\\Data\\f");
    EXPECT_EQ(MakeRelativePath("C:\\Books\\Year1\\b.lpd", "c:\\books\\year1\\f.tbn"), "f.tbn");
    auto book = NewBook();
    book->fullFileName = "C:\\Books\\Year1\\b.lpd";
    tstarter item;
    item.statDataFile = "C:\\Books\\Data\\x.tbn";
    item.statSettingsFile = "C:\\Books\\Year1\\s.ini";
    item.extraProgram = "C:\\Tools\\p.exe";
    item.mediaFile = "http://x.org/m.mp3";
    item.mapFile = "rel\\m.kaart";
    // The second flag decides on the settings file: false leaves its full path here, and the later
    // call with only that flag set shortens it to s.ini. The program needs two steps up, out of
    // Year1 and Books. Web addresses and names that are already relative stay as they are.
    RelocateItemPaths(item, *book, true, false, true);
    EXPECT_EQ(item.statDataFile, "..\\Data\\x.tbn");
    EXPECT_EQ(item.statSettingsFile, "C:\\Books\\Year1\\s.ini");
    EXPECT_EQ(item.extraProgram, "..\\..\\Tools\\p.exe");
    EXPECT_EQ(item.mediaFile, "http://x.org/m.mp3");
    EXPECT_EQ(item.mapFile, "rel\\m.kaart");
    RelocateItemPaths(item, *book, false, true, false);
    EXPECT_EQ(item.statSettingsFile, "s.ini");

    tstarter e;
    e.statDataFile = "Data\\a.TBN";
    e.bookFile = "data\\B.lpd";
    e.mediaFile = "Data\\m.wav";  // not one of the seventeen
    int n = 0;
    RemovePathPrefix(e, "Data\\", n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.statDataFile, "a.TBN");
    EXPECT_EQ(e.bookFile, "data\\B.lpd");  // the comparison is exact
    // Set back to 0 before each edit, so that each check sees the count of that edit alone.
    n = 0;
    AddPathPrefix(e, "P\\", n);
    // Empty fields get no prefix: only the data file and the book file are counted. The latter
    // becomes P\data\B.lpd, which StripFolders then cuts to B.lpd.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e.statDataFile, "P\\a.TBN");
    n = 0;
    StripFolders(e, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e.bookFile, "B.lpd");
    n = 0;
    LowerCaseNames(e, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e.statDataFile, "a.tbn");
    EXPECT_EQ(e.mediaFile, "Data\\m.wav");
    EXPECT_EQ(BulkFileFields().size(), 17u);
}

}  // namespace
