// The ".boot" reader of the bootstrap fed with any bytes. A newer version and a short or damaged
// file are the only refusals; what was read writes a version-2 file that reads back to the same
// set-up and the same bytes, and every kind prepares, resamples and is drawn as the window first
// draws it without fault.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fontapp_common.h"
#include "platform/canvas/canvas.h"
#include "platform/stream/stream.h"
#include "stats/modules/resampling/boot.h"
#include "stats/modules/resampling/bootdraw.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tBoot& b)
{
    stream::MemoryStream m;
    b.WriteBootstrapStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tBoot> b;
    try {
        b = stats::tBoot::ReadBootstrapStream(s);
    } catch (const stats::newer_version_error&) {
        return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    const std::vector<uint8_t> once = Written(*b);
    stream::MemoryStream m(once);
    auto back = stats::tBoot::ReadBootstrapStream(m);
    Check(m.Remaining() == 0);
    Check(back->SameFile(*b));
    Check(Written(*back) == once);
    // Whatever was typed, each kind prepares and a resample stays within its records.
    for (int kind = 0; kind < 3; ++kind) {
        b->kind = kind;
        b->Prepare(false);
        if (b->HasValues(kind)) {
            b->DrawBootstrapResample(kind);
            Check(int(b->resampled.size()) == b->Slots(kind));
        }
        fontapp_fuzz::EnsureApplication();
        canvas::tbitmap picture(600, 250);
        stats::tbootrun run;
        stats::tekendotplot(*b, run, picture.Canvas());
        stats::tekenshuffle(*b, run, picture.Canvas());
        stats::tekensample(*b, run, picture.Canvas());
    }
    return 0;
}
