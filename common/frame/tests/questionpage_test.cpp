// The question page driven through its controls: checking, "Again", word labels, answer cells,
// the navigator and the state kept per question.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextTable>
#include <QToolButton>

#include <map>
#include <set>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "common/assignment/assignment.h"
#include "common/messages/messages.h"
#include "questionpage_fixture.h"
#include "testsupport/qstringprint.h"
#include "testsupport/qtapp.h"

using namespace common;
using namespace qptest;
using richtext::ui::WordLabel;

namespace {

// Fixture for tests that work the page through its own widgets and then compare three views of the
// result: the question's fields, the totals in the set and the texts on the page. The page gets a
// raw pointer to the set, so the set has to outlive the page's use of it.
class QuestionPage : public ::testing::Test {
protected:
    // Builds a new set and a new page for the plans and opens the question at `index`. Totals
    // therefore start at 0 after every call, and a test may call it several times. The index may
    // lie past the end: 7 with three questions opens the last one.
    void Play(std::vector<tquestionplan> plans, int index = 0)
    {
        page.reset();  // the page lets go of the old set first
        set = Set(std::move(plans));
        page = std::make_unique<common::tquestionpage>();
        page->resize(500, 300);
        page->setQuestionSet(set.get());
        page->showQuestion(index);
    }
    // One button does both jobs. Its caption tells which: "Check" before the question is checked,
    // "Again" afterwards, so the same click() either scores or starts over.
    QPushButton* CheckButton() { return page->findChild<QPushButton*>("LMDShapeButton2"); }
    // Reads the caption on the page rather than set->rightitems, so a test can notice when the
    // counter and its display drift apart.
    QString Right() { return page->findChild<QLabel*>("LMDSimpleLabel1")->text(); }
    QString Wrong() { return page->findChild<QLabel*>("LMDSimpleLabel2")->text(); }
    // Dereferences without a test for null. currentQuestion() is null without a set or with an
    // empty one, so call this only while a question is shown.
    common::tquestion& Current() { return *page->currentQuestion(); }
    // The word labels of the shown text: the slots first, then the pool.
    std::vector<WordLabel*> Labels() { return Widgets<WordLabel>(*page); }

    // Declared before the page on purpose: members are destroyed in reverse order, so the page
    // goes first here too, just as in Play().
    std::unique_ptr<common::tles> set;
    std::unique_ptr<common::tquestionpage> page;
};

TEST_F(QuestionPage, CheckOnAnIncompleteQuestionAsksAndNoLeavesItOpen)
{
    // Two answers on one page. The number given to Combo is the zero-based index of the right
    // choice, so 1 makes "b" right.
    Play({{Page("Answer:", {Edit("42"), Combo({"a", "b", "c"}, 1)}), "First"}});
    ASSERT_EQ(Widgets<QLineEdit>(*page).size(), 1u);
    EXPECT_TRUE(Widgets<QLineEdit>(*page)[0]->text().isEmpty());  // the design answer is not shown
    ASSERT_EQ(Widgets<QComboBox>(*page).size(), 1u);
    // Index -1 is Qt's "nothing chosen". It keeps an untouched list apart from one where the first
    // choice, index 0, was picked.
    EXPECT_EQ(Widgets<QComboBox>(*page)[0]->currentIndex(), -1);
    EXPECT_EQ(CheckButton()->text(), "Check");
    EXPECT_TRUE(CheckButton()->isEnabled());

    common::trecordingsink sink;
    // The sink records the messages and supplies the replies, so no dialog waits for a user. Here
    // the question about unfilled items is answered with No.
    sink.answers = {common::mrNo};
    CheckButton()->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not all items are filled\rContinue with control");
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNo);
    // No must leave no trace: the question is neither checked nor complete, the totals stay at 0
    // and the boxes can still be filled in.
    EXPECT_FALSE(Current().checked);
    EXPECT_FALSE(Current().complete);
    EXPECT_EQ(set->rightitems, 0);
    EXPECT_EQ(set->wrongitems, 0);
    EXPECT_EQ(CheckButton()->text(), "Check");
    EXPECT_TRUE(Widgets<QLineEdit>(*page)[0]->isEnabled());

    // Answered in part, then checked anyway: the given answer counts as right, the missing one
    // as wrong, and both are locked and coloured.
    Widgets<QLineEdit>(*page)[0]->setText("42");
    // Only the reply is replaced. The recorded messages stay in the sink, which is why the next
    // count expected is 2 and not 1.
    sink.answers = {common::mrYes};
    CheckButton()->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_TRUE(Current().checked);
    EXPECT_EQ(set->rightitems, 1);
    EXPECT_EQ(set->wrongitems, 1);
    EXPECT_EQ(Right(), "1");
    EXPECT_EQ(Wrong(), "1");
    EXPECT_EQ(CheckButton()->text(), "Again");
    // Both widgets are looked up after the check, so the expectations concern what the page shows
    // now, whether or not checking replaced the widgets.
    QLineEdit* edit = Widgets<QLineEdit>(*page)[0];
    QComboBox* combo = Widgets<QComboBox>(*page)[0];
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(edit->text(), "42");
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(QuestionPage, AgainTakesTheTotalsBackAndStartsTheQuestionAfresh)
{
    // The totals belong to the set and not to one question. Two questions are needed to see that
    // "Again" subtracts one question's share instead of clearing everything.
    Play({{Page("Q1", {Edit("42"), Combo({"a", "b", "c"}, 1)}), "One"}, {Page("Q2", {Edit("7")}), "Two"}});
    // The second question is checked wrong first, so the totals hold more than the first's.
    page->showQuestion(1);
    {
        // The inner block ends this sink before the test makes its second one, so the messages of
        // the first check are not counted with those of the next.
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        CheckButton()->click();
    }
    EXPECT_EQ(set->wrongitems, 1);
    // SpeedButton3 goes one question back, from index 1 to 0.
    page->findChild<QToolButton*>("SpeedButton3")->click();
    ASSERT_EQ(page->questionIndex(), 0);
    Widgets<QLineEdit>(*page)[0]->setText("42");
    Widgets<QComboBox>(*page)[0]->setCurrentIndex(1);
    common::trecordingsink sink;
    CheckButton()->click();
    EXPECT_TRUE(sink.messages.empty());  // complete: no question asked
    EXPECT_TRUE(Current().complete);
    EXPECT_TRUE(Current().allright);
    // Both answers of the first question are right, which makes 2. The 1 wrong still comes from
    // the empty box of the second question.
    EXPECT_EQ(set->rightitems, 2);
    EXPECT_EQ(set->wrongitems, 1);
    EXPECT_EQ(Right(), "2");

    CheckButton()->click();  // "Again"
    // The first question had added 2 right and 0 wrong, so the totals go from 2 and 1 to 0 and 1.
    // Clearing both counters would show 0 wrong here.
    EXPECT_EQ(set->rightitems, 0);
    EXPECT_EQ(set->wrongitems, 1);
    EXPECT_EQ(Right(), "0");
    EXPECT_EQ(Wrong(), "1");
    EXPECT_FALSE(Current().checked);
    // With visited false the question counts as fresh again, so the entries are not put back and
    // the boxes come up empty.
    EXPECT_FALSE(Current().visited);
    EXPECT_EQ(CheckButton()->text(), "Check");
    ASSERT_EQ(Current().answers.size(), 2u);  // collected again from the initial text
    EXPECT_EQ(Current().answers[0].accepted, std::vector<std::string>{"42"});
    EXPECT_TRUE(Widgets<QLineEdit>(*page)[0]->isEnabled());
    EXPECT_TRUE(Widgets<QLineEdit>(*page)[0]->text().isEmpty());
    EXPECT_EQ(Widgets<QComboBox>(*page)[0]->currentIndex(), -1);
}

TEST_F(QuestionPage, EditAnswersFollowTheFlagsOfTheirHint)
{
    struct Case {
        const char* name;
        QString design, hint, typed;
        bool right;
    } cases[] = {
        {"exact", "Paris", "", "Paris", true},
        {"case counts", "Paris", "", "paris", false},
        {"another line", "Paris\r\nParijs", "", "Parijs", true},
        {"blanks removed", "new york", "1", " new  york", true},
        {"upper case", "Rome", "2", "rOME", true},
        {"number", "3.5", "4", "3,5", true},
        {"number with trailing sign", "-12", "4", "12-", true},
        {"unreadable number", "3.5", "4", "three", false},
        // Letters the question sets' own texts cannot hold (Greek, other scripts) stay apart.
        {"another Greek letter", QStringLiteral("\u03b1"), "", QStringLiteral("\u03b2"), false},
        {"the same Greek letter", QStringLiteral("\u03b1"), "", QStringLiteral("\u03b1"), true},
        {"another script", QStringLiteral("\u738b\u82b3"), "", QStringLiteral("\u674e\u660e"), false},
        {"Greek in upper case", QStringLiteral("2\u03c0 r"), "3", QStringLiteral("2\u03a0R"), true},
        {"accent in upper case", QStringLiteral("caf\u00e9"), "2", QStringLiteral("CAF\u00c9"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set for every case, so the totals below come from this one answer and cannot carry
        // over from the case before.
        Play({{Page("Q", {Edit(c.design, c.hint)}), "Q"}});
        Widgets<QLineEdit>(*page)[0]->setText(c.typed);
        common::trecordingsink sink;
        // The reply stands ready in case the check asks about unfilled items. The totals would
        // then still be counted and the case would fail on its numbers.
        sink.answers = {common::mrYes};
        CheckButton()->click();
        // There is a single item, so exactly one of the two totals must be 1. Testing both also
        // catches an answer that is counted twice or not at all.
        EXPECT_EQ(set->rightitems, c.right ? 1 : 0);
        EXPECT_EQ(set->wrongitems, c.right ? 0 : 1);
    }
}

TEST_F(QuestionPage, WordsAreDraggedIntoSlotsAndADropSwapsTheCaptions)
{
    // The flag after the title enables the Check button, and the list after it adds words to the
    // pool that belong in no slot. Two labels and one extra word give two slots and a pool of
    // three.
    Play({{Page("The", {Label("cat"), Label("mat")}), "Words", true, std::vector<std::string>{"dog"}}});
    std::vector<WordLabel*> labels = Labels();
    ASSERT_EQ(labels.size(), 5u);  // two slots, then the pool of three
    EXPECT_TRUE(labels[0]->text().isEmpty());
    EXPECT_TRUE(labels[1]->text().isEmpty());
    // The pool is shuffled, so its order cannot be predicted. A multiset compares without order
    // and still notices a word that occurs twice.
    std::multiset<QString> pool{labels[2]->text(), labels[3]->text(), labels[4]->text()};
    EXPECT_EQ(pool, (std::multiset<QString>{"cat", "dog", "mat"}));
    EXPECT_EQ(labels[2]->size(), QSize(100, 30));
    // The pool stands below a horizontal line.
    bool rule = false;
    for (const richtext::Item& i : richtext::Items(*page->editor()->Doc()))
        rule = rule || i.kind == richtext::ItemKind::HRule;
    EXPECT_TRUE(rule);

    // Finds the pool label that shows a word now. It starts at 2 to skip the two slots. The cast
    // on the last return is needed because a lambda's returns must all deduce the same type.
    auto poolLabel = [&](const QString& word) {
        for (size_t i = 2; i < labels.size(); ++i)
            if (labels[i]->text() == word)
                return labels[i];
        return static_cast<WordLabel*>(nullptr);
    };
    // These pointers name widgets, not words. Drops move the captions while the widgets stay, so
    // `cat` shows "mat" a few lines further on and is empty at the end.
    WordLabel* cat = poolLabel("cat");
    WordLabel* mat = poolLabel("mat");
    EXPECT_TRUE(page->ondragover(labels[0]));
    // The first argument is the label dropped on, the second the one dragged. Captions are
    // exchanged: the slot's empty text goes to the pool label and "mat" goes to the slot.
    page->ondragdrop(labels[0], mat);  // into the empty first slot: the pool label goes empty
    EXPECT_EQ(labels[0]->text(), "mat");
    EXPECT_TRUE(mat->text().isEmpty());
    page->ondragdrop(labels[0], cat);  // on a filled slot: the two words change places
    EXPECT_EQ(labels[0]->text(), "cat");
    EXPECT_EQ(cat->text(), "mat");
    page->ondragdrop(labels[1], cat);  // from the pool into the second slot
    EXPECT_EQ(labels[1]->text(), "mat");
    EXPECT_TRUE(cat->text().isEmpty());
    page->ondragdrop(labels[1], labels[1]);  // on itself: nothing
    EXPECT_EQ(labels[1]->text(), "mat");

    common::trecordingsink sink;
    CheckButton()->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(set->rightitems, 2);
    // The word in the slot is copied into the answer when the question is checked. The answers
    // follow the order of the slots, so the first one holds "cat".
    EXPECT_EQ(Current().answers[0].givenword, "cat");
    // Checked slots are locked; a drop on one changes nothing.
    labels = Labels();
    EXPECT_FALSE(labels[0]->isEnabled());
    EXPECT_FALSE(page->ondragover(labels[0]));
    WordLabel* dog = nullptr;
    // Searches the labels fetched after the check, slots included. "dog" belongs in no slot and
    // was not dragged, so it must still be in the pool.
    for (WordLabel* l : labels)
        if (l->text() == "dog")
            dog = l;
    ASSERT_NE(dog, nullptr);
    page->ondragdrop(labels[0], dog);
    EXPECT_EQ(labels[0]->text(), "cat");
}

// Word labels in letters the question sets' own texts cannot hold show in the pool as written,
// and a word in the wrong slot is wrong.
TEST_F(QuestionPage, GreekWordLabelsShowWholeAndStayApart)
{
    const QString alpha = QStringLiteral("\u03b1"), beta = QStringLiteral("\u03b2");
    // The extra word is given as single bytes, and each 0xE9 must show as U+00E9. The escape stops
    // before the n because n is not a hexadecimal digit.
    Play({{Page("Angles", {Label(alpha), Label(beta)}), "Greek", true, std::vector<std::string>{"\xe9\xe9n"}}});
    std::vector<WordLabel*> labels = Labels();
    ASSERT_EQ(labels.size(), 5u);
    std::multiset<QString> pool{labels[2]->text(), labels[3]->text(), labels[4]->text()};
    EXPECT_EQ(pool, (std::multiset<QString>{alpha, beta, QStringLiteral("\u00e9\u00e9n")}));
    auto poolLabel = [&](const QString& word) {
        for (size_t i = 2; i < labels.size(); ++i)
            if (labels[i]->text() == word) return labels[i];
        return static_cast<WordLabel*>(nullptr);
    };
    WordLabel* a = poolLabel(alpha);
    WordLabel* b = poolLabel(beta);
    // Stops the test here if a word is missing from the pool, before a null label is handed to
    // ondragdrop().
    ASSERT_TRUE(a && b);
    page->ondragdrop(labels[0], b);  // the two words swapped
    page->ondragdrop(labels[1], a);
    common::trecordingsink sink;
    CheckButton()->click();
    // Both slots hold the other's letter. If the two Greek letters were reduced to one replacement
    // character, they would compare equal and this would read 2 right.
    EXPECT_EQ(set->rightitems, 0);
    EXPECT_EQ(set->wrongitems, 2);
}

TEST_F(QuestionPage, EditsAndSlotsSelectThemselvesOnAClickAndCheckedSlotsShowRightAndWrong)
{
    Play({{Page("Fill in", {Edit("x"), Combo({"a", "b"}, 0), Label("cat"), Label("mat")}), "Click"}});
    // The mouse events below need widgets that are visible and laid out, so the page is shown and
    // its pending events are handled first.
    page->show();
    QApplication::processEvents();
    // Translates a live widget into its position in the question text, the value SelectedControl()
    // reports. A widget that is not one of the text's controls gives -1.
    auto position = [&](QWidget* w) {
        for (auto& [pos, live] : page->editor()->ControlWidgets())
            if (live == w)
                return pos;
        return -1;
    };
    QLineEdit* edit = Widgets<QLineEdit>(*page)[0];
    QComboBox* combo = Widgets<QComboBox>(*page)[0];
    std::vector<WordLabel*> labels = Labels();
    ASSERT_EQ(labels.size(), 4u);  // two slots and the pool of two
    // The pointing hand marks the controls that select themselves on a click. The choice list does
    // not, and keeps another cursor.
    EXPECT_EQ(edit->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(combo->cursor().shape(), Qt::PointingHandCursor);

    // A click on an edit box or a slot selects that control in the question text; a click on a
    // choice list leaves the selection alone.
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(page->editor()->SelectedControl(), position(edit));
    QTest::mouseClick(labels[1], Qt::LeftButton);
    EXPECT_EQ(page->editor()->SelectedControl(), position(labels[1]));
    // Press and release are sent apart so that the selection can be read while the button is down.
    // The list may have opened by then, so hidePopup() closes it before the test goes on.
    QTest::mousePress(combo, Qt::LeftButton);
    EXPECT_EQ(page->editor()->SelectedControl(), position(labels[1]));
    QTest::mouseRelease(combo, Qt::LeftButton);
    combo->hidePopup();

    // One word right, one wrong: the slots are locked and coloured lime and red.
    WordLabel* cat = labels[2]->text() == "cat" ? labels[2] : labels[3];
    // The pool holds just these two words in shuffled order, so whichever label is not "cat" must
    // be "mat".
    WordLabel* mat = cat == labels[2] ? labels[3] : labels[2];
    page->ondragdrop(labels[0], cat);
    // Whichever branch is taken, the dragged label is `cat`, whose word has just gone into the
    // first slot. Exchanging two empty captions changes nothing.
    page->ondragdrop(labels[1], cat == labels[2] ? labels[2] : labels[3]);  // now empty: nothing moves
    EXPECT_TRUE(labels[1]->text().isEmpty());
    page->ondragdrop(labels[1], mat);
    page->ondragdrop(labels[0], labels[1]);  // slot to slot: "mat" first, "cat" second
    EXPECT_EQ(labels[0]->text(), "mat");
    EXPECT_EQ(labels[1]->text(), "cat");
    // The two slots go from "mat", "cat" back to "cat", "mat", the right order. The drop of a slot
    // on itself after this must not disturb that.
    page->ondragdrop(labels[0], labels[1]);  // and back
    page->ondragdrop(labels[1], labels[1]);
    edit->setText("x");
    combo->setCurrentIndex(0);
    // One more exchange leaves "mat" in the first slot and "cat" in the second, so both slots are
    // wrong at the check.
    page->ondragdrop(labels[0], labels[1]);  // wrong order after all
    common::trecordingsink sink;
    CheckButton()->click();
    EXPECT_TRUE(sink.messages.empty());
    // The box with "x" and the list at index 0 give 2 right, the exchanged slots 2 wrong. The pool
    // labels add nothing to either total.
    EXPECT_EQ(set->rightitems, 2);
    EXPECT_EQ(set->wrongitems, 2);
    labels = Labels();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0]->text(), "mat");
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(labels[size_t(slot)]->isEnabled());
        // Slots are coloured through the Window role, being labels, while edit boxes and lists use
        // Base. Reading the other role would miss the colour.
        EXPECT_EQ(labels[size_t(slot)]->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
    EXPECT_TRUE(labels[2]->isEnabled());  // the pool is no answer: it keeps its colour
    EXPECT_NE(labels[2]->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Widgets<QLineEdit>(*page)[0]->palette().color(QPalette::Base), QColor(0, 255, 0));
}

TEST_F(QuestionPage, ReturningShowsTheEntriesAndThePoolAsTheyWereLeft)
{
    Play({{Page("Q1", {Label("a"), Label("b"), Label("c"), Edit("x")}), "One", true,
           std::vector<std::string>{"d", "e", "f"}},
          {Page("Q2", {Edit("y")}), "Two"}});
    std::vector<WordLabel*> labels = Labels();
    // Three slots, then a pool of six: the three words from the text and the three extra ones. The
    // edit box is not a word label and does not count.
    ASSERT_EQ(labels.size(), 9u);
    // A list and not a multiset, because the order matters here: coming back to the question must
    // not shuffle the pool again.
    QStringList poolBefore;
    for (size_t i = 3; i < labels.size(); ++i)
        poolBefore << labels[i]->text();
    // labels[3] is the first pool label, which is why entry 0 of the recorded pool is emptied
    // before the comparison. Which word moves depends on the shuffle, so it is read back from the
    // slot.
    page->ondragdrop(labels[1], labels[3]);
    QString moved = labels[1]->text();
    Widgets<QLineEdit>(*page)[0]->setText("typed");

    page->findChild<QToolButton*>("SpeedButton4")->click();
    EXPECT_EQ(page->questionIndex(), 1);
    EXPECT_EQ(page->questionTitle(), "Two");
    // Leaving a question is what marks it visited, and that mark makes the page restore the
    // entries on return.
    EXPECT_TRUE(set->questions[0]->visited);
    page->findChild<QToolButton*>("SpeedButton3")->click();
    EXPECT_EQ(page->questionIndex(), 0);

    labels = Labels();
    ASSERT_EQ(labels.size(), 9u);  // no second pool
    EXPECT_EQ(labels[1]->text(), moved);
    QStringList poolAfter;
    for (size_t i = 3; i < labels.size(); ++i)
        poolAfter << labels[i]->text();
    poolBefore[0] = QString();  // the word that went into the slot
    EXPECT_EQ(poolAfter, poolBefore);
    EXPECT_EQ(Widgets<QLineEdit>(*page)[0]->text(), "typed");
    EXPECT_EQ(Current().answers.size(), 4u);  // matched again, not collected twice
}

TEST_F(QuestionPage, ShowingTheSetAgainKeepsWhatWasTyped)
{
    Play({{Page("Q1", {Edit("x"), Combo({"a", "b"}, 0)}), "One"}});
    Widgets<QLineEdit>(*page)[0]->setText("typed");
    // Both entries are wrong on purpose. The check below must then find 2 wrong, which shows that
    // the kept entries are also the ones scored.
    Widgets<QComboBox>(*page)[0]->setCurrentIndex(1);
    page->setQuestionSet(set.get());  // the window shown again, without closing the question
    page->showQuestion(0);
    EXPECT_EQ(Widgets<QLineEdit>(*page)[0]->text(), "typed");
    EXPECT_EQ(Widgets<QComboBox>(*page)[0]->currentIndex(), 1);
    common::trecordingsink sink;
    CheckButton()->click();
    EXPECT_EQ(set->rightitems, 0);
    EXPECT_EQ(set->wrongitems, 2);
}

TEST_F(QuestionPage, AnswerCellsAreResetOnAFreshQuestionAndScored)
{
    // Fills one row with three radio cells. Checked marks the right option, column 2. Selected is
    // the user's choice and is set on column 0, which a fresh question has to clear.
    auto table = [](richtext::Document& doc) {
        QTextTable* t = richtext::AppendTable(doc, 1, 3);
        for (int c = 0; c < 3; ++c) {
            common::SetCellKind(t, 0, c, common::rvcRadio);
            richtext::SetCellText(t, 0, c, QString("option %1").arg(c));
        }
        common::SetCellChecked(t, 0, 2, true);
        common::SetCellSelected(t, 0, 0, true);  // left over in the stored text
    };
    Play({{Page("Pick one", {}, table), "Cells"}});
    std::vector<QTextTable*> tables = richtext::Tables(*page->editor()->Doc());
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    EXPECT_FALSE(common::CellSelected(t->cellAt(0, 0)));
    EXPECT_TRUE(richtext::GetTableLook(t).options & richtext::HideGridLines);

    common::SetCellSelected(t, 0, 1, true);  // the wrong option
    common::trecordingsink sink;
    CheckButton()->click();
    EXPECT_TRUE(sink.messages.empty());
    // The three cells form one answer, so a wrong choice adds 1 and not one for every cell.
    EXPECT_EQ(set->wrongitems, 1);
    EXPECT_FALSE(Current().allright);
    // The table is looked up again after each click on the button, because a pointer into the
    // earlier document might no longer be valid.
    t = richtext::Tables(*page->editor()->Doc())[0];
    EXPECT_TRUE(common::CellControlled(t->cellAt(0, 1)));  // marked: right and wrong show, clicks are ignored

    CheckButton()->click();  // "Again"
    t = richtext::Tables(*page->editor()->Doc())[0];
    common::SetCellSelected(t, 0, 2, true);
    CheckButton()->click();
    // "Again" took the 1 wrong back, so after the right choice the totals are 1 and 0 instead of 1
    // and 1.
    EXPECT_EQ(set->rightitems, 1);
    EXPECT_EQ(set->wrongitems, 0);

    // Nothing chosen is not answered: the question is incomplete.
    Play({{Page("Pick one", {}, table), "Cells"}});
    sink.answers = {common::mrNo};
    CheckButton()->click();
    // The sink is the one used above and was still empty, as the two complete checks asked
    // nothing. One message therefore belongs to this check.
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(QuestionPage, AQuestionWithoutAnswersIsCompleteAndAllRight)
{
    Play({{Page("Just read this.", {}), "Read"}});
    common::trecordingsink sink;
    CheckButton()->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(Current().complete);
    EXPECT_TRUE(Current().allright);
    EXPECT_TRUE(Current().checked);
    // There is nothing to score, so the check changes no total, yet the question still ends as
    // checked, complete and all right.
    EXPECT_EQ(set->rightitems + set->wrongitems, 0);
}

TEST_F(QuestionPage, CheckFollowsTheQuestionsFlagAndTheNavigatorItsCount)
{
    Play({{Page("Q", {Edit("1")}), "Q", false}});
    EXPECT_FALSE(CheckButton()->isEnabled());
    // isHidden() tells whether the panel itself was hidden. The page is not shown in this test, so
    // isVisible() would be false in both halves and prove nothing.
    EXPECT_TRUE(page->findChild<QWidget*>("Panel3")->isHidden());
    EXPECT_EQ(page->findChild<QToolButton*>("SpeedButton3")->toolTip(), "Omhoog");
    EXPECT_EQ(page->findChild<QToolButton*>("SpeedButton4")->toolTip(), "Omlaag");

    Play({{Page("Q1", {}), "One"}, {Page("Q2", {}), "Two"}, {Page("Q3", {}), "Three"}}, 7);
    EXPECT_FALSE(page->findChild<QWidget*>("Panel3")->isHidden());
    EXPECT_EQ(page->questionIndex(), 2);  // the nearest question
    EXPECT_EQ(page->questionTitle(), "Three");
    page->findChild<QToolButton*>("SpeedButton4")->click();  // already the last one
    EXPECT_EQ(page->questionIndex(), 2);
}

TEST_F(QuestionPage, TheNavigatorMapsClicksByItsRowHeight)
{
    std::vector<tquestionplan> plans;
    // Each title carries its index, so a wrong row shows up in the title as well as in the number.
    for (int i = 0; i < 30; ++i)
        plans.push_back({Page("Q", {}), "Q" + std::to_string(i)});
    Play(plans);
    auto* box = page->findChild<QWidget*>("PaintBox1");
    ASSERT_NE(box, nullptr);
    page->show();
    box->setFixedHeight(155);  // 155 / 31 = 5 pixels a row
    QApplication::processEvents();
    // repaint() paints at once instead of waiting for the event loop, so the row height read next
    // belongs to the new size of the box.
    box->repaint();
    EXPECT_EQ(page->rowHeight(), 5);
    // The rows start 10 pixels down. Here y is 72, and (72 - 10) / 5 gives 12 in whole numbers,
    // two pixels inside row 12.
    page->PaintBox1MouseDown(10 + 5 * 12 + 2);
    EXPECT_EQ(page->questionIndex(), 12);
    EXPECT_EQ(page->questionTitle(), "Q12");
    // This y gives row 40 of 30. It is not brought back to the last row; the click is ignored and
    // question 12 stays.
    page->PaintBox1MouseDown(10 + 5 * 40);  // below the last row
    EXPECT_EQ(page->questionIndex(), 12);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(15, 10 + 5 * 3 + 1));  // a click on the box
    EXPECT_EQ(page->questionIndex(), 3);
    EXPECT_TRUE(set->questions[12]->visited);  // the question left was closed

    // Lower than its rows: a row height of 0, and a click picks nothing.
    box->setFixedHeight(20);
    QApplication::processEvents();
    box->repaint();
    // 20 / 31 is 0 in whole pixels. No row can then be told from another, so the click below must
    // leave question 3 open.
    EXPECT_EQ(page->rowHeight(), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(page->questionIndex(), 3);
}

TEST(QuestionNavigator, RowHeightsAndHits)
{
    // The row height is the box height divided by one more than the number of questions, at most
    // 20. So 300 and 3 give 75, cut to 20, while 99 and 4 give 19.
    struct Case {
        int height, count, rowheight;
    } rows[] = {{300, 3, 20}, {100, 4, 20}, {99, 4, 19}, {155, 30, 5}, {30, 30, 0}, {0, 3, 0}, {50, 0, 20}};
    for (const Case& c : rows)
        EXPECT_EQ(common::NavigatorRowHeight(c.height, c.count), c.rowheight) << c.height << " " << c.count;
    // The index is (y - 10) / rowheight. With 20-pixel rows, 69 gives 2 and 70 gives 3, past the
    // last of three and so -1. A y above the first row counts as row 0, even -40.
    struct Hit {
        int y, rowheight, count, index;
    } hits[] = {{0, 20, 3, 0},  {25, 20, 3, 0}, {30, 20, 3, 1}, {69, 20, 3, 2},
                {70, 20, 3, -1}, {15, 0, 3, -1}, {12, 5, 3, 0},  {-40, 20, 3, 0}};
    for (const Hit& h : hits)
        EXPECT_EQ(common::NavigatorIndexAt(h.y, h.rowheight, h.count), h.index) << h.y << " " << h.rowheight;
}

TEST(QuestionNavigator, DrawsACircleAQuestionWithTheCurrentOneLime)
{
    QImage img = canvas::NewCanvasImage(30, 100);
    int rh;
    {
        // The canvas lives in its own block so that it is finished with the image before the
        // pixels are read.
        canvas::tcanvas c(img);
        rh = common::DrawQuestionNavigator(c, 30, 100, 3, 1);
        c.Image();
    }
    EXPECT_EQ(rh, 20);
    EXPECT_EQ(img.pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(img.pixelColor(15, 25), QColor(0x80, 0x80, 0x80));  // question 0
    EXPECT_EQ(img.pixelColor(15, 45), QColor(0x00, 0xFF, 0x00));  // question 1, the current one
    EXPECT_EQ(img.pixelColor(15, 65), QColor(0x80, 0x80, 0x80));
    // A fourth row would cover 70 to 89, so a pixel at 85 still in the background colour shows
    // that drawing stopped after three.
    EXPECT_EQ(img.pixelColor(15, 85), QColor(0xC0, 0xC0, 0xC0));  // no fourth question
}

TEST(WordPool, EveryOrderIsEquallyLikely)
{
    // 60000 shuffles of three words: each of the six orders about 10000 times. A shuffle that
    // draws from one position too few never leaves some orders, or favours others.
    rtl::SetRandSeed(14);
    std::map<std::string, int> seen;
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        std::vector<std::string> w{"a", "b", "c"};
        common::ShuffleWordPool(w);
        seen[w[0] + w[1] + w[2]]++;
    }
    // Has to come before the sum. An order that did not occur has no entry in the map, so the loop
    // below would pass over it without adding anything.
    ASSERT_EQ(seen.size(), 6u);
    double chi = 0;
    for (auto& [order, count] : seen) {
        // The difference from the expected 10000. A count of 10100 adds 100 * 100 / 10000 = 1 to
        // the sum, and perfectly even counts add 0.
        double d = count - n / 6.0;
        chi += d * d / (n / 6.0);
    }
    EXPECT_LT(chi, 20.5);  // chi-square, 5 degrees of freedom, p = 0.001

    std::vector<std::string> one{"only"};
    common::ShuffleWordPool(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    // An empty list and a list of one word have nothing to exchange and must come back unchanged.
    std::vector<std::string> none;
    common::ShuffleWordPool(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(QuestionPage, AnUnreadableQuestionTextIsShownEmptyAndKept)
{
    std::vector<uint8_t> damaged = Page("Q", {Edit("1")});
    // Cutting the stored bytes in half gives a text that starts well and then breaks off.
    damaged.resize(damaged.size() / 2);
    // Made before Play(), because the message already appears while the question is being opened.
    common::trecordingsink sink;
    Play({{damaged, "Broken"}});
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Mistake");
    EXPECT_TRUE(page->editor()->ControlWidgets().empty());
    page->closeQuestion();
    // Closing a question can store the shown text back. After a failed read the page is empty, and
    // storing that would wipe out the original, so the bytes must be unchanged.
    EXPECT_EQ(set->questions[0]->text.Bytes(), damaged);
}

TEST_F(QuestionPage, ThePlaceInTheSetIsKeptInTheAssignment)
{
    // Here the global assignment owns the set, so Play() is not used: it would put the set in the
    // fixture instead.
    common::CurrentAssignment = common::topdracht::Create();
    common::CurrentAssignment->Lesson = Set({{Page("Q1", {}), "One"}, {Page("Q2", {}), "Two"}});
    page = std::make_unique<common::tquestionpage>();
    page->setQuestionSet(common::CurrentAssignment->Lesson.get());
    page->showQuestion(0);
    page->findChild<QToolButton*>("SpeedButton4")->click();
    EXPECT_EQ(common::CurrentAssignment->QuestionIndex, 1);
    // The page goes before the assignment because it still points into the set the assignment
    // owns. Clearing the global afterwards keeps it out of later tests.
    page.reset();
    common::CurrentAssignment.reset();
}

TEST_F(QuestionPage, NoSetOrAnEmptySetShowsNothing)
{
    page = std::make_unique<common::tquestionpage>();
    page->showQuestion(0);
    EXPECT_EQ(page->currentQuestion(), nullptr);
    EXPECT_FALSE(CheckButton()->isEnabled());
    // click() on a disabled button does nothing in Qt. The calls that follow go to the handlers
    // directly, which therefore have to cope with there being no question.
    CheckButton()->click();
    page->closeQuestion();
    page->SpeedButton4Click();
    page->PaintBox1MouseDown(30);
    common::tles empty;
    // An empty set takes a path of its own: there is a set, but no index can be brought into its
    // range, so no question becomes current.
    page->setQuestionSet(&empty);
    page->showQuestion(3);
    EXPECT_EQ(page->currentQuestion(), nullptr);
    EXPECT_EQ(Right(), "0");
}

}  // namespace
