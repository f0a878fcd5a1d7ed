// The ".roll" reader of the randomisation test fed with any bytes. A newer version and a short or
// damaged file are the only refusals; what was read writes a version-2 file that reads back to
// the same set-up and the same bytes, and prepares and is drawn as the window first draws it (the
// dot plots, and the pool of a run) without fault.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fontapp_common.h"
#include "platform/canvas/canvas.h"
#include "platform/stream/stream.h"
#include "stats/modules/resampling/randomtestdraw.h"
#include "stats/modules/resampling/roll.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tRoll& r)
{
    stream::MemoryStream m;
    r.WriteRandomisationTestStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tRoll> r;
    try {
        r = stats::tRoll::ReadRandomisationTestStream(s);
    } catch (const stats::newer_version_error&) {
        return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    const std::vector<uint8_t> once = Written(*r);
    stream::MemoryStream m(once);
    auto back = stats::tRoll::ReadRandomisationTestStream(m);
    Check(m.Remaining() == 0);
    Check(back->SameFile(*r));
    Check(Written(*back) == once);
    // Whatever was typed, preparing and a reallocation stay within the records.
    r->PrepareRandomisationTest(false);
    if (r->Complete()) r->DrawRandomAllocation();
    fontapp_fuzz::EnsureApplication();
    canvas::tbitmap picture(600, 250);
    stats::trandomtestrun run;
    for (bool running : {false, true}) {
        run.running = running;
        stats::tekendotplot(*r, run, picture.Canvas());
        stats::tekenshuffle(*r, run, picture.Canvas());
        stats::tekensample(*r, run, picture.Canvas());
    }
    return 0;
}
