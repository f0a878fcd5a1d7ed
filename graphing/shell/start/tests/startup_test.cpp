// The start parameters: module numbers and item lists, window letters, switches, assignment
// texts, argument files, documents that cannot be read, and the profile and graph document the
// start ends with.
#include "graphing/shell/start/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "common/assignment/assignment.h"
#include "common/messages/messages.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/formula/evaluate.h"
#include "graphing/modules/sequences/sequencemodel.h"

namespace {

using namespace graphing;
namespace fs = std::filesystem;

// Turns the bits into numbers, so that a failed comparison lists the items themselves. Bit 0 is
// included, which would show a zero wrongly let in.
std::set<int> Members(const std::bitset<256>& set) {
    std::set<int> out;
    for (int i = 0; i < 256; ++i)
        if (set.test(size_t(i))) out.insert(i);
    return out;
}

// Gives each test an empty start-up state and a scratch folder that serves as the program folder,
// and undoes both afterwards. Tests that call Run more than once reset the state themselves where
// they need to.
class StartParameters : public ::testing::Test {
protected:
    // The process number keeps test programs running at the same time out of each other's folder.
    fs::path dir_ = fs::temp_directory_path() / ("curvello-start-" + std::to_string(::getpid()));
    // Remembered because verwerkparameters changes the current folder of the whole process.
    fs::path cwd_ = fs::current_path();
    void SetUp() override {
        fs::create_directories(dir_);
        ResetStartState();
        // The file does not exist unless a test writes it, so most runs here end with the default
        // profile.
        settingsFileName = File("curvello.ini");
    }
    void TearDown() override {
        // Leaves the scratch folder before it is deleted; otherwise the next fixture would ask for
        // a current folder that is gone.
        fs::current_path(cwd_);
        ResetStartState();
        std::error_code ec;
        // With an error_code a failed clean-up does not throw and cannot fail the test.
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends and zero bytes as given. The temporary stream closes at the
        // end of the statement, so the file is complete when a reader opens it.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // The scratch folder becomes the current folder, which is why tests can pass bare names such
    // as "x.lp".
    void Run(const std::vector<std::string>& arguments, int w = 1024, int h = 768) {
        verwerkparameters(arguments, w, h, dir_.string());
    }
};

TEST_F(StartParameters, ModuleNumbersAndItemLists) {
    // The rows cover mapped numbers, numbers that pass unchanged, a hexadecimal code ($3E9 is
    // 3*256 + 14*16 + 9 = 1001), and item lists, which alone leave the module at -1.
    struct tcase {
        std::vector<std::string> arguments;
        int module;
        // Empty stands for the default set of 1 to 23, not for a set without items.
        std::set<int> items;
    } cases[] = {
        {{"2005"}, 2006, {}},
        {{"2003"}, 2005, {}},
        {{"2007"}, 2003, {}},
        {{"2010"}, 2010, {}},
        {{"$3E9"}, 1001, {}},
        {{"1001,5,21,22"}, -1, {5, 21, 22}},
        {{"1001", "1001,5,21,22"}, 1001, {5, 21, 22}},
        {{"1002,5,6"}, -1, {}},  // another module's list is read and not used
        {{"1234"}, 1234, {}},
    };
    std::set<int> all;
    for (int i = 1; i <= 23; ++i) all.insert(i);
    for (const auto& c : cases) {
        // Needed for each row: verwerkparameters does not clear startModule or itemSet, so the
        // previous row's values would remain.
        ResetStartState();
        Run(c.arguments);
        EXPECT_EQ(startModule, c.module) << c.arguments.back();
        EXPECT_EQ(Members(itemSet), c.items.empty() ? all : c.items) << c.arguments.back();
    }
}

// Needs no fixture, as leesnummerset touches no shared state. In the row of nines the number stops
// growing at 999 and is dropped, and the 4 after the comma is still read.
TEST(NumberSet, NumbersInRangeOnly) {
    struct tcase {
        const char* text;
        std::set<int> items;
    } cases[] = {
        {",5,21,22", {5, 21, 22}},
        {"0 3x7", {3, 7}},
        {"255,256,300", {255}},
        {"99999999999999999999999,4", {4}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Members(leesnummerset(c.text)), c.items) << c.text;
}

TEST_F(StartParameters, WindowLettersAndSwitches) {
    Write("a.rtf", "{\\rtf1 one}");
    // The place is left, top, width, height. W50 of 1024 gives 512, while left keeps its default
    // of 1024 - 400 = 624. The third row holds a percentage below 1, one above 100, a missing
    // number and an unknown letter, and changes nothing.
    struct tcase {
        std::vector<std::string> arguments;
        int w, h;
        tassignmentplace place;
    } cases[] = {
        {{"W50"}, 1024, 768, {624, 100, 512, 300}},
        {{"w50"}, 1024, 768, {624, 100, 512, 300}},
        {{"W0", "W101", "Wx", "Q50"}, 1024, 768, {624, 100, 300, 300}},
        {{"L10", "T20", "W30", "H40"}, 1000, 800, {100, 160, 300, 320}},
    };
    for (const auto& c : cases) {
        ResetStartState();
        Run(c.arguments, c.w, c.h);
        EXPECT_EQ(assignmentRect.left, c.place.left);
        EXPECT_EQ(assignmentRect.top, c.place.top);
        EXPECT_EQ(assignmentRect.width, c.place.width) << c.arguments[0];
        EXPECT_EQ(assignmentRect.height, c.place.height);
    }
    ResetStartState();
    // The letters come after the text and still count. The edges follow from the last row above:
    // 100 + 300 = 400 and 160 + 320 = 480.
    Run({"a.rtf", "L10", "T20", "W30", "H40"}, 1000, 800);
    ASSERT_TRUE(common::CurrentAssignment);
    EXPECT_EQ(common::CurrentAssignment->WindowRect, (rtl::TRect{100, 160, 400, 480}));
    EXPECT_TRUE(common::CurrentAssignment->Shown);

    // NOSHOW works in either case, TOONINFO in capitals only; the lower-case word leaves both
    // results at their defaults.
    struct tswitch {
        const char* word;
        bool shown, info;
    } switches[] = {{"noshow", false, false}, {"NOSHOW", false, false}, {"tooninfo", true, false}, {"TOONINFO", true, true}};
    for (const auto& s : switches) {
        ResetStartState();
        Run({"a.rtf", s.word});
        ASSERT_TRUE(common::CurrentAssignment);
        EXPECT_EQ(common::CurrentAssignment->Shown, s.shown) << s.word;
        EXPECT_EQ(showPositionFlag, s.info) << s.word;
    }
}

TEST_F(StartParameters, AThirdTextReplacesTheSecond) {
    Write("one.rvf", "first");
    Write("two.RTF", "second");
    Write("three.rvf", "third");
    // The first text stays in Text1 and later ones go to Text2, so the third pushes out the
    // second. The missing file between them takes no place.
    Run({"one.rvf", "two.RTF", "missing.rvf", "three.rvf"});
    ASSERT_TRUE(common::CurrentAssignment);
    // Builds the string from pointer and size, so the comparison covers exactly the stored bytes.
    auto text = [](const common::trtf& t) { return std::string(reinterpret_cast<const char*>(t.Data()), size_t(t.Size())); };
    EXPECT_EQ(text(*common::CurrentAssignment->Text1), "first");
    EXPECT_EQ(text(*common::CurrentAssignment->Text2), "third");
    EXPECT_TRUE(common::Text1IsRvf);
    // The second text was an RTF file; the flag must follow the one that replaced it.
    EXPECT_TRUE(common::Text2IsRvf);
    EXPECT_TRUE(common::FirstEditorShow);
    // Start folder: the last argument with a point that is no assignment text.
    EXPECT_EQ(startFolder, "");
    ResetStartState();
    // None of these files exists: the start folder is taken from the argument before its existence
    // is checked. The last one is an assignment text, so the folder of the second stays, with both
    // kinds of separator kept.
    Run({"sub/x.grf", "sub\\deeper/y.dvg", "other/one.rvf"});
    EXPECT_EQ(startFolder, "sub\\deeper/");
}

// A lesson book's item in a home folder with a blank and a letter above 127 names documents that
// are gone: each is named as the user wrote it, and Curvello starts on a new graph document.
TEST_F(StartParameters, DocumentsThatAreGoneAreNamed) {
    const std::string folder = File("Zo\xc3\xab Bakker/Mijn boeken/");
    // Collects the messages of the run, so that their text, order and number can be checked.
    common::trecordingsink sink;
    Run({"1001", folder + "grafiek.grf", folder + "opdracht.rvf", folder + "toets.les", folder + "model.dvg", "TOONINFO"});
    // The argument has the letter as two UTF-8 bytes; the message is expected to hold it as the
    // single byte EB.
    const std::string shown = dir_.string() + "/Zo\xeb Bakker/Mijn boeken/";
    std::vector<std::string> texts;
    for (const auto& m : sink.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"File " + shown + "grafiek.grf does not exist",
                                               "File " + shown + "opdracht.rvf does not exist",
                                               "File " + shown + "toets.les does not exist",
                                               "File " + shown + "model.dvg does not exist"}));
    // The arguments before and after the missing documents still take effect: each missing file
    // skips only itself.
    EXPECT_EQ(startModule, 1001);
    EXPECT_TRUE(showPositionFlag);
    EXPECT_FALSE(common::CurrentAssignment);
    EXPECT_FALSE(currentFirstOrderModel);
    ASSERT_TRUE(currentGraphDocument);
    EXPECT_TRUE(newDocumentFlag);
}

TEST_F(StartParameters, AnArgumentFileReplacesTheArguments) {
    // Mixes CR LF and LF ends and has its extension in capitals. The quotes must come through,
    // since lines are not unquoted.
    Write("args.VMGRF", "2000\r\n\"quoted.grf\"\nW50\n");
    const std::string file = File("args.VMGRF");
    // Neither the arguments before the file nor the one after it survive.
    EXPECT_EQ(CollectArguments({"1001", "x.grf", file, "after"}), (std::vector<std::string>{"2000", "\"quoted.grf\"", "W50"}));
    const std::string missing = File("none.vmgrf");
    EXPECT_EQ(CollectArguments({"1001", missing, "after"}), (std::vector<std::string>{"1001", missing, "after"}));
}

TEST_F(StartParameters, AnUnreadableDocumentKeepsItsSlot) {
    auto good = NewGraphDocument();
    // The names mark this document, so the later check can tell it from a new one.
    good->axes->xname = "q";
    good->axes->yname = "r";
    std::string error;
    ASSERT_TRUE(good->SaveToFile(File("good.grf"), error)) << error;
    // Freed before the run, so that what is checked can only come from the file.
    good.reset();
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first one.
    Write("bad.grf", std::string("\x1e\0\0\0\0\x05", 6));
    Write("bad.dvg", "xx");
    common::trecordingsink sink;
    // The good file comes first, so each later failure has a filled slot it could damage.
    Run({"good.grf", "bad.grf", "missing.grf", "bad.dvg"});
    ASSERT_TRUE(currentGraphDocument);
    EXPECT_EQ(currentGraphDocument->axes->xname, "q");
    EXPECT_FALSE(newDocumentFlag);
    // One message each for the damaged graph, the missing graph and the damaged model, in argument
    // order; index 1 is therefore the missing file.
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[1].text, "File missing.grf does not exist");
    EXPECT_EQ(sink.messages[1].kind, common::mtWarning);
    EXPECT_FALSE(currentFirstOrderModel);
}

TEST_F(StartParameters, ALinearProgrammingModel) {
    auto example = lp::BuiltInLpExample();
    example->minimise = false;
    std::string error;
    ASSERT_TRUE(example->SaveToFile(File("x.lp"), error)) << error;
    Write("wrong.lp", "not a model");
    common::trecordingsink sink;
    Run({"2005", "x.lp"});
    ASSERT_TRUE(lp::currentLpModel);
    EXPECT_EQ(lp::currentLpModel->conditions, example->conditions);
    // The model keeps the name as the argument gave it, not the full path.
    EXPECT_EQ(lp::currentLpModel->fileName, "x.lp");
    EXPECT_FALSE(lp::currentLpModel->minimise);
    EXPECT_TRUE(sink.messages.empty());
    // A wrong tag, a missing file and a failed download are reported. The slot keeps its model.
    const lp::t_lp* before = lp::currentLpModel.get();
    // Run again without a reset: the model slots outlast verwerkparameters, and that is what lets
    // the old model survive three failures.
    Run({"wrong.lp", "missing.lp", "http://127.0.0.1:9/y.lp"});
    // Compares addresses, so an equal model read anew would not pass.
    EXPECT_EQ(lp::currentLpModel.get(), before);
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].text, lp::NotLpFileMessage);
    EXPECT_EQ(sink.messages[1].text, "File missing.lp does not exist");
    EXPECT_EQ(sink.messages[2].text, "The file http://127.0.0.1:9/y.lp cannot be read");
    ResetStartState();
    EXPECT_FALSE(lp::currentLpModel);
}

TEST_F(StartParameters, AComplexFunctionDocument) {
    auto m = tcomplexobject::CreateDefault();
    // Marks the document, so the value read back can be recognised.
    m->polarRays = 8;
    std::string error;
    ASSERT_TRUE(m->SaveToFile(File("f.cmp"), error)) << error;
    std::string newer(31, '\0');
    // The first byte is what makes the reader refuse the file with NewerFileMessage; the rest
    // stays zero.
    newer[0] = 31;
    Write("newer.cmp", newer);
    common::trecordingsink sink;
    Run({"2012", "f.cmp"});
    // 2012 has no case in MapModuleNumber and arrives unchanged.
    EXPECT_EQ(startModule, 2012);
    ASSERT_TRUE(currentComplexModel);
    EXPECT_EQ(currentComplexModel->polarRays, 8);
    EXPECT_EQ(currentComplexModel->fileName, "f.cmp");
    EXPECT_TRUE(sink.messages.empty());
    // A newer or missing file and a failed download leave the slot as it was.
    const tcomplexobject* read = currentComplexModel.get();
    Run({"newer.cmp", "missing.cmp", "http://127.0.0.1:9/g.cmp"});
    EXPECT_EQ(currentComplexModel.get(), read);
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].text, NewerFileMessage);
    EXPECT_EQ(sink.messages[1].text, "File missing.cmp does not exist");
    EXPECT_EQ(sink.messages[2].text, "The file http://127.0.0.1:9/g.cmp cannot be read");
    ResetStartState();
    EXPECT_FALSE(currentComplexModel);
}

TEST_F(StartParameters, ASequenceDocumentBecomesTheCurrentModel) {
    auto m = trecurobject::CreateDefault();
    m->nmin = 3;
    std::string error;
    ASSERT_TRUE(m->SaveToFile(File("x.disc"), error)) << error;
    // From here on the test holds no copy; the values checked below come from the file.
    m.reset();
    Write("bad.disc", std::string("\x1e\0\0\0\0\x05", 6));
    common::trecordingsink sink;
    Run({"x.disc"});
    ASSERT_TRUE(currentSequenceModel);
    EXPECT_EQ(currentSequenceModel->nmin, 3);
    EXPECT_EQ(currentSequenceModel->filename, "x.disc");
    EXPECT_EQ(currentSequenceModel->termEnd, 100);
    const trecurobject* read = currentSequenceModel.get();
    // A damaged or missing file and a web address leave it as it was; the first two are reported.
    Run({"bad.disc", "missing.disc", "http://127.0.0.1:9/y.disc"});
    EXPECT_EQ(currentSequenceModel.get(), read);
    // Two messages for three arguments: a sequence document at a web address is passed over
    // without a download, unlike the linear programming and complex ones.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "File missing.disc does not exist");
    ResetStartState();
    EXPECT_FALSE(currentSequenceModel);
    // Emptied here so that no table from this test reaches a later one.
    ValueTables().clear();
}

TEST_F(StartParameters, TheProfileGivesTheGraphDocument) {
    // Two profiles; the first is in force whatever the second says.
    Write("curvello.ini",
          "[ALGEMEEN]\naantal=2\n[CU_0]\nnaam=First\nbestand=start.grf\nLijn=1\n[AXIS_0]\nxaxis=t\nyaxis=h\n"
          "eenheidx=seconds of a very long experiment indeed\neenheidy=m\n[CU_1]\nnaam=Second\n[AXIS_1]\n");
    // start.grf is named by the first profile but does not exist yet, so the start makes a new
    // document with that profile's axes.
    Run({});
    ASSERT_TRUE(profileList);
    EXPECT_EQ(profileList->Count(), 2);
    ASSERT_EQ(currentProfile, &profileList->Items(0));
    EXPECT_EQ(currentProfile->naam, "First");
    EXPECT_TRUE(currentProfile->left_to_right);
    ASSERT_TRUE(currentGraphDocument);
    EXPECT_TRUE(newDocumentFlag);
    const t_assen& axes = *currentGraphDocument->axes;
    EXPECT_EQ(axes.xname, "t");
    EXPECT_EQ(axes.yname, "h");
    // The unit in the settings file is longer than 30 characters and must arrive cut to that
    // length.
    EXPECT_EQ(axes.xunit, std::string("seconds of a very long experiment indeed").substr(0, 30));
    EXPECT_EQ(axes.yunit, "m");
    EXPECT_EQ(axes.grid, 1);

    // Once the start file exists it becomes the graph document.
    auto start = NewGraphDocument();
    start->axes->xname = "p";
    start->axes->yname = "s";
    std::string error;
    ASSERT_TRUE(start->SaveToFile(File("start.grf"), error)) << error;
    start.reset();
    // Empties the graph slot and clears newDocumentFlag, which the first run set;
    // verwerkparameters itself does not clear the flag.
    ResetStartState();
    settingsFileName = File("curvello.ini");
    Run({});
    ASSERT_TRUE(currentGraphDocument);
    // The name p comes from start.grf; the profile would have given t.
    EXPECT_EQ(currentGraphDocument->axes->xname, "p");
    EXPECT_FALSE(newDocumentFlag);

    // Without a settings file: one default profile.
    ResetStartState();
    settingsFileName = File("none.ini");
    // The argument names a settings file that does not exist, so the name set above must stay and
    // the list gets its one default profile.
    Run({"other.ini"});
    ASSERT_TRUE(profileList);
    EXPECT_EQ(profileList->Count(), 1);
    EXPECT_EQ(settingsFileName, File("none.ini"));
}

}  // namespace
