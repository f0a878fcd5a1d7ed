// The fixture of the family's window tests: a profile of its own for each test, the local help
// hook cleared after it, and Open, which starts a module the user's way (the module launcher),
// runs the checks on its modal window and closes it with its Close button.
#pragma once

#include <QImage>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/frame/hintset.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/ui/binomialpairform.h"
#include "testsupport/ui/modal.h"

namespace stats {

struct tmodulewindowtest : ::testing::Test {
    tinstelobject profile;

    void SetUp() override { CurrentProfile = &profile; }
    void TearDown() override {
        CurrentProfile = nullptr;
        SetLocalHelp(nullptr);
    }

    template <class W>
    void Open(int code, const std::function<void(W&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<W*>(m);
            ASSERT_NE(w, nullptr);
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->BitBtn1->click();
        });
        int c = code;
        startenmodule(c);
        EXPECT_TRUE(ran);
    }
};

// The tool bar of the power and the alternative window: Help opens the window's context, Info
// shows the general hint at (100, 200) with the window's own, closing the own one closes the
// general one too, and Output shows the window's picture in the picture window, the tool bar back
// afterwards. The own hint's place and text are checked before it is closed.
inline void ExpectToolBar(tbinomialpairform& w, const char* own, const std::function<void(widgets::TBalloonHint&)>& check) {
    std::vector<int> opened;
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    w.HelpBtn->click();
    EXPECT_EQ(opened, std::vector<int>{w.HelpContext()});
    w.inforbutton->click();
    widgets::TBalloonHint* general = w.hints->Hint("shintalgemeen");
    widgets::TBalloonHint* mine = w.hints->Hint(own);
    ASSERT_TRUE(general && mine);
    EXPECT_TRUE(general->isVisible() && mine->isVisible());
    EXPECT_EQ(general->TipPosition(), w.mapToGlobal(QPoint(100, 200)));
    check(*mine);
    QTest::mouseClick(mine, Qt::LeftButton);
    EXPECT_FALSE(general->isVisible());
    bool pictured = false;
    testsupport::OnNextModal(
        [&](QWidget* m) {
            pictured = m != &w;
            m->close();
        },
        &w);
    w.BitBtn4->click();
    EXPECT_TRUE(pictured);
    EXPECT_TRUE(w.ToolBar1->isVisible());
}

// The pixels of a colour in an area of a picture (the whole picture for a null area).
inline int CountColour(const QImage& img, QColor colour, QRect area = {}) {
    if (area.isNull()) area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == colour) ++n;
    return n;
}

}  // namespace stats
