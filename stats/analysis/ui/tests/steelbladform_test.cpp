// The stem-and-leaf tables cell by cell, and the window driven offscreen: the side-by-side box,
// the centred drawing and the outputs (printer, clipboard, refusal).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>

#include <filesystem>
#include <unistd.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "stats/analysis/ui/steelbladform.h"
#include "stats/analysis/ui/tests/windowfixture.h"
#include "stats/analysis/ui/stemleaftables.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/choice/choiceforms.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "testsupport/qtapp.h"

namespace steelbladform_test {

using namespace stats;
using namespace stats::chartdata;
namespace fs = std::filesystem;

std::string Str(const QString& s) { return codec::FromQString(s); }

std::vector<std::string> Column(const ttabel& t, size_t col)
{
    std::vector<std::string> texts;
    for (const auto& row : t.cells) texts.push_back(row.at(col).text);
    return texts;
}

std::vector<int> Aligns(const ttabel& t)
{
    std::vector<int> a;
    for (const tcel& c : t.cells.at(1)) a.push_back(c.align);
    return a;
}

// The rules as (side, col1, row1, col2, row2), all thick solid.
std::vector<std::vector<int>> Rules(const ttabel& t)
{
    std::vector<std::vector<int>> r;
    for (const tlijn& l : t.rules) {
        EXPECT_EQ(l.style, 0);
        r.push_back({l.side, l.col1, l.row1, l.col2, l.row2});
    }
    return r;
}

// Subgroup a: 3, 20, 22, 25, 27; subgroup b: 8, 21, 24.
std::unique_ptr<tsetup> TwoGroups()
{
    auto ds = DataSet();
    for (int n : {20, 22, 25, 27, 3}) AddCase(*ds, MissingReal, n, 1);
    for (int n : {21, 24, 8}) AddCase(*ds, MissingReal, n, 2);
    return ds;
}

tstemleaf Plots(tsetup& ds)
{
    tvariabele& v = Var(ds, N);
    UpdateVariableSummary(ds, v);
    tvaluelist values;
    CollectVariableValues(ds, values, v);
    return BuildStemLeaf(values, v, ds, VariableMinimum(v), VariableMaximum(v));
}

TEST(StemLeafTables, OnePlotAndAPair)
{
    // Not divided: the variable's name over the stems, leaves to the right of the rule.
    auto ds = TwoGroups();
    tstemleaf s = Plots(*ds);
    std::vector<ttabel> tables = StemLeafTables(s, "n", false);
    ASSERT_EQ(tables.size(), 1u);
    const ttabel& one = tables[0];
    EXPECT_EQ(one.colcount, 2);
    EXPECT_EQ(Column(one, 0), (std::vector<std::string>{"n", "0", "1", "2"}));
    EXPECT_EQ(Column(one, 1), (std::vector<std::string>{"", "38", "", "012457"}));
    EXPECT_EQ(Aligns(one), (std::vector<int>{1, 0}));
    EXPECT_EQ(Rules(one), (std::vector<std::vector<int>>{{3, 0, 1, 1, 1}, {1, 1, 0, 1, 3}, {0, 0, 0, 0, 3}}));
    EXPECT_TRUE(one.title.empty());
    EXPECT_TRUE(one.noframe);
    EXPECT_FALSE(one.wordframe);

    // Divided: a plot's caption beside the name; paired, the left leaves reversed against the stems.
    Divide(*ds, false);
    s = Plots(*ds);
    tables = StemLeafTables(s, "n", true);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1].cells[0][0].text, "n");
    EXPECT_EQ(tables[1].cells[0][1].text, "g: b");
    PairPlots(s);
    tables = StemLeafTables(s, "n", true);
    ASSERT_EQ(tables.size(), 1u);
    const ttabel& pair = tables[0];
    EXPECT_EQ(pair.colcount, 3);
    EXPECT_EQ(Column(pair, 0), (std::vector<std::string>{"g: a", "3", "", "7520"}));
    EXPECT_EQ(Column(pair, 1), (std::vector<std::string>{"n", "0", "1", "2"}));
    EXPECT_EQ(Column(pair, 2), (std::vector<std::string>{"g: b", "8", "", "14"}));
    EXPECT_EQ(Aligns(pair), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Rules(pair), (std::vector<std::vector<int>>{{3, 0, 1, 2, 1}, {1, 1, 0, 1, 3}, {0, 1, 0, 1, 3}}));
}

using analysistest::PdfText;

struct StemLeafWindow : analysistest::TableWindowTest<Tsteelbladform> {
    void SetUp() override
    {
        TableWindowTest::SetUp();
        CurrentDataSet = TwoGroups();
    }
    void Open()
    {
        w = std::make_unique<Tsteelbladform>();
        w->variable = &Var(*CurrentDataSet, N);
        w->maakuitvoer();
        w->prepareform();
    }
};

TEST_F(StemLeafWindow, SideBySideIsOfferedForAnEvenNumberOfPlots)
{
    Open();
    w->resize(640, 520);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(Str(w->windowTitle()), "Stem and leaf plot | " + DataSetTitle(*CurrentDataSet));
    EXPECT_FALSE(w->CheckBox1->isVisible());
    EXPECT_EQ(Str(w->CheckBox1->text()), "Side by side");
    ASSERT_EQ(w->tables.size(), 1u);
    // A narrow, short drawing: centred, two lines below the top, no scroll bars.
    w->naarcanvas();
    const int client = w->ScrollBox1->maximumViewportSize().width();
    // Measured with rules 2 wide, drawn with rules 3 wide: centred within a pixel.
    EXPECT_NEAR(w->drawx, (client - int(w->tables[0].totalwidth)) / 2, 1);
    EXPECT_EQ(w->drawy, 2 * int(w->tables[0].lineheight));
    EXPECT_EQ(w->ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->Bitmap().Width(), client);

    Divide(*CurrentDataSet, false);
    w->maakuitvoer();
    ASSERT_TRUE(w->CheckBox1->isVisible());
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->tables.size(), 2u);
    w->CheckBox1->click();
    EXPECT_TRUE(w->sidebyside);
    ASSERT_EQ(w->tables.size(), 1u);
    EXPECT_EQ(w->tables[0].cells[3][0].text, "7520");
    // Divided by g and h: a, p / b, p / b, q... three plots, no pairs.
    AddCase(*CurrentDataSet, MissingReal, 30, 2, 2);
    Divide(*CurrentDataSet, true);
    w->maakuitvoer();
    EXPECT_EQ(w->plots.plots.size(), 3u);
    EXPECT_FALSE(w->CheckBox1->isVisible());
    EXPECT_FALSE(w->sidebyside);
    EXPECT_EQ(w->tables.size(), 3u);
}

TEST_F(StemLeafWindow, OutputsToClipboardAndPrinter)
{
    Divide(*CurrentDataSet, false);
    Open();
    ASSERT_EQ(w->tables.size(), 2u);
    // The clipboard: the data-set title, then for each table an empty line and its lines.
    OutputTarget = 2;
    w->exportbestand();
    const QStringList clip = QGuiApplication::clipboard()->text().split("\r\n");
    std::vector<std::string> lines;
    for (const QString& l : clip) lines.push_back(Str(l));
    const std::vector<std::string> expected = {DataSetTitle(*CurrentDataSet), "", "", "n\tg: a", "0\t3", "1\t", "2\t0257",
                                               "", "", "n\tg: b", "0\t8", "1\t", "2\t14", ""};
    EXPECT_EQ(lines, expected);

    // The printer: one job with both tables; refused when printing is not allowed.
    const fs::path pdf = fs::temp_directory_path() / ("steelblad_" + std::to_string(::getpid()) + ".pdf");
    print::SetPdfFileName(pdf.string());
    w->exportnaarprinter();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf.string());
    EXPECT_NE(text.find("0257"), std::string::npos) << text;
    EXPECT_NE(text.find("g: b"), std::string::npos) << text;
    fs::remove(pdf);
    profile.selbol_printen = false;
    w->exportnaarprinter();
    print::SetPdfFileName("");
    EXPECT_FALSE(fs::exists(pdf));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
}

}  // namespace steelbladform_test
