// The table-and-tree window driven through its controls: typing, totals and their marks, the
// display kinds, transposing, adding and deleting lines, the tree order, the diagram, files and
// addresses, the caption, the balloons and the explanation window.
#include "stats/modules/trees/ui/tabelboomform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "common/messages/messages.h"
#include "platform/office/office.h"
#include "platform/office/worddocument.h"
#include "platform/shell/shell.h"
#include "stats/output/printbmpform.h"
#include "stats/output/woordform.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/rotatedlabel.h"
#include "platform/richtext/ui/richtextui.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/trees/ui/lptoelichtingsform.h"
#include "testsupport/heappeak.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/gridkeys.h"
#include "testsupport/threadclock.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

template <typename T>
T* Find(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

int CountNear(const QImage& img, QColor want, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - want.red()) < tolerance && std::abs(c.green() - want.green()) < tolerance &&
                std::abs(c.blue() - want.blue()) < tolerance)
                ++n;
        }
    return n;
}

const QColor Green(0, 160, 0), Red(220, 0, 0);

struct TableTreeWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    Ttabelboomform* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        CurrentTable.reset();
        TableTreeName.clear();
        CurrentProfile = &profile;
        dir = fs::temp_directory_path() / ("tabelboom_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        delete w;
        CurrentProfile = nullptr;
        CurrentTable.reset();
        TableTreeName.clear();
        fs::remove_all(dir);
    }
    void Open()
    {
        w = new Ttabelboomform;
        w->resize(1200, 900);
        w->prepareform();
        w->show();
        QTest::qWait(1);
    }
    widgets::TDrawGrid& Grid() { return *w->StringGrid1; }
    tvulmat& Table() { return *CurrentTable; }
    // The grid as it draws itself.
    QImage GridPicture()
    {
        QImage img(Grid().viewport()->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        Grid().PaintCells(p, img.rect());
        return img;
    }
    QImage CellPicture(int col, int row) { return GridPicture().copy(Grid().CellRect(col, row)); }
    void Type(int col, int row, const QString& text)
    {
        ASSERT_TRUE(Grid().FocusCell(col, row));
        Grid().ShowEditor();
        ASSERT_TRUE(Grid().EditorMode()) << col << "," << row;
        // Typed as a user types: every keystroke reaches the table.
        Grid().InplaceEditor()->selectAll();
        QTest::keyClicks(Grid().InplaceEditor(), text);
    }
    bool TreeShown() { return w->SplitterTreeDiagram->isVisible(); }
    // The file dialog that opens next gets the name and OK.
    void ChooseFile(const std::string& name)
    {
        testsupport::OnNextModal([name](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(name));
            static_cast<QDialog*>(d)->accept();
        });
    }
};

TEST_F(TableTreeWindow, StartsWithTheExampleTableAndItsTree)
{
    Open();
    EXPECT_EQ(w->windowTitle(), "Table and tree");
    EXPECT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(Grid().ColCount(), 4);
    EXPECT_EQ(Grid().DefaultColWidth(), 130);
    EXPECT_TRUE(TreeShown());
    EXPECT_FALSE(w->DiagramPaintBox->isVisible());
    EXPECT_EQ(w->LabelHorizontal->text(), "School");
    EXPECT_EQ(w->LabelVertical->Text(), "Sex");
    const tboomtabel& tree = w->CurrentTree();
    EXPECT_FALSE(tree.rowsfirst);
    EXPECT_TRUE(tree.showtransit && tree.showresult);
    EXPECT_EQ(tree.Node(0)->caption, "Gymnasium");
    EXPECT_EQ(tree.Node(1)->value, 650);
    // Laid out for the area it shows in, so a small tree stands in its middle.
    EXPECT_EQ(w->TreePicture().Width(), w->TreeBox->viewport()->width());
    EXPECT_EQ(w->CurrentTree().root->x, w->TreeBox->viewport()->width() / 2);
    // The tree picture is drawn: grey nodes on white.
    EXPECT_GT(CountNear(w->TreePicture().Image(), QColor(128, 128, 128), 3), 500);
    // Ticks in the last column and row while "Control totals" is checked, none when not.
    EXPECT_GT(CountNear(CellPicture(3, 1), Green), 10);
    EXPECT_GT(CountNear(CellPicture(1, 3), Green), 10);
    EXPECT_EQ(CountNear(CellPicture(3, 1), Red), 0);
    w->CheckBoxControl->click();
    EXPECT_EQ(CountNear(CellPicture(3, 1), Green), 0);
}

TEST_F(TableTreeWindow, TypedCellHidesTheTreeUntilTotalsAreCalculated)
{
    Open();
    Type(1, 1, "260");
    EXPECT_EQ(Table().Cell(1, 1), 260);
    EXPECT_FALSE(TreeShown());
    EXPECT_FALSE(w->RadioGroupKind->isEnabled());
    EXPECT_GT(CountNear(CellPicture(3, 1), Red), 10) << "row 1 no longer adds up";
    EXPECT_GT(CountNear(CellPicture(1, 3), Red), 10) << "nor column 1";
    EXPECT_GT(CountNear(CellPicture(3, 2), Green), 10) << "row 2 still does";
    EXPECT_EQ(w->CurrentTree().Node(0, 0)->value, 260) << "the tree is refilled";
    // Bad and negative input is ignored.
    Type(2, 2, "-5");
    Type(2, 2, "abc");
    EXPECT_EQ(Table().Cell(2, 2), 400);
    Grid().HideEditor();
    w->CalculateButton->click();
    EXPECT_TRUE(TreeShown());
    EXPECT_TRUE(w->RadioGroupKind->isEnabled());
    EXPECT_EQ(Table().GrandTotal(), 1210);
    EXPECT_EQ(CountNear(CellPicture(3, 1), Red), 0);
    EXPECT_GT(CountNear(CellPicture(3, 1), Green), 10);
    // Typing the right total by hand also restores the marks.
    Type(1, 1, "200");
    EXPECT_FALSE(TreeShown());
    Type(3, 1, "450");
    Type(1, 3, "500");
    Type(3, 3, "1150");
    EXPECT_TRUE(TreeShown());
}

// A count beyond fifteen digits cannot be typed, and one written shorter ("1e20") is refused: the
// totals stay exact, so the tree comes back after Calculate.
TEST_F(TableTreeWindow, CountsBeyondFifteenDigitsAreRefused)
{
    Open();
    Type(1, 1, "1e20");
    EXPECT_EQ(Table().Cell(1, 1), 100);  // as far as the text was a count it could take: "1e2"
    Type(1, 1, "99999999999999999999");
    EXPECT_EQ(Grid().InplaceEditor()->text().size(), 15);
    EXPECT_EQ(Table().Cell(1, 1), 999999999999999.0L);
    Grid().HideEditor();
    w->CalculateButton->click();
    EXPECT_TRUE(TreeShown());
    EXPECT_EQ(Table().GrandTotal(), 999999999999999.0L + 950);
    // The names take longer texts.
    Type(0, 1, "A rather long name of a row");
    EXPECT_EQ(Table().rownames[1], "A rather long name of a row");
}

// Long counts widen their columns: each number, the bold totals of the last row and column
// included, ends before the 16 pixels of its tick or cross, with no digit drawn beneath the mark.
TEST_F(TableTreeWindow, LongCountsAndTheirTotalsStandWholeBesideTheirMarks)
{
    Open();
    Type(1, 1, "123456789012345");
    Type(2, 1, "987654321098765");
    Type(1, 2, "300");
    Grid().HideEditor();
    w->CalculateButton->click();
    ASSERT_TRUE(TreeShown());
    Grid().FocusCell(0, 1);  // the focus frame on a names cell, away from the numbers
    for (int col = 1; col < Grid().ColCount(); ++col)
        for (int row = 1; row < Grid().RowCount(); ++row) {
            const QImage cell = CellPicture(col, row);
            const QImage marks = cell.copy(cell.width() - 16, 0, 16, cell.height());
            EXPECT_EQ(CountNear(marks, Qt::black, 90), 0) << "digits under the mark of cell " << col << "," << row;
            EXPECT_GT(CountNear(cell, Qt::black, 90), 20) << col << "," << row;
        }
    EXPECT_GT(Grid().ColWidth(3), 130) << "the total of two fifteen-digit counts";
    // Shorter counts give the columns their design width back.
    Type(1, 1, "200");
    Type(2, 1, "250");
    Grid().HideEditor();
    w->CalculateButton->click();
    for (int col = 0; col < Grid().ColCount(); ++col)
        EXPECT_EQ(Grid().ColWidth(col), 130) << col;
}

TEST_F(TableTreeWindow, ShortcutKeysInAnOpenCountCellLeaveTheTableWorking)
{
    Open();
    ASSERT_TRUE(Grid().FocusCell(1, 1));
    EXPECT_TRUE(testsupport::SendShortcutKeysToOpenEditor(Grid(), [&] {
        Grid().FocusCell(1, 1);
        Grid().ShowEditor();
        Grid().InplaceEditor()->setFocus();
    }));
    Type(1, 1, "25");
    EXPECT_EQ(Table().Cell(1, 1), 25);
}

TEST_F(TableTreeWindow, NamesAreTypedAndEditingFollowsTheDisplayKind)
{
    Open();
    Type(0, 1, "Girls");
    EXPECT_EQ(Table().rownames[1], "Girls");
    EXPECT_EQ(w->CurrentTree().Node(0, 0)->caption, "Girls");
    Type(2, 0, "Other");
    EXPECT_EQ(Table().colnames[2], "Other");
    Grid().HideEditor();
    // Locked cells: top left, the header of the totals column, the label of the totals row.
    for (auto [col, row] : {std::pair{0, 0}, {3, 0}, {0, 3}}) {
        Grid().FocusCell(col, row);
        EXPECT_FALSE(Grid().HasOption(widgets::goEditing)) << col << "," << row;
    }
    Grid().FocusCell(1, 1);
    w->KindButtons[2]->click();
    EXPECT_FALSE(Grid().HasOption(widgets::goEditing));
    EXPECT_EQ(Table().CellText(1, 3, false, w->DisplayKind()), "100.00 %");
    // Row percentages tint the rows from row 1 with the second tint; row 0 stays button face.
    const QImage row1 = CellPicture(1, 1), row2 = CellPicture(1, 2), row3 = CellPicture(1, 3);
    EXPECT_EQ(row1.pixelColor(2, row1.height() - 3), QColor(201, 252, 226));
    EXPECT_EQ(row2.pixelColor(2, row2.height() - 3), QColor(251, 253, 200));
    EXPECT_EQ(row3.pixelColor(2, row3.height() - 3), QColor(217, 253, 248));
    EXPECT_EQ(CountNear(CellPicture(3, 1), Green), 0) << "marks only in counts";
    w->KindButtons[0]->click();
    EXPECT_TRUE(Grid().HasOption(widgets::goEditing));
}

TEST_F(TableTreeWindow, TransposingAThreeByTwoTable)
{
    CurrentTable = std::make_unique<tvulmat>(3, 2);
    CurrentTable->colnames[1] = "Left";
    CurrentTable->colnames[2] = "Right";
    CurrentTable->rowvar = "R";
    CurrentTable->colvar = "C";
    Open();
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_EQ(Grid().ColCount(), 4);
    w->ChangeButton->click();
    EXPECT_TRUE(Table().transposed);
    EXPECT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(Grid().ColCount(), 5);
    EXPECT_EQ(w->GetEditText(0, 1), "Left");
    EXPECT_EQ(w->GetEditText(0, 2), "Right");
    EXPECT_EQ(w->LabelVertical->Text(), "C");
    EXPECT_EQ(w->LabelHorizontal->text(), "R");
    // A value typed at grid (1, 2) goes to table (1, 2); the marks of the last column follow
    // the table's columns.
    Type(1, 2, "7");
    EXPECT_EQ(Table().Cell(1, 2), 7);
    EXPECT_FALSE(Table().colok[2]);
    EXPECT_GT(CountNear(CellPicture(4, 2), Red), 10);
    EXPECT_GT(CountNear(CellPicture(4, 1), Green), 10);
    EXPECT_GT(CountNear(CellPicture(1, 3), Red), 10) << "table row 1 in the last grid row";
    // Renaming the vertical variable of the transposed view names the table's column variable.
    sink.typed.push_back("Side");
    w->RenameVerticalButton->click();
    EXPECT_EQ(Table().colvar, "Side");
    EXPECT_EQ(sink.prompts.back(), "Give name name");
    EXPECT_EQ(w->LabelVertical->Text(), "Side");
}

TEST_F(TableTreeWindow, AddingAndDeletingLines)
{
    Open();
    const int before = Grid().BeepCount();
    Grid().FocusCell(1, 1);
    w->DeleteColumnButton->click();
    EXPECT_EQ(Grid().BeepCount(), before + 1) << "two data columns remain";
    w->DeleteRowButton->click();
    EXPECT_EQ(Grid().BeepCount(), before + 2);
    EXPECT_EQ(Table().ncols, 2);
    Grid().FocusCell(2, 1);
    w->AddColumnButton->click();
    EXPECT_EQ(Table().ncols, 3);
    EXPECT_EQ(Table().colnames[2], "?");
    EXPECT_EQ(Grid().ColCount(), 5);
    EXPECT_EQ(w->CurrentTree().root->children.size(), 3u) << "the tree is rebuilt";
    Grid().FocusCell(3, 1);  // Other school type
    w->DeleteColumnButton->click();
    EXPECT_EQ(Table().colnames[2], "?");
    EXPECT_EQ(Table().Cell(1, 3), 200) << "row totals stay right";
    Grid().FocusCell(0, 1);
    w->DeleteColumnButton->click();  // the names column
    EXPECT_EQ(Table().ncols, 2);
    Grid().FocusCell(1, 3);
    w->AddRowButton->click();  // before the totals row
    EXPECT_EQ(Table().nrows, 3);
    EXPECT_EQ(Table().rownames[3], "?");
    EXPECT_EQ(Grid().RowCount(), 5);
    EXPECT_TRUE(TreeShown());
}

TEST_F(TableTreeWindow, TreeOrderCheckBoxesAndDiagram)
{
    Open();
    w->OrderButton->click();
    EXPECT_TRUE(w->CurrentTree().rowsfirst);
    EXPECT_EQ(w->CurrentTree().Node(0)->value, 450);
    w->CheckBoxTransit->click();
    EXPECT_FALSE(w->CurrentTree().showtransit);
    w->CheckBoxResult->click();
    EXPECT_FALSE(w->CurrentTree().showresult);
    w->CheckBoxDiagram->click();
    EXPECT_TRUE(w->DiagramPaintBox->isVisible());
    QTest::qWait(1);
    // rowsfirst: the bars are the columns, blue and fuchsia.
    const QImage counts = w->DiagramPicture();
    EXPECT_GT(CountNear(counts, QColor(0, 0, 255), 5), 100);
    EXPECT_GT(CountNear(counts, QColor(255, 0, 255), 5), 100);
    w->RadioDiagramPercentages->click();
    EXPECT_NE(w->DiagramPicture(), counts);
    // "Calculate totals" prepares the window again: counts, columns first.
    w->KindButtons[1]->click();
    w->CalculateButton->click();
    EXPECT_FALSE(w->CurrentTree().rowsfirst);
    EXPECT_EQ(w->DisplayKind(), dkCounts);
}

TEST_F(TableTreeWindow, LargeTreesScroll)
{
    CurrentTable = std::make_unique<tvulmat>(8, 9);
    Open();
    EXPECT_GT(w->TreePicture().Width(), w->TreeBox->viewport()->width());
    EXPECT_EQ(w->TreePaintBox->width(), w->TreePicture().Width());
    w->TreeBox->horizontalScrollBar()->setValue(200);
    w->TreeBox->viewport()->repaint();
    EXPECT_EQ(w->TreeBox->horizontalScrollBar()->value(), 200) << "painting keeps the scroll position";
    w->CheckBoxDiagram->click();
    EXPECT_EQ(w->TreeBox->horizontalScrollBar()->value(), 0);
}

TEST_F(TableTreeWindow, OpensSavesAndRefusesFiles)
{
    auto saved = tvulmat::CreateExample();
    saved->comments = {"About schools"};
    saved->Cell(1, 1) = 10;
    saved->ComputeTotals();
    const std::string good = (dir / "good.crs").string();
    saved->SaveToFile(good);
    const std::string bad = (dir / "bad.crs").string();
    std::ofstream(bad, std::ios::binary) << "damaged";

    TableTreeName = (dir / "missing.crs").string();
    Open();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage((dir / "missing.crs").string()));
    EXPECT_TRUE(TableTreeName.empty());
    EXPECT_EQ(Table().GrandTotal(), 1150) << "the example table";

    ChooseFile(good);
    w->ToolButtonOpen->click();
    EXPECT_EQ(Table().Cell(1, 1), 10);
    EXPECT_EQ(Table().filename, good);
    EXPECT_EQ(w->windowTitle().toStdString(), "Table and tree File " + good);
    tvulmat* shown = CurrentTable.get();

    ChooseFile(bad);
    w->ToolButtonOpen->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, common::CannotBeReadMessage(bad));
    EXPECT_EQ(CurrentTable.get(), shown) << "a refused Open leaves the old table shown";
    EXPECT_EQ(Table().Cell(1, 1), 10);

    // Save: the explanation text goes along; the table keeps its name.
    w->ToolButtonComments->click();
    ASSERT_NE(w->ExplanationForm(), nullptr);
    EXPECT_EQ(w->ExplanationForm()->Lines(), std::vector<std::string>{"About schools"});
    w->ExplanationForm()->RichViewEdit1->setPlainText("New text\nsecond");
    const std::string copy = (dir / "copy").string();
    ChooseFile(copy);
    w->ToolButtonSave->click();
    auto back = tvulmat::CreateFromFile(copy + ".crs");
    EXPECT_EQ(back->comments, (std::vector<std::string>{"New text", "second"}));
    EXPECT_EQ(back->Cell(1, 1), 10);
    EXPECT_EQ(Table().filename, good);

    // A save that cannot be written is reported, and the old file stays.
    const std::string locked = (dir / "locked.crs").string();
    std::ofstream(locked, std::ios::binary) << "old";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ChooseFile(locked);
    w->ToolButtonSave->click();
    EXPECT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(stream::ReadWholeFile(locked, 100), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// A file of a few hundred bytes whose count no cell could take: a count of 4932 digits once made
// the tree picture 40 000 pixels wide a node and took half a gigabyte. A count of more than
// fifteen digits is refused as a damaged file is, and the table shown stays; the others open.
TEST_F(TableTreeWindow, CountsNoCellTakesAreRefusedOnOpening)
{
    const struct {
        const char* what;
        extended count;
        bool opened;
    } cases[] = {
        {"4932 digits", 4.0606054726058962e4931L, false},
        {"sixteen digits", MaxTableCount + 1, false},
        {"sixteen digits below zero", -MaxTableCount - 1, false},
        {"no number", std::numeric_limits<extended>::quiet_NaN(), false},
        {"negative, as first-version files hold", -1, true},
        {"the largest", MaxTableCount, true},
        {"a fraction", extended(11) / 3, true},
    };
    Open();
    for (const auto& c : cases) {
        const std::string name = (dir / "count.crs").string();
        {
            tvulmat t(2, 2);
            t.Cell(1, 1) = 5;
            t.Cell(1, 2) = c.count;
            t.ComputeTotals();
            t.SaveToFile(name);
        }
        ASSERT_LT(fs::file_size(name), 400u);
        tvulmat* shown = CurrentTable.get();
        const size_t messages = sink.messages.size();
        ChooseFile(name);
        const testsupport::theappeak peak;
        testsupport::tthreadclock cpu;
        w->ToolButtonOpen->click();
        QTest::qWait(1);
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0)) << c.what;
        if (testsupport::theappeak::Available()) {
            EXPECT_LT(peak.Peak(), 32ll << 20) << c.what;
        }
        if (c.opened) {
            EXPECT_EQ(sink.messages.size(), messages) << c.what;
            EXPECT_EQ(Table().Cell(1, 2), c.count) << c.what;
        } else {
            ASSERT_EQ(sink.messages.size(), messages + 1) << c.what;
            EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(name)) << c.what;
            EXPECT_EQ(CurrentTable.get(), shown) << c.what;
        }
    }
}

TEST_F(TableTreeWindow, CaptionWithShortNames)
{
    profile.selbol_longnaam = false;
    const std::string name = (dir / "short.crs").string();
    tvulmat::CreateExample()->SaveToFile(name);
    TableTreeName = name;
    Open();
    EXPECT_EQ(w->windowTitle(), "Table and tree File short.crs");
}

TEST_F(TableTreeWindow, StartedAsModuleWithAnAddress)
{
    ASSERT_TRUE(HasModule(TableTreeModuleCode));
    auto t = tvulmat::CreateExample();
    t->rownames[1] = "Served";
    t->SaveToFile((dir / "w.crs").string());
    testsupport::HttpServer server(dir.string());
    TableTreeName = server.Url("/files/w.crs");
    std::string caption;
    int rows = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* form = qobject_cast<Ttabelboomform*>(m);
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle().toStdString();
        rows = form->StringGrid1->RowCount();
        form->ToolButtonNew->click();
        form->CloseButton->click();
    });
    int code = TableTreeModuleCode;
    startenmodule(code);
    EXPECT_EQ(caption, "Table and tree File " + server.Url("/files/w.crs"));
    EXPECT_EQ(rows, 4);
    ASSERT_NE(CurrentTable, nullptr);
    EXPECT_EQ(CurrentTable->rownames[1], "B1") << "New made an empty table of the same size";
    // Opened again in the same run, the module shows the same (empty) table.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* form = qobject_cast<Ttabelboomform*>(m);
        ASSERT_NE(form, nullptr);
        rows = int(form->Table().GrandTotal());
        form->CloseButton->click();
    });
    startenmodule(code);
    EXPECT_EQ(rows, 0);
    // An address that gives an error page is reported; the table present stays.
    TableTreeName = server.Url("/status/404");
    testsupport::OnNextModal([&](QWidget* m) { m->close(); });
    startenmodule(code);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(server.Url("/status/404")));
    EXPECT_EQ(CurrentTable->nrows, 2);
}

TEST_F(TableTreeWindow, InfoShowsThreeBalloons)
{
    Open();
    w->InfoButton->click();
    const auto& b = w->Balloons();
    for (auto* balloon : b) {
        ASSERT_NE(balloon, nullptr);
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->BorderColor(), QColor(255, 0, 0));
    }
    EXPECT_TRUE(b[0]->Elliptic());
    EXPECT_EQ(b[0]->TipPosition(), w->mapToGlobal(QPoint(350, 350)));
    EXPECT_EQ(b[1]->TipPosition(), w->StringGrid1->mapToGlobal(w->StringGrid1->rect().center()));
    EXPECT_EQ(b[1]->Text(), "Contingency table with absolute values or percentages.");
    EXPECT_EQ(b[2]->Text(), "Data of the table in cells. Transition percentages close to the branches.");
    QTest::mouseClick(b[1], Qt::LeftButton);
    EXPECT_FALSE(b[1]->isVisible());
    EXPECT_TRUE(b[0]->isVisible() && b[2]->isVisible()) << "only the tree's balloon closes the others";
    w->InfoButton->click();
    QTest::mouseClick(b[2], Qt::LeftButton);
    for (auto* balloon : b)
        EXPECT_FALSE(balloon->isVisible());
}

TEST_F(TableTreeWindow, ExplanationWindowKeepsTheComments)
{
    Open();
    w->ToolButtonComments->click();
    Tlptoelichtingsform* e = w->ExplanationForm();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->Lines(), std::vector<std::string>{"Comments grid"});
    EXPECT_EQ(e->RichViewEdit1->document()->defaultFont().pointSize(), 9);
    EXPECT_EQ(e->PrintButton->toolTip(), "Uitvoer");
    e->RichViewEdit1->setPlainText("Line one\nLine two");
    // "Close" hides it and releases the button; pressing again shows the same text.
    e->CloseButton->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(w->ToolButtonComments->isChecked());
    w->ToolButtonComments->click();
    EXPECT_EQ(w->ExplanationForm(), e);
    EXPECT_TRUE(e->isVisible());
    // Releasing the button copies the text into the table and frees the window.
    w->ToolButtonComments->click();
    EXPECT_EQ(w->ExplanationForm(), nullptr);
    EXPECT_EQ(Table().comments, (std::vector<std::string>{"Line one", "Line two"}));
    // Printing is refused when the profile forbids it.
    profile.selbol_printen = false;
    w->ToolButtonComments->click();
    w->ExplanationForm()->ClearButton->click();
    EXPECT_TRUE(w->ExplanationForm()->Lines().empty());
    w->ExplanationForm()->PrintButton->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "Printing not allowed");
    // Closing the table window keeps the text in the table.
    w->ExplanationForm()->RichViewEdit1->setPlainText("Kept");
    w->close();
    EXPECT_EQ(Table().comments, std::vector<std::string>{"Kept"});
}

TEST_F(TableTreeWindow, TheExplanationWindowsCloseBoxAndEscapeReleaseCommentsAndKeepIt)
{
    Open();
    w->ToolButtonComments->click();
    Tlptoelichtingsform* e = w->ExplanationForm();
    ASSERT_NE(e, nullptr);
    e->close();
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(w->ToolButtonComments->isChecked());
    EXPECT_EQ(w->ExplanationForm(), e) << "closing only hides it";
    w->ToolButtonComments->click();
    EXPECT_TRUE(e->isVisible());
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(w->ToolButtonComments->isChecked());
    // Over the middle of the table window, which stays usable meanwhile.
    w->ToolButtonComments->click();
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(e->Place(), common::tcompanionplace::CentredOnOwner);
}

TEST_F(TableTreeWindow, WordAndPictureOutput)
{
    office::SetOutputFolder(dir.string());
    auto check = office::SetApplicationCheck([](const std::string&) { return true; });
    shell::trecordingopener opener;
    Open();
    w->KindButtons[2]->click();
    w->WordButton->click();
    const office::tworddocument* doc = woordForm().Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->TableCount(), 1);
    const QString text = doc->Document().toPlainText();
    EXPECT_TRUE(text.contains("Sex and School")) << text.toStdString();
    EXPECT_TRUE(text.contains("44.44 %")) << "the grid's texts in the current display kind";
    EXPECT_GE(text.count(QChar(0xFFFC)), 1) << "the tree picture follows the table";
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");

    // "Output": the window below the title and options panels, in the picture output window.
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* m) {
        shown = qobject_cast<Tprintbmpform*>(m) != nullptr;
        m->close();
    });
    w->OutputButton->click();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace stats
