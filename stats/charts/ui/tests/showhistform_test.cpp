// The bar chart window driven through its controls: what the variable kind enables, the
// profile's Cumulative switch, Data plot, Divide and its undoing, the normal probability plot it
// opens, the series view, and docked windows reporting their panes; checked on the controls, the
// chart's state and the drawn picture.
#include "stats/charts/ui/showhistform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/normaalform.h"
#include "stats/charts/ui/tests/dockrecorder.h"
#include "stats/charts/ui/tests/windowfixture.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/splitsenform.h"
#include "stats/output/statplotform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;
using chartstest::trecordinghost;

int Count(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

class BarChartWindow : public chartstest::ChartWindowTest<Tshowhistform> {
protected:
    void SetUp() override
    {
        ChartWindowTest::SetUp();
        const extended xs[] = {1, 5, 12, 15, 19, 25, 28, 29, 14};
        for (size_t i = 0; i < std::size(xs); ++i) AddCase(*CurrentDataSet, xs[i], 1 + int(i % 3), 1 + int(i % 2));
    }
    Tshowhistform& Open(int variable = X, bool bars = true)
    {
        w = new Tshowhistform;
        w->IsBarChart() = bars;
        tvariabele& v = Var(*CurrentDataSet, variable);
        w->Grouping() = tindeling::CreateCopy(*v.grouping);
        w->Grouping()->variable = &v;
        if (variable == X && v.grouping->division != 1) {
            w->Grouping()->division = 0;
            w->Grouping()->fixed.start = 0;
            w->Grouping()->fixed.width = 10;
            w->Grouping()->fixed.count = 3;
        }
        UpdateVariableSummary(*CurrentDataSet, v);
        w->GroupMode() = CurrentDataSet->grouped ? 1 : 0;
        w->resize(900, 560);
        w->maakuitvoer();
        w->prepareform(canvas::clWhite);
        w->show();
        return *w;
    }
    void DivideBy(const char* name)
    {
        testsupport::OnNextModal([name](QWidget* modal) {
            auto* form = qobject_cast<Tsplitsenform*>(modal);
            ASSERT_NE(form, nullptr);
            if (*name == 0) {
                form->UndoBtn1->click();
            } else {
                QComboBox* list = form->ComboBox1;
                list->setCurrentIndex(list->findText(name));
                emit list->activated(list->currentIndex());
            }
            form->OKBtn->click();
        });
        w->Button5->click();
    }
};

TEST_F(BarChartWindow, TheVariableKindDecidesWhatIsOffered)
{
    // (variable, classes and normal curve offered, markers shown)
    const struct {
        int variable;
        bool numeric;
        bool markers;
    } cases[] = {{X, true, true}, {N, true, true}, {G, false, false}};
    for (const auto& c : cases) {
        Open(c.variable);
        EXPECT_EQ(w->Button2->isEnabled(), c.numeric) << c.variable;
        EXPECT_EQ(w->Indeling1->isEnabled(), c.numeric);
        EXPECT_EQ(w->Checknormaal->isEnabled(), c.numeric);
        EXPECT_EQ(w->Button3->isEnabled(), c.numeric);
        EXPECT_EQ(w->Normaalwaarschijnlijkheidspapier1->isEnabled(), c.numeric);
        EXPECT_EQ(!w->CheckBox1->isHidden(), c.markers);
        EXPECT_EQ(!w->CheckBox2->isHidden(), c.markers);
        EXPECT_EQ(w->windowTitle().toStdString(), "Bar chart | " + DataSetTitle(*CurrentDataSet));
        // The paint box shows the chart: bars in the profile's colour.
        EXPECT_GT(Count(w->Picture(), qRgb(255, 0, 0)), 1000);
        delete w;
        w = nullptr;
    }
}

TEST_F(BarChartWindow, CumulativeOffTheProfileStaysInTheMenuAndDataPlotFollowsTheBoxes)
{
    profile.selbol_hist_cumulatief = false;
    Open();
    EXPECT_TRUE(w->Checkcumul->isHidden());
    EXPECT_TRUE(w->Cumulatief1->isVisible());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    w->Cumulatief1->trigger();
    EXPECT_TRUE(w->Checkcumul->isChecked());
    EXPECT_TRUE(w->chart.Cumulative);
    EXPECT_TRUE(w->Cumulatief1->isChecked());
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->Cumulatief1->trigger();
    w->Checkprocent->click();
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->Checkprocent->click();
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Data plot: one bar series of the counts, titled by the variable.
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tstatplotform*>(modal);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->HelpContext, 320);
        chart::tchart& c = form->Chart1->Chart();
        ASSERT_EQ(c.SeriesCount(), 1);
        EXPECT_EQ(c.Series(0).Count(), 3);
        EXPECT_EQ(c.Series(0).Point(1).Y, 4);
        EXPECT_EQ(c.Title.Text.front(), "x");
        form->close();
    });
    w->BitBtn1->click();

    // The polygon has no Cumulative menu item.
    delete w;
    w = nullptr;
    Open(X, false);
    EXPECT_FALSE(w->Cumulatief1->isVisible());
    EXPECT_EQ(w->Histogram1->title().toStdString(), "Frequency polygon");
}

TEST_F(BarChartWindow, DivideSwitchesToPanelsAndUndoingSwitchesBack)
{
    Open();
    w->show();
    EXPECT_TRUE(w->SpeedButton3->isHidden());
    DivideBy("g");
    ASSERT_TRUE(CurrentDataSet->grouped);
    EXPECT_EQ(w->GroupMode(), 1);
    EXPECT_TRUE(w->SpeedButton3->isChecked());
    EXPECT_EQ(w->chart.Columns().Count(), 2);
    EXPECT_TRUE(w->Checknormaal->isHidden());
    EXPECT_TRUE(w->Button3->isHidden());
    EXPECT_FALSE(w->BitBtn1->isEnabled());  // divided: only side by side goes to the data plot
    w->SpeedButton1->click();
    EXPECT_EQ(w->GroupMode(), 2);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->CheckBox1->isHidden());  // markers only in panels
    w->SpeedButton2->click();
    EXPECT_EQ(w->GroupMode(), 3);
    EXPECT_GT(Count(w->Picture(), qRgb(0, 0, 255)), 100);  // the second group's colour
    DivideBy("");
    EXPECT_FALSE(CurrentDataSet->grouped);
    EXPECT_EQ(w->GroupMode(), 0);
    EXPECT_EQ(w->chart.Columns().Count(), 1);
    EXPECT_FALSE(w->Checknormaal->isHidden());
}

TEST_F(BarChartWindow, ProbPlotOpensTheNormalPlotOnTheVariablesValues)
{
    Open();
    w->Button3->click();
    ASSERT_TRUE(w->NormalPlot);
    TNormaalform& plot = *w->NormalPlot;
    EXPECT_TRUE(plot.isVisible());  // modeless
    EXPECT_EQ(plot.plot.values.size(), 9u);
    EXPECT_TRUE(std::is_sorted(plot.plot.values.begin(), plot.plot.values.end()));
    EXPECT_EQ(plot.plot.variablename, "x");
    plot.resize(500, 400);
    const QImage picture = plot.Picture();
    EXPECT_GT(Count(picture, qRgb(0, 0, 0)), 100);
    EXPECT_EQ(plot.windowTitle().toStdString(), "Normal probability plot for variable  x");
    // A second use hands the same window the window's new values.
    w->Button3->click();
    EXPECT_EQ(w->NormalPlot.data(), &plot);
    // Closing the chart window takes the plot with it.
    QPointer<TNormaalform> guard(&plot);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// The bar chart runs modally: the plot it opens must take the user's clicks all the same.
// A variable with classes of its own (a free division stored with it): both charts number their
// density axis, and the foot of the axis is one line, the bottom tick included, as at its top.
TEST_F(BarChartWindow, AFreeDivisionsAxisHasItsNumbersAndASingleBottomTick)
{
    tvariabele& v = Var(*CurrentDataSet, X);
    v.grouping->division = 1;
    v.grouping->free.Clear();
    for (const char* b : {"0", "12", "18", "30"}) v.grouping->free.Add(b);
    for (const bool bars : {true, false}) {
        Open(X, bars);
        ASSERT_EQ(w->Grouping()->division, 1);
        const QImage img = w->Picture();
        const t_yas& y = w->chart.YAxis;
        // 3 of 9 cases over a width of 6: 0.5 a unit at the top.
        EXPECT_EQ(y.Labels, (std::vector<std::string>{"0.50", "0.40", "0.30", "0.20", "0.10", "0"})) << bars;
        const int t = w->chart.TitleHeight;
        auto dark = [&](int x, int py) { return qGray(img.pixel(x, py)) < 128; };
        // Left of the axis (the tick alone) and right of it, before the class axis begins (the
        // tick and the frame): one dark row at each end of the axis.
        for (const int x : {y.AxisX - 3, y.AxisX + 3}) {
            for (const int end : {y.Top, y.Bottom}) {
                int rows = 0;
                for (int py = end - 3; py <= end + 3; ++py) rows += dark(x, py + t);
                EXPECT_EQ(rows, 1) << (bars ? "bars" : "polygon") << ", x " << x << ", tick at " << end;
            }
        }
        EXPECT_TRUE(dark(y.AxisX + 3, y.Bottom + t));
        delete w;
        w = nullptr;
    }
}

TEST_F(BarChartWindow, ProbPlotOverTheModalBarChartTakesInput)
{
    Open();
    w->hide();
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QApplication::processEvents();
    w->Button3->click();
    ASSERT_TRUE(w->NormalPlot);
    QPointer<TNormaalform> plot(w->NormalPlot.data());
    QApplication::processEvents();
    ASSERT_TRUE(plot->isVisible());
    EXPECT_EQ(plot->window()->parentWidget(), w);
    QTest::mouseClick(plot->OKBtn, Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(plot.isNull() || !plot->isVisible());
}

TEST_F(BarChartWindow, DockedWindowsReportTheirPanes)
{
    trecordinghost host;
    auto* panel = new QWidget(&host);
    for (const bool bars : {true, false}) {
        delete w;
        Open(X, bars);
        w->DockPanel = panel;
        w->show();
        w->okbtn->click();
    }
    auto* plot = new TNormaalform;
    plot->Dock(panel);
    plot->show();
    EXPECT_TRUE(plot->Panel1->isHidden());
    EXPECT_FALSE(plot->CheckBox2->isHidden());
    plot->close();
    auto* series = new Treeksform;
    series->dockPanel = panel;
    series->show();
    series->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.panes, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(BarChartWindow, TheSeriesViewScrollsALongSeries)
{
    auto* series = new Treeksform;
    tvariabele& x = Var(*CurrentDataSet, X);
    series->seriesVariable = &x;
    series->seriesMean = 15;
    series->prepareform();
    series->resize(400, 300);
    series->Picture();
    EXPECT_TRUE(series->ScrollBar1->isHidden());  // 9 cases on a page of 40
    for (int i = 0; i < 100; ++i) AddCase(*CurrentDataSet, i % 30);
    UpdateVariableSummary(*CurrentDataSet, x);
    series->Picture();
    EXPECT_FALSE(series->ScrollBar1->isHidden());
    EXPECT_EQ(series->ScrollBar1->maximum(), 109 - SeriesPageSize(series->PaintBox1->width()) + 1);
    delete series;
}

}  // namespace
}  // namespace stats
