// The scatter-plot window and its tests window driven offscreen through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/analysis/ui/regresform.h"
#include "stats/analysis/ui/regrestoetsform.h"
#include "stats/app/settings.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace regresform_test {

using namespace analysistest;

// The expected texts in these tests are plain std::string literals, so widget texts go through the
// program's codec before they are compared.
std::string S(const QString& s) { return codec::FromQString(s); }

// QTableWidget::item returns null for a cell that was never filled. Such a cell reads as an empty
// string here, so a missing cell fails its comparison instead of crashing the test.
std::string Cell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* item = g->item(row, col);
    return item ? S(item->text()) : std::string();
}

std::vector<std::string> Tabs(const QTabBar* bar)
{
    std::vector<std::string> tabs;
    for (int i = 0; i < bar->count(); ++i) tabs.push_back(S(bar->tabText(i)));
    return tabs;
}

// Make fills CurrentDataSet and Open builds the window on it. A test that needs another profile
// switch or setting changes it before Open, so that the window starts with it. The window holds
// pointers into the data set, so it has to be deleted before CurrentDataSet is replaced.
class ScatterPlotWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data set, the profile and the regression settings are shared by the whole test
        // program. Moving the data set out leaves CurrentDataSet null until Make or a test fills
        // it, and fresh settings keep one test's band probability from reaching the next.
        saved_ = std::move(CurrentDataSet);
        CurrentProfile = &profile;
        RegressionSettings() = tregressionsettings();
    }
    void TearDown() override
    {
        // The window goes first, while the variables it was given still exist; the next line
        // destroys the test's data set by putting the saved one back. Deleting a null window does
        // nothing, so a test that never opened one ends cleanly too.
        delete window;
        CurrentDataSet = std::move(saved_);
        // The profile is a member of the fixture and dies with it, so the global pointer must not
        // keep its address.
        CurrentProfile = nullptr;
    }
    void Make(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        CurrentDataSet = NumericSet({{"x", xs}, {"y", ys}});
    }
    void Open()
    {
        // The first variable goes on the horizontal axis and the second on the vertical one, in
        // the order Make lists them. Both pointers lead into the vector owned by CurrentDataSet.
        window = PrepareScatterPlot(nullptr, &(*CurrentDataSet->variables)[0], &(*CurrentDataSet->variables)[1]);
        ASSERT_NE(window, nullptr);
        window->resize(1000, 760);
        window->show();
        // Showing and resizing only queue layout and paint events. They must run before a test
        // reads visibility or the dot positions that drawing leaves in the cases.
        QApplication::processEvents();
    }
    tinstelobject profile;
    common::trecordingsink sink;
    Tregresform* window = nullptr;
    // Holds whatever data set was current before the test, from SetUp to TearDown.
    std::unique_ptr<tsetup> saved_;
};

// x, y and a class variable g of two classes.
std::unique_ptr<tsetup> DividedSet(int classes)
{
    std::vector<double> xs, ys, gs;
    for (int i = 0; i < 12; ++i) {
        xs.push_back(i + 1);
        // The third term runs through -1, 0 and 1, so the points lie near the line y = 2x without
        // being on it. The first y is 2 + 0 - 1 = 1, so x and y stay positive and their logarithms
        // exist.
        ys.push_back(2 * (i + 1) + (i % 3) - 1);
        // The values 0 to classes - 1 come in turn, which splits the 12 cases evenly: 6 per class
        // for two classes, 4 per class for three.
        gs.push_back(i % classes);
    }
    auto ds = NumericSet({{"x", xs}, {"y", ys}, {"g", gs}});
    ApplyDivision(*ds, UnitClasses(*ds, (*ds->variables)[2], classes), nullptr);
    return ds;
}

// Small enough to work out by hand: the means are 3 and 4, the squares about the mean sum to 10
// for x and 6 for y, and the products sum to 6. The slope is 6 / 10 = 0.6 and the intercept 4 -
// 0.6 * 3 = 2.2.
const std::vector<double> HandX{1, 2, 3, 4, 5}, HandY{2, 4, 5, 4, 5};

TEST_F(ScatterPlotWindow, TabsAndPanelsFollowTheProfileAndTheDivision)
{
    // With this switch off only the linear model and the search are offered; the second half turns
    // it on and gets the quadratic, exponential and power tabs.
    profile.selbol_regres_kwad = false;
    Make(HandX, HandY);
    Open();
    EXPECT_EQ(Tabs(window->TabControl1), (std::vector<std::string>{"Linear ", "Find best line"}));
    EXPECT_EQ(S(window->windowTitle()), "Scatter plot | " + DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(window->StatisticsValue(0, 0), " 5 ");
    // The products sum to 6 and 6 / 5 = 1.2; a divisor of n - 1 would give 1.5.
    EXPECT_EQ(window->StatisticsValue(0, 1), " 1.2 ");  // covariance, divisor n
    EXPECT_EQ(window->StatisticsValue(0, 3), " 0.6 ");
    EXPECT_TRUE(window->Button1->isVisible());
    // The search tab: its page, no curve box, the sum of squares of the line shown.
    window->TabControl1->setCurrentIndex(1);
    EXPECT_EQ(window->Notebook1->currentWidget(), window->SearchPage);
    EXPECT_FALSE(window->CheckBox1->isVisible());
    EXPECT_FALSE(window->Button1->isVisible());
    EXPECT_FALSE(window->ComboBox1->isEnabled());
    EXPECT_FALSE(S(window->Label7->text()).empty());
    delete window;
    // Cleared because the next Open may fail before it assigns a new window, and TearDown deletes
    // whatever this pointer holds.
    window = nullptr;

    // Division on: no search tab, no Tests, the group table with groups + 2 rows.
    profile.selbol_regres_kwad = true;
    CurrentDataSet = DividedSet(2);
    Open();
    EXPECT_EQ(Tabs(window->TabControl1), (std::vector<std::string>{"Linear ", "Quadratic ", "Exponential", "Power"}));
    EXPECT_FALSE(window->Button1->isVisible());
    EXPECT_TRUE(window->GroupBox4->isVisible());
    EXPECT_EQ(window->Notebook1->currentWidget(), window->DrawGrid1);
    // One heading row, one row for the total population and one for each of the two groups. Row 1
    // therefore counts 12 cases and row 2, the first group, 6.
    EXPECT_EQ(window->DrawGrid1->rowCount(), 4);
    EXPECT_EQ(window->DrawGrid1->columnCount(), 5);
    EXPECT_EQ(Cell(window->DrawGrid1, 1, 0), "Total population");
    EXPECT_EQ(Cell(window->DrawGrid1, 1, 2), "12");
    EXPECT_EQ(Cell(window->DrawGrid1, 2, 2), "6");
    // The expected text is built from the window's own fit, so this checks that the grid shows the
    // total fit and not one of a group.
    EXPECT_EQ(Cell(window->DrawGrid1, 1, 1), "y = " + geefregressiestring(window->fits.total.a, window->fits.total.b, "x"));
    // The quadratic tab: four columns; back to the linear one: five again.
    window->TabControl1->setCurrentIndex(1);
    EXPECT_EQ(window->DrawGrid1->columnCount(), 4);
    EXPECT_EQ(Cell(window->DrawGrid1, 0, 1), ModelTitle(ModelQuadratic));
    window->TabControl1->setCurrentIndex(0);
    EXPECT_EQ(window->DrawGrid1->columnCount(), 5);
    // One plot per group: two panels, each case drawn in its group's panel.
    window->SpeedButton2->click();
    EXPECT_EQ(window->chart.axes.panelcount, 2);
}

TEST_F(ScatterPlotWindow, ABadBandProbabilityIsReportedOnceHoweverOftenTheChartRepaints)
{
    Make(HandX, HandY);
    // Set before Open, because the window takes the state of its bands check box from the settings
    // when it is built.
    RegressionSettings().bands = true;
    Open();
    ASSERT_TRUE(window->CheckBox2->isChecked());
    QLineEdit* edit = window->ComboBox3->lineEdit();
    edit->setText(QStringLiteral("0.9q"));
    // Setting the text from code does not emit editingFinished, so the signal that follows a
    // user's typing is sent by hand.
    emit edit->editingFinished();
    // Four redraws, a resize and a second editingFinished all meet the same bad text. The single
    // message shows that the report depends on the text having changed, not on how often it is
    // read.
    for (int i = 0; i < 4; ++i) window->RedrawChart();
    window->resize(900, 700);
    QApplication::processEvents();
    emit edit->editingFinished();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].text, "0.9q is not a valid number");
    EXPECT_EQ(RegressionSettings().bandprobability, "0.9q");
    // A good text again, then the bad one: reported again, once.
    edit->setText(QStringLiteral("0.90"));
    emit edit->editingFinished();
    edit->setText(QStringLiteral("0.9q"));
    emit edit->editingFinished();
    // One message from the first bad text and one from its return; the valid 0.90 in between adds
    // none but makes the same bad text count as new.
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(ScatterPlotWindow, AClickLabelsAPointAndAFarClickRemovesTheLabel)
{
    Make(HandX, HandY);
    Open();
    const tpersoon& c = (*CurrentDataSet->cases)[2];
    ASSERT_GE(c.dotoffset(), 0);
    // The case drawn is x = 3, y = 5. The click lands two pixels beside and one below its dot, so
    // it also shows that a near miss still picks the point.
    QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(c.dotoffset() + 2, c.dotheight() + 1));
    EXPECT_NE(window->chart.labels.Image(), window->chart.chart.Image());
    QTest::mouseClick(window->PaintBox1, Qt::LeftButton, {}, QPoint(2, 2));
    // The label picture is compared with the bare chart: a difference means that a label is drawn,
    // equality that none is left.
    EXPECT_EQ(window->chart.labels.Image(), window->chart.chart.Image());
}

// The tests window as the Tests button opens it; act sees it before it closes.
void PressTests(Tregresform& w, std::function<void(Tregrestoetsform&)> act)
{
    // The handler has to be in place before the click, because the click does not return while the
    // dialog is open. Accepting the dialog at the end of the handler is what lets it return, so
    // act may safely hold references to the caller's locals.
    testsupport::OnNextModal([act](QWidget* d) {
        auto* f = qobject_cast<Tregrestoetsform*>(d);
        ASSERT_NE(f, nullptr) << d->metaObject()->className();
        act(*f);
        f->accept();
    });
    w.Button1->click();
}

TEST_F(ScatterPlotWindow, TheTestsWindowOnTheHandFixture)
{
    Make(HandX, HandY);
    RegressionSettings().bandprobability = "0.92";
    Open();
    std::vector<std::string> first;
    PressTests(*window, [&](Tregrestoetsform& t) {
        EXPECT_EQ(S(t.windowTitle()), "Tests");
        EXPECT_EQ(S(t.Label1->text()), ModelTitle(ModelLinear));
        EXPECT_EQ(S(t.Label3->text()), "y = 2.2 + 0.6 x");
        EXPECT_EQ(t.DrawGrid1->rowCount(), 3);
        EXPECT_EQ(Cell(t.DrawGrid1, 2, 1), "0.6");
        // The line explains 3.6 of the total sum of squares 6 and leaves 2.4 over 5 - 2 = 3
        // degrees of freedom, so F = 3.6 / (2.4 / 3) = 4.5. The 6 below is that total.
        EXPECT_EQ(Cell(t.DrawGrid2, 1, 4), "4.5");
        EXPECT_EQ(Cell(t.DrawGrid2, 3, 1), "6");
        // A typed band probability that is no item starts at 0.95.
        EXPECT_EQ(S(t.ComboBox1->currentText()), "0.95");
        EXPECT_EQ(Cell(t.DrawGrid3, 0, 0), "Lower limit 0.95 confidence interval");
        // x0: the middle of the horizontal axis, 3: the fit 4.
        EXPECT_EQ(S(t.Edit1->text()), "3");
        EXPECT_EQ(S(t.Label9->text()), "4");
        // Five residuals: the box shows.
        EXPECT_FALSE(t.GroupBox1->isHidden());
        EXPECT_EQ(t.DrawGrid5->rowCount(), 6);
        // Column 0 and column 4 of the five case rows are kept, to be compared with the same rows
        // when the window is opened again.
        for (int r = 1; r < 6; ++r) first.push_back(Cell(t.DrawGrid5, r, 0) + " " + Cell(t.DrawGrid5, r, 4));
        // A level chosen from the list is taken; a bad x text changes nothing.
        t.ComboBox1->setCurrentIndex(0);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
        // emits it. The same holds for textEdited after setText below.
        emit t.ComboBox1->activated(0);
        EXPECT_EQ(Cell(t.DrawGrid4, 1, 0), "Upper limit 0.80 prediction interval");
        const std::string limit = Cell(t.DrawGrid4, 1, 1);
        t.Edit1->setText(QStringLiteral("3x"));
        emit t.Edit1->textEdited(t.Edit1->text());
        EXPECT_EQ(Cell(t.DrawGrid4, 1, 1), limit);
        EXPECT_EQ(S(t.Label9->text()), "4");
        t.Edit1->setText(QStringLiteral("5"));
        emit t.Edit1->textEdited(t.Edit1->text());
        // 2.2 + 0.6 * 5 = 5.2.
        EXPECT_EQ(S(t.Label9->text()), "5.2");
    });
    // The second press lists every case once again.
    PressTests(*window, [&](Tregrestoetsform& t) {
        ASSERT_EQ(t.DrawGrid5->rowCount(), 6);
        for (int r = 1; r < 6; ++r) EXPECT_EQ(Cell(t.DrawGrid5, r, 0) + " " + Cell(t.DrawGrid5, r, 4), first[size_t(r - 1)]);
    });
}

TEST_F(ScatterPlotWindow, FourResidualsKeepTheResidualBoxHidden)
{
    Make({1, 2, 3, 4}, {2, 5, 5, 9});
    Open();
    PressTests(*window, [&](Tregrestoetsform& t) {
        EXPECT_EQ(t.tests.moments.count, 4);
        // The moments are defined for four residuals as well, so the box is hidden because of the
        // count and not for want of a result. Five residuals, as in the hand fixture, show it.
        EXPECT_TRUE(t.tests.moments.defined);
        // isHidden reads the widget's own state. isVisible would also be false while a parent,
        // such as a page that is not in front, is not shown.
        EXPECT_TRUE(t.GroupBox1->isHidden());
        EXPECT_EQ(t.DrawGrid5->rowCount(), 5);
    });
}

// The exponent of the exponential and power models stands raised right after its line in the
// tests window, not on the line's baseline at the far side of the title.
TEST_F(ScatterPlotWindow, TheTestsWindowRaisesTheExponentsRightAfterTheirLines)
{
    profile.selbol_regres_kwad = true;
    Make(HandX, HandY);
    Open();
    // Tabs 2 and 3 are the exponential and power models, which are there only with the profile
    // switch set above.
    for (int tab : {2, 3}) {
        window->TabControl1->setCurrentIndex(tab);
        PressTests(*window, [&](Tregrestoetsform& t) {
            t.show();
            QApplication::processEvents();
            for (auto [line, exponent] : {std::pair{t.Label1, t.Label2}, std::pair{t.Label3, t.Label4}}) {
                ASSERT_TRUE(exponent->isVisible()) << tab;
                const QRect l = line->geometry(), e = exponent->geometry();
                // The label may be wider than its text, so the end of the text is measured with
                // the label's font. With a text ending at 100 the exponent may start from 99 to
                // 108.
                const int textEnd = l.left() + QFontMetrics(line->font()).horizontalAdvance(line->text());
                EXPECT_GE(e.left(), textEnd - 1) << tab << " " << S(line->text());
                EXPECT_LE(e.left(), textEnd + 8) << tab << " " << S(line->text());
                // The line's label keeps a top margin above its text; the exponent has to start
                // higher than the text area does.
                EXPECT_LT(e.top(), l.top() + line->contentsMargins().top()) << tab;
            }
        });
    }
}

// Pictures of the window for the notes: SCATTER_SHOTS names the folder.
TEST_F(ScatterPlotWindow, DISABLED_Screenshots)
{
    const char* folder = std::getenv("SCATTER_SHOTS");
    if (!folder) GTEST_SKIP();
    const std::string dir = folder;
    std::vector<double> xs, ys;
    for (int i = 0; i < 40; ++i) {
        xs.push_back(1 + i * 0.5);
        // The scatter around 3 + 1.5x is computed, not random, so each run gives the same
        // pictures. It stays between -4 and 4: for i = 0 it is -5 * 0.8 = -4 and y is 0.5.
        ys.push_back(3 + 1.5 * xs.back() + ((i * 7) % 11 - 5) * 0.8);
    }
    Make(xs, ys);
    RegressionSettings().bands = true;
    Open();
    window->resize(1200, 860);
    QApplication::processEvents();
    window->RedrawChart();
    window->grab().save(QString::fromStdString(dir + "/43-bands.png"));
    window->ResidualButton->click();
    QApplication::processEvents();
    window->grab().save(QString::fromStdString(dir + "/43-residual.png"));
    window->ScatterButton->click();
    // The search tab's position depends on how many models the profile offers, so its index is
    // asked from the window.
    window->TabControl1->setCurrentIndex(window->searchtab);
    window->CheckBox4->click();
    window->CheckBox3->click();
    QApplication::processEvents();
    window->grab().save(QString::fromStdString(dir + "/43-findbestline.png"));
    window->TabControl1->setCurrentIndex(0);
    PressTests(*window, [&](Tregrestoetsform& t) {
        t.resize(820, 600);
        t.show();
        QApplication::processEvents();
        t.grab().save(QString::fromStdString(dir + "/43-tests.png"));
        t.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        t.grab().save(QString::fromStdString(dir + "/43-tests-intervals.png"));
        t.PageControl1->setCurrentIndex(2);
        QApplication::processEvents();
        t.grab().save(QString::fromStdString(dir + "/43-tests-residuals.png"));
    });
    delete window;
    window = nullptr;
    CurrentDataSet = DividedSet(3);
    Open();
    window->resize(1200, 860);
    window->SpeedButton2->click();
    QApplication::processEvents();
    window->grab().save(QString::fromStdString(dir + "/43-divided.png"));
}

}  // namespace regresform_test
