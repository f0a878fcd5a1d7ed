/*
 * Simulates overbooked flights one at a time and computes the expected loss by formula, so that
 * the two can be compared. Start clears the results and fixes the no-show chance; each
 * volgendestap then adds one flight to shows and to the totals, from which the result texts are
 * made. Seats, overbookings and amounts are read from settings at each use, so changing them
 * without a new Start also changes the figures shown for earlier flights.
 */
#include "stats/modules/experiments/overbooking.h"

#include <cmath>

#include "stats/modules/experiments/resultgrid.h"

namespace stats {

namespace {

// The approximation's intermediate results are kept in double precision, as its constants are.
double D(extended v) { return double(v); }

}  // namespace

extended expo(extended z) { return z >= -40 ? std::exp(z) : 0; }

// The polynomial is worked out for |z| and mirrored for negative z. At z = 0, t is 1, the terms
// add up to 1.2533, and 1 - 0.3989 * 1.2533 gives 0.5. Beyond |z| of about 8.94 expo returns 0, so
// the result is exactly 0 or 1.
extended P1(extended z) {
    const extended az = std::fabs(z);
    const double t = D(1 / (1 + 0.2316419L * az));
    const double phi = D(expo(-az * az / 2) / std::sqrt(2 * extended(M_PI)));
    const double poly =
        D(t * (0.31938153L + t * (-0.356563782L + t * (1.781477937L + t * (-1.821255978L + t * 1.330274429L)))));
    const double upper = D(1 - extended(phi) * poly);
    return z >= 0 ? extended(upper) : 1 - extended(upper);
}

extended cost(extended a, extended b, extended S, extended d, extended x) {
    const extended q = (100 - d) / 100;
    const extended mu = D(q * (S + x));
    const extended sigma = D(std::sqrt((S + x) * q * (1 - q)));
    // Without spread the formula below would divide by 0. With d = 0 everyone shows up: S 100, x 3
    // and a 800 give mu 103 and a loss of 2400.
    if (sigma < 0.001L) return S <= mu ? (mu - S) * a : (S - mu) * b;
    const extended root2pi = std::sqrt(2 * extended(M_PI));
    auto phi = [&](extended z) { return expo(-z * z / 2) / root2pi; };
    const extended z1 = (S - 0.5L - mu) / sigma;
    const extended z2 = (S + x - mu) / sigma;
    const extended z3 = (S - mu) / sigma;
    // The first part is the mean number of empty seats, taken up to half a passenger below S; the
    // second is the mean number refused, between S and the S + x who can show up at most. With x =
    // 0, z2 equals z3 and the second part vanishes.
    return b * ((S - mu) * P1(z1) + sigma * phi(z1)) +
           a * ((mu - S) * (P1(z2) - P1(z3)) + sigma * (phi(z3) - phi(z2)));
}

void tnoshowsimulation::Start() {
    shows.clear();
    flights = totalempty = totalrefused = 0;
    noshow = extended(settings.d) / 100;
}

void tnoshowsimulation::volgendestap() {
    ++flights;
    const int32_t bookings = settings.S + settings.x;
    int32_t showing = 0;
    for (int32_t i = 0; i < bookings; ++i)
        if (rtl::Random() > noshow) ++showing;
    // One entry a flight keeps shows as long as flights, which CellText relies on when it indexes
    // by flight number.
    shows.push_back(showing);
    if (showing > settings.S) totalrefused += showing - settings.S;
    if (showing < settings.S) totalempty += settings.S - showing;
}

std::string tnoshowsimulation::ResultCaption() const {
    return flights == 0 ? "Result" : rtl::Format("Result of %d simulations", {int64_t(flights)});
}

std::string tnoshowsimulation::FreeChairs() const { return flights ? std::to_string(totalempty) : ""; }
std::string tnoshowsimulation::Oversold() const { return flights ? std::to_string(totalrefused) : ""; }

std::string tnoshowsimulation::AverageLoss() const {
    if (!flights) return "";
    // 12 empty seats at 500 and 5 refused at 800 over 10 flights give (6000 + 4000) / 10 =
    // 1000.00.
    const extended loss = (extended(totalempty) * settings.b + extended(totalrefused) * settings.a) / flights;
    return rtl::Format("%.2f", {loss});
}

// The share is of all seats flown: 12 empty in 10 flights of 100 seats is 1.20. No seats gives an
// empty text instead of a division by 0.
std::string tnoshowsimulation::PercentageFree() const {
    if (!flights || settings.S <= 0) return "";
    return rtl::Format("%.2f", {extended(totalempty) * 100 / (extended(flights) * settings.S)});
}

std::string tnoshowsimulation::PercentageOversold() const {
    if (!flights || settings.S <= 0) return "";
    return rtl::Format("%.2f", {extended(totalrefused) * 100 / (extended(flights) * settings.S)});
}

std::string tnoshowsimulation::HeaderLine(int col, int line) {
    static const char* const Lines[5][2] = {{"exp.", ""},
                                           {"Percentage", "of no-shows"},
                                           {"Number of", "empty chairs"},
                                           {"Number of", "oversold"},
                                           {"Loss", "per flight"}};
    if (col < 0 || col > 4 || line < 0 || line > 1) return "";
    return Lines[col][line];
}

std::string tnoshowsimulation::CellText(int col, int row) const {
    // Flight numbers start at 1 and 0 means a row without a flight, hence the index number - 1.
    const int number = ResultOfGridRow(flights, row);
    if (number == 0) return "";
    const int32_t s = shows[size_t(number - 1)];
    const tnoshowsettings& t = settings;
    switch (col) {
        case 0: return std::to_string(number);
        case 1: return std::to_string(t.S + t.x - s);
        case 2: return std::to_string(s < t.S ? t.S - s : 0);
        case 3: return std::to_string(s > t.S ? s - t.S : 0);
        // Widened to 64 bits before multiplying, so large amounts do not overflow. A full flight
        // with nobody refused takes the second branch and gives 0.
        case 4: return std::to_string(s < t.S ? int64_t(t.S - s) * t.b : int64_t(s - t.S) * t.a);
        default: return "";
    }
}

}  // namespace stats
