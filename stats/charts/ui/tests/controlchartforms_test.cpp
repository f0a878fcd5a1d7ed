// The control-chart windows driven through their controls: the values written with their
// decimals, edits and levels that are not numbers ignored, "Original", the chart switch, the
// refusals, and the p/c choice dialog's rules.
#include "stats/charts/ui/controlchartforms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "testsupport/qtapp.h"

namespace stats {
namespace {

using namespace chartdata;

// Runs the X-bar/R window, the p/c window and the p/c choice dialog on ten small cases, without an
// event loop. A window gets its variables, then prepareform calculates or refuses; after that,
// typed texts and switches change its chart member, which the tests compare with the boxes. The
// profile and data set reach the windows through global pointers, and the sink collects their
// messages for the tests to count.
std::string S(const QString& s) { return codec::FromQString(s); }

// Does nothing unless CONTROLCHART_SHOT_DIR is set; the picture then goes into that directory,
// which must already exist.
void Shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("CONTROLCHART_SHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

class ControlChartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        CurrentDataSet = DataSet();
        const int counts[] = {3, 8, 5, 6, 2, 9, 4, 7, 5, 6};
        // For i = 3 this gives 10 + 21 % 5 + 0.75 = 11.75 with count 6. The quarter steps are what
        // give x its two decimals.
        for (int i = 0; i < 10; ++i) AddCase(*CurrentDataSet, 10 + (i * 7) % 5 + 0.25L * i, counts[i]);
    }
    // The profile is a member of the fixture, so the global pointer to it must be cleared before
    // the fixture goes. Windows local to a test body are already destroyed by now.
    void TearDown() override
    {
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    tvariabele& V(int i) { return Var(*CurrentDataSet, i); }
    common::trecordingsink sink;
    tinstelobject profile;
};

TEST_F(ControlChartWindow, XbarValuesEditsLevelsAndOriginal)
{
    Txkaartform w;
    w.resize(800, 520);
    w.SetVariables(nullptr, {&V(X), &V(N)});
    ASSERT_TRUE(w.prepareform());
    EXPECT_TRUE(sink.messages.empty());
    // Written with the most decimals (x's 2) plus 2.
    const txbarchart& c = w.chart;
    EXPECT_EQ(S(w.Edit1->text()), rtl::Format("%.4f", {c.grandmean}));
    EXPECT_EQ(S(w.Edit2->text()), rtl::Format("%.4f", {c.sd}));
    EXPECT_EQ(S(w.Edit3->text()), rtl::Format("%.4f", {c.meanrange}));
    EXPECT_EQ(S(w.ComboBox1->currentText()), "0.999");
    // The box shows the confidence level and the chart keeps its complement: 1 - 0.999 = 0.001.
    EXPECT_EQ(w.chart.alpha, 0.001L);
    EXPECT_EQ(w.Notebook1->currentIndex(), 0);

    w.show();
    w.tekenkaart();
    Shot(w, "xbar-chart.png");
    // A deep copy, so that later drawing on the chart bitmap cannot alter the picture kept for
    // comparison.
    const QImage before = w.ChartBitmap().Image().copy();

    // Levels outside (0, 1) and texts that are no number change nothing.
    for (const char* text : {"1.5", "0", "abc"}) {
        w.ComboBox1->setEditText(QString::fromLatin1(text));
        EXPECT_EQ(w.chart.alpha, 0.001L) << text;
    }
    w.ComboBox1->setCurrentIndex(0);  // 0.95
    // Compared with a tolerance because 1 - 0.95 need not be exactly 0.05 in floating point.
    EXPECT_NEAR(double(w.chart.alpha), 0.05, 1e-15);
    EXPECT_NE(w.ChartBitmap().Image(), before);

    w.Edit1->setText(QStringLiteral("x1"));
    EXPECT_EQ(w.chart.specifiedmean, c.grandmean);
    w.Edit1->setText(QStringLiteral("20"));
    // A decimal comma must be read like a point, giving 0.5.
    w.Edit2->setText(QStringLiteral("0,5"));
    EXPECT_EQ(w.chart.specifiedmean, 20);
    EXPECT_EQ(w.chart.specifiedsd, 0.5L);
    const tcontrollimits l = w.chart.Limits();
    // With alpha 0.05 the upper limit lies 0.5 * 1.6449 = 0.822 above the mean, near 20.822.
    EXPECT_NEAR(double(l.upper - 20), 0.5 * 1.6449, 1e-3);

    w.SpeedButton1->click();
    // The calculated mean survives the typed 20 because typing changes just the specified value;
    // "Original" copies the calculated one back.
    EXPECT_EQ(w.chart.specifiedmean, w.chart.grandmean);
    EXPECT_EQ(w.chart.specifiedsd, w.chart.sd);
    EXPECT_EQ(S(w.Edit1->text()), rtl::Format("%.4f", {c.grandmean}));

    // The R chart: its page, the mean range box.
    ASSERT_TRUE(w.RadioButton1->isEnabled());
    w.RadioButton1->setChecked(true);
    EXPECT_TRUE(w.chart.rchart);
    EXPECT_EQ(w.Notebook1->currentIndex(), 1);
    w.Edit3->setText(QStringLiteral("2"));
    EXPECT_EQ(w.chart.rangeinuse, 2);
    Shot(w, "r-chart.png");
    w.SpeedButton1->click();
    EXPECT_EQ(w.chart.rangeinuse, w.chart.meanrange);
}

TEST_F(ControlChartWindow, XbarRefusalsShowTheirWarning)
{
    auto two = DataSet();
    AddCase(*two, 1, 2);
    AddCase(*two, 3, 5);
    // V() looks variables up in the current data set, so the swap must come before SetVariables.
    // The ten cases of SetUp are released here.
    CurrentDataSet = std::move(two);
    Txkaartform w;
    w.SetVariables(nullptr, {&V(X), &V(N)});
    EXPECT_FALSE(w.prepareform());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not enough observations");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);

    // A third case gets past the check on the number of observations, so the next refusal can come
    // from the variance.
    AddCase(*CurrentDataSet, 2, 2);
    for (auto& c : *CurrentDataSet->cases) {
        tgegrecord g;
        // Every case gets the same values, through the integer field for n and the real field for
        // x, which leaves no spread at all.
        g.intvalue = 4;
        SetCaseValue(*CurrentDataSet, V(N), c, g);
        g.realvalue = 4;
        SetCaseValue(*CurrentDataSet, V(X), c, g);
    }
    Txkaartform flat;
    flat.SetVariables(nullptr, {&V(X), &V(N)});
    EXPECT_FALSE(flat.prepareform());
    // The sink keeps the first window's message, so the second refusal is at index 1.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "Variance too small");
}

TEST_F(ControlChartWindow, PAndCChartWindow)
{
    Tpkaartform w;
    w.resize(800, 520);
    // The 20 inspected stay above the largest count, 9, a condition the choice dialog enforces for
    // a p-chart.
    w.SetVariable(&V(N), false, 20);
    ASSERT_TRUE(w.prepareform());
    EXPECT_EQ(S(w.Edit1->text()), rtl::Format("%.4f", {w.chart.meanproportion}));
    EXPECT_TRUE(w.RadioButton0->isChecked());
    w.show();
    w.tekenkaart();
    Shot(w, "p-chart.png");
    w.Edit1->setText(QStringLiteral("0.5"));
    EXPECT_EQ(w.chart.specifiedproportion, 0.5L);
    // A proportion cannot exceed 1, so neither may the top of the chart, even with a mean as high
    // as 0.5.
    EXPECT_LE(w.chart.Limits().top, 1);
    // The switch keeps the box's text; "Original" writes the count of the c-chart.
    w.RadioButton1->setChecked(true);
    EXPECT_TRUE(w.chart.cchart);
    EXPECT_EQ(S(w.Edit1->text()), "0.5");
    w.SpeedButton1->click();
    EXPECT_EQ(S(w.Edit1->text()), rtl::Format("%.2f", {w.chart.meancount}));
    // "Original" on the c-chart also resets the proportion behind it, which still held the typed
    // 0.5.
    EXPECT_EQ(w.chart.specifiedproportion, w.chart.meanproportion);
    Shot(w, "c-chart.png");
}

TEST_F(ControlChartWindow, ChoiceDialogOfThePAndCChart)
{
    V(N).description = "defects per batch";
    Tselpkaartform d;
    // Added first, n becomes row 0, the row chosen further down.
    d.AddVariable("n", &V(N));
    d.AddVariable("x", &V(X));
    EXPECT_EQ(d.LMDSpinEdit1->value(), 100);
    EXPECT_EQ(d.LMDSpinEdit1->maximum(), 10000);
    EXPECT_TRUE(d.RadioButton0->isChecked());
    EXPECT_FALSE(d.OKBtn->isEnabled());
    // isVisible is false for children of a window not yet shown, so the dialog must be shown
    // before these checks.
    d.show();
    EXPECT_TRUE(d.LMDSpinEdit1->isVisible());
    d.RadioButton1->setChecked(true);
    EXPECT_FALSE(d.LMDSpinEdit1->isVisible());
    EXPECT_FALSE(d.Label3->isVisible());
    // Back to the p-chart, since the refusal below depends on the number inspected.
    d.RadioButton0->setChecked(true);

    d.ListBox1->setCurrentRow(0);
    EXPECT_TRUE(d.OKBtn->isEnabled());
    EXPECT_TRUE(d.Label2->text().contains(QStringLiteral("defects per batch")));
    // n's largest count is 9: not below 9 inspected, so the p-chart refuses it.
    d.LMDSpinEdit1->setValue(9);
    d.OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "This variable is not possible");
    EXPECT_TRUE(d.isVisible());
    // The c-chart does not weigh the number inspected.
    d.RadioButton1->setChecked(true);
    d.OKBtn->click();
    // Still one message: accepting the c-chart adds none to the earlier refusal.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Chosen(), &V(N));
    EXPECT_TRUE(d.CChart());
}

}  // namespace
}  // namespace stats
