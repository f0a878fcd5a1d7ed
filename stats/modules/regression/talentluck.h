// The regression-to-the-mean page's model: 300 persons doing one task twice, each score their
// own talent plus fresh luck; the correlation and both regression lines of the two scores, the
// persons in five orders with their ranks, and the tables of the lowest, middle and top third of
// one attempt with how the other attempt went.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"

namespace stats {

inline constexpr int PersonCount = 300;

struct tscoreperson {
    extended score1 = 0, score2 = 0, talent = 0, luck1 = 0, luck2 = 0;
};

enum tpersonkey { KeyScore1 = 0, KeyScore2 = 1, KeyLuck1 = 2, KeyLuck2 = 3, KeyTalent = 4 };
extended PersonKey(const tscoreperson& p, int key);

struct tgrouprow {
    int lower = 0, higher = 0, size = 0;
    extended mean1 = 0, mean2 = 0, difference = 0;
};
using tgrouptable = std::array<tgrouprow, 4>;  // lowest, middle, top third, total

// The model's correlation and equations; none unless both spreads are positive.
struct tmodelequations {
    extended rho = 0;
    std::string label20, label26, label27, rhosquared;
};
std::optional<tmodelequations> ShowModelEquations(extended muT, extended sT, extended muL, extended sL);

class ttalentluck {
public:
    extended muT = 40, sT = 10, muL = 40, sL = 15;
    std::array<tscoreperson, PersonCount> personen{};
    std::array<std::array<int, PersonCount>, 5> orders{};  // by tpersonkey
    std::array<int, PersonCount> rank1{}, rank2{};
    // MissingReal where the scores of an attempt are all equal.
    extended r = 0, b21 = 0, a21 = 0, b12 = 0, a12 = 0;
    std::string t21, t12, tr;
    std::array<tgrouptable, 2> groups{};  // by score 1, by score 2
    extended largest = 0;

    void regressiegemiddelde();
    bool LinesDefined() const { return b21 != MissingReal && b12 != MissingReal; }
};

// Sorts order[first .. last] ascending by the key of the persons (the two-index partition
// around the middle element).
void SortPersonIndex(const std::array<tscoreperson, PersonCount>& persons, int key, int first, int last,
                     std::array<int, PersonCount>& order);

}  // namespace stats
