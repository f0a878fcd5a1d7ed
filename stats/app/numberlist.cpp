/*
 * Reads typed lists of numbers in two passes. The first pass cleans the lines of each list and
 * counts their words; the second takes the collected lines word by word through ReadNextNumber.
 * Because the counts are fixed before anything is read, comparing them with the number of values
 * shows that a word failed, while the values read so far stay available.
 */
#include "stats/app/numberlist.h"

#include <algorithm>

#include "stats/app/numbertext.h"

namespace stats {

std::string CleanListLine(const std::string& text) {
    std::string s = rtl::Trim(text);
    for (char& c : s)
        if (c == '\t' || c == '"' || c == '\'' || c == ';') c = ' ';
    s = rtl::Trim(s);
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out.push_back(c);
    return out;
}

int tnumberlist::Counted() const {
    int n = 0;
    for (int c : counted) n += c;
    return n;
}

std::vector<std::string> CleanNumberListLines(const std::vector<std::string>& lines, bool keepletterlines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string s = keepletterlines ? CleanListLine(line) : CleanNumberListText(line);
        if (!s.empty()) out.push_back(std::move(s));
    }
    return out;
}

tnumberlist ReadNumberLists(const std::vector<const std::vector<std::string>*>& lists, bool keepletterlines) {
    tnumberlist r;
    std::vector<std::string> collected;
    for (const std::vector<std::string>* list : lists) {
        int words = 0;
        for (std::string& s : CleanNumberListLines(*list, keepletterlines)) {
            // Cleaning leaves single blanks between words, so the words are the blanks plus one:
            // "3 4 5" holds two blanks and counts as 3.
            words += 1 + int(std::count(s.begin(), s.end(), ' '));
            collected.push_back(std::move(s));
        }
        r.counted.push_back(words);
    }
    for (const std::string& line : collected) {
        const int last = int(line.size());
        int pos = 1;
        while (pos <= last) {
            std::string word;
            extended value = 0;
            int decimals = 0;
            // Later lines are still read. With keepletterlines, the lines "1 x 3" and "4" count
            // four words but give only 1 and 4, so ok becomes false below.
            if (!ReadNextNumber(line, last, pos, word, value, decimals)) break;  // the rest of the line is lost
            r.values.push_back(value);
            r.texts.push_back(word);
            r.decimals.push_back(decimals);
            r.maxdecimals = std::max(r.maxdecimals, decimals);
        }
    }
    if (int(r.values.size()) < r.Counted()) {
        r.ok = false;
        r.errortext = WrongNumberInList;
    }
    return r;
}

}  // namespace stats
