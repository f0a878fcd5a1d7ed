// The frequency-grid window driven through its controls: the example from the launcher, marking
// with the mouse and the guard after a file dialog, files through the dialogs and the start
// name, the size and name edits, sorting and shuffling, the comments editor, help and hints.
#include "stats/modules/grid/ui/rasterform.h"

#include <set>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/frame/hintset.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "testsupport/qtapp.h"
#include "stats/modules/grid/ui/frekboomform.h"
#include "stats/modules/grid/ui/rasterkruisform.h"
#include "stats/output/tabel.h"
#include "stats/output/printbmpform.h"
#include "stats/output/printselform.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Codes(const tfrektabel& g)
{
    std::vector<uint8_t> codes;
    for (int32_t k = 0; k < g.rows * g.columns; ++k) codes.push_back(g.cell(k));
    return codes;
}

struct GridWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    Trasterform* w = nullptr;
    fs::path dir;
    int64_t now = 1000000;

    void SetUp() override
    {
        GridExperimentName.clear();
        CurrentProfile = &profile;
        profile.selbol_longnaam = false;
        dir = fs::temp_directory_path() / ("raster_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        rtl::SetRandSeed(5);
    }
    void TearDown() override
    {
        delete w;
        CurrentProfile = nullptr;
        GridExperimentName.clear();
        fs::remove_all(dir);
    }
    void Open()
    {
        w = new Trasterform;
        w->Clock = [this] { return now; };
        w->resize(1000, 700);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->starten();
    }
    QPoint CellCentre(int column, int row) const
    {
        const tgridlayout& l = w->Layout();
        return QPoint(l.left + column * l.cellwidth + l.cellwidth / 2, l.top + row * l.cellheight + l.cellheight / 2);
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(w->PaintBox1, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->PaintBox1, to);
        QTest::mouseRelease(w->PaintBox1, Qt::LeftButton, {}, to);
    }
    void NewGrid(int rows, int columns)
    {
        w->LMDSpinEdit1->setValue(rows);
        w->LMDSpinEdit2->setValue(columns);
        // The size edits above only set the new grid's size: New drops them without the question.
        w->SetDocumentChanged(false);
        w->SpeedButton4->click();
    }
};

}  // namespace

TEST_F(GridWindow, TheAnglingExampleFromTheLauncher)
{
    ASSERT_TRUE(HasModule(GridModuleCode));
    std::string caption, blue, cross, circle, notcaught, cells;
    bool treeoff = false, tableon = false, crosstool = false;
    std::array<int32_t, CellCodeCount> counts{};
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Trasterform*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle().toStdString();
        blue = f->Labelblauw->text().toStdString();
        cross = f->Labelkruis->text().toStdString();
        circle = f->Labelcirkel->text().toStdString();
        notcaught = f->Label7->text().toStdString();
        cells = f->Label8->text().toStdString();
        counts = f->Grid().codecounts;
        treeoff = !f->BitBtn6->isEnabled();
        tableon = f->Button4->isEnabled();
        crosstool = f->LMDRadioButton1->isChecked();
        f->OKBtn->click();
    });
    int code = GridModuleCode;
    startenmodule(code);
    EXPECT_EQ(caption, "Frequency-grid ");
    EXPECT_EQ(blue, "170");
    EXPECT_EQ(cross, "75");
    EXPECT_EQ(circle, "29");
    EXPECT_EQ(notcaught, "141");
    EXPECT_EQ(cells, "170");
    EXPECT_EQ(counts[BlueCode | CrossBit | CircleBit], 6);
    EXPECT_TRUE(crosstool);  // the Blue tool is the last one chosen
    EXPECT_FALSE(treeoff);
    EXPECT_TRUE(tableon);  // circle and cross vary
}

TEST_F(GridWindow, MarkingWithTheMouse)
{
    Open();
    NewGrid(5, 6);
    ASSERT_EQ(w->Grid().rows, 5);
    ASSERT_EQ(w->Grid().columns, 6);
    w->LMDRadioButtonkruis->setChecked(true);
    // from outside the grid's top left corner to cell (2, 1): every cell from the first row and column
    Drag(QPoint(1, 1), CellCentre(2, 1));
    EXPECT_EQ(w->Grid().crosscount, 6);
    EXPECT_EQ(w->Labelkruis->text(), "6");
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 1; ++r) EXPECT_EQ(w->Grid().cells[size_t(c)][size_t(r)], CrossBit) << c << r;
    EXPECT_FALSE(w->PaintBox1->HasMarks());  // the rubber band is gone after the release

    // a click marks one cell; Green paints it
    w->LMDRadioButton2->setChecked(true);
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, CellCentre(4, 4));
    EXPECT_EQ(w->Grid().cells[4][4], GreenCode);
    EXPECT_EQ(w->Labelgroen->text(), "1");

    // the drawn cell is lime, a crossed one white with its diagonals
    const QImage shown = w->PaintBox1->Composed();
    EXPECT_EQ(shown.pixelColor(CellCentre(4, 4) + QPoint(3, 0)), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(CellCentre(5, 4)), QColor(255, 255, 255));

    // while dragging the band shows in not-xor mode
    QTest::mousePress(w->PaintBox1, Qt::LeftButton, {}, CellCentre(0, 3));
    QTest::mouseMove(w->PaintBox1, CellCentre(1, 4));
    EXPECT_TRUE(w->PaintBox1->HasMarks());
    QTest::mouseRelease(w->PaintBox1, Qt::LeftButton, {}, CellCentre(1, 4));
    EXPECT_EQ(w->Grid().greencount, 5);
}

// A grid saved under a pupil's name in other scripts, in a folder with a space: the title shows
// the name whole, not "?" or mangled letters.
TEST_F(GridWindow, ThePupilsFileNameShowsWholeInTheTitle)
{
    Open();
    NewGrid(3, 3);
    const std::string file = "rooster \u0141ukasz \u00c7a\u011fla \u738b\u82b3.ZRF";
    fs::create_directories(dir / "Mijn lessen");
    const std::string path = (dir / "Mijn lessen" / fs::u8path(file)).string();
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton1->click();
    ASSERT_TRUE(fs::exists(fs::u8path(path)));
    EXPECT_EQ(w->windowTitle().toStdString(), "Frequency-grid    File  " + file);
}

TEST_F(GridWindow, AReleaseWithinASecondOfAFileDialogMarksNothing)
{
    Open();
    NewGrid(3, 3);
    const std::string path = (dir / "three.ZRF").string();
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton1->click();
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(w->Grid().filepath, path);
    EXPECT_EQ(w->windowTitle().toStdString(), "Frequency-grid    File  three.ZRF");
    w->LMDRadioButtoncirkel->setChecked(true);
    now += 400;
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, CellCentre(1, 1));
    EXPECT_EQ(w->Grid().circlecount, 0);
    now += 1000;
    QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, CellCentre(1, 1));
    EXPECT_EQ(w->Grid().circlecount, 1);

    // opened again, the mark dropped: the saved grid, no marks
    sink.answers = {common::mrNo};
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton5->click();
    EXPECT_EQ(w->Grid().circlecount, 0);
    EXPECT_FALSE(w->DocumentChanged());
    // the save question and no other message
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save changes?");
}

TEST_F(GridWindow, PaintedCellsAreNotDroppedWithoutTheQuestion)
{
    bool fresh = false, marked = false, kept = false, closed = false;
    int32_t green = -1;
    size_t asked = 0, askedagain = 0;
    std::string question;
    testsupport::OnNextModal([&](QWidget* m) {
        QPointer<Trasterform> f = qobject_cast<Trasterform*>(m);
        ASSERT_FALSE(f.isNull());
        fresh = !f->DocumentChanged();
        // nine cells painted Green with the mouse, from cell (1, 1) to cell (3, 3)
        f->LMDRadioButton2->setChecked(true);
        const tgridlayout& l = f->Layout();
        auto centre = [&l](int c, int r) {
            return QPoint(l.left + c * l.cellwidth + l.cellwidth / 2, l.top + r * l.cellheight + l.cellheight / 2);
        };
        QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, centre(1, 1));
        QTest::mouseMove(f->PaintBox1, centre(3, 3));
        QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, centre(3, 3));
        marked = f->DocumentChanged();
        sink.answers = {common::mrCancel};
        f->OKBtn->click();
        asked = sink.messages.size();
        if (asked > 0) question = sink.messages[0].text;
        kept = f->isVisible();
        green = f->Grid().greencount;
        sink.answers = {common::mrNo};
        f->OKBtn->click();
        askedagain = sink.messages.size();
        closed = f.isNull() || !f->isVisible();
        // a window that stayed would hold the test up
        if (!closed) {
            f->SetDocumentChanged(false);
            f->close();
        }
    });
    int code = GridModuleCode;
    startenmodule(code);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(marked);
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(question, "Save changes?");
    EXPECT_TRUE(kept) << "Cancel closed it";
    EXPECT_EQ(green, 9);
    EXPECT_EQ(askedagain, 2u);
    EXPECT_TRUE(closed) << "No kept it";
}

TEST_F(GridWindow, AFileThatCannotBeReadLeavesTheGrid)
{
    const std::string bad = (dir / "bad.zrf").string();
    std::ofstream(bad, std::ios::binary) << "not a grid";
    GridExperimentName = (dir / "missing.zrf").string();
    Open();
    EXPECT_TRUE(GridExperimentName.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage((dir / "missing.zrf").string()));
    EXPECT_EQ(w->Grid().notexcluded, 170);  // the example instead
    const auto before = Codes(w->Grid());
    testsupport::ChooseFileOnNextModal(bad);
    w->SpeedButton5->click();
    EXPECT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(Codes(w->Grid()), before);
    EXPECT_EQ(w->Grid().bluename, "Fish in pond");

    // a grid named at the start is read and shown
    auto g = tfrektabel::Angling();
    g->MarkRectangle(0, 0, 0, 0, ExcludedCode);
    const std::string good = (dir / "good.zrf").string();
    g->SaveToFile(good);
    delete w;
    w = nullptr;
    GridExperimentName = good;
    Open();
    EXPECT_EQ(Codes(w->Grid()), Codes(*g));
    EXPECT_EQ(w->Label9->text(), "1");
    EXPECT_EQ(w->Grid().comments, g->comments);
}

TEST_F(GridWindow, SizesNamesSortAndShuffle)
{
    Open();
    const auto counts = w->Grid().codecounts;
    w->Button6->click();
    EXPECT_EQ(w->Grid().codecounts, counts);
    w->Button1->click();
    const auto sorted = Codes(w->Grid());
    for (size_t k = 1; k < sorted.size(); ++k) EXPECT_FALSE(CellCodeBefore(sorted[k], sorted[k - 1]));

    w->LMDSpinEdit1->setValue(20);  // new rows are empty White cells
    EXPECT_EQ(w->Grid().rows, 20);
    EXPECT_EQ(w->Labelwit->text(), "30");
    // the example has no White name: its tool comes with a name
    EXPECT_FALSE(w->LMDRadioButton3->isEnabled());
    w->Editwit->setText("Empty");
    EXPECT_TRUE(w->LMDRadioButton3->isEnabled());
    w->LMDSpinEdit2->setValue(2);
    EXPECT_EQ(w->Label8->text(), "40");

    w->Editcirkel->setText("  Hooked ");
    EXPECT_EQ(w->Grid().circlename, "Hooked");
    w->Editgeencirkel->setText("Free");
    EXPECT_EQ(w->Grid().nocirclename, "Free");

    // 40 columns: cells 20 pixels wide, a wider drawing and a horizontal scroll bar
    NewGrid(5, 40);
    EXPECT_EQ(w->Layout().cellwidth, 20);
    EXPECT_EQ(w->Layout().width, 820);
    EXPECT_EQ(w->PaintBox1->width(), 820);
    EXPECT_EQ(w->ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const tgridlayout l = GridLayout(w->Grid(), 500, 400);
    EXPECT_EQ(l.cellwidth, 20);
    EXPECT_EQ(l.width, 820);
    EXPECT_TRUE(l.hscroll);
    EXPECT_EQ(l.cellheight, 50);  // 400 div 6, at most 50
}

TEST_F(GridWindow, CommentsHelpAndHints)
{
    Open();
    std::string title;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* e = qobject_cast<Trastertoelichtingsform*>(m);
        ASSERT_NE(e, nullptr);
        title = e->titellabel->text().toStdString() + "|" + e->windowTitle().toStdString();
        e->wisbutton->click();
        e->Memo1->setPlainText("first\nsecond");
        e->reject();  // however it closes, the lines are taken over
    });
    w->Button5->click();
    EXPECT_EQ(title, "Info on frequency grid|Frequency-grid");
    EXPECT_EQ(w->Grid().comments, (std::vector<std::string>{"first", "second"}));

    int shown = 0;
    common::SetLocalHelp([&](int32_t context) {
        shown = context;
        return true;
    });
    w->infobutton->click();
    common::SetLocalHelp({});
    EXPECT_EQ(shown, 515);
    w->BitBtn2->click();
    for (const char* name : {"shintalgemeen", "shintkruis"})
        EXPECT_NE(w->hints->Hint(QString::fromLatin1(name)), nullptr) << name;
}

std::string TreeText(const tbranch& b)
{
    std::string s = b.label + " " + std::to_string(b.count);
    for (int k = 0; k < b.ChildCount(); ++k) s += (k ? ", " : " (") + TreeText(*b.children[k]) + (k + 1 == b.ChildCount() ? ")" : "");
    return s;
}

TEST_F(GridWindow, TheFrequencyTreeOfTheExample)
{
    Open();
    ASSERT_TRUE(w->BitBtn6->isEnabled());
    std::string tree, edit1, edit5, circlename, percent;
    bool tableon = false;
    int drawn = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tfrekboomform*>(m);
        ASSERT_NE(f, nullptr);
        tree = TreeText(*w->Grid().root);
        edit1 = f->edits[1]->text().toStdString();
        tableon = f->SpeedButton1->isEnabled();
        f->SpeedButton5->click();
        percent = BranchPercentage(w->Grid().root->children[0]->count, w->Grid().root->count);
        f->edits[2]->setText("Pro");  // Experienced under Caught: the one under Not caught follows
        edit5 = f->edits[5]->text().toStdString();
        f->edits[1]->setText("Hooked");
        circlename = w->Grid().circlename;
        const QImage picture = f->Picture();
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (picture.pixelColor(x, y) == QColor(192, 192, 192)) ++drawn;
        f->SpeedButton3->click();
    });
    w->BitBtn6->click();
    EXPECT_EQ(tree, "Total 170 (Caught 29 (Experienced 6, Inexperienced 23), Not caught 141 (Experienced 69, Inexperienced 72))");
    EXPECT_EQ(edit1, "Caught");
    EXPECT_EQ(percent, " 17.06 %");
    EXPECT_TRUE(w->Grid().branchpercentages);
    EXPECT_EQ(edit5, "Pro");
    EXPECT_EQ(w->Grid().crossname, "Pro");
    EXPECT_EQ(circlename, "Hooked");
    EXPECT_EQ(w->Editcirkel->text(), "Hooked");
    EXPECT_GT(drawn, 7 * 100);  // seven grey node boxes
    EXPECT_TRUE(tableon);
}

TEST_F(GridWindow, SixOrdersOfThreeLevels)
{
    Open();
    NewGrid(3, 4);
    for (int k = 0; k < 12; ++k) w->Grid().cell(k) = uint8_t(k);
    w->Editwit->setText("White");
    w->prepfrek();
    std::vector<std::string> trees;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tfrekboomform*>(m);
        ASSERT_NE(f, nullptr);
        for (int press = 0; press <= 6; ++press) {
            trees.push_back(TreeText(*w->Grid().root));
            f->ChangeOrderClick();
        }
        f->SpeedButton3->click();
    });
    w->BitBtn6->click();
    ASSERT_EQ(trees.size(), 7u);
    EXPECT_EQ(std::set<std::string>(trees.begin(), trees.begin() + 6).size(), 6u);
    EXPECT_EQ(trees[6], trees[0]);
}

TEST_F(GridWindow, TreeRefusals)
{
    Open();
    NewGrid(2, 2);
    w->Grid().MarkRectangle(0, 0, 1, 1, CrossBit);
    w->prepfrek();
    ASSERT_TRUE(w->BitBtn6->isEnabled());  // one colour and the cross
    w->BitBtn6->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "All cells are equal.\rCannot make tree");
    w->Grid().MarkRectangle(0, 0, 0, 0, CircleBit);
    w->Editgeencirkel->setText("");
    w->BitBtn6->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "First define the names of the missing categories");
}

namespace {

// Pixels of a colour in a picture.
int CountColour(const QImage& picture, QColor colour)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour) ++n;
    return n;
}

void ClickListCell(Trasterkruisform& t, int col, int row)
{
    const QRect r = t.DrawGrid1->CellRect(col, row);
    QTest::mouseClick(t.DrawGrid1->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

TEST_F(GridWindow, TheContingencyTableBesideTheGrid)
{
    Open();
    ASSERT_TRUE(w->Button4->isEnabled());
    w->Button4->click();
    Trasterkruisform* t = w->ContingencyTable();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    EXPECT_EQ(t->windowTitle(), "Contingency table");
    EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);
    // the grid is read-only meanwhile
    EXPECT_FALSE(w->Editable());
    for (QWidget* c : std::initializer_list<QWidget*>{w->LMDSpinEdit1, w->Editkruis, w->Editgeencirkel, w->Button1, w->BitBtn6,
                                                      w->Button4, w->Button5})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    ASSERT_EQ(t->Available().size(), 2u);  // the example is all blue: circle and cross
    EXPECT_EQ(t->Available()[0].name, "Caught/Not caught");

    // the empty table's hint: silver lines and the crossed first cell
    EXPECT_EQ(t->Table(), nullptr);
    EXPECT_EQ(t->Picture().pixelColor(200, 80), QColor(192, 192, 192));

    // circle into the rows, then cross into the columns
    ClickListCell(*t, 1, 0);
    ASSERT_EQ(t->RowVariables().size(), 1u);
    ASSERT_EQ(t->Available().size(), 1u);
    ClickListCell(*t, 0, 0);  // the name column moves nothing
    ClickListCell(*t, 1, 1);  // nor an empty row
    EXPECT_EQ(t->Available().size(), 1u);
    ClickListCell(*t, 2, 0);
    ASSERT_EQ(t->ColumnVariables().size(), 1u);
    EXPECT_TRUE(t->Available().empty());
    const ttabel* table = t->Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowcount, 4u);
    ASSERT_EQ(table->colcount, 4);
    EXPECT_EQ(table->cells[1][1].text, "6");  // caught and experienced
    EXPECT_EQ(table->cells[3][3].text, "170");
    EXPECT_GT(CountColour(t->Picture(), Qt::black), 200);  // lines and texts are drawn

    // Output to the clipboard: an empty line, then the table's rows
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Tprintselform*>(m);
        ASSERT_NE(d, nullptr);
        d->RadioItem(2)->click();
        d->OKBtn->click();
    });
    t->BitBtn4->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("\r\nCaught\t6\t23\t29\r\n")) << QGuiApplication::clipboard()->text().toStdString();

    t->Items[3]->click();
    EXPECT_EQ(t->Table()->cells[3][3].text, "100.00 %");
    t->Items[1]->click();
    EXPECT_EQ(t->Table()->cells[1][3].text, "100.00 %");

    // the top-left cell gives back the last column variable (right half), the last row one (left)
    const int x0 = t->TableLeft(), y0 = t->TableTop(), cw = t->Table()->colwidths[0], rh = t->Table()->rowheights[0];
    QTest::mouseClick(t->PaintBox1, Qt::LeftButton, {}, QPoint(x0 + cw - 3, y0 + rh / 2));
    EXPECT_TRUE(t->ColumnVariables().empty());
    EXPECT_EQ(t->RowVariables().size(), 1u);
    const int x1 = t->TableLeft(), y1 = t->TableTop(), cw1 = t->Table()->colwidths[0], rh1 = t->Table()->rowheights[0];
    QTest::mouseClick(t->PaintBox1, Qt::LeftButton, {}, QPoint(x1 + cw1 - 3, y1 + rh1 / 2));  // no column variable left
    EXPECT_EQ(t->RowVariables().size(), 1u);
    QTest::mouseClick(t->PaintBox1, Qt::LeftButton, {}, QPoint(x1 + 3, y1 + rh1 / 2));
    EXPECT_TRUE(t->RowVariables().empty());
    EXPECT_EQ(t->Table(), nullptr);
    EXPECT_EQ(t->Available().size(), 2u);

    // closing the table makes the grid editable again
    t->okbtn->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->ContingencyTable(), nullptr);
    EXPECT_TRUE(w->Editable());
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(w->Button4->isEnabled());
    EXPECT_TRUE(w->LMDSpinEdit1->isEnabled());

    // Escape closes the table as well, and the grid is editable again
    w->Button4->click();
    ASSERT_NE(w->ContingencyTable(), nullptr);
    QTest::keyClick(w->ContingencyTable(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->ContingencyTable(), nullptr);
    EXPECT_TRUE(w->Editable());
    EXPECT_TRUE(w->Button4->isEnabled());

    // closing the grid window with a table open closes the table first
    w->Button4->click();
    QPointer<Trasterkruisform> open = w->ContingencyTable();
    ASSERT_FALSE(open.isNull());
    w->OKBtn->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
}

TEST_F(GridWindow, TheContingencyTableFromTheTree)
{
    Open();
    bool opened = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tfrekboomform*>(m);
        ASSERT_NE(f, nullptr);
        f->SpeedButton1->click();
        auto* t = f->findChild<Trasterkruisform*>();
        ASSERT_NE(t, nullptr);
        opened = t->isVisible() && t->Available().size() == 2u;
        f->SpeedButton3->click();
    });
    w->BitBtn6->click();
    EXPECT_TRUE(opened);
    // the grid window was never made read-only
    EXPECT_TRUE(w->Editable());
}

TEST_F(GridWindow, OutputPictureAndTheTreeWindowsScrollBars)
{
    Open();
    // Output: the window below its tool bar, blue cells and all
    int aqua = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tprintbmpform*>(m);
        ASSERT_NE(f, nullptr);
        const QImage& preview = f->Preview();
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x)
                if (preview.pixelColor(x, y) == QColor(0, 255, 255)) ++aqua;
        f->reject();
    });
    w->BitBtn1->click();
    EXPECT_GT(aqua, 100);

    // the tree in a small window scrolls, in a large one it does not
    bool smallscrolls = false, largescrolls = true;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tfrekboomform*>(m);
        ASSERT_NE(f, nullptr);
        f->resize(300, 200);
        QCoreApplication::processEvents();
        smallscrolls = f->ScrollBox1->horizontalScrollBar()->maximum() > 0 || f->ScrollBox1->verticalScrollBar()->maximum() > 0;
        f->resize(1600, 1000);
        QCoreApplication::processEvents();
        largescrolls = f->ScrollBox1->horizontalScrollBar()->maximum() > 0 || f->ScrollBox1->verticalScrollBar()->maximum() > 0;
        f->SpeedButton3->click();
    });
    w->BitBtn6->click();
    EXPECT_TRUE(smallscrolls);
    EXPECT_FALSE(largescrolls);
}

}  // namespace stats
