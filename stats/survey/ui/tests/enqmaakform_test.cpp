/*
 * Drives the survey designer and its dialogs through their real widgets and checks the item tree,
 * the page document, CurrentSurvey and the recorded messages. The fixture puts the survey into the
 * global CurrentSurvey before it builds the window, and takes both down after the test. Replies to
 * message boxes have to be queued in the sink before the action that asks for them. A modal dialog
 * has to be prepared with OnModal before the click that opens it, since that click returns only
 * when the dialog has closed. Files go to the temporary folder and are removed by the test that
 * wrote them.
 */
#include <gtest/gtest.h>

#include <QToolBar>
#include <QToolButton>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/answercells/answercelltables.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/translation.h"
#include "stats/survey/ui/enqdialogs.h"
#include "stats/survey/ui/enqmaakform.h"
#include "stats/survey/ui/tests/treetitles.h"
#include "stats/survey/ui/toonenqueteform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/screen.h"

namespace {

using namespace stats;

// Runs `fill` on the next modal dialog as soon as it is shown.
void OnModal(std::function<void(QDialog*)> fill)
{
    // A timer is needed because the caller is stuck in the dialog's own event loop, where the
    // timeout still arrives. It keeps polling until some modal dialog is active, so a dialog that
    // never opens leaves it waiting for a later one.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Stopped before fill runs: fill may enter an event loop itself, and another timeout
            // would then run it a second time. The timer is inside its own signal here, so it is
            // deleted later and not at once.
            timer->stop();
            timer->deleteLater();
            fill(d);
        }
    });
    timer->start();
}

std::string TempPath(const char* name)
{
    // The process id keeps test runs that go on side by side apart. The name follows without a
    // separator: process 123 and "a.poll" give enqmaak_123a.poll.
    return (std::filesystem::temp_directory_path() / (std::string("enqmaak_") + std::to_string(::getpid()) + name)).string();
}

struct Designer : testing::Test {
    common::trecordingsink sink;
    Tenqmaakform* w = nullptr;

    void Open(std::unique_ptr<tenquete> survey)
    {
        // The global is filled first, so the window finds its survey from the constructor on. A
        // null survey brings up the start panel.
        CurrentSurvey = std::move(survey);
        w = new Tenqmaakform();
        w->start();
        w->prepareform();
        w->show();
    }
    void TearDown() override
    {
        if (w) {
            // The delete below must be the only one, so Qt's delete-on-close is switched off, and
            // the survey is marked unchanged so that there is nothing left to ask about.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            if (CurrentSurvey)
                CurrentSurvey->changed = false;
            delete w;
        }
        // Released after the window, which works on this survey for as long as it lives.
        CurrentSurvey.reset();
    }
    QTreeWidgetItem* Node(QTreeWidget* tree, const QString& title)
    {
        // Searches all levels and takes the first match. An unknown title gives null, and Select
        // then clears the current item, so a mistyped title shows up only in later checks.
        auto found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found[0];
    }
    void Select(QTreeWidget* tree, const QString& title) { tree->setCurrentItem(Node(tree, title)); }
    // The texts of the tree, depth marked by dots: "Opening", ".Question 1".
    std::vector<std::string> Shape(QTreeWidget* tree)
    {
        std::vector<std::string> out;
        // Held in a std::function so that the lambda can call itself. A parent comes before its
        // children, and the children keep their order.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* n, int depth) {
            out.push_back(std::string(depth, '.') + n->text(0).toStdString());
            for (int i = 0; i < n->childCount(); ++i)
                walk(n->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        return out;
    }
    QTextTable* LastTable()
    {
        // The last table in the document, which the tests take to be the one they have just
        // inserted.
        auto tables = richtext::Tables(*w->Editor()->Doc());
        return tables.empty() ? nullptr : tables.back();
    }
    void Snapshot(QWidget* widget, const char* name)
    {
        // Writes a picture only when the environment variable names a folder. In a normal run it
        // does nothing, and no test depends on the picture.
        if (const char* dir = std::getenv("SURVEY_SCREENSHOT_DIR"))
            widget->grab().save(QString::fromUtf8(dir) + "/" + name);
    }
};

// Without a survey the window shows page 0 with the File menu off; the New Survey button moves it
// to page 1 with the template loaded.
TEST_F(Designer, ModuleOpensTheStartPanelAndNewSurveyGivesTheTemplate)
{
    EXPECT_TRUE(HasModule(DesignSurveyModuleCode));
    Open(nullptr);
    EXPECT_EQ(w->Pages1->currentIndex(), 0);
    // The expected title is written as model text with a one-byte accented letter. The escape ends
    // before the t, which is not a hexadecimal digit.
    EXPECT_EQ(w->windowTitle().toStdString(), richtext::FromModel("Ontwerpen enqu\xEAte").toStdString());
    EXPECT_FALSE(w->File1->menuAction()->isEnabled());
    Snapshot(w, "designer-start.png");
    w->NewSurveyButton->click();
    EXPECT_EQ(w->Pages1->currentIndex(), 1);
    EXPECT_EQ(Shape(w->TreeView1),
              (std::vector<std::string>{"Opening", "Questions", ".Question 1", ".Question 2", ".Question 3", "Closure"}));
    EXPECT_EQ(w->windowTitle(), "Design a survey");
    // isVisibleTo asks whether the button would show inside the window. Try and Release take
    // turns: a survey without a data set has Try.
    EXPECT_TRUE(w->TryButton->isVisibleTo(w));
    EXPECT_FALSE(w->ReleaseButton->isVisibleTo(w));
}

// The tool bar's print preview prints from its own button: the printing ban refuses it first.
TEST_F(Designer, ThePrintPreviewObeysThePrintingBan)
{
    Open(nullptr);
    w->NewSurveyButton->click();
    auto* bar = w->findChild<QToolBar*>("ToolBar1");
    ASSERT_NE(bar, nullptr);
    QAction* preview = nullptr;
    for (QAction* a : bar->actions())
        if (a->objectName() == "actPrintPreview") preview = a;
    ASSERT_NE(preview, nullptr);
    auto profile = tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    tinstelobject* old = CurrentProfile;
    // The global borrows the local profile, so it must be put back before this function ends.
    CurrentProfile = profile.get();
    bool previewed = false;
    QTimer watch;
    // OnModal does not fit here, as no dialog is expected. Should a preview open after all, the
    // click would block; the watcher rejects it, so that the test fails and does not hang.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            previewed = true;
            d->reject();
        }
    });
    watch.start(20);
    // Clicks the button that the tool bar made for the action, as a user would, and does not
    // trigger the action directly.
    qobject_cast<QToolButton*>(bar->widgetForAction(preview))->click();
    watch.stop();
    // Restored ahead of the checks: ASSERT_EQ can leave the test early, and the global would then
    // point at a destroyed profile.
    CurrentProfile = old;
    EXPECT_FALSE(previewed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
}

// Goes from the button through the dialog to the control in the page, and then through a saved
// file and back.
TEST_F(Designer, FillInFieldDialogBuildsTheTagAndRefusesABlankName)
{
    Open(tenquete::CreateTemplate());
    Select(w->TreeView1, "Question 1");
    bool refused = false;
    OnModal([&](QDialog* d) {
        auto* dialog = static_cast<Tbewerkcontrolform*>(d);
        // Spaces alone count as no name. The dialog must then still be open after OK, with the
        // message recorded, so the same dialog can be filled in properly below.
        dialog->NameEdit->setText("   ");
        dialog->OKButton->click();
        refused = dialog->isVisible() && !sink.messages.empty() &&
                  sink.messages.back().text == "Variable name yet complete";
        dialog->RequiredBox->setChecked(true);
        dialog->NameEdit->setText("age");
        dialog->CommentEdit->setText("Your age");
        dialog->TypeInteger->setChecked(true);
        Snapshot(dialog, "dialog-edit-object.png");
        dialog->OKButton->click();
    });
    w->FillInButton->click();
    EXPECT_TRUE(refused);
    richtext::Document& doc = *w->Editor()->Doc();
    int pos = -1;
    // Walks the document paragraph by paragraph and position by position to the first control. The
    // inner break leaves one paragraph only; the test on pos ends the outer loop.
    for (QTextBlock b = doc.begin(); b.isValid() && pos < 0; b = b.next())
        for (int p = b.position(); p < b.position() + b.length(); ++p)
            if (richtext::IsControlAt(doc, p)) {
                pos = p;
                break;
            }
    ASSERT_GE(pos, 0);
    // The parts of the tag follow the dialog: 1 in front for a required field, then the name, the
    // comment after %1%1, and a closing 1 for the integer type.
    EXPECT_EQ(richtext::ItemTag(doc, pos).toStdString(), "1_age%1%1Your age%2%21");
    EXPECT_EQ(richtext::ControlAt(doc, pos).className, "TEdit");
    EXPECT_TRUE(CurrentSurvey->changed);
    // Stored with the page and kept in the saved survey.
    const std::string path = TempPath("field.poll");
    ASSERT_TRUE(w->SaveToFile(path));
    auto back = tenquete::CreateFromFile(path);
    // Child 1 of the root is "Questions" and its child 0 is "Question 1", the page that was
    // edited. Only the presence of content is checked, not the content itself.
    EXPECT_NE(back->rootItem->children[1]->children[0]->page.Bytes().size(), 0u);
    std::filesystem::remove(path);
}

// Uses the dialog by itself, without a designer window, so w stays null and TearDown has only the
// survey to reset.
TEST_F(Designer, ListDialogWantsEntries)
{
    Tbewerkcontrolform d;
    d.SetPage(Tbewerkcontrolform::PageList);
    // Lines of nothing but blanks are no entries, so OK stays off. With two real lines it comes
    // on, and Lines() leaves out the empty ones at the end.
    d.Memo1->setPlainText("  \n \n");
    EXPECT_FALSE(d.OKButton->isEnabled());
    d.Memo1->setPlainText("red\ngreen\n\n");
    EXPECT_TRUE(d.OKButton->isEnabled());
    EXPECT_EQ(d.Lines(), (QStringList{"red", "green"}));
    d.SetPage(Tbewerkcontrolform::PageYesNo);
    EXPECT_FALSE(d.RequiredBox->isVisibleTo(&d));
}

// The same kind of table is made twice, first through the dialog and then by a direct call, to
// check both layouts.
TEST_F(Designer, ChoiceTablesBelowAndSideBySide)
{
    Open(tenquete::CreateTemplate());
    Select(w->TreeView1, "Question 1");
    OnModal([&](QDialog* d) {
        auto* mc = static_cast<Tinsertmc*>(d);
        EXPECT_EQ(mc->windowTitle(), "Multiple choice question");
        EXPECT_TRUE(mc->RequiredBox->isChecked());
        mc->CountSpin->setValue(3);
        mc->NameEdit->setText("pet");
        Snapshot(mc, "dialog-multiple-choice.png");
        mc->OKButton->click();
    });
    w->MultipleChoiceButton->click();
    QTextTable* t = LastTable();
    ASSERT_TRUE(t);
    // Three choices below each other make three rows of one column, with a radio button in each
    // cell.
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 1);
    EXPECT_EQ(richtext::TableHint(t), "1_pet");
    EXPECT_EQ(richtext::GetTableLook(t).paraStyle, 3);  // "tabel100", indented 200 pixels
    EXPECT_EQ(t->format().leftMargin(), 200);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(common::CellKind(t->cellAt(r, 0)), common::rvcRadio);
    // The first argument gives check boxes here, and the false in third place puts the choices
    // side by side: one row of three columns.
    w->InsertChoiceTable(true, 3, false, "2_pets%1%1");
    t = LastTable();
    EXPECT_EQ(t->rows(), 1);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(common::CellKind(t->cellAt(0, 2)), common::rvcCheck);
    // The hint comes back without the empty %1%1 part that was passed in.
    EXPECT_EQ(richtext::TableHint(t), "2_pets");
}

TEST_F(Designer, RankedTableAndItsPreview)
{
    Open(tenquete::CreateTemplate());
    Select(w->TreeView1, "Question 1");
    w->InsertRankedTable(4, 3, 150, 50, true);
    QTextTable* t = LastTable();
    ASSERT_TRUE(t);
    // Four items and three choices give 5 rows and 4 columns: row 0 holds the choice numbers and
    // column 0 the item texts. The loops below therefore start at 1.
    EXPECT_EQ(t->rows(), 5);
    EXPECT_EQ(t->columns(), 4);
    EXPECT_EQ(richtext::TableHint(t), "1_");
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(richtext::CellText(t->cellAt(0, j)), QString::number(j));
        EXPECT_EQ(common::CellKind(t->cellAt(1, j)), common::rvcmulti);
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(richtext::CellText(t->cellAt(k, 0)), QStringLiteral("Item %1").arg(k));
        // Row colours alternate, starting with 0xADEEF1 on row 1 and 0xEEF1AD on row 2. Column 2
        // is a sample for the whole row.
        const QColor c = richtext::CellColor(t->cellAt(k, 2));
        EXPECT_EQ(c, k % 2 ? QColor(0xAD, 0xEE, 0xF1) : QColor(0xEE, 0xF1, 0xAD)) << k;
    }

    Tinsertmultimc d;
    d.QuestionsSpin->setValue(100);
    d.ChoicesSpin->setValue(100);
    const int tw = d.TextWidth();
    // The width of the item text is asked from the dialog and not written as a number, so only the
    // remaining 3040 by 2036 pixels are fixed here.
    EXPECT_EQ(d.Preview->size(), QSize(3040 + tw, 2036));
    d.QuestionsSpin->setValue(4);
    d.ChoicesSpin->setValue(3);
    Snapshot(&d, "dialog-ranked-choices.png");
}

// A survey with collected data must not be redesigned; releasing it throws the data away and opens
// it for editing again.
TEST_F(Designer, LockedSurveyDisablesEveryQuestionButtonAndReleaseAsks)
{
    auto e = tenquete::CreateTemplate();
    // maakenquete gives the survey its data set, and the case added next plays the part of one
    // completed survey. Both happen before the window opens, so it starts out locked.
    maakenquete(*e);
    e->dataSet->cases->Add(e->dataSet->cases->NewItem());
    Open(std::move(e));
    for (QPushButton* b : {w->FillInButton, w->OpenQuestionButton, w->ListButton, w->CheckBoxButton,
                           w->MultipleChoiceButton, w->CheckTableButton, w->RankedButton})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w->DateBox->isEnabled());
    EXPECT_FALSE(w->Merge1->isEnabled());
    EXPECT_TRUE(w->Editor()->isReadOnly());
    EXPECT_FALSE(w->TryButton->isVisibleTo(w));
    EXPECT_TRUE(w->ReleaseButton->isVisibleTo(w));
    Snapshot(w, "designer-locked.png");

    // Answering No first shows that the question really guards the data: the data set must still
    // be there afterwards.
    sink.answers.push_back(common::mrNo);
    w->ReleaseButton->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Data from the completed survey will be removed.\r\nContinue? ");
    EXPECT_TRUE(CurrentSurvey->dataSet);
    sink.answers.push_back(common::mrYes);
    w->ReleaseButton->click();
    // After Yes the data set is gone, the survey counts as changed, and the buttons, the editor
    // and Try are back without reopening the window.
    EXPECT_FALSE(CurrentSurvey->dataSet);
    EXPECT_TRUE(CurrentSurvey->changed);
    EXPECT_TRUE(w->FillInButton->isEnabled());
    EXPECT_FALSE(w->Editor()->isReadOnly());
    EXPECT_TRUE(w->TryButton->isVisibleTo(w));
}

// The two ways of saving treat the tree's width differently: SaveToFile writes the stored value,
// while Save1Click takes it from the splitter.
TEST_F(Designer, SaveCapsTheTreeWidthAndSaveAsKeepsIt)
{
    Open(tenquete::CreateTemplate());
    w->resize(1200, 700);
    // Asks for a tree of 350 pixels, above the limit of 300, so that the cap shows in the saved
    // file.
    w->Splitter1->setSizes({350, 850});
    const std::string a = TempPath("a.poll"), b = TempPath("b.poll");
    // A width that matches neither the splitter nor the cap, so the number read back tells where
    // it came from.
    CurrentSurvey->treeWidth = 222;
    ASSERT_TRUE(w->SaveToFile(a));  // the Save As path: the stored width stays
    EXPECT_EQ(tenquete::CreateFromFile(a)->treeWidth, 222);
    EXPECT_EQ(CurrentSurvey->fileName, a);
    EXPECT_FALSE(CurrentSurvey->changed);
    EXPECT_EQ(w->windowTitle(), QString::fromStdString("Design a survey  " + a));
    // The first save has left its path in fileName, and this one writes to the same file. The
    // tree's 350 pixels are cut to 300.
    ASSERT_TRUE(w->Save1Click());
    EXPECT_EQ(tenquete::CreateFromFile(a)->treeWidth, 300);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST_F(Designer, NewItemsAndACancelledNameBox)
{
    Open(tenquete::CreateTemplate());
    w->TreeView1->setCurrentItem(nullptr);
    // The queued text is what the name box will return, so it has to be there before the click.
    sink.typed.push_back("Extra");
    w->SpeedButton2Click(true);  // nothing selected: a top-level item
    EXPECT_EQ(Shape(w->TreeView1).back(), "Extra");
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "Extra");
    Select(w->TreeView1, "Opening");
    sink.typed.push_back("Sub");
    w->SpeedButton2Click(true);
    // Index 1 is the place straight after "Opening", and the dot puts the new item one level below
    // it.
    EXPECT_EQ(Shape(w->TreeView1)[1], ".Sub");
    // Cleared so that the check after the cancelled call sees only what that call did.
    CurrentSurvey->changed = false;
    // Nothing is queued in sink.typed this time, so the name box ends without a name. The survey
    // is marked as changed all the same.
    w->SpeedButton2Click(false);  // cancelled
    EXPECT_TRUE(CurrentSurvey->changed);
    EXPECT_EQ(sink.prompts.back(), "Give name name");
}

// Each step starts from the shape the one before has left, so steps cannot be reordered or taken
// out without working out the later shapes again.
TEST_F(Designer, TreeMoves)
{
    Open(tenquete::CreateTemplate());
    using V = std::vector<std::string>;
    // Up on a first child: in front of the parent's previous sibling.
    Select(w->TreeView1, "Question 1");
    w->UpClick();
    // The parent "Questions" has "Opening" before it, so the node leaves its parent and lands in
    // front of "Opening" at the top level.
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", "Opening", "Questions", ".Question 2", ".Question 3", "Closure"}));
    // Up with nothing above: nothing moves.
    w->UpClick();
    EXPECT_EQ(Shape(w->TreeView1)[0], "Question 1");
    // Right on a first item (no previous sibling) does nothing; on Opening it goes under Question 1.
    w->RightClick();
    EXPECT_EQ(Shape(w->TreeView1)[0], "Question 1");
    Select(w->TreeView1, "Opening");
    w->RightClick();
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", ".Opening", "Questions", ".Question 2", ".Question 3", "Closure"}));
    // Left on a top-level item does nothing; on Opening it comes back in front of Questions.
    Select(w->TreeView1, "Closure");
    w->LeftClick();
    EXPECT_EQ(Shape(w->TreeView1).back(), "Closure");
    Select(w->TreeView1, "Opening");
    w->LeftClick();
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", "Opening", "Questions", ".Question 2", ".Question 3", "Closure"}));
    // Down on the second-to-last child: in front of the parent's next sibling.
    Select(w->TreeView1, "Question 2");
    w->DownClick();
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", "Opening", "Questions", ".Question 3", "Question 2", "Closure"}));
    // An only child: the first target is the parent's next sibling, the node goes in front of the
    // one after it.
    Select(w->TreeView1, "Question 3");
    w->DownClick();
    // "Question 3" is now the only child. The sibling after its parent is "Question 2" and the one
    // after that is "Closure", so the node goes in front of "Closure".
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", "Opening", "Questions", "Question 2", "Question 3", "Closure"}));
    // Down with no second target: to the end of the top level.
    w->DownClick();
    // Only "Closure" follows, with nothing behind it to go in front of, so the node is put at the
    // end.
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", "Opening", "Questions", "Question 2", "Closure", "Question 3"}));
    // Delete asks first.
    Select(w->TreeView1, "Questions");
    sink.answers.push_back(common::mrNo);
    w->DeleteClick();
    EXPECT_EQ(Shape(w->TreeView1).size(), 6u);
    sink.answers.push_back(common::mrYes);
    w->DeleteClick();
    EXPECT_EQ(sink.messages.back().text, "Delete item");
    // "Questions" has lost its three children in the moves above, so deleting it takes away one
    // node and leaves five.
    EXPECT_EQ(Shape(w->TreeView1), (V{"Question 1", "Opening", "Question 2", "Closure", "Question 3"}));
    // The survey takes the tree's shape when it is saved.
    TakeTree(*CurrentSurvey, w->TreeView1);
    EXPECT_EQ(CurrentSurvey->rootItem->children.size(), 5u);
    EXPECT_EQ(CurrentSurvey->rootItem->children[0]->title, "Question 1");
}

// Long item titles in the large tree font stand whole in the main tree and in both trees of the
// copy view, which scroll sideways.
TEST_F(Designer, LongItemTitlesStandWholeInTheTrees)
{
    // The second survey goes through a file because OpenOther takes a path; its long title must
    // differ from the one in the open survey.
    auto other = tenquete::CreateTemplate();
    other->rootItem->children[1]->title = "Their questions about the pets at home";
    const std::string path = TempPath("long-titles.poll");
    other->bewaren(path);
    auto survey = tenquete::CreateTemplate();
    survey->rootItem->children[1]->children[0]->title = "What do you think about homework?";
    Open(std::move(survey));
    // CutTitles lists the titles that do not fit, so an empty list is the wanted result.
    EXPECT_EQ(surveytest::CutTitles(*w->TreeView1), std::vector<std::string>{});
    ASSERT_TRUE(w->OpenOther(path));
    EXPECT_EQ(surveytest::CutTitles(*w->TreeView2), std::vector<std::string>{});
    EXPECT_EQ(surveytest::CutTitles(*w->TreeView3), std::vector<std::string>{});
    Snapshot(w, "designer-long-titles.png");
    std::filesystem::remove(path);
}

// Checks a copy from one survey into another: the nodes arrive with their children, while the
// numbering of their inputs starts afresh.
TEST_F(Designer, CopyViewDropCopiesTheSubtreeWithoutInputNumbers)
{
    auto other = tenquete::CreateTemplate();
    other->rootItem->children[1]->title = "Their questions";
    // Any value but 0 would do. Without it the check for 0 after the copy could not tell cleared
    // numbers from numbers that were never set.
    for (auto& c : other->rootItem->children[1]->children)
        c->firstInput = 7, c->nextInput = 9;
    const std::string path = TempPath("other.poll");
    other->bewaren(path);
    Open(tenquete::CreateDefault());
    ASSERT_TRUE(w->OpenOther(path));
    EXPECT_EQ(w->Notebook1->currentIndex(), 1);
    // The active tree follows the selection: 2 when the copy view opens, and 3 once an item in
    // TreeView3 becomes current.
    EXPECT_EQ(w->ActiveTree(), 2);
    Select(w->TreeView3, "Their questions");
    EXPECT_EQ(w->ActiveTree(), 3);
    Snapshot(w, "designer-copy-view.png");
    // The argument is the target. What gets dropped is the current item of the active tree, here
    // "Their questions", which becomes a child of "Opening" together with its three questions.
    w->DropOnCurrent(Node(w->TreeView2, "Opening"));
    EXPECT_EQ(Shape(w->TreeView2), (std::vector<std::string>{"Opening", ".Their questions", "..Question 1",
                                                             "..Question 2", "..Question 3", "Closure"}));
    // The last node copied is left as the current one, which also makes TreeView2 active again.
    EXPECT_EQ(w->TreeView2->currentItem()->text(0), "Question 3");
    EXPECT_EQ(w->ActiveTree(), 2);
    EXPECT_EQ(NodeItem(Node(w->TreeView2, "Question 1"))->firstInput, 0);
    EXPECT_EQ(NodeItem(Node(w->TreeView2, "Question 1"))->nextInput, 0);
    w->CloseCopyButton->click();
    // Closing the copy view returns to the first page and lets go of the other survey. The copied
    // nodes must by then be in both the main tree and CurrentSurvey, as the next checks show.
    EXPECT_EQ(w->Notebook1->currentIndex(), 0);
    EXPECT_FALSE(w->OtherSurvey());
    EXPECT_EQ(Shape(w->TreeView1).size(), 6u);
    EXPECT_EQ(CurrentSurvey->rootItem->children[0]->children[0]->title, "Their questions");
    std::filesystem::remove(path);
}

TEST_F(Designer, TrySurveyWithDateLeavesNoDataSetAndANewIdentifier)
{
    Open(tenquete::CreateTemplate());
    CurrentSurvey->dateVariable = true;
    // A recognisable identifier, so that the replacement made by the try-out can be noticed.
    CurrentSurvey->surveyId = "{old}";
    bool shown = false;
    // This hook receives the try-out window, and the test plays the respondent in it. It must be
    // set before the button is clicked.
    w->ShowTry = [&](Ttoonenqueteform& f) {
        // Proves that the hook ran; otherwise its checks would be skipped in silence.
        shown = true;
        EXPECT_EQ(f.mode, Ttoonenqueteform::TryMode);
        EXPECT_EQ(f.windowTitle(), "Try survey");
        EXPECT_FALSE(f.File1->isEnabled());
        ASSERT_TRUE(CurrentSurvey->dataSet);
        EXPECT_EQ((*CurrentSurvey->dataSet->variables)[0].name, "Date");
        // The File menu stays off through a whole respondent, not only before the first one.
        f.PersonButton->click();
        EXPECT_FALSE(f.File1->isEnabled());
        f.DoneButton->click();
        // A completed respondent adds one case to the data set, which exists only as long as the
        // try-out lasts.
        EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 1);
        EXPECT_FALSE(f.File1->isEnabled());
    };
    w->TryButton->click();
    EXPECT_TRUE(shown);
    // The try-out leaves nothing behind: its data set is gone, and the survey has a new identifier
    // that is not empty.
    EXPECT_FALSE(CurrentSurvey->dataSet);
    EXPECT_NE(CurrentSurvey->surveyId, "{old}");
    EXPECT_FALSE(CurrentSurvey->surveyId.empty());
}

TEST_F(Designer, NewOnAChangedSurveyAsksAndABadFileKeepsTheSurvey)
{
    Open(tenquete::CreateTemplate());
    CurrentSurvey->changed = true;
    // Kept only to compare addresses, to see whether the survey object has been replaced.
    tenquete* before = CurrentSurvey.get();
    sink.answers.push_back(common::mrCancel);
    // Cancel stops the whole action, so the same survey object must still be current.
    w->New1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Design of survey has changed\rSave design?");
    EXPECT_EQ(CurrentSurvey.get(), before);

    const std::string bad = TempPath("bad.poll");
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 4 bytes followed by the 7 letters of "garbage" make 11.
    std::ofstream(bad, std::ios::binary) << std::string("\x10\x00\x00\x00garbage", 11);
    // A file that cannot be read must leave both the survey and the tree as they were, which shows
    // that loading succeeds before anything is replaced.
    EXPECT_FALSE(w->OpenFile(bad));
    EXPECT_EQ(CurrentSurvey.get(), before);
    EXPECT_EQ(Shape(w->TreeView1).size(), 6u);
    std::filesystem::remove(bad);

    // No drops the changes without saving, and the new survey starts out unchanged.
    sink.answers.push_back(common::mrNo);
    w->New1Click();
    EXPECT_NE(CurrentSurvey.get(), before);
    EXPECT_FALSE(CurrentSurvey->changed);
}

TEST_F(Designer, ColoursAndWebFolderDialogs)
{
    Tbackpanelform colours;
    // Two colours that differ from the defaults, so that the effect of the Default button can be
    // seen. That button also ticks the apply box.
    colours.SetColours(0x123456, 0x654321);
    colours.DefaultButton->click();
    EXPECT_EQ(colours.pageColour, 0xCEFFFF);
    EXPECT_EQ(colours.frameColour, 0xD8D8D8);
    EXPECT_TRUE(colours.ApplyBox->isChecked());
    Snapshot(&colours, "dialog-colours.png");

    Tenqwebform web;
    // OK follows the folder: off while it is empty, on once SetFolder has given one, and off again
    // when it is emptied.
    EXPECT_FALSE(web.OKButton->isEnabled());
    web.MakeFolderButton->click();
    EXPECT_EQ(sink.messages.back().text, "Name survey is empty");
    const std::string dir = TempPath("webdir");
    // Takes away what an earlier run may have left, because the first click must report a created
    // folder and only the second an existing one.
    std::filesystem::remove_all(dir);
    web.SetFolder(dir);
    EXPECT_TRUE(web.OKButton->isEnabled());
    web.MakeFolderButton->click();
    EXPECT_EQ(sink.messages.back().text, "Folder " + dir + " is created");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    web.MakeFolderButton->click();
    EXPECT_EQ(sink.messages.back().text, "Folder " + dir + " already exists");
    web.SetFolder("");
    EXPECT_FALSE(web.OKButton->isEnabled());
    web.SetFolder(dir);
    Snapshot(&web, "dialog-webversion-folder.png");
    std::filesystem::remove_all(dir);
}

// Makes a page with a fill-in field, a choice table and a ranked table, mainly for the picture,
// and then checks storing the page and the help balloons.
TEST_F(Designer, ScreenshotOfAPageWithQuestions)
{
    Open(tenquete::CreateTemplate());
    w->resize(1200, 720);
    Select(w->TreeView1, "Question 1");
    richtext::ControlData d;
    d.className = "TEdit";
    d.kind = richtext::ControlKind::Edit;
    d.width = 120;
    d.height = 22;
    w->Editor()->insertPlainText("How old are you? ");
    w->Editor()->InsertControl(d, QString(), "1_age%1%1Your age%2%21");
    w->Editor()->insertPlainText("\nWhich pets do you have?\n");
    w->InsertChoiceTable(true, 3, true, "2_pets%1%1");
    // The cursor goes to the end of the document, so that the next text comes below the table and
    // not inside it.
    w->Editor()->moveCursor(QTextCursor::End);
    w->Editor()->insertPlainText("\nRank these:\n");
    w->InsertRankedTable(4, 3, 150, 50, true);
    // Lets pending layout and paint events run before the window is pictured.
    QApplication::processEvents();
    Snapshot(w, "designer-page.png");
    // Moves the editor's content into the survey, which marks it as changed.
    w->StorePage();
    EXPECT_TRUE(CurrentSurvey->changed);

    // "Info": three balloons; closing one closes the others.
    w->InfoClick();
    auto balloons = w->findChildren<widgets::TBalloonHint*>();
    ASSERT_EQ(balloons.size(), 3);
    EXPECT_EQ(balloons[0]->Text(), "Create a survey");
    EXPECT_EQ(balloons[1]->Text(), "Six types of questions");
    EXPECT_EQ(balloons[2]->Text(), "Content\nIf only one item is present, the content is hidden.");
    // Sends the signal of the middle balloon directly, in place of a user closing it; none of the
    // three may be visible afterwards.
    emit balloons[1]->Closed();
    for (auto* b : balloons)
        EXPECT_FALSE(b->isVisible());
}

// Two controls with ready-made tags are put into the page and then edited through the dialog,
// first a fill-in field and then a list.
TEST_F(Designer, EditingAControlRewritesItsTagAndContent)
{
    Open(tenquete::CreateTemplate());
    Select(w->TreeView1, "Question 1");
    richtext::ControlData d;
    d.className = "TEdit";
    d.kind = richtext::ControlKind::Edit;
    d.hint = "2_x%1%1old%2%20";
    w->Editor()->InsertControl(d, QString(), d.hint);
    richtext::ControlData list;
    list.className = "Tenqcombobox";
    list.kind = richtext::ControlKind::ComboBox;
    list.items = {"one"};
    list.hint = "2_pick%1%1";
    w->Editor()->InsertControl(list, "-1", list.hint);
    richtext::Document& doc = *w->Editor()->Doc();
    // A control takes up one character position. Editing replaces it in place, so the positions
    // gathered here stay good for all the checks below, undo and redo included.
    std::vector<int> at;
    for (int p = 0; p < doc.characterCount(); ++p)
        if (richtext::IsControlAt(doc, p))
            at.push_back(p);
    ASSERT_EQ(at.size(), 2u);

    // Bewerken1Click edits the selected control, so the selection comes first.
    w->Editor()->SelectControl(at[0]);
    OnModal([&](QDialog* dlg) {
        auto* e = static_cast<Tbewerkcontrolform*>(dlg);
        // The dialog must open filled from the tag "2_x%1%1old%2%20": name x, comment "old", and
        // the required box clear because of the 2 in front.
        EXPECT_EQ(e->PageLabel->text(), "Fill-in-the-blank");
        EXPECT_EQ(e->NameEdit->text(), "x");
        EXPECT_EQ(e->CommentEdit->text(), "old");
        EXPECT_FALSE(e->RequiredBox->isChecked());
        e->NameEdit->setText("y");
        e->TypeNumber->setChecked(true);
        e->Memo1->setPlainText("hello\n\n");
        e->OKButton->click();
    });
    w->Bewerken1Click();
    // Only the name and the type have changed: x has become y and the closing 0 has become 2 for a
    // number. The untouched comment and the 2 in front stay.
    EXPECT_EQ(richtext::ItemTag(doc, at[0]).toStdString(), "2_y%1%1old%2%22");
    // The empty lines typed after "hello" are dropped.
    EXPECT_EQ(richtext::ControlAt(doc, at[0]).text, "hello");
    EXPECT_EQ(richtext::ControlAt(doc, at[0]).hint.toStdString(), "2_y%1%1old%2%22");
    // One undo takes back the whole edit, content and layout; redo brings it back.
    doc.undo();
    EXPECT_EQ(richtext::ItemTag(doc, at[0]).toStdString(), "2_x%1%1old%2%20");
    EXPECT_EQ(richtext::ControlAt(doc, at[0]).hint.toStdString(), "2_x%1%1old%2%20");
    EXPECT_NE(richtext::ControlAt(doc, at[0]).text, "hello");
    doc.redo();
    EXPECT_EQ(richtext::ItemTag(doc, at[0]).toStdString(), "2_y%1%1old%2%22");
    EXPECT_EQ(richtext::ControlAt(doc, at[0]).text, "hello");

    w->Editor()->SelectControl(at[1]);
    OnModal([&](QDialog* dlg) {
        auto* e = static_cast<Tbewerkcontrolform*>(dlg);
        EXPECT_EQ(e->PageLabel->text(), "List");
        EXPECT_EQ(e->Memo1->toPlainText(), "one");
        e->RequiredBox->setChecked(true);
        e->Memo1->setPlainText("red\ngreen\n");
        e->OKButton->click();
    });
    w->Bewerken1Click();
    const richtext::ControlData back = richtext::ControlAt(doc, at[1]);
    // The new entries replace "one", and the line break at the end adds no empty entry.
    EXPECT_EQ(back.items, (QStringList{"red", "green"}));
    EXPECT_TRUE(SurveyControlProperty(back, PropFilled).toBool());
    // Ticking the required box turns the 2 in front into a 1; the rest of the tag is kept.
    EXPECT_EQ(richtext::ItemTag(doc, at[1]).toStdString(), "1_pick%1%1");
}

TEST_F(Designer, ADesignedPageTranslatesIntoItsVariables)
{
    Open(tenquete::CreateDefault());
    // Switched off because a date variable would come first and shift every index checked below.
    CurrentSurvey->dateVariable = false;
    Select(w->TreeView1, "Opening");
    OnModal([&](QDialog* d) {
        auto* e = static_cast<Tbewerkcontrolform*>(d);
        e->RequiredBox->setChecked(true);
        e->NameEdit->setText("age");
        e->TypeInteger->setChecked(true);
        e->OKButton->click();
    });
    w->FillInButton->click();
    // Puts the cursor behind the new control, so the tables follow it and the variables come in
    // the order age, pet, items.
    w->Editor()->moveCursor(QTextCursor::End);
    w->InsertChoiceTable(false, 3, true, "1_pet%1%1Your pet");
    w->InsertRankedTable(4, 3, 150, 50, false);
    // The order counts: StorePage brings the editor's text into its item, TakeTree brings the tree
    // into the survey, and only then can maakenquete derive the variables from it.
    w->StorePage();
    TakeTree(*CurrentSurvey, w->TreeView1);
    maakenquete(*CurrentSurvey);
    const auto& vars = *CurrentSurvey->dataSet->variables;
    // One for the fill-in field, one for the choice table as a whole, and one for each of the four
    // ranked rows make six.
    ASSERT_EQ(vars.Count(), 6);
    EXPECT_EQ(vars[0].name, "age");
    EXPECT_EQ(vars[0].kind, 1);
    EXPECT_EQ(vars[1].name, "pet");
    EXPECT_EQ(vars[1].kind, 16);
    EXPECT_EQ(vars[2].name, "Item 1");
    EXPECT_EQ(vars[5].name, "Item 4");
    // A ranked row counts two inputs.
    EXPECT_EQ(CurrentSurvey->rootItem->children[0]->nextInput, 1 + 1 + 8);
    EXPECT_TRUE(CurrentSurvey->rootItem->children[0]->required);
    CurrentSurvey->dataSet.reset();
}

TEST_F(Designer, ClosingAChangedSurveyAsks)
{
    // The question depends on whether the survey has a data set: without one it is about the
    // design, with one about the results.
    const struct {
        bool withData;
        const char* question;
    } cases[] = {{false, "Design of survey has changed\rSave design?"}, {true, "Survey has changed\rSave results? "}};
    for (const auto& c : cases) {
        auto e = tenquete::CreateTemplate();
        if (c.withData)
            maakenquete(*e);
        Open(std::move(e));
        CurrentSurvey->changed = true;
        // Both rounds share the sink, so the messages of the first are cleared to let the count of
        // 1 hold in the second.
        sink.messages.clear();
        sink.answers.push_back(common::mrCancel);
        // Cancel must keep the window open with the survey in it; the No queued next closes it
        // without saving.
        w->close();
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, c.question);
        sink.answers.push_back(common::mrNo);
        w->close();
        EXPECT_FALSE(w->isVisible());
        // Delete-on-close only posts the deletion, so w is still valid here and can be deleted at
        // once. Setting it to null keeps TearDown from deleting it again.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
        w = nullptr;
    }
}

// On the 1024 x 768 screen classrooms project at, the designer opened from its tile stands whole
// inside the screen once a new survey is made, frame and all: the question buttons fold onto a
// second row, so that the last of them, the date box and "Try survey" are in reach.
struct DesignerOnSmallScreen : Designer {
    // The screen size belongs to the whole suite, so it is set once before its first test and put
    // back after the last.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override { common::KeepWindowsInsideScreen(); }
};

TEST_F(DesignerOnSmallScreen, ANewSurveyStandsWholeInsideTheScreen)
{
    // No survey may be left, so that the designer opens on its start panel and the New Survey
    // button can be pressed.
    CurrentSurvey.reset();
    // The results are gathered in variables outside the lambda, because the designer has been
    // closed by the time startenmodule returns and the checks run.
    std::string least, outside;
    bool inside = false, tryInView = false;
    OnModal([&](QDialog* d) {
        auto* designer = qobject_cast<Tenqmaakform*>(d);
        ASSERT_NE(designer, nullptr);
        designer->NewSurveyButton->click();
        // Gives the layout and the window frame time to settle at their new size before anything
        // is measured.
        QTest::qWait(50);
        least = testsupport::LeastSizeOffScreen(*designer);
        inside = designer->screen()->availableGeometry().contains(designer->frameGeometry());
        outside = testsupport::ControlsOutside(*designer, *designer->Pages1->currentWidget());
        // The button sits deep inside other widgets, so its corner is translated to window
        // coordinates before it is compared with the window's own rectangle.
        const QRect tryAt(designer->TryButton->mapTo(designer, QPoint(0, 0)), designer->TryButton->size());
        tryInView = designer->TryButton->isVisible() && designer->rect().contains(tryAt);
        // Marked unchanged so that closing does not ask about saving, which could keep the window
        // open and startenmodule waiting.
        CurrentSurvey->changed = false;
        designer->close();
    });
    int code = DesignSurveyModuleCode;
    startenmodule(code);
    EXPECT_EQ(least, "");
    EXPECT_TRUE(inside);
    EXPECT_EQ(outside, "");
    EXPECT_TRUE(tryInView);
}

}  // namespace
