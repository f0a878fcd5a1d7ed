// The bulk output of descriptive statistics and frequency tables: moving variables between the
// lists, the blocks written to a file, the combined and the per-variable tables, the clipboard,
// the one print job of the frequency tables with its pages and footer, the refusals that produce
// nothing, and how the printed tables are placed on the pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "stats/analysis/ui/bulkform.h"
#include "stats/analysis/ui/tests/bulktestdata.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/grouping.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "stats/output/tests/pdftools.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace stats;
using namespace stats::chartdata;
namespace fs = std::filesystem;
using namespace stats::bulktest;

struct BulkOutput : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    toutputforms outputs;
    tinstelobject profile;
    std::unique_ptr<TBulkForm> d;
    fs::path dir = Folder("bulk");
    std::string title;

    void SetUp() override
    {
        fs::create_directories(dir);
        CurrentProfile = &profile;
        CurrentDataSet = DataSet();
        for (int i = 0; i < 40; ++i) AddCase(*CurrentDataSet, 150 + (i * 7) % 31, i % 9, 1 + i % 2, 1 + i % 3);
        Var(*CurrentDataSet, X).description = "length in cm";
        Var(*CurrentDataSet, G).description = "group";
        title = DataSetTitle(*CurrentDataSet);
        OutputTarget = 0;
        OutputFileName.clear();
    }
    void TearDown() override
    {
        d.reset();
        OutputTextFile.Close();
        OutputFileName.clear();
        OutputTarget = 0;
        PrintUserName.clear();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
        fs::remove_all(dir);
    }
    void Open(int mode)
    {
        d = std::make_unique<TBulkForm>();
        d->prepareform(mode);
    }
    void Select(std::initializer_list<const char*> names)
    {
        d->SrcList->clearSelection();
        for (int i = 0; i < d->SrcList->count(); ++i)
            for (const char* n : names)
                if (d->SrcList->item(i)->text() == n) d->SrcList->item(i)->setSelected(true);
    }
    // The variables moved one at a time, so that they stand in this order.
    void Choose(std::initializer_list<const char*> names)
    {
        for (const char* n : names) {
            Select({n});
            d->IncludeBtn->click();
        }
    }
    void Target(int i) { d->RadioGroup1Items[i]->click(); }
    // Runs with the file target into dir/name, choosing the file in the chooser.
    fs::path RunToFile(const char* name)
    {
        Target(1);
        const fs::path file = dir / name;
        testsupport::OnNextModal([file](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr);
            fd->selectFile(QString::fromStdString(file.string()));
            static_cast<QDialog*>(fd)->accept();
        });
        d->OKBtn->click();
        return file;
    }
};

TEST_F(BulkOutput, VariablesMoveBetweenTheLists)
{
    Open(0);
    EXPECT_EQ(d->windowTitle().toStdString(), "Descriptive statistics bulk output");
    EXPECT_EQ(d->Notebook1->currentIndex(), 0);
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"x", "n", "g", "h"}));
    EXPECT_FALSE(d->OKBtn->isEnabled());
    EXPECT_FALSE(d->ExcludeBtn->isEnabled());
    EXPECT_TRUE(d->checkbox5->isVisibleTo(d.get()));
    for (QCheckBox* b : {d->CheckBox1, d->CheckBox2, d->checkbox5}) EXPECT_FALSE(b->isChecked());

    // Several at once arrive last first; the item now at the first position is selected.
    Select({"x", "n", "g"});
    d->IncludeBtn->click();
    EXPECT_EQ(Names(d->Selection()), (std::vector<std::string>{"g", "n", "x"}));
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"h"}));
    EXPECT_TRUE(d->SrcList->item(0)->isSelected());
    EXPECT_TRUE(d->OKBtn->isEnabled());
    // The descriptions of the current items.
    d->DstList->setCurrentRow(2);
    EXPECT_EQ(d->Label2->text().toStdString(), "length in cm");
    EXPECT_EQ(d->Label1->text().toStdString(), "");

    d->ExAllBtn->click();
    EXPECT_TRUE(d->Selection().empty());
    EXPECT_FALSE(d->OKBtn->isEnabled());
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"h", "g", "n", "x"}));
    d->Button3->click();
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"x", "n", "g", "h"}));
    d->IncAllBtn->click();
    EXPECT_EQ(Names(d->Selection()), (std::vector<std::string>{"x", "n", "g", "h"}));
    EXPECT_FALSE(d->IncludeBtn->isEnabled());
    d->DstList->clearSelection();
    d->DstList->item(1)->setSelected(true);
    d->ExcludeBtn->click();
    EXPECT_EQ(Names(d->Selection()), (std::vector<std::string>{"x", "g", "h"}));
    EXPECT_TRUE(d->DstList->item(1)->isSelected());
    d->Button4->click();
    EXPECT_EQ(Names(d->Selection()), (std::vector<std::string>{"g", "h", "x"}));

    // Frequency tables: their own page; divided, no comments option.
    Divide(*CurrentDataSet, false);
    Open(1);
    EXPECT_EQ(d->windowTitle().toStdString(), "Frequency-table bulk output");
    EXPECT_EQ(d->Notebook1->currentIndex(), 1);
    EXPECT_FALSE(d->checkbox5->isVisibleTo(d.get()));
}

// A frequency table counts by class and holds 1000: a labels variable of more labels (an id column
// taken as labels) is not offered for it, where the run threw out of the dialog at that table;
// its descriptive statistics are.
TEST_F(BulkOutput, FrequencyTablesLeaveOutALabelsVariableOfMoreClassesThanACountHolds)
{
    tvariabele& h = Var(*CurrentDataSet, H);
    for (int i = h.labels().Count() + 1; i <= 1001; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = "id " + std::to_string(i);
        h.labels().Add(std::move(l));
    }
    Open(0);
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"x", "n", "g", "h"}));
    Open(1);
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"x", "n", "g"}));
    h.labels().Delete(1000);
    Open(1);
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"x", "n", "g", "h"}));
}

TEST_F(BulkOutput, FrequencyTablesToAFileOneBlockEachClosedOnce)
{
    Open(1);
    Choose({"x", "n", "g"});
    d->checkbox5->setChecked(true);
    d->CheckBox3->setChecked(true);
    // Cancelling the file chooser: nothing runs, the dialog stays.
    Target(1);
    testsupport::OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    d->OKBtn->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(OutputFileName.empty());

    const fs::path file = RunToFile("freq.txt");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(OutputTextFile.IsOpen());
    EXPECT_EQ(OutputTarget, 1);
    const std::vector<std::string> lines = FileLines(file);
    std::vector<size_t> at;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title) at.push_back(i);
    ASSERT_EQ(at.size(), 3u);
    // A description line where the variable has one, then an empty line and the table (its
    // header row names the variable).
    EXPECT_EQ(lines[at[0] + 1], "x\tlength in cm");
    EXPECT_EQ(lines[at[0] + 2], "");
    EXPECT_EQ(lines[at[0] + 3].substr(0, 8), "x\tFreq.\t");
    EXPECT_EQ(lines[at[1] + 1], "");
    EXPECT_EQ(lines[at[1] + 2].substr(0, 2), "n\t");
    EXPECT_EQ(lines[at[2] + 1], "g\tgroup");
    EXPECT_EQ(lines[at[2] + 3], "g\tFreq.\t%");
    for (size_t i : at) EXPECT_EQ(lines[i - 1], "");
    EXPECT_EQ(lines.back(), "");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(BulkOutput, DescriptiveStatisticsOneCombinedTableOrOnePerVariableWhenDivided)
{
    Open(0);
    Choose({"x", "n", "g"});
    d->checkbox5->setChecked(true);
    std::vector<std::string> lines = FileLines(RunToFile("desc.txt"));
    std::vector<size_t> at;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title) at.push_back(i);
    ASSERT_EQ(at.size(), 1u);
    // Before the one table a line for each chosen variable that has a description, in order.
    ASSERT_GT(lines.size(), at[0] + 4);
    EXPECT_EQ(lines[at[0] + 1], "x\tlength in cm");
    EXPECT_EQ(lines[at[0] + 2], "g\tgroup");
    EXPECT_EQ(lines[at[0] + 3], "");
    EXPECT_EQ(lines[at[0] + 4], "Variable\tx\tn\tg");

    // Divided by g: a table per variable, a column per subgroup.
    OutputTextFile.Close();
    OutputFileName.clear();
    Divide(*CurrentDataSet, false);
    title = DataSetTitle(*CurrentDataSet);
    Open(0);
    Choose({"x", "n", "g"});
    lines = FileLines(RunToFile("divided.txt"));
    std::vector<std::string> heads;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title) {
            ASSERT_GT(lines.size(), i + 2);
            heads.push_back(lines[i + 2]);
        }
    EXPECT_EQ(heads, (std::vector<std::string>{"g\ta\tb", "g\ta\tb", "g\ta\tb"}));
}

TEST_F(BulkOutput, TheClipboardKeepsTheLastTable)
{
    Open(1);
    Choose({"g", "x"});
    Target(2);
    d->OKBtn->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const QStringList clip = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(clip.size(), 3);
    EXPECT_EQ(codec::FromQString(clip[0]), title);
    EXPECT_EQ(codec::FromQString(clip[2]).substr(0, 2), "x\t");
}

TEST_F(BulkOutput, FrequencyTablesPrintInOneJobPageByPageWithTheUsersName)
{
    // Tables of 40 classes: two do not fit on one page.
    for (int v : {X, N}) {
        tindeling& g = *Var(*CurrentDataSet, v).grouping;
        g.division = 0;
        g.fixed.count = 40;
        g.fixed.start = v == X ? 150 : 0;
        g.fixed.width = 1;
    }
    PrintUserName = "Ann";
    Open(1);
    Choose({"x", "n", "g"});
    Target(0);
    const fs::path pdf = dir / "freq.pdf";
    print::SetPdfFileName(pdf.string());
    d->OKBtn->click();
    print::SetPdfFileName("");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(PdfPageCount(pdf.string()), 2);
    // x alone on page 1; n at the top of page 2 with g below it; the name at every page's foot.
    std::map<int, std::vector<tpdfword>> heads, names;
    for (const tpdfword& w : PdfWords(pdf.string())) {
        if (w.text == "x" || w.text == "n" || w.text == "g") heads[w.page].push_back(w);
        if (w.text == "Ann") names[w.page].push_back(w);
    }
    ASSERT_EQ(heads[1].size(), 1u);
    EXPECT_EQ(heads[1][0].text, "x");
    ASSERT_EQ(heads[2].size(), 2u);
    EXPECT_EQ(heads[2][0].text, "n");
    EXPECT_EQ(heads[2][1].text, "g");
    // The first table starts 3·h below the top, the one on the new page at the very top.
    EXPECT_GT(heads[1][0].y, heads[2][0].y + 5);
    EXPECT_GT(heads[2][1].y, heads[2][0].y + 200);
    for (int page : {1, 2}) {
        ASSERT_EQ(names[page].size(), 1u) << page;
        EXPECT_GT(names[page][0].y, 700);
    }
}

TEST_F(BulkOutput, PrintingForbiddenProducesNothing)
{
    profile.selbol_printen = false;
    const fs::path pdf = dir / "none.pdf";
    print::SetPdfFileName(pdf.string());
    for (int mode : {0, 1}) {
        Open(mode);
        Choose({"x"});
        Target(0);
        d->OKBtn->click();
        EXPECT_NE(d->result(), QDialog::Accepted) << mode;
    }
    print::SetPdfFileName("");
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const auto& m : sink.messages) EXPECT_EQ(m.text, "Printing not allowed");
    EXPECT_FALSE(fs::exists(pdf));
}

// Run by hand with SHOT_DIR set: both dialogs with a selection made.
TEST_F(BulkOutput, DISABLED_Screenshots)
{
    const char* dir = std::getenv("SHOT_DIR");
    ASSERT_NE(dir, nullptr);
    for (int mode : {0, 1}) {
        Open(mode);
        Choose({"x", "g"});
        d->show();
        d->DstList->setCurrentRow(0);
        QApplication::processEvents();
        d->grab().save(QString::fromStdString(std::string(dir) + (mode == 0 ? "/bulk-descriptive.png" : "/bulk-frequency.png")));
    }
    // The frequency tables of every variable printed, to look at the pages.
    PrintUserName = "Ann";
    Open(1);
    d->IncAllBtn->click();
    d->CheckBox3->setChecked(true);
    Target(0);
    print::SetPdfFileName(std::string(dir) + "/bulk-frequency-print.pdf");
    d->OKBtn->click();
    print::SetPdfFileName("");
}

TEST(TablePager, FirstTableThreeHBelowTheTopANewPageAtTheTop)
{
    struct tstep {
        int height;
        int top;
        bool newpage;
    };
    // Page 1000 high, h = 10: a table fits while its bottom stays at or above 980.
    const std::vector<std::vector<tstep>> runs = {
        {{300, 30, false}, {300, 360, false}, {300, 0, true}, {300, 330, false}},
        {{950, 30, false}, {10, 0, true}},
        // Too tall for any page: drawn where it is rather than after an empty page.
        {{2000, 30, false}, {2000, 0, true}},
    };
    for (const auto& run : runs) {
        ttablepager pager(1000, 10);
        for (const tstep& s : run) {
            bool newpage = false;
            EXPECT_EQ(pager.Place(s.height, newpage), s.top) << s.height;
            EXPECT_EQ(newpage, s.newpage) << s.height;
        }
    }
}

}  // namespace
