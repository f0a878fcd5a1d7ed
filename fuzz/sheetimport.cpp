// The spreadsheet import's column analysis and data-set build fed with any cell texts: the first
// byte gives the number of columns, the second chooses kinds over the guesses, the rest are
// cells separated by newlines. The build gives one variable per column and one case per value
// row, or refuses a multiple-response column with too many items; every cell then reads back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stats/data/columnanalysis.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    using namespace stats;
    tsheetcells sheet;
    sheet.colcount = 1 + data[0] % 8;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    size_t from = 0;
    for (;;) {
        const size_t end = text.find('\n', from);
        sheet.cells.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    sheet.cells.resize(size_t(sheet.RowCount()) * size_t(sheet.colcount));
    AnalyseSheetColumns(sheet);
    if (sheet.RowCount() == 0) {
        Check(PollColumns.empty());
        return 0;
    }
    Check(int(PollColumns.size()) == sheet.colcount);
    static const int16_t kinds[5] = {KindInteger, KindReal, KindAnswerSet, KindText, KindLabels};
    for (size_t i = 0; i < PollColumns.size(); ++i) {
        Tpoll& p = *PollColumns[i];
        Check(p.chosenkind != KindNone);
        if (data[1] >> (i % 8) & 1) p.chosenkind = kinds[(data[1] + i) % 5];
        (void)ColumnValueList(p, sheet, int(i));
    }
    std::string error;
    auto ds = BuildSheetDataSet(sheet, PollColumns, error);
    if (!ds) {
        Check(!error.empty());
        return 0;
    }
    Check(ds->variables->Count() == sheet.colcount);
    Check(ds->cases->Count() == sheet.RowCount() - 1);
    for (const tpersoon& c : *ds->cases)
        for (const tvariabele& v : *ds->variables) {
            bool nottext = false, asnumber = false;
            const std::string shown = CaseValueText(ds.get(), &v, &c, nottext, asnumber);
            if (IsTextKind(v.kind)) Check(shown.size() <= MaxImportText);
        }
    PollColumns.clear();
    return 0;
}
