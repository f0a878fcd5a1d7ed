/*
 * Lays out a game tree, paints it and finds what lies under a point. A layout first gives each
 * node an offset from its parent, then pulls overlapping information sets apart, and PlaceNode
 * turns the offsets into the positions and rectangles stored in the nodes. Painting and hit
 * testing just read those rectangles, so a tree has to be placed before either. Painting adds a
 * scroll offset to them, while hit tests take points in the tree's own coordinates. Shifting or
 * fitting the tree moves the nodes and places everything anew.
 */
#include "stats/modules/games/gamesdraw.h"

#include <algorithm>
#include <climits>
#include <string>
#include <map>
#include <unordered_map>

#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"

namespace stats {

namespace {

using canvas::tcanvas;

int32_t RoundHalfEven(double v) { return int32_t(rtl::Round(rtl::extended(v))); }

// The edges do not count, so an empty rectangle is never hit. PlaceNode uses that to switch off
// areas a node does not have.
bool Inside(const rtl::TRect& r, int32_t x, int32_t y) { return x > r.Left && x < r.Right && y > r.Top && y < r.Bottom; }

// A negative amount shrinks the rectangle.
rtl::TRect Grown(const rtl::TRect& r, int32_t by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

rtl::TRect Shifted(const rtl::TRect& r, int32_t ox, int32_t oy) { return {r.Left + ox, r.Top + oy, r.Right + ox, r.Bottom + oy}; }

// Text widths of one layout pass: the same few texts (branch names, payoffs) come back at
// every node, and measuring one costs a font and a text shaping each time.
class tmeasure {
public:
    // Widths are kept by text alone, so the canvas must keep its font for as long as this object
    // is used.
    explicit tmeasure(tcanvas& c) : c_(c) {}
    int32_t TextWidth(const std::string& s) {
        auto it = widths_.find(s);
        if (it != widths_.end()) return it->second;
        const int32_t w = c_.TextWidth(s);
        widths_.emplace(s, w);
        return w;
    }

private:
    tcanvas& c_;
    std::unordered_map<std::string, int32_t> widths_;
};

// Boxes of a row of fractions (payoffs 1.. or mix probabilities), starting at x0.
void LayoutBoxes(tgamesboom& t, tmeasure& c, tpayoff& list, size_t first, int32_t x0, int32_t top, int32_t bottom)
{
    for (size_t i = first; i < list.size(); ++i) {
        // A short text still gets a box of W2 to click on. With W2 = 40 and x0 = 100, texts of 20
        // and 55 wide get boxes 100 to 140 and 150 to 205.
        const int32_t w = std::max(t.W2, c.TextWidth(list[i].displaytext));
        list[i].rect = {x0, top, x0 + w, bottom};
        x0 = list[i].rect.Right + t.W2 / 4;
    }
}

// A node's place: offsets stored far off (a damaged file) are held where the sums of its boxes
// and its children's places cannot overflow.
int32_t GamePlace(int64_t v) { return int32_t(std::clamp<int64_t>(v, -10000000, 10000000)); }

// Turns offsets into absolute places, parent before children. bx and by are the right side and the
// height of the parent; the root keeps its own x and y. Each rectangle that painting and hit
// testing use is set here, so this has to run again after any change of offsets, texts or font.
void PlaceNode(tgamesboom& t, tmeasure& c, tgamestak& n, int32_t bx, int32_t by, bool isroot)
{
    const int32_t D = t.D;
    if (!isroot) {
        // The sum is made in 64 bits, so it cannot overflow before GamePlace limits it.
        n.x = GamePlace(int64_t(bx) + n.dx);
        n.y = GamePlace(int64_t(by) + n.dy);
    } else {
        n.x = GamePlace(n.x);
        n.y = GamePlace(n.y);
    }
    n.xright = n.x + D;
    n.noderect = {n.x, n.y - D / 2, n.x + D, n.y + D / 2};
    n.outerrect = Grown(n.noderect, D);
    if (n.payoffs.empty()) {
        n.payoffrect = {n.xright + D, n.y - D, n.xright + t.W2 + 10, n.y + D};
    } else {
        n.payoffrect = {};
        // Boxes start at payoff 1; place 0 gets none.
        LayoutBoxes(t, c, n.payoffs, 1, n.xright + D / 2, n.y - D, n.y + D);
    }
    // The texts start a tenth of the way from the parent to the node: from 100 to 200 that is 110.
    // DrawNode bends the branch line at the same point, so the texts stand over its level part.
    const int32_t lx = RoundHalfEven(0.9 * bx + 0.1 * n.x);
    if (n.mixed) LayoutBoxes(t, c, n.mixprobabilities, 0, lx, n.y + 8, n.y + 2 * D + 8);
    n.linerect = {lx, n.y - 3, n.x + 100, n.y + 6};
    n.labelrect = {lx, n.y - 2 * D, lx + c.TextWidth(n.branchname) + 2 * (D / 2), n.y + 1};
    if (n.parent != nullptr && n.parent->IsChance())
        n.probability.rect = {lx, n.y, lx + c.TextWidth(n.probability.displaytext + " ") + 2 * (D / 2), n.y + 2 * D + 1};
    else
        n.probability.rect = {};
    // Below a chance node this rectangle has no height and so cannot be hit.
    const int32_t top = n.parent != nullptr && n.parent->IsChance() ? n.y : n.y - 2 * D;
    n.tierect = {n.x - 2 * t.W2, top, n.x, n.y};
    // The band the subtree draws in, with room for the texts above and below the nodes: what
    // lies wholly outside the picture is not drawn.
    const int32_t room = 3 * D + 10;
    n.subtreetop = n.y - room;
    n.subtreebottom = n.y + room;
    for (auto& ch : n.children) {
        PlaceNode(t, c, *ch, n.xright, n.y, false);
        n.subtreetop = std::min(n.subtreetop, ch->subtreetop);
        n.subtreebottom = std::max(n.subtreebottom, ch->subtreebottom);
    }
}

// Gives each end a band of its own and centres every other node on the bands of its children; y
// runs on through the whole tree. With a band of 60, two ends get y 30 and 90 and their parent 60.
void PlaceVertically(tgamesboom& t, tgamestak& n, int32_t& y, int32_t step)
{
    n.rangetop = y;
    if (n.children.empty()) {
        n.rangebottom = y + t.band;
        y += t.band;
    } else {
        for (auto& c : n.children) {
            c->dx = 2 * step / 3;
            PlaceVertically(t, *c, y, step);
        }
        n.rangebottom = y;
    }
    n.y = (n.rangetop + n.rangebottom) / 2;
    // The offsets can be set only now, because the node's own height follows from its children.
    for (auto& c : n.children) c->dy = c->y - n.y;
}

// Counts the node shapes, not the texts beside them.
void ExtendBounds(tgamesboom& t, const tgamestak& n)
{
    t.extleft = std::min(t.extleft, n.x);
    t.exttop = std::min(t.exttop, n.noderect.Top);
    t.extright = std::max(t.extright, n.xright);
    t.extbottom = std::max(t.extbottom, n.noderect.Bottom);
    for (auto& c : n.children) ExtendBounds(t, *c);
}

// A group of nodes of one information set, pulled apart from another group in its column.
struct tlijst {
    std::vector<tgamestak*> members;
    int32_t x = 0;
    // Becomes false when the members have different x; such a group is never moved.
    bool onecolumn = true;
    // Reversed limits, so the first member sets both.
    int32_t ymin = INT_MAX, ymax = INT_MIN;

    void Shift(int32_t by) {
        x += by;
        for (tgamestak* m : members) {
            m->dx += by;
            m->x += by;
            // The children take back the shift, so they stay where they are: for a shift of 20, a
            // node's dx goes from 200 to 220 and that of its child from 200 to 180.
            for (auto& c : m->children) c->dx -= by;
        }
    }
};

int32_t BranchWidest(tmeasure& c, const tgamestak& n)
{
    int32_t w = n.parent != nullptr ? c.TextWidth(n.branchname) : 0;
    for (auto& ch : n.children) w = std::max(w, BranchWidest(c, *ch));
    return w;
}

}  // namespace

// There is one font for all game trees, and callers get the font itself: a change holds for all
// later measuring and drawing. A tree laid out before it has to be laid out again.
canvas::tfont& GameTreeFont()
{
    static canvas::tfont f = [] {
        canvas::tfont g;
        g.Name = "Arial";
        g.Size = 11;
        g.Style = canvas::fsBold;
        return g;
    }();
    return f;
}

// The colour of the canvas font is left as it is.
void SetGameTreeFont(tcanvas& c)
{
    const canvas::tfont& f = GameTreeFont();
    c.Font.Name = f.Name;
    c.Font.Size = f.Size;
    c.Font.Style = f.Style;
}

// Measures with the font the canvas has at that moment, so the game font must be set first. A text
// height of 18 gives D = 19 / 2 + 2 = 11 and a band of 66.
void MeasureGameFont(tgamesboom& t, tcanvas& c)
{
    t.D = (c.TextHeight("H") + 1) / 2 + 2;
    t.halfD = t.D / 2;
    t.widewidth = c.TextWidth("WWWWWWWWWWWWWWWW");
    t.band = 6 * t.D;
    t.rowheight = 50;
    t.listleft = 50;
    t.listright = 100;
}

void MeasureGameColumns(tgamesboom& t)
{
    t.deepestcolumn = 0;
    t.endcolumn = -1;
    t.root->ForEach([&t](tgamestak& n) {
        n.column = n.level + 1;
        t.deepestcolumn = std::max(t.deepestcolumn, n.column);
        // endcolumn is -1 until a node with at most one child is found, then holds its column, and
        // becomes -2 for good when another such node lies in a different column.
        if (n.children.size() <= 1) {
            if (t.endcolumn == -1) t.endcolumn = n.column;
            else if (t.endcolumn != n.column) t.endcolumn = -2;
        }
    });
    t.columnwidths.assign(size_t(t.deepestcolumn + 1), t.D);
}

void LayoutGameTree(tgamesboom& t, tcanvas& c)
{
    MeasureGameFont(t, c);
    t.W2 = c.TextWidth("WW");
    tmeasure m(c);
    // The step grows with the longest branch name and is never below widewidth. A branch gets two
    // thirds of it as dx: a step of 300 gives 200.
    t.columnstep = std::max(c.TextWidth("WWWWWWWWW") + RoundHalfEven(BranchWidest(m, *t.root) * 10.0 / 9.0), t.widewidth);
    t.root->LinkParents();
    t.BuildLevelOrder();
    // Uses the node levels, so it comes after the parents and the level order are set.
    MeasureGameColumns(t);
    int32_t y = 0;
    PlaceVertically(t, *t.root, y, t.columnstep);
    // A first placing, because the search for overlaps below needs absolute places.
    PlaceNode(t, m, *t.root, t.root->x, t.root->y, true);

    // Information sets that share a column and overlap move apart, W2 at a time.
    t.root->SetPendingAll(true);
    std::vector<tlijst> groups;
    for (tgamestak* n = t.root.get(); n != nullptr; n = n->next) {
        if (!n->pending) continue;
        tlijst g;
        g.x = n->x;
        std::vector<tgamestak*> todo{n};
        // The mark goes off as soon as a node is put on the list, not when it is taken off, so
        // every node lands in one group and once. A node without links makes a group by itself.
        n->pending = false;
        while (!todo.empty()) {
            // This m is a node and hides the text measurer m inside the loop.
            tgamestak* m = todo.back();
            todo.pop_back();
            g.members.push_back(m);
            if (m->x != g.x) g.onecolumn = false;
            g.ymin = std::min(g.ymin, m->y);
            g.ymax = std::max(g.ymax, m->y);
            for (tgamestak* l : m->links)
                if (l->pending) {
                    l->pending = false;
                    todo.push_back(l);
                }
        }
        groups.push_back(std::move(g));
    }
    // Each pull moves two groups apart for good, so the pulls end; a bound keeps a strange
    // tree from spinning. Only groups of one column can overlap, and two single nodes never do:
    // each group is held against the later ones of its column that are not both single, and the
    // comparisons of a whole layout are counted, so a tree of thousands of sets stays in time.
    std::map<int32_t, std::vector<size_t>> columns, sets;  // sets: the groups of two or more
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].onecolumn) {
            // Groups are added in rising order, which the binary searches below rely on.
            columns[groups[i].x].push_back(i);
            if (groups[i].members.size() >= 2) sets[groups[i].x].push_back(i);
        }
    int64_t comparisons = 0;
    constexpr int64_t MostComparisons = 20000000;
    std::pair<size_t, size_t> moved;
    for (size_t guard = 0; guard < groups.size() * groups.size() + 1 && comparisons < MostComparisons; ++guard) {
        bool pulled = false;
        for (size_t i = 0; i < groups.size() && !pulled && comparisons < MostComparisons; ++i) {
            tlijst& a = groups[i];
            if (!a.onecolumn) continue;
            // A single node is held against real sets only, a set against everything in its
            // column.
            const std::vector<size_t>& column = a.members.size() >= 2 ? columns[a.x] : sets[a.x];
            // The search starts behind group i itself, so no pair is compared twice in one round.
            for (auto k = std::upper_bound(column.begin(), column.end(), i); k != column.end() && !pulled; ++k) {
                tlijst& b = groups[*k];
                ++comparisons;
                if (a.x != b.x) continue;
                // The signs differ exactly when the two stretches overlap: 0 to 100 and 50 to 150
                // give -150 * 50 < 0, while 0 to 40 and 50 to 150 give -150 * -10 > 0. Groups that
                // just touch give 0 and stay.
                if (int64_t(a.ymin - b.ymax) * int64_t(a.ymax - b.ymin) < 0) {
                    const size_t j = *k;
                    // Each goes half the distance: with W2 = 40, two groups at 300 end at 320 and
                    // 280. Either may now meet other groups there, so the search starts over.
                    b.Shift(t.W2 / 2);
                    a.Shift(-(t.W2 / 2));
                    moved = {i, j};
                    pulled = true;
                }
            }
        }
        if (!pulled) break;
        // The two groups left their column: each goes to its new one, in group order.
        for (const size_t g : {moved.first, moved.second}) {
            // Takes back the shift to find the column the group is still listed under: 280 + 20 =
            // 300 for the first, 320 - 20 = 300 for the second. It must match the shifts above, or
            // the erase below would find nothing.
            const int32_t from = groups[g].x + (g == moved.first ? t.W2 / 2 : -(t.W2 / 2));
            for (auto* lists : {&columns, &sets}) {
                if (lists == &sets && groups[g].members.size() < 2) continue;
                std::vector<size_t>& old = (*lists)[from];
                old.erase(std::find(old.begin(), old.end(), g));
                // A new entry in a map leaves the others in place, so old stays valid here.
                std::vector<size_t>& now = (*lists)[groups[g].x];
                // Inserted in order, to keep the list sorted for the search above.
                now.insert(std::upper_bound(now.begin(), now.end(), g), g);
            }
        }
    }
    // The shifts changed x and dx only; the rectangles still have to follow.
    PlaceNode(t, m, *t.root, t.root->x, t.root->y, true);
    t.layoutneeded = true;
}

// Places the tree again from its root and offsets and takes the outer limits of the nodes, with a
// text height added above and below and two letters W at the left. The font of the canvas counts
// here too.
void ComputeGameExtents(tgamesboom& t, tcanvas& c)
{
    t.root->LinkParents();
    t.extleft = t.exttop = INT_MAX;
    t.extright = t.extbottom = INT_MIN + 1;
    tmeasure m(c);
    PlaceNode(t, m, *t.root, t.root->x, t.root->y, true);
    ExtendBounds(t, *t.root);
    const int32_t h = c.TextHeight("h");
    t.exttop -= h;
    t.extbottom += h;
    t.extleft -= 2 * c.TextWidth("W");
    t.BuildLevelOrder();
}

void ShiftGameTree(tgamesboom& t, tcanvas& c, int32_t dx, int32_t dy)
{
    t.root->ForEach([dx, dy](tgamestak& n) {
        n.x += dx;
        n.y += dy;
    });
    // The rectangles are still at the old place; this brings them along and renews the extents.
    ComputeGameExtents(t, c);
}

void FitGameScroll(tgamesboom& t, tcanvas& c, int32_t mx, int32_t my, int32_t vw, int32_t boxwidth, int32_t boxheight)
{
    ComputeGameExtents(t, c);
    int32_t dx = 0, dy = 0;
    // A tree too wide for the view starts at half a margin, one that fits but starts too far left
    // at two. With vw = 800 and mx = 20, a tree from 0 to 900 moves by 10, and one from 0 to 300
    // by 40.
    if (vw - 2 * mx < t.extright - t.extleft) dx = mx / 2 - t.extleft;
    else if (t.extleft < mx) dx = 2 * mx - t.extleft;
    if (t.exttop < my) dy = 2 * my - t.exttop;
    if (dx != 0 || dy != 0) ShiftGameTree(t, c, dx, dy);
    // Uses the extents after the shift. A box of 800 with a tree up to 750 has less than 100 left
    // over, so the drawing becomes 950 wide.
    t.drawwidth = boxwidth - 100 < t.extright ? t.extright + 200 : boxwidth;
    t.drawheight = boxheight - 100 < t.extbottom ? t.extbottom + 200 : boxheight;
}

void SetGameZoom(tgamesboom& t)
{
    // The zoom is a percentage: 200 gives scale 2 and inverse 0.5. At zoom 0 the inverse is 1, to
    // avoid a division by zero.
    const rtl::extended a = t.zoom / 100;
    t.xscale = t.yscale = a;
    t.xoffset = t.yoffset = 0;
    t.xinverse = t.yinverse = a != 0 ? 1 / a : 1;
    t.xinverseoffset = t.yinverseoffset = 0;
}

namespace {

void TextRight(tcanvas& c, const rtl::TRect& r, const std::string& s, int32_t inset)
{
    c.TextOut(r.Right - inset - c.TextWidth(s), r.Top + 1, s);
}

void DrawPayoffs(tgamesboom& t, tcanvas& c, const tgamestak& n, int32_t ox, int32_t oy)
{
    for (size_t i = 1; i < n.payoffs.size(); ++i) {
        // A payoff without a player to go with it is drawn in black.
        c.Font.Color = i < t.players.size() ? t.players[i]->colour : canvas::clBlack;
        TextRight(c, Shifted(n.payoffs[i].rect, ox, oy), n.payoffs[i].displaytext, 5);
    }
}

// Draws a node, its information set lines and its whole subtree. The children are drawn from
// within the loop over the branches and change pen, brush and font, so every step sets what it
// needs itself.
void DrawNode(tgamesboom& t, tcanvas& c, tgamestak& n, int32_t ox, int32_t oy, const tgamedisplay& d)
{
    // A subtree wholly above or below the canvas is skipped at once, which keeps large trees quick
    // to draw.
    if (n.subtreebottom + oy < 0 || n.subtreetop + oy > c.Height()) return;
    const rtl::TRect nr = Shifted(n.noderect, ox, oy);
    const int32_t width = c.Pen.Width;
    // A node without a player is drawn as an end, and nothing below it is drawn.
    if (n.player == nullptr || n.children.empty()) {
        c.Pen.Color = canvas::clBlack;
        c.Brush.Color = canvas::clBlack;
        c.Brush.Style = canvas::bsSolid;
        c.Ellipse(nr);
        c.Brush.Style = canvas::bsClear;
        if (n.payoffs.empty()) {
            c.Font.Style = canvas::fsBold | canvas::fsItalic;
            c.Font.Color = canvas::clSilver;
            c.TextOut(n.payoffrect.Left + ox + 2, n.payoffrect.Top + oy + 1, " (u) ");
            c.Font.Style = canvas::fsBold;
        } else {
            DrawPayoffs(t, c, n, ox, oy);
        }
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clWhite;
        return;
    }
    const canvas::TColor col = n.player->colour;
    c.Font.Color = col;
    c.Pen.Color = col;
    // During the induction only the roots of subgames are filled; at other times every node is.
    c.Brush.Color = t.inductionshown ? (n.subgameroot ? col : canvas::clWhite) : col;
    c.Brush.Style = canvas::bsSolid;
    rtl::TRect shape = nr;
    const bool spnemode = t.nashshown && d.spne;
    // With subgame perfect display on, solved subgame roots keep full size and the rest shrink by
    // 3 pixels on each side. An unsolved subgame root gets a cross as well.
    if (spnemode && !(n.subgameroot && n.solved)) shape = Grown(nr, -3);
    if (n.player->index > 0) c.Rectangle(shape);
    else c.Ellipse(shape);
    if (spnemode && n.subgameroot && !n.solved) {
        c.MoveTo(nr.Left, nr.Top);
        c.LineTo(nr.Right, nr.Bottom);
        c.MoveTo(nr.Right, nr.Top);
        c.LineTo(nr.Left, nr.Bottom);
    }
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsClear;
    // Sets are numbered from 0 but shown from 1: the first set of player 2 reads 2:1. A negative
    // infoset shows the player alone.
    const std::string label = n.infoset >= 0 ? rtl::Format("%d:%d", {n.player->index, n.infoset + 1}) : std::to_string(n.player->index);
    c.TextOut(nr.Right - c.TextWidth(label), nr.Bottom, label);
    // Information sets: dotted lines between the left sides and between the right sides.
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psDot;
    // Members that share the node's column lie on one line: the stretch to the next of them below
    // covers every pair's line there, so a set of k members in a column draws k - 1 stretches,
    // not k^2 lines.
    const tgamestak* below = nullptr;
    for (const tgamestak* l : n.links)
        if (l->x == n.x && l->xright == n.xright && l->y > n.y && (below == nullptr || l->y < below->y)) below = l;
    for (const tgamestak* l : n.links) {
        // With members at 10, 50 and 90 in one column, the first draws to 50, the second to 90 and
        // the last nothing.
        if (l->x == n.x && l->xright == n.xright && l != below) continue;
        const int32_t my = n.y + oy, ly = l->y + oy;
        c.MoveTo(n.x + ox, my);
        c.LineTo(l->x + ox, ly);
        c.MoveTo(n.xright + ox, my);
        c.LineTo(l->xright + ox, ly);
    }
    c.Pen.Style = canvas::psSolid;
    c.Pen.Width = width;

    for (size_t i = 0; i < n.children.size(); ++i) {
        tgamestak& ch = *n.children[i];
        DrawNode(t, c, ch, ox, oy, d);
        canvas::TColor pen = col;
        if (t.nashshown && n.player->index > 0 && int32_t(i) != n.chosen) pen = canvas::clSilver;
        // The induction counts down, and its colours go before those of the Nash display. With
        // stepcounter 3, the chosen branch has its colour at nodes of step 4 and up, at step 3
        // only with chosenatstep, and below that not yet. Branches of player 0 always keep theirs.
        if (t.inductionshown)
            pen = (n.player->index == 0 || (int32_t(i) == n.chosen && (n.step > d.stepcounter || (d.chosenatstep && n.step == d.stepcounter))))
                      ? col
                      : canvas::clSilver;
        c.Pen.Color = pen;
        c.Pen.Width = ch.bold ? 3 * width : width;
        const int32_t ex = RoundHalfEven(0.9 * n.xright + 0.1 * ch.x) + ox;
        const int32_t cy = ch.y + oy;
        c.MoveTo(n.xright + ox, n.y + oy);
        c.LineTo(ex, cy);
        if (t.inductionshown && ch.optimal && int32_t(i) != n.chosen && n.tie && n.step >= d.stepcounter) {
            // An equal best branch the user may take instead: dashes of the player's colour and
            // silver, and the "???" to click.
            const int32_t seg = std::max(1, t.W2 / 2);
            bool own = true;
            for (int32_t x = ex; x < ch.x + ox; x += seg, own = !own) {
                c.Pen.Color = own ? col : canvas::clSilver;
                c.MoveTo(x, cy);
                c.LineTo(std::min(x + seg, ch.x + ox), cy);
            }
            c.Font.Color = col;
            c.TextOut(ch.x + ox - c.TextWidth("???  "), cy - 2 * t.D, "???  ");
        } else {
            c.LineTo(ch.x + ox, cy);
        }
        c.Pen.Width = width;
        c.Pen.Color = canvas::clBlack;
        c.Font.Color = col;
        c.TextOut(ch.labelrect.Left + ox + 2, ch.labelrect.Top + oy + 1, ch.branchname);
        if (n.player->index == 0) {
            c.Font.Color = n.probability.mark || !ch.probvalid ? canvas::clRed : canvas::clBlack;
            c.TextOut(ch.probability.rect.Left + ox + 2, ch.probability.rect.Top + oy + 1, ch.probability.displaytext);
        } else if (ch.mixed) {
            // mixsumok comes from CheckMixedSums, which must have run after the last edit for the
            // colour to be right.
            c.Font.Color = ch.mixsumok ? canvas::clBlack : canvas::clRed;
            for (auto& f : ch.mixprobabilities) TextRight(c, Shifted(f.rect, ox, oy), f.displaytext, 5);
        }
    }
    if (n.chooser) {
        // The window's selector stands 5 pixels above the node, at its left edge; its position
        // + 1 is written beside it.
        n.chooser->visible = t.inductionshown && n.subgameroot && n.imperfect && n.equilibria.size() > 1;
        // The selector is placed with the scroll position, the drawing with ox and oy.
        n.chooser->left = n.noderect.Left - d.scrollx;
        n.chooser->top = n.noderect.Top - 5 - d.scrolly;
        if (n.chooser->visible) {
            const std::string pos = std::to_string(n.chooser->position + 1);
            c.Font.Color = col;
            c.TextOut(nr.Right + 2, nr.Top - 5 - c.TextHeight(pos), pos);
        }
    }
    // The node whose turn it is shows question marks in place of its payoffs; nodes already
    // handled show the payoffs, and those still to come show nothing.
    if (t.inductionshown && n.step == d.stepcounter && n.payoffs.size() > 1) {
        c.Font.Color = t.players[0]->colour;
        TextRight(c, Shifted(n.payoffs[1].rect, ox, oy), "???", 5);
    } else if ((t.inductionshown && n.step > d.stepcounter) || t.nashshown) {
        DrawPayoffs(t, c, n, ox, oy);
    }
    c.Brush.Style = canvas::bsSolid;
}

// The first match wins, so the order of the tests decides where areas overlap: name, node,
// probability, and so on, and a node before its children. The result is left in hitnode, hitkind
// and hitpayoff.
bool HitNodeAt(tgamesboom& t, tgamestak& n, int32_t x, int32_t y, bool isroot)
{
    auto hit = [&](int32_t kind, int32_t index = 0) {
        t.hitnode = &n;
        t.hitkind = kind;
        t.hitpayoff = index;
        return true;
    };
    if (!isroot && Inside(n.labelrect, x, y)) return hit(hitBranchName);
    if (Inside(n.noderect, x, y)) return hit(hitNode);
    if (Inside(n.probability.rect, x, y)) return hit(hitProbability);
    // The area exists whether or not the node has equal branches, so the caller still has to check
    // for a tie.
    if (t.inductionshown && Inside(n.tierect, x, y)) return hit(hitTie);
    // Payoffs can be hit at the ends only; those shown at inner nodes are results.
    if (n.children.empty() && !n.payoffs.empty()) {
        for (size_t i = 1; i < n.payoffs.size(); ++i)
            if (Inside(n.payoffs[i].rect, x, y)) return hit(hitPayoff, int32_t(i));
    } else if (n.payoffs.empty() && Inside(n.payoffrect, x, y)) {
        return hit(hitNoPayoff);
    }
    if (n.mixed)
        for (size_t i = 0; i < n.mixprobabilities.size(); ++i)
            if (Inside(n.mixprobabilities[i].rect, x, y)) return hit(hitMixProbability, int32_t(i));
    if (!isroot && ActiveProfile().selbol_fat_lines && Inside(n.linerect, x, y)) return hit(hitLine);
    for (auto& c : n.children)
        if (HitNodeAt(t, *c, x, y, false)) return true;
    return false;
}

bool HitOuter(tgamesboom& t, tgamestak& n, int32_t x, int32_t y)
{
    // This area reaches D beyond the node on every side, three times its width, so a near miss
    // counts. Where two overlap, the one found first from the root wins.
    if (Inside(n.outerrect, x, y)) {
        t.hitnode = &n;
        t.hitkind = hitNode;
        return true;
    }
    for (auto& c : n.children)
        if (HitOuter(t, *c, x, y)) return true;
    return false;
}

void Bounds(const tgamestak& n, rtl::TRect& r)
{
    r.Left = std::min(r.Left, n.x);
    r.Top = std::min(r.Top, n.y);
    r.Right = std::max(r.Right, n.xright);
    r.Bottom = std::max(r.Bottom, n.y);
    // The payoffs at the ends stick out to the right of the nodes; the last box is the outermost.
    if (n.children.empty() && n.payoffs.size() > 1) r.Right = std::max(r.Right, n.payoffs.back().rect.Right);
    for (auto& c : n.children) Bounds(*c, r);
}

}  // namespace

void PaintGameTree(tgamesboom& t, tcanvas& c, int32_t ox, int32_t oy, const tgamedisplay& d)
{
    c.Brush.Color = canvas::clWhite;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect({0, 0, c.Width(), c.Height()});
    SetGameTreeFont(c);
    // Measured again, because the dashes of equal branches use it and this canvas need not be the
    // one of the layout.
    t.W2 = c.TextWidth("WW");
    c.Pen.Width = std::max(1, int(ActiveProfile().selbol_lijndikte));
    c.Pen.Style = canvas::psSolid;
    DrawNode(t, c, *t.root, ox, oy, d);
}

bool HitTestGameTree(tgamesboom& t, int32_t x, int32_t y)
{
    t.hitnode = nullptr;
    // -1 stands for nothing hit and remains when the search fails.
    t.hitkind = -1;
    return HitNodeAt(t, *t.root, x, y, true);
}

bool HitGameNode(tgamesboom& t, int32_t x, int32_t y)
{
    t.hitnode = nullptr;
    t.hitkind = -1;
    return HitOuter(t, *t.root, x, y);
}

void HitGamePlayer(tgamesboom& t, int32_t y)
{
    // Needed before the division: -10 / 50 is 0 and would select the first row. With a row height
    // of 50, y = 120 gives row 2; a row past the last player changes nothing.
    if (y < 0) return;
    const int32_t row = y / t.rowheight;
    if (size_t(row) < t.players.size()) t.currentplayer = row;
}

rtl::TRect GamePictureBounds(const tgamestak& root)
{
    // Starts inside out, so the root sets all four sides. The places are those of the last layout.
    rtl::TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    Bounds(root, r);
    return r;
}

}  // namespace stats
