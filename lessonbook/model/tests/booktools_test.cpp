// The whole-book tools without a window: "Test files" with the program locations, the path tools
// over every item, the program locations made relative, and the reading page's rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/filecheck.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/pathtools.h"
#include "lessonbook/model/readingpage.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

struct tfolder {
    fs::path root = fs::temp_directory_path() / ("booktools_test_" + std::to_string(getpid()));
    tfolder() {
        fs::create_directories(root / "Books");
        fs::create_directories(root / "Data");
        fs::create_directories(root / "bin");
        for (const char* f : {"Books/data.tbn", "Data/f.tbn", "bin/stats", "bin/graphs", "bin/maps"})
            std::ofstream(root / f) << "x";
    }
    ~tfolder() { fs::remove_all(root); }
    std::string Path(const char* rel) const { return (root / rel).string(); }
    std::unique_ptr<tstartplanning> Book() const {
        auto b = NewBook();
        b->root->children.clear();
        b->fileName = "b.lpd";
        b->fullFileName = Path("Books/b.lpd");
        b->folder = Path("Books") + "/";
        return b;
    }
    tguide Guide() const {
        tguide g = NewGuide(Path("bin/folioforge"));
        g.stored[locTABULON] = Path("bin/stats");
        g.stored[locKQ] = Path("bin/graphs");
        g.stored[locKAART] = Path("bin/maps");
        g.stored[locIDEAMESH] = Path("bin/minds");  // not there
        ExpandLocations(g);
        return g;
    }
};

tstarter& Add(tstartplanning& b, int32_t kind, const std::string& title, tstarter* under = nullptr) {
    auto i = tstarter::Create(b);
    i->kind = kind;
    i->title = title;
    auto& list = under ? under->children : b.root->children;
    list.push_back(std::move(i));
    return *list.back();
}

TEST(FileCheck, ProgramLocationsOfTheKindsUsed) {
    tfolder dir;
    common::trecordingsink sink;
    tguide guide = dir.Guide();
    auto book = dir.Book();
    Add(*book, kindStatistics, "Stat").statDataFile = "data.tbn";
    // Everything found: no line.
    EXPECT_TRUE(CheckBookAndPrograms(*book, guide).lines.empty());

    // Only the statistics program missing: one line with the location as stored.
    guide.stored[locTABULON] = "Programs\\gone.exe";
    ExpandLocations(guide);
    EXPECT_EQ(CheckBookAndPrograms(*book, guide).lines,
              std::vector<std::string>{"Program   Programs\\gone.exe   unknown"});
    // An empty location has its own line.
    guide.full[locTABULON].clear();
    EXPECT_EQ(CheckBookAndPrograms(*book, guide).lines, std::vector<std::string>{StatisticsPathUnknown});

    // A mind-map item with a missing program, a map item with its program: the mind map only;
    // the items' missing files come first.
    guide = dir.Guide();
    Add(*book, kindMindMap, "Mind");
    Add(*book, kindMap, "Map").mapFile = "nomap.kaart";
    const tfilecheck check = CheckBookAndPrograms(*book, guide);
    ASSERT_EQ(check.lines.size(), 2u);
    EXPECT_EQ(check.lines[0], "b.lpd  Map     " + dir.Path("Books/nomap.kaart"));
    EXPECT_EQ(check.lines[1], "Program   " + dir.Path("bin/minds") + "   unknown");

    // A map item, then a book without one: the second run asks nothing of the map program.
    guide.full[locKAART].clear();
    EXPECT_EQ(CheckBookAndPrograms(*book, guide).lines.back(), MapPathFails);
    auto plain = dir.Book();
    Add(*plain, kindHeading, "Just text");
    EXPECT_TRUE(CheckBookAndPrograms(*plain, guide).lines.empty());
}

TEST(PathTools, RelativePathsOfEveryItem) {
    tfolder dir;
    auto book = dir.Book();
    tstarter& top = Add(*book, kindStatistics, "Top");
    tstarter& sub = Add(*book, kindStatistics, "Sub", &top);
    for (tstarter* i : {&top, &sub}) {
        i->statDataFile = dir.Path("Data/f.tbn");
        i->statSettingsFile = dir.Path("Data/s.ini");
        i->extraProgram = dir.Path("bin/stats");
        i->bookFile = "http://example.org/x.lpd";
    }
    // "Name inifiles" alone: the two settings files only.
    RelocateItemFiles(*book, false, true, false);
    EXPECT_EQ(sub.statSettingsFile, "..\\Data\\s.ini");
    EXPECT_EQ(sub.statDataFile, dir.Path("Data/f.tbn"));
    EXPECT_EQ(sub.extraProgram, dir.Path("bin/stats"));
    // "Name files": a data file in a sibling folder of the book's; a web address stays.
    RelocateItemFiles(*book, true, false, false);
    EXPECT_EQ(top.statDataFile, "..\\Data\\f.tbn");
    EXPECT_EQ(sub.statDataFile, "..\\Data\\f.tbn");
    EXPECT_EQ(sub.bookFile, "http://example.org/x.lpd");
    RelocateItemFiles(*book, false, false, true);
    EXPECT_EQ(top.extraProgram, "..\\bin\\stats");
}

TEST(PathTools, ProgramLocationsRelativeToTheProgram) {
    tfolder dir;
    tguide guide = dir.Guide();
    guide.stored[locRVF] = "D:\\Editors\\scribwell.exe";  // another drive stays
    guide.stored[locVRAGEN] = "Quizplay";                 // a bare name stays
    guide.stored[locKAART] = dir.Path("Data/f.tbn");      // a folder beside the program's
    RelativeProgramLocations(guide, dir.Path("bin/folioforge"));
    // This machine's separator, so that the stored text matches a path typed or browsed here.
    EXPECT_EQ(guide.stored[locKAART], "../Data/f.tbn");
    EXPECT_EQ(guide.stored[locTABULON], "stats");
    EXPECT_EQ(guide.stored[locIDEAMESH], "minds");
    EXPECT_EQ(guide.stored[locRVF], "D:\\Editors\\scribwell.exe");
    EXPECT_EQ(guide.stored[locVRAGEN], "Quizplay");
    // The relative locations still lead to the programs.
    EXPECT_EQ(guide.Full(locTABULON), dir.Path("bin/stats"));
}

TEST(PathTools, AdaptPaths) {
    tfolder dir;
    struct tcase {
        int mode;
        std::string text;
        int counted;
        std::string data, lesson;  // statDataFile and statLessonFile afterwards
    };
    const tcase cases[] = {
        {adaptAddText, "", 4, "Data\\F.tbn", "l.les"},  // counts every non-empty path, changes none
        {adaptAddText, "X\\", 4, "X\\Data\\F.tbn", "X\\l.les"},
        {adaptRemoveText, "Data\\", 2, "F.tbn", "l.les"},
        {adaptRemoveText, "data\\", 0, "Data\\F.tbn", "l.les"},  // the comparison is exact
        {adaptStrip, "", 2, "F.tbn", "l.les"},                  // a bare name is not counted
        {adaptLowerCase, "", 2, "data\\f.tbn", "l.les"},
        {adaptNone, "X", 0, "Data\\F.tbn", "l.les"},
    };
    for (const tcase& c : cases) {
        auto book = dir.Book();
        tstarter& top = Add(*book, kindStatistics, "Top");
        tstarter& sub = Add(*book, kindStatistics, "Sub", &top);
        for (tstarter* i : {&top, &sub}) {
            i->statDataFile = "Data\\F.tbn";
            i->statLessonFile = "l.les";
            i->mediaFile = "Media\\M.JPG";  // not an adaptable path
        }
        EXPECT_EQ(AdaptBookPaths(*book, c.mode, c.text), c.counted) << c.mode << " " << c.text;
        EXPECT_EQ(sub.statDataFile, c.data) << c.mode;
        EXPECT_EQ(sub.statLessonFile, c.lesson) << c.mode;
        EXPECT_EQ(sub.mediaFile, "Media\\M.JPG");
    }
    EXPECT_EQ(AdaptedCountMessage(17), "17 bestandsnamen zijn aangepast");
}

TEST(ReadingPage, Rules) {
    // A short comment: heading + document + 15; a long one: the pane less the heading.
    EXPECT_EQ(CommentPanelHeight(20, 100, 500, 30, 20), 135);
    EXPECT_EQ(CommentPanelHeight(20, 600, 500, 30, 20), 480);
    EXPECT_EQ(CommentPanelHeight(20, 435, 500, 30, 20), 480);  // 470 is not less than 450
    EXPECT_EQ(PictureRoom(500, 100, 30, 20), 320);

    struct tcase {
        bool item;
        int kind, x;
        bool picture;
        bool hand;
    };
    const tcase cases[] = {
        {true, 1, 50, false, true},   {true, 0, 50, false, false},  {false, 1, 50, false, false},
        {true, 1, 10, false, false},  // on the indent
        {true, 1, 190, false, false}, // where the scroll bar may be
        {true, 1, 190, true, true},   // the picture box shows: the whole row
    };
    for (const tcase& c : cases)
        EXPECT_EQ(HandOverNode(c.item, c.kind, c.x, 20, c.picture, 220, 16), c.hand) << c.kind << " " << c.x;
    EXPECT_STREQ(ReadingHint(true), "Double-click to start item");
    EXPECT_STREQ(ReadingHint(false), "This item gives information");

    // Two clicks within a second open once; the time of the first one is kept.
    double now = 45000.0;
    tjumpgate gate([&] { return now; });
    EXPECT_TRUE(gate.Pass());
    now += 0.5 / 86400;
    EXPECT_FALSE(gate.Pass());
    EXPECT_EQ(gate.lastJumpTime, 45000.0);
    now += 0.6 / 86400;
    EXPECT_TRUE(gate.Pass());
}

}  // namespace
