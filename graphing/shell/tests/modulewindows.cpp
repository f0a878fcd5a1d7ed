// Every module window of Curvello, started through its starter of the module number as the menu
// starts it: Escape with no run going leaves it open, F1 opens what its Help button opens. A
// definition dialog in front of a module window is accepted with what it proposes; a window that
// will not close is rejected after a while, so that no window hangs the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>

#include <bitset>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/start/startup.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modaldriver.h"

namespace {

using namespace graphing;

class CurvelloModuleWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveditems_ = itemSet;
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        profile_.left_to_right = true;
        currentProfile = &profile_;
        RegisterStarters();
        currentGraphDocument = graphing::testing::Document();
    }
    void TearDown() override
    {
        currentGraphDocument.reset();
        currentProfile = nullptr;
        itemSet = saveditems_;
    }
    tinstelobject profile_;
    std::bitset<256> saveditems_;
};

void CheckModuleWindow(int code, common::TshoweditForm& w)
{
    SCOPED_TRACE("module " + std::to_string(code) + " " + w.metaObject()->className());
    QTest::qWait(1);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : &w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "Escape closed it";
    if (!w.isVisible()) return;
    std::vector<int> byf1, bybutton;
    std::vector<int>* into = &byf1;
    common::SetLocalHelp([&into](int32_t context) {
        into->push_back(context);
        return true;
    });
    QTest::keyClick(&w, Qt::Key_F1);
    if (QAbstractButton* help = w.helpbutton()) {
        into = &bybutton;
        help->click();
    } else if (QAction* command = w.helpaction()) {
        into = &bybutton;
        command->trigger();
    }
    EXPECT_FALSE(byf1.empty()) << "F1 opened no help";
    EXPECT_EQ(byf1, bybutton);
    common::SetLocalHelp(nullptr);
    w.close();
}

TEST_F(CurvelloModuleWindows, EscapeKeepsEachOpenAndF1OpensItsHelp)
{
    const std::vector<int> codes = ModuleStarters().Codes();
    ASSERT_GE(codes.size(), 10u);
    for (int code : codes) {
        SCOPED_TRACE("module " + std::to_string(code));
        common::trecordingsink quiet;
        int windows = 0;
        const int forced = testsupport::DriveModalWindows(
            [code] { startmodule(code); },
            [&](QWidget* m) {
                if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                    ++windows;
                    CheckModuleWindow(code, *w);
                } else if (qobject_cast<QFileDialog*>(m)) {
                    static_cast<QDialog*>(m)->reject();
                } else if (auto* d = qobject_cast<QDialog*>(m)) {
                    d->accept();
                } else {
                    m->close();
                }
            },
            3000);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(forced, 0) << "a window had to be rejected";
        EXPECT_GE(windows, 1) << "no module window opened";
    }
}

}  // namespace
