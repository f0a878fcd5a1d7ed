// The proportion page's picture: the conjugate update of a beta prior, the marks on the axis,
// the legend alone for an improper prior, and the interval sliders' masses and order.
#include <QImage>
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/proportionpage.h"
#include "stats/numerics/gammanormal.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

struct tpage {
    canvas::tbitmap bitmap{800, 500};
    tproportionbetas betas;
    t_assen assen;
    tbayesschuiven sliders;
    tpage() { sliders.schuivenbepalen(); }
    tproportionpicture Draw(const tproportioninput& in) { return DrawProportionPage(in, betas, assen, sliders, bitmap); }
    int Column(extended p, const tproportionpicture& pic) const {
        return int(rtl::Round(pic.left + p * (pic.right - pic.left)));
    }
};

int Count(const QImage& img, QRgb colour, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}

TEST(BayesProportionPage, ConjugateUpdateAndItsMarks) {
    tpage page;
    tproportioninput in;  // a 3, b 5, X 4, n - X 2
    const tproportionpicture pic = page.Draw(in);
    EXPECT_EQ(pic.posteriora, "7.00");
    EXPECT_EQ(pic.posteriorb, "7.00");
    EXPECT_EQ(pic.n, "6");
    ASSERT_TRUE(pic.chart);
    EXPECT_EQ(pic.priormean, page.Column(0.375L, pic));
    EXPECT_EQ(pic.posteriormean, page.Column(0.5L, pic));
    EXPECT_EQ(pic.datamarker, page.Column(4.0L / 6, pic));
    EXPECT_EQ(page.betas.betalikelihood.real1, 5);
    EXPECT_EQ(page.betas.betalikelihood.real2, 3);
    // The triangles sit below the axis in their colours, the data ball above it.
    const QImage& img = page.bitmap.Image();
    EXPECT_EQ(img.pixel(pic.priormean, pic.axisy + 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(pic.posteriormean, pic.axisy + 5), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(pic.datamarker, pic.axisy - 10), qRgb(0, 255, 0));
    // X = 0: the data marker at p = 0, the likelihood beta(1, n + 1).
    in.X = 0;
    const tproportionpicture zero = page.Draw(in);
    EXPECT_EQ(zero.datamarker, zero.left);
    EXPECT_EQ(page.betas.betalikelihood.real1, 1);
    EXPECT_EQ(page.betas.betalikelihood.real2, 3);
}

TEST(BayesProportionPage, ImproperPriorDrawsOnlyTheLegend) {
    for (auto [a, b] : {std::pair{0.0L, 5.0L}, std::pair{3.0L, 0.0L}}) {
        tpage page;
        tproportioninput in;
        in.a = a;
        in.b = b;
        const tproportionpicture pic = page.Draw(in);
        EXPECT_FALSE(pic.chart);
        const QImage& img = page.bitmap.Image();
        // Nothing below the legend's three rows.
        EXPECT_EQ(Count(img, qRgb(255, 255, 255), QRect(0, 100, 800, 400)), 800 * 400);
        EXPECT_GT(Count(img, qRgb(255, 0, 0), QRect(0, 0, 800, 100)), 0);
        EXPECT_FALSE(pic.posteriora.empty());
    }
}

TEST(BayesSliders, MassesBeyondEachSlider) {
    tpage page;
    tproportioninput in;
    page.Draw(in);
    // The first draw puts the smaller value in the first slider handed over (schuif2).
    EXPECT_EQ(page.sliders.schuif2.value, 0.05L);
    EXPECT_EQ(page.sliders.schuif1.value, 0.95L);
    const tslidermass mass = BetaSliderMass(page.betas.betaprior, page.betas.betaposterior);
    EXPECT_EQ(MassText(mass(false, true, 0.05L)), "0.38%");
    EXPECT_NEAR(double(mass(true, false, 0.95L)), 100 * (1 - double(IncompleteBeta(0.95L, 7, 7))), 1e-9);
    // The discrete page's masses come from its cumulative tables.
    tbayesdist d;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) d.cumprior[k] = k >= 10 ? 2 : 0;
    const tslidermass discrete = DiscreteSliderMass(d);
    EXPECT_EQ(double(discrete(false, true, 4.9L)), 0);
    EXPECT_EQ(double(discrete(false, true, 5.0L)), 100);
    EXPECT_EQ(double(discrete(false, false, 5.0L)), 0);
}

TEST(BayesSliders, DraggedPastTheOtherSwapsRolesAndStaysHeld) {
    tpage page;
    tproportioninput in;
    tproportionpicture pic = page.Draw(in);
    tbayesschuiven& s = page.sliders;
    // Grab the left slider (now schuif2) and drag it beyond the right one.
    s.gepaktschuif = s.Grab(s.schuif2.pixel, s.schuif1, s.schuif2);
    ASSERT_EQ(s.gepaktschuif, &s.schuif2);
    s.gepaktschuif->value = s.ValueAt(page.Column(0.97L, pic));
    pic = page.Draw(in);
    EXPECT_EQ(s.gepaktschuif, &s.schuif1);
    EXPECT_NEAR(double(s.schuif1.value), 0.97, 0.005);
    EXPECT_EQ(s.schuif2.value, 0.95L);
    // Beyond the axis the value is clamped.
    s.gepaktschuif->value = s.ValueAt(pic.right + 50);
    page.Draw(in);
    EXPECT_EQ(s.schuif1.value, 1);
    EXPECT_EQ(s.schuif1.pixel, pic.right);
}

}  // namespace
}  // namespace stats
