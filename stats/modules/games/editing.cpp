// Edits of a game tree: branches, probabilities, copies of subtrees and mixed branches. Edits at
// a node of an information set repeat at its linked nodes, so the set keeps one shape.
#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gametree.h"

namespace stats {

namespace {

// The current game tree goes before the node's own pointer. The result is null when neither is
// set, so callers test it.
tgamesboom* TreeOf(const tgamestak& n) { return CurrentGameTree() != nullptr ? CurrentGameTree() : n.tree; }

tbreuk Fraction(const std::string& text)
{
    tbreuk f;
    f.SetText(text);
    return f;
}

// The position of the pure child among the pure children of its parent, -1 for a mixed one.
int32_t PureOrdinal(const tgamestak& parent, size_t index)
{
    // With children pure, mixed, pure, index 2 gives 1. This number, not the child index, is the
    // place of a pure branch in each mixprobabilities list.
    if (parent.children[index]->mixed) return -1;
    int32_t k = 0;
    for (size_t i = 0; i < index; ++i)
        if (!parent.children[i]->mixed) ++k;
    return k;
}

}  // namespace

// Applies f to this node and then, depth first, to the linked nodes that are still pending. The
// pending mark goes off before f runs, so links that lead back do not repeat the edit. Callers
// need the marks set beforehand: a linked node without one is passed over. Unless always is given,
// the profile setting decides whether the links are followed at all.
void tgamestak::RepeatAtLinks(bool always, const std::function<void(tgamestak&)>& f)
{
    pending = false;
    f(*this);
    if (!always && !ActiveProfile().selbol_gamble_infoset) return;
    for (tgamestak* l : links)
        if (l->pending) l->RepeatAtLinks(always, f);
}

void tgamestak::AddBranch(const std::string& name, bool nextplayer)
{
    RepeatAtLinks(false, [&name, nextplayer](tgamestak& n) {
        tgamesboom* t = TreeOf(n);
        // An end node that gets its first branch becomes a decision node and needs a player: the
        // one after its parent's. Past the last player the count returns to 1, not 0. With entries
        // 0, 1 and 2, a parent of player 2 gives 3, which becomes 1. The root keeps the player it
        // has.
        if (nextplayer && n.children.empty() && n.parent != nullptr && t != nullptr) {
            int32_t p = n.parent->playernumber + 1;
            if (p >= int32_t(t->players.size())) p = 1;
            n.playernumber = p;
            n.player = size_t(p) < t->players.size() ? t->players[size_t(p)].get() : nullptr;
        }
        tgamestak* c = n.AddChild(name);
        c->tree = t;
        // A pure branch beside mixed ones: each of them mixes it with probability 0, so the mix
        // probabilities stay one per pure branch, counted among the pure branches only.
        for (auto& m : n.children)
            if (m->mixed) m->mixprobabilities.push_back(Fraction("0"));
        if (t) t->layoutneeded = true;
    });
}

// Everything that points at the nodes of a subtree about to go: links, twins and the tree's own
// pointers.
void ForgetSubtree(tgamestak& gone)
{
    tgamesboom* t = gone.tree;
    // The nodes are listed first, while the subtree is still whole. Links to them can come from
    // anywhere, so the removal starts at the topmost parent.
    std::vector<tgamestak*> nodes;
    gone.ForEach([&nodes](tgamestak& n) { nodes.push_back(&n); });
    tgamestak* top = &gone;
    while (top->parent != nullptr) top = top->parent;
    for (tgamestak* n : nodes) top->RemoveLinksTo(n);
    top->ClearTwins();
    // Copying sets twin pointers on both sides, so the clipboard can point into the tree as well.
    if (GamesModule().clipboard) GamesModule().clipboard->ClearTwins();
    if (t != nullptr) {
        // These pointers are dropped without checking whether they lie in the subtree. The
        // infosetnodes lists keep their length and just lose their entries.
        t->hitnode = nullptr;
        t->firstsubgame = nullptr;
        for (auto& p : t->players) std::fill(p->infosetnodes.begin(), p->infosetnodes.end(), nullptr);
    }
}

void tgamestak::DeleteBranch(int32_t index)
{
    RepeatAtLinks(false, [index](tgamestak& n) {
        if (index < 0 || size_t(index) >= n.children.size()) return;
        // The ordinal has to be taken before the erase, which shifts the indices. For pure, mixed,
        // pure and index 2 it is 1, so the mixed branch loses its second probability. The others
        // are not rescaled: 1/2, 1/2 leaves 1/2, which CheckMixedSums then reports as a wrong sum.
        const int32_t ordinal = PureOrdinal(n, size_t(index));
        // This walks the subtree, so it must come before the erase that frees it.
        ForgetSubtree(*n.children[size_t(index)]);
        n.children.erase(n.children.begin() + index);
        if (ordinal >= 0)
            for (auto& m : n.children)
                if (m->mixed && size_t(ordinal) < m->mixprobabilities.size())
                    m->mixprobabilities.erase(m->mixprobabilities.begin() + ordinal);
        if (n.tree) {
            // The level order ran through the nodes just freed and has to be built again before
            // anything follows it.
            n.tree->BuildLevelOrder();
            n.tree->layoutneeded = true;
        }
    });
}

// The same index is used at every linked node, which works because linked nodes have the same
// branches in the same order. A node without that index is left alone.
void tgamestak::RenameBranch(int32_t index, const std::string& name)
{
    RepeatAtLinks(false, [index, &name](tgamestak& n) {
        if (index < 0 || size_t(index) >= n.children.size()) return;
        n.children[size_t(index)]->branchname = name;
        if (tgamesboom* t = TreeOf(n)) t->layoutneeded = true;
    });
}

void tgamestak::SetBranchProbability(int32_t index, const tbreuk& f)
{
    RepeatAtLinks(false, [index, &f](tgamestak& n) {
        if (index < 0 || size_t(index) >= n.children.size()) return;
        // The probability is stored at the child the branch leads to, and each linked node gets a
        // copy of its own.
        n.children[size_t(index)]->probability = tbreuk::CreateCopy(f);
        if (tgamesboom* t = TreeOf(n)) t->layoutneeded = true;
    });
}

// Two ways of counting meet here: childindex counts all children, mixindex just the pure ones. The
// edit follows the links even when the profile setting is off, so a mixed strategy stays equal
// over its whole information set.
void tgamestak::SetMixedProbability(int32_t mixindex, int32_t childindex, const tbreuk& f)
{
    RepeatAtLinks(true, [mixindex, childindex, &f](tgamestak& n) {
        if (childindex < 0 || size_t(childindex) >= n.children.size()) return;
        auto& mp = n.children[size_t(childindex)]->mixprobabilities;
        if (mixindex < 0 || size_t(mixindex) >= mp.size()) return;
        mp[size_t(mixindex)] = tbreuk::CreateCopy(f);
        if (tgamesboom* t = TreeOf(n)) t->layoutneeded = true;
    });
}

void tgamestak::AddMixedBranch(tgamestak* reference, const tgamestak* templ)
{
    RepeatAtLinks(true, [reference, templ](tgamestak& n) {
        tgamesboom* t = TreeOf(n);
        // The mix starts uniform over the pure branches of reference: three of them give 1/3 three
        // times. With none the list stays empty and nothing is divided.
        int32_t k = 0;
        for (auto& c : reference->children)
            if (!c->mixed) ++k;
        auto m = std::make_unique<tgamestak>();
        m->mixed = true;
        m->tree = t;
        m->parent = &n;
        for (int32_t i = 0; i < k; ++i) m->mixprobabilities.push_back(Fraction("1/" + std::to_string(k)));
        m->branchname = "mixed";
        tgamestak* mp = m.get();
        // From here the node is owned by n.children and m is empty; mp remains the way to reach
        // it.
        n.children.push_back(std::move(m));
        if (templ != nullptr && t != nullptr) {
            mp->playernumber = templ->playernumber;
            // Twins of an earlier copy would lead CopyLinksFromTwins to nodes outside this one, so
            // they are cleared before copying. Players are resolved after that, because CreateCopy
            // takes over the player number but not the pointer.
            t->root->ClearTwins();
            for (auto& c : templ->children) {
                mp->children.push_back(CreateCopy(*c));
                mp->children.back()->parent = mp;
            }
            mp->CopyLinksFromTwins();
            mp->SetTree(t);
            t->root->ResolvePlayers();
            t->PrepareStrategies();
        }
        // The new branch joins the information set of the sibling just before it, if that one has
        // links. The link is written on both sides, so RepeatAtLinks can pass either way.
        if (n.children.size() >= 2) {
            tgamestak* before = n.children[n.children.size() - 2].get();
            if (!before->links.empty()) {
                mp->links.push_back(before);
                before->links.push_back(mp);
            }
        }
        if (t) t->layoutneeded = true;
    });
}

// Copies a subtree with its values and positions, and ties each node and its copy together as
// twins. Links and player pointers are not copied: CopyLinksFromTwins and ResolvePlayers supply
// them. The parent of the top node is for the caller to set. A second copy of the same node takes
// over its twin pointer, so the links must be copied before that.
std::unique_ptr<tgamestak> tgamestak::CreateCopy(tgamestak& node)
{
    auto c = std::make_unique<tgamestak>();
    c->branchname = node.branchname;
    c->nodename = node.nodename;
    c->setname = node.setname;
    c->probability = tbreuk::CreateCopy(node.probability);
    c->mixed = node.mixed;
    for (auto& f : node.mixprobabilities) c->mixprobabilities.push_back(tbreuk::CreateCopy(f));
    c->outcomevalue = node.outcomevalue;
    c->x = node.x;
    c->y = node.y;
    c->dx = node.dx;
    c->dy = node.dy;
    c->rangetop = node.rangetop;
    c->rangebottom = node.rangebottom;
    c->labelrect = node.labelrect;
    c->noderect = node.noderect;
    c->playernumber = node.playernumber;
    c->reserved = node.reserved;
    c->tree = node.tree;
    for (auto& f : node.payoffs) c->payoffs.push_back(tbreuk::CreateCopy(f));
    c->twin = &node;
    node.twin = c.get();
    for (auto& ch : node.children) {
        c->children.push_back(CreateCopy(*ch));
        c->children.back()->parent = c.get();
    }
    return c;
}

void tgamestak::ClearTwins()
{
    ForEach([](tgamestak& n) { n.twin = nullptr; });
}

// Run on a copy, this rebuilds the links inside it by going from a node to its twin, along that
// twin's links and back through their twins. If A is linked to B within the copied part and to C
// outside it, the copy of A gets the copy of B only, as C has no twin.
void tgamestak::CopyLinksFromTwins()
{
    ForEach([](tgamestak& n) {
        n.links.clear();
        if (n.twin == nullptr) return;
        for (tgamestak* l : n.twin->links)
            if (l->twin != nullptr && l->twin != &n) n.links.push_back(l->twin);
    });
}

// Without a tree the list ends up empty, which the drawing shows as an end without payoffs. Place
// 0 is filled too, although payoffs are read from place 1 on.
void tgamestak::FillZeroPayoffs()
{
    const size_t count = tree != nullptr ? tree->PlayerCount() : 0;
    payoffs.clear();
    for (size_t p = 0; p < count; ++p) payoffs.push_back(Fraction("0"));
}

void tgamestak::CheckMixedSums()
{
    ForEach([](tgamestak& n) {
        if (n.mixed) {
            rtl::extended sum = 0;
            for (auto& f : n.mixprobabilities) sum += f.value;
            // The margin is needed because thirds and the like are not exact in floating point. A
            // mixed node with an empty list sums to 0 and fails.
            n.mixsumok = std::fabs(sum - 1) < 1e-10;
        }
        n.purecount = 0;
        for (auto& c : n.children)
            if (!c->mixed) ++n.purecount;
    });
}

// Gives the ends below this node in drawing order, with the child indices that lead to each; ends
// and paths run in step. A leaf followed by a node with two leaves gives {0}, {1,0}, {1,1}. The
// shared path is put back after each child, so callers start with an empty one.
void tgamestak::CollectEnds(std::vector<tgamestak*>& ends, std::vector<std::vector<int32_t>>& paths,
                            std::vector<int32_t>& path)
{
    if (children.empty()) {
        ends.push_back(this);
        paths.push_back(path);
        return;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        path.push_back(int32_t(i));
        children[i]->CollectEnds(ends, paths, path);
        path.pop_back();
    }
}

void tgamestak::ComputeMixedPayoffs()
{
    // Children go first, so an end below two mixed nodes keeps the value that the outer one
    // writes.
    for (auto& c : children) c->ComputeMixedPayoffs();
    if (!mixed || parent == nullptr) return;
    std::vector<tgamestak*> ends;
    std::vector<std::vector<int32_t>> paths;
    std::vector<int32_t> path;
    CollectEnds(ends, paths, path);
    const size_t count = tree != nullptr ? tree->PlayerCount() : 0;
    for (size_t e = 0; e < ends.size(); ++e) {
        tgamestak& E = *ends[e];
        if (E.payoffs.empty()) E.payoffs.resize(count);
        for (auto& f : E.payoffs) {
            // The old values are wiped before adding up, so the calculation can be repeated. They
            // no longer count as exact fractions.
            f.value = 0;
            f.exact = false;
        }
        int32_t ordinal = 0;
        for (auto& S : parent->children) {
            if (S->mixed) continue;
            // The ordinal moves on for every pure sibling, including one that is skipped further
            // down; otherwise the later ones would get the wrong probability.
            const int32_t i = ordinal++;
            tgamestak* q = S.get();
            // The path of this end is walked again in the pure sibling to find the matching end. A
            // sibling of another shape, where the path breaks off, adds nothing.
            for (int32_t step : paths[e]) {
                if (q == nullptr || size_t(step) >= q->children.size()) {
                    q = nullptr;
                    break;
                }
                q = q->children[size_t(step)].get();
            }
            if (q == nullptr || size_t(i) >= mixprobabilities.size()) continue;
            // Each end gets the expected payoff per player: probabilities 1/4 and 3/4 over payoffs
            // 8 and 4 give 2 + 3 = 5, shown as 5.00. The value itself is not rounded.
            for (size_t p = 1; p < E.payoffs.size() && p < q->payoffs.size(); ++p)
                E.payoffs[p].value += mixprobabilities[size_t(i)].value * q->payoffs[p].value;
        }
        for (size_t p = 1; p < E.payoffs.size(); ++p) {
            E.payoffs[p].displaytext = rtl::Format("%.2f", {E.payoffs[p].value});
            E.payoffs[p].inputtext = E.payoffs[p].displaytext;
        }
    }
}

}  // namespace stats
