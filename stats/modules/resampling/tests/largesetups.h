// Large set-ups of the bootstrap and the randomisation test, as a hostile file may hold them:
// 60 000 values spread over 1000 .. 10000, in every kind of the bootstrap's lines, and two groups
// of 60 000 values (two a line) for the randomisation test.
#pragma once

#include <string>

#include "stats/modules/resampling/boot.h"
#include "stats/modules/resampling/roll.h"

namespace stats {

inline std::string LargeSetUpValue(int i) {
    return std::to_string(1000 + (i * 7919) % 9000) + "." + std::to_string(i % 10);
}

inline tBoot LargeBootSetUp() {
    tBoot big;
    big.samplelines.clear();
    big.linesA.clear();
    big.linesB.clear();
    big.linesX.clear();
    big.linesY.clear();
    for (int i = 0; i < 60000; ++i) {
        const std::string v = LargeSetUpValue(i);
        big.samplelines.push_back(v);
        (i % 2 ? big.linesB : big.linesA).push_back(v);
        big.linesX.push_back(std::to_string(i % 977));
        big.linesY.push_back(v);
    }
    return big;
}

inline tRoll LargeRollSetUp() {
    tRoll big;
    big.linesA.clear();
    big.linesB.clear();
    for (int i = 0; i < 60000; ++i) {
        const std::string v = LargeSetUpValue(i);
        (i % 2 ? big.linesB : big.linesA).push_back(v + " " + v);
    }
    return big;
}

}  // namespace stats
