// The airline overbooking simulation of module 5004: flights of S seats with x tickets sold
// beyond them, each booked passenger a no-show with probability d / 100; the totals of empty
// seats and refused passengers, and the expected loss per flight as a function of the number
// of overbookings (a normal approximation of the passengers who show up). Plain C++: the window
// (ui/shownoshowform.h) owns one and draws its graph with overbookingdraw.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// The standard normal distribution function by its five-term polynomial approximation.
extended P1(extended z);
// e^z, 0 below -40.
extended expo(extended z);
// The expected loss per flight with compensation a per refused passenger, revenue b per empty
// seat, S seats, d % no-shows (0 .. 99) and x overbookings.
extended cost(extended a, extended b, extended S, extended d, extended x);

// The largest no-show percentage: at 100 nobody shows up and the graph's range divides by 0.
inline constexpr int32_t MaxNoShowPercentage = 99;

struct tnoshowsettings {
    int32_t x = 0;    // overbookings
    int32_t d = 20;   // no-show percentage
    int32_t a = 800;  // compensation per refused passenger
    int32_t b = 500;  // revenue per passenger
    int32_t S = 100;  // seats
};

class tnoshowsimulation {
public:
    tnoshowsettings settings;

    int32_t flights = 0;
    std::vector<int32_t> shows;  // passengers who showed up, one a flight
    int32_t totalempty = 0;
    int32_t totalrefused = 0;
    extended noshow = 0.2L;      // d / 100, fixed at Start

    void Start();
    void volgendestap();  // one flight

    // The results group: caption and the five values ("" before the first flight).
    std::string ResultCaption() const;
    std::string FreeChairs() const;
    std::string Oversold() const;
    std::string AverageLoss() const;
    std::string PercentageFree() const;
    std::string PercentageOversold() const;

    // The flights grid, computed from the current settings: header lines (row 0) and cells.
    static std::string HeaderLine(int col, int line);
    std::string CellText(int col, int row) const;
};

}  // namespace stats
