// The colour drop-down: sixteen swatches dropped at once, a colour from code selected quietly
// (added when it is not among them), the user's choice reported.
#include "platform/widgets/colorcombobox.h"

#include <QTest>
#include <gtest/gtest.h>

#include "testsupport/qtapp.h"

using namespace widgets;

namespace {

TEST(ColorComboBox, SelectsQuietlyAndReportsTheUsersChoice) {
    TColorComboBox box;
    EXPECT_EQ(box.count(), 16);
    EXPECT_EQ(box.maxVisibleItems(), 16);
    int told = 0;
    canvas::TColor last = 0;
    box.OnChange = [&](canvas::TColor c) {
        ++told;
        last = c;
    };
    box.SetSelectedColor(canvas::clTeal);
    EXPECT_EQ(box.SelectedColor(), canvas::clTeal);
    EXPECT_EQ(box.currentText(), "Teal");
    box.SetSelectedColor(0x123456);  // not a standard colour: a row of its own
    EXPECT_EQ(box.count(), 17);
    EXPECT_EQ(box.SelectedColor(), 0x123456u);
    EXPECT_EQ(told, 0);
    box.show();
    box.setFocus();
    box.SetSelectedColor(canvas::clBlack);
    QTest::keyClick(&box, Qt::Key_Down);  // the next row, maroon
    EXPECT_EQ(told, 1);
    EXPECT_EQ(last, canvas::clMaroon);
}

}  // namespace
