// The bulk contingency dialog: its lists, the order of the pairs, the file, clipboard and printer
// runs, and the refusals that produce nothing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "stats/analysis/tests/contingencydata.h"
#include "stats/analysis/ui/tests/bulktestdata.h"
#include "stats/analysis/ui/tweebulkform.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace stats;
using namespace stats::contingencydata;
namespace fs = std::filesystem;
using namespace stats::bulktest;

struct BulkContingency : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    toutputforms outputs;
    tinstelobject profile;
    std::unique_ptr<Ttweebulkform> d;
    fs::path dir = Folder("tweebulk");

    void SetUp() override
    {
        fs::create_directories(dir);
        CurrentProfile = &profile;
        CurrentDataSet = DataSet(2, 2);
        AddTable(*CurrentDataSet, {{1, 2}, {3, 4}}, 1, 2);
        OutputTarget = 0;
        OutputFileName.clear();
        d = std::make_unique<Ttweebulkform>();
        d->prepareform();
    }
    void TearDown() override
    {
        d.reset();
        OutputTextFile.Close();
        OutputFileName.clear();
        OutputTarget = 0;
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
        fs::remove_all(dir);
    }
    void Select(std::initializer_list<const char*> names)
    {
        d->SrcList->clearSelection();
        for (int i = 0; i < d->SrcList->count(); ++i)
            for (const char* n : names)
                if (d->SrcList->item(i)->text() == n) d->SrcList->item(i)->setSelected(true);
    }
    // Rows A and S against columns B, S and T (added in source order).
    void ChooseTwoByThree()
    {
        Select({"A", "S"});
        d->IncludeBtn->click();
        Select({"B", "T", "S"});
        d->SpeedButton1->click();
    }
    void Target(int i) { d->LMDRadioGroup1Items[i]->click(); }
};

TEST_F(BulkContingency, ListsKeepOneEntryPerVariable)
{
    EXPECT_EQ(d->windowTitle().toStdString(), "Contingency table bulk output");
    // Variables with values: the answer set M has none.
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"A", "B", "S", "T", "R"}));
    EXPECT_FALSE(d->OKBtn->isEnabled());
    EXPECT_TRUE(d->RadioGroup1->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Panel2->isVisibleTo(d.get()));
    Select({"B", "A"});
    d->IncludeBtn->click();
    d->IncludeBtn->click();  // again: nothing added
    EXPECT_EQ(Names(d->Rows()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d->Sources().size(), 5u);  // the source list keeps its items
    EXPECT_FALSE(d->OKBtn->isEnabled());
    d->SpeedButton2->click();
    EXPECT_EQ(Names(d->Columns()), Names(d->Sources()));
    EXPECT_TRUE(d->OKBtn->isEnabled());
    // "<" removes the selected entry and selects the one now in its place.
    d->DstList->item(0)->setSelected(true);
    d->ExcludeBtn->click();
    EXPECT_EQ(Names(d->Rows()), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(d->DstList->item(0)->isSelected());
    d->SpeedButton4->click();
    EXPECT_TRUE(d->Columns().empty());
    EXPECT_FALSE(d->OKBtn->isEnabled());
    EXPECT_FALSE(d->SpeedButton3->isEnabled());
    // Alphabetic, then the data set's order again.
    d->Button4->click();
    EXPECT_EQ(d->SrcList->item(0)->text().toStdString(), "A");
    EXPECT_EQ(d->SrcList->item(2)->text().toStdString(), "R");
    d->Button3->click();
    EXPECT_EQ(Names(d->Sources()), (std::vector<std::string>{"A", "B", "S", "T", "R"}));
}

TEST_F(BulkContingency, SixPairsToAFileClosedOnceAndToTheClipboard)
{
    ChooseTwoByThree();
    Target(1);
    EXPECT_EQ(OutputTarget, 1);
    // Cancelling the file chooser: nothing runs, the dialog stays.
    testsupport::OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    d->OKBtn->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(OutputFileName.empty());

    const fs::path file = dir / "bulk.txt";
    testsupport::OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(fd)->accept();
    });
    d->OKBtn->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(OutputTextFile.IsOpen());
    const std::vector<std::string> lines = FileLines(file);
    const std::string title = DataSetTitle(*CurrentDataSet);
    // Each block: blank, the data-set title, empty, the (empty) title line, the rows, blank.
    std::vector<std::string> headings;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title) {
            ASSERT_GE(i, 1u);
            EXPECT_EQ(lines[i - 1], "");
            ASSERT_LT(i + 4, lines.size());
            EXPECT_EQ(lines[i + 1], "");
            EXPECT_EQ(lines[i + 2], "");
            headings.push_back(lines[i + 4].substr(0, lines[i + 4].find("\tTotal")));
        }
    EXPECT_EQ(headings, (std::vector<std::string>{"A\tb1\tb2", "A\ts1\ts2", "A\tt1\tt2", "S\tb1\tb2", "S\ts1\ts2",
                                                  "S\tt1\tt2"}));
    EXPECT_EQ(lines.back(), "");
    EXPECT_TRUE(sink.messages.empty());

    // The clipboard: the last table remains.
    d = std::make_unique<Ttweebulkform>();
    d->prepareform();
    ChooseTwoByThree();
    Target(2);
    d->OKBtn->click();
    const QStringList clip = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(clip.size(), 5);
    EXPECT_EQ(codec::FromQString(clip[3]), "\tT\t\t");
    EXPECT_EQ(codec::FromQString(clip[4]).substr(0, 7), "S\tt1\tt2");
}

TEST_F(BulkContingency, PrintsOrIsRefusedWithoutProducingAnything)
{
    ChooseTwoByThree();
    Target(0);
    const fs::path pdf = dir / "bulk.pdf";
    print::SetPdfFileName(pdf.string());
    profile.selbol_printen = false;
    d->OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_NE(d->result(), QDialog::Accepted);
    // Allowed: the run goes through and prints.
    profile.selbol_printen = true;
    d->OKBtn->click();
    print::SetPdfFileName("");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_TRUE(fs::exists(pdf));
}

}  // namespace
