// The ".ball" and ".spin" readers fed with any bytes. A newer version and a short or damaged file
// are the only refusals; what was read writes a version-2 file that reads back to the same set-up
// and the same bytes, is drawn as the window draws it when it opens (the pool, the disc), and its
// number list and a draw stay within the pool.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QFont>
#include <QImage>

#include "fuzz/fontapp_common.h"
#include "platform/stream/stream.h"
#include "stats/modules/devices/pool.h"
#include "stats/modules/devices/pooldraw.h"
#include "stats/modules/devices/poolrun.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

template <class T, class W>
std::vector<uint8_t> Written(const T& t, W write)
{
    stream::MemoryStream m;
    (t.*write)(m);
    return m.Bytes();
}

// What the window's set-up page draws of a pool that was read, on either page.
void DrawOpened(stats::tball& b)
{
    fontapp_fuzz::EnsureApplication();
    static QImage picture(300, 240, QImage::Format_RGB32);
    for (const bool colours : {true, false}) {
        if (!colours && !b.PrepareBallValues()) continue;
        if (colours) b.RebuildCumulative();
        stats::tpoolslots places;
        places.radius = stats::PoolBallRadius(b, colours, QFont());
        stats::RandomPoolPositions(places, b, colours, picture.width(), picture.height(), true);
        stats::DrawPool(picture, b, colours, places);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace stats;
    {
        stream::MemoryStream s(data, size);
        try {
            auto b = tball::ReadBallPoolStream(s);
            const auto once = Written(*b, &tball::WriteBallPoolStream);
            stream::MemoryStream m(once);
            auto back = tball::ReadBallPoolStream(m);
            Check(m.Remaining() == 0);
            Check(back->SameFile(*b));
            Check(Written(*back, &tball::WriteBallPoolStream) == once);
            Check(b->ballsatatime >= 0 && b->ballsatatime <= LargestBallsAtATime);
            DrawOpened(*b);
            if (b->ballsatatime > 0 && b->ballsatatime <= 50) {
                tpoolrun run;
                run.MakeResults(*b, b->colourmode, "CB");
                if (run.DrawExperiment(*b))
                    for (int i = 0; i < b->ballsatatime && b->colourmode; ++i)
                        Check(b->colours[size_t(b->drawnindex[size_t(i)])].count > 0);
            }
        } catch (const newer_version_error&) {
        } catch (const stream::read_error&) {
        }
    }
    stream::MemoryStream s(data, size);
    try {
        auto p = tspinner::ReadSpinnerStream(s);
        const auto once = Written(*p, &tspinner::WriteSpinnerStream);
        stream::MemoryStream m(once);
        auto back = tspinner::ReadSpinnerStream(m);
        Check(m.Remaining() == 0);
        Check(back->SameSpinnerFile(*p));
        fontapp_fuzz::EnsureApplication();
        static QImage disc(240, 240, QImage::Format_RGB32);
        for (int page = 0; page < 3; ++page) DrawDisc(disc, *p, page);
    } catch (const newer_version_error&) {
    } catch (const stream::read_error&) {
    }
    return 0;
}
