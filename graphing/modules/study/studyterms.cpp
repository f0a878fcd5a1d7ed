/*
 * Builds formula trees and number texts from fractions held in wide integers. Fractions are
 * reduced first and go through the 32-bit fraction routines when both parts fit; otherwise they
 * are written as decimals. The terms are appended as children of a list node, such as the root
 * NewTermFormula prepares.
 */
#include "graphing/modules/study/studyterms.h"

#include <limits>

#include "graphing/graph/fractionterms.h"
#include "graphing/graph/numberformat.h"

namespace graphing {

twide WideAbs(twide v) { return v < 0 ? -v : v; }

// Divides by the greatest common divisor and leaves p non-negative, so the sign ends up in q: -6/4
// becomes 3/-2. Zero becomes 0/1, and a zero denominator gives 1/0.
void ReduceWide(twide& p, twide& q) {
    if (p == 0) {
        q = 1;
    } else if (q == 0) {
        p = 1;
    } else {
        twide a = WideAbs(p), b = WideAbs(q);
        while (b != 0) {
            const twide t = a % b;
            a = b;
            b = t;
        }
        p /= a;
        q /= a;
    }
    if (p < 0) {
        p = -p;
        q = -q;
    }
}

bool FitsInt32(twide v) {
    // Leaves out the lowest int32_t, whose negation would overflow.
    return v > std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

std::string WideText(twide v) {
    if (v == 0) return "0";
    std::string digits;
    for (twide a = WideAbs(v); a != 0; a /= 10) digits.insert(digits.begin(), char('0' + int(a % 10)));
    return v < 0 ? "-" + digits : digits;
}

std::string DecimalText(twide p, twide q) {
    ReduceWide(p, q);
    std::string text;
    if (FitsInt32(p) && FitsInt32(q)) {
        FractionToText(int32_t(p), int32_t(q), 2, text);
    } else {
        FormatDecimals(2, text, extended(p) / extended(q));
    }
    return text;
}

void AddTerm(twide p, twide q, teditnode& parent, bool withPlus, bool showOne) {
    if (p == 0) return;
    ReduceWide(p, q);
    if (FitsInt32(p) && FitsInt32(q)) {
        AddFractionTerm(int32_t(p), int32_t(q), parent, withPlus, showOne);
        return;
    }
    const extended v = extended(p) / extended(q);
    std::string text;
    FormatDecimals(2, text, v < 0 ? -v : v);
    // The sign is written apart from the magnitude, with a space. A minus appears whatever
    // withPlus says, a plus only when it is set.
    CreateChildNode(EditText, &parent, (v < 0 ? "- " : withPlus ? "+ " : "") + text);
}

std::unique_ptr<tfunctie> NewTermFormula() {
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditList;
    return f;
}

std::unique_ptr<tfunctie> TextFormula(const std::string& text) {
    auto f = NewTermFormula();
    CreateChildNode(EditText, f->edittree.get(), text);
    return f;
}

// Reads direct children only, so text deeper in the tree is left out.
std::string TopLevelText(const teditnode& root) {
    std::string s;
    for (const auto& c : root.children)
        if (c->kind == EditText) s += c->text;
    return s;
}

}  // namespace graphing
