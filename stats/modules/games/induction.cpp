// Backward induction: subgames from the deepest up, perfect-information ones by the moving
// player's best branch (or the expectation at a chance node), the others through the pure
// equilibria of their own normal form.
#include <algorithm>

#include "common/assignment/assignment.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gametree.h"

namespace stats {

namespace {

std::string InductionValueText(rtl::extended v) { return FormatReal(ActiveProfile().algdecimaal, v); }

bool IsAncestorOrSelf(const tgamestak* a, const tgamestak* n)
{
    for (; n != nullptr; n = n->parent)
        if (n == a) return true;
    return false;
}

// True when no node from n down is linked to a node outside top. If a node below branch A is
// linked to one below branch B, neither A nor B passes, but their common parent can. The parent
// pointers have to be current.
bool LinksInside(tgamestak& top, tgamestak& n)
{
    for (const tgamestak* l : n.links)
        if (!IsAncestorOrSelf(&top, l)) return false;
    for (auto& c : n.children)
        if (!LinksInside(top, *c)) return false;
    return true;
}

// The start goes in first even when it is a subgame root itself; only roots met further down end
// the walk.
void RegionFrom(tgamestak& n, std::vector<tgamestak*>& out)
{
    out.push_back(&n);
    for (auto& c : n.children)
        if (!c->subgameroot) RegionFrom(*c, out);
}

// The copy of a subgame's node: nested subgame roots become end nodes with their payoffs.
std::unique_ptr<tgamestak> CreateSubgameCopy(tgamestak& n, bool top)
{
    auto c = std::make_unique<tgamestak>();
    c->branchname = n.branchname;
    c->probability = tbreuk::CreateCopy(n.probability);
    c->playernumber = n.playernumber;
    c->payoffs.clear();
    for (auto& f : n.payoffs) c->payoffs.push_back(tbreuk::CreateCopy(f));
    c->twin = &n;
    n.twin = c.get();
    // Without top the subgame's own root, which is marked too, would be cut off as an end node. A
    // nested root keeps only the payoffs it has now, so it has to be solved before the subgame
    // around it.
    if (top || !n.subgameroot)
        for (auto& ch : n.children) {
            c->children.push_back(CreateSubgameCopy(*ch, false));
            c->children.back()->parent = c.get();
        }
    return c;
}

void CopyFraction(tpayoff& to, const tpayoff& from)
{
    to.clear();
    for (auto& f : from) to.push_back(tbreuk::CreateCopy(f));
}

}  // namespace

void tgamestak::Region(std::vector<tgamestak*>& out)
{
    out.clear();
    RegionFrom(*this, out);
}

void tgamestak::MarkSubgameRoots()
{
    ForEach([](tgamestak& n) { n.subgameroot = !n.children.empty() && n.links.empty() && LinksInside(n, n); });
}

// Runs after MarkSubgameRoots has finished, as Region stops at those marks. Linked nodes inside a
// nested subgame make that one imperfect, not the one around it. Where no links are found, every
// child that has children is a subgame root itself, so one InductionStep is enough.
void tgamestak::MarkImperfectSubgames()
{
    ForEach([](tgamestak& n) {
        n.imperfect = false;
        if (!n.subgameroot) return;
        std::vector<tgamestak*> region;
        n.Region(region);
        for (size_t i = 1; i < region.size(); ++i)
            if (!region[i]->links.empty()) n.imperfect = true;
    });
}

void tgamestak::CreateChoosers(bool owner)
{
    if (!owner) return;
    ForEach([](tgamestak& n) {
        if (n.subgameroot && n.imperfect && !n.chooser) n.chooser = std::make_unique<tgamechooser>();
    });
}

void tgamestak::HideChoosers()
{
    ForEach([](tgamestak& n) {
        if (n.chooser) n.chooser->visible = false;
    });
}

void tgamestak::FreeChoosers()
{
    ForEach([](tgamestak& n) { n.chooser.reset(); });
}

void tgamestak::ResetSolution()
{
    ForEach([](tgamestak& n) {
        n.optimal = false;
        n.tie = false;
        // The payoffs of an end node are the input of the induction, so it leaves before they
        // would be cleared.
        if (n.children.empty()) {
            n.solved = true;
            n.subgameroot = false;
            return;
        }
        const size_t count = n.tree != nullptr ? n.tree->PlayerCount() : n.payoffs.size();
        n.payoffs.clear();
        for (size_t p = 0; p < count; ++p) {
            tbreuk f;
            f.SetText("0");
            n.payoffs.push_back(f);
        }
    });
}

void tgamestak::InductionStep()
{
    if (children.empty()) return;
    if (player != nullptr && player->index == 0) {
        chosen = 0;
        const size_t count = tree != nullptr ? tree->PlayerCount() : payoffs.size();
        payoffs.resize(count);
        for (size_t p = 0; p < count; ++p) {
            rtl::extended v = 0;
            // Branches with probabilities 0.25 and 0.75 and payoffs 8 and 4 give 2 + 3 = 5; a
            // payoff missing from a child's list adds nothing.
            for (auto& c : children)
                if (p < c->payoffs.size()) v += c->probability.value * c->payoffs[p].value;
            payoffs[p].SetText("0");
            payoffs[p].value = v;
            payoffs[p].exact = false;
            payoffs[p].displaytext = InductionValueText(v);
        }
        return;
    }
    const size_t P = player != nullptr ? size_t(player->index) : 0;
    auto value = [P](const tgamestak& c) { return P < c.payoffs.size() ? c.payoffs[P].value : rtl::extended(0); };
    tiecount = 1;
    chosen = 0;
    rtl::extended best = value(*children[0]);
    for (size_t i = 1; i < children.size(); ++i) {
        const rtl::extended v = value(*children[i]);
        // The strict comparison keeps the first of equal branches: for 3, 5, 5 chosen is 1 and
        // tiecount 2, and the loop below marks both fives optimal.
        if (v > best) {
            best = v;
            tiecount = 1;
            chosen = int32_t(i);
        } else if (v == best) {
            ++tiecount;
        }
    }
    for (auto& c : children)
        if (value(*c) == best) c->optimal = true;
    tie = tiecount > 1;
    CopyFraction(payoffs, children[size_t(chosen)]->payoffs);
    if (tree) tree->layoutneeded = true;
}

void tgamestak::SolveSubgameByNash()
{
    auto sub = tgamesboom::CreateSubgame(*this);
    // The order matters: the copies start without tree or player, ResolvePlayers needs the tree,
    // and LinkParents must come last to take the player from nested roots that were cut to end
    // nodes.
    sub->root->SetTree(sub.get());
    sub->root->ResolvePlayers();
    sub->root->LinkParents();
    sub->PrepareStrategies();
    sub->ComputeNormalForm();
    equilibria.clear();
    if (!sub->normalvalid) tree->subgametoolarge = true;
    for (int32_t e : sub->equilibria) {
        sub->DecodeProfile(e);
        int32_t code = 0;
        for (size_t i = 1; i < sub->players.size() && i < tree->players.size(); ++i) {
            const tspeler& sp = *sub->players[i];
            const tspeler& rp = *tree->players[i];
            for (size_t j = 0; j < sp.infosetnodes.size(); ++j) {
                const tgamestak* real = sp.infosetnodes[j] != nullptr ? sp.infosetnodes[j]->twin : nullptr;
                if (real == nullptr || real->infoset < 0 || size_t(real->infoset) >= rp.placevalues.size()) continue;
                // Rewrites the strategy as a profile number of the whole tree: branch 1 in a set
                // with place value 2, for a player with profile place 4, adds 1 * 2 * 4 = 8. Sets
                // outside the subgame add 0. The whole tree's infoset numbers and places must have
                // been prepared before.
                code += sp.digits[j] * rp.placevalues[size_t(real->infoset)] * rp.profileplace;
            }
        }
        equilibria.push_back(code);
    }
    if (chooser) chooser->position = 0;
    // The copies go with the temporary tree: no twin of ours may point into it.
    ClearTwins();
    sub.reset();
    if (!chooser) return;
    if (equilibria.empty()) {
        tree->nopureequilibrium = true;
        return;
    }
    chooser->minimum = 0;
    chooser->maximum = int32_t(equilibria.size()) - 1;
    chooser->position = 0;
    tree->ApplySubgameEquilibrium(*this);
}

void tgamestak::ChanceExpectation()
{
    // Entry 0 belongs to the chance player and is not computed, only given its text below.
    for (size_t p = 1; p < payoffs.size(); ++p) {
        rtl::extended v = 0;
        for (auto& c : children)
            if (p < c->payoffs.size()) v += c->probability.value * c->payoffs[p].value;
        payoffs[p].value = v;
        payoffs[p].exact = false;
    }
    for (auto& f : payoffs) {
        f.displaytext = InductionValueText(f.value);
        f.inputtext = f.displaytext;
    }
}

// Children come before their parent, which copies from them. Nested subgame roots are not entered;
// their payoffs are taken as they stand. While chosen is -1 a player's node keeps its payoffs.
void tgamestak::PropagatePayoffs()
{
    if (children.empty()) return;
    for (auto& c : children)
        if (!c->subgameroot) c->PropagatePayoffs();
    if (player != nullptr && player->index == 0) {
        ChanceExpectation();
    } else if (chosen >= 0 && size_t(chosen) < children.size()) {
        CopyFraction(payoffs, children[size_t(chosen)]->payoffs);
    }
    if (tree) tree->layoutneeded = true;
}

// Starts at the parent, so this node's own payoffs are taken as they stand. The nearest subgame
// comes first because each one further up reads the payoffs of those below.
void tgamestak::SolveAncestors()
{
    for (tgamestak* a = parent; a != nullptr; a = a->parent) {
        if (!a->subgameroot) continue;
        if (a->imperfect) a->SolveSubgameByNash();
        else a->InductionStep();
        a->PropagatePayoffs();
    }
}

void tgamestak::MarkSolved()
{
    ForEach([](tgamestak& n) { n.solved = true; });
}

void tgamestak::ClearSolvedUpwards()
{
    for (tgamestak* n = this; n != nullptr; n = n->parent) n->solved = false;
}

// ---------------------------------------------------------------- tgamesboom

std::unique_ptr<tgamesboom> tgamesboom::CreateSubgame(tgamestak& node)
{
    auto sub = std::make_unique<tgamesboom>(true);
    sub->players.clear();
    const tgamesboom* t = node.tree;
    if (t != nullptr)
        for (auto& p : t->players) {
            sub->players.push_back(std::make_unique<tspeler>(p->name, p->colour));
            sub->players.back()->index = p->index;
        }
    // Twins left from an earlier copy would let the link translation below reach nodes outside
    // this copy. Afterwards the originals' twins point into the result, so the caller clears them
    // before freeing it.
    if (node.tree != nullptr) node.tree->root->ClearTwins();
    sub->root = CreateSubgameCopy(node, true);
    // The information sets of the copies follow those of the nodes they were made from.
    sub->root->ForEach([](tgamestak& c) {
        c.links.clear();
        for (tgamestak* l : c.twin->links)
            if (l->twin != nullptr) c.links.push_back(l->twin);
    });
    sub->zoom = 100;
    return sub;
}

void tgamesboom::ListSubgameRoots()
{
    // A stack threaded through nextsubgame: the root at the bottom, the last one in level order
    // on top.
    root->nextsubgame = nullptr;
    // The root is listed whether it is marked or not, which is why SolveBackward tests subgameroot
    // again. With subgame roots root, A, B in level order the list reads B, A, root.
    firstsubgame = root.get();
    for (tgamestak* n = root->next; n != nullptr; n = n->next)
        if (n->subgameroot) {
            n->nextsubgame = firstsubgame;
            firstsubgame = n;
        }
}

void tgamesboom::ApplySubgameEquilibrium(tgamestak& node)
{
    if (node.equilibria.empty()) return;
    const int32_t pos = node.chooser ? std::clamp(node.chooser->position, 0, int32_t(node.equilibria.size()) - 1) : 0;
    int32_t a = node.equilibria[size_t(pos)];
    root->SetPendingAll(false);
    std::vector<tgamestak*> region;
    node.Region(region);
    for (tgamestak* n : region) n->pending = true;
    // Undoes the encoding of SolveSubgameByNash: with profile place 4, code 8 gives c = 2 and a =
    // 0; a first set of place value 2 then takes branch 1 and leaves 0. This relies on players and
    // sets standing in order of falling place.
    for (size_t i = 1; i < players.size(); ++i) {
        tspeler& p = *players[i];
        const int32_t place = p.profileplace > 0 ? p.profileplace : 1;
        int32_t c = a / place;
        a %= place;
        for (size_t k = 0; k < p.infosetnodes.size(); ++k) {
            const int32_t pv = p.placevalues[k] > 0 ? p.placevalues[k] : 1;
            const int32_t d = c / pv;
            c %= pv;
            tgamestak* rep = p.infosetnodes[k];
            // Every digit is split off, but only sets in this region are applied; the others
            // decode as 0 and would send other subgames back to their first branch.
            if (rep != nullptr && rep->pending) rep->SetChosenLinked(d);
        }
    }
}

// Steps count from 1 in level order, the reverse of the order of solving. Each region leaves out
// nested roots, so no node gets the step of two subgames.
void tgamesboom::NumberSubgameSteps()
{
    int32_t n = 0;
    for (tgamestak* s = root.get(); s != nullptr; s = s->next)
        if (s->subgameroot) s->step = ++n;
    for (tgamestak* s = root.get(); s != nullptr; s = s->next) {
        if (!s->subgameroot) continue;
        std::vector<tgamestak*> region;
        s->Region(region);
        for (tgamestak* r : region) r->step = s->step;
    }
}

void tgamesboom::SolveBackward(bool box)
{
    chooserowner = box;
    nopureequilibrium = false;
    subgametoolarge = false;
    // Imperfect marks depend on the root marks, choosers on both, and the list on the root marks
    // and the level order, so this sequence has to stay.
    root->MarkSubgameRoots();
    root->MarkImperfectSubgames();
    root->CreateChoosers(box);
    root->ResetSolution();
    ListSubgameRoots();
    for (tgamestak* s = firstsubgame; s != nullptr; s = s->nextsubgame) {
        if (!s->subgameroot) continue;
        if (s->imperfect) s->SolveSubgameByNash();
        else s->InductionStep();
        s->PropagatePayoffs();
    }
    inductionshown = true;
    NumberSubgameSteps();
}

}  // namespace stats
