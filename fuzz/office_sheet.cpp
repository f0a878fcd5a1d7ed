// Spreadsheet files from anywhere (the data table's spreadsheet import): the first byte picks the
// reader (xlsx, ods, csv, or the one the content calls for), the rest is the file. read_error is
// the only outcome bad bytes may have; a sheet that was read is a whole block of trimmed texts
// within the sizes a sheet can have.
#include <cstdint>
#include <cstdlib>

#include "platform/office/sheetreader.h"
#include "platform/stream/stream.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t* file = data + 1;
    const size_t n = size - 1;
    try {
        office::tsheetformat format;
        switch (data[0] % 4) {
            case 0: format = office::tsheetformat::Xlsx; break;
            case 1: format = office::tsheetformat::Ods; break;
            case 2: format = office::tsheetformat::Csv; break;
            default: format = office::SheetFormatOf(file, n); break;
        }
        const office::tsheetrange r = office::ReadSheet(file, n, format);
        Check(r.rowcount >= 0 && r.colcount >= 0 && r.firstrow >= 0 && r.firstcol >= 0);
        Check(r.firstrow + r.rowcount <= 1048576 && r.firstcol + r.colcount <= 16384);
        Check(r.texts.size() == size_t(r.rowcount) * size_t(r.colcount));
        Check(r.texts.size() <= office::MaxSheetCells);
        Check((r.rowcount == 0) == (r.colcount == 0));
        for (const std::string& t : r.texts)
            Check(t.empty() || (static_cast<unsigned char>(t.front()) > ' ' && static_cast<unsigned char>(t.back()) > ' '));
    } catch (const stream::read_error&) {
    }
    return 0;
}
