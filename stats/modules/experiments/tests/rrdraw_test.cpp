// The answers chart of the randomized-response window: the bars drawn once when an experiment's
// answers are all in (a fast run), with those near the axis on the way, are the picture the bars
// drawn after every answer leave.
#include "stats/modules/experiments/rrdraw.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/rtl/rtl.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// The pixels two pictures differ in.
int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

TEST(RandomizedResponseChart, BarsDrawnOnceAnExperimentAreThoseDrawnAfterEveryAnswer) {
    struct tsize {
        int width, height;
    };
    for (const tsize size : {tsize{420, 300}, tsize{900, 640}, tsize{200, 120}})
        for (const int32_t n : {1, 2, 7, 30, 100, 333, 1000, 2500, 12000}) {
            std::vector<QImage> pictures[2];
            for (int once = 0; once < 2; ++once) {
                trrsimulation m;
                m.settings.N = n;
                m.settings.a = n % 2 ? 0.45L : 0.1L;
                m.Start();
                canvas::tbitmap b(size.width, size.height);
                trrchart v;
                LayoutRRChart(m, v, b.Canvas(), b.Width(), b.Height());
                rtl::SetRandSeed(uint32_t(5014 + n));
                for (int experiment = 1; experiment <= 3; ++experiment) {
                    m.d = 0;
                    DrawRRChart(m, v, b.Canvas(), experiment);
                    bool done = false;
                    while (!done) {
                        done = m.AskOne();
                        if (!once || RRBarsNearTheAxis(m, v)) DrawRRBars(m, v, b.Canvas());
                    }
                    if (once) DrawRRBars(m, v, b.Canvas());
                    pictures[once].push_back(b.Image().copy());
                }
            }
            for (size_t e = 0; e < pictures[0].size(); ++e)
                EXPECT_EQ(Differing(pictures[0][e], pictures[1][e]), 0)
                    << n << " answers, experiment " << e + 1 << ", " << size.width << " x " << size.height;
        }
}

}  // namespace
}  // namespace stats
