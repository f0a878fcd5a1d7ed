// Module 2012 opened the user's way and driven through its controls' object names, on a clock of
// the test's own: the defaults of the three kinds, the run ball by ball and fast, the Count
// column, a change of statistic, the refusals, the set-up's files and the t-test row.
#include "stats/modules/resampling/ui/bootstrapform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/modules/resampling/bootdraw.h"
#include "stats/modules/resampling/tests/largesetups.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "stats/output/outputforms.h"
#include "testsupport/heappeak.h"
#include "testsupport/qstringprint.h"
#include "testsupport/qtapp.h"
#include "testsupport/threadclock.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/typetext.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

std::string Text(const QLabel* l) { return l->text().toStdString(); }

class BootstrapWindow : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        CurrentBoot.reset();
        BootstrapName.clear();
        rtl::SetRandSeed(2012);
        dir = fs::temp_directory_path() / ("bootstrapform_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentBoot.reset();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    void Open(const std::function<void(Tbootstrapform&)>& drive) {
        SetBootstrapClock([this] { return now; });
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tbootstrapform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            // The tests edit to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->close();
        });
        int code = BootstrapModuleCode;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    static void Tick(Tbootstrapform& w, int64_t& now, int64_t ms) {
        now += ms;
        if (w.Control().timer2().enabled) w.Timer2Timer();
    }
    static int Landed(Tbootstrapform& w) {
        int n = 0;
        for (const tposition& p : w.Boot().resampled) n += p.landed;
        return n;
    }

    int64_t now = 1000000;
    common::trecordingsink sink;
    tinstelobject profile;
    toutputforms outputs;
    fs::path dir;
};

TEST_F(BootstrapWindow, OpensWithTheDefaultsOfEveryKind) {
    EXPECT_TRUE(HasModule(BootstrapModuleCode));
    Open([](Tbootstrapform& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Bootstrap(With replacement)");
        EXPECT_EQ(Text(w.Label26), "20");
        EXPECT_EQ(Text(w.Label28), "44.43");  // decimals 0 before two samples are read: + 2
        EXPECT_EQ(w.LMDSpinEdit2->value(), 500);
        EXPECT_EQ(w.CellText(1, 1, 2), " 42.1");
        EXPECT_EQ(w.CellText(1, 0, 0), "No.");
        EXPECT_EQ(w.Grid(1)->RowCount(), 27);  // 20 lines, six blank ones and the head
        EXPECT_EQ(w.Grid(1)->ColCount(), 2);
        EXPECT_EQ(w.CellText(4, 2, 0), "y");
        const QImage p = w.Picture(1);
        int lime = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) lime += p.pixel(x, y) == qRgb(0, 255, 0);
        EXPECT_GT(lime, 500);
        w.RadioButton2->click();
        EXPECT_EQ(Text(w.Label27), "Median");
        EXPECT_EQ(Text(w.Label2), "Medians");

        w.ComboBox2->setCurrentIndex(1);
        EXPECT_EQ(w.Notebook1->currentIndex(), 1);
        EXPECT_EQ(Text(w.Label15), "20");
        EXPECT_EQ(Text(w.Label20), "44.430");
        EXPECT_EQ(Text(w.Label21), "54.120");
        EXPECT_EQ(Text(w.Label81), "-9.690");
        EXPECT_TRUE(w.Label23->isHidden());
        EXPECT_EQ(Text(w.Label2), "Difference of means");

        w.ComboBox2->setCurrentIndex(2);
        EXPECT_EQ(Text(w.Label55), "20");
        EXPECT_EQ(Text(w.Label59), "56.97");
        EXPECT_EQ(Text(w.Label60), "-0.06");
        EXPECT_TRUE(w.RadioButton6->isChecked());
        EXPECT_EQ(Text(w.Label2), "Slopes");
    });
    ASSERT_TRUE(CurrentBoot);
    EXPECT_EQ(CurrentBoot->kind, 2);
}

TEST_F(BootstrapWindow, BallByBall) {
    Open([this](Tbootstrapform& w) {
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        // The first resample is made at once and its first ball falls without a Next.
        EXPECT_EQ(w.Run().resamplecount, 1);
        EXPECT_EQ(w.Run().anim.ballindex, 0);
        EXPECT_TRUE(w.Control().timer2().enabled);
        EXPECT_FALSE(w.ComboBox2->isEnabled());
        EXPECT_EQ(w.Grid(1)->ColCount(), 3);
        EXPECT_EQ(w.CellText(1, 2, 0), "Count");
        Tick(w, now, 2100);
        EXPECT_EQ(Landed(w), 1);
        // 19 Nexts drop the rest.
        for (int k = 1; k < 20; ++k) {
            w.doorgaanbutton->click();
            Tick(w, now, 2100);
            EXPECT_EQ(Landed(w), k + 1) << k;
        }
        EXPECT_EQ(Text(w.Label66), "....");
        // The twentieth drops the mean.
        w.doorgaanbutton->click();
        Tick(w, now, 1500);
        EXPECT_EQ(Text(w.Label66), "....");
        Tick(w, now, 600);
        EXPECT_EQ(Text(w.Label66), "1");
        EXPECT_EQ(w.Run().anim.ballindex, -1);
        // The counts in the grid add up to the slots.
        int total = 0;
        for (int r = 1; r <= 20; ++r) total += std::stoi(w.CellText(1, 2, r));
        EXPECT_EQ(total, 20);
        // The twenty-first makes resample 2; a Next during a fall lands that ball and drops the next.
        w.doorgaanbutton->click();
        EXPECT_EQ(w.Run().resamplecount, 2);
        EXPECT_EQ(Landed(w), 0);
        Tick(w, now, 500);
        w.doorgaanbutton->click();
        EXPECT_EQ(Landed(w), 1);
        EXPECT_EQ(w.Run().anim.ballindex, 1);
        EXPECT_TRUE(w.Control().timer2().enabled);
        w.stopbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(w.Grid(1)->ColCount(), 2);
        EXPECT_TRUE(w.ComboBox2->isEnabled());
    });
}

TEST_F(BootstrapWindow, FastRunMaximumAndChangeOfStatistic) {
    Open([](Tbootstrapform& w) {
        w.SpeedButton6->click();
        w.Startbutton->click();
        while (w.Control().running()) w.volgendestap();
        EXPECT_EQ(w.Run().resamplecount, 500);
        EXPECT_EQ(Text(w.Label66), "500");
        EXPECT_EQ(Text(w.Label42), "500");
        // "Median" rebuilds the distribution from the stored medians.
        w.RadioButton2->click();
        double sum = 0;
        for (const tresamplepair& p : w.Run().resamplestats) sum += double(p.second);
        EXPECT_EQ(Text(w.Label38), rtl::Format("%.*f", {2, extended(sum / 500)}));
        int le = 0;
        for (const tresamplepair& p : w.Run().resamplestats) le += p.second <= w.Boot().median;
        EXPECT_EQ(w.Run().countle, le);
        EXPECT_EQ(Text(w.Label37), "Median");
        // 500 resamples: the histogram (no dot stacked beyond the first 250).
        const QImage p = w.Picture(3);
        int blue = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) blue += p.pixel(x, y) == qRgb(0, 0, 255);
        EXPECT_GT(blue, 500);
    });
}

// A line typed into a data grid is kept in the set-up's letters and comes back whole when the
// cell is edited again.
TEST_F(BootstrapWindow, ATypedLineKeepsItsLetters) {
    const struct {
        QString typed;
        std::string kept;
    } cases[] = {
        {QStringLiteral("7 \u20ac"), "7 \x80"},
        {QStringLiteral("caf\u00e9 5"), "caf\xe9 5"},
        {QStringLiteral("\u0141 3"), "? 3"},
    };
    Open([&](Tbootstrapform& w) {
        int row = 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.kept);
            ++row;  // a move to the cell lets it be edited
            ASSERT_TRUE(w.DrawGrid1->FocusCell(1, row));
            w.DrawGrid1->ShowEditor();
            w.DrawGrid1->InplaceEditor()->selectAll();
            testsupport::TypeText(w.DrawGrid1->InplaceEditor(), c.typed);
            w.DrawGrid1->HideEditor();
            EXPECT_EQ(w.Boot().samplelines[size_t(row - 1)], c.kept);
            w.DrawGrid1->ShowEditor();
            EXPECT_EQ(w.DrawGrid1->InplaceEditor()->text(), codec::ToQString(c.kept));
            w.DrawGrid1->HideEditor();
        }
    });
}

TEST_F(BootstrapWindow, ARowShowsItsCountWhenItHoldsOneNumber) {
    Open([](Tbootstrapform& w) {
        w.SetEditText(1, 1, 1, "7");
        w.SetEditText(1, 1, 2, "7 8");  // reads 78: one number
        w.SetEditText(1, 1, 3, "abc");
        EXPECT_EQ(w.Boot().samplelines[0], "7");
        EXPECT_EQ(w.Boot().count, 19);
        w.SpeedButton6->click();
        w.Startbutton->click();
        EXPECT_NE(w.CellText(1, 2, 1), "");
        EXPECT_EQ(w.CellText(1, 2, 3), "");
        int total = 0;
        for (int r = 1; r <= 20; ++r)
            if (!w.CellText(1, 2, r).empty()) total += std::stoi(w.CellText(1, 2, r));
        EXPECT_EQ(total, 19);
        w.stopbutton->click();
        // Two samples: a line of two numbers shows no Count.
        w.ComboBox2->setCurrentIndex(1);
        w.SetEditText(3, 1, 1, "3 4");
        EXPECT_EQ(w.Boot().countB, 21);
        EXPECT_EQ(w.Boot().linesA.size(), 26u);  // group A untouched
        w.Startbutton->click();
        EXPECT_EQ(w.CellText(3, 2, 1), "");
        EXPECT_NE(w.CellText(3, 2, 2), "");
        w.stopbutton->click();
    });
}

TEST_F(BootstrapWindow, StartRefusesWhatCannotRun) {
    Open([this](Tbootstrapform& w) {
        for (int r = 1; r <= 20; ++r) w.SetEditText(1, 1, r, "");
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "List must contain numbers");
        w.ComboBox2->setCurrentIndex(1);
        for (int r = 1; r <= 20; ++r) w.SetEditText(2, 1, r, "");
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(sink.messages.back().text, "Both lists should contain numbers");
        // Regression whose x values are all equal: no line, no run.
        w.ComboBox2->setCurrentIndex(2);
        for (int r = 1; r <= 20; ++r) w.SetEditText(4, 1, r, "5");
        EXPECT_EQ(Text(w.Label59), "...");
        EXPECT_EQ(Text(w.Label60), "...");
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(sink.messages.back().text, "List must contain numbers");
    });
}

TEST_F(BootstrapWindow, TheTTestRowFollowsTheProfile) {
    profile.selbol_randomttest = true;
    Open([](Tbootstrapform& w) {
        w.ComboBox2->setCurrentIndex(1);
        EXPECT_FALSE(w.Label23->isHidden());
        EXPECT_EQ(Text(w.Label23), "-0.6802");
        for (int r = 2; r <= 20; ++r) w.SetEditText(2, 1, r, "");
        const tBoot& b = w.Boot();
        EXPECT_EQ(Text(w.Label23), rtl::Format("%.4f", {(b.meanA - b.meanB) / b.sdB}));
    });
}

TEST_F(BootstrapWindow, FilesOpenIntoANewSetUpAndOpenStopsARun) {
    tBoot saved;
    saved.samplelines = {"1", "2", "3"};
    saved.repetitions = 77;
    saved.SaveBootstrap(Path("a.boot"));
    std::ofstream(Path("bad.boot")) << "xx";
    Open([this](Tbootstrapform& w) {
        w.SpeedButton6->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        EXPECT_TRUE(w.OpenFile(Path("a.boot")));
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(Text(w.Label26), "3");
        EXPECT_EQ(w.LMDSpinEdit2->value(), 77);
        EXPECT_EQ(w.Grid(1)->RowCount(), 10);
        // A damaged file: its message, and the set-up stays.
        EXPECT_FALSE(w.OpenFile(Path("bad.boot")));
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, "The file " + Path("bad.boot") + " cannot be read");
        EXPECT_EQ(Text(w.Label26), "3");
        // Save writes the spin edit's maximum; a failed save says so and keeps nothing half.
        w.LMDSpinEdit2->setValue(1234);
        EXPECT_TRUE(w.SaveFile(Path("b.boot")));
        auto back = tBoot::LoadBootstrapFile(Path("b.boot"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->repetitions, 1234);
        EXPECT_EQ(back->samplelines, (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_FALSE(w.SaveFile(Path("no folder/c.boot")));
        EXPECT_EQ(sink.messages.back().text, "Saving failed ");
    });
}

TEST_F(BootstrapWindow, SetBySetThenFast) {
    Open([this](Tbootstrapform& w) {
        for (int r = 10; r <= 20; ++r) w.SetEditText(1, 1, r, "");
        ASSERT_EQ(w.Boot().count, 9);
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Run().anim.throwtime, 8000);
        EXPECT_NEAR(w.Run().anim.perballtime, 8000.0 / 9, 1e-9);
        Tick(w, now, 3000);
        EXPECT_EQ(Landed(w), 3);  // balls 0 .. 2 landed, the fourth falls
        // Fast in the middle of the resample finishes it at once; the next comes unanimated.
        w.SpeedButton6->click();
        EXPECT_FALSE(w.Control().timer2().enabled);
        EXPECT_EQ(w.Run().showncount, 1);
        w.volgendestap();
        EXPECT_EQ(w.Run().resamplecount, 2);
        EXPECT_EQ(Landed(w), 9);
        EXPECT_EQ(Text(w.Label66), "2");
        w.stopbutton->click();
    });
    // Ten values throw for 10 s (the set-up kept its nine).
    Open([](Tbootstrapform& w) {
        w.SetEditText(1, 1, 10, "5");
        ASSERT_EQ(w.Boot().count, 10);
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Run().anim.throwtime, 10000);
        w.stopbutton->click();
    });
}

TEST_F(BootstrapWindow, TheSeparatorIsDragged) {
    Open([](Tbootstrapform& w) {
        w.SpeedButton6->click();
        w.Startbutton->click();
        for (int k = 0; k < 40; ++k) w.volgendestap();
        w.CheckBox6->click();
        const int start = w.Run().slider.x;
        EXPECT_GT(start, 0);
        w.PaintBox3MouseDown();
        w.PaintBox3MouseMove(start - 50);
        w.PaintBox3MouseUp();
        EXPECT_EQ(w.Run().slider.x, start - 50);
        int left = 0;
        for (int k = 0; k < w.Run().resamplecount; ++k) left += w.Run().resamplestats[size_t(k)].first <= w.Run().slider.value;
        EXPECT_EQ(w.Run().slider.countleft, left);
        w.PaintBox3MouseMove(start);  // not dragging: only the cursor changes
        EXPECT_EQ(w.Run().slider.x, start - 50);
        w.CheckBox6->click();
        EXPECT_EQ(w.Run().slider.x, -100);
    });
}

TEST_F(BootstrapWindow, AStartUpFileIsReadOnce) {
    tBoot saved;
    saved.samplelines = {"4", "5"};
    saved.SaveBootstrap(Path("s.boot"));
    BootstrapName = Path("s.boot");
    Open([](Tbootstrapform& w) { EXPECT_EQ(Text(w.Label26), "2"); });
    EXPECT_TRUE(BootstrapName.empty());
}

// Sample values at the end of the 80-bit reals (1e4932, a range that overflows, values far apart
// on a narrow range): the chart axes of the opened sample once counted their steps one by one and
// never ended. Each file opens, its sample counted, and a resample runs.
TEST_F(BootstrapWindow, SamplesAtTheEndsOfTheRealsOpen) {
    const std::vector<std::vector<std::string>> samples = {
        {"1", "2", "1e4932"},
        {"-1e4932", "1e4932"},
        {"1e4931", "1.000000000000000001e4931"},
        {"1e-4940", "0"},
    };
    for (const auto& lines : samples) {
        SCOPED_TRACE(lines.front() + " .. " + lines.back());
        CurrentBoot.reset();
        tBoot saved;
        saved.samplelines = lines;
        saved.SaveBootstrap(Path("far.boot"));
        BootstrapName = Path("far.boot");
        const auto start = std::chrono::steady_clock::now();
        Open([&](Tbootstrapform& w) {
            // Only a hang is caught by time here: the sanitizers slow everything down.
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
            EXPECT_EQ(Text(w.Label26), std::to_string(lines.size()));
            w.SpeedButton6->click();
            w.Startbutton->click();
            for (int i = 0; i < 20 && w.Control().running(); ++i) Tick(w, now, 1000);
        });
        EXPECT_TRUE(sink.messages.empty());
    }
}

// A start-up file of 60 000 values in each kind: the window comes up at once and within ten
// times the file in memory (64 MB at the least), every kind's first drawing too, and so do a few
// resamples; the dot plots stand over their whole axis, from the axis up. They once stacked and
// drew a dot a value (a minute for the file).
TEST_F(BootstrapWindow, SixtyThousandValuesOpenAndDrawAtOnce) {
    LargeBootSetUp().SaveBootstrap(Path("large.boot"));
    const auto size = static_cast<long long>(fs::file_size(Path("large.boot")));
    BootstrapName = Path("large.boot");
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    Open([&](Tbootstrapform& w) {
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        EXPECT_EQ(Text(w.Label26), "60000");
        const tbootrun& run = w.Run();
        const int from = DataX(run, w.Boot().minimum), to = DataX(run, w.Boot().maximum);
        ASSERT_LT(from + 100, to);
        const tcolourspread dots = Spread(w.Picture(1), qRgb(0, 255, 0), from, to);
        EXPECT_GE(dots.columns, (to - from) * 95 / 100);
        EXPECT_GE(dots.bottom, run.dataaxisy - 2 * BootBallRadius);
        EXPECT_LT(dots.top, run.dataaxisy - 3 * run.lineheight);

        // A few resamples, fast.
        cpu = testsupport::tthreadclock();
        w.SpeedButton6->click();
        w.Startbutton->click();
        for (int k = 0; k < 3 && w.Control().running(); ++k) w.volgendestap();
        w.stopbutton->click();
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        EXPECT_GE(w.Run().resamplecount, 3);
        EXPECT_GE(Spread(w.Picture(2), qRgb(0, 255, 0), from, to).columns, (to - from) * 95 / 100);

        for (int kind : {BootTwoSamples, BootRegression}) {
            SCOPED_TRACE(kind);
            cpu = testsupport::tthreadclock();
            w.ComboBox2->setCurrentIndex(kind);
            EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
            const QImage p = w.Picture(1);
            EXPECT_GT(Spread(p, qRgb(0, 255, 0), 0, p.width()).columns, 200);
            if (kind == BootTwoSamples) {
                EXPECT_GT(Spread(p, qRgb(255, 255, 0), 0, p.width()).columns, 200);
            }
        }
    });
    if (testsupport::theappeak::Available()) {
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace stats
