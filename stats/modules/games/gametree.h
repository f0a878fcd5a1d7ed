// Game trees in extensive form: players, nodes (decision, chance and end nodes), trees and the
// set of trees the game-tree window shows as tabs. Plain C++: the window edits, draws and solves
// them through the operations below and keeps no state of its own in its controls.
//
// Ownership: a tree owns its players and its root, a node owns its children, fractions and lists.
// Every other node pointer (parent, links, twin, next, previous, nextsubgame) is a non-owning
// link into the same tree; removing a subtree runs RemoveLinksTo on the rest first, so no link
// is left dangling.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/numerics/fractions.h"

namespace common { class trtf; }

namespace stats {

// The most strategy profiles (one strategy of every player) a normal form is computed for: each
// profile keeps its payoffs and best responses, and strategies multiply with every information
// set, so that a tree of a few dozen moves in a file of a kilobyte would ask for gigabytes.
inline constexpr int32_t MaxNormalFormProfiles = 10000;
inline constexpr const char* TooManyProfilesText =
    "The normal form can be shown for at most 10000 combinations of strategies.";
inline constexpr const char* SubgameTooLargeText =
    "Backward induction needs the normal form of a subgame with an information set: it can be "
    "computed for at most 10000 combinations of strategies.";

class tgamesboom;
class tgamestak;

using tgamestakmat = std::vector<tgamestak*>;     // non-owning node lists
using tintmat = std::vector<int32_t>;
using tpayoff = std::vector<tbreuk>;
using tstreepbol = std::vector<bool>;
using tstreepmat = std::vector<tstreepbol>;
using trealmat = std::vector<rtl::extended>;

// The palette of players made by an import: colour (i - 1) mod 13 for player i counted from 1.
int32_t GamePlayerColour(int32_t i);

// The selector a window places beside an imperfect subgame root to pick one of its equilibria.
// The model only reads and sets its range and position; the window makes and shows it.
struct tgamechooser {
    int32_t minimum = 0, maximum = 0, position = 0;
    bool visible = false;
    int32_t left = 0, top = 0;  // where the window places it (its bottom edge 5 pixels above the node)
};

class tspeler {
public:
    tgamestakmat infosetnodes;  // one representative per information set, in level order
    tintmat branchcounts;
    tintmat reducedmasks;       // per strategy: bit k when information set k is irrelevant
    tintmat placevalues;
    tintmat digits;
    int32_t lastinfoset = -1;
    std::string name;
    int32_t colour = 0;
    int32_t index = 0;
    int32_t strategycount = 0;
    int32_t strategynumber = 0;
    int32_t profileplace = 0;
    std::vector<int32_t> undominated;
    std::vector<int32_t> distinct;
    int32_t counter = 0;
    std::unique_ptr<t_k_uit_n> support;       // made by the normal-form window
    std::vector<trealmat> mixedtable;         // kept for the normal-form window

    tspeler() = default;
    tspeler(std::string n, int32_t c) : name(std::move(n)), colour(c) {}

    void DecodeStrategy(int32_t number);
    int32_t StrategyNumber();
    bool NextStrategy();
    std::string StrategyName(int32_t number);
    std::string ReducedStrategyName(int32_t position);
    std::string DistinctStrategyName(int32_t position);
    std::string ChoiceName(const tintmat& choice) const;
    void MarkStrategyBranches();

private:
    std::string MaskedName(int32_t strategy);
};

class tgamestak {
public:
    tbreuk probability;
    std::string branchname;
    std::string nodename;
    int32_t level = 0;
    int32_t x = 0, y = 0;
    int32_t xright = 0;
    int32_t dx = 0, dy = 0;
    int32_t siblingindex = 0;
    int32_t rangetop = 0, rangebottom = 0;
    int32_t number = 0;
    int32_t playernumber = 0;
    rtl::TRect payoffrect, labelrect, linerect, noderect, outerrect;
    int32_t infoset = -1;
    bool optimal = false;
    bool solved = false;
    int32_t efginfoset = 0;
    int32_t purecount = 0;
    bool tie = false;
    bool bold = false;
    std::vector<std::unique_ptr<tgamestak>> children;
    std::vector<int32_t> equilibria;
    tgamesboom* tree = nullptr;
    bool probvalid = true;
    bool imperfect = false;
    int32_t tiecount = 0;
    bool subgameroot = false;
    tpayoff payoffs;
    int32_t column = 0;
    int32_t step = 0;
    rtl::TRect tierect;
    tgamestak* parent = nullptr;
    int32_t reserved = 0;
    tspeler* player = nullptr;
    tgamestak* next = nullptr;
    tgamestak* previous = nullptr;
    tgamestak* nextsubgame = nullptr;
    tgamestakmat links;
    int32_t chosen = -1;
    bool pending = false, visited = false;
    std::unique_ptr<tgamechooser> chooser;
    tgamestak* twin = nullptr;
    int32_t profilecode = 0;
    rtl::extended outcomevalue = 0;
    int32_t efgexportset = 0;
    bool mixed = false;
    tpayoff mixprobabilities;
    std::string setname;
    int32_t pathindex = 0;
    bool mixsumok = true;
    // The vertical band the node's subtree draws in (layout bookkeeping, never stored).
    int32_t subtreetop = 0, subtreebottom = 0;
    // While reading a file, the node numbers of `links` until ResolveLinks replaces them.
    std::vector<int32_t> linknumbers;

    tgamestak();
    ~tgamestak();
    tgamestak(const tgamestak&) = delete;
    tgamestak& operator=(const tgamestak&) = delete;

    tgamestak* AddChild(const std::string& name);
    bool IsEnd() const { return children.empty(); }
    bool IsChance() const;  // the node's player is player 0 of its tree

    // Tree-wide bookkeeping.
    void SetTree(tgamesboom* t);
    void LinkParents();
    void ResolvePlayers();
    void IndexNodes(std::vector<tgamestak*>& table);
    // Replaces linknumbers by the nodes of the table; false when a number lies outside it.
    bool ResolveLinks(const std::vector<tgamestak*>& table);
    bool Check(std::string& message) const;
    bool ContainsMarkedNode() const;
    void FindParent(const tgamestak* node, tgamestak*& found, int32_t& index);
    static bool SameShape(const tgamestak* a, const tgamestak* b);
    void RemoveLinksTo(const tgamestak* node);
    void SetPendingAll(bool value);
    template <class F> void ForEach(F&& f) {
        f(*this);
        for (auto& c : children) c->ForEach(f);
    }

    // Strategies and payoffs of a profile.
    tpayoff& PlayPayoffs();
    void PreparePayoffs(size_t playercount);
    void ClearBold();
    void BoldChanceBranches();
    void MarkChosenBranch(int32_t branch);
    void SetChosenLinked(int32_t branch);
    int32_t SubgameProfileCode();
    void CheckSubgamePerfect();
    void MarkReached(const tspeler& p);

    // Backward induction.
    void MarkSubgameRoots();
    void MarkImperfectSubgames();
    void CreateChoosers(bool owner);
    void HideChoosers();
    void FreeChoosers();
    void ResetSolution();
    void InductionStep();
    void SolveSubgameByNash();
    void PropagatePayoffs();
    void ChanceExpectation();
    void SolveAncestors();
    void MarkSolved();
    void ClearSolvedUpwards();
    // The nodes of this subgame root's region: itself and every node below it reached without
    // passing another subgame root.
    void Region(std::vector<tgamestak*>& out);

    // Editing (the window sets pending on the whole tree before the first call).
    // A leaf under a player's node becomes a node of the next player first, unless nextplayer is false.
    void AddBranch(const std::string& name, bool nextplayer = true);
    void DeleteBranch(int32_t index);
    void RenameBranch(int32_t index, const std::string& name);
    void SetBranchProbability(int32_t index, const tbreuk& f);
    void SetMixedProbability(int32_t mixindex, int32_t childindex, const tbreuk& f);
    void AddMixedBranch(tgamestak* reference, const tgamestak* templ);
    static std::unique_ptr<tgamestak> CreateCopy(tgamestak& node);
    void ClearTwins();
    void CopyLinksFromTwins();
    void FillZeroPayoffs();
    void CheckMixedSums();
    void ComputeMixedPayoffs();

private:
    void BoundsCheckLinks(const tgamestak* root, bool& inside) const;
    void MarkReachedFrom(const tspeler& p);
    void CollectEnds(std::vector<tgamestak*>& ends, std::vector<std::vector<int32_t>>& paths,
                     std::vector<int32_t>& path);
    // Whether the edit repeats at the linked nodes (the infoset setting, or always).
    void RepeatAtLinks(bool always, const std::function<void(tgamestak&)>& f);
};

// Takes every link, twin and tree pointer to the nodes of a subtree out of the tree it hangs in,
// before the subtree is freed or leaves the tree.
void ForgetSubtree(tgamestak& gone);

// Hit kinds of HitTest.
enum : int32_t {
    hitBranchName = 0, hitNode = 1, hitProbability = 2, hitNoPayoff = 4, hitPayoff = 5,
    hitLine = 6, hitMixProbability = 7, hitTie = 8
};

class tgamesboom {
public:
    std::string name;
    std::unique_ptr<tgamestak> root;
    bool nashshown = false, inductionshown = false, normalvalid = false, reservedflag = false;
    bool hasmixed = false;
    // Edited since made or read (not stored).
    bool changed = false;
    rtl::extended zoom = 100;
    rtl::extended xscale = 1, yscale = 1, xoffset = 0, yoffset = 0;
    rtl::extended xinverse = 1, yinverse = 1, xinverseoffset = 0, yinverseoffset = 0;
    std::vector<std::unique_ptr<tspeler>> players;
    tstreepmat bestresponse;
    std::vector<int32_t> equilibria;
    std::vector<trealmat> payofftable;
    std::string title;
    std::unique_ptr<common::trtf> comment;
    // Induction state.
    tgamestak* lastnode = nullptr;
    tgamestak* lastparent = nullptr;
    tgamestak* firstsubgame = nullptr;
    int32_t inductionstep = 0;
    int32_t equilibriumindex = 0;
    bool nopureequilibrium = false;
    bool subgametoolarge = false;  // a subgame's normal form held more profiles than it may
    bool chooserowner = false;  // the window's box that owns the choosers
    bool spneshown = false;     // an equilibrium is shown with the subgame-perfect check
    // Layout.
    bool layoutneeded = true;
    int32_t D = 0, halfD = 0, columnstep = 0, W2 = 0, widewidth = 0, band = 0;
    int32_t deepestcolumn = 0, endcolumn = -1;
    std::vector<int32_t> columnwidths;
    int32_t rowheight = 50, listleft = 50, listright = 100;
    int32_t extleft = 0, exttop = 0, extright = 0, extbottom = 0;
    int32_t drawwidth = 0, drawheight = 0;
    tgamestak* hitnode = nullptr;
    int32_t hitkind = -1, hitpayoff = 0;
    int32_t currentplayer = 0;

    // noexample false builds the example tree of three levels.
    explicit tgamesboom(bool noexample);
    ~tgamesboom();
    tgamesboom(const tgamesboom&) = delete;
    tgamesboom& operator=(const tgamesboom&) = delete;

    size_t PlayerCount() const { return players.size(); }
    tspeler* Chance() const { return players.empty() ? nullptr : players[0].get(); }

    void BuildLevelOrder();
    int32_t NumberNodes();
    void RefreshMarks();
    void PrepareDrawing();
    tgamestak* FindParent(const tgamestak* node, int32_t& index);

    // Strategies and the normal form.
    void PrepareStrategies();
    void ClearStrategyDigits(size_t first);
    void DecodeProfile(int32_t number);
    int32_t ProfileCount() const { return players.empty() ? 0 : players[0]->profileplace; }
    // Whether the normal form may be computed: at most MaxNormalFormProfiles profiles.
    bool NormalFormFits() const { return ProfileCount() <= MaxNormalFormProfiles; }
    // The payoffs of every profile, best responses and pure equilibria; a normal form that does
    // not fit is left uncomputed (normalvalid false).
    void ComputeNormalForm();
    void ClearNormalForm();
    void ReduceStrategies();
    int32_t CompareStrategies(size_t l, int32_t s, int32_t t);
    int32_t SupportProfile(size_t except);
    bool NextSupportProfile(size_t except);
    bool StrictlyBestAgainstSupport(size_t p, int32_t s);

    // Backward induction.
    void SolveBackward(bool box);
    void ListSubgameRoots();
    void ApplySubgameEquilibrium(tgamestak& node);
    void NumberSubgameSteps();
    // A temporary tree of the subgame below node, nested subgame roots cut off as end nodes.
    static std::unique_ptr<tgamesboom> CreateSubgame(tgamestak& node);

private:
    void BestResponses(size_t p);
    void PrepareReachedMarks();
};

// The set of trees: the tabs of the window, in tab order, and the file it came from.
class tgamesarray {
public:
    std::vector<std::unique_ptr<tgamesboom>> trees;
    std::string filename;

    explicit tgamesarray(bool noexample);
    tgamesarray(std::vector<std::unique_ptr<tgamesboom>> t) : trees(std::move(t)) {}
};

// The module's lasting state: the set, the current tree (the one shown; several operations read
// its players) and the clipboard of cut or copied subtrees. It outlives the window.
struct tgamesmodule {
    std::unique_ptr<tgamesarray> set;
    tgamesboom* current = nullptr;
    std::unique_ptr<tgamestak> clipboard;
};
tgamesmodule& GamesModule();
// The current tree of the module (may be null).
tgamesboom* CurrentGameTree();
void SetCurrentGameTree(tgamesboom* t);

}  // namespace stats
