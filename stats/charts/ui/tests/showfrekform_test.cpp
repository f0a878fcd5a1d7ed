// The frequency-table window driven through its controls: the drawn table and the boxes, the
// profile switches, the title, the exported table with its merges and rules, printing refused,
// the export to the data plot (and its save prompt), and a docked window's closing.
#include "stats/charts/ui/showfrekform.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>
#include <QPageLayout>
#include <QPrinter>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/charttables.h"
#include "stats/data/plotdataset.h"
#include "stats/charts/ui/tests/dockrecorder.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/output/outputforms.h"
#include "stats/output/tabel.h"
#include "stats/output/tests/pdftools.h"
#include "platform/print/print.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

using namespace chartdata;

using chartstest::trecordinghost;

int Ink(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}

class FrequencyWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        CurrentDataSet = DataSet();
        // x: 3 of 7 in [10, 20); 30 lies on the top bound and is not counted.
        const extended xs[] = {1, 5, 12, 15, 19, 25, 28, 30};
        for (size_t i = 0; i < std::size(xs); ++i) AddCase(*CurrentDataSet, xs[i], 0, 1 + int(i % 2), 1 + int(i % 3));
        PlotDataSet.reset();
    }
    void TearDown() override
    {
        delete w;
        PlotDataSet.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    Tshowfrekform& Open(int variable = X)
    {
        w = new Tshowfrekform;
        tvariabele& v = Var(*CurrentDataSet, variable);
        w->frequencyGrouping() = tindeling::CreateCopy(*v.grouping);
        w->frequencyGrouping()->variable = &v;
        if (variable == X) {
            w->frequencyGrouping()->division = 0;
            w->frequencyGrouping()->fixed.start = 0;
            w->frequencyGrouping()->fixed.width = 10;
            w->frequencyGrouping()->fixed.count = 3;
        }
        UpdateVariableSummary(*CurrentDataSet, v);
        w->resize(900, 500);
        w->maakuitvoer();
        w->prepareform();
        return *w;
    }

    common::trecordingsink sink;
    tinstelobject profile;
    toutputforms outputs;
    tchoiceforms choices;
    Tshowfrekform* w = nullptr;
};

TEST_F(FrequencyWindow, BoxesLayoutAndProfile)
{
    Open();
    const tfrequencytable& f = w->frequency;
    EXPECT_EQ(w->windowTitle().toStdString(), "Frequency-table | " + DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(f.frequencyTable[0].total, 7);
    EXPECT_EQ(tfrequencytable::CellText(f.frequencyTable[0], "%", 1), "42.86");
    EXPECT_EQ(f.subColumns, 1);
    EXPECT_EQ(w->PaintBox1->width(), f.tableRight + 1 + f.tableLeft);
    const int narrow = w->PaintBox1->width();
    const QImage picture = w->PaintBox1->Picture();
    EXPECT_GT(Ink(picture), 200);
    EXPECT_FALSE(w->Button1->isHidden());

    w->CheckBox1->click();
    EXPECT_TRUE(w->percentages1->isChecked());
    w->Cumulatief1->trigger();
    EXPECT_TRUE(w->CheckBox2->isChecked());
    EXPECT_EQ(f.SubHeaders(), (std::vector<std::string>{"Freq.", "%", "Cumul.", "Cumul.%"}));
    EXPECT_EQ(f.subColumns, 4);
    EXPECT_GT(w->PaintBox1->width(), narrow);

    // The title: asked for in the input box, drawn above the table.
    sink.typed.push_back("Lengths");
    w->Button3->click();
    EXPECT_EQ(w->tableTitle(), "Lengths");
    EXPECT_EQ(f.tableTop, 3 * f.lineHeight);

    // "Buttons" hides the panel.
    w->Buttonszichtbaar1->trigger();
    EXPECT_TRUE(w->Panel1->isHidden());

    // Profiles without percentages or cumulative columns hide and clear those boxes.
    profile.selbol_frek_percentages = false;
    w->prepareform();
    EXPECT_TRUE(w->CheckBox1->isHidden());
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_FALSE(w->percentages1->isVisible());
    EXPECT_EQ(f.SubHeaders(), (std::vector<std::string>{"Freq.", "Cumul."}));

    // A labelled variable has no classes to design.
    delete w;
    w = nullptr;
    Open(G);
    EXPECT_TRUE(w->Button1->isHidden());
    EXPECT_EQ(w->frequency.Classes(), 2);
}

TEST_F(FrequencyWindow, ExportedTables)
{
    Divide(*CurrentDataSet, false);
    Open();
    // One grouping, only "Freq.": no merged ranges.
    ttabel plain = MakeFrequencyOutputTable(w->frequency, *CurrentDataSet);
    EXPECT_TRUE(plain.merges.empty());
    ASSERT_EQ(plain.rowcount, 1u + 1 + 3 + 1);
    ASSERT_EQ(plain.colcount, 1 + 2 + 1);
    EXPECT_EQ(plain.cells[0][0].text, "g");
    EXPECT_EQ(plain.cells[0][1].text, "a");
    EXPECT_EQ(plain.cells[1][0].text, "x");
    EXPECT_EQ(plain.cells[1][3].text, "Total");
    EXPECT_EQ(plain.cells[5][0].text, "Total");
    EXPECT_EQ(plain.cells[5][3].text, "7");
    // The rules: thick left of column 1, thick above the total row, the thick last column rule.
    auto has = [](const ttabel& t, tlijn want) {
        for (const tlijn& l : t.rules)
            if (l.col1 == want.col1 && l.row1 == want.row1 && l.col2 == want.col2 && l.row2 == want.row2 &&
                l.side == want.side && l.style == want.style)
                return true;
        return false;
    };
    EXPECT_TRUE(has(plain, tlijn{1, 0, 1, 5, 1, 0}));
    EXPECT_TRUE(has(plain, tlijn{0, 5, 3, 5, 3, 0}));
    EXPECT_TRUE(has(plain, tlijn{2, 0, 2, 5, 0, 0}));
    EXPECT_TRUE(has(plain, tlijn{1, 0, 1, 5, 0, 3}));

    // Two groupings and percentages: the first grouping's titles merge over blocks of 3 * 2.
    Divide(*CurrentDataSet, true);
    w->CheckBox1->click();
    w->maakuitvoer();
    ttabel two = MakeFrequencyOutputTable(w->frequency, *CurrentDataSet);
    ASSERT_EQ(two.colcount, 1 + 6 * 2 + 1);
    int outer = 0, inner = 0;
    for (const tcelbereik& m : two.merges) {
        if (m.row1 == 0 && m.col2 - m.col1 == 5) ++outer;
        if (m.row1 == 1 && m.col2 - m.col1 == 1) ++inner;
    }
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 6);
    EXPECT_EQ(two.cells[0][7].text, "b");
    EXPECT_EQ(two.cells[1][3].text, "q");
    EXPECT_EQ(two.cells[2][2].text, "%");

    // The clipboard: the data set's title, an empty line, the table's rows.
    w->exportuitvoer(2, false, false);
    const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0].toStdString(), DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines[2].startsWith("g\ta\t")) << lines[2].toStdString();

    // Ctrl+C in the window: the table alone, its first row first.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(codec::FromQString(copied), TableClipboardText(MakeFrequencyOutputTable(w->frequency, *CurrentDataSet)));
    EXPECT_TRUE(copied.startsWith("g\ta\t")) << copied.toStdString();
}

TEST_F(FrequencyWindow, PrintingNotAllowed)
{
    profile.selbol_printen = false;
    Open();
    w->PrintDrawing();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
    EXPECT_EQ(w->frequency.unitSize, 1);
}

// The window's table counted and laid out afresh and printed into a PDF file of that name's.
std::string PrintedAfresh(Tshowfrekform& w, const std::string& name)
{
    w.maakuitvoer();
    w.prepareform();
    const std::string pdf = (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".pdf")).string();
    print::SetPdfFileName(pdf);
    w.PrintDrawing();
    print::SetPdfFileName("");
    return pdf;
}

// A table wider than the page (two divisions, percentages and cumulative columns) goes on in
// bands of whole groups of columns, every band starting with the classes, nothing outside the
// paper.
TEST_F(FrequencyWindow, AWideTablePrintsInBandsEachWithTheClasses)
{
    Divide(*CurrentDataSet, true);
    Open();
    w->CheckBox1->click();
    w->CheckBox2->click();
    const std::string pdf = PrintedAfresh(*w, "showfrek_wide_");
    const int pages = PdfPageCount(pdf);
    EXPECT_GE(pages, 2);
    const double paper = print::Printer().pageLayout().fullRect(QPageLayout::Point).width();
    for (const tpdfword& word : PdfWords(pdf)) EXPECT_LE(word.right, paper) << word.text.toStdString();
    for (int p = 1; p <= pages; ++p) EXPECT_TRUE(PdfText(pdf, p).contains("Total")) << p;
    std::filesystem::remove(pdf);
}

// A table longer than the page goes on over the pages it needs, each with the header above
// whole class rows; every class is printed once, the total at the end, nothing below the paper.
TEST_F(FrequencyWindow, ALongTablePrintsOverThePagesItNeeds)
{
    for (int i = 0; i < 180; ++i) AddCase(*CurrentDataSet, extended(i % 90) + 0.5, 0, 1, 1);
    Open();
    w->frequencyGrouping()->fixed.width = 1;
    w->frequencyGrouping()->fixed.count = 90;
    const std::string pdf = PrintedAfresh(*w, "showfrek_");
    const int pages = PdfPageCount(pdf);
    EXPECT_GE(pages, 2);
    const double paper = print::Printer().pageLayout().fullRect(QPageLayout::Point).height();
    std::map<QString, int> seen;
    for (const tpdfword& word : PdfWords(pdf)) {
        ++seen[word.text];
        EXPECT_LT(word.y, paper) << word.text.toStdString();
    }
    for (int k = 0; k < 90; ++k) EXPECT_EQ(seen[QString("%1.00").arg(k)], 1) << k;
    EXPECT_EQ(seen["Total"], 1);
    EXPECT_EQ(seen["Freq."], pages);
    for (int p = 1; p <= pages; ++p) EXPECT_TRUE(PdfText(pdf, p).contains("Freq.")) << p;
    std::filesystem::remove(pdf);
}

TEST_F(FrequencyWindow, ExportToTheDataPlot)
{
    Open();
    w->show();
    // No: nothing happens.
    sink.answers = {common::mrNo};
    w->Button5->click();
    EXPECT_FALSE(PlotDataSet);
    EXPECT_TRUE(w->isVisible());

    // A changed data plot: Cancel at its save prompt keeps it and the window open.
    PlotDataSet = NewDataSet();
    PlotDataSet->name = "typed.tbn";
    PlotDataSet->changed = true;
    sink.answers = {common::mrYes, common::mrCancel};
    w->Button5->click();
    ASSERT_TRUE(PlotDataSet);
    EXPECT_EQ(PlotDataSet->name, "typed.tbn");
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[1].text, "Export frequency table to data plot");

    // Yes, then No at the save prompt: the table replaces it and the window closes with 30.
    sink.answers = {common::mrYes, common::mrNo};
    w->Button5->click();
    ASSERT_TRUE(PlotDataSet);
    EXPECT_EQ(PlotDataSet->variables->Count(), 2);
    EXPECT_EQ((*PlotDataSet->variables)[1].name, "Freq. x");
    EXPECT_EQ(PlotDataSet->cases->Count(), 3);
    EXPECT_EQ(PlotDataSet->name.substr(PlotDataSet->name.size() - 9), "Freq..tbn");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), 30);
}

TEST_F(FrequencyWindow, ChooseTheVariableAndTheClasses)
{
    Open();
    w->show();
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Teenvarform*>(modal);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "Frequency-table");
        const auto items = form->ListBox1->findItems("n", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        form->ListBox1->setCurrentItem(items[0]);
        form->OKBtn->click();
    });
    w->Button2->click();
    ASSERT_TRUE(w->frequencyGrouping());
    EXPECT_EQ(w->frequencyGrouping()->variable, &Var(*CurrentDataSet, N));
    EXPECT_EQ(w->frequency.frequencyTable[0].total, 8);

    // The class design dialog works on a copy; OK puts its classes in place.
    testsupport::OnNextModal([](QWidget* modal) {
        auto* form = qobject_cast<Tontwerpindelingsform*>(modal);
        ASSERT_NE(form, nullptr);
        form->PageControl1->setCurrentIndex(0);
        form->SpinEdit1->setValue(5);
        form->OKBtn->click();
    });
    w->Button1->click();
    EXPECT_EQ(w->frequency.Classes(), 5);
    EXPECT_EQ(int(w->frequencyGrouping()->titles.size()), 5);
}

TEST_F(FrequencyWindow, DockedClosingReportsItsPane)
{
    trecordinghost host;
    auto* panel = new QWidget(&host);
    Open();
    w->dockPanel = panel;
    w->show();
    w->okbtn->click();
    EXPECT_EQ(host.panes, std::vector<int>{6});
}

}  // namespace
}  // namespace stats
