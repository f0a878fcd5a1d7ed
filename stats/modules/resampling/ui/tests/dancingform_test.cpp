// The dancing scatterplots window opened the user's way (module 5052 through the launcher, the
// data table's hidden entry, the data-set window's dancing page) and driven through its
// controls' object names: the screens without data and variables, a run with its lines and
// memory in the picture, the refusal of a sample larger than the population, the statistics in
// the data table, and the population kept across closing while the program's data set returns.
#include "stats/modules/resampling/ui/dancingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/currentdataset.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "stats/modules/resampling/tests/populations.h"
#include "stats/modules/resampling/ui/steekproevenform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

std::string S(const QString& s) { return s.toStdString(); }

std::unique_ptr<tsetup> Scatter(int N) {
    Values x, y;
    for (int i = 0; i < N; ++i) {
        x.push_back(i % 37);
        y.push_back(3 * (i % 37) + (i * 13) % 17);
    }
    auto ds = Population({{"x", x}, {"y", y}});
    ds->name = "pairs.tbn";
    return ds;
}

class DancingScatterplots : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        ManySamplesDataSet.reset();
        CommandLineDataFile.clear();
        rtl::SetRandSeed(123);
        own = Scatter(10);
        CurrentDataSet = std::move(own);
        program = CurrentDataSet.get();
    }
    void TearDown() override {
        SetDataTableViewer(nullptr);
        CurrentProfile = nullptr;
        CurrentDataSet.reset();
        ManySamplesDataSet.reset();
    }
    // Opens the window by `open` and drives it while it is open.
    void Drive(const std::function<void()>& open, const std::function<void(Tveelplotsform&)>& drive) {
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tveelplotsform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            w->close();
        });
        open();
        EXPECT_TRUE(driven);
        EXPECT_EQ(CurrentDataSet.get(), program);  // the program's data set is back
    }
    void Module(const std::function<void(Tveelplotsform&)>& drive) {
        Drive([] {
            int code = DancingScatterplotsModuleCode;
            startenmodule(code);
        }, drive);
    }
    static void Choose(QComboBox* box, const char* name) {
        const int at = box->findText(name);
        ASSERT_GE(at, 0) << name;
        box->setCurrentIndex(at);
    }

    tinstelobject profile;
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<tsetup> own;
    tsetup* program = nullptr;
};

TEST_F(DancingScatterplots, WithoutAPopulationOnlyOpenIsOffered) {
    Module([&](Tveelplotsform& w) {
        EXPECT_EQ(CurrentDataSet, nullptr);
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        EXPECT_FALSE(w.Startbutton->isEnabled());
        EXPECT_FALSE(w.toonButton->isEnabled());
        EXPECT_FALSE(w.BitBtn5->isEnabled());
        EXPECT_TRUE(w.BitBtn9->isEnabled());
    });
}

TEST_F(DancingScatterplots, ARunDrawsItsLinesAndKeepsTheMemory) {
    ManySamplesDataSet = Scatter(200);
    tsetup* population = ManySamplesDataSet.get();
    std::string information;
    SetDataTableViewer([&](const std::string& text) {
        information = text;
        EXPECT_EQ(CurrentDataSet->variables->Count(), 9);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 5);
    });
    Module([&](Tveelplotsform& w) {
        EXPECT_EQ(CurrentDataSet.get(), population);
        EXPECT_TRUE(w.ComboBox1->isEnabled());
        EXPECT_FALSE(w.Startbutton->isEnabled());  // no variables yet
        EXPECT_EQ(S(w.windowTitle()).rfind("Dancing scatterplots ", 0), 0u);
        Choose(w.ComboBox1, "x");
        EXPECT_FALSE(w.Startbutton->isEnabled());
        Choose(w.ComboBox2, "y");
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_EQ(S(w.Label25->text()), "200");
        EXPECT_EQ(S(w.Label2->text()).rfind("y = ", 0), 0u);
        w.CheckBox2->click();  // the population line in lime
        EXPECT_GT(Count(w.Picture(), qRgb(0, 255, 0)), 100);
        w.CheckBox1->click();  // "Show memory"
        w.Startbutton->click();  // Step mode: the first sample at once
        EXPECT_TRUE(w.BitBtn5->isEnabled());
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        EXPECT_EQ(S(w.Label1->text()).rfind("y = ", 0), 0u);
        const QImage one = w.Picture();
        EXPECT_GT(Count(one, qRgb(255, 0, 0)), 100);  // the sample's line
        EXPECT_GT(Count(one, qRgb(128, 0, 128)), 30 * 20);  // its points
        EXPECT_EQ(Count(one, qRgb(192, 192, 192)) > 0, true);  // grid lines only so far
        const int silverbefore = Count(one, qRgb(192, 192, 192));
        for (int k = 0; k < 4; ++k) w.volgendestap();
        EXPECT_EQ(w.Model().MemoryLines().size(), 4u);
        EXPECT_GT(Count(w.Picture(), qRgb(192, 192, 192)), silverbefore);
        w.Stopbutton->click();
        EXPECT_TRUE(w.ComboBox1->isEnabled());
        w.BitBtn5->click();
        EXPECT_EQ(information, "Each record shows the statistics of a sample of 30");
        EXPECT_EQ(CurrentDataSet.get(), population);
        // Switching the memory on again empties it.
        w.CheckBox1->click();
        w.CheckBox1->click();
        EXPECT_TRUE(w.Model().MemoryLines().empty());
    });
    // Reopened: the same population, the variables to be chosen again.
    Module([&](Tveelplotsform& w) {
        EXPECT_EQ(CurrentDataSet.get(), population);
        EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
        EXPECT_FALSE(w.Startbutton->isEnabled());
    });
}

TEST_F(DancingScatterplots, ASampleLargerThanThePopulationIsRefusedInDutch) {
    ManySamplesDataSet = Scatter(20);
    Module([&](Tveelplotsform& w) {
        Choose(w.ComboBox1, "x");
        Choose(w.ComboBox2, "y");
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Niet genoeg waarnemingen in groep ");
        EXPECT_FALSE(w.Control().running());
        w.LMDSpinEdit2->setValue(20);
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
        EXPECT_NEAR(double(w.Model().current->slope), double(w.Model().populationline.slope), 1e-12);
    });
}

TEST_F(DancingScatterplots, TheDataTableEntryAndTheDataSetWindowOpenIt) {
    ManySamplesDataSet = Scatter(50);
    tsetup* population = ManySamplesDataSet.get();
    Drive([] { EXPECT_TRUE(OpenDataTableWindow("Dancingscatterplots1Click", nullptr)); },
          [&](Tveelplotsform&) { EXPECT_EQ(CurrentDataSet.get(), population); });
    RegisterDancingWindows();  // the many-samples tests of this program clear them
    ASSERT_TRUE(DancingWindows().scatterplots);
    tvariabele& x = (*program->variables)[0];
    Drive([&] { DancingWindows().scatterplots(nullptr, x, x); },
          [&](Tveelplotsform& w) { EXPECT_EQ(w.ComboBox1->currentIndex(), 0); });  // the table's variables dropped
}

}  // namespace
}  // namespace stats
