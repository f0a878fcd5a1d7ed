// Curvello's assignment side driven offscreen through a module window of its own derived from the
// shared base: its tab and button words, its warnings, the window placed at the kept rectangle
// with text 1 at its top, the height fitted to text + 40 once per loaded text, the read-out of
// the place in information mode, and the command line's documents on the way in.
#include "graphing/graph/ui/assignmentside.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "common/assignment/assignment.h"
#include "common/frame/editorform.h"
#include "common/frame/questionpage.h"
#include "common/frame/showeditform.h"
#include "common/frame/tests/assignmenttexts_fixture.h"
#include "common/frame/tests/questionpage_fixture.h"
#include "common/messages/messages.h"
#include "testsupport/qtapp.h"

namespace assignmentside_test {

namespace fs = std::filesystem;
using namespace qptest;
using richtext::ui::WordLabel;

// A module window of the graphing program at its smallest: one editor button.
class tgraphform : public common::TshoweditForm {
public:
    // The constructor makes the button but does not prepare it. The maximised test relies on this
    // split: its second window is constructed and nothing more, so what it checks there is what
    // construction alone gives.
    tgraphform()
    {
        auto* l = new QVBoxLayout(this);
        editorbutton = makeeditorbutton(this);
        l->addWidget(editorbutton);
        resize(500, 400);
    }
    void prepareform() { prepareeditorbuttons(editorbutton); }
    QToolButton* editorbutton;
};

using atest::RtfText;
// The tests pick n for the height they need: 3 for plain text, 8 for a text that leaves room in a
// window 300 high, 200 for one that can be scrolled as far as 250.
std::string Lines(int n) { return atest::LongRtf(n); }

// ---------------------------------------------------------------- question-set files
void Text(stream::Stream& s, const std::string& t)
{
    // A string is its byte count as a 32-bit integer, then the bare bytes with no terminator. An
    // empty string is therefore a zero count and nothing after it, which is how LessonFile leaves
    // a title out.
    stream::WriteInt32(s, int32_t(t.size()));
    s.WriteBuffer(t.data(), t.size());
}

// A set of the given version whose root holds one question with this page.
std::vector<uint8_t> LessonFile(int32_t version, const std::vector<uint8_t>& page)
{
    // The bytes carry no field names, so the order and width of the writes below are the format. A
    // value added, dropped or moved shifts everything after it.
    stream::MemoryStream s;
    stream::WriteInt32(s, version);
    // Writes one node of the question tree. A node gives its number of children but not their
    // position: they follow it directly, so the calls to this lambda must run parent first.
    auto question = [&](const std::string& name, const std::vector<uint8_t>& doc, int children) {
        stream::WriteByte(s, 0);
        stream::WriteInt32(s, int32_t(doc.size()));
        s.WriteBuffer(doc.data(), doc.size());
        Text(s, "");  // title: the name
        stream::WriteInt32(s, 0x00FFFFFF);
        stream::WriteBool(s, true);
        stream::WriteInt32(s, 0);  // no extra words
        // The title above is left empty, so the reader falls back on this name. The version 11
        // check at the end of the newer-set test expects "First question" as the title for that
        // reason.
        Text(s, name);
        stream::WriteInt32(s, children);
        stream::WriteInt32(s, 0);
    };
    // The root has a document of length 0 and announces one child, the question on the next line.
    // It is not a question itself: the file holds two nodes, yet the loaded set counts one
    // question.
    question("root", {}, 1);
    question("First question", page, 0);
    for (int f = 0; f < 2; ++f) {
        Text(s, "Arial");
        for (int i = 0; i < 4; ++i) stream::WriteInt32(s, 0);
    }
    for (int i = 0; i < 13; ++i) stream::WriteInt32(s, 100);
    stream::WriteByte(s, 0);
    for (int i = 0; i < 6; ++i) stream::WriteInt32(s, 20);
    // This byte belongs to the layout from version 11 on. The tests write versions 11 and 12, so
    // both carry it; a file made for version 10 would end before it.
    if (version >= 11) stream::WriteByte(s, 1);
    return s.Bytes();
}

struct ttempfolder {
    // The process id keeps test programs that run side by side out of each other's folder. Within
    // one process the path is the same for each instance, so two of them must not live at once:
    // the first to go would remove the other's files.
    fs::path path = fs::temp_directory_path() / ("assignmentside_test_" + std::to_string(getpid()));
    ttempfolder() { fs::create_directories(path); }
    ~ttempfolder() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a caller that will read the file. Binary mode keeps the
        // bytes unchanged on platforms that translate line ends.
        std::ofstream(path / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return (path / name).string();
    }
    std::string Write(const std::string& name, const std::string& text) const
    {
        return Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

QStringList Tabs(QTabBar* bar)
{
    QStringList l;
    for (int i = 0; i < bar->count(); ++i) l << bar->tabText(i);
    return l;
}

class CurvelloAssignment : public ::testing::Test {
protected:
    void SetUp() override
    {
        // False starts the side without the information mode, which one test turns on for itself.
        // FirstEditorShow is then switched off so that windows keep the height of their rectangle;
        // a test of the height fit sets it to true just before opening.
        graphing::StartAssignmentSide(false);
        common::FirstEditorShow = false;
    }
    void TearDown() override
    {
        // These are globals shared by all tests in the program, so each is put back here. The
        // windows are locals of the test bodies and are gone by now, which means that they close
        // while their assignment still exists.
        common::CurrentAssignment.reset();
        common::SetAssignmentProgram({});
        common::FirstEditorShow = true;
        common::ShowWindowPosition = false;
    }
    static void MakeAssignment(bool text1, bool text2, std::unique_ptr<common::tles> lesson)
    {
        // Replaces whatever assignment was current. The lesson is moved in and belongs to the
        // assignment from then on; a null lesson means an assignment without questions.
        common::CurrentAssignment = common::topdracht::Create();
        if (text1) common::CurrentAssignment->Text1 = RtfText(Lines(3));
        if (text2) common::CurrentAssignment->Text2 = RtfText("{\\rtf1 The second text\\par}");
        common::CurrentAssignment->Lesson = std::move(lesson);
        // The four numbers are left, top, right and bottom, not a width and height: 420 - 120 and
        // 380 - 80 make a window of 300 by 300 at (120, 80).
        common::CurrentAssignment->WindowRect = rtl::TRect{120, 80, 420, 380};
        common::CurrentAssignment->Shown = true;
    }
    // A module window made, prepared and shown as a launcher does (without the modal loop).
    static std::unique_ptr<tgraphform> Open()
    {
        // The assignment has to be complete before this call, since the editor window opens from
        // it along with the module window. The caller owns the result and must keep it while it
        // uses anything reached through editorform().
        auto w = std::make_unique<tgraphform>();
        w->prepareform();
        w->show();
        QApplication::processEvents();
        return w;
    }
};

// ---------------------------------------------------------------- the question set

TEST_F(CurvelloAssignment, ANewerSetShowsTheProgramsWarningAndLeavesNoLesson)
{
    ttempfolder dir;
    const std::string path = dir.Write("new.les", LessonFile(12, Page("Q", {Edit("1")})));
    struct tcase {
        const char* program;
        common::tassignmentprogram table;
        std::string message;
    } cases[] = {
        {"Curvello", graphing::CurvelloAssignment(),
         "This file is made with a more recent version of Curvello\rCannot load file"},
        {"Tabulon", common::tassignmentprogram{},
         "This file has been make with a newer version of Quizplay. \r\nThe file cannot be loaded."},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.program);
        common::SetAssignmentProgram(c.table);
        // Clearing the assignment in each turn makes the later non-null check meaningful: the call
        // creates an assignment even when it refuses the set.
        common::CurrentAssignment.reset();
        common::trecordingsink sink;
        // The result is true for a refused set as well. The refusal shows in the one warning and
        // in the Lesson that stays null, so a caller cannot learn of it from the return value.
        ASSERT_TRUE(common::AddAssignmentDocument(path, "/program/"));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, c.message);
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        EXPECT_EQ(sink.messages[0].buttons, common::mbOK);
        ASSERT_NE(common::CurrentAssignment, nullptr);
        EXPECT_EQ(common::CurrentAssignment->Lesson, nullptr);
    }
    // A version-11 set beside it is read as ever.
    common::SetAssignmentProgram(graphing::CurvelloAssignment());
    common::trecordingsink sink;
    ASSERT_TRUE(common::AddAssignmentDocument(dir.Write("ok.les", LessonFile(11, Page("Q", {Edit("1")}))), "/p/"));
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_NE(common::CurrentAssignment->Lesson, nullptr);
    ASSERT_EQ(common::CurrentAssignment->Lesson->questions.size(), 1u);
    EXPECT_EQ(common::CurrentAssignment->Lesson->questions[0]->title, "First question");
}

// The command line of a lesson-book item: two texts and a set, then the module window.
TEST_F(CurvelloAssignment, TheCommandLinesDocumentsOpenBesideTheModuleWindow)
{
    ttempfolder dir;
    // The native file is made on the spot by loading RTF into a viewer and saving it in the
    // viewer's own format, so no stored sample is needed.
    richtext::ui::Viewer maker;
    maker.LoadRtf("{\\rtf1 Native task\\par}");
    const std::string rvf = dir.Write("task.rvf", maker.SaveNative());
    // The extension is in capitals on purpose: the document must still be recognised as RTF and
    // become the second text.
    const std::string rtf = dir.Write("more.RTF", std::string("{\\rtf1 Second text\\par}"));
    const std::string les = dir.Write("set.les", LessonFile(11, Page("How much?", {Edit("42")})));
    for (const std::string& entry : {rvf, rtf}) {
        // Switched off in each turn, so that each of the two loads has to switch it on by itself;
        // otherwise the first would hide a failure of the second.
        common::FirstEditorShow = false;
        ASSERT_TRUE(common::AddAssignmentDocument(entry, "/program/"));
        EXPECT_TRUE(common::FirstEditorShow) << entry;  // every text loaded fits the window again
    }
    ASSERT_TRUE(common::AddAssignmentDocument(les, "/program/"));
    EXPECT_TRUE(common::Text1IsRvf);
    EXPECT_FALSE(common::Text2IsRvf);
    common::CurrentAssignment->Shown = true;
    common::CurrentAssignment->WindowRect = rtl::TRect{100, 100, 500, 400};

    auto w = Open();
    common::Teditorform* e = w->editorform();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tabs(e->TabSet1()), QStringList({"Text 1", "Text 2", "Answer"}));
    EXPECT_EQ(e->Richedit1()->document()->toPlainText().trimmed(), "Native task");
    EXPECT_EQ(e->Richedit2()->document()->toPlainText().trimmed(), "Second text");
    e->TabSet1()->setCurrentIndex(2);
    EXPECT_EQ(e->windowTitle(), "First question");
    EXPECT_EQ(e->QuestionPage()->findChild<QPushButton*>("LMDShapeButton2")->text(), "Check");

    // The statistics program's table loads a text without a new fit.
    common::SetAssignmentProgram({});
    common::FirstEditorShow = false;
    ASSERT_TRUE(common::AddAssignmentDocument(rtf, "/program/"));
    EXPECT_FALSE(common::FirstEditorShow);
}

// ---------------------------------------------------------------- the window

TEST_F(CurvelloAssignment, ModuleWindowsOpenMaximisedInArialOf11Pixels)
{
    auto w = Open();
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->font().family(), "Arial");
    EXPECT_EQ(w->font().pixelSize(), 11);
    EXPECT_EQ(w->editorbutton->font().pixelSize(), 11);  // the controls take it over

    common::SetAssignmentProgram({});  // the statistics program's windows keep their own
    // This window is neither prepared nor shown. The table must be replaced before it is
    // constructed, because the checks look at its state straight afterwards.
    tgraphform plain;
    EXPECT_FALSE(plain.windowState() & Qt::WindowMaximized);
    EXPECT_NE(plain.font().pixelSize(), 11);
}

TEST_F(CurvelloAssignment, TabsReadTextAndAnswer)
{
    // The page is an index in Notebook1, not in the tab bar. The question page stays number 2 when
    // fewer tabs are shown: with the single tab "Answer" the tab index is 0 and the page is 2. The
    // bar itself is hidden when it would hold one tab.
    struct tcase {
        bool text1, text2, lesson;
        QStringList tabs;
        bool bar;
        int page;
    } cases[] = {
        {true, false, false, {"Text"}, false, 0},
        {true, false, true, {"Text", "Answer"}, true, 0},
        {true, true, true, {"Text 1", "Text 2", "Answer"}, true, 0},
        {false, false, true, {"Answer"}, false, 2},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.tabs.join(",").toStdString());
        MakeAssignment(c.text1, c.text2, c.lesson ? Set({{Page("Q", {Edit("1")}), "Question one"}}) : nullptr);
        auto w = Open();
        common::Teditorform* e = w->editorform();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Tabs(e->TabSet1()), c.tabs);
        EXPECT_EQ(e->TabSet1()->isVisible(), c.bar);
        EXPECT_EQ(e->Notebook1()->currentIndex(), c.page);
        EXPECT_EQ(e->windowTitle(), c.page == 2 ? "Question one" : "Task");
        w->close();
    }
}

TEST_F(CurvelloAssignment, CheckAsksCurvellosQuestionAndOpnieuwLeavesTheTotals)
{
    // Without a text the window opens straight on the questions. The right answers are 42 for the
    // first question and 7 for the second.
    MakeAssignment(false, false, Set({{Page("How much?", {Edit("42")}), "One"}, {Page("And?", {Edit("7")}), "Two"}}));
    auto w = Open();
    common::tquestionpage* page = w->editorform()->QuestionPage();
    common::tles& set = *common::CurrentAssignment->Lesson;
    auto* check = page->findChild<QPushButton*>("LMDShapeButton2");
    // The first label counts right items and the second wrong ones. They are read anew at each
    // call, so the same lambda serves before and after a click.
    auto totals = [&] {
        return std::pair(page->findChild<QLabel*>("LMDSimpleLabel1")->text(),
                         page->findChild<QLabel*>("LMDSimpleLabel2")->text());
    };
    // The second question checked right first, so the totals hold something to keep.
    page->SpeedButton4Click();
    Widgets<QLineEdit>(*page)[0]->setText("7");
    check->click();
    ASSERT_EQ(check->text(), "Opnieuw");
    page->SpeedButton3Click();
    EXPECT_EQ(check->text(), "Check");  // another question shows its own state
    EXPECT_EQ(totals(), std::pair(QString("1"), QString("0")));

    common::trecordingsink sink;
    // The box of the first question is still empty, so checking asks first. With "no" as the
    // answer nothing may happen: the button keeps its word, the totals stay at 1 and 0 and the
    // question is not marked as checked.
    sink.answers = {common::mrNo};
    check->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Some is not filled in\rContinue control items?");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNo);
    EXPECT_EQ(check->text(), "Check");
    EXPECT_EQ(totals(), std::pair(QString("1"), QString("0")));
    EXPECT_FALSE(page->currentQuestion()->checked);

    // Check and "Opnieuw", twice over: the totals come back to what they were.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // 41 is wrong, so the totals go from 1 and 0 to 1 and 1. The second click takes that wrong
        // item off again and empties the box, which is why the answer is typed again in each
        // round.
        Widgets<QLineEdit>(*page)[0]->setText("41");
        check->click();
        EXPECT_EQ(check->text(), "Opnieuw");
        EXPECT_EQ(totals(), std::pair(QString("1"), QString("1")));
        check->click();
        EXPECT_EQ(check->text(), "Check");
        EXPECT_EQ(totals(), std::pair(QString("1"), QString("0")));
        EXPECT_EQ(set.rightitems, 1);
        EXPECT_EQ(set.wrongitems, 0);
        EXPECT_TRUE(Widgets<QLineEdit>(*page)[0]->text().isEmpty());
    }
    EXPECT_EQ(sink.messages.size(), 1u);  // a filled-in box asks nothing
}

TEST_F(CurvelloAssignment, ReturningToAQuestionShowsItsAnswersAndWordLabels)
{
    MakeAssignment(true, false,
                   Set({{Page("Fill in", {Label("up"), Label("down"), Edit("x")}), "One", true,
                         std::vector<std::string>{"left", "right"}},
                        {Page("Next", {Edit("y")}), "Two"}}));
    // Index 2 is the question page. It has to be set before opening, as the assignment also has a
    // text and would otherwise start there.
    common::CurrentAssignment->PageIndex = 2;
    auto w = Open();
    common::tquestionpage* page = w->editorform()->QuestionPage();
    std::vector<WordLabel*> labels = Widgets<WordLabel>(*page);
    ASSERT_EQ(labels.size(), 6u);  // two slots and a pool of four
    page->ondragdrop(labels[0], labels[2]);
    Widgets<QLineEdit>(*page)[0]->setText("typed");
    // The labels are looked up again at each call instead of through the vector above, so the
    // comparison does not depend on the same widgets surviving a change of question.
    auto captions = [&] {
        QStringList l;
        for (WordLabel* x : Widgets<WordLabel>(*page)) l << x->text();
        return l;
    };
    // Taken after the drop, so this is the user's arrangement and not the order in which the
    // question starts.
    const QStringList before = captions();

    page->SpeedButton4Click();
    EXPECT_EQ(w->editorform()->windowTitle(), "Two");
    page->SpeedButton3Click();
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(Widgets<QLineEdit>(*page)[0]->text(), "typed");

    // Also across closing the module window and opening the next.
    w->close();
    // The new window has a question page of its own, so the typed text and the labels can come
    // from nothing but what the assignment kept.
    auto next = Open();
    common::tquestionpage* again = next->editorform()->QuestionPage();
    QStringList shown;
    for (WordLabel* x : Widgets<WordLabel>(*again)) shown << x->text();
    EXPECT_EQ(shown, before);
    EXPECT_EQ(Widgets<QLineEdit>(*again)[0]->text(), "typed");
}

TEST_F(CurvelloAssignment, TheQuestionEditorIsYellowUntilAQuestionGivesItsColour)
{
    common::tquestionpage page;
    page.resize(300, 200);
    page.show();
    QApplication::processEvents();
    const QColor yellow(255, 255, 0);
    EXPECT_EQ(page.editor()->Doc()->Background(), yellow);
    const QImage drawn = page.editor()->viewport()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), yellow);

    // The page gets a plain pointer and does not own the set. The set is declared after the page
    // and so is destroyed first; passing null further down lets go of it before that.
    auto set = Set({{Page("Q", {Edit("1")}), "One"}});  // colour 0xFFFFFF
    page.setQuestionSet(set.get());
    EXPECT_EQ(page.editor()->Doc()->Background(), yellow);  // nothing shown yet
    page.showQuestion(0);
    EXPECT_EQ(page.editor()->Doc()->Background(), QColor(255, 255, 255));
    page.setQuestionSet(nullptr);
    EXPECT_EQ(page.editor()->Doc()->Background(), yellow);

    // The statistics program's table keeps the editor's own colour.
    common::SetAssignmentProgram({});
    common::tquestionpage plain;
    EXPECT_FALSE(plain.editor()->Doc()->Background().isValid());
}

TEST_F(CurvelloAssignment, TheWindowStandsAtItsRectangleWithText1AtItsTop)
{
    MakeAssignment(true, false, nullptr);
    common::CurrentAssignment->Text1 = RtfText(Lines(200));
    // A stored position that must not be followed: opening puts the text at its top and writes 0
    // back over the 333.
    common::CurrentAssignment->ScrollPos = 333;
    auto w = Open();
    common::Teditorform* e = w->editorform();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Place(), QRect(120, 80, 300, 300));
    EXPECT_EQ(e->Richedit1()->ScrollPosition(), 0);
    EXPECT_EQ(common::CurrentAssignment->ScrollPos, 0);

    // Scrolled by the user and reopened: still at the top, at the place it was left.
    e->Richedit1()->SetScrollPosition(250);
    QApplication::processEvents();
    // Scrolling is stored in the assignment at once. This has to hold before the reopening below
    // proves anything, because a stored 0 would give the same result.
    ASSERT_EQ(common::CurrentAssignment->ScrollPos, 250);
    e->SetPlace(QRect(140, 90, 320, 260));
    w->close();
    auto next = Open();
    EXPECT_EQ(next->editorform()->Place(), QRect(140, 90, 320, 260));
    EXPECT_EQ(next->editorform()->Richedit1()->ScrollPosition(), 0);
}

TEST_F(CurvelloAssignment, AShortText1FitsTheHeightToTextPlus40Once)
{
    // The fit needs the text to be more than 40 pixels lower than the window.
    auto make = [] {
        MakeAssignment(true, false, nullptr);
        common::CurrentAssignment->Text1 = RtfText(Lines(8));
    };
    make();
    // Measured with FirstEditorShow off, so no fit takes part. The window is 300 wide here and in
    // all the cases below; another width could wrap the lines differently and change the height.
    const int doc = [] {
        auto w = Open();
        return w->editorform()->Richedit1()->DocumentHeight();
    }();
    struct tcase {
        // A window is fitted when its height minus the text height is more than 40. With a text of
        // 130, a window of 171 becomes 170, while 170 and 160 stay as they are.
        int windowheight;
        int shown;
    } cases[] = {
        {300, doc + 40},
        {doc + 41, doc + 40},  // 1 pixel more than 40 lower: fitted (to 1 pixel less)
        {doc + 40, doc + 40},  // exactly 40 lower: kept
        {doc + 30, doc + 30},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.windowheight);
        // The assignment is built anew for each case, because an opened window writes its own
        // place back into it.
        make();
        common::CurrentAssignment->WindowRect = rtl::TRect{120, 80, 420, 80 + c.windowheight};
        common::FirstEditorShow = true;
        // Opening uses the flag up whether or not the height changes, as the cases that keep their
        // height show.
        auto w = Open();
        EXPECT_EQ(w->editorform()->height(), c.shown);
        EXPECT_FALSE(common::FirstEditorShow);
    }

    // Reopening keeps the stored size.
    make();
    common::FirstEditorShow = true;
    auto w = Open();
    ASSERT_EQ(w->editorform()->height(), doc + 40);
    w->editorform()->resize(300, 290);
    w->close();
    auto next = Open();
    EXPECT_EQ(next->editorform()->height(), 290);
    next->close();

    // With a lesson there is no fit.
    MakeAssignment(true, false, Set({{Page("Q", {Edit("1")}), "One"}}));
    common::FirstEditorShow = true;
    auto withLesson = Open();
    // The text of three lines is short enough to be fitted, so it is the lesson that keeps the
    // height at 300.
    EXPECT_EQ(withLesson->editorform()->height(), 300);
}

TEST_F(CurvelloAssignment, InformationModeReadsThePlaceOffWithinASecond)
{
    graphing::StartAssignmentSide(true);
    common::FirstEditorShow = false;
    MakeAssignment(true, false, nullptr);
    auto w = Open();
    common::Teditorform* e = w->editorform();
    ASSERT_TRUE(e->Timer1()->isActive());
    EXPECT_EQ(e->Timer1()->interval(), 1000);
    const QRect s = e->screen()->geometry();
    // Read before the move and compared with the expected title below, so that the wait cannot
    // succeed at once on a title that was already right.
    const QString first = e->windowTitle();
    EXPECT_TRUE(first.startsWith("Task L")) << first.toStdString();

    // Moved to the left edge: only the timer reads the place off.
    e->move(0, s.height() / 4);
    QApplication::processEvents();
    // The place is read back after the move instead of being assumed, and the percentages are
    // worked out from it with the program's own WindowPercent, so rounding agrees.
    const QRect g = e->Place();
    const auto pc = [](int v, int of) { return common::WindowPercent(v, of); };
    const QString expected = QString("Task L0 T%1 W%2 H%3")
                                 .arg(pc(g.top(), s.height()))
                                 .arg(pc(g.width(), s.width()))
                                 .arg(pc(g.height(), s.height()));
    ASSERT_NE(first, expected);
    // The timer ticks once in 1000 ms, so 1500 ms is enough for one full interval with half a
    // second to spare.
    EXPECT_TRUE(QTest::qWaitFor([&] { return e->windowTitle() == expected; }, 1500)) << e->windowTitle().toStdString();
    EXPECT_EQ(common::CurrentAssignment->WindowRect.Left, 0);
}

}  // namespace assignmentside_test
