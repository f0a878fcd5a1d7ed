// Windows kept inside the screen's available area when they show, on a 1280 x 1024 screen: one
// placed below the bottom moves up, one wider and taller than the screen shrinks to it, one inside
// stays where it is, and a maximised one is left to the window manager.
#include "common/frame/onscreen.h"

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "testsupport/qtapp.h"
#include "testsupport/ui/screen.h"

namespace common {
namespace {

class KeptOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override { KeepWindowsInsideScreen(); }
};

TEST_F(KeptOnScreen, WindowsShowInsideTheAvailableArea) {
    struct tcase {
        QRect placed, expected;
    } cases[] = {
        {{0, 739, 700, 300}, {0, 724, 700, 300}},     // the bottom edge below the screen
        {{900, 584, 612, 480}, {668, 544, 612, 480}},  // right and bottom
        {{-50, -20, 300, 200}, {0, 0, 300, 200}},
        {{10, 10, 2000, 1500}, {0, 0, 1280, 1024}},   // larger than the screen
        {{100, 100, 400, 300}, {100, 100, 400, 300}},  // inside: untouched
    };
    for (const tcase& c : cases) {
        QDialog w;
        w.setGeometry(c.placed);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(1);
        ASSERT_EQ(w.screen()->availableGeometry(), QRect(0, 0, 1280, 1024));
        EXPECT_EQ(w.frameGeometry(), c.expected);
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
    }
}

TEST_F(KeptOnScreen, AMaximisedWindowIsLeftAlone) {
    QWidget w;
    w.setGeometry(0, 900, 400, 300);
    w.setWindowState(Qt::WindowMaximized);
    KeepInsideScreen(w);
    EXPECT_EQ(w.geometry().top(), 900);
}

}  // namespace
}  // namespace common
