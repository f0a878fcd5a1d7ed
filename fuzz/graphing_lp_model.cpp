// Model texts through the translation and the solver: the first byte chooses the direction and
// whether a trace is written, the first line is the objective and every further line a
// condition. A translated model must be consistent with itself, and a solved one must satisfy
// its rows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/messages/messages.h"
#include "graphing/modules/lp/lpmodel.h"

namespace {

// Larger models are translated but not solved: a solve costs the square of the rows per step,
// and the window's models are small.
constexpr int32_t MaxSolvedRows = 60;

// Whether the solver's fixed tolerances (1e-10 on every entry) can be trusted: coefficients
// between 1e-4 and 1e4 and right-hand sides up to 1e4. Badly scaled models may end anywhere.
bool WellScaled(const common::tlpproblem& p, int32_t rows)
{
    for (int32_t i = 1; i <= rows; ++i) {
        if (p.LPRightHandSide[size_t(i)] > 1e4L)
            return false;
        for (int32_t q = p.LPRowStart[size_t(i)]; q <= p.LPRowEnd[size_t(i)]; ++q) {
            const rtl::extended v = std::fabs(p.LPValue[size_t(q)]);
            if (v != 0 && (v < 1e-4L || v > 1e4L))
                return false;
        }
    }
    return true;
}

void CheckRows(const graphing::lp::tlptranslation& t, const graphing::lp::tlpsolution& s)
{
    const common::tlpproblem& p = t.problem;
    if (!WellScaled(p, t.RowCount()))
        return;
    for (int32_t i = 1; i <= t.RowCount(); ++i) {
        rtl::extended lhs = 0, scale = std::fabs(p.LPRightHandSide[size_t(i)]);
        for (int32_t j = 1; j <= t.VariableCount(); ++j) {
            const rtl::extended term = p.LPCoefficient(i, j) * s.solution[size_t(j)];
            lhs += term;
            scale += std::fabs(term);
        }
        if (!std::isfinite(scale) || scale > 1e12L)
            continue;  // no tolerance means anything at such sizes
        const rtl::extended slack = lhs - p.LPRightHandSide[size_t(i)], tol = 1e-6L * (1 + scale);
        const int32_t sense = t.rowSenses[size_t(i)];
        if ((sense > 0 && slack < -tol) || (sense < 0 && slack > tol) || (sense == 0 && std::fabs(slack) > tol)) {
            std::fprintf(stderr, "row %d of %d (sense %d) misses by %Lg at scale %Lg\n", int(i), int(t.RowCount()),
                         int(sense), slack, scale);
            if (std::getenv("LP_DUMP")) {
                for (int32_t r = 1; r <= t.RowCount(); ++r) {
                    for (int32_t q = p.LPRowStart[size_t(r)]; q <= p.LPRowEnd[size_t(r)]; ++q)
                        std::fprintf(stderr, "(%d %Lg) ", int(p.LPColumn[size_t(q)]), p.LPValue[size_t(q)]);
                    std::fprintf(stderr, "sense %d rhs %Lg\n", int(t.rowSenses[size_t(r)]), p.LPRightHandSide[size_t(r)]);
                }
                for (size_t j = 1; j < s.solution.size(); ++j)
                    std::fprintf(stderr, "x%d=%Lg ", int(j), s.solution[j]);
                for (size_t j = 1; j < t.objectiveCopy.size(); ++j)
                    std::fprintf(stderr, "c%d=%Lg ", int(j), t.objectiveCopy[j]);
                std::fprintf(stderr, "\n");
            }
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the translation's warnings
    sink->messages.clear();
    if (size == 0)
        return 0;
    const bool minimise = (data[0] & 1) != 0, trace = (data[0] & 2) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    const std::string objective = lines.front();
    lines.erase(lines.begin());

    graphing::lp::tlptranslation t;
    if (!graphing::lp::vertaalmodel(objective, lines, minimise, t)) {
        if (sink->messages.size() != 1)
            std::abort();  // every refusal says why, once
        return 0;
    }
    if (!sink->messages.empty() || int32_t(t.costs.size()) != t.VariableCount() + 1 ||
        int32_t(t.rowSenses.size()) != t.RowCount() + 1 || t.problem.LastPosition() > graphing::lp::MaxLpEntries)
        std::abort();
    for (int32_t i = 1; i <= t.RowCount(); ++i) {
        if (t.problem.LPRightHandSide[size_t(i)] < 0 || (i > 1 && t.rowSenses[size_t(i)] > t.rowSenses[size_t(i - 1)]))
            std::abort();  // right-hand sides non-negative, rows sorted by sense
    }
    if (t.RowCount() > MaxSolvedRows)
        return 0;
    const graphing::lp::tlpsolution s = graphing::lp::SolveTranslation(t, trace);
    if (s.solved && s.infinite)
        std::abort();
    if (s.solved)
        CheckRows(t, s);
    return 0;
}
