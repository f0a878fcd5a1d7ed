// The two-by-two game: defaults, the computation by fraction arithmetic, the formula texts, the
// edits the window hands over and the ".mixed" document.
#include "stats/modules/games/mixed.h"

#include <algorithm>
#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/numbertext.h"
#include "stats/modules/games/gametree.h"

namespace stats {

namespace {

// Models a two-player game with two rows and two columns: expected payoffs, best responses, the
// mixed equilibrium and the formulas that explain it. A game is filled from defaults, a stream or
// a tree; Compute then turns the payoffs into the coefficients from which the equilibrium and the
// collected formulas follow. Edits and drags change a payoff or probability and update the
// complement in the same call. The current game is owned by a function-local static, which is read
// through a raw pointer or swapped as a whole.
std::unique_ptr<tmixed>& CurrentSlot()
{
    static std::unique_ptr<tmixed> current;
    return current;
}

tbreuk Reduced(tbreuk f)
{
    f.Reduce();
    return f;
}

// An expression of terms; one still empty at the end reads "0".
struct texpression {
    std::string text;
    void Add(const tbreuk& f, const std::string& name) { text = f.TermText(text, name); }
    std::string Result() const { return text.empty() ? std::string("0") : text; }
};

// The sign of a step in a player's own probability against the base payoff.
uint8_t Sign(rtl::extended stepped, rtl::extended base)
{
    // A difference below 1e-9 counts as equal, so rounding noise in the sums does not show as a
    // gain or a loss.
    if (std::fabs(stepped - base) < 1e-9L)
        return 1;
    return stepped > base ? 2 : 0;
}

}  // namespace

tmixed* CurrentMixedGame() { return CurrentSlot().get(); }

std::unique_ptr<tmixed> ReplaceCurrentMixedGame(std::unique_ptr<tmixed> game)
{
    // Moving out leaves the slot null, so the old game survives the assignment below and passes to
    // the caller. Raw pointers to it last as long as that owner does.
    std::unique_ptr<tmixed> old = std::move(CurrentSlot());
    CurrentSlot() = std::move(game);
    return old;
}

void tmixed::SetDefaults()
{
    const char* const payoffs[2][2][2] = {{{"5", "9"}, {"7", "1"}}, {{"8", "2"}, {"6", "4"}}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                M[i][j][k].SetText(payoffs[i][j][k]);
    x.SetText("1/3");
    y.SetText("1/2");
    notx.AssignComplement(x);
    noty.AssignComplement(y);
    names = {"Up", "Down", "Left", "Right"};
}

std::unique_ptr<tmixed> tmixed::CreateWithDefaults()
{
    auto g = std::make_unique<tmixed>();
    g->SetDefaults();
    return g;
}

// Reads in the order SaveToStream writes: eight payoffs by row, column and player, then x, y and
// the names. The complements are derived, not stored, and the coefficients stay empty until
// Compute runs.
std::unique_ptr<tmixed> tmixed::LoadFromStream(stream::Stream& s)
{
    auto g = std::make_unique<tmixed>();
    for (auto& row : g->M)
        for (auto& cell : row)
            for (tbreuk& f : cell)
                f.SetText(common::ReadStreamString(s));
    g->x.SetText(common::ReadStreamString(s));
    g->y.SetText(common::ReadStreamString(s));
    g->notx.AssignComplement(g->x);
    g->noty.AssignComplement(g->y);
    for (std::string& n : g->names)
        n = common::ReadStreamString(s);
    // The document has no length of its own: bytes after the fourteen records mean damage.
    if (s.Remaining() != 0)
        throw stream::read_error("bytes after the last record");
    return g;
}

std::unique_ptr<tmixed> tmixed::CreateFromFile(const std::string& path)
{
    stream::MemoryStream m(stream::ReadWholeFile(path, MaxMixedFileBytes));
    return LoadFromStream(m);
}

// Writes the display texts, which SetText turns back into fractions on loading. The loop order is
// the file format, so it must change together with LoadFromStream.
void tmixed::SaveToStream(stream::Stream& s) const
{
    for (const auto& row : M)
        for (const auto& cell : row)
            for (const tbreuk& f : cell)
                common::WriteStreamString(s, f.displaytext);
    common::WriteStreamString(s, x.displaytext);
    common::WriteStreamString(s, y.displaytext);
    for (const std::string& n : names)
        common::WriteStreamString(s, n);
}

void tmixed::SaveToFile(const std::string& path) const
{
    stream::MemoryStream m;
    SaveToStream(m);
    m.SaveToFile(path);
}

// Derives what depends on the payoffs alone; x and y play no part, so dragging a pointer does not
// call for it. For the default game D, A, B, C are -4, 1, 2, 6 for the row player and 10, -3, -2,
// 4 for the column player. That gives y* = 1/4, x* = 1/5 and expected payoffs 6.5 and 3.4.
void tmixed::Compute()
{
    for (auto& c : A) c.reset();
    for (auto& c : B) c.reset();
    for (auto& c : C) c.reset();
    for (auto& c : D) c.reset();
    xstar.reset();
    ystar.reset();

    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            M[a][b][0].MakeText(false);
            M[a][b][1].MakeText(false);
            // A best response: the other row (column) gives the player no more. Equal payoffs are
            // both marked, so a cell with both marks is a pure equilibrium.
            M[a][b][0].mark = !(M[1 - a][b][0].value > M[a][b][0].value);
            M[a][b][1].mark = !(M[a][1 - b][1].value > M[a][b][1].value);
        }

    for (int k = 0; k < 2; ++k) {
        // Multiplying out the four outcome products gives D = m11 - m12 - m21 + m22, A = m12 -
        // m22, B = m21 - m22 and C = m22. Copies are used so that the payoffs in M stay as
        // entered.
        tbreuk d = tbreuk::CreateCopy(M[0][0][k]);
        d.Subtract(M[0][1][k]);
        d.Subtract(M[1][0][k]);
        d.Add(M[1][1][k]);
        D[size_t(k)] = Reduced(d);
        tbreuk a = tbreuk::CreateCopy(M[0][1][k]);
        a.Subtract(M[1][1][k]);
        A[size_t(k)] = Reduced(a);
        tbreuk b = tbreuk::CreateCopy(M[1][0][k]);
        b.Subtract(M[1][1][k]);
        B[size_t(k)] = Reduced(b);
        C[size_t(k)] = Reduced(tbreuk::CreateCopy(M[1][1][k]));
    }

    // y* = -A1 / D1 and x* = -B2 / D2, valid only within 0..1.
    auto indifference = [](const tbreuk& numerator, const tbreuk& denominator) {
        tbreuk r = tbreuk::CreateCopy(numerator);
        // Value and numerator describe one number, so both change sign; negating one alone would
        // make the decimal and the fraction disagree.
        r.value = -r.value;
        r.numerator = -r.numerator;
        r.Divide(denominator);
        // A root outside the range stays stored with valid cleared, so readers must test the flag
        // as well as the optional.
        if (r.valid && (r.value < 0 || r.value > 1))
            r.valid = false;
        if (r.valid) {
            r.Reduce();
            r.MakeText(false);
        }
        return r;
    };
    // One player's indifference fixes the other's probability: the row player's slope in x, D1 y +
    // A1, must be zero, and so must the column player's slope in y, D2 x + B2.
    ystar = indifference(*A[0], *D[0]);
    xstar = indifference(*B[1], *D[1]);

    // Without an equilibrium the texts keep their earlier contents, so check HasEquilibrium before
    // reading them.
    if (HasEquilibrium()) {
        const rtl::extended xs = xstar->value, ys = ystar->value;
        for (size_t k = 0; k < 2; ++k) {
            const rtl::extended ep = D[k]->value * xs * ys + A[k]->value * xs + B[k]->value * ys + C[k]->value;
            equilibriumtexts[k] = FormatReal(-1, ep);
        }
    }
}

// The arguments are not held to 0..1: CompareNeighbours asks for 1.001 when x is 1, and the sum
// simply continues its straight line there. The default x = 1/3 and y = 1/2 give 20/3 and 11/3.
std::pair<rtl::extended, rtl::extended> tmixed::ExpectedPayoffs(rtl::extended px, rtl::extended py) const
{
    const rtl::extended rows[2] = {px, 1 - px}, columns[2] = {py, 1 - py};
    rtl::extended ep[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                ep[k] += rows[i] * columns[j] * M[i][j][k].value;
    return {ep[0], ep[1]};
}

// Uses the stored complements, so notx and noty must be in step with x and y beforehand. The total
// is reached twice, from the four outcomes and through the row values: for the default row player
// the rows give 6 and 7, and 6/3 + 14/3 = 20/3.
void tmixed::EvaluateAtPointers()
{
    const rtl::extended rows[2] = {x.value, notx.value}, columns[2] = {y.value, noty.value};
    rtl::extended ev[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                ev[k] += rows[i] * columns[j] * M[i][j][k].value;
    EV1 = ev[0];
    EV2 = ev[1];
    auto hold = [](tbreuk& h, rtl::extended v) {
        h.value = v;
        h.displaytext = FormatReal(-1, v);
    };
    for (size_t k = 0; k < 2; ++k) {
        for (size_t i = 0; i < 2; ++i)
            hold(rowvalue[i][k], M[i][0][k].value * y.value + M[i][1][k].value * noty.value);
        hold(expected[k], rowvalue[0][k].value * x.value + rowvalue[1][k].value * notx.value);
    }
}

void tmixed::MakeProbabilityTexts()
{
    for (tbreuk* f : {&x, &y, &notx, &noty})
        f->MakeText(false);
}

// Judges each step by the payoff of the player who would take it. In the default game EP2 rises
// with y at 10/3 - 2 = 4/3, giving signs 2 and 0; EP1 falls with x at a rate of 1, giving 2 for x
// down and 0 for x up.
void tmixed::CompareNeighbours(rtl::extended px, rtl::extended py)
{
    const auto base = ExpectedPayoffs(px, py);
    constexpr rtl::extended step = 0.001L;
    signs[0] = Sign(ExpectedPayoffs(px, py + step).second, base.second);
    signs[1] = Sign(ExpectedPayoffs(px, py - step).second, base.second);
    signs[2] = Sign(ExpectedPayoffs(px - step, py).first, base.first);
    signs[3] = Sign(ExpectedPayoffs(px + step, py).first, base.first);
}

std::string tmixed::ProductFormulaText(int k) const
{
    const char* const rowfactor[2] = {"x", "(1-x)"};
    const char* const columnfactor[2] = {"y", "(1-y)"};
    texpression e;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            e.Add(M[i][j][k], std::string(rowfactor[i]) + columnfactor[j]);
    return "=" + e.Result();
}

// Products are multiplied out but like terms stay apart, so m12 x(1-y) becomes m12 x - m12 xy. The
// default xy terms 5, -7, -8 and 6 add up to the collected -4.
std::string tmixed::ExpandedFormulaText(int k) const
{
    const tbreuk& m11 = M[0][0][k];
    const tbreuk& m12 = M[0][1][k];
    const tbreuk& m21 = M[1][0][k];
    const tbreuk& m22 = M[1][1][k];
    texpression e;
    e.Add(m11, "xy");
    e.Add(m12, "x");
    e.Add(tbreuk::CreateNegated(m12), "xy");
    e.Add(m21, "y");
    e.Add(tbreuk::CreateNegated(m21), "xy");
    e.Add(m22, "");
    e.Add(tbreuk::CreateNegated(m22), "x");
    e.Add(tbreuk::CreateNegated(m22), "y");
    e.Add(m22, "xy");
    return "=" + e.Result();
}

// Not const, because it computes the game if that has not happened yet. Compute fills the four
// coefficients together, so testing D covers them all.
std::string tmixed::CollectedFormulaText(int k)
{
    const size_t p = size_t(k);
    if (!D[p])
        Compute();
    for (auto* c : {&D[p], &A[p], &B[p], &C[p]})
        (*c)->MakeText(false);
    texpression e;
    e.Add(*D[p], "xy");
    e.Add(*A[p], "x");
    e.Add(*B[p], "y");
    e.Add(*C[p], "");
    return "= " + e.Result();
}

// Being const it cannot compute, and gives 0 on both sides before the first Compute. The default
// row player gets 2y + 6 against -4y + 1 + 2y + 6, which are equal at y = 1/4.
std::pair<std::string, std::string> tmixed::IndifferenceSides(int k) const
{
    const size_t p = size_t(k);
    texpression left, right;
    if (!D[p])
        return {"0", "0"};
    if (k == 0) {
        // EP1(0,y) = B1 y + C1 and EP1(1,y) = D1 y + A1 + B1 y + C1.
        left.Add(*B[p], "y");
        left.Add(*C[p], "");
        right.Add(*D[p], "y");
        right.Add(*A[p], "");
        right.Add(*B[p], "y");
        right.Add(*C[p], "");
    } else {
        // EP2(x,0) = A2 x + C2 and EP2(x,1) = D2 x + A2 x + B2 + C2.
        left.Add(*A[p], "x");
        left.Add(*C[p], "");
        right.Add(*D[p], "x");
        right.Add(*A[p], "x");
        right.Add(*B[p], "");
        right.Add(*C[p], "");
    }
    return {left.Result(), right.Result()};
}

tbreuk* tmixed::ItemFraction(int32_t item)
{
    if (item >= 1 && item <= 8) {
        // Splits the item into row, column and player: item 6 gives i = 5, hence M[1][0][1], the
        // column player's payoff in the second row and first column.
        const int32_t i = item - 1;
        return &M[size_t(i / 4)][size_t((i / 2) % 2)][size_t(i % 2)];
    }
    switch (item) {
    case mixX: return &x;
    case mixNotX: return &notx;
    case mixY: return &y;
    case mixNotY: return &noty;
    default: return nullptr;
    }
}

std::string tmixed::ItemText(int32_t item)
{
    if (item >= mixFirstRowName && item < mixFirstRowName + 4)
        return names[size_t(item - mixFirstRowName)];
    const tbreuk* f = ItemFraction(item);
    return f ? f->displaytext : std::string();
}

bool tmixed::EnterText(int32_t item, const std::string& text)
{
    if (item >= mixFirstRowName && item < mixFirstRowName + 4) {
        names[size_t(item - mixFirstRowName)] = text;
        return true;
    }
    tbreuk* f = ItemFraction(item);
    if (!f)
        return false;
    // The trial parse leaves f intact until the text has passed both tests; parsing straight into
    // f would lose the old number on bad input.
    tbreuk parsed;
    parsed.SetText(text);
    if (!parsed.valid)
        return false;
    const bool payoff = item <= 8;
    if (!payoff && (parsed.value < 0 || parsed.value > 1))
        return false;
    f->SetText(text);
    switch (item) {
    case mixX: notx.AssignComplement(x); break;
    case mixNotX: x.AssignComplement(notx); break;
    case mixY: noty.AssignComplement(y); break;
    case mixNotY: y.AssignComplement(noty); break;
    default: break;
    }
    Compute();
    return true;
}

// Pixels grow downwards while x grows upwards, so the distance is taken from the bottom: with top
// 100 and bottom 300, height 150 gives 150 / 200 = 0.75. While the square has no height the call
// returns before the division.
void tmixed::DragRowPointer(int32_t height)
{
    const tmixedsquare& q = gamesquare;
    if (q.bottom == q.top)
        return;
    // std::clamp needs the lower bound first, and a low canvas can put bottom above top; ordering
    // the two keeps the call defined and x within 0..1.
    const int32_t h = std::clamp(height, std::min(q.top, q.bottom), std::max(q.top, q.bottom));
    x.SetText(rtl::FloatToStr(rtl::extended(q.bottom - h) / rtl::extended(q.bottom - q.top)));
    notx.AssignComplement(x);
}

void tmixed::DragColumnPointer(int32_t across)
{
    const tmixedsquare& q = gamesquare;
    if (q.right == q.left)
        return;
    const int32_t a = std::clamp(across, std::min(q.left, q.right), std::max(q.left, q.right));
    y.SetText(rtl::FloatToStr(rtl::extended(q.right - a) / rtl::extended(q.right - q.left)));
    noty.AssignComplement(y);
}

bool tmixed::MoveToEquilibrium()
{
    if (!HasEquilibrium())
        return false;
    x = tbreuk::CreateCopy(*xstar);
    y = tbreuk::CreateCopy(*ystar);
    notx.AssignComplement(x);
    noty.AssignComplement(y);
    return true;
}

// Entry 0 of a leaf's payoffs is not read, so two players need three entries. The column names
// come from the first child alone, whatever the second child's branches are called. Compute has
// not run on the returned game.
std::unique_ptr<tmixed> MixedGameFromTree(const tgamesboom& tree)
{
    const tgamestak* root = tree.root.get();
    if (!root || root->children.size() != 2)
        return nullptr;
    for (const auto& row : root->children) {
        if (row->children.size() != 2)
            return nullptr;
        for (const auto& leaf : row->children)
            if (!leaf->IsEnd() || leaf->payoffs.size() < 3)
                return nullptr;
    }
    auto g = tmixed::CreateWithDefaults();
    g->names = {root->children[0]->branchname, root->children[1]->branchname,
                root->children[0]->children[0]->branchname, root->children[0]->children[1]->branchname};
    for (size_t i = 0; i < 2; ++i)
        for (size_t j = 0; j < 2; ++j)
            for (size_t k = 0; k < 2; ++k) {
                tbreuk f = tbreuk::CreateCopy(root->children[i]->children[j]->payoffs[k + 1]);
                // The bound keeps the cast within a 32-bit numerator; 2.5 or a larger whole number
                // keeps the form it was copied in.
                if (f.value == std::trunc(f.value) && std::fabs(f.value) <= 2147483647.0L) {
                    f.numerator = int32_t(rtl::Round(f.value));
                    f.denominator = 1;
                    f.exact = true;
                }
                g->M[i][j][k] = f;
            }
    return g;
}

// Consumes the text from the front: x{\sub 1}+y becomes "x" normal, "1" lowered and "+y" normal.
// An unclosed part runs to the end of the line, a part with another keyword is dropped with its
// contents, and an empty line still yields one empty piece.
std::vector<trichpiece> SplitRichLine(const std::string& text)
{
    std::vector<trichpiece> pieces;
    std::string rest = text;
    size_t at;
    while ((at = rest.find("{\\")) != std::string::npos) {
        if (at > 0)
            pieces.push_back({rest.substr(0, at), 0});
        rest.erase(0, at + 2);
        const size_t close = rest.find('}');
        const size_t end = close == std::string::npos ? rest.size() : close;
        if (rest.compare(0, 4, "sub ") == 0)
            pieces.push_back({rest.substr(4, end - std::min<size_t>(4, end)), 2});
        else if (rest.compare(0, 3, "sup") == 0)
            pieces.push_back({end > 4 ? rest.substr(4, end - 4) : std::string(), 3});
        rest.erase(0, close == std::string::npos ? rest.size() : close + 1);
    }
    if (!rest.empty() || pieces.empty())
        pieces.push_back({rest, 0});
    return pieces;
}

// The first CollectedFormulaText call may compute the game, so it has to come before
// IndifferenceSides and the validity tests, which read what Compute stored.
std::vector<std::string> WorkedSolutionLines(tmixed& game)
{
    std::vector<std::string> lines;
    lines.emplace_back("Calculation equilibrium point");
    lines.emplace_back();
    lines.push_back(rtl::Format("EP1(x,y) %s", {game.CollectedFormulaText(0)}));
    auto [l1, r1] = game.IndifferenceSides(0);
    lines.push_back("EP1(0,y) = EP1(1,y) implies" + l1 + " = " + r1);
    const bool yvalid = game.ystar && game.ystar->valid;
    lines.push_back(yvalid ? rtl::Format("This means y = %s", {game.ystar->displaytext}) : "No solution");
    lines.emplace_back();
    lines.push_back(rtl::Format("EP2(x,y) %s", {game.CollectedFormulaText(1)}));
    auto [l2, r2] = game.IndifferenceSides(1);
    lines.push_back("EP2(x,0) = EP2(x,1) implies" + l2 + " = " + r2);
    const bool xvalid = game.xstar && game.xstar->valid;
    lines.push_back(xvalid ? rtl::Format("This means x = %s", {game.xstar->displaytext}) : "No solution");
    lines.emplace_back();
    if (xvalid && yvalid) {
        lines.push_back("The equilibrium point is  (" + game.xstar->displaytext + " ; " + game.ystar->displaytext + ")");
        lines.push_back("Expected value is  ( " + game.equilibriumtexts[0] + " ; " + game.equilibriumtexts[1] + " )");
    }
    return lines;
}

}  // namespace stats
