// Every module window of Tabulon and of Tabulon Classic, and the dialogs in front of them, on the
// screen a school laptop gives the programs (testsupport::UseLaptopScreen): 1920 x 1080 at 150 %,
// so 1280 x 720 pixels, wider than the 1024 x 768 projectors but lower. Each opens whole inside
// the screen, frame and all, on every page, with its buttons and tables inside the window.
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "common/frame/onscreen.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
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

class TabulonShell : public ::testing::Test {
protected:
    void SetUp() override { shelltest::ResetShellGlobals(); }
    void TearDown() override { shelltest::ResetShellGlobals(); }
};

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

}  // namespace
