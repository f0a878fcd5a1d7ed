/*
 * Cuts a formula's working text into tokens, one per call, and decides which vertical bars pair up
 * as absolute values. GetToken looks at the first character after the blanks and hands numbers,
 * relations and bracketed variables to a reader of their own; current_ and previous_ carry the
 * state from one call to the next. MatchBars reads ahead with the same GetToken, through the
 * recursive Level, and then puts both fields back. It expects the scanner to stand right after the
 * bar it is given.
 */
#include "stats/formula/formulascanner.h"

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats::formula {

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

bool StartsName(int c) {
    return (c >= '@' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x88 || c == 0xE3 || c == 0xFB;
}

}  // namespace

TScanner::TScanner(std::string& work, const tsetup* dataset, const TNameTable& table)
    : work_(work), dataset_(dataset), table_(table) {
    // A zero byte ends the formula even when the string goes on. At gives 0 from there, so the
    // readers can look a character ahead without testing the length.
    const size_t nul = work.find('\0');
    length_ = nul == std::string::npos ? work.size() : nul;
}

TToken TScanner::GetToken() {
    TToken t;
    while (At(current_) == ' ') ++current_;  // a tab is a token of its own
    t.Position = int32_t(current_);
    const int c = At(current_);
    bool finished = false;  // an unmatched name or bracket: no text, previous kind kept
    // The end does not move current_, so further calls give End again; Level relies on this to
    // close several open parentheses.
    if (c == 0) {
        t.Kind = tokenkind::End;
    } else if (c == '.' || IsDigit(c)) {
        ReadNumber(t);
    } else if (c == ';') {
        t.Kind = ';';
        ++current_;
    } else if (c == '<' || c == '=' || c == '>') {
        ReadRelation(t);
    } else if (StartsName(c)) {
        const TFunDesc* d = nullptr;
        // The table gets the whole rest of the text, not a word cut out of it; the length of the
        // name it finds decides where the token ends.
        if (table_.Vind(std::string_view(work_).substr(current_, length_ - current_), d)) {
            t.Kind = tokenkind::Name;
            t.Code = d->Code;
            t.ArgCount = d->ArgCount;
            current_ += d->Name.size();
        } else {
            t.Kind = tokenkind::Error;
            finished = true;
        }
    } else if (c == '[') {
        ReadVariable(t, finished);
    } else {
        // The character is its own kind, which is how "*" becomes Times: both are 42.
        t.Kind = uint8_t(c);
        ++current_;
    }
    if (finished) return t;
    t.text = work_.substr(size_t(t.Position), current_ - size_t(t.Position));
    if (t.Kind == tokenkind::Name &&
        (rtl::SameText(t.text, "AND") || rtl::SameText(t.text, "OR") || rtl::SameText(t.text, "NOT")))
        t.Kind = tokenkind::Logical;
    previous_ = t.Kind;
    return t;
}

void TScanner::ReadVariable(TToken& t, bool& finished) {
    t.Kind = tokenkind::Variable;
    ++current_;
    size_t close = current_;
    while (close < length_ && work_[close] != ']') ++close;
    if (close >= length_) {
        t.Kind = tokenkind::Error;
        finished = true;
        return;
    }
    // Blanks just inside the brackets do not count: "[ age ]" looks up "age".
    size_t b = current_, e = close;
    while (b < e && work_[b] == ' ') ++b;
    while (e > b && work_[e - 1] == ' ') --e;
    const std::string name = work_.substr(b, e - b);
    int index = -1;
    if (dataset_) {
        index = FindVariableIndex(*dataset_->variables, name);
    } else if (rtl::LowerCase(name) == "record number") {
        index = RecordNumberIndex;
    }
    // An unknown name still gives a Variable token, with value -2 and no text, and the scanner
    // stays just after the "[".
    if (index < 0) {
        t.value = UnknownVariable;
        finished = true;
        return;
    }
    t.value = index;
    current_ = close + 1;
}

// A small state machine: both "." and "," separate decimals, there is no exponent and no sign.
// A point that is not part of a number multiplies.
void TScanner::ReadNumber(TToken& t) {
    enum { IntegerPart, AfterLeadingPoint, AfterSeparator, Fraction } state;
    extended v = 0, w = 1;
    if (At(current_) == '.') {
        if (At(current_ + 1) == '.') {
            t.Kind = tokenkind::DotDot;
            current_ += 2;
            return;
        }
        ++current_;
        // After a variable a point multiplies even before a digit: "[a].5" is a times 5, while
        // "3+.5" adds 0.5.
        if (previous_ == tokenkind::Variable) {
            t.Kind = tokenkind::Times;
            return;
        }
        state = AfterLeadingPoint;
    } else {
        v = At(current_) - '0';
        ++current_;
        state = IntegerPart;
    }
    for (;;) {
        const int c = At(current_);
        if (state == IntegerPart) {
            // "1..2" keeps its "..", which no rule accepts, rather than reading as 1 times 0.2.
            if ((c == '.' && At(current_ + 1) != '.') || c == ',') {
                ++current_;
                state = AfterSeparator;
            } else if (IsDigit(c)) {
                v = v * 10 + (c - '0');
                ++current_;
            } else {
                break;
            }
        } else if (state == AfterLeadingPoint || state == AfterSeparator) {
            if (IsDigit(c)) {
                // w is the weight of the decimal being read: in "2.57" it is 0.1 at the 5 and 0.01
                // at the 7, so v goes 2, 2.5, 2.57.
                w = 0.1L;
                v += (c - '0') * w;
                ++current_;
                state = Fraction;
            } else if (state == AfterLeadingPoint) {
                t.Kind = tokenkind::Times;
                return;
            } else {
                break;
            }
        } else {
            if (!IsDigit(c)) break;
            w *= 0.1L;
            v += (c - '0') * w;
            ++current_;
        }
    }
    t.Kind = tokenkind::Number;
    t.value = v;
}

void TScanner::ReadRelation(TToken& t) {
    t.Kind = tokenkind::Relation;
    const int c = At(current_++);
    const int next = At(current_);
    if (c == '<') {
        if (next == '=') {
            t.Code = op::LessEqual;
            ++current_;
        } else if (next == '>') {
            t.Code = op::NotEqual;
            ++current_;
        } else {
            t.Code = op::Less;
        }
    } else if (c == '=') {
        // "=>" and "=<" mean the same as ">=" and "<="; a lone "=" gets the kind Equals and leaves
        // Code at 0.
        if (next == '>') {
            t.Code = op::GreaterEqual;
            ++current_;
        } else if (next == '<') {
            t.Code = op::LessEqual;
            ++current_;
        } else {
            t.Kind = tokenkind::Equals;
        }
    } else {
        if (next == '=') {
            t.Code = op::GreaterEqual;
            ++current_;
        } else {
            t.Code = op::Greater;
        }
    }
}

bool TScanner::MatchBars(const TToken& bar) {
    const size_t saved = current_;
    const uint8_t previous = previous_;
    // An earlier call may have turned bars into "{" and "}", which read as plain characters, so
    // its failures no longer describe this text.
    failed_.clear();
    const bool found = Level('{', 1, bar);
    current_ = saved;
    previous_ = previous;
    return found;
}

// One level of bars: reads on until the level closes. At a bar, a closing bar is tried first
// where no operand is expected, else the bar opens a deeper level; both start right after the bar.
// Failed states are remembered, so that a text full of bars is still read in little time.
bool TScanner::Level(uint8_t mark, int depth, const TToken& bar) {
    if (depth < 0) return false;
    // Position in the high half, depth and mark in the low one: depth 2 with "}" gives 2 * 2 + 1 =
    // 5. The previous kind need not be part of it, since a level starts right after a bar.
    const uint64_t key = (uint64_t(current_) << 32) | (uint64_t(uint32_t(depth)) << 1) | (mark == '}' ? 1 : 0);
    if (failed_.count(key)) return false;
    bool operandExpected = mark == '{';
    int parens = 0;
    bool result = false;
    for (;;) {
        const TToken t = GetToken();
        if (t.Kind == tokenkind::End || t.Kind == ')') {
            // At the end of the text this also closes parentheses left open, one for each End
            // token.
            if (parens > 0) {
                --parens;
                continue;
            }
            // The look-ahead succeeds only when every bar opened on the way has been closed before
            // the end, or before the ")" of an enclosing parenthesis.
            result = depth == 0 && mark == '}';
            break;
        }
        if (t.Kind == tokenkind::Error) break;  // does not move on; the formula is refused anyway
        if (t.Kind == '(') {
            ++parens;
        } else if (t.Kind == tokenkind::Name || t.Kind == tokenkind::Logical) {
            operandExpected = t.ArgCount > 0;
        } else if (t.Kind == '|') {
            // Bars between parentheses cannot pair with one outside them, so they are passed over.
            if (parens > 0) continue;
            const size_t after = current_;
            const uint8_t previous = previous_;
            if (!operandExpected && Level('}', depth - 1, t)) {
                result = true;
            } else {
                current_ = after;
                previous_ = previous;
                result = Level('{', depth + 1, t);
            }
            break;
        } else {
            // Operators come here too, so a bar after "+" is first tried as a closing one and
            // becomes an opening one when that fails.
            operandExpected = false;
        }
    }
    // Marks are written only while a successful search unwinds, so a failed one leaves the text as
    // it was. For "|a|" the inner level writes "}" at 2, then the outer one "{" at 0, giving
    // "{a}"; no offset shifts.
    if (result)
        work_[size_t(bar.Position)] = char(mark);
    else
        failed_.insert(key);
    return result;
}

}  // namespace stats::formula
