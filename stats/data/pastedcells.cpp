#include "stats/data/pastedcells.h"

#include <algorithm>

namespace stats {

size_t tpastedcells::Width() const {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    return w;
}

const std::string& tpastedcells::Field(size_t col, size_t row) const {
    static const std::string empty;
    if (row >= rows.size() || col >= rows[row].size()) return empty;
    return rows[row][col];
}

tpastedcells ReadPastedCells(std::string_view text) {
    tpastedcells cells;
    // The final line end belongs to the last row.
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
    std::vector<std::string> row;
    std::string field;
    size_t i = 0;
    const size_t n = text.size();
    bool atFieldStart = true;
    while (i < n) {
        const char ch = text[i];
        if (atFieldStart && ch == '"') {
            // A quoted field: up to the quote that is not doubled. What follows the closing quote
            // up to the next separator is kept, so that a stray quote loses nothing; a quote that
            // is never closed is an ordinary character, or it would swallow the rest of the text.
            std::string quoted;
            size_t j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == '"') {
                    if (j + 1 < n && text[j + 1] == '"') {
                        quoted.push_back('"');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                quoted.push_back(text[j++]);
            }
            atFieldStart = false;
            if (closed) {
                field += quoted;
                i = j;
                continue;
            }
        }
        atFieldStart = false;
        if (ch == '\t') {
            row.push_back(std::move(field));
            field.clear();
            atFieldStart = true;
            ++i;
        } else if (ch == '\r' || ch == '\n') {
            row.push_back(std::move(field));
            field.clear();
            cells.rows.push_back(std::move(row));
            row.clear();
            atFieldStart = true;
            i += ch == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
        } else {
            field.push_back(ch);
            ++i;
        }
    }
    row.push_back(std::move(field));
    cells.rows.push_back(std::move(row));
    return cells;
}

}  // namespace stats
