// The dancing scatterplots window opened the user's way (module 5052 through the launcher, the
// data table's hidden entry, the data-set window's dancing page) and driven through its
// controls' object names: the screens without data and variables, a run with its lines and
// memory in the picture, the refusal of a sample larger than the population, the statistics in
// the data table, and the population kept across closing while the program's data set returns.
#include "stats/modules/resampling/ui/dancingform.h"
#include "stats/modules/resampling/ui/veelgrafform.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "stats/modules/resampling/tests/populations.h"
#include "stats/modules/resampling/ui/steekproevenform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

std::string S(const QString& s) { return s.toStdString(); }

// Builds N cases on a rising line with a bounded scatter: x runs through 0..36 and starts again, y
// is three times x plus a remainder of 0..16. Case 40, for example, has x = 40 % 37 = 3 and y = 9
// + 520 % 17 = 19. No random numbers are used, so two calls with the same N give equal data in
// separate objects.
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

// Keeps two data sets apart: the program's own in CurrentDataSet and the population of the dancing
// windows in ManySamplesDataSet. SetUp fills only the first, so a test that wants a population
// must set it before the window opens.
class DancingScatterplots : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        ManySamplesDataSet.reset();
        CommandLineDataFile.clear();
        // A fixed seed makes the samples drawn repeatable, which the pixel thresholds below depend
        // on.
        rtl::SetRandSeed(123);
        own = Scatter(10);
        // Ownership moves to CurrentDataSet and `own` is null from here on. `program` is an
        // unowned pointer to the same object, kept to recognise it again after a window has
        // closed.
        CurrentDataSet = std::move(own);
        program = CurrentDataSet.get();
    }
    void TearDown() override {
        // A test's viewer may capture that test's local variables by reference, so it must not
        // outlive the test.
        SetDataTableViewer(nullptr);
        // The profile is a member of the fixture; the global pointer to it has to go before the
        // fixture does.
        CurrentProfile = nullptr;
        CurrentDataSet.reset();
        ManySamplesDataSet.reset();
    }
    // Opens the window by `open` and drives it while it is open.
    void Drive(const std::function<void()>& open, const std::function<void(Tveelplotsform&)>& drive) {
        // Without this flag a window that never appeared would let the test pass, since none of
        // the checks in `drive` would have run.
        bool driven = false;
        // The handler has to be in place before open() is called, because open() returns only once
        // the modal window has been closed, and that happens inside the handler.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tveelplotsform*>(m);
            // A failed ASSERT leaves only this lambda. `driven` then stays false and the check
            // after open() fails as well.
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
    // Selects by the visible text, so a test does not depend on the order of the list. findText
    // gives -1 for a missing name, and the ASSERT stops before that would clear the selection.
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
        // The program does have a data set of 10 cases here, yet the window shows none: it takes
        // its population from ManySamplesDataSet and does not fall back on the program's data.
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
    // Stands in for the data table and looks at CurrentDataSet at the moment of the call, when it
    // is the table of statistics: one record for each of the five samples drawn below. The
    // population must be back as soon as the button's click returns.
    SetDataTableViewer([&](const std::string& text) {
        information = text;
        EXPECT_EQ(CurrentDataSet->variables->Count(), 9);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 5);
    });
    Module([&](Tveelplotsform& w) {
        EXPECT_EQ(CurrentDataSet.get(), population);
        EXPECT_TRUE(w.ComboBox1->isEnabled());
        EXPECT_FALSE(w.Startbutton->isEnabled());  // no variables yet
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // "starts with"; the rest of the caption is left open.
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
        // The sample has 30 points, so this asks for more than 20 purple pixels a point on
        // average.
        EXPECT_GT(Count(one, qRgb(128, 0, 128)), 30 * 20);  // its points
        // Each selected case carries the pixel position of its own point, so the picture can be
        // probed exactly there. The bool of the comparison adds 0 or 1.
        int filled = 0;
        for (tpersoon* c : w.Model().population)
            if (c->selected()) filled += one.pixel(c->dotoffset(), c->dotheight()) == qRgb(128, 0, 128);
        EXPECT_GT(filled, 20);  // each point filled at its centre (a line may cross a few)
        EXPECT_EQ(Count(one, qRgb(192, 192, 192)) > 0, true);  // grid lines only so far
        // The grid and the memory lines share the colour silver. Memory can therefore be seen only
        // as a rise above this count, taken while a single sample has been drawn.
        const int silverbefore = Count(one, qRgb(192, 192, 192));
        // Start drew the first sample and these four steps bring the total to five. The memory
        // then holds four lines, because the sample on show is not counted among the remembered
        // ones.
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
        // Index 0 stands for no variable chosen, which is why Start is off again although the
        // population is still there.
        EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
        EXPECT_FALSE(w.Startbutton->isEnabled());
    });
}

TEST_F(DancingScatterplots, ASampleLargerThanThePopulationIsRefusedInDutch) {
    // Twenty cases are fewer than the 30 the window samples by default, so the first Start has to
    // be refused.
    ManySamplesDataSet = Scatter(20);
    Module([&](Tveelplotsform& w) {
        Choose(w.ComboBox1, "x");
        Choose(w.ComboBox2, "y");
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Niet genoeg waarnemingen in groep ");
        EXPECT_FALSE(w.Control().running());
        // A sample as large as the population is still allowed. Drawn without replacement it
        // contains every case once, so its slope must equal the population's; the tolerance leaves
        // room for rounding when the cases are summed in another order.
        w.LMDSpinEdit2->setValue(20);
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
        EXPECT_NEAR(double(w.Model().current->slope), double(w.Model().populationline.slope), 1e-12);
    });
}

TEST_F(DancingScatterplots, OpenFileAndSelectVariablesReplacesThePopulationAndCancelKeepsIt) {
    // The two populations differ in size, 40 against 90 cases, so the number of cases tells which
    // one is in place.
    ManySamplesDataSet = Scatter(40);
    tsetup* first = ManySamplesDataSet.get();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dancingform_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto other = Scatter(90);
    SaveDataSetAs(*other, (dir / "other.tbn").string());
    Module([&](Tveelplotsform& w) {
        Choose(w.ComboBox1, "x");
        // Cancelled: the population and the variables stay.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* chooser = qobject_cast<Tsteekproeven2form*>(m);
            ASSERT_NE(chooser, nullptr);
            EXPECT_FALSE(chooser->okbtn->isVisible());
            EXPECT_EQ(CurrentDataSet, nullptr);  // the chooser starts without a data set
            chooser->reject();
        });
        w.BitBtn9->click();
        EXPECT_EQ(CurrentDataSet.get(), first);
        EXPECT_EQ(S(w.ComboBox1->currentText()), "x");
        // A file opened and both variables chosen.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* chooser = qobject_cast<Tsteekproeven2form*>(m);
            ASSERT_NE(chooser, nullptr);
            ASSERT_TRUE(chooser->OpenFile((dir / "other.tbn").string()));
            // The order of choosing decides the roles: the first variable goes to ComboBox1, the
            // second to ComboBox2. They are picked in the reverse of the file's order, y and then
            // x, so that simply taking the file's order would fail the checks below.
            chooser->ListBox2DblClick(&(*CurrentDataSet->variables)[1]);
            chooser->ListBox2DblClick(&(*CurrentDataSet->variables)[0]);
            chooser->BitBtn2->click();
        });
        w.BitBtn9->click();
        ASSERT_NE(CurrentDataSet.get(), first);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 90);
        EXPECT_EQ(w.Model().N(), 90);
        EXPECT_EQ(S(w.ComboBox1->currentText()), "y");
        EXPECT_EQ(S(w.ComboBox2->currentText()), "x");
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_TRUE(w.toonButton->isEnabled());
    });
    // After closing, the newly opened file is the population kept for the next window, while Drive
    // has checked that the program's data set returned.
    ASSERT_TRUE(ManySamplesDataSet);
    EXPECT_EQ(ManySamplesDataSet->cases->Count(), 90);
    std::filesystem::remove_all(dir);
}

TEST_F(DancingScatterplots, TheDataTableEntryAndTheDataSetWindowOpenIt) {
    ManySamplesDataSet = Scatter(50);
    tsetup* population = ManySamplesDataSet.get();
    Drive([] { EXPECT_TRUE(OpenDataTableWindow("Dancingscatterplots1Click", nullptr)); },
          [&](Tveelplotsform&) { EXPECT_EQ(CurrentDataSet.get(), population); });
    RegisterDancingWindows();  // the many-samples tests of this program clear them
    ASSERT_TRUE(DancingWindows().scatterplots);
    // This variable belongs to the program's data set and not to the population, so the window
    // cannot use it as a choice.
    tvariabele& x = (*program->variables)[0];
    Drive([&] { DancingWindows().scatterplots(nullptr, x, x); },
          [&](Tveelplotsform& w) { EXPECT_EQ(w.ComboBox1->currentIndex(), 0); });  // the table's variables dropped
}

// Three groups of 40, 100 and 60 cases of an integer variable 1 .. 10.
std::unique_ptr<tsetup> Grouped() {
    Values v;
    // 7 and 10 have no common factor, so any ten successive cases hold each value 1..10 once (1,
    // 8, 5, 2, ...). The group sizes are multiples of ten, which makes each group uniform: 4, 10
    // and 6 cases per value.
    for (int i = 0; i < 200; ++i) v.push_back(1 + (i * 7) % 10);
    auto ds = Population({{"v", v}}, KindInteger);
    ds->grouped = true;
    // Must agree with the indices given out below, which run from 0 to 2.
    ds->groupcount = 3;
    int i = 0;
    for (tpersoon& c : *ds->cases) {
        // Cases 0..39 go to group 0, 40..139 to group 1 and 140..199 to group 2.
        c.setgroupindex(i < 40 ? 0 : i < 140 ? 1 : 2);
        ++i;
    }
    ds->name = "groups.tbn";
    return ds;
}

// Reuses the two data sets and their set-up for the other dancing window, and adds a clock that
// stands still until a test moves it.
class DancingSamples : public DancingScatterplots {
protected:
    void Samples(const std::function<void(Tveelgrafform&)>& drive) {
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tveelgrafform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            w->close();
        });
        int code = DancingSamplesModuleCode;
        startenmodule(code);
        EXPECT_TRUE(driven);
        EXPECT_EQ(CurrentDataSet.get(), program);
    }
    // "Variable" with the choose-one-variable dialog.
    static void PickVariable(Tveelgrafform& w, const char* name) {
        // Registered before the click on Button1, which opens the dialog and comes back only after
        // OK has closed it.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<Teenvarform*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(S(d->windowTitle()), "Draw many samples");
            // An exact match, since a short name such as "v" could otherwise also be found inside
            // longer ones.
            auto items = d->ListBox1->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            d->ListBox1->setCurrentItem(items.front());
            d->OKBtn->click();
        });
        w.Button1->click();
    }
    int64_t ms = 0;
};

TEST_F(DancingSamples, TheTileOpensItAndWithoutAPopulationOnlyOpenIsOffered) {
    EXPECT_TRUE(HasModule(DancingSamplesModuleCode));
    EXPECT_TRUE(HasModule(DancingScatterplotsModuleCode));
    Samples([&](Tveelgrafform& w) {
        EXPECT_FALSE(w.toonButton->isEnabled());
        EXPECT_FALSE(w.Button1->isEnabled());
        EXPECT_FALSE(w.Startbutton->isEnabled());
        EXPECT_TRUE(w.BitBtn9->isEnabled());
    });
}

TEST_F(DancingSamples, ThreeGroupsSampledWithFallingDots) {
    ManySamplesDataSet = Grouped();
    // The clock reads a member of this fixture, so it is taken away again at the end of the test.
    // A failed ASSERT in the window's lambda leaves only that lambda and still reaches the reset.
    SetDancingClock([this] { return ms; });
    Samples([&](Tveelgrafform& w) {
        EXPECT_TRUE(w.Button1->isEnabled());
        EXPECT_FALSE(w.Startbutton->isEnabled());
        PickVariable(w, "v");
        ASSERT_TRUE(w.Startbutton->isEnabled());
        ASSERT_EQ(w.Model().populationcounts.size(), 3u);
        EXPECT_EQ(w.Model().populationcounts[1].count, 100);
        // The groups' light colours in the population's bars.
        const QImage population = w.PopulationPicture();
        EXPECT_GT(Count(population, qRgb(0, 255, 255)), 50);
        EXPECT_GT(Count(population, qRgb(255, 117, 117)), 50);
        EXPECT_GT(Count(population, qRgb(0, 255, 0)), 50);
        // n larger than the smallest group.
        w.LMDSpinEdit2->setValue(41);
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Not enough observations in group");
        w.LMDSpinEdit2->setValue(30);
        w.Startbutton->click();  // Step mode: the first sample falls at once
        ASSERT_TRUE(w.Control().running());
        // The sample size holds for each group separately: three groups give three samples of 30.
        for (const ttelgeg& g : w.Model().samplecounts) EXPECT_EQ(g.cases.size(), 30u);
        EXPECT_TRUE(w.Control().timer2().enabled);
        // Whole-number division gives 13 ms, the step by which the test moves its clock below.
        EXPECT_EQ(w.Control().timer2().interval, 4000 / 300);
        EXPECT_FALSE(w.Control().timer1().enabled);
        EXPECT_EQ(Count(w.SamplePicture(), qRgb(0, 0, 255)) > 0, true);  // axis labels aside, no dots yet
        // Red may already be in the picture before a dot has fallen, so only an increase counts.
        const int before = Count(w.SamplePicture(), qRgb(255, 0, 0));
        // A late tick: 25 intervals owed draw the first two dots of every group in place.
        ms += 25 * 13;
        w.Timer2Timer();
        EXPECT_EQ(w.Fall().progress, 25);
        EXPECT_GT(Count(w.SamplePicture(), qRgb(255, 0, 0)), before);  // group 1's red dots
        // Together with the 25 intervals above this makes 325, past the end of the fall.
        ms += 300 * 13;
        w.Timer2Timer();  // the rest: all in place, Timer2 off
        EXPECT_FALSE(w.Control().timer2().enabled);
        EXPECT_TRUE(w.View().dotsatonce);
        // Next: another sample falls; Stop lets it end by itself.
        w.Control().volgendestap();
        ASSERT_TRUE(w.Control().timer2().enabled);
        w.Stopbutton->click();
        // The run and the fall end separately: running() is already false and the variable can be
        // chosen again while Timer2 still moves the dots.
        EXPECT_FALSE(w.Control().running());
        EXPECT_TRUE(w.Button1->isEnabled());
        EXPECT_TRUE(w.Control().timer2().enabled);
        ms += 400 * 13;
        w.Timer2Timer();
        EXPECT_FALSE(w.Control().timer2().enabled);
        EXPECT_TRUE(w.View().dotsatonce);
    });
    SetDancingClock({});
}

TEST_F(DancingSamples, DotLimitMemoryVisibilityAndFastMode) {
    ManySamplesDataSet = Grouped();
    Samples([&](Tveelgrafform& w) {
        PickVariable(w, "v");
        // "Show memory" goes with the sample's bar chart or boxplot.
        EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w));
        w.CheckBox5->click();  // boxplot off, bar chart was off
        EXPECT_FALSE(w.CheckBox1->isVisibleTo(&w));
        w.CheckBox4->click();  // bar chart on
        EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w));
        w.CheckBox1->click();
        w.SpeedButton8->click();  // Fast: dots at once
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().timer2().enabled);
        // Start and three steps make four samples and all four are in the memory. Unlike the
        // scatterplots window, this one counts the sample on show as well.
        for (int k = 0; k < 3; ++k) w.volgendestap();
        int held = 0;
        // The memory is a row of slots that may be empty, so its size says nothing; the filled
        // slots have to be counted.
        for (const auto& slot : w.Model().memory) held += slot.has_value();
        EXPECT_EQ(held, 4);
        EXPECT_GT(Count(w.SamplePicture(), qRgb(192, 192, 192)), 0);
        w.Stopbutton->click();
        w.CheckBox1->click();  // off: the memory emptied
        held = 0;
        for (const auto& slot : w.Model().memory) held += slot.has_value();
        EXPECT_EQ(held, 0);
    });
    // One group of 2000 cases is large enough for a sample of 1600, so the refusal can come only
    // from the limit on dots.
    auto big = Population({{"v", Range(1, 2000)}}, KindInteger);
    ManySamplesDataSet = std::move(big);
    Samples([&](Tveelgrafform& w) {
        PickVariable(w, "v");
        w.LMDSpinEdit2->setValue(1600);
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages.back().text, "Too many dots at most 1500");
        w.CheckBox6->click();  // without the dot plot any n is accepted
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
    });
}

TEST_F(DancingSamples, ConfirmedClassesEmptyTheMemory) {
    ManySamplesDataSet = Grouped();
    Samples([&](Tveelgrafform& w) {
        PickVariable(w, "v");
        w.CheckBox1->click();
        w.SpeedButton8->click();
        w.Startbutton->click();
        w.volgendestap();
        w.Stopbutton->click();
        int held = 0;
        for (const auto& slot : w.Model().memory) held += slot.has_value();
        // The sample of Start and one step. Without this check the zero at the end could also mean
        // that nothing had ever been remembered.
        ASSERT_EQ(held, 2);
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<Tontwerpindelingsform*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->PageControl1->isTabVisible(1));  // no unequal classes
            // Accepted without changing anything: confirming the dialog is enough to empty the
            // memory.
            d->accept();
        });
        w.SpeedButton1->click();
        held = 0;
        for (const auto& slot : w.Model().memory) held += slot.has_value();
        EXPECT_EQ(held, 0);
    });
}

TEST_F(DancingSamples, ALabelsVariableHasNoBoxplots) {
    Values v;
    // Sixty cases over the values 1..4, fifteen of each.
    for (int i = 0; i < 60; ++i) v.push_back(1 + i % 4);
    auto ds = Population({{"colour", v}}, KindLabels);
    // The reference stays good after `ds` is moved below, because moving the pointer does not move
    // the data set it owns.
    tvariabele& colour = (*ds->variables)[0];
    colour.grouping = tindeling::Create();
    colour.grouping->variable = &colour;
    // One label for each value that occurs; the window must show these four as its classes.
    for (int i = 1; i <= 4; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = "c" + std::to_string(i);
        colour.grouping->labels.Add(std::move(l));
    }
    ManySamplesDataSet = std::move(ds);
    Samples([&](Tveelgrafform& w) {
        PickVariable(w, "colour");
        // Both states matter: a box that was disabled but still ticked would leave a boxplot on
        // that the user could not switch off.
        for (QCheckBox* b : {w.CheckBox3, w.CheckBox5}) {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_FALSE(b->isChecked());
        }
        EXPECT_EQ(w.Model().grouping->titles.size(), 4u);
        EXPECT_GT(Count(w.PopulationPicture(), qRgb(192, 192, 192)), 100);  // one group: silver bars
        w.Startbutton->click();
        // Without groups the whole sample is in the first entry, at the default size of 30.
        EXPECT_EQ(w.Model().samplecounts[0].cases.size(), 30u);
    });
}

TEST_F(DancingSamples, TheDataTableEntryAndTheDataSetWindowOpenIt) {
    ManySamplesDataSet = Grouped();
    bool opened = false;
    testsupport::OnNextModal([&](QWidget* m) {
        opened = qobject_cast<Tveelgrafform*>(m) != nullptr;
        // Closes whatever window came up, so a wrong one makes the test fail on `opened` instead
        // of leaving it waiting in the modal loop.
        static_cast<QWidget*>(m)->close();
    });
    EXPECT_TRUE(OpenDataTableWindow("Veelsteekproeven1Click", nullptr));
    EXPECT_TRUE(opened);
    RegisterDancingWindows();
    ASSERT_TRUE(DancingWindows().samples);
    // Cleared so that the second opening cannot pass on the result of the first.
    opened = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Tveelgrafform*>(m);
        // The cast gives null for another kind of window, so `w` is tested before its model is
        // read.
        opened = w && !w->Model().variable;  // the table's variable is dropped
        static_cast<QWidget*>(m)->close();
    });
    DancingWindows().samples(nullptr, (*program->variables)[0], nullptr);
    EXPECT_TRUE(opened);
    EXPECT_EQ(CurrentDataSet.get(), program);
}

}  // namespace
}  // namespace stats
