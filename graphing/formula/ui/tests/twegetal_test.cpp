/*
 * Checks the graphing program's number edit on its own: texts put in through SetNumberEditText are
 * evaluated and coloured, while the value setters show a number as correct without raising
 * OnChange. The first test sends one table through the checked path. The second mixes both paths
 * and then tries blank texts.
 */
#include "graphing/formula/ui/twegetal.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <memory>

#include "testsupport/qtapp.h"

namespace {

using graphing::extended;

const extended Pi = 3.14159265358979323846264338327950288L;

// Reads the colour from the palette's Base role, so a refused text is tested as it is shown,
// separately from correct().
bool IsRed(const graphing::tnumberedit& e)
{
    return e.palette().color(QPalette::Base) == graphing::tnumberedit::InvalidColour();
}

TEST(GraphingNumberEdit, FormulasGoThroughTheGraphingEngine)
{
    graphing::tnumberedit e;
    const struct {
        const char* text;
        bool correct;
        bool plain;
        extended value;
    } cases[] = {
        {"2p", true, false, 2 * Pi},
        {"0,5", true, true, 0.5L},
        {"2p/3", true, false, 2 * Pi / 3},
        {"1/7", true, false, 1.0L / 7},
        {"1/0", false, false, 0},
        {"12345678901", false, false, 0},  // a plain number beyond 1e10
        {"100000p/3", true, false, 100000 * Pi / 3},
        {"100000000000/7", false, false, 0},  // a formula beyond 1e10 too
        {"-2,5", true, true, -2.5L},
    };
    // One edit serves the whole table, so 100000p/3 after a refused row also shows that the red
    // colour goes away again.
    for (const auto& c : cases) {
        e.SetNumberEditText(c.text);
        EXPECT_EQ(e.correct(), c.correct) << c.text;
        EXPECT_EQ(IsRed(e), !c.correct) << c.text;
        EXPECT_EQ(e.IsPlainNumber(), c.plain) << c.text;
        if (c.correct) {
            // The tolerance is relative above 1 and absolute below it: 100000p/3, about 104720,
            // may differ by about 1e-7, but 0,5 only by 1e-12.
            EXPECT_NEAR(double(e.value()), double(c.value), 1e-12 * std::max(1.0, std::fabs(double(c.value)))) << c.text;
        }
    }
}

TEST(GraphingNumberEdit, SettersAndBlankTexts)
{
    graphing::tnumberedit e;
    QSignalSpy changes(&e, &graphing::tnumberedit::OnChange);
    e.SetValueWithDecimals(3, 2.5L);
    EXPECT_EQ(e.text(), "2.5");
    EXPECT_EQ(e.value(), 2.5L);
    EXPECT_TRUE(e.correct());
    e.SetValueWithDecimals(2, 3);
    EXPECT_EQ(e.text(), "3");
    e.SetNumberEditText("1/0");
    ASSERT_TRUE(IsRed(e));
    e.SetValueDirect(-2.5L);
    EXPECT_EQ(e.text(), "- 2.5");
    EXPECT_TRUE(e.correct());
    EXPECT_FALSE(IsRed(e));
    EXPECT_EQ(changes.count(), 1);  // only the text set through the check raised OnChange

    e.SetNumberEditText("");
    EXPECT_TRUE(e.IsBlankText());
    e.setText("   ");
    EXPECT_TRUE(e.IsBlankText());
    e.setText(" 1 ");
    EXPECT_FALSE(e.IsBlankText());
}

}  // namespace
