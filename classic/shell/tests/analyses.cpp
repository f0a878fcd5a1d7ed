// The Classic variants of the data table's analysis and chart windows, opened the user's way where
// a path exists (module code 1000 and the table's entries, the urn and Galton codes): the
// analysis of variance, the dot plot, the delete-records dialog, the urn's and the board's words,
// multiple regression, the paired comparison, the descriptive statistics, the box plot, the
// choice dialog and the cross tables' output.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <boost/math/distributions/fisher_f.hpp>
#include <functional>
#include <set>

#include "classic/analysis/ui/anovaform.h"
#include "classic/shell/datatable/ppnform.h"
#include "classic/shell/tests/classictest.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/multregression.h"
#include "stats/analysis/regression.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/analysis/ui/multregresform.h"
#include "stats/analysis/ui/regresform.h"
#include "stats/analysis/ui/showkruisform.h"
#include "stats/app/numbertext.h"
#include "stats/app/moduleregistry.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/dotplotform.h"
#include "stats/charts/ui/tests/axislabels.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/choice/eenvarform.h"
#include "platform/chart/chartcontrol.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/deleterecform.h"
#include "stats/choice/multivarform.h"
#include "stats/choice/selmultiform.h"
#include "stats/choice/tweevarform.h"
#include "stats/math/division.h"
#include "stats/math/variableops.h"
#include "stats/modules/galton/ui/galtonform.h"
#include "stats/modules/trees/ui/vaasform.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "stats/ranktests/ui/wilctekform.h"
#include "stats/shell/resourcesform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using testsupport::OnNextModal;

namespace {

// Counts the paint events a widget receives while it lives.
class PaintCounter : public QObject {
public:
    // The filter is installed on the widget, but the count goes to the caller's variable, held by
    // reference, so that variable must outlive the counter. Only paint events that arrive after
    // this point are counted, which lets a test construct the counter once the window has settled.
    PaintCounter(QWidget* w, int& count) : count_(count) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count_;
        // False passes the event on, so the widget still paints itself; true would swallow the
        // paint being counted.
        return false;
    }

private:
    int& count_;
};

// Fixture for the window tests. A test fills the global CurrentDataSet, opens the data table with
// Run, and inside that picks a menu entry with Entry; handlers for windows opened from there are
// nested the same way. Each handler is queued before the action that opens its window, because the
// opening call does not come back to the test until the window is done.
class ClassicAnalyses : public classictest::ClassicTest {
protected:
    void SetUp() override {
        classictest::ClassicTest::SetUp();
        // The tests open windows by module code through startenmodule, so the launchers have to be
        // registered before a test body starts.
        RegisterLaunchers();
    }
    void TearDown() override {
        // CurrentDataSet is global and outlives the fixture, so it is emptied here to keep one
        // test's cases and division out of the next one.
        CurrentDataSet.reset();
        classictest::ClassicTest::TearDown();
    }
    // y over the classes 0, 1 and 3 of g (four classes, one empty), 20 cases.
    static void Divided() {
        std::vector<double> ys, gs;
        // Case i = 5 gets y = 35 % 11 + 2 * 2 = 6 and g = 3. Over the 20 cases the remainders 0, 1
        // and 2 occur 7, 7 and 6 times, so g holds 0 seven times, 1 seven times and 3 six times,
        // and never 2.
        for (int i = 0; i < 20; ++i) {
            ys.push_back((i * 7) % 11 + (i % 3) * 2);
            gs.push_back(i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 3);
        }
        CurrentDataSet = analysistest::NumericSet({{"y", ys}, {"g", gs}});
        // Index 1 is g, the second variable handed to NumericSet. Asking for 4 classes is what
        // makes the empty class of the value 2 part of the division.
        ApplyDivision(*CurrentDataSet, analysistest::UnitClasses(*CurrentDataSet, (*CurrentDataSet->variables)[1], 4),
                      nullptr);
    }
    // One integer variable with the values 1 to 4.
    static void Integers() {
        CurrentDataSet = NewDataSet();
        InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("n", KindInteger), -2);
        // Twelve cases run through 1, 2, 3, 4 three times, so each value occurs three times. The
        // delete-records test relies on the count of 12 and the dot plot test on the range 1 to 4.
        for (int i = 0; i < 12; ++i) {
            tpersoon& c = AddCase(*CurrentDataSet);
            tgegrecord h;
            h.intvalue = 1 + i % 4;
            SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[0], c, h);
        }
    }
    // Opens the data table by its code and acts on it while it is shown; then it is closed.
    void Run(const std::function<void(classic::Tppnform&)>& act) {
        // Set only at the end of the handler's work. An ASSERT that fails inside the lambda leaves
        // just the lambda, so this flag is how Run notices that the table never came or was of
        // another class.
        bool ran = false;
        OnNextModal([&](QWidget* m) {
            auto* table = qobject_cast<classic::Tppnform*>(m);
            ASSERT_NE(table, nullptr) << m->metaObject()->className();
            // A fixed size, followed by the pending layout and paint events, gives the action a
            // table that is laid out the same way in each test.
            table->resize(1000, 800);
            QApplication::processEvents();
            act(*table);
            ran = true;
            table->close();
        });
        int code = 1000;
        // Starts the module and runs the handler queued above while the table is open. The check
        // of the flag follows directly, so the table must have been shown and handled by the time
        // this call returns.
        startenmodule(code);
        EXPECT_TRUE(ran);
    }
    template <class W>
    static void Entry(classic::Tppnform& t, const char* name, const std::function<void(W&)>& act) {
        // Tells a window of the wanted class from an entry that opened nothing: the handler sets
        // it after the cast succeeded, and it is checked after the trigger.
        bool seen = false;
        OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<W*>(m);
            ASSERT_NE(w, nullptr) << m->metaObject()->className();
            seen = true;
            act(*w);
            w->close();
        }, &t);
        // The table's own menu holds the entry (the data plot's menu has one of the same name).
        QAction* a = nullptr;
        // Object names are not unique below the table, so a candidate counts only if it sits in
        // some menu or widget and is enabled. If several qualify, the last one found is used.
        for (QAction* candidate : t.findChildren<QAction*>(QString::fromLatin1(name)))
            if (!candidate->associatedObjects().isEmpty() && candidate->isEnabled()) a = candidate;
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        // The handler must already be queued here, since triggering the action may open the window
        // at once. The event round after it serves an entry that opens its window a little later.
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(seen) << name;
    }

    // These live as long as the fixture object, so they are built before SetUp and destroyed after
    // TearDown, in reverse order of declaration. The sink gathers the messages shown during a
    // test; the separator test turns each of them into a failure.
    TresourcesForm resources;
    common::trecordingsink sink;
    toutputforms outputs;
    tchoiceforms choices;
};

// Checks the degrees of freedom with an empty class in the division. Three of the four classes
// hold cases, so between groups there are 3 - 1 = 2, within groups 20 - 3 = 17, and 19 in total;
// counting the empty class would give 3 and 16.
TEST_F(ClassicAnalyses, MoreStatisticsOpensTheClassicAnalysisOfVariance) {
    Divided();
    Run([](classic::Tppnform& t) {
        Entry<classic::TANOVAform>(t, "ANOVAonefactor1", [](classic::TANOVAform& w) {
            EXPECT_EQ(w.size(), QSize(644, 452));
            EXPECT_EQ(w.ComboBox2->currentText(), "g");
            // The divided variable g is preselected, but the tabs stay disabled until a dependent
            // variable has been chosen as well.
            EXPECT_FALSE(w.TabSet1->isEnabled());
            w.ComboBox3->setCurrentIndex(w.ComboBox3->findText(QStringLiteral("y")));
            // The change handler is called by hand after the index is set in code, so the check
            // does not depend on which combo box signal the form listens to.
            w.ComboBox3Change();
            EXPECT_TRUE(w.TabSet1->isEnabled());
            EXPECT_EQ(w.geefcel(1, 1), "2");
            EXPECT_EQ(w.geefcel(1, 2), "17");
            EXPECT_EQ(w.geefcel(1, 3), "19");
            EXPECT_EQ(w.geefcel2(2, 3), "0");
        });
    });
    // The division belongs to the data set and not to the window, so it must still be there after
    // both windows have closed.
    EXPECT_TRUE(CurrentDataSet->grouped);
}

TEST_F(ClassicAnalyses, TheDotPlotOfLongValuesWritesEachAxisLabelWholeAndClearOfTheNext) {
    CurrentDataSet = NewDataSet();
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("length", KindReal), -2);
    // Very large, very small, negative and fractional values together force long tick labels: the
    // range runs from about minus 99 million to 1e15, while other values carry up to nine
    // decimals.
    for (const extended x : {123456789.123L, -0.000012345L, 1e15L, -98765432.125L, 0.5L}) {
        tpersoon& c = AddCase(*CurrentDataSet);
        tgegrecord h;
        h.realvalue = x;
        SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[0], c, h);
    }
    Run([&](classic::Tppnform& t) {
        Entry<Tdotplotform>(t, "Dotplot1", [](Tdotplotform& w) {
            for (const int width : {700, 760, 1000}) {
                w.resize(width, 600);
                QApplication::processEvents();
                // repaint draws at once instead of queuing a paint event, so the axis that is
                // checked next has been laid out for this width and not for the previous one.
                w.PaintBox1->repaint();
                chartstest::ExpectAxisLabelsWhole(w.plot.Axis, "window " + std::to_string(width) + " wide");
            }
        });
    });
}

TEST_F(ClassicAnalyses, TheDotPlotKeepsTheRoundedScaleAndTheOlderSeparatorZones) {
    Integers();
    Run([&](classic::Tppnform& t) {
        Entry<Tdotplotform>(t, "Dotplot1", [](Tdotplotform& w) {
            w.resize(1000, 700);
            // Prepares the plot before anything is read from it; the axis values and pixel
            // positions used below come from the plot.
            w.prepareform(canvas::clWhite);
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1")), nullptr);
            EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("LMDCheckBox2")), nullptr);
            EXPECT_EQ(w.Verwijderschuif1->text(), "Delete shift");
            EXPECT_EQ(w.GroupBox2->title(), "Separator");
            // The axis of 1 .. 4 is the rounded scale's, not 0.5 .. 4.5.
            extended start = 0, second = 0;
            int steps = 0;
            // The expected axis comes from the same scale function instead of being written out.
            // It yields the first tick, the second tick and the number of steps, so the end is
            // start + steps * (second - start): a first tick of 1, a second of 2 and 3 steps would
            // end at 1 + 3 * 1 = 4.
            ChooseAxisScale((*CurrentDataSet->variables)[0].decimals, 1, 4, start, second, steps);
            EXPECT_TRUE(w.plot.Axis.fixedticks);
            EXPECT_EQ(w.plot.Axis.minimum, start);
            EXPECT_EQ(w.plot.Axis.maximum, start + steps * (second - start));

            w.CheckBox1->click();  // separators shown
            // A reference, not a copy, so the positions read below follow the axis if a click
            // makes the plot lay itself out again.
            const auto& a = w.plot.Axis;
            // Below the axis line but outside its ends: nothing.
            // The plot starts with one separator of its own.
            const size_t first = w.plot.Separators.size();
            // Five pixels below the line is within the depth at which a separator can be made, so
            // only the three pixels beyond either end can be the reason that nothing happens.
            w.PaintBox1MouseDown(a.x1 - 3, a.y1 + 5, Qt::LeftButton, {}, QPoint());
            w.PaintBox1MouseDown(a.x2 + 3, a.y1 + 5, Qt::LeftButton, {}, QPoint());
            EXPECT_EQ(w.plot.Separators.size(), first);
            // 18 pixels below is outside the older zone too.
            w.PaintBox1MouseDown((a.x1 + a.x2) / 2, a.y1 + 18, Qt::LeftButton, {}, QPoint());
            EXPECT_EQ(w.plot.Separators.size(), first);
            const int x = a.x1 + (a.x2 - a.x1) / 4;
            // Ten pixels below the line and a quarter along the axis lies inside the zone. The
            // press makes a separator but does not take hold of it, which is why ActiveSeparator
            // is still null afterwards.
            w.PaintBox1MouseDown(x, a.y1 + 10, Qt::LeftButton, {}, QPoint());
            ASSERT_EQ(w.plot.Separators.size(), first + 1);
            EXPECT_EQ(w.plot.ActiveSeparator, nullptr);
            // A borrowed pointer: the plot owns the separator. It stays usable as long as the
            // separator is not removed, and the size check after the drag makes sure of that
            // before Position is read.
            tdotseparator* made = w.plot.Separators.back().get();
            // Pressed again it is taken, and a drag past the right end leaves it there.
            w.PaintBox1MouseDown(made->X, a.y1 - 2, Qt::LeftButton, {}, QPoint());
            ASSERT_EQ(w.plot.ActiveSeparator, made);
            // Position is a fraction of the axis length, from 0 at the left end to 1 at the right.
            // Dragging 80 pixels past an end must hold it at that end and must not remove the
            // separator.
            w.PaintBox1MouseMove(w.plot.Axis.x2 + 80, a.y1, Qt::LeftButton);
            ASSERT_EQ(w.plot.Separators.size(), first + 1);
            EXPECT_EQ(made->Position, 1);
            w.PaintBox1MouseMove(w.plot.Axis.x1 - 80, a.y1, Qt::LeftButton);
            EXPECT_EQ(made->Position, 0);
            // Moving without the button lets go of it.
            w.PaintBox1MouseMove(x, a.y1, Qt::NoButton);
            EXPECT_EQ(w.plot.ActiveSeparator, nullptr);
            // "Outliers" redraws only: the box plot stays hidden.
            w.CheckBox3->setVisible(true);
            w.CheckBox3->click();
            EXPECT_FALSE(w.CheckBox2->isChecked());
        });
        // A message box raised anywhere in the steps above would otherwise pass unseen, since the
        // sink only records it.
        for (const auto& m : sink.messages) ADD_FAILURE() << m.text;
    });
}

TEST_F(ClassicAnalyses, DeleteRecordsOffersTheClassicSpinEdits) {
    Integers();
    Run([](classic::Tppnform& t) {
        Entry<TDeleterecform>(t, "Deleterecords1", [](TDeleterecform& d) {
            auto* first = d.findChild<QSpinBox*>(QStringLiteral("LMDExtSpinEdit1"));
            auto* last = d.findChild<QSpinBox*>(QStringLiteral("LMDExtSpinEdit2"));
            ASSERT_NE(first, nullptr);
            ASSERT_NE(last, nullptr);
            // Both limits are the number of cases, so a range beyond the last record cannot be
            // entered.
            EXPECT_EQ(first->maximum(), 12);
            EXPECT_EQ(last->maximum(), 12);
            EXPECT_EQ(first->value(), 1);
        });
    });
    // Entry closes the dialog without pressing OK, and that must leave the twelve cases untouched.
    EXPECT_EQ(CurrentDataSet->cases->Count(), 12);
}

// Two modules are opened one after the other, each with its handler queued just before its start.
// The words are copied out while the window is open and compared when both have closed.
TEST_F(ClassicAnalyses, TheUrnAndTheGaltonBoardSpeakTheClassicWords) {
    std::string axis;
    QString colour1, colour2;
    OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tvaasform*>(m);
        ASSERT_NE(f, nullptr) << m->metaObject()->className();
        colour1 = f->Label4->text();
        colour2 = f->Label6->text();
        f->close();
    });
    int code = UrnModuleCode;
    startenmodule(code);
    OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tgaltonform*>(m);
        ASSERT_NE(f, nullptr) << m->metaObject()->className();
        axis = f->Model().secondaxistitle;
        f->close();
    });
    code = GaltonModuleCode;
    startenmodule(code);
    EXPECT_EQ(colour1, "Color 1");
    EXPECT_EQ(colour2, "Color 2");
    EXPECT_EQ(axis, "Aantal Successen");
}

TEST_F(ClassicAnalyses, MultipleRegressionWritesTwoDecimalsAndHasNoResidualChart) {
    std::vector<double> xs, ys;
    for (int i = 0; i < 10; ++i) {
        xs.push_back(i + 1);
        // The third term gives a residual pattern of -1, 0, 1, and the fifth case gets 0.3456
        // more: for x = 5, y = 10 + 1 - 1 + 0.3456 = 10.3456. This keeps the sums from coming out
        // whole, so the two decimals have something to show.
        ys.push_back(2 * (i + 1) + (i % 3) - 1 + 0.3456 * (i == 4));
    }
    CurrentDataSet = analysistest::NumericSet({{"x", xs}, {"y", ys}});
    tmultregression r;
    r.dependent = analysistest::Var(*CurrentDataSet, "y");
    r.independents = {analysistest::Var(*CurrentDataSet, "x")};
    ASSERT_TRUE(r.Run(*CurrentDataSet));
    // Ten cases and one independent variable give 1 degree of freedom for the regression, 10 - 2 =
    // 8 for the residual and 9 in total, written without decimals.
    EXPECT_EQ(r.geefcelvar(1, 1), "1");
    EXPECT_EQ(r.geefcelvar(2, 1), "8");
    EXPECT_EQ(r.geefcelvar(3, 1), "9");
    // Accepts a text with at least one character before the first dot and exactly two after it: in
    // "12.35" the dot is at 2 and the length is 5, so 5 - 2 = 3. A bare ".35" fails, as the dot is
    // at 0.
    auto two = [](const std::string& t) {
        const size_t dot = t.find('.');
        return dot != std::string::npos && dot > 0 && t.size() - dot == 3;
    };
    // The filled cells differ by row: the regression has sum of squares, mean square, F and
    // p-value, the residual only the first two, the total only the sum of squares.
    for (auto [row, col] : {std::pair{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 2}, {2, 3}, {3, 2}})
        EXPECT_TRUE(two(r.geefcelvar(row, col))) << row << " " << col << " " << r.geefcelvar(row, col);
    const double F = double(r.msregression / r.msresidual);
    boost::math::fisher_f f(1, 8);
    // The p-value is the upper tail of the F distribution with 1 and 8 degrees of freedom,
    // computed here independently of the program's own numerics and then written in the same two
    // decimals.
    EXPECT_EQ(r.geefcelvar(1, 5), FormatFixed(boost::math::cdf(boost::math::complement(f, F)), 2));
    EXPECT_EQ(FormatFixed(12.3456L, 2), "12.35");

    // A perfect fit leaves no residual mean square: no p-value.
    for (size_t i = 0; i < ys.size(); ++i) ys[i] = 3 * xs[i] + 1;
    CurrentDataSet = analysistest::NumericSet({{"x", xs}, {"y", ys}});
    // The analysis starts afresh because its variables were taken from the data set that has just
    // been replaced; both are looked up again in the new one.
    r = tmultregression();
    r.dependent = analysistest::Var(*CurrentDataSet, "y");
    r.independents = {analysistest::Var(*CurrentDataSet, "x")};
    ASSERT_TRUE(r.Run(*CurrentDataSet));
    EXPECT_EQ(r.geefcelvar(1, 5), "");

    Tmultregresform w;
    // A null result means that no button of this name exists in the form at all, which is stricter
    // than finding it hidden.
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Button2")), nullptr);
}

// Opened from the table's entry: y = 2x + 1 on x = 1 .. 10 but for cases 1 and 4 (1.7568 above)
// and 2 and 3 (1.7568 below), which leaves the line as it is: a residual sum of squares of
// 4 * 1.7568^2 = 12.3454, written 12.35, and standardised residuals of exactly -1.5, 0 and 1.5.
TEST_F(ClassicAnalyses, MultipleRegressionShowsItsResidualTableOnTheResidualPage) {
    // The four deviations sum to zero, d - d - d + d, and so do their products with x, 1 - 2 - 3 +
    // 4, so least squares still finds y = 2x + 1. The regression sum of squares is then 2^2 * 82.5
    // = 330, with 82.5 the sum of squared deviations of 1 .. 10 from 5.5.
    constexpr double d = 1.7568;
    std::vector<double> xs, ys;
    for (int i = 1; i <= 10; ++i) {
        xs.push_back(i);
        ys.push_back(2 * i + 1 + (i == 1 || i == 4 ? d : i == 2 || i == 3 ? -d : 0));
    }
    CurrentDataSet = analysistest::NumericSet({{"x", xs}, {"y", ys}});
    bool shown = false;
    Run([&](classic::Tppnform& t) {
        Entry<TmultivarForm>(t, "Multipleregression1", [&](TmultivarForm& choice) {
            choice.ComboBox1->setCurrentIndex(choice.ComboBox1->findText(QStringLiteral("y")));
            choice.SrcList->setCurrentRow(0);
            // Row 0 was chosen by position, so its text is checked before it is included;
            // otherwise a change in the list's order would show up only as odd numbers later.
            ASSERT_EQ(choice.SrcList->currentItem()->text(), "x");
            choice.IncludeBtn->click();
            ASSERT_TRUE(choice.OKBtn->isEnabled());
            // The result window is the next modal one after OK, so its handler is queued here,
            // before the choice dialog is confirmed further down.
            OnNextModal([&](QWidget* m) {
                auto* w = qobject_cast<Tmultregresform*>(m);
                ASSERT_NE(w, nullptr) << m->metaObject()->className();
                shown = true;
                // A cell without an item reads as "(none)", so it cannot pass for a cell that is
                // present but empty, as the expected F and p-value of the residual row are.
                auto cell = [](const QTableWidget* g, int row, int col) {
                    const QTableWidgetItem* item = g->item(row, col);
                    return item ? item->text().toStdString() : std::string("(none)");
                };
                // The variance table in two decimals.
                const std::vector<std::vector<std::string>> anova{
                    {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"},
                    {"From regression  ", "1", "330.00", "330.00", FormatFixed(330 / (4 * d * d / 8), 2),
                     FormatFixed(boost::math::cdf(boost::math::complement(boost::math::fisher_f(1, 8), 330 / (4 * d * d / 8))), 2)},
                    {"Residual         ", "8", "12.35", "1.54", "", ""},
                    {"Total", "9", "342.35", "", "", ""}};
                // The residual row follows from 12.3454 / 8 = 1.5432, written 1.54, and the total
                // from 330 + 12.3454 = 342.3454, written 342.35.
                for (int row = 0; row < 4; ++row)
                    for (int col = 0; col < 6; ++col)
                        EXPECT_EQ(cell(w->DrawGrid2, row, col), anova[size_t(row)][size_t(col)]) << row << " " << col;

                // The ANOVA page holds the two tables, the residual page the residuals.
                ASSERT_EQ(w->PageControl1->count(), 2);
                QWidget* anovapage = w->PageControl1->widget(0);
                QWidget* residualpage = w->PageControl1->widget(1);
                EXPECT_EQ(w->PageControl1->tabText(1), "Residual plot");
                EXPECT_EQ(w->PageControl1->currentIndex(), 0);
                EXPECT_TRUE(anovapage->isAncestorOf(w->DrawGrid2));
                EXPECT_TRUE(anovapage->isAncestorOf(w->DrawGrid1));
                EXPECT_FALSE(anovapage->isAncestorOf(w->DrawGrid5));
                EXPECT_TRUE(residualpage->isAncestorOf(w->DrawGrid5));
                EXPECT_TRUE(residualpage->isAncestorOf(w->Label8));
                EXPECT_EQ(residualpage->findChildren<QPushButton*>().size(), 0);
                // Widgets on a tab page that is not current do not count as visible, so the page
                // is brought forward before visibility is tested.
                w->PageControl1->setCurrentIndex(1);
                QApplication::processEvents();
                EXPECT_TRUE(w->DrawGrid5->isVisible());
                EXPECT_TRUE(w->Label8->isVisible());

                // Sorted by residual: cases 2 and 3 first, 1 and 4 last, the six on the line between.
                const QTableWidget* g = w->DrawGrid5;
                // Ten cases and a header row.
                ASSERT_EQ(g->rowCount(), 11);
                ASSERT_EQ(g->columnCount(), 6);
                const std::vector<std::string> header{"No.\n", "Observed\ny", "Estimated\ny", "Residual\ny",
                                                      "Residual\nStandard", "x\n"};
                for (int col = 0; col < 6; ++col) EXPECT_EQ(cell(g, 0, col), header[size_t(col)]) << col;
                for (int row = 1; row <= 10; ++row) {
                    // Cases with equal residuals may stand in any order among themselves, so each
                    // row is checked against a set of case numbers and its other cells are derived
                    // from the number found there.
                    const int no = std::stoi(cell(g, row, 0));
                    const std::set<int> expected = row <= 2 ? std::set<int>{2, 3} : row >= 9 ? std::set<int>{1, 4}
                                                                                              : std::set<int>{5, 6, 7, 8, 9, 10};
                    EXPECT_TRUE(expected.count(no)) << row << ": case " << no;
                    const double e = row <= 2 ? -d : row >= 9 ? d : 0;
                    // For case 2 the observed value is 5 - 1.7568 = 3.2432, written "3.24" in two
                    // decimals, while the estimate and the residual go through FormatReal with 4.
                    EXPECT_EQ(cell(g, row, 1), FormatFixed(2 * no + 1 + e, 2)) << row;
                    EXPECT_EQ(cell(g, row, 2), FormatReal(4, 2 * no + 1)) << row;
                    EXPECT_EQ(cell(g, row, 3), FormatReal(4, e)) << row;
                    // The factor 1.5 comes from dividing by the root of 12.3454 / 9, which is
                    // 1.1712: 1.7568 / 1.1712 = 1.5. The residual mean square, with 8 in place of
                    // 9, would give 1.41.
                    EXPECT_EQ(cell(g, row, 4), row <= 2 ? "-1.5" : row >= 9 ? "1.5" : "0") << row;
                    // x was filled with 1 to 10 in case order, so the case number is also its x.
                    EXPECT_EQ(cell(g, row, 5), FormatFixed(no, 2)) << row;
                }
                w->OKBtn->click();
            });
            choice.OKBtn->click();
        });
    });
    EXPECT_TRUE(shown);
}

// The pie chart opened from the table's entry takes a new variable from its Variable button: the
// slices are the new ones at once, the legend box is painted again and the caption bar under the
// pies names the new variable (the older edition adds no repaint of that bar to the recount, but
// the layout that follows it draws the bar anew, so it never names the previous variable).
TEST_F(ClassicAnalyses, APieChartShowsANewVariableAtOnce) {
    CurrentDataSet = NewDataSet();
    // Both variables are put in before the first case is added, so each case can be given its two
    // values in the loop that follows.
    for (const char* name : {"a", "b"}) InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create(name, KindInteger), -2);
    for (int i = 0; i < 12; ++i) {
        tpersoon& c = AddCase(*CurrentDataSet);
        tgegrecord h;
        h.intvalue = 1 + i % 4;
        SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[0], c, h);
        h.intvalue = 1 + i % 3 / 2;  // 1 eight times, 2 four times
        SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[1], c, h);
    }
    // Only queues the answer to the next modal dialog, so it has to be called before the button
    // that opens that dialog. The name is matched by its beginning, and exactly one entry must
    // fit.
    auto choose = [](const char* name) {
        OnNextModal([name](QWidget* m) {
            auto* d = qobject_cast<Teenvarform*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            const auto found = d->ListBox1->findItems(QString::fromLatin1(name), Qt::MatchStartsWith);
            ASSERT_EQ(found.size(), 1) << name;
            d->ListBox1->setCurrentItem(found[0]);
            d->OKBtn->click();
        });
    };
    bool shown = false;
    Run([&](classic::Tppnform& t) {
        Entry<Teenvarform>(t, "Piechart1", [&](Teenvarform& d) {
            d.ListBox1->setCurrentItem(d.ListBox1->findItems(QStringLiteral("a"), Qt::MatchStartsWith).value(0));
            OnNextModal([&](QWidget* m) {
                auto* w = qobject_cast<Tshowtaartform*>(m);
                ASSERT_NE(w, nullptr) << m->metaObject()->className();
                shown = true;
                w->resize(1000, 700);
                QApplication::processEvents();
                ASSERT_EQ(w->Charts.size(), 1u);
                ASSERT_EQ(w->Charts[0]->Chart().Series(0).Count(), 4);
                // The caption bar is kept as an image before the change; the comparison at the end
                // shows that it was really drawn anew.
                const QImage before = w->PaintBox3->Picture();
                int painted = 0;
                // Installed only after the window was resized and its events handled, so the first
                // paintings do not count and any painting seen comes from the change of variable.
                PaintCounter counter(w->PaintBox1, painted);
                choose("b");
                w->Button2->click();
                QApplication::processEvents();
                ASSERT_EQ(w->Charts.size(), 1u);
                const chart::tseries& pie = w->Charts[0]->Chart().Series(0);
                // The slices went from four of three cases each to two, of 8 and 4 cases, which
                // add up to the same twelve.
                ASSERT_EQ(pie.Count(), 2);
                EXPECT_EQ(pie.Point(0).Y, 8);
                EXPECT_EQ(pie.Point(1).Y, 4);
                EXPECT_GT(painted, 0);
                EXPECT_NE(w->PaintBox3->Picture(), before);
                w->close();
            });
            d.OKBtn->click();
        });
    });
    EXPECT_TRUE(shown);
}

// A parabola goes through three points with different x exactly, so such a fit says nothing; the
// quadratic fit becomes available with the fourth point. The line is available with three.
TEST_F(ClassicAnalyses, AScatterPlotOfThreePointsFitsOnlyTheLine) {
    tregression r;
    r.Reset();
    r.Add(1, 2);
    r.Add(2, 5);
    r.Add(4, 4);
    r.ComputeFits();
    EXPECT_TRUE(r.linearavailable);
    EXPECT_FALSE(r.quadraticavailable);
    r.Add(5, 1);
    // Adding a point is followed by a new call of ComputeFits before the flags are read again.
    r.ComputeFits();
    EXPECT_TRUE(r.quadraticavailable);

    // The table's scatter plot of the three points: r and R² of the line, dots for the parabola.
    CurrentDataSet = analysistest::NumericSet({{"x", {1, 2, 4}}, {"y", {2, 5, 4}}});
    bool shown = false;
    Run([&](classic::Tppnform& t) {
        Entry<Ttweevarform>(t, "Scatterplot1", [&](Ttweevarform& d) {
            d.SetFirstVariable(&(*CurrentDataSet->variables)[0]);
            d.SetSecondVariable(&(*CurrentDataSet->variables)[1]);
            // The variables are set directly instead of being picked in the lists, so the dialog
            // is prepared again to take them over before OK is pressed.
            d.prepareform();
            OnNextModal([&](QWidget* m) {
                auto* w = qobject_cast<Tregresform*>(m);
                ASSERT_NE(w, nullptr) << m->metaObject()->className();
                shown = true;
                EXPECT_EQ(w->StatValues[0][0]->text(), " 3 ");
                EXPECT_NE(w->StatValues[0][2]->text(), " ... ");
                EXPECT_NE(w->StatValues[0][3]->text(), " ... ");
                // The first row of values belongs to the line and the second to the parabola; dots
                // stand for a value that is not available.
                EXPECT_EQ(w->StatValues[1][1]->text(), " ... ");
                w->close();
            });
            d.OKBtn->click();
        });
    });
    EXPECT_TRUE(shown);
}

TEST_F(ClassicAnalyses, ThePairedComparisonWritesTheCapitalT) {
    Twilctekform w;
    EXPECT_EQ(w.Label4->text(), "Signed Rank Test and The T-test for matched pairs.");
    EXPECT_EQ(w.GroupBox4->title(), "The T-test for matched pairs.");
    CurrentDataSet = analysistest::NumericSet({{"a", {1, 2, 3, 4, 5}}, {"b", {2, 2, 5, 3, 7}}});
    // The headings above are fixed texts and can be read from an empty form, but the output lines
    // need the two variables first.
    w.SetVariables(analysistest::Var(*CurrentDataSet, "a"), analysistest::Var(*CurrentDataSet, "b"));
    const auto lines = w.OutputLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The T-test for matched pairs."), lines.end());
    // rfind with position 0 can match only at the very start of the line, so this tests the
    // beginning of the text and leaves the computed value open.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("The t-statistic is: ", 0) == 0; }));
}

TEST_F(ClassicAnalyses, DescriptivesShowBothSpreadRowsAndTheBoxPlotHasNoMedianInterval) {
    CurrentDataSet = analysistest::NumericSet({{"a", {1, 2, 3, 4, 5}}});
    auto* w = new Tbesstaform;
    w->showPopulationRows = false;  // as the random-numbers window asks
    w->chosenVariables = {analysistest::Var(*CurrentDataSet, "a")};
    w->maakuitvoer();
    w->prepareform();
    std::vector<std::string> labels;
    // Column 0 holds the row labels, so collecting it shows which statistics the window lists,
    // whatever their order or values.
    for (int r = 0; r < w->DrawGrid1->RowCount(); ++r) {
        std::string text;
        bool label = false;
        w->haalwaarde(0, r, text, label);
        labels.push_back(text);
    }
    for (const char* row : {"SD sample", "SD population", "Variance sample", "Variance population"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), row), labels.end()) << row;
    delete w;

    // The user's way: the random-numbers window's "Descriptive statistics" after a few draws.
    labels.clear();
    bool described = false;
    OnNextModal([&](QWidget* r) {
        // The window is recognised by its class name as text, and its buttons are found by object
        // name, so this test needs no declaration of the form.
        ASSERT_STREQ(r->metaObject()->className(), "classic::Ttoevalform");
        auto tool = [r](const char* name) { return r->findChild<QToolButton*>(QString::fromLatin1(name)); };
        // Draws are made as a user would: start, four times further, stop. The descriptive
        // statistics must then be enabled, as there are numbers to describe.
        tool("Startbutton")->click();
        for (int i = 0; i < 4; ++i) tool("doorgaanbutton")->click();
        tool("stopbutton")->click();
        auto* descriptive = r->findChild<QPushButton*>(QStringLiteral("DescriptiveButton"));
        ASSERT_TRUE(descriptive->isEnabled());
        OnNextModal([&](QWidget* d) {
            auto* b = qobject_cast<Tbesstaform*>(d);
            ASSERT_NE(b, nullptr) << d->metaObject()->className();
            described = true;
            EXPECT_TRUE(b->CheckBox1->isChecked());
            EXPECT_TRUE(b->CheckBox5->isChecked());
            for (int row = 0; row < b->DrawGrid1->RowCount(); ++row) {
                std::string text;
                bool label = false;
                b->haalwaarde(0, row, text, label);
                labels.push_back(text);
            }
            b->close();
        }, r);
        descriptive->click();
        r->close();
    });
    int code = 5015;  // "Random numbers"
    startenmodule(code);
    EXPECT_TRUE(described);
    for (const char* row : {"SD sample", "SD population", "Variance sample", "Variance population"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), row), labels.end()) << row;
    Tboxplotform box;
    EXPECT_EQ(box.findChild<QCheckBox*>(QStringLiteral("LMDCheckBox2")), nullptr);
}

TEST_F(ClassicAnalyses, TheChoiceDialogMovesEvenWhenLocked) {
    Tselmultiform form;
    for (const char* t : {"a  apples", "b  pears"}) form.AddItem(form.SrcList, t);
    form.show();
    form.lock = true;
    // The form is shown first so that the list has a layout. visualItemRect is in viewport
    // coordinates, which is why the mouse events go to the viewport and not to the list.
    const QPoint at = form.SrcList->visualItemRect(form.SrcList->item(0)).center();
    QTest::mouseClick(form.SrcList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form.SrcList->viewport(), Qt::LeftButton, {}, at);
    // One item has moved across, leaving one of the two behind, although lock was set.
    EXPECT_EQ(form.DstList->count(), 1);
    EXPECT_EQ(form.SrcList->count(), 1);
}

TEST_F(ClassicAnalyses, CrossTablesGoToTheClipboardThroughTheTargetDialog) {
    CurrentDataSet = analysistest::NumericSet({{"r", {1, 1, 2, 2, 1, 2}}, {"c", {1, 2, 1, 2, 2, 2}}});
    CurrentDataSet->name = "cross.dat";
    auto* w = new Tshowkruisform;
    w->SetVariables((*CurrentDataSet->variables)[0], (*CurrentDataSet->variables)[1]);
    w->prepareform();
    w->maakuitvoer();
    // A known text on the clipboard serves both halves: cancelling the target dialog must leave it
    // there, and choosing the clipboard must replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    OnNextModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    w->BitBtn4->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    OnNextModal([](QWidget* d) {
        auto* p = qobject_cast<Tprintselform*>(d);
        ASSERT_NE(p, nullptr);
        // Item 2 of the target dialog is the choice that sends the tables to the clipboard, as the
        // text read back afterwards confirms.
        p->RadioItem(2)->click();
        p->accept();
    });
    w->BitBtn4->click();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_NE(text, "before");
    // The output opens with the name of the data set, set at the start of the test, which shows
    // that the text comes from this cross table.
    EXPECT_TRUE(text.startsWith(QStringLiteral("File cross.dat"))) << text.toStdString();
    delete w;
}

}  // namespace
