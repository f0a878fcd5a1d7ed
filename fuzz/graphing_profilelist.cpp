// Curvello's profile list read from ini text held in memory (a downloaded settings file): it
// always holds a profile, and every profile written and read again writes the same text.
// Password keys are renamed before the list is read: each one costs a full password hash, which
// would slow the run to a crawl; the verifier's own text form is read from the input instead.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphing/graph/profilelist.h"
#include "platform/rtl/rtl.h"

namespace {

// The profiles already written and read back, with the index they were written under, kept from
// run to run: the result depends on nothing else, and most of a mutated input's profiles are
// those of an input run before. A few dozen, replaced in turn (looking through more costs more
// than it saves).
struct tchecked {
    int n;
    graphing::tinstelobject profile;
};
std::vector<tchecked>& Checked()
{
    static std::vector<tchecked> checked;
    return checked;
}

bool CheckedBefore(const graphing::tinstelobject& p, int n)
{
    for (const tchecked& c : Checked())
        if (c.n == n && c.profile == p)
            return true;
    return false;
}

void RememberChecked(const graphing::tinstelobject& p, int n)
{
    static size_t next = 0;
    constexpr size_t Kept = 48;
    std::vector<tchecked>& checked = Checked();
    if (checked.size() < Kept)
        checked.push_back({n, p});
    else
        checked[next++ % Kept] = {n, p};
}

// Profile n written, read back and written again gives the same text. Read back equal, it
// writes the same text by itself (the writer reads nothing but the values); the second
// writing is needed only when the values differ (a not-a-number, say).
void CheckRoundTrip(const graphing::tinstelobject& p, int n)
{
    if (CheckedBefore(p, n))
        return;
    ini::IniFile first;
    p.SaveToIni(first, n);
    auto back = graphing::tinstelobject::CreateFromIni(first, n);
    if (!(*back == p)) {
        ini::IniFile second;
        back->SaveToIni(second, n);
        if (second.Text() != first.Text())
            std::abort();
    }
    RememberChecked(p, n);
}

}  // namespace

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
    for (int n = 0; n < list->Count(); ++n)
        CheckRoundTrip(list->Items(n), n);
    auto copy = list->CreateCopy();
    if (copy->Count() != list->Count())
        std::abort();
    return 0;
}
