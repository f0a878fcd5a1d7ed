// The results report read back as rich text, the corner points of the graphical solution and its
// drawing.
#include "graphing/modules/lp/lpreport.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "graphing/modules/lp/lpdocument.h"
#include "platform/richtext/rtf.h"
#include "testsupport/guiapp.h"
#include "testsupport/qstringprint.h"

namespace graphing::lp {
namespace {

// Translation and solving both happen in the constructor, so a test only inspects the outcome. The
// sink is a member built before that work starts, and a test can read from it why a text was
// refused.
struct tsolved {
    common::trecordingsink sink;
    tlptranslation t;
    tlpsolution s;
    bool translated = false;
    tsolved(const std::string& objective, const std::vector<std::string>& conditions, bool minimise = true)
    {
        translated = vertaalmodel(objective, conditions, minimise, t);
        // After a refused translation s keeps its default state, so tests assert translated or
        // s.solved before they read values.
        if (translated)
            s = SolveTranslation(t);
    }
};

tsolved Example(bool minimise = true)
{
    const auto example = BuiltInLpExample();
    return tsolved(example->objective, example->conditions, minimise);
}

// Takes the whole route from solution to document: maakoplossing writes the RTF lines, JoinReport
// makes them one text and ReadRtf parses it. The tests therefore check what a reader sees, not the
// markup.
std::unique_ptr<QTextDocument> Report(const tsolved& r)
{
    std::vector<std::string> lines;
    maakoplossing(r.t, r.s, lines);
    return richtext::ReadRtf(JoinReport(lines));
}

// Returns the first paragraph that contains the text. Without a match the block is invalid and has
// no tab stops, so the check on two tabs fails instead of passing unnoticed.
QTextBlock BlockWith(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    return {};
}

// The text must lie within one fragment, that is, one run of equal formatting. Text split over two
// formats is not found and gives false.
bool ItalicText(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat().fontItalic();
    return false;
}

TEST(LpReport, TheExampleReadsBackWithItsColumns)
{
    const tsolved r = Example();
    ASSERT_TRUE(r.s.solved);
    auto doc = Report(r);
    const QStringList paras = doc->toPlainText().split('\n');
    ASSERT_GE(paras.size(), 5);
    // The optimum is rice 2/3 and soy 4: 0.7 * 2/3 + 0.5 * 4 = 2.4667, shown with two decimals as
    // 2.47.
    EXPECT_EQ(paras[0], "The smallest value of the objective function is  Total costs   = 2.47");
    EXPECT_TRUE(ItalicText(*doc, "Total costs "));
    EXPECT_EQ(paras[2], "Variable\tValue\tReduced costs ");
    EXPECT_EQ(paras[3], " rice\t0.66667 \t0.00000 ");
    EXPECT_EQ(paras[4], " soy\t4.00000 \t0.00000 ");
    // Heading and value rows need the same two right-aligned stops, or the numbers would not line
    // up under their headings.
    for (const char* text : {"Variable", "rice", "soy"}) {
        const QList<QTextOption::Tab> tabs = BlockWith(*doc, text).blockFormat().tabPositions();
        ASSERT_EQ(tabs.size(), 2) << text;
        EXPECT_EQ(tabs[0].type, QTextOption::RightTab);
        EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
        EXPECT_DOUBLE_EQ(tabs[0].position * 15, 1420);
        EXPECT_DOUBLE_EQ(tabs[1].position * 15, 2840);
    }
    // What Save writes reads back with both columns.
    auto again = richtext::ReadRtf(richtext::WriteRtf(static_cast<const richtext::Document&>(*doc)));
    EXPECT_EQ(BlockWith(*again, "rice").blockFormat().tabPositions().size(), 2);
    EXPECT_EQ(BlockWith(*again, "soy").text(), " soy\t4.00000 \t0.00000 ");
}

TEST(LpReport, NamesAreSortedAndEscaped)
{
    // Names in alphabetical order without regard to case; the reduced cost of a variable left
    // at 0 is what raising it would cost.
    tsolved r("a{b}\\c = 2 Zeta + 3 alpha + beta", {"Zeta + alpha + beta >= 4", "beta <= 1"});
    ASSERT_TRUE(r.translated) << (r.sink.messages.empty() ? "" : r.sink.messages.front().text);
    ASSERT_TRUE(r.s.solved);
    std::vector<std::string> lines;
    maakoplossing(r.t, r.s, lines);
    // Looks at the raw RTF: an unescaped brace or backslash in a name would be read as markup.
    EXPECT_NE(lines[4].find("{\\i a\\{b\\}\\\\c  }"), std::string::npos) << lines[4];
    auto doc = richtext::ReadRtf(JoinReport(lines));
    const QStringList paras = doc->toPlainText().split('\n');
    ASSERT_GE(paras.size(), 6);
    // The cheap beta is capped at 1 and Zeta supplies the other 3, so the total is 2 * 3 + 1 = 7.
    // One unit of alpha would cost 3 and replace a Zeta of 2, hence its reduced cost of 1.
    EXPECT_EQ(paras[0], "The smallest value of the objective function is  a{b}\\c   = 7.00");
    EXPECT_TRUE(ItalicText(*doc, "a{b}\\c "));
    EXPECT_EQ(paras[3], " alpha\t0.00000 \t1.00000 ");
    EXPECT_EQ(paras[4], " beta\t1.00000 \t0.00000 ");
    EXPECT_EQ(paras[5], " Zeta\t3.00000 \t0.00000 ");

    // A byte outside ASCII becomes a hexadecimal escape, so \xe9 is written as \'e9.
    EXPECT_EQ(RtfEscape("caf\xe9 {\\field}"), "caf\\'e9 \\{\\\\field\\}");
}

TEST(LpReport, MaximumAndThreeVariables)
{
    tsolved max("z = x + y", {"x + y <= 4", "x <= 3"}, false);
    ASSERT_TRUE(max.s.solved);
    auto doc = Report(max);
    EXPECT_EQ(doc->toPlainText().split('\n').value(0), "The largest value of the objective function is  z   = 4.00");

    tsolved three("z = x + y + w", {"x + y + w >= 3", "x >= 1"});
    ASSERT_TRUE(three.s.solved);
    // The solver's value is multiplied by directionFactor to get back to the objective as typed.
    // Many points share the optimum 3, so only the value is checked, not the point.
    EXPECT_NEAR(double(three.t.directionFactor * three.s.optimumValue), 3, 1e-12);

    // Contradicting conditions must leave both flags false; infinite is kept for an objective
    // without a bound.
    tsolved none("z = x", {"x <= 1", "x >= 2"});
    EXPECT_FALSE(none.s.solved);
    EXPECT_FALSE(none.s.infinite);
}

TEST(LpGraphic, TheExamplesCornersRangeAndText)
{
    const tsolved r = Example();
    const tlpgraphic g = MakeLpGraphic(r.t, r.s);
    ASSERT_EQ(g.rows.size(), 3u);
    bool optimum = false;
    for (const tpunt& p : g.points) {
        EXPECT_TRUE(IsFeasiblePoint(g.rows, p.x, p.y));
        optimum = optimum || (std::fabs(double(p.x) - 2.0 / 3) < 1e-12 && std::fabs(double(p.y) - 4) < 1e-12);
    }
    EXPECT_TRUE(optimum);
    // The corners on the axes: (6, 0) and (0, 6) from the energy and protein rows, (9, 0) and
    // (0, 3) of vitamin B2 fail a row each except (9, 0).
    EXPECT_NEAR(double(g.xMax), 1.1 * 9, 1e-12);
    EXPECT_NEAR(double(g.yMax), 1.1 * 6, 1e-12);
    EXPECT_TRUE(g.fillRegion);
    // The level for drawing is unrounded: 7/15 + 30/15 = 37/15. Only the result text rounds it.
    EXPECT_NEAR(double(g.level), 37.0 / 15, 1e-15);
    EXPECT_NEAR(double(g.c1), 0.7, 1e-15);
    EXPECT_NEAR(double(g.c2), 0.5, 1e-15);
    EXPECT_EQ(g.xname, "rice");
    EXPECT_EQ(g.yname, "soy");
    EXPECT_EQ(g.resultText,
              "The smallest value of the objective function is  = 2.47\r"
              "This value is attained in the point: rice = 0.67 ; soy = 4.00 ");
}

TEST(LpGraphic, EqualRowsAcceptRoundingAndEmptyRegionsGetAUnitRange)
{
    // 0.1 x + 0.2 y = 0.3 crosses x = 1 at y = 1, computed with rounding.
    tsolved eq("z = x + y", {"0.1 x + 0.2 y = 0.3", "x >= 1"});
    ASSERT_TRUE(eq.s.solved);
    const tlpgraphic g = MakeLpGraphic(eq.t, eq.s);
    // The rows leave the segment from (1, 1) to (3, 0). An exact test for equality could drop both
    // ends through rounding.
    EXPECT_FALSE(g.points.empty());
    EXPECT_TRUE(IsFeasiblePoint({{1, 0, 1e12, 0}}, 1e12 + 1, 0));   // relative to a large side
    // An excess of 1 passes on a side of 1e12, yet 1e-9 is refused on a side of 1, so the
    // allowance grows with the side.
    EXPECT_FALSE(IsFeasiblePoint({{1, 0, 1, 0}}, 1 + 1e-9, 0));
    EXPECT_FALSE(IsFeasiblePoint({{1, 0, 1, -1}}, -1e-30, 0));

    // Only the origin is feasible: both axes run 0 .. 1 and nothing is filled.
    tsolved origin("z = x + y", {"x + y <= 0"});
    ASSERT_TRUE(origin.s.solved);
    const tlpgraphic o = MakeLpGraphic(origin.t, origin.s);
    // Scaling the largest corner would give 1.1 * 0 = 0, an axis without length.
    EXPECT_EQ(o.xMax, 1);
    EXPECT_EQ(o.yMax, 1);
    EXPECT_FALSE(o.fillRegion);
}

}  // namespace
}  // namespace graphing::lp
