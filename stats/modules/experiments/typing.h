// The typing prediction game (module 5011): the pupil types forty 0s and 1s, from which the
// table of the eight combinations of three digits learns how often each is followed by a 1;
// then before every digit typed the computer predicts it from the three before, scores the
// prediction and keeps learning. Plain C++: the window hands in the keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats::typing {

using rtl::extended;

inline constexpr int TypingModuleCode = 5011;
inline constexpr int TypingHelpContext = 330;
inline constexpr int LearningDigits = 40;
inline constexpr int MostDigits = 9999;  // the game ends after these
inline constexpr extended LearningRate = 0.15L;

struct tcombination {
    const char* name = "";  // the three digits, oldest first
    int32_t count = 0;      // how often it was followed by a digit
    int32_t ones = 0;       // how often by a 1
    extended probability = 0.5L;
};

// The table, shared by every window of the game; index 4 x (1 back) + 2 x (2 back) + (3 back).
extern std::array<tcombination, 8> Combinations;
inline int CombinationIndex(int back3, int back2, int back1) { return 4 * back1 + 2 * back2 + back3; }
// '1' when the combination's probability is above 0.5, else '0' (one never seen stays at 0.5).
char voorspel(int back3, int back2, int back1);
// The combination followed by the digit: counted, and its probability moved by the rate.
void LearnDigit(tcombination& c, int digit);

class tleren {
public:
    bool predicting = false;
    int back3 = 0, back2 = 0, back1 = 0, newdigit = 0;
    int32_t typed = 0, correct = 0;
    char current = '0';  // the prediction for the next digit
    // By position 1 .. MostDigits (index 0 unused); predictions run one further.
    std::vector<char> digits = std::vector<char>(MostDigits + 1, '0');
    std::vector<char> predictions = std::vector<char>(MostDigits + 2, '0');
    // Correct after n digits, n = 0 .. MostDigits: the graph draws the whole game.
    std::vector<int32_t> history = std::vector<int32_t>(MostDigits + 1, 0);

    // The combinations learnt from the forty digits (a '1' counts as 1, anything else as 0);
    // the prediction phase begins.
    void startleren(const std::string& learning);
    // A key of the prediction phase: false (nothing done) for other keys, outside the phase or
    // once the game is over.
    bool Key(char key);
    bool Finished() const { return typed >= MostDigits; }
    extended Percentage() const { return typed > 0 ? extended(100) * correct / typed : 0; }
    std::string PercentText() const;  // "%3.1f %"
};

// The graph's horizontal axis: 10 until ten digits are typed, then the multiple of 25 above.
int32_t GraphAxisEnd(int32_t typed);

}  // namespace stats::typing
