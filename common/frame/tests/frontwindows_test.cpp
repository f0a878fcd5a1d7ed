// Windows a started program shows come forward over a window that takes the focus back at the
// same moment (the lesson book's), until the user first types in the program.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "common/frame/frontwindows.h"
#include "testsupport/qtapp.h"

namespace common {
namespace {

TEST(FrontWindows, StartWindowsBecomeActiveUntilTheUserTypes)
{
    QWidget book;
    book.setWindowTitle(QStringLiteral("book"));
    book.show();
    book.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&book));

    BringStartWindowsForward();
    QWidget main;
    main.setWindowTitle(QStringLiteral("main"));
    main.show();
    book.activateWindow();  // the other window asks for the focus after the start
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(QApplication::activeWindow(), &main);

    // A module window the start opens next comes forward too.
    QWidget module(&main, Qt::Window);
    module.show();
    book.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&module));

    // Once the user works in the program, windows open as usual: another window may take the
    // focus from them.
    QTest::keyClick(&module, Qt::Key_A);
    QWidget later;
    later.show();
    book.activateWindow();
    QTest::qWait(50);
    EXPECT_NE(QApplication::activeWindow(), &later);
}

}  // namespace
}  // namespace common
