// The Nash equilibria in mixed strategies of a two-player game tree whose normal form has been
// computed: pairs of supports are enumerated over the undominated strategies, pruned, and each
// remaining pair is asked of the two-phase simplex whether the equilibrium conditions have a
// feasible point. Pure equilibria are left to the normal form's own marks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

class tgamesboom;

// One mixed equilibrium.
class tlosop {
public:
    std::vector<rtl::extended> probabilities1;  // per strategy of player 1, 0 outside the support
    std::vector<rtl::extended> probabilities2;  // the same for player 2
    std::array<rtl::extended, 3> payoffs{};     // indexed like the players: 1 and 2 the expected payoffs
    std::array<bool, 3> marks{};                // 1 and 2 true: both payoffs are best responses
};

// The equilibria of the tree's normal form in the order found (the same point may come from
// several support pairs). Needs exactly two players, the normal form and its undominated lists;
// makes the players' support enumerators. The expected payoffs are non-negative variables of
// the programmes, so an equilibrium with a negative expected payoff is not found.
std::vector<std::unique_ptr<tlosop>> MixedStrategies(tgamesboom& tree);

// The tree of a game in which player 1 chooses a row and player 2 then a column without seeing
// the row: a[i][j] and b[i][j] the payoff texts of players 1 and 2. Its normal form is computed
// and reduced, ready for the search.
std::unique_ptr<tgamesboom> SimultaneousGameTree(const std::vector<std::vector<std::string>>& a,
                                                 const std::vector<std::vector<std::string>>& b);

}  // namespace stats
