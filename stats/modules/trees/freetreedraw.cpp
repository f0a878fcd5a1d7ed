// Layout and drawing of the free tree. Positions are offsets from the parent; every placement
// derives the absolute positions, the node marks and the label frames (the editor's click
// targets) from them. "Format tree" recomputes the offsets into a tidy left-to-right tree: the
// leaves stacked four half-heights apart in tree order, every parent halfway between its first and
// last leaf, the nodes of one depth in one column. The screen picture and the printed page are
// one drawing with two mappings.
#include <algorithm>
#include <climits>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/modules/trees/freetree.h"

namespace stats {

namespace {

int32_t Rounded(extended v) { return int32_t(rtl::Round(v)); }

// Points on an edge miss, so the zeroed frame given to a hidden label contains no point and can
// never be hit.
bool StrictlyInside(const rtl::TRect& r, int32_t x, int32_t y)
{
    return x > r.Left && x < r.Right && y > r.Top && y < r.Bottom;
}

int32_t Width(const tfreeboom& t, const std::string& text) { return t.TextWidth(text); }

// Depths, and outcome labels and column measures down to the first branch without a name.
void Label(tfreeboom& t, tfreetak& n, int32_t depth, bool measured)
{
    // The root comes in at depth 1, and its column measure is entry 0. Once a branch has no name,
    // measured stays false for everything below it: those nodes still get a depth, but their count
    // texts no longer widen a column. Named siblings go on being measured.
    n.depth = depth;
    t.deepest = std::max(t.deepest, depth);
    if (measured) {
        if (int32_t(t.columnmeasures.size()) < depth)
            t.columnmeasures.resize(size_t(depth), 0);
        int32_t& m = t.columnmeasures[size_t(depth - 1)];
        m = std::max(m, Width(t, n.counttext) + 2 * t.hh);
    }
    for (auto& c : n.children) {
        const bool named = measured && !c->name.empty();
        // Labels grow by the first byte of each name on the way down: under the root's empty
        // label, "Red" then "Blue" gives "R" and then "RB".
        if (named)
            c->outcomelabel = n.outcomelabel + c->name[0];
        else if (measured)
            c->outcomelabel.clear();
        Label(t, *c, depth + 1, named);
    }
}

// Needs the column measures of SetDepths. The slack is what a count box lacks against the widest
// one of its depth; Tidy adds it to the children's dx so that they line up. With hh 5 and a column
// measure of 60, a text 30 wide gets 60 - 30 - 10 = 20. Hidden numbers leave no boxes to even out,
// so the slack is 0.
void SetSlack(tfreeboom& t, tfreetak& n)
{
    n.countslack = 0;
    if (t.shownumbers && size_t(n.depth - 1) < t.columnmeasures.size())
        n.countslack = std::max(0, t.columnmeasures[size_t(n.depth - 1)] - Width(t, n.counttext) - 2 * t.hh);
    for (auto& c : n.children) SetSlack(t, *c);
}

// y is a cursor shared by the whole walk: each leaf takes one leafband and moves it on, and a
// parent's band spans those of its leaves. With a leafband of 40, two leaves land at 20 and 60 and
// their parent at 40, which makes the dy values -20 and 20.
void Tidy(tfreetak& n, int32_t& y, int32_t gap, int32_t leafband)
{
    n.bandtop = y;
    if (!n.children.empty()) {
        for (auto& c : n.children) {
            c->dx = gap + n.countslack;
            Tidy(*c, y, gap, leafband);
        }
        n.bandbottom = y;
    } else {
        n.bandbottom = y + leafband;
        y = n.bandbottom;
    }
    n.y = (n.bandtop + n.bandbottom) / 2;
    // The offsets have to wait until here, because a parent's y is known only after its last child
    // has been stacked.
    for (auto& c : n.children) c->dy = c->y - n.y;
}

// The extreme starting values let the first node visited replace them. The table fields are filled
// only by leaves while the table is shown, so they may be read only then.
struct tbounds {
    int32_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int32_t tableleft = INT_MIN, topleaf = INT_MAX, bottomleaf = INT_MIN;
};

void Bounds(const tfreeboom& t, const tfreetak& n, tbounds& b)
{
    b.left = std::min(b.left, n.x);
    b.top = std::min(b.top, n.countframe.Top);
    b.bottom = std::max(b.bottom, n.countframe.Bottom);
    const bool leaf = n.children.empty();
    // A table leaf counts with its dot alone, since Measure replaces the right edge by that of the
    // table.
    b.right = std::max(b.right, t.showtable && leaf ? n.x + 10 : n.rightx);
    if (t.showtable && leaf) {
        // The largest value wins, so the table begins to the right of the leaf that reaches
        // farthest, whatever the depths of the others.
        b.tableleft = std::max(b.tableleft, t.shownumbers ? n.x + Width(t, n.counttext) + 25 : n.x + 15);
        b.topleaf = std::min(b.topleaf, n.y);
        b.bottomleaf = std::max(b.bottomleaf, n.y);
    }
    for (const auto& c : n.children) Bounds(t, *c, b);
}

void Shift(tfreetak& n, int32_t dx, int32_t dy)
{
    n.x += dx;
    n.y += dy;
    for (auto& c : n.children) Shift(*c, dx, dy);
}

// Searches parents before children and stops at the first match, so where frames overlap the node
// nearer the root wins. part becomes 0 for the name, 1 for the count and 2 for the probability.
tfreetak* Hit(tfreetak& n, int32_t x, int32_t y, int32_t& part)
{
    if (StrictlyInside(n.nameframe, x, y))
        part = 0;
    else if (StrictlyInside(n.countframe, x, y))
        part = 1;
    else if (StrictlyInside(n.probabilityframe, x, y))
        part = 2;
    else
        part = -1;
    if (part >= 0)
        return &n;
    for (auto& c : n.children)
        if (tfreetak* h = Hit(*c, x, y, part))
            return h;
    return nullptr;
}

// Where the picture lands: v * scale rounded, plus the offset. The screen's mapping is the
// identity with the scroll offsets.
struct tmapping {
    extended sx = 1, sy = 1;
    int32_t ox = 0, oy = 0;
    bool printing = false;
    int32_t visibleheight = INT_MAX;  // on the screen: the canvas's height
    // The subtree lies wholly above or below what is drawn.
    bool Outside(const tfreetak& n) const
    {
        // The extents cover the node's labels and all its descendants, so one test can drop a
        // whole subtree. They are compared unscaled, which fits the screen mapping only; a page
        // draws everything.
        return !printing && (n.extentbottom + oy < 0 || n.extenttop + oy > visibleheight);
    }
    int32_t X(extended v) const { return Rounded(v * sx) + ox; }
    int32_t Y(extended v) const { return Rounded(v * sy) + oy; }
    rtl::TRect R(const rtl::TRect& r) const { return rtl::TRect{X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)}; }
};

void WriteText(canvas::tcanvas& c, int32_t x, int32_t y, const std::string& text, canvas::TColor colour)
{
    c.Brush.Style = canvas::bsClear;
    c.Font.Color = colour;
    c.TextOut(x, y, text);
}

// On paper with numbers shown the table gives the expected count; otherwise it gives the path
// probability, so 0.125 reads "12.5 %" or "0.125". An incomplete leaf shows dots instead of a
// value.
std::string LeafValue(const tfreeboom& t, const tfreetak& n, const tmapping& m)
{
    if (m.printing && t.shownumbers)
        return n.complete ? n.counttext : "...";
    if (!n.complete)
        return "...";
    if (t.showpercentages)
        return FormatRealTrim(2, n.pathprobability * 100) + " %";
    return FormatRealTrim(4, n.pathprobability);
}

void Dot(canvas::tcanvas& c, const tfreetak& n, const tmapping& m, canvas::TColor colour)
{
    c.Pen.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    c.Ellipse(m.X(n.x), m.Y(n.y - 5), m.X(n.x + 10), m.Y(n.y + 5));
}

void CountBox(const tfreeboom& t, canvas::tcanvas& c, const tfreetak& n, const tmapping& m, bool text)
{
    const int32_t width = c.Pen.Width;
    // On paper the border is a third of the branch pen, 3 for the page's 10, and never below 1.
    // The old width is put back afterwards because the branches drawn next rely on it.
    c.Pen.Width = m.printing ? std::max(1, width / 3) : 1;
    c.Pen.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clYellow;
    c.Rectangle(m.R(n.countframe));
    c.Pen.Width = width;
    if (text)
        WriteText(c, m.X(n.countframe.Left + 2), m.Y(n.countframe.Top + 1), n.counttext, canvas::clBlack);
    (void)t;
}

// The names and probabilities of the branches, after every branch is drawn and on the paper's
// white: no branch of a neighbour crosses them.
void DrawBranchLabels(const tfreeboom& t, canvas::tcanvas& c, const tfreetak& n, const tmapping& m)
{
    const canvas::TColor branch = n.complete || t.hideprobabilities ? canvas::clBlack : canvas::clRed;
    const bool names = m.printing ? t.shownames && t.showtexts : t.shownames;
    // Screen and paper obey different switches: on paper the probabilities depend on shownumbers,
    // on the screen on showtexts.
    const bool probabilities = m.printing ? t.showprobabilities && t.shownumbers : t.showprobabilities && t.showtexts;
    // Unlike WriteText this fills the background with white, so the branch line does not run
    // through the letters. An empty text is skipped.
    auto label = [&](int32_t x, int32_t y, const std::string& text, canvas::TColor colour) {
        if (text.empty()) return;
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clWhite;
        c.Font.Color = colour;
        c.TextOut(x, y, text);
        c.Brush.Style = canvas::bsClear;
    };
    for (const auto& ch : n.children) {
        if (!m.Outside(*ch))
            DrawBranchLabels(t, c, *ch, m);
        if (names)
            label(m.X(ch->nameframe.Left + 2), m.Y(ch->nameframe.Top + 1), ch->name, canvas::clBlack);
        if (probabilities)
            label(m.X(ch->probabilityframe.Left + 2), m.Y(ch->probabilityframe.Top + 1), ch->probabilitytext, branch);
    }
}

void DrawNode(const tfreeboom& t, canvas::tcanvas& c, const tfreetak& n, const tmapping& m)
{
    const canvas::TColor branch = n.complete || t.hideprobabilities ? canvas::clBlack : canvas::clRed;
    for (const auto& ch : n.children) {
        // Only the child's subtree is skipped. The branch leading to it is still drawn, as it can
        // cross the visible part while its far end lies outside.
        if (!m.Outside(*ch))
            DrawNode(t, c, *ch, m);
        // The pen colour is set again for each branch because drawing the child's subtree has
        // changed it.
        c.Pen.Color = branch;
        c.MoveTo(m.X(n.rightx), m.Y(n.y));
        c.LineTo(m.X(ch->x), m.Y(ch->y));
    }
    const bool leaf = n.children.empty();
    const bool tableleaf = leaf && t.showtable;
    const canvas::TColor own = n.complete || t.hideprobabilities ? canvas::clBlack : canvas::clRed;
    // A printed node outside the table is either a count box or a dot. On the screen, and for
    // table leaves, the dot is drawn in any case, with the box beside it when numbers are shown.
    if (m.printing && !tableleaf) {
        if (t.shownumbers)
            CountBox(t, c, n, m, true);
        else
            Dot(c, n, m, own);
    } else {
        if (t.shownumbers)
            CountBox(t, c, n, m, t.showtexts);
        Dot(c, n, m, own);
    }
    if (!tableleaf)
        return;
    // The leaf's row of the result table.
    const int32_t width = c.Pen.Width;
    c.Pen.Width = 1;
    c.Pen.Color = canvas::clBlack;
    const int32_t rowy = m.printing ? m.Y(n.y) + 3 * t.rowstep / 2 : m.Y(n.y + t.rowstep / 4);
    c.MoveTo(m.X(t.tableleft), rowy);
    c.LineTo(m.X(t.tableright), rowy);
    c.Pen.Width = width;
    const int32_t labelwidth = Width(t, n.outcomelabel);
    const int32_t texty = m.Y(n.countframe.Top + 1);
    // A label that fits with its margin of 15 starts at the left; a longer one is centred in the
    // column and may stick out on both sides.
    if (labelwidth < t.resultcolumnright - t.tableleft - 15)
        WriteText(c, m.X(t.tableleft + 15), texty, n.outcomelabel, canvas::clBlack);
    else
        WriteText(c, (m.X(t.tableleft) + m.X(t.resultcolumnright) - c.TextWidth(n.outcomelabel)) / 2, texty,
                  n.outcomelabel, canvas::clBlack);
    const bool value = m.printing ? t.showprobabilities : !t.hideprobabilities && t.showtexts;
    if (value) {
        const std::string v = LeafValue(t, n, m);
        // The text width is subtracted after the mapping, because the canvas measures text in its
        // own units and not in those of the layout.
        WriteText(c, m.X(t.tableright - 10) - c.TextWidth(v), texty, v, canvas::clBlack);
    }
}

void DrawTableFrame(const tfreeboom& t, canvas::tcanvas& c, const tmapping& m)
{
    // The frame is drawn over rows already in place, so the rectangles must not be filled.
    c.Brush.Style = canvas::bsClear;
    c.Pen.Color = canvas::clBlack;
    // The header is one rowstep high. With a rowstep of 60 and the top leaf at 200 it runs from
    // 110 to 170; the bottom edge lies one unit below the last row's screen rule, 15 under its
    // leaf.
    const int32_t top = t.topleaf - 3 * t.rowstep / 2;
    const int32_t header = t.topleaf - t.rowstep / 2;
    const int32_t bottom = t.bottomleaf + t.rowstep / 4 + 1;
    if (m.printing) {
        const int32_t width = c.Pen.Width;
        c.Pen.Width = 3;
        c.Rectangle(m.X(t.tableleft), m.Y(top), m.X(t.tableright), m.Y(header));
        c.Pen.Width = 1;
        c.Rectangle(m.X(t.tableleft), m.Y(header), m.X(t.tableright), m.Y(bottom));
        c.Pen.Width = width;
    } else {
        c.Pen.Width = 1;
        c.Rectangle(m.X(t.tableleft), m.Y(top), m.X(t.tableright), m.Y(bottom));
        c.MoveTo(m.X(t.tableleft), m.Y(header));
        c.LineTo(m.X(t.tableright), m.Y(header));
    }
    if (!t.hideprobabilities) {
        c.MoveTo(m.X(t.resultcolumnright), m.Y(top));
        c.LineTo(m.X(t.resultcolumnright), m.Y(bottom));
    }
    // Half a line above the header row's middle, in the drawing's own units.
    const int32_t y = m.Y(t.topleaf - t.rowstep) - c.TextHeight("h") / 2;
    WriteText(c, (m.X(t.tableleft) + m.X(t.resultcolumnright) - c.TextWidth("Result")) / 2, y, "Result",
              canvas::clBlack);
    if (!t.hideprobabilities)
        WriteText(c, (m.X(t.resultcolumnright) + m.X(t.tableright) - c.TextWidth("Probabilities")) / 2, y,
                  "Probabilities", canvas::clBlack);
}

}  // namespace

// ------------------------------------------------------------------------------------ layout

int32_t tfreeboom::TextWidth(const std::string& text) const
{
    // Widths are cached per text for one font and resolution; a change of either empties the
    // cache. Without a canvas every width is 0, so the layout still runs, only without room for
    // text.
    if (!canvas)
        return 0;
    if (!(canvas->Font == widthsfont_) || canvas->Dpi() != widthsdpi_) {
        widths_.clear();
        widthsfont_ = canvas->Font;
        widthsdpi_ = canvas->Dpi();
    }
    const auto it = widths_.find(text);
    if (it != widths_.end())
        return it->second;
    const int32_t w = canvas->TextWidth(text);
    widths_.emplace(text, w);
    return w;
}

void tfreeboom::SetFontMetrics()
{
    if (!canvas)
        return;
    // h is half the height of a count box: a text 16 high gives 8 + 2 = 10, hence hh 5 and rowstep
    // 60. Without a canvas the former measures stay.
    h = (canvas->TextHeight("H") + 1) / 2 + 2;
    hh = h / 2;
    columnwidth = canvas->TextWidth("WWWWWWWWWWWWWWWW");
    rowstep = 6 * h;
}

void tfreeboom::SetDepths()
{
    deepest = 0;
    columnmeasures.clear();
    root->outcomelabel.clear();
    Label(*this, *root, 1, true);
}

void tfreeboom::FormatTree()
{
    // The order matters: the depths need hh and the current texts, the slack needs the finished
    // column measures, and Tidy needs the slack. Only offsets and the root's y are usable
    // afterwards; x positions and frames are stale until the next Measure.
    SetFontMetrics();
    root->UpdateProbabilityTexts();
    SetDepths();
    SetSlack(*this, *root);
    int32_t y = 0;
    const int32_t keptx = root->x;
    root->dx = root->dy = 0;
    Tidy(*root, y, 2 * columnwidth / 3, 4 * h);
    root->x = keptx;
    needslayout = true;
    scrollreset = true;
}

void tfreetak::PlaceNodes(int32_t parentrightx, int32_t parenty)
{
    const tfreeboom& t = *owner;
    x = parentrightx + dx;
    y = parenty + dy;
    if (t.shownumbers) {
        // The box starts 12 to the right of x, clear of the dot, which is 10 wide. Its right edge
        // is where the child branches begin, so a longer count text pushes the whole subtree to
        // the right.
        countframe = rtl::TRect{x + 12, y - t.h, x + 12 + Width(t, counttext) + 2 * t.hh, y + t.h + 1};
        rightx = countframe.Right;
    } else {
        countframe = rtl::TRect{x, y - 5, x + 10, y + 5};
        rightx = x + 10;
    }
    const bool isroot = this == t.root.get();
    // With both labels shown the name is centred a third of the way along the branch and the
    // probability two thirds; a single label sits in the middle. From 100 to 400 that means 200
    // and 300, or 250 alone.
    const extended g = t.shownames && t.showprobabilities ? extended(1) / 3 : extended(1) / 2;
    // Labels stand on their branch; on a level or descending one they are set 5 lower.
    const int32_t below = y >= parenty ? 5 : 0;
    nameframe = {};
    if (t.shownames && !isroot) {
        const int32_t w = Width(t, name);
        const int32_t left = Rounded(g * x + (1 - g) * parentrightx - extended(w) / 2 - t.hh);
        const extended middle = (1 - g) * parenty + g * y;
        const int32_t top = Rounded(middle - 2 * t.h) + below;
        nameframe = rtl::TRect{left, top, left + w + 2 * t.hh, top + 2 * t.h + 1};
    }
    probabilityframe = {};
    if (t.showprobabilities && !isroot) {
        const int32_t w = Width(t, probabilitytext);
        const int32_t left = Rounded(g * parentrightx + (1 - g) * x - extended(w) / 2 - t.hh);
        const extended middle = g * parenty + (1 - g) * y;
        const int32_t top = Rounded(middle - 2 * t.h) + below;
        probabilityframe = rtl::TRect{left, top, left + w + 2 * t.hh, top + 2 * t.h + 1};
    }
    extenttop = countframe.Top;
    extentbottom = countframe.Bottom;
    // Hidden labels have zeroed frames, which would wrongly pull the extents towards 0.
    for (const rtl::TRect* r : {&nameframe, &probabilityframe})
        if (r->Bottom > r->Top) {
            extenttop = std::min(extenttop, r->Top);
            extentbottom = std::max(extentbottom, r->Bottom);
        }
    if (children.empty() && t.showtable)
        extentbottom = std::max(extentbottom, y + t.rowstep / 4 + 2 * t.h + 1);
    for (auto& c : children) {
        c->PlaceNodes(rightx, y);
        extenttop = std::min(extenttop, c->extenttop);
        extentbottom = std::max(extentbottom, c->extentbottom);
    }
}

void tfreeboom::Measure()
{
    // PlaceNodes reads the owner and measures the texts, so both must be set first. The root's
    // offset is zeroed because its own position is passed as the parent's; otherwise it would
    // drift with each call.
    root->SetTree(this);
    root->UpdateProbabilityTexts();
    root->dx = root->dy = 0;
    root->PlaceNodes(root->x, root->y);
    tbounds b;
    Bounds(*this, *root, b);
    left = b.left;
    top = b.top;
    right = b.right;
    bottom = b.bottom;
    if (showtable) {
        tableleft = b.tableleft;
        topleaf = b.topleaf;
        bottomleaf = b.bottomleaf;
        // Both columns take the width of the "Probabilities" heading plus 30, so hiding the second
        // one simply ends the table at the first.
        const int32_t column = Width(*this, "Probabilities") + 30;
        resultcolumnright = tableleft + column;
        tableright = hideprobabilities ? resultcolumnright : resultcolumnright + column;
        top -= 2 * rowstep;
        bottom += rowstep;
        right = tableright;
    }
    const int32_t line = canvas ? canvas->TextHeight("h") : 0;
    top -= line;
    bottom += line;
    pictureheight = std::max(bottom - top, availableheight);
    picturewidth = std::max(right - left, availablewidth);
}

// Shift moves positions only; Measure then brings the frames, bounds and table edges along.
void tfreeboom::ShiftTree(int32_t sx, int32_t sy)
{
    Shift(*root, sx, sy);
    Measure();
}

void tfreeboom::KeepMargins()
{
    Measure();
    // A tree too far left is moved to twice the margin: with left at -30 and a margin of 20 the
    // shift is 70 and left becomes 40. The top works alike.
    const int32_t sx = left < leftmargin ? 2 * leftmargin - left : 0;
    const int32_t sy = top < topmargin ? 2 * topmargin - top : 0;
    if (sx != 0 || sy != 0)
        ShiftTree(sx, sy);
    // Tested after any shift, which measures again. A tree ending less than 100 from the picture's
    // edge gets 200 beyond it: right 950 in a width of 1000 makes it 1150.
    if (right > picturewidth - 100)
        picturewidth = right + 200;
    if (bottom > pictureheight - 100)
        pictureheight = bottom + 200;
}

bool tfreeboom::HitTest(int32_t px, int32_t py)
{
    // Only the scale is undone here; scroll offsets are not, so the point must already be relative
    // to the picture.
    const int32_t x = Rounded(px * inversescalex), y = Rounded(py * inversescaley);
    hitpart = -1;
    hitnode = root ? Hit(*root, x, y, hitpart) : nullptr;
    if (!hitnode)
        hitpart = -1;
    return hitnode != nullptr;
}

// ----------------------------------------------------------------------------------- drawing

void tfreeboom::Draw(int32_t dx, int32_t dy)
{
    if (!canvas || !root)
        return;
    canvas::tcanvas& c = *canvas;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(rtl::TRect{0, 0, c.Width(), c.Height()});
    c.Pen.Style = canvas::psSolid;
    c.Pen.Mode = canvas::pmCopy;
    c.Pen.Width = std::max(1, penwidth);
    tmapping m;
    m.ox = dx;
    m.oy = dy;
    m.visibleheight = c.Height();
    DrawNode(*this, c, *root, m);
    DrawBranchLabels(*this, c, *root, m);
    if (showtable)
        DrawTable(dx, dy);
    c.Font.Color = canvas::clBlack;
}

void tfreeboom::DrawTable(int32_t dx, int32_t dy)
{
    if (!canvas || !showtable)
        return;
    tmapping m;
    m.ox = dx;
    m.oy = dy;
    const int32_t width = canvas->Pen.Width;
    DrawTableFrame(*this, *canvas, m);
    canvas->Pen.Width = width;
}

void tfreeboom::DrawPage()
{
    if (!canvas || !root)
        return;
    canvas::tcanvas& c = *canvas;
    tmapping m;
    m.printing = true;
    // The left margin is repeated on the right, and the minimum of 1 prevents a division by zero.
    // The bounds must come from an earlier Measure.
    const int32_t across = std::max(1, right + left);
    m.sx = m.sy = extended(pagewidth) / across;
    // Width decides the scale unless the result is too tall. On a page of 2000 by 3000 with left
    // 50 and right 950 the scale is 2; a bottom of 1000 fits and is moved down 500, while a bottom
    // of 2000 forces 1.5 and moves the tree right by a third of the spare width, 192.
    if (bottom > 0 && bottom * m.sy > pageheight) {
        m.sy = m.sx = extended(pageheight) / bottom;
        m.ox = Rounded((pagewidth - right * m.sx) / 3);
    } else {
        m.oy = Rounded((pageheight - bottom * m.sy) / 2);
    }
    printscalex = m.sx;
    printscaley = m.sy;
    printoffsetx = m.ox;
    printoffsety = m.oy;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Mode = canvas::pmCopy;
    c.Pen.Width = 10;
    c.Brush.Style = canvas::bsClear;
    DrawNode(*this, c, *root, m);
    DrawBranchLabels(*this, c, *root, m);
    if (showtable)
        DrawTableFrame(*this, c, m);
    c.Font.Color = canvas::clBlack;
}

}  // namespace stats
