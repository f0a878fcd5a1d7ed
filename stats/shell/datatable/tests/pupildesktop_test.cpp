// The data table and the windows of its menus on a pupil's Dutch desktop: the numbers show with
// the desktop's decimal comma, typed and edited numbers read with a comma or a point, and what
// goes into files keeps its values on a desktop of either separator.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <algorithm>
#include <vector>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/office/office.h"
#include "platform/office/zipfiles.h"
#include "platform/shell/shell.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/app/tests/pupildesktop.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "stats/output/outputforms.h"
#include "stats/output/woordform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/onnext.h"
#include "stats/shell/datatable/tests/tablewindow.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
namespace fs = std::filesystem;

namespace {

std::string S(const QString& s) { return codec::FromQString(s); }

std::string ReadAll(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

// A data set of one length with one decimal: 3.5, 12.25, 0.5 and 2.
struct PupilDesktop : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    toutputforms outputs;
    tinstelobject profile;
    std::unique_ptr<Tppnform> w;
    widgets::TDrawGrid* grid = nullptr;
    fs::path dir = fs::temp_directory_path() / ("pupildesktop" + std::to_string(getpid()));

    void SetUp() override {
        fs::create_directories(dir);
        CurrentProfile = &profile;
        CurrentDataSet = Make();
    }
    void TearDown() override {
        w.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
        fs::remove_all(dir);
    }
    static std::unique_ptr<tsetup> Make() {
        auto ds = NewDataSet();
        auto length = tvariabele::Create("length", KindReal);
        length->decimals = 1;
        ds->variables->Add(std::move(length));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        const extended lengths[] = {3.5L, 12.25L, 0.5L, 2};
        for (int i = 0; i < 4; ++i) {
            tpersoon& c = AddCase(*ds);
            tgegrecord h;
            h.realvalue = lengths[i];
            SetCaseValue(*ds, (*ds->variables)[0], c, h);
        }
        ds->changed = false;
        return ds;
    }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }
    extended RealAt(int c) { return CaseReal(Var(0), (*CurrentDataSet->cases)[c]); }
    void Open() {
        w = OpenDataTable();
        grid = w->findChild<widgets::TDrawGrid*>(QStringLiteral("DrawGrid1"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
    }
    void Trigger(const char* name) {
        if (auto* a = w->findChild<QAction*>(QString::fromLatin1(name))) {
            ASSERT_TRUE(a->isEnabled()) << name;
            a->trigger();
        } else {
            auto* b = w->findChild<QToolButton*>(QString::fromLatin1(name));
            ASSERT_NE(b, nullptr) << name;
            b->click();
        }
        QApplication::processEvents();
    }
    // The lengths column as Ctrl+C puts it on the clipboard: the texts the table shows.
    QString CopiedLengths() {
        grid->HideEditor();
        grid->SetSelection({1, 1, 1, 4});
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    static void ChooseFile(const std::string& path) {
        testsupport::OnNextModal([path](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            d->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(d)->accept();
        });
    }
};

// The table shows the lengths with a comma; a shown value edited in its cell and a value typed
// with either separator are read as the pupil means them, and the table shows them with a comma.
TEST_F(PupilDesktop, TheTableShowsADecimalCommaAndReadsWhatItShowsBack) {
    tpupildesktop dutch("nl_NL.UTF-8");
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    Open();
    EXPECT_EQ(CopiedLengths(), QStringLiteral("3,5\r\n12,3\r\n0,5\r\n2,0\r\n"));
    // The editor opens on what the cell shows, and a digit typed after it goes on from there.
    ASSERT_TRUE(grid->FocusCell(1, 1));
    grid->ShowEditor();
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("3,5"));
    grid->InplaceEditor()->end(false);
    QTest::keyClicks(grid->InplaceEditor(), "5");
    EXPECT_EQ(RealAt(0), 3.55L);
    struct Case {
        int row;
        const char* keys;
        extended value;
    };
    for (const Case& c : {Case{2, "7,25", 7.25L}, Case{3, "0.75", 0.75L}, Case{4, "-1,5", -1.5L}}) {
        SCOPED_TRACE(c.keys);
        grid->HideEditor();
        ASSERT_TRUE(grid->FocusCell(1, c.row));
        QTest::keyClicks(grid, c.keys);
        EXPECT_EQ(RealAt(c.row - 1), c.value);
    }
    EXPECT_EQ(CopiedLengths(), QStringLiteral("3,6\r\n7,3\r\n0,8\r\n-1,5\r\n"));
}

// The descriptive statistics opened from the menu write their mean with a comma, the frequency
// table its classes.
TEST_F(PupilDesktop, TheDescriptiveAndFrequencyTablesShowADecimalComma) {
    tpupildesktop dutch("nl_NL.UTF-8");
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    Open();
    std::vector<std::string> rows;
    OnNext<Tbesstaform>([&](Tbesstaform& f) {
        for (int r = 0; r < f.DrawGrid1->RowCount(); ++r) {
            std::string label, value;
            bool islabel = false;
            f.haalwaarde(0, r, label, islabel);
            f.haalwaarde(1, r, value, islabel);
            rows.push_back(label + "=" + value);
        }
        f.done(0);
    });
    Trigger("Descriptivestatistics1");
    for (const char* row : {"Mean=4,56", "Median=2,75", "Maximum=12,3", "SD sample=5,269"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row << " in " << testing::PrintToString(rows);
    w.reset();

    // Classes of 2.5 from 0: [0, 2.5) holds 0.5 and 2, [2.5, 5) holds 3.5, [10, 12.5) 12.25.
    UpdateVariableSummary(*CurrentDataSet, Var(0));
    auto g = tindeling::CreateCopy(*Var(0).grouping);
    g->variable = &Var(0);
    g->division = 0;
    g->fixed.count = 5;
    g->fixed.start = 0;
    g->fixed.width = 2.5L;
    PrepareGrouping(*g);
    ApplyDivision(*CurrentDataSet, std::move(g), nullptr);
    Open();
    std::string copied;
    OnNext<Tshowfrekform>([&](Tshowfrekform& f) {
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
        copied = S(QGuiApplication::clipboard()->text());
        f.done(0);
    });
    Trigger("Frequencytable1");
    EXPECT_NE(copied.find(" 0,0 -  2,4\t 2,5 -  4,9\t"), std::string::npos) << copied;
    EXPECT_NE(copied.find("\n10,0 - 11,9\t"), std::string::npos) << copied;
    EXPECT_FALSE(std::regex_search(copied, std::regex("[0-9][.][0-9]"))) << copied;
}

// A data set saved on a Dutch desktop opens on an English one with the same values, shown with a
// point, and the other way round.
TEST_F(PupilDesktop, ADataSetSavedOnOneDesktopOpensWithTheSameValuesOnTheOther) {
    struct Case {
        const char* saved;
        const char* opened;
        QString shown;
    };
    const Case cases[] = {
        {"nl_NL.UTF-8", "C", QStringLiteral("3.5\r\n12.3\r\n0.5\r\n2.0\r\n")},
        {"C", "nl_NL.UTF-8", QStringLiteral("3,5\r\n12,3\r\n0,5\r\n2,0\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " to " + c.opened);
        const std::string path = (dir / (std::string(c.saved) + ".tbn")).string();
        {
            tpupildesktop saving(c.saved);
            if (!saving.Active()) GTEST_SKIP() << saving.Missing();
            CurrentDataSet = Make();
            Open();
            ChooseFile(path);
            Trigger("SaveAs1");
            ASSERT_TRUE(fs::is_regular_file(path));
            w.reset();
        }
        tpupildesktop opening(c.opened);
        if (!opening.Active()) GTEST_SKIP() << opening.Missing();
        CurrentDataSet = NewDataSet();
        Open();
        ChooseFile(path);
        Trigger("Openfile1");
        ASSERT_EQ(CurrentDataSet->cases->Count(), 4);
        EXPECT_EQ(RealAt(0), 3.5L);
        EXPECT_EQ(RealAt(1), 12.25L);
        EXPECT_EQ(CopiedLengths(), c.shown);
        w.reset();
    }
}

// The workbook the Excel button writes on a Dutch desktop holds its numbers with a point, as every
// spreadsheet reads them.
TEST_F(PupilDesktop, TheWorkbookOfTheExcelButtonKeepsThePoint) {
    tpupildesktop dutch("nl_NL.UTF-8");
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    office::SetOutputFolder(dir.string());
    const office::tapplicationcheck check = office::SetApplicationCheck([](const std::string&) { return true; });
    shell::trecordingopener opener;
    Open();
    Trigger("ExcelButton1");
    const std::string bytes = ReadAll(woordForm().WorkbookFile());
    const office::tzipreader zip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::string sheet = zip.Read("xl/worksheets/sheet1.xml", 1 << 24).value_or("");
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");
    EXPECT_NE(sheet.find("<v>3.5</v>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<v>12.25</v>"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("3,5"), std::string::npos) << sheet;
}

}  // namespace
