// A guessing-game pair of two pools of 45 000 numbers, every one another (100000 .. 189999, ten a
// line, the lines taken in turn by pool 1 and pool 2), as a hostile file may hold them.
#pragma once

#include <string>

#include "stats/modules/devices/gok.h"

namespace stats {

inline tgok LargeDistinctPools() {
    tgok g;
    g.lines1.clear();
    g.lines2.clear();
    int next = 100000;
    for (int line = 0; line < 9000; ++line) {
        std::string text;
        for (int k = 0; k < 10; ++k) text += std::to_string(next++) + " ";
        (line % 2 ? g.lines2 : g.lines1).push_back(text);
    }
    return g;
}

}  // namespace stats
