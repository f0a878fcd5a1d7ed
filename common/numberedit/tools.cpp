/*
 * Trims blanks from short texts and compares them without regard to ASCII case. The comparisons
 * share one path: SameName demands equal lengths and then relies on StartsWithName, which folds
 * both sides byte by byte through AsciiUpper. The two trimming functions change the caller's
 * string in place.
 */
#include "common/numberedit/tools.h"

#include <cmath>

namespace common::numberedit {

const extended CommonLogFactor = 1.0L / std::log(10.0L);
bool DigitsLeftToRight = true;

void TrimPChar(std::string& text)
{
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    size_t begin = 0;
    while (begin < end && text[begin] == ' ')
        ++begin;
    text = text.substr(begin, end - begin);
}

void TrimBracketSpaces(std::string& text)
{
    if (text.empty() || text[0] != '[')
        return;
    size_t blanks = 1;
    while (blanks < text.size() && text[blanks] == ' ')
        ++blanks;
    // For "[  ab  ]c" blanks has stopped at 3, so two characters go and "[ab  ]c" remains; last
    // then stops at 3 and the result is "[ab] ]c".
    text.erase(1, blanks - 1);
    const size_t close = text.find(']');
    if (close == std::string::npos)
        return;
    size_t last = close;
    while (last > 0 && text[last - 1] == ' ')
        --last;
    text[last] = ']';
}

int MinInt(int a, int b) { return a < b ? a : b; }

unsigned char AsciiUpper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    return StartsWithName(a, b);
}

bool StartsWithName(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (AsciiUpper(static_cast<unsigned char>(text[i])) != AsciiUpper(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace common::numberedit
