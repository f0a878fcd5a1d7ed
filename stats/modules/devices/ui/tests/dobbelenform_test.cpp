// The dice window opened the user's way (the module launcher) and driven through its controls:
// the axis tops and grid columns before a run, the Step mode's throw-by-throw experiment and its
// pause, whole experiments in a timed mode, the summary grid, the two charts' colours and
// layout, saving with its numbered names and failure, and the Info balloons.
#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/datasetfile.h"
#include "stats/data/variable.h"
#include "stats/draw/drawing.h"
#include "stats/modules/devices/ui/dobbelenform.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

struct DiceWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;

    void SetUp() override {
        rtl::SetRandomizeSeedForTests(115);
        dir = fs::temp_directory_path() / ("dice_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        profile.set_plekbestanden = dir.string();
        profile.selbol_sd = true;
        CurrentProfile = &profile;
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        rtl::SetRandomizeSeedForTests(std::nullopt);
        fs::remove_all(dir);
    }

    // Starts module 5002 as the tile does, runs the checks on its window and closes it.
    void Open(const std::function<void(Tdobbelenform&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tdobbelenform*>(m);
            ASSERT_NE(w, nullptr);
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->BitBtn1->click();
        });
        EXPECT_TRUE(HasModule(DiceModuleCode)) << "the Dice tile is greyed";
        int c = DiceModuleCode;
        startenmodule(c);
        EXPECT_TRUE(ran);
    }
    // Accepts the next save dialog (with `file` when given); *offered is the name it proposed.
    std::shared_ptr<std::string> AcceptSave(const std::string& file = {}) {
        auto offered = std::make_shared<std::string>();
        testsupport::OnNextModal([offered, file](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            *offered = fs::path(d->selectedFiles().value(0).toStdString()).filename().string();
            if (!file.empty()) d->selectFile(QString::fromStdString(file));
            static_cast<QDialog*>(d)->accept();
        });
        return offered;
    }
};

void Tick(Tdobbelenform& w, int n = 1) {
    for (int i = 0; i < n; ++i) w.Run().control().Timer1Timer();
}

int Throws(const tdicecounts& e) {
    int s = 0;
    for (int32_t c : e.c) s += c;
    return s;
}

TEST_F(DiceWindow, AxisTopsAndColumnsBeforeAnyStart) {
    Open([&](Tdobbelenform& w) {
        EXPECT_EQ(w.titel->Title(), "Throw dice");
        EXPECT_EQ(w.windowTitle(), "Simulations");
        EXPECT_TRUE(w.Run().Timer1().isActive());
        struct tcase {
            int dice, n, top;
        } cases[] = {{1, 30, 25}, {1, 29, 30}, {2, 1000, 300}, {3, 100, 25}};
        for (const tcase& c : cases) {
            w.DiceButtons[size_t(c.dice - 1)]->click();
            w.LMDSpinEdit1->setValue(c.n);
            w.prepareform();
            EXPECT_EQ(w.View().axis.maximum, c.top) << c.dice << " dice, N " << c.n;
        }
        w.DiceButtons[0]->click();
        EXPECT_EQ(w.DrawGrid1->ColCount(), 7);
        w.DiceButtons[1]->click();
        EXPECT_EQ(w.DrawGrid1->ColCount(), 12);
        EXPECT_EQ(w.DrawGrid2->ColCount(), 12);
        EXPECT_EQ(w.CellText(2, 0, 0), "Total score");
        EXPECT_EQ(w.CellText(1, 11, 0), "12");
    });
}

TEST_F(DiceWindow, StepModeThrowsOneByOneThenPausesForContinue) {
    Open([&](Tdobbelenform& w) {
        w.Startbutton->click();
        EXPECT_EQ(w.Run().Timer1().interval(), 10);
        EXPECT_FALSE(w.RadioGroup1->isEnabled());
        EXPECT_FALSE(w.SpeedButton6->isEnabled());
        ASSERT_EQ(w.Model().Count(), 1);
        EXPECT_EQ(w.Label11->text(), "1");
        for (int k = 2; k <= 30; ++k) {
            Tick(w);
            ASSERT_EQ(w.Label11->text(), QString::number(k));
        }
        EXPECT_EQ(w.Model().finished, 1);
        EXPECT_FALSE(w.onderbrbutton->isEnabled());
        EXPECT_TRUE(w.doorgaanbutton->isEnabled());
        EXPECT_EQ(w.doorgaanbutton->toolTip(), "Continue");
        EXPECT_EQ(w.Run().control().runstate(), common::StatePaused);
        Tick(w, 5);  // paused: no throws
        EXPECT_EQ(w.Model().Count(), 1);
        // One finished experiment: its counts as means, no spread yet.
        EXPECT_EQ(w.CellText(2, 1, 1), rtl::Format("%.2f", {rtl::extended(w.Model().experiments[0].c[0])}).c_str());
        EXPECT_EQ(w.CellText(2, 1, 2), "...");
        EXPECT_EQ(w.GroupBox4->title(), "  Experiment : 1   ");

        w.doorgaanbutton->click();
        ASSERT_EQ(w.Model().Count(), 2);
        EXPECT_EQ(Throws(w.Model().experiments[1]), 1);
        EXPECT_TRUE(w.onderbrbutton->isEnabled());
        EXPECT_EQ(w.Label10->text(), "2");
        // Interrupt mid-experiment holds the throws; the space bar resumes.
        w.onderbrbutton->click();
        Tick(w, 3);
        EXPECT_EQ(Throws(w.Model().experiments[1]), 1);
        QTest::keyClick(&w, Qt::Key_Space);
        Tick(w);
        EXPECT_EQ(Throws(w.Model().experiments[1]), 2);
        w.Stopbutton->click();
        EXPECT_TRUE(w.RadioGroup1->isEnabled());
        EXPECT_TRUE(w.Run().Timer1().isActive());
    });
}

TEST_F(DiceWindow, TimedModeMakesAWholeExperimentATick) {
    Open([&](Tdobbelenform& w) {
        w.DiceButtons[1]->click();
        w.SpeedButton1->click();
        EXPECT_EQ(w.Run().control().timer1().interval, 1000);
        w.Startbutton->click();
        ASSERT_EQ(w.Model().finished, 1);
        EXPECT_EQ(Throws(w.Model().experiments[0]), 30);
        Tick(w, 2);
        ASSERT_EQ(w.Model().finished, 3);
        EXPECT_EQ(w.CellText(1, 0, 3), "3");
        EXPECT_NE(w.CellText(2, 1, 2), "...");
        EXPECT_EQ(w.DrawGrid2->RowCount(), 3);
        w.SpeedButton2->click();
        EXPECT_EQ(w.Run().control().timer1().interval, 100);
        w.Stopbutton->click();
        // The results stay after Stop; another number of dice empties everything.
        EXPECT_EQ(w.CellText(1, 1, 1).isEmpty(), false);
        w.DiceButtons[0]->click();
        EXPECT_EQ(w.Label10->text(), "0");
        EXPECT_EQ(w.Label11->text(), "0");
        EXPECT_EQ(w.Model().Count(), 0);
        EXPECT_EQ(w.CellText(1, 1, 1), "");
        EXPECT_EQ(w.GroupBox4->title(), "Experiment ");
        profile.selbol_sd = false;
        w.prepareform();
        EXPECT_EQ(w.DrawGrid2->RowCount(), 2);
    });
}

TEST_F(DiceWindow, NoThrowsPerExperiment) {
    Open([&](Tdobbelenform& w) {
        w.LMDSpinEdit1->setValue(0);
        w.Startbutton->click();  // Step: one throw into an experiment that never completes
        Tick(w, 5);
        ASSERT_EQ(w.Model().Count(), 1);
        EXPECT_EQ(Throws(w.Model().experiments[0]), 1);
        EXPECT_EQ(w.Model().finished, 0);
        EXPECT_TRUE(w.onderbrbutton->isEnabled());
        w.Stopbutton->click();
        w.SpeedButton2->click();
        w.Startbutton->click();  // a timed mode never throws
        Tick(w, 3);
        EXPECT_EQ(w.Model().Count(), 0);
        w.Stopbutton->click();
    });
}

// Means of hundreds of throws have more digits than a narrow column holds; the columns widen so
// that each mean stands whole, and the pupil may widen them further.
TEST_F(DiceWindow, SummaryGridShowsWholeMeansOfLongExperiments) {
    Open([&](Tdobbelenform& w) {
        struct tcase {
            int dice, throws;
        } cases[] = {{1, 1000}, {2, 4000}};
        for (const tcase& k : cases) {
            w.DiceButtons[size_t(k.dice - 1)]->click();
            w.LMDSpinEdit1->setValue(k.throws);
            w.SpeedButton2->click();
            w.Startbutton->click();
            Tick(w, 2);
            w.Stopbutton->click();
            const int finished = w.Model().finished;
            ASSERT_EQ(finished, 3);
            const QFontMetrics fm(w.DrawGrid2->font());
            for (int c = 1; c < w.DrawGrid2->ColCount(); ++c) {
                const rtl::extended mean = rtl::extended(w.Model().totals[size_t(c - 1)]) / finished;
                const QString text = w.CellText(2, c, 1);
                EXPECT_EQ(text, rtl::Format("%.2f", {mean}).c_str()) << k.dice << " dice, column " << c;
                // Right-aligned 5 pixels from the edge: the whole text lies inside the cell.
                EXPECT_LE(fm.horizontalAdvance(text) + 5, w.DrawGrid2->ColWidth(c)) << text.toStdString();
                EXPECT_LE(fm.horizontalAdvance(w.CellText(2, c, 2)) + 5, w.DrawGrid2->ColWidth(c));
                EXPECT_LE(fm.horizontalAdvance(QString::number(k.throws)) + 5, w.DrawGrid1->ColWidth(c));
            }
        }
        EXPECT_TRUE(w.DrawGrid2->Options() & widgets::goColSizing);
        // The chart's first count, on white and centred under its bar, leaves "Frequency" whole.
        canvas::tbitmap measure(10, 10);
        measure.Canvas().Font = ChartFont();
        const int count = measure.Canvas().TextWidth(" 4000 ");
        EXPECT_LE(w.View().captionend, w.View().Middle(0) - count / 2);
        EXPECT_GE(w.View().captionend - measure.Canvas().TextWidth("Frequency"), 0);
    });
}

// A class leaves one throw an experiment running in Fast mode for a lesson: the experiment
// numbers pass a million, and the first column, right-aligned, must show them whole. The run is
// brought near that count through the model while it is paused, then continued the user's way.
TEST_F(DiceWindow, ALongRunShowsItsExperimentNumbersWhole) {
    Open([&](Tdobbelenform& w) {
        w.LMDSpinEdit1->setValue(1);
        w.SpeedButton2->click();
        w.Startbutton->click();
        Tick(w);
        w.onderbrbutton->click();
        auto& experiments = const_cast<tdiceexperiments&>(w.Model()).experiments;
        experiments.resize(999'998, experiments.back());
        w.doorgaanbutton->click();
        Tick(w, 3);
        w.Stopbutton->click();
        ASSERT_GE(w.Model().Count(), 1'000'000);
        EXPECT_EQ(w.Label10->text(), QString::number(w.Model().Count()));
        EXPECT_EQ(w.DrawGrid1->Row(), w.Model().Count());
        const QFontMetrics fm(w.DrawGrid1->font());
        // Every number the grid's rows carry, the last experiment's and the spare rows' below it.
        const QString widest = w.CellText(1, 0, w.DrawGrid1->RowCount() - 1);
        EXPECT_EQ(widest, QString::number(w.DrawGrid1->RowCount() - 1));
        EXPECT_LE(fm.horizontalAdvance(widest) + 5, w.DrawGrid1->ColWidth(0)) << widest.toStdString();
    });
}

TEST_F(DiceWindow, ChartsColoursAndTheSumPane) {
    Open([&](Tdobbelenform& w) {
        EXPECT_EQ(DiceBarColour(12), canvas::clRed);
        EXPECT_EQ(DiceBarColour(0), canvas::clRed);
        EXPECT_EQ(DiceBarColour(1), canvas::clBlue);
        w.CheckBox1->click();
        EXPECT_TRUE(w.GroupBox5->isVisible());
        w.DiceButtons[2]->click();
        w.SpeedButton2->click();
        w.Startbutton->click();
        w.Stopbutton->click();
        QTest::qWait(1);
        // One experiment: the sum chart takes the experiment axis's top.
        EXPECT_EQ(w.View().sumaxis.maximum, w.View().axis.maximum);
        // A bar of the most frequent total is drawn in its colour in both pictures.
        int best = 0;
        for (int i = 0; i < 16; ++i)
            if (w.Model().totals[size_t(i)] > w.Model().totals[size_t(best)]) best = i;
        const int x = w.View().Middle(best);
        const QColor want = QColor::fromRgb(canvas::ToQColor(DiceBarColour(best)).rgb());
        EXPECT_EQ(w.ExperimentPicture().Image().pixelColor(x, w.View().bottom - 2), want);
        EXPECT_EQ(w.SumPicture().Image().pixelColor(x, w.View().sumbottom - 2), want);
        // A taller sum pane keeps its labels inside.
        w.Splitter1->setSizes({120, 600});
        QTest::qWait(1);
        w.prep2();
        EXPECT_EQ(w.SumPicture().Height(), w.PaintBox2->height());
        EXPECT_LE(w.View().sumbottom + (5 * w.View().th) / 3 + w.View().th, w.SumPicture().Height());
        EXPECT_GT(w.View().sumtop, 0);
    });
}

TEST_F(DiceWindow, SaveNumberedAndFailing) {
    Open([&](Tdobbelenform& w) {
        EXPECT_FALSE(w.SpeedButton6Click());  // no experiment: nothing happens
        EXPECT_TRUE(sink.messages.empty());
        w.DiceButtons[2]->click();
        w.SpeedButton2->click();
        w.Startbutton->click();
        Tick(w, 4);
        w.Stopbutton->click();
        ASSERT_EQ(w.Model().Count(), 5);
        auto offered = AcceptSave();
        ASSERT_TRUE(w.SpeedButton6Click());
        EXPECT_EQ(*offered, "DICE0001.tbn");
        auto ds = OpenDataSet((dir / "DICE0001.tbn").string());
        ASSERT_NE(ds, nullptr);
        ASSERT_EQ(ds->variables->Count(), 16);
        EXPECT_EQ((*ds->variables)[0].name, "V3");
        EXPECT_EQ((*ds->variables)[15].name, "V18");
        ASSERT_EQ(ds->cases->Count(), 5);
        EXPECT_EQ(CaseInteger((*ds->variables)[7], (*ds->cases)[4]), w.Model().experiments[4].c[7]);
        offered = AcceptSave();
        ASSERT_TRUE(w.SpeedButton6Click());
        EXPECT_EQ(*offered, "DICE0002.tbn");

        sink.messages.clear();
        AcceptSave((dir / "gone" / "DICE0009.tbn").string());
        EXPECT_FALSE(w.SpeedButton6Click());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Saving failed ");
        EXPECT_FALSE(fs::exists(dir / "gone"));
    });
}

TEST_F(DiceWindow, InfoBalloonsCloseTogether) {
    Open([&](Tdobbelenform& w) {
        w.inforbutton->click();
        const auto shown = w.hints->Hints();
        ASSERT_EQ(shown.size(), 4u);
        for (auto* h : shown) EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(shown[0]->Text().startsWith("An experiment consists of throwing one, two or three dice."));
        EXPECT_EQ(shown[1]->Text(), "Summary of the results. One line for each experiment.");
        EXPECT_EQ(shown[2]->Text(), "A bar chart showing the results as the experiment progresses.");
        EXPECT_EQ(shown[3]->Text(), "Results of all of the experiments together.");
        QTest::mouseClick(shown[3], Qt::LeftButton, {}, QPoint(20, 20));
        for (auto* h : shown) EXPECT_FALSE(h->isVisible());
    });
}

}  // namespace
}  // namespace stats
