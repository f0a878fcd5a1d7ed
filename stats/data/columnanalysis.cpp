/*
 * Guesses a kind for each column of an imported sheet and builds a data set from the cells.
 * AnalyseSheetColumns fills the shared PollColumns with one AnalyseColumn record per column.
 * BuildSheetDataSet takes such records, whose kinds and list orders may have been changed since,
 * and converts every cell by them. A label's number and an option's code come from its position in
 * the record's list, so the same order must hold while variables are defined and cells are
 * converted.
 */
#include "stats/data/columnanalysis.h"

#include <algorithm>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"

namespace stats {

namespace {

// Each value strikes out the number kinds it does not fit, and a struck kind does not come back.
// The multiple-response kind is absent here because only a comma in a value adds it.
constexpr int KindsAtStart = KindInteger | KindReal | KindText | KindLabels;
// Options are lettered from this position of the answer codes ("A").
constexpr size_t FirstOptionCode = 10;

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void AddNew(std::vector<std::string>& list, const std::string& text) {
    if (!Contains(list, text)) list.push_back(text);
}

bool IsInteger(const std::string& text, int32_t& value) { return rtl::TryStrToInt(text, value); }

bool IsReal(const std::string& text, extended& value) {
    std::string error;
    return TextToReal(text, value, error);
}

}  // namespace

std::vector<std::string> SplitCommaText(const std::string& text) {
    std::vector<std::string> pieces;
    size_t from = 0;
    // Runs once more than there are commas, so an empty text gives one empty piece and "A,,B"
    // gives three pieces.
    for (;;) {
        const size_t comma = text.find(',', from);
        pieces.push_back(rtl::Trim(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return pieces;
}

std::unique_ptr<Tpoll> AnalyseColumn(const std::string& header, const std::vector<std::string>& values) {
    auto p = std::make_unique<Tpoll>();
    p->header = header;
    p->possiblekinds = KindsAtStart;
    int filled = 0;
    for (const std::string& text : values) {
        // Empty cells neither rule out a kind nor count as filled.
        if (text.empty()) continue;
        bool number = false;
        if (p->possiblekinds & KindInteger) {
            int32_t i = 0;
            if (IsInteger(text, i))
                number = true;
            else
                p->possiblekinds &= ~KindInteger;
        }
        if (p->possiblekinds & KindReal) {
            extended x = 0;
            if (IsReal(text, x))
                number = true;
            else
                p->possiblekinds &= ~KindReal;
        }
        // A comma adds the multiple-response kind even when the text also reads as a number; the
        // choice below still puts a surviving number kind first.
        if (text.find(',') != std::string::npos) {
            p->possiblekinds |= KindAnswerSet;
            for (const std::string& piece : SplitCommaText(text)) AddNew(p->items, piece);
        } else if (!number) {
            AddNew(p->items, text);
        }
        AddNew(p->values, text);
        ++filled;
    }
    const int k = p->possiblekinds;
    // The order of these tests decides. "3", "abc", "abc" loses both number kinds at "abc" and has
    // 2 distinct values in 3 filled cells, so it becomes labels; "3", "abc" has no repeat and
    // becomes text. More than 14 distinct values give text even with repeats, and 30 or more items
    // rule out multiple response.
    if (filled == 0 || (k & KindInteger))
        p->chosenkind = KindInteger;
    else if (k & KindReal)
        p->chosenkind = KindReal;
    else if ((k & KindAnswerSet) && p->items.size() < 30)
        p->chosenkind = KindAnswerSet;
    else if (p->values.size() > 14)
        p->chosenkind = KindText;
    else if (int(p->values.size()) < filled)
        p->chosenkind = KindLabels;
    else
        p->chosenkind = KindText;
    // Sorted by character code, so "10" comes before "9" and capitals before small letters. These
    // positions are the initial label numbers and option codes.
    std::sort(p->values.begin(), p->values.end());
    std::sort(p->items.begin(), p->items.end());
    return p;
}

void AnalyseSheetColumns(const tsheetcells& sheet) {
    PollColumns.clear();
    const int rows = sheet.RowCount();
    // Also keeps rows - 1 below from going negative and turning into a huge reserve.
    if (rows == 0) return;
    for (int col = 0; col < sheet.colcount; ++col) {
        std::vector<std::string> values;
        values.reserve(size_t(rows - 1));
        for (int row = 1; row < rows; ++row) values.push_back(sheet.Cell(col, row));
        PollColumns.push_back(AnalyseColumn(sheet.Cell(col, 0), values));
    }
}

bool KindHasOrderedList(int kind) { return kind == KindLabels || kind == KindAnswerSet; }

std::vector<std::string> ColumnValueList(const Tpoll& poll, const tsheetcells& sheet, int col) {
    // Taken from the record rather than the cells, so that the list shows the order that will be
    // numbered or lettered.
    if (poll.chosenkind == KindLabels) return poll.values;
    if (poll.chosenkind == KindAnswerSet) return poll.items;
    std::vector<std::string> list;
    for (int row = 1; row < sheet.RowCount(); ++row) {
        const std::string& text = sheet.Cell(col, row);
        int32_t i = 0;
        extended x = 0;
        if (poll.chosenkind == KindInteger && !IsInteger(text, i))
            list.push_back("*");
        else if (poll.chosenkind == KindReal && !IsReal(text, x))
            list.push_back("*");
        else
            list.push_back(text);
    }
    return list;
}

// With 63 codes or more this is 53: positions 10 to 62.
int MaxImportOptions() { return int(std::min<size_t>(63, AnswerCodes.size()) - FirstOptionCode); }

std::unique_ptr<tsetup> BuildSheetDataSet(const tsheetcells& sheet, const std::vector<std::unique_ptr<Tpoll>>& polls,
                                          std::string& error) {
    const int columns = std::min(sheet.colcount, int(polls.size()));
    // All columns are checked before anything is built, so a refusal leaves no partial data set.
    // The check also keeps the AnswerCodes positions used below within range.
    for (int col = 0; col < columns; ++col) {
        const Tpoll& p = *polls[size_t(col)];
        if (p.chosenkind == KindAnswerSet && int(p.items.size()) > MaxImportOptions()) {
            error = "Column " + p.header + " has more than " + std::to_string(MaxImportOptions()) +
                    " different answers for a multiple-response variable";
            return nullptr;
        }
    }
    auto ds = NewDataSet();
    // The blank case from NewDataSet fits a record without variables; ResetBlankCase makes a new
    // one once the layout is known.
    ds->cases->blank.reset();
    for (int col = 0; col < columns; ++col) {
        const Tpoll& p = *polls[size_t(col)];
        const int16_t kind = p.chosenkind == KindNone ? KindInteger : p.chosenkind;
        tvariabele& v = ds->variables->Add(tvariabele::Create(p.header, kind));
        if (kind == KindAnswerSet) {
            for (size_t j = 0; j < p.items.size(); ++j) {
                auto o = tmultipunt::Create();
                o->code = AnswerCodes[FirstOptionCode + j];
                o->text = p.items[j];
                v.options().Add(std::move(o));
            }
        } else if (kind == KindLabels) {
            for (size_t j = 0; j < p.values.size(); ++j) {
                auto l = tlabelrec::Create();
                // Labels count from 1, and the cell conversion below adds the same 1 to the
                // position it finds.
                l->value = int32_t(j + 1);
                l->text = p.values[j];
                v.labels().Add(std::move(l));
            }
        }
    }
    // All variables must be in the list by now: the layout sets their places in the record, the
    // blank case is built to that layout, and AddCase copies the blank case.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);

    // One holder serves all cells: each branch sets the field of its own kind, and SetCaseValue
    // reads no other.
    tgegrecord holder;
    for (int row = 1; row < sheet.RowCount(); ++row) {
        tpersoon& c = AddCase(*ds);
        for (int col = 0; col < columns; ++col) {
            const Tpoll& p = *polls[size_t(col)];
            tvariabele& v = (*ds->variables)[col];
            const std::string& text = sheet.Cell(col, row);
            switch (v.kind) {
                case KindInteger: {
                    int32_t i = 0;
                    holder.intvalue = IsInteger(text, i) ? i : MissingInteger;
                    break;
                }
                case KindReal: {
                    extended x = 0;
                    holder.realvalue = IsReal(text, x) ? x : MissingReal;
                    break;
                }
                case KindAnswerSet: {
                    std::string letters;
                    // With items "blue", "green", "red", the cell "red, blue" finds positions 2
                    // and 0 and collects the codes at 12 and 10.
                    for (const std::string& item : SplitCommaText(text)) {
                        auto at = std::find(p.items.begin(), p.items.end(), item);
                        if (at == p.items.end())
                            letters.clear();
                        else
                            letters += AnswerCodes[FirstOptionCode + size_t(at - p.items.begin())];
                    }
                    holder.answers = 0;
                    TextToAnswerSet(letters, holder.answers);
                    break;
                }
                case KindLabels: {
                    auto at = std::find(p.values.begin(), p.values.end(), text);
                    // AnalyseColumn leaves empty texts out of the values, so an empty cell is not
                    // found and becomes missing.
                    holder.intvalue = at == p.values.end() ? MissingInteger : int32_t(at - p.values.begin() + 1);
                    break;
                }
                default:
                    if (text.empty())
                        holder.textvalue.reset();
                    else
                        holder.textvalue = text.substr(0, MaxImportText);
                    break;
            }
            SetCaseValue(*ds, v, c, holder);
        }
    }
    for (tvariabele& v : *ds->variables) v.summaryvalid = false;
    // SetCaseValue marks the data set as changed for every cell, so the flag can be cleared only
    // after the last one.
    ds->changed = false;
    return ds;
}

}  // namespace stats
