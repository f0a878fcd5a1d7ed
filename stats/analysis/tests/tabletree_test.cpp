/*
 * Builds trees from two-way tables and checks their nodes, texts, positions and drawn pixels, then
 * does the same for the bar diagram of a table. Data runs from the cells through ComputeTotals to
 * BuildTree, which makes the nodes, or to FillTree, which brings new values and names to nodes
 * that exist. Layout comes after that: it sets the node width, level height and positions, resizes
 * the picture and draws. Expected sizes are therefore computed after Layout from the picture's own
 * text measures, not written as fixed pixel counts.
 */
#include "stats/analysis/tabletree.h"

#include <gtest/gtest.h>

#include <set>

#include "stats/app/globals.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// Node indices start at 0, unlike the table's cells and names, which are used from 1. The walk
// ends at the first null node.
std::vector<std::pair<std::string, extended>> FirstLevel(const tboomtabel& tree)
{
    std::vector<std::pair<std::string, extended>> out;
    for (int i = 0; tree.Node(i); ++i)
        out.emplace_back(tree.Node(i)->caption, tree.Node(i)->value);
    return out;
}

// Lists the end points from left to right, all those of one first-level node before those of the
// next.
std::vector<extended> EndPoints(const tboomtabel& tree)
{
    std::vector<extended> out;
    for (int i = 0; tree.Node(i); ++i)
        for (int j = 0; tree.Node(i, j); ++j)
            out.push_back(tree.Node(i, j)->value);
    return out;
}

// Counts exact colour matches, so a blended edge pixel is not counted. The mask drops the alpha
// byte, which plays no part in the comparison.
int CountPixels(const QImage& img, canvas::TColor c)
{
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

TEST(TableTree, ExampleTreeInBothOrders)
{
    auto t = tvulmat::CreateExample();
    tboomtabel tree;
    tree.BuildTree(*t);
    EXPECT_EQ(tree.root->caption, "Total");
    EXPECT_EQ(tree.root->value, 1150);
    using Level = std::vector<std::pair<std::string, extended>>;
    EXPECT_EQ(FirstLevel(tree), (Level{{"Gymnasium", 500}, {"Other school type", 650}}));
    // The columns come first here: Gymnasium holds 200 and 300, the other type 250 and 400. The
    // percentages below are of the root: 500 / 1150 is 43.48 % and 200 / 1150 is 17.39 %.
    EXPECT_EQ(EndPoints(tree), (std::vector<extended>{200, 300, 250, 400}));
    EXPECT_EQ(tree.Node(0, 1)->caption, "Boy");
    EXPECT_EQ(TransitText(tree.Node(0)->value, tree.root->value), " 43.48 %");
    EXPECT_EQ(ResultText(tree.Node(0, 0)->value, tree.root->value), "17.39 %");

    // Takes effect at the next BuildTree. The same four cells are then grouped by row, so 250 and
    // 300 change places among the end points.
    tree.rowsfirst = true;
    tree.BuildTree(*t);
    EXPECT_EQ(FirstLevel(tree), (Level{{"Girl", 450}, {"Boy", 700}}));
    EXPECT_EQ(EndPoints(tree), (std::vector<extended>{200, 250, 300, 400}));

    // A changed cell and name reach the existing nodes by FillTree.
    t->Cell(2, 2) = 100;
    t->rownames[2] = "Lad";
    // The cell went from 400 to 100, so the second row drops from 700 to 400 and the total from
    // 1150 to 850.
    t->ComputeTotals();
    tree.FillTree(*t);
    EXPECT_EQ(FirstLevel(tree), (Level{{"Girl", 450}, {"Lad", 400}}));
    EXPECT_EQ(tree.root->value, 850);
}

TEST(TableTree, ZeroTableGivesEmptyTransitionsAndDots)
{
    EXPECT_EQ(TransitText(0, 0), "");
    EXPECT_EQ(TransitText(5, -1), "");
    EXPECT_EQ(ResultText(0, 0), "...");
    tvulmat t(2, 3);
    tboomtabel tree;
    // Both kinds of percentage are switched on so that Layout has to deal with them for a total of
    // zero.
    tree.showtransit = tree.showresult = true;
    tree.BuildTree(t);
    canvas::tbitmap picture(10, 10);
    tree.Layout(picture, 800, t);  // draws without a division by zero
    for (extended v : EndPoints(tree))
        EXPECT_EQ(v, 0);
    // Without this count the loop above would also pass on a tree with no end points; 2 x 3 cells
    // must give six.
    EXPECT_EQ(EndPoints(tree).size(), 6u);
}

TEST(TableTree, LayoutCentresOrGrowsThePicture)
{
    auto t = tvulmat::CreateExample();
    tboomtabel tree;
    tree.BuildTree(*t);
    canvas::tbitmap picture(10, 10);
    // Four end points need 4 * W pixels, so the picture grows past the 100 asked for.
    tree.Layout(picture, 100, *t);  // far too narrow
    const int gap = picture.Canvas().TextWidth("ww");
    const int W = tree.nodewidth + gap;
    EXPECT_EQ(picture.Width(), 4 * W);
    EXPECT_EQ(picture.Height(), tree.levelheight * 10);
    EXPECT_EQ(tree.Node(0, 0)->x, gap + tree.nodewidth / 2) << "margin 0";
    EXPECT_EQ(tree.Node(1, 1)->x - tree.Node(1, 0)->x, W) << "end points at equal steps";
    EXPECT_EQ(tree.Node(0)->x, W + gap);
    EXPECT_EQ(tree.root->x, picture.Width() / 2);
    EXPECT_EQ(tree.levelheight, tree.textheight * 7 / 2);

    // Now 200 pixels are left over; half of them, 100, move the nodes to the right.
    tree.Layout(picture, 4 * W + 200, *t);
    EXPECT_EQ(picture.Width(), 4 * W + 200);
    EXPECT_EQ(tree.Node(0, 0)->x, gap + tree.nodewidth / 2 + 100) << "centred";
    EXPECT_EQ(tree.Node(1, 0)->y, tree.levelheight * 7);
    EXPECT_EQ(tree.Node(1)->y, tree.levelheight * 4);
    EXPECT_EQ(tree.root->y, tree.textheight * 5);
    // The nodes are drawn grey, with lines between them; the rest is white.
    const QImage& img = picture.Image();
    EXPECT_EQ(img.pixel(tree.Node(0)->x, tree.Node(0)->y + 2) & 0xFFFFFF, qRgb(128, 128, 128) & 0xFFFFFF);
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    // Seven nodes: the root, two on the first level and four end points.
    EXPECT_GT(CountPixels(img, canvas::RGB(128, 128, 128)), 7 * 100);
}

// A contingency table of many classes lends a table of thousands of cells: its tree would be one
// picture an end point wide for each (100 x 100 cells took 18 s and 4 GB). Up to the limit the
// tree is drawn; one cell more gets the text on a picture of the available width.
TEST(TableTree, ATableOfMoreCellsThanTheLimitGetsATextInsteadOfTheTree)
{
    // The limit applies to the product, not to rows or columns alone: 20 x 20 and 400 x 1 make
    // exactly 400, 1 x 401 is one too many and 21 x 20 makes 420.
    const struct {
        int rows, cols;
        bool drawn;
    } cases[] = {{20, 20, true}, {21, 20, false}, {1, 401, false}, {400, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        tvulmat t(c.rows, c.cols);
        for (int i = 1; i <= c.rows; ++i)
            for (int j = 1; j <= c.cols; ++j)
                t.Cell(i, j) = 1;
        t.ComputeTotals();
        tboomtabel tree;
        tree.BuildTree(t);
        canvas::tbitmap picture(10, 10);
        tree.Layout(picture, 800, t);
        const int W = tree.nodewidth + picture.Canvas().TextWidth("ww");
        if (c.drawn) {
            // The tree keeps its full width, however far that exceeds the 800 asked for.
            EXPECT_EQ(picture.Width(), c.rows * c.cols * W);
            EXPECT_GT(CountPixels(picture.Image(), canvas::RGB(128, 128, 128)), 100);
        } else {
            EXPECT_EQ(picture.Width(), 800);
            EXPECT_EQ(picture.Height(), tree.levelheight * 10);
            // Nothing but the text's line at (100, 100) is drawn.
            const QImage& img = picture.Image();
            const int textheight = picture.Canvas().TextHeight("H");
            int inked = 0, stray = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                        ++(x >= 100 && y >= 100 && y < 100 + textheight ? inked : stray);
            EXPECT_GT(inked, 0);
            EXPECT_EQ(stray, 0);
        }
    }
    EXPECT_EQ(rtl::Format(TooManyTreeEndsFormat, {MaxTreeEnds}), "Too many cells for a tree, maximum 400");
}

TEST(TableTree, NodeWidthTakesTheWidestCaptionOrRootValue)
{
    tvulmat t(2, 2);
    t.Cell(1, 1) = 123456789;
    t.ComputeTotals();
    t.colnames[1] = "x";
    tboomtabel tree;
    tree.BuildTree(t);
    canvas::tbitmap picture(10, 10);
    const canvas::tcanvas& c = picture.Canvas();
    // The other cells are 0, so the root's value is 123456789 as well, and its text is the widest
    // in the tree.
    EXPECT_EQ(tree.NodeWidth(c), c.TextWidth("123456789") + 2 * c.TextWidth("ww"));
    t.rownames[2] = "A rather long class name";
    // The rows are the end points here, so their captions count for the width too, and FillTree
    // alone is enough to pass on the new name.
    tree.FillTree(t);
    EXPECT_EQ(tree.NodeWidth(c), c.TextWidth("A rather long class name") + 2 * c.TextWidth("ww"));
}

TEST(TableTree, DiagramDrawsABarPerCellInClassColours)
{
    auto t = tvulmat::CreateExample();
    QImage img(500, 300, QImage::Format_RGB32);
    canvas::tcanvas c(img);
    const int h = c.TextHeight("h");
    DrawTableDiagram(*t, false, false, c, 500, 300, h);
    // Flush comes before the pixels of img are counted, here and after the second drawing.
    c.Flush();
    // Without rowsfirst the bars are the rows: colours 1 and 2, two bars each.
    const int blue = CountPixels(img, GroupColour(1)), fuchsia = CountPixels(img, GroupColour(2));
    EXPECT_GT(blue, 200);
    EXPECT_GT(fuchsia, blue) << "the Boy bars (300, 400) are taller than the Girl bars (200, 250)";
    EXPECT_EQ(CountPixels(img, GroupColour(3)), 0);

    // Percentages of a column whose total is 0: its bars are left out.
    tvulmat z(2, 3);
    // Column 1 totals 40, giving bars of 25 and 75 %; column 2 has its whole total of 5 in row 1;
    // column 3 stays at 0.
    z.Cell(1, 1) = 10, z.Cell(2, 1) = 30, z.Cell(1, 2) = 5;
    z.ComputeTotals();
    // Wipes the first diagram, whose bars in the same two colours would otherwise satisfy the
    // counts below.
    img.fill(Qt::black);
    DrawTableDiagram(z, false, true, c, 500, 300, h);
    c.Flush();
    EXPECT_GT(CountPixels(img, GroupColour(1)), 0);
    EXPECT_GT(CountPixels(img, GroupColour(2)), 0);
    // Past 12 classes the colours repeat by index mod 13.
    EXPECT_EQ(GroupColour(14), GroupColours[1]);
}

}  // namespace
}  // namespace stats
