// Pure strategies, the normal form, best responses, pure equilibria, reduced and undominated
// strategies of a game tree.
#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gametree.h"

namespace stats {

namespace {

// Numbers the pure strategies of a tree's players and derives payoffs, equilibria and dominated
// strategies from them. PrepareStrategies comes first: it indexes the information sets that offer
// a choice and gives strategies and profiles mixed-radix numbers. ComputeNormalForm then decodes
// each profile into the players' digits, plays the tree and marks best responses, after which
// ReduceStrategies can merge and eliminate strategies. The digits and the nodes' pending flags are
// shared working state, so a name lookup or a reachability walk overwrites what an earlier step
// left there.
std::string ValueText(rtl::extended v) { return FormatReal(ActiveProfile().algdecimaal, v); }

// The node and, through the links (and their links), every linked node still pending.
template <class F> void ForSetMembers(tgamestak& n, F&& f)
{
    // The flag is cleared before a node is queued, so sets whose members link to each other end
    // and each member is handled once. Members that are not pending on entry are passed over.
    std::vector<tgamestak*> todo{&n};
    n.pending = false;
    while (!todo.empty()) {
        tgamestak* m = todo.back();
        todo.pop_back();
        f(*m);
        for (tgamestak* l : m->links)
            if (l->pending) {
                l->pending = false;
                todo.push_back(l);
            }
    }
}

}  // namespace

// ---------------------------------------------------------------- tspeler

void tspeler::DecodeStrategy(int32_t number)
{
    // The digits are the branches chosen at each information set, the last set varying fastest.
    // Branch counts 2 and 3 give place values 3 and 1, so strategy 5 becomes digits 1 and 2. The
    // chosen branch is also written to each set's representative node.
    for (size_t k = 0; k < placevalues.size(); ++k) {
        const int32_t pv = placevalues[k] > 0 ? placevalues[k] : 1;
        digits[k] = number / pv;
        number %= pv;
        if (infosetnodes[k] != nullptr) infosetnodes[k]->chosen = digits[k];
    }
}

int32_t tspeler::StrategyNumber()
{
    int32_t s = 0;
    for (size_t k = 0; k < digits.size(); ++k) s += digits[k] * placevalues[k];
    strategynumber = s;
    return s;
}

bool tspeler::NextStrategy()
{
    // Counts up like an odometer: with branch counts 2 and 3, digits (0, 2) become (1, 0). After
    // the last strategy the digits stay as they are. Neither strategynumber nor the nodes' chosen
    // branch is updated here.
    for (size_t k = digits.size(); k-- > 0;) {
        if (digits[k] + 1 < branchcounts[k]) {
            ++digits[k];
            for (size_t j = k + 1; j < digits.size(); ++j) digits[j] = 0;
            return true;
        }
    }
    return false;
}

std::string tspeler::ChoiceName(const tintmat& choice) const
{
    std::string s;
    for (size_t k = 0; k < choice.size() && k < infosetnodes.size(); ++k) {
        const tgamestak* n = infosetnodes[k];
        if (n != nullptr && choice[k] >= 0 && size_t(choice[k]) < n->children.size()) s += n->children[size_t(choice[k])]->branchname;
    }
    return s;
}

std::string tspeler::StrategyName(int32_t number)
{
    // Replaces the player's current digits; a caller that still needs them must save them or
    // decode again.
    DecodeStrategy(number);
    return ChoiceName(digits);
}

std::string tspeler::MaskedName(int32_t strategy)
{
    DecodeStrategy(strategy);
    // Bit k stands for information set k. Mask 2 puts a star in place of the second set's branch
    // name; sets from 31 on have no bit and are written out.
    const int32_t mask = strategy >= 0 && size_t(strategy) < reducedmasks.size() ? reducedmasks[size_t(strategy)] : 0;
    std::string s;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k < 31 && (mask & (1 << k)) != 0) {
            s += "*";
            continue;
        }
        const tgamestak* n = infosetnodes[k];
        if (n != nullptr && size_t(digits[k]) < n->children.size()) s += n->children[size_t(digits[k])]->branchname;
    }
    return s;
}

std::string tspeler::ReducedStrategyName(int32_t position)
{
    // The argument is a position in the undominated list, not a strategy number; outside the list
    // the name is empty.
    if (position < 0 || size_t(position) >= undominated.size()) return {};
    return MaskedName(undominated[size_t(position)]);
}

std::string tspeler::DistinctStrategyName(int32_t position)
{
    if (position < 0 || size_t(position) >= distinct.size()) return {};
    return MaskedName(distinct[size_t(position)]);
}

void tspeler::MarkStrategyBranches()
{
    // Besides the representative node, only linked nodes still pending are marked, so the pending
    // flags must be set beforehand for the whole set to turn bold.
    for (size_t k = 0; k < infosetnodes.size(); ++k)
        if (infosetnodes[k] != nullptr) infosetnodes[k]->MarkChosenBranch(digits[k]);
}

// ---------------------------------------------------------------- tgamestak

void tgamestak::MarkChosenBranch(int32_t branch)
{
    ForSetMembers(*this, [branch](tgamestak& m) {
        if (branch >= 0 && size_t(branch) < m.children.size()) m.children[size_t(branch)]->bold = true;
    });
}

void tgamestak::SetChosenLinked(int32_t branch)
{
    // Once one member has been handled the whole set has lost its flag, so a walk over all nodes
    // sets each set once.
    if (!pending) return;
    ForSetMembers(*this, [branch](tgamestak& m) { m.chosen = branch; });
}

void tgamestak::ClearBold()
{
    ForEach([](tgamestak& n) { n.bold = false; });
}

void tgamestak::BoldChanceBranches()
{
    ForEach([](tgamestak& n) {
        if (n.playernumber == 0)
            for (auto& c : n.children) c->bold = true;
    });
}

tpayoff& tgamestak::PlayPayoffs()
{
    if (children.empty()) return payoffs;
    if (IsChance()) {
        // A chance node uses its own payoffs as the accumulator. Branches of probability 0.25 and
        // 0.75 paying 4 and 8 give 1 + 6 = 7. The next call overwrites the sum, so the returned
        // reference must be read before the tree is played again.
        for (size_t p = 1; p < payoffs.size(); ++p) payoffs[p].value = 0;
        for (auto& c : children) {
            const tpayoff& q = c->PlayPayoffs();
            for (size_t p = 1; p < payoffs.size() && p < q.size(); ++p) payoffs[p].value += q[p].value * c->probability.value;
        }
        for (auto& f : payoffs) {
            f.displaytext = ValueText(f.value);
            f.inputtext = f.displaytext;
            f.exact = false;
        }
        return payoffs;
    }
    // A node without a numbered set offers no choice, so its first branch is played.
    if (infoset < 0 || player == nullptr) return children[0]->PlayPayoffs();
    const int32_t d = size_t(infoset) < player->digits.size() ? player->digits[size_t(infoset)] : 0;
    // A digit that does not match a branch falls back to branch 0.
    return children[size_t(d >= 0 && size_t(d) < children.size() ? d : 0)]->PlayPayoffs();
}

void tgamestak::PreparePayoffs(size_t playercount)
{
    ForEach([playercount](tgamestak& n) {
        n.chosen = -1;
        while (n.payoffs.size() > playercount) n.payoffs.pop_back();
        // Slots are added with payoff 0 and surplus ones dropped, so every node can be indexed by
        // player number.
        while (n.payoffs.size() < playercount) {
            tbreuk f;
            f.SetText("0");
            n.payoffs.push_back(f);
        }
    });
}

void tgamestak::MarkReachedFrom(const tspeler& p)
{
    // visited: not yet seen in this walk; pending: reached under the strategy.
    if (!visited) return;
    visited = false;
    if (player == &p) pending = true;
    // Reaching one member counts as reaching the whole information set. ReduceStrategies depends
    // on this, since it tests only the set's representative node.
    for (tgamestak* l : links) l->MarkReachedFrom(p);
    if (children.empty()) return;
    if (player == &p && infoset >= 0 && size_t(infoset) < p.digits.size()) {
        const int32_t d = p.digits[size_t(infoset)];
        if (d >= 0 && size_t(d) < children.size()) {
            children[size_t(d)]->pending = true;
            children[size_t(d)]->MarkReachedFrom(p);
        }
        // At the player's own set only the chosen branch is followed; what lies behind the others
        // is cut off by the strategy itself.
        return;
    }
    // Other players and chance may take any branch, so all of them count as reachable.
    for (auto& c : children) c->MarkReachedFrom(p);
}

void tgamestak::MarkReached(const tspeler& p)
{
    ForEach([](tgamestak& n) {
        n.visited = true;
        n.pending = false;
    });
    MarkReachedFrom(p);
}

int32_t tgamestak::SubgameProfileCode()
{
    int32_t code = 0;
    if (playernumber != 0 && player != nullptr) {
        if (!children.empty() && infoset >= 0 && size_t(infoset) < player->digits.size()) {
            const int32_t d = player->digits[size_t(infoset)];
            // This is the node's share of a profile number: digit 1 with place value 3 and profile
            // place 4 adds 12. Nested subgames are left out, so the code covers only the choices
            // of this subgame.
            code = d * player->placevalues[size_t(infoset)] * player->profileplace;
            if (d >= 0 && size_t(d) < children.size() && !children[size_t(d)]->subgameroot)
                code += children[size_t(d)]->SubgameProfileCode();
        }
    } else {
        // A chance node plays every branch: the codes of all of them count.
        pending = false;
        for (auto& c : children)
            if (!c->subgameroot) code += c->SubgameProfileCode();
    }
    profilecode = code;
    return code;
}

void tgamestak::CheckSubgamePerfect()
{
    // With imperfect information the choices must match one of the node's stored equilibrium
    // codes; otherwise it is enough that the branch now chosen leads to a child marked optimal.
    if (imperfect) {
        const int32_t code = SubgameProfileCode();
        solved = std::find(equilibria.begin(), equilibria.end(), code) != equilibria.end();
        return;
    }
    solved = false;
    if (player != nullptr && infoset >= 0 && size_t(infoset) < player->digits.size()) {
        const int32_t d = player->digits[size_t(infoset)];
        if (d >= 0 && size_t(d) < children.size()) solved = children[size_t(d)]->optimal;
    } else if (!children.empty()) {
        solved = children[0]->optimal;
    }
}

// ---------------------------------------------------------------- tgamesboom

void tgamesboom::PrepareStrategies()
{
    for (size_t i = 0; i < players.size(); ++i) {
        players[i]->index = int32_t(i);
        players[i]->lastinfoset = -1;
    }
    BuildLevelOrder();
    root->SetPendingAll(true);
    root->ForEach([](tgamestak& n) { n.infoset = -1; });
    // The lists grow with the sets found: all players together hold one entry per set, however
    // many players the tree names.
    for (auto& p : players) {
        p->strategycount = 1;
        p->infosetnodes.clear();
        p->branchcounts.clear();
    }
    for (tgamestak* n = root.get(); n != nullptr; n = n->next) {
        // Nodes with fewer than two branches keep infoset -1, and a node whose set is already
        // numbered has lost its pending flag.
        if (n->children.size() < 2 || !n->pending) continue;
        n->pending = false;
        tspeler* p = n->player;
        if (p == nullptr) continue;
        const int32_t k = ++p->lastinfoset;
        p->infosetnodes.push_back(n);
        p->branchcounts.push_back(int32_t(n->children.size()));
        // Counts multiply; a tree too large to enumerate saturates rather than overflows.
        const int64_t c = int64_t(p->strategycount) * int64_t(n->children.size());
        p->strategycount = c > INT32_MAX ? INT32_MAX : int32_t(c);
        n->pending = true;
        ForSetMembers(*n, [k](tgamestak& m) { m.infoset = k; });
    }
    for (auto& p : players) {
        const size_t sets = size_t(p->lastinfoset + 1);
        p->infosetnodes.resize(sets);
        p->branchcounts.resize(sets);
        p->placevalues.assign(sets, 1);
        p->digits.assign(sets, 0);
        int64_t pv = 1;
        // Runs from the last set to the first, each place being the product of the later branch
        // counts: counts 2, 3, 2 give places 6, 2, 1.
        for (size_t k = sets; k-- > 0;) {
            p->placevalues[k] = int32_t(pv);
            pv = std::min<int64_t>(pv * p->branchcounts[k], INT32_MAX);
        }
    }
    // The same scheme one level up: the last player has place 1. Two players with 2 and 3
    // strategies get places 3 and 1, so profile 5 is strategy 1 of player 1 and strategy 2 of
    // player 2.
    int64_t place = 1;
    for (size_t i = players.size(); i-- > 0;) {
        players[i]->profileplace = int32_t(place);
        if (i > 0) place = std::min<int64_t>(place * players[i]->strategycount, INT32_MAX);
    }
}

void tgamesboom::ClearStrategyDigits(size_t first)
{
    for (size_t i = first; i < players.size(); ++i) std::fill(players[i]->digits.begin(), players[i]->digits.end(), 0);
}

void tgamesboom::DecodeProfile(int32_t number)
{
    for (size_t i = 1; i < players.size(); ++i) {
        const int32_t place = players[i]->profileplace > 0 ? players[i]->profileplace : 1;
        const int32_t s = number / place;
        number %= place;
        players[i]->DecodeStrategy(s);
        players[i]->strategynumber = s;
    }
}

void tgamesboom::ClearNormalForm()
{
    bestresponse.clear();
    nashshown = false;
    normalvalid = false;
    equilibria.clear();
}

void tgamesboom::ComputeNormalForm()
{
    ClearNormalForm();
    // The emptied table and normalvalid left false tell later steps that there is no normal form;
    // MixedStrategies and ReduceStrategies both stop on them.
    if (!NormalFormFits()) {
        payofftable.clear();
        return;
    }
    const size_t np = players.size();
    root->PreparePayoffs(np);
    const int32_t profiles = ProfileCount();
    bestresponse.assign(size_t(profiles), tstreepbol(np, false));
    payofftable.assign(size_t(profiles), trealmat(np, 0));
    for (int32_t i = 0; i < profiles; ++i) {
        DecodeProfile(i);
        const tpayoff& q = root->PlayPayoffs();
        // The values are copied out because chance nodes reuse their payoffs for the next profile.
        for (size_t p = 1; p < np && p < q.size(); ++p) payofftable[size_t(i)][p] = q[p].value;
    }
    // Decoding the profiles left choices in the nodes; this puts chosen back to -1.
    root->PreparePayoffs(np);
    for (size_t p = 1; p < np; ++p) BestResponses(p);
    for (int32_t i = 0; i < profiles; ++i) {
        // An equilibrium is a profile in which each real player's strategy is a best response;
        // without real players there is none.
        bool all = np > 1;
        for (size_t p = 1; p < np && all; ++p) all = bestresponse[size_t(i)][p];
        if (all) equilibria.push_back(i);
    }
    normalvalid = true;
}

void tgamesboom::BestResponses(size_t p)
{
    // Every combination of the other players' strategies: the profile numbers with p's strategy
    // 0, which are those whose digit of p is 0.
    const int32_t place = players[p]->profileplace;
    const int32_t count = players[p]->strategycount;
    const int32_t profiles = ProfileCount();
    for (int32_t base = 0; base < profiles; ++base) {
        if ((base / place) % count != 0) continue;
        // A start below ordinary payoffs lets the first strategy become the best so far. Payoffs
        // 3, 5, 5 mark the first, then clear it for the second, and the third ties, ending as
        // false, true, true.
        rtl::extended best = -1e100L;
        for (int32_t s = 0; s < count; ++s) {
            const size_t row = size_t(base + s * place);
            const rtl::extended d = payofftable[row][p];
            if (d < best - 1e-10L) {
                bestresponse[row][p] = false;
            } else if (d > best + 1e-10L) {
                for (int32_t t = 0; t < s; ++t) bestresponse[size_t(base + t * place)][p] = false;
                bestresponse[row][p] = true;
                best = d;
            } else {
                // Payoffs within 1e-10 of the best count as ties. The best value is left
                // unchanged, so small differences cannot add up along a row of near-ties.
                bestresponse[row][p] = true;
            }
        }
    }
}

void tgamesboom::ReduceStrategies()
{
    if (!normalvalid) return;  // its lists come from the computed normal form
    for (size_t i = 1; i < players.size(); ++i) {
        tspeler& p = *players[i];
        p.distinct.resize(size_t(p.strategycount));
        for (int32_t s = 0; s < p.strategycount; ++s) p.distinct[size_t(s)] = s;
        p.reducedmasks.assign(size_t(p.strategycount), 0);
    }
    for (size_t i = 1; i < players.size(); ++i) {
        tspeler& p = *players[i];
        const size_t sets = p.infosetnodes.size();
        // The irrelevant information sets of every strategy: those it makes unreachable itself.
        for (int32_t s = 0; s < p.strategycount; ++s) {
            p.DecodeStrategy(s);
            root->MarkReached(p);
            int32_t mask = 0;
            // The mask is a signed 32-bit number, so bits stop at 30 and later sets always count
            // as relevant. Set 0 is never masked.
            for (size_t k = 1; k < sets && k < 31; ++k)
                if (p.infosetnodes[k] != nullptr && !p.infosetnodes[k]->pending) mask |= 1 << k;
            p.reducedmasks[size_t(s)] = mask;
        }
        // Walking the list, a strategy takes with it the later ones that differ from it only
        // where it never comes.
        for (size_t pos = 0; pos < p.distinct.size(); ++pos) {
            const int32_t s = p.distinct[pos];
            const int32_t mask = p.reducedmasks[size_t(s)];
            if (mask == 0) continue;
            p.DecodeStrategy(s);
            const tintmat ds = p.digits;
            // Compacts the rest of the list in place. If s has digits (0, 0) and set 1 is masked,
            // (0, 1) is dropped and (1, 0) stays; the lowest-numbered strategy represents its
            // group.
            size_t out = pos + 1;
            for (size_t j = pos + 1; j < p.distinct.size(); ++j) {
                p.DecodeStrategy(p.distinct[j]);
                bool same = true;
                for (size_t k = 0; k < sets && same; ++k)
                    if (!(k < 31 && (mask & (1 << k)) != 0) && p.digits[k] != ds[k]) same = false;
                if (!same) p.distinct[out++] = p.distinct[j];
            }
            p.distinct.resize(out);
        }
    }
    // All distinct lists must be complete first, because comparing one player's strategies runs
    // over the lists of the others.
    for (size_t i = 1; i < players.size(); ++i) players[i]->undominated = players[i]->distinct;
    bool removed = true;
    // Each pass removes at most one strategy and then starts again, since a shorter list can
    // expose new dominance for the other players. Leaving the loops right after the erase also
    // keeps the indices valid. A list never runs empty, because the strategy that dominates stays.
    while (removed) {
        removed = false;
        for (size_t l = 1; l < players.size() && !removed; ++l) {
            auto& und = players[l]->undominated;
            for (size_t i = 0; i < und.size() && !removed; ++i)
                for (size_t j = 0; j < i && !removed; ++j) {
                    const int32_t r = CompareStrategies(l, und[i], und[j]);
                    if (r == 1) {
                        und.erase(und.begin() + std::ptrdiff_t(j));
                        removed = true;
                    } else if (r == 2) {
                        und.erase(und.begin() + std::ptrdiff_t(i));
                        removed = true;
                    }
                }
        }
    }
}

int32_t tgamesboom::CompareStrategies(size_t l, int32_t s, int32_t t)
{
    // Odometer over the other real players' undominated strategies.
    const size_t np = players.size();
    std::vector<size_t> at(np, 0);
    // If another player has no strategy left there is nothing to compare, so neither dominates.
    for (size_t q = 1; q < np; ++q)
        if (q != l && players[q]->undominated.empty()) return 0;
    bool sbetter = true, tbetter = true;
    const int32_t place = players[l]->profileplace;
    for (;;) {
        int32_t base = 0;
        for (size_t q = 1; q < np; ++q)
            if (q != l) base += players[q]->undominated[at[q]] * players[q]->profileplace;
        const rtl::extended x = payofftable[size_t(base + s * place)][l];
        const rtl::extended y = payofftable[size_t(base + t * place)][l];
        // Dominance has to be strict in every combination, without a tolerance. Payoffs (5, 3)
        // against (4, 2) return 1, but (5, 3) against (4, 3) return 0 because of the tie.
        if (!(y > x)) tbetter = false;
        if (!(x > y)) sbetter = false;
        if (!sbetter && !tbetter) return 0;
        bool advanced = false;
        for (size_t q = np; q-- > 1 && !advanced;) {
            if (q == l) continue;
            if (++at[q] < players[q]->undominated.size()) advanced = true;
            else at[q] = 0;
        }
        if (!advanced) break;
    }
    return tbetter ? 2 : sbetter ? 1 : 0;
}

int32_t tgamesboom::SupportProfile(size_t except)
{
    int32_t base = 0;
    for (size_t q = 1; q < players.size(); ++q) {
        if (q == except) continue;
        tspeler& p = *players[q];
        if (!p.support || p.undominated.empty()) continue;
        // The cursor is a position in the undominated list and is translated to a strategy number.
        // Players without a support add nothing, which amounts to strategy 0.
        const int32_t c = p.support->Cursor();
        if (c >= 0 && size_t(c) < p.undominated.size()) base += p.undominated[size_t(c)] * p.profileplace;
    }
    return base;
}

bool tgamesboom::NextSupportProfile(size_t except)
{
    // The last player with a support moves fastest; when an earlier one advances, those after it
    // go back to their first choice. False means that every combination has been seen.
    for (size_t q = players.size(); q-- > 1;) {
        if (q == except || !players[q]->support) continue;
        if (players[q]->support->NextChosen()) {
            for (size_t r = q + 1; r < players.size(); ++r)
                if (r != except && players[r]->support) players[r]->support->FirstChosen();
            return true;
        }
    }
    return false;
}

bool tgamesboom::StrictlyBestAgainstSupport(size_t p, int32_t s)
{
    tspeler& P = *players[p];
    const int32_t place = P.profileplace;
    for (int32_t b : P.undominated) {
        if (b == s) continue;
        // Each rival b starts from the first combination, so cursors left halfway by an earlier
        // return do no harm.
        for (size_t q = 1; q < players.size(); ++q)
            if (q != p && players[q]->support) players[q]->support->FirstChosen();
        do {
            const int32_t base = SupportProfile(p);
            // The base leaves out player p, so its strategies s and b can be added in turn. A tie
            // or loss in one combination decides for false; with no rival in the list the result
            // is true.
            if (!(payofftable[size_t(base + s * place)][p] > payofftable[size_t(base + b * place)][p])) return false;
        } while (NextSupportProfile(p));
    }
    return true;
}

}  // namespace stats
