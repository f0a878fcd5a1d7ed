// The test page of the lesson-book window: the reading tree as a reader sees the book, the
// comment panel, the widths each item keeps, the hints and the hand, starting items, and the
// links of the comment view.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/ui/booktree.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/shell/shell.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

std::unique_ptr<tRVF> Rtf(const std::string& text) { return std::make_unique<tRVF>(text.data(), text.size()); }

struct tpage : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("testpage_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
    std::unique_ptr<TstarterForm> form;

    void SetUp() override
    {
        fs::create_directories(dir);
        std::ofstream(dir / "tabulon") << "x";
        std::ofstream(dir / "guide.INI") << "[PATHVANE]\r\nTABULON=" << (dir / "tabulon").string() << "\r\n";
        auto book = NewBook();
        book->root->children.clear();
        auto add = [&](const char* title, int kind, int show, const std::string& rtf) -> tstarter& {
            auto i = tstarter::Create(*book);
            i->title = title;
            i->kind = kind;
            i->showComment = uint8_t(show);
            if (!rtf.empty()) {
                i->comment = Rtf(rtf);
                i->commentIsRtf = 1;
            }
            book->root->children.push_back(std::move(i));
            return *book->root->children.back();
        };
        add("Info", 0, 1, "{\\rtf1 A short comment.}");
        add("Stats", 1, 0, "{\\rtf1 Hidden comment.}").statDataFile = "data.tbn";
        std::string lines = "{\\rtf1 ";
        for (int n = 0; n < 200; ++n) lines += "Line " + std::to_string(n) + "\\par ";
        add("Long", 0, 1, lines + "}");
        form = lessonbook::testing::WindowOnBook(*book, dir / "b.lpd", dir, true);
        form->TabSet1->setCurrentIndex(1);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        fs::remove_all(dir);
    }
    // The window on another book, shown on its test page.
    void ShowOnTestPage(tstartplanning& book)
    {
        form.reset();
        form = lessonbook::testing::WindowOnBook(book, dir / "other.lpd", dir, true);
        form->TabSet1->setCurrentIndex(1);
        QApplication::processEvents();
    }
    ttestpage& Page() { return *form->TestPage; }
    QTreeWidgetItem* Node(int n) { return Page().TreeView2->topLevelItem(n); }
};

TEST_F(tpage, ReadingTreeAndCommentPanel)
{
    ASSERT_EQ(form->PageControl2->currentIndex(), 1);
    QTreeWidget* tree = Page().TreeView2;
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Page().Label3->text(), QStringLiteral("Heading 1"));

    tree->setCurrentItem(Node(0));
    EXPECT_TRUE(Page().CommentPanel->isVisible());
    EXPECT_EQ(Page().CommentHeading->text(), QStringLiteral("   Info"));
    EXPECT_TRUE(Page().Richedit5->toPlainText().contains(QStringLiteral("A short comment.")));
    const int shortHeight = Page().CommentPanelHeight();
    EXPECT_LT(shortHeight, Page().TreePane->height() / 2);

    // showComment 0 hides the panel though the item has a comment.
    tree->setCurrentItem(Node(1));
    EXPECT_FALSE(Page().CommentPanel->isVisible());

    // A long comment: the tree pane's height less the heading's.
    tree->setCurrentItem(Node(2));
    EXPECT_EQ(Page().CommentPanelHeight(),
              Page().TreePane->height() - Page().CommentHeading->sizeHint().height());

    // The comment splitter's height goes to the book.
    form->Splitter6Moved();
    EXPECT_EQ(form->Book().commentPaneHeight, Page().CommentPanelHeight());
}

TEST_F(tpage, EachItemKeepsItsOwnWidths)
{
    QTreeWidget* tree = Page().TreeView2;
    tree->setCurrentItem(Node(0));
    Page().SetColumnWidths(150, 260);
    tree->setCurrentItem(Node(1));
    Page().SetColumnWidths(60, 400);
    tree->setCurrentItem(Node(0));
    EXPECT_EQ(Page().PictureStripWidth(), 150);
    EXPECT_EQ(Page().ReadingPaneWidth(), 260);
    tree->setCurrentItem(Node(1));
    EXPECT_EQ(Page().PictureStripWidth(), 60);
    EXPECT_EQ(Page().ReadingPaneWidth(), 400);
    EXPECT_EQ(form->Book().readingPaneWidth, 400);
    // Back on the editing page the widths are in the items.
    form->TabSet1->setCurrentIndex(0);
    EXPECT_EQ(form->Book().root->children[0]->pictureBoxWidth, 150);
    EXPECT_EQ(form->Book().root->children[1]->readingPaneWidth, 400);
}

TEST_F(tpage, DraggedSizesReachTheBookWhenItsRightsAllow)
{
    auto drag = [&] {
        QSplitterHandle* handle = Page().Splitter2->handle(1);  // between the left strip and the tree
        const int before = Page().LeftStripWidth();
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(1, 5));
        QTest::mouseMove(handle, QPoint(31, 5));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(31, 5));
        EXPECT_GT(Page().LeftStripWidth(), before + 20);
        return Page().LeftStripWidth();
    };
    const std::string path = (dir / "b.lpd").string();
    const int dragged = drag();
    ASSERT_TRUE(form->Bewaar1Click());
    EXPECT_EQ(LoadBookFile(path)->spacerWidth, dragged);
    // Without the right the stored sizes stay.
    drag();
    form->Book().rights[8] = 0;
    ASSERT_TRUE(form->Bewaar1Click());
    EXPECT_EQ(LoadBookFile(path)->spacerWidth, dragged);
}

TEST_F(tpage, TreeStateGoesBothWays)
{
    // On the editing page: a sub item under "Info", expanded, and a renamed node.
    form->TabSet1->setCurrentIndex(0);
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    sink.typed = {"Part"};
    form->maakopdracht(true);
    form->TreeView1->topLevelItem(0)->setExpanded(true);
    form->TreeView1->topLevelItem(1)->setText(0, QStringLiteral("Statistics"));
    form->TabSet1->setCurrentIndex(1);
    EXPECT_TRUE(sink.messages.empty());  // the titles are taken before the state is compared
    ASSERT_EQ(Node(0)->childCount(), 1);
    EXPECT_TRUE(Node(0)->isExpanded());
    EXPECT_EQ(Node(1)->text(0), QStringLiteral("Statistics"));
    EXPECT_EQ(Page().TreeView2->currentItem()->text(0), QStringLiteral("Part"));
    // Collapsed and another node chosen on the test page: so on the editing page.
    Node(0)->setExpanded(false);
    Page().TreeView2->setCurrentItem(Node(2));
    form->TabSet1->setCurrentIndex(0);
    EXPECT_FALSE(form->TreeView1->topLevelItem(0)->isExpanded());
    EXPECT_EQ(form->TreeView1->currentItem(), form->TreeView1->topLevelItem(2));
}

TEST_F(tpage, HandAndHints)
{
    QTreeWidget* tree = Page().TreeView2;
    auto over = [&](int n) {
        const QRect r = tree->visualItemRect(Node(n));
        form->TreeView2MouseMove(QPoint(r.left() + 8, r.center().y()));
    };
    over(1);  // kind 1
    EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->ReadingHintText(), QStringLiteral("Double-click to start item"));
    over(0);  // kind 0
    EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form->ReadingHintText(), QStringLiteral("This item gives information"));
    // Below the last row: no node, default cursor, the hint cancelled.
    const QRect last = tree->visualItemRect(Node(2));
    form->TreeView2MouseMove(QPoint(last.left() + 8, last.bottom() + 40));
    EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(form->ReadingHintText().isEmpty());
    // Right of a label: no hint of that node.
    over(1);
    const QRect r = tree->visualItemRect(Node(0));
    form->TreeView2MouseMove(QPoint(r.right() - 2, r.center().y()));
    EXPECT_TRUE(form->ReadingHintText().isEmpty());
}

TEST_F(tpage, EnterAndDoubleClickStartTheItem)
{
    shell::trecordingstarter started;
    QTreeWidget* tree = Page().TreeView2;
    tree->setCurrentItem(Node(1));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    ASSERT_EQ(started.Started().size(), 1u);
    EXPECT_EQ(started.Started()[0].program, (dir / "tabulon").string());
    EXPECT_EQ(tree->currentItem(), Node(1));  // the key was consumed
    // A heading starts nothing.
    tree->setCurrentItem(Node(0));
    form->TreeView2DblClick();
    EXPECT_EQ(started.Started().size(), 1u);
}

// A book whose statistics program is gone: the double click in the test page says which program
// could not be started and where its location is set.
TEST_F(tpage, AMissingProgramIsNamedWithWhereItIsSet)
{
    fs::remove(dir / "tabulon");
    Page().TreeView2->setCurrentItem(Node(1));
    form->TreeView2DblClick();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The program Tabulon (" + (dir / "tabulon").string() +
                                         ") could not be started.\rIts location is set in Paths > Position Basic software.");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
}

// Each start from the reading tree, as the user double-clicks the item, leaves the window as it
// was: the picture under the tree may not push the tree pane's least height up with every start.
// A book of one item leaves the most room under the tree; a missing program answers with its
// warning, a present one is started.
TEST_F(tpage, StartingAnItemKeepsTheWindowsSize)
{
    const fs::path quiz = dir / "quizwright";
    std::ofstream(quiz) << "x";
    fs::permissions(quiz, fs::perms::owner_all);
    std::ofstream(dir / "guide.INI") << "[PATHVANE]\r\nTABULON=" << (dir / "tabulon").string()
                                     << "\r\nVRAGEN=" << quiz.string() << "\r\n";
    fs::remove(dir / "tabulon");
    const struct {
        int kind;
        size_t warnings, starts;
    } cases[] = {{kindStatistics, 10, 0}, {kindLesson, 0, 10}};
    for (const auto& [kind, warnings, starts] : cases) {
        SCOPED_TRACE(kind);
        auto book = NewBook();
        book->root->children[0]->title = "Start me";
        book->root->children[0]->kind = kind;
        ASSERT_EQ(book->root->children.size(), 1u);
        ShowOnTestPage(*book);
        const std::string sizes = lessonbook::testing::WindowSizes(*form);
        const int paneLeast = Page().TreePane->minimumSizeHint().height();
        sink.messages.clear();
        // The missing program is tried for real; the present one only recorded.
        std::optional<shell::trecordingstarter> started;
        if (starts) started.emplace();
        for (int n = 0; n < 10; ++n) lessonbook::testing::DoubleClickNode(*Page().TreeView2, Node(0));
        EXPECT_EQ(sink.messages.size(), warnings);
        EXPECT_EQ(started ? started->Started().size() : 0u, starts);
        EXPECT_EQ(lessonbook::testing::WindowSizes(*form), sizes);
        EXPECT_EQ(Page().TreePane->minimumSizeHint().height(), paneLeast);
        EXPECT_LE(paneLeast, Page().TreePane->height());
    }
}

// Going from page to page and from item to item leaves the window as it was too.
TEST_F(tpage, PagesAndSelectionsKeepTheWindowsSize)
{
    // One heading with two sub items: collapsed, a single row and the most room under the tree.
    auto book = NewBook();
    tstarter& heading = *book->root->children[0];
    for (const char* title : {"Part a", "Part b"}) {
        heading.children.push_back(tstarter::Create(*book));
        heading.children.back()->title = title;
    }
    ShowOnTestPage(*book);
    Node(0)->setExpanded(false);
    QApplication::processEvents();
    const std::string sizes = lessonbook::testing::WindowSizes(*form);
    for (int n = 0; n < 5; ++n) {
        form->TabSet1->setCurrentIndex(0);
        form->TabSet1->setCurrentIndex(1);
        QApplication::processEvents();
        QTreeWidget* tree = Page().TreeView2;
        auto click = [&](QTreeWidgetItem* node) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            QApplication::processEvents();
        };
        click(Node(0));
        Node(0)->setExpanded(true);
        click(Node(0)->child(1));
        click(Node(0)->child(0));
        Node(0)->setExpanded(false);
        click(Node(0));
    }
    EXPECT_EQ(lessonbook::testing::WindowSizes(*form), sizes);
}

// A long title heads its comment within the reading pane the item keeps: it neither widens the
// pane nor pushes the window past its size (a screen of 1280 pixels lost the close button).
TEST_F(tpage, LongTitleKeepsThePaneAndTheWindowsSize)
{
    auto book = NewBook();
    book->root->children[0]->title = "Exercise 12: the quadratic formula and its discriminant, with the roots of "
                                     "x^2 - 5x + 6 = 0 and the vertex of the parabola y = x^2 - 5x + 6";
    book->root->children[0]->showComment = 1;
    book->root->children[0]->comment = Rtf("{\\rtf1 Solve it.}");
    book->root->children[0]->commentIsRtf = 1;
    book->root->children.push_back(tstarter::Create(*book));
    book->root->children.back()->title = "Short";
    ShowOnTestPage(*book);
    const std::string sizes = lessonbook::testing::WindowSizes(*form);
    for (int row : {1, 0}) {
        Page().TreeView2->setCurrentItem(Node(row));
        QTest::qWait(50);  // the heading's new size reaches the window through several layouts
    }
    ASSERT_TRUE(Page().CommentPanel->isVisible());
    EXPECT_EQ(Page().ReadingPaneWidth(), NodeItem(Node(0))->readingPaneWidth);
    EXPECT_EQ(lessonbook::testing::WindowSizes(*form), sizes);
}

// Long texts typed in the titles-and-layout dialog (a header line, the two headings over the tree)
// are cut at their panes' edges on both pages: the window keeps its size.
TEST_F(tpage, LongTitlesOfTheLayoutDialogKeepTheWindowsSize)
{
    const std::string sizes = lessonbook::testing::WindowSizes(*form);
    const std::string text = "Chapter 4: quadratic functions, parabolas and their vertices, roots and discriminants, "
                             "for the fourth form in the weeks before the holidays";
    for (const char* edit : {"Edit1", "Edit4", "Edit5"}) {
        SCOPED_TRACE(edit);
        testsupport::OnNextModal([&](QWidget* w) {
            auto* field = w->findChild<QLineEdit*>(QString::fromUtf8(edit));
            ASSERT_NE(field, nullptr);
            field->setText(QString::fromStdString(text));
            static_cast<QDialog*>(w)->accept();
        });
        form->Plek1Click();
        for (int tab : {0, 1}) {
            form->TabSet1->setCurrentIndex(tab);
            QTest::qWait(50);
            EXPECT_EQ(lessonbook::testing::WindowSizes(*form), sizes) << tab;
        }
    }
    EXPECT_EQ(form->Book().subtitle, text);
}

// The picture fills the room under the tree's rows and the margin below them, and goes where the
// rows leave no room; a window made smaller keeps the pane within it.
TEST_F(tpage, PictureTakesTheRoomUnderTheTree)
{
    QTreeWidget* tree = Page().TreeView2;
    QWidget* picture = Page().Image2;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Node(2)).center());
    QApplication::processEvents();
    ASSERT_TRUE(picture->isVisible());
    const int lastRow = tree->viewport()->mapTo(Page().TreePane, tree->visualItemRect(Node(2)).bottomLeft()).y();
    EXPECT_EQ(tree->y(), Page().Label3->sizeHint().height() + Page().Label4->sizeHint().height());  // titles not stretched
    EXPECT_EQ(picture->y(), tree->geometry().bottom() + 1);
    EXPECT_EQ(picture->y(), lastRow + 30);
    EXPECT_EQ(picture->geometry().bottom(), Page().TreePane->height() - 1);
    // The window made as small as it goes (the editing page sets how small): the picture gives
    // way and the pane with its rows still fits.
    const int before = Page().TreePane->height();
    form->resize(1200, form->minimumSizeHint().height());
    QApplication::processEvents();
    ASSERT_LT(Page().TreePane->height(), before);
    EXPECT_LE(Page().TreePane->minimumSizeHint().height(), Page().TreePane->height());
    EXPECT_GT(tree->geometry().bottom(), lastRow);
    EXPECT_EQ(picture->geometry().bottom(), Page().TreePane->height() - 1);
    // Many rows: no room is left, the picture goes and the tree takes the pane.
    form->TabSet1->setCurrentIndex(0);
    for (int n = 0; n < 40; ++n) {
        form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
        sink.typed = {"Part " + std::to_string(n)};
        form->maakopdracht(false);
    }
    form->TabSet1->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_GT(tree->topLevelItemCount(), 40);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Node(0)).center());
    QApplication::processEvents();
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(tree->geometry().bottom(), Page().TreePane->height() - 1);
}

TEST_F(tpage, CommentLinksOpenOnceASecond)
{
    shell::trecordingopener opened;
    double now = 46000.0;
    form->SetJumpClock([&] { return now; });
    form->Richedit5Jump(QStringLiteral("https://example.org/a"));
    form->Richedit5Jump(QStringLiteral("https://example.org/a"));
    EXPECT_EQ(opened.Opened().size(), 1u);
    now += 2.0 / 86400;
    form->Richedit5Jump(QStringLiteral("https://example.org/a"));
    EXPECT_EQ(opened.Opened().size(), 2u);
    // Only web pages and mail addresses leave the program.
    now += 2.0 / 86400;
    form->Richedit5Jump(QStringLiteral("file:///bin/sh"));
    EXPECT_EQ(opened.Opened().size(), 2u);
}

TEST_F(tpage, LinkedBookOpensInPlaceAndClosingReturns)
{
    auto linked = NewBook();
    linked->root->children[0]->title = "Inside";
    linked->fileName = linked->fullFileName = (dir / "inner.lpd").string();
    WriteBook(*linked);
    // An item of kind 6 in the open book, started from the reading tree. The kind is set once the
    // editing page is left, which stores the editor's kind into the open item.
    form->TabSet1->setCurrentIndex(0);
    form->TabSet1->setCurrentIndex(1);
    tstarter& link = *form->Book().root->children[0];
    link.kind = kindLessonBook;
    link.bookFile = "inner.lpd";
    Page().TreeView2->setCurrentItem(Node(0));
    form->TreeView2DblClick();
    EXPECT_EQ(Node(0)->text(0), QStringLiteral("Inside"));
    EXPECT_FALSE(form->TabSet1->isEnabled());
    EXPECT_FALSE(form->Open1->isEnabled());
    // Closing the window goes back to the parent book, without a question.
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(Node(0)->text(0), QStringLiteral("Info"));
    EXPECT_TRUE(form->TabSet1->isEnabled());
    EXPECT_TRUE(form->Open1->isEnabled());
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
