// The time-series window driven through its controls: the checks of the time values, the boxes
// and panels each state leaves, the variable buttons, the three pages and the output.
#include "stats/analysis/ui/tijdform.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/widgets/drawgrid.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace tijdform_test {

using namespace analysistest;
using testsupport::OnNextModal;

std::vector<double> Range(int n)
{
    std::vector<double> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

const std::vector<double> Quarterly = {10, 20, 30, 40, 12, 22, 32, 42, 14, 24, 34, 44};

class TimeSeriesWindow : public ::testing::Test {
protected:
    TimeSeriesWindow() : saved_(std::move(CurrentDataSet)) {}
    ~TimeSeriesWindow() override
    {
        form.reset();
        CurrentDataSet = std::move(saved_);
    }
    // The window on t and y (and a third variable z, so that the choice dialog has a choice).
    stats::Ttijdform& Open(const std::vector<double>& t, const std::vector<double>& y)
    {
        std::vector<double> z(t.size());
        for (size_t i = 0; i < z.size(); ++i) z[i] = double(i % 3);
        CurrentDataSet = NumericSet({{"t", t}, {"y", y}, {"z", z}});
        form = std::make_unique<stats::Ttijdform>();
        form->SetTimeVariable(Var(*CurrentDataSet, "t"));
        form->SetVerticalVariable(Var(*CurrentDataSet, "y"));
        form->prepform();
        form->resize(760, 560);
        form->preparevariabelen();
        return *form;
    }
    std::unique_ptr<stats::Ttijdform> form;
    std::unique_ptr<stats::tsetup> saved_;
    stats::tchoiceforms choices_;
    stats::toutputforms outputs_;
};

TEST_F(TimeSeriesWindow, EquallySpacedSeriesOffersBothModels)
{
    stats::Ttijdform& w = Open(Range(12), Quarterly);
    EXPECT_TRUE(w.Ready());
    EXPECT_TRUE(w.TabSet1->isEnabled());
    EXPECT_TRUE(w.CheckBox1->isEnabled());
    EXPECT_TRUE(w.CheckBox2->isEnabled());
    EXPECT_TRUE(w.Panel3->isHidden());
    EXPECT_TRUE(w.Label8->isHidden());
    EXPECT_TRUE(w.DrawGrid2->isHidden());  // unchecked
    EXPECT_EQ(w.Button1->text(), QString(QChar(0x2192)));
    w.CheckBox1->click();
    w.CheckBox2->click();
    EXPECT_FALSE(w.DrawGrid2->isHidden());
    EXPECT_FALSE(w.DrawGrid3->isHidden());
    EXPECT_EQ(w.DrawGrid2->RowCount(), 5);
    EXPECT_EQ(w.DrawGrid1->RowCount(), 13);
    EXPECT_EQ(w.DrawGrid1->ColCount(), 4);
    // Period 3 recomputes at once.
    w.SpinEdit1->setValue(3);
    EXPECT_EQ(w.Series().period, 3);
    EXPECT_EQ(w.DrawGrid2->RowCount(), 4);
    // The spin edit is held to its bounds.
    w.SpinEdit1->setValue(0);
    EXPECT_EQ(w.SpinEdit1->value(), 1);
    w.SpinEdit1->setValue(1000000);
    EXPECT_EQ(w.SpinEdit1->value(), stats::MaximumPeriod);
    EXPECT_TRUE(w.Series().notenoughdata);
}

TEST_F(TimeSeriesWindow, EachFailureLeavesItsMessageAndBoxes)
{
    // Unequal spacing: the models are unchecked and locked, the moving average stays.
    {
        stats::Ttijdform& w = Open({1, 2, 3, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8});
        w.CheckBox3->click();
        EXPECT_TRUE(w.TabSet1->isEnabled());
        EXPECT_FALSE(w.Label8->isHidden());
        EXPECT_EQ(w.Label8->text(), "The time-variable fails for modelling.\nThe distances between the observations must be equal.");
        EXPECT_FALSE(w.CheckBox1->isEnabled());
        EXPECT_FALSE(w.CheckBox2->isEnabled());
        EXPECT_TRUE(w.CheckBox3->isEnabled());
        EXPECT_TRUE(w.CheckBox3->isChecked());
    }
    // Equal times, the first pair too: the tabs close with the message.
    for (const std::vector<double>& times : {std::vector<double>{1, 1, 2, 3}, std::vector<double>{1, 2, 2, 3}}) {
        stats::Ttijdform& w = Open(times, {4, 5, 6, 7});
        EXPECT_FALSE(w.TabSet1->isEnabled());
        EXPECT_FALSE(w.Label3->isHidden());
        EXPECT_FALSE(w.Panel3->isHidden());
        EXPECT_FALSE(w.Ready());
    }
    // N = P + 1: not enough data; the moving average is checked and locked, the models too.
    {
        stats::Ttijdform& w = Open(Range(5), {3, 5, 4, 6, 5});
        EXPECT_TRUE(w.TabSet1->isEnabled());
        EXPECT_FALSE(w.Panel3->isHidden());
        EXPECT_EQ(w.Panel3->text(), "Not enough data");
        EXPECT_TRUE(w.CheckBox3->isChecked());
        EXPECT_FALSE(w.CheckBox3->isEnabled());
        EXPECT_FALSE(w.CheckBox1->isEnabled());
        EXPECT_FALSE(w.CheckBox2->isEnabled());
        EXPECT_TRUE(w.Label3->isHidden());
    }
    // One point: nothing to check, the tabs stay closed.
    {
        stats::Ttijdform& w = Open({1}, {5});
        EXPECT_FALSE(w.TabSet1->isEnabled());
        EXPECT_FALSE(w.Panel3->isHidden());
        EXPECT_TRUE(w.Label3->isHidden());
    }
}

TEST_F(TimeSeriesWindow, VariableButtonsAndTheOutputOfEachPage)
{
    stats::Ttijdform& w = Open(Range(12), Quarterly);
    EXPECT_EQ(w.Label5->text(), "t");
    OnNextModal([](QWidget* modal) {
        auto* d = qobject_cast<stats::Teenvarform*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Time series");
        EXPECT_EQ(d->ListBox1->count(), 3);
        d->ListBox1->setCurrentRow(2);
        d->OKBtn->click();
    });
    w.Button4->click();
    EXPECT_EQ(w.Label23->text(), "z");
    EXPECT_EQ(w.Labels().verticalname, "z");
    w.SetVerticalVariable(Var(*CurrentDataSet, "y"));
    w.preparevariabelen();
    w.CheckBox1->click();
    w.CheckBox3->click();

    auto output = [&] {
        OnNextModal([](QWidget*) {
            stats::printselform->RadioItem(2)->click();
            stats::printselform->OKBtn->click();
        });
        w.BitBtn4->click();
        return stats::printselform->Memo1->Lines;
    };
    EXPECT_EQ(output(), w.maakoutputlist0());
    EXPECT_EQ(w.maakoutputlist0()[2], "The additive seasonal model");
    w.TabSet1->setCurrentIndex(2);
    EXPECT_EQ(w.Notebook1->currentIndex(), 2);
    const std::vector<std::string> table = output();
    EXPECT_EQ(table, w.maakoutputlist2());
    EXPECT_EQ(table.back(), "12\t44\t29");
    // On the chart page the picture goes to the picture output.
    w.TabSet1->setCurrentIndex(1);
    bool picture = false;
    OnNextModal([&](QWidget* modal) {
        picture = true;
        modal->close();
    });
    w.BitBtn4->click();
    EXPECT_TRUE(picture);
}

// Screenshots of the three pages: run with --gtest_also_run_disabled_tests and SHOT_DIR set.
TEST_F(TimeSeriesWindow, DISABLED_Screenshots)
{
    const char* dir = std::getenv("SHOT_DIR");
    ASSERT_NE(dir, nullptr);
    const std::string d = dir;
    stats::Ttijdform& w = Open(Range(12), Quarterly);
    w.show();
    w.CheckBox1->click();
    w.CheckBox2->click();
    w.CheckBox3->click();
    w.grab().save(QString::fromStdString(d + "/48-timeseries-variables.png"));
    w.TabSet1->setCurrentIndex(1);
    w.grab().save(QString::fromStdString(d + "/48-timeseries-plot.png"));
    w.TabSet1->setCurrentIndex(2);
    w.grab().save(QString::fromStdString(d + "/48-timeseries-table.png"));
    stats::Ttijdform& n = Open(Range(5), {3, 5, 4, 6, 5});
    n.show();
    n.grab().save(QString::fromStdString(d + "/48-timeseries-notenough.png"));
    n.TabSet1->setCurrentIndex(1);
    n.grab().save(QString::fromStdString(d + "/48-timeseries-notenough-plot.png"));
}

}  // namespace tijdform_test
