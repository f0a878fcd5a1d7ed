// The random-rain (5017), smoking (5003) and law-of-small-numbers (5021) windows opened the user's
// way (the module launcher, their tiles enabled) and driven through their controls: runs on a
// fixed seed, the tables and pictures, the analyses under the current data set, saving, the
// sorting clicks and the tool bars.
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/datasetfile.h"
#include "stats/data/variable.h"
#include "stats/modules/experiments/ui/countiesform.h"
#include "stats/modules/experiments/ui/regenform.h"
#include "stats/modules/experiments/ui/sigaretform.h"
#include "stats/modules/experiments/ui/tests/experimentwindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Gives the tests one shared setting: a message sink that records what the windows report and
// supplies queued answers, a profile installed as the current one, and a scratch directory for
// saved files. A test opens its window through OpenExperimentWindow, whose callback works the
// controls and compares widgets with the window's Model(). Ticks are mostly made by calling
// Timer1Timer directly, so the number of repetitions follows from the number of calls and not from
// elapsed time. Modal windows are met by a handler registered before the click that opens them.
// The small-screen fixture further down builds on this one and adds a different screen size.
struct RainSmokingWindows : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;

    void SetUp() override {
        // Both calls are needed for a repeatable run: one fixes the seed that a later randomize
        // takes, the other sets the generator's present state.
        rtl::SetRandomizeSeedForTests(136);
        rtl::SetRandSeed(136);
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() / ("rainsmoking_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        profile.set_plekbestanden = dir.string();
        // The global points into this fixture object, so TearDown has to clear it before the
        // profile is destroyed.
        CurrentProfile = &profile;
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        // The fixed seed is process-wide state; without this reset it would leak into tests of
        // other fixtures.
        rtl::SetRandomizeSeedForTests(std::nullopt);
        fs::remove_all(dir);
    }
    // The next modal window is a W: checks, then closed.
    template <class W>
    bool Expect(QAbstractButton* button, const std::function<void(W&)>& checks) {
        // Stays false when no modal window appears or when it is of another class, because
        // ASSERT_NE leaves just the lambda and not this method. Callers therefore have to test the
        // returned value.
        bool seen = false;
        // Registered before the click, since the click does not return until the modal window has
        // closed. The lambda holds references to seen and checks, which is sound as long as it
        // runs within that click.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<W*>(m);
            ASSERT_NE(w, nullptr);
            seen = true;
            checks(*w);
            w->close();
        });
        button->click();
        return seen;
    }
};

// ---------------------------------------------------------------------------------- rain

TEST_F(RainSmokingWindows, RainStepsStopsAtItsTargetAndKeepsTheTable) {
    // The steps in this callback build on each other: the counts expected after a click include
    // the repetitions made by the earlier ones, so inserting or moving a step shifts the numbers
    // below it.
    OpenExperimentWindow<Tregenform>(
        RainModuleCode,
        [&](Tregenform& w) {
            EXPECT_EQ(w.windowTitle(), "Random rain");
            EXPECT_EQ(w.titel->Title(), "Random rain");
            EXPECT_EQ(w.Label5->text(), "120");
            EXPECT_EQ(w.SpinEdit4->value(), 1000);
            EXPECT_EQ(w.SpinEdit4->singleStep(), 1000);
            EXPECT_EQ(w.SpinEdit1->minimum(), 1);
            EXPECT_TRUE(w.CheckBox1->isChecked());
            EXPECT_FALSE(w.CheckBox2->isChecked() || w.CheckBox3->isChecked());
            EXPECT_EQ(w.DrawGrid1->ColCount(), 4);
            EXPECT_EQ(w.Model().MeanText(2), "..");
            // The label follows the field at once: 10 goes with 120, so one step more adds 12 and
            // gives 132. The value is put back to 10 because the row sums below count on 120.
            w.SpinEdit2->setValue(11);
            EXPECT_EQ(w.Label5->text(), "132");
            w.SpinEdit2->setValue(10);

            // Step mode: Start makes the first repetition, Next each further one.
            w.Startbutton->click();
            EXPECT_EQ(w.Model().Done(), 1);
            EXPECT_FALSE(w.SpinEdit1->isEnabled() || w.SpinEdit2->isEnabled() || w.SpinEdit3->isEnabled());
            EXPECT_TRUE(w.SpinEdit4->isEnabled());
            // Five rows are the header and room for four repetitions. The fifth repetition no
            // longer fits, so one extension of ten rows makes 5 + 10 = 15.
            EXPECT_EQ(w.DrawGrid1->RowCount(), 5);
            // Start has already made one repetition, so four clicks bring the count to five.
            for (int i = 0; i < 4; ++i) w.doorgaanbutton->click();
            EXPECT_EQ(w.Model().Done(), 5);
            EXPECT_EQ(w.DrawGrid1->RowCount(), 15) << "ten rows more when the table is full";
            EXPECT_EQ(w.DrawGrid1->Row(), 6) << "the row after the newest";
            EXPECT_NE(w.Model().MeanText(1), "..");
            // The columns split one total by number of points, the last one lumping the higher
            // numbers, so each row has to add up to the 120 of the label whatever was drawn.
            // Column 0 holds the repetition number and is left out.
            for (int r = 1; r <= 5; ++r) {
                int sum = 0;
                for (int c = 1; c <= 3; ++c) sum += std::stoi(w.Model().CellText(c, r));
                EXPECT_EQ(sum, 120);
            }
            // The drops are on the picture.
            int blue = 0;
            for (int y = 0; y < w.Picture().Height(); ++y)
                for (int x = 0; x < w.Picture().Width(); ++x) blue += w.Picture().Canvas().Pixel(x, y) == canvas::clBlue;
            // A lower bound of 2000 pixels instead of an exact count, so that overlapping drops or
            // a small change in the drawing do not break the test.
            EXPECT_GT(blue, 100 * 20);

            // Normal: 500 ms a repetition; the target lowered below the count stops after the next one.
            w.SpeedButton1->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 500);
            w.SpeedButton2->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 10);
            // The count is already 5 when the target drops from 1000 to 3. The next tick makes it
            // 6, and the run must end there; a stop condition that tested for equality with the
            // target would miss 3 and run on.
            w.SpinEdit4->setValue(3);
            w.Run().control().Timer1Timer();
            EXPECT_EQ(w.Model().Done(), 6);
            EXPECT_FALSE(w.Run().control().running());
            EXPECT_TRUE(w.SpinEdit1->isEnabled());
            EXPECT_TRUE(w.Startbutton->isEnabled());
            EXPECT_EQ(w.Model().CellText(0, 6), "6") << "the table keeps the last state";

            // Another window active: the run's clock goes on.
            w.SpinEdit4->setValue(1000);
            // Start discards the six earlier repetitions and makes a first one itself, which is
            // why the count after Stop is 1 and not 7.
            w.Startbutton->click();
            ActivateWindow(w);
            EXPECT_TRUE(w.Run().Timer1().isActive());
            w.Stopbutton->click();
            EXPECT_EQ(w.Model().Done(), 1);
            // A change of the field discards the repetition on show.
            w.SpinEdit1->setValue(25);
            EXPECT_TRUE(w.Model().cells.empty());
        },
        [](Tregenform& w) { return w.closebutton1; });
}

TEST_F(RainSmokingWindows, RainAnalysesAndTableWidth) {
    OpenExperimentWindow<Tregenform>(
        RainModuleCode,
        [&](Tregenform& w) {
            w.SpeedButton2->click();
            w.Startbutton->click();
            // Start made the first repetition, so eight ticks give nine, one short of the ten that
            // the analyses require.
            for (int i = 0; i < 8; ++i) w.Run().control().Timer1Timer();
            ASSERT_EQ(w.Model().Done(), 9);
            w.Stopbutton->click();
            // No modal handler is registered here: below the minimum the button leads to a warning
            // in the sink and to no chart window.
            w.SpeedButton7->click();
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Too few observations, at least 10");
            EXPECT_EQ(sink.messages[0].kind, common::mtWarning);

            // One column more before Start: L = max(5 + 2, 10); the table's last column is ">2 pt.".
            w.SpeedButton6->click();
            EXPECT_EQ(w.DrawGrid1->ColCount(), 5);
            EXPECT_EQ(w.DrawGrid2->ColCount(), 5);
            w.Startbutton->click();
            // One repetition from Start and eleven ticks make the twelve that the titles and the
            // case count below refer to.
            for (int i = 0; i < 11; ++i) w.Run().control().Timer1Timer();
            w.Stopbutton->click();
            ASSERT_EQ(w.Model().Done(), 12);
            EXPECT_EQ(w.Model().HeaderText(4), ">2 pt.");
            // Remembers which data set was current. During an analysis CurrentDataSet holds one
            // built from the table, and the comparison after each window closes shows that the
            // user's own set is back in place.
            tsetup* before = CurrentDataSet.get();
            EXPECT_TRUE(Expect<Tshowhistform>(w.SpeedButton7, [&](Tshowhistform& chart) {
                EXPECT_EQ(chart.windowTitle(), "Bar chart 12 experiments");
                EXPECT_EQ(chart.HelpContext, 1550);
                EXPECT_TRUE(chart.IsBarChart());
                EXPECT_FALSE(chart.Histogram1->menuAction()->isVisible());
                EXPECT_TRUE(chart.Button5->isHidden());
                ASSERT_NE(CurrentDataSet, nullptr);
                // The chart divides a copy of the variable's own 15 classes (dropping empty top ones).
                EXPECT_EQ((*CurrentDataSet->variables)[0].grouping->fixed.count, 15);
                EXPECT_LE(chart.Grouping()->fixed.count, 15);
                // Five table columns less the repetition number leave four variables, and each
                // repetition becomes one case.
                ASSERT_EQ(CurrentDataSet->variables->Count(), 4);
                EXPECT_EQ((*CurrentDataSet->variables)[0].name, "0 pt.");
                EXPECT_EQ((*CurrentDataSet->variables)[3].name, ">2 pt.");
                EXPECT_EQ(CurrentDataSet->cases->Count(), 12);
                // The indices differ by one: variable 3 and case 11 count from zero, while in the
                // table column 0 is the repetition number and row 0 the header. They therefore
                // match column 4, row 12.
                EXPECT_EQ(CaseInteger((*CurrentDataSet->variables)[3], (*CurrentDataSet->cases)[11]),
                          std::stoi(w.Model().CellText(4, 12)));
            }));
            EXPECT_EQ(CurrentDataSet.get(), before);
            EXPECT_TRUE(Expect<Tshowfrekform>(w.SpeedButton8, [&](Tshowfrekform& table) {
                EXPECT_EQ(table.windowTitle(), "Frequency-table 12 experiments");
                EXPECT_TRUE(table.Button4->isHidden());
                EXPECT_TRUE(table.Button5->isHidden());
            }));
            EXPECT_EQ(CurrentDataSet.get(), before);
            EXPECT_TRUE(Expect<Tbesstaform>(w.SpeedButton9, [&](Tbesstaform& statistics) {
                // All four variables are already chosen when the window opens, so the user need
                // not pick them first.
                EXPECT_EQ(statistics.chosenVariables.size(), 4u);
                EXPECT_EQ(statistics.Button1->text(), "Variable");
            }));
            EXPECT_EQ(CurrentDataSet.get(), before);

            // Widened past the lumped bucket (L = 10): the last column stays the lumped one.
            for (int i = 0; i < 10; ++i) w.SpeedButton6->click();
            EXPECT_EQ(w.DrawGrid1->ColCount(), 15);
            EXPECT_EQ(w.Model().C, 11);
            EXPECT_EQ(w.Model().HeaderText(11), ">9 pt.");
            EXPECT_EQ(w.Model().CellText(12, 1), "");
            // Twenty clicks from 15 columns would pass zero, so this runs into the lower limit.
            // The three that remain are the repetition number, "0 pt." and the lump ">0 pt.".
            for (int i = 0; i < 20; ++i) w.SpeedButton5->click();
            EXPECT_EQ(w.DrawGrid1->ColCount(), 3) << "never fewer than three columns";
            EXPECT_EQ(w.Model().HeaderText(2), ">0 pt.");

            ExpectExperimentToolBar(w, RainHelpContext, 1, w.helpbutton1);
            EXPECT_EQ(w.BitBtn1->objectName(), "BitBtn1");
        },
        [](Tregenform& w) { return w.closebutton1; });
}

// ---------------------------------------------------------------------------------- smoking

TEST_F(RainSmokingWindows, SmokingStepModeOffersContinueAndSavesAfterTen) {
    OpenExperimentWindow<Tsigaretform>(
        SmokingModuleCode,
        [&](Tsigaretform& w) {
            EXPECT_EQ(w.windowTitle(), "Simulations");
            EXPECT_EQ(w.titel->Title(), "The effect of smoking on life-expectation");
            EXPECT_TRUE(w.RadioButton2->isChecked()) << "group 1 women";
            EXPECT_TRUE(w.RadioButton3->isChecked()) << "group 2 men";
            EXPECT_EQ(w.SpinEdit1->value(), 20);
            EXPECT_EQ(w.SpinEdit1->minimum(), 0);
            EXPECT_FALSE(w.SpeedButton4->isEnabled());
            EXPECT_EQ(w.GroupBox2->title(), "Data analysis");

            // Step: the experiment grows person by person on the 10 ms clock.
            w.Startbutton->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 10);
            EXPECT_EQ(w.Model().done, 1);
            EXPECT_FALSE(w.SpinEdit1->isEnabled() || w.RadioButton1->isEnabled());
            // Start drew the first person, so 99 ticks complete the hundred that close an
            // experiment.
            for (int i = 0; i < 99; ++i) w.Run().control().Timer1Timer();
            EXPECT_EQ(w.Model().experiments, 1);
            // The end of an experiment is not a pause in the run control's own state. The window
            // sets the pause and continue buttons itself, so they are checked apart from the
            // state.
            EXPECT_EQ(w.Run().control().runstate(), common::StateRunning) << "the state stays 0";
            EXPECT_FALSE(w.onderbrbutton->isEnabled());
            EXPECT_TRUE(w.doorgaanbutton->isEnabled());
            EXPECT_EQ(w.GroupBox2->title(), "Statistics: Number of simulations 1");
            w.Run().control().Timer1Timer();
            EXPECT_EQ(w.Model().done, 100) << "the clock draws nothing more";
            w.doorgaanbutton->click();
            EXPECT_EQ(w.Model().done, 1) << "Continue begins the next experiment";
            // The count rises when an experiment closes, not when it begins, so one person into
            // the second it is still 1.
            EXPECT_EQ(w.Model().experiments, 1);

            // Fast: a whole experiment a tick; nine, then Stop: nothing to save yet.
            w.SpeedButton2->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 100);
            // One experiment was closed in step mode and each of the eight ticks closes another: 1
            // + 8 = 9, just under the minimum for saving.
            for (int i = 0; i < 8; ++i) w.Run().control().Timer1Timer();
            EXPECT_EQ(w.Model().experiments, 9);
            w.Stopbutton->click();
            EXPECT_FALSE(w.SpeedButton4->isEnabled());
            EXPECT_TRUE(w.SpinEdit1->isEnabled());
            // Called directly, because click() on a disabled button does nothing and the method's
            // own check of the minimum would go untested. The result tells whether a file was
            // saved.
            EXPECT_FALSE(w.SpeedButton4Click());
            EXPECT_TRUE(sink.messages.empty()) << "no question below ten";

            w.Startbutton->click();
            EXPECT_EQ(w.Model().experiments, 1) << "Start begins afresh";
            // Start closed one whole experiment in Fast mode, so nine ticks reach exactly ten, the
            // lowest number that can be saved.
            for (int i = 0; i < 9; ++i) w.Run().control().Timer1Timer();
            EXPECT_EQ(w.Model().experiments, 10);
            EXPECT_EQ(w.Model().records.size(), 10u);
            w.Stopbutton->click();
            EXPECT_TRUE(w.SpeedButton4->isEnabled());

            // Answers are queued before the question is put. With No the method returns false and
            // opens no file dialog, so none is prepared here.
            sink.answers.push_back(common::mrNo);
            EXPECT_FALSE(w.SpeedButton4Click());
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Simulation finished. Save the results?");
            EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
            sink.answers.push_back(common::mrYes);
            testsupport::OnNextModal([](QWidget* m) {
                auto* d = qobject_cast<QFileDialog*>(m);
                ASSERT_NE(d, nullptr);
                EXPECT_TRUE(d->selectedFiles().value(0).endsWith("SMOKE0001.tbn"));
                // QFileDialog redeclares accept() as protected, so it is called through the public
                // one of QDialog. The call is virtual and still runs the file dialog's own
                // version.
                static_cast<QDialog*>(d)->accept();
            });
            ASSERT_TRUE(w.SpeedButton4Click());
            // Reading the file back from the scratch directory shows that the dialog started in
            // the directory named by the profile, which the check on the file name alone does not.
            auto ds = OpenDataSet((dir / "SMOKE0001.tbn").string());
            ASSERT_NE(ds, nullptr);
            ASSERT_EQ(ds->variables->Count(), 4);
            // The names are compared literally, spacing included: the second has a blank before
            // its digit, the fourth has none.
            const char* names[] = {"Mean 1", "Died of smoking 1", "Mean 2", "Died of smoking2"};
            for (int j = 0; j < 4; ++j) EXPECT_EQ((*ds->variables)[j].name, names[j]);
            ASSERT_EQ(ds->cases->Count(), 10);
            // The last variable of the last case is compared with the model: the smoking deaths of
            // the second group, index 1, in the tenth experiment, index 9.
            EXPECT_EQ(CaseInteger((*ds->variables)[3], (*ds->cases)[9]), w.Model().records[9].smokingdeaths[1]);
        },
        [](Tsigaretform& w) { return w.BitBtn1; });
}

TEST_F(RainSmokingWindows, SmokingPicturesLegendAndToolBar) {
    OpenExperimentWindow<Tsigaretform>(
        SmokingModuleCode,
        [&](Tsigaretform& w) {
            // Different sexes: four boxes; the same sex: box 3 hidden and box 4 in its place.
            for (QCheckBox* b : w.CheckBoxes) EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(w.CheckBoxes[0]->text(), "Women :\n0 cigarettes per day");
            // Taken before the sex changes, since the fourth box moves to this height once the
            // third is hidden.
            const int place3 = w.CheckBoxes[2]->y();
            w.RadioButton4->setChecked(true);
            EXPECT_FALSE(w.CheckBoxes[2]->isVisible());
            EXPECT_FALSE(w.Shapes[2]->isVisible());
            EXPECT_EQ(w.CheckBoxes[3]->y(), place3);
            // With no cigarettes a group has no separate smoking case: its second box goes, and
            // the two values compared at 70 are equal.
            w.SpinEdit1->setValue(0);
            EXPECT_FALSE(w.CheckBoxes[1]->isVisible());
            EXPECT_EQ(w.Model().groups[0].x(70), w.Model().groups[0].y(70));
            // Puts back 20 cigarettes and different sexes, so that the pictures below are tested
            // with the settings the window opens with.
            w.SpinEdit1->setValue(20);
            w.RadioButton3->setChecked(true);

            // The statistics table shows only captions and grid before the first experiment.
            auto inked = [](const canvas::tbitmap& b, int x0, int y0, int x1, int y1) {
                int n = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const canvas::TColor c = b.Canvas().Pixel(x, y);
                        n += (c & 255) < 110 && ((c >> 8) & 255) < 110 && ((c >> 16) & 255) < 110;
                    }
                return n;
            };
            const canvas::tbitmap& t = w.StatisticsPicture();
            // The table is taken as four equal rows with a caption column 1.2 times as wide as its
            // text. The rectangle measured is the third row to the right of the captions, with 3
            // and 4 pixels kept off its edges to avoid the grid lines.
            const int R = t.Height() / 4;
            const int C = t.Canvas().TextWidth("Life expectancy") * 6 / 5;
            // The baseline is measured before the run, so grid or caption pixels that fall in the
            // rectangle cancel out. The run then has to add more than 20 dark pixels of figures.
            const int empty = inked(t, C + 3, 2 * R, t.Width(), 2 * R + R - 4);
            w.SpeedButton1->click();
            w.Startbutton->click();
            EXPECT_EQ(w.Model().experiments, 1) << "Normal: the whole first experiment at Start";
            EXPECT_GT(inked(w.StatisticsPicture(), C + 3, 2 * R, t.Width(), 2 * R + R - 4), empty + 20);
            // The panel holds the means of the closed experiment.
            const tresultspanel& p = w.Panel();
            EXPECT_GT(inked(w.PanelPicture(), p.x0, 11 * p.L + p.y0, p.H, 12 * p.L + p.y0), 20);
            w.Stopbutton->click();

            // Keys during a run: "3" is Fast, Escape stops.
            w.Startbutton->click();
            QTest::keyClick(&w, Qt::Key_3);
            EXPECT_EQ(w.Run().control().speedmode(), common::ModeFast);
            EXPECT_TRUE(w.SpeedButton2->isChecked());
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_FALSE(w.Run().control().running());

            ExpectExperimentToolBar(w, SmokingHelpContext, 4, w.infobutton);
        },
        [](Tsigaretform& w) { return w.BitBtn1; });
}

// ---------------------------------------------------------------------------------- counties

// The bands of rows that hold dark pixels in a rectangle of the image: the lines of text.
int TextLines(const QImage& image, const QRect& r) {
    // Counts the changes from a light pixel row to a dark one. Rows that read light, dark, dark,
    // light, dark give 2, as neighbouring dark rows belong to one line of text. A rectangle
    // without rows gives 0.
    int lines = 0;
    bool inline_ = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool dark = false;
        // Two pixels on either side are skipped so that a cell's vertical border does not make
        // each row dark. The scan of a row ends at its first dark pixel.
        for (int x = r.left() + 2; x < r.right() - 2 && !dark; ++x) dark = qGray(image.pixel(x, y)) < 100;
        if (dark && !inline_) ++lines;
        inline_ = dark;
    }
    return lines;
}

TEST_F(RainSmokingWindows, CountiesSortSimulateAndWrap) {
    OpenExperimentWindow<Tcountiesform>(
        CountiesModuleCode,
        [&](Tcountiesform& w) {
            EXPECT_EQ(w.windowTitle(), "The law of small numbers");
            EXPECT_EQ(w.Button2->text(), "Simulate");
            EXPECT_EQ(w.Label2->text(), "Take");
            EXPECT_DOUBLE_EQ(w.SpinEdit1->value(), 0.014);
            EXPECT_EQ(w.SpinEdit1->decimals(), 4);
            // The limit keeps the lowest and the highest group apart. There are 3143 counties, as
            // the summary further down shows with 1 + 3141 + 1, and 2 x 1571 = 3142 still leaves
            // one for the middle.
            EXPECT_EQ(w.SpinEdit2->maximum(), 1571);
            // The window opens with results, by state.
            EXPECT_EQ(w.Model().CellText(0, 1), "Alabama");
            // The point of the simulation: the counties with the most extreme percentages are the
            // small ones, so on either side the population figure stays below a fifth of the
            // middle group's.
            EXPECT_LT(w.Model().groups[0].population * 5, w.Model().groups[1].population);
            EXPECT_LT(w.Model().groups[2].population * 5, w.Model().groups[1].population);

            // Two clicks on the population header: ascending, then descending; Simulate keeps it.
            const QRect header = w.DrawGrid1->CellRect(2, 0);
            // The centre of an empty rectangle would be a point elsewhere, and the clicks below
            // would then test something other than the header.
            ASSERT_FALSE(header.isEmpty());
            w.DrawGrid1MouseDown(header.center().x(), header.center().y());
            // A smallest value of 45 shows that the column is sorted by number. In text order the
            // populations that begin with a 1 would come before it.
            EXPECT_EQ(w.Model().CellText(2, 1), "45");
            w.DrawGrid1MouseDown(header.center().x(), header.center().y());
            EXPECT_EQ(w.Model().CellText(2, 1), "9 848 011");
            // A new simulation fills the table again. The county with the largest population stays
            // on top because the chosen order is applied to the new results too.
            w.Button2->click();
            EXPECT_EQ(w.Model().CellText(1, 1), "Los Angeles County");
            w.DrawGrid1MouseDown(w.DrawGrid1->viewport()->width() + 50, 5);
            EXPECT_EQ(w.Model().CellText(1, 1), "Los Angeles County") << "a click outside the cells changes nothing";

            // A chance of zero makes the outcome independent of the random numbers: no county has
            // a case, so the lowest and highest percentage of each group are both 0. With one
            // county at either end, 3141 remain in the middle.
            w.SpinEdit1->setValue(0);
            w.SpinEdit2->setValue(1);
            w.Button2->click();
            for (int row = 1; row <= 3; ++row) EXPECT_EQ(w.Model().SummaryText(1, row), "0.0000 -  0.0000");
            EXPECT_EQ(w.Model().SummaryText(0, 2), "middle 3141");

            // The summary's captions are wrapped by the window's painter.
            QImage grid(w.DrawGrid2->viewport()->size(), QImage::Format_RGB32);
            // A new QImage has undefined contents, and stray dark pixels would be counted as text.
            grid.fill(Qt::white);
            {
                // The painter lives in its own block so that it has finished with the image before
                // the pixels are read and before a second painter is opened on the same image.
                QPainter p(&grid);
                w.DrawGrid2->PaintCells(p, grid.rect());
            }
            EXPECT_GE(TextLines(grid, w.DrawGrid2->CellRect(1, 0)), 2) << "\"lowest-highest\" / \"percentage\"";
            // A group size of 100 makes the row caption long enough to need wrapping, here in the
            // first column instead of the header.
            w.SpinEdit2->setValue(100);
            w.Button2->click();
            {
                QPainter p(&grid);
                w.DrawGrid2->PaintCells(p, grid.rect());
            }
            EXPECT_GE(TextLines(grid, w.DrawGrid2->CellRect(0, 1)), 2) << "\"100 counties with lowest percentage\"";

            // Info and Output.
            w.inforbutton->click();
            ASSERT_EQ(w.hints->Hints().size(), 1u);
            EXPECT_TRUE(w.hints->Hints()[0]->isVisible());
            QTest::mouseClick(w.hints->Leader(), Qt::LeftButton);
            ExpectWindowPicture(w, w.BitBtn4);
        },
        [](Tcountiesform& w) { return w.closebutton; });
}

// On the 1024 x 768 screen classrooms project at, the window opens whole inside it with the whole
// summary in view: the county table gives up width and scrolls sideways.
struct CountiesWindowOnSmallScreen : RainSmokingWindows {
    // The screen is set once for the whole suite, before its first test, and put back after the
    // last one, so that suites running later get the start screen again.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override {
        // The override replaces the base version, so it has to be called explicitly; without it
        // there would be no profile, scratch directory or fixed seed. The rule about the screen is
        // installed before a test opens its window.
        RainSmokingWindows::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

TEST_F(CountiesWindowOnSmallScreen, OpensWholeInsideTheScreen) {
    OpenExperimentWindow<Tcountiesform>(
        CountiesModuleCode,
        [&](Tcountiesform& w) {
            EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
            w.showNormal();
            // resize() sets the size without the window frame, so the margins for the frame are
            // first taken off the available area. Otherwise the window with its frame would be
            // larger than the screen.
            w.resize(w.screen()->availableGeometry().marginsRemoved(testsupport::DesktopFrame).size());
            // Lets the event loop run once so that the new size has reached the child widgets
            // before their positions are read.
            QTest::qWait(1);
            const QRect client = w.rect();
            for (QWidget* c : std::initializer_list<QWidget*>{w.closebutton, w.Button2, w.SpinEdit1, w.SpinEdit2,
                                                              w.Label3, w.DrawGrid1}) {
                SCOPED_TRACE(c->objectName().toStdString());
                // A child's position is relative to its own parent, so it is mapped to the window
                // first. The whole rectangle must lie inside, not just its corner.
                EXPECT_TRUE(client.contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size())));
            }
            // The summary, whose scroll bars are off, shows all three columns.
            const QRect lastColumn = w.DrawGrid2->CellRect(2, 0);
            EXPECT_LE(lastColumn.right(), w.DrawGrid2->viewport()->width());
            EXPECT_TRUE(client.contains(QRect(w.DrawGrid2->mapTo(&w, QPoint(0, 0)), w.DrawGrid2->size())));
        },
        [](Tcountiesform& w) { return w.closebutton; });
}

// Restored from maximised, the windows made for a larger screen stand inside the small one, their
// frame and all, instead of hanging below it with their lowest row of controls out of reach.
template <class W>
std::string RestoredOffScreen(int code, QAbstractButton* (*close)(W&)) {
    // Start value that makes the test fail if the callback is never reached; an empty start value
    // would pass for a window that fits.
    std::string off = "not opened";
    OpenExperimentWindow<W>(
        code,
        [&](W& w) {
            EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
            w.showNormal();
            QTest::qWait(1);
            // frameGeometry() includes the title bar and borders, which geometry() leaves out, so
            // a title bar above the screen's edge is noticed as well.
            const QRect area = w.screen()->availableGeometry(), frame = w.frameGeometry();
            // A misfit is returned as position and size, so the failure message shows what is
            // wrong: a frame of 1024 by 800 at 0, -20 gives "0,-20 1024x800".
            off = area.contains(frame) ? ""
                                       : std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                                             std::to_string(frame.width()) + "x" + std::to_string(frame.height());
        },
        close);
    return off;
}

using ExperimentWindowsOnSmallScreen = CountiesWindowOnSmallScreen;

// The alias gives these tests a suite name of their own while the fixture stays the same. The
// set-up per suite therefore runs again for them and selects the small screen anew.
TEST_F(ExperimentWindowsOnSmallScreen, RestoredFromMaximisedStandInsideTheScreen) {
    // The lambda spells out its return type because it is converted to a plain function pointer,
    // which needs exactly QAbstractButton*. A deduced type would be that of the member itself.
    EXPECT_EQ(RestoredOffScreen<Tregenform>(RainModuleCode, [](Tregenform& w) -> QAbstractButton* { return w.closebutton1; }), "");
    EXPECT_EQ(RestoredOffScreen<Tsigaretform>(SmokingModuleCode, [](Tsigaretform& w) -> QAbstractButton* { return w.BitBtn1; }), "");
}

}  // namespace
}  // namespace stats
