/*
 * Cuts a formula text into tokens, one per call of NextToken, and settles which "|" opens and
 * which closes an absolute value. NextToken skips blanks, chooses a scan routine by the first
 * character and looks names up in the table; the routines move the shared position current past
 * what they take. CheckBar runs the same NextToken ahead over the rest of the text, writes the
 * bars it could pair as braces into the text itself and puts current back, so that the parser then
 * reads braces.
 */
#include "common/numberedit/scanner.h"

#include <cmath>

namespace common::numberedit {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A single-character kind gives that character; the end gives an empty text.
std::string TToken::KindText() const
{
    if (kind == kind::End)
        return {};
    return std::string(1, char(kind & 0xff));
}

TScanner::TScanner(std::string& text, const TNameTable& table) : start(text), table_(table) {}

void TScanner::Advance(int n)
{
    if (n < 0)
        return;
    current = std::min(start.size(), current + size_t(n));
}

// Digits are no name letters, so an unknown x2 is scanned as x and 2, which the parser multiplies.
bool TScanner::IsNameLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 136 || (c >= 192 && c <= 214) ||
           (c >= 217 && c <= 221) || (c >= 223 && c <= 246) || (c >= 249 && c <= 254);
}

bool TScanner::FindAt(size_t pos, TFunDesc*& desc) const
{
    if (pos >= start.size())
        return false;
    return table_.Find(std::string_view(start).substr(pos), desc);
}

// At the end current does not move, so further calls give End again; the parser's winding down and
// MatchBar rely on this.
std::unique_ptr<TToken> TScanner::NextToken()
{
    auto t = std::make_unique<TToken>();
    t->spacebefore = At(current) == ' ';
    while (At(current) == ' ')
        ++current;
    t->position = int32_t(current);
    const size_t first = current;
    const unsigned char c = At(current);
    TFunDesc* desc = nullptr;
    if (c == 0) {
        t->kind = kind::End;
    } else if (IsDigit(c) || c == '.' || (c == ',' && comma)) {
        ScanNumber(*t);
    } else if (c == '<' || c == '=' || c == '>') {
        ScanRelation(*t);
    } else if (c == '[') {
        if (FindAt(current, desc)) {
            TakeNameToken(*t, *desc);
        } else {
            t->kind = '[';
            ++current;
        }
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == 30 || c >= 128) {
        if (FindAt(current, desc))
            TakeNameToken(*t, *desc);
        else
            ScanUnknownName(*t);
    } else {
        t->kind = (c >= 1 && c <= 8) ? kind::ControlBase + c : c;
        ++current;
    }
    t->text = start.substr(first, current - first);
    // Only a text that matched no table name can become a word operator, since the table is
    // searched first.
    if (t->kind == kind::UnknownName &&
        (SameName(t->text, "AND") || SameName(t->text, "OR") || SameName(t->text, "NOT")))
        t->kind = kind::Word;
    // Set last, so that ScanNumber still sees the kind of the previous token.
    lastkind = t->kind;
    return t;
}

// The token points to the table's entry, which must stay in the table as long as the token or a
// node made from it is used. For "[ f ]" the length runs to the "]", 5 characters, whatever the
// length of the stored name.
void TScanner::TakeNameToken(TToken& t, TFunDesc& desc)
{
    t.kind = kind::KnownName;
    t.code = desc.code;
    t.argcount = desc.argcount;
    t.desc = &desc;
    t.value = 0;
    size_t len = desc.name.size();
    // A user function found with blanks inside its brackets takes the text up to its "]".
    if (!desc.name.empty() && desc.name[0] == '[') {
        const size_t close = start.find(']', current);
        if (close != std::string::npos && close >= current)
            len = close - current + 1;
    }
    Advance(int(len));
}

// The first character is taken untested, as NextToken found no known name there. The name stops
// where a known one begins: with sin in the table, xsin gives x and sin.
void TScanner::ScanUnknownName(TToken& t)
{
    t.kind = kind::UnknownName;
    t.value = 0;
    ++current;
    TFunDesc* desc = nullptr;
    while ((IsNameLetter(At(current)) || At(current) == '\'') && !FindAt(current, desc))
        ++current;
}

// "=<" and "=>" are read as "<=" and ">=". A single "=" gets its own kind, so the parser can take
// it where other relations are off. The two characters must touch.
void TScanner::ScanRelation(TToken& t)
{
    const unsigned char c = At(current);
    const unsigned char n = At(current + 1);
    ++current;
    t.kind = kind::Relation;
    if (c == '<') {
        if (n == '=') { t.code = code::LessEqual; ++current; }
        else if (n == '>') { t.code = code::NotEqual; ++current; }
        else t.code = code::Less;
    } else if (c == '>') {
        if (n == '=') { t.code = code::GreaterEqual; ++current; }
        else t.code = code::Greater;
    } else {
        if (n == '<') { t.code = code::LessEqual; ++current; }
        else if (n == '>') { t.code = code::GreaterEqual; ++current; }
        else { t.kind = '='; t.code = 0; }
    }
}

// A state machine in which each return leaves current on the first character not taken. "2.5" goes
// from Integer (2) over PointAfterDigits to Fraction (2 + 5 * 0.1).
void TScanner::ScanNumber(TToken& t)
{
    enum class State { Integer, AfterPoint, PointAfterDigits, Fraction };
    auto separator = [this](unsigned char ch) { return ch == '.' || (ch == ',' && comma); };
    t.kind = kind::Number;
    State state;
    const unsigned char c = At(current);
    // After an unknown name, a.5 is a times 5, but a .5 with a blank is a times 0.5. A separator
    // without digits, as in 2 . 3, becomes "*" further on.
    if (separator(c)) {
        // a.b: the point between two names multiplies.
        if (lastkind == kind::UnknownName && !t.spacebefore) {
            t.kind = '*';
            ++current;
            return;
        }
        t.value = 0;
        state = State::AfterPoint;
    } else {
        t.value = c - '0';
        state = State::Integer;
    }
    ++current;
    extended scale = 1;
    for (;;) {
        const unsigned char ch = At(current);
        switch (state) {
        case State::Integer:
            if (separator(ch)) {
                state = State::PointAfterDigits;
            } else if (IsDigit(ch)) {
                const extended v = t.value * 10 + (ch - '0');
                if (!std::isfinite(v))
                    return;
                t.value = v;
            } else {
                return;
            }
            break;
        case State::AfterPoint:
        case State::PointAfterDigits:
            if (IsDigit(ch)) {
                scale = 0.1L;
                t.value += (ch - '0') * scale;
                state = State::Fraction;
            } else {
                // A lone separator between factors is a multiplication sign; "5." is 5.
                if (state == State::AfterPoint)
                    t.kind = '*';
                return;
            }
            break;
        case State::Fraction:
            if (IsDigit(ch)) {
                scale *= 0.1L;
                t.value += (ch - '0') * scale;
            } else {
                return;
            }
            break;
        }
        ++current;
    }
}

// Called with the scanner just past the bar, which counts as the first open one (depth 1). The
// failures noted hold for one look-ahead only and are cleared.
bool TScanner::CheckBar(const TToken& bar)
{
    const size_t saved = current;
    failed_.clear();
    const bool ok = MatchBar('{', 1, size_t(bar.position));
    current = saved;
    return ok;
}

// Reads on from a bar taken as symbol, with depth bars open, and tells whether the rest can be
// paired. A bar is rewritten only after everything behind it fits, so a failed try leaves the text
// as it was.
bool TScanner::MatchBar(char symbol, int depth, size_t barpos)
{
    if (depth < 0)
        return false;
    // Packs role, depth and position into one number. Without this memory of failures, trying both
    // roles at each bar could double the work per bar.
    const uint64_t key = (uint64_t(symbol == '}') << 63) | (uint64_t(uint32_t(depth)) << 32) | uint64_t(current);
    if (failed_.count(key))
        return false;
    bool openposition = symbol == '{';
    int level = 0;
    bool result = false;
    for (;;) {
        const std::unique_ptr<TToken> t = NextToken();
        const int k = t->kind;
        // An End inside open brackets lowers level on each round until the search can finish. A
        // ")" at level 0 closes a bracket opened before the bar, so the pairing must be complete
        // there.
        if (k == kind::End || k == ')') {
            if (level > 0) {
                --level;
                continue;
            }
            result = depth == 0 && symbol == '}';
            break;
        }
        if (k == '(') {
            ++level;
        } else if (k == kind::KnownName || k == '+' || k == '-' || k == '*' || k == '/' || k == '=') {
            openposition = t->argcount > 0;
        } else if (k == '|') {
            // Bars inside brackets are left alone; they get their own CheckBar when the parser
            // reaches them.
            if (level > 0)
                continue;
            // A bar that may close is first tried as the closing bar; when the rest does not fit,
            // the search goes back and reads it as an opening bar.
            const size_t after = current;
            bool r = false;
            // In "|x|y|z|" the second bar closes at depth 0. The third cannot close, as depth
            // would be -1, so it opens, and the result is "{x}y{z}".
            if (!openposition) {
                r = MatchBar('}', depth - 1, size_t(t->position));
                if (!r)
                    current = after;
            }
            if (!r)
                r = MatchBar('{', depth + 1, size_t(t->position));
            result = r;
            break;
        } else {
            openposition = false;
        }
    }
    if (result)
        start[barpos] = symbol;
    else
        failed_.insert(key);
    return result;
}

}  // namespace common::numberedit
