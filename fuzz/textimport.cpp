// The text import fed with any bytes: the first byte chooses the separators and whether the first
// line holds names, the rest are the lines. A fault is the only refusal; a data set read has one
// case per data line, whole-number, real or text columns, and every cell readable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/records/textlines.h"
#include "stats/data/textimport.h"
#include "stats/data/variable.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char chars[6] = {';', ',', '"', '\'', ' ', '\t'};
    std::string separators;
    for (int i = 0; i < 6; ++i)
        if (data[0] >> i & 1) separators += chars[i];
    const bool firstnames = (data[0] & 0x40) != 0;
    const std::vector<std::string> lines =
        common::SplitTextLines(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::unique_ptr<stats::tsetup> ds;
    try {
        ds = stats::ReadSeparatedLines(lines, separators, "-", firstnames);
    } catch (const std::exception&) {
        return 0;
    }
    Check(ds != nullptr);
    Check(ds->cases->Count() <= int(lines.size()));
    for (const stats::tvariabele& v : *ds->variables)
        Check(v.kind == stats::KindInteger || v.kind == stats::KindReal || v.kind == stats::KindText);
    for (const stats::tpersoon& c : *ds->cases)
        for (const stats::tvariabele& v : *ds->variables) {
            bool nottext = false, asnumber = false;
            (void)stats::CaseValueText(ds.get(), &v, &c, nottext, asnumber);
        }
    return 0;
}
