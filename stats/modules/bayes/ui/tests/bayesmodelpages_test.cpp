// The discrete, decision, two-sided and normal-distribution pages of module 6015, opened the
// user's way and driven through their controls: shapes, arrows and the mouse; the decision
// pages' table, handles and verdict; the normal page's contours, markers and animation.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "platform/widgets/balloonhint.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/widgets/updown.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/ui/bayesform.h"
#include "stats/modules/bayes/ui/tests/bayeswindowtest.h"
#include "stats/numerics/gammanormal.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

struct BayesPages : ::testing::Test {
    tinstelobject profile;
    common::trecordingsink sink;

    void SetUp() override {
        CurrentProfile = &profile;
        ResetBayesModels();
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        ResetBayesModels();
    }

    static void Open(const std::function<void(Tbayesform&)>& checks) { OpenBayesWindow(checks); }

    static void Mouse(QWidget* box, QEvent::Type type, QPoint p) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), box->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    }
    static void Drag(QWidget* box, QPoint from, QPoint to) {
        Mouse(box, QEvent::MouseButtonPress, from);
        Mouse(box, QEvent::MouseMove, to);
        Mouse(box, QEvent::MouseButtonRelease, to);
    }
};

int PeakClass(const tbayesclasses& c) {
    int best = BayesFirstClass;
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k)
        if (c[k] > c[best]) best = k;
    return best;
}

TEST_F(BayesPages, DiscreteShapesArrowsAndMouse) {
    Open([&](Tbayesform& w) {
        w.SetPage(BayesDiscretePage);
        tbayesdist& m = *BayesDistribution();
        // The first opening: both lists on "'Normal'", (20, 5) times (15, 5) peaks near 17.5.
        EXPECT_EQ(w.ComboBox1->currentIndex(), ShapeNormal);
        EXPECT_EQ(w.ComboBox2->currentIndex(), ShapeNormal);
        EXPECT_NEAR(PeakClass(m.posterior) / 2.0 + 0.25, 17.5, 0.5);
        EXPECT_EQ(w.PaintBox3->Picture().size(), w.PaintBox3->size());

        w.ComboBox1->setCurrentIndex(ShapeUniform);
        w.ComboBox2->setCurrentIndex(ShapeUniform);
        for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
            const bool in = k >= 0 && k <= 79;
            EXPECT_NEAR(double(m.prior[k]), in ? 0.025 : 0, 1e-15) << k;
            EXPECT_NEAR(double(m.posterior[k]), k >= 20 && k <= 79 ? 1 / 30.0 : 0, 1e-12) << k;
        }
        EXPECT_NEAR(double(m.cumposterior[BayesLastClass]), 2, 1e-12);
        // A slider at 5 reports the classes up to 10: 11 classes of 0.0125.
        EXPECT_NEAR(double(DiscreteSliderMass(m)(false, true, 5)), 100 * 11 * 0.0125, 1e-9);
        EXPECT_EQ(std::min(w.schuiven.schuif3.value, w.schuiven.schuif4.value), 5);

        // Five clicks left on "Left skewed": every bar five classes left, the rightmost empty.
        w.ComboBox1->setCurrentIndex(ShapeLeftSkewed);
        const tbayesclasses before = w.discrete.priorgewichten;
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(w.UpDown1->Press(widgets::btPrev));
        for (int k = BayesFirstClass; k <= BayesLastClass - 5; ++k)
            EXPECT_EQ(w.discrete.priorgewichten[k], before[k + 5]) << k;
        for (int k = 75; k <= 79; ++k) EXPECT_EQ(w.discrete.priorgewichten[k], 0) << k;

        // The spread's up arrow on "'Normal'" narrows: SD / 1.2, the mean kept.
        w.ComboBox1->setCurrentIndex(ShapeNormal);
        ASSERT_TRUE(w.UpDown3->Press(widgets::btNext));
        EXPECT_NEAR(double(w.discrete.priorsd), 5 / 1.2, 1e-15);
        EXPECT_EQ(w.discrete.priorgemiddelde, 20);
        tbayesclasses expect;
        NormalClassProbabilities(expect, 5 / 1.2L, 20);
        EXPECT_NEAR(double(w.discrete.priorgewichten[40]), double(expect[40]), 1e-15);
        // Widening a "Two peaks" likelihood keeps its mass and, within a tenth of a class, its mean.
        w.ComboBox2->setCurrentIndex(ShapeTwoPeaks);
        auto mass = [&] {
            extended s = 0, mk = 0;
            for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
                s += m.likelihood[k];
                mk += k * m.likelihood[k];
            }
            return std::pair<double, double>(double(s), double(mk / s));
        };
        const auto [s0, m0] = mass();
        ASSERT_TRUE(w.UpDown4->Press(widgets::btPrev));
        const auto [s1, m1] = mass();
        EXPECT_NEAR(s1, s0, 1e-6 * s0);
        EXPECT_NEAR(m1, m0, 0.11);

        // Drawing one likelihood bar switches its list to "Own distribution" and keeps the rest.
        w.ComboBox2->setCurrentIndex(ShapeUniform);
        w.findChild<QRadioButton*>("RadioGroup1_2")->click();
        ASSERT_EQ(w.discrete.adapt, MouseLikelihood);
        const tbayesclasses lik = m.likelihood;
        const int x = w.discrete.links + 30 * w.discrete.w + w.discrete.w / 2;  // class 30
        const int y = (w.discrete.boven + w.discrete.onder) / 2;
        Drag(w.PaintBox3, {x, y}, {x, y - 1});
        EXPECT_EQ(w.ComboBox2->currentIndex(), ShapeOwn);
        EXPECT_NE(m.likelihood[30], lik[30]);
        EXPECT_EQ(m.eigenlikelihood[30], m.likelihood[30]);
        for (int k = BayesFirstClass; k <= BayesLastClass; ++k)
            if (k != 30) {
                EXPECT_EQ(m.likelihood[k], lik[k]) << k;
            }

        // Spreading a shape without weight changes nothing.
        w.ComboBox1->setCurrentIndex(-1);
        const tbayesclasses post = m.posterior;
        ASSERT_TRUE(w.UpDown3->Press(widgets::btNext));
        ASSERT_TRUE(w.UpDown3->Press(widgets::btPrev));
        for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
            EXPECT_EQ(w.discrete.priorgewichten[k], 0);
            EXPECT_EQ(m.posterior[k], post[k]);
        }
    });
}

TEST_F(BayesPages, DiscreteLaterOpeningKeepsTheModel) {
    tbayesclasses likelihood;
    Open([&](Tbayesform& w) {
        w.SetPage(BayesDiscretePage);
        w.ComboBox2->setCurrentIndex(ShapeTwoPeaks);
        likelihood = BayesDistribution()->likelihood;
    });
    Open([&](Tbayesform& w) {
        // Both lists unselected, no prior weights; the model as the first window left it.
        EXPECT_EQ(w.Page(), BayesTwoSidedPage);
        EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(w.ComboBox2->currentIndex(), -1);
        for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
            EXPECT_EQ(w.discrete.priorgewichten[k], 0);
            EXPECT_EQ(BayesDistribution()->likelihood[k], likelihood[k]);
        }
        w.SetPage(BayesDiscretePage);
        EXPECT_EQ(w.discrete.priorschaal, 0);
        EXPECT_EQ(w.PaintBox3->Picture().size(), w.PaintBox3->size());
    });
}

// -a E[theta^2] of the normal (mu, sd) truncated to theta >= 0.
double TruncatedSecondMoment(double mu, double sd) {
    const double alpha = -mu / sd;
    const double phi = std::exp(-alpha * alpha / 2) / std::sqrt(2 * M_PI);
    const double lambda = phi / double(NormalUpperTail(alpha));
    const double mean = mu + sd * lambda;
    const double var = sd * sd * (1 + alpha * lambda - lambda * lambda);
    return var + mean * mean;
}

TEST_F(BayesPages, DecisionPageLossesHandlesAndRun) {
    Open([&](Tbayesform& w) {
        w.SetPage(BayesDecisionPage);
        ASSERT_EQ(w.RVSpinEditprior->value(), 0.1);
        const tdecisionpicture& p = w.decisionpicture;
        ASSERT_TRUE(p.drawn);
        EXPECT_FALSE(p.lower);
        EXPECT_FALSE(w.GroupBox7->isVisibleTo(&w));
        // The posterior lies between the prior (peak 10 at 0) and the likelihood (SE 0.0408).
        EXPECT_NEAR(double(w.datanormaal.real2), 0.1 / std::sqrt(6.0), 1e-12);
        EXPECT_NEAR(double(w.expprior.Density(0)), 10, 1e-12);
        int peak = 0;
        for (int i = 0; i <= 300; ++i)
            if (w.decision.post[size_t(i)] > w.decision.post[size_t(peak)]) peak = i;
        const double mode = peak * 0.0015;
        EXPECT_GT(mode, 0.0);
        EXPECT_LT(mode, 0.05);
        const double se2 = 0.01 / 6;
        EXPECT_NEAR(mode, 0.05 - se2 / 0.1, 0.0016);
        // The expected loss: -a E[theta^2] of the truncated normal, within grid error.
        const double exact = -500 * TruncatedSecondMoment(0.05 - se2 / 0.1, std::sqrt(se2));
        EXPECT_NEAR(double(w.decision.ExpectedLoss(500)), exact, 0.01 * std::abs(exact));
        EXPECT_NEAR(double(w.verwachtverlies[33]), double(w.decision.ExpectedLoss(500)), 0.02 * std::abs(exact));

        // The problem told in a balloon.
        w.Button1->click();
        ASSERT_NE(w.hints->Hint("shintprobleem"), nullptr);
        EXPECT_TRUE(w.hints->Hint("shintprobleem")->isVisible());

        // x beyond the axis comes back to 0.3.
        w.RVSpinEditgem->setValue(0.5);
        EXPECT_DOUBLE_EQ(w.RVSpinEditgem->value(), 0.3);
        w.RVSpinEditgem->setValue(0.05);

        // Costs: the lower panel, the loss handle dragged to -7.2 million gives a = 2000.
        w.CheckBox2->setChecked(true);
        ASSERT_TRUE(p.lower);
        EXPECT_TRUE(w.GroupBox7->isVisibleTo(&w));
        EXPECT_TRUE(w.Label25->text().startsWith("Expected loss "));
        const int row = p.lossaxis + int(std::lround(7.2 / 12 * (p.lossbottom - p.lossaxis)));
        Drag(w.PaintBox1, {p.handlex, p.handley}, {p.handlex, row});
        // A pixel of the panel is worth about 8 of a; the row nearest -7.2 million.
        const double perpixel = 12.0 / (p.lossbottom - p.lossaxis) / 0.0036;
        EXPECT_NEAR(w.RVSpinEdit10->value(), 2000, perpixel / 2 + 0.5);
        EXPECT_EQ(w.RVSpinEdit10->value(), -double(rtl::Round(p.LossAt(row) / 0.0036L)));
        EXPECT_NEAR(double(w.verwachtverlies[33]), double(w.decision.ExpectedLoss(2000)), 0.08);
        // Dragging the x marker moves x.
        Drag(w.PaintBox1, {p.xcolumn, p.axisy - 5}, {p.left + int(0.1 * double(p.pixelsperunit)), p.axisy - 5});
        EXPECT_NEAR(w.RVSpinEditgem->value(), 0.1, 0.002);

        // A run ends by itself after step 199, on the idle picture.
        w.SpeedButton0->click();
        w.Startbutton->click();
        int steps = 1;
        while (w.RunControl().running() && steps < 400) {
            w.doorgaanbutton->click();
            ++steps;
        }
        EXPECT_EQ(steps, 200);
        EXPECT_EQ(w.stap, -1);
        EXPECT_TRUE(w.Startbutton->isEnabled());
    });
}

TEST_F(BayesPages, TwoSidedBoundariesAndClassicalPanel) {
    Open([&](Tbayesform& w) {
        w.SetPage(BayesTwoSidedPage);
        EXPECT_NEAR(double(w.twosided.wL), 5.0 / 9, 1e-15);
        EXPECT_NEAR(double(w.twosided.Prior(0)), 1 / 0.18, 1e-12);
        EXPECT_NEAR(double(w.twosided.Prior(-1e-12L)), 1 / 0.18, 1e-9);
        w.Button2->click();
        EXPECT_TRUE(w.hints->Hint("shintprobleem2")->isVisible());
        w.CheckBox3->setChecked(true);
        EXPECT_TRUE(w.GroupBox13->isVisibleTo(&w));
        const tdecisionpicture& p = w.twosidedpicture;
        ASSERT_TRUE(p.lower);
        // The defaults: both boundaries, x between them.
        const tboundaries b0 = w.grenzen;
        ASSERT_NE(b0.grenslinks, MissingReal);
        ASSERT_NE(b0.grensrechts, MissingReal);
        EXPECT_LT(b0.grenslinks, 0.05L);
        EXPECT_GT(b0.grensrechts, 0.05L);
        EXPECT_EQ(w.klassiekregels.back(), "The null hypothesis is not rejected.");
        // A larger C widens both boundaries and lowers both tails.
        w.RVSpinEdit16->setValue(8);
        const tboundaries b1 = w.grenzen;
        EXPECT_LT(b1.grenslinks, b0.grenslinks);
        EXPECT_GT(b1.grensrechts, b0.grensrechts);
        EXPECT_LT(b1.alfalinks, b0.alfalinks);
        EXPECT_LT(b1.alfarechts, b0.alfarechts);
        // x beyond the right boundary.
        w.RVSpinEditgem2->setValue(double(b1.grensrechts) + 0.01);
        EXPECT_EQ(w.klassiekregels.back(), "The null hypothesis is rejected.");
        w.RVSpinEditgem2->setValue(0.05);

        // The linear handle dragged to the row of -5 million: a_l = 50 (from 60).
        w.RVSpinEdit18->setValue(60);
        const int row = p.lossaxis + int(std::lround(5.0 / 12 * (p.lossbottom - p.lossaxis)));
        Drag(w.PaintBox6, {p.linearx, p.lineary}, {p.linearx, row});
        EXPECT_EQ(w.RVSpinEdit18->value(), 50);

        // Closing cheaper already at x = 0: nothing defined, and the verdict is rejection.
        w.RVSpinEdit16->setValue(0.01);
        EXPECT_TRUE(w.grenzen.closingcheaper);
        ASSERT_GE(w.klassiekregels.size(), 7u);
        EXPECT_EQ(w.klassiekregels[2], "{\\alfa }{\\sub L} = Not defined");
        EXPECT_EQ(w.klassiekregels[4], "Left critical boundary Not defined");
        EXPECT_EQ(w.klassiekregels[5], "Right critical boundary Not defined");
        EXPECT_EQ(w.klassiekregels.back(), "The null hypothesis is rejected.");
        // Closing never cheaper within the range: both open, not rejected.
        w.RVSpinEdit16->setValue(1000);
        EXPECT_FALSE(w.grenzen.closingcheaper);
        EXPECT_EQ(w.grenzen.grenslinks, MissingReal);
        EXPECT_EQ(w.klassiekregels.back(), "The null hypothesis is not rejected.");
    });
}

TEST_F(BayesPages, NormalPageContoursMarkersAndAnimation) {
    Open([&](Tbayesform& w) {
        w.SetPage(BayesNormalPage);
        tbayesnormalpage& n = w.normal;
        ASSERT_EQ(w.PaintBox9->Picture().size(), w.PaintBox9->size());
        EXPECT_EQ(n.priorlines, 5);
        ASSERT_EQ(n.levels[SurfaceLikelihood].size(), 4u);
        ASSERT_EQ(n.levels[SurfacePosterior].size(), 4u);
        // The peaks of the surfaces the contours surround.
        auto peak = [&](const tnormalgrid& g) {
            int bi = 1, bj = 1;
            for (int i = 1; i <= NormalGridSize; ++i)
                for (int j = 1; j <= NormalGridSize; ++j)
                    if (g(i, j) > g(bi, bj)) bi = i, bj = j;
            return std::pair<double, double>(double(n.Mu(bi)), double(n.Y(w.NormalInput(), bj)));
        };
        const auto [lm, ls] = peak(n.likelihood);
        EXPECT_NEAR(lm, 38, 0.04);
        EXPECT_NEAR(ls, 4 * std::sqrt(5.0 / 6), 0.04);
        const auto [pm, ps] = peak(n.posterior);
        EXPECT_NEAR(pm, 38, 0.04);
        EXPECT_NEAR(ps, 4 * std::sqrt(5.0 / 7), 0.04);
        EXPECT_TRUE(n.tcurve);
        EXPECT_NEAR(double(MuDensity(38, 38, 4, 6)),
                    std::exp(double(LogGamma(3) - LogGamma(2.5))) / std::sqrt(5 * M_PI) * std::sqrt(6.0) / 4, 1e-12);
        // The mu marginal's bars at full height follow the t curve.
        const int mid = 91;  // mu near 38.04
        EXPECT_NEAR(double(n.A(mid, NormalGridSize) * 15), double(MuDensity(n.Mu(mid), 38, 4, 6)), 0.01);

        // The log axis: no prior lines.
        w.RadioButton4->click();
        EXPECT_EQ(n.priorlines, 0);
        w.RadioButton3->click();

        // The informative prior: its contours around (40, 5.48), its marker, no marginal curves.
        w.RadioButton6->click();
        EXPECT_FALSE(n.tcurve);
        EXPECT_FALSE(n.sigmacurve);
        const auto [qm, qs] = peak(n.prior);
        EXPECT_NEAR(qm, 40, 0.04);
        EXPECT_NEAR(qs, 6 * std::sqrt(5.0 / 6), 0.04);
        EXPECT_EQ(n.priormarker, n.PlanePixel(40, 6));
        // Dragging the prior marker sets mu0 and sigma0.
        const canvas::TPoint to = n.PlanePixel(36, 3);
        Drag(w.PaintBox9, {n.priormarker.X, n.priormarker.Y}, {to.X, to.Y});
        EXPECT_NEAR(w.RVSpinEdit9->value(), 36, 0.05);
        EXPECT_NEAR(w.RVSpinEdit3->value(), 3, 0.05);
        w.RadioButton5->click();

        // "Likelihood" off hides the data marker, which then cannot be dragged.
        const canvas::TPoint data = n.datamarker;
        EXPECT_EQ(data, n.PlanePixel(38, 4));
        w.CheckLikelihood->click();
        EXPECT_EQ(n.datamarker, canvas::TPoint(-10, -10));
        Drag(w.PaintBox9, {data.X, data.Y}, {to.X, to.Y});
        EXPECT_EQ(w.RVSpinEdit8->value(), 38);
        w.CheckLikelihood->click();
        Drag(w.PaintBox9, {data.X, data.Y}, {to.X, to.Y});
        EXPECT_NEAR(w.RVSpinEdit8->value(), 36, 0.05);
        w.RVSpinEdit8->setValue(38);
        w.RVSpinEdit4->setValue(4);

        // n = 1: the plane is drawn, the curves and the t normalisation are left out.
        w.RVSpinEdit7->setValue(1);
        EXPECT_FALSE(n.tcurve);
        EXPECT_EQ(n.levels[SurfacePosterior].size(), 4u);
        for (int i = 1; i <= NormalGridSize; i += 37)
            EXPECT_TRUE(std::isfinite(double(n.A(i, NormalGridSize)))) << i;
        w.RVSpinEdit7->setValue(6);

        // "Show creation": strips on the overlay only, 148 steps, then the warning; the buttons
        // come back as after a stop.
        w.startbutton1->click();
        ASSERT_TRUE(w.RunControl().running());
        EXPECT_EQ(w.stap1, 1);
        EXPECT_FALSE(w.startbutton1->isEnabled());
        EXPECT_TRUE(w.Stopbutton1->isEnabled());
        EXPECT_TRUE(w.PaintBox9->HasMarks());
        const QImage picture = w.PaintBox9->Picture();
        w.Timer1Timer();
        EXPECT_EQ(w.stap1, 2);
        EXPECT_EQ(w.PaintBox9->Picture(), picture);
        EXPECT_NE(w.PaintBox9->Composed(), picture);
        // The pause button of this page pauses and resumes.
        w.onderbrbutton1->click();
        w.Timer1Timer();
        EXPECT_EQ(w.stap1, 2);
        w.onderbrbutton1->click();
        // Another page shown: the animation goes on behind it.
        w.SetPage(BayesTwoSidedPage);
        EXPECT_TRUE(w.RunControl().running());
        w.Timer1Timer();
        EXPECT_EQ(w.stap1, 3);
        w.SetPage(BayesNormalPage);
        while (w.RunControl().running() && w.stap1 < 300) w.Timer1Timer();
        EXPECT_EQ(w.stap1, -1);
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, "press ENTER to continue");
        EXPECT_FALSE(w.PaintBox9->HasMarks());
        EXPECT_TRUE(w.startbutton1->isEnabled());
        EXPECT_FALSE(w.Stopbutton1->isEnabled());
        EXPECT_TRUE(w.SpeedButton5->isEnabled());
        // A second run in step mode: "Doorgaan" steps.
        w.SpeedButton3->click();
        w.startbutton1->click();
        EXPECT_TRUE(w.doorgaanbutton1->isEnabled());
        w.doorgaanbutton1->click();
        EXPECT_EQ(w.stap1, 2);
        w.Stopbutton1->click();
        EXPECT_EQ(w.stap1, -1);
        EXPECT_FALSE(w.RunControl().running());
        // The sigma marginal: a vertical strip of the plane and bars in the sigma panel.
        w.RadioButton2->click();
        w.startbutton1->click();
        for (int i = 0; i < 119; ++i) w.doorgaanbutton1->click();
        ASSERT_EQ(w.stap1, 120);
        ASSERT_TRUE(w.PaintBox9->HasMarks());
        const QImage shown = w.PaintBox9->Composed();
        const t_as& sp = n.sigmapanel.horizontalaxis;
        const t_as& pa = n.plane.horizontalaxis;
        const int column = int(std::lround(pa.x1 + 120.5 * (pa.x2 - pa.x1) / 150));
        EXPECT_EQ(shown.pixelColor(column, (n.plane.verticalaxis.y1 + n.plane.verticalaxis.y2) / 2), QColor(Qt::blue));
        const int bar = sp.x1 + int((3.4 - 0) / 10 * (sp.x2 - sp.x1));  // near the sigma posterior's mode
        EXPECT_EQ(shown.pixelColor(bar, sp.y1 - 2), QColor(Qt::blue));
        EXPECT_NE(w.PaintBox9->Picture().pixelColor(bar, sp.y1 - 2), QColor(Qt::blue));
        w.Stopbutton1->click();
    });
}

}  // namespace
}  // namespace stats
