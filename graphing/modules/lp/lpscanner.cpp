/*
 * Cuts a model text into tokens, one per call of Next. Next skips spaces and a note in braces,
 * chooses by the first character, and leaves numbers, dots and relations to helpers that advance
 * the shared position. The kind of the last token is kept, because a dot after a name means times.
 * At the end of the text each further call gives TokEnd again.
 */
#include "graphing/modules/lp/lpscanner.h"

namespace graphing::lp {

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool StartsName(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 128; }
bool InName(int c) { return StartsName(c) || IsDigit(c); }

}  // namespace

int TlpScanner::Peek(size_t offset) const
{
    const size_t p = pos_ + offset;
    // The unsigned cast keeps bytes from 128 up positive, so they count as letters and cannot be
    // mistaken for the -1 of the end.
    return p < text_.size() ? int(static_cast<unsigned char>(text_[p])) : -1;
}

void TlpScanner::SkipSpaces()
{
    // Only blanks are skipped; a tab becomes a token of its own.
    while (Peek() == ' ')
        ++pos_;
}

TLPToken TlpScanner::Next()
{
    SkipSpaces();
    // One comment group in braces may stand before a token.
    if (Peek() == '{') {
        // An unclosed brace swallows the rest of the text.
        const size_t close = text_.find('}', pos_);
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
        SkipSpaces();
    }
    TLPToken t;
    t.position = int32_t(pos_);
    const size_t start = pos_;
    const int c = Peek();
    if (c < 0) {
        t.kind = TokEnd;
    } else if (IsDigit(c) || c == '.') {
        Number(t);
    } else if (c == ';') {
        ++pos_;
        t.kind = ',';
    } else if (c == '<' || c == '=' || c == '>') {
        Relation(t);
    } else if (StartsName(c)) {
        while (InName(Peek()))
            ++pos_;
        t.kind = TokName;
    } else {
        ++pos_;
        t.kind = c;
    }
    t.text = std::string(text_.substr(start, pos_ - start));
    previous_ = t.kind;
    return t;
}

void TlpScanner::Number(TLPToken& t)
{
    t.kind = TokNumber;
    extended value = 0;
    if (Peek() == '.') {
        // Tested before the single dot, or "a..b" would give two times signs.
        if (Peek(1) == '.') {
            pos_ += 2;
            t.kind = TokDotDot;
            return;
        }
        ++pos_;
        // Only the dot is consumed, so "x.5" goes on with the number 5.
        if (previous_ == TokName || !IsDigit(Peek())) {
            // x.y and a lone "." mean times.
            t.kind = '*';
            return;
        }
    } else {
        while (IsDigit(Peek()))
            value = value * 10 + (Peek() - '0'), ++pos_;
        if (Peek() != '.' && Peek() != ',') {
            t.value = value;
            return;
        }
        ++pos_;  // "3." is complete without a fraction digit
    }
    // "0,70" adds 7 * 0.1 and then 0 * 0.01.
    extended factor = 0.1L;
    while (IsDigit(Peek())) {
        value += (Peek() - '0') * factor;
        factor /= 10;
        ++pos_;
    }
    t.value = value;
}

void TlpScanner::Relation(TLPToken& t)
{
    const int c = Peek();
    const int next = Peek(1);
    ++pos_;
    t.kind = TokRelation;
    if (c == '<') {
        t.relation = next == '=' ? RelLessEqual : next == '>' ? RelNotEqual : RelLess;
    } else if (c == '>') {
        t.relation = next == '=' ? RelGreaterEqual : RelGreater;
    } else if (next == '>') {
        t.relation = RelGreaterEqual;
    } else if (next == '<') {
        t.relation = RelLessEqual;
    } else {
        t.kind = '=';
        return;
    }
    // Only the two-character relations still have a second character to consume.
    if (t.relation != RelLess && t.relation != RelGreater)
        ++pos_;
}

}  // namespace graphing::lp
