// The Classic answer cells, their commands and the assignment window, run on a document the way
// the commands run in an editor: three cell kinds, cell names asked for by the select-cell
// commands and written as the inputs of a web page, the table-properties command, the check
// button's words and the first fit of the assignment window.
#include <QLineEdit>
#include <QPushButton>
#include <QTextTable>

#include <cstdlib>

#include "classic/shell/tests/classictest.h"
#include "common/answercells/answercelltables.h"
#include "common/frame/answercells.h"
#include "common/frame/frmrvitemprop.h"
#include "common/frame/showeditform.h"
#include "common/frame/tests/questionpage_fixture.h"
#include "platform/richtext/html.h"
#include "platform/richtext/native.h"
#include "platform/stream/stream.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "common/messages/messages.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace common;
using testsupport::OnNextModal;

namespace {

class ClassicAnswerCells : public classictest::ClassicTest {
protected:
    void SetUp() override
    {
        ClassicTest::SetUp();
        RegisterAnswerCells();
        table = editor.InsertTable(1, 5);
        for (int c = 0; c < 4; ++c) richtext::SetCellText(table, 0, c, "option");
        actions = tanswercellactions::Of(&editor);
    }
    void Into(int col) { editor.setTextCursor(table->cellAt(0, col).firstCursorPosition()); }
    // Runs the command on a cell and answers the name box with text (nullptr: Cancel).
    void Name(QAction* command, int col, const char* text)
    {
        Into(col);
        common::trecordingsink sink;
        if (text) sink.typed.push_back(text);
        command->trigger();
        prompts.insert(prompts.end(), sink.prompts.begin(), sink.prompts.end());
    }
    QString Cell(int col) { return richtext::CellHint(table->cellAt(0, col)); }
    QString Html() { return QString::fromStdString(richtext::ToHtml(*editor.Doc(), {}, nullptr)); }

    richtext::ui::Editor editor;
    QTextTable* table = nullptr;
    tanswercellactions* actions = nullptr;
    std::vector<std::string> prompts;
};

TEST_F(ClassicAnswerCells, CommandsCarryTheClassicCaptions)
{
    Into(0);
    const std::pair<QAction*, const char*> captions[] = {
        {actions->TableCellRadio, "Multiple Choice vraag"}, {actions->TableCellCheck, "Ja nee vraag"},
        {actions->TableCellDefault, "Normale cel"},         {actions->TableNameLabel, "Name label"},
        {actions->TableSelectCell, "Select C&ell"},         {actions->TableProperties, "Table &Properties..."}};
    for (const auto& [action, caption] : captions) {
        ASSERT_NE(action, nullptr) << caption;
        EXPECT_EQ(action->text(), caption);
        EXPECT_EQ(action->property("category").toString(), "RVE Table");
        EXPECT_TRUE(action->isEnabled()) << caption;
    }
    // Outside a table the commands wait; the table-properties dialog opens from a cell.
    editor.moveCursor(QTextCursor::End);
    editor.textCursor().insertBlock();
    editor.moveCursor(QTextCursor::End);
    EXPECT_FALSE(actions->TableProperties->isEnabled());
    Into(0);
    QString opened;
    OnNextModal([&](QWidget* w) {
        opened = w->metaObject()->className();
        static_cast<QDialog*>(w)->reject();
    });
    actions->TableProperties->trigger();
    EXPECT_EQ(opened, "common::TfrmRVItemProp");
}

TEST_F(ClassicAnswerCells, RankedCellsActAsPlainOnes)
{
    SetCellKind(table, 0, 0, rvcmulti);
    EXPECT_EQ(CellKind(table->cellAt(0, 0)), rvcCDefault);
}

TEST_F(ClassicAnswerCells, NamedCellsBecomeTheInputsOfTheWebPage)
{
    Into(0);
    actions->TableCellRadio->trigger();
    Into(1);
    actions->TableCellCheck->trigger();
    Name(actions->TableNameLabel, 0, "q1");
    Name(actions->TableSelectCell, 1, "q2");
    EXPECT_EQ(prompts, (std::vector<std::string>{"Naam", "Naam"}));
    EXPECT_EQ(AssignmentProgram().cellnametitle, "Name item");
    EXPECT_EQ(Cell(0), "q1");
    EXPECT_EQ(Cell(1), "q2");
    // A plain cell with a name and an empty answer cell with a name get neither input nor <div>.
    richtext::SetCellHint(table, 0, 2, "plain");
    SetCellKind(table, 0, 4, rvcRadio);
    richtext::SetCellHint(table, 0, 4, "empty");
    const QString html = Html();
    const int radio = html.indexOf("<input type=\"radio\" name=\"q1\" id=>\r\n");
    const int check = html.indexOf("<input type=\"checkbox\" name=\"q2\" id=>\r\n");
    ASSERT_GE(radio, 0) << html.toStdString();
    ASSERT_GE(check, 0);
    // Each inside its own cell, before the cell's content.
    EXPECT_EQ(html.lastIndexOf("<td", radio), html.lastIndexOf("<td", html.indexOf("option", radio)));
    EXPECT_EQ(html.lastIndexOf("<td", check), html.lastIndexOf("<td", html.indexOf("option", check)));
    EXPECT_EQ(html.count("<input"), 2);
    EXPECT_FALSE(html.contains("plain"));
    EXPECT_FALSE(html.contains("empty"));
    EXPECT_FALSE(html.contains("<div>"));

    // The name stays inside its quotes.
    const std::pair<const char*, const char*> names[] = {
        {"", "name=\"\" id=>"}, {"a\"><b", "name=\"a&quot;&gt;&lt;b\" id=>"}, {"x onclick=y", "name=\"x onclick=y\" id=>"}};
    for (const auto& [hint, written] : names) {
        SCOPED_TRACE(hint);
        richtext::SetCellHint(table, 0, 0, QString::fromUtf8(hint));
        EXPECT_TRUE(Html().contains(QString("<input type=\"radio\" ") + written));
    }
}

TEST_F(ClassicAnswerCells, CancellingTheNameKeepsTheHintAndTheSelection)
{
    Name(actions->TableSelectCell, 2, "first");
    Name(actions->TableNameLabel, 2, nullptr);
    EXPECT_EQ(Cell(2), "first");
    EXPECT_EQ(editor.SelectedCells(), (std::vector<std::pair<int, int>>{{0, 2}}));
    // Outside a table the command asks nothing.
    editor.moveCursor(QTextCursor::End);
    editor.textCursor().insertBlock();
    editor.moveCursor(QTextCursor::End);
    common::trecordingsink sink;
    actions->SelectAndNameCell();
    EXPECT_TRUE(sink.prompts.empty());
}

TEST(ClassicAssignmentWindow, TheCheckButtonReadsControlThenAgainThenControl)
{
    classic::UseClassicEdition();
    tquestionpage page;
    auto set = qptest::Set({{qptest::Page("Answer:", {qptest::Edit("42")}), "First"}});
    page.resize(500, 300);
    page.setQuestionSet(set.get());
    page.showQuestion(0);
    auto* check = page.findChild<QPushButton*>("LMDShapeButton2");
    EXPECT_EQ(check->text(), "Control");
    qptest::Widgets<QLineEdit>(page)[0]->setText("42");
    check->click();
    EXPECT_EQ(check->text(), "Again");
    check->click();
    EXPECT_EQ(check->text(), "Control");
    page.setQuestionSet(nullptr);
    SetAssignmentProgram(tassignmentprogram());
    stats::SetEdition(stats::tedition());
}

TEST(ClassicAssignmentWindow, TheFirstShowFitsCloserThanTabulons)
{
    const tassignmentprogram classic = classic::ClassicAssignmentProgram();
    EXPECT_EQ(FirstFitHeight(300, 250, classic), 290);
    EXPECT_EQ(FirstFitHeight(300, 270, classic), 300);
    EXPECT_EQ(FirstFitHeight(300, 259, classic), 299);
    EXPECT_EQ(FirstFitHeight(300, 260, classic), 300);
    EXPECT_EQ(FirstFitHeight(300, 240, tassignmentprogram()), 310);
}

}  // namespace

namespace {

// Writes the assignment text of the screenshots (a table with a named radio and check cell) to
// the file named by CLASSIC_ANSWER_DOCUMENT; run on purpose with --gtest_also_run_disabled_tests.
TEST_F(ClassicAnswerCells, DISABLED_WriteAnswerCellDocument)
{
    const char* path = std::getenv("CLASSIC_ANSWER_DOCUMENT");
    ASSERT_NE(path, nullptr);
    SetCellKind(table, 0, 0, rvcRadio);
    SetCellKind(table, 0, 1, rvcRadio);
    SetCellKind(table, 0, 2, rvcCheck);
    richtext::SetCellHint(table, 0, 0, "q1");
    richtext::SetCellHint(table, 0, 1, "q1");
    richtext::SetCellHint(table, 0, 2, "q2");
    SetCellChecked(table, 0, 1, true);
    const std::vector<uint8_t> bytes = richtext::WriteNative(*editor.Doc());
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
}

}  // namespace
