// The descriptive-statistics window driven through its controls: rows by the check boxes and the
// profile, the export (as shown or transposed, the merged outer titles), the chart of the means,
// dividing through the divide dialog, printing refused, and a docked window's closing.
#include "stats/charts/ui/besstaform.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "common/messages/messages.h"
#include "platform/print/print.h"
#include "stats/output/tests/pdftools.h"
#include "platform/chart/chartcontrol.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/charttables.h"
#include "stats/charts/ui/tests/dockrecorder.h"
#include "stats/charts/ui/tests/windowfixture.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/choice/veelvarform.h"
#include "stats/draw/drawing.h"
#include "stats/output/outputforms.h"
#include "stats/output/statplotform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

using chartstest::trecordinghost;

class DescriptiveWindow : public chartstest::ChartWindowTest<Tbesstaform> {
protected:
    void SetUp() override
    {
        ChartWindowTest::SetUp();
        AddCases(4);
    }
    Tbesstaform& Open(std::vector<int> variables)
    {
        w = new Tbesstaform;
        for (int i : variables) w->chosenVariables.push_back(&Var(*CurrentDataSet, i));
        w->currentVariable = &Var(*CurrentDataSet, X);
        w->maakuitvoer();
        w->prepareform();
        return *w;
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (int r = 0; r < w->DrawGrid1->RowCount(); ++r) {
            std::string text;
            bool label = false;
            w->haalwaarde(0, r, text, label);
            labels.push_back(text);
        }
        return labels;
    }
    std::string Text(int col, int row) const
    {
        std::string text;
        bool label = false;
        w->haalwaarde(col, row, text, label);
        return text;
    }

    toutputforms outputs;
};

TEST_F(DescriptiveWindow, RowsFollowTheBoxesMenuAndProfile)
{
    Open({X, N});
    EXPECT_EQ(w->DrawGrid1->ColCount(), 3);
    EXPECT_EQ(w->DrawGrid1->FixedRows(), 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Variable", "Number", "Mean", "Median", "Mode", "Minimum",
                                                  "Maximum", "SD sample", "SD population", "Variance sample",
                                                  "Variance population"}));
    EXPECT_EQ(Text(1, 0), "x");
    EXPECT_EQ(Text(2, 0), "n");
    EXPECT_EQ(Text(2, 2), "2.5");
    // Two variables, not divided: no "Divide", no chart of the means.
    EXPECT_TRUE(w->Button2->isHidden());
    EXPECT_FALSE(w->Splitsen1->isEnabled());
    EXPECT_TRUE(w->BitBtn2->isHidden());

    w->Mediaan1->trigger();  // the menu item toggles its box
    EXPECT_FALSE(w->CheckBox3->isChecked());
    w->CheckBox2->click();   // quartiles
    EXPECT_TRUE(w->Kwartielen1->isChecked());
    w->showPopulationRows = false;
    w->prepareform();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Variable", "Number", "Mean", "Mode", "Minimum", "Maximum",
                                                  "SD sample", "Variance sample", "Lower quartile",
                                                  "Upper quartile", "Distance quartiles"}));
    EXPECT_GE(w->DrawGrid1->ColWidth(0), w->DrawGrid1->fontMetrics().horizontalAdvance("Lower quartile") + 10);

    // "Buttons" hides the panel.
    w->Buttons1->trigger();
    EXPECT_TRUE(w->Panel1->isHidden());

    // A profile without the median and the SD hides those boxes and their rows.
    delete w;
    w = nullptr;
    profile.selbol_mediaan = false;
    profile.selbol_sd = false;
    profile.selbol_veeldecimalen = true;
    Open({N});
    EXPECT_TRUE(w->CheckBox3->isHidden());
    EXPECT_FALSE(w->CheckBox3->isChecked());
    EXPECT_FALSE(w->Mediaan1->isVisible());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Variable", "Number", "Mean", "Mode", "Minimum", "Maximum",
                                                  "Variance sample", "Variance population"}));
    EXPECT_EQ(Text(1, 2), "2.5000");
    EXPECT_FALSE(w->Button2->isHidden());  // one variable: it may be divided
}

// Ctrl+C on the statistics puts the whole table on the clipboard as it shows: the heading row
// of the variables' names, then a line per statistic, its name and a value per variable.
TEST_F(DescriptiveWindow, CtrlCCopiesTheWholeTable)
{
    Open({X, N});
    w->show();
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    w->DrawGrid1->setFocus();
    QTest::keyClick(w->DrawGrid1, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = clip->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), w->DrawGrid1->RowCount() + 1) << clip->text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Variable\tx\tn"));
    for (int r = 1; r < w->DrawGrid1->RowCount(); ++r)
        EXPECT_EQ(lines[r].toStdString(), Text(0, r) + "\t" + Text(1, r) + "\t" + Text(2, r));
    EXPECT_EQ(lines[2].split('\t')[2], QStringLiteral("2.5"));
}

// A value wider than the columns' least width widens its column; right-aligned in a narrow one it
// lost its leading digits.
TEST_F(DescriptiveWindow, WideValuesWidenTheirColumn)
{
    for (extended x : {2850277.78L, 2850277.78L, 1000000.5L}) AddCase(*CurrentDataSet, x, 1);
    Open({X});
    const QFontMetrics metrics = w->DrawGrid1->fontMetrics();
    for (int r = 1; r < w->DrawGrid1->RowCount(); ++r)
        EXPECT_GE(w->DrawGrid1->ColWidth(1), metrics.horizontalAdvance(QString::fromStdString(Text(1, r))) + 10)
            << Text(1, r);
    EXPECT_EQ(Text(1, 6), "2850277.78");  // the maximum
}

TEST_F(DescriptiveWindow, ExportAsShownOrTransposed)
{
    // 8 variables make 9 grid columns (as shown), 9 make 10 (transposed).
    for (int count : {8, 9}) {
        SCOPED_TRACE(count);
        delete w;
        w = nullptr;
        Open(std::vector<int>(size_t(count), X));
        ttabel t = MakeDescriptiveTable(w->table);
        const int cols = count + 1, rows = w->table.RowCount();
        const bool transposed = cols >= 10;
        EXPECT_EQ(int(t.rowcount), transposed ? cols : rows);
        EXPECT_EQ(t.colcount, transposed ? rows : cols);
        const tcel& mean = transposed ? t.cells[1][2] : t.cells[2][1];
        EXPECT_EQ(mean.text, "3.750");
        EXPECT_EQ(mean.align, 1);
        EXPECT_EQ((transposed ? t.cells[0][2] : t.cells[2][0]).text, "Mean");
        EXPECT_EQ((transposed ? t.cells[0][2] : t.cells[2][0]).align, 0);
    }
    // The clipboard gets the data-set title, an empty line and the (transposed) table.
    w->exportuitvoer(2, false, false);
    const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].toStdString(), DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines[2].startsWith("Variable\tNumber\tMean")) << lines[2].toStdString();
    EXPECT_EQ(lines[3].toStdString(), "x\t4\t3.750\t3.750\t-\t1.50\t6.00\t1.9365\t1.6771\t3.7500\t2.8125");
}

TEST_F(DescriptiveWindow, TwoGroupingsMergeTheOuterTitles)
{
    Divide(*CurrentDataSet, true);
    Open({});
    EXPECT_EQ(w->DrawGrid1->FixedRows(), 2);
    EXPECT_FALSE(w->LMDRadioGroup1->isHidden());
    EXPECT_EQ(w->LMDRadioGroup1_0->text(), "g");
    EXPECT_EQ(w->LMDRadioGroup1_1->text(), "h");
    EXPECT_FALSE(w->BitBtn2->isHidden());
    EXPECT_EQ(w->Panel2->text(), "     x");
    ttabel t = MakeDescriptiveTable(w->table);
    ASSERT_EQ(t.colcount, 7);
    ASSERT_EQ(t.merges.size(), 2u);
    const std::vector<std::string> row0 = {"g", "a", "", "", "b", "", ""};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(t.cells[0][size_t(c)].text, row0[size_t(c)]) << c;
    EXPECT_EQ(t.cells[1][2].text, "q");
    // Merges are sorted from the right within a row.
    EXPECT_EQ(t.merges[0].col1, 4);
    EXPECT_EQ(t.merges[0].col2, 6);
    EXPECT_EQ(t.merges[1].col1, 1);
    EXPECT_EQ(t.merges[1].col2, 3);

    // Order two: blocks of h with g inside.
    w->LMDRadioGroup1_1->click();
    ttabel second = MakeDescriptiveTable(w->table);
    EXPECT_EQ(second.cells[0][0].text, "h");
    EXPECT_EQ(second.cells[0][1].text, "p");
    EXPECT_EQ(second.cells[0][3].text, "q");
    EXPECT_EQ(second.cells[1][2].text, "b");
    EXPECT_EQ(second.merges.size(), 3u);
}

TEST_F(DescriptiveWindow, ChartOfTheMeans)
{
    Divide(*CurrentDataSet, false);
    Open({});
    {
        Tstatplotform form;
        w->FillMeansChart(form);
        const chart::tchart& c = form.Chart1->Chart();
        EXPECT_EQ(c.Title.Text, std::vector<std::string>{"x(Mean)"});
        ASSERT_EQ(c.SeriesCount(), 1);
        const chart::tseries& s = c.Series(0);
        EXPECT_EQ(s.Name, "lineseries0");
        EXPECT_EQ(s.Title, "x");
        ASSERT_EQ(s.Count(), 2);
        EXPECT_EQ(s.Point(0).Label, "a");
        EXPECT_EQ(s.Point(0).Y, 4.5);  // cases 2 and 4: 3 and 6
        EXPECT_EQ(s.Point(1).Y, 3);   // cases 1 and 3: 1.5 and 4.5
    }
    // Two groupings: one series per class of h in the series colours; (a, p) and (b, r) have no
    // cases and become null points.
    // The cases fall in (b, q), (a, r), (b, p) and (a, q).
    Divide(*CurrentDataSet, true);
    w->maakuitvoer();
    w->prepareform();
    {
        Tstatplotform form;
        w->FillMeansChart(form);
        const chart::tchart& c = form.Chart1->Chart();
        ASSERT_EQ(c.SeriesCount(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.Series(k).Title, std::string(1, char('p' + k)));
            EXPECT_EQ(c.Series(k).SeriesColor, SeriesPalette(k));
            EXPECT_TRUE(c.Series(k).Marks.Visible);
            ASSERT_EQ(c.Series(k).Count(), 2);
            EXPECT_EQ(c.Series(k).Point(1).Label, "b");
        }
        EXPECT_TRUE(c.Series(0).Point(0).Null);
        EXPECT_EQ(c.Series(1).Point(0).Y, 6);
        EXPECT_TRUE(c.Series(2).Point(1).Null);
        EXPECT_TRUE(c.Legend.Visible);
    }
    // The button shows the chart window modally.
    std::vector<std::string> title;
    testsupport::OnNextModal([&](QWidget* modal) {
        if (auto* form = qobject_cast<Tstatplotform*>(modal)) title = form->Chart1->Chart().Title.Text;
        modal->close();
    });
    w->BitBtn2->click();
    EXPECT_EQ(title, std::vector<std::string>{"x(Mean)"});
}

TEST_F(DescriptiveWindow, DivideThroughTheDialog)
{
    Open({X});
    w->show();
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tsplitsenform*>(modal);
        ASSERT_NE(form, nullptr);
        QComboBox* list = form->ComboBox1;
        list->setCurrentIndex(list->findText("g"));
        emit list->activated(list->currentIndex());
        form->OKBtn->click();
    });
    w->Button2->click();
    ASSERT_TRUE(CurrentDataSet->grouped);
    EXPECT_EQ(w->DrawGrid1->ColCount(), 3);
    EXPECT_EQ(Text(0, 0), "g");
    EXPECT_EQ(Text(1, 0), "a");
    EXPECT_EQ(Text(1, 1), "2");
    EXPECT_EQ(w->windowTitle().toStdString(), "Descriptive statistics | " + DataSetTitle(*CurrentDataSet));
    EXPECT_FALSE(w->BitBtn2->isHidden());
}

TEST_F(DescriptiveWindow, ChooseVariablesStartsFromTheChosenOnes)
{
    Open({X});
    w->show();
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tveelvarform*>(modal);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->DstList->count(), 1);
        EXPECT_EQ(form->DstList->item(0)->text(), "x");
        const auto items = form->SrcList->findItems("n", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        form->SrcList->clearSelection();
        items[0]->setSelected(true);
        form->IncludeBtn->click();
        form->OKBtn->click();
    });
    w->Button1->click();
    ASSERT_EQ(w->chosenVariables.size(), 2u);
    EXPECT_EQ(w->currentVariable, &Var(*CurrentDataSet, N));
    EXPECT_EQ(Text(2, 0), "n");
    EXPECT_TRUE(w->Button2->isHidden());
}

// A table longer than the page (its variables down the rows) goes on over the pages it needs:
// every page heads the columns with the statistics' names and starts each row with its
// variable, and every value is printed once.
TEST_F(DescriptiveWindow, ALongTablePrintsItsHeadsOnEveryPage)
{
    Open(std::vector<int>(90, X));
    const std::string pdf = (std::filesystem::temp_directory_path() / ("bessta_" + std::to_string(::getpid()) + ".pdf")).string();
    print::SetPdfFileName(pdf);
    w->exportuitvoer(0, false, false);
    print::SetPdfFileName("");
    const int pages = PdfPageCount(pdf);
    EXPECT_GE(pages, 2);
    int means = 0;
    for (const tpdfword& word : PdfWords(pdf)) means += word.text == "3.750";
    EXPECT_EQ(means, 2 * 90);  // the mean and the median of each
    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfText(pdf, p);
        EXPECT_TRUE(text.contains("Variable") && text.contains("Number")) << p;
        EXPECT_TRUE(text.contains("x")) << p;
    }
    std::filesystem::remove(pdf);
}

TEST_F(DescriptiveWindow, PrintingRefusedAndDockedClosing)
{
    profile.selbol_printen = false;
    Open({X});
    w->exportuitvoer(0, false, false);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "Printing not allowed");

    trecordinghost host;
    auto* panel = new QWidget(&host);
    w->dockPanel = panel;
    w->show();
    w->close();
    EXPECT_EQ(host.panes, std::vector<int>{5});
}

}  // namespace
}  // namespace stats
