// Layout and drawing of the regular tree, left to right: the step headers, the root, a column a
// step, coloured branches with name and probability labels, count boxes or dots, and the result
// table. The drawing records the click targets the window edits through.
#include <algorithm>
#include <string>

#include "stats/app/numbertext.h"
#include "stats/modules/trees/regulartree.h"

namespace stats {

namespace {

// Count boxes stand at the nodes only when numbers are on and probabilities are shown.
bool CountBoxes(const tboom& t) { return t.shownumbers && !t.hideprobabilities; }

// Pixels the layout on the screen sets aside for the table, taken from two sample texts and 20 of
// slack. LayoutPage doesn't use it: paper takes the measured width from PageTableWidth.
int32_t TableRoom(const tboom& t, const canvas::tcanvas& c)
{
    return t.showtable ? c.TextWidth("Result") + c.TextWidth("steps     result") + 20 : 0;
}

// The edges don't count as inside, so a frame with no width or height can't be hit. Draw relies on
// this when it empties the total's frame.
bool RegulartreedrawStrictlyInside(const rtl::TRect& r, int32_t x, int32_t y)
{
    return x > r.Left && x < r.Right && y > r.Top && y < r.Bottom;
}

void RegulartreedrawWriteText(canvas::tcanvas& c, int x, int y, const std::string& text)
{
    // A clear brush keeps the text from painting a background box over lines already drawn. The
    // old style goes back because callers go on to fill boxes with the same brush.
    const canvas::TBrushStyle kept = c.Brush.Style;
    c.Brush.Style = canvas::bsClear;
    c.TextOut(x, y, text);
    c.Brush.Style = kept;
}

// The Result column's first width: "Probabilities" with room beside it, 20 pixels on the screen
// and a text height on paper, where 20 dots are a hair.
int32_t RegularTreeResultColumn(const canvas::tcanvas& c)
{
    return c.TextWidth("Probabilities") + std::max(20, c.TextHeight("H"));
}

// The top of a text in the middle of the header row (3 text heights of the layout).
int32_t RegularTreeHeaderTextTop(const canvas::tcanvas& c, int32_t headery, int32_t th)
{
    // With th 16 and text 16 high the text starts 16 below headery; with th 16 and text 32 high it
    // starts 8 below, still in the middle of the 48 pixel row.
    return headery + (3 * th - c.TextHeight("H")) / 2;
}

void Frame(canvas::tcanvas& c, const rtl::TRect& r)
{
    // Without a fill the rectangle is only an outline, so a frame can go round things drawn
    // earlier.
    const canvas::TBrushStyle kept = c.Brush.Style;
    c.Brush.Style = canvas::bsClear;
    c.Rectangle(r);
    c.Brush.Style = kept;
}

}  // namespace

// ------------------------------------------------------------------------------- sizes

int32_t tboom::MinTreeWidth() const
{
    if (!canvas)
        return 0;
    // Each step needs a fifteenth of the canvas, 10 pixels and, where boxes are drawn, the box. On
    // a canvas 1500 wide with boxes of 40 a step takes 100 + 10 + 40 = 150, so three steps need
    // 450 plus the table.
    const int32_t perstep = canvas->Width() / 15 + 10 + (CountBoxes(*this) ? countcolumnwidth : 0);
    return steps * perstep + TableRoom(*this, *canvas);
}

int32_t tboom::MinTreeHeight() const
{
    // 1.2 text heights an outcome, plus the 3 above and 2 below that Draw keeps out of the root's
    // band. Four outcomes at text height 16 give 77 + 80 = 157; MaxTreeHeight gives 192 + 80 = 272
    // for the same tree.
    return int32_t(rtl::Round(extended(Outcomes()) * textheight * 1.2L)) + 5 * textheight;
}

int32_t tboom::MaxTreeHeight() const
{
    return int32_t(rtl::Round(extended(Outcomes()) * textheight * 3.0L)) + 5 * textheight;
}

void tboom::LayoutScreen()
{
    const int32_t W = availablewidth, H = availableheight;
    const int32_t boxes = CountBoxes(*this) ? countcolumnwidth : 0;
    const int32_t minw = MinTreeWidth();
    if (W < minw) {
        picturewidth = minw;
        columnwidth = W / 15 - boxes;
        leftmargin = 0;
    } else {
        picturewidth = W;
        const int32_t T = canvas ? TableRoom(*this, *canvas) : 0;
        // The width is shared among the steps and two more columns, one of which becomes the left
        // margin. With W 1000, no table, two steps and boxes of 40: 990 / 4 = 247, less the box
        // leaves 207 for the branch lines.
        columnwidth = (W - 10 - T) / (steps > 8 ? 10 : steps + 2) - boxes;
        leftmargin = columnwidth;
    }
    const int32_t minh = MinTreeHeight(), maxh = MaxTreeHeight();
    // Three cases, shown with limits of 157 and 272: a height of 100 gives a picture of 157,
    // taller than the room; 200 is filled entirely; 400 holds a tree of 272 with 64 above it.
    if (H < minh) {
        pictureheight = treeheight = minh;
        topmargin = 0;
    } else {
        pictureheight = H;
        if (maxh < H) {
            treeheight = maxh;
            topmargin = (H - maxh) / 2;
        } else {
            treeheight = H;
            topmargin = 0;
        }
    }
}

// The width the result table takes right of the leaves, as DrawTable makes it: 5 pixels, then one
// column (Result) or two of the Result column's width.
int32_t tboom::PageTableWidth(canvas::tcanvas& c)
{
    // This must agree with the width Draw and DrawTable arrive at, or the table misses the right
    // margin. DrawnWidth answers from the cache, so the cache must be empty or filled from this
    // same canvas and font.
    int32_t column = RegularTreeResultColumn(c);
    if (!hideprobabilities && !shownumbers) {
        // Dots at the nodes: the Result column grows to the widest outcome.
        std::vector<const ttak*> open{root.get()};
        // An explicit stack replaces recursion; the visiting order doesn't matter, because only
        // the maximum is kept.
        while (!open.empty()) {
            const ttak* n = open.back();
            open.pop_back();
            if (n->children.empty())
                column = std::max(column, DrawnWidth(c, n->pathname));
            for (const auto& ch : n->children) open.push_back(ch.get());
        }
    }
    // The 5 is the gap DrawTable leaves between lastnodex and tableleft; change both together.
    return 5 + (hideprobabilities ? 1 : 2) * column;
}

void tboom::LayoutPage()
{
    // The display texts are brought up to date first, since the table width below is measured from
    // them.
    root->UpdateCounts();
    // Nine tenths of the page go to the picture and a twentieth to the margin before it, which
    // leaves a twentieth after it: on a page 2000 wide, 100 + 1800 + 100.
    treeheight = pageheight * 9 / 10;
    const int32_t U = pagewidth * 9 / 10;
    // Widths cached by an earlier drawing may belong to another canvas or font.
    drawnwidths.clear();
    // The tree and its table end at the right margin, as wide as the left one: the root's node
    // and one node a step beside the columns, the 2 pixels after the last node, then the table.
    const int32_t T = showtable && canvas ? PageTableWidth(*canvas) : 0;
    const int32_t blank = canvas ? canvas->TextWidth(" ") : 0;
    const int32_t node = CountBoxes(*this) ? countcolumnwidth : 10;
    // With U 1800, three steps, dots of 10, a blank of 8 and no table: (1800 - 40 - 2 - 8) / 3 =
    // 583. The max keeps the division from failing at zero steps.
    columnwidth = (U - (steps + 1) * node - 2 - blank - T) / std::max(steps, 1);
    leftmargin = pagewidth / 20;
    topmargin = pageheight / 20;
    pagelayoutwidth = U;
}

// ----------------------------------------------------------------------------- drawing

void tboom::Draw(int32_t offsetx, int32_t offsety)
{
    if (!canvas || !root)
        return;
    canvas::tcanvas& c = *canvas;
    // The step labels and the first-step labels follow the tree in the window, also on its
    // hand-out copy.
    const tboom& view = shown ? *shown : *this;
    const int32_t th = textheight;
    // Only a root drawn as a count box sets this frame again, so with dots or hidden probabilities
    // the total can't be clicked.
    totalcountframe = {};
    drawnwidths.clear();
    // ttak::Draw sizes boxes and places labels with this, so it has to be set before the root is
    // drawn.
    halfheight = c.TextHeight("H") / 2;
    if (!iscopy) {
        c.Brush.Color = canvas::clWhite;
        c.Brush.Style = canvas::bsSolid;
        c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    }
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;

    // The root gets its place here; every deeper node gets its own from its parent in ttak::Draw.
    // The scroll offsets come off here, so all frames recorded below are in scrolled canvas
    // coordinates. With no margin or offset, th 16 and treeheight 200, the band runs from 48 to
    // 168 and its centre is 108.
    ttak& r = *root;
    r.leftx = leftmargin - offsetx;
    r.rightx = CountBoxes(*this) ? r.leftx + countcolumnwidth : r.leftx + 10;
    r.bandtop = topmargin - offsety + 3 * th;
    r.bandbottom = topmargin + treeheight - offsety - 2 * th;
    r.centrey = (r.bandtop + r.bandbottom) / 2;
    // Set back to the starting width before the nodes are drawn, because they can only widen it.
    resultcolumnwidth = RegularTreeResultColumn(c);

    const canvas::TColor pencolour = c.Pen.Color;
    c.Pen.Color = canvas::clSilver;
    const int32_t headery = r.bandtop - 3 * th;
    // This must equal the distance ttak::Draw puts between levels, columnwidth plus the node's
    // width, so that the vertical lines meet the right edges of the nodes.
    const int32_t advance = columnwidth + (CountBoxes(*this) ? countcolumnwidth : 10);
    // The step labels stand in the middle of the header row: on the screen th is the text's
    // height, so they start th below the header line; on paper th is half of it. The frame keeps
    // clear of the text by 2 pixels beyond its pen, more on paper, where a pixel is a hair.
    const int32_t labelheight = c.TextHeight("H");
    const int32_t labeltop = RegularTreeHeaderTextTop(c, headery, th);
    const int32_t margin = std::max(2, labelheight / 16) + c.Pen.Width / 2;
    for (int32_t i = 0; i <= steps; ++i) {
        const int32_t x = r.rightx + i * advance;
        const std::string label = view.steplabelprefix + " " + std::to_string(i + 1);
        const int32_t w = c.TextWidth(label);
        const int32_t left = x + columnwidth / 2 - w / 2;
        // Only the first label is framed and clickable. Its frame is recorded even when the texts
        // are off.
        if (i == 0) {
            steplabelframe =
                canvas::Rect(left - margin, labeltop - margin, left + w + margin, labeltop + labelheight + margin);
            c.Pen.Color = canvas::clBlack;
            Frame(c, steplabelframe);
            c.Pen.Color = canvas::clSilver;
        }
        if (i < steps && view.showtexts)
            RegulartreedrawWriteText(c, left, labeltop, label);
        // One more line than there are steps closes the last column; with the table on, the
        // table's own frame does that.
        if (!(showtable && i == steps)) {
            c.MoveTo(x, headery);
            c.LineTo(x, r.bandbottom);
        }
    }
    c.MoveTo(r.rightx, r.bandtop - 1);
    c.LineTo(r.rightx + steps * advance, r.bandtop - 1);

    c.Pen.Color = canvas::clBlack;
    // The nodes come before the table: they set lastnodex, the Result column's width and the bands
    // of the rows, all of which DrawTable reads.
    r.Draw(c);
    if (showtable) {
        const int32_t width = c.Pen.Width;
        c.Pen.Width = 1;
        DrawTable(c);
        c.Pen.Width = width;
    }

    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.Pen.Color = canvas::clBlack;
    // The first-step labels are drawn again in filled white boxes, over any branch lines that
    // cross them. Name and switches come from the tree in the window, the probability text and the
    // frames from this tree; a branch the window's tree lacks falls back to its own name.
    for (size_t i = 0; i < r.children.size(); ++i) {
        const ttak& b = *r.children[i];
        const ttak* named = view.root && i < view.root->children.size() ? view.root->children[i].get() : &b;
        c.Rectangle(b.nameframe);
        // The insets of 5 and 2 undo the padding ttak::Draw put round the text, so the name lands
        // exactly where it was written before.
        if (view.showtexts)
            RegulartreedrawWriteText(c, b.nameframe.Left + 5, b.nameframe.Top + 2, named->name);
        if (!view.hideprobabilities) {
            c.Rectangle(b.probabilityframe);
            if (view.showtexts)
                RegulartreedrawWriteText(c, b.probabilityframe.Left + 5, b.probabilityframe.Top + 2, b.probabilitytext);
        }
    }
    c.Pen.Color = pencolour;
}

void tboom::DrawPage()
{
    LayoutPage();
    if (canvas)
        canvas->Pen.Style = canvas::psSolid;
    Draw(0, 0);
}

void ttak::Draw(canvas::tcanvas& c)
{
    // The caller must have set this node's band, centre and left and right edges. Each node
    // overwrites lastnodex before its children do, so after the whole tree it holds the value of
    // the last leaf, where the table begins.
    tboom& t = *owner;
    const int32_t b = t.halfheight;
    if (t.hideprobabilities) {
        c.Ellipse(leftx, centrey - 5, rightx, centrey + 5);
        t.lastnodex = rightx;
    } else if (t.shownumbers) {
        const rtl::TRect box = canvas::Rect(leftx, centrey - 3 * b / 2, rightx, centrey + 3 * b / 2);
        const canvas::TColor brush = c.Brush.Color;
        c.Brush.Color = canvas::clYellow;
        c.Brush.Style = canvas::bsSolid;
        c.Rectangle(box);
        c.Brush.Color = brush;
        if (t.numbersincells)
            RegulartreedrawWriteText(c, rightx - 5 - t.DrawnWidth(c, counttext), centrey - b, counttext);
        // Of all the count boxes only the root's is a click target, as the total is entered there.
        if (this == t.root.get())
            t.totalcountframe = box;
        t.lastnodex = rightx + 2;
    } else {
        c.Ellipse(leftx, centrey - 5, leftx + 10, centrey + 5);
        t.lastnodex = leftx + 12;
        t.resultcolumnwidth = std::max(t.resultcolumnwidth, t.DrawnWidth(c, pathname));
    }

    const int32_t n = int32_t(children.size());
    if (n == 0)
        return;
    // A third of a child's band. With b 8, a band of 300 over two children gives 50 and both
    // labels fit; a band of 72 gives 12, enough for the probability but not for the name.
    const int32_t room = (bandbottom - bandtop) / (3 * n);
    const bool namesfit = room > 2 * b, probabilitiesfit = room > b;
    const bool boxes = t.shownumbers && !t.hideprobabilities;
    for (int32_t i = 0; i < n; ++i) {
        ttak& ch = *children[size_t(i)];
        ch.leftx = rightx + t.columnwidth;
        ch.rightx = boxes ? ch.leftx + t.countcolumnwidth : ch.leftx + 10;
        // A child's bottom is computed by the same formula as the next child's top, so rounding
        // leaves no gap or overlap: 48 to 168 over three children gives 48-88, 88-128 and 128-168.
        // The products are 64-bit so that large coordinates can't overflow.
        ch.bandtop = int32_t((int64_t(n - i) * bandtop + int64_t(i) * bandbottom) / n);
        ch.bandbottom = int32_t((int64_t(n - 1 - i) * bandtop + int64_t(i + 1) * bandbottom) / n);
        ch.centrey = (ch.bandtop + ch.bandbottom) / 2;
        ch.Draw(c);

        // The pen colour goes back after each line, or the next child's outline would take on the
        // branch colour.
        const canvas::TColor pen = c.Pen.Color;
        c.Pen.Color = RegularTreeColour(i);
        c.MoveTo(rightx, centrey);
        c.LineTo(ch.leftx, ch.centrey);
        c.Pen.Color = pen;

        const int32_t w = t.DrawnWidth(c, ch.name);
        int32_t x, y;
        // A name alone stands at the middle of its line; with probabilities shown it moves to
        // about a third, leaving the far part to the probability. From centre 108 to 48 the
        // heights are 88 and 68, each raised by a text height to clear the line.
        if (t.hideprobabilities) {
            x = (ch.leftx + rightx - w) / 2;
            y = (ch.centrey + centrey) / 2 - 2 * b;
        } else {
            x = (ch.leftx + 2 * rightx - w) / 3;
            y = (ch.centrey + 2 * centrey) / 3 - 2 * b;
        }
        if (t.showtexts && (namesfit || t.hideprobabilities))
            RegulartreedrawWriteText(c, x, y, ch.name);
        // Recorded even when the name didn't fit and wasn't written, since tboom::Draw boxes the
        // first-step names from it and HitTest reads it.
        ch.nameframe = canvas::Rect(x - 5, y - 2, x + w + 5, y + 2 * b + 2);

        const int32_t wp = t.DrawnWidth(c, ch.probabilitytext);
        const int32_t px = (2 * ch.leftx + rightx - w) / 3 - wp / 2;
        const int32_t py = (2 * ch.centrey + centrey) / 3 - 2 * b;
        if (probabilitiesfit && !t.hideprobabilities && t.showtexts)
            RegulartreedrawWriteText(c, px, py, ch.probabilitytext);
        ch.probabilityframe = canvas::Rect(px - 5, py - 2, px + wp + 5, py + 2 * b + 2);
    }
}

void tboom::DrawTable(canvas::tcanvas& c)
{
    if (!showtable)
        return;
    const int32_t th = textheight;
    // Valid only after the nodes are drawn in the same pass, which set lastnodex and
    // resultcolumnwidth.
    tableleft = lastnodex + 5;
    resultcolumnright = tableleft + resultcolumnwidth;
    // The second column is as wide as the first: from 505 to 625, the table ends at 2 * 625 - 505
    // = 745.
    tableright = hideprobabilities ? resultcolumnright : 2 * resultcolumnright - tableleft;
    const int32_t width = c.Pen.Width;
    c.Pen.Width = 1;
    c.Pen.Color = canvas::clBlack;
    Frame(c, canvas::Rect(lastnodex, root->bandtop - 3 * th, tableright, root->bandbottom));
    if (!hideprobabilities) {
        c.MoveTo(resultcolumnright, root->bandtop - 3 * th);
        c.LineTo(resultcolumnright, root->bandbottom);
    }
    const int32_t y = RegularTreeHeaderTextTop(c, root->bandtop - 3 * th, th);
    RegulartreedrawWriteText(c, (tableleft + resultcolumnright - c.TextWidth("Result")) / 2, y, "Result");
    if (!hideprobabilities)
        RegulartreedrawWriteText(c, (resultcolumnright + tableright - c.TextWidth("Probabilities")) / 2, y, "Probabilities");
    root->DrawResultRows(c);
    c.Pen.Width = width;
}

void ttak::DrawResultRows(canvas::tcanvas& c)
{
    // Only leaves write a row; inner nodes just pass the call on, so the rows follow the outcomes
    // from top to bottom.
    if (!children.empty()) {
        for (auto& ch : children) ch->DrawResultRows(c);
        return;
    }
    tboom& t = *owner;
    const int32_t th = t.textheight;
    const int32_t width = c.Pen.Width;
    c.Pen.Width = 1;
    // Smaller totals get more decimals, but only while numbers are shown: 1000 passes 5 to
    // FormatRealTrim, 10 passes 6 and 1 passes 7. Percentages ignore this and pass 3.
    int decimals = 3;
    if (t.shownumbers) {
        if (t.total >= 2 && t.total <= 10)
            decimals = 4;
        else if (t.total <= 1)
            decimals = 5;
    }
    if (t.showtexts)
        RegulartreedrawWriteText(c, (t.tableleft + t.resultcolumnright - t.DrawnWidth(c, pathname)) / 2, centrey - th / 2, pathname);
    const std::string value = t.showpercentages ? FormatRealTrim(3, pathprobability * 100) + " %"
                                                : FormatRealTrim(decimals + 2, pathprobability);
    if (!t.hideprobabilities && t.showtexts)
        RegulartreedrawWriteText(c, t.resultcolumnright + th, centrey - th / 2, value);
    // The line runs along the top of the row. The first leaf's top is the root's top, so its line
    // also closes the header; the table's frame closes the last row.
    c.MoveTo(t.lastnodex, bandtop);
    c.LineTo(t.tableright, bandtop);
    c.Pen.Width = width;
}

int32_t tboom::DrawnWidth(const canvas::tcanvas& c, const std::string& text)
{
    // The key is the text alone, so an entry holds for one canvas and font only; Draw and
    // LayoutPage empty the map before measuring.
    const auto it = drawnwidths.find(text);
    if (it != drawnwidths.end())
        return it->second;
    const int32_t w = c.TextWidth(text);
    drawnwidths.emplace(text, w);
    return w;
}

// --------------------------------------------------------------------------- hit tests

tboom::ttarget tboom::HitTest(int32_t x, int32_t y, int32_t& branch) const
{
    // The frames are those of the latest drawing. Each match overwrites the one before, so where
    // frames of two branches overlap the higher index wins. branch stays -1 for the total, the
    // step label and a miss.
    ttarget hit = ttarget::none;
    branch = -1;
    if (RegulartreedrawStrictlyInside(totalcountframe, x, y))
        hit = ttarget::total;
    if (RegulartreedrawStrictlyInside(steplabelframe, x, y))
        hit = ttarget::label;
    for (int32_t i = 0; i < FirstStepCount(); ++i)
        if (RegulartreedrawStrictlyInside(Branch(i).nameframe, x, y)) {
            hit = ttarget::name;
            branch = i;
        }
    // The drawing records probability frames even while probabilities are hidden, so without this
    // test an invisible label could be hit.
    if (!hideprobabilities)
        for (int32_t i = 0; i < FirstStepCount(); ++i)
            if (RegulartreedrawStrictlyInside(Branch(i).probabilityframe, x, y)) {
                hit = ttarget::probability;
                branch = i;
            }
    return hit;
}

}  // namespace stats
