// The contingency-table window driven offscreen through its controls and menus, its drawing, the
// table lent to the table-and-tree window, and its outputs, also from a window never shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <filesystem>
#include <unistd.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/office/office.h"
#include "platform/office/worddocument.h"
#include "platform/print/print.h"
#include "platform/shell/shell.h"
#include "stats/analysis/tests/contingencydata.h"
#include "stats/analysis/twowaytable.h"
#include "stats/analysis/ui/showkruisform.h"
#include "stats/analysis/ui/tests/windowfixture.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/tweevarform.h"
#include "stats/modules/trees/ui/lptoelichtingsform.h"
#include "stats/modules/trees/ui/readonlytabletree.h"
#include "stats/modules/trees/ui/tabelboomform.h"
#include "stats/output/outputforms.h"
#include "stats/output/richviewform.h"
#include "stats/output/tests/pdftools.h"
#include "stats/output/woordform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace stats;
using namespace stats::contingencydata;
namespace fs = std::filesystem;

// Gives the single-byte text the expected literals are written in, where the e with an acute
// accent in Cramér is the one byte E9.
std::string Str(const QString& s) { return codec::FromQString(s); }

using analysistest::PdfText;

// SetUp leaves an undivided 2 by 2 table of 100 cases. Open builds the window and its output
// without showing it, and Show adds what needs a real size on screen. Tests of the hidden window
// leave out Show, and tests with other data replace or extend the data set before Open.
struct ContingencyWindow : analysistest::TableWindowTest<Tshowkruisform> {
    void SetUp() override
    {
        TableWindowTest::SetUp();
        RegisterReadOnlyTableTree();
        CurrentDataSet = DataSet(2, 2);
        // The rows sum to 30 and 70, the columns to 40 and 60. The percentages and the chi-square
        // in the tests below are worked out from these counts.
        AddTable(*CurrentDataSet, {{10, 20}, {30, 40}}, 1);
    }
    tsetup& ds() { return *CurrentDataSet; }
    void Open(int row = A, int column = B)
    {
        // The order matters: the variables are set first, then prepareform brings the controls in
        // line with the data set and profile, and maakuitvoer makes the tables from both.
        w = std::make_unique<Tshowkruisform>();
        w->SetVariables(Var(ds(), row), Var(ds(), column));
        w->prepareform();
        w->maakuitvoer();
    }
    void Show()
    {
        // The fixed size and the processed events settle the width of the scroll area before
        // naarcanvas draws, since the table is centred in that width.
        w->resize(900, 600);
        w->show();
        QApplication::processEvents();
        w->naarcanvas();
    }
    // The object names are the group's name, an underscore and the button's number counted from 0.
    // That number is also the index of the matching entry in InhoudItems or TabellenItems.
    QRadioButton* Radio(const char* name) { return w->findChild<QRadioButton*>(name); }
};

TEST_F(ContingencyWindow, UndividedContentAndTheChiSquareBox) {
    Open();
    Show();
    EXPECT_EQ(Str(w->windowTitle()), "Contingency table | " + DataSetTitle(ds()));
    // A QMenu is itself visible only while it is popped up, so whether it is offered in the menu
    // bar is read from its action.
    EXPECT_TRUE(w->Inhoud1->menuAction()->isVisible());
    EXPECT_TRUE(w->RadioGroup1->isVisible());
    EXPECT_FALSE(w->Tabellen1->menuAction()->isVisible());
    EXPECT_FALSE(w->Panel2->isVisible());
    EXPECT_TRUE(w->Button6->isEnabled());
    EXPECT_FALSE(w->CheckBox1->isEnabled());
    // The box starts unchecked: no lines until it is ticked, then the four lines of the test.
    ASSERT_TRUE(w->CheckBox2->isVisible());
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_TRUE(w->resultlines.empty());
    w->CheckBox2->click();
    // Entry 0 precedes the lines of the test, which take entries 1 to 4: chi-square, degrees of
    // freedom, p-value and Cramér's V.
    ASSERT_EQ(w->resultlines.size(), 5u);
    // The expected counts are 12, 18, 28 and 42, and each observed count is 2 away from its own:
    // 4/12 + 4/18 + 4/28 + 4/42 = 0.7937. V is the square root of 0.7937 / 100, which is 0.0891.
    EXPECT_EQ(w->resultlines[1], "Chi-square = 0.7937");
    EXPECT_EQ(w->resultlines[4], "Cram\xE9r's V = 0.0891");
    // The menu item and the box share one state, so triggering the item takes the tick and the
    // lines away again.
    w->Chikwadraat1->trigger();
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_TRUE(w->resultlines.empty());
    // Content by the radio group and by the menu.
    Radio("RadioGroup1_1")->click();
    EXPECT_EQ(w->kruis.cellcontent, ccRowPercentages);
    // Two heading rows and one label column come before the counts, so this cell is a1 by b1: 10
    // of the 30 in its row. The fourth choice below divides by all 100 cases and gives 10.00 %.
    EXPECT_EQ(w->tables[0].cells[2][1].text, "33.33 %");
    w->InhoudItems[3]->trigger();
    EXPECT_TRUE(Radio("RadioGroup1_3")->isChecked());
    EXPECT_EQ(w->tables[0].cells[2][1].text, "10.00 %");
    // Without the profile's switch the box and its menu item are not offered.
    profile.selbol_sim_chikwadraat = false;
    // prepareform reads the profile again, so a switch changed while the window is open takes
    // effect only after this call.
    w->prepareform();
    EXPECT_TRUE(w->CheckBox2->isHidden());
    EXPECT_FALSE(w->Chikwadraat1->isVisible());
}

// A real variable whose stored division makes no classes (a width of 0, as another writer
// stored it) is counted in the classes the bar chart proposes, not left at "Total 0".
TEST_F(ContingencyWindow, AStoredDivisionWithoutClassesCountsInTheProposedClasses) {
    CurrentDataSet = DataSet(2, 2);
    for (extended x : {149.0L, 160.5L, 171.0L, 180.0L, 188.5L, 195.5L})
        AddCases(ds(), 1, 1, 1, 1, 1, "", x);
    // A reference to the variable's own grouping, not a copy, so the last check can see whether
    // the window wrote into it.
    tindeling& g = *Var(ds(), R).grouping;
    g.division = 0;
    g.fixed.count = 2;
    g.fixed.start = 100;
    g.fixed.width = 0;
    Open(A, R);
    ASSERT_GT(w->kruis.ColumnClasses(), 1);
    ASSERT_FALSE(w->tables.empty());
    // Collected only to show the whole table when the check on the total fails.
    std::string cells;
    for (const auto& row : w->tables[0].cells) {
        for (const auto& cell : row) cells += cell.text + "|";
        cells += "\n";
    }
    // The last cell of the last row is the grand total. It is 6 only when each of the six values,
    // from 149 to 195.5, fell into a proposed class.
    EXPECT_EQ(w->tables[0].cells.back().back().text, "6") << cells;
    EXPECT_EQ(g.fixed.width, 0) << "the variable's own division is left as it is";
}

TEST_F(ContingencyWindow, ADividedDataSetOffersTheLayoutsAndSubtotals) {
    AddTable(ds(), {{1, 2}, {3, 4}}, 2);
    Divide(ds(), false);
    Open();
    // Ticked in advance to show that a divided data set gives no test lines even when the box is
    // checked.
    w->CheckBox2->setChecked(true);
    Show();
    EXPECT_FALSE(w->Inhoud1->menuAction()->isVisible());
    EXPECT_FALSE(w->RadioGroup1->isVisible());
    EXPECT_TRUE(w->Tabellen1->menuAction()->isVisible());
    EXPECT_TRUE(w->Panel2->isVisible());
    EXPECT_FALSE(w->Button6->isEnabled());
    EXPECT_FALSE(w->CheckBox2->isVisible());
    EXPECT_TRUE(w->resultlines.empty());
    EXPECT_EQ(w->tables.size(), 2u);
    // "Tables separately" leaves "Subtotals" disabled; "Rows divided" enables it.
    EXPECT_FALSE(w->CheckBox1->isEnabled());
    Radio("RadioGroup2_1")->click();
    EXPECT_TRUE(w->CheckBox1->isEnabled());
    EXPECT_TRUE(w->Subtotalen1->isEnabled());
    w->CheckBox1->click();
    ASSERT_EQ(w->tables.size(), 1u);
    // Two heading rows, then a1, a2 and a subtotal for each of the two classes, then the total: 2
    // + 2 * 3 + 1 = 9. The first subtotal is therefore row 4.
    EXPECT_EQ(w->tables[0].rowcount, 9u);
    EXPECT_EQ(w->tables[0].cells[4][1].text, "Subtotal");
    // The menu's "Columns divided", then back to separate tables: the check mark stays.
    w->TabellenItems[2]->trigger();
    EXPECT_TRUE(Radio("RadioGroup2_2")->isChecked());
    // For each of the two classes the columns b1, b2 and a subtotal, plus the label column and the
    // total: 8.
    EXPECT_EQ(w->tables[0].colcount, 2 * 3 + 2);
    w->TabellenItems[0]->trigger();
    EXPECT_FALSE(w->CheckBox1->isEnabled());
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->tables.size(), 2u);
    EXPECT_TRUE(w->resultlines.empty());
}

TEST_F(ContingencyWindow, ClassButtonsFollowTheKindsAndANarrowTableIsCentred) {
    Open(A, R);
    Show();
    EXPECT_TRUE(w->button4->isHidden());
    EXPECT_FALSE(w->Rijklassen1->isVisible());
    EXPECT_FALSE(w->button3->isHidden());
    EXPECT_EQ(Str(w->button3->text()), "Classes\nR");
    EXPECT_TRUE(w->Kolomklassen1->isVisible());
    EXPECT_EQ(Str(w->Kolomklassen1->text()), "Classes R");

    // maximumViewportSize gives the area as if there were no scroll bars, so the width does not
    // depend on whether one is showing.
    const int client = w->ScrollBox1->maximumViewportSize().width();
    const int width = w->tables[0].totalwidth;
    ASSERT_LT(width, client);
    // The space left over is halved in whole pixels: a client width of 880 and a table of 301
    // would start it at 289.
    EXPECT_EQ(w->drawx, (client - width) / 2);
    EXPECT_GT(w->drawx, 0);
    EXPECT_EQ(w->Bitmap().Width(), client);
    // Nothing is drawn left of the table; its text is.
    const QImage& picture = w->Bitmap().Image();
    int darkleft = 0, darkinside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > 128) continue;
            // The column just before drawx counts as inside, which leaves room for a border line
            // drawn one pixel to the left.
            if (x < w->drawx - 1) ++darkleft;
            else if (x < w->drawx + width) ++darkinside;
        }
    EXPECT_EQ(darkleft, 0);
    // Without this a blank picture would pass the check on the left side.
    EXPECT_GT(darkinside, 50);
    EXPECT_EQ(w->ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ContingencyWindow, VariablesKeepTheClassesOfAnUnchangedVariableAndTheTitleIsAsked) {
    Open(A, B);
    Show();
    // Kept only to compare addresses. A column grouping built anew for the same variable would
    // have other contents to lose, such as classes the user chose, and would show as another
    // address.
    const tindeling* column = w->colgrouping().get();
    // The checks in the handler run only if a dialog opens, so the flag is tested after the click
    // to prove that they ran.
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* modal) {
        auto* d = qobject_cast<Ttweevarform*>(modal);
        ASSERT_NE(d, nullptr);
        asked = true;
        EXPECT_EQ(Str(d->windowTitle()), "Contingency table");
        EXPECT_EQ(d->FirstVariable(), &Var(ds(), A));
        EXPECT_EQ(d->SecondVariable(), &Var(ds(), B));
        d->SetFirstVariable(&Var(ds(), S));
        // The dialog's controls are brought up to date with the new first variable before OK is
        // clicked, since OK takes the choice from the dialog.
        d->prepareform();
        d->OKBtn->click();
    });
    w->Button2->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(w->rowgrouping()->variable, &Var(ds(), S));
    EXPECT_EQ(w->colgrouping().get(), column);
    EXPECT_EQ(w->tables[0].cells[1][0].text, "S");

    // The answer is queued before the click, because the title prompt is answered from the sink
    // while the click is still running.
    sink.typed.push_back("Lengths by sex");
    w->Button1->click();
    EXPECT_EQ(w->usertitle, "Lengths by sex");
    ASSERT_EQ(sink.prompts.size(), 1u);
    EXPECT_EQ(sink.prompts[0], "Title");
}

TEST_F(ContingencyWindow, TableAndTreeShowsTheCountsReadOnlyAndGivesBackTheModuleTable) {
    CurrentTable = tvulmat::CreateExample();
    // A mark on the module's own table. While the tree window is open it shows the counts of this
    // window, and afterwards the mark must be back in CurrentTable.
    CurrentTable->rowvar = "typed in the module";
    Open();
    Show();
    bool seen = false;
    testsupport::OnNextModal([&](QWidget* modal) {
        auto* tree = qobject_cast<Ttabelboomform*>(modal);
        ASSERT_NE(tree, nullptr);
        seen = true;
        for (QWidget* b : std::initializer_list<QWidget*>{tree->AddColumnButton, tree->DeleteColumnButton, tree->AddRowButton,
                                                         tree->DeleteRowButton, tree->RenameHorizontalButton,
                                                         tree->RenameVerticalButton})
            EXPECT_TRUE(b->isHidden()) << Str(b->objectName());
        const tvulmat& t = tree->Table();
        EXPECT_EQ(t.rowvar, "A");
        EXPECT_EQ(t.colvar, "B");
        // Index 1 is the first class in the names and in Cell, so Cell(2, 1) is a2 by b1.
        EXPECT_EQ(t.rownames[1], "a1");
        EXPECT_EQ(t.colnames[2], "b2");
        EXPECT_EQ(double(t.Cell(2, 1)), 30);
        EXPECT_EQ(double(t.GrandTotal()), 100);
        tree->close();
    });
    w->Button6->click();
    EXPECT_TRUE(seen);
    ASSERT_NE(CurrentTable, nullptr);
    EXPECT_EQ(CurrentTable->rowvar, "typed in the module");
    // CurrentTable is shared by the whole program, so the example table is dropped before the next
    // test.
    CurrentTable.reset();
}

TEST_F(ContingencyWindow, RichTextOutputHoldsTheCaptionEveryTableAndTheLines) {
    Open();
    Show();
    w->CheckBox2->click();
    std::vector<std::string> lines;
    testsupport::OnNextModal([&](QWidget* modal) {
        auto* out = qobject_cast<Trichviewform*>(modal);
        ASSERT_NE(out, nullptr);
        // Copied while the output window is open; the checks follow after it is closed.
        lines = out->DocumentLines(false);
        out->close();
    });
    w->BitBtn4->click();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Str(w->windowTitle()));
    // The document gives a table's row as one line, its cells between tabs.
    auto has = [&](const std::vector<std::string>& run) {
        // Looks for the run as neighbouring lines in the given order, so a line that is missing,
        // moved or separated from the others fails even if its text occurs elsewhere.
        return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
    };
    EXPECT_TRUE(has({"A\tb1\tb2\tTotal", "a1\t10\t20\t30", "a2\t30\t40\t70", "Total\t40\t60\t100"}))
        << testing::PrintToString(lines);
    EXPECT_TRUE(has({"Chi-square = 0.7937", "Degrees of freedom = 1", "The p-value is  0.3730 ", "Cram\xE9r's V = 0.0891"}));
}

// Ctrl+C in the window puts the table on the clipboard as a spreadsheet takes it, then the
// result lines.
TEST_F(ContingencyWindow, CtrlCCopiesTheTableAndTheLines) {
    Open();
    Show();
    w->CheckBox2->click();
    w->activateWindow();
    // The key press is meant for the active window, so the test waits until activation has really
    // happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Text left by an earlier test must not be able to satisfy the checks.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The heading row is searched for, not expected at the top, since other lines may come before
    // it. The next check makes sure that the three rows after it exist before they are read.
    const qsizetype at = lines.indexOf(QStringLiteral("A\tb1\tb2\tTotal"));
    ASSERT_GE(at, 0) << QGuiApplication::clipboard()->text().toStdString();
    ASSERT_LT(at + 3, lines.size());
    EXPECT_EQ(lines[at + 1], QStringLiteral("a1\t10\t20\t30"));
    EXPECT_EQ(lines[at + 3], QStringLiteral("Total\t40\t60\t100"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Chi-square = 0.7937")));
    EXPECT_TRUE(lines.contains(QString::fromLatin1("Cram\xE9r's V = 0.0891")));
}

// A table longer or wider than the page goes on over the pages it needs, every count whole and
// inside the paper, and the test's lines follow below the table, never over it.
TEST_F(ContingencyWindow, ALargeTablePrintsWholeWithItsLinesBelow) {
    struct tcase {
        const char* name;
        int rows, columns;
    };
    // The long table has to break between rows and the wide one between columns.
    const tcase cases[] = {{"long", 70, 2}, {"wide", 2, 30}};
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentDataSet = DataSet(c.rows, c.columns);
        std::vector<std::vector<int>> counts(size_t(c.rows), std::vector<int>(size_t(c.columns)));
        // The counts run from 6 to 9, so no cell, row or column is empty.
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.columns; ++j) counts[size_t(i)][size_t(j)] = 6 + (i + j) % 4;
        AddTable(ds(), counts, 1);
        Open();
        w->CheckBox2->setChecked(true);
        // setChecked does not emit clicked, so the tables and result lines are made again
        // explicitly to match the box.
        w->tabellenmaken();
        // The process number in the name keeps test runs at the same time from writing to one
        // file.
        const fs::path pdf = fs::temp_directory_path() / ("showkruis_large_" + std::to_string(::getpid()) + ".pdf");
        print::SetPdfFileName(pdf.string());
        w->exportnaarprinter();
        print::SetPdfFileName("");
        // The full sheet in points, margins included, to compare with the positions of the words
        // in the PDF.
        const QRectF paper = print::Printer().pageLayout().fullRect(QPageLayout::Point);
        const std::vector<tpdfword> words = PdfWords(pdf.string());
        fs::remove(pdf);
        ASSERT_FALSE(words.empty());
        std::map<QString, int> seen;
        int chipage = 0;
        double chiy = 0;
        for (const tpdfword& word : words) {
            ++seen[word.text];
            EXPECT_LE(word.right, paper.width()) << word.text.toStdString();
            EXPECT_LT(word.y, paper.height()) << word.text.toStdString();
            if (word.text == "Chi-square") {
                chipage = word.page;
                chiy = word.y;
            }
        }
        // At least once and not exactly once, because a wide table repeats its row labels on each
        // band of columns, and a long one its column labels on each page.
        for (int i = 1; i <= c.rows; ++i) EXPECT_GE(seen[QString("a%1").arg(i)], 1) << i;
        for (int j = 1; j <= c.columns; ++j) EXPECT_GE(seen[QString("b%1").arg(j)], 1) << j;
        // Every page of the table heads its columns with their classes (a long table's later
        // pages too) and its rows with theirs (a wide table's later bands too).
        std::map<int, std::set<QString>> onpage;
        for (const tpdfword& word : words) onpage[word.page].insert(word.text);
        // The long table is checked for its column heads b1 and b2, the wide one for its row
        // labels a1 and a2. These are the labels that have to be repeated when the table goes on.
        const QString heads[2] = {c.rows == 2 ? "a1" : "b1", c.rows == 2 ? "a2" : "b2"};
        const QRegularExpression rowlabel("^a\\d+$");
        for (const auto& [page, texts] : onpage) {
            // Only pages with a row label hold a part of the table; a page with nothing but the
            // result lines needs no heads.
            const bool rows = std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return rowlabel.match(t).hasMatch(); });
            if (rows) {
                EXPECT_TRUE(texts.count(heads[0]) && texts.count(heads[1])) << "page " << page;
            }
        }
        ASSERT_GT(chipage, 0);
        for (const tpdfword& word : words) {
            if (word.page == chipage && rowlabel.match(word.text).hasMatch()) {
                // Positions grow downwards, so a smaller y is higher on the page. Only row labels
                // on the page of the chi-square line can be compared with it.
                EXPECT_LT(word.y, chiy) << word.text.toStdString();
            }
        }
    }
}

// The bulk output's road: a window that is never shown.
TEST_F(ContingencyWindow, AHiddenWindowPrintsCopiesAndWrites) {
    Open();
    w->CheckBox2->setChecked(true);
    w->tabellenmaken();
    ASSERT_FALSE(w->isVisible());
    ASSERT_EQ(w->resultlines.size(), 5u);

    // The printer: one job with the table and the lines; refused when printing is not allowed.
    const fs::path pdf = fs::temp_directory_path() / ("showkruis_" + std::to_string(::getpid()) + ".pdf");
    print::SetPdfFileName(pdf.string());
    w->exportnaarprinter();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf.string());
    EXPECT_NE(text.find("Chi-square = 0.7937"), std::string::npos) << text;
    EXPECT_NE(text.find("Total"), std::string::npos);
    // Removed before the refused job, so that a file found afterwards could only come from that
    // job.
    fs::remove(pdf);
    profile.selbol_printen = false;
    w->exportnaarprinter();
    print::SetPdfFileName("");
    EXPECT_FALSE(fs::exists(pdf));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");

    // The word processor: the table, then the lines.
    const fs::path dir = fs::temp_directory_path() / ("showkruis_word_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    office::SetOutputFolder(dir.string());
    // The call hands back the check that was in force, which is put back once the document has
    // been read, so later tests are not affected.
    const office::tapplicationcheck check = office::SetApplicationCheck([](const std::string&) { return true; });
    shell::trecordingopener opener;
    w->exportnaarword();
    ASSERT_NE(woordForm().Document(), nullptr);
    const std::string doc = Str(woordForm().Document()->Document().toPlainText());
    EXPECT_NE(doc.find("Total"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Cram\xE9r's V = 0.0891"), std::string::npos) << doc;
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");
    fs::remove_all(dir);

    // The clipboard: each table replaces the one before, so the second of a divided set stays.
    AddTable(ds(), {{1, 2}, {3, 4}}, 2);
    Divide(ds(), false);
    // The window was prepared for an undivided set; both calls are needed for it to notice the
    // division and make a table for each class.
    w->prepareform();
    w->maakuitvoer();
    ASSERT_EQ(w->tables.size(), 2u);
    OutputTarget = 2;
    w->exportkruistabelbestand(false, true);
    const QStringList clip = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(clip.size(), 4);
    EXPECT_EQ(Str(clip[0]), DataSetTitle(ds()));
    EXPECT_EQ(Str(clip[1]), "");
    EXPECT_EQ(Str(clip[2]), "Contingency table for S:s2");
    // The row of a1 in the second class: 1 + 2 = 3. The first class would have given 10, 20 and
    // 30.
    EXPECT_TRUE(clip.contains("a1\t1\t2\t3"));
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
