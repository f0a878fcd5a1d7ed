// The up-down control: clicks on its arrows step the position within the range and are reported
// only when the position changes; the arrows lie left/right or above/below.
#include "platform/widgets/updown.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "testsupport/qtapp.h"

using namespace widgets;

namespace {

TEST(UpDown, ReportsOnlyMovesWithinTheRange) {
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        TUpDown u(nullptr, o);
        u.SetRange(-2, 2);
        u.SetTag(107);
        std::vector<int> seen;  // +1 next, -1 previous
        u.OnClick = [&](TUpDown* sender, TUDBtnType b) {
            EXPECT_EQ(sender->Tag(), 107);
            seen.push_back(b == btNext ? 1 : -1);
        };
        // Right (or up) three times: two moves, the third meets the end.
        const QPoint next = o == Qt::Horizontal ? QPoint(u.width() - 4, u.height() / 2) : QPoint(u.width() / 2, 4);
        const QPoint prev = o == Qt::Horizontal ? QPoint(4, u.height() / 2) : QPoint(u.width() / 2, u.height() - 4);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(&u, Qt::LeftButton, {}, next);
        EXPECT_EQ(u.Position(), 2);
        for (int i = 0; i < 5; ++i) QTest::mouseClick(&u, Qt::LeftButton, {}, prev);
        EXPECT_EQ(u.Position(), -2);
        EXPECT_EQ(seen, (std::vector<int>{1, 1, -1, -1, -1, -1}));
        // Setting the position says nothing and is held within the range.
        u.SetPosition(50);
        EXPECT_EQ(u.Position(), 2);
        EXPECT_EQ(seen.size(), 6u);
        EXPECT_FALSE(u.Press(btNext));
        EXPECT_TRUE(u.Press(btPrev));
    }
}

}  // namespace
