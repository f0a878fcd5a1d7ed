// Drawing of the two-by-two game's three pictures.
#include "stats/modules/games/mixeddraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/canvas/canvas.h"
#include "stats/modules/games/mixed.h"

namespace stats {

namespace {

using canvas::TPoint;
using canvas::tcanvas;
using rtl::TRect;

// Paints the game page, the algebra page and the game tree, and maps a mouse position on the game
// page back to an item. The game page evaluates the game at x and y, measures the payoff columns,
// places the cells, derives the square from them and then draws the pointers, names and numbers.
// It stores the square and the rectangles in the game, where MixedHitTest and the drag methods
// read them later. The drawing helpers leave pen, brush or font colour changed, so the next shape
// sets what it needs.
const char* const Signs[3] = {"-", "=", "+"};

// The font of the payoffs: two points above the page's own.
struct tbigger {
    tcanvas& c;
    // The whole font is copied before it grows, so the destructor also undoes an underline, bold
    // or colour set meanwhile. The object's scope decides which text is large.
    canvas::tfont saved;
    explicit tbigger(tcanvas& canvas) : c(canvas), saved(canvas.Font) { c.Font.Size += 2; }
    ~tbigger() { c.Font = saved; }
};

int TextH(const tcanvas& c) { return c.TextHeight("h"); }

// Clears the brush so that text lies over the picture without a filled box. The brush stays clear
// afterwards, so a filled shape drawn next must set its own.
void Text(tcanvas& c, int x, int y, const std::string& s, canvas::TColor colour)
{
    c.Brush.Style = canvas::bsClear;
    c.Font.Color = colour;
    c.TextOut(x, y, s);
}

// A filled arrow of the outline points relative to (x, y).
void Arrow(tcanvas& c, int x, int y, const int (&pts)[7][2], canvas::TColor colour)
{
    TPoint p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = TPoint{x + pts[i][0], y + pts[i][1]};
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Pen.Style = canvas::psSolid;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    c.Polygon(p);
}

// Right and bottom are excluded, so rectangles that share an edge, such as those of y and 1-y, are
// not both hit, and one without area is not hit at all.
bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

int Round(rtl::extended v) { return int(std::lround(double(v))); }

// Cell i of a row of four: the first column's two from x = 50, the second column's two ending at
// the right edge; widths in the order player 1, player 2 of column 1, then of column 2.
TRect Cell(const std::array<int32_t, 4>& widths, int width, int column, int player, int top)
{
    // With widths 30, 40, 35, 45 on a canvas 600 wide, the cells span 50..80 and 80..120 on the
    // left, 520..555 and 555..600 on the right.
    int left;
    if (column == 0)
        left = 50 + (player == 0 ? 0 : widths[0]);
    else
        left = width - widths[3] - (player == 0 ? widths[2] : 0);
    return TRect{left, top, left + widths[size_t(2 * column + player)], top + 20};
}

void Payoff(tcanvas& c, const tbreuk& f, const TRect& r, canvas::TColor colour)
{
    // Has to be the enlarged font that MeasurePayoffColumns uses, or a text could outgrow its
    // cell.
    tbigger big(c);
    if (f.mark)
        c.Font.Style |= canvas::fsUnderline;
    Text(c, (r.Left + r.Right - c.TextWidth(f.displaytext)) / 2, r.Top + 2, f.displaytext, colour);
}

canvas::TColor PlayerColour(int player) { return player == 0 ? canvas::clRed : canvas::clBlue; }

void Outline(tcanvas& c, const tmixedsquare& q)
{
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = canvas::bsClear;
    c.Rectangle(q.left, q.top, q.right, q.bottom);
}

}  // namespace

// Also makes the probability texts, so it must run before the pointers draw their labels. A cell
// is as wide as the wider payoff of the two rows plus 10, which leaves 5 on either side of that
// text when it is centred.
void MeasurePayoffColumns(tmixed& game, tcanvas& c)
{
    game.MakeProbabilityTexts();
    tbigger big(c);
    for (int column = 0; column < 2; ++column)
        for (int player = 0; player < 2; ++player)
            game.gamewidths[size_t(2 * column + player)] =
                std::max(c.TextWidth(game.M[0][size_t(column)][size_t(player)].displaytext),
                         c.TextWidth(game.M[1][size_t(column)][size_t(player)].displaytext)) +
                10;
}

std::string AlgebraCellTerm(const tmixed& game, int row, int column, int player)
{
    const tbreuk& f = game.M[size_t(row)][size_t(column)][size_t(player)];
    if (f.value == 0)
        return "0";
    static const char* const rows[2] = {"x", "(1-x)"};
    static const char* const columns[2] = {"y", "(1-y)"};
    return f.displaytext + rows[row] + columns[column];
}

// Measures the complete term even for a zero payoff, which AlgebraCellTerm shows as a bare 0. The
// strings here must match the factors joined there, or the widths no longer fit the text.
void MeasureAlgebraColumns(tmixed& game, tcanvas& c)
{
    for (int column = 0; column < 2; ++column)
        for (int player = 0; player < 2; ++player) {
            int w = 0;
            for (int row = 0; row < 2; ++row) {
                const tbreuk& f = game.M[size_t(row)][size_t(column)][size_t(player)];
                static const char* const terms[2][2] = {{"xy", "x(1-y)"}, {"(1-x)y", "(1-x)(1-y)"}};
                w = std::max(w, c.TextWidth(f.displaytext + terms[row][column]));
            }
            game.algebrawidths[size_t(2 * column + player)] = w + 10;
        }
}

// Mixes the edges by probability: with left 200, right 600 and y = 3/4 the arrow stands at 150 +
// 150 = 300, the inverse of DragColumnPointer. Needs the square, the signs and the probability
// texts to be current.
void DrawPayoffPointer(tmixed& game, tcanvas& c)
{
    const int h = TextH(c);
    const tmixedsquare& q = game.gamesquare;
    const int px = Round(q.left * game.y.value + q.right * game.noty.value);
    const int top = 2 * h;
    static const int pts[7][2] = {{-10, 0}, {10, 0}, {10, 15}, {20, 15}, {0, 25}, {-20, 15}, {-10, 15}};
    Arrow(c, px, top, pts, canvas::clBlue);
    // The label: its halves are the texts of y and 1 - y.
    const std::string left = "(" + game.y.displaytext, right = ";" + game.noty.displaytext + ")";
    const int wl = c.TextWidth(left), wr = c.TextWidth(right);
    const int lx = px - (wl + wr) / 2, ly = top - h - 2;
    Text(c, lx, ly, left + right, canvas::clBlue);
    // The label is drawn as one string but split at the measured halves, so that MixedHitTest can
    // tell y from 1-y.
    game.y.rect = TRect{lx, ly, lx + wl, ly + h};
    game.noty.rect = TRect{lx + wl, ly, lx + wl + wr, ly + h};
    // Whether moving the pointer left (y up) or right (y down) pays the column player more.
    const std::string up = Signs[game.signs[0] % 3], down = Signs[game.signs[1] % 3];
    Text(c, px - 12 - c.TextWidth(up), top, up, canvas::clBlue);
    Text(c, px + 12, top, down, canvas::clBlue);
    game.columnpointerrect = TRect{px - 15, top, px + 15, top + 25};
}

void DrawRowPointer(tmixed& game, tcanvas& c)
{
    const int h = TextH(c);
    const tmixedsquare& q = game.gamesquare;
    // The top edge is x = 1: with top 100, bottom 300 and x = 1/3 the arrow sits at 33.3 + 200,
    // rounded to 233.
    const int py = Round(q.top * game.x.value + q.bottom * game.notx.value);
    const int ax = 50;
    static const int pts[7][2] = {{0, -10}, {0, 10}, {15, 10}, {15, 20}, {25, 0}, {15, -20}, {15, -10}};
    Arrow(c, ax, py, pts, canvas::clRed);
    const std::string& xs = game.x.displaytext;
    const std::string& nxs = game.notx.displaytext;
    Text(c, ax - 5 - c.TextWidth(xs), py - h, xs, canvas::clRed);
    Text(c, ax - 5 - c.TextWidth(nxs), py, nxs, canvas::clRed);
    game.x.rect = TRect{0, py - h, ax, py};
    game.notx.rect = TRect{0, py, ax, py + h};
    // Moving up raises x, so the upper sign is entry 3, the step to x + 0.001, and the lower one
    // is entry 2.
    const std::string up = Signs[game.signs[3] % 3], down = Signs[game.signs[2] % 3];
    Text(c, ax, py - 10 - h, up, canvas::clRed);
    Text(c, ax, py + 12, down, canvas::clRed);
    game.rowpointerrect = TRect{ax, py - 15, ax + 25, py + 15};
}

void DrawEquilibriumPoints(const tmixed& game, tcanvas& c)
{
    if (!game.HasEquilibrium())
        return;
    const tmixedsquare& q = game.gamesquare;
    // Here ex is a vertical position and ey a horizontal one: x* is marked on the left edge, y* on
    // the top edge. With top 100, bottom 300 and x* = 1/5, ex is 20 + 240 = 260.
    const int ex = Round(q.top * game.xstar->value + q.bottom * (1 - game.xstar->value));
    const int ey = Round(q.left * game.ystar->value + q.right * (1 - game.ystar->value));
    c.Pen.Color = canvas::clBlue;
    c.Pen.Width = 1;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clBlue;
    c.Ellipse(q.left - 5, ex - 5, q.left + 6, ex + 6);
    c.Ellipse(ey - 5, q.top - 5, ey + 6, q.top + 6);
}

void DrawExpectedPayoffs(const tmixed& game, tcanvas& c)
{
    const int h = TextH(c);
    const tmixedsquare& q = game.gamesquare;
    const int numbers = q.right - (q.right - q.left) / 3;
    const int middle = (q.top + q.bottom) / 2;
    const std::string first = "Expected payoff first player", second = "Expected payoff second player";
    // The second label sets the position for both: it ends 10 pixels before the numbers, and the
    // first label starts where it starts.
    const int labels = numbers - 10 - c.TextWidth(second);
    Text(c, labels, middle - h, first, canvas::clRed);
    Text(c, numbers, middle - h, rtl::Format("%.3f", {game.EV1}), canvas::clRed);
    Text(c, labels, middle + h, second, canvas::clBlue);
    Text(c, numbers, middle + h, rtl::Format("%.3f", {game.EV2}), canvas::clBlue);
}

// The order matters: cells need the widths, the square needs the cells, and pointers and names
// need the square. The marks and the equilibrium are read but not computed here, so Compute must
// have run since the last change of a payoff.
void DrawMixedGamePage(tmixed& game, tcanvas& c, bool equilibrium)
{
    const int W = c.Width(), H = c.Height();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(TRect{0, 0, W, H});
    game.EvaluateAtPointers();
    game.CompareNeighbours(game.x.value, game.y.value);
    MeasurePayoffColumns(game, c);
    const int h = TextH(c);

    const int tops[2] = {2 * h, H - 15 - 20};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            for (int player = 0; player < 2; ++player) {
                tbreuk& f = game.M[size_t(row)][size_t(column)][size_t(player)];
                f.rect = Cell(game.gamewidths, W, column, player, tops[row]);
                Payoff(c, f, f.rect, PlayerColour(player));
            }

    tmixedsquare& q = game.gamesquare;
    // The gap of two text heights all round leaves room for the column names, which are drawn just
    // above the square.
    q.left = game.M[0][0][1].rect.Right + 2 * h;
    q.right = game.M[0][1][0].rect.Left - 2 * h;
    q.top = tops[0] + 20 + 2 * h;
    q.bottom = tops[1] - 2 * h;
    Outline(c, q);

    DrawPayoffPointer(game, c);
    DrawRowPointer(game, c);
    if (equilibrium)
        DrawEquilibriumPoints(game, c);

    // Names: rows to the left of the square, columns above it.
    for (int i = 0; i < 2; ++i) {
        const std::string& n = game.names[size_t(i)];
        const int w = c.TextWidth(n);
        const int top = i == 0 ? q.top : q.bottom - h;
        Text(c, q.left - 3 - w, top, n, canvas::clRed);
        game.namerects[size_t(i)] = TRect{q.left - 3 - w, top, q.left - 3, top + h};
    }
    for (int i = 0; i < 2; ++i) {
        const std::string& n = game.names[size_t(2 + i)];
        const int w = c.TextWidth(n);
        const int left = i == 0 ? q.left : q.right - w;
        Text(c, left, q.top - h, n, canvas::clBlue);
        game.namerects[size_t(2 + i)] = TRect{left, q.top - h, left + w, q.top};
    }
    DrawExpectedPayoffs(game, c);
}

// The row player's formulas start at the top of the square and the column player's at its middle,
// so algebrasquare must be set first. The game is not const because CollectedFormulaText may
// compute it.
void DrawFormulas(tmixed& game, tcanvas& c, const tmixedalgebratexts& texts)
{
    const int h = TextH(c);
    const tmixedsquare& q = game.algebrasquare;
    const int left = q.left + 10;
    int y = q.top + 10;
    Text(c, left, y, texts.first, canvas::clRed);
    for (const std::string& f : {game.ProductFormulaText(0), game.ExpandedFormulaText(0), game.CollectedFormulaText(0)}) {
        y += h + 4;
        Text(c, left, y, f, canvas::clRed);
    }
    y = (q.top + q.bottom) / 2;
    Text(c, left, y, texts.second, canvas::clBlue);
    for (const std::string& f : {game.ProductFormulaText(1), game.ExpandedFormulaText(1), game.CollectedFormulaText(1)}) {
        y += h + 4;
        Text(c, left, y, f, canvas::clBlue);
    }
}

// Keeps its own square and leaves the payoff rectangles alone, so hit tests and drags go on using
// the geometry of the game page. The arrows stand at fixed places, since x and y appear here as
// symbols and not as values.
void DrawMixedAlgebraPage(tmixed& game, tcanvas& c, const tmixedalgebratexts& texts)
{
    const int W = c.Width(), H = c.Height();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(TRect{0, 0, W, H});
    MeasureAlgebraColumns(game, c);
    const int h = TextH(c);
    if (!texts.title.empty()) {
        tbigger big(c);
        c.Font.Style |= canvas::fsBold;
        Text(c, 20, 2, texts.title, canvas::clBlack);
    }
    // The lower row keeps 2h + 20 free below its top: the term line starts h + 7 down and is h
    // high, so it ends at 2h + 7, inside the canvas.
    const int tops[2] = {2 * h, H - (2 * h + 20)};
    TRect cells[2][4];
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            for (int player = 0; player < 2; ++player) {
                const tbreuk& f = game.M[size_t(row)][size_t(column)][size_t(player)];
                const TRect r = Cell(game.algebrawidths, W, column, player, tops[row]);
                cells[row][2 * column + player] = r;
                {
                    tbigger big(c);
                    Text(c, (r.Left + r.Right - c.TextWidth(f.displaytext)) / 2, r.Top + 2, f.displaytext,
                         PlayerColour(player));
                }
                const std::string term = AlgebraCellTerm(game, row, column, player);
                Text(c, (r.Left + r.Right - c.TextWidth(term)) / 2, r.Top + 2 + h + 5, term, PlayerColour(player));
            }
    tmixedsquare& q = game.algebrasquare;
    // Runs from the first cell of the row to the last one, so it is wider than the gap between the
    // columns; the two inner cells stay clear of it because it lies between the rows.
    q.left = cells[0][0].Right;
    q.right = cells[0][3].Left;
    q.top = tops[0] + 20 + 2 * h;
    q.bottom = tops[1] - 2 * h;
    Outline(c, q);

    const int mx = (q.left + q.right) / 2, my = (q.top + q.bottom) / 2;
    static const int down[7][2] = {{-5, 0}, {5, 0}, {5, 15}, {10, 15}, {0, 25}, {-10, 15}, {-5, 15}};
    static const int across[7][2] = {{0, -5}, {0, 5}, {15, 5}, {15, 10}, {25, 0}, {15, -10}, {15, -5}};
    Arrow(c, mx, tops[0], down, canvas::clBlack);
    const std::string label = "( y ; 1-y )";
    Text(c, mx - c.TextWidth(label) / 2, tops[0] - h, label, canvas::clBlue);
    const int ax = cells[0][0].Left;
    Arrow(c, ax, my, across, canvas::clBlack);
    Text(c, ax - 5 - c.TextWidth("x"), my - h, "x", canvas::clRed);
    Text(c, ax - 5 - c.TextWidth("1-x"), my + 2, "1-x", canvas::clRed);

    DrawFormulas(game, c, texts);
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.MoveTo(0, H - 1);
    c.LineTo(W, H - 1);
}

void DrawMixedTree(tmixed& game, tcanvas& c)
{
    const int W = c.Width(), H = c.Height();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(TRect{0, 0, W, H});
    // Fills rowvalue and expected, which the numbers beside the nodes come from: for the default
    // row player 6 and 7 at the column player's nodes and 20/3 at the root.
    game.EvaluateAtPointers();
    const int h = TextH(c);
    auto line = [&](int x1, int y1, int x2, int y2, canvas::TColor colour) {
        c.Pen.Color = colour;
        c.Pen.Width = 2;
        c.Pen.Style = canvas::psSolid;
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // Heights follow the canvas while the horizontal positions are fixed. With H = 800 the rows
    // lie at 200 and 600 and the leaves at 100, 300, 500 and 700.
    const int rowy[2] = {H / 4, 3 * H / 4};
    const int columny[2][2] = {{H / 8, 3 * H / 8}, {5 * H / 8, 7 * H / 8}};
    for (int i = 0; i < 2; ++i) {
        line(50, H / 2, 100, rowy[i], canvas::clRed);
        line(100, rowy[i], 250, rowy[i], canvas::clRed);
        for (int j = 0; j < 2; ++j) {
            line(250, rowy[i], 300, columny[i][j], canvas::clBlue);
            line(300, columny[i][j], 450, columny[i][j], canvas::clBlue);
        }
    }
    // The column player does not see the row player's choice: its two nodes are one set.
    for (int i = 0; i <= 5; ++i)
        line(250, H * (33 - 4 * i) / 44, 250, H * (32 - 4 * i) / 44, canvas::clSilver);

    const tbreuk* rowp[2] = {&game.x, &game.notx};
    const tbreuk* columnp[2] = {&game.y, &game.noty};
    for (int i = 0; i < 2; ++i) {
        const std::string& n = game.names[size_t(i)];
        Text(c, 175 - c.TextWidth(n) / 2, rowy[i] - h - 2, n, canvas::clRed);
        Text(c, 100, rowy[i] + 2, rowp[i]->displaytext, canvas::clRed);
        for (int j = 0; j < 2; ++j) {
            const std::string& m = game.names[size_t(2 + j)];
            const int y = columny[i][j];
            Text(c, 375 - c.TextWidth(m) / 2, y - h - 2, m, canvas::clBlue);
            // The probability depends on j alone: both nodes carry the same y and 1-y, because the
            // column player cannot act on a row it does not see.
            Text(c, 300, y + 2, columnp[j]->displaytext, canvas::clBlue);
            // The leaf's payoffs in cells measured as on the game page, in this font.
            int x = 450;
            for (int player = 0; player < 2; ++player) {
                const tbreuk& f = game.M[size_t(i)][size_t(j)][size_t(player)];
                // Taking the wider payoff of both rows makes the second player's numbers start at
                // the same position for a given column, whichever row the leaf belongs to.
                int w = std::max(c.TextWidth(game.M[0][size_t(j)][size_t(player)].displaytext),
                                 c.TextWidth(game.M[1][size_t(j)][size_t(player)].displaytext)) +
                        10;
                Text(c, x + 5, y - h / 2, f.displaytext, PlayerColour(player));
                x += w;
            }
        }
        // The row's expected payoffs against the column mix.
        const std::string& a = game.rowvalue[size_t(i)][0].displaytext;
        Text(c, 265, rowy[i] - h / 2, a, canvas::clRed);
        Text(c, 265 + c.TextWidth(a) + 15, rowy[i] - h / 2, game.rowvalue[size_t(i)][1].displaytext, canvas::clBlue);
    }
    const std::string& e1 = game.expected[0].displaytext;
    Text(c, 65, H / 2 - h / 2, e1, canvas::clRed);
    Text(c, 65 + c.TextWidth(e1) + 15, H / 2 - h / 2, game.expected[1].displaytext, canvas::clBlue);
    (void)W;
}

// Later tests override earlier ones: where areas overlap, a name wins over a probability, a
// probability over a payoff, and a payoff over the pointers. The rectangles are those of the last
// game page drawn.
int32_t MixedHitTest(const tmixed& game, int32_t x, int32_t y)
{
    int32_t hit = mixNone;
    if (Inside(game.rowpointerrect, x, y))
        hit = mixRowPointer;
    if (Inside(game.columnpointerrect, x, y))
        hit = mixColumnPointer;
    for (int32_t item = 1; item <= 8; ++item) {
        // Must split the item as ItemFraction does, or a click would lead to the wrong payoff.
        const int32_t i = item - 1;
        if (Inside(game.M[size_t(i / 4)][size_t((i / 2) % 2)][size_t(i % 2)].rect, x, y))
            hit = item;
    }
    // The array follows the enum order 12..15, which is what makes mixX + k the right item;
    // reordering one without the other would mix up the probabilities.
    const tbreuk* probabilities[4] = {&game.x, &game.notx, &game.y, &game.noty};
    for (int32_t k = 0; k < 4; ++k)
        if (Inside(probabilities[k]->rect, x, y))
            hit = mixX + k;
    for (int32_t k = 0; k < 4; ++k)
        if (Inside(game.namerects[size_t(k)], x, y))
            hit = mixFirstRowName + k;
    return hit;
}

}  // namespace stats
