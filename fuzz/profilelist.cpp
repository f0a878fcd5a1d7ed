// The statistics program's profile list read from ini text held in memory (a downloaded settings
// file), by Tabulon and by Tabulon Classic: it always holds a profile unless the count is
// negative, every profile written and read again is the same profile, and saving the list into
// the text and reading it back gives the same list.
// Password keys are renamed before the list is read: each one costs a full password hash, which
// would slow the run to a crawl.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classic/app/edition.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"

namespace {

void ReadBackEqual(const std::string& text) {
    stats::tinstellijst list;
    list.ReadFromIni(ini::IniFile::FromText(text));
    for (int n = 0; n < list.Count(); ++n) {
        ini::IniFile first;
        list.Items(n).SaveToIni(first, n);
        auto back = stats::tinstelobject::CreateFromIni(first, n);
        if (!(*back == list.Items(n))) std::abort();
    }
    // The whole list saved into the text it came from, as the settings window saves it.
    ini::IniFile file = ini::IniFile::FromText(text);
    file.WriteString("ALGEMEEN", "wachtwoord", "");
    file.WriteInteger("ALGEMEEN", "aantal", list.Count());
    for (int n = 0; n < list.Count(); ++n) list.Items(n).SaveToIni(file, n);
    stats::tinstellijst again;
    again.ReadFromIni(ini::IniFile::FromText(file.Text()));
    if (again.Count() != (list.Count() == 0 ? 1 : list.Count())) std::abort();
    for (int n = 0; n < list.Count(); ++n)
        if (!(again.Items(n) == list.Items(n))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string lower = rtl::LowerCase(text);
    for (size_t at = lower.find("wachtwoord"); at != std::string::npos; at = lower.find("wachtwoord", at + 1))
        text[at] = '_';
    static const stats::tedition tabulon;
    static const stats::tedition classicEdition = classic::ClassicEdition();
    for (const stats::tedition* e : {&tabulon, &classicEdition}) {
        stats::SetEdition(*e);
        ReadBackEqual(text);
    }
    return 0;
}
