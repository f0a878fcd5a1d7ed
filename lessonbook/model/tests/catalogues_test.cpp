// The reader's catalogues of outside environments: the rows' tree, the files they ship in, the
// addresses items of kinds 10 to 12 open (on the repository's sample catalogues), and the launch
// that hands only web pages to the browser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "lessonbook/model/book.h"
#include "lessonbook/model/catalogues.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/launch.h"
#include "platform/shell/shell.h"

namespace catalogues_test {

namespace fs = std::filesystem;
using namespace lessonbook;

struct tfolder {
    fs::path path = fs::temp_directory_path() / ("catalogues_test_" + std::to_string(getpid()));
    tfolder() { fs::create_directories(path / CatalogueFolder); }
    ~tfolder() { fs::remove_all(path); }
    void Write(const char* file, const std::string& text) const { std::ofstream(path / CatalogueFolder / file) << text; }
};

// Addresses of our own that show which setting an address starts from.
treaderaddresses Addresses()
{
    treaderaddresses a;
    a.math4allStartAddress = "https://m4a.test/start.html";
    a.math4allBasicAddress = "https://m4a.test/Basiswiskunde/";
    a.math4allOtherAddress = "https://m4a.test/other/";
    a.algebraTrainerAddress = "https://trainer.test/trainerRemote_MU.html?audience=";
    a.mathunitedViewAddress = "https://mu.test/MathUnited/view?comp=";
    a.mathunitedOverviewAddress = "https://mu.test/wiskundemenu/WM_overview.html";
    return a;
}

const tcatalogues& Sample()
{
    // No folder of catalogues beside this "program": the repository's sample is taken.
    static const tcatalogues c = LoadReaderCatalogues("/nonexistent-program-folder");
    return c;
}

int32_t RowOf(const tcatalogue& c, const std::string& caption)
{
    for (size_t r = 0; r < c.Rows().size(); ++r)
        if (c.Rows()[r].caption == caption) return int32_t(r);
    ADD_FAILURE() << caption;
    return -1;
}

TEST(Catalogues, RowsHangUnderTheMostRecentRowOneLevelUp)
{
    // A level-3 row straight after a level-1 row hangs under the last level-2 row before it; a level
    // the catalogue does not use is a top row that nothing hangs under.
    const tcatalogue c({{1, "A", "a"}, {2, "A1", "a1"}, {3, "A1x", "x"}, {1, "B", "b"}, {3, "late", "l"},
                        {7, "odd", "o"}, {2, "B1", "b1"}, {2, "B2", "b2"}},
                       3);
    const int32_t parents[] = {-1, 0, 1, -1, 1, -1, 3, 3};
    for (int32_t r = 0; r < 8; ++r) EXPECT_EQ(c.Parent(r), parents[r]) << r;
    EXPECT_EQ(c.TopRow(4), 0);
    EXPECT_EQ(c.Depth(2), 2);
    EXPECT_EQ(c.Depth(5), 0);
    EXPECT_TRUE(c.HasChildren(1));
    EXPECT_FALSE(c.HasChildren(5));
    EXPECT_FALSE(c.HasChildren(7));
    EXPECT_EQ(c.PathText(2), " A >A1 >A1x");
    EXPECT_EQ(c.PathText(3), " B");
    EXPECT_EQ(c.PathText(8), "");
    EXPECT_EQ(c.PathText(-1), "");
}

TEST(Catalogues, FilesShipBesideTheProgramAndADamagedOneIsRefusedWhole)
{
    tfolder dir;
    // UTF-8 with a byte-order mark, CR LF, comments and empty lines; captions become model text.
    dir.Write(AlgebraCatalogueFile, "\xEF\xBB\xBF# comment\r\n1\tOnderbouw\tonderbouw\r\n\r\n2\tEén\t een \r\n");
    dir.Write(Math4allCatalogueFile, "1\tfine\tStart.html\n2\tno code\n");
    dir.Write(MathunitedCatalogueFile, "x\tlevel\tcode\n");
    std::vector<std::string> problems;
    const tcatalogues c = LoadReaderCatalogues(dir.path.string(), &problems);
    ASSERT_EQ(c.algebra.Rows().size(), 2u);
    EXPECT_EQ(c.algebra.Rows()[1], (talgebra{2, "E\xe9n", "een"}));
    EXPECT_EQ(c.algebra.Parent(1), 0);
    // A skipped row would move every row number after it: the whole file counts as missing.
    EXPECT_TRUE(c.math4all.Rows().empty());
    EXPECT_TRUE(c.mathunited.Rows().empty());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("math4all.txt, regel 2"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("regel 1: het niveau is geen getal"), std::string::npos) << problems[1];
    EXPECT_EQ(c.math4all.DeepestLevel(), 4);
}

TEST(Catalogues, AddressesOfTheSampleCatalogues)
{
    const tcatalogues& c = Sample();
    ASSERT_FALSE(c.algebra.Rows().empty());
    ASSERT_FALSE(c.math4all.Rows().empty());
    ASSERT_FALSE(c.mathunited.Rows().empty());
    const treaderaddresses a = Addresses();
    const int32_t past = 100000;
    struct tcase {
        int32_t kind;
        const char* caption;  // nullptr: the row below
        int32_t row;
        const char* address;
    } cases[] = {
        {kindMath4All, nullptr, -1, "https://m4a.test/start.html"},
        {kindMath4All, nullptr, past, "https://m4a.test/start.html"},
        // A row with sub-rows and one without both open their page under their material's base.
        {kindMath4All, "Getallen en bewerkingen", 0, "https://m4a.test/Basiswiskunde/Ge00U.html"},
        {kindMath4All, "Optellen en aftrekken", 0, "https://m4a.test/Basiswiskunde/Ge01A.html"},
        {kindMath4All, "Frequentietabellen", 0, "https://m4a.test/other/Re01A.html"},
        {kindAlgebrakit, nullptr, -1, "https://trainer.test/trainerRemote_MU.html?audience="},
        {kindAlgebrakit, nullptr, past, "https://trainer.test/trainerRemote_MU.html?audience="},
        {kindAlgebrakit, "Bovenbouw", 0, "https://trainer.test/trainerRemote_MU.html?audience=bovenbouw"},
        {kindAlgebrakit, "Breuken", 0, "https://trainer.test/trainerRemote_MU.html?audience=onderbouw@assignment=breuken"},
        {kindAlgebrakit, "Optellen", 0,
         "https://trainer.test/trainerRemote_MU.html?audience=onderbouw&assignment=breuken/optellen"},
        {kindMathunited, nullptr, -1, "https://mu.test/wiskundemenu/WM_overview.html"},
        {kindMathunited, nullptr, past, "https://mu.test/wiskundemenu/WM_overview.html"},
        {kindMathunited, "Havo/vwo klas 2", 0, "https://mu.test/wiskundemenu/WM_overview.html"},
        {kindMathunited, "Meten 1", 0, "https://mu.test/MathUnited/view?comp=hv-me1&subcomp=1&variant=basis"},
        {kindMathunited, "Oppervlakte", 0, "https://mu.test/MathUnited/view?comp=hv-me1&subcomp=2&variant=basis"},
        {kindStatistics, nullptr, 0, ""},
    };
    for (const tcase& k : cases) {
        tstarter item;
        item.kind = k.kind;
        const tcatalogue& cat = k.kind == kindMath4All ? c.math4all : k.kind == kindAlgebrakit ? c.algebra : c.mathunited;
        const int32_t row = k.caption ? RowOf(cat, k.caption) : k.row;
        item.math4allTopic = item.algebrakitExercise = item.mathunitedTopic() = row;
        EXPECT_EQ(OutsideAddress(item, c, a), k.address) << k.kind << " " << (k.caption ? k.caption : "") << " " << row;
    }
    // The trainer's mode does not change its address.
    tstarter item;
    item.kind = kindAlgebrakit;
    item.algebrakitExercise = RowOf(c.algebra, "Bovenbouw");
    item.algebrakitMode = 2;
    EXPECT_EQ(OutsideAddress(item, c, a), "https://trainer.test/trainerRemote_MU.html?audience=bovenbouw");
    // A setting left empty gives no address at all, not a bare code.
    treaderaddresses empty;
    item.algebrakitExercise = RowOf(c.algebra, "Optellen");
    EXPECT_EQ(OutsideAddress(item, c, empty), "");
    item.kind = kindMath4All;
    item.math4allTopic = RowOf(c.math4all, "Breuken");
    EXPECT_EQ(OutsideAddress(item, c, empty), "");
}

TEST(Catalogues, OnlyWebPagesCountAsAddresses)
{
    for (const char* ok : {"http://a.test", "HTTPS://a.test/x?y=1&z", "https://a.test:8080/p"})
        EXPECT_TRUE(IsHttpAddress(ok)) << ok;
    for (const char* bad : {"", "https://", "file:///etc/passwd", "ftp://a.test/", "javascript:alert(1)", "a.test/x",
                            "https:///path", "https://a.test/\nx", " https://a.test"})
        EXPECT_FALSE(IsHttpAddress(bad)) << bad;
}

TEST(Catalogues, TheReaderReadsItsAddressesFromTheLocationsFile)
{
    const std::string text =
        "[PATHVANE]\nmath4allstartaddress= https://m4a.test/start.html \nALGEBRATRAINERADDRESS=https://t.test/?a=\n";
    tguide reader = NewGuide("/opt/x/folianto", FoliantoFormat());
    ReadGuideIniText(reader, text);
    EXPECT_EQ(reader.web.math4allStartAddress, "https://m4a.test/start.html");
    EXPECT_EQ(reader.web.algebraTrainerAddress, "https://t.test/?a=");
    EXPECT_EQ(reader.web.mathunitedViewAddress, "");
    tguide author = NewGuide("/opt/x/folioforge");
    ReadGuideIniText(author, text);
    EXPECT_EQ(author.web.math4allStartAddress, "");
}

// The window's side of the launch, recorded.
struct Host : tlaunchhost {
    std::unique_ptr<tstartplanning> book = NewBook(FoliantoFormat());
    tstarter* selected = nullptr;
    std::vector<std::string> calls;
    std::unique_ptr<tstartplanning>& Book() override { return book; }
    tstarter* SelectedItem() override { return selected; }
    bool AuthoringMode() const override { return false; }
    void KeepReadingState(tstarter&) override {}
    void StoreEditedItem() override {}
    void EnablePageTabs(bool) override {}
    void EnableOpen(bool) override {}
    void EnableTitles(bool) override {}
    void ShowCurrentBook(bool) override {}
    void Beep() override { calls.push_back("beep"); }
    void Warning(const std::string& text) override { calls.push_back("warning " + text); }
    void CloseWindow() override { calls.push_back("close"); }
    void Repaint() override { calls.push_back("repaint"); }
    const tcatalogues& Catalogues() const override { return Sample(); }
};

TEST(Catalogues, APageTheDesktopOpensNothingForIsReported)
{
    shell::trecordingopener opener;
    opener.SetResult(false);
    Host host;
    tstarter& item = *host.book->root->children[0];
    host.selected = &item;
    tguide guide = NewGuide("/opt/x/folianto", FoliantoFormat());
    guide.web = Addresses();
    item.kind = kindMathunited;
    item.mathunitedTopic() = RowOf(Sample().mathunited, "Lengte");
    // Without a browser the pupil is told which page did not open.
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Failed);
    EXPECT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "warning " + NotOpenedMessage("https://mu.test/MathUnited/view?comp=hv-me1&subcomp=1&variant=basis", true),
                              "repaint"}));
}

TEST(Catalogues, TheLaunchOpensOnlyWebPagesAndBeepsForTheRest)
{
    shell::trecordingopener opener;
    shell::trecordingstarter starter;
    Host host;
    tstarter& item = *host.book->root->children[0];
    host.selected = &item;
    tguide guide = NewGuide("/opt/x/folianto", FoliantoFormat());

    item.kind = kindMathunited;
    item.mathunitedTopic() = RowOf(Sample().mathunited, "Lengte");
    // An empty setting: nothing is opened.
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Refused);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"beep", "repaint"}));

    guide.web = Addresses();
    EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Opened);
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0].toString(), "https://mu.test/MathUnited/view?comp=hv-me1&subcomp=1&variant=basis");

    // A setting that names a local file or another scheme is not handed to the desktop.
    host.calls.clear();
    item.kind = kindMath4All;
    item.math4allTopic = -1;
    for (const char* bad : {"file:///home/pupil/run.sh", "/usr/bin/xterm", "smb://server/share"}) {
        guide.web.math4allStartAddress = bad;
        EXPECT_EQ(LaunchItem(host, guide), tlaunchresult::Refused) << bad;
    }
    EXPECT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(host.calls.front(), "beep");

    // The authoring program knows no outside kinds: nothing happens.
    host.calls.clear();
    const tguide author = NewGuide("/opt/x/folioforge");
    item.kind = kindAlgebrakit;
    EXPECT_EQ(LaunchItem(host, author), tlaunchresult::Nothing);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint"}));
    EXPECT_TRUE(starter.Started().empty());

    // The end item of the first book in the reader's authoring mode says so in Dutch.
    struct AuthoringHost : Host {
        bool AuthoringMode() const override { return true; }
    } authoring;
    authoring.selected = authoring.book->root->children[0].get();
    authoring.selected->kind = kindBack;
    EXPECT_EQ(LaunchItem(authoring, guide), tlaunchresult::Stopped);
    EXPECT_EQ(authoring.calls[0], "warning Het programma zou nu stoppen");
}

}  // namespace catalogues_test
