// The shared windows as the question program has them: answer cells, ranked cells kept but
// plain, web-page inputs, the cell-name box and the Dutch message boxes.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPushButton>

#include "common/dialogs/messagebox.h"
#include "common/frame/answercells.h"
#include "common/frame/frmrvitemprop.h"
#include "common/frame/tests/answertable_fixture.h"
#include "platform/richtext/html.h"
#include "platform/richtext/native.h"
#include "questions/ui/quizwrightside.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace common;

// Each test starts with the question program's settings in force and a fresh document. The
// settings are made by free functions, not on doc, so they outlive a test; TearDown puts an empty
// program back so that later tests don't inherit these.
class QuizwrightSide : public ::testing::Test {
protected:
    void SetUp() override
    {
        questions::StartQuizwrightSide();
        doc = std::make_unique<richtext::Document>();
        doc->setTextWidth(600);
    }
    void TearDown() override { SetAssignmentProgram({}); }
    QTextTable* Table(int rows, int cols, const QString& text = "option")
    {
        return answertables::OptionTable(*doc, rows, cols, text);
    }
    std::unique_ptr<richtext::Document> doc;
};

TEST_F(QuizwrightSide, AfterCheckingTheUnchosenRightRadioAnswerIsGreen)
{
    QTextTable* t = Table(2, 1);
    SetCellKind(t, 0, 0, rvcRadio);
    SetCellKind(t, 1, 0, rvcRadio);
    // Checked marks the right answer and Selected the pupil's choice. Row 0 is right but left
    // alone and row 1 is wrong but chosen, so one table shows both colours: green for the missed
    // answer, red for the mistaken one.
    SetCellChecked(t, 0, 0, true);
    SetCellSelected(t, 1, 0, true);
    MarkAnswerCellsControlled(t);
    EXPECT_EQ(answertables::ShownColour(*doc, t, 0, 0), QColor(0, 255, 0));
    EXPECT_EQ(answertables::ShownColour(*doc, t, 1, 0), QColor(255, 0, 0));
}

TEST_F(QuizwrightSide, RankedCellsSurviveOpenAndSaveButActAsPlainCells)
{
    QTextTable* t = Table(1, 2);
    SetCellKind(t, 0, 0, rvcmulti);
    SetCellChecked(t, 0, 0, true);
    SetCellSelected(t, 0, 0, true);
    // Writing and reading back stands for opening a file; the kind is looked at only after that,
    // on the opened copy.
    auto opened = richtext::ReadNative(richtext::WriteNative(*doc));
    QTextTable* u = richtext::Tables(*opened).at(0);
    EXPECT_EQ(CellKind(u->cellAt(0, 0)), rvcCDefault);
    // Both start at -1, so the zeros expected below must have been written by GetQuestionKind.
    int kind = -1, ranked = -1;
    GetQuestionKind(u, kind, ranked);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(ranked, 0);
    bool allright, answered, has;
    int wrong = 0, right = 0, items = 0;
    ScoreAnswerCells(u, allright, answered, wrong, right, items, has);
    EXPECT_FALSE(has);
    EXPECT_EQ(items, 0);
    EXPECT_FALSE(AnswerCellClick(u, 0, 0, 5, false));
    // The second round trip is the save. The raw stored properties are read here, because CellKind
    // reports the cell as plain and would hide a ranking lost on the way.
    auto saved = richtext::ReadNative(richtext::WriteNative(*opened));
    const QVariantMap extras = richtext::CellExtras(richtext::Tables(*saved).at(0)->cellAt(0, 0));
    EXPECT_EQ(extras.value(PropOptions).toString(), "rvcmulti");
    EXPECT_TRUE(extras.value(PropChecked).toBool());
}

TEST_F(QuizwrightSide, WebPagesWriteAnInputBeforeAnswerCellsWithContent)
{
    QTextTable* t = Table(1, 1);
    SetCellKind(t, 0, 0, rvcRadio);
    // The cell's hint becomes the name of the input written for it.
    richtext::SetCellHint(t, 0, 0, "q1");
    QTextTable* empty = Table(1, 1, QString());
    SetCellKind(empty, 0, 0, rvcRadio);
    richtext::SetCellHint(empty, 0, 0, "q2");
    const QString html = QString::fromStdString(richtext::ToHtml(*doc, {}, nullptr));
    const int input = html.indexOf("<input type=\"radio\" name=\"q1\" id=>");
    ASSERT_GE(input, 0) << html.toStdString();
    // The search for the cell text starts at the input. If the text stood only before it, indexOf
    // would give -1 and the comparison would fail.
    EXPECT_LT(input, html.indexOf("option", input));
    EXPECT_FALSE(html.contains("name=q2"));
    // A name cannot end the element early.
    richtext::SetCellHint(t, 0, 0, "a><script>");
    EXPECT_TRUE(QString::fromStdString(richtext::ToHtml(*doc, {}, nullptr)).contains("name=\"a&gt;&lt;script&gt;\" id=>"));
}

TEST_F(QuizwrightSide, CommandsAndTheCellNameBox)
{
    richtext::ui::Editor editor;
    QTextTable* t = editor.InsertTable(1, 3);
    editor.setTextCursor(t->cellAt(0, 1).firstCursorPosition());
    tanswercellactions* a = tanswercellactions::Of(&editor);
    EXPECT_EQ(a->TableCellRadio->text(), "Multiple Choice vraag");
    EXPECT_EQ(a->TableNoGrids->text(), "Geen randen tabel en geen randen cellen");
    std::string title;
    // The handler has to be set before the trigger, which doesn't return while the box is open. It
    // rejects the box to let the test go on, and copies the title out for the check afterwards.
    testsupport::OnNextModal([&](QWidget* w) {
        title = w->windowTitle().toStdString();
        EXPECT_EQ(w->findChild<QPushButton*>("Cancel")->text(), "Annuleer");
        static_cast<QDialog*>(w)->reject();
    });
    a->TableSelectCell->trigger();
    EXPECT_EQ(title, "Naam item");
}

TEST_F(QuizwrightSide, DutchButtonsOfTheMessageBox)
{
    // Buttons are found by object name, which stays English. The captions can't tell them apart:
    // Abort and Cancel both read "Annuleer".
    auto box = CreateMessageBox("x", "", mtError, mbAbort | mbRetry | mbIgnore | mbOK | mbCancel, 0, -1, -1, 1);
    const std::pair<const char*, const char*> shown[] = {
        {"Abort", "Annuleer"}, {"Retry", "Opnieuw"}, {"Ignore", "Laat maar"}, {"OK", "OK"}, {"Cancel", "Annuleer"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(box->findChild<QPushButton*>(name)->text(), text) << name;
    // An empty caption is filled in from the kind of message; a given one is kept as it is.
    EXPECT_EQ(MessageCaption(mtError, ""), "Fout");
    EXPECT_EQ(MessageCaption(mtInformation, "Eigen"), "Eigen");
}

}  // namespace
