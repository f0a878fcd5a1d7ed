// The pie chart window driven through its controls: the grid of pies per group, titles and
// legends divided and undivided, the labelling styles, empty groups, 3D and Round without a
// recount, equal radii, the Classes command by kind, the data plot and a docked window's closing.
#include "stats/charts/ui/showtaartform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/chart/chartcontrol.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/charts/ui/tests/dockrecorder.h"
#include "stats/charts/ui/tests/windowfixture.h"
#include "stats/choice/choiceforms.h"
#include "stats/draw/drawing.h"
#include "stats/output/statplotform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

// Fixture for the pie window. The base class supplies a profile, a message sink and an empty data
// set, and deletes w after the test. Open overwrites w, so a test that opens a second window first
// deletes the old one and sets w to null.
class PieWindow : public chartstest::ChartWindowTest<Tshowtaartform> {
protected:
    // Cases over g and h: h takes the values 1 .. hvalues in turn.
    void Cases(int count, int hvalues)
    {
        // x is the case index, n runs 0 to 3, g alternates 1 and 2, and h cycles. Cases(12, 3)
        // therefore gives four cases per value of h and six per value of g.
        for (int i = 0; i < count; ++i) AddCase(*CurrentDataSet, i, i % 4, 1 + i % 2, 1 + i % hvalues);
    }
    Tshowtaartform& Open(int variable = G)
    {
        w = new Tshowtaartform;
        tvariabele& v = Var(*CurrentDataSet, variable);
        // The window works on its own copy of the variable's grouping, and the copy is then
        // pointed at the variable in the current data set.
        w->Grouping() = tindeling::CreateCopy(*v.grouping);
        w->Grouping()->variable = &v;
        // Cases are added straight to the data set, so the variable's summary is brought up to
        // date before the window counts.
        UpdateVariableSummary(*CurrentDataSet, v);
        w->resize(1000, 700);
        w->maakuitvoer();
        w->prepareform();
        w->show();
        return *w;
    }
    chart::tchart& Chart(int k) { return w->Charts[size_t(k)]->Chart(); }
    // Valid only once the window has made chart k with its pie in it, since the pie is taken as
    // series 0.
    chart::tseries& Pie(int k) { return Chart(k).Series(0); }
};

TEST_F(PieWindow, GridPerGroupCount)
{
    // Expected grid per number of groups: three or four pies go in two columns, five in three, and
    // each of these needs two rows.
    struct tcase { int groups, columns, rows; };
    for (const tcase t : {tcase{3, 2, 2}, {4, 2, 2}, {5, 3, 2}}) {
        // A fresh data set each round keeps the labels added for one group count out of the next.
        CurrentDataSet = DataSet();
        // The division makes a group per label of h, so a fourth and fifth label are added to get
        // four and five groups.
        if (t.groups > 3) AddLabels(Var(*CurrentDataSet, H), {{4, "s"}});
        if (t.groups > 4) AddLabels(Var(*CurrentDataSet, H), {{5, "t"}});
        Cases(20, t.groups);
        ApplyDivision(*CurrentDataSet, LabelGrouping(Var(*CurrentDataSet, H)), nullptr);
        Open(G);
        ASSERT_EQ(int(w->Charts.size()), t.groups);
        EXPECT_EQ(w->PanelColumns, t.columns);
        const int top = w->Charts[0]->y();
        for (int k = 0; k < t.groups; ++k) {
            EXPECT_EQ(w->Charts[size_t(k)]->x(), (k % t.columns) * w->PanelWidth) << t.groups;
            // Charts fill the grid row by row. With three columns, chart 4 lands in column 4 % 3 =
            // 1 and row 4 / 3 = 1.
            EXPECT_EQ(w->Charts[size_t(k)]->y(), top + (k / t.columns) * w->PanelHeight) << t.groups;
        }
        // The rows share the client height that remains after the title and caption strips.
        EXPECT_EQ(w->PanelHeight, (w->Client->height() - w->TitleHeight - w->CaptionHeight) / t.rows);
        delete w;
        w = nullptr;
    }
}

TEST_F(PieWindow, UndividedAndDividedTitlesAndLegends)
{
    Cases(12, 3);
    Open(H);
    ASSERT_EQ(w->Charts.size(), 1u);
    EXPECT_TRUE(Chart(0).Legend.Visible);
    EXPECT_FALSE(Chart(0).Title.Visible);
    // The sink answers the title prompt, so the answer has to be queued before the click that asks
    // for it.
    sink.typed.push_back("Travel");
    w->Button4->click();
    EXPECT_TRUE(Chart(0).Title.Visible);
    EXPECT_EQ(Chart(0).Title.Text, std::vector<std::string>{"Travel"});
    EXPECT_TRUE(w->PaintBox2->isHidden());
    EXPECT_EQ(w->windowTitle().toStdString(), "Pie chart | " + DataSetTitle(*CurrentDataSet));
    // Twelve cases over three values of h make three slices of four. Point 1 is the second class,
    // labelled q.
    ASSERT_EQ(Pie(0).Count(), 3);
    EXPECT_EQ(Pie(0).Point(1).Label, "q");
    EXPECT_EQ(Pie(0).Point(1).Y, 4);
    EXPECT_EQ(Pie(0).PointColor(2), SeriesPalette(2));

    // The division is made behind the open window, which takes it up in refreshcalculations. The
    // charts' own titles then carry the group names, so the typed title moves to the strip above
    // the grid.
    Divide(*CurrentDataSet, false);
    w->refreshcalculations();
    ASSERT_EQ(w->Charts.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(Chart(k).Legend.Visible);
        EXPECT_EQ(Chart(k).Title.Text, std::vector<std::string>{k == 0 ? "a" : "b"});
    }
    // The title above the grid, the class legend in the panel.
    EXPECT_FALSE(w->PaintBox2->isHidden());
    EXPECT_GT(w->TitleHeight, 0);
    EXPECT_EQ(w->Charts[0]->y(), w->TitleHeight);
    const QImage legend = w->PaintBox1->Picture();
    // From here on H is a line height and hides the variable constant H used above.
    const int H = w->LegendLineHeight, R = w->LegendRowHeight;
    // Samples the colour box of each legend row at mid-line. With H = 16 and R = 20 the rows would
    // be read at y = 34, 54 and 74.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(canvas::FromQColor(legend.pixelColor(14, R / 2 + H + i * R + H / 2)), SeriesPalette(i)) << i;

    // A shorter title replaces the longer one on the cleared strip.
    const QImage wide = w->PaintBox2->Picture();
    sink.typed.push_back("T");
    w->Button4->click();
    const QImage narrow = w->PaintBox2->Picture();
    // Counts dark pixels over the area both pictures share. Had "Travel" stayed under "T", the
    // second picture would hold at least as much ink as the first and the comparison would fail.
    int inkWide = 0, inkNarrow = 0;
    for (int x = 0; x < std::min(wide.width(), narrow.width()); ++x)
        for (int y = 0; y < std::min(wide.height(), narrow.height()); ++y) {
            inkWide += qGray(wide.pixel(x, y)) < 128;
            inkNarrow += qGray(narrow.pixel(x, y)) < 128;
        }
    EXPECT_GT(inkWide, 2 * inkNarrow);
}

TEST_F(PieWindow, LabelingStylesAndPercentages)
{
    Cases(8, 3);  // h: 3, 3, 2 of 8
    Open(H);
    EXPECT_EQ(w->ComboBox1->currentText(), "Labels");
    EXPECT_EQ(w->ComboBox1->count(), 9);
    w->ComboBox1->setCurrentIndex(0);
    EXPECT_FALSE(Pie(0).Marks.Visible);
    // Items 1 to 8 map onto consecutive mark styles starting at smsValue, so the order of the list
    // must follow the order of the enumeration. Item 0 hides the marks.
    for (int item = 1; item < 9; ++item) {
        w->ComboBox1->setCurrentIndex(item);
        EXPECT_TRUE(Pie(0).Marks.Visible);
        EXPECT_EQ(Pie(0).Marks.Style, chart::tmarkstyle(chart::smsValue + item - 1));
    }
    EXPECT_EQ(Pie(0).Marks.Style, chart::smsLabelPercentTotal);
    // Percentage: the share of its own pie; from Total: of the chart's total as the layer counts it.
    const double total = Chart(0).TotalOfAllSeries();
    EXPECT_EQ(total, 8);
    w->ComboBox1->setCurrentText("Percentage");
    // Class 2 holds 2 of the 8 cases, which is 25 percent.
    EXPECT_EQ(Pie(0).MarkText(2, total), chart::FormatNumber(25, Pie(0).PercentFormat));
    w->ComboBox1->setCurrentText("Percentage from Total");
    // Passing a total of 16 separates the two styles: 2 of 16 gives 12.5, where the pie's own
    // total of 8 would give 25 again.
    EXPECT_EQ(Pie(0).MarkText(2, 16), chart::FormatNumber(12.5, Pie(0).PercentFormat));
}

TEST_F(PieWindow, EmptyGroupKeepsItsPlaceHiddenAndPiesAreEqual)
{
    // h = 1 or 2 only: group r has no cases.
    Cases(12, 2);
    ApplyDivision(*CurrentDataSet, LabelGrouping(Var(*CurrentDataSet, H)), nullptr);
    Open(G);
    ASSERT_EQ(w->Charts.size(), 3u);
    EXPECT_FALSE(w->Charts[0]->isHidden());
    EXPECT_TRUE(w->Charts[2]->isHidden());
    // The third chart is hidden but still laid out, at column 2 % 2 = 0 of the second row.
    EXPECT_EQ(w->Charts[2]->x(), 0);
    EXPECT_EQ(w->Charts[2]->y(), w->TitleHeight + w->PanelHeight);
    // The shown pies take the same radii, no larger than any drew by itself.
    EXPECT_GT(Pie(0).CustomXRadius, 0);
    EXPECT_EQ(Pie(0).CustomXRadius, Pie(1).CustomXRadius);
    EXPECT_EQ(Pie(0).CustomYRadius, Pie(1).CustomYRadius);
    // The radius actually drawn is the common one, not one the pie worked out from its own space.
    EXPECT_EQ(Pie(0).XRadius(), Pie(0).CustomXRadius);
}

TEST_F(PieWindow, ThreeDAndRoundChangeEveryPieWithoutRecounting)
{
    Cases(12, 3);
    Divide(*CurrentDataSet, false);
    Open(H);
    // Remembers the chart controls and the address of the first counted column. A rebuild of the
    // charts or a new count would be expected to show up as different pointers.
    const std::vector<chart::tchartcontrol*> charts = w->Charts;
    const tfrekcolumn* column = &w->Columns()[0];
    EXPECT_TRUE(Chart(0).View3D);
    EXPECT_TRUE(Pie(1).Circled);
    // One option is switched by its check box and the other by its menu item. The two checks that
    // follow look at the counterpart control, which must have gone along.
    w->CheckBox1->click();
    w->Rond1->trigger();
    EXPECT_FALSE(w->checkbox2->isChecked());
    EXPECT_FALSE(w->d3->isChecked());
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(Chart(k).View3D);
        EXPECT_FALSE(Pie(k).Circled);
    }
    EXPECT_EQ(w->Charts, charts);
    EXPECT_EQ(&w->Columns()[0], column);
}

TEST_F(PieWindow, ClassesOnlyForIntegersAndReals)
{
    // An answer-set variable can be shown; it has no classes to design.
    tvariabele& travel = CurrentDataSet->variables->Add(tvariabele::Create("travel", KindAnswerSet));
    for (char code : {'B', 'C'}) {
        auto o = tmultipunt::Create();
        o->code = code;
        o->text = code == 'B' ? "bus" : "car";
        travel.options().Add(std::move(o));
    }
    // The added variable changes the layout of a case, so the record and the blank case are redone
    // before the first case is added.
    LayoutCaseRecord(*CurrentDataSet->variables);
    ResetBlankCase(*CurrentDataSet);
    Cases(6, 3);
    struct tcase { int variable; bool classes; };
    // The answer-set variable was added last, so its index is the count less one.
    const int answerset = CurrentDataSet->variables->Count() - 1;
    for (const tcase t : {tcase{X, true}, {N, true}, {G, false}, {answerset, false}}) {
        Open(t.variable);
        // For other kinds the button disappears altogether, while the menu item is disabled.
        EXPECT_EQ(!w->Button1->isHidden(), t.classes) << t.variable;
        EXPECT_EQ(w->Indeling1->isEnabled(), t.classes) << t.variable;
        delete w;
        w = nullptr;
    }
}

TEST_F(PieWindow, DataplotHasOnePieSeriesPerGroup)
{
    Cases(12, 3);
    Divide(*CurrentDataSet, false);
    Open(H);
    std::vector<std::string> titles;
    bool pies = true, each = true;
    int help = 0;
    // Registered before the click, because the click does not return until the modal plot closes.
    // The findings go into locals, since the plot is out of reach afterwards.
    testsupport::OnNextModal([&](QWidget* modal) {
        auto* form = qobject_cast<Tstatplotform*>(modal);
        ASSERT_NE(form, nullptr);
        const chart::tchart& c = form->Chart1->Chart();
        for (int i = 0; i < c.SeriesCount(); ++i) {
            titles.push_back(c.Series(i).Title);
            // Each pie must hold all three classes. The flag starts true, so it says something
            // only together with the check on the two titles.
            pies = pies && c.Series(i).Kind() == chart::tserieskind::Pie && c.Series(i).Count() == 3;
            each = each && c.Series(i).ColorEachPoint;
        }
        help = form->HelpContext;
        modal->close();
    });
    w->BitBtn1->click();
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(pies);
    EXPECT_FALSE(each);
    EXPECT_EQ(help, Tshowtaartform::HelpContext);
}

TEST_F(PieWindow, DockedClosingReportsItsPane)
{
    Cases(4, 3);
    Open(H);
    chartstest::trecordinghost host;
    // The panel is a child of the host, which records the pane number and also deletes the panel.
    w->DockPanel = new QWidget(&host);
    w->close();
    EXPECT_EQ(host.panes, std::vector<int>{3});
}

}  // namespace
}  // namespace stats
