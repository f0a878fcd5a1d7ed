// The fixture of the family's window tests: a profile of its own for each test, the local help
// hook cleared after it, and Open, which starts a module the user's way (the module launcher),
// runs the checks on its modal window and closes it with its Close button.
#pragma once

#include <QImage>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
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
