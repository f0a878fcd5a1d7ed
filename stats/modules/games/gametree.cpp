/*
 * Builds and maintains a game tree: it creates nodes, turns stored numbers into pointers, checks
 * consistency, threads the level order and sets the marks drawing needs. A node is wired in steps:
 * SetTree gives it its tree, ResolvePlayers turns playernumber into a pointer through that tree,
 * and LinkParents then sets parents and takes the player from end nodes. IndexNodes and
 * ResolveLinks do the same for links given as node numbers. The next and previous pointers hold
 * only until the tree changes shape; BuildLevelOrder makes them anew.
 */
#include "stats/modules/games/gametree.h"

#include <cmath>
#include <deque>

#include "common/assignment/assignment.h"

namespace stats {

namespace {

constexpr int32_t kPalette[13] = {0x0000FF, 0xFF0000, 0xFF00FF, 0x808000, 0x800000, 0x000080, 0x00FF00,
                                  0x008080, 0x800080, 0xC0C0C0, 0xFFFF00, 0x008000, 0x000000};

tbreuk GametreeFraction(const std::string& text)
{
    tbreuk f;
    f.SetText(text);
    return f;
}

}  // namespace

// Player numbers count from 1, and the second modulo keeps zero and negative ones in range too: 1
// and 14 give entry 0, 0 gives entry 12.
int32_t GamePlayerColour(int32_t i)
{
    // Players beyond the palette take its colours again; never a read past its end.
    const int32_t k = ((i - 1) % 13 + 13) % 13;
    return kPalette[k];
}

// ---------------------------------------------------------------- the module

tgamesmodule& GamesModule()
{
    static tgamesmodule module;
    return module;
}

tgamesboom* CurrentGameTree() { return GamesModule().current; }
// The pointer is not owned and no destructor here resets it, so whoever destroys the current tree
// has to set another one or null.
void SetCurrentGameTree(tgamesboom* t) { GamesModule().current = t; }

// ---------------------------------------------------------------- tgamestak

tgamestak::tgamestak() { probability.SetText("0"); }

tgamestak::~tgamestak() = default;

// The returned pointer stays good while more branches are added, because the vector moves only the
// owning pointers. The child's player stays null until ResolvePlayers runs.
tgamestak* tgamestak::AddChild(const std::string& name)
{
    auto child = std::make_unique<tgamestak>();
    child->branchname = name;
    child->tree = tree;
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

// Compares pointers, so the answer is false until ResolvePlayers has run, and false for end nodes
// after LinkParents.
bool tgamestak::IsChance() const
{
    return player != nullptr && tree != nullptr && !tree->players.empty() && player == tree->players[0].get();
}

void tgamestak::SetTree(tgamesboom* t)
{
    ForEach([t](tgamestak& n) { n.tree = t; });
}

void tgamestak::LinkParents()
{
    pending = true;
    if (children.empty()) player = nullptr;
    for (auto& c : children) {
        c->parent = this;
        c->LinkParents();
    }
}

// Needs the tree pointers set first. With three players, number 2 gives the third entry, 7 gives
// the chance player and -1 gives none.
void tgamestak::ResolvePlayers()
{
    ForEach([](tgamestak& n) {
        if (n.tree == nullptr || n.playernumber < 0 || n.tree->players.empty()) {
            n.player = nullptr;
        } else if (size_t(n.playernumber) < n.tree->players.size()) {
            n.player = n.tree->players[size_t(n.playernumber)].get();
        } else {
            n.player = n.tree->players[0].get();  // beyond the list: a chance node
        }
    });
}

void tgamestak::IndexNodes(std::vector<tgamestak*>& table)
{
    ForEach([&table](tgamestak& n) {
        if (n.number >= 0 && size_t(n.number) < table.size()) table[size_t(n.number)] = &n;
    });
}

// The numbers are used up: a second call would find linknumbers empty and clear the links. A bad
// number, which includes a node's own, is dropped while the remaining links are still made.
bool tgamestak::ResolveLinks(const std::vector<tgamestak*>& table)
{
    bool ok = true;
    ForEach([&](tgamestak& n) {
        n.links.clear();
        for (int32_t k : n.linknumbers) {
            if (k < 0 || size_t(k) >= table.size() || table[size_t(k)] == nullptr || table[size_t(k)] == &n) {
                ok = false;
                continue;
            }
            n.links.push_back(table[size_t(k)]);
        }
        n.linknumbers.clear();
    });
    return ok;
}

bool tgamestak::Check(std::string& message) const
{
    for (const tgamestak* l : links) {
        if (l->player != player) {
            message = "Different players within one infoset";
            return false;
        }
        // Equal counts have to be established before names and probabilities are compared, as
        // those loops index both child lists with one counter.
        if (l->children.size() != children.size()) {
            message = "Different number of branches within one infoset";
            return false;
        }
        for (size_t i = 0; i < children.size(); ++i)
            if (l->children[i]->branchname != children[i]->branchname) {
                message = "The names of the branches differ from each other within one infoset";
                return false;
            }
        if (IsChance())
            for (size_t i = 0; i < children.size(); ++i)
                if (std::fabs(l->children[i]->probability.value - children[i]->probability.value) >= 1e-10)
                    return false;
    }
    if (IsChance() && !children.empty()) {
        rtl::extended sum = 0;
        for (auto& c : children) sum += c->probability.value;
        // The values are added in floating point, so thirds or tenths may miss 1 by a rounding
        // error; the tolerance lets these pass, while 0.5 and 0.4 are refused.
        if (std::fabs(sum - 1) > 1e-10) {
            message = "Sum probabilities unequal to 1";
            return false;
        }
    }
    if (children.empty() && payoffs.empty()) {
        message = "The payoff is not filled for each final node";
        return false;
    }
    for (auto& c : children)
        if (!c->Check(message)) return false;
    return true;
}

bool tgamestak::ContainsMarkedNode() const
{
    if (mixed) return true;
    for (auto& c : children)
        if (c->ContainsMarkedNode()) return true;
    return false;
}

// The node the search starts from is never reported: for it, as for a node outside the subtree,
// found is null and index -1.
void tgamestak::FindParent(const tgamestak* node, tgamestak*& found, int32_t& index)
{
    found = nullptr;
    index = -1;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == node) {
            found = this;
            index = int32_t(i);
            return;
        }
    for (auto& c : children) {
        c->FindParent(node, found, index);
        if (found != nullptr) return;
    }
}

// A node without a player matches nothing, so two end nodes never count as alike. Branch names
// must agree in order too.
bool tgamestak::SameShape(const tgamestak* a, const tgamestak* b)
{
    if (a->player == nullptr || a->player != b->player || a->children.size() != b->children.size()) return false;
    for (size_t i = 0; i < a->children.size(); ++i)
        if (a->children[i]->branchname != b->children[i]->branchname) return false;
    return true;
}

// Takes out links to this one node only; nodes below it that are linked from elsewhere need calls
// of their own.
void tgamestak::RemoveLinksTo(const tgamestak* node)
{
    ForEach([node](tgamestak& n) { std::erase(n.links, node); });
}

void tgamestak::SetPendingAll(bool value)
{
    ForEach([value](tgamestak& n) { n.pending = value; });
}

// ---------------------------------------------------------------- tgamesboom

tgamesboom::tgamesboom(bool noexample) : comment(std::make_unique<common::trtf>())
{
    // The chance player must come first: IsChance, Chance and ResolvePlayers all take entry 0 for
    // it.
    players.push_back(std::make_unique<tspeler>("Chance", 0));
    players.push_back(std::make_unique<tspeler>("Player 1", 255));
    players.push_back(std::make_unique<tspeler>("Player 2", 0xFF0000));
    root = std::make_unique<tgamestak>();
    root->tree = this;
    if (!noexample) {
        // Player 1 moves, Player 2 answers, Player 1 moves again; the payoffs name the path below
        // the first move, so both halves of the tree are alike.
        root->playernumber = 1;
        for (const char* first : {"A", "B"}) {
            tgamestak* p2 = root->AddChild(first);
            p2->playernumber = 2;
            for (int j = 0; j < 2; ++j) {
                tgamestak* p1 = p2->AddChild(std::to_string(j + 1));
                p1->playernumber = 1;
                for (int k = 0; k < 2; ++k) {
                    tgamestak* end = p1->AddChild(k == 0 ? "a" : "b");
                    end->payoffs.push_back(GametreeFraction("0"));
                    // For the second branch of Player 2 (j = 1) and then branch a (k = 0) the
                    // payoffs are 101 and 102.
                    for (int l = 1; l <= 2; ++l) end->payoffs.push_back(GametreeFraction(std::to_string(j * 100 + k * 10 + l)));
                }
            }
        }
    }
    root->ResolvePlayers();
    root->LinkParents();  // after ResolvePlayers: end nodes have no player
}

tgamesboom::~tgamesboom()
{
    // Nodes hold links into each other and the players; drop the tree before the players.
    root.reset();
}

// If the root has branches A and B and only A has a child c, the order is root, A, B, c; lastnode
// is c and lastparent is A. The links are plain pointers, so run this again after nodes are added
// or removed.
void tgamesboom::BuildLevelOrder()
{
    lastnode = lastparent = nullptr;
    if (!root) return;
    // Level by level, each level from top to bottom: the breadth-first order of the tree.
    std::deque<tgamestak*> queue{root.get()};
    root->level = 0;
    tgamestak* prev = nullptr;
    while (!queue.empty()) {
        tgamestak* n = queue.front();
        queue.pop_front();
        n->previous = prev;
        n->next = nullptr;
        if (prev) prev->next = n;
        prev = n;
        for (auto& c : n->children) {
            c->level = n->level + 1;
            queue.push_back(c.get());
        }
    }
    lastnode = prev;
    for (tgamestak* n = lastnode; n != nullptr; n = n->previous)
        if (!n->children.empty()) {
            lastparent = n;
            break;
        }
}

// The root gets 0 and the numbers run without gaps to count - 1, as the .games reader demands.
// Without a root the result is 0.
int32_t tgamesboom::NumberNodes()
{
    BuildLevelOrder();
    int32_t k = 0;
    for (tgamestak* n = root.get(); n != nullptr; n = n->next) n->number = k++;
    return k;
}

namespace {

// The probability marks: below a chance node whose branches do not sum to 1 nothing is valid.
void MarkProbabilities(tgamestak& n, bool withvalid)
{
    if (n.children.empty() || !n.IsChance()) return;
    rtl::extended sum = 0;
    for (auto& c : n.children) sum += c->probability.value;
    if (std::fabs(sum - 1) >= 1e-10) {
        n.probability.mark = true;
        if (withvalid) n.ForEach([](tgamestak& m) { m.probvalid = false; });
        return;
    }
    for (auto& c : n.children) MarkProbabilities(*c, withvalid);
}

// Has to run before MarkProbabilities, which only sets marks and never clears them. With withvalid
// false, probvalid keeps its last value.
void SetIndexMarks(tgamestak& n, bool withvalid)
{
    n.probability.mark = false;  // valid until MarkProbabilities says otherwise
    if (withvalid) n.probvalid = true;
    for (size_t i = 0; i < n.children.size(); ++i) {
        n.children[i]->siblingindex = int32_t(i);
        SetIndexMarks(*n.children[i], withvalid);
    }
}

}  // namespace

void tgamesboom::RefreshMarks()
{
    SetIndexMarks(*root, true);
    MarkProbabilities(*root, true);
}

void tgamesboom::PrepareDrawing()
{
    SetIndexMarks(*root, false);
    MarkProbabilities(*root, false);
    hasmixed = root->ContainsMarkedNode();
    if (hasmixed) root->CheckMixedSums();
    root->ComputeMixedPayoffs();
}

tgamestak* tgamesboom::FindParent(const tgamestak* node, int32_t& index)
{
    tgamestak* found = nullptr;
    root->FindParent(node, found, index);
    return found;
}

// ---------------------------------------------------------------- tgamesarray

tgamesarray::tgamesarray(bool noexample)
{
    trees.push_back(std::make_unique<tgamesboom>(noexample));
    trees.back()->name = "Games 1";
}

}  // namespace stats
