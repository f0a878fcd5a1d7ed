// The tokens of the linear-programming model language. Texts are Windows-1252 bytes; every name
// is a variable (the language has no functions). A "," after digits is always a decimal
// separator, ";" is the list comma, and a "." after a name means times (x.y is x times y).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/rtl.h"

namespace graphing::lp {

using rtl::extended;

// Token kinds beyond the single characters, whose kind is their byte value (0..255).
inline constexpr int32_t TokEnd = 256;
inline constexpr int32_t TokName = 257;
inline constexpr int32_t TokNumber = 258;
inline constexpr int32_t TokRelation = 259;
inline constexpr int32_t TokDotDot = 260;

// Relations of a relation token.
inline constexpr uint8_t RelLess = 1, RelGreater = 2, RelLessEqual = 3, RelGreaterEqual = 4, RelNotEqual = 5;

struct TLPToken {
    int32_t position = 0;  // offset of its first character
    int32_t kind = TokEnd;
    extended value = 0;    // of a number
    uint8_t relation = 0;  // of a relation
    std::string text;      // the characters consumed
};

class TlpScanner {
public:
    explicit TlpScanner(std::string_view text) : text_(text) {}
    TLPToken Next();

private:
    int Peek(size_t offset = 0) const;
    void SkipSpaces();
    void Number(TLPToken& t);
    void Relation(TLPToken& t);

    std::string_view text_;
    size_t pos_ = 0;
    int32_t previous_ = TokEnd;
};

}  // namespace graphing::lp
