// Starting items: the command lines the started programs parse, the argument lists that are
// really started (in the book's folder, never through a shell), the argument files, and the
// launch on the reading tree with the window's side recorded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/shell/shell.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/launch.h"

namespace launch_test {

namespace fs = std::filesystem;
using namespace lessonbook;

// A program folder with our programs beside the lesson-book program, and a book folder with a
// data file, a picture, a script and a second book.
struct Place {
    // Members are initialised in the order they are declared, and bin, books and folder are built
    // from root, so root has to stay first. The process number keeps test runs at the same time
    // out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("launch_test_" + std::to_string(getpid()));
    fs::path bin = root / "bin";
    // The blank in the folder name is deliberate in its effect: every resolved path below it needs
    // quotes in a command line and none in an argument list.
    fs::path books = root / "My books";
    // Ends in a slash because the tests append bare file names to it.
    std::string folder = books.string() + "/";
    Place() {
        fs::create_directories(bin);
        fs::create_directories(books);
        for (const char* p : {"tabulon", "curvello", "quizwright", "zelvosurvey.exe"}) Touch(bin / p);
        for (const char* f : {"data.tbn", "a b.rvf", "pic.jpg", "notes.txt", "start.desktop", "q\"uote.tbn"})
            Touch(books / f);
        Touch(books / "run.sh");
        // The execute bit is what sets run.sh apart from the plain files here; the document tests
        // expect it to be refused.
        fs::permissions(books / "run.sh", fs::perms::owner_all);
        // A real book on disk, written through WriteBook, for the link test to open; its first
        // title is how that test recognises it.
        auto linked = NewBook();
        linked->root->children[0]->title = "Linked item";
        linked->fullFileName = (books / "linked.lpd").string();
        WriteBook(*linked);
    }
    ~Place() { fs::remove_all(root); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    // The guide is given the path of the lesson-book program, and the tests expect the other
    // programs in that same folder. No file called folioforge is made in bin.
    tguide Guide(const tbookformat& format = FolioforgeFormat()) const {
        return NewGuide((bin / "folioforge").string(), format);
    }
    // The book exists in memory only; book.lpd is not written. Its folder is what stored names
    // such as data.tbn are resolved against.
    std::unique_ptr<tstartplanning> Book(const tbookformat& format = FolioforgeFormat()) const {
        auto b = NewBook(format);
        b->folder = folder;
        b->fullFileName = folder + "book.lpd";
        return b;
    }
    std::string Bin(const std::string& name) const { return (bin / name).string(); }
};

// Sets nothing but the kind, so the other fields keep the defaults of a new item. Those are where
// L23, W40, T15 and H35 in the expected lines come from.
std::unique_ptr<tstarter> Item(const tstartplanning& book, int32_t kind) {
    auto i = tstarter::Create(book);
    i->kind = kind;
    return i;
}

// Blanks at the ends are cut first, and quotes come only if a blank is left inside, so a text of
// blanks becomes empty and not a pair of quotes. The file name of an address is what follows the
// last slash of either kind, which is nothing when the address ends in one.
TEST(Launch, QuoteIfBlank) {
    EXPECT_EQ(QuoteIfBlank("  C:\\My books\\a.tbn  "), "\"C:\\My books\\a.tbn\"");
    EXPECT_EQ(QuoteIfBlank("a.tbn"), "a.tbn");
    EXPECT_EQ(QuoteIfBlank(""), "");
    EXPECT_EQ(QuoteIfBlank("   "), "");
    EXPECT_EQ(UrlFileName("https://example.org/books/year1.lpd"), "year1.lpd");
    EXPECT_EQ(UrlFileName("http:\\\\host\\b.lpd"), "b.lpd");
    EXPECT_EQ(UrlFileName("plain.lpd"), "plain.lpd");
    EXPECT_EQ(UrlFileName("https://example.org/"), "");
}

// Command line and argument list of each kind, from a new book's item with a few fields set.
TEST(Launch, CommandLinesAndArgumentListsByKind) {
    Place place;
    const tguide guide = place.Guide();
    auto book = place.Book();
    const std::string tab = place.Bin("tabulon"), cur = place.Bin("curvello"), data = place.folder + "data.tbn";
    // Has an opening quote and no closing one; the case that uses it adds the file name and the
    // closing quote.
    const std::string quotedFolder = "\"" + place.folder;
    // The two expectations differ on purpose: line is the text with its quotes and the blanks of
    // empty fields, args the separate arguments without either.
    struct Case {
        const char* what;
        int32_t kind;
        std::function<void(tstarter&)> set;
        std::string line;
        std::vector<std::string> args;
    };
    // Statistics and graphing lines have six fields before the position, and an empty one still
    // leaves its blank: with all six empty there are seven blanks before L23. In the hidden
    // assignment case "0" is field one, fields two to four are empty, so four blanks lead to the
    // second assignment in field five. The argument list drops empty fields. Zero is not treated
    // alike: statistics module 0 is passed as "0", graphing module 0 is left out, and height 0 is
    // left out for a map but gives H0 for a mind map. A position of -1 is left out.
    const std::vector<Case> cases = {
        {"statistics, module and data file", kindStatistics,
         [](tstarter& i) { i.statModule = 1000; i.statDataFile = "data.tbn"; },
         tab + " 1000 " + QuoteIfBlank(data) + "     L23 W40 T15 H35 TOONINFO",
         {"1000", data, "L23", "W40", "T15", "H35", "TOONINFO"}},
        {"statistics without module or files", kindStatistics, [](tstarter&) {},
         tab + "       L23 W40 T15 H35 TOONINFO", {"L23", "W40", "T15", "H35", "TOONINFO"}},
        {"statistics module 0, hidden assignment", kindStatistics,
         [](tstarter& i) { i.statModule = 0; i.showAssignment = 0; i.assignTop = -1; i.statAssignment2 = "a b.rvf"; },
         tab + " 0    " + quotedFolder + "a b.rvf\"  L23 W40 H35 NOSHOW TOONINFO",
         {"0", place.folder + "a b.rvf", "L23", "W40", "H35", "NOSHOW", "TOONINFO"}},
        {"graphing module 0", kindGraphing, [](tstarter&) {},
         cur + "       L23 W40 T15 H35 TOONINFO", {"L23", "W40", "T15", "H35", "TOONINFO"}},
        {"graphing module 1", kindGraphing, [](tstarter& i) { i.graphModule = 1; },
         cur + " 1      L23 W40 T15 H35 TOONINFO", {"1", "L23", "W40", "T15", "H35", "TOONINFO"}},
        {"map, no number, level 0, height 0", kindMap, [](tstarter& i) { i.assignHeight = 0; },
         guide.Full(locKAART) + "   P3 L23 W40 T15", {"P3", "L23", "W40", "T15"}},
        {"map with number and level", kindMap,
         [](tstarter& i) { i.mapNumber = 4; i.mapLevel = 2; i.mapFile = "m.kaart"; },
         guide.Full(locKAART) + " " + QuoteIfBlank(place.folder + "m.kaart") + "  4 P3 LEVEL2 L23 W40 T15 H35",
         {place.folder + "m.kaart", "4", "P3", "LEVEL2", "L23", "W40", "T15", "H35"}},
        {"mind map", kindMindMap, [](tstarter& i) { i.assignHeight = 0; },
         guide.Full(locIDEAMESH) + "   L23 W40 T15 H0", {"L23", "W40", "T15", "H0"}},
        // The lesson player by default is Quizwright's player-only start.
        {"lesson", kindLesson, [](tstarter& i) { i.lessonFile = "x.les"; },
         place.Bin("quizwright") + " PLAY " + QuoteIfBlank(place.folder + "x.les") + "  L23 W40 T15 H35",
         {"PLAY", place.folder + "x.les", "L23", "W40", "T15", "H35"}},
        {"picture with a blank", kindAssociatedFile, [](tstarter& i) { i.associatedFile = " my pic.jpg "; },
         "\"my pic.jpg\"", {}},
        {"a quote stays inside its argument", kindStatistics,
         [](tstarter& i) { i.statModule = 5; i.statDataFile = "q\"uote.tbn"; i.assignLeft = i.assignWidth = -1; },
         tab + " 5 " + QuoteIfBlank(place.folder + "q\"uote.tbn") + "     T15 H35 TOONINFO",
         {"5", place.folder + "q\"uote.tbn", "T15", "H35", "TOONINFO"}},
        {"heading", kindHeading, [](tstarter&) {}, "", {}},
        {"linked book", kindLessonBook, [](tstarter& i) { i.bookFile = "linked.lpd"; }, "", {}},
    };
    for (const Case& c : cases) {
        auto item = Item(*book, c.kind);
        c.set(*item);
        EXPECT_EQ(BuildCommandLine(*item, *book, guide), c.line) << c.what;
        const targumentlist list = BuildArgumentList(*item, *book, guide);
        EXPECT_EQ(list.arguments, c.args) << c.what;
        // The heading, the linked book and the picture expect no arguments, and for those the
        // program is not checked.
        if (!c.args.empty()) {
            EXPECT_FALSE(list.program.empty()) << c.what;
        }
    }
}

TEST(Launch, ReaderStartsTheSurveyProgramWithoutPositionInfo) {
    Place place;
    // Guide, book and item all get the reader's format here; the item's defaults and the programs'
    // locations both depend on it.
    const tguide guide = place.Guide(FoliantoFormat());
    auto book = place.Book(FoliantoFormat());
    auto item = tstarter::Create(*book, FoliantoFormat());
    item->kind = kindStatistics;
    item->statModule = 1000;
    item->statDataFile = "data.tbn";
    // The same fields as in the first statistics case of the test above, but without TOONINFO at
    // the end.
    const std::string rest = " 1000 " + QuoteIfBlank(place.folder + "data.tbn") + "     L23 W40 T15 H35";
    EXPECT_EQ(BuildCommandLine(*item, *book, guide), place.Bin("tabulon") + rest);
    // The flag alone switches the program: a new reader item starts tabulon, and with 0 the same
    // arguments go to zelvosurvey.exe.
    item->useStatistics() = 0;
    EXPECT_EQ(BuildCommandLine(*item, *book, guide), place.Bin("zelvosurvey.exe") + rest);
    const targumentlist list = BuildArgumentList(*item, *book, guide);
    EXPECT_EQ(list.program, place.Bin("zelvosurvey.exe"));
    EXPECT_EQ(list.arguments, (std::vector<std::string>{"1000", place.folder + "data.tbn", "L23", "W40", "T15", "H35"}));
    item->kind = kindGraphing;
    EXPECT_EQ(BuildCommandLine(*item, *book, guide).find("TOONINFO"), std::string::npos);
    // This kind has no command line at all in the reader, so the result is empty and not a program
    // name without arguments.
    item->kind = kindMath4All;
    EXPECT_EQ(BuildCommandLine(*item, *book, guide), "");
}

TEST(Launch, ArgumentFilesAndTheEditor) {
    Place place;
    const tguide guide = place.Guide();
    auto book = place.Book();
    auto item = Item(*book, kindStatistics);
    item->statModule = 0;
    // Argument files keep the path as it is stored, backslashes and case included, where command
    // lines hold the resolved one.
    item->statDataFile = "Data\\x.tbn";
    item->statSettingsFile = "s.ini";
    // Height 0 drops the H entry, so the lines below end at T15.
    item->assignHeight = 0;
    EXPECT_EQ(ArgumentFileLines(*item), (std::vector<std::string>{"0", "Data\\x.tbn", "s.ini", "L23", "W40", "T15"}));
    // The statistics fields stay filled while the kind changes, which shows that the kind decides
    // what is written: x.tbn and s.ini disappear from the lines. Module 0 is written for
    // statistics but not for graphing.
    item->kind = kindGraphing;
    item->graphModule = 0;
    item->graphLessonFile = "l.les";
    EXPECT_EQ(ArgumentFileLines(*item), (std::vector<std::string>{"l.les", "L23", "W40", "T15"}));
    item->kind = kindMap;
    // A left of -1 means no L entry, so the lines start at W40.
    item->assignLeft = -1;
    EXPECT_EQ(ArgumentFileLines(*item), (std::vector<std::string>{"W40", "T15"}));

    item->statAssignment1 = "a b.rvf";
    item->statAssignment2 = "two.rvf";
    // The last argument picks the first or second assignment. The item is still a map at this
    // point, so the kind does not matter to the editor's command line.
    EXPECT_EQ(EditorCommandLine(*item, *book, guide, 1), guide.Full(locRVF) + " \"" + place.folder + "a b.rvf\"");
    EXPECT_EQ(EditorCommandLine(*item, *book, guide, 2), guide.Full(locRVF) + " " + QuoteIfBlank(place.folder + "two.rvf"));
}

// The window's side of a launch, recorded.
struct Host : tlaunchhost {
    // Handed out by reference to the owning pointer, because a launch may replace the book:
    // opening a linked book puts a new one here and going back restores the former.
    std::unique_ptr<tstartplanning> book;
    // Points into the book's tree and owns nothing. It starts as null, which stands for no
    // selection.
    tstarter* selected = nullptr;
    bool authoring = true;
    bool menu = true;
    // Holds the calls in the order they came, so a test can compare the order as well as the calls
    // themselves.
    std::vector<std::string> calls;
    std::unique_ptr<tstartplanning>& Book() override { return book; }
    tstarter* SelectedItem() override { return selected; }
    bool AuthoringMode() const override { return authoring; }
    bool MenuShown() const override { return menu; }
    void KeepReadingState(tstarter& item) override { calls.push_back("keep " + item.title); }
    void StoreEditedItem() override { calls.push_back("store"); }
    void EnablePageTabs(bool on) override { calls.push_back(std::string("tabs ") + (on ? "on" : "off")); }
    void EnableOpen(bool on) override { calls.push_back(std::string("open ") + (on ? "on" : "off")); }
    void EnableTitles(bool on) override { calls.push_back(std::string("titles ") + (on ? "on" : "off")); }
    void ShowCurrentBook(bool restored) override { calls.push_back(restored ? "show restored" : "show first"); }
    void Beep() override { calls.push_back("beep"); }
    void Warning(const std::string& text) override { calls.push_back("warning " + text); }
    void CloseWindow() override { calls.push_back("close"); }
    void Repaint() override { calls.push_back("repaint"); }
    // Appends to whichever book is current, so after a link has been followed the item goes into
    // the linked book. The item lives on the heap, and the reference stays good when further items
    // are added.
    tstarter& Add(int32_t kind, const std::string& title) {
        auto i = Item(*book, kind);
        i->title = title;
        book->root->children.push_back(std::move(i));
        return *book->root->children.back();
    }
};

// A book in its place, a window, and nothing really started or opened.
struct Scene {
    Place place;
    // Built from place, so it has to be declared after it.
    tguide guide = place.Guide();
    Host host;
    // LaunchItem is not given the two recorders as arguments; they have to exist while it runs for
    // its starts and openings to end up here.
    shell::trecordingstarter started;
    shell::trecordingopener opened;
    Scene() { host.book = place.Book(); }
};

TEST(Launch, ProgramsAndDocuments) {
    Scene scene;
    Place& place = scene.place;
    const tguide& guide = scene.guide;
    Host& host = scene.host;
    shell::trecordingstarter& started = scene.started;
    shell::trecordingopener& opened = scene.opened;

    // The check of host.calls further down also covers this launch: the list is not cleared in
    // between and starts with "keep stat", so a launch without a selection makes no call on the
    // window.
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Nothing);  // nothing selected
    tstarter& stat = host.Add(kindStatistics, "stat");
    stat.statModule = 1000;
    stat.statDataFile = "data.tbn";
    host.selected = &stat;
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Started);
    ASSERT_EQ(started.Started().size(), 1u);
    // The comparison includes the book's folder as the folder the program is started in.
    EXPECT_EQ(started.Started()[0],
              (shell::tstartedprogram{place.Bin("tabulon"),
                                      {"1000", place.folder + "data.tbn", "L23", "W40", "T15", "H35", "TOONINFO"},
                                      place.folder}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"keep stat", "repaint"}));

    host.selected = &host.Add(kindHeading, "heading");
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Nothing);
    EXPECT_EQ(started.Started().size(), 1u);

    // Documents: pages and existing files that are no programs; nothing else opens.
    struct Doc {
        int32_t kind;
        const char* name;
        tlaunchresult result;
        const char* opened;  // the address or file that opens; empty: nothing
    };
    // The blank in the web address is opened as %20. PIC.JPG opens the file pic.jpg, as names are
    // found without regard to case. run.sh is refused with its execute bit set, start.desktop
    // without one. A name that is not there fails, and an empty name does nothing.
    const std::vector<Doc> docs = {
        {kindAssociatedFile, "https://example.org/x y", tlaunchresult::Opened, "https://example.org/x%20y"},
        {kindMedia, "pic.jpg", tlaunchresult::Opened, "pic.jpg"},
        {kindAssociatedFile, "PIC.JPG", tlaunchresult::Opened, "pic.jpg"},
        {kindMedia, "run.sh", tlaunchresult::Refused, ""},
        {kindAssociatedFile, "start.desktop", tlaunchresult::Refused, ""},
        {kindMedia, "missing.jpg", tlaunchresult::Failed, ""},
        {kindMedia, "", tlaunchresult::Nothing, ""},
    };
    for (const Doc& d : docs) {
        // The name also serves as the title, because the window's record of a launch starts with
        // "keep" and the title.
        tstarter& item = host.Add(d.kind, d.name);
        (d.kind == kindMedia ? item.mediaFile : item.associatedFile) = d.name;
        host.selected = &item;
        host.calls.clear();
        // The opener goes on collecting over the whole loop, so each case is measured from the
        // count it starts with.
        const size_t before = opened.Opened().size();
        EXPECT_EQ(LaunchItem(host, guide), d.result) << d.name;
        if (*d.opened) {
            ASSERT_EQ(opened.Opened().size(), before + 1) << d.name;
            const QUrl url = opened.Opened().back();
            // Files are compared as local paths and web addresses in their encoded form, since the
            // encoded form is what shows the blank as %20.
            if (url.isLocalFile()) EXPECT_EQ(url.toLocalFile().toStdString(), place.folder + d.opened);
            else EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), d.opened);
        } else {
            EXPECT_EQ(opened.Opened().size(), before) << d.name;
            // One beep belongs to a refusal. The file that is not there and the empty name both
            // expect none.
            EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "beep"), d.result == tlaunchresult::Refused ? 1 : 0)
                << d.name;
            // A file that is not there is named, not just beeped at.
            if (d.result == tlaunchresult::Failed) {
                // The whole list is compared, so the warning has to stand between keeping the
                // item's state and the repaint, and nothing else may be called.
                EXPECT_EQ(host.calls, (std::vector<std::string>{"keep " + std::string(d.name),
                                                                "warning " + MissingDocumentMessage(place.folder + d.name, false),
                                                                "repaint"}));
            }
        }
    }
    // Still the one start of the statistics item: no document went through the program starter.
    EXPECT_EQ(started.Started().size(), 1u);
}

// A document or page the desktop opens nothing for (no program for its kind, no browser) is
// reported, in each lesson-book program's language; the item is not silently dropped.
TEST(Launch, WhatTheDesktopOpensNothingForIsReported) {
    for (const tbookformat* format : {&FolioforgeFormat(), &FoliantoFormat()}) {
        Place place;
        const tguide guide = place.Guide(*format);
        Host host;
        host.book = place.Book(*format);
        shell::trecordingopener opened;
        // The opener now answers that nothing opened, but it still records what it was asked to
        // open; the count after the loop relies on that.
        opened.SetResult(false);
        struct Case {
            int32_t kind;
            const char* stored;
            // What the warning names: a web address as it is stored, a file by its full path.
            std::string shown;
        };
        // The extra program item has a file but no program, so its document is what gets opened,
        // and the failure is reported as for the other two kinds.
        const std::vector<Case> cases = {
            {kindAssociatedFile, "https://example.org/page", "https://example.org/page"},
            {kindMedia, "pic.jpg", place.folder + "pic.jpg"},
            {kindExtraProgram, "notes.txt", place.folder + "notes.txt"},
        };
        for (const Case& c : cases) {
            tstarter& item = host.Add(c.kind, c.stored);
            (c.kind == kindMedia ? item.mediaFile : c.kind == kindExtraProgram ? item.extraProgramFile : item.associatedFile) =
                c.stored;
            host.selected = &item;
            host.calls.clear();
            EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Failed) << c.stored;
            const std::string warning = "warning " + NotOpenedMessage(c.shown, format->reader);
            // Counts the exact text, so neither a second warning nor one in the other language
            // would pass.
            EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), warning), 1) << c.stored;
        }
        // Proves that the failures came from the opener's answer: each case did reach it.
        EXPECT_EQ(opened.Opened().size(), cases.size());
    }
    // The second argument chooses the language, true giving the Dutch text of the reader.
    EXPECT_EQ(NotOpenedMessage("pic.jpg", false), "No program on this computer opened pic.jpg.");
    EXPECT_EQ(NotOpenedMessage("pic.jpg", true), "Geen programma op deze computer heeft pic.jpg geopend.");
    EXPECT_EQ(MissingDocumentMessage("/b/pic.jpg", false), "The file /b/pic.jpg does not exist.");
    EXPECT_EQ(MissingDocumentMessage("/b/pic.jpg", true), "Het bestand /b/pic.jpg bestaat niet.");
}

// Books start only the programs of the locations file; an extra program that is none of them
// opens its document at most.
TEST(Launch, ExtraProgramsOnlyFromTheLocationsFile) {
    Scene scene;
    Place& place = scene.place;
    const tguide& guide = scene.guide;
    Host& host = scene.host;
    shell::trecordingstarter& started = scene.started;
    shell::trecordingopener& opened = scene.opened;
    struct Case {
        std::string program;
        const char* file;
        tlaunchresult result;
        std::string startedProgram;
        bool documentOpened;
    };
    // tabulon.exe stands for the program tabulon in the guide, and a full path to a listed program
    // works too. /bin/sh is not listed, so what happens depends on the file: notes.txt opens as a
    // document, run.sh is refused as one, and without a file there is nothing left to open. An
    // item with both fields empty is refused as well, unlike a media item without a name, which
    // gives Nothing.
    const std::vector<Case> cases = {
        {"tabulon.exe", "data.tbn", tlaunchresult::Started, place.Bin("tabulon"), false},
        {place.Bin("curvello"), "", tlaunchresult::Started, place.Bin("curvello"), false},
        {"/bin/sh", "notes.txt", tlaunchresult::Opened, "", true},
        {"/bin/sh", "run.sh", tlaunchresult::Refused, "", false},
        {"/bin/sh", "", tlaunchresult::Refused, "", false},
        {"", "", tlaunchresult::Refused, "", false},
    };
    for (const Case& c : cases) {
        tstarter& item = host.Add(kindExtraProgram, c.program);
        item.extraProgram = c.program;
        item.extraProgramFile = c.file;
        host.selected = &item;
        // Both recorders collect over the loop; the checks below compare with these counts, so a
        // case that should start or open nothing is caught if it does.
        const size_t s = started.Started().size(), o = opened.Opened().size();
        EXPECT_EQ(LaunchItem(host, guide), c.result) << c.program << " " << c.file;
        EXPECT_EQ(started.Started().size(), s + (c.startedProgram.empty() ? 0 : 1)) << c.program;
        if (!c.startedProgram.empty()) {
            EXPECT_EQ(started.Started().back().program, c.startedProgram);
            EXPECT_EQ(started.Started().back().folder, place.folder);
            // With a file, the resolved path is the one and only argument. The curvello case has
            // no file, and its arguments are left unchecked.
            if (*c.file) {
                EXPECT_EQ(started.Started().back().arguments, std::vector<std::string>{place.folder + c.file});
            }
        }
        EXPECT_EQ(opened.Opened().size(), o + (c.documentOpened ? 1 : 0)) << c.program;
    }
}

// A lesson player that is not Quizwright gets the set first, as any lesson player does.
TEST(Launch, OnlyQuizwrightGetsThePlayerWord) {
    Place place;
    struct tcase {
        const tbookformat* format;
        std::string stored;  // "" : the locations file leaves the player at its default
        bool word;
    };
    // The stored location may be empty, a default name, a full path, a name in other case with
    // .EXE, or a path relative to the program folder. What counts is where it leads:
    // "../bin/quizwright" ends at the same program and gets the word, while "/opt/other/Quizrun"
    // does not, although its name resembles the reader's default.
    const std::vector<tcase> cases = {
        {&FolioforgeFormat(), "", true},  // "Quizplay"
        {&FolioforgeFormat(), place.Bin("quizwright"), true},
        {&FolioforgeFormat(), "QUIZWRIGHT.EXE", true},
        {&FolioforgeFormat(), "../bin/quizwright", true},
        {&FolioforgeFormat(), "/opt/other/player", false},
        {&FoliantoFormat(), "", true},  // the reader's "Quizrun.exe"
        {&FoliantoFormat(), "Quizplay", true},
        {&FoliantoFormat(), "/opt/other/Quizrun", false},
    };
    for (const tcase& c : cases) {
        // Not const, unlike the guides of most other tests, because reading the locations text
        // changes it.
        tguide guide = place.Guide(*c.format);
        auto book = place.Book(*c.format);
        auto item = Item(*book, kindLesson);
        item->lessonFile = "x.les";
        // Without the VRAGEN key the section is empty and the player keeps the default of the
        // format.
        ReadGuideIniText(guide, c.stored.empty() ? "[PATHVANE]\n" : "[PATHVANE]\nVRAGEN=" + c.stored + "\n");
        const targumentlist list = BuildArgumentList(*item, *book, guide);
        // Stops the test here on an empty list, as front() and the index below need at least one
        // argument.
        ASSERT_FALSE(list.arguments.empty()) << c.stored;
        if (c.word) {
            EXPECT_EQ(list.program, place.Bin("quizwright")) << c.stored;
        }
        EXPECT_EQ(list.arguments.front() == "PLAY", c.word) << c.stored;
        // PLAY takes the first place when it is there, so the lesson file is argument 1 with the
        // word and argument 0 without it.
        EXPECT_EQ(list.arguments[c.word ? 1 : 0], place.folder + "x.les") << c.stored;
    }
}

// A start that fails says which program could not be started and where its location is set, in
// the program's language; nothing is left silent.
TEST(Launch, FailedStartsNameTheProgramAndWhereItIsSet) {
    struct Case {
        int32_t kind;
        const tbookformat* format;
        bool authoring;
        bool starts;  // the program is there and the system starts it
        std::string message;  // "" : none
        bool menu = true;  // the window shows its menu bar
    };
    Place place;
    // Neither file is made in the program folder. The messages call the map program Atlasvue in
    // both formats, while the path in brackets is Atlasvue for one and Mapwend for the other.
    const std::string atlas = place.Bin("Atlasvue"), mapwend = place.Bin("Mapwend");
    // The place named in the message depends on format, mode and menu. The reader while authoring
    // points to "Paden > Plek Basissoftware", outside authoring to "Opties > Plek basis
    // programma's", and without a menu bar to guide.INI and the key TABULON. The \r separates the
    // two sentences, except in the last part of a text that has none.
    const std::vector<Case> cases = {
        {kindStatistics, &FolioforgeFormat(), true, false,
         "The program Tabulon (" + place.Bin("tabulon") + ") could not be started.\rIts location is set in Paths > Position Basic software."},
        {kindMap, &FolioforgeFormat(), true, false,
         "The program Atlasvue (" + atlas + ") could not be started.\rIts location is set in Paths > Position Basic software."},
        {kindGraphing, &FoliantoFormat(), false, false,
         "Het programma Curvello Studio (" + place.Bin("curvello") + ") kan niet worden gestart.\r"
         "De plek ervan stel je in bij Opties > Plek basis programma's."},
        {kindMap, &FoliantoFormat(), true, false,
         "Het programma Atlasvue (" + mapwend + ") kan niet worden gestart.\rDe plek ervan stel je in bij Paden > Plek Basissoftware."},
        {kindLesson, &FolioforgeFormat(), true, false,
         "The program Quizplay (" + place.Bin("quizwright") + ") could not be started.\rIts location is set in Paths > Position Basic software."},
        {kindStatistics, &FolioforgeFormat(), true, true, ""},
        // A pupil's reader without its menu bar: the locations file and the key are named.
        {kindStatistics, &FoliantoFormat(), false, false,
         "Het programma Tabulon (" + place.Bin("tabulon") + ") kan niet worden gestart.\r"
         "De plek ervan stel je in bij het bestand " + place.Bin("guide.INI") + " (sleutel TABULON).", false},
    };
    for (const Case& c : cases) {
        const tguide guide = place.Guide(*c.format);
        Host host;
        host.authoring = c.authoring;
        host.menu = c.menu;
        host.book = place.Book(*c.format);
        shell::trecordingstarter started;
        // The answer the starter gives decides the outcome, so the cases need no real program that
        // fails to start.
        started.SetResult(c.starts);
        host.selected = &host.Add(c.kind, "item");
        EXPECT_EQ(LaunchItem(host, guide), c.starts ? tlaunchresult::Started : tlaunchresult::Failed) << c.message;
        // rfind with position 0 looks at the start of the text only, which makes this a search for
        // the first call that begins with "warning ".
        const auto warned = std::find_if(host.calls.begin(), host.calls.end(),
                                         [](const std::string& call) { return call.rfind("warning ", 0) == 0; });
        if (c.message.empty()) {
            EXPECT_EQ(warned, host.calls.end());
        } else {
            // The iterator is dereferenced on the next line, so the test has to stop if there was
            // no warning.
            ASSERT_NE(warned, host.calls.end()) << c.message;
            EXPECT_EQ(*warned, "warning " + c.message);
        }
    }
}

// An extra program that is none of the locations is not started, and the user is told why and
// where the programs a book may start are set.
TEST(Launch, AnUnlistedExtraProgramSaysWhyItDoesNotStart) {
    Place place;
    for (const tbookformat* format : {&FolioforgeFormat(), &FoliantoFormat()}) {
        const tguide guide = place.Guide(*format);
        Host host;
        host.authoring = false;
        host.book = place.Book(*format);
        shell::trecordingstarter started;
        tstarter& item = host.Add(kindExtraProgram, "extra");
        // The blanks around the program are cut before it is looked up or shown: the messages
        // below have /bin/sh without them. No file is set, so there is no document to open instead
        // and the launch is refused.
        item.extraProgram = " /bin/sh ";
        host.selected = &item;
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Refused);
        EXPECT_TRUE(started.Started().empty());
        // The reader's text names its options menu, as it is not authoring here. A refused program
        // gives a warning and no beep, and the item's state is still kept first and the window
        // repainted last.
        EXPECT_EQ(host.calls, (std::vector<std::string>{
                                  "keep extra",
                                  format->reader
                                      ? "warning Het programma /bin/sh kan niet worden gestart.\rEen lesboek start alleen "
                                        "de programma's waarvan de plek is ingesteld bij Opties > Plek basis programma's."
                                      : "warning The program /bin/sh could not be started.\rA lesson book starts only the "
                                        "programs whose locations are set in Paths > Position Basic software.",
                                  "repaint"}));
    }
}

// Tabulon Classic chosen as the statistics program starts from the items that start Tabulon,
// and from an extra-program item that names it by its name or by a relative path of either form.
TEST(Launch, TabulonClassicAsTheStatisticsProgram) {
    Scene scene;
    Place& place = scene.place;
    // The program is added beside the others that Place made, for this test alone.
    Place::Touch(place.bin / "tabulon-classic");
    // A guide of its own, used instead of the scene's, because the locations text read below
    // changes it.
    tguide guide = place.Guide();
    // The location is a bare name, and the check after the first launch expects it in the program
    // folder.
    ReadGuideIniText(guide, "[PATHVANE]\nTABULON=tabulon-classic\n");
    Host& host = scene.host;
    tstarter& stat = host.Add(kindStatistics, "stat");
    stat.statModule = 1000;
    host.selected = &stat;
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Started);
    ASSERT_EQ(scene.started.Started().size(), 1u);
    EXPECT_EQ(scene.started.Started().back().program, place.Bin("tabulon-classic"));
    // A bare name, a relative path with backslashes, the same with slashes, and the full path. All
    // four have to lead to the same file as the TABULON location, since an extra program starts
    // only if it is one of the listed ones.
    for (const std::string& named : {std::string("tabulon-classic"), std::string("..\\bin\\tabulon-classic"),
                                     std::string("../bin/tabulon-classic"), place.Bin("tabulon-classic")}) {
        tstarter& extra = host.Add(kindExtraProgram, named);
        extra.extraProgram = named;
        host.selected = &extra;
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Started) << named;
        EXPECT_EQ(scene.started.Started().back().program, place.Bin("tabulon-classic")) << named;
    }
}

TEST(Launch, LinkedBooksAndBack) {
    Place place;
    const tguide guide = place.Guide();
    common::trecordingsink sink;
    for (bool authoring : {true, false}) {
        Host host;
        host.authoring = authoring;
        host.book = place.Book();
        // A plain pointer to the outer book, kept to recognise it later. Ownership moves on to the
        // linked book and back, but the object stays the same.
        tstartplanning* first = host.book.get();
        tstarter& missing = host.Add(kindLessonBook, "missing");
        missing.bookFile = "nothing.lpd";
        tstarter& link = host.Add(kindLessonBook, "link");
        link.bookFile = "LINKED.lpd";  // found without regard to case

        host.selected = &missing;
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::BookMissing);
        // A link to a file that is not there leaves the current book in place.
        EXPECT_EQ(host.book.get(), first);
        if (authoring)
            EXPECT_EQ(host.calls, (std::vector<std::string>{"keep missing", "store", "tabs off", "titles off", "beep",
                                                            "tabs on", "open on", "titles on", "repaint"}));
        else
            EXPECT_EQ(host.calls, (std::vector<std::string>{"keep missing", "store", "beep", "repaint"}));

        host.calls.clear();
        host.selected = &link;
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::BookOpened);
        // Stops here if the book was not replaced, since the checks below read the parent of the
        // new one.
        ASSERT_NE(host.book.get(), first);
        // The linked book now owns the outer one; the outer book in turn remembers through which
        // item it was left.
        EXPECT_EQ(host.book->parentBook.get(), first);
        EXPECT_EQ(first->parentItem, &link);
        EXPECT_EQ(host.book->root->children[0]->title, "Linked item");
        EXPECT_EQ(host.calls.back(), "repaint");
        // Counted from the end, so the check does not depend on how many calls come before it. The
        // open command is off while a linked book is shown.
        EXPECT_EQ(host.calls[host.calls.size() - 3], "open off");

        // A missing link inside the linked book keeps the way back.
        tstarter& deeper = host.Add(kindLessonBook, "deeper");
        deeper.bookFile = "gone.lpd";
        host.selected = &deeper;
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::BookMissing);
        // The failed launch must not disturb parentBook, as it holds the only owning pointer to
        // the outer book.
        EXPECT_EQ(host.book->parentBook.get(), first);

        host.calls.clear();
        // The back item is added to the linked book, which is the current one at this point.
        host.selected = &host.Add(kindBack, "back");
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::WentBack);
        // The very same object returns, not a copy read again from disk, so items added to it
        // earlier are still there.
        EXPECT_EQ(host.book.get(), first);
        EXPECT_EQ(host.calls[1], "open on");
        // "restored" tells the window that this book was shown before, in contrast to a book
        // opened for the first time.
        EXPECT_EQ(host.calls[2], "show restored");

        host.calls.clear();
        // The outer book has no parent, so there is nothing to go back to and the mode decides:
        // authoring warns and gives Stopped, reading closes the window and gives Closed.
        host.selected = &host.Add(kindBack, "back at the top");
        if (authoring) {
            EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Stopped);
            EXPECT_EQ(host.calls[1], "warning Now the program should stop");
        } else {
            EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Closed);
            EXPECT_EQ(host.calls[1], "close");
        }
    }
}

}  // namespace launch_test
