// The command line at the first tick: module codes in every form, documents by extension, the
// assignment window's place, NOSHOW, and the profile that becomes current.
#include <gtest/gtest.h>

#include <QDir>

#include "stats/app/simulationsetup.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/output/dialogform.h"
#include "stats/shell/commandline.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"
#include "testsupport/scratchmount.h"
#include "testsupport/userhome.h"

using namespace stats;
using shelltest::tfolder;

namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { shelltest::ResetShellGlobals(); }
    void TearDown() override { shelltest::ResetShellGlobals(); }
    tfolder dir{"cmdline"};
};

TEST(StartCodeText, DecimalAndEveryHexadecimalForm) {
    const struct {
        const char* text;
        bool ok;
        int32_t code;
    } cases[] = {
        {"1000", true, 1000},      {"  1000", true, 1000},     {"-5", true, -5},
        {"+7", true, 7},           {"$3E8", true, 1000},       {"0x3E8", true, 1000},
        {"0X3e8", true, 1000},     {"x3E8", true, 1000},       {"X3e8", true, 1000},
        {"-$10", true, -16},       {"$FFFFFFFF", true, -1},    {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},  {"$100000000", false, 0},   {"", false, 0},
        {"$", false, 0},           {"0x", false, 0},           {"-", false, 0},
        {"10a", false, 0},         {"1 000", false, 0},        {"H50", false, 0},
        {"3E8", false, 0},         {"NOSHOW", false, 0},
    };
    for (const auto& c : cases) {
        int32_t code = 12345;
        EXPECT_EQ(ReadStartCode(c.text, code), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(code, c.code) << c.text;
        }
    }
}

TEST(StartCodeText, ExtensionFromTheLastPoint) {
    EXPECT_EQ(ArgumentExtension("data.TBN"), ".tbn");
    EXPECT_EQ(ArgumentExtension("L10.5"), ".5");
    EXPECT_EQ(ArgumentExtension("NOSHOW"), "");
    EXPECT_EQ(ArgumentExtension("lesson.v2/page.Les"), ".les");
}

TEST_F(CommandLine, CodesTheLastOneWins) {
    ReadCommandLine({"5000", "$3E8"}, 1280, 1024);
    EXPECT_EQ(StartCode, 1000);
    ReadCommandLine({"0x3E8", "4711"}, 1280, 1024);
    EXPECT_EQ(StartCode, 4711);
}

TEST_F(CommandLine, NoShowLoadsTheAssignmentHidden) {
    const std::string x = dir / "x.rvf";
    shelltest::WriteFile(x, "first text");
    ReadCommandLine({"5001", "NOSHOW", x}, 1280, 1024);
    EXPECT_EQ(StartCode, 5001);
    ASSERT_TRUE(common::CurrentAssignment);
    ASSERT_TRUE(common::CurrentAssignment->Text1);
    const auto& bytes = common::CurrentAssignment->Text1->Bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first text");
    EXPECT_TRUE(common::Text1IsRvf);
    EXPECT_FALSE(common::CurrentAssignment->Shown);

    // Without NOSHOW the window shows; the word counts only as written.
    common::CurrentAssignment.reset();
    ReadCommandLine({x, "noshow"}, 1280, 1024);
    ASSERT_TRUE(common::CurrentAssignment);
    EXPECT_TRUE(common::CurrentAssignment->Shown);
}

TEST_F(CommandLine, AFirstAndASecondText) {
    for (const char* name : {"x.rvf", "y.rtf", "z.rvf"}) shelltest::WriteFile(dir / name, name);
    ReadCommandLine({dir / "x.rvf", dir / "y.rtf", dir / "z.rvf"}, 1280, 1024);
    ASSERT_TRUE(common::CurrentAssignment);
    auto text = [](const std::unique_ptr<common::trtf>& t) { return std::string(t->Bytes().begin(), t->Bytes().end()); };
    EXPECT_EQ(text(common::CurrentAssignment->Text1), "x.rvf");
    EXPECT_EQ(text(common::CurrentAssignment->Text2), "z.rvf");
    EXPECT_TRUE(common::Text1IsRvf);
    EXPECT_TRUE(common::Text2IsRvf);
    // The texts leave the document folder alone.
    EXPECT_EQ(DocumentFolder, "");
}

TEST_F(CommandLine, TheAssignmentWindowInPercentOfTheScreen) {
    shelltest::WriteFile(dir / "x.rvf", "x");
    ReadCommandLine({"W50", "H40", dir / "x.rvf"}, 1280, 1024);
    ASSERT_TRUE(common::CurrentAssignment);
    // 640 wide, 409.6 rounded to 410 high, at the default left (1280 - 400) and top.
    EXPECT_EQ(common::CurrentAssignment->WindowRect, (TRect{880, 100, 1520, 510}));
    EXPECT_EQ(AssignmentRect, (TRect{880, 100, 1520, 510}));
    // A height given is kept on the first showing; without one the window may fit a short text.
    EXPECT_TRUE(common::AssignmentHeightGiven);
    ReadCommandLine({"W50", dir / "x.rvf"}, 1280, 1024);
    EXPECT_FALSE(common::AssignmentHeightGiven);

    const struct {
        std::vector<std::string> args;
        TRect rect;
    } cases[] = {
        {{"l5", "t10"}, {64, 102, 364, 402}},          // lower case counts as the capital
        {{"L0", "W100"}, {0, 100, 1280, 400}},
        {{"L10.5"}, {880, 100, 1180, 400}},            // an extension: not an edge
        {{"W101", "H-1", "Wx", "Q50"}, {880, 100, 1180, 400}},  // ignored
        {{"H$32"}, {880, 100, 1180, 612}},             // 50 percent of 1024
        {{"W25"}, {880, 100, 1200, 400}},              // 320
        {{"T0.5"}, {880, 100, 1180, 400}},
    };
    for (const auto& c : cases) {
        AssignmentRect = DefaultAssignmentRect(1280);
        ReadCommandLine(c.args, 1280, 1024);
        EXPECT_EQ(AssignmentRect, c.rect) << c.args.front();
    }
    EXPECT_EQ(DocumentFolder, "");  // "T0.5" has the extension ".5" and no folder
}

TEST_F(CommandLine, HalvesRoundToTheEvenNeighbour) {
    // 1 percent of 1250 is 12.5 -> 12; 3 percent is 37.5 -> 38.
    ReadCommandLine({"L1", "W3"}, 1250, 1000);
    EXPECT_EQ(AssignmentRect.Left, 12);
    EXPECT_EQ(AssignmentRect.Width(), 38);
}

TEST_F(CommandLine, NoArgumentsOnlySetsTheDialogFolders) {
    DialogForm().tbnOpenDialog.InitialDir = "/elsewhere";
    ReadCommandLine({}, 1280, 1024);
    EXPECT_EQ(DialogForm().tbnOpenDialog.InitialDir, ProgramFolder);
    EXPECT_EQ(DialogForm().txtSaveDialog.InitialDir, ProgramFolder);
    EXPECT_EQ(AssignmentRect, DefaultAssignmentRect(1280));
    EXPECT_FALSE(common::CurrentAssignment);
    EXPECT_EQ(StartCode, -1);
}

TEST_F(CommandLine, ADataFileBecomesTheCurrentDataSet) {
    const std::string file = dir / "some.tbn";
    shelltest::WriteDataSet(file);
    ReadCommandLine({file}, 1280, 1024);
    ASSERT_TRUE(CurrentDataSet);
    EXPECT_EQ(CurrentDataSet->name, "some.tbn");
    EXPECT_TRUE(DataSetGiven);
    EXPECT_EQ(CommandLineDataFile, file);
    EXPECT_EQ(DocumentFolder, dir.str());

    // With the data plot's code it is the plot's, and the table has none.
    shelltest::ResetShellGlobals();
    ReadCommandLine({"7000", file}, 1280, 1024);
    EXPECT_FALSE(CurrentDataSet);
    ASSERT_TRUE(PlotDataSet);
    EXPECT_EQ(PlotDataSet->name, "some.tbn");
}

TEST_F(CommandLine, MissingAndDamagedDocumentsLoadNothing) {
    common::trecordingsink sink;
    const std::string damaged = dir / "damaged.tbn";
    shelltest::WriteFile(damaged, "not a data set at all");
    // A lesson book's item in a home folder with a blank and a letter above 127 names a data set
    // that is gone.
    const std::string gone = dir / "Zo\xc3\xab Bakker/Mijn boeken/klas.tbn";
    ReadCommandLine({gone, dir / "missing.rvf", damaged, dir / "missing.tre", dir / "missing.ini"}, 1280, 1024);
    EXPECT_FALSE(CurrentDataSet);
    EXPECT_FALSE(DataSetGiven);
    EXPECT_EQ(CommandLineDataFile, "");
    EXPECT_FALSE(common::CurrentAssignment);
    EXPECT_EQ(RegularTreeName, "");
    // Each is named as the user wrote it, in the order given; a settings file is the start-up's.
    std::vector<std::string> texts;
    for (const auto& m : sink.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"File " + dir.str() + "Zo\xeb Bakker/Mijn boeken/klas.tbn does not exist",
                                               "File " + dir.str() + "missing.rvf does not exist",
                                               common::CannotBeReadMessage(damaged),
                                               "File " + dir.str() + "missing.tre does not exist"}));
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    sink.messages.clear();

    // A damaged file after a good one keeps the good one.
    const std::string good = dir / "good.tbn";
    shelltest::WriteDataSet(good);
    ReadCommandLine({good, damaged}, 1280, 1024);
    ASSERT_TRUE(CurrentDataSet);
    EXPECT_EQ(CurrentDataSet->name, "good.tbn");
}

TEST_F(CommandLine, NamedDocumentsAreNotedForTheirWindows) {
    const struct {
        const char* file;
        std::string* name;
    } kinds[] = {
        {"a.zrf", &GridExperimentName},   {"a.tre", &RegularTreeName},      {"a.TREE", &FreeTreeName},
        {"a.dt", &DecisionTreeName},      {"a.games", &GameTreeName},       {"a.sampling", &PendingSamplingFileName},
        {"a.mixed", &MixedStrategiesName}, {"a.ball", &BallPoolName},       {"a.spin", &SpinnerName},
        {"a.roll", &RandomisationTestName}, {"a.boot", &BootstrapName},     {"a.gok", &GuessingGameName},
        {"a.crs", &TableTreeName},        {"a.mrk", &MarkovName},           {"a.poll", &SurveyName},          {"a.dst", &DistributionListName},
    };
    std::vector<std::string> args;
    for (const auto& k : kinds) {
        shelltest::WriteFile(dir / k.file, "x");
        args.push_back(dir / k.file);
    }
    ReadCommandLine(args, 1280, 1024);
    for (const auto& k : kinds) EXPECT_EQ(*k.name, dir / k.file) << k.file;

    // A web address is taken as it is given, with slashes; the last one of a kind wins.
    ReadCommandLine({"http:\\\\example.org\\m\\one.mrk", "https://example.org/two.mrk"}, 1280, 1024);
    EXPECT_EQ(MarkovName, "https://example.org/two.mrk");
    ReadCommandLine({"HTTP:\\\\example.org\\m\\one.mrk"}, 1280, 1024);
    EXPECT_EQ(MarkovName, "HTTP://example.org/m/one.mrk");
}

TEST_F(CommandLine, SamplingExperimentsAreReadAtOnceAndABadOneKeepsTheOldOne) {
    common::trecordingsink sink;
    tdistsampling first;
    first.discreteto = 9;
    first.SaveToFile(dir / "one.sample");
    tdistsampling second;
    second.continuousto = 42;
    second.SaveToFile(dir / "two.sample2");
    ReadCommandLine({dir / "one.sample", dir / "two.sample2"}, 1280, 1024);
    ASSERT_TRUE(CurrentDistSampling && CurrentDistSampling2);
    EXPECT_EQ(CurrentDistSampling->discreteto, 9);
    EXPECT_EQ(CurrentDistSampling2->continuousto, 42);

    shelltest::WriteFile(dir / "bad.sample", "xy");
    ReadCommandLine({dir / "bad.sample"}, 1280, 1024);
    ASSERT_TRUE(CurrentDistSampling);
    EXPECT_EQ(CurrentDistSampling->discreteto, 9);
    EXPECT_FALSE(sink.messages.empty());  // the reader says why
    CurrentDistSampling.reset();
    CurrentDistSampling2.reset();
}

TEST_F(CommandLine, ASimulationSetUpIsReadAtOnceAndABadOneLeavesTheCurrentOne) {
    common::trecordingsink sink;
    tsimulatie setup;
    setup.model = simmodel::Poisson;
    setup.poissonmean = 2.5L;
    SaveSimulationSetup(setup, dir / "x.sim");
    stream::MemoryStream whole;
    WriteSimulationSetup(setup, whole);
    const std::string cut = dir / "cut.SIM";
    shelltest::WriteFile(cut, std::string(whole.Bytes().begin(), whole.Bytes().begin() + 40));

    // A truncated set-up first: the message, and still no set-up.
    ReadCommandLine({cut}, 1280, 1024);
    EXPECT_FALSE(CurrentSimulationSetup);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(cut));

    ReadCommandLine({dir / "x.sim"}, 1280, 1024);
    ASSERT_TRUE(CurrentSimulationSetup);
    EXPECT_EQ(CurrentSimulationSetup->model, simmodel::Poisson);
    EXPECT_EQ(CurrentSimulationSetup->poissonmean, 2.5L);
    EXPECT_EQ(CurrentSimulationSetup->filename, dir / "x.sim");
    // A later truncated one keeps it.
    ReadCommandLine({cut}, 1280, 1024);
    ASSERT_TRUE(CurrentSimulationSetup);
    EXPECT_EQ(CurrentSimulationSetup->poissonmean, 2.5L);

    // From a web address; one that cannot be fetched gives the default set-up.
    testsupport::HttpServer server(dir.str());
    ReadCommandLine({server.Url("/files/x.sim")}, 1280, 1024);
    ASSERT_TRUE(CurrentSimulationSetup);
    EXPECT_EQ(CurrentSimulationSetup->model, simmodel::Poisson);
    EXPECT_EQ(CurrentSimulationSetup->filename, "");
    ReadCommandLine({server.Url("/files/absent.sim")}, 1280, 1024);
    ASSERT_TRUE(CurrentSimulationSetup);
    EXPECT_EQ(*CurrentSimulationSetup, tsimulatie{});
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(CommandLine, ArgumentsBesideTheUserBecomeAbsolute) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.str())));
    shelltest::WriteFile(dir / "some.tbn", "x");
    shelltest::WriteFile(dir / "4711", "a file that looks like a code");
    const auto result = AbsoluteArguments({"some.tbn", "missing.tbn", "4711", "NOSHOW", "https://example.org/a.tbn",
                                           "/abs/x.rvf"});
    QDir::setCurrent(before);
    ASSERT_EQ(result.size(), 6u);
    EXPECT_EQ(result[0], dir / "some.tbn");
    EXPECT_EQ(result[1], "missing.tbn");
    EXPECT_EQ(result[2], "4711");
    EXPECT_EQ(result[3], "NOSHOW");
    EXPECT_EQ(result[4], "https://example.org/a.tbn");
    EXPECT_EQ(result[5], "/abs/x.rvf");
}

TEST_F(CommandLine, TheProfileGivesTheWorkingFolderAndItsDataFiles) {
    const std::string table = dir / "table.tbn", plot = dir / "plot.tbn", many = dir / "many.tbn";
    for (const auto& f : {table, plot, many}) shelltest::WriteDataSet(f);
    ProfileList->Add(tinstelobject::CreateDefault());
    tinstelobject& second = ProfileList->Items(1);
    second.bestand = table;
    second.bestanddataplot = plot;
    second.bestandveelplot = many;
    second.set_plekbestanden = dir.str();
    kiesprofiel(1);
    EXPECT_EQ(CurrentProfile, &second);
    EXPECT_EQ(DataFolder, dir.str());
    ASSERT_TRUE(CurrentDataSet && PlotDataSet && ManySamplesDataSet);
    EXPECT_EQ(CurrentDataSet->name, "table.tbn");
    EXPECT_EQ(PlotDataSet->name, "plot.tbn");
    EXPECT_EQ(ManySamplesDataSet->name, "many.tbn");
    EXPECT_TRUE(DataSetGiven);

    // A data set from the command line stays; the profile's files are not read.
    shelltest::ResetShellGlobals();
    ProfileList->Items(0).bestand = table;
    const std::string given = dir / "given.tbn";
    shelltest::WriteDataSet(given);
    ReadCommandLine({given}, 1280, 1024);
    kiesprofiel(0);
    ASSERT_TRUE(CurrentDataSet);
    EXPECT_EQ(CurrentDataSet->name, "given.tbn");
    EXPECT_FALSE(PlotDataSet);
    // Without a folder of its own the profile works in the documents' folder.
    EXPECT_EQ(DataFolder, dir.str());

    // A profile file that does not exist leaves no data set; the program folder is the last resort.
    shelltest::ResetShellGlobals();
    ProfileList->Items(0).bestand = dir / "absent.tbn";
    kiesprofiel(0);
    EXPECT_FALSE(CurrentDataSet);
    EXPECT_FALSE(DataSetGiven);
    EXPECT_EQ(DataFolder, ProgramFolder);
}

// Installed where the user may not write (a read-only folder here): the shared dialogs and the
// data folder start in the user's documents, made for a new user, so that the first save does
// not meet a refusal in the program folder. The profile's own folder still comes first.
TEST_F(CommandLine, AnInstallTheUserMayNotWriteInWorksInTheUsersDocuments) {
    testsupport::tscratchmount install;
    if (!install.Mounted()) GTEST_SKIP() << install.Reason();
    ASSERT_TRUE(install.MakeReadOnly());
    testsupport::tuserhome home;
    const std::string saved = ProgramFolder;
    ProgramFolder = install.Path("");
    const std::string documents = home.Documents() + "/";

    ReadCommandLine({}, 1280, 1024);
    for (const tfiledialog* d : {&DialogForm().tbnOpenDialog, &DialogForm().txtOpenDialog, &DialogForm().tbnSaveDialog,
                                 &DialogForm().txtSaveDialog})
        EXPECT_EQ(d->InitialDir, documents);
    EXPECT_TRUE(std::filesystem::is_directory(home.Documents()));
    kiesprofiel(0);
    EXPECT_EQ(DataFolder, documents);
    ProfileList->Items(0).set_plekbestanden = dir.str();
    kiesprofiel(0);
    EXPECT_EQ(DataFolder, dir.str());

    ProgramFolder = saved;
}

}  // namespace
