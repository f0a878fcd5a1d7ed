// The first tick of the main window and the launchers: which code opens what, the menu loops on
// their levels, the data table on a data file of the command line, and the data table and data
// plot switching into each other. The tile menu and the data table are driven as the user would.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>

#include "stats/shell/commandline.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/mainform.h"
#include "stats/shell/tests/shelltestdata.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/tilemenu/menuform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using shelltest::tfolder;

namespace {

using testsupport::OnNextModal;

#if __has_include("stats/output/statplotform.h")
constexpr bool PlotWindowBuilt = true;
#else
constexpr bool PlotWindowBuilt = false;
#endif

// What the recording launchers saw.
std::vector<int> launched;

void RegisterRecorder(int code) {
    RegisterModule(code, [](int& c) { launched.push_back(c); });
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        shelltest::ResetShellGlobals();
        launched.clear();
        for (int code : {1000, 5001, 6011}) RegisterRecorder(code);
    }
    void TearDown() override { shelltest::ResetShellGlobals(); }

    // The main block's part that matters here: the launcher form, the hidden main window and its
    // first tick, until the main window says the run is over.
    bool Run(const std::vector<std::string>& arguments) {
        ArgumentList = arguments;
        TresourcesForm resources;
        TmainForm main;
        bool finished = false;
        QEventLoop loop;
        QObject::connect(&main, &TmainForm::finished, [&] {
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(ChosenCode, -1);
        return finished && main.dispatched();
    }

    static int VisibleWindows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible();
        return n;
    }
    tfolder dir{"dispatch"};
};

TEST_F(Dispatch, EveryFormOfTheCodeOpensTheDataTable) {
    for (const char* form : {"1000", "$3E8", "0x3E8", "x3E8", " +1000"}) {
        launched.clear();
        ASSERT_TRUE(Run({form})) << form;
        EXPECT_EQ(launched, std::vector<int>{1000}) << form;
        EXPECT_EQ(StartCodeCopy, 1000);
    }
}

TEST_F(Dispatch, ACodeWithoutALauncherEndsAtOnce) {
    ProfileList->Add(tinstelobject::CreateDefault());
    CurrentProfile = &ProfileList->Items(1);
    ASSERT_FALSE(HasModule(4711));
    ASSERT_TRUE(Run({"4711"}));
    EXPECT_TRUE(launched.empty());
    // A module code makes the first profile current.
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));

    // A negative code opens nothing either, and with several profiles none is made current.
    CurrentProfile = &ProfileList->Items(1);
    ASSERT_TRUE(Run({"-5"}));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(1));
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(Dispatch, OnlyWindowsThatExistHaveALauncher) {
    RegisterLaunchers();
    EXPECT_TRUE(HasModule(1000));
    EXPECT_EQ(HasModule(7000), PlotWindowBuilt);
    for (int code : {2001, 3009, 8002, 3004, 5018, 8001, 2000, 5000})
        EXPECT_FALSE(HasModule(code)) << code;
    RegisterRecorder(1000);
}

TEST(ModuleRegistry, AFamilyRegistersItsModuleFromItsOwnLibrary) {
    // The test family's library is linked whole, as tabulon links the module families.
    ASSERT_TRUE(HasModule(4242));
    int code = 4242;
    startenmodule(code);
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Ttestmoduleform") && w->isVisible()) opened = w;
    ASSERT_NE(opened, nullptr);
    opened->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the next tile menu: checks its level, then chooses code (a module code, 0 for nothing,
// -1 to stop) and closes it. next runs for the menu after it.
struct tmenuanswer {
    int level;
    int choice;
    int userLevel = 1 << 30;  // the level the user went to before choosing, when set
};

std::vector<int> levelsSeen;

void AnswerMenus(std::shared_ptr<std::vector<tmenuanswer>> answers, size_t i = 0) {
    OnNextModal([answers, i](QWidget* w) {
        auto* menu = qobject_cast<Tmenuform*>(w);
        ASSERT_NE(menu, nullptr) << w->metaObject()->className();
        levelsSeen.push_back(menu->level);
        const tmenuanswer& a = (*answers)[i];
        EXPECT_EQ(menu->level, a.level) << "menu " << i;
        if (i + 1 < answers->size()) AnswerMenus(answers, i + 1);
        if (a.userLevel != (1 << 30)) {
            menu->level = a.userLevel;
            menu->prepareform();
        }
        ChosenCode = a.choice;
        menu->close();
    });
}

TEST_F(Dispatch, AGroupCodeKeepsTheMenuOnItsGroupUntilStop) {
    common::trecordingsink sink;
    sink.answers = {common::mrYes};  // the quit question
    levelsSeen.clear();
    AnswerMenus(std::make_shared<std::vector<tmenuanswer>>(std::vector<tmenuanswer>{{5000, 5001}, {5000, -1}}));
    ASSERT_TRUE(Run({"5000"}));
    EXPECT_EQ(launched, std::vector<int>{5001});
    EXPECT_EQ(levelsSeen, (std::vector<int>{5000, 5000}));
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST_F(Dispatch, NoCodeOneProfileStartsOnTheIntroAndReopensWhereTheUserChose) {
    common::trecordingsink sink;
    sink.answers = {common::mrYes};
    levelsSeen.clear();
    AnswerMenus(std::make_shared<std::vector<tmenuanswer>>(std::vector<tmenuanswer>{
        {-2, 0},          // nothing chosen: the same level again
        {-2, 6011, 0},    // the user went to the main menu and chose Combinatorics
        {0, -1},          // back on the main level; Stop
    }));
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(launched, std::vector<int>{6011});
    EXPECT_EQ(StartCodeCopy, 0);
    EXPECT_EQ(levelsSeen.size(), 3u);
}

TEST_F(Dispatch, SeveralProfilesAndNoCodeStartOnTheProfileLevel) {
    common::trecordingsink sink;
    sink.answers = {common::mrYes};
    ProfileList->Add(tinstelobject::CreateDefault());
    CurrentProfile = &ProfileList->Items(1);
    levelsSeen.clear();
    AnswerMenus(std::make_shared<std::vector<tmenuanswer>>(std::vector<tmenuanswer>{{-1, -1}}));
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(levelsSeen, std::vector<int>{-1});
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(1));  // no profile made current at the start
}

TEST_F(Dispatch, ADataFileWithTheTableCodeOpensTheTableOnItAndClosingItEndsTheRun) {
    const std::string file = dir / "some.tbn";
    shelltest::WriteDataSet(file);
    RegisterLaunchers();
    bool opened = false;
    OnNextModal([&](QWidget* w) {
        auto* table = qobject_cast<Tppnform*>(w);
        ASSERT_NE(table, nullptr) << w->metaObject()->className();
        opened = true;
        EXPECT_FALSE(table->plotMode);
        ASSERT_TRUE(CurrentDataSet);
        EXPECT_EQ(CurrentDataSet->name, "some.tbn");
        EXPECT_EQ(TableDataSet, CurrentDataSet.get());
        EXPECT_EQ(CommandLineDataFile, "");  // the data set is now the table's
        table->close();
    });
    ASSERT_TRUE(Run({"1000", file}));
    EXPECT_TRUE(opened);
    EXPECT_EQ(VisibleWindows(), 0);
    RegisterRecorder(1000);
}

TEST_F(Dispatch, ADataFileWithThePlotCodeOpensThePlotOnItAndTheTableHasNone) {
    if (!PlotWindowBuilt) GTEST_SKIP() << "the data plot's chart window is not built";
    const std::string file = dir / "counts.tbn";
    shelltest::WriteDataSet(file);
    RegisterLaunchers();
    bool opened = false;
    OnNextModal([&](QWidget* w) {
        auto* plot = qobject_cast<Tppnform*>(w);
        ASSERT_NE(plot, nullptr) << w->metaObject()->className();
        opened = true;
        EXPECT_TRUE(plot->plotMode);
        ASSERT_TRUE(CurrentDataSet);
        EXPECT_EQ(CurrentDataSet->name, "counts.tbn");
        EXPECT_EQ(PlotDataSet, nullptr);  // in use as the current one while the plot runs
        plot->close();
    });
    ASSERT_TRUE(Run({"7000", file}));
    EXPECT_TRUE(opened);
    ASSERT_TRUE(PlotDataSet);
    EXPECT_EQ(PlotDataSet->name, "counts.tbn");
    EXPECT_EQ(CurrentDataSet, nullptr);
    EXPECT_EQ(VisibleWindows(), 0);
    RegisterRecorder(1000);
}

TEST_F(Dispatch, TableAndPlotSwitchIntoEachOtherAndTheProfileSwitchesComeBack) {
    const std::string file = dir / "plot.tbn";
    shelltest::WriteDataSet(file);
    // As the command line leaves it for code 7000 without a plot data set yet.
    CurrentDataSet = LoadDataSetFile(file);
    CommandLineDataFile = file;
    tinstelobject& profile = *CurrentProfile;
    profile.selbol_multipunt = true;
    profile.selbol_labels = true;
    profile.selbol_indeling = false;

    TresourcesForm resources;
    std::vector<std::string> seen;
    OnNextModal([&](QWidget* w) {
        auto* plot = qobject_cast<Tppnform*>(w);
        ASSERT_NE(plot, nullptr);
        EXPECT_TRUE(plot->plotMode);
        ASSERT_TRUE(CurrentDataSet);
        seen.push_back("plot " + CurrentDataSet->name);
        EXPECT_FALSE(profile.selbol_multipunt);
        EXPECT_FALSE(profile.selbol_labels);
        EXPECT_FALSE(profile.selbol_indeling);
        OnNextModal([&](QWidget* w2) {
            auto* table = qobject_cast<Tppnform*>(w2);
            ASSERT_NE(table, nullptr);
            EXPECT_FALSE(table->plotMode);
            ASSERT_TRUE(CurrentDataSet);
            // The table had no data set of its own: it gets an empty one.
            seen.push_back("table " + CurrentDataSet->name);
            ASSERT_TRUE(PlotDataSet);
            EXPECT_EQ(PlotDataSet->name, "plot.tbn");
            table->done(0);
        });
        plot->done(SwitchDataModeResult);
    });
    resources.startendataplot();
    EXPECT_EQ(seen, (std::vector<std::string>{"plot plot.tbn", "table "}));
    EXPECT_EQ(CommandLineDataFile, "");
    ASSERT_TRUE(PlotDataSet);
    EXPECT_EQ(PlotDataSet->name, "plot.tbn");
    ASSERT_TRUE(CurrentDataSet);
    EXPECT_EQ(CurrentDataSet->name, "");
    EXPECT_TRUE(profile.selbol_multipunt);
    EXPECT_FALSE(profile.selbol_labels);  // stays off for the rest of the run
    EXPECT_TRUE(profile.selbol_indeling);
    EXPECT_EQ(VisibleWindows(), 0);
}

// The user's route through the shell: Data analysis, Close, Data plot, Close, Data analysis,
// "Towards Data plot", "Towards Data analysis". Each window offers the switch exactly when both data
// sets exist, whichever of the two launchers opened it.
TEST_F(Dispatch, BothTowardsButtonsShowWheneverBothDataSetsExist) {
    TresourcesForm resources;
    std::vector<std::string> seen;
    // What a window shows: its mode and whether its switch button is there; then the action.
    auto look = [&](QWidget* w, const std::function<void(Tppnform*, QToolButton*)>& act) {
        auto* window = qobject_cast<Tppnform*>(w);
        ASSERT_NE(window, nullptr) << w->metaObject()->className();
        auto* toPlot = window->findChild<QToolButton*>(QStringLiteral("TowardsPlotButton"));
        auto* toTable = window->findChild<QToolButton*>(QStringLiteral("TowardsTableButton"));
        ASSERT_TRUE(toPlot && toTable);
        QToolButton* own = window->plotMode ? toTable : toPlot;
        seen.push_back(std::string(window->plotMode ? "plot" : "table") + (own->isVisible() ? " switch" : ""));
        act(window, own);
    };
    auto closeIt = [](Tppnform* w, QToolButton*) { w->close(); };
    auto press = [](Tppnform*, QToolButton* b) {
        if (b->isVisible()) b->click();
    };

    OnNextModal([&](QWidget* w) { look(w, closeIt); });
    resources.startenppn();  // no plot data set yet
    OnNextModal([&](QWidget* w) { look(w, closeIt); });
    resources.startendataplot();
    OnNextModal([&](QWidget* w) {
        OnNextModal([&](QWidget* plot) {
            OnNextModal([&](QWidget* table) { look(table, closeIt); });
            look(plot, press);
        });
        look(w, press);
    });
    resources.startenppn();
    EXPECT_EQ(seen, (std::vector<std::string>{"table", "plot switch", "table switch", "plot switch", "table switch"}));
    EXPECT_EQ(VisibleWindows(), 0);
}

}  // namespace
