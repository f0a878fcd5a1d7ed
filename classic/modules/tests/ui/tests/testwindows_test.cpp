// The Classic hypothesis-test, power and confidence-interval windows opened the user's way (module
// codes under the Classic edition), driven through their controls by object name, checked on
// texts, conclusions, models and drawn pictures.
#include "classic/modules/tests/ui/testwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "classic/app/edition.h"
#include "common/messages/messages.h"
#include "common/frame/rednotice.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/tests/ui/tests/modulewindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

using stats::CountColour;
using rtl::extended;

// Starts the Classic windows by module code and compares their labels, models and pixels with
// known results. The fixture sets the Classic edition and registers its launchers before a test
// body, and puts a default edition back afterwards. Checks travel as functions that run while the
// window is open, so a body can capture the expected page or a message sink by reference. Most
// tests go through the inherited Open; the confidence tests hook the next modal window themselves.
// The two-sided p-values expected here add to the observed tail the largest opposite tail that is
// no more likely than it.
struct ClassicTests : stats::tmodulewindowtest {
    void SetUp() override {
        // The base fixture goes first and the launchers last; TearDown undoes the edition before
        // the base cleans up, in the reverse order.
        tmodulewindowtest::SetUp();
        stats::SetEdition(ClassicEdition());
        RegisterTestModules();
    }
    void TearDown() override {
        stats::SetEdition(stats::tedition());
        tmodulewindowtest::TearDown();
    }
    void OpenTests(int code, const std::function<void(Thypotheseform1&)>& checks) {
        Open<stats::Thypotheseform1>(code, [&](stats::Thypotheseform1& w) {
            // Open only promises the Tabulon base class, which a Tabulon launcher would satisfy
            // too. The cast to the derived class, possible because it carries Q_OBJECT, tells
            // whether the Classic launcher replaced it.
            auto* c = qobject_cast<Thypotheseform1*>(&w);
            ASSERT_NE(c, nullptr) << "Tabulon's window opened for " << code;
            checks(*c);
        });
    }
};

// The red pixels of the binomial graph over the bars from..to.
int RedOver(Thypotheseform1& w, int from, int to) {
    // The picture's scale turns a count into a pixel column: (v - pixelbegin) / pixelschaal.
    // Reaching 0.4 to either side of the end bars takes in their width but stops short of the
    // neighbours at a distance of 1, so 6..14 stays free of red from bars 5 and 15. The rectangle
    // ends one pixel above chart.Bottom.
    const stats::ttestpicture& p = w.Picture(0);
    auto column = [&](extended v) { return int((v - p.pixelbegin) / p.pixelschaal); };
    return CountColour(w.PaintBox0->Picture(), Qt::red,
                       QRect(QPoint(column(from - 0.4L), p.chart.Top), QPoint(column(to + 0.4L), p.chart.Bottom - 1)));
}

TEST_F(ClassicTests, EachCodeOpensTheClassicWindow) {
    // Pairs of module code and page. 3003 is no page of this window and is started separately
    // below.
    const int pages[][2] = {{3001, 0}, {3002, 1}, {3005, 2}, {3006, 3}};
    for (auto [code, page] : pages) {
        SCOPED_TRACE(code);
        OpenTests(code, [&](Thypotheseform1& w) {
            EXPECT_EQ(w.Page(), page);
            // The listed height is a minimum, so a panel that needs more room for its labels still
            // passes.
            EXPECT_GE(w.ResultPanel(page)->height(), Thypotheseform1::ResultHeights[page]);
            QLabel* sign = w.SignLabel(page);
            EXPECT_TRUE(sign->isVisible());
            EXPECT_EQ(sign->size(), QSize(16, 20));
            EXPECT_TRUE(sign->font().bold());
            EXPECT_EQ(sign->font().pixelSize(), 16);
        });
    }
    Open<stats::Tbetaform>(3007, [](stats::Tbetaform& w) { EXPECT_NE(qobject_cast<Tbetaform*>(&w), nullptr); });
    // The checks sit in a callback, so a launcher that opened nothing would pass unnoticed without
    // this flag.
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<TtrouwForm*>(m);
        ASSERT_NE(w, nullptr);
        ran = true;
        w->CloseButton->click();
    });
    // startenmodule gets a variable here because the launchers take the code by reference.
    int code = 3003;
    stats::startenmodule(code);
    EXPECT_TRUE(ran);
}

TEST_F(ClassicTests, BinomialSignsCaptionsAndTwoSidedPValues) {
    OpenTests(3001, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.Label6->text(), "Null hypothesis p ");
        EXPECT_EQ(w.ComboBox5->currentText(), "number of successes");
        EXPECT_EQ(w.ComboBox5->itemText(1), "number of voters");
        EXPECT_EQ(w.ComboBox5->itemText(2), "Number of defects");
        EXPECT_EQ(w.Label40->text(), ">=");
        w.RadioGroup2->Item(1)->click();
        EXPECT_EQ(w.Label40->text(), "<=");
        w.RadioGroup2->Item(2)->click();
        EXPECT_EQ(w.Label40->text(), "=");
        EXPECT_EQ(w.Label6->text(), "Null hypothesis p ");

        // n 20, p 0.5, x 5: both tails named and red.
        EXPECT_EQ(w.Label34->text(), "The p-value is P(X <= 5) + P(X >= 15) = 0.0414");
        EXPECT_GT(RedOver(w, 0, 5), 100);
        EXPECT_GT(RedOver(w, 15, 20), 0);
        EXPECT_EQ(RedOver(w, 6, 14), 0);
        // The count equals n * p = 10, so the two tails meet and together cover every outcome; the
        // text then gives 1 and names no tails.
        w.LMDSpinEdit2->setValue(10);
        EXPECT_EQ(w.Label34->text(), "The p-value is  1");

        // A skewed case: P(X <= 2) = 0.0355, P(X >= 11) = 0.0171 and P(X >= 10) = 0.0480. The last
        // is more likely than the observed tail, so the opposite tail starts at 11 and the sum is
        // 0.0526.
        w.Edit1->setText("0.3");
        w.LMDSpinEdit2->setValue(2);
        EXPECT_EQ(w.Label34->text(), "The p-value is P(X <= 2) + P(X >= 11) = 0.0526");
        // Seen from the other side the observed tail is P(X >= 10) = 0.0480. P(X <= 2) = 0.0355
        // fits under it but P(X <= 3) = 0.1071 does not, so the pair is 2 and 10, although a count
        // of 2 was paired with 11.
        w.LMDSpinEdit2->setValue(10);
        EXPECT_EQ(w.Label34->text(), "The p-value is P(X <= 2) + P(X >= 10) = 0.0834");
        EXPECT_GT(RedOver(w, 0, 2), 0);
        profile.selbol_twosidedcolors = false;
        // Stepping to 11 and back makes the value really change, since setting a spin box to the
        // value it holds emits no signal and the picture would keep the old colours.
        w.LMDSpinEdit2->setValue(11);
        w.LMDSpinEdit2->setValue(10);
        // With the setting off only the observed tail 10..20 is red; the opposite tail 0..2 is
        // still part of the p-value but no longer coloured.
        EXPECT_EQ(RedOver(w, 0, 9), 0);
        EXPECT_GT(RedOver(w, 10, 20), 0);
        profile.selbol_twosidedcolors = true;

        // Here the opposite tail is empty: P(X >= 5) = 0.0016, while even P(X <= 0) = 0.9^10 =
        // 0.3487 is more likely. Only one tail is named, and the text then has two blanks after
        // "is".
        w.LMDSpinEdit1->setValue(10);
        w.Edit1->setText("0.1");
        w.LMDSpinEdit2->setValue(5);
        EXPECT_EQ(w.Label34->text(), "The p-value is  P(X >= 5) = 0.0016");
        // A count above n: no Formulate, no p-value.
        w.LMDSpinEdit2->setValue(11);
        EXPECT_FALSE(w.Button0->isEnabled());
        EXPECT_EQ(w.Label34->text(), "");
    });
}

TEST_F(ClassicTests, PoissonTwoSidedPValues) {
    OpenTests(3006, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.Label29->text(), "The p-value is  P(X >= 10) = 0.0000");
        // Mean 10, count 4: P(X <= 4) = 0.0293. P(X >= 17) = 0.0270 fits under it and P(X >= 16) =
        // 0.0487 does not, which gives 0.0563.
        w.Edit5->setText("10");
        w.LMDSpinEdit5->setValue(4);
        EXPECT_EQ(w.Label29->text(), "The p-value is P(X <= 4) + P(X >= 17) = 0.0563");
        // From the right the observed tail is 0.0270, so P(X <= 4) = 0.0293 is just too large and
        // the left tail shrinks to P(X <= 3) = 0.0103.
        w.LMDSpinEdit5->setValue(17);
        EXPECT_EQ(w.Label29->text(), "The p-value is P(X <= 3) + P(X >= 17) = 0.0374");
        // With mean 5 even P(X <= 0) = 0.0067 exceeds P(X >= 13) = 0.0020, so no opposite tail is
        // added.
        w.Edit5->setText("5");
        w.LMDSpinEdit5->setValue(13);
        EXPECT_EQ(w.Label29->text(), "The p-value is  P(X >= 13) = 0.0020");
        w.RadioGroup4->Item(1)->click();
        EXPECT_EQ(w.Label43->text(), "<=");
        // The tail and its value stay the same as in the two-sided case, but the text now has a
        // single blank after "is"; the comparison is exact on blanks.
        w.RadioGroup13->Item(1)->click();
        EXPECT_EQ(w.Label29->text(), "The p-value is P(X >= 13) = 0.0020");
        // Another page's drawing group leaves this page's text alone.
        w.radiogroup12->Item(1)->click();
        EXPECT_EQ(w.Label29->text(), "The p-value is P(X >= 13) = 0.0020");
    });
}

TEST_F(ClassicTests, VerdictColoursOfEveryPage) {
    // Background first, text colour second, read from the palette that the label really has.
    auto colours = [](QLabel* l) {
        return std::pair(l->palette().color(QPalette::Window), l->palette().color(QPalette::WindowText));
    };
    const QColor maroon(128, 0, 0), red(255, 0, 0), lime(0, 255, 0), blue(0, 0, 255), black(0, 0, 0);
    OpenTests(3001, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.Label36->text(), " Significant ");
        EXPECT_EQ(colours(w.Label36), std::pair(red, blue));
        // The page opens with a left-sided test of p = 0.5 and n = 20: a count of 5 gives 0.0207
        // and is significant, a count of 9 gives 0.4119 and is not.
        w.LMDSpinEdit2->setValue(9);
        EXPECT_EQ(w.Label36->text(), " Not significant ");
        EXPECT_EQ(colours(w.Label36), std::pair(maroon, black));
    });
    OpenTests(3002, [&](Thypotheseform1& w) {
        // 6 is the mean under the null hypothesis, so there is no deviation to reject; 2 lies far
        // enough from it.
        w.Edit4->setText("6");
        EXPECT_EQ(colours(w.Label12), std::pair(maroon, black));
        w.Edit4->setText("2");
        EXPECT_EQ(colours(w.Label12), std::pair(red, blue));
    });
    OpenTests(3005, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.Label24->text(), " Significant ");
        EXPECT_EQ(colours(w.Label24), std::pair(red, blue));
        w.Edit8->setText("0");
        EXPECT_EQ(colours(w.Label24), std::pair(maroon, black));
    });
    OpenTests(3006, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.Label38->text(), " Significant ");
        // The Poisson page shows a rejection on lime, where the other three pages use red.
        EXPECT_EQ(colours(w.Label38), std::pair(lime, blue));
        w.LMDSpinEdit5->setValue(1);
        EXPECT_EQ(colours(w.Label38), std::pair(maroon, black));
    });
}

TEST_F(ClassicTests, ConclusionsInWordsWithTypedTextsEscaped) {
    OpenTests(3001, [&](Thypotheseform1& w) {
        // Braces and backslashes are control characters in RTF. Unescaped, this text would open a
        // group and switch to bold instead of appearing as typed.
        w.Edit9->setText("coins {\\b bold}");
        const std::vector<std::string> l = w.ConclusionLines(0);
        // Guards the fixed indexes below. The blanks inside the expected lines, double ones
        // included, are part of the texts.
        ASSERT_GE(l.size(), 20u);
        EXPECT_EQ(l[2], "Subject coins \\{\\\\b bold\\}");
        EXPECT_EQ(l[5], "Null hypothesis H{\\sub 0} : p >= 0.5.");
        EXPECT_EQ(l[6], "Alternative hypothesis  H{\\sub 1} :  p < 0.5");
        EXPECT_EQ(l[9], "The test statistic X is the  number of successes  in the sample.");
        EXPECT_EQ(l[11], "binomially distributed with p  =   0.5  and n  =   20");
        EXPECT_EQ(l[14], "The p-value is  P(X <= 5) = 0.0207");
        EXPECT_EQ(l[17], "the null hypothesis is rejected.");
        // Without the critical values the conclusion stops at the verdict, so that line becomes
        // the last one.
        profile.selbol_kritiekewaarden = false;
        const std::vector<std::string> plain = w.ConclusionLines(0);
        EXPECT_EQ(plain.back(), "the null hypothesis is rejected.");
        // Right side, a count at R: rejected, as the significance label says.
        w.RadioGroup2->Item(1)->click();
        // At level 0.05 the right-hand region starts at 15, as P(X >= 15) = 0.0207 and P(X >= 14)
        // = 0.0577.
        w.LMDSpinEdit2->setValue(15);
        EXPECT_EQ(w.Label36->text(), " Significant ");
        EXPECT_EQ(w.ConclusionLines(0).back(), "the null hypothesis is rejected.");
    });
    OpenTests(3002, [&](Thypotheseform1& w) {
        w.Edit4->setText("7");
        const std::vector<std::string> l = w.ConclusionLines(1);
        ASSERT_GE(l.size(), 14u);
        EXPECT_EQ(l[3], " The statistic X{\\sub i} is normal distributed with standard deviation 1.5");
        // rfind from position 0 tests for a prefix and leaves what follows the slash open. The mu
        // is the single byte B5, as in Latin-1, not a UTF-8 pair.
        EXPECT_EQ(l[13].rfind("\xB5 =  6 and  standard deviation = 1.5/", 0), 0u) << l[13];
        EXPECT_EQ(l.back(), "With significance level (alpha) of  0.05: the null hypothesis is rejected.");
    });
}

TEST_F(ClassicTests, PowerWindowLabelsAndPictures) {
    Open<stats::Tbetaform>(3007, [](stats::Tbetaform& sw) {
        auto& w = *qobject_cast<Tbetaform*>(&sw);
        EXPECT_EQ(w.Label6->text(), "                p =");
        EXPECT_EQ(w.Label3->text(), "p =");
        // The subscripts are labels of their own, so the captions' texts keep a plain "p =".
        EXPECT_EQ(w.Label8->text(), "0");
        EXPECT_EQ(w.Label9->text(), "1");
        EXPECT_EQ(w.Label6->font().family(), "Arial");
        EXPECT_EQ(w.Label6->font().pixelSize(), 11);
        EXPECT_FALSE(w.Label6->font().bold());
        EXPECT_EQ(w.Label8->font().pixelSize(), 9);
        const QImage& up = w.PaintBox1->Picture();
        EXPECT_GT(CountColour(up, QColor(0, 128, 0)), 100);
        // Pure lime and the darker green are told apart by exact colour, so one bar in the wrong
        // green would show up here.
        EXPECT_EQ(CountColour(up, QColor(0, 255, 0)), 0) << "no lime bars";
        EXPECT_GT(CountColour(up, Qt::red), 0);
        EXPECT_GT(CountColour(up, Qt::blue), 0);
        // Power against Boost's binomial at p1 = 0.6, n = 100, two-sided at 0.05.
        const stats::tpowertest& t = w.Model();
        boost::math::binomial_distribution<long double> b(100, 0.6L);
        // The region is k <= L or k >= R. Boost's complement gives P(X > k), so R - 1 is passed to
        // include R itself.
        const long double power = boost::math::cdf(b, (long double)t.L) +
                                  boost::math::cdf(boost::math::complement(b, (long double)t.R - 1));
        EXPECT_NEAR(double(t.Power(0.6L)), double(power), 1e-12);
        EXPECT_EQ(w.Label10->text(), QString::fromStdString(rtl::Format("Power %.4f", {extended(power)})));
    });
}

// A p0 of 1.5 typed into the Classic window: the notice says why, and the region, the bars in the
// Classic colours and the power of p0 = 0.5 are gone until a good p0 comes.
TEST_F(ClassicTests, PowerWindowRefusesAP0OutsideZeroToOne) {
    Open<stats::Tbetaform>(3007, [](stats::Tbetaform& w) {
        w.Edit1->setFocus();
        // Selecting the text first makes the typed keys replace it. They arrive one at a time, so
        // the window sees unfinished values on the way and is checked only after the last key.
        w.Edit1->selectAll();
        QTest::keyClicks(w.Edit1, "1.5");
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "Choose probability between 0 and 1");
        EXPECT_EQ(w.Label5->text(), "");
        EXPECT_EQ(w.Label10->text(), "");
        EXPECT_EQ(CountColour(w.PaintBox1->Picture(), QColor(0, 128, 0)), 0);
        EXPECT_EQ(CountColour(w.PaintBox2->Picture(), Qt::black), 0);
        w.Edit1->selectAll();
        QTest::keyClicks(w.Edit1, "0.5");
        // A good value must bring everything back without reopening the window. For n = 100 the
        // region is symmetric about 50: 39 and 61 are both 11 away.
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_EQ(w.Label5->text(), "k<=39 or k>=61");
        EXPECT_EQ(w.Label10->text(), "Power 0.4621");
        EXPECT_GT(CountColour(w.PaintBox1->Picture(), QColor(0, 128, 0)), 100);
    });
}

// Adds a way to run checks inside the confidence-interval window, which is caught as the next
// modal widget.
struct ClassicConfidence : ClassicTests {
    void Run(const std::function<void(TtrouwForm&)>& checks) {
        bool ran = false;
        // The hook must be in place before startenmodule, as the checks run during that call.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TtrouwForm*>(m);
            ASSERT_NE(w, nullptr);
            // Lets pending events be handled before the checks look at the window.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            // Checks may leave a simulation going; it is stopped before the window is closed.
            if (w->StopButton->isEnabled()) w->StopButton->click();
            w->CloseButton->click();
        });
        int code = 3003;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

TEST_F(ClassicConfidence, TWithNMinusOneAndNoSigmaOption) {
    Run([](TtrouwForm& w) {
        EXPECT_EQ(w.findChild<QCheckBox*>("CheckSigmaKnown"), nullptr);
        EXPECT_EQ(w.DrawGrid1->RowHeight(0), 20);
        w.RadioNormal->setChecked(true);
        EXPECT_EQ(w.CellText(2, 0), "Standard deviation");
        // One value leaves n - 1 = 0 degrees of freedom, so the start raises the size to 2. With 1
        // degree of freedom t at 95 % is 12.706.
        w.SpinSampleSize->setValue(1);
        w.BeginButton->click();
        EXPECT_EQ(w.SpinSampleSize->value(), 2);
        EXPECT_FALSE(w.Simulation().sigmaknown);
        EXPECT_NEAR(double(w.Simulation().critical), 12.706, 5e-4);
        const stats::twaarde& i = w.Simulation().intervals.back();
        EXPECT_NEAR(double(i.right - i.mean), double(12.706L * i.sd / std::sqrt(2.0L)), 1e-3);
        EXPECT_EQ(w.CellText(2, 1), QString::fromStdString(rtl::Format("%f", {extended(i.sd)})).replace("-", "- "));
        EXPECT_FALSE(w.ComboLevel->isEnabled());
        // The standard deviation divides by n - 1, as the program's own interval of a mean does.
        const std::vector<extended>& v = w.Simulation().values;
        ASSERT_EQ(v.size(), 2u);
        // For two values a distance d apart the squared deviations add up to d*d/2. Divided by n -
        // 1 = 1 the root is d/sqrt(2); dividing by n would give d/2.
        EXPECT_NEAR(double(i.sd), double(std::fabs(v[0] - v[1]) / std::sqrt(2.0L)), 1e-9);
        // Activation again (after a look at the assignment window) leaves the run as it is.
        w.ContinueButton->click();
        const int mode = w.RunMode(), state = w.RunState(), count = w.Simulation().nsim;
        // Called directly to stand for a second activation; mode, state and count must not be
        // reset by it.
        w.FormShow();
        EXPECT_EQ(w.RunMode(), mode);
        EXPECT_EQ(w.RunState(), state);
        EXPECT_EQ(w.Simulation().nsim, count);
        EXPECT_TRUE(w.Running());
    });
}

TEST_F(ClassicConfidence, ANewLevelAfterARunEmptiesTheTableAndKeepsTheCounts) {
    Run([](TtrouwForm& w) {
        w.RadioNormal->setChecked(true);
        // Begin makes the first interval and Continue the second, hence the two expected after
        // Stop.
        w.BeginButton->click();
        w.ContinueButton->click();
        w.StopButton->click();
        ASSERT_EQ(w.Simulation().intervals.size(), 2u);
        EXPECT_TRUE(w.ComboLevel->isEnabled());
        EXPECT_TRUE(w.SaveButton->isEnabled());
        // A deep copy, so later drawing cannot alter the picture it is compared with.
        const QImage before = w.TopPicture().Image().copy();
        w.ComboLevel->setCurrentIndex(2);
        EXPECT_TRUE(w.Simulation().intervals.empty());
        EXPECT_EQ(w.CellText(0, 1), "");
        EXPECT_FALSE(w.SaveButton->isEnabled());
        EXPECT_NE(w.TopPicture().Image(), before);
        EXPECT_EQ(w.LabelResult->text(), "Result of 2 simulations");
        // Only a new start resets the counter, from 2 to 1, and reads the chosen level, here 99 %.
        w.BeginButton->click();
        EXPECT_EQ(w.LabelResult->text(), "Result of 1 simulation");
        EXPECT_NEAR(double(w.Simulation().level), 0.99, 1e-12);
    });
}

TEST_F(ClassicConfidence, ALevelOf150IsRefusedWithAMessage) {
    // Declared outside Run so that it is there for the whole life of the window and collects the
    // message.
    common::trecordingsink sink;
    Run([&](TtrouwForm& w) {
        w.RadioNormal->setChecked(true);
        // Size 2 makes the critical value reveal the level in use, as t with 1 degree of freedom
        // changes strongly with it.
        w.SpinSampleSize->setValue(2);
        QLineEdit* level = w.ComboLevel->lineEdit();
        level->setFocus();
        level->selectAll();
        QTest::keyClicks(level, "150");
        w.BeginButton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Choose a confidence level between 0 and 100 %");
        EXPECT_EQ(w.ComboLevel->currentText(), "95%");
        EXPECT_NEAR(double(w.Simulation().level), 0.95, 1e-12);
        EXPECT_NEAR(double(w.Simulation().critical), 12.706, 5e-4);  // t with 1 degree of freedom at 95 %
    });
}

TEST_F(ClassicConfidence, ProportionPictureInTheClassicColours) {
    Run([](TtrouwForm& w) {
        EXPECT_TRUE(w.RadioProportion->isChecked());
        const QImage img = w.PopulationPicture->grab().toImage();
        // Fuchsia, yellow and silver are the colours DrawPopulation passes on. The counts are
        // lower bounds, so the exact layout is free.
        EXPECT_GT(CountColour(img, QColor(255, 0, 255)), 50);
        EXPECT_GT(CountColour(img, QColor(255, 255, 0)), 50);
        EXPECT_GT(CountColour(img, QColor(192, 192, 192)), 10);
    });
}

}  // namespace
}  // namespace classic
