// The Classic sampling-distribution window opened the user's way (module 2004 under the Classic
// edition), driven through its controls, checked on its model, its labels and its pictures.
#include "classic/modules/sampling/ui/samplingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "classic/app/edition.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

struct ClassicSamplingWindow : ::testing::Test {
    std::unique_ptr<stats::tinstelobject> profile;
    common::trecordingsink sink;
    int64_t now = 1000000;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterSamplingModule();
        profile = std::make_unique<stats::tinstelobject>();  // the Classic defaults
        stats::CurrentProfile = profile.get();
        rtl::SetRandSeed(2004);
        stats::CurrentDistSampling.reset();
    }
    void TearDown() override {
        stats::CurrentProfile = nullptr;
        stats::CurrentDistSampling.reset();
        stats::SetEdition(stats::tedition());
    }

    void Open(const std::function<void(TsamplingForm&)>& checks) {
        SetSamplingClock([this] { return now; });
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TsamplingForm*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 2004";
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->BitBtn1->click();
        });
        int code = SamplingModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

void Activate(TsamplingForm& w) {
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &e);
}

// A press, a move and a release over the population picture at class `cls` and a height in
// parts of the vertical axis.
void DrawAt(TsamplingForm& w, int cls, double height) {
    const stats::tchartframe& f = w.PopulationFrame();
    const int x = f.axisstart + cls * f.w + f.w / 2;
    const int y = f.baseline - int(height * (f.baseline - f.top));
    w.PaintBox1Mouse(x, y, 0);
    w.PaintBox1Mouse(x, y, 1);
    w.PaintBox1Mouse(x, y, 2);
}

TEST_F(ClassicSamplingWindow, OpensWithTheClassicSetUp) {
    EXPECT_TRUE(stats::HasModule(SamplingModuleCode));
    Open([](TsamplingForm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sampling distribution"));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("'Normal'"));
        EXPECT_EQ(w.ComboBox1->count(), 9);
        EXPECT_EQ(w.LMDSpinEdit5->value(), 6);
        EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("Mean"));
        EXPECT_EQ(w.SamplesBox->title(), QStringLiteral("Stats mean"));
        EXPECT_EQ(w.Notebook1->currentIndex(), 1);
        EXPECT_EQ(w.PopulationLabels[0]->text(), QStringLiteral("20.00"));
        // Neither profile key is on in a Classic profile.
        EXPECT_FALSE(w.Button3->isVisible());
        EXPECT_FALSE(w.Button1->isVisible());
        EXPECT_EQ(w.Button3->text(), QStringLiteral("1000 X"));
        EXPECT_EQ(w.CheckBox5->text(), QStringLiteral("Separator"));
        EXPECT_EQ(w.CheckBox4->text(), QStringLiteral("In Distribution of samples"));
        EXPECT_EQ(w.Label44->text(), QStringLiteral("Number sample"));
        // The population is drawn in maroon bars.
        const stats::tchartframe& f = w.PopulationFrame();
        EXPECT_EQ(w.PopulationPicture().Canvas().Pixel(f.X(20.25L), f.baseline - 2), canvas::clMaroon);
    });
    profile->selbol_sampling1000 = true;
    Open([](TsamplingForm& w) {
        EXPECT_TRUE(w.Button3->isVisible());
        EXPECT_FALSE(w.Button1->isVisible());
    });
}

TEST_F(ClassicSamplingWindow, TheMouseDrawsThePopulation) {
    Open([](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::Uniform);
        EXPECT_EQ(w.Setup().populationscale, 0.05L);
        DrawAt(w, 30, 0.5);
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Own distribution"));
        EXPECT_EQ(w.Setup().populationkind, classickind::Own);
        EXPECT_NEAR(double(w.Setup().ownshape1[30]), 0.025, 0.002);
        EXPECT_EQ(w.Setup().ownshape1[31], 0.0125L);
        // Back to the normal table: its last class has no height.
        w.ComboBox1->setCurrentIndex(classickind::Normal);
        EXPECT_EQ(w.Model().population().heights[80], 0);
        // Proportions: only the two bars, their total kept.
        w.ComboBox1->setCurrentIndex(classickind::Proportions);
        EXPECT_EQ(w.Notebook1->currentIndex(), 0);
        EXPECT_TRUE(w.TrackBar1->isVisible());
        const extended total = w.Model().population().heights[0] + w.Model().population().heights[1];
        DrawAt(w, 10, 0.7);
        DrawAt(w, 70, 0.2);
        DrawAt(w, 40, 0.9);  // between the bars: nothing
        EXPECT_NEAR(double(w.Model().population().heights[1]), 0.2, 0.02);
        EXPECT_NEAR(double(w.Model().population().heights[0] + w.Model().population().heights[1]), double(total), 1e-12);
        EXPECT_EQ(w.Setup().populationkind, classickind::Proportions);
    });
}

TEST_F(ClassicSamplingWindow, AnActivationStartsAnIdleWindowAfresh) {
    Open([](TsamplingForm& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        w.volgendestap();
        ASSERT_GT(w.Model().taken, 0);
        const int taken = w.Model().taken;
        Activate(w);  // a glance at the assignment window during the run
        EXPECT_EQ(w.Model().taken, taken);
        w.Stopbutton->click();
        Activate(w);  // the output window closed again
        EXPECT_EQ(w.Model().taken, 0);
        EXPECT_TRUE(w.Model().stock.empty());
        EXPECT_EQ(w.SampleLabels[1]->text(), QStringLiteral(".."));
    });
}

TEST_F(ClassicSamplingWindow, AFastStepCatchesUpAtMostTenTenths) {
    Open([this](TsamplingForm& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Model().taken, 1);
        EXPECT_EQ(w.Timer1().interval(), 100);
        now += 2000;  // the program was busy for two seconds
        w.volgendestap();
        EXPECT_EQ(w.Model().taken, 12);
        now += 300;
        w.volgendestap();
        EXPECT_EQ(w.Model().taken, 16);
        w.SpeedButton1->click();
        EXPECT_EQ(w.Timer1().interval(), 2000);
    });
}

TEST_F(ClassicSamplingWindow, TheBurstTakesAThousand) {
    profile->selbol_sampling1000 = true;
    Open([](TsamplingForm& w) {
        w.SpeedButton1->click();
        w.Button3->click();
        EXPECT_TRUE(w.RunControl().running());
        EXPECT_EQ(w.Model().taken, 1000);
        EXPECT_EQ(w.RunControl().speedmode(), common::ModeNormal);
        EXPECT_EQ(w.Label42->text(), QStringLiteral("1000"));
        // The 1001st statistic switches the distribution to bars for good.
        EXPECT_TRUE(w.histogram->isEnabled());
        w.volgendestap();
        EXPECT_TRUE(w.histogram->isChecked());
        EXPECT_FALSE(w.histogram->isEnabled());
        w.Button3->click();
        EXPECT_EQ(w.Model().taken, 2001);
        EXPECT_EQ(w.RunControl().speedmode(), common::ModeNormal);
        EXPECT_EQ(w.Model().refill, StockRefill);
    });
}

TEST_F(ClassicSamplingWindow, AStockAboveFifteenHundredForcesTheBars) {
    Open([](TsamplingForm& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        // 1501 samples drawn ahead, 2 taken.
        w.Model().opvoorraad(1501 - int(w.Model().stock.size()));
        EXPECT_FALSE(w.histogram->isChecked());
        w.volgendestap();
        EXPECT_LT(w.Model().statistics.Count(), 1001);
        EXPECT_TRUE(w.histogram->isChecked());
        EXPECT_FALSE(w.histogram->isEnabled());
        w.Stopbutton->click();
        EXPECT_TRUE(w.histogram->isEnabled());
    });
}

TEST_F(ClassicSamplingWindow, WithBothBarChartsANormalRunWaitsForTheLanding) {
    Open([this](TsamplingForm& w) {
        w.histogram->setChecked(true);
        w.Histogramsample->setChecked(true);
        w.SpeedButton1->click();
        w.Startbutton->click();
        EXPECT_FALSE(w.Timer1().isActive());
        EXPECT_TRUE(w.Timer2().isActive());
        EXPECT_EQ(w.Timer2().interval(), 17);  // round(1000 / 60)
        // Six values of 10 ticks each, then the statistic in 10 ticks of 100 ms.
        for (int i = 0; i < 200 && !w.StatisticFalling(); ++i) {
            now += 17;
            w.Timer2Timer();
        }
        ASSERT_TRUE(w.StatisticFalling());
        EXPECT_EQ(w.Timer2().interval(), 100);
        // The tick that landed the last value took the statistic's first step.
        for (int i = 0; i < 8; ++i) w.Timer2Timer();
        EXPECT_TRUE(w.Timer2().isActive());
        EXPECT_EQ(w.Model().Current()->shown, 0);
        w.Timer2Timer();
        EXPECT_FALSE(w.Timer2().isActive());
        EXPECT_EQ(w.Model().Current()->shown, 1);
        EXPECT_FALSE(w.Timer1().isActive());
        EXPECT_TRUE(w.HoldTimer().isActive());
        EXPECT_EQ(w.HoldTimer().interval(), 1000);
        QTest::qWait(1100);
        EXPECT_TRUE(w.Timer1().isActive());
        EXPECT_EQ(w.Timer1().interval(), 2000);
    });
}

TEST_F(ClassicSamplingWindow, OtherwiseTheClockStepsDuringTheFall) {
    Open([this](TsamplingForm& w) {
        w.SpeedButton1->click();
        w.Startbutton->click();
        EXPECT_TRUE(w.Timer1().isActive());
        now += 17 * 5;
        w.Timer2Timer();
        const stats::tuitkomst* first = w.Model().Current();
        // A tick of the clock during the fall takes the next sample.
        w.RunControl().Timer1Timer();
        EXPECT_EQ(w.Model().taken, 2);
        EXPECT_NE(w.Model().Current(), first);
        EXPECT_EQ(first->shown, 1);
        // A mode change leaves the fall where it is.
        now += 17 * 3;
        w.Timer2Timer();
        const int counter = w.RunControl().fall.fallcounter;
        ASSERT_GT(counter, 0);
        w.SpeedButton0->click();
        EXPECT_EQ(w.RunControl().fall.fallcounter, counter);
    });
}

TEST_F(ClassicSamplingWindow, ASampleOfOneHasNoSpread) {
    Open([](TsamplingForm& w) {
        w.LMDSpinEdit5->setValue(1);
        EXPECT_EQ(w.Setup().samplesize1, 1);
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.SampleLabels[0]->text(), QStringLiteral("1"));
        EXPECT_NE(w.SampleLabels[1]->text(), QStringLiteral(".."));
        for (int i : {2, 3, 4}) EXPECT_EQ(w.SampleLabels[size_t(i)]->text(), QString()) << i;
        EXPECT_EQ(w.SampleLabels[6]->text(), w.SampleLabels[7]->text());
    });
}

TEST_F(ClassicSamplingWindow, TheProportionSlidersFollowTheStatistic) {
    Open([](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::Proportions);
        EXPECT_TRUE(w.ComboBox5->isVisible());
        EXPECT_FALSE(w.ComboBox2->isVisible());
        w.ComboBox5->setCurrentIndex(0);
        w.Sliders(false) = {0.25L, 0.5L};
        w.ComboBox5->setCurrentIndex(1);  // "Count Green"
        EXPECT_EQ(w.SamplesBox->title(), QStringLiteral("Stats count green"));
        EXPECT_EQ(w.Sliders(false)[0], 1.5L);
        EXPECT_EQ(w.Sliders(false)[1], 3);
        w.ComboBox5->setCurrentIndex(0);
        EXPECT_EQ(w.Sliders(false)[0], 0.25L);
        EXPECT_EQ(w.Sliders(false)[1], 0.5L);
        // A proportions run counts the greens.
        w.SpeedButton2->click();
        w.Startbutton->click();
        const stats::tuitkomst* u = w.Model().Current();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(w.ProportionLabels[2]->text(), QString::number(u->roundedsum));
    });
}

TEST_F(ClassicSamplingWindow, TheTestPageAndItsParameters) {
    profile->selbol_samplingtesten = true;
    Open([](TsamplingForm& w) {
        ASSERT_TRUE(w.Button1->isVisible());
        w.SpeedButton2->click();
        w.Startbutton->click();
        w.volgendestap();
        w.Button1->click();
        EXPECT_EQ(w.Notebook2->currentIndex(), 1);
        EXPECT_EQ(w.Setup().testpageshown, 1);
        EXPECT_EQ(w.LMDGroupBox9->title(), QStringLiteral("Stats z-test"));
        EXPECT_TRUE(w.Label78->text().startsWith(QStringLiteral("Normal")));
        w.ComboBox3->setCurrentIndex(1);
        EXPECT_TRUE(w.Label78->text().startsWith(QStringLiteral("Student")));
        EXPECT_NEAR(double(w.Sliders(true)[1]), 2.5706, 1e-4);
        // The t-test's mean acts at once.
        const stats::tuitkomst& u = *w.Model().stock[0];
        w.RVSpinEdit4->setValue(18);
        EXPECT_EQ(w.Setup().ttestmean, 18);
        EXPECT_NEAR(double(u.value), double((u.mean - 18) / (u.sd / std::sqrt(6.0L))), 1e-9);
        w.Button2->click();
        EXPECT_EQ(w.Notebook2->currentIndex(), 0);
        EXPECT_EQ(u.value, u.mean);
    });
}

TEST_F(ClassicSamplingWindow, ARefusedFileKeepsTheSetUp) {
    Open([this](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::VShaped);
        const auto dir = std::filesystem::temp_directory_path();
        // A Tabulon file, version 5.
        stats::SetEdition(stats::tedition());
        const std::string tabulon = (dir / "tabulon5.sample").string();
        stats::tdistsampling().SaveToFile(tabulon);
        stats::SetEdition(ClassicEdition());
        EXPECT_FALSE(w.OpenSetupFile(tabulon));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, stats::NewerVersionMessage);
        EXPECT_EQ(w.Setup().populationkind, classickind::VShaped);
        // A Classic file saved and opened again.
        const std::string own = (dir / "classic.sample").string();
        w.LMDSpinEdit5->setValue(9);
        ASSERT_TRUE(w.SaveSetupFile(own));
        EXPECT_EQ(std::filesystem::file_size(own), uintmax_t(stats::ClassicSamplingFileSize));
        w.LMDSpinEdit5->setValue(4);
        w.ComboBox1->setCurrentIndex(classickind::Uniform);
        ASSERT_TRUE(w.OpenSetupFile(own));
        EXPECT_EQ(w.ComboBox1->currentIndex(), classickind::VShaped);
        EXPECT_EQ(w.LMDSpinEdit5->value(), 9);
        std::filesystem::remove(tabulon);
        std::filesystem::remove(own);
    });
}

TEST_F(ClassicSamplingWindow, TheRunDrawsItsSamples) {
    Open([this](TsamplingForm& w) {
        w.SpeedButton0->click();
        w.Startbutton->click();
        EXPECT_EQ(w.RunControl().runstate(), common::StateWaiting);
        // Let the six values fall.
        for (int i = 0; i < 100 && !w.StatisticFalling(); ++i) {
            now += 17;
            w.Timer2Timer();
        }
        const stats::tuitkomst* u = w.Model().Current();
        ASSERT_NE(u, nullptr);
        for (const auto& p : u->sampledots) EXPECT_EQ(p->landed, 1);
        const stats::tposition& p = *u->sampledots[0];
        EXPECT_EQ(w.SamplePicture().Canvas().Pixel(p.x, p.y), canvas::clRed);
        w.doorgaanbutton->click();  // "Next"
        EXPECT_EQ(w.Model().taken, 2);
        EXPECT_EQ(w.Label42->text(), QStringLiteral("2"));
    });
}

}  // namespace
}  // namespace classic
