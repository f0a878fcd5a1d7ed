// Smoking and life expectancy (module 5003): two groups of 100 people aged 15, each of one sex
// and a number of cigarettes a day, followed until death. A life table gives the yearly survival
// of non-smokers; smoking adds a yearly death risk growing with the cigarettes smoked since 15.
// An experiment draws one person of each group at a time until both groups are complete; the
// ages at death go into a stem-and-leaf plot per group, the experiments into tally records.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"

namespace stats {

inline constexpr int SmokingFirstAge = 15, SmokingLastAge = 110;
inline constexpr int SmokingAges = SmokingLastAge - SmokingFirstAge + 1;
inline constexpr int SmokingExperimentSize = 100;
// Decades 1 .. 10 are the panel's rows; an age at death of 110 is decade 11, shown only when it occurs.
inline constexpr int SmokingDecades = 11;
enum { SexMan = 1, SexWoman = 2 };

// Survivors out of 10 000 000 births by sex (0 men, 1 women) and age - 15 (built-in data).
extern const double SurvivalTable[2][SmokingAges];
double Survivors(int sex, int age);

// One curve over the ages 15 .. 110.
using tagecurve = std::array<double, SmokingAges>;

struct tsmokinggroup {
    int sex = SexWoman;
    int cigarettes = 20;
    tagecurve X{}, Y{}, Z{};  // smoker's and non-smoker's survivors out of 1000; the share of deaths not from smoking
    double x(int age) const { return X[size_t(age - SmokingFirstAge)]; }
    double y(int age) const { return Y[size_t(age - SmokingFirstAge)]; }
    double z(int age) const { return Z[size_t(age - SmokingFirstAge)]; }
};

// One leaf of a stem-and-leaf row: the units digit of the age at death and whether the death
// was smoking-related.
struct tleaf {
    int8_t digit = 0;
    bool smoking = false;
};

// Sorts leaves first .. last by digit: quicksort on the middle element with Hoare partitioning,
// so equal digits keep the order that algorithm gives them.
void sorteerrij(std::vector<tleaf>& row, int first, int last);

// The curves of a group from its sex and cigarettes.
void berekenen(tsmokinggroup& g);
// The first age from 15 upward with u1 >= X(age) (u1 in [0, 1000)).
int AgeAtDeath(const tsmokinggroup& g, rtl::extended u1);

// "100 young men aged 15" or "100 young women aged 15"; "0 cigarettes per day",
// "1 cigarette per day" or "n cigarettes per day".
std::string PeopleText(int sex);
std::string CigaretteText(int cigarettes);

// One completed experiment: each group's sum of ages at death and its deaths of smoking. A sum
// is at most 100 persons of the oldest age, so 16 bits hold both; a long run keeps one a row.
struct tsmokingrecord {
    std::array<uint16_t, 2> agesum{}, smokingdeaths{};
};
static_assert(SmokingExperimentSize * SmokingLastAge <= UINT16_MAX);

class tsmokingexperiments {
public:
    std::array<tsmokinggroup, 2> groups;
    int done = 0;  // persons of each group in the current experiment
    std::array<int, 2> agesum{}, smokingdeaths{};
    std::array<std::array<std::vector<tleaf>, SmokingDecades + 1>, 2> rows;  // [group][decade]
    int experiments = 0;
    std::array<int64_t, 2> totalsmoking{};
    std::array<rtl::extended, 2> summeans{};
    std::deque<tsmokingrecord> records;  // one per completed experiment; grows by blocks

    tsmokingexperiments();
    void berekenen();
    // A new run: no experiments, totals or records; the curves recomputed.
    void Start();
    // The first person of an experiment clears its plot, sums and counts.
    void BeginExperiment();
    // One person of each group. Returns the decade and place of each new leaf.
    struct tnewleaf {
        int age = 0, decade = 0, index = 0;
        bool smoking = false;
    };
    std::array<tnewleaf, 2> simuleerpersoon();
    bool Complete() const { return done >= SmokingExperimentSize; }
    // The persons reached 100: rows sorted, totals and the tally record.
    void CloseExperiment();

    rtl::extended Mean(int g) const { return rtl::extended(agesum[size_t(g)]) / SmokingExperimentSize; }
    rtl::extended TotalMean(int g) const { return experiments ? summeans[size_t(g)] / experiments : 0; }
    rtl::extended TotalSmoking(int g) const {
        return experiments ? rtl::extended(totalsmoking[size_t(g)]) / experiments : 0;
    }
    // The results data set: "Mean 1", "Died of smoking 1", "Mean 2", "Died of smoking2", a case
    // per completed experiment.
    std::unique_ptr<tsetup> maakbestand() const;
};

}  // namespace stats
