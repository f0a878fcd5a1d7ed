/*
 * Converts clipboard text to table cells and back. PastedText prepares the raw text, and
 * ReadPastedCells splits it, feeding AddField and EndRow of tpastedcells, whose offsets RowWidth
 * and Field later read. Fields belong to a row once EndRow closes it. tcopiedcells writes the
 * opposite direction and quotes just what the reader would otherwise split or unquote.
 */
#include "common/records/pastedcells.h"

#include <algorithm>

#include "platform/codec/codec.h"

namespace common {

size_t tpastedcells::RowWidth(size_t row) const {
    if (row >= rowStarts_.size()) return 0;
    // The last closed row runs to the end of all fields, so fields of a row still being built
    // would be counted in it.
    const size_t next = row + 1 < rowStarts_.size() ? rowStarts_[row + 1] : ends_.size();
    return next - rowStarts_[row];
}

std::string_view tpastedcells::Field(size_t col, size_t row) const {
    if (col >= RowWidth(row)) return {};
    const size_t i = rowStarts_[row] + col;
    // A field starts where the previous one ends: "ab" and "c" are stored as "abc" with ends 2 and
    // 3. The returned view points into text_, so adding fields can invalidate it.
    const size_t from = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(from, ends_[i] - from);
}

void tpastedcells::AddField(std::string_view field) {
    text_ += field;
    ends_.push_back(uint32_t(text_.size()));
}

void tpastedcells::EndRow() {
    rowStarts_.push_back(uint32_t(open_));
    width_ = std::max(width_, ends_.size() - open_);
    open_ = ends_.size();
}

std::string PastedText(std::string_view utf8) {
    static constexpr struct {
        std::string_view from;
        char to;
    } plain[] = {
        {"\xE2\x88\x92", '-'},  // minus sign
        {"\xC2\xA0", ' '},      // no-break space
        {"\xE2\x80\x87", ' '},  // figure space
        {"\xE2\x80\x89", ' '},  // thin space
        {"\xE2\x80\xAF", ' '},  // narrow no-break space
    };
    std::string text;
    text.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        // Each sequence in the table starts with 0xC2 or 0xE2, so plain ASCII and continuation
        // bytes skip the search.
        if (uint8_t(utf8[i]) >= 0xC2)
            for (const auto& p : plain)
                if (utf8.substr(i, p.from.size()) == p.from) {
                    text.push_back(p.to);
                    i += p.from.size();
                    replaced = true;
                    break;
                }
        if (!replaced) text.push_back(utf8[i++]);
    }
    return codec::FromUtf8(text);
}

tpastedcells ReadPastedCells(std::string_view text) {
    tpastedcells cells;
    // The final line end belongs to the last row.
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
    // Separators are dropped and quoting only shrinks, so the fields never need more than this.
    cells.Reserve(text.size());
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
            // Unclosed, the collected text is dropped and the quote is read again below as an
            // ordinary character; atFieldStart is already false, so the rest is plain too.
            if (closed) {
                field += quoted;
                i = j;
                continue;
            }
        }
        atFieldStart = false;
        if (ch == '\t') {
            cells.AddField(field);
            field.clear();
            atFieldStart = true;
            ++i;
        } else if (ch == '\r' || ch == '\n') {
            cells.AddField(field);
            field.clear();
            cells.EndRow();
            atFieldStart = true;
            i += ch == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
        } else {
            field.push_back(ch);
            ++i;
        }
    }
    // No separator follows the last field, so it and its row are closed here.
    cells.AddField(field);
    cells.EndRow();
    return cells;
}

void tcopiedcells::AddField(std::string_view field) {
    // A flag is needed because the first field may be empty: "" and "x" must give a tab before the
    // x.
    if (rowStarted_) text_ += '\t';
    rowStarted_ = true;
    // A quote further in, as in 5" pipe, needs no quoting, since the reader treats a quote
    // specially only at the field's start.
    if (field.find_first_of("\t\r\n") == std::string_view::npos && !field.starts_with('"')) {
        text_ += field;
        return;
    }
    text_ += '"';
    for (const char ch : field) {
        if (ch == '"') text_ += '"';
        text_ += ch;
    }
    text_ += '"';
}

void tcopiedcells::EndRow() {
    text_ += "\r\n";
    rowStarted_ = false;
}

}  // namespace common
