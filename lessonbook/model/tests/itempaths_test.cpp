// The items' paths: stored Windows paths resolved on this machine against the book's folder,
// names found without regard to case, relative paths, read-only marking and file records.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "lessonbook/model/book.h"
#include "lessonbook/model/itempaths.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

// A book folder with data/X.TBN, Sub/Deeper/y.les and www.x.nl, under a folder that is not the
// process's current one.
struct BookFolder {
    fs::path root = fs::temp_directory_path() / ("itempaths_test_" + std::to_string(getpid()));
    std::string folder = root.string() + "/";
    BookFolder() {
        fs::create_directories(root / "data");
        fs::create_directories(root / "Sub" / "Deeper");
        for (const char* f : {"data/X.TBN", "Sub/Deeper/y.les", "www.x.nl", "plain.rvf"})
            std::ofstream(root / f) << "x";
    }
    ~BookFolder() { fs::remove_all(root); }
    std::string At(const std::string& relative) const { return (root / relative).string(); }
};

mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

}  // namespace

TEST(ItemPaths, ResolveItemPath) {
    BookFolder b;
    struct tcase {
        std::string path, prefix, want;
    };
    const std::vector<tcase> cases = {
        {"", "Prefix\\", ""},
        {"HTTP://host\\a\\b.tbn", "Prefix\\", "HTTP://host/a/b.tbn"},
        {"https://host/a.tbn", "", "https://host/a.tbn"},
        {"Data\\x.tbn", "", b.At("data/X.TBN")},
        {"data/X.TBN", "", b.At("data/X.TBN")},
        {"x.tbn", "DATA\\", b.At("data/X.TBN")},
        {"sub\\deeper\\Y.LES", "", b.At("Sub/Deeper/y.les")},
        {"Sub\\Other\\..\\Deeper\\y.les", "", b.At("Sub/Deeper/y.les")},
        // A name found nowhere keeps what it was given below the first missing folder.
        {"Data\\Missing\\z.tbn", "", b.At("data/Missing/z.tbn")},
        {"nothing.tbn", "", b.At("nothing.tbn")},
        {"/elsewhere/a.tbn", "", "/elsewhere/a.tbn"},
        {"C:\\Books\\a.tbn", "", "C:/Books/a.tbn"},
        // A prefix that is a web address makes the whole path one.
        {"books\\a.lpd", "http://server\\share\\", "http://server/share/books/a.lpd"},
    };
    for (const tcase& c : cases) EXPECT_EQ(ResolveItemPath(c.path, c.prefix, b.folder), c.want) << c.path;

    tstartplanning book;
    book.folder = b.folder;
    book.pathPrefix = "data\\";
    EXPECT_EQ(ResolveItemPath(book, "x.TBN"), b.At("data/X.TBN"));
    EXPECT_TRUE(ItemFileExists("X.tbn", "Data/", b.folder));
    EXPECT_FALSE(ItemFileExists("Data", "", b.folder));  // a folder is no file
    EXPECT_FALSE(ItemFileExists("http://host/x.tbn", "", b.folder));
    EXPECT_FALSE(ItemFileExists("", "", b.folder));
    tstarter item;
    item.extraProgramFile = "PLAIN.RVF";
    EXPECT_EQ(ExpandItemFileName(item, b.folder), b.At("plain.rvf"));
}

TEST(ItemPaths, SetItemFilesReadOnlyChangesOnlyTheWriteBits) {
    BookFolder b;
    for (const char* f : {"data/X.TBN", "Sub/Deeper/y.les", "www.x.nl", "plain.rvf"}) ::chmod(b.At(f).c_str(), 0664);
    tstartplanning book;
    book.folder = b.folder;
    book.root = std::make_unique<tstarter>();
    auto item = std::make_unique<tstarter>();
    item->statDataFile = "Data\\x.tbn";
    item->mediaFile = "WWW.x.nl";      // a web site, whatever the case
    item->bookFile = "Sub\\\\plain.rvf";  // doubled backslashes: skipped
    item->mapFile = "missing.map";
    item->extraProgram = "plain.rvf";  // the program is never touched
    auto child = std::make_unique<tstarter>();
    child->graphLessonFile = "sub/deeper/y.les";
    child->associatedFile = "//server/plain.rvf";
    item->children.push_back(std::move(child));
    book.root->children.push_back(std::move(item));

    SetFilesReadOnly(book, true);
    EXPECT_EQ(Mode(b.At("data/X.TBN")), 0444u);
    EXPECT_EQ(Mode(b.At("Sub/Deeper/y.les")), 0444u);
    EXPECT_EQ(Mode(b.At("www.x.nl")), 0664u);
    EXPECT_EQ(Mode(b.At("plain.rvf")), 0664u);
    SetFilesReadOnly(book, false);
    EXPECT_EQ(Mode(b.At("data/X.TBN")), 0644u);
    EXPECT_EQ(Mode(b.At("Sub/Deeper/y.les")), 0644u);
}

TEST(ItemPaths, MakeRelativePath) {
    struct tcase {
        std::string base, target, want;
    };
    const std::vector<tcase> cases = {
        {"C:\\Books\\Year1\\book.lpd", "C:\\Books\\Data\\x.tbn", "..\\Data\\x.tbn"},
        {"C:\\Books\\Year1\\book.lpd", "c:\\books\\year1\\x.tbn", "x.tbn"},
        {"C:\\Books\\Year1\\book.lpd", "C:\\Books\\Year1\\Sub\\x.tbn", "Sub\\x.tbn"},
        {"C:\\Books\\Year1\\book.lpd", "D:\\Books\\x.tbn", "D:\\Books\\x.tbn"},
        {"C:\\Books\\book.lpd", "http://host/x.tbn", "http://host/x.tbn"},
        {"/home/t/Books/Year1/book.lpd", "/home/t/Books/Data/x.tbn", "..\\Data\\x.tbn"},
        {"/home/t/Books/Year1/book.lpd", "/srv/x.tbn", "..\\..\\..\\..\\srv\\x.tbn"},
        {"/home/t/Books/", "/home/t/Books/x.tbn", "x.tbn"},
    };
    for (const tcase& c : cases) EXPECT_EQ(MakeRelativePath(c.base, c.target), c.want) << c.target;
}

TEST(ItemPaths, FileRecord) {
    BookFolder b;
    std::ofstream(b.At("data/X.TBN")) << "twelve bytes";
    const tbestand r = tbestand::Create(b.At("data/X.TBN"), b.At("book.lpd"));
    EXPECT_EQ(r.name, "X.TBN");
    EXPECT_EQ(r.folder, "data\\");
    EXPECT_EQ(r.size, 12);
    // The date is the last-write time as a day number of today's calendar, to the second.
    const auto now = std::chrono::system_clock::now();
    const double today = double(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count()) /
                             86400.0 + 25569.0;
    EXPECT_NEAR(r.date, today, 1.0);
    EXPECT_EQ(tbestand::Create(b.At("plain.rvf"), b.At("book.lpd")).folder, "");
    EXPECT_THROW(tbestand::Create(b.At("none.tbn"), b.At("book.lpd")), stream::io_error);
}
