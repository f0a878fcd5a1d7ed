// The base of the module windows and its assignment window, driven offscreen: the tabs for the
// kinds of assignment, the editor buttons kept in step, NOSHOW, minimising, the place and scroll
// position handed from one module window to the next, the first-show fit, the caption read-out
// and the links of a text.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/richtext/ui/richtextui.h"
#include "platform/shell/shell.h"
#include "common/assignment/assignment.h"
#include "common/frame/editorform.h"
#include "common/frame/questionpage.h"
#include "common/frame/showeditform.h"
#include "common/frame/tests/assignmenttexts_fixture.h"
#include "testsupport/qtapp.h"

using common::CurrentAssignment;
using common::Teditorform;
using common::TshoweditForm;

namespace {

// The smallest module window: one editor button, a close handler of its own that counts.
class ttestform : public common::TshoweditForm {
public:
    // The button comes from the base class, but placing it is up to the window. The base learns
    // which buttons to manage in prepareform().
    ttestform()
    {
        auto* l = new QVBoxLayout(this);
        editorbutton = makeeditorbutton(this);
        l->addWidget(editorbutton);
        resize(500, 400);
    }
    // Call this before show(): the assignment decides here whether the button appears and whether
    // it starts pressed.
    void prepareform() { prepareeditorbuttons(editorbutton); }
    // Counts and then passes on to the base. A module window's own handler must do the same, since
    // the base puts the assignment window away there.
    void FormClose() override
    {
        ++closes;
        common::TshoweditForm::FormClose();
    }
    QToolButton* editorbutton;
    // Lets the tests see that one closing runs the handler once, whichever way the window was
    // closed.
    int closes = 0;
};

// A three-button window.
class tthreeform : public common::TshoweditForm {
public:
    tthreeform()
    {
        auto* l = new QVBoxLayout(this);
        // The loop variable is a reference to the pointer, so the assignment inside addWidget()
        // fills the array. A plain copy would leave buttons[] unset.
        for (auto*& b : buttons) l->addWidget(b = makeeditorbutton(this));
        buttons[1]->setObjectName("editorbutton2");
        buttons[2]->setObjectName("editorbutton3");
    }
    void prepareform() { prepareeditorbuttons(buttons[0], buttons[1], buttons[2]); }
    QToolButton* buttons[3];
};

using atest::LongRtf;
using atest::RtfText;

// Builds questions that hold a title and no answers, so they count as complete as soon as they are
// closed. Titles start at 1: index 0 is "Question 1".
std::unique_ptr<common::tles> QuestionSet(int count)
{
    auto set = std::make_unique<common::tles>();
    set->root = std::make_unique<common::tquestion>();
    for (int i = 0; i < count; ++i) {
        auto q = std::make_unique<common::tquestion>();
        q->title = "Question " + std::to_string(i + 1);
        q->colour = 0xFFFFFF;
        set->root->children.push_back(std::move(q));
    }
    // Must follow the loop. The flat list `questions`, which the page and the tests index, is
    // gathered from the tree under root, so a child added later would be missing from it.
    set->CollectQuestions();
    return set;
}

struct tassignmentkind {
    bool text1, text2, questions;
};

// Replaces the global assignment with one that holds the chosen parts. The rectangle is left, top,
// right, bottom, so the window is 300 by 300 at (120, 80). A part that is not asked for stays
// unset, and that is what the tabs depend on.
void MakeAssignment(tassignmentkind k, bool shown = true)
{
    common::CurrentAssignment = common::topdracht::Create();
    if (k.text1) common::CurrentAssignment->Text1 = RtfText(LongRtf(3));
    if (k.text2) common::CurrentAssignment->Text2 = RtfText("{\\rtf1 The second text\\par}");
    if (k.questions) common::CurrentAssignment->Lesson = QuestionSet(2);
    common::CurrentAssignment->WindowRect = rtl::TRect{120, 80, 420, 380};
    common::CurrentAssignment->Shown = shown;
    // These globals say how the bytes of each text are to be read. A test with another format has
    // to set them after this call, or they are put back to RTF.
    common::Text1IsRvf = false;
    common::Text2IsRvf = false;
}

QStringList Tabs(QTabBar* bar)
{
    QStringList l;
    for (int i = 0; i < bar->count(); ++i) l << bar->tabText(i);
    return l;
}

class ShowEdit : public ::testing::Test {
protected:
    // The first showing may change the window's height. That is off by default here so that sizes
    // stay as stored; the tests about it switch it on themselves.
    void SetUp() override
    {
        common::FirstEditorShow = false;
        common::ShowWindowPosition = false;
    }
    // Runs after the test body, so the windows held in local variables are already gone when the
    // assignment they use is released.
    void TearDown() override
    {
        common::CurrentAssignment.reset();
        common::FirstEditorShow = true;
        common::ShowWindowPosition = false;
    }
    // A module window made, prepared and shown the way the launcher does (without the modal loop).
    std::unique_ptr<ttestform> Open()
    {
        auto w = std::make_unique<ttestform>();
        w->prepareform();
        w->show();
        // Handles the events that showing leaves in the queue, so that visibility, layout and
        // position can be read straight away.
        QApplication::processEvents();
        return w;
    }
};

TEST_F(ShowEdit, WithoutAssignmentNothingShowsAndTheCallsDoNothing)
{
    auto w = Open();
    EXPECT_FALSE(w->editorbutton->isVisible());
    // These calls can come from any module window, also one started without an assignment. They
    // must return without creating a window.
    w->showeditor();
    w->verdwijneditor();
    w->editorbuttonclick(w->editorbutton);
    EXPECT_EQ(w->editorform(), nullptr);
    EXPECT_EQ(w->findChild<common::Teditorform*>(), nullptr);
    w->close();
    EXPECT_EQ(w->closes, 1);

    // A window with three editor buttons shows none of them.
    tthreeform three;
    three.prepareform();
    three.show();
    QApplication::processEvents();
    for (QToolButton* b : three.buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isHidden());
    }
    // A mouse event is sent to the hidden button all the same, and still no assignment window may
    // appear.
    QTest::mouseClick(three.buttons[2], Qt::LeftButton);
    EXPECT_EQ(three.editorform(), nullptr);
}

TEST_F(ShowEdit, TabsFollowWhatTheAssignmentHolds)
{
    // `page` is the notebook page and not the tab number. The questions are on page 2 even when
    // their tab is the only one. The strip shows from two tabs upwards.
    struct tcase {
        tassignmentkind kind;
        QStringList tabs;
        bool strip;
        int page;
    } cases[] = {
        {{true, false, false}, {"Text"}, false, 0},
        {{true, true, false}, {"Text 1", "Text 2"}, true, 0},
        {{true, false, true}, {"Text", "Test"}, true, 0},
        {{false, false, true}, {"Test"}, false, 2},
        {{true, true, true}, {"Text 1", "Text 2", "Test"}, true, 0},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.tabs.join(",").toStdString());
        MakeAssignment(c.kind);
        auto w = Open();
        common::Teditorform* e = w->editorform();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(w->editorbutton->isVisible());
        EXPECT_TRUE(w->editorbutton->isChecked());
        // On the question page the caption is the title of the question shown, on a text page it
        // is "Task".
        EXPECT_EQ(e->windowTitle(), c.page == 2 ? "Question 1" : "Task");
        // Qt::Tool consists of several bits that other window types share in part. Comparing the
        // masked value with the whole flag avoids a match on one common bit.
        EXPECT_EQ(e->windowFlags() & Qt::Tool, Qt::Tool);
        EXPECT_TRUE(e->windowFlags() & Qt::WindowStaysOnTopHint);
        auto* bar = e->findChild<QTabBar*>("TabSet1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Tabs(bar), c.tabs);
        EXPECT_EQ(bar->isVisible(), c.strip);
        EXPECT_EQ(bar->shape(), QTabBar::RoundedSouth);
        EXPECT_EQ(e->Notebook1()->currentIndex(), c.page);
        EXPECT_EQ(common::CurrentAssignment->PageIndex, c.page);
        if (c.kind.text1) {
            EXPECT_TRUE(e->Richedit1()->document()->toPlainText().startsWith("Line 0 of the task"));
        }
        if (c.kind.text2) {
            EXPECT_EQ(e->Richedit2()->document()->toPlainText().trimmed(), "The second text");
        }
        // Closed before the next round, because MakeAssignment() replaces the assignment this
        // window is showing.
        w->close();
    }
}

TEST_F(ShowEdit, TabsChooseThePageAndTheNextWindowOpensOnIt)
{
    // With all three parts present, tab numbers and page numbers are the same, so the indexes
    // below can be compared directly.
    MakeAssignment({true, true, true});
    auto w = Open();
    QTabBar* bar = w->editorform()->TabSet1();
    bar->setCurrentIndex(2);
    EXPECT_EQ(w->editorform()->Notebook1()->currentIndex(), 2);
    // The choice is stored in the assignment as soon as the tab changes. It does not wait for the
    // window to close.
    EXPECT_EQ(common::CurrentAssignment->PageIndex, 2);
    EXPECT_EQ(w->editorform()->windowTitle(), "Question 1");
    bar->setCurrentIndex(1);
    EXPECT_EQ(common::CurrentAssignment->PageIndex, 1);
    EXPECT_EQ(w->editorform()->windowTitle(), "Task");
    w->close();

    auto next = Open();
    EXPECT_EQ(next->editorform()->TabSet1()->currentIndex(), 1);
    EXPECT_EQ(next->editorform()->Notebook1()->currentIndex(), 1);
    common::CurrentAssignment->PageIndex = 2;  // 2 selects the last tab
    // The value written by hand must survive this close, so closing may not store the page again
    // over it.
    next->close();
    auto last = Open();
    EXPECT_EQ(last->editorform()->TabSet1()->currentIndex(), 2);
    EXPECT_EQ(last->editorform()->Notebook1()->currentIndex(), 2);
}

TEST_F(ShowEdit, TextsAreReadInTheirFormatAndADamagedOneLeavesAnEmptyPage)
{
    richtext::ui::Viewer maker;
    maker.LoadRtf("{\\rtf1 Native task\\par}");
    const std::vector<uint8_t> native = maker.SaveNative();
    // The first half of a valid native text: the beginning can be recognised, but the rest is
    // missing.
    std::vector<uint8_t> damaged(native.begin(), native.begin() + long(native.size() / 2));
    // `rvf` selects the reader, native or RTF. The last two rows go to the native reader and must
    // end in an empty page, not in a failure to open.
    struct tcase {
        std::vector<uint8_t> bytes;
        bool rvf;
        QString shown;
    } cases[] = {
        {native, true, "Native task"},
        {{'{', '\\', 'r', 't', 'f', '1', ' ', 'R', 'T', 'F', ' ', 't', 'a', 's', 'k', '}'}, false, "RTF task"},
        {damaged, true, ""},
        {{'n', 'o', 'n', 's', 'e', 'n', 's', 'e'}, true, ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        MakeAssignment({true, false, true});
        common::CurrentAssignment->Text1 = common::trtf::Create();
        common::CurrentAssignment->Text1->Write(c.bytes.data(), c.bytes.size());
        // Set after MakeAssignment(), which has just put the flag back to false.
        common::Text1IsRvf = c.rvf;
        auto w = Open();
        ASSERT_NE(w->editorform(), nullptr);
        EXPECT_EQ(w->editorform()->Richedit1()->document()->toPlainText().trimmed(), c.shown);
        // The "Text" tab is there in every case, because it depends on the assignment having a
        // text and not on that text being readable.
        EXPECT_EQ(Tabs(w->editorform()->TabSet1()), QStringList({"Text", "Test"}));
    }
}

TEST_F(ShowEdit, TheCaptionFollowsTheQuestionShown)
{
    MakeAssignment({false, false, true});
    auto w = Open();
    common::Teditorform* e = w->editorform();
    ASSERT_NE(e->QuestionPage(), nullptr);
    EXPECT_EQ(e->windowTitle(), "Question 1");
    e->QuestionPage()->SpeedButton4Click();  // down
    EXPECT_EQ(e->windowTitle(), "Question 2");
    EXPECT_EQ(common::CurrentAssignment->QuestionIndex, 1);
    common::tquestion& second = *common::CurrentAssignment->Lesson->questions[1];
    // Moving to a question does not mark it visited; leaving it does. The two closings below are
    // tested on this mark.
    EXPECT_FALSE(second.visited);
    // Closing the assignment window closes the question shown: its answers are collected.
    e->close();
    EXPECT_TRUE(second.visited);
    EXPECT_TRUE(second.complete);
    // Put back by hand so that the mark found after the next closing must come from that closing
    // and not from the one before.
    second.visited = false;
    QTest::mouseClick(w->editorbutton, Qt::LeftButton);
    EXPECT_EQ(e->windowTitle(), "Question 2");
    w->close();
    EXPECT_TRUE(second.visited);  // and so does closing the module window
    auto next = Open();
    EXPECT_EQ(next->editorform()->windowTitle(), "Question 2");
    // Index 1 comes from the assignment's QuestionIndex, which outlives the window that set it.
    EXPECT_EQ(next->editorform()->QuestionPage()->questionIndex(), 1);
}

TEST_F(ShowEdit, NoshowLeavesTheButtonUpUntilTheUserPressesIt)
{
    MakeAssignment({true, false, true}, /*shown=*/false);
    auto w = Open();
    EXPECT_TRUE(w->editorbutton->isVisible());
    EXPECT_FALSE(w->editorbutton->isChecked());
    // The window is not merely hidden: it is not made until the button is pressed for the first
    // time.
    EXPECT_EQ(w->editorform(), nullptr);

    QTest::mouseClick(w->editorbutton, Qt::LeftButton);
    ASSERT_NE(w->editorform(), nullptr);
    EXPECT_TRUE(w->editorform()->isVisible());
    EXPECT_TRUE(common::CurrentAssignment->Shown);
    EXPECT_EQ(Tabs(w->editorform()->TabSet1()), QStringList({"Text", "Test"}));

    // Up again: hidden, not freed, and no longer wanted.
    QPointer<common::Teditorform> e = w->editorform();
    // The button acts as a switch. Letting it up hides the window and clears Shown, the value the
    // next module window goes by.
    QTest::mouseClick(w->editorbutton, Qt::LeftButton);
    ASSERT_FALSE(e.isNull());
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(common::CurrentAssignment->Shown);
    w->close();
    // The QPointer turned null, so closing the module window destroyed the hidden assignment
    // window as well.
    EXPECT_TRUE(e.isNull());
    EXPECT_FALSE(common::CurrentAssignment->Shown);  // a window closed with it hidden keeps it hidden

    auto next = Open();
    EXPECT_EQ(next->editorform(), nullptr);
    EXPECT_FALSE(next->editorbutton->isChecked());
}

TEST_F(ShowEdit, MinimisingClosesItAndItReopensAtTheSamePlaceAndScrollPosition)
{
    MakeAssignment({true, false, true});
    // Two hundred lines make the text far taller than the window. With the default text of three
    // lines a scroll position of 333 could not be reached.
    common::CurrentAssignment->Text1 = RtfText(LongRtf(200));
    auto w = Open();
    QPointer<common::Teditorform> e = w->editorform();
    ASSERT_FALSE(e.isNull());
    EXPECT_EQ(e->Place(), QRect(120, 80, 300, 300));
    e->SetPlace(QRect(150, 90, 320, 260));
    e->Richedit1()->SetScrollPosition(333);
    QApplication::processEvents();
    // Asserted before minimising, so that a later difference can only come from handing the
    // position on and not from a scroll that failed here.
    ASSERT_EQ(e->Richedit1()->ScrollPosition(), 333);
    EXPECT_EQ(common::CurrentAssignment->ScrollPos, 333);

    w->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_TRUE(e.isNull());  // closed and freed
    EXPECT_EQ(w->editorform(), nullptr);
    // Minimising is not the user's wish to be rid of the assignment, so Shown stays true and the
    // next module window opens it again.
    EXPECT_TRUE(common::CurrentAssignment->Shown);
    EXPECT_TRUE(w->editorbutton->isChecked());  // the button keeps its state
    // The stored rectangle holds edges and not sizes: 150 + 320 = 470 and 90 + 260 = 350.
    EXPECT_EQ(common::CurrentAssignment->WindowRect, (rtl::TRect{150, 90, 470, 350}));
    EXPECT_EQ(common::CurrentAssignment->ScrollPos, 333);

    // Restoring does not reopen it.
    w->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(w->editorform(), nullptr);
    w->close();

    // The next module window shows it again where it was.
    auto next = Open();
    ASSERT_NE(next->editorform(), nullptr);
    EXPECT_EQ(next->editorform()->Place(), QRect(150, 90, 320, 260));
    EXPECT_EQ(next->editorform()->Richedit1()->ScrollPosition(), 333);
    EXPECT_EQ(Tabs(next->editorform()->TabSet1()), QStringList({"Text", "Test"}));
}

TEST_F(ShowEdit, TheUsersCloseBoxHidesItAndReleasesTheButton)
{
    MakeAssignment({true, false, false});
    auto w = Open();
    QPointer<common::Teditorform> e = w->editorform();
    ASSERT_TRUE(w->editorbutton->isChecked());
    // Unlike minimising, closing the window itself counts as the user's choice: it is kept but
    // hidden, the button comes up and Shown becomes false.
    e->close();
    EXPECT_FALSE(e.isNull());  // its owner frees it
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(w->editorbutton->isChecked());
    EXPECT_FALSE(common::CurrentAssignment->Shown);
    // Pressing the button brings the same window back.
    QTest::mouseClick(w->editorbutton, Qt::LeftButton);
    // The same object as before, so what the window held is still there and nothing has to be
    // loaded again.
    EXPECT_EQ(w->editorform(), e.data());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(common::CurrentAssignment->Shown);
}

TEST_F(ShowEdit, ButtonsKeepInStepWithTheOneClicked)
{
    MakeAssignment({true, false, false}, false);
    tthreeform w;
    w.prepareform();
    w.show();
    auto states = [&] {
        return std::vector<bool>{w.buttons[0]->isChecked(), w.buttons[1]->isChecked(), w.buttons[2]->isChecked()};
    };
    // Starting with all buttons up, the clicks should give down, up, down, up, whichever of the
    // three is pressed.
    for (int clicked : {2, 1, 0, 2}) {
        SCOPED_TRACE(clicked);
        // Read before the click, since the click changes it. The state expected afterwards is the
        // opposite of the present one.
        const bool down = !w.buttons[clicked]->isChecked();
        QTest::mouseClick(w.buttons[clicked], Qt::LeftButton);
        EXPECT_EQ(states(), std::vector<bool>(3, down));
        EXPECT_EQ(common::CurrentAssignment->Shown, down);
        // Before the first showing there may be no window at all. The test for null comes first,
        // and a missing window counts as not visible.
        EXPECT_EQ(w.editorform() && w.editorform()->isVisible(), down);
    }
    w.close();
}

TEST_F(ShowEdit, ModalDialogsAndClosingHandTheStateOn)
{
    MakeAssignment({true, false, false});
    auto w = Open();
    ASSERT_NE(w->editorform(), nullptr);
    QDialog dialog(w.get());
    bool seenAway = false;
    // The timer fires inside the dialog's own event loop, the one moment when the assignment
    // window should be away. accept() then ends that loop, so the test does not hang.
    QTimer::singleShot(0, &dialog, [&] {
        // Both parts matter: the window is gone, but Shown is still true, and that is how
        // execdialog() knows to bring it back.
        seenAway = w->editorform() == nullptr && common::CurrentAssignment->Shown;
        dialog.accept();
    });
    EXPECT_EQ(w->execdialog(dialog), QDialog::Accepted);
    EXPECT_TRUE(seenAway);
    ASSERT_NE(w->editorform(), nullptr);
    EXPECT_TRUE(w->editorform()->isVisible());

    // accept() and the close box both run the close handler once.
    w->accept();
    EXPECT_EQ(w->closes, 1);
    EXPECT_EQ(w->editorform(), nullptr);
    EXPECT_TRUE(common::CurrentAssignment->Shown);
    // A window that has been accepted can be shown again, and this must open the assignment once
    // more because Shown was kept.
    w->show();
    ASSERT_NE(w->editorform(), nullptr);
    w->close();
    EXPECT_EQ(w->closes, 2);
    EXPECT_EQ(w->editorform(), nullptr);
}

TEST_F(ShowEdit, ShownModallyTheWindowFreesItselfWhenItCloses)
{
    MakeAssignment({true, false, false});
    // A plain pointer, not Open(): the window deletes itself on closing, and a unique_ptr would
    // delete it a second time.
    auto* w = new ttestform;
    QPointer<ttestform> guard(w);
    w->prepareform();
    QPointer<common::Teditorform> e;
    // Queued before ShowModal(), which does not return until the window closes. The callback runs
    // in that loop and can look at the assignment window before closing its owner.
    QTimer::singleShot(0, w, [&] {
        e = w->editorform();
        w->close();
    });
    w->ShowModal();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(e.isNull());
    EXPECT_TRUE(common::CurrentAssignment->Shown);
}

TEST_F(ShowEdit, FirstShowFitsAShortTextOnce)
{
    common::FirstEditorShow = true;
    MakeAssignment({true, false, false});
    auto w = Open();
    common::Teditorform* e = w->editorform();
    // The height depends on the fonts of the machine, so it is measured and not written as a fixed
    // number.
    const int doc = e->Richedit1()->DocumentHeight();
    ASSERT_LT(doc, 300 - 50);
    // The window gets 70 pixels more than the text: a text 60 high gives a window of 130 instead
    // of the stored 300.
    EXPECT_EQ(e->height(), doc + 70);
    EXPECT_FALSE(common::FirstEditorShow);
    // Another height, so that the next window proves it takes the stored size and does not fit
    // itself to the text again.
    e->resize(300, 280);
    w->close();
    auto next = Open();
    EXPECT_EQ(next->editorform()->height(), 280);  // later shows keep the stored size
    next->close();

    // With a question set the first show keeps the stored height.
    common::FirstEditorShow = true;
    MakeAssignment({true, false, true});
    auto withQuestions = Open();
    // The text is as short as before, but the question page shares the window, so its height is
    // left at 300.
    EXPECT_EQ(withQuestions->editorform()->height(), 300);
}

// "L10 T10 W40 H50" from a book: the first showing keeps half the screen's height, short text or not.
TEST_F(ShowEdit, AGivenHeightIsNotFittedToTheText)
{
    common::FirstEditorShow = true;
    // Neither SetUp() nor TearDown() touches this flag, so the test sets it back itself on its
    // last line.
    common::AssignmentHeightGiven = true;
    MakeAssignment({true, false, false});
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // Left and top lie at a tenth of the screen. The right edge is 10 % + 40 % = half the width,
    // the bottom a tenth plus half the height.
    common::CurrentAssignment->WindowRect = {s.width() / 10, s.height() / 10, s.width() / 2, s.height() / 10 + s.height() / 2};
    auto w = Open();
    common::Teditorform* e = w->editorform();
    ASSERT_LT(e->Richedit1()->DocumentHeight(), s.height() / 2 - 50);  // a short text all the same
    EXPECT_EQ(e->height(), s.height() / 2);
    // The first showing is used up even though nothing was fitted, so a later window will not be
    // fitted either.
    EXPECT_FALSE(common::FirstEditorShow);
    w->close();
    common::AssignmentHeightGiven = false;
}

TEST_F(ShowEdit, PositionReadOutInTheCaption)
{
    common::ShowWindowPosition = true;
    MakeAssignment({true, false, false});
    auto w = Open();
    common::Teditorform* e = w->editorform();
    EXPECT_TRUE(e->Timer1()->isActive());
    EXPECT_EQ(e->Timer1()->interval(), 1000);
    const QRect s = e->screen()->geometry();
    e->SetPlace(QRect(s.width() / 10, s.height() / 4, s.width() * 3 / 10, s.height() / 2));
    // Calls the timer's handler directly instead of waiting a second for it to fire.
    e->Timer1Timer();
    const QRect g = e->Place();
    const auto pc = [](int v, int of) { return common::WindowPercent(v, of); };
    // The expected text is worked out from the place the window really has, so a window system
    // that shifts it a little does not break the test.
    const QString expected = QString("Task L%1 T%2 W%3 H%4")
                                 .arg(pc(g.left(), s.width()))
                                 .arg(pc(g.top(), s.height()))
                                 .arg(pc(g.width(), s.width()))
                                 .arg(pc(g.height(), s.height()));
    EXPECT_EQ(e->windowTitle(), expected);
    EXPECT_EQ(common::CurrentAssignment->WindowRect.Left, g.left());
    // QRect::bottom() is the last row inside the rectangle, while the stored Bottom lies just past
    // it, hence the 1.
    EXPECT_EQ(common::CurrentAssignment->WindowRect.Bottom, g.bottom() + 1);
    w->close();

    common::ShowWindowPosition = false;
    auto plain = Open();
    EXPECT_FALSE(plain->editorform()->Timer1()->isActive());
    EXPECT_EQ(plain->editorform()->windowTitle(), "Task");
}

// The percents an item gives, placed as the programs place them (rounded to whole pixels), read
// back as given on screens of every common size: L23 H35 never shows as L22 H34.
TEST(ShowEditCaption, PercentsReadBackAsTheItemGaveThem)
{
    for (int size : {600, 720, 768, 800, 900, 1024, 1050, 1080, 1280, 1366, 1440, 1600, 1920, 2160, 2560, 3840})
        for (int percent = 0; percent <= 100; ++percent) {
            // Rounding moves the value by half a pixel at most. On the smallest size, 600, that is
            // less than 0.1 percent, too little to reach the next whole percent, so every pair
            // must read back exactly.
            const long long pixels = std::lround(size * percent / 100.0);
            EXPECT_EQ(common::WindowPercent(pixels, size), percent) << size << " " << percent;
        }
    EXPECT_EQ(common::WindowPercent(314, 1366), 23);  // truncated it read 22
    EXPECT_EQ(common::WindowPercent(-5, 1000), -1);   // partly off the screen's left edge
}

TEST(ShowEditLinks, OnlyWebAndMailAddressesAreOpened)
{
    // The scheme decides, in capitals or not. The drive letter in "C:" has the shape of a scheme
    // too and must be turned down like any other that is not on the list.
    struct tcase {
        const char* target;
        bool opened;
    } cases[] = {
        {"http://example.org/page", true},
        {"https://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:teacher@example.org", true},
        {"file:///usr/bin/xterm", false},
        {"/bin/sh", false},
        {"script.sh", false},
        {"C:\\Windows\\system32\\calc.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/file", false},
        {"", false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.target);
        // Takes the place of the desktop's opener, so nothing is really started. A new one for
        // each case keeps its count at 0 or 1.
        shell::trecordingopener rec;
        EXPECT_EQ(common::OpenAssignmentLink(c.target), c.opened);
        EXPECT_EQ(rec.Opened().size(), c.opened ? 1u : 0u);
        if (c.opened) {
            // Compared in lower case because QUrl turns the scheme and host into small letters, so
            // the address in capitals does not come back as typed.
            EXPECT_EQ(rec.Opened()[0].toString().toLower(), QString(c.target).toLower());
        }
    }
}

TEST_F(ShowEdit, ClickingALinkInText1OpensOnlyWebAddresses)
{
    MakeAssignment({true, false, false});
    // Two links of the same form, one to a web page and one to a program on this machine, so the
    // difference in the outcome comes from the target alone.
    common::CurrentAssignment->Text1 = RtfText(
        "{\\rtf1\\ansi See {\\field{\\*\\fldinst HYPERLINK \"https://example.org/task\"}{\\fldrslt the page}}"
        "\\par Run {\\field{\\*\\fldinst HYPERLINK \"/usr/bin/xterm\"}{\\fldrslt this}}\\par}");
    auto w = Open();
    richtext::ui::Viewer* view = w->editorform()->Richedit1();
    // Clicks on a word where it stands on the screen. ASSERT_GE returns from this function and not
    // from the test, which is possible because the lambda returns nothing.
    auto clickOn = [&](const QString& word) {
        const int at = view->document()->toPlainText().indexOf(word);
        ASSERT_GE(at, 0);
        QTextCursor c(view->document());
        // One character into the word. At its very start the caret lies on the border with the
        // plain text before the link.
        c.setPosition(at + 1);
        const QPoint p = view->cursorRect(c).center();
        // cursorRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the view around it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
    };
    shell::trecordingopener rec;
    clickOn("the page");
    ASSERT_EQ(rec.Opened().size(), 1u);
    EXPECT_EQ(rec.Opened()[0], QUrl("https://example.org/task"));
    clickOn("this");
    EXPECT_EQ(rec.Opened().size(), 1u);  // a local program is not run
}

}  // namespace
