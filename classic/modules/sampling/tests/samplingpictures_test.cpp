// The Classic sampling pictures cleared through what the picture before left white: step after
// step of a run, each picture as one drawn on a bitmap cleared whole, and the white it keeps is
// white; a bitmap drawn on otherwise, or resized, is cleared whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "classic/app/edition.h"
#include "classic/modules/sampling/samplingpictures.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "testsupport/guiapp.h"

namespace classic {
namespace {

using stats::tdistsampling;

// The same pixels, alpha bytes too.
bool SameBits(const QImage& a, const QImage& b) {
    // The format must match before the rows are compared, since the comparison below counts four
    // bytes to a pixel.
    if (a.size() != b.size() || a.format() != b.format()) return false;
    // Rows are compared one at a time because a scan line may end in padding bytes that are not
    // part of the picture.
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0) return false;
    return true;
}

// Right and Bottom are exclusive, so an empty rectangle passes without a pixel being read. A pixel
// counts as white only when its alpha byte is full too.
bool AllWhite(const QImage& image, const rtl::TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = r.Left; x < r.Right; ++x)
            if (line[x] != 0xFFFFFFFFu) return false;
    }
    return true;
}

// The cases below fill these fields by position, so a new field belongs at the end or every case
// must be revised.
struct tcase {
    const char* name;
    int kind = classickind::Normal;
    int n = 1000;
    bool samplebars = false, boxplot = false, distbars = false, curve = false, zoom = false, marks = true;
};

class ClassicPictures : public ::testing::TestWithParam<tcase> {
protected:
    // The edition is program-wide and goes back to the default in TearDown. The fixed seed gives
    // each case the same samples on every run.
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        rtl::SetRandSeed(159);
    }
    void TearDown() override { stats::SetEdition(stats::tedition()); }
};

// Each picture is drawn twice from the same model: on a bitmap whose tblankarea is carried from
// step to step, and on a reference drawn without one. The two must agree after every drawing.
TEST_P(ClassicPictures, ClearingOnlyWhatWasDrawnGivesTheSamePictures) {
    const tcase& k = GetParam();
    tdistsampling s;
    s.populationkind = k.kind;
    s.samplesize1 = k.n;
    s.samplehistogram = k.samplebars ? 1 : 0;
    s.normalapproximation = k.curve ? 1 : 0;
    s.marksatsample = s.marksatdistribution = k.marks ? 1 : 0;
    s.meanmark = s.medianmark = 1;
    s.spreadmark = 1;
    tsamplingstock m(s);
    m.vulgmat();
    m.StartRun(k.n);
    const tpictureview view{800, false, k.zoom, k.distbars};
    canvas::tbitmap sample(800, 400), wholesample(800, 400), dist(800, 400), wholedist(800, 400);
    tblankarea sampleblank, distblank;
    int kept = 0;
    // A failed ASSERT leaves only this lambda, so the steps after it still run. `kept` counts the
    // pictures whose white area is not empty.
    auto same = [&](const canvas::tbitmap& a, const canvas::tbitmap& b, const tblankarea& blank, const char* what,
                    int step) {
        ASSERT_TRUE(SameBits(a.Image(), b.Image())) << k.name << ": " << what << " at step " << step;
        ASSERT_TRUE(AllWhite(a.Image(), blank.White())) << k.name << ": " << what << " at step " << step;
        kept += blank.White().Width() > 0 && blank.White().Height() > 0 ? 1 : 0;
    };
    for (int step = 0; step < 12; ++step) {
        // Step 6 asks for 40 samples when 6 of the first 25 are taken, so the stock must refill in
        // the middle of the run.
        m.Take(step == 6 ? 40 : 1, false);
        const stats::tchartframe f = DrawSample(m, sample, 800, true, k.boxplot, &sampleblank);
        DrawSample(m, wholesample, 800, true, k.boxplot);
        same(sample, wholesample, sampleblank, "placed sample", step);
        // The values land in three frames, one falling over each.
        auto& dots = m.Current()->sampledots;
        for (int frame = 1; frame <= 3; ++frame) {
            // Of 1000 values, 250, 500 and 750 have landed in the three frames; of 6 values, 1, 3
            // and 4. The value at index `landed` is the first still falling.
            const size_t landed = dots.size() * size_t(frame) / 4;
            for (size_t i = 0; i < dots.size(); ++i) dots[i]->landed = i < landed ? 1 : 0;
            DrawSample(m, sample, 800, false, k.boxplot, &sampleblank);
            DrawSample(m, wholesample, 800, false, k.boxplot);
            same(sample, wholesample, sampleblank, "landing sample", step);
            const stats::tposition& falling = *dots[std::min(landed, dots.size() - 1)];
            // The blank area is passed here too, because the next picture has to clear the falling
            // value away.
            classic::DrawFallingValue(sample.Canvas(), f, falling, false, 3 + 2 * frame, &sampleblank);
            classic::DrawFallingValue(wholesample.Canvas(), f, falling, false, 3 + 2 * frame);
            ASSERT_TRUE(SameBits(sample.Image(), wholesample.Image())) << k.name << ": falling value at step " << step;
        }
        // The sample was taken without fast mode, so it must be marked shown before the
        // distribution can include it.
        m.MarkCurrentShown();
        DrawDistribution(m, dist, view, &distblank);
        DrawDistribution(m, wholedist, view);
        same(dist, wholedist, distblank, "distribution", step);
        // The sliders are drawn without telling `distblank`; the comparison at step 9 shows
        // whether they were cleared.
        if (step == 8) {
            // Drawn on by another hand: the next picture clears it whole.
            for (canvas::tbitmap* b : {&dist, &wholedist}) {
                std::array<int, 2> pixels{};
                DrawSliders(b->Canvas(), f, m, {10, 30}, pixels, false);
            }
        }
        // The new size takes effect in the drawings of step 11, the last one.
        if (step == 10)
            for (canvas::tbitmap* b : {&sample, &wholesample}) b->SetSize(780, 400);
    }
    // The pictures without a curve kept white to spare clearing.
    if (!k.curve) {
        // Twelve steps with five comparisons each give at most 60, so more than a third must have
        // kept some white.
        EXPECT_GT(kept, 20) << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClassicPictures,
    ::testing::Values(tcase{"dots"}, tcase{"dots without marks", classickind::Normal, 1000, false, false, false, false, false, false},
                      tcase{"six values, zoomed", classickind::Uniform, 6, false, true, false, false, true},
                      tcase{"bars", classickind::TwoPeaks, 300, true, true, true},
                      tcase{"bars with the normal curve", classickind::Normal, 50, false, false, true, true},
                      tcase{"proportions", classickind::Proportions, 200},
                      tcase{"proportion bars", classickind::Proportions, 100, true, false, true}),
    [](const ::testing::TestParamInfo<tcase>& i) {
        // Test names allow no spaces or punctuation: "six values, zoomed" becomes
        // "six_values__zoomed". Names must still differ after this.
        std::string n = i.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
}  // namespace classic
