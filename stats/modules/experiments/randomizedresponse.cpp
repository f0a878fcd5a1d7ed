/*
 * Simulates interviews in which chance decides whether a respondent answers the real or the
 * alternative question, and estimates the real "Yes" rate from the total of "Yes" answers.
 * ReadRRSettings fills and checks the settings, Start copies them to run and clears the results,
 * and repeated AskOne calls fill one record after another. Estimates, deviations and the
 * completeness test use run, while the table of expected values uses settings, so a change of the
 * controls alters the expectations but not the results already made.
 */
#include "stats/modules/experiments/randomizedresponse.h"

#include <algorithm>
#include <cmath>

#include "stats/app/numbertext.h"
#include "stats/data/variable.h"
#include "stats/modules/experiments/resultgrid.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

// A NaN fails both comparisons and so counts as out of range.
bool InRange(extended v, extended lowest, extended highest) { return v >= lowest && v <= highest; }

// A blank after a minus sign, so that signed deviations line up.
std::string SpacedMinus(const std::string& t) {
    if (t.empty() || t[0] != '-') return t;
    return "- " + t.substr(1);
}

}  // namespace

// The values are stored in s even when the result is false, so the caller has to go by the result
// before using them.
bool ReadRRSettings(int32_t N, extended p, const std::string& percentage, extended q, trrsettings& s) {
    bool ok = true;
    s.N = N;
    s.p = p;
    s.q = q;
    extended v = 0;
    std::string error;
    if (TextToReal(percentage, v, error))
        s.a = v / 100;
    else
        ok = false;
    if (N < 2) ok = false;
    // The open ends matter: Estimate divides by 1 - a, which a share of 1 would make zero.
    if (!InRange(s.a, 0.000001L, 0.999999999L)) ok = false;
    if (!InRange(p, 0.000001L, 0.999999999L)) ok = false;
    if (!InRange(q, 0.000001L, 0.999999999L)) ok = false;
    return ok;
}

void trrsimulation::Start() {
    run = settings;
    records.clear();
    d = 0;
    sum = sumsquares = 0;
    // Opposite extremes, so that the first completed estimate replaces both. MinimumText and
    // MaximumText recognise these values as "no experiment completed yet".
    smallest = MissingReal;
    largest = -MissingReal;
}

bool trrsimulation::AskOne() {
    // After the last respondent d stays at run.N, so the finished record remains the current one
    // until the next call opens a new one.
    if (d == 0 || d >= run.N || records.empty()) {
        records.emplace_back();
        d = 0;
    }
    trranswers& r = records.back();
    ++d;
    const trrsettings& s = run;
    // The first draw picks the question, the second the answer: with a = 0.3, a draw below 0.7
    // gives the real question, answered "Yes" with probability p. Each respondent thus uses two
    // random numbers.
    if (rtl::Random() < 1 - s.a)
        ++r.c[rtl::Random() < s.p ? RealYes : RealNo];
    else
        ++r.c[rtl::Random() < s.q ? AltYes : AltNo];
    if (d < s.N) return false;
    // The sums and extremes take in an estimate only once its experiment is full.
    const extended e = Estimate(r);
    sum += e;
    sumsquares += e * e;
    smallest = std::min(smallest, e);
    largest = std::max(largest, e);
    return true;
}

extended trrsimulation::Estimate(const trranswers& r) const {
    const trrsettings& s = run;
    const extended y = extended(r.c[RealYes]) + r.c[AltYes];
    // Takes the expected alternative "Yes" share off and scales the rest up to the real question:
    // with N = 100, a = 0.3, q = 0.6 and 53 times "Yes", (0.53 - 0.18) / 0.7 = 0.5. The result is
    // not limited to 0 .. 1; no "Yes" at all gives about -0.26.
    return (y / s.N - s.a * s.q) / (1 - s.a);
}

bool trrsimulation::Complete(const trranswers& r) const {
    // Compared with run.N, so a changed number in the controls does not make old records look
    // incomplete.
    return r.c[RealYes] + r.c[RealNo] + r.c[AltYes] + r.c[AltNo] == run.N;
}

std::string trrsimulation::MaximumText() const {
    return largest == -MissingReal ? "....." : rtl::Format("%.4f", {largest});
}
std::string trrsimulation::MinimumText() const {
    return smallest == MissingReal ? "....." : rtl::Format("%.4f", {smallest});
}
std::string trrsimulation::MeanText() const {
    return records.empty() ? "....." : rtl::Format("%.4f", {sum / RecordCount()});
}
std::string trrsimulation::SDText() const {
    const extended sd = StandardDeviationSetting(RecordCount(), sumsquares, sum);
    return sd == MissingReal ? "....." : rtl::Format("%.4f", {sd});
}

std::string trrsimulation::HeaderLine(int col, int line) {
    static const char* const Lines[9][2] = {{"exp.", ""},          {"Yes", "real"},     {"Yes", "altern."},
                                           {"No", "real"},         {"No", "altern."},   {"Yes", "total"},
                                           {"No", "total"},        {"Estimation", ""},  {"Deviation", ""}};
    if (col < 0 || col > 8 || line < 0 || line > 1) return "";
    return Lines[col][line];
}

std::string trrsimulation::CellText(int col, int row) const {
    // Result numbers count from 1, and 0 marks a grid row without a result.
    const int number = ResultOfGridRow(RecordCount(), row);
    if (number == 0) return "";
    const trranswers& r = records[size_t(number - 1)];
    // The columns put both "Yes" counts before the "No" counts, unlike the order of the counters
    // in the record.
    switch (col) {
        case 0: return std::to_string(number);
        case 1: return std::to_string(r.c[RealYes]);
        case 2: return std::to_string(r.c[AltYes]);
        case 3: return std::to_string(r.c[RealNo]);
        case 4: return std::to_string(r.c[AltNo]);
        case 5: return std::to_string(r.c[RealYes] + r.c[AltYes]);
        case 6: return std::to_string(r.c[RealNo] + r.c[AltNo]);
        // An experiment still in progress shows its counts but no estimate, which would divide a
        // partial count by the full N.
        case 7: return Complete(r) ? rtl::Format("%.2f", {Estimate(r)}) : "";
        case 8: return Complete(r) ? SpacedMinus(rtl::Format("%.2f", {Estimate(r) - run.p})) : "";
        default: return "";
    }
}

std::string trrsimulation::ExpectedText(int col, int row) const {
    static const char* const Columns[] = {"", "Yes", "No", "Total"};
    static const char* const Rows[] = {"", "Real question", "Altern. question", "Total"};
    if (col < 0 || col > 3 || row < 0 || row > 3) return "";
    if (!valid) return "";
    if (row == 0) return Columns[col];
    if (col == 0) return Rows[row];
    const trrsettings& s = settings;
    const extended real = (1 - s.a) * s.N, alt = s.N * s.a;
    // With the default settings 70 real and 30 alternative questions are expected, giving 35 + 18
    // = 53 times "Yes" and 35 + 12 = 47 times "No".
    const extended cells[3][3] = {{real * s.p, real * (1 - s.p), real},
                                  {alt * s.q, alt * (1 - s.q), alt},
                                  {real * s.p + alt * s.q, real * (1 - s.p) + alt * (1 - s.q), extended(s.N)}};
    if (row == 3 && col == 3) return std::to_string(s.N);
    return rtl::Format("%.1f", {cells[row - 1][col - 1]});
}

std::unique_ptr<tsetup> trrsimulation::BuildResultDataSet() const {
    auto ds = NewDataSet();
    for (const char* name : {"Yes real", "Yes alt.", "No real", "No alt", "Yes Total", "No Total"})
        ds->variables->Add(tvariabele::Create(name, KindInteger));
    for (const char* name : {"Estimation", "Deviation"}) {
        auto v = tvariabele::Create(name, KindReal);
        v->decimals = 3;
        ds->variables->Add(std::move(v));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (const trranswers& r : records) {
        tpersoon& c = AddCase(*ds);
        // Same order as the six integer variables added above; the estimate and deviation follow
        // at indices 6 and 7.
        const int32_t ints[6] = {r.c[RealYes], r.c[AltYes], r.c[RealNo], r.c[AltNo], r.c[RealYes] + r.c[AltYes],
                                 r.c[RealNo] + r.c[AltNo]};
        tgegrecord v;
        for (int j = 0; j < 6; ++j) {
            v.intvalue = ints[j];
            SetCaseValue(*ds, (*ds->variables)[j], c, v);
        }
        const bool complete = Complete(r);
        v.realvalue = complete ? Estimate(r) : MissingReal;
        SetCaseValue(*ds, (*ds->variables)[6], c, v);
        v.realvalue = complete ? Estimate(r) - run.p : MissingReal;
        SetCaseValue(*ds, (*ds->variables)[7], c, v);
    }
    return ds;
}

}  // namespace stats
