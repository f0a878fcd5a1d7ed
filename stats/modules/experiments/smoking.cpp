/*
 * Simulates two groups of people from life-table curves. berekenen makes a group's curves,
 * simuleerpersoon draws from them an age and a cause of death for each group, CloseExperiment adds
 * a full experiment to the totals and records, and maakbestand turns the records into a data set.
 * The order is Start, simuleerpersoon until Complete, then CloseExperiment. That last call leaves
 * done unchanged, and a new experiment opens only when simuleerpersoon finds done at 0.
 */
#include "stats/modules/experiments/smoking.h"

#include <algorithm>

#include "stats/data/variable.h"

namespace stats {

double Survivors(int sex, int age) {
    // The range check also guards the table index, so ages outside the table simply have no
    // survivors.
    if (age < SmokingFirstAge || age > SmokingLastAge) return 0;
    return SurvivalTable[sex == SexMan ? 0 : 1][age - SmokingFirstAge];
}

// The range must hold at least one leaf, since the pivot is read before anything is compared;
// CloseExperiment passes only rows of two or more.
void sorteerrij(std::vector<tleaf>& row, int first, int last) {
    int i = first, j = last;
    const int8_t pivot = row[size_t((first + last) / 2)].digit;
    while (i <= j) {
        while (row[size_t(i)].digit < pivot) ++i;
        while (pivot < row[size_t(j)].digit) --j;
        if (i <= j) {
            std::swap(row[size_t(i)], row[size_t(j)]);
            ++i;
            --j;
        }
    }
    if (first < j) sorteerrij(row, first, j);
    if (i < last) sorteerrij(row, i, last);
}

void berekenen(tsmokinggroup& g) {
    g.X[0] = g.Y[0] = 1000;
    g.Z[0] = 1;
    for (int a = SmokingFirstAge + 1; a <= SmokingLastAge; ++a) {
        const size_t i = size_t(a - SmokingFirstAge);
        const double before = Survivors(g.sex, a - 1);
        if (before > 0) {
            const double q = Survivors(g.sex, a) / before;
            // The added risk grows with the years since 15: at 20 cigarettes and age 65 it is 3e-8
            // * 20 * 365 * 50 = 0.01095 for that year.
            const double h = 3e-8 * g.cigarettes * 365 * (a - SmokingFirstAge);
            g.X[i] = g.X[i - 1] * q - h * g.X[i - 1];
            g.Y[i] = g.Y[i - 1] * q;
            const double d = (1 - q) + h;
            // Share of the year's risk that is not from smoking: q = 0.98 with h = 0.01095 gives
            // 0.02 / 0.03095, about 0.65. When nobody dies and h is 0, the share is set to 1
            // instead of dividing by zero.
            g.Z[i] = d != 0 ? (1 - q) / d : 1;
        } else {
            g.X[i] = g.Y[i] = g.Z[i] = 0;
        }
    }
}

int AgeAtDeath(const tsmokinggroup& g, rtl::extended u1) {
    // X(15) is 1000 and u1 stays below it, so the earliest age returned is 16; each age is hit in
    // proportion to the drop in X during its year.
    for (int a = SmokingFirstAge; a < SmokingLastAge; ++a)
        if (u1 >= g.x(a)) return a;
    return SmokingLastAge;  // X(110) is 0: everyone has died by then
}

std::string PeopleText(int sex) { return sex == SexMan ? "100 young men aged 15" : "100 young women aged 15"; }

std::string CigaretteText(int cigarettes) {
    if (cigarettes == 0) return "0 cigarettes per day";
    if (cigarettes == 1) return "1 cigarette per day";
    return std::to_string(cigarettes) + " " + "cigarettes per day";
}

tsmokingexperiments::tsmokingexperiments() {
    groups[0].sex = SexWoman;
    groups[1].sex = SexMan;
    berekenen();
}

void tsmokingexperiments::berekenen() {
    for (tsmokinggroup& g : groups) stats::berekenen(g);
}

void tsmokingexperiments::Start() {
    experiments = 0;
    done = 0;
    totalsmoking = {};
    summeans = {};
    records.clear();
    berekenen();
    BeginExperiment();
}

void tsmokingexperiments::BeginExperiment() {
    for (auto& group : rows)
        for (auto& row : group) row.clear();
    agesum = {};
    smokingdeaths = {};
}

std::array<tsmokingexperiments::tnewleaf, 2> tsmokingexperiments::simuleerpersoon() {
    if (done == 0) BeginExperiment();
    ++done;
    std::array<tnewleaf, 2> out;
    for (size_t g = 0; g < 2; ++g) {
        const rtl::extended u1 = rtl::Random() * 1000;
        const rtl::extended u2 = rtl::Random();
        tnewleaf& n = out[g];
        n.age = AgeAtDeath(groups[g], u1);
        // With a share of 0.65, about 35 in 100 deaths at that age are put down to smoking; a
        // share of 1 gives none, as u2 stays below 1.
        n.smoking = u2 > groups[g].z(n.age);
        if (n.smoking) ++smokingdeaths[g];
        n.decade = n.age / 10;
        std::vector<tleaf>& row = rows[g][size_t(n.decade)];
        n.index = int(row.size());
        row.push_back(tleaf{int8_t(n.age % 10), n.smoking});
        agesum[g] += n.age;
    }
    return out;
}

void tsmokingexperiments::CloseExperiment() {
    // Leaves stand in drawing order until now, so the index values returned by simuleerpersoon no
    // longer hold after this sort.
    for (auto& group : rows)
        for (auto& row : group)
            if (row.size() > 1) sorteerrij(row, 0, int(row.size()) - 1);
    ++experiments;
    for (size_t g = 0; g < 2; ++g) {
        totalsmoking[g] += smokingdeaths[g];
        summeans[g] += Mean(int(g));
    }
    tsmokingrecord r;
    for (size_t g = 0; g < 2; ++g) {
        r.agesum[g] = uint16_t(agesum[g]);
        r.smokingdeaths[g] = uint16_t(smokingdeaths[g]);
    }
    records.push_back(r);
}

std::unique_ptr<tsetup> tsmokingexperiments::maakbestand() const {
    auto ds = NewDataSet();
    auto add = [&](const char* name, int kind, const std::string& description) {
        auto v = tvariabele::Create();
        v->name = name;
        v->kind = kind;
        v->description = description;
        ds->variables->Add(std::move(v));
    };
    for (int g = 0; g < 2; ++g) {
        const std::string number = std::to_string(g + 1);
        add(g == 0 ? "Mean 1" : "Mean 2", KindReal,
            "Group " + number + " " + " " + PeopleText(groups[size_t(g)].sex) + " " +
                CigaretteText(groups[size_t(g)].cigarettes));
        add(g == 0 ? "Died of smoking 1" : "Died of smoking2", KindInteger, "Group " + number + " Died of smoking");
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (const tsmokingrecord& r : records) {
        tpersoon& c = AddCase(*ds);
        for (int g = 0; g < 2; ++g) {
            tgegrecord mean, deaths;
            mean.realvalue = rtl::extended(r.agesum[size_t(g)]) / SmokingExperimentSize;
            deaths.intvalue = r.smokingdeaths[size_t(g)];
            // Each group added its mean and then its deaths, so group g owns variables 2 * g and 2
            // * g + 1; the order of the add calls must match.
            SetCaseValue(*ds, (*ds->variables)[2 * g], c, mean);
            SetCaseValue(*ds, (*ds->variables)[2 * g + 1], c, deaths);
        }
    }
    return ds;
}

}  // namespace stats
