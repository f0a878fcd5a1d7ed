// Tokens and the scanner of the number-edit engine, with the look-ahead that decides which
// vertical bars open and which close an absolute value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "common/numberedit/functable.h"

namespace common::numberedit {

// Token kinds. A single-character token has the character itself as its kind ("(" is 40); the
// control bytes 1 to 8, which would collide with the kinds below, get 0x100 + the byte instead,
// so no stray byte can pose as a name or a number.
namespace kind {
inline constexpr int End = 0;
inline constexpr int None = 1;
inline constexpr int UnknownName = 2;
inline constexpr int KnownName = 3;
inline constexpr int Number = 5;
inline constexpr int Word = 7;      // AND, OR, NOT
inline constexpr int Relation = 8;  // < <= <> > >= =< =>
inline constexpr int ControlBase = 0x100;
}  // namespace kind


class TToken {
public:
    int32_t position = 0;  // offset of the first character (after the blanks before it)
    int kind = kind::None;
    extended value = 0;    // a number's value
    uint8_t code = 0;      // known name or relation
    std::string text;      // the characters the token took
    int32_t argcount = 0;  // known name
    bool spacebefore = false;
    // A known name's entry in the table the scanner reads (the table owns it).
    TFunDesc* desc = nullptr;

    // The kind as the one character error messages show ("" for the end of the text).
    std::string KindText() const;
};

class TScanner {
public:
    // Scans text, which it may rewrite (the bar look-ahead turns bars into braces); the text and
    // the table must outlive the scanner. The text ends at its first NUL byte or at its end.
    TScanner(std::string& text, const TNameTable& table);
    virtual ~TScanner() = default;
    TScanner(const TScanner&) = delete;
    TScanner& operator=(const TScanner&) = delete;

    std::string& start;
    size_t current = 0;
    int lastkind = kind::None;
    bool relations = false;  // the parser takes a relation at the top level
    bool comma = true;       // "," is a decimal separator (the parser's comma switch)

    const TNameTable& Table() const { return table_; }
    // The character at i, 0 at and past the end.
    unsigned char At(size_t i) const { return i < start.size() ? static_cast<unsigned char>(start[i]) : 0; }
    void Advance(int n);
    void MoveToEnd() { current = start.size(); }

    // A new token (the caller owns it); sets lastkind.
    virtual std::unique_ptr<TToken> NextToken();
    // Called with the bar just read: true when a matching closing bar exists; on success the
    // bars involved are rewritten as "{" and "}". The scan position is kept.
    bool CheckBar(const TToken& bar);

    static bool IsNameLetter(unsigned char c);

protected:
    void ScanNumber(TToken& t);
    void ScanRelation(TToken& t);
    void ScanUnknownName(TToken& t);
    void TakeNameToken(TToken& t, TFunDesc& desc);
    bool FindAt(size_t pos, TFunDesc*& desc) const;

private:
    bool MatchBar(char symbol, int depth, size_t barpos);

    const TNameTable& table_;
    // Look-aheads known to fail, by (symbol, depth, position): a failing try rewrites nothing,
    // so its answer never changes and a text full of bars cannot make the search explode.
    std::unordered_set<uint64_t> failed_;
};

}  // namespace common::numberedit
