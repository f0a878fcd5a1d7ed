// The financial mathematics window, opened as the launcher opens module 2011, on the smallest
// screen a school laptop gives it: 1366 x 768 at 150 %, so 911 x 512 pixels. The window stands
// inside the screen on every page, its buttons and fields inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "common/frame/onscreen.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/ui/geldform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace graphing {
namespace {

class GeldOnSmallScaledScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScaledScreen(1.5, 1366, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(GeldOnSmallScaledScreen, EveryPageStandsInsideTheScreen) {
    common::KeepWindowsInsideScreen();
    auto profile = tinstelobject::CreateDefaults();
    profile->left_to_right = true;
    currentProfile = profile.get();
    std::string off = "not shown";
    testsupport::OnNextModal([&](QWidget* widget) {
        auto* w = qobject_cast<Tgeldform*>(widget);
        ASSERT_NE(w, nullptr);
        QTest::qWait(1);
        off = testsupport::WindowOffScreen(*w);
        w->BitBtn2->click();
    });
    int code = FinanceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(code));
    EXPECT_EQ(off, "");
    currentProfile = nullptr;
}

}  // namespace
}  // namespace graphing
