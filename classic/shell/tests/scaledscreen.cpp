// Every module window of Tabulon and of Tabulon Classic, and the dialogs in front of them, on the
// screen a school laptop gives the programs (testsupport::UseLaptopScreen): 1920 x 1080 at 150 %,
// so 1280 x 720 pixels, wider than the 1024 x 768 projectors but lower. Each opens whole inside
// the screen, frame and all, on every page, with its buttons and tables inside the window.
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "classic/shell/tests/tablesweep.h"
#include "common/frame/onscreen.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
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

// The data table with a data set, and every dialog its menus open, then the settings window, on
// the screens of school laptops: 1280 x 720 at 150 % and 1366 x 768.
std::vector<std::string> UnfitTableDialogs()
{
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        screen.use();
        common::KeepWindowsInsideScreen();
        classictest::ttablesurroundings surroundings;
        const int entries = classictest::SweepDataTable(screen.off, screen.name + " ", off);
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

}  // namespace
