// The player driven offscreen through its controls: checking in page and whole-set mode, the
// answer modes, choice lists and word labels, scores, the dots, links to other sets and Openen.
#include "questions/ui/toonlessenform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QTextTable>
#include <QTreeWidget>

#include <algorithm>

#include <filesystem>
#include <unistd.h>

#include "platform/canvas/canvas.h"
#include "common/frame/tests/answertable_fixture.h"
#include "common/frame/tests/questionpage_fixture.h"
#include "common/messages/messages.h"
#include "questions/model/questionset.h"
#include "questions/ui/quizwrightside.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using namespace qptest;
using questions::tles;
using questions::tquestion;
using questions::Ttoonlessenform;
using richtext::ui::WordLabel;

// A page as plain data for MakePage. The tests fill it by position, so the order of the fields
// matters: {bytes, "Einde", false} sets page, label and checkable and leaves the rest at their
// defaults.
struct Pg {
    std::vector<uint8_t> page;
    std::string label;
    bool checkable = true;
    // No value means that the page has no list of extra words, which is distinct from an empty
    // list.
    std::optional<std::vector<std::string>> extra = std::nullopt;
    std::vector<Pg> children = {};
};

// Builds the page and, by recursion, its children. Title and name are made different on purpose:
// label "Opening" gives the title "Opening" and the name "Kop Opening", so a test can tell which
// of the two a control shows.
std::unique_ptr<tquestion> MakePage(const Pg& p)
{
    auto q = tquestion::Create();
    q->text = common::tRVF(p.page);
    q->title = p.label;
    q->name = "Kop " + p.label;
    q->checkallowed = p.checkable;
    q->extrawords = p.extra;
    for (const auto& c : p.children)
        q->children.push_back(MakePage(c));
    return q;
}

std::unique_ptr<tles> MakeSet(const std::vector<Pg>& pages, bool wholeset)
{
    auto set = tles::CreateNew();
    // The pages a new set may bring along are dropped, so that page index 0 is the first page of
    // the test.
    set->root->children.clear();
    for (const auto& p : pages)
        set->root->children.push_back(MakePage(p));
    set->wholesetcheck = wholeset ? 1 : 0;
    return set;
}

// A button whose hint holds the file name of the set it leads to. Its caption "Verder" is what
// PlayerFiles::Link searches for.
ControlData LinkButton(const QString& file)
{
    ControlData d = Control("TBitBtn", ControlKind::Button, "Verder");
    d.hint = file;
    return d;
}

// Plays a set offscreen. The form works on current itself, not on a copy: following a link or
// opening a file puts another set in it, so tests read scores from current and the page from form.
// current is declared before form, so that the form is destroyed first.
class Player : public ::testing::Test {
protected:
    void SetUp() override { questions::StartQuizwrightSide(); }
    void TearDown() override
    {
        form.reset();
        common::SetAssignmentProgram({});
    }
    void Play(std::vector<Pg> pages, bool wholeset = false, int start = 0)
    {
        // The old form must go before its set is replaced; the other way round it would for a
        // moment live on with a destroyed set.
        form.reset();
        current = MakeSet(pages, wholeset);
        form = std::make_unique<Ttoonlessenform>(current, start);
        form->resize(900, 600);
        form->show();
    }
    // Collects the controls of type W on the page now shown, in the order in which the viewer
    // keeps them by position. The pointers belong to that page, so tests call this again after
    // turning it.
    template <class W>
    std::vector<W*> Shown()
    {
        std::vector<W*> out;
        for (auto& [pos, w] : form->Viewer()->ControlWidgets())
            if (auto* x = qobject_cast<W*>(w))
                out.push_back(x);
        return out;
    }
    // Finds a button by object name, or null if there is none. In these tests LMDShapeButton2
    // checks, 3 and 4 show the right and wrong totals, 1 and 6 turn the page forward and back, and
    // 7 is "Stop".
    QPushButton* Button(const char* name) { return form->findChild<QPushButton*>(name); }
    QPushButton* Check() { return Button("LMDShapeButton2"); }
    void Next() { form->findChild<QToolButton*>("LMDShapeButton1")->click(); }

    std::unique_ptr<tles> current;
    std::unique_ptr<Ttoonlessenform> form;
};

TEST_F(Player, EditModesNumbersAndEmptyAnswers)
{
    // The rows show what each mode forgives. Mode 2 takes "dOg" for "DOG"; mode 0 refuses "Dog"
    // for "dog" but drops outer spaces; mode 1 drops inner ones too; mode 4 compares numbers with
    // comma or point, so ",5" equals "0.5". An empty answer raises the question in mode 0, but in
    // mode 4 it is counted wrong at once.
    struct Case {
        const char* expected;
        const char* mode;
        const char* typed;
        bool right;
        bool asks;  // the "not filled in" question
    } cases[] = {
        {"DOG", "2", "dOg", true, false},   {"dog", "0", "dog", true, false},
        {"dog", "0", "Dog", false, false},  {"dog", "0", " dog ", true, false},
        {"dog", "1", "d o g", true, false}, {"0.5", "4", ",5", true, false},
        {"0,5", "4", "0.50", true, false},  {"0.5", "4", "", false, false},
        {"0.5", "4", "abc", false, false},  {"dog", "0", "", false, true},
    };
    for (const auto& c : cases) {
        Play({{Page("Antwoord:", {Edit(c.expected, c.mode)}), "Vraag"}});
        auto edits = Shown<QLineEdit>();
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_TRUE(edits[0]->text().isEmpty()) << c.expected;  // the expected answer is not shown
        edits[0]->setText(c.typed);
        // The sink collects the messages and answers them, so no box holds up the test. It is made
        // anew for each row, which keeps the message count per row; the Yes serves the row that
        // asks.
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        Check()->click();
        EXPECT_EQ(sink.messages.size(), c.asks ? 1u : 0u) << c.typed;
        // The page has one item, so each row adds exactly one to either the right or the wrong
        // total.
        EXPECT_EQ(current->rightitems, c.right ? 1 : 0) << c.expected << " typed " << c.typed;
        EXPECT_EQ(current->wrongitems, c.right ? 0 : 1) << c.expected << " typed " << c.typed;
        EXPECT_TRUE(form->CurrentPage()->checked);
        EXPECT_EQ(Check()->text(), "Opnieuw");
        EXPECT_FALSE(Shown<QLineEdit>()[0]->isEnabled());
    }
}

// A pupil ends an answer with Enter, and may press Escape: neither ends the play, from the answer
// box or the window, nor Escape from the buttons, shown on its own or modally as the try-out shows
// it.
TEST_F(Player, EnterAndEscapeKeepThePlayAndTheAnswer)
{
    Play({{Page("Antwoord:", {Edit("42")}), "Vraag"}});
    QLineEdit* edit = Shown<QLineEdit>().at(0);
    edit->setFocus();
    // The answer is typed before the keys are tried, so that its text at the end shows that none
    // of them cleared or changed it.
    QTest::keyClicks(edit, "7");
    QWidget* const answer = edit;
    QWidget* const window = form.get();
    QWidget* const check = Check();
    QWidget* const stop = Button("LMDShapeButton7");
    const std::vector<std::pair<QWidget*, Qt::Key>> keys = {
        {answer, Qt::Key_Return}, {answer, Qt::Key_Enter}, {answer, Qt::Key_Escape}, {window, Qt::Key_Return},
        {window, Qt::Key_Enter},  {window, Qt::Key_Escape}, {check, Qt::Key_Escape}, {stop, Qt::Key_Escape}};
    for (const auto& [target, key] : keys) {
        target->setFocus();
        QTest::keyClick(target, key);
        EXPECT_TRUE(form->isVisible()) << target->objectName().toStdString() << " key " << key;
    }
    EXPECT_EQ(edit->text(), "7");
    EXPECT_FALSE(form->CurrentPage()->checked);  // Enter did not press the check button either

    bool open = false;
    // exec() doesn't return until the dialog closes, so the keys are sent from a timer that fires
    // once its event loop runs. The final click on "Stop" is what lets exec() return.
    QTimer::singleShot(0, form.get(), [&] {
        QLineEdit* e = Shown<QLineEdit>().at(0);
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClick(e, Qt::Key_Escape);
        // Noted while the loop still runs; after exec() the form is hidden in any case and would
        // say nothing about the keys.
        open = form->isVisible();
        Button("LMDShapeButton7")->click();
    });
    form->exec();
    EXPECT_TRUE(open);
}

// A pupil on the keyboard presses the buttons reached with Tab with Enter as with Space: the
// arrows turn the page, the check button checks it and "Stop" ends the play.
TEST_F(Player, EnterPressesTheButtonThatHasTheFocus)
{
    // The second page is there to have somewhere to turn to. The first expects a number with a
    // comma and gets it with a point below, which mode 4 takes as equal.
    Play({{Page("Antwoord:", {Edit("-12345678,5", "4")}), "Vraag"}, {Page("Einde", {}), "Einde", false}});
    auto* next = form->findChild<QToolButton*>("LMDShapeButton1");
    auto* previous = form->findChild<QToolButton*>("LMDShapeButton6");
    // Each round goes from "Vraag" to "Einde" and back, so the second key starts from the same
    // page as the first.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        next->setFocus();
        QTest::keyClick(next, key);
        EXPECT_EQ(form->CurrentPage()->title, "Einde") << key;
        previous->setFocus();
        QTest::keyClick(previous, key);
        EXPECT_EQ(form->CurrentPage()->title, "Vraag") << key;
    }
    Shown<QLineEdit>().at(0)->setText("-12345678.5");
    Check()->setFocus();
    QTest::keyClick(Check(), Qt::Key_Return);
    EXPECT_TRUE(form->CurrentPage()->checked);
    EXPECT_EQ(current->rightitems, 1);
    EXPECT_EQ(current->wrongitems, 0);
    EXPECT_EQ(Button("LMDShapeButton3")->text(), "1 goed");
    EXPECT_EQ(Check()->text(), "Opnieuw");

    bool open = false;
    QTimer::singleShot(0, form.get(), [&] {
        open = form->isVisible();
        QPushButton* stop = Button("LMDShapeButton7");
        stop->setFocus();
        QTest::keyClick(stop, Qt::Key_Return);
    });
    // If Enter failed to press "Stop", exec() would wait for ever. The guard rejects the form
    // after five seconds, and a single-shot timer that has fired is no longer active, which is how
    // the last check tells the two endings apart.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, form.get(), [&] { form->reject(); });
    guard.start(5000);
    form->exec();
    EXPECT_TRUE(open);
    EXPECT_TRUE(guard.isActive());  // "Stop" ended the play, not the guard
}

// A pupil on the keyboard reaches the answers of a page with Tab from the page itself, in the
// page's order and before the buttons below it; typed there, the answer is kept.
TEST_F(Player, TabFromThePageReachesItsAnswersInTheirOrder)
{
    // The play starts on an empty page and reaches the answers through the tree, so the controls
    // under test appear while the focus is elsewhere.
    Play({{Page("Begin", {}), "Begin"}, {Page("Antwoorden:", {Edit("3"), Combo({"a", "b"}, 1), Edit("4")}), "Vraag"}});
    form->activateWindow();
    // Keyboard focus only moves within an active window; without this wait focusWidget() could
    // still be null when the Tabs are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTreeWidget* tree = form->Tree();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(form->CurrentPage()->title, "Vraag");
    const std::vector<QLineEdit*> edits = Shown<QLineEdit>();
    const std::vector<QComboBox*> lists = Shown<QComboBox>();
    ASSERT_EQ(edits.size(), 2u);
    ASSERT_EQ(lists.size(), 1u);
    // Turns a widget into a readable name, so that a wrong order shows in the failure message. A
    // widget outside the page's answers gives its object name.
    auto name = [&](const QWidget* w) -> std::string {
        if (w == edits[0]) return "edit 1";
        if (w == lists[0]) return "list";
        if (w == edits[1]) return "edit 2";
        return w ? w->objectName().toStdString() : "none";
    };
    form->Viewer()->setFocus();
    std::vector<std::string> reached;
    for (int i = 0; i < 3; ++i) {
        // Each Tab goes to whatever has the focus at that moment: first the page, then the control
        // reached by the Tab before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(name(QApplication::focusWidget()));
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"edit 1", "list", "edit 2"}));
    // After three Tabs the focus is in the second edit, so the typed 4 must arrive there and not
    // in the page or the first edit.
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(edits[1]->text(), QStringLiteral("4"));
}

TEST_F(Player, PageModeWithoutControlsRepeatedChecksAndScores)
{
    Play({{Page("Welkom", {}), "Opening", false}, {Page("Kies:", {Combo({"a", "b", "c"}, 2)}), "Keuze"}});
    EXPECT_EQ(current->checkablepages, 1);  // the page without answers is not counted
    // In page mode the check button follows the page: disabled on one that can't be checked,
    // enabled again after Next().
    EXPECT_FALSE(Check()->isEnabled());
    EXPECT_EQ(form->findChild<QGroupBox*>("GroupBox2")->title(), "Kop Opening");
    EXPECT_EQ(Button("LMDShapeButton3")->text(), "0 goed");
    EXPECT_EQ(Button("LMDShapeButton4")->text(), "0 fout");

    Next();
    EXPECT_EQ(form->PageIndex(), 1);
    ASSERT_TRUE(Check()->isEnabled());
    ASSERT_EQ(Shown<QComboBox>().size(), 1u);
    // Index -1 means nothing chosen, which keeps an untouched list distinct from one where the
    // first item was picked.
    EXPECT_EQ(Shown<QComboBox>()[0]->currentIndex(), -1);
    // Left unchosen: not answered, asked, and wrong when checked anyway.
    common::trecordingsink sink;
    // The answers are used up in order: No at the first click leaves the page unchecked, Yes at
    // the second lets the check go on.
    sink.answers = {common::mrNo, common::mrYes};
    Check()->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Niet alles is ingevuld\rDoorgaan met controle?");
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNo);
    EXPECT_FALSE(form->CurrentPage()->checked);
    Check()->click();
    EXPECT_TRUE(form->CurrentPage()->checked);
    EXPECT_EQ(Button("LMDShapeButton4")->text(), "1 fout");
    // "Opnieuw" on a checked page: the page and the totals stay.
    Check()->click();
    Check()->click();
    EXPECT_EQ(current->rightitems, 0);
    EXPECT_EQ(current->wrongitems, 1);
    // Still the two messages from before: clicking on a checked page doesn't ask again.
    EXPECT_EQ(sink.messages.size(), 2u);
    // Leaving and coming back: the page is locked and not scored again.
    form->LMDShapeButton6Click();
    Next();
    EXPECT_EQ(current->wrongitems, 1);
    EXPECT_FALSE(Shown<QComboBox>()[0]->isEnabled());
    EXPECT_FALSE(form->Tree()->currentItem()->icon(0).isNull());  // the tree marks the checked page
    // Past the last page: the page stays.
    Next();
    EXPECT_EQ(form->PageIndex(), 1);
}

// The pupil answers with the mouse: a click anywhere in the mark strip of a radio cell chooses it,
// one in a tick cell ticks it; checking scores the table from those marks.
TEST_F(Player, ClicksInTheMarkStripAnswerAndTheCheckScoresThem)
{
    // Returns a builder that Page runs later on the document. kind and right are captured by
    // value, because the outer call has ended by then and its parameters are gone.
    auto table = [](common::trvcelloptions kind, std::vector<int> right) {
        return [kind, right](richtext::Document& doc) {
            QTextTable* t = answertables::OptionTable(doc, 3, 1);
            for (int r = 0; r < 3; ++r) common::SetCellKind(t, r, 0, kind);
            for (int r : right) common::SetMark(t, t->cellAt(r, 0), true, true);
        };
    };
    // For ticks, each row is right when its mark agrees with the key. With rows 0 and 2 right and
    // only 0 clicked, rows 0 and 1 agree and row 2 is missed: 2 right, 1 wrong. With clicks 0, 1,
    // 2, 1 the second click on row 1 takes its tick away, which gives 3 right.
    struct Case {
        common::trvcelloptions kind;
        std::vector<int> right, clicked;
        int rightitems, wrongitems;  // a radio table counts once, every tick cell on its own
    } cases[] = {
        {common::rvcRadio, {1}, {1}, 1, 0},       {common::rvcRadio, {1}, {2}, 0, 1},
        {common::rvcRadio, {1}, {2, 1}, 1, 0},    {common::rvcCheck, {0, 2}, {0, 2}, 3, 0},
        {common::rvcCheck, {0, 2}, {0}, 2, 1},    {common::rvcCheck, {0, 2}, {0, 1, 2, 1}, 3, 0},
    };
    for (const Case& c : cases) {
        Play({{Page("Kies:", {}, table(c.kind, c.right)), "Vraag"}});
        // Lets the pending show and layout events run before cell positions are measured for the
        // mouse.
        QCoreApplication::processEvents();
        richtext::ui::TextView* view = form->Viewer();
        QTextTable* t = richtext::Tables(*view->Doc()).at(0);
        // The pupil sees no answer before clicking.
        for (int r = 0; r < 3; ++r) EXPECT_FALSE(common::CellSelected(t->cellAt(r, 0)));
        // The clicks fall by turns 3 and 22 pixels from the cell's left edge, two places far apart
        // in the strip, to show that its whole width counts.
        int x = 3;
        for (int r : c.clicked) {
            // The rectangle is in document coordinates, while the mouse position is relative to
            // the viewport; hence the scroll position is taken off the height below.
            const QRect cell = common::AnswerCellRect(richtext::ui::CellRects(*view->Doc(), t).at({r, 0}));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              QPoint(cell.left() + x, cell.center().y() - view->ScrollPosition()));
            x = x == 3 ? 22 : 3;
        }
        for (int r = 0; r < 3; ++r) {
            // In a radio table the last click wins. A tick cell changes at every click, so it is
            // on after an odd number: for clicks 0, 1, 2, 1 row 1 was hit twice and ends up off.
            const bool chosen = c.kind == common::rvcRadio
                                    ? r == c.clicked.back()
                                    : std::count(c.clicked.begin(), c.clicked.end(), r) % 2 == 1;
            EXPECT_EQ(common::CellSelected(t->cellAt(r, 0)), chosen) << int(c.kind) << " row " << r;
        }
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        Check()->click();
        EXPECT_EQ(current->rightitems, c.rightitems) << int(c.kind) << " " << c.clicked.size();
        EXPECT_EQ(current->wrongitems, c.wrongitems) << int(c.kind) << " " << c.clicked.size();
    }
}

TEST_F(Player, WordLabelsOfferBlanksAndDistractorsBelowALine)
{
    // Two words stand in the text and "hond" comes from the page's extra words, so three labels
    // are offered for two blanks.
    Play({{Page("De kat zit op de", {Label("kat"), Label("mat")}), "Woorden", true, std::vector<std::string>{"hond"}}});
    auto labels = Shown<WordLabel>();
    ASSERT_EQ(labels.size(), 5u);  // two blanks, then three offered labels
    EXPECT_TRUE(labels[0]->text().isEmpty());
    EXPECT_TRUE(labels[1]->text().isEmpty());
    QStringList offered{labels[2]->text(), labels[3]->text(), labels[4]->text()};
    // Sorted before comparing, so the test doesn't depend on the order in which the words are
    // offered.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"hond", "kat", "mat"}));
    EXPECT_GE(form->Viewer()->Doc()->blockCount(), 2);  // the offered labels stand below the line

    // The search starts at index 2, past the blanks: once filled, a blank carries the same text as
    // an offered word and would be found instead. It gives null if no offered label has the word.
    auto find = [&](const QString& w) {
        for (size_t i = 2; i < labels.size(); ++i)
            if (labels[i]->text() == w)
                return labels[i];
        return static_cast<WordLabel*>(nullptr);
    };
    WordLabel* kat = find("kat");
    // Both labels are looked up before the first drop, because captions move: after the exchange
    // below this one reads "hond" and a search for "mat" would fail.
    WordLabel* mat = find("mat");
    form->ondragdrop(labels[0], kat);
    // A wrong word goes into the second blank first, so that the next drop meets a filled blank.
    // The first argument is the label dropped on, the second the one dragged.
    form->ondragdrop(labels[1], find("hond"));
    EXPECT_EQ(labels[0]->text(), "kat");
    form->ondragdrop(labels[1], mat);  // on a filled blank: the captions change places
    EXPECT_EQ(labels[1]->text(), "mat");
    EXPECT_EQ(mat->text(), "hond");
    Check()->click();
    EXPECT_EQ(current->rightitems, 2);
    EXPECT_EQ(current->wrongitems, 0);
    EXPECT_TRUE(form->CurrentPage()->allright);
}

TEST_F(Player, WholeSetModeChecksTheShownPagesOnce)
{
    // The three pages lead through the whole rule: the first is answered right, the second wrong
    // with 3 for 2, and the last has no answers but must be shown as well before the set can be
    // checked.
    Play({{Page("Een", {Edit("1")}), "Een"}, {Page("Twee", {Edit("2")}), "Twee"}, {Page("Einde", {}), "Einde", false}},
         true);
    EXPECT_TRUE(Check()->isEnabled());
    Shown<QLineEdit>()[0]->setText("1");
    Check()->click();
    // Not every page was shown: the shown one is checked, the set is not.
    EXPECT_EQ(Check()->text(), "Controle");
    EXPECT_EQ(current->rightitems, 1);
    EXPECT_FALSE(current->setchecked);
    Check()->click();  // the checked page is not scored again
    EXPECT_EQ(current->rightitems, 1);

    Next();
    Shown<QLineEdit>()[0]->setText("3");
    // This brings up the last page. From here on every page has been shown, so the next check
    // covers the set and not just the pages seen.
    Next();
    EXPECT_TRUE(Check()->isEnabled());  // whole-set mode: also on a page without answers
    Check()->click();
    EXPECT_TRUE(current->setchecked);
    EXPECT_EQ(Check()->text(), "Opnieuw");
    // The first page was scored earlier and isn't counted twice; only the second adds to the
    // totals, as one wrong.
    EXPECT_EQ(current->rightitems, 1);
    EXPECT_EQ(current->wrongitems, 1);
    EXPECT_EQ(Button("LMDShapeButton3")->text(), "1 goed");

    // "Opnieuw": play starts again with fresh pages and no score.
    Check()->click();
    // The play is back at its beginning: the set no longer counts as checked, the totals are zero
    // and the first page accepts input again.
    EXPECT_FALSE(current->setchecked);
    EXPECT_EQ(current->rightitems, 0);
    EXPECT_EQ(form->PageIndex(), 0);
    EXPECT_TRUE(Shown<QLineEdit>()[0]->isEnabled());
    EXPECT_EQ(Button("LMDShapeButton4")->text(), "0 fout");
}

TEST_F(Player, TheColumnOfDots)
{
    std::vector<Pg> pages;
    for (int i = 0; i < 4; ++i)
        pages.push_back({Page("p", {}), "P" + std::to_string(i), false});
    // The steps of Play are written out here because showcontents has to be set before the form is
    // built. With 0 the form shows the dots in place of the contents tree.
    form.reset();
    current = MakeSet(pages, false);
    current->showcontents = 0;
    form = std::make_unique<Ttoonlessenform>(current);
    form->resize(900, 600);
    form->show();
    QWidget* dots = form->findChild<QWidget*>("PaintBox1");
    EXPECT_TRUE(dots->isVisible());
    EXPECT_FALSE(form->findChild<QGroupBox*>("GroupBox1")->isVisible());
    EXPECT_EQ(dots->width(), 30);
    // Node (y - 10) div 20; below the last dot nothing changes.
    struct Case {
        // 75 gives 65 div 20 = 3 and 49 gives 39 div 20 = 1. For 0 the quotient of -10 is cut off
        // towards zero, so it is the first page. 90 gives 4, past the last index 3, so the page of
        // the row before, 2, stays; the order of the rows matters.
        int y, page;
    } cases[] = {{75, 3}, {30, 1}, {0, 0}, {49, 1}, {50, 2}, {90, 2}};
    for (const auto& c : cases) {
        form->PaintBox1MouseDown(c.y);
        EXPECT_EQ(form->PageIndex(), c.page) << c.y;
    }
    // The drawing: the selected dot lime, the others grey, on the panel colour.
    QImage img = canvas::NewCanvasImage(30, 120);
    {
        // The canvas lives in its own block, so that it is gone before the pixels of img are read.
        canvas::tcanvas cv(img);
        questions::DrawPageDots(cv, 30, 120, 4, 1, 0xD8D8D8);
        cv.Image();
    }
    // Dot 1 is selected. Height 45 falls in its band and 25 in that of dot 0; 15 is also in the
    // band of dot 0 but above the dot itself, where the panel colour remains.
    EXPECT_EQ(img.pixelColor(15, 45), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(15, 25), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(img.pixelColor(15, 15), QColor(0xD8, 0xD8, 0xD8));
}

// Adds a directory for real set files. The process id in its name keeps test programs running side
// by side apart. TearDown ends the play first and removes the files after that.
class PlayerFiles : public Player {
protected:
    fs::path dir = fs::temp_directory_path() / ("toonlessen_test_" + std::to_string(getpid()));
    void SetUp() override
    {
        Player::SetUp();
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        Player::TearDown();
        fs::remove_all(dir);
    }
    // Writes the set under the given name in the test's directory and returns the full path, for
    // use in the file dialog or OpenSet.
    std::string Save(tles& set, const std::string& name)
    {
        questions::WriteLesson(set, (dir / name).string());
        return (dir / name).string();
    }
    // The link button on the page now shown, found by its caption, or null when the page has none.
    QPushButton* Link()
    {
        for (auto* b : Shown<QPushButton>())
            if (b->text() == "Verder")
                return b;
        return nullptr;
    }
};

TEST_F(PlayerFiles, ALinkFollowedAndClosedReturnsToTheLinkPageWithItsScore)
{
    auto other = MakeSet({{Page("Ander", {Edit("x")}), "Andere les"}}, false);
    Save(*other, "other.les");
    current = MakeSet({{Page("Een", {Edit("1")}), "Een"}, {Page("Ga", {LinkButton("other.les")}), "Link", false}}, false);
    // The link holds a bare file name without a directory, so both sets are saved side by side
    // before the play begins.
    Save(*current, "main.les");
    form = std::make_unique<Ttoonlessenform>(current);
    form->show();
    Shown<QLineEdit>()[0]->setText("1");
    Check()->click();
    Next();
    // Kept to recognise the set later. It stays valid after the link is followed, because the
    // linked set takes over ownership of it as its parent.
    tles* first = current.get();
    ASSERT_NE(Link(), nullptr);
    Link()->click();
    EXPECT_EQ(current.get(), first);  // read after the click, not within it
    // The click only asks for the other set; the change happens here, when the event loop runs.
    // The button belongs to the page that is replaced, so it must have finished its own click
    // first.
    QCoreApplication::processEvents();
    ASSERT_NE(current.get(), first);
    EXPECT_EQ(current->parent.get(), first);
    EXPECT_EQ(form->Tree()->topLevelItem(0)->text(0), "Andere les");
    // The linked set counts for itself and starts at zero; the point earned in the first set waits
    // with its parent.
    EXPECT_EQ(Button("LMDShapeButton3")->text(), "0 goed");

    form->LMDShapeButton7Click();  // "Stop": back, not closed
    EXPECT_EQ(current.get(), first);
    EXPECT_FALSE(current->savedtree);
    EXPECT_EQ(form->PageIndex(), 1);
    EXPECT_EQ(form->CurrentPage()->title, "Link");
    EXPECT_EQ(current->rightitems, 1);
    EXPECT_EQ(Button("LMDShapeButton3")->text(), "1 goed");
    form->SelectPage(0);
    EXPECT_TRUE(form->CurrentPage()->checked);  // the play state came back with the pages
    EXPECT_TRUE(form->isVisible());
    // The same button now closes the form, since the set in play has no parent to go back to.
    form->LMDShapeButton7Click();
    EXPECT_FALSE(form->isVisible());

    // A missing link: the message, and play goes on.
    auto lost = MakeSet({{Page("Ga", {LinkButton("gone.les")}), "Link", false}}, false);
    Save(*lost, "lost.les");
    current = std::move(lost);
    form = std::make_unique<Ttoonlessenform>(current);
    form->show();
    common::trecordingsink sink;
    Link()->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Andere les niet gevonden");
    // Without a parent it is still the set the play began with: the failed link put nothing in its
    // place.
    EXPECT_FALSE(current->parent);
}

TEST_F(PlayerFiles, OpenenReadsIntoANewSetAndARefusedFileLeavesPlay)
{
    auto other = MakeSet({{Page("Ander", {}), "Ander"}, {Page("B", {}), "B"}}, false);
    const std::string good = Save(*other, "good.les");
    {
        stream::MemoryStream m;
        other->WriteToStream(m);
        std::vector<uint8_t> newer = m.Bytes();
        // The first byte is what the reader takes the version from. Raising it makes an otherwise
        // well-formed file count as coming from a later version, as the message below shows.
        newer[0] = 12;
        stream::SaveFileAtomic((dir / "newer.les").string(), newer.data(), newer.size());
    }
    Play({{Page("Een", {Edit("1")}), "Een"}});
    Shown<QLineEdit>()[0]->setText("1");
    // A point is earned before the refused file is tried, so that a play that was quietly
    // restarted would show up in the totals.
    Check()->click();
    tles* before = current.get();
    common::trecordingsink sink;
    EXPECT_FALSE(form->OpenSet((dir / "newer.les").string()));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Dit bestand is aangemaakt met latere versie van Quizspeler\rKan bestand niet laden.");
    // The same object, not just an equal one: a refused file must not get as far as replacing the
    // set in play.
    EXPECT_EQ(current.get(), before);
    EXPECT_EQ(current->rightitems, 1);
    EXPECT_TRUE(form->CurrentPage()->checked);

    // "Openen" in the menu, through the file dialog.
    testsupport::OnNextModal([good](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(fd->nameFilters().size(), 1);
        fd->selectFile(QString::fromStdString(good));
        // accept() is protected in QFileDialog but public in QDialog, so it is called through the
        // base class.
        static_cast<QDialog*>(fd)->accept();
    });
    form->findChild<QAction*>("Openen1")->trigger();
    EXPECT_EQ(current->filename, good);
    EXPECT_EQ(form->PageCount(), 2);
    EXPECT_EQ(form->Tree()->topLevelItem(0)->text(0), "Ander");
    EXPECT_EQ(current->rightitems, 0);
    form->findChild<QAction*>("Afsluiten1")->trigger();
    EXPECT_FALSE(form->isVisible());
}

// Tests the way from a set to the tree and back without a form: FillTree puts copies of the pages
// in the tree, labels are changed there, and TakeTree brings the result back into the set.
TEST(LessonTree, FillAndTakeKeepTheTreeAndTheLabels)
{
    auto set = tles::CreateDefault();
    set->root->children[1]->extrawords = std::vector<std::string>{"x"};
    QTreeWidget tree;
    questions::tpagestore store;
    questions::FillTree(*set, &tree, store);
    const auto nodes = questions::TreeNodes(&tree);
    // The nodes come parent first, then its children: index 0 is the first page, 1 the second and
    // 2 the first child of the second.
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[2]->text(0), "Vraag 1");
    EXPECT_TRUE(questions::NodePage(nodes[2])->children.empty());
    EXPECT_NE(questions::NodePage(nodes[1]), set->root->children[1].get());  // a copy
    // Only the items' texts change, so TakeTree has to take the titles from the tree and not from
    // the page copies.
    nodes[2]->setText(0, "Eerste vraag");
    nodes[0]->setText(0, "Begin");
    questions::TakeTree(*set, &tree);
    // The expected set is a fresh default with the same changes made directly. Comparing the
    // stored form also covers what the tree doesn't show, such as the extra words.
    auto want = tles::CreateDefault();
    want->root->children[0]->title = "Begin";
    want->root->children[1]->children[0]->title = "Eerste vraag";
    want->root->children[1]->extrawords = std::vector<std::string>{"x"};
    EXPECT_TRUE(common::SameStoredLesson(*set, *want));
}

}  // namespace

// A set's stored tree font as the contents tree gets it through Openen: a hand-made file's
// heights of two thousand million pixels, either sign, are held to the largest document font,
// and the least height is negated without overflowing.
TEST_F(PlayerFiles, OpenenHoldsAStoredTreeFontToADocumentsLargest)
{
    // A height counts by its size, whatever its sign: -19 gives 19 and 25 gives 25. Zero is raised
    // to 1, since a font needs at least one pixel. INT32_MIN has no positive counterpart in 32
    // bits, so a plain negation can't handle it.
    const struct {
        int32_t stored;
        int pixels;
    } cases[] = {{-19, 19}, {25, 25}, {0, 1}, {-2000000000, canvas::MaxStoredFontPixels},
                 {2000000000, canvas::MaxStoredFontPixels}, {INT32_MIN, canvas::MaxStoredFontPixels}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto set = MakeSet({{Page("Ander", {Edit("1")}), "Ander"}}, false);
        set->treefont.height = c.stored;
        const std::string name = Save(*set, "font.les");
        // The play starts with another set, so the font found in the tree afterwards must have
        // come through "Openen".
        Play({{Page("Een", {Edit("1")}), "Een"}});
        testsupport::OnNextModal([name](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr);
            fd->selectFile(QString::fromStdString(name));
            static_cast<QDialog*>(fd)->accept();
        });
        form->findChild<QAction*>("Openen1")->trigger();
        // Checked before the font, to show that the dialog really led to this file.
        EXPECT_EQ(current->filename, name);
        EXPECT_EQ(form->Tree()->font().pixelSize(), c.pixels);
        EXPECT_EQ(form->Tree()->topLevelItem(0)->text(0), "Ander");
    }
}
