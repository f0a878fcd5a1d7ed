// The regression-lines window opened the user's way (modules 5010, 5022, 5026, 5027), driven
// through its controls, checked on its models, labels, tables and pictures.
#include <QFont>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/regression/ui/regresptform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace stats {
namespace {

std::string S(const QString& q) { return codec::FromQString(q); }

struct RegressionWindow : ::testing::Test {
    tinstelobject profile;
    common::trecordingsink sink;

    void SetUp() override {
        CurrentProfile = &profile;
        rtl::SetRandSeed(5010);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        SetDataTableViewer(nullptr);
        CurrentDataSet.reset();
    }

    void Open(int code, const std::function<void(TregresptForm&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TregresptForm*>(m);
            ASSERT_NE(w, nullptr);
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->BitBtn6->click();
        });
        startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

bool HasColour(const QImage& image, canvas::TColor colour) {
    const QRgb want = qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour), canvas::GetBValue(colour));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
    return false;
}

void RightClick(QWidget* box, int x, int y) { QTest::mouseClick(box, Qt::RightButton, {}, QPoint(x, y)); }

TEST_F(RegressionWindow, EachCodeOpensItsPageAndOnlyThreeTabsShow) {
    const std::pair<int, int> codes[] = {{5010, 0}, {5022, 4}, {5026, 2}, {5027, 3}};
    for (auto [code, page] : codes) {
        EXPECT_TRUE(HasModule(code)) << code;
        Open(code, [page](TregresptForm& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Regression lines"));
            EXPECT_EQ(w.PageControl1->currentIndex(), page);
            EXPECT_EQ(w.PageControl1->tabText(2), QStringLiteral("Simulation "));
            for (int i = 0; i < 5; ++i) EXPECT_EQ(w.PageControl1->isTabVisible(i), i < 3) << i;
        });
    }
    std::vector<int> opened;
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    Open(5027, [](TregresptForm& w) { w.BitBtn20->click(); });
    SetLocalHelp(nullptr);
    EXPECT_EQ(opened, std::vector<int>{340});
}

TEST_F(RegressionWindow, ThePointEditorAddsRemovesAndRefitsTheLines) {
    Open(5010, [](TregresptForm& w) {
        ASSERT_EQ(w.Points().size(), 6u);
        EXPECT_FALSE(w.Label2->text().isEmpty());
        // Right-click on each point removes it; one left gives no lines.
        while (w.Points().size() > 1) RightClick(w.PaintBox1, w.Points()[0].px, w.Points()[0].py);
        EXPECT_FALSE(w.PointsFit().valid);
        EXPECT_TRUE(w.Label2->text().isEmpty());
        const tpointsscale& s = w.PointsScale();
        // Ctrl with the left button beside it adds one: two points, r = -1, coinciding lines.
        const tpunt first = w.Points()[0];
        const int x2 = first.px + s.W / 6, y2 = first.py + s.H / 8;
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, Qt::ControlModifier, QPoint(x2, y2));
        ASSERT_EQ(w.Points().size(), 2u);
        EXPECT_EQ(w.Label5->text(), QStringLiteral(" - 1.0000"));
        EXPECT_TRUE(w.Label2->text().startsWith(QStringLiteral("y = - ")));
        EXPECT_NEAR(double(w.PointsFit().bxy), double(w.PointsFit().byx), 1e-12);
        EXPECT_TRUE(HasColour(w.PointsPicture().Image(), canvas::clBlack));
        // Three on a vertical: no lines.
        RightClick(w.PaintBox1, x2, y2);
        RightClick(w.PaintBox1, first.px, first.py);
        ASSERT_TRUE(w.Points().empty());
        for (int dy : {-s.H / 6, 0, s.H / 6}) RightClick(w.PaintBox1, first.px, first.py + dy);
        ASSERT_EQ(w.Points().size(), 3u);
        EXPECT_FALSE(w.PointsFit().valid);
        EXPECT_FALSE(HasColour(w.PointsPicture().Image(), canvas::clRed));  // no mean point
        // Dragging a point toward the edge stops it two radii inside.
        const tpunt& p = w.Points()[1];
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(p.px, p.py));
        QTest::mouseMove(w.PaintBox1, QPoint(p.px + 20, p.py));
        QTest::mouseMove(w.PaintBox1, QPoint(1, p.py));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(1, p.py));
        EXPECT_EQ(w.Points()[1].px, first.px + 20);
        EXPECT_TRUE(w.PointsFit().valid);
        EXPECT_TRUE(HasColour(w.PointsPicture().Image(), canvas::clRed));
        w.Check2->setChecked(false);
        EXPECT_FALSE(w.Label2->isVisible());
        w.Check3->setChecked(true);
        EXPECT_TRUE(w.Label3->isVisible());
        EXPECT_TRUE(HasColour(w.PointsPicture().Image(), canvas::clGreen));
    });
}

// The last column of a label's image that holds text (darker than its background).
int LastInkColumn(QLabel* label) {
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) + 60 < qGray(background)) return label->mapTo(label->window(), QPoint(x, 0)).x();
    return -1;
}

// The correlation, R² and the sum of squares end in one column, as right-aligned values do.
TEST_F(RegressionWindow, ThePointsPageValuesEndInOneColumn) {
    Open(5010, [](TregresptForm& w) {
        const int right = LastInkColumn(w.Label41);
        ASSERT_GT(right, 0);
        for (QLabel* value : {w.Label5, w.Label10}) {
            ASSERT_FALSE(value->text().isEmpty());
            EXPECT_NEAR(LastInkColumn(value), right, 3) << S(value->objectName());
        }
    });
}

TEST_F(RegressionWindow, TheSearchPageFindsTheBestLineAtTheHiddenOffsets) {
    Open(5010, [](TregresptForm& w) {
        w.PageControl1->setCurrentIndex(1);
        ASSERT_TRUE(w.Search().prepared);
        EXPECT_EQ(w.Search().zoekpunten.size(), 16u);
        EXPECT_LT(w.Search().SlopeAt(0) * w.Search().SlopeAt(100), 0);
        EXPECT_EQ(w.SearchPicture().Width(), w.PaintBox3->width());
        w.ScrollBar1->setValue(w.Search().offset1);
        w.ScrollBar2->setValue(w.Search().offset2);
        EXPECT_EQ(w.Label16->text(), QString::fromStdString(LineEquation("y", "x", w.Search().best.byx, w.Search().best.ayx)));
        const extended least = w.Search().sumsquares;
        EXPECT_EQ(w.Label14->text(), QString::fromStdString(rtl::Format(" %.4f", {least})));
        w.ScrollBar1->setValue(w.Search().offset1 + 1);
        EXPECT_NEAR(double(w.Search().bh - w.Search().best.byx), 0.01, 1e-12);
        EXPECT_GT(w.Search().sumsquares, least);
        w.CheckBox1->setChecked(true);
        EXPECT_TRUE(HasColour(w.SearchPicture().Image(), canvas::clBlue));
        const int model = w.Search().offset1 * 100 + w.Search().offset2;
        const auto before = w.Search().zoekpunten[0].x;
        w.Button1->click();
        EXPECT_TRUE(w.Search().zoekpunten[0].x != before || w.Search().offset1 * 100 + w.Search().offset2 != model);
    });
}

// The number column shows the last line's number whole, not cut short to its first digits: in
// the grid's own font a long run's 10000 takes what 100 takes in a font three times as large.
TEST_F(RegressionWindow, ALongRunShowsItsLineNumbersWhole) {
    Open(5026, [](TregresptForm& w) {
        QFont large = w.DrawGrid1->font();
        large.setPointSizeF(large.pointSizeF() * 3);
        w.DrawGrid1->setFont(large);
        w.Startbutton->click();
        while (w.Simulation().lijnen.size() < 100) w.doorgaanbutton->click();
        const QString last = w.DrawGrid1->model()->index(99, 0).data().toString();
        ASSERT_EQ(last, QStringLiteral("100"));
        EXPECT_GE(w.DrawGrid1->columnWidth(0), w.DrawGrid1->fontMetrics().horizontalAdvance(last) + 6);
    });
}

TEST_F(RegressionWindow, ASimulationRunDrawsLinesAndGrowsItsTable) {
    Open(5026, [](TregresptForm& w) {
        EXPECT_EQ(w.Simulation().xwaarden.size(), 6u);
        w.Startbutton->click();  // step mode: the first line at once, then Next
        ASSERT_EQ(w.Simulation().lijnen.size(), 1u);
        EXPECT_FALSE(w.RVSpinEdit7->isEnabled());
        EXPECT_TRUE(w.Label17->text().startsWith(QStringLiteral("y = ")));
        EXPECT_TRUE(HasColour(w.SimulationShown(), canvas::clRed));
        EXPECT_EQ(w.DrawGrid1->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        EXPECT_EQ(w.LinesTableRows(), 200);
        while (w.Simulation().lijnen.size() < 191) w.doorgaanbutton->click();
        EXPECT_EQ(w.LinesTableRows(), 500);
        EXPECT_TRUE(HasColour(w.SimulationPicture().Image(), canvas::clGray));
        // Clear during a run: the run goes on from row 1.
        w.wisbutton->click();
        EXPECT_TRUE(w.Simulation().lijnen.empty());
        EXPECT_EQ(w.Label17->text(), QStringLiteral("y = a x + b"));
        w.doorgaanbutton->click();
        EXPECT_EQ(w.Simulation().lijnen.size(), 1u);
        // A page change ends the run.
        w.PageControl1->setCurrentIndex(0);
        EXPECT_FALSE(w.RunControl().running());
        EXPECT_TRUE(w.RVSpinEdit7->isEnabled());
        w.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(w.Simulation().lijnen.size(), 1u);
    });
}

TEST_F(RegressionWindow, TheXPositionsAreEditedOnlyOutsideARun) {
    Open(5026, [](TregresptForm& w) {
        const tregressionsimulation& sim = w.Simulation();
        const int between = (sim.Px(0) + sim.Px(1)) / 2;
        RightClick(w.PaintBox2, between, 50);
        ASSERT_EQ(sim.xwaarden.size(), 7u);
        EXPECT_NEAR(double(sim.xwaarden[6]), 0.5, 0.05);
        RightClick(w.PaintBox2, sim.Px(-2) + 3, 50);
        EXPECT_EQ(sim.xwaarden.size(), 6u);
        EXPECT_EQ(sim.xwaarden[0], -1);
        // All x positions equal keep the zeros: the first dragged onto the column of a new one.
        while (sim.xwaarden.size() > 1) RightClick(w.PaintBox2, sim.Px(sim.xwaarden.back()), 50);
        const int column = sim.Px(sim.xwaarden[0]) + 40;
        RightClick(w.PaintBox2, column, 50);
        QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(sim.Px(sim.xwaarden[0]), 50));
        QTest::mouseMove(w.PaintBox2, QPoint(column, 50));
        QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(column, 50));
        ASSERT_EQ(sim.xwaarden.size(), 2u);
        EXPECT_EQ(sim.xwaarden[1], sim.xwaarden[0]);
        w.Startbutton->click();
        EXPECT_EQ(sim.lijnen[0].b1, 0);
        EXPECT_EQ(sim.lijnen[0].b0, 0);
        RightClick(w.PaintBox2, between, 50);
        EXPECT_EQ(sim.xwaarden.size(), 2u);  // not during a run
        w.Stopbutton->click();
    });
}

TEST_F(RegressionWindow, ActivationKeepsThePlacedPositionsAndAResizeRestoresThem) {
    Open(5026, [](TregresptForm& w) {
        const tregressionsimulation& sim = w.Simulation();
        RightClick(w.PaintBox2, (sim.Px(0) + sim.Px(1)) / 2, 50);
        ASSERT_EQ(sim.xwaarden.size(), 7u);
        // Back from the task window or a chart: nothing changed size, so nothing is re-prepared.
        w.activateWindow();
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(&w, &activation);
        EXPECT_EQ(sim.xwaarden.size(), 7u);
        w.setWindowState(Qt::WindowNoState);
        w.resize(w.width() - 120, w.height() - 80);
        QTest::qWait(20);
        EXPECT_EQ(sim.xwaarden.size(), 6u);
        EXPECT_EQ(w.SimulationPicture().Width(), w.PaintBox2->width());
    });
}

TEST_F(RegressionWindow, TheLinesAreTheCurrentDataSetOnlyWhileAWindowShowsThem) {
    CurrentDataSet = NewDataSet();
    tsetup* before = CurrentDataSet.get();
    Open(5026, [&](TregresptForm& w) {
        w.SpeedButton1->click();  // normal mode, stored outside a run
        w.SpeedButton0->click();
        w.Startbutton->click();
        while (w.Simulation().lijnen.size() < 9) w.doorgaanbutton->click();
        w.SpeedButton7->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Too few observations, at least 10");
        w.doorgaanbutton->click();
        w.Stopbutton->click();

        // The chart's classes are those of "b0" asked in 25 (fewer when the top ones stay empty).
        std::unique_ptr<tsetup> expected = BuildLinesDataSet(w.Simulation().lijnen);
        tvariabele& b0 = (*expected->variables)[0];
        UpdateVariableSummary(*expected, b0);
        b0.grouping->variable = &b0;
        b0.grouping->fixed.EnsureBounds(b0);
        std::string title;
        int classes = 0;
        extended width = 0;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                title = S(m->windowTitle());
                if (auto* h = qobject_cast<Tshowhistform*>(m)) {
                    classes = h->Grouping()->fixed.count;
                    width = h->Grouping()->fixed.width;
                    EXPECT_TRUE(h->IsBarChart());
                }
                EXPECT_EQ((*CurrentDataSet->variables)[0].name, "b0");
                m->close();
            },
            &w);
        w.SpeedButton7->click();
        EXPECT_EQ(title, "Bar chart 10 experiments");
        EXPECT_EQ(classes, b0.grouping->fixed.count);
        EXPECT_EQ(width, b0.grouping->fixed.width);
        EXPECT_EQ(CurrentDataSet.get(), before);

        int variables = 0, cases = 0;
        SetDataTableViewer([&](const std::string&) {
            variables = CurrentDataSet->variables->Count();
            cases = CurrentDataSet->cases->Count();
            CurrentDataSet->changed = true;
        });
        w.BitBtn16->click();
        EXPECT_EQ(variables, 7);
        EXPECT_EQ(cases, 10);
        EXPECT_EQ(CurrentDataSet.get(), before);
        EXPECT_EQ(CurrentDataSet->variables->Count(), 0);
        EXPECT_FALSE(CurrentDataSet->changed);
    });
}

TEST_F(RegressionWindow, TheResidualPageShowsItsStatisticsAndKeepsAFixedScale) {
    Open(5027, [](TregresptForm& w) {
        EXPECT_TRUE(w.Label35->text().startsWith(QStringLiteral("Durbin-Watson ")));
        EXPECT_EQ(w.DrawGrid3->rowCount(), 51);
        EXPECT_EQ(w.DrawGrid3->item(50, 0)->text(), QStringLiteral("50"));
        EXPECT_TRUE(HasColour(w.ScatterPicture().Image(), canvas::clFuchsia));
        EXPECT_TRUE(HasColour(w.ResidualPicture().Image(), canvas::clBlue));
        const extended dw = w.Residuals().durbinwatson;
        w.ScrollBar7->setValue(100);
        EXPECT_LT(w.Residuals().durbinwatson, dw);
        w.ScrollBar7->setValue(0);
        EXPECT_EQ(w.Residuals().durbinwatson, dw);  // the same raw errors
        w.CheckBox8->setChecked(true);
        const extended kept = w.Residuals().residualrange;
        w.ScrollBar3->setValue(100);
        EXPECT_EQ(w.Residuals().residualrange, kept);
        w.Button4->click();
        EXPECT_EQ(w.ScrollBar3->value(), 0);
        EXPECT_EQ(w.RVSpinEdit8->value(), 20);
        EXPECT_EQ(w.Residuals().settings.sigma, 20);
        // All 51 observations equal: ".." and no line.
        w.RVSpinEdit10->setValue(0);
        w.RVSpinEdit8->setValue(0);
        EXPECT_EQ(w.Label35->text(), QStringLiteral("Durbin-Watson .."));
        EXPECT_EQ(w.Label38->text(), QStringLiteral("Correlation coefficient = .."));
        EXPECT_FALSE(HasColour(w.ScatterPicture().Image(), canvas::clFuchsia));
    });
}

TEST_F(RegressionWindow, RegressionToTheMeanShowsTheModelAndTheSample) {
    Open(5022, [](TregresptForm& w) {
        EXPECT_EQ(w.Label20->text(), QStringLiteral("r = 0.3077"));
        EXPECT_EQ(w.Label26->text(), QStringLiteral("score2 = 0.3077 score1 + 55.3846"));
        w.RVSpinEdit2->setValue(0);  // no luck spread: the equations stay
        EXPECT_EQ(w.Label20->text(), QStringLiteral("r = 0.3077"));
        w.RVSpinEdit2->setValue(15);
        const QScreen* s = w.screen();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(w.BarPictureFullWidth(), 15 * s->geometry().width());
        EXPECT_EQ(w.ScrollBox1->PictureSize().width(), 15 * s->geometry().width());
        // Only the part in view is drawn.
        EXPECT_LE(w.ScrollBox1->Visible().Width(), s->geometry().width());
        EXPECT_TRUE(HasColour(w.ScrollBox1->Visible().Image(), canvas::clBlack));
        EXPECT_EQ(w.DrawGrid2->columnCount(), 4);
        EXPECT_EQ(w.DrawGrid2->item(0, 0)->text(), QStringLiteral("score 1"));
        w.LMDCheckBox2->setChecked(true);
        EXPECT_EQ(w.DrawGrid2->columnCount(), 7);
        const tgrouptable& t = w.TalentLuck().groups[0];
        EXPECT_LT(t[2].mean2, t[2].mean1);
        EXPECT_EQ(w.DrawGrid2->item(3, 4)->text(), QString::fromStdString(rtl::Format("%.2f", {t[2].mean1})));
        EXPECT_EQ(w.DrawGrid2->item(1, 0)->text(), QStringLiteral("Lowest 100"));
        EXPECT_EQ(w.DrawGrid2->item(0, 6)->text(), QStringLiteral("Difference\n(2) - (1)"));
        // Ctrl+A and Ctrl+C: the whole group table, a line per row; a heading of two lines is
        // quoted, as a spreadsheet quotes a cell that holds a line end.
        w.DrawGrid2->setFocus();
        QTest::keyClick(w.DrawGrid2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.DrawGrid2, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith(QStringLiteral("score 1\t"))) << copied.toStdString();
        EXPECT_TRUE(copied.contains(QStringLiteral("\t\"Difference\n(2) - (1)\"\r\nLowest 100\t"))) << copied.toStdString();
        EXPECT_EQ(copied.count(QStringLiteral("\r\n")), w.DrawGrid2->rowCount());
        w.SpeedButton6->click();
        EXPECT_FALSE(w.GroupBy1());
        EXPECT_EQ(w.DrawGrid2->item(0, 0)->text(), QStringLiteral("score 2"));
        EXPECT_EQ(w.DrawGrid2->item(3, 4)->text(),
                  QString::fromStdString(rtl::Format("%.2f", {w.TalentLuck().groups[1][2].mean1})));
        w.LMDCheckBox1->setChecked(true);
        EXPECT_TRUE(HasColour(w.TalentPlotPicture().Image(), canvas::clGreen));
        const extended r = w.TalentLuck().r;
        w.Button2->click();
        EXPECT_NE(w.TalentLuck().r, r);
    });
}

// On the 1024 x 768 screen classrooms project at, the regression lines, the simulated lines, the
// residual plot and the regression to the mean open whole inside it, frame and all: the pages of the
// other codes, which they cannot reach, do not count, and the settings columns scroll.
struct RegressionWindowOnSmallScreen : RegressionWindow {
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override {
        RegressionWindow::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

TEST_F(RegressionWindowOnSmallScreen, OpensWholeInsideTheScreen) {
    for (int code : {RegressionLinesModuleCode, SimulatedLinesModuleCode, ResidualPlotModuleCode,
                     RegressionToTheMeanModuleCode}) {
        SCOPED_TRACE(code);
        Open(code, [](TregresptForm& w) {
            EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
            EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
            // The page's buttons and its table stand inside the window; those in a column that
            // scrolls, inside the column.
            EXPECT_EQ(testsupport::ControlsOutside(w, *w.PageControl1->currentWidget()), "");
        });
    }
}

}  // namespace
}  // namespace stats
