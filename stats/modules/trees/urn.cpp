// The urn model's tree: the node count and its refusals, the split tree and the combined lattice,
// and the exact fractions of their probabilities.
#include "stats/modules/trees/urn.h"

#include <limits>

#include "stats/modules/trees/regulartree.h"

namespace stats {

namespace {

using int128 = __int128;

int128 Gcd(int128 a, int128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// n / d reduced into num / den; false when either leaves signed 64 bits (nothing then changes).
// A zero numerator takes the denominator as its divisor, so 0/x becomes 0/1.
bool ReduceInto(int128 n, int128 d, int64_t& num, int64_t& den)
{
    if (d == 0)
        return false;
    const int128 g = n == 0 ? (d < 0 ? -d : d) : Gcd(n, d);
    n /= g;
    d /= g;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    constexpr int128 lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    if (n < lo || n > hi || d > hi)
        return false;
    num = int64_t(n);
    den = int64_t(d);
    return true;
}

struct tshare {
    int64_t num = 0, den = 1;
    bool exact = true;
    extended value = 0;
};

// The probability of going from node to its child drawing a ball of the colour whose count the
// node holds: the node's probability times count / remaining.
tshare Share(const tedge& node, int32_t count)
{
    tshare s;
    s.value = node.remaining > 0 ? node.value * count / node.remaining : 0;
    s.exact = node.exact && node.remaining > 0 &&
              ReduceInto(int128(node.num) * count, int128(node.den) * node.remaining, s.num, s.den);
    return s;
}

void AddShare(tedge& child, const tshare& s)
{
    child.value += s.value;
    if (!child.exact)
        return;
    // a/b + c/d = (a·d + c·b)/(b·d): each product stays below 2^126, so the sum fits 128 bits.
    child.exact = s.exact && ReduceInto(int128(child.num) * s.den + int128(s.num) * child.den,
                                        int128(child.den) * s.den, child.num, child.den);
}

void Finish(tedge& e)
{
    if (e.exact)
        e.prob = e.den > 0 ? extended(e.num) / extended(e.den) : 0;
    else
        e.prob = e.value;
}

// f(a, b, d) of the split tree without replacement: the draw sequences of length 0 .. d that
// never take a ball of a colour used up. Stops adding once the total passes the limit.
void CountSequences(int64_t a, int64_t b, int64_t d, int64_t& total)
{
    if (d < 0 || a < 0 || b < 0 || total > MaxUrnNodes)
        return;
    ++total;
    CountSequences(a - 1, b, d - 1, total);
    CountSequences(a, b - 1, d - 1, total);
}

}  // namespace

tvaas::tvaas(canvas::tbitmap* picture) : bitmap(picture)
{
    Build();
    MeasureHalfLine();
}

int32_t tvaas::LevelSize(int32_t level) const
{
    if (withreplacement)
        return level + 1;
    // Levels past the urn's content hold no nodes; the formula would turn negative there.
    const int64_t n = int64_t(level) + 1 - std::max<int64_t>(0, int64_t(level) - count1) -
                      std::max<int64_t>(0, int64_t(level) - count2);
    return int32_t(std::max<int64_t>(0, n));
}

int32_t tvaas::NodeCount() const
{
    const int64_t over = MaxUrnNodes + 1;
    int64_t total = 0;
    if (combined) {
        for (int32_t level = 0; level <= draws && total < over; ++level)
            total += LevelSize(level);
    } else if (withreplacement) {
        total = draws + 1 >= 31 ? over : (int64_t(1) << (draws + 1)) - 1;
    } else {
        CountSequences(count1, count2, draws, total);
    }
    return int32_t(std::min(total, over));
}

void tvaas::Build()
{
    ++builds;
    valid = true;
    errortext.clear();
    if (NodeCount() > MaxUrnNodes) {
        valid = false;
        errortext = TooManyBranchesText;
        return;
    }
    // An empty urn gives nothing to draw: without replacement the urn runs out, and the combined
    // tree with replacement would share out a probability over no balls at all.
    const int64_t balls = int64_t(count1) + count2;
    if ((!withreplacement && balls < draws) || (withreplacement && combined && balls == 0)) {
        valid = false;
        errortext = TooManyBallsText;
        return;
    }

    nodes.clear();
    auto add = [this](int32_t level) {
        nodes.push_back(std::make_unique<tedge>(this));
        tedge& e = *nodes.back();
        e.level = level;
        return &e;
    };
    tedge& root = *add(0);
    root.remaining1 = count1;
    root.remaining2 = count2;
    root.remaining = count1 + count2;
    root.num = 1;
    root.den = 1;
    root.value = 1;

    // A child's content: the parent's, less the ball drawn when it is not put back.
    auto content = [this](tedge& child, const tedge& parent, bool colour1) {
        child.remaining1 = parent.remaining1 - (!withreplacement && colour1 ? 1 : 0);
        child.remaining2 = parent.remaining2 - (!withreplacement && !colour1 ? 1 : 0);
        child.remaining = child.remaining1 + child.remaining2;
        child.drawn1 = parent.drawn1 + (colour1 ? 1 : 0);
        child.drawn2 = parent.drawn2 + (colour1 ? 0 : 1);
    };

    if (!combined) {
        // Depth first, colour 1 before colour 2; every child carries its own probability.
        auto grow = [&](auto& self, tedge& node) -> void {
            if (node.level >= draws)
                return;
            for (const bool colour1 : {true, false}) {
                if ((colour1 ? node.remaining1 : node.remaining2) < 1)
                    continue;
                tedge& child = *add(node.level + 1);
                content(child, node, colour1);
                child.path = node.path + (colour1 ? "R" : "G");
                const tshare s = Share(node, colour1 ? node.remaining1 : node.remaining2);
                child.num = s.num;
                child.den = s.den;
                child.exact = s.exact;
                child.value = s.value;
                (colour1 ? node.child1 : node.child2) = &child;
                self(self, child);
            }
        };
        grow(grow, root);
    } else {
        // Equal states share a node: at a level the number of colour-1 balls drawn names it. New
        // nodes are made depth first, colour 1 first, so every level comes out ordered by
        // decreasing colour-1 balls drawn; a node found again is not grown a second time.
        std::vector<std::vector<tedge*>> bylevel(size_t(draws) + 1);
        bylevel[0].push_back(&root);
        std::vector<std::vector<tedge*>> state(size_t(draws) + 1);
        state[0].assign(1, &root);
        for (int32_t level = 1; level <= draws; ++level)
            state[size_t(level)].assign(size_t(level) + 1, nullptr);
        auto grow = [&](auto& self, tedge& node) -> void {
            if (node.level >= draws)
                return;
            for (const bool colour1 : {true, false}) {
                if (!withreplacement && (colour1 ? node.remaining1 : node.remaining2) < 1)
                    continue;
                const int32_t level = node.level + 1;
                const int32_t drawn1 = node.drawn1 + (colour1 ? 1 : 0);
                tedge*& slot = state[size_t(level)][size_t(drawn1)];
                const bool fresh = slot == nullptr;
                if (fresh) {
                    slot = add(level);
                    content(*slot, node, colour1);
                    slot->levelindex = int32_t(bylevel[size_t(level)].size());
                    bylevel[size_t(level)].push_back(slot);
                }
                (colour1 ? node.child1 : node.child2) = slot;
                if (fresh)
                    self(self, *slot);
            }
        };
        grow(grow, root);
        // Level by level every node hands its probability on to its children.
        for (auto& level : bylevel)
            for (tedge* node : level) {
                if (node->child1)
                    AddShare(*node->child1, Share(*node, node->remaining1));
                if (node->child2)
                    AddShare(*node->child2, Share(*node, node->remaining2));
            }
    }
    for (auto& e : nodes) {
        if (!e->exact)
            e->num = e->den = 0;
        Finish(*e);
    }
}

std::string tvaas::NodeText(const tedge& node) const
{
    if (node.exact ? node.num == 0 : node.prob == 0)
        return "0";
    if (fractions) {
        if (!node.exact)
            return rtl::Format("%.4g", {node.prob});
        if (node.num == node.den)
            return "1";
        return rtl::IntToStr(node.num) + "/" + rtl::IntToStr(node.den);
    }
    return rtl::FloatToStrFixed(node.prob * 100, 1) + " %";
}

std::string tvaas::BranchText(const tedge& node, bool colour1branch) const
{
    const int32_t count = colour1branch ? node.remaining1 : node.remaining2;
    std::string text;
    if (fractions)
        text = count == 0 ? "0" : rtl::IntToStr(count) + "/" + rtl::IntToStr(node.remaining);
    else
        text = rtl::FloatToStrFixed(node.remaining > 0 ? extended(count) * 100 / node.remaining : 0, 1) + "%";
    return colour1branch ? text : " " + text;
}

}  // namespace stats
