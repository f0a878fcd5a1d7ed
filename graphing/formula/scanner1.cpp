/*
 * Cuts a formula into tokens from left to right and settles which vertical bars open and which
 * close an absolute value. NextToken skips blanks, picks a scan method by the first character and
 * records the token's text and kind; pos_ and lastkind_ carry the state from token to token.
 * LookAheadBars runs the same scan ahead from a bar just read, while MatchBars tries the bars that
 * follow as closing or opening. Once an assignment fits, those bars become braces in text_, and
 * scanning on from the restored position yields '{' and '}' as kinds.
 */
#include "graphing/formula/scanner1.h"

#include "graphing/formula/tools1.h"

namespace graphing {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNameLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 136 || (c >= 192 && c <= 214) ||
           (c >= 217 && c <= 221) || (c >= 223 && c <= 246) || (c >= 249 && c <= 254);
}

// The table is held by reference, so it has to outlive the scanner.
TScanner::TScanner(const std::string& text, const TNameTable& table) : text_(CText(text)), table_(table) {}

void TScanner::TakeNameToken(const TFunDescPtr& entry, TToken& t)
{
    t.kind = TokKnown;
    t.code = entry->code;
    t.argcount = entry->argcount;
    t.entry = entry;
    t.value = 0;
    int32_t n = int32_t(entry->name.size());
    // A user function written with blanks inside its brackets ("[ f ]") takes the whole bracket.
    if (!entry->name.empty() && entry->name[0] == '[') {
        // For "[ f ]" the closing bracket lies 4 past the start, so n becomes 5. Without a closing
        // bracket the length of the table's name stands.
        const size_t close = text_.find(']', size_t(pos_));
        if (close != std::string::npos)
            n = int32_t(close) - pos_ + 1;
    }
    pos_ += n;
}

void TScanner::ScanUnknownName(TToken& t)
{
    t.kind = TokName;
    t.value = 0;
    // Taken untested, so the scan moves on even at a character IsNameLetter refuses, such as '_'
    // or code 30.
    ++pos_;
    TFunDescPtr e;
    // Stops where a table name begins: with sin in the table and nothing matching at the a, "asin"
    // gives the name a and then sin.
    while ((IsNameLetter(Char(pos_)) || Char(pos_) == '\'') &&
           !table_.Find(std::string_view(text_).substr(size_t(pos_)), e))
        ++pos_;
}

void TScanner::ScanRelation(TToken& t)
{
    const unsigned char c = Char(pos_), n = Char(pos_ + 1);
    t.kind = TokRelation;
    if (c == '<') {
        if (n == '=') { t.code = 172; pos_ += 2; }
        else if (n == '>') { t.code = 174; pos_ += 2; }
        else { t.code = 165; pos_ += 1; }
    } else if (c == '>') {
        if (n == '=') { t.code = 173; pos_ += 2; }
        else { t.code = 164; pos_ += 1; }
    } else {  // '='
        if (n == '>') { t.code = 173; pos_ += 2; }
        else if (n == '<') { t.code = 172; pos_ += 2; }
        else { t.kind = TokEquals; t.code = 0; pos_ += 1; }
    }
}

void TScanner::ScanNumber(TToken& t)
{
    // Digits with an optional point, value built digit by digit; no exponent notation.
    auto isPoint = [this](unsigned char c) { return c == '.' || (decimalcomma && c == ','); };
    t.kind = TokNumber;
    extended value = 0, weight = 1;
    unsigned char c = Char(pos_);
    int state;
    if (IsDigit(c)) {
        value = c - '0';
        state = 3;
    } else {
        // After a plain name a.5 is a times 5; after a known name or a blank, state 2 reads .5 as
        // a number.
        if (lastkind_ == TokName && !t.blankbefore) {  // a.b is a times b
            t.kind = TokTimes;
            ++pos_;
            return;
        }
        state = 2;
    }
    ++pos_;
    for (;;) {
        c = Char(pos_);
        switch (state) {
        case 2:  // after a leading point
            if (!IsDigit(c)) {
                t.kind = TokTimes;  // a point between blanks or before a letter multiplies
                t.value = 0;
                return;
            }
            // For .25 the 2 adds 0.2 here; state 4 then cuts the weight to 0.01 and the 5 adds
            // 0.05.
            weight = 0.1L;
            value += (c - '0') * weight;
            state = 4;
            break;
        case 3:  // integer digits
            if (IsDigit(c))
                value = value * 10 + (c - '0');
            else if (isPoint(c))
                state = 5;
            else {
                t.value = value;
                return;
            }
            break;
        case 4:  // fraction digits
            if (!IsDigit(c)) {
                t.value = value;
                return;
            }
            weight *= 0.1L;
            value += (c - '0') * weight;
            break;
        case 5:  // after digits and a point: 12. is the number 12
            if (!IsDigit(c)) {
                t.value = value;
                return;
            }
            weight = 0.1L;
            value += (c - '0') * weight;
            state = 4;
            break;
        }
        ++pos_;
    }
}

uint8_t TScanner::NextToken(TToken& t)
{
    t = TToken{};
    t.blankbefore = Char(pos_) == ' ';
    while (Char(pos_) == ' ')
        ++pos_;
    t.position = pos_;
    const unsigned char c = Char(pos_);
    TFunDescPtr e;
    // pos_ stays put at the end, so further calls give TokEnd again; MatchBars counts on that.
    if (c == 0) {
        t.kind = TokEnd;
    } else if (IsDigit(c) || c == '.' || c == ',') {
        if (c == ',' && !decimalcomma) {
            t.kind = ',';
            ++pos_;
        } else {
            ScanNumber(t);
        }
    } else if (c == '<' || c == '=' || c == '>') {
        ScanRelation(t);
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == 30 || c >= 128) {
        if (table_.Find(std::string_view(text_).substr(size_t(pos_)), e))
            TakeNameToken(e, t);
        else
            ScanUnknownName(t);
    } else if (c == '[') {
        if (table_.Find(std::string_view(text_).substr(size_t(pos_)), e))
            TakeNameToken(e, t);
        else {
            t.kind = TokBracket;
            ++pos_;
        }
    } else {
        // '*' has code 42, the value of TokTimes, so a star and a multiplying point give the same
        // kind.
        t.kind = c;
        ++pos_;
    }
    t.text = text_.substr(size_t(t.position), size_t(pos_ - t.position));
    if (t.kind == TokName && (SameName(t.text, "AND") || SameName(t.text, "OR") || SameName(t.text, "NOT")))
        t.kind = TokWord;
    lastkind_ = t.kind;
    return t.kind;
}

// Tries the bar at barpos as the brace wanted, with depth the number of bars open after it; the
// next bar outside parentheses is tried as closing first, then as opening. In "|a|b|c|" the second
// bar closes at depth 0, the third cannot close at depth -1 and so opens, and the last closes:
// {a}b{c}.
bool TScanner::MatchBars(char wanted, int depth, int32_t barpos)
{
    if (depth < 0)
        return false;
    const auto key = std::make_tuple(wanted, depth, pos_);
    if (failedtries_.count(key))
        return false;
    bool openingonly = wanted == '{';
    int parens = 0;
    bool result = false;
    TToken t;
    for (;;) {
        const uint8_t k = NextToken(t);
        if (k == TokEnd || k == ')') {
            // The end of the text closes open parentheses too: TokEnd comes back until the count
            // is 0.
            if (parens > 0) {
                --parens;
                continue;
            }
            result = depth == 0 && wanted == '}';
            break;
        }
        if (k == '(') {
            ++parens;
        } else if (k == TokKnown) {
            openingonly = t.argcount > 0;  // only after a function name that takes arguments
        } else if (k == '|') {
            if (parens > 0)
                continue;
            const int32_t after = pos_;
            bool r = false;
            if (!openingonly) {
                r = MatchBars('}', depth - 1, t.position);
                if (!r) {
                    // The failed try has read ahead; the second one must start from the same place
                    // and last kind.
                    pos_ = after;
                    lastkind_ = '|';
                }
            }
            if (!r)
                r = MatchBars('{', depth + 1, t.position);
            result = r;
            break;
        } else {
            openingonly = false;
        }
    }
    // Success passes up through each caller, so braces are written from the last bar back to the
    // first, once the whole chain fits.
    if (result)
        text_[size_t(barpos)] = wanted;
    else
        failedtries_.insert(key);
    return result;
}

bool TScanner::LookAheadBars(const TToken& bar)
{
    const int32_t saved = pos_;
    const uint8_t savedkind = lastkind_;
    failedtries_.clear();  // earlier successes rewrote bars, so earlier failures no longer hold
    const bool ok = MatchBars('{', 1, bar.position);
    pos_ = saved;
    lastkind_ = savedkind;
    return ok;
}

}  // namespace graphing
