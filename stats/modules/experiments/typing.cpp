/*
 * Predicts the next binary digit from the three before it, keeping for each combination a running
 * probability that a 1 follows. startleren resets the table and trains it on the learning digits;
 * Key then scores a typed digit against the prediction already made, learns from it and predicts
 * the next. The table is global, so starting one game wipes what another has learned.
 */
#include "stats/modules/experiments/typing.h"

namespace stats::typing {

std::array<tcombination, 8> Combinations = {{{"000"}, {"100"}, {"010"}, {"110"}, {"001"}, {"101"}, {"011"}, {"111"}}};

char voorspel(int back3, int back2, int back1) {
    return Combinations[size_t(CombinationIndex(back3, back2, back1))].probability > 0.5L ? '1' : '0';
}

void LearnDigit(tcombination& c, int digit) {
    ++c.count;
    if (digit == 1) {
        ++c.ones;
        // A fixed share of the distance to 1 is added, so 0.5 becomes 0.575 and the value never
        // passes 1.
        c.probability += LearningRate * (1 - c.probability);
    } else {
        c.probability -= LearningRate * c.probability;
    }
}

void tleren::startleren(const std::string& learning) {
    for (tcombination& c : Combinations) {
        c.count = 0;
        c.ones = 0;
        c.probability = 0.5L;
    }
    auto digit = [&](size_t i) { return i < learning.size() && learning[i] == '1' ? 1 : 0; };
    back3 = digit(0);
    back2 = digit(1);
    back1 = digit(2);
    for (size_t i = 3; i < size_t(LearningDigits); ++i) {
        newdigit = digit(i);
        LearnDigit(Combinations[size_t(CombinationIndex(back3, back2, back1))], newdigit);
        back3 = back2;
        back2 = back1;
        back1 = newdigit;
    }
    typed = 0;
    correct = 0;
    predicting = true;
    current = voorspel(back3, back2, back1);
    predictions[1] = current;
    history[0] = 0;
}

bool tleren::Key(char key) {
    if (!predicting || (key != '0' && key != '1') || Finished()) return false;
    // Scoring comes first, because current is overwritten below.
    if (key == current) ++correct;
    ++typed;
    digits[size_t(typed)] = key;
    history[size_t(typed)] = correct;
    newdigit = key == '1' ? 1 : 0;
    LearnDigit(Combinations[size_t(CombinationIndex(back3, back2, back1))], newdigit);
    back3 = back2;
    back2 = back1;
    back1 = newdigit;
    current = voorspel(back3, back2, back1);
    predictions[size_t(typed) + 1] = current;
    return true;
}

std::string tleren::PercentText() const { return rtl::Format("%3.1f", {Percentage()}) + " %"; }

// Integer division drops the remainder: 24 gives 25, and 25 already gives 50.
int32_t GraphAxisEnd(int32_t typed) { return typed <= 9 ? 10 : (typed / 25) * 25 + 25; }

}  // namespace stats::typing
