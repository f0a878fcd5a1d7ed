// Compile-and-evaluate: any formula text is compiled as the graph model compiles it and the code
// is run at a few points, on the evaluator's prepared road, step by step and as the solvers'
// straight code, which must agree to the last bit; the constant evaluation of the number edit
// reads the same text.
// The first byte picks the switches and a domain restriction.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/parsdag1.h"
#include "graphing/formula/straightcode.h"
#include "graphing/formula/varsnu1.h"

using graphing::extended;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    graphing::PowerSwitch = (options & 1) != 0;

    bool ok = true;
    const extended c = graphing::EvaluateConstantText(text, ok);
    if (!ok && c != graphing::MissingValue)
        std::abort();

    auto f = graphing::CreateFunctieFromText(text, nullptr);
    graphing::tcompileoptions o;
    o.second = (options & 2) ? "u" : "";
    o.third = (options & 4) ? "v" : "";
    o.parametersallowed = (options & 8) == 0;
    o.equationrequired = (options & 16) != 0;
    if (options & 32) {
        f->domainfrom = -2;
        f->domainto = 3;
    }
    f->integerdomain = (options & 64) != 0;
    std::string error;
    if (!f->Compile(o, error))
        return 0;
    if (f->code.empty() || error.size() > 256)
        std::abort();
    for (int i = 1; i <= f->constcount && i < int(f->constants.size()); ++i)
        if (f->params && i <= int(f->params->size()))
            f->constants[size_t(i)] = 0.5L * i;
    // The points share one budget, as the points of a plot do.
    graphing::tworkbudget plot(graphing::tworkbudget::PerEvaluation);
    graphing::Variable102 = (options & 2) ? 1.5L : 0;
    graphing::Variable103 = (options & 4) ? -0.25L : 0;
    const graphing::tstraightcode straight(*f);
    for (extended x : {-3.0L, -1.0L, 0.0L, 0.5L, 1.0L, 2.0L, 1e6L}) {
        bool eok;
        graphing::tworkbudget same = plot;
        const extended v = graphing::EvaluateFunctie(*f, eok, x, &plot);
        if (eok ? !(v == v && v <= 1e10L && v >= -1e10L) : v != graphing::MissingValue)
            std::abort();  // defined results are finite and within the limit, undefined ones 1e100
        // The prepared road of straight code gives what the step-by-step run gives, bit for bit.
        bool sok;
        const extended w = graphing::EvaluateFunctieStepwise(*f, sok, x, &same);
        if (sok != eok || std::memcmp(&v, &w, 10) != 0)
            std::abort();
        // Straight code has no sub-evaluations, so no budget to share: its value is the same.
        if (straight.Prepared()) {
            bool qok;
            const extended q = straight.Evaluate(qok, x, graphing::Variable102, graphing::Variable103);
            if (qok != eok || std::memcmp(&v, &q, 10) != 0)
                std::abort();
        }
    }
    return 0;
}
