// Feeds any bytes to the number-edit engine and the fraction reader: the number edit's evaluation,
// the parser with relations, the field's text check and the fraction texts. None may crash, hang
// or hand back a value that disagrees with its ok flag.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stats/numerics/fractions.h"
#include "common/numberedit/numberedit.h"

using namespace common::numberedit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    bool ok = true;
    const extended v = EvaluateExpressionText(text, ok);
    if (ok ? !std::isfinite(v) : v != InvalidValue)
        std::abort();

    if (size <= 255) {
        std::string work = text;
        TDag dag;
        TParser parser;
        const bool parsed = parser.Parse(work, dag, true);
        if (work.size() != size || parsed != parser.ErrorText().empty() || (parsed && !dag.root))
            std::abort();
        if (parsed) {
            bool evaluated = true;
            EvaluateDag(dag.root, evaluated);
        }
    }

    extended value = 0;
    bool correct = false, isnumber = false;
    CheckNumberText(text, size % 2 == 0, value, correct, isnumber,
                    [](const std::string& s, bool& okay) { return EvaluateExpressionText(s, okay); });
    if (correct && !text.empty() && !std::isfinite(value))
        std::abort();

    stats::tbreuk b;
    b.SetText(text);
    if (b.valid && !std::isfinite(b.value))
        std::abort();
    b.Reduce();
    b.MakeText(b.percentage);
    stats::tbreuk c;
    c.AssignComplement(b);
    c.Add(b);
    c.Multiply(b);
    c.Divide(b);
    (void)c.TermText("x", "y");
    return 0;
}
