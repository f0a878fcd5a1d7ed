// The ".gok" reader fed with any bytes. A newer version and a short or damaged file are the only
// refusals; what was read writes a version-1 file that reads back to the same pair and the same
// bytes, with the reserved words as read, and its pools read into numbers within their counts;
// then the window's first drawing of the pools, as balls and as bars.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fontapp_common.h"
#include "platform/stream/stream.h"
#include "stats/modules/devices/gok.h"
#include "stats/modules/devices/gokdraw.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tgok& g)
{
    stream::MemoryStream m;
    g.WriteToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace stats;
    stream::MemoryStream s(data, size);
    try {
        auto g = tgok::ReadFromStream(s);
        const auto once = Written(*g);
        stream::MemoryStream m(once);
        auto back = tgok::ReadFromStream(m);
        Check(m.Remaining() == 0);
        Check(back->SameFile(*g));
        Check(back->reservedpool == g->reservedpool && back->reservednormal == g->reservednormal &&
              back->reservedprop == g->reservedprop);
        Check(Written(*back) == once);
        Check(back->freq1.size() == back->distinct.size() && back->freq2.size() == back->distinct.size());
        Check(back->map1.size() == size_t(back->count1) && back->map2.size() == size_t(back->count2));
        for (int32_t k : back->map2) Check(k >= 0 && size_t(k) < back->distinct.size());
        Check(back->maxrelfreq >= 0 && back->maxrelfreq <= 1);

        fontapp_fuzz::EnsureApplication();
        tgoksizes sizes;
        sizes.pool1w = sizes.pool2w = 420;
        sizes.pool1h = sizes.pool2h = 300;
        tgokpictures pictures;
        for (bool bars : {false, true})
            if (tekenvaas(pictures, *back, tgokpage::pool, bars, true, sizes))
                Check(pictures.balls.places1.size() == back->numbertexts1.size());
    } catch (const newer_version_error&) {
    } catch (const stream::read_error&) {
    }
    return 0;
}
