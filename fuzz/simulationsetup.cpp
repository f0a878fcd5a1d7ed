// The random-numbers window's set-up reader (".SIM") fed with any bytes. A newer version and a
// short or damaged file are the only refusals, and a refused read leaves the set-up alone; what
// was read writes a version-6 file that reads back to the same set-up and the same bytes. Both
// editions read every input: Tabulon's and the Classic's, whose file ends before the triangular
// and hypergeometric settings.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "classic/app/edition.h"
#include "platform/stream/stream.h"
#include "stats/app/edition.h"
#include "stats/app/simulationsetup.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tsimulatie& r)
{
    stream::MemoryStream m;
    stats::WriteSimulationSetup(r, m);
    return m.Bytes();
}

// The version-6 number list holds lines of at most 32767 characters; older files may hold more.
bool FitsVersionSix(const stats::tsimulatie& r)
{
    for (const std::string& line : r.numberlist)
        if (line.size() > 32767)
            return false;
    return true;
}

void ReadBack(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    stats::tsimulatie setup;
    setup.filename = "kept";
    const stats::tsimulatie before = setup;
    try {
        stats::ReadSimulationSetup(setup, s);
    } catch (const stats::newer_version_error&) {
        Check(setup == before);
        return;
    } catch (const stream::read_error&) {
        Check(setup == before);
        return;
    }
    Check(setup.filename == "kept");
    const std::vector<uint8_t> once = Written(setup);
    stream::MemoryStream m(once);
    stats::tsimulatie back;
    back.filename = "kept";
    stats::ReadSimulationSetup(back, m);
    Check(m.Remaining() == 0);
    Check(Written(back) == once);
    if (FitsVersionSix(setup))
        Check(back == setup);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const stats::tedition tabulon;
    static const stats::tedition classicEdition = classic::ClassicEdition();
    for (const stats::tedition* e : {&tabulon, &classicEdition}) {
        stats::SetEdition(*e);
        ReadBack(data, size);
    }
    return 0;
}
