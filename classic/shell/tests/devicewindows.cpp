// Tabulon Classic's random-numbers window (module 5015) and ball pool (module 5025) opened the
// user's way under the Classic edition, driven through their controls' object names and checked
// on their runs, messages, data sets, tables and graphs.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QStackedWidget>
#include <QToolButton>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <functional>

#include "classic/modules/devices/ui/ballenform.h"
#include "classic/modules/devices/ui/toevalform.h"
#include "classic/shell/tests/classictest.h"
#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/documentnames.h"
#include "stats/app/settings.h"
#include "stats/app/simulationsetup.h"
#include "stats/charts/ui/dotplotform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/grouping.h"
#include "stats/modules/devices/pool.h"
#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

using namespace stats;
using testsupport::OnNextModal;

namespace {

// Tests two modal windows by working inside them: Open leaves a hook for the next modal, starts
// the module by its number, and the hook casts the window, hands it to the test's lambda and
// closes it, so each test body runs before startenmodule returns. Run then steps the draws itself,
// and the checks read widgets, recorded messages and CurrentDataSet. CurrentSimulationSetup,
// CurrentBallPool and CurrentDataSet are globals that outlive a window, so the fixtures reset
// them, while several Opens within one test share them on purpose. Seeds are fixed before a window
// opens, which makes the statistical checks repeatable.
class ClassicRandomNumbers : public classictest::ClassicTest {
protected:
    void SetUp() override {
        classictest::ClassicTest::SetUp();
        // With no set-up left over, the window opens on its own values; the first test counts on
        // this when it expects 10 experiments.
        CurrentSimulationSetup.reset();
        // The chi-square test below uses a 99% bound, which a correct generator with a free seed
        // would still exceed about once in a hundred runs. A fixed seed gives the same outcome
        // each time.
        rtl::SetRandomizeSeedForTests(1515);
    }
    void TearDown() override {
        // The seed is process-wide, so it is taken back here, or tests of other fixtures would
        // draw from it as well.
        rtl::SetRandomizeSeedForTests(std::nullopt);
        CurrentSimulationSetup.reset();
        CurrentDataSet.reset();
        classictest::ClassicTest::TearDown();
    }
    // An ASSERT that fails inside drive returns from drive alone, so the window is still closed
    // and startenmodule can return. State that a test needs after the window has gone must be
    // copied out of the lambda.
    void Open(const std::function<void(classic::Ttoevalform&)>& drive) {
        bool driven = false;
        OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<classic::Ttoevalform*>(m);
            ASSERT_NE(w, nullptr) << m->metaObject()->className();
            driven = true;
            drive(*w);
            w->close();
        });
        int code = 5015;
        startenmodule(code);
        // Without this check a module that opened no window would pass, since none of the
        // expectations in drive would have run.
        EXPECT_TRUE(driven);
    }
    // Start pressed; the box it showed, if any.
    std::string Start(classic::Ttoevalform& w) {
        // Comparing the count before and after the click keeps an earlier message from being taken
        // for this one's answer, which matters in tests that call Start several times.
        const size_t before = sink.messages.size();
        w.Startbutton->click();
        return sink.messages.size() > before ? sink.messages.back().text : std::string("(none)");
    }
    // A run of `times` experiments, drawn at once.
    static void Run(classic::Ttoevalform& w, int times) {
        w.LMDSpinEdit4->setValue(times);
        w.SpeedButton0->click();  // step: the test draws
        // A failure here leaves Run but not the calling lambda, so callers that depend on a
        // finished run or a data set assert that themselves.
        ASSERT_TRUE(w.Control().startsimuleren());
        // The argument turns true from the last step but one: with times = 5 it is false for i = 0
        // to 2 and true for 3 and 4. The loop is bounded by times as well as by running(), so a
        // run that fails to end cannot hang the test.
        for (int i = 0; i < times && w.Control().running(); ++i) w.volgendestap(i + 1 >= times - 1);
    }

    // Collects the text of each message, so that a refusal can be compared word for word.
    common::trecordingsink sink;
};

TEST_F(ClassicRandomNumbers, OpensWithTheClassicModelsAndControls) {
    Open([&](classic::Ttoevalform& w) {
        // Thirteen models share twelve pages, so a model's index cannot be used as its page
        // number: model 12 belongs to page 11.
        ASSERT_EQ(w.ComboBox1->count(), 13);
        EXPECT_EQ(w.ComboBox1->itemText(12).toStdString(), "Wild shot");
        EXPECT_EQ(w.PageControl1->count(), 12);
        w.ComboBox1->setCurrentIndex(12);
        EXPECT_EQ(w.PageControl1->currentIndex(), 11);
        EXPECT_EQ(w.LMDSpinEdit4->value(), 10);  // the form's count without a set-up
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window being on screen at this moment.
        EXPECT_FALSE(w.Button3->isVisibleTo(&w));
        EXPECT_EQ(w.AnalyzeButton->text().toStdString(), "Analyze results");
        std::vector<std::string> shot;
        for (QLineEdit* e : {w.Edit2, w.Edit3, w.Edit8, w.Edit7, w.Edit9, w.Edit10}) shot.push_back(e->text().toStdString());
        EXPECT_EQ(shot, (std::vector<std::string>{"0", "1", "0", "10", "0.9", "0.1"}));
        w.Edit10->setText("0.25");
        // setText emits textChanged but not textEdited, which Qt keeps for typing by the user. The
        // signal is therefore sent by hand, and the other edit must follow with 1 - 0.25 = 0.75.
        emit w.Edit10->textEdited("0.25");
        EXPECT_EQ(w.Edit9->text().toStdString(), "0.75");
        // No distribution preview over the settings.
        w.ComboBox1->setCurrentIndex(0);
        // Even an explicit request to show the preview must leave the panel hidden in this
        // edition.
        w.ShowPreview(true);
        EXPECT_FALSE(w.previewpanel->isVisibleTo(&w));
    });
}

// The class count opens showing its 1, as every other value, and a typed count shows as typed.
TEST_F(ClassicRandomNumbers, ClassCountShowsItsNumber) {
    Open([&](classic::Ttoevalform& w) {
        EXPECT_EQ(w.SpinEdit1->minimum(), 1);
        EXPECT_EQ(w.SpinEdit1->maximum(), 100);
        EXPECT_EQ(w.SpinEdit1->value(), 1);
        EXPECT_EQ(w.SpinEdit1->text().toStdString(), "1");
        w.SpinEdit1->setFocus();
        // Selecting the 1 makes the typed 7 replace it; otherwise the two digits would stand side
        // by side, as 17 or 71.
        w.SpinEdit1->selectAll();
        QTest::keyClicks(w.SpinEdit1, "7");
        // One step down from the typed number gives 6, which shows that the 7 was taken as the
        // value and not just as text.
        QTest::keyClick(w.SpinEdit1, Qt::Key_Down);
        EXPECT_EQ(w.SpinEdit1->value(), 6);
        w.SpinEdit1->setValue(1);
        EXPECT_EQ(w.SpinEdit1->text().toStdString(), "1");
    });
}

TEST_F(ClassicRandomNumbers, SettingsCheckReasons) {
    Open([&](classic::Ttoevalform& w) {
        w.ComboBox1->setCurrentIndex(ModelUniform);
        w.vanreal->setText("2");
        // A range from 2 to 2 is refused without a further reason, so the message stops at the
        // carriage return. A text that cannot be read adds its own reason after it.
        w.totreal->setText("2");
        EXPECT_EQ(Start(w), "Not correct formulas and numbers\r");
        w.vanreal->setText("a");
        EXPECT_EQ(Start(w), "Not correct formulas and numbers\ra is not a valid number");
        // A decimal comma is accepted as well as a point. startcheck is called directly here, so
        // the settings are checked without pressing Start.
        w.vanreal->setText("0,5");
        std::string reason;
        EXPECT_TRUE(w.startcheck(reason)) << reason;
        // 0.5 is exact in binary, so comparing a long double for equality is sound.
        EXPECT_EQ(w.Run().model.uniformfrom, 0.5L);
        w.ComboBox1->setCurrentIndex(ModelPoisson);
        w.Edit5->setText("x");
        EXPECT_FALSE(w.startcheck(reason));
        EXPECT_EQ(reason, "x is not a valid number");
        w.ComboBox1->setCurrentIndex(ModelListWith);
        w.Memo2->setPlainText("1 x");
        EXPECT_EQ(Start(w), "Not correct formulas and numbers\rWrong number in list");
        w.ComboBox1->setCurrentIndex(ModelListWithout);
        w.Memo2->setPlainText("1 2 3");
        // Four draws without replacement from the three numbers 1, 2 and 3 cannot be made, so the
        // start is refused for lack of numbers.
        w.Aantalkeertrekken->setValue(4);
        EXPECT_EQ(Start(w), "Not correct formulas and numbers\rToo few numbers in list");
        EXPECT_FALSE(w.Control().running());
        // A run locks the uniform range and the Poisson mean, not the exponential mean.
        w.ComboBox1->setCurrentIndex(ModelUniform);
        // totreal still holds 2 from the start of the test, so the range is now 0 to 2 and the
        // check passes.
        w.vanreal->setText("0");
        // Chosen before Start so that the run stays open, waiting for steps, while the locks are
        // looked at.
        w.SpeedButton0->click();
        EXPECT_EQ(Start(w), "(none)");
        ASSERT_TRUE(w.Control().running());
        EXPECT_FALSE(w.vanreal->isEnabled());
        EXPECT_FALSE(w.totreal->isEnabled());
        EXPECT_FALSE(w.Edit5->isEnabled());
        EXPECT_TRUE(w.Edit25->isEnabled());
        // Stopping must release the locks again; the Poisson mean stands for the locked edits
        // here.
        w.stopbutton->click();
        EXPECT_TRUE(w.Edit5->isEnabled());
    });
}

TEST_F(ClassicRandomNumbers, UniformRunShowsTwoDecimalsAndSwitchesToBarsAtFifty) {
    Open([&](classic::Ttoevalform& w) {
        w.ComboBox1->setCurrentIndex(ModelUniform);
        w.resize(1200, 860);
        // 49 is the last count that still gives a dot graph; the fiftieth case is added further
        // down.
        Run(w, 49);
        ASSERT_NE(CurrentDataSet, nullptr);
        const tvariabele& v1 = (*CurrentDataSet->variables)[0];
        EXPECT_EQ(v1.name, "V1");
        EXPECT_EQ(v1.kind, KindReal);
        EXPECT_EQ(v1.decimals, 2);
        const std::string cell = w.CellText(1, 1);
        // Guards the index on the next line. In a text such as 0.37 the character third from the
        // end is the decimal point, which is what two decimals mean.
        ASSERT_GE(cell.size(), 4u);
        EXPECT_EQ(cell[cell.size() - 3], '.') << cell;
        EXPECT_FALSE(w.Graph().histogram);
        EXPECT_TRUE(w.Graph().meantext.empty());
        // The count is raised first and a single step then brings the data set from 49 to 50
        // cases, the point where the graph changes to bars.
        w.LMDSpinEdit4->setValue(50);
        w.volgendestap(true);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 50);
        EXPECT_TRUE(w.Graph().histogram);
        EXPECT_TRUE(w.Graph().meantext.empty());
    });
}

TEST_F(ClassicRandomNumbers, DotplotUsesTheCurrentVariable) {
    Open([&](classic::Ttoevalform& w) {
        w.Aantalkeertrekken->setValue(2);
        Run(w, 5);
        ASSERT_FALSE(w.Control().running());
        ASSERT_EQ(w.ComboBox3->count(), 5);  // Sum, Mean, Spread, V1, V2
        // Index 4 is V2. Selecting it does not yet change which variable the dot plot uses, as the
        // first of the three checks below shows.
        w.ComboBox3->setCurrentIndex(4);
        // One hook serves both kinds of window: whichever cast succeeds supplies the name, and a
        // window of another kind leaves it empty. The click comes back after the chart has closed,
        // so the name is filled in by the time it is returned.
        auto shown = [&](QPushButton* button) {
            std::string name;
            OnNextModal([&](QWidget* m) {
                if (auto* d = qobject_cast<Tdotplotform*>(m)) name = d->Variable()->name;
                if (auto* h = qobject_cast<Tshowhistform*>(m)) name = h->Grouping()->variable->name;
                m->close();
            }, &w);
            button->click();
            return name;
        };
        // The end of the run made the first entry current; the bar chart takes the selection.
        EXPECT_EQ(shown(w.DotplotButton), "Sum");
        EXPECT_EQ(shown(w.BarChartButton), "V2");
        // The same button gave Sum before. The bar chart in between made V2 the current variable,
        // so the order of these three calls is part of the test.
        EXPECT_EQ(shown(w.DotplotButton), "V2");
    });
}

TEST_F(ClassicRandomNumbers, SetUpKeepsTheTypedNumbers) {
    const std::string path = ::testing::TempDir() + "classic5015.SIM";
    Open([&](classic::Ttoevalform& w) {
        w.Edit5->setText("2.5");
        w.Edit25->setText("3.25");
        w.vanreal->setText("-1.5");
        w.totreal->setText("4");
        w.Edit2->setText("1.5");
        w.Edit8->setText("-2");
        w.Edit3->setText("0.75");
        w.Edit7->setText("4");
        // Edit10 is deliberately not typed: it must come back as 0.7, that is 1 - 0.3.
        w.Edit9->setText("0.3");
        w.getform();
        // Overwriting the edits between getform and setform proves that the values return from the
        // set-up and are not simply what was left on screen.
        for (QLineEdit* e : {w.Edit5, w.Edit25, w.vanreal, w.totreal, w.Edit2, w.Edit8, w.Edit3, w.Edit7, w.Edit9})
            e->setText("9");
        w.setform();
        std::vector<std::string> back;
        for (QLineEdit* e : {w.Edit5, w.Edit25, w.vanreal, w.totreal, w.Edit2, w.Edit8, w.Edit3, w.Edit7, w.Edit9, w.Edit10})
            back.push_back(e->text().toStdString());
        EXPECT_EQ(back, (std::vector<std::string>{"2.5", "3.25", "-1.5", "4", "1.5", "-2", "0.75", "4", "0.3", "0.7"}));
        w.ComboBox1->setCurrentIndex(ModelPoisson);
        ASSERT_TRUE(w.SaveSimulation(path));
    });
    // "tabulon-classic 5015 x.sim": the set-up read at start is the window's.
    CurrentSimulationSetup = LoadSimulationSetupFile(path);
    ASSERT_NE(CurrentSimulationSetup, nullptr);
    Open([&](classic::Ttoevalform& w) {
        EXPECT_EQ(w.ComboBox1->currentIndex(), int(ModelPoisson));
        EXPECT_EQ(w.Edit5->text().toStdString(), "2.5");
        EXPECT_EQ(w.Edit7->text().toStdString(), "4");
    });
    std::filesystem::remove(path);
}

// The numbers a set-up puts into the text edits carry the profile's default decimals.
TEST_F(ClassicRandomNumbers, SetUpWritesTheProfilesDecimals) {
    struct tcase {
        int decimals;
        std::vector<std::string> shown;  // vanreal, totreal, Edit5, Edit25
    };
    // Trailing zeros are dropped, so 7.5 stays 7.5 at three decimals. At 12 decimals the text
    // still ends at 1.23457, and at 0 decimals 7.5 rounds up to 8.
    for (const tcase& c : {tcase{12, {"1.23457", "7.5", "2.12346", "3"}}, tcase{3, {"1.235", "7.5", "2.123", "3"}},
                           tcase{1, {"1.2", "7.5", "2.1", "3"}}, tcase{0, {"1", "8", "2", "3"}}}) {
        CurrentProfile->algdecimaal = c.decimals;
        Open([&](classic::Ttoevalform& w) {
            w.vanreal->setText("1.23456789");
            w.totreal->setText("7.5");
            w.Edit5->setText("2.123456789");
            w.Edit25->setText("3");
            // The typed text itself is not reformatted; it is the way through the set-up and back
            // that applies the profile's decimals.
            w.getform();
            w.setform();
            std::vector<std::string> shown;
            for (QLineEdit* e : {w.vanreal, w.totreal, w.Edit5, w.Edit25}) shown.push_back(e->text().toStdString());
            EXPECT_EQ(shown, c.shown) << c.decimals;
        });
    }
}

// The up-down control under the graph: hidden with one entry in the shown-variable list, else at
// the graph's bottom right corner with the list's range, its position as the user left it.
TEST_F(ClassicRandomNumbers, UpDownKeepsItsPositionWhenPlaced) {
    struct tcase {
        int atatime, chosen;  // numbers at a time; the entry chosen after a first run
        bool shown;
    };
    // One number at a time gives a single entry and so no control. Two give Sum, Mean, Spread, V1
    // and V2, so the chosen 4 is the last entry and 2 lies in the middle; with three numbers the
    // choice is 5.
    for (const tcase& c : {tcase{1, 0, false}, tcase{2, 4, true}, tcase{2, 2, true}, tcase{3, 5, true}}) {
        Open([&](classic::Ttoevalform& w) {
            w.resize(1200, 860);
            w.Aantalkeertrekken->setValue(c.atatime);
            Run(w, 3);
            ASSERT_FALSE(w.Control().running());
            // The choice moves the up-down control along with the list, which gives it a position
            // that the second run could lose.
            w.ComboBox3->setCurrentIndex(c.chosen);
            const int entries = w.ComboBox3->count();
            // A second run: its start selects the list's first entry and places the control.
            w.SpeedButton0->click();
            ASSERT_TRUE(w.Control().startsimuleren());
            EXPECT_EQ(w.UpDown1->isVisibleTo(&w), c.shown) << c.atatime;
            if (c.shown) {
                EXPECT_EQ(w.ComboBox3->currentIndex(), 0);
                // List and control now differ on purpose: for the case of two numbers and entry 4
                // the list is back at 0 while the control still says 4.
                EXPECT_EQ(w.UpDown1->value(), c.chosen) << c.atatime << " " << c.chosen;
                EXPECT_EQ(w.UpDown1->maximum(), entries - 1);
                // Right and bottom edges are both held 10 pixels inside the graph, measured from
                // its own width and height, so the check holds for other window sizes too.
                EXPECT_EQ(w.UpDown1->x() + w.UpDown1->width(), w.PaintBox1->width() - 10);
                EXPECT_EQ(w.UpDown1->y() + w.UpDown1->height(), w.PaintBox1->height() - 10);
            }
            // The second run was started but not stepped to its end, so it is stopped before the
            // window closes.
            w.Control().stopsimuleren();
        });
    }
}

// The seven run buttons stand at top 18 of their box whatever the model, above the box's other
// rows.
TEST_F(ClassicRandomNumbers, RunButtonsAtTopEighteenForEveryModel) {
    Open([&](classic::Ttoevalform& w) {
        for (int model = 0; model < w.ComboBox1->count(); ++model) {
            w.ComboBox1->setCurrentIndex(model);
            // Changing the model can move rows about; the pending layout work has to be done
            // before positions are read.
            QApplication::processEvents();
            for (QToolButton* b : {w.Startbutton, w.onderbrbutton, w.doorgaanbutton, w.SpeedButton0, w.SpeedButton1,
                                   w.SpeedButton2, w.stopbutton}) {
                // y() is relative to the parent, so the positions below can be compared only if
                // the buttons all sit in the same box.
                ASSERT_EQ(b->parentWidget(), w.simulategroup);
                EXPECT_EQ(b->y(), classic::RunButtonsTop) << model << " " << b->objectName().toStdString();
                EXPECT_GE(b->y(), w.simulategroup->fontMetrics().height());  // clear of the title
                EXPECT_TRUE(b->isVisibleTo(&w));
            }
            EXPECT_GE(w.LMDSpinEdit4->y(), w.Startbutton->y() + w.Startbutton->height()) << model;
            // Not every model need show the number of draws, and the position of a hidden control
            // says nothing.
            if (w.Aantalkeertrekken->isVisibleTo(&w)) {
                EXPECT_GE(w.Aantalkeertrekken->y(), w.Startbutton->y() + w.Startbutton->height()) << model;
            }
        }
    });
}

// 20 000 seeded draws (100 at a time, 200 times) against the model's probabilities.
TEST_F(ClassicRandomNumbers, BinomialAndPoissonPassAChiSquareTest) {
    for (int model : {int(ModelBinomial), int(ModelPoisson)}) {
        Open([&](classic::Ttoevalform& w) {
            w.ComboBox1->setCurrentIndex(model);
            // The settings of both models are filled in on each pass, and the chosen model picks
            // its own: binomial with n = 10 and p = 0.3, or Poisson with mean 3.
            w.Editkansp->setText("0.3");
            w.SpinEditn->setValue(10);
            w.Edit5->setText("3");
            w.Aantalkeertrekken->setValue(100);
            Run(w, 200);
            ASSERT_NE(CurrentDataSet, nullptr);
            // Rare high values are pooled because a chi-square test needs classes that are not too
            // small. A binomial 10 alone would be expected about 0.1 times in 20 000 draws, while
            // 8 and higher together give about 32.
            const int top = model == ModelBinomial ? 8 : 10;  // the last class takes the tail
            std::vector<double> observed(size_t(top + 1), 0);
            int values = 0;
            for (int c = 0; c < CurrentDataSet->cases->Count(); ++c)
                for (int i = 0; i < CurrentDataSet->variables->Count(); ++i) {
                    const tvariabele& v = (*CurrentDataSet->variables)[i];
                    // rfind with position 0 tests for a prefix. Columns such as the sum are not
                    // draws and would spoil the counts; 200 cases of 100 V columns must leave
                    // exactly the 20 000 asserted below.
                    if (v.name.rfind("V", 0) != 0) continue;
                    tgegrecord h;
                    LoadCaseValue(CurrentDataSet.get(), v, &(*CurrentDataSet->cases)[c], h);
                    // The variable's kind decides which field of the record holds the value, so
                    // the other one must not be read.
                    const double x = v.kind == KindInteger ? h.intvalue : double(h.realvalue);
                    // A Poisson draw of 12 is counted in class 10, which also keeps the index
                    // inside the vector.
                    observed[size_t(std::min<int>(top, int(x)))] += 1;
                    ++values;
                }
            ASSERT_EQ(values, 20000);
            double chi = 0;
            for (int k = 0; k <= top; ++k) {
                double p;
                if (model == ModelBinomial) {
                    boost::math::binomial_distribution<double> b(10, 0.3);
                    // The last class takes all that remains, for the binomial 1 - P(X <= 7), so
                    // the probabilities add up to 1 and match the pooling of the observed values.
                    p = k < top ? boost::math::pdf(b, k) : 1 - boost::math::cdf(b, k - 1);
                } else {
                    boost::math::poisson_distribution<double> d(3);
                    p = k < top ? boost::math::pdf(d, k) : 1 - boost::math::cdf(d, k - 1);
                }
                const double e = 20000 * p;
                chi += (observed[size_t(k)] - e) * (observed[size_t(k)] - e) / e;
            }
            // There are top + 1 classes and no parameter is estimated from the draws, which leaves
            // top degrees of freedom. The bounds are about 20.1 for the binomial and 23.2 for
            // Poisson.
            const double critical = boost::math::quantile(boost::math::chi_squared_distribution<double>(top), 0.99);
            EXPECT_LT(chi, critical) << "model " << model;
        });
    }
}

// ---------------------------------------------------------------- the ball pool

class ClassicBallPool : public classictest::ClassicTest {
protected:
    void SetUp() override {
        classictest::ClassicTest::SetUp();
        // Each test starts from a new default pool, so colours or lists changed by one test do not
        // reach the next.
        CurrentBallPool = tball::CreateDefaultBallPool();
        rtl::SetRandomizeSeedForTests(2525);
        // Fixes the generator's present state, next to the seed that a later randomize would take,
        // so the draws repeat in either case.
        rtl::SetRandSeed(2525);
    }
    void TearDown() override {
        rtl::SetRandomizeSeedForTests(std::nullopt);
        CurrentDataSet.reset();
        CurrentBallPool.reset();
        classictest::ClassicTest::TearDown();
    }
    void Open(const std::function<void(classic::Tballenform&)>& drive) {
        bool driven = false;
        OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<classic::Tballenform*>(m);
            ASSERT_NE(w, nullptr) << m->metaObject()->className();
            driven = true;
            drive(*w);
            // The tests edit to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->close();
        });
        int code = 5025;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    static void Run(classic::Tballenform& w, int series) {
        w.LMDSpinEdit2->setValue(series);
        w.SpeedButton6->click();
        w.Startbutton->click();
        // The five spare steps keep the loop from depending on the exact number of steps a run
        // takes, and the bound still ends it if the run does not stop. The assertion after it then
        // reports such a run.
        for (int i = 0; i < series + 5 && w.Control().running(); ++i) w.volgendestap();
        ASSERT_FALSE(w.Control().running());
    }
    static void NumberList(classic::Tballenform& w, const char* list) {
        // Page 0 holds the colour balls, so the list page has to be in front for the run to draw
        // numbers.
        w.PageControl1->setCurrentIndex(1);
        w.Memo1->setPlainText(QString::fromLatin1(list));
    }
    // Needs a data set, so a run must come first. The pointer refers into that data set's own list
    // and is good only as long as the data set is; nullptr means that no variable has the name.
    static const tvariabele* Variable(const std::string& name) {
        for (int i = 0; i < CurrentDataSet->variables->Count(); ++i)
            if ((*CurrentDataSet->variables)[i].name == name) return &(*CurrentDataSet->variables)[i];
        return nullptr;
    }

    common::trecordingsink sink;
};

TEST_F(ClassicBallPool, TextsAndTheTwoFurtherButtons) {
    Open([&](classic::Tballenform& w) {
        EXPECT_EQ(w.LMDRadioGroup2->button(1)->text().toStdString(), "How often each color appears");
        EXPECT_EQ(w.LMDRadioGroup2->button(2)->text().toStdString(), "Number of unique colors");
        EXPECT_EQ(w.findChild<QGroupBox*>("LMDGroupBox3")->title().toStdString(), "Composition vase");
        EXPECT_EQ(w.PageControl1->tabText(0).toStdString(), "Color balls");
        EXPECT_EQ(w.DrawGrid1->horizontalHeaderItem(0)->text().toStdString(), "Color");
        EXPECT_EQ(w.SpeedButton3->toolTip().toStdString(), "Bar chart");
        EXPECT_EQ(w.BitBtn2->toolTip().toStdString(), "Dotplot");
        EXPECT_EQ(w.SpeedButton3->parentWidget(), w.SpeedButton7->parentWidget());
        // Enabled as the form has them, but without a run's variable they open nothing.
        EXPECT_TRUE(w.SpeedButton3->isEnabled());
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        std::string opened;
        OnNextModal([&](QWidget* m) {
            opened = m->metaObject()->className();
            m->close();
        }, &w);
        w.SpeedButton3->click();
        w.BitBtn2->click();
        // Nothing opened: the modal the hook meets is the test's own.
        QDialog own(&w);
        // If neither button opened a window, the hook is still waiting. This dialog's event loop
        // gives it something to meet: it notes QDialog and closes it, so the hook is used up
        // before the test ends.
        own.exec();
        EXPECT_EQ(opened, "QDialog");
    });
}

TEST_F(ClassicBallPool, NumberBallsAreRealsWithTheListsDecimals) {
    // The decimals follow the list: whole numbers give 0, and 1.5 among them gives 1. The third
    // item is the list's first number as it should look with those decimals.
    for (auto [list, decimals, first] : {std::tuple{"1 2 3", 0, "1"}, std::tuple{"1.5 2", 1, "1.5"}}) {
        Open([&](classic::Tballenform& w) {
            NumberList(w, list);
            w.LMDSpinEdit1->setValue(2);
            Run(w, 20);
            const tvariabele* nb1 = Variable("NB1");
            ASSERT_NE(nb1, nullptr);
            EXPECT_EQ(nb1->kind, KindReal) << list;
            EXPECT_EQ(nb1->decimals, decimals) << list;
            // Holds for the list 1 2 3 too: whole numbers are still treated as reals.
            EXPECT_FALSE(w.Pool().allintegers);
            bool seen = false;
            for (int c = 0; c < CurrentDataSet->cases->Count(); ++c) {
                tgegrecord h;
                LoadCaseValue(CurrentDataSet.get(), *nb1, &(*CurrentDataSet->cases)[c], h);
                // Comparing formatted text checks value and decimals together. With three equally
                // likely numbers, missing one in 20 series has a chance of about 0.0003, and the
                // fixed seed settles the outcome.
                if (rtl::Format("%.*f", {int64_t(decimals), h.realvalue}) == first) seen = true;
            }
            EXPECT_TRUE(seen) << list;
        });
    }
}

TEST_F(ClassicBallPool, ThePoolOfTheStartIsTheWindows) {
    // "tabulon-classic 5025 x.ball": the pool read at start, its list read as reals.
    const std::string path = ::testing::TempDir() + "classic5025.ball";
    CurrentBallPool->valuelines = {"4 5 6"};
    CurrentBallPool->colourmode = false;
    CurrentBallPool->SaveBallPool(path);
    // Dropping the pool in memory leaves the file name as the way to these numbers, so what the
    // window shows must have been read from the file.
    CurrentBallPool.reset();
    BallPoolName = path;
    Open([&](classic::Tballenform& w) {
        EXPECT_EQ(w.Pool().valuelines, std::vector<std::string>{"4 5 6"});
        // One line of text holds three numbers, so lines and values are counted separately.
        EXPECT_EQ(w.Pool().values.size(), 3u);
        EXPECT_FALSE(w.Pool().allintegers);
    });
    std::filesystem::remove(path);
}

TEST_F(ClassicBallPool, AnEmptyListWithReplacementHasTooFewBalls) {
    Open([&](classic::Tballenform& w) {
        NumberList(w, "");
        // With replacement a small number of balls can serve any number of draws, but an empty
        // list has nothing to draw from, so the start must still be refused.
        w.RadioButton1->click();
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, "Too few balls in bowl");
    });
}

TEST_F(ClassicBallPool, DotplotAfterFewerThanTwoThousandSeries) {
    // The two cases stand on either side of the limit: 1999 series still allow a dot plot, 2000 do
    // not, while the bar chart is available after both.
    for (auto [series, dotplot] : {std::pair{1999, true}, std::pair{2000, false}}) {
        Open([&](classic::Tballenform& w) {
            // The buttons are enabled when the window opens, so they are first switched off by
            // leaving the page and returning. Finding them enabled afterwards is then the work of
            // the run.
            w.PageControl1->setCurrentIndex(1);
            w.PageControl1->setCurrentIndex(0);  // the set-up closed: both off
            EXPECT_FALSE(w.SpeedButton3->isEnabled());
            EXPECT_FALSE(w.BitBtn2->isEnabled());
            w.RadioButton1->click();
            Run(w, series);
            EXPECT_EQ(w.Run().Cases(), series);
            EXPECT_TRUE(w.SpeedButton3->isEnabled());
            EXPECT_EQ(w.BitBtn2->isEnabled(), dotplot) << series;
        });
    }
}

TEST_F(ClassicBallPool, BarChartOfTheFirstColourPresent) {
    Open([&](classic::Tballenform& w) {
        // The choice that counts each colour gives variables named after the colours, which is why
        // the chart can be checked by the name Red.
        w.LMDRadioGroup2->button(1)->click();
        w.LMDSpinEdit1->setValue(3);
        Run(w, 30);
        std::string charted;
        bool bars = false;
        int help = 0;
        OnNextModal([&](QWidget* m) {
            auto* h = qobject_cast<Tshowhistform*>(m);
            ASSERT_NE(h, nullptr) << m->metaObject()->className();
            // The results are copied into variables outside the hook because the chart window is
            // closed before the expectations after the click are reached.
            charted = h->Grouping()->variable->name;
            bars = h->IsBarChart();
            help = h->HelpContext;
            EXPECT_FALSE(h->BitBtn1->isVisibleTo(h));
            m->close();
        }, &w);
        w.SpeedButton3->click();
        EXPECT_EQ(charted, "Red");
        EXPECT_TRUE(bars);
        EXPECT_EQ(help, 1550);
        bool dots = false;
        OnNextModal([&](QWidget* m) {
            dots = qobject_cast<Tdotplotform*>(m) != nullptr;
            m->close();
        }, &w);
        w.BitBtn2->click();
        EXPECT_TRUE(dots);
    });
}

// 5 drawn without replacement from 3 red and 7 blue, 4000 times: the red counts against the
// hypergeometric distribution.
TEST_F(ClassicBallPool, DrawsWithoutReplacementAreHypergeometric) {
    // The first number of each entry is the colour and the second its count of balls: 3 red, 7
    // blue and none of the other two. It is set before Open so that the window starts with this
    // pool.
    CurrentBallPool->colours = {{0, 3, 0}, {2, 7, 0}, {1, 0, 0}, {3, 0, 0}};
    Open([&](classic::Tballenform& w) {
        w.LMDRadioGroup2->button(1)->click();
        w.RadioButton2->click();
        w.LMDSpinEdit1->setValue(5);
        const int series = 4000;
        Run(w, series);
        const tvariabele* red = Variable("Red");
        ASSERT_NE(red, nullptr);
        std::vector<double> observed(4, 0);
        for (int c = 0; c < CurrentDataSet->cases->Count(); ++c) {
            tgegrecord h;
            LoadCaseValue(CurrentDataSet.get(), *red, &(*CurrentDataSet->cases)[c], h);
            // Checked before the value is used as an index; with 3 red balls in the pool a count
            // outside 0 to 3 would fall outside the four classes.
            ASSERT_GE(h.intvalue, 0);
            ASSERT_LE(h.intvalue, 3);
            observed[size_t(h.intvalue)] += 1;
        }
        // The arguments are 3 red balls, 5 drawn and 10 in all. The chances of 0 to 3 red are 21,
        // 105, 105 and 21 out of 252, so about 333, 1667, 1667 and 333 series are expected.
        boost::math::hypergeometric_distribution<double> d(3, 5, 10);
        double chi = 0;
        for (int k = 0; k <= 3; ++k) {
            const double e = series * boost::math::pdf(d, unsigned(k));
            chi += (observed[size_t(k)] - e) * (observed[size_t(k)] - e) / e;
        }
        // Four classes leave 3 degrees of freedom, a bound of about 11.3. Drawing with replacement
        // would give a wider spread of red counts and push the sum far above it.
        EXPECT_LT(chi, boost::math::quantile(boost::math::chi_squared_distribution<double>(3), 0.99));
    });
}

}  // namespace

// Puts the ball-pool fixture on a screen of fixed size. The size is set once for the suite, before
// its first window is made, and the start screen is put back after the last test so that other
// suites keep their own geometry.
class ClassicBallPoolOnScreen : public ClassicBallPool {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(ClassicBallPoolOnScreen, FitsAScreenOf1024WithTheAnalysisButtonsInOneRow) {
    Open([&](classic::Tballenform& w) {
        // Layout and placement may still be waiting in the event queue, and the sizes read below
        // must be the final ones.
        QApplication::processEvents();
        const QRect area = w.screen()->availableGeometry();
        ASSERT_EQ(area.size(), QSize(1280, 1024));
        // Room left for a title bar; and its least height would leave room for a panel as well.
        EXPECT_TRUE(area.contains(w.frameGeometry()));
        // On 1024 pixels this allows a window height of at most 992, and the next line a minimum
        // height of at most 952.
        EXPECT_LE(w.height() + 32, area.height());
        EXPECT_LE(w.minimumHeight() + 32 + 40, area.height());
        QWidget* box = w.findChild<QGroupBox*>("LMDGroupBox4");
        ASSERT_NE(box, nullptr);
        // The list's type is written out because the buttons may be of different classes, and a
        // braced list of mixed pointers has no type to deduce.
        for (QWidget* b : std::initializer_list<QWidget*>{w.SpeedButton7, w.BitBtn15, w.BitBtn5, w.SpeedButton3, w.BitBtn2}) {
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_EQ(b->parentWidget(), box);
            // Centres are compared instead of tops, so buttons of different heights still count as
            // one row.
            EXPECT_EQ(b->geometry().center().y(), w.SpeedButton7->geometry().center().y());
            // A button narrower than its size hint would cut off its text or icon, so fitting in
            // the box must not come from squeezing the buttons.
            EXPECT_GE(b->width(), b->sizeHint().width());
            EXPECT_TRUE(box->rect().contains(b->geometry()));
        }
        EXPECT_FALSE(w.SpeedButton3->icon().isNull());
        EXPECT_FALSE(w.BitBtn2->icon().isNull());
    });
}
