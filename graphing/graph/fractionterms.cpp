/*
 * Turns a whole-number fraction into formula nodes: AddFractionTerm reduces it through
 * ReduceFraction and Gcd, moves the sign to the numerator and then appends the sign and the digits
 * as separate nodes.
 */
#include "graphing/graph/fractionterms.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "graphing/graph/numberformat.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

namespace {

std::string DigitText(int64_t n)
{
    std::string text = std::to_string(n);
    // With left_to_right off, 12 is stored as "21".
    if (!ActiveProfile().left_to_right) {
        std::string reversed;
        ReverseText(text, reversed);
        text = reversed;
    }
    return text;
}

}  // namespace

int32_t Gcd(int32_t a, int32_t b)
{
    // For 4 and 6 the pair runs (4, 6), (2, 4), (0, 2), and 2 is returned. The loop ends because
    // the remainder is smaller each time.
    while (a != 0) {
        b %= a;
        std::swap(a, b);
    }
    return b;
}

void ReduceFraction(int32_t& p, int32_t& q)
{
    if (p == 0) {
        q = 1;
    } else if (q == 0) {
        p = 1;
    } else {
        const int32_t g = Gcd(std::abs(p), std::abs(q));
        p /= g;
        q /= g;
    }
    if (p < 0) {
        p = -p;
        q = -q;
    }
}

void AddFractionTerm(int32_t p, int32_t q, teditnode& parent, bool withPlus, bool showOne)
{
    if (p == 0) return;
    ReduceFraction(p, q);
    // ReduceFraction leaves the sign in q, but the text needs it in front: (-6, 4) comes back as
    // (3, -2) and becomes (-3, 2) here, written as "- " and 3 over 2.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    if (withPlus && p > 0) CreateChildNode(EditText, &parent, "+ ");
    if (p < 0) CreateChildNode(EditText, &parent, "- ");
    // Widened to 64 bits before the absolute value and the product below, so neither can overflow.
    const int64_t size = std::abs(int64_t(p));
    if (size * q != 1) {
        if (q == 1) {
            CreateChildNode(EditText, &parent, DigitText(size));
        } else {
            teditnode* fraction = CreateChildNode(EditFraction, &parent, "");
            CreateChildNode(EditText, fraction, DigitText(size));
            CreateChildNode(EditText, fraction, DigitText(q));
        }
    } else if (showOne) {
        CreateChildNode(EditText, &parent, "1");
    }
}

}  // namespace graphing
