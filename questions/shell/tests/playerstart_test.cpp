// The pupil's start of Quizwright, as a lesson item starts it: the player word opens the set
// straight in the player, with every answer hidden until the pupil gives it, nothing that saves
// the set, and the teacher's file as it was when the player closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>

#include <fstream>
#include <sstream>

#include "common/frame/tests/answertable_fixture.h"
#include "common/frame/tests/questionpage_fixture.h"
#include "common/messages/messages.h"
#include "questions/model/questionset.h"
#include "questions/shell/quizwrightstart.h"
#include "questions/ui/maaklessenform.h"
#include "questions/ui/quizwrightside.h"
#include "questions/ui/toonlessenform.h"
#include "testsupport/childprogram.h"
#include "testsupport/qtapp.h"

namespace {

using namespace qptest;

std::string FileBytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A set of one page with a typed answer, a drag blank and a radio table whose second row is right.
void WriteSet(const QString& path)
{
    auto set = questions::tles::CreateNew();
    set->root->children.clear();
    auto page = questions::tquestion::Create();
    page->title = "Vraag";
    page->checkallowed = true;
    page->text = common::tRVF(Page("Het dier is een", {Edit("dog"), Label("kat")}, [](richtext::Document& doc) {
        QTextTable* t = answertables::OptionTable(doc, 3, 1);
        for (int r = 0; r < 3; ++r) common::SetCellKind(t, r, 0, common::rvcRadio);
        common::SetMark(t, t->cellAt(1, 0), true, true);
    }));
    set->root->children.push_back(std::move(page));
    set->wholesetcheck = 0;
    questions::WriteLesson(*set, path.toStdString());
}

TEST(PlayerStart, TheWordIsFoundAmongTheItemsArguments)
{
    const auto player = questions::ReadQuizwrightArguments({"PLAY", "/b/set.les", "/b/task.rvf", "L23", "W40"});
    EXPECT_TRUE(player.playerOnly);
    EXPECT_EQ(player.setArguments, std::vector<std::string>{"/b/set.les"});
    const auto noSet = questions::ReadQuizwrightArguments({"PLAY", "L23"});
    EXPECT_TRUE(noSet.playerOnly);
    EXPECT_TRUE(noSet.setArguments.empty());
    const auto editor = questions::ReadQuizwrightArguments({"/b/set.les"});
    EXPECT_FALSE(editor.playerOnly);
    EXPECT_EQ(editor.setArguments, std::vector<std::string>{"/b/set.les"});
}

TEST(PlayerStart, OpensThePlayerWithTheAnswersHiddenAndNoSave)
{
    questions::StartQuizwrightSide();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/set.les";
    WriteSet(path);
    const std::string before = FileBytes(path);

    const auto start = questions::ReadQuizwrightArguments({"PLAY", path.toStdString(), "L23", "T15", "W40", "H35"});
    std::unique_ptr<questions::tles> current = questions::StartLesson(start.setArguments, dir.path().toStdString());
    std::unique_ptr<QWidget> window = questions::ShowStartWindow(start, current);
    auto* player = qobject_cast<questions::Ttoonlessenform*>(window.get());
    ASSERT_TRUE(player);
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<questions::Tmaaklessenform*>(w)) << "the editor is open";

    // Nothing of the answers shows before the pupil answers.
    std::vector<QLineEdit*> edits;
    std::vector<richtext::ui::WordLabel*> labels;
    for (auto& [pos, w] : player->Viewer()->ControlWidgets()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) edits.push_back(e);
        if (auto* l = qobject_cast<richtext::ui::WordLabel*>(w)) labels.push_back(l);
    }
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_TRUE(edits[0]->text().isEmpty());
    ASSERT_EQ(labels.size(), 2u);  // the blank, and the word offered for it
    EXPECT_TRUE(labels[0]->text().isEmpty());
    QTextTable* table = richtext::Tables(*player->Viewer()->Doc()).at(0);
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(common::CellSelected(table->cellAt(r, 0))) << r;

    // No command of the window saves a set.
    for (QAction* a : player->findChildren<QAction*>()) {
        const QString t = a->text().toLower();
        EXPECT_FALSE(t.contains("bewaar") || t.contains("opslaan") || t.contains("save")) << t.toStdString();
    }
    for (QPushButton* b : player->findChildren<QPushButton*>()) {
        const QString t = b->text().toLower();
        EXPECT_FALSE(t.contains("bewaar") || t.contains("opslaan") || t.contains("save")) << t.toStdString();
    }

    // The pupil answers: typed, dragged and chosen, and the check counts all three right.
    edits[0]->setText("dog");
    player->ondragdrop(labels[0], labels[1]);
    richtext::ui::TextView* view = player->Viewer();
    const QRect cell = common::AnswerCellRect(richtext::ui::CellRects(*view->Doc(), table).at({1, 0}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 3, cell.center().y() - view->ScrollPosition()));
    EXPECT_TRUE(common::CellSelected(table->cellAt(1, 0)));
    common::trecordingsink sink;
    player->findChild<QPushButton*>("LMDShapeButton2")->click();
    EXPECT_EQ(current->rightitems, 3);
    EXPECT_EQ(current->wrongitems, 0);
    for (const auto& m : sink.messages) ADD_FAILURE() << m.text;

    player->close();
    window.reset();
    EXPECT_EQ(FileBytes(path), before);  // the teacher's set as it was
}

TEST(PlayerStart, TheProgramComesUpAsThePlayerAndEndsCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteSet(dir.path() + "/set.les");
    const auto r = testsupport::RunChildProgram(QUIZWRIGHT_EXE, {"PLAY", "set.les", "L23", "W40"}, dir.path(), 4000);
    EXPECT_TRUE(r.cameup) << r.errors;
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
}

}  // namespace
