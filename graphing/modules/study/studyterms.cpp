#include "graphing/modules/study/studyterms.h"

#include <cstdlib>
#include <limits>
#include <numeric>

#include "graphing/graph/fractionterms.h"
#include "graphing/graph/numberformat.h"

namespace graphing {

void ReduceFraction64(int64_t& p, int64_t& q) {
    if (p == 0) {
        q = 1;
    } else if (q == 0) {
        p = 1;
    } else {
        const int64_t g = std::gcd(p, q);
        p /= g;
        q /= g;
    }
    if (p < 0) {
        p = -p;
        q = -q;
    }
}

bool FitsInt32(int64_t v) {
    return v > std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

std::string DecimalText(int64_t p, int64_t q) {
    ReduceFraction64(p, q);
    std::string text;
    if (FitsInt32(p) && FitsInt32(q)) {
        FractionToText(int32_t(p), int32_t(q), 2, text);
    } else {
        FormatDecimals(2, text, extended(p) / extended(q));
    }
    return text;
}

void AddTerm(int64_t p, int64_t q, teditnode& parent, bool withPlus, bool showOne) {
    if (p == 0) return;
    ReduceFraction64(p, q);
    if (FitsInt32(p) && FitsInt32(q)) {
        AddFractionTerm(int32_t(p), int32_t(q), parent, withPlus, showOne);
        return;
    }
    const extended v = extended(p) / extended(q);
    std::string text;
    FormatDecimals(2, text, v < 0 ? -v : v);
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

std::string TopLevelText(const teditnode& root) {
    std::string s;
    for (const auto& c : root.children)
        if (c->kind == EditText) s += c->text;
    return s;
}

}  // namespace graphing
