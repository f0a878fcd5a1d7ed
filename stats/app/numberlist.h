// Lists of numbers typed by the user, a few per line with blanks between (the randomisation test's
// groups, the bootstrap's data, the random-numbers window's list). Each line is cleaned with
// CleanNumberListText; its words are counted first and read afterwards, so that a caller knows
// how many values were meant even when one of them does not read.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

inline constexpr const char* WrongNumberInList = "Wrong number in list";

struct tnumberlist {
    std::vector<int> counted;        // words counted in each list given, in order
    std::vector<extended> values;    // the numbers read, over all lists in order
    std::vector<std::string> texts;  // each number as typed
    std::vector<int> decimals;       // the decimals of each number as typed (0 for a whole one)
    int maxdecimals = 0;
    bool ok = true;                  // every counted word read as a number
    std::string errortext;           // WrongNumberInList when not ok

    int Counted() const;             // all lists together
};

// One line trimmed, with tabs, quotes and semicolons made blanks and no two blanks in a row; its
// letters are kept (CleanNumberListText drops a line that holds one).
std::string CleanListLine(const std::string& line);
// The lines cleaned of tabs, quotes, semicolons and double blanks, with the lines that hold a
// letter dropped (or, with keepletterlines, kept so that their words fail to read), empty lines
// left out.
std::vector<std::string> CleanNumberListLines(const std::vector<std::string>& lines, bool keepletterlines = false);

// Counts and reads the lists one after another. A line is read up to the first word that is not a
// number; fewer numbers than counted words make the result not ok with WrongNumberInList.
tnumberlist ReadNumberLists(const std::vector<const std::vector<std::string>*>& lists, bool keepletterlines = false);

}  // namespace stats
