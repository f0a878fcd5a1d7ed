// The spin box of reals: it shows the program's decimal separator whatever the desktop's locale,
// and takes a typed point or comma as that separator.
#include "platform/widgets/realspinbox.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "testsupport/qtapp.h"

using namespace widgets;

namespace {

// The desktop's locale for the widgets made while one lives.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~DefaultLocale() { QLocale::setDefault(old_); }

private:
    QLocale old_;
};

// Types the text over the box's text and confirms it as a user does.
void Type(TRealSpinBox& box, const QString& text)
{
    QLineEdit* edit = box.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST(RealSpinBox, ReadsAPointOrACommaAndShowsAPointOnEveryDesktop)
{
    const struct {
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {
        {"0,25", 0.25, "0.25"},
        {"0.25", 0.25, "0.25"},
        {"12,5", 12.5, "12.50"},
        {"1.000", 1, "1.00"},  // a point is a decimal separator, never a thousands one
        {"1,000", 1, "1.00"},
        {"1500", 1500, "1500.00"},
    };
    for (const QLocale& desktop : {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale::c(),
                                   QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const DefaultLocale guard(desktop);
        for (const auto& c : cases) {
            TRealSpinBox box;
            box.setRange(0, 10000);
            box.setDecimals(2);
            box.setValue(3);
            Type(box, QString::fromLatin1(c.typed));
            EXPECT_DOUBLE_EQ(box.value(), c.value) << c.typed << " " << desktop.name().toStdString();
            EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed << " " << desktop.name().toStdString();
        }
    }
}

TEST(RealSpinBox, FollowsTheProgramsSeparator)
{
    rtl::SetDecimalSeparator(',');
    {
        TRealSpinBox box;
        box.setDecimals(2);
        box.setValue(0.25);
        EXPECT_EQ(box.text().toStdString(), "0,25");
        Type(box, QStringLiteral("0.5"));
        EXPECT_DOUBLE_EQ(box.value(), 0.5);
        EXPECT_EQ(box.text().toStdString(), "0,50");
        box.stepBy(1);
        EXPECT_DOUBLE_EQ(box.value(), 1.5);
        EXPECT_EQ(box.text().toStdString(), "1,50");
    }
    rtl::SetDecimalSeparator('.');
}

}  // namespace
