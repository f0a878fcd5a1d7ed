// Curvello's profile list read from ini text held in memory (a downloaded settings file): it
// always holds a profile, and every profile written and read again writes the same text.
// Password keys are renamed before the list is read: each one costs a full password hash, which
// would slow the run to a crawl; the verifier's own text form is read from the input instead.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphing/graph/profilelist.h"
#include "platform/rtl/rtl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    common::tpasswordverifier verifier;
    verifier.TakeStoredText(text);
    const std::string lower = rtl::LowerCase(text);
    for (size_t at = lower.find("wachtwoord"); at != std::string::npos; at = lower.find("wachtwoord", at + 1))
        text[at] = '_';

    auto list = graphing::tinstellijst::CreateFromText(text);
    if (list->Count() < 1 || list->HasPassword())
        std::abort();
    for (int n = 0; n < list->Count(); ++n) {
        ini::IniFile first;
        list->Items(n).SaveToIni(first, n);
        auto back = graphing::tinstelobject::CreateFromIni(first, n);
        ini::IniFile second;
        back->SaveToIni(second, n);
        if (second.Text() != first.Text())
            std::abort();
    }
    auto copy = list->CreateCopy();
    if (copy->Count() != list->Count())
        std::abort();
    return 0;
}
