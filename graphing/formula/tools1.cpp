/*
 * Cleans up number texts, bracketed names and NUL-terminated bytes by plain character scans, each
 * function independent of the others.
 */
#include "graphing/formula/tools1.h"

#include "platform/rtl/rtl.h"

namespace graphing {

std::string DropTrailingZeros(const std::string& text)
{
    // Without a separator the zeros carry value: "100" must not become "1".
    if (text.find(rtl::DecimalSeparator()) == std::string::npos)
        return text;
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == rtl::DecimalSeparator())
        s.pop_back();
    return s;
}

void NormalizeBracketName(std::string& text)
{
    if (text.empty() || text[0] != '[')
        return;
    size_t i = 1;
    while (i < text.size() && text[i] == ' ')
        ++i;
    text.erase(1, i - 1);
    // Searched only after the erase has shifted positions: "[ a ]" is now "[a ]", so close is 3.
    const size_t close = text.find(']');
    // An unclosed name has still lost its leading blanks.
    if (close == std::string::npos)
        return;
    size_t b = close;
    while (b > 1 && text[b - 1] == ' ')
        --b;
    text.erase(b, close - b);
}

std::string CText(std::string_view text)
{
    const size_t nul = text.find('\0');
    return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}

}  // namespace graphing
