// Modules 3009 and 3010 opened the user's way (the module launcher) and driven through their
// controls: the first sample, the arrow sliders and what they change in the ANOVA table, many
// samples at once, the run toggle and the page change, the set-up dialogs with their refusals,
// the formulas window, Help and Info, and reopening in the same run.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTextDocument>
#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/office/office.h"
#include "platform/office/worddocument.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/updown.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/ui/anovasetupform.h"
#include "stats/modules/tests/ui/simanovaform.h"
#include "stats/numerics/gammanormal.h"
#include "stats/output/woordform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace stats {
namespace {

struct SimAnova : ::testing::Test {
    tinstelobject profile;
    common::trecordingsink sink;

    // Both experiments live in globals that outlast the window, so each test drops them and
    // opening has to build new ones. The seed is set before any sample is drawn, which makes the
    // random numbers repeatable.
    void SetUp() override {
        CurrentProfile = &profile;
        CurrentAnova.reset();
        CurrentTwoAnova.reset();
        rtl::SetRandSeed(2024);
    }
    // CurrentProfile points into this fixture, so it is taken back before the fixture goes.
    void TearDown() override {
        CurrentProfile = nullptr;
        SetLocalHelp(nullptr);
        CurrentAnova.reset();
        CurrentTwoAnova.reset();
    }

    // Starts the module the user's way and runs the checks on its window, then closes it.
    void Open(int code, const std::function<void(TsimanovaForm&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TsimanovaForm*>(m);
            ASSERT_NE(w, nullptr);
            QTest::qWait(1);
            checks(*w);
            // The page is asked for after the checks, since a test may end on another page than it
            // began, and each page has its own closing button. A failing ASSERT inside checks
            // leaves checks alone, so the window is still closed and the launcher returns.
            ran = true;
            (w->Page() == 0 ? w->okbtn : w->BitBtn8)->click();
        });
        int c = code;
        startenmodule(c);
        EXPECT_TRUE(ran);
    }

    // Acts on the next dialog of the window (not the window itself).
    template <class D>
    static void OnDialog(TsimanovaForm& w, const std::function<void(D&)>& act) {
        // Has to be set up before the click that opens the dialog, because that click does not
        // return until the dialog is closed. act is captured by copy: the handler runs after
        // OnDialog has returned, when a reference to its argument could dangle.
        testsupport::OnNextModal(
            [act](QWidget* m) {
                auto* d = qobject_cast<D*>(m);
                ASSERT_NE(d, nullptr) << m->metaObject()->className();
                act(*d);
            },
            &w);
    }

    // Searches everything recorded in the test, not just the last message, and wants the caption
    // to match as well.
    bool Said(const std::string& text) const {
        for (const auto& m : sink.messages)
            if (m.text == text && m.caption == "Warning") return true;
        return false;
    }
};

// Four pixels from the outer edge at half height lands on the arrow itself, so the step goes
// through the mouse handling, unlike the direct Press calls used below for long series.
void ClickArrow(widgets::TUpDown* u, bool right) {
    ASSERT_NE(u, nullptr);
    QTest::mouseClick(u, Qt::LeftButton, {}, right ? QPoint(u->width() - 4, u->height() / 2) : QPoint(4, u->height() / 2));
}

// Relative for large values and absolute for small ones: 1e-9 below 1, and 5e-7 for 500. Sums of
// squares computed again after a shift can differ in their last digits, so exact equality would be
// too strict.
void ExpectSame(extended a, extended b) { EXPECT_NEAR(double(a), double(b), 1e-9 * std::max(1.0, std::fabs(double(b)))); }

TEST_F(SimAnova, OneFactorPage) {
    Open(OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        EXPECT_EQ(w.windowTitle(), "ANOVA");
        EXPECT_EQ(w.Page(), 0);
        EXPECT_EQ(w.OneFactorSamples().size(), 1u);
        EXPECT_EQ(w.TwoFactorSamples().size(), 1u);
        EXPECT_EQ(w.LabelSamples1->text(), "1");
        EXPECT_EQ(w.Label13->text(), "Sample");
        EXPECT_EQ(w.Label4->text(), QString::fromUtf8("\xC2\xB5 ="));
        EXPECT_EQ(w.CheckBox6->text(), "Separators");
        // Four groups of ten: 4 - 1 = 3 between the groups, 4 * 9 = 36 within them and 40 - 1 = 39
        // in total.
        EXPECT_EQ(w.geefcel1(1, 1), "3");
        EXPECT_EQ(w.geefcel1(1, 2), "36");
        EXPECT_EQ(w.geefcel1(1, 3), "39");
        EXPECT_EQ(w.Label12->text(), "Denominator = 36 Numerator = 3");
        // x refers to the live experiment, so old figures are copied out before each step. The
        // reference holds because this test confirms no set-up dialog; OK there puts a new object
        // in CurrentAnova.
        t_anova& x = *CurrentAnova;
        EXPECT_EQ(w.geefcel1(5, 1), rtl::Format("%.4f", {FisherUpperTail(3, 36, x.F)}));
        for (int t = 1; t <= 10; ++t) EXPECT_EQ(w.Slider(t)->isVisible(), t <= 4) << t;
        EXPECT_FALSE(w.Slider(100)->isVisible());

        // A step moves group 1 by sigma / 20 and changes what lies between the groups only.
        const extended ssw = x.SSW, ssb = x.SSB, msb = x.MSB, f = x.F, p = x.p;
        const extended first = w.OneFactorSamples()[0]->value;
        ClickArrow(w.Slider(1), true);
        // sigma 10 / 20 = 0.5, which binary floating point holds exactly, so EXPECT_EQ fits. A
        // shift moves a whole group and leaves the deviations from the group's own mean alone,
        // hence the unchanged SSW.
        EXPECT_EQ(x.groupeffects[0], 0.5L);
        ExpectSame(x.SSW, ssw);
        EXPECT_NE(x.SSB, ssb);
        EXPECT_NE(x.MSB, msb);
        EXPECT_NE(x.F, f);
        EXPECT_NE(x.p, p);
        EXPECT_EQ(x.p, FisherUpperTail(3, 36, x.F));
        EXPECT_EQ(w.geefcel1(4, 1), rtl::Format("%.4f", {x.F}));
        // The stored sample takes on the F under the new shift; with the shift back at 0 it must
        // return to the first one.
        EXPECT_NE(w.OneFactorSamples()[0]->value, first);
        ClickArrow(w.Slider(1), false);
        ClickArrow(w.Slider(1), false);
        EXPECT_EQ(x.groupeffects[0], -0.5L);
        // Shifts 0: the stored sample has the F of its random numbers alone again.
        w.BitBtn4->click();
        EXPECT_EQ(x.groupeffects[0], 0);
        ExpectSame(w.OneFactorSamples()[0]->value, first);

        // Many samples at once.
        w.Button1000->click();
        EXPECT_EQ(w.OneFactorSamples().size(), 1001u);
        EXPECT_EQ(w.LabelSamples1->text(), "1001");
        w.RandomButton1->click();
        EXPECT_EQ(w.OneFactorSamples().size(), 1002u);

        // Clearing brings the axis back to 3.0 and draws one new sample.
        ClickArrow(w.Slider(2), true);
        // Sixty more steps of 0.5 take group 2 so far from the others that the stored F passes 3.0
        // and the axis has to widen.
        for (int i = 0; i < 60; ++i) w.Slider(2)->Press(widgets::btNext);
        EXPECT_GT(w.FMaximum(), 3.0L);
        w.wisbutton->click();
        EXPECT_EQ(w.OneFactorSamples().size(), 1u);
        // The shift of group 2 is still in effect, so the one new sample may itself lie beyond
        // 3.0, and the axis is then as wide as its F.
        EXPECT_EQ(w.FMaximum(), std::max<extended>(3.0L, w.OneFactorSamples()[0]->value));
        w.BitBtn4->click();

        // The run toggle runs the timer; a page change stops it.
        w.SpeedButton2->click();
        EXPECT_TRUE(w.Timer().isActive());
        EXPECT_EQ(w.Timer().interval(), 1000);
        // Both run buttons have to come up when the timer stops, or a page would show a run that
        // no longer goes on.
        w.PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(w.Timer().isActive());
        EXPECT_FALSE(w.SpeedButton2->isChecked() || w.SpeedButton3->isChecked());
        w.PageControl1->setCurrentIndex(0);

        // Help and Info.
        std::vector<int> opened;
        SetLocalHelp([&](int32_t context) {
            opened.push_back(context);
            return true;
        });
        w.helpbtn->click();
        EXPECT_EQ(opened, std::vector<int>{10});
        w.inforbutton->click();
        widgets::TBalloonHint* general = w.Hints()->Hint("shintalgemeen");
        widgets::TBalloonHint* table = w.Hints()->Hint("shinttabel");
        widgets::TBalloonHint* random = w.Hints()->Hint("shintrandom");
        ASSERT_TRUE(general && table && random);
        EXPECT_TRUE(general->isVisible() && table->isVisible() && random->isVisible());
        EXPECT_TRUE(general->Elliptic());
        QTest::mouseClick(general, Qt::LeftButton);
        EXPECT_FALSE(table->isVisible() || random->isVisible());

        // The separator: dragged beyond the right end it stays at the axis maximum.
        w.CheckBox6->click();
        const tseparatorview& view = w.SeparatorView(0);
        ASSERT_TRUE(view.drawn);
        EXPECT_EQ(w.Separator(0).value, 3.0L);
        const int y = w.PaintBox2->height() / 2;
        QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(view.x + 3, y));
        // Built by hand to give a position 200 pixels beyond the right edge with the left button
        // still held, as a drag out of the widget delivers it. The line has to stop at the scale's
        // maximum.
        QMouseEvent move(QEvent::MouseMove, QPointF(w.PaintBox2->width() + 200, y), w.PaintBox2->mapToGlobal(QPointF(w.PaintBox2->width() + 200, y)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w.PaintBox2, &move);
        QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(w.PaintBox2->width() - 1, y));
        EXPECT_EQ(w.Separator(0).value, w.PanelScale().max);
        EXPECT_EQ(view.x, w.PanelScale().right);
        // Each sample is counted on one side of the line, so the two counts add up to the list,
        // with none lost or counted twice at the border.
        EXPECT_EQ(view.left + view.right, int(w.OneFactorSamples().size()));
        // Output shows the picture drawn last.
        bool pictured = false;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                pictured = true;
                m->close();
            },
            &w);
        w.BitBtn5->click();
        EXPECT_TRUE(pictured);

        // The formulas with the profile's names and the values of the table.
        bool shown = false;
        OnDialog<Tanovaformulesform>(w, [&](Tanovaformulesform& f) {
            shown = true;
            EXPECT_EQ(f.windowTitle(), "Formulas of analysis of variance");
            EXPECT_EQ(f.Formulas().kind, 1);
            EXPECT_EQ(f.Formulas().SSR, "SSBetween");
            EXPECT_EQ(f.Formulas().SSE, "SSError");
            ASSERT_EQ(f.Formulas().values.size(), 3u);
            EXPECT_EQ(f.Formulas().values[0], rtl::Format("%.4f", {CurrentAnova->SSB}));
            EXPECT_EQ(f.Formulas().values[2], rtl::Format("%.4f", {CurrentAnova->SST}));
            f.close();
        });
        w.Button3->click();
        EXPECT_TRUE(shown);
    });
}

TEST_F(SimAnova, OneFactorSettings) {
    Open(OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        // Kept to compare addresses: the same pointer means that the experiment was not replaced.
        // It is not dereferenced, since the object may be gone after OK.
        const t_anova* before = CurrentAnova.get();
        // Cancel after invalid entries changes nothing.
        OnDialog<Tanovasetupform>(w, [&](Tanovasetupform& d) {
            EXPECT_EQ(d.SpinEdit1->value(), 4);
            EXPECT_EQ(d.SpinEdit2->value(), 10);
            EXPECT_EQ(d.RVSpinEdit1->value(), 50);
            EXPECT_EQ(d.RVSpinEdit2->value(), 10);
            d.SpinEdit1->setValue(11);
            d.CancelBtn->click();
        });
        w.BitBtn3->click();
        EXPECT_EQ(CurrentAnova.get(), before);
        EXPECT_EQ(w.OneFactorSamples().size(), 1u);

        // Refusals keep the dialog open with its message; sigma 0.01 passes.
        OnDialog<Tanovasetupform>(w, [&](Tanovasetupform& d) {
            // The spin box lets values outside the range in; the limits are checked on OK. Each
            // entry sits just past its limit: 11 groups, 101 observations, sigma 0.009.
            d.SpinEdit1->setValue(11);
            d.OKBtn->click();
            EXPECT_TRUE(Said("Too many or too few groups. Select between 2 and 10"));
            EXPECT_TRUE(d.isVisible());
            d.SpinEdit1->setValue(10);
            d.SpinEdit2->setValue(101);
            d.OKBtn->click();
            EXPECT_TRUE(Said("Too many or too few observations. Select between 2 and 100"));
            d.SpinEdit2->setValue(5);
            d.RVSpinEdit2->setValue(0.009);
            d.OKBtn->click();
            EXPECT_TRUE(Said("Sigma too small. Select sigma larger as 0.01"));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(CurrentAnova.get(), before);
            d.RVSpinEdit2->setValue(0.01);
            d.OKBtn->click();
            EXPECT_FALSE(d.isVisible());
        });
        // A shift made before the dialog opens, so that the 0 found afterwards shows a reset and
        // not an untouched slider.
        ClickArrow(w.Slider(1), true);
        w.BitBtn3->click();
        ASSERT_NE(CurrentAnova.get(), before);
        EXPECT_EQ(CurrentAnova->a, 10);
        EXPECT_EQ(CurrentAnova->b, 5);
        // 0.01 has no exact binary form, so it is compared with a tolerance, unlike the shifts of
        // 0.5.
        EXPECT_NEAR(double(CurrentAnova->standarddeviation), 0.01, 1e-12);
        EXPECT_EQ(CurrentAnova->groupeffects[0], 0);
        // The samples of the old experiment go with it, and the axis starts again at 3.0.
        EXPECT_EQ(w.OneFactorSamples().size(), 0u);
        EXPECT_EQ(w.FMaximum(), 3.0L);
        EXPECT_EQ(w.LabelSamples1->text(), "0");
        for (int t = 1; t <= 10; ++t) EXPECT_TRUE(w.Slider(t)->isVisible()) << t;
        // Ten groups of five: 10 * 4 = 40.
        EXPECT_EQ(w.geefcel1(1, 2), "40");
        // OK without changes still replaces the experiment, shifts 0.
        ClickArrow(w.Slider(3), true);
        const t_anova* ten = CurrentAnova.get();
        OnDialog<Tanovasetupform>(w, [](Tanovasetupform& d) { d.OKBtn->click(); });
        w.BitBtn3->click();
        EXPECT_NE(CurrentAnova.get(), ten);
        EXPECT_EQ(CurrentAnova->groupeffects[2], 0);
        w.Button100->click();
        // Exactly 100, because OK left the list empty and drew no first sample.
        EXPECT_EQ(w.OneFactorSamples().size(), 100u);
        // The second opening looks for this shift: one step is now 0.01 / 20 = 0.0005.
        ClickArrow(w.Slider(3), true);
    });
    // Reopened in the same run: the experiment and its shifts stay, the lists start empty.
    const t_anova* kept = CurrentAnova.get();
    Open(OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        EXPECT_EQ(CurrentAnova.get(), kept);
        EXPECT_NEAR(double(CurrentAnova->groupeffects[2]), 0.0005, 1e-12);
        // Opening draws a first sample when it has to create the experiment; here both were found,
        // so both lists are empty.
        EXPECT_EQ(w.OneFactorSamples().size(), 0u);
        EXPECT_EQ(w.TwoFactorSamples().size(), 0u);
        EXPECT_EQ(w.LabelSamples1->text(), "0");
        EXPECT_EQ(w.FMaximum(), 3.0L);
        w.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(w.LabelSamples2->text(), "0");
        EXPECT_EQ(w.geefcel2(1, 4), "108");
    });
}

// The sums of squares of a two-way layout from their definitions.
struct ttwoway {
    long double rows = 0, columns = 0, interaction = 0, error = 0;
};
// Works from the single shifted values, not from the model's own results, so it can judge them. a
// counts rows, c columns and b the observations in a cell. Cells are stored row by row: with three
// columns, cell (2, 1) has index 2 * 3 + 1 = 7.
ttwoway TwoWay(const t_twoanova& x) {
    const int R = x.a, C = x.c, n = x.b;
    std::vector<long double> cell(size_t(R * C), 0), row(size_t(R), 0), col(size_t(C), 0);
    long double grand = 0;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            // Each value is added already divided by n, so the cell holds its mean when this loop
            // ends. Row, column and grand means are then averaged from cell means, which is right
            // because all cells have the same n.
            for (int k = 0; k < n; ++k) cell[size_t(i * C + j)] += x.ShiftedValue(i, j, k) / n;
            row[size_t(i)] += cell[size_t(i * C + j)] / C;
            col[size_t(j)] += cell[size_t(i * C + j)] / R;
            grand += cell[size_t(i * C + j)] / (R * C);
        }
    ttwoway t;
    // Each row mean stands for C * n values: with 3 columns and 10 observations, a row 0.5 off the
    // grand mean adds 30 * 0.25 = 7.5.
    for (int i = 0; i < R; ++i) t.rows += C * n * (row[size_t(i)] - grand) * (row[size_t(i)] - grand);
    for (int j = 0; j < C; ++j) t.columns += R * n * (col[size_t(j)] - grand) * (col[size_t(j)] - grand);
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            // What is left of a cell's mean once its row and column are accounted for. It is 0 in
            // every cell when row and column effects simply add up.
            const long double e = cell[size_t(i * C + j)] - row[size_t(i)] - col[size_t(j)] + grand;
            t.interaction += n * e * e;
            for (int k = 0; k < n; ++k) {
                const long double d = x.ShiftedValue(i, j, k) - cell[size_t(i * C + j)];
                t.error += d * d;
            }
        }
    return t;
}

void ExpectTwoWay(const t_twoanova& x) {
    const ttwoway t = TwoWay(x);
    ExpectSame(x.SSrows, t.rows);
    ExpectSame(x.SScolumns, t.columns);
    ExpectSame(x.SSinteraction, t.interaction);
    ExpectSame(x.SSE, t.error);
}

TEST_F(SimAnova, TwoFactorPage) {
    Open(TwoFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        EXPECT_EQ(w.Page(), 1);
        EXPECT_EQ(w.PageControl1->tabText(1), "Two factor ANOVA");
        // 4 rows, 3 columns and 10 per cell: 4 - 1 = 3, 3 - 1 = 2, 3 * 2 = 6, 4 * 3 * 9 = 108 and
        // 120 - 1 = 119.
        const char* df[] = {"3", "2", "6", "108", "119"};
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(w.geefcel2(1, r), df[r - 1]);
        EXPECT_EQ(w.LabelSamples2->text(), "1");
        t_twoanova& x = *CurrentTwoAnova;
        // Column sliders first (tags 1 .. 3), then the rows (4 .. 7).
        for (int t = 1; t <= 10; ++t) EXPECT_EQ(w.Slider(t)->isVisible(), t <= 7) << t;
        EXPECT_FALSE(w.Slider(100)->isVisible());

        // A row shift changes SS rows only.
        const extended rows = x.SSrows, columns = x.SScolumns, interaction = x.SSinteraction, error = x.SSE;
        // Tag 4 is the first row, as the three columns take 1 to 3. The shift raises all column
        // means alike and keeps the differences between them, so the sums for columns, interaction
        // and error stay.
        ClickArrow(w.Slider(4), true);
        EXPECT_EQ(x.roweffects[0], 0.5L);
        EXPECT_NE(x.SSrows, rows);
        ExpectSame(x.SScolumns, columns);
        ExpectSame(x.SSinteraction, interaction);
        ExpectSame(x.SSE, error);
        ExpectTwoWay(x);
        ClickArrow(w.Slider(1), true);
        EXPECT_EQ(x.columneffects[0], 0.5L);

        // One cell's interaction shift changes rows, columns and interaction.
        w.CheckBox2->click();
        // Cell sliders have the tag 100 + 5 * row + column, counted from 0, so 111 is the third
        // row, second column. The factor stays 5 with three columns too. Tag 121 lies in a fifth
        // row, which this layout does not have.
        EXPECT_TRUE(w.Slider(100 + 5 * 2 + 1)->isVisible());
        EXPECT_FALSE(w.Slider(100 + 5 * 4 + 1)->isVisible());
        const extended r2 = x.SSrows, c2 = x.SScolumns, i2 = x.SSinteraction;
        ClickArrow(w.Slider(100 + 5 * 2 + 1), true);
        EXPECT_EQ(x.interactioneffects[x.Cell(2, 1)], 0.5L);
        // One cell up by 0.5 lifts its row mean by 0.5 / 3, its column mean by 0.5 / 4 and the
        // grand mean by 0.5 / 12, so all three sums move, while the spread inside the cell stays.
        EXPECT_NE(x.SSrows, r2);
        EXPECT_NE(x.SScolumns, c2);
        EXPECT_NE(x.SSinteraction, i2);
        ExpectSame(x.SSE, error);
        ExpectTwoWay(x);
        // Unchecked, the cell sliders go but their shifts stay in effect.
        w.CheckBox2->click();
        EXPECT_FALSE(w.Slider(100 + 5 * 2 + 1)->isVisible());
        EXPECT_EQ(x.interactioneffects[x.Cell(2, 1)], 0.5L);

        // Another effect: only the shown F and the degrees of freedom change.
        w.Button100two->click();
        EXPECT_EQ(w.TwoFactorSamples().size(), 101u);
        // Copied before the switch; afterwards each sample's shown value must be that same number,
        // so no sample may be drawn again.
        std::vector<extended> columnsF;
        for (const auto& s : w.TwoFactorSamples()) columnsF.push_back(s->Fcolumns);
        w.ComboBox2->setCurrentIndex(1);
        EXPECT_EQ(w.TwoFactorSamples().size(), 101u);
        for (size_t i = 0; i < columnsF.size(); ++i) EXPECT_EQ(w.TwoFactorSamples()[i]->value, columnsF[i]);
        EXPECT_EQ(w.Label24->text(), "Denominator = 108 Numerator = 2");
        w.ComboBox2->setCurrentIndex(2);
        EXPECT_EQ(w.Label24->text(), "Denominator = 108 Numerator = 6");

        // "Shifts 0": every stored sample shows its own F again.
        w.BitBtn7->click();
        EXPECT_EQ(x.roweffects[0], 0);
        EXPECT_EQ(x.interactioneffects[x.Cell(2, 1)], 0);

        // The means chart and its switch.
        EXPECT_FALSE(w.GroupBox6->isVisible());
        EXPECT_FALSE(w.Button7->isVisible());
        w.CheckBox1->click();
        EXPECT_TRUE(w.GroupBox6->isVisible());
        EXPECT_TRUE(w.Button7->isVisible());
        EXPECT_EQ(x.interactionshown, 1);
        w.Button7->click();
        EXPECT_EQ(x.interactionshown, 0);

        // Clearing page 1 keeps a wide axis.
        for (int i = 0; i < 80; ++i) w.Slider(5)->Press(widgets::btNext);
        // Slider 5 shifts the second row, so the large F values are those of the row effect, index
        // 0, and that effect has to be shown when the axis is read.
        w.ComboBox2->setCurrentIndex(0);
        const extended wide = w.FMaximum();
        EXPECT_GT(wide, 3.0L);
        w.wisbuttontwo->click();
        EXPECT_EQ(w.TwoFactorSamples().size(), 1u);
        EXPECT_GE(w.FMaximum(), wide);
    });
}

TEST_F(SimAnova, TwoFactorSettings) {
    Open(TwoFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        // Columns are checked before observations, observations before rows.
        OnDialog<Tanovasetup2form>(w, [&](Tanovasetup2form& d) {
            EXPECT_EQ(d.SpinEdit1->value(), 3);
            EXPECT_EQ(d.SpinEdit3->value(), 4);
            EXPECT_EQ(d.SpinEdit2->value(), 10);
            // All three entries are out of range together; a single message per OK shows that
            // checking stops at the first failure.
            d.SpinEdit1->setValue(6);
            d.SpinEdit2->setValue(101);
            d.SpinEdit3->setValue(6);
            d.OKBtn->click();
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages.back().text, "Too may columns or too few columns. Select between 2 and 5");
            d.SpinEdit1->setValue(5);
            d.OKBtn->click();
            EXPECT_EQ(sink.messages.back().text, "Too many or too few observations. Select between 2 and 100");
            d.SpinEdit2->setValue(4);
            d.OKBtn->click();
            EXPECT_EQ(sink.messages.back().text, "Too many rows or too few rows. Select between 2 and 5");
            EXPECT_TRUE(d.isVisible());
            d.SpinEdit3->setValue(5);
            d.OKBtn->click();
            EXPECT_FALSE(d.isVisible());
        });
        w.BitBtn6->click();
        // Taken after the dialog, because OK replaces the experiment and an earlier reference
        // would not follow.
        t_twoanova& x = *CurrentTwoAnova;
        EXPECT_EQ(x.a, 5);
        EXPECT_EQ(x.c, 5);
        EXPECT_EQ(x.b, 4);
        EXPECT_EQ(w.TwoFactorSamples().size(), 0u);
        w.CheckBox2->click();
        // Five by five uses the whole range of tags: 1 to 5 for columns, 6 to 10 for rows and 100
        // to 124 for cells.
        for (int t = 1; t <= 10; ++t) EXPECT_TRUE(w.Slider(t)->isVisible()) << t;
        for (int t = 100; t < 125; ++t) EXPECT_TRUE(w.Slider(t)->isVisible()) << t;
        // Row 5, column 3.
        ClickArrow(w.Slider(100 + 5 * 4 + 2), true);
        EXPECT_EQ(x.interactioneffects[x.Cell(4, 2)], 0.5L);
        ExpectTwoWay(x);
        w.Button1000two->click();
        EXPECT_EQ(w.TwoFactorSamples().size(), 1000u);

        bool shown = false;
        OnDialog<Tanovaformulesform>(w, [&](Tanovaformulesform& f) {
            shown = true;
            EXPECT_EQ(f.Formulas().kind, 2);
            EXPECT_EQ(f.Formulas().SSAB, "SSAB");
            ASSERT_EQ(f.Formulas().values.size(), 5u);
            EXPECT_EQ(f.Formulas().values[3], rtl::Format("%.4f", {CurrentTwoAnova->SSE}));
            f.close();
        });
        w.Button2->click();
        EXPECT_TRUE(shown);
    });
}

TEST_F(SimAnova, WordGetsTheCaptionsTheTableAndThePictures) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("simanova_word_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    office::SetOutputFolder(dir.string());
    // Answers yes for every application, so no word processor has to be installed. The previous
    // check is kept and put back at the end; a failed ASSERT in the checks leaves only them, so
    // that line is still reached.
    const office::tapplicationcheck check = office::SetApplicationCheck([](const std::string&) { return true; });
    shell::trecordingopener opener;
    Open(TwoFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        // The means chart is hidden until this click, and the two pictures counted below include
        // it.
        w.CheckBox1->click();
        w.wordbutton2->click();
        ASSERT_NE(woordForm().Document(), nullptr);
        const QTextDocument& doc = woordForm().Document()->Document();
        const std::string text = codec::FromQString(doc.toPlainText());
        EXPECT_NE(text.find("ANOVA"), std::string::npos);
        EXPECT_NE(text.find("Two factor ANOVA"), std::string::npos);
        EXPECT_NE(text.find("Mean sum of squares"), std::string::npos);
        EXPECT_NE(text.find(w.geefcel2(2, 4)), std::string::npos) << "SS error";
        // The cell picture and the means chart.
        EXPECT_EQ(doc.toHtml().count(QStringLiteral("<img")), 2);
    });
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");
    fs::remove_all(dir);
}

// An edition with texts of its own sets them over the shared window's.
class totheredition : public TsimanovaForm {
protected:
    QString SampleCaption() const override { return QStringLiteral("Number sample"); }
    QString SeparatorCaption() const override { return QStringLiteral("Separator"); }
    QString FDistributionText(const tverdeling& f) const override {
        return QString::fromStdString(DistributionName(f)) + QStringLiteral("\n") + TsimanovaForm::FDistributionText(f);
    }
};

TEST_F(SimAnova, AnEditionsTextsTakeEffect) {
    // Built directly rather than by the launcher, so the test makes the calls itself:
    // PrepareModule, the page, ShowOneFactor and, at the end, FormClose.
    totheredition w;
    w.PrepareModule();
    w.SetPage(0);
    w.ShowOneFactor();
    EXPECT_EQ(w.Label13->text(), "Number sample");
    EXPECT_EQ(w.Label11->text(), "Number sample");
    EXPECT_EQ(w.CheckBox6->text(), "Separator");
    EXPECT_TRUE(w.Label12->text().endsWith(QStringLiteral("\nDenominator = 36 Numerator = 3"))) << w.Label12->text().toStdString();
    w.FormClose();
}

TEST_F(SimAnova, FormulasUseTheProfilesNames) {
    profile.anova_kort_SSR = "SSQ between";
    Tanovaformulesform f;
    f.SetFormulas(1, 10, 0, 0, {"1.0000", "2.0000", "3.0000"});
    EXPECT_EQ(f.Formulas().SSR, "SSQ between");
    EXPECT_EQ(f.size(), QSize(434, 337));
    // A copy, so it keeps the first drawing when f draws again. The values are the same in both
    // calls, so a difference between the pictures comes from the changed name.
    const QImage a = f.Picture();
    profile.anova_kort_SSR = "SSR";
    f.SetFormulas(1, 10, 0, 0, {"1.0000", "2.0000", "3.0000"});
    EXPECT_NE(a, f.Picture());
    EXPECT_EQ(a.size(), QSize(800, 400));
}

// On the 1024 x 768 screen classrooms project at, each page opens whole inside it, frame and all,
// with its tool bar, its settings and its table in view.
struct SimAnovaOnSmallScreen : SimAnova {
    // Done once for the whole suite: the small screen has to be there before the first window is
    // made, and the start screen returns after the last test.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override {
        // The override replaces the base's SetUp, so it is called by hand; without it there would
        // be no current profile.
        SimAnova::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

TEST_F(SimAnovaOnSmallScreen, OpensWholeInsideTheScreen) {
    for (int code : {OneFactorAnovaModuleCode, TwoFactorAnovaModuleCode}) {
        SCOPED_TRACE(code);
        Open(code, [](TsimanovaForm& w) {
            EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
            // frameGeometry() takes in the title bar and borders, which geometry() leaves out.
            EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
            EXPECT_EQ(testsupport::ControlsOutside(w, *w.PageControl1->currentWidget()), "");
        });
    }
}

}  // namespace
}  // namespace stats
