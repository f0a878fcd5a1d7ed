// The Markov window opened by its module code and driven through its controls: the first
// opening, typing in the grids, a run in Step mode to its end, the chart's axis, the Sum row,
// deleting and inserting matrices, names, comments, files, the diagram's mouse and the balloons.
#include "stats/modules/markov/ui/markovform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/net/net.h"
#include "platform/print/print.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/updown.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/markov/markovdraw.h"
#include "stats/modules/markov/ui/markovdialogs.h"
#include "stats/modules/markov/ui/markovnieuwform.h"
#include "stats/numerics/axisscale.h"
#include "testsupport/httpserver.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/threadclock.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"

namespace stats {
namespace {

namespace fs = std::filesystem;
using varsmarkov::tmatrix;

struct MarkovWindow : ::testing::Test {
    common::trecordingsink sink;
    Tmarkovform* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        MatrixSet().reset();
        MarkovName.clear();
        lastKindLeslie = false;
        dir = fs::temp_directory_path() / ("markovform_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        delete w;
        MatrixSet().reset();
        MarkovName.clear();
        fs::remove_all(dir);
    }
    void Open()
    {
        w = new Tmarkovform;
        w->resize(1200, 800);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
    }
    void Close()
    {
        // The tests edit to check the edits, not to keep them: no save question.
        w->SetDocumentChanged(false);
        w->close();
        delete w;
        w = nullptr;
    }
    std::vector<QString> Tabs() const
    {
        std::vector<QString> t;
        for (int i = 0; i < w->TabBar1->count(); ++i) t.push_back(w->TabBar1->tabText(i));
        return t;
    }
    // Types into the grid's editor on a cell, as the user does.
    void TypeInCell(widgets::TDrawGrid* grid, int col, int row, const char* text)
    {
        ASSERT_TRUE(grid->FocusCell(col, row));
        grid->ShowEditor();
        QLineEdit* e = grid->InplaceEditor();
        ASSERT_TRUE(e && e->isVisible());
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    // A file of one matrix of one state: its cell and its start value.
    std::string WriteOneState(extended cell, extended start)
    {
        varsmarkov::tmatricen set;
        set.items.push_back(tmatrix::Create(1));
        set.items.back()->name = "One";
        set.items.back()->cells(1, 1) = cell;
        set.items.back()->startVector.values[1] = start;
        const std::string path = (dir / "one.mrk").string();
        set.SaveToFile(path);
        return path;
    }
    void InsertMatrix(std::function<void(Tmarkovnieuwform&)> act)
    {
        testsupport::OnNextModalOf<Tmarkovnieuwform>([act](Tmarkovnieuwform& d) {
            act(d);
            d.OKBtn->click();
        });
        w->SpeedButton5->click();
    }
};

TEST_F(MarkovWindow, OpensFromTheTileWithTheFourStateExample)
{
    ASSERT_TRUE(HasModule(MarkovModuleCode));  // the "Markov processes" tile is live
    std::vector<QString> tabs;
    QString dimension;
    std::vector<double> v0;
    bool labelCell = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tmarkovform*>(m);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->TabBar1->count(); ++i) tabs.push_back(f->TabBar1->tabText(i));
        dimension = f->Label1->text();
        for (int j = 1; j <= 4; ++j) v0.push_back(double(f->Run().states[0].values[size_t(j)]));
        // The first powers block is labelled "M", on a cell of the first block's colour.
        f->RadioButton2->setChecked(true);
        QApplication::processEvents();
        const QImage grid = f->DrawGrid6->grab().toImage();
        const QRect cell = f->DrawGrid6->CellRect(2, 6);
        labelCell = !cell.isEmpty() && grid.pixelColor(cell.left() + 2, cell.bottom() - 2) == canvas::ToQColor(f->StateColour(0));
        f->OKBtn->click();
    });
    int code = MarkovModuleCode;
    startenmodule(code);
    EXPECT_EQ(tabs, std::vector<QString>{"Markov4"});
    EXPECT_EQ(dimension, "4 x 4");
    EXPECT_EQ(v0, (std::vector<double>{0.5, 0.5, 0, 0}));
    EXPECT_TRUE(labelCell);
    EXPECT_EQ(varsmarkov::PowerLabel(0), "M");
    EXPECT_EQ(varsmarkov::PowerLabel(1), "M^2");
    // Closing handed the tabs on.
    ASSERT_TRUE(MatrixSet());
    EXPECT_EQ(MatrixSet()->Count(), 1);
}

TEST_F(MarkovWindow, AnEditedMatrixIsNotDroppedWithoutTheQuestion)
{
    bool fresh = false, marked = false, kept = false, closed = false;
    long double typed = -1;
    size_t asked = 0, askedagain = 0;
    std::string question;
    testsupport::OnNextModal([&](QWidget* m) {
        QPointer<Tmarkovform> f = qobject_cast<Tmarkovform*>(m);
        ASSERT_FALSE(f.isNull());
        fresh = !f->DocumentChanged();
        TypeInCell(f->DrawGrid1, 2, 1, "0.3");
        marked = f->DocumentChanged();
        sink.answers = {common::mrCancel};
        f->OKBtn->click();
        asked = sink.messages.size();
        if (asked > 0) question = sink.messages[0].text;
        kept = f->isVisible();
        typed = f->CurrentMatrix() ? f->CurrentMatrix()->cells(1, 2) : -1;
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
    int code = MarkovModuleCode;
    startenmodule(code);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(marked);
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(question, "Save changes?");
    EXPECT_TRUE(kept) << "Cancel closed it";
    EXPECT_EQ(typed, 0.3L);
    EXPECT_EQ(askedagain, 2u);
    EXPECT_TRUE(closed) << "No kept it";
}

TEST_F(MarkovWindow, TypingInTheGrids)
{
    Open();
    tmatrix& m = *w->CurrentMatrix();
    TypeInCell(w->DrawGrid1, 2, 1, "0,3");
    EXPECT_EQ(m.cells(1, 2), 0.3L);
    EXPECT_EQ(m.nodes[1].arrows[2].value, 0.3L);
    EXPECT_EQ(w->Run().powers[0]->cells(1, 2), 0.3L);
    EXPECT_FALSE(m.isStochastic);
    // Letters never reach the cell; a lone minus is no number and is ignored.
    QTest::keyClicks(w->DrawGrid1->InplaceEditor(), "a");
    EXPECT_EQ(w->DrawGrid1->InplaceEditor()->text(), "0,3");
    TypeInCell(w->DrawGrid1, 2, 1, "-");
    EXPECT_EQ(m.cells(1, 2), 0.3L);
    TypeInCell(w->DrawGrid1, 2, 1, "0.5");
    EXPECT_TRUE(m.isStochastic);

    // A value equal to the old one recomputes nothing: the run goes on.
    w->SpeedButton0->click();
    w->Startbutton->click();
    ASSERT_TRUE(w->Running());
    ASSERT_TRUE(w->DrawGrid1->FocusCell(2, 1));
    w->DrawGrid1->ShowEditor();
    w->DrawGrid1->InplaceEditor()->end(false);
    QTest::keyClicks(w->DrawGrid1->InplaceEditor(), "0");  // "0.50"
    EXPECT_TRUE(w->Running());
    TypeInCell(w->DrawGrid1, 2, 1, "0.25");
    EXPECT_FALSE(w->Running());

    // The start vector: only column 1 is edited; a change resets the run's columns.
    TypeInCell(w->DrawGrid3, 1, 3, "1");
    EXPECT_EQ(m.startVector.values[3], 1);
    EXPECT_EQ(w->Run().states[0].values[3], 1);
    EXPECT_EQ(w->Run().startTotal, 2);
    EXPECT_EQ(w->DrawGrid3->ColCount(), 2);
    w->DrawGrid3->FocusCell(1, 1);
    EXPECT_TRUE(w->DrawGrid3->HasOption(widgets::goEditing));
}

TEST_F(MarkovWindow, StepModeRunsToItsEndAndTheChartGrows)
{
    Open();
    w->RadioButton3->setChecked(true);
    ASSERT_EQ(w->Notebook1->currentIndex(), 2);
    // No speed button is down until one is picked.
    EXPECT_FALSE(w->SpeedButton0->isChecked() || w->SpeedButton1->isChecked() || w->SpeedButton2->isChecked());
    w->SpeedButton0->click();
    w->Startbutton->click();
    EXPECT_TRUE(w->Running());
    EXPECT_EQ(w->Step(), 1);
    EXPECT_EQ(w->DrawGrid3->ColCount(), 3);
    EXPECT_FALSE(w->RunBar().Timer1().isActive());
    for (int s = 2; s <= 15; ++s) {
        w->doorgaanbutton->click();
        EXPECT_EQ(w->Step(), s);
        EXPECT_EQ(w->DrawGrid3->ColCount(), s + 2);
        const extended end = w->Axes().horizontalaxis.maximum;
        if (s <= 9)
            EXPECT_EQ(end, 10) << s;
        else if (s <= 14)
            EXPECT_EQ(end, 15.4999L) << s;
        else
            EXPECT_EQ(end, 20.4999L) << s;
    }
    EXPECT_EQ(w->DrawGrid3->FixedCols(), 2);
    // The rest on the powers page, which a step does not touch.
    w->RadioButton2->setChecked(true);
    while (w->Step() < 1000) w->doorgaanbutton->click();
    EXPECT_TRUE(w->Running());
    EXPECT_EQ(w->DrawGrid3->ColCount(), 1002);
    w->doorgaanbutton->click();
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(w->Step(), 1000);
    EXPECT_EQ(w->DrawGrid3->FixedCols(), 1);
    EXPECT_FALSE(w->doorgaanbutton->isEnabled());
    // Every walker has reached an absorbing state.
    for (int32_t s : w->Walkers().state) EXPECT_TRUE(s == 3 || s == 4) << s;
}

TEST_F(MarkovWindow, NormalAndFastRunOnTheStepClock)
{
    Open();
    w->SpeedButton1->click();
    w->Startbutton->click();
    EXPECT_EQ(w->RunBar().Timer1().interval(), 1000);
    EXPECT_TRUE(w->RunBar().Timer1().isActive());
    w->SpeedButton2->click();
    EXPECT_EQ(w->RunBar().Timer1().interval(), 10);
    const int before = w->Step();
    w->RunBar().control().Timer1Timer();
    EXPECT_EQ(w->Step(), before + 1);
    // The diagram shows the step while running.
    EXPECT_NE(w->PaintBox1->Picture().pixelColor(5, 5), QColor(Qt::white));
    w->Stopbutton->click();
    EXPECT_FALSE(w->Running());
    EXPECT_FALSE(w->RunBar().Timer1().isActive());
}

TEST_F(MarkovWindow, SumRowAndSumLine)
{
    Open();
    ASSERT_EQ(w->DrawGrid3->RowCount(), 5);
    w->CheckBox1->click();
    EXPECT_EQ(w->DrawGrid3->RowCount(), 6);
    // The check list follows "Sum" when the views are rebuilt (a tab change, the names dialog).
    w->start();
    ASSERT_EQ(w->CheckListBox1->count(), 5);
    EXPECT_EQ(w->CheckListBox1->item(4)->text(), "Sum");
    EXPECT_EQ(w->CheckListBox1->item(4)->checkState(), Qt::Checked);
    w->RadioButton3->setChecked(true);
    EXPECT_EQ(w->Axes().verticalaxis.maximum, RoundUpToAxisValue(1));
    w->CheckListBox1->item(4)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->Axes().verticalaxis.maximum, RoundUpToAxisValue(0.5L));
    w->CheckBox1->click();
    EXPECT_EQ(w->DrawGrid3->RowCount(), 5);
}

TEST_F(MarkovWindow, DeletingTheOnlyMatrixHidesTheTabsAndInsertingBringsThemBack)
{
    Open();
    sink.answers.push_back(common::mrNo);
    w->BitBtn3->click();
    EXPECT_EQ(w->MatrixCount(), 1);
    sink.answers.push_back(common::mrYes);
    w->BitBtn3->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "Do you really wish to delete this matrix?");
    EXPECT_EQ(sink.messages[1].caption, "Delete matrix");
    EXPECT_EQ(sink.messages[1].kind, common::mtInformation);
    EXPECT_EQ(w->MatrixCount(), 0);
    EXPECT_FALSE(w->TabControl1->isVisible());
    EXPECT_EQ(w->CurrentMatrix(), nullptr);
    // Without a matrix the matrix buttons do nothing.
    w->Startbutton->click();
    EXPECT_FALSE(w->Running());
    w->SpeedButton3->click();
    EXPECT_FALSE(w->SpeedButton3->isChecked());

    InsertMatrix([](Tmarkovnieuwform& d) {
        EXPECT_EQ(d.Edit1->text(), "Markov4");
        EXPECT_EQ(d.Label2->text(), "4 x 4 Matrix");
    });
    EXPECT_TRUE(w->TabControl1->isVisible());
    EXPECT_EQ(Tabs(), std::vector<QString>{"Markov4"});
    EXPECT_EQ(w->CurrentMatrix()->dimension, 4);
}

TEST_F(MarkovWindow, TheNewMatrixDialog)
{
    EXPECT_EQ(ProposedMatrixName(4, false, {"Markov4", "MARKOV4_1"}), "Markov4_2");
    EXPECT_EQ(ProposedMatrixName(4, true, {"Markov4"}), "Leslie4_1");
    EXPECT_EQ(ProposedMatrixName(4, true, {"Leslie 4"}), "Markov4");
    EXPECT_EQ(ProposedMatrixName(3, false, {}), "Markov3");

    Open();
    InsertMatrix([](Tmarkovnieuwform& d) {
        EXPECT_TRUE(d.RadioMarkov->isChecked());
        EXPECT_EQ(d.Edit1->text(), "Markov4_1");
        d.RadioLeslie->setChecked(true);
    });
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Markov4", "Markov4_1"}));
    EXPECT_FALSE(w->CurrentMatrix()->isStochastic);  // the Leslie example
    EXPECT_TRUE(lastKindLeslie);
    InsertMatrix([](Tmarkovnieuwform& d) {
        EXPECT_TRUE(d.RadioLeslie->isChecked());
        EXPECT_EQ(d.Edit1->text(), "Leslie4_1");
        // Down to 2 and no further; names typed beyond the dimension come back.
        d.StringGrid1->SetCells(1, 4, "Old");
        d.UpDown1->Press(widgets::btPrev);
        d.UpDown1->Press(widgets::btPrev);
        EXPECT_EQ(d.dimension, 2);
        EXPECT_FALSE(d.UpDown1->Press(widgets::btPrev));
        d.UpDown1ChangingEx(false);
        EXPECT_EQ(d.dimension, 2);
        EXPECT_EQ(d.Label2->text(), "2 x 2 Matrix");
        EXPECT_EQ(d.StringGrid1->RowCount(), 3);
        d.UpDown1->Press(widgets::btNext);
        d.UpDown1->Press(widgets::btNext);
        EXPECT_EQ(d.StringGrid1->Cells(1, 4), "Old");
        d.UpDown1->Press(widgets::btPrev);
        d.StringGrid1->SetCells(1, 1, "Sun");
        d.StringGrid1->SetCells(1, 3, "Rain");
        d.RadioMarkov->setChecked(true);
        d.Edit1->setText("Weather");
        d.Edit2->setText("W");
        EXPECT_EQ(d.Edit1->text(), "Weather");  // the arrows keep the name
    });
    tmatrix& m = *w->CurrentMatrix();
    EXPECT_EQ(Tabs().back(), "Weather");
    EXPECT_EQ(m.dimension, 3);
    EXPECT_EQ(m.vectorName, "W");
    EXPECT_EQ(m.stateNames, (std::vector<std::string>{"", "Sun", "B", "Rain"}));
    for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.cells(j, k), j == k ? 1 : 0);
    EXPECT_EQ(m.startVector.values[1], 1);
    EXPECT_EQ(w->Label1->text(), "3 x 3");

    // Cancel changes nothing; past 27 states the names are numbers.
    testsupport::OnNextModalOf<Tmarkovnieuwform>([](Tmarkovnieuwform& d) {
        for (int i = 0; i < 27; ++i) d.UpDown1->Press(widgets::btNext);
        EXPECT_EQ(d.dimension, 30);
        EXPECT_EQ(d.StringGrid1->Cells(1, 27), "[");
        EXPECT_EQ(d.StringGrid1->Cells(1, 28), "28");
        d.CancelBtn->click();
    });
    w->SpeedButton5->click();
    EXPECT_EQ(w->MatrixCount(), 3);
}

// A long state name typed in the new-matrix dialog stands whole in the name columns of the
// matrix, vector and powers grids, and as the head of its matrix column it begins at the cell's
// left edge, its first letters seen, where a centred text cut both of its ends.
TEST_F(MarkovWindow, ALongStateNameShowsFromItsFirstLetter)
{
    Open();
    const QString name = QStringLiteral("Zeer lange categorienaam");
    InsertMatrix([&](Tmarkovnieuwform& d) { d.StringGrid1->SetCells(1, 1, name); });
    ASSERT_EQ(w->CurrentMatrix()->stateNames[1], name.toStdString());
    const int wide = w->DrawGrid1->fontMetrics().horizontalAdvance(name);
    for (widgets::TDrawGrid* g : {w->DrawGrid1, w->DrawGrid3, w->DrawGrid6})
        EXPECT_GE(g->ColWidth(0), wide + 5) << g->objectName().toStdString();
    EXPECT_EQ(w->DrawGrid1->ColWidth(2), 72) << "the value columns keep their width";
    const QImage grid = w->DrawGrid1->grab().toImage();
    const QRect head = w->DrawGrid1->CellRect(1, 0);
    auto dark = [&](int x) {
        for (int y = head.top() + 3; y < head.bottom() - 2; ++y)
            if (qGray(grid.pixel(x, y)) < 100) return true;
        return false;
    };
    EXPECT_FALSE(dark(head.left()) || dark(head.left() + 1)) << "the name is not cut at its start";
    bool begins = false;
    for (int x = head.left() + 2; x < head.left() + 8; ++x) begins = begins || dark(x);
    EXPECT_TRUE(begins) << "the name begins at the cell's left edge";
}

// The dimension arrows stand in the dialog with room for both and answer the mouse: a smaller and
// a larger matrix than the current one are made by clicking them.
TEST_F(MarkovWindow, TheDimensionArrowsAreShownAndClicked)
{
    Open();
    struct tcase {
        int clicks;
        bool up;
        int dimension;
    } cases[] = {{2, false, 2}, {4, true, 6}};  // from the four-state example, then from 2
    for (const tcase& c : cases) {
        InsertMatrix([&c](Tmarkovnieuwform& d) {
            QApplication::processEvents();
            ASSERT_TRUE(d.UpDown1->isVisible());
            EXPECT_GE(d.UpDown1->width(), 34);
            EXPECT_GE(d.UpDown1->height(), 17);
            EXPECT_TRUE(d.GroupBox1->rect().contains(d.UpDown1->geometry()));
            const QPoint arrow(c.up ? d.UpDown1->width() * 3 / 4 : d.UpDown1->width() / 4, d.UpDown1->height() / 2);
            for (int i = 0; i < c.clicks; ++i) QTest::mouseClick(d.UpDown1, Qt::LeftButton, {}, arrow);
            EXPECT_EQ(d.dimension, c.dimension);
            EXPECT_EQ(d.Label2->text(), QString("%1 x %1 Matrix").arg(c.dimension));
        });
        EXPECT_EQ(w->CurrentMatrix()->dimension, c.dimension);
        EXPECT_EQ(w->Label1->text(), QString("%1 x %1").arg(c.dimension));
    }
}

TEST_F(MarkovWindow, LargeMatricesTakeColoursByIndexAndNumberedNames)
{
    Open();
    InsertMatrix([](Tmarkovnieuwform& d) {
        for (int i = 0; i < 26; ++i) d.UpDown1->Press(widgets::btNext);
    });
    tmatrix& m = *w->CurrentMatrix();
    ASSERT_EQ(m.dimension, 30);
    EXPECT_EQ(m.stateNames[29], "29");
    EXPECT_EQ(w->CheckListBox1->item(13)->foreground().color(), canvas::ToQColor(GroupColour(14 % 13)));
    w->RadioButton3->setChecked(true);
    w->SpeedButton0->click();
    w->Startbutton->click();
    EXPECT_EQ(w->Step(), 1);
    w->RadioButton1->setChecked(true);
    EXPECT_FALSE(w->PaintBox1->Picture().isNull());
}

TEST_F(MarkovWindow, NamesDialogRenamesTheTabAndWhatSaveWrites)
{
    Open();
    testsupport::OnNextModalOf<Tmarkovnamesform>([](Tmarkovnamesform& d) {
        EXPECT_EQ(d.Edit1->text(), "Markov4");
        EXPECT_EQ(d.Edit2->text(), "V");
        EXPECT_EQ(d.StringGrid1->Cells(1, 2), "B");
        d.Edit1->setText("Mice");
        d.Edit2->setText("P");
        d.StringGrid1->SetCells(1, 2, "Cheese");
        d.OKBtn->click();
    });
    // A right click on the vector grid opens it too.
    QTest::mouseClick(w->DrawGrid3->viewport(), Qt::RightButton, {}, QPoint(20, 30));
    EXPECT_EQ(Tabs(), std::vector<QString>{"Mice"});
    tmatrix& m = *w->CurrentMatrix();
    EXPECT_EQ(m.stateNames[2], "Cheese");
    EXPECT_EQ(m.vectorName, "P");
    EXPECT_EQ(w->CheckListBox1->item(1)->text(), "Cheese");

    const std::string path = (dir / "mice.mrk").string();
    ASSERT_TRUE(w->SaveMatrices(path));
    auto back = varsmarkov::tmatricen::CreateFromSource(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->items[0]->name, "Mice");
    EXPECT_EQ(back->items[0]->stateNames[2], "Cheese");
}

TEST_F(MarkovWindow, CommentsStayWithTheirMatrix)
{
    Open();
    InsertMatrix([](Tmarkovnieuwform&) {});
    w->TabBar1->setCurrentIndex(0);
    w->SpeedButton3->click();
    ASSERT_TRUE(w->SpeedButton3->isChecked());
    Tmarkovtoelichtingsform* c = w->CommentsWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), "Comments");
    EXPECT_EQ(c->TitleLabel->text(), "Info on Markov processes");
    EXPECT_EQ(c->Lines(), std::vector<std::string>{"Comments"});
    c->SetLines({"Absorbing states", "C and D"});
    w->TabBar1->setCurrentIndex(1);
    EXPECT_EQ(w->CommentsWindow(), c);
    // Its Close only hides it and releases the button; the text stays in the editor.
    c->CloseButton->click();
    EXPECT_FALSE(w->SpeedButton3->isChecked());
    EXPECT_EQ(w->CommentsWindow(), c);
    w->SpeedButton3->click();
    w->SpeedButton3->click();  // released: the window goes, its text into its own matrix
    EXPECT_EQ(w->CommentsWindow(), nullptr);
    EXPECT_EQ(w->Matrix(0).comments, (std::vector<std::string>{"Absorbing states", "C and D"}));
    EXPECT_EQ(w->Matrix(1).comments, std::vector<std::string>{"Comments"});

    // "Names" releases the button without closing the window.
    w->SpeedButton3->click();
    testsupport::OnNextModalOf<Tmarkovnamesform>([](Tmarkovnamesform& d) { d.CancelBtn->click(); });
    w->SpeedButton4->click();
    EXPECT_FALSE(w->SpeedButton3->isChecked());
    EXPECT_NE(w->CommentsWindow(), nullptr);
    // Closing the window gives the text to the matrix too.
    w->CommentsWindow()->SetLines({"kept"});
    Close();
    ASSERT_TRUE(MatrixSet());
    EXPECT_EQ(MatrixSet()->items[1]->comments, std::vector<std::string>{"kept"});
}

TEST_F(MarkovWindow, CommentsPrintAfterThePrintingCheck)
{
    auto profile = tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    CurrentProfile = profile.get();
    Open();
    w->SpeedButton3->click();
    ASSERT_NE(w->CommentsWindow(), nullptr);
    w->CommentsWindow()->PrintButton->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");

    profile->selbol_printen = true;
    const std::string pdf = (dir / "comments.pdf").string();
    print::SetPdfFileName(pdf);
    w->CommentsWindow()->PrintButton->click();
    print::SetPdfFileName("");
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 0u);
    Close();
    CurrentProfile = nullptr;
}

TEST_F(MarkovWindow, ReopeningAndFiles)
{
    Open();
    InsertMatrix([](Tmarkovnieuwform& d) { d.Edit1->setText("Second"); });
    Close();
    Open();
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Markov4", "Second"}));
    const std::string path = (dir / "two.mrk").string();
    ASSERT_TRUE(w->SaveMatrices(path));

    // A file with no matrix, one that cannot be read and a newer one keep the tabs.
    const std::string empty = (dir / "empty.mrk").string();
    varsmarkov::tmatricen().SaveToFile(empty);
    EXPECT_FALSE(w->OpenMatrices(empty));
    EXPECT_FALSE(w->OpenMatrices((dir / "missing.mrk").string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes[0] = 3;
    const std::string newer = (dir / "newer.mrk").string();
    std::ofstream(newer, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    EXPECT_FALSE(w->OpenMatrices(newer));
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[2].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Markov4", "Second"}));
    // A text or a file of another kind holds no version of a matrix file: refused as damaged.
    const std::string text = (dir / "text.mrk").string(), table = (dir / "table.mrk").string();
    std::ofstream(text, std::ios::binary) << "Markov4\n0.5 0.5\n";
    std::ofstream(table, std::ios::binary) << std::string("\x3f\0\0\0\x02\0\0\0", 8);  // a data table starts so
    for (const std::string& name : {text, table}) {
        sink.messages.clear();
        EXPECT_FALSE(w->OpenMatrices(name));
        ASSERT_EQ(sink.messages.size(), 1u) << name;
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(name));
        EXPECT_EQ(Tabs(), (std::vector<QString>{"Markov4", "Second"}));
    }

    // A set that reads replaces them, through the open dialog.
    varsmarkov::tmatricen three;
    three.items.push_back(tmatrix::CreateMarkov(5));
    three.items.push_back(tmatrix::CreateLeslie(3));
    three.items.push_back(tmatrix::CreateMarkov(8));
    three.items[2]->nodes[1].x = 40;  // placed: the layout leaves it
    three.items[2]->nodes[1].y = 50;
    const std::string threepath = (dir / "three.mrk").string();
    three.SaveToFile(threepath);
    testsupport::ChooseFileOnNextModal(threepath);
    w->BitBtn9->click();
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Markov5", "Leslie 3", "Markov8"}));
    EXPECT_EQ(w->Label1->text(), "5 x 5");
    w->TabBar1->setCurrentIndex(2);
    EXPECT_EQ(w->CurrentMatrix()->nodes[1].x, 40);
    EXPECT_EQ(w->Label1->text(), "8 x 8");
    // The read set is drawn: its placed node stands where it was stored.
    const QImage& diagram = w->PaintBox1->Picture();
    int dark = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < 100; ++x) dark += diagram.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 10);
    Close();

    // A command-line document opens with the window; one that cannot be read gives its message
    // and leaves the set.
    MarkovName = threepath;
    Open();
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Markov5", "Leslie 3", "Markov8"}));
    EXPECT_TRUE(MarkovName.empty());
    Close();
    MatrixSet().reset();
    MarkovName = (dir / "missing.mrk").string();
    const size_t before = sink.messages.size();
    Open();
    EXPECT_EQ(sink.messages.size(), before + 1);
    EXPECT_EQ(Tabs(), std::vector<QString>{"Markov4"});
}

TEST_F(MarkovWindow, ADocumentFromAWebAddress)
{
    varsmarkov::tmatricen set;
    set.items.push_back(tmatrix::CreateMarkov(6));
    set.items[0]->name = "From the web";
    set.SaveToFile((dir / "web.mrk").string());
    testsupport::HttpServer server(dir.string(), true);
    net::SetCertificateAuthorities(testsupport::ServerCertificate());
    MarkovName = server.Url("/files/web.mrk");
    Open();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Tabs(), std::vector<QString>{"From the web"});
    EXPECT_EQ(w->Label1->text(), "6 x 6");
    // An address that gives nothing is reported and leaves the tabs.
    EXPECT_FALSE(w->OpenMatrices(server.Url("/status/404")));
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(Tabs(), std::vector<QString>{"From the web"});
    net::SetCertificateAuthorities("");
}

TEST_F(MarkovWindow, DiagramMouseAndMenus)
{
    Open();
    ASSERT_EQ(w->Notebook1->currentIndex(), 1);
    tmatrix& m = *w->CurrentMatrix();
    ASSERT_TRUE(m.nodes[1].Placed());
    common::tpicturebox* box = w->PaintBox1;
    const QPoint centre(m.nodes[1].x, m.nodes[1].y + 20);  // below the name, inside the ellipse
    QTest::mousePress(box, Qt::LeftButton, {}, centre);
    QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(30, 10)), box->mapToGlobal(QPointF(centre + QPoint(30, 10))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre + QPoint(30, 10));
    EXPECT_EQ(m.nodes[1].x, centre.x() + 30);
    EXPECT_EQ(m.nodes[1].y, centre.y() - 20 + 10);

    // A click on the name opens the editor; Enter takes the name.
    const rtl::TRect r = m.nodes[2].nameRect;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ASSERT_TRUE(w->Edit1->IsOpen());
    w->Edit1->selectAll();
    QTest::keyClicks(w->Edit1, "Home");
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(m.stateNames[2], "Home");

    // The node menu: width and height above 10 only, the dot side.
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(m.nodes[3].x, m.nodes[3].y + 20));
    EXPECT_EQ(w->MenuNode(), 3);
    EXPECT_TRUE(w->Under1->isChecked());
    for (const char* typed : {"10", "x"}) {
        sink.typed.push_back(typed);
        w->Width1->trigger();
        EXPECT_EQ(m.nodes[3].halfWidth, 50) << typed;
    }
    sink.typed.push_back("60");
    w->Width1->trigger();
    EXPECT_EQ(m.nodes[3].halfWidth, 60);
    EXPECT_EQ(sink.prompts.back(), "Geef breedte");
    sink.typed.push_back("25");
    w->Height1->trigger();
    EXPECT_EQ(m.nodes[3].halfHeight, 25);
    w->Right1->trigger();
    EXPECT_EQ(m.nodes[3].dotSide, 3);
    w->PopupMenu1->hide();

    // The arrow menu on the loop of state 4: "Corner" turns it.
    const auto& loop = m.nodes[4].arrows[4].hitCorners;
    // Just inside the loop's far end, outside the node.
    const QPoint onLoop((loop[1].x + loop[2].x) / 2 + 3, (loop[1].y + loop[2].y) / 2);
    QTest::mouseClick(box, Qt::RightButton, {}, onLoop);
    EXPECT_EQ(w->MenuNode(), 4);
    EXPECT_EQ(w->MenuFrom(), 4);
    EXPECT_TRUE(w->Corner1->isVisible());
    sink.typed.push_back("90");
    w->Corner1->trigger();
    EXPECT_EQ(m.nodes[4].loopAngle, 90);
    w->PopupMenu2->hide();
    // Flip turns both arrows of a pair.
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(500, 300));
    w->PopupMenu2->hide();
    const bool a = m.nodes[2].arrows[1].flipped;
    const bool b = m.nodes[1].arrows[2].flipped;
    w->PaintBox1MouseDown(0, 0, Qt::LeftButton);
    const auto& pair = m.nodes[1].arrows[2].hitCorners;
    w->PaintBox1MouseDown((pair[0].x + pair[2].x) / 2, (pair[0].y + pair[2].y) / 2, Qt::RightButton);
    w->PopupMenu2->hide();
    if (w->MenuNode() == 1 && w->MenuFrom() == 2) {
        w->Flip1->trigger();
        EXPECT_NE(m.nodes[2].arrows[1].flipped, a);
        EXPECT_NE(m.nodes[1].arrows[2].flipped, b);
        EXPECT_FALSE(w->Corner1->isVisible());
    } else {
        ADD_FAILURE() << "no arrow menu at the pair: " << w->MenuNode() << " " << w->MenuFrom();
    }
}

TEST_F(MarkovWindow, InfoBalloonsCloseWithTheChartsOne)
{
    Open();
    w->inforbutton->click();
    const auto hints = w->hints->Hints();
    ASSERT_EQ(hints.size(), 5u);
    for (widgets::TBalloonHint* h : hints) EXPECT_TRUE(h->isVisible()) << h->objectName().toStdString();
    ASSERT_EQ(w->hints->Leader()->objectName(), "shintchart");
    EXPECT_TRUE(w->hints->Leader()->Text().contains("graphical representation"));
    QTest::mouseClick(w->hints->Leader(), Qt::LeftButton);
    for (widgets::TBalloonHint* h : hints) EXPECT_FALSE(h->isVisible()) << h->objectName().toStdString();
    // The output button has no work here and says so by being disabled.
    EXPECT_FALSE(w->BitBtn4->isEnabled());
}

// The window computes 100 powers of a matrix it shows: a matrix of the most states a file may
// hold opens in little time and within the memory of a small document, with every power there;
// one state more is refused with the program's message and the tabs stay.
TEST_F(MarkovWindow, TheLargestMatrixOpensAndALargerOneIsRefused)
{
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    Open();
    const std::string largest = (dir / "largest.mrk").string();
    const std::string beyond = (dir / "beyond.mrk").string();
    for (const auto& [path, n] : {std::pair{largest, varsmarkov::MaxMarkovDimension},
                                  std::pair{beyond, varsmarkov::MaxMarkovDimension + 1}}) {
        varsmarkov::tmatricen set;
        set.items.push_back(tmatrix::CreateMarkov(n));
        set.items.back()->name = "Large";
        set.SaveToFile(path);
    }
    {
        testsupport::theappeak peak;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(w->OpenMatrices(largest));
        // Only a hang is caught by time here: the sanitizers slow everything down.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
        EXPECT_LE(peak.Peak(), 64LL << 20);
    }
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Large"}));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("100 x 100"));
    ASSERT_EQ(w->Run().powers.size(), size_t(varsmarkov::powerCount));
    // The hundredth power of a Markov matrix is one too: its columns sum to 1.
    const tmatrix& last = *w->Run().powers.back();
    for (int k : {1, 50, 100}) {
        extended sum = 0;
        for (int j = 1; j <= 100; ++j) sum += last.cells(j, k);
        EXPECT_NEAR(double(sum), 1.0, 1e-9) << k;
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(w->OpenMatrices(beyond));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(beyond));
    EXPECT_EQ(Tabs(), (std::vector<QString>{"Large"}));
    // The new-matrix dialog stops at the same size.
    InsertMatrix([](Tmarkovnieuwform& d) {
        for (int i = 0; i < 10; ++i) d.UpDown1ChangingEx(true);
        EXPECT_EQ(d.dimension, varsmarkov::MaxMarkovDimension);
    });
}

// A matrix of one state whose chart scale lies at the ends of the reals (a start far below the
// smallest normal real, one that overflows, a transition that overflows on the way): "Graph"
// draws the chart at once, with the Sum line too.
TEST_F(MarkovWindow, TheGraphOfOneStateAtTheEndsOfTheRealsIsDrawn)
{
    const std::numeric_limits<extended> lim;
    const std::pair<extended, extended> cases[] = {
        {1, 1},           {1, 1e-4940L},      {0.5L, lim.denorm_min()}, {1, lim.max()},
        {1e4000L, 1e4000L}, {-1, 1e4932L},    {1, -1e4932L},           {2, lim.min()},
        {1, 0},           {1, lim.infinity()}, {1, lim.quiet_NaN()},
    };
    for (const auto& [cell, start] : cases) {
        SCOPED_TRACE(testing::Message() << double(cell) << " from " << double(start));
        if (!w) Open();
        ASSERT_TRUE(w->OpenMatrices(WriteOneState(cell, start)));
        for (const bool sum : {false, true}) {
            w->CheckBox1->setChecked(sum);
            const auto begin = std::chrono::steady_clock::now();
            w->RadioButton3->click();
            QApplication::processEvents();
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 10.0);
            EXPECT_EQ(w->Notebook1->currentIndex(), 2);
            w->RadioButton1->click();
        }
    }
    EXPECT_TRUE(sink.messages.empty());
}

// One state whose values overflow or are no number, run on with "Graph" showing past the step
// where the step axis takes its own labels, the sum line on and off: each step draws at once.
// Without the finite end of the chart's scale for overflowed states the second case never ends.
TEST_F(MarkovWindow, OneStateThatOverflowsRunsOnWithTheGraphShowing)
{
    const std::numeric_limits<extended> lim;
    const std::pair<extended, extended> cases[] = {
        {lim.quiet_NaN(), 0}, {lim.quiet_NaN(), 1}, {1e4932L, 1}, {lim.max(), lim.infinity()},
        {1e308L, 1e308L},     {2, lim.denorm_min()}, {0, 1e4932L}, {-1e4932L, -1},
    };
    for (const auto& [cell, start] : cases) {
        SCOPED_TRACE(testing::Message() << double(cell) << " from " << double(start));
        if (!w) Open();
        ASSERT_TRUE(w->OpenMatrices(WriteOneState(cell, start)));
        testsupport::tthreadclock cpu;
        w->RadioButton3->click();
        w->SpeedButton0->click();
        w->Startbutton->click();
        for (int s = 1; s < 30 && w->Running(); ++s) {
            w->doorgaanbutton->click();
            if (s == 24 || s == 27) w->CheckBox1->click();
        }
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        EXPECT_EQ(w->Step(), 30);
        EXPECT_EQ(w->Notebook1->currentIndex(), 2);
        EXPECT_TRUE(std::isfinite(w->Axes().verticalaxis.maximum));
        w->Stopbutton->click();
        w->RadioButton1->click();
    }
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace stats
