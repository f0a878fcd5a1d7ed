// Module 5015 opened the user's way and driven through its controls' object names: runs in Step
// and "1000 X", the table's columns, refused starts, the analysis buttons' state, the ".SIM"
// set-up saved and loaded, the graph and the preview, the examples boxes and the balloons, and
// the current data set while the window is open.
#include "stats/modules/devices/ui/randomform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/app/simulationsetup.h"
#include "stats/charts/ui/tests/axislabels.h"
#include "stats/data/variable.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

// Each test hands its steps to Open, which runs them while the module's window is up. The window
// works on globals (CurrentProfile, CurrentSimulationSetup, CurrentDataSet), so SetUp and TearDown
// put these in a known state around each test.
class RandomNumbersWindow : public ::testing::Test {
protected:
    void SetUp() override {
        profile.selbol_sampling1000 = true;
        // The global points into this fixture object, so TearDown has to clear it before the
        // fixture is destroyed.
        CurrentProfile = &profile;
        // A set-up that is current when the window opens fills its controls, so one left by an
        // earlier test would upset checks on the defaults, such as "Integers" and 10000.
        CurrentSimulationSetup.reset();
        // Seeded anew for each test, so that numbers drawn from this generator do not depend on
        // which tests ran before.
        rtl::SetRandSeed(5015);
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("randomform_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentSimulationSetup.reset();
        CurrentDataSet.reset();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // The handler is registered before startenmodule, because that call does not return until the
    // modal window is closed. A failed ASSERT inside drive leaves only drive itself: the window is
    // still closed here, and the test goes on after its call of Open.
    void Open(const std::function<void(Ttoevalform&)>& drive) {
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Ttoevalform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            w->close();
        });
        int code = RandomNumbersModuleCode;
        startenmodule(code);
        // Without this check a window that never came up would let a test pass with none of its
        // expectations run.
        EXPECT_TRUE(driven);
    }
    // Row 0 of the table holds the headings; the cases follow from row 1, with their number in
    // column 0.
    static std::vector<std::string> Header(const Ttoevalform& w) {
        std::vector<std::string> h;
        for (int c = 0; c < w.TableColumns(); ++c) h.push_back(w.CellText(0, c));
        return h;
    }
    // Before the first start and after a load there is no data set, which counts as 0 here. A test
    // that has to tell no data from an empty data set looks at Run().data itself.
    static int Cases(const Ttoevalform& w) { return w.Run().data ? w.Run().data->cases->Count() : 0; }

    // Collects the messages in the order they are given. GoogleTest makes a new fixture for each
    // test, so the counts in the tests start from zero.
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;
};

TEST_F(RandomNumbersWindow, TheTileIsLiveAndStartMakesOneExperimentEachNextOneMore) {
    EXPECT_TRUE(HasModule(RandomNumbersModuleCode));
    Open([&](Ttoevalform& w) {
        EXPECT_EQ(w.ComboBox1->currentText(), "Integers");
        EXPECT_EQ(w.LMDSpinEdit4->value(), 10000);
        EXPECT_EQ(Header(w), (std::vector<std::string>{"No.", "V1"}));
        // Without results the commands that need them are off.
        for (QWidget* b : std::initializer_list<QWidget*>{w.BarChartButton, w.FrequencyButton, w.DescriptiveButton,
                                                          w.DotplotButton, w.AnalyzeButton, w.NormalityButton,
                                                          w.ExcelButton})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
        EXPECT_EQ(Cases(w), 1);
        // The run and the rest of the program share one data set object, not two equal ones.
        EXPECT_EQ(CurrentDataSet.get(), w.Run().data);
        w.doorgaanbutton->click();
        w.doorgaanbutton->click();
        // One experiment from the start and one from each of the two clicks.
        EXPECT_EQ(Cases(w), 3);
        EXPECT_EQ(Header(w), (std::vector<std::string>{"No.", "V1"}));
        const std::string v = w.CellText(1, 1);
        EXPECT_TRUE(v >= "1" && v <= "6") << v;
        // While a run is going neither a second start nor another model can be chosen; stopping
        // gives the start back and turns on the commands that need results.
        EXPECT_FALSE(w.Startbutton->isEnabled());
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        w.stopbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_TRUE(w.BarChartButton->isEnabled());
        EXPECT_TRUE(w.ExcelButton->isEnabled());
    });
}

// Whole numbers without replacement from the widest range the edits take, the most at a time:
// each experiment's numbers differ and lie in the range, and no list of the two billion numbers
// of the range is made (it took gigabytes and seconds a step).
TEST_F(RandomNumbersWindow, WithoutReplacementFromTheWidestRangeKeepsNoListOfIt) {
    Open([&](Ttoevalform& w) {
        w.ComboBox1->setCurrentIndex(ModelIntegersWithout);
        w.minirandom->setValue(w.minirandom->minimum());
        w.maxirandom->setValue(w.maxirandom->maximum());
        w.Aantalkeertrekken->setValue(w.Aantalkeertrekken->maximum());
        const int most = w.Aantalkeertrekken->value();
        // Made after the controls are set and just before the start, so that the start and the
        // draws fall within its life.
        testsupport::theappeak heap;
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        // Each round reads the numbers of the experiment just made and then asks for the next. The
        // start and two clicks make three cases, of which the first two are looked at.
        for (int experiment = 0; experiment < 2; ++experiment) {
            // A set keeps equal numbers once, so its size reaches most only when no number was
            // drawn twice.
            std::set<extended> drawn;
            for (int k = 0; k < most; ++k) {
                const extended x = w.Run().model.geefvolgende(k);
                EXPECT_TRUE(x >= w.minirandom->value() && x <= w.maxirandom->value()) << double(x);
                drawn.insert(x);
            }
            EXPECT_EQ(drawn.size(), size_t(most));
            w.doorgaanbutton->click();
        }
        EXPECT_EQ(Cases(w), 3);
        // The limit is 256 MiB, 268435456 bytes; two billion numbers would pass it even at one
        // byte each. Where the heap cannot be measured the other checks still count.
        if (testsupport::theappeak::Available()) {
            EXPECT_LT(heap.Peak(), 256LL << 20);
        }
        w.stopbutton->click();
    });
}

TEST_F(RandomNumbersWindow, ThreeAtATimeShowsTheCheckedSummaries) {
    Open([&](Ttoevalform& w) {
        w.Aantalkeertrekken->setValue(3);
        // isVisibleTo asks whether the box would show if the window did, so the answer does not
        // depend on the window being on the screen.
        EXPECT_TRUE(w.CheckBoxMean->isVisibleTo(&w));
        w.CheckBoxMean->setChecked(true);
        w.Startbutton->click();
        EXPECT_EQ(Header(w), (std::vector<std::string>{"No.", "Mean", "V1", "V2", "V3"}));
        w.CheckBoxSum->setChecked(true);
        w.CheckBoxSpread->setChecked(true);
        // The order of the summaries is fixed and not that of ticking: Mean was ticked first, yet
        // Sum stands before it. Boxes ticked during a run change the table at once, with no new
        // start.
        EXPECT_EQ(Header(w), (std::vector<std::string>{"No.", "Sum", "Mean", "Spread", "V1", "V2", "V3"}));
        // Three summaries and three draws; "No." is a column but not a variable to choose.
        EXPECT_EQ(w.ComboBox3->count(), 6);
        EXPECT_TRUE(w.UpDown1->isVisibleTo(&w));
    });
}

TEST_F(RandomNumbersWindow, NumberOfTimesZeroGivesOneExperiment) {
    Open([&](Ttoevalform& w) {
        w.LMDSpinEdit4->setValue(0);
        w.Startbutton->click();
        // The start makes its experiment before the target can end the run, so a target of 0 still
        // gives one case.
        EXPECT_EQ(Cases(w), 1);
        EXPECT_FALSE(w.Control().running());
        // A new target acts from the next experiment on.
        w.LMDSpinEdit4->setValue(3);
        w.Startbutton->click();
        // Starting again begins a new data set: the count is 1 and not 2. Two more steps reach the
        // target of 3, and the run ends without the stop button.
        EXPECT_EQ(Cases(w), 1);
        w.doorgaanbutton->click();
        w.doorgaanbutton->click();
        EXPECT_EQ(Cases(w), 3);
        EXPECT_FALSE(w.Control().running());
    });
}

TEST_F(RandomNumbersWindow, AFailedStartAfterACorrectCheckStartsNothing) {
    Open([&](Ttoevalform& w) {
        w.Memo1->setPlainText("sixes = count(v=6)");
        w.CheckFormulasButton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Correct formulas and numbers");
        // A correct check already puts the formula's name in the list, ahead of the drawn
        // variables and before anything has run.
        EXPECT_EQ(w.ComboBox3->itemText(0), "sixes");
        w.Memo1->setPlainText("no equals sign");
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 2u);
        // rfind with position 0 can match only at the beginning, so this tests the first line and
        // leaves the details after it free.
        EXPECT_EQ(sink.messages[1].text.rfind("Not correct formulas and numbers\n", 0), 0u) << sink.messages[1].text;
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(w.Run().data, nullptr);
        EXPECT_EQ(CurrentDataSet, nullptr);
    });
}

TEST_F(RandomNumbersWindow, ThousandTimes) {
    Open([&](Ttoevalform& w) {
        ASSERT_TRUE(w.Button3->isVisibleTo(&w));
        // With no run going the button starts one itself, and that first experiment is part of the
        // thousand: the count is 1000, not 1001. The default target of 10000 is not reached, so
        // the run stays open and the next click adds to it.
        w.Button3->click();
        EXPECT_EQ(Cases(w), 1000);
        EXPECT_TRUE(w.Control().running());
        w.Button3->click();
        EXPECT_EQ(Cases(w), 2000);
        w.stopbutton->click();
        // Stopped early at the target.
        w.LMDSpinEdit4->setValue(1500);
        // After the stop this click starts over at 1000 instead of going on from 2000; the next
        // has only 500 left to the target and ends the run.
        w.Button3->click();
        EXPECT_EQ(Cases(w), 1000);
        w.Button3->click();
        EXPECT_EQ(Cases(w), 1500);
        EXPECT_FALSE(w.Control().running());
        EXPECT_TRUE(w.DotplotButton->isEnabled());
        EXPECT_TRUE(w.Graph().histogram);
    });
}

// A thousand numbers drawn from the widest range the fields take, whole and real: the histogram's
// class bounds of ten digits each stand whole in the picture and clear of each other, at the
// window's size and wider.
TEST_F(RandomNumbersWindow, AThousandNumbersOfTheWidestRangeWriteEachClassBoundWhole) {
    for (const int model : {int(ModelIntegers), int(ModelUniform)}) {
        Open([&](Ttoevalform& w) {
            w.ComboBox1->setCurrentIndex(model);
            // Each model reads range fields of its own: these two for whole numbers, the
            // RVSpinEdit pair for real ones, and minirandom and maxirandom for drawing without
            // replacement.
            if (model == ModelIntegers) {
                w.vangeheel->setValue(w.vangeheel->minimum());
                w.totgeheel->setValue(w.totgeheel->maximum());
            } else {
                w.RVSpinEditvan->setValue(w.RVSpinEditvan->minimum());
                w.RVSpinEdittot->setValue(w.RVSpinEdittot->maximum());
            }
            w.Button3->click();
            w.stopbutton->click();
            ASSERT_TRUE(w.Graph().histogram) << model;
            // The first pass keeps the size the window opened at, the second adds 300 pixels to
            // it.
            for (int wider : {0, 300}) {
                w.resize(w.width() + wider, w.height());
                // Lets the resize reach the layout before the picture is taken.
                QApplication::processEvents();
                chartstest::ExpectClassLabelsWhole(w.Graph().classaxis, 0, w.GraphPicture(), canvas::tfont{},
                                                   "model " + std::to_string(model));
            }
        });
    }
}

TEST_F(RandomNumbersWindow, DotplotIsDisabledAfterMoreThan2000Experiments) {
    Open([&](Ttoevalform& w) {
        w.LMDSpinEdit4->setValue(2001);
        // The three clicks give 1000, 2000 and 2001 cases, the last adding the one that is left.
        w.Button3->click();
        w.Button3->click();
        w.Button3->click();
        EXPECT_EQ(Cases(w), 2001);
        EXPECT_FALSE(w.Control().running());
        EXPECT_FALSE(w.DotplotButton->isEnabled());
        EXPECT_TRUE(w.BarChartButton->isEnabled());
        // The limit itself is still allowed: a new run of exactly 2000 turns the dotplot on again.
        w.LMDSpinEdit4->setValue(2000);
        w.Button3->click();
        w.Button3->click();
        EXPECT_EQ(Cases(w), 2000);
        EXPECT_TRUE(w.DotplotButton->isEnabled());
    });
}

TEST_F(RandomNumbersWindow, ClosingMakesTheEarlierDataSetCurrentAgain) {
    CurrentDataSet = NewDataSet();
    tsetup* before = CurrentDataSet.get();
    Open([&](Ttoevalform& w) {
        // The window opens with no current data set, even though one was current a moment before;
        // the earlier one comes back only when the window closes.
        EXPECT_EQ(CurrentDataSet, nullptr);
        w.Startbutton->click();
        EXPECT_EQ(CurrentDataSet.get(), w.Run().data);
    });
    EXPECT_EQ(CurrentDataSet.get(), before);
}

TEST_F(RandomNumbersWindow, ASimFileRestoresTheControlsAndLoadingClearsTheTable) {
    const std::string path = Path("set.SIM");
    Open([&](Ttoevalform& w) {
        w.ComboBox1->setCurrentIndex(ModelWildShot);
        w.Aantalkeertrekken->setValue(4);
        w.RVSpinEditexp->setValue(2.5);
        w.RVSpinEditpoisson->setValue(3.5);
        w.SpinEditn->setValue(17);
        w.Edit2->setText("1");
        w.Edit3->setText("0.5");
        w.Edit8->setText("6");
        w.Edit7->setText("2");
        w.Edit9->setText("0.75");
        w.Memo1->setPlainText("a = count(v=6)");
        w.LMDSpinEdit4->setValue(321);
        w.CheckBoxMean->setChecked(true);
        w.CheckBox3->setChecked(true);
        w.SpinEdit1->setValue(7);
        ASSERT_TRUE(w.SaveSimulation(path));
    });
    // Makes the second window open with the defaults, so that the values checked below can come
    // only from the file.
    CurrentSimulationSetup.reset();
    Open([&](Ttoevalform& w) {
        // Gives the load a table and a data set to clear away.
        w.Startbutton->click();
        ASSERT_TRUE(w.LoadSimulation(path));
        EXPECT_EQ(w.Run().data, nullptr);
        EXPECT_EQ(CurrentDataSet, nullptr);
        // Four draws give four columns. Mean is ticked in the file, but it has no column here.
        EXPECT_EQ(Header(w), (std::vector<std::string>{"No.", "V1", "V2", "V3", "V4"}));
        EXPECT_EQ(w.ComboBox1->currentIndex(), ModelWildShot);
        EXPECT_EQ(w.Aantalkeertrekken->value(), 4);
        EXPECT_DOUBLE_EQ(w.RVSpinEditexp->value(), 2.5);
        EXPECT_DOUBLE_EQ(w.RVSpinEditpoisson->value(), 3.5);
        EXPECT_EQ(w.SpinEditn->value(), 17);
        EXPECT_EQ(w.Edit2->text(), "1");
        EXPECT_EQ(w.Edit3->text(), "0.5");
        EXPECT_EQ(w.Edit8->text(), "6");
        EXPECT_EQ(w.Edit7->text(), "2");
        EXPECT_EQ(w.Edit9->text(), "0.75");
        // Edit10 was not filled in before saving; 0.25 is what Edit9's 0.75 leaves of 1.
        EXPECT_EQ(w.Edit10->text(), "0.25");
        EXPECT_EQ(w.Memo1->toPlainText(), "a = count(v=6)");
        EXPECT_EQ(w.LMDSpinEdit4->value(), 321);
        EXPECT_EQ(w.TargetCount(), 321);
        EXPECT_TRUE(w.CheckBoxMean->isChecked());
        EXPECT_FALSE(w.CheckBoxSum->isChecked());
        EXPECT_TRUE(w.CheckBox3->isChecked());
        EXPECT_EQ(w.SpinEdit1->value(), 7);
        EXPECT_EQ(w.ComboBox3->currentText(), "V1");
    });
}

// The variable shown when the simulation was saved is the one shown after loading it.
TEST_F(RandomNumbersWindow, LoadingShowsTheVariableShownWhenSaved) {
    // A summary that is ticked, one that is not, and a drawn number: Spread can be the variable
    // shown without having a column in the table.
    for (const char* shown : {"Sum", "Spread", "V1"}) {
        const std::string path = Path(std::string(shown) + ".SIM");
        Open([&](Ttoevalform& w) {
            w.Aantalkeertrekken->setValue(3);
            w.CheckBoxSum->setChecked(true);
            w.Startbutton->click();
            w.stopbutton->click();
            w.ComboBox3->setCurrentText(shown);
            // On a combo box that cannot be edited, setCurrentText ignores a text that is not in
            // the list, so this makes sure the wanted variable is shown before it is saved.
            ASSERT_EQ(w.ComboBox3->currentText(), shown);
            ASSERT_TRUE(w.SaveSimulation(path));
        });
        CurrentSimulationSetup.reset();
        Open([&](Ttoevalform& w) {
            ASSERT_TRUE(w.LoadSimulation(path));
            EXPECT_EQ(w.ComboBox3->currentText(), shown);
        });
        // Otherwise the next round's first window would open with the set-up loaded in this one.
        CurrentSimulationSetup.reset();
    }
}

TEST_F(RandomNumbersWindow, ACurrentSetUpOpensTheWindowWithIt) {
    // What the shell does with "tabulon 5015 x.sim".
    CurrentSimulationSetup = CreateDefaultSimulationSetup();
    CurrentSimulationSetup->model = ModelNormal;
    CurrentSimulationSetup->normalmean = 10;
    CurrentSimulationSetup->draws = 25;
    Open([&](Ttoevalform& w) {
        EXPECT_EQ(w.ComboBox1->currentIndex(), ModelNormal);
        EXPECT_EQ(w.Edit4->text(), "10");
        EXPECT_EQ(w.LMDSpinEdit4->value(), 25);
        EXPECT_EQ(w.TargetCount(), 25);
    });
}

TEST_F(RandomNumbersWindow, SortOrdersTheCasesByTheClickedColumn) {
    Open([&](Ttoevalform& w) {
        w.LMDSpinEdit4->setValue(40);
        w.Button3->click();
        ASSERT_EQ(Cases(w), 40);
        w.SortBy(1);
        // Row 0 is the heading, so the pairs run from rows 1 and 2 to rows 39 and 40. The cells
        // are compared as text, which gives the order of the numbers as long as they have one
        // digit, as the default range of 1 to 6 has.
        for (int r = 2; r <= 40; ++r) EXPECT_LE(w.CellText(r - 1, 1), w.CellText(r, 1)) << r;
        // The row-number column sorts nothing.
        const std::string first = w.CellText(1, 1);
        w.SortBy(0);
        EXPECT_EQ(w.CellText(1, 1), first);
    });
}

TEST_F(RandomNumbersWindow, ARefusedFileLeavesSetUpResultsAndControlsAsTheyWere) {
    const std::string path = Path("bad.SIM");
    std::ofstream(path, std::ios::binary) << "not a set-up";
    Open([&](Ttoevalform& w) {
        w.LMDSpinEdit4->setValue(50);
        w.Startbutton->click();
        w.doorgaanbutton->click();
        w.stopbutton->click();
        // Called before the copy is taken, so that whatever it changes in the set-up is already in
        // before and is not mistaken for an effect of the load.
        w.getform();
        const tsimulatie before = *CurrentSimulationSetup;
        EXPECT_FALSE(w.LoadSimulation(path));
        EXPECT_FALSE(sink.messages.empty());
        ASSERT_NE(CurrentSimulationSetup, nullptr);
        EXPECT_TRUE(*CurrentSimulationSetup == before);
        EXPECT_EQ(Cases(w), 2);
        EXPECT_EQ(CurrentDataSet.get(), w.Run().data);
        EXPECT_EQ(w.LMDSpinEdit4->value(), 50);
        // A save that cannot be written is told.
        const size_t told = sink.messages.size();
        // The directory "missing" was never made, so the file cannot be opened for writing.
        // Exactly one message may come of it.
        EXPECT_FALSE(w.SaveSimulation((dir / "missing" / "x.SIM").string()));
        EXPECT_EQ(sink.messages.size(), told + 1);
    });
}

TEST_F(RandomNumbersWindow, TheGraphAndThePreview) {
    Open([&](Ttoevalform& w) {
        // isVisible, used for the preview panel below, is true only when the window itself is
        // shown too.
        w.show();
        // 49 cases are one short of a histogram and 50 are enough, so the two runs stand on either
        // side of the limit.
        w.LMDSpinEdit4->setValue(49);
        w.Button3->click();
        EXPECT_EQ(Cases(w), 49);
        EXPECT_FALSE(w.Graph().histogram);
        EXPECT_FALSE(w.Graph().meantext.empty());
        w.LMDSpinEdit4->setValue(50);
        w.Startbutton->click();
        // The run is already going, so this click adds to its one experiment and stops at the
        // target: 1 + 49 = 50.
        w.Button3->click();
        EXPECT_EQ(Cases(w), 50);
        EXPECT_TRUE(w.Graph().histogram);
        w.ShowPreview(true);
        EXPECT_TRUE(w.previewpanel->isVisible());
        EXPECT_EQ(w.previewcaption->text(), "Integers");
        EXPECT_EQ(w.Preview().lines.size(), 6u);
        // 2 cannot be a probability. The Bernoulli preview then has page -1, while the caption
        // still names the model.
        w.Edit1->setText("2");
        w.ComboBox1->setCurrentIndex(ModelBernoulli);
        EXPECT_FALSE(w.previewpanel->isVisible());  // choosing a model hides it
        w.ShowPreview(true);
        EXPECT_EQ(w.Preview().page, -1);
        EXPECT_EQ(w.previewcaption->text(), "Bernoulli");
    });
}

TEST_F(RandomNumbersWindow, ExamplesBoxesAndBalloons) {
    // A QPointer turns null when its object is destroyed, so after Open the test can see that the
    // boxes are gone without touching freed memory.
    std::vector<QPointer<Ttoonrandomform>> boxes;
    Open([&](Ttoevalform& w) {
        w.BitBtn1->click();
        boxes.push_back(w.ExamplesBox());
        w.BitBtn1->click();
        boxes.push_back(w.ExamplesBox());
        ASSERT_TRUE(boxes[0] && boxes[1]);
        // A second click opens another box and leaves the first one standing.
        EXPECT_NE(boxes[0].data(), boxes[1].data());
        EXPECT_EQ(boxes[1]->windowTitle(), "Examples of formulas");
        EXPECT_EQ(boxes[1]->size(), QSize(576, 363));
        EXPECT_EQ(boxes[1]->Memo1->document()->blockCount(), 21);
        // Blocks are numbered from 0, so number 20 is the last of the 21.
        EXPECT_EQ(boxes[1]->Memo1->document()->findBlockByNumber(20).text(), "After // you can write comments.");

        w.inforbutton->click();
        common::thintset* h = w.Hints();
        ASSERT_NE(h, nullptr);
        auto* general = h->Hint("shintalgemeen");
        auto* model = h->Hint("shintverdeling");
        auto* count = h->Hint("shintaantal");
        ASSERT_TRUE(general && model && count);
        EXPECT_TRUE(general->isVisible() && model->isVisible() && count->isVisible());
        QTest::mouseClick(model, Qt::LeftButton);
        EXPECT_FALSE(model->isVisible());
        EXPECT_TRUE(general->isVisible() && count->isVisible());
        // Clicking the model's balloon hid that one alone; clicking this one takes the general
        // balloon with it.
        QTest::mouseClick(count, Qt::LeftButton);
        EXPECT_FALSE(general->isVisible() || count->isVisible());
    });
    QApplication::processEvents();
    EXPECT_FALSE(boxes[0]);
    EXPECT_FALSE(boxes[1]);
}

// On the 1024 x 768 screen classrooms project at, the window opens whole inside it, frame and all.
class RandomNumbersWindowOnSmallScreen : public RandomNumbersWindow {
protected:
    // Set once for the whole suite and put back after its last test, so that other suites run on
    // the screen they started with.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override {
        RandomNumbersWindow::SetUp();
        // Has to be in force before a test opens the window, as it is the place at opening that is
        // checked.
        common::KeepWindowsInsideScreen();
    }
};

TEST_F(RandomNumbersWindowOnSmallScreen, OpensWholeInsideTheScreen) {
    Open([](Ttoevalform& w) {
        EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
        // frameGeometry takes in the title bar and borders, which geometry leaves out;
        // availableGeometry leaves out what the desktop keeps for itself, such as a taskbar.
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
    });
}

// A hypergeometric sample of five hundred million from the largest population the edits take,
// loaded from a set-up file of a few hundred bytes: each unit of the sample cost a random number,
// seconds for one experiment; it now takes one, and the count lies round its mean.
TEST_F(RandomNumbersWindow, AHugeHypergeometricSampleIsDrawnAtOnce) {
    tsimulatie setup;
    setup.model = simmodel::Hypergeometric;
    setup.hyperpopulation = 1000000000;
    setup.hypersubgroup = 400000000;
    setup.hypersample = 500000000;
    // Written straight from the structure, so the large numbers reach the window through the file
    // and not through its edits.
    SaveSimulationSetup(setup, Path("hyper.SIM"));
    EXPECT_LT(fs::file_size(Path("hyper.SIM")), 1024u);
    Open([&](Ttoevalform& w) {
        ASSERT_TRUE(w.LoadSimulation(Path("hyper.SIM")));
        // The clock starts after the load, so only the start and its one experiment are timed; a
        // steady clock is not moved by changes to the system time.
        const auto start = std::chrono::steady_clock::now();
        w.Startbutton->click();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
        ASSERT_EQ(Cases(w), 1);
        w.stopbutton->click();
        // Mean 2e8, standard deviation about 7746.
        const double v = std::stod(w.CellText(1, 1));
        // The mean is 5e8 * 0.4 = 2e8. The variance is 5e8 * 0.4 * 0.6 times the share of the
        // population left out of the sample, 0.5, which makes 6e7, with a root of about 7746. Ten
        // standard deviations, 77460 either way, leave practically no room for a chance failure.
        EXPECT_NEAR(v, 2e8, 10 * 7746.0);
    });
}

}  // namespace
}  // namespace stats
