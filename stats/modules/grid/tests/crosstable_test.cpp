// The contingency table of a grid: what can be placed, the layout of nested characteristics,
// the counts by category with their totals, and the percentages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/modules/grid/frektabel.h"
#include "testsupport/desktoplocale.h"

namespace stats {
namespace {

// A grid of one row with the cells given.
tfrektabel Cells(const std::vector<uint8_t>& codes)
{
    tfrektabel g;
    g.SetSize(1, int32_t(codes.size()), false);
    for (size_t k = 0; k < codes.size(); ++k) g.cell(int32_t(k)) = codes[k];
    g.Recount();
    return g;
}

std::vector<std::string> Row(const tfrektabel& g, const tcrosscounts& n, int32_t row, int display = crossCounts)
{
    std::vector<std::string> texts;
    for (int32_t c = 0; c < g.crosslayout.tablecols; ++c)
        texts.push_back(c < g.crosslayout.headercols || row < g.crosslayout.headerrows ? g.CrossHeaderText(row, c)
                                                                                      : g.CrossCellText(n, row, c, display));
    return texts;
}

using Texts = std::vector<std::string>;

TEST(ContingencyTable, WhatCanBePlaced)
{
    tfrektabel g = Cells({BlueCode | CrossBit, 0, BlueCode | CircleBit, 0});
    EXPECT_EQ(g.CrossVariables(), (std::vector<tcrossvariable>{{"Blue/Green/White", crossColour},
                                                               {"Circle/No circle", crossCircle},
                                                               {"Cross/No cross", crossCross}}));
    // colours present in the order Blue, Green, White
    EXPECT_EQ(g.CategoryCount(crossColour), 2);
    EXPECT_EQ(g.ColourName(0), "Blue");
    EXPECT_EQ(g.ColourName(1), "White");
    EXPECT_EQ(g.ColourName(2), "");
    g.greenname.clear();
    g.whitename.clear();
    EXPECT_EQ(g.CrossVariables()[0].name, "Blue");  // no trailing "/"
    EXPECT_EQ(g.CategoryName(crossCircle, 1), "No circle");
    EXPECT_EQ(g.CategoryCount(crossNone), 1);
    // nothing varies: nothing to place
    EXPECT_TRUE(Cells({0, 0}).CrossVariables().empty());
}

TEST(ContingencyTable, ColourInTheRowsOnly)
{
    // Blue and White present: the White layer moves up into the second category
    tfrektabel g = Cells({BlueCode, 0, 0, BlueCode | CrossBit, 0});
    g.SetRowVariables({crossColour});
    g.SetColumnVariables({});
    g.LayoutCrossTable();
    const tcrosslayout& l = g.crosslayout;
    ASSERT_TRUE(l.HasTable());
    EXPECT_EQ(l.tablerows, 4);
    EXPECT_EQ(l.tablecols, 2);
    const tcrosscounts n = g.CrossCounts();
    EXPECT_EQ(Row(g, n, 0), (Texts{"", "Count"}));
    EXPECT_EQ(Row(g, n, 1), (Texts{"Blue", "2"}));
    EXPECT_EQ(Row(g, n, 2), (Texts{"White", "3"}));
    EXPECT_EQ(Row(g, n, 3), (Texts{"Total", "5"}));
    // only row variables: every row is 100 percent of itself
    for (int32_t r = 1; r < 4; ++r) EXPECT_EQ(Row(g, n, r, crossRowPercentages)[1], "100.00 %");
    EXPECT_EQ(Row(g, n, 2, crossColumnPercentages)[1], "60.00 %");
}

TEST(ContingencyTable, NestedColumnsWithTotals)
{
    // three colours; circle outside cross in the columns
    tfrektabel g = Cells({BlueCode | CircleBit | CrossBit, BlueCode | CircleBit, GreenCode | CrossBit, 0, 0 | CircleBit,
                          GreenCode});
    g.SetRowVariables({crossColour});
    g.SetColumnVariables({crossCircle, crossCross});
    g.LayoutCrossTable();
    const tcrosslayout& l = g.crosslayout;
    EXPECT_EQ(l.headerrows, 2);
    EXPECT_EQ(l.headercols, 1);
    EXPECT_EQ(l.tablerows, 2 + 3 + 1);
    EXPECT_EQ(l.tablecols, 1 + 4 + 1);
    const tcrosscounts n = g.CrossCounts();
    EXPECT_EQ(Row(g, n, 0), (Texts{"", "Circle", "", "No circle", "", "Total"}));
    EXPECT_EQ(Row(g, n, 1), (Texts{"", "Cross", "No cross", "Cross", "No cross", ""}));
    EXPECT_EQ(Row(g, n, 2), (Texts{"Blue", "1", "1", "0", "0", "2"}));
    EXPECT_EQ(Row(g, n, 3), (Texts{"Green", "0", "0", "1", "1", "2"}));
    EXPECT_EQ(Row(g, n, 4), (Texts{"White", "0", "1", "0", "1", "2"}));
    EXPECT_EQ(Row(g, n, 5), (Texts{"Total", "1", "2", "1", "2", "6"}));
    EXPECT_EQ(Row(g, n, 2, crossRowPercentages), (Texts{"Blue", "50.00 %", "50.00 %", "0.00 %", "0.00 %", "100.00 %"}));
    EXPECT_EQ(Row(g, n, 5, crossColumnPercentages)[1], "100.00 %");

    // three levels deep in the rows: colour outermost, then circle, then cross
    g.SetRowVariables({crossColour, crossCircle, crossCross});
    g.SetColumnVariables({});
    g.LayoutCrossTable();
    EXPECT_EQ(g.crosslayout.headercols, 3);
    EXPECT_EQ(g.crosslayout.tablerows, 1 + 12 + 1);
    EXPECT_EQ(g.crosslayout.DataRow(1, 1, 0), 1 + 4 + 2);
    const tcrosscounts m = g.CrossCounts();
    EXPECT_EQ(Row(g, m, 5), (Texts{"Green", "Circle", "Cross", "0"}));
    EXPECT_EQ(Row(g, m, 7), (Texts{"", "No circle", "Cross", "1"}));
    EXPECT_EQ(Row(g, m, 8), (Texts{"", "", "No cross", "1"}));
}

// A Dutch desktop (a decimal comma in the C library) writes the percentages with the separator of
// the module's other numbers, as the tree of the same grid does.
TEST(ContingencyTable, PercentagesKeepTheModulesSeparatorOnADecimalCommaDesktop)
{
    testsupport::DutchLocale dutch;
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    tfrektabel g = Cells({BlueCode | CrossBit, BlueCode | CrossBit, BlueCode, GreenCode});
    g.SetRowVariables({crossColour});
    g.SetColumnVariables({crossCross});
    g.LayoutCrossTable();
    const tcrosscounts n = g.CrossCounts();
    EXPECT_EQ(Row(g, n, 1, crossRowPercentages), (Texts{"Blue", "66.67 %", "33.33 %", "100.00 %"}));
    EXPECT_EQ(Row(g, n, g.crosslayout.tablerows - 1, crossTotalPercentages),
              (Texts{"Total", "50.00 %", "50.00 %", "100.00 %"}));
}

TEST(ContingencyTable, ExcludedCellsAndEmptyTotals)
{
    std::vector<uint8_t> codes(100, BlueCode | CrossBit);
    for (size_t k = 0; k < 45; ++k) codes[k] = 0;
    for (size_t k = 90; k < 100; ++k) codes[k] = ExcludedCode;
    tfrektabel g = Cells(codes);
    g.SetRowVariables({crossColour});
    g.SetColumnVariables({crossCross});
    g.LayoutCrossTable();
    const tcrosscounts n = g.CrossCounts();
    const int32_t last = g.crosslayout.tablerows - 1, right = g.crosslayout.tablecols - 1;
    EXPECT_EQ(g.CrossCellText(n, last, right, crossCounts), "90");
    EXPECT_EQ(g.CrossCellText(n, last, right, crossTotalPercentages), "100.00 %");
    // Blue cells all crossed: the No-cross column of Blue is empty, its column total is not
    EXPECT_EQ(g.CrossCellText(n, 1, 2, crossCounts), "0");
    // a column without cells: "." for its percentages
    g.SetColumnVariables({crossCircle});
    g.LayoutCrossTable();
    const tcrosscounts m = g.CrossCounts();
    EXPECT_EQ(g.CrossCellText(m, 1, 1, crossColumnPercentages), ".");
    EXPECT_EQ(g.CrossCellText(m, 1, 2, crossColumnPercentages), "50.00 %");
    // nothing placed: no table
    g.SetRowVariables({});
    g.SetColumnVariables({});
    g.LayoutCrossTable();
    EXPECT_FALSE(g.crosslayout.HasTable());
}

}  // namespace
}  // namespace stats
