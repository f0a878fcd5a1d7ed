// The law of small numbers (module 5021): every person in the 3143 counties of the United States
// has the same chance of kidney cancer; drawing the cases of every county and sorting the counties
// by their rate shows both extremes dominated by counties of small populations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

inline constexpr int CountyCount = 3143;
inline constexpr int LastCounty = CountyCount - 1;
inline constexpr int MaxCountyGroup = (CountyCount - 1) / 2;  // 1571: the middle group keeps a county

struct tcountyrow {
    const char* state;
    const char* county;
    int32_t population;
};
// The built-in table, ascending by population (our own data beside seven real rows).
extern const tcountyrow BuiltInCounties[CountyCount];

struct tstaat {
    std::string state;
    std::string county;
    int32_t population = 0;
    int32_t cases = 0;
    rtl::extended rate = 0;  // cases / population
};

enum { ColState, ColCounty, ColPopulation, ColCases, ColRate };

// Sorts records first .. last ascending by a column: quicksort on the middle record with Hoare
// partitioning (texts compared byte by byte).
void sorteer(std::vector<tstaat>& table, int column, int first, int last);

struct tcountygroup {
    rtl::extended lowest = 0, highest = 0;  // rates
    rtl::extended population = 0;           // average
};

class tcounties {
public:
    tcounties();

    std::vector<tstaat> table;
    rtl::extended percentage = 0.014L;
    int n = 100;  // counties in the lowest and in the highest group
    int sortcolumn = ColState;
    bool descending = false;
    std::array<tcountygroup, 3> groups;  // lowest, middle, highest

    // New cases for every county with the current percentage.
    void vul();
    // The groups' rates and average populations; the table keeps the user's order.
    void bepaalmat();
    void reverse();
    // A click in a column of the table: the same column flips the direction, another sorts by it.
    void Click(int column);
    // Sorts by the current column and direction.
    void Order();

    // The county table's texts: the header row 0, county rows 1 .. 3143.
    static std::string HeaderText(int col);
    std::string CellText(int col, int row) const;
    // The summary: header row 0, rows 1 .. 3 the groups.
    std::string SummaryText(int col, int row) const;
};

}  // namespace stats
