// Every module window of Tabulon and of Tabulon Classic, and the dialogs in front of them, on the
// screen a school laptop gives the programs (testsupport::UseLaptopScreen): 1920 x 1080 at 150 %,
// so 1280 x 720 pixels, wider than the 1024 x 768 projectors but lower. Each opens whole inside
// the screen, frame and all, on every page, with its buttons and tables inside the window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "classic/shell/tests/tablesweep.h"
#include "common/frame/onscreen.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/cellsweep.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/screen.h"

namespace {

// Every registered module's windows that do not fit, with what does not.
std::vector<std::string> UnfitWindows()
{
    return testsupport::WindowsOffLaptopScreen(stats::RegisteredModuleCodes(), [](int code) { stats::startenmodule(code); });
}

// The laptop's screen for the suite, the windows kept inside it as the programs keep them.
template <class Base>
class OnLaptopScreen : public Base {
protected:
    static void SetUpTestSuite() { testsupport::UseLaptopScreen(); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override
    {
        Base::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

using TabulonShell = classictest::TabulonTest;

using TabulonOnLaptopScreen = OnLaptopScreen<TabulonShell>;
using ClassicOnLaptopScreen = OnLaptopScreen<classictest::ClassicTest>;

TEST_F(TabulonOnLaptopScreen, EveryModuleWindowOpensWhole)
{
    const std::vector<std::string> unfit = UnfitWindows();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

TEST_F(ClassicOnLaptopScreen, EveryModuleWindowOpensWhole)
{
    const std::vector<std::string> unfit = UnfitWindows();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

// The same of long values and long names: numbers of many digits, tiny and huge, negative too,
// and a grouping of long value labels.
std::unique_ptr<stats::tsetup> LongValues()
{
    using namespace stats;
    static const extended xs[] = {123456789.123L, -0.000012345L, 1e15L, -98765432.125L, 0.5L};
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("Length of the pupil", KindReal));
    ds->variables->Add(tvariabele::Create("Weight of the school bag", KindReal));
    ds->variables->Add(tvariabele::Create("Group", KindLabels));
    for (int i = 1; i <= 3; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = "Pupils of the " + std::to_string(i) + "th class of the school";
        (*ds->variables)[2].labels().Add(std::move(l));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < 30; ++i) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        v.realvalue = xs[i % 5] + i;
        SetCaseValue(*ds, (*ds->variables)[0], c, v);
        v.realvalue = -xs[(i + 2) % 5] / 3 + i;
        SetCaseValue(*ds, (*ds->variables)[1], c, v);
        v.intvalue = i % 3 + 1;
        SetCaseValue(*ds, (*ds->variables)[2], c, v);
    }
    ds->changed = false;
    return ds;
}

// After a moment's run, where the window has one, each number of a module window's grids stands
// whole in its cell, the windows that resample a data set on one of long values.
std::vector<std::string> CellsCutAfterARun()
{
    stats::CurrentDataSet = LongValues();
    return testsupport::CellsCutAfterARun(stats::RegisteredModuleCodes(), [](int code) { stats::startenmodule(code); });
}

TEST_F(TabulonOnLaptopScreen, EveryModuleWindowShowsItsCellsWholeAfterARun)
{
    const std::vector<std::string> cut = CellsCutAfterARun();
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST_F(ClassicOnLaptopScreen, EveryModuleWindowShowsItsCellsWholeAfterARun)
{
    const std::vector<std::string> cut = CellsCutAfterARun();
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

// The data table with a data set (two measurements and a grouping unless another is given), and
// every dialog its menus open, then the settings window, on the screens of school laptops:
// 1280 x 720 at 150 % and 1366 x 768.
std::vector<std::string> UnfitTableDialogs(
    const std::function<std::unique_ptr<stats::tsetup>()>& data = classictest::TwoMeasurements)
{
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        screen.use();
        common::KeepWindowsInsideScreen();
        classictest::ttablesurroundings surroundings;
        const int entries = classictest::SweepDataTable(screen.off, screen.name + " ", off, nullptr, data);
        EXPECT_GT(entries, 30) << screen.name;
        // The settings window, as the tile menu's profile button opens it, on every page.
        bool settings = false;
        testsupport::DriveModalWindows([] { stats::ShowSettingsWindow(); }, [&](QWidget* m) {
            settings = true;
            testsupport::NoteAndCancel(*m, screen.off, screen.name + " settings ", off);
        });
        EXPECT_TRUE(settings) << screen.name;
    }
    return off;
}

// Each test remakes the application on the screens in turn.
template <class Base>
class OnLaptopScreens : public Base {
protected:
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};
using TabulonOnLaptopScreens = OnLaptopScreens<TabulonShell>;
using ClassicOnLaptopScreens = OnLaptopScreens<classictest::ClassicTest>;

TEST_F(TabulonOnLaptopScreens, TheDataTableDialogsAndTheSettingsOpenWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

TEST_F(ClassicOnLaptopScreens, TheDataTableDialogsAndTheSettingsOpenWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs();
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

// The table of a data set of long numbers and the analyses of its variables show each number
// whole in its cell.
TEST_F(TabulonOnLaptopScreens, TheDataTableAndItsAnalysesShowLongValuesWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs(LongValues);
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

TEST_F(ClassicOnLaptopScreens, TheDataTableAndItsAnalysesShowLongValuesWhole)
{
    const std::vector<std::string> unfit = UnfitTableDialogs(LongValues);
    EXPECT_TRUE(unfit.empty()) << ::testing::PrintToString(unfit);
}

}  // namespace
