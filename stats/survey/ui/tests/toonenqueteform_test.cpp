/*
 * Runs the window in which respondents fill in a survey, in its complete, web and try modes,
 * together with the merge dialog. A sample survey is built in memory, handed to the process-wide
 * CurrentSurvey and opened in a window prepared by a fixed series of calls. The tests then press
 * buttons or call the handlers directly, and check the pages, the item tree, the recorded messages
 * and the cases stored in the data set. Some surveys go through a file first, to check what
 * survives saving and reading.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/answercells/answercelltables.h"
#include "common/messages/messages.h"
#include "platform/richtext/native.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/shell/shell.h"
#include "stats/app/moduleregistry.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/translation.h"
#include "stats/survey/ui/tests/treetitles.h"
#include "stats/survey/ui/toonenqueteform.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"

namespace {

using namespace stats;

void AddControl(richtext::Document& doc, const char* cls, richtext::ControlKind kind, const std::string& tag)
{
    richtext::ControlData d;
    d.className = cls;
    d.kind = kind;
    d.hint = QString::fromStdString(tag);
    d.width = kind == richtext::ControlKind::Button ? 70 : 160;
    d.height = 22;
    if (kind == richtext::ControlKind::Button)
        d.text = "More info";
    QTextCursor c(&doc);
    // A new cursor stands at the start of the document, so without this move the control would
    // land before the text already there.
    c.movePosition(QTextCursor::End);
    richtext::InsertControl(c, d, QString(), QString::fromStdString(tag));
}

// "Opening" (a text), "Questions" with a required age field, a link button before it and a
// check table, and "Closure".
std::unique_ptr<tenquete> Survey(bool oneItem = false)
{
    RegisterSurveyControlClasses();
    common::RegisterAnswerCellProperties();
    auto e = std::make_unique<tenquete>();
    // The page is written into the item as bytes, so the document passed in may go out of scope
    // afterwards. Items appear in the survey in the order of these calls.
    auto item = [&](const std::string& title, richtext::Document& page) {
        auto q = tquestion::Create();
        q->title = title;
        q->name = title;
        q->page.Bytes() = richtext::WriteNative(page);
        e->rootItem->children.push_back(std::move(q));
    };
    richtext::Document questions;
    richtext::AppendParagraph(questions, "How old are you?");
    AddControl(questions, "TBitBtn", richtext::ControlKind::Button, "");
    QTextCursor(&questions).insertText("");
    AddControl(questions, "TEdit", richtext::ControlKind::Edit, "1_age%1%1Your age%2%21");
    richtext::AppendParagraph(questions, "Which pets do you have?");
    // Three rows of one column, each a check cell, so row 0 is Cat, row 1 Dog and row 2 Fish. The
    // tests below select answers by these row numbers.
    QTextTable* t = richtext::AppendTable(questions, 3, 1);
    richtext::SetTableHint(t, "2_pets");
    const char* pets[] = {"Cat", "Dog", "Fish"};
    for (int r = 0; r < 3; ++r) {
        common::SetCellKind(t, r, 0, common::rvcCheck);
        richtext::SetCellText(t, r, 0, pets[r]);
    }
    if (!oneItem) {
        richtext::Document opening;
        richtext::AppendParagraph(opening, "Welcome to the survey about pets.");
        item("Opening", opening);
    }
    item("Questions", questions);
    if (!oneItem) {
        richtext::Document closure;
        richtext::AppendParagraph(closure, "Thank you.");
        item("Closure", closure);
    }
    return e;
}

// Holds one window at a time. A test that needs several deletes the current one and sets w to null
// before it calls Open again.
struct SurveyWindow : testing::Test {
    common::trecordingsink sink;
    // Owned by the fixture, and null while no window is open.
    Ttoonenqueteform* w = nullptr;

    void Open(int mode, std::unique_ptr<tenquete> survey)
    {
        // Installed before the window is made, because the window works on CurrentSurvey and is
        // not given a survey of its own.
        CurrentSurvey = std::move(survey);
        w = new Ttoonenqueteform();
        w->mode = mode;
        w->start();
        w->startvragen();
        w->PREPAREFORM();
        w->show();
    }
    void TearDown() override
    {
        if (w) {
            // With deletion on close switched off, the delete below is the one place where the
            // window is freed. It goes before the survey it works on is released.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w;
        }
        CurrentSurvey.reset();
        // The viewers set by tests capture locals by reference and must not stay installed after
        // the test returns.
        SetSurveyDataViewer(nullptr);
    }
    // Searches all levels of the tree for the exact title and gives the first match, or null if
    // there is none.
    QTreeWidgetItem* Node(const QString& title)
    {
        auto found = w->TreeView1->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found[0];
    }
    // Looks through the controls of the page now shown and skips those that are not line edits,
    // such as the link button. Tests call it again after changing page instead of keeping the
    // pointer. Null means the page has no field.
    QLineEdit* Field()
    {
        for (const auto& [pos, widget] : w->PageView()->ControlWidgets())
            if (auto* e = qobject_cast<QLineEdit*>(widget))
                return e;
        return nullptr;
    }
    // Takes the first table without checking for one, so the "Questions" page must be showing.
    QTextTable* Table() { return richtext::Tables(*w->PageView()->Doc())[0]; }
    void Snapshot(const char* name)
    {
        if (const char* dir = std::getenv("SURVEY_SCREENSHOT_DIR"))
            w->grab().save(QString::fromUtf8(dir) + "/" + name);
    }
};

// Follows one respondent from the start page to a stored case, with an optional saved copy of the
// result when SURVEY_SCREENSHOT_DIR is set.
TEST_F(SurveyWindow, StartPageAndAFinishedRespondent)
{
    Open(Ttoonenqueteform::CompleteMode, Survey());
    ASSERT_TRUE(CurrentSurvey->dataSet);  // made from the design
    EXPECT_EQ(w->Pages1->currentIndex(), 0);
    EXPECT_EQ(w->CountLabel->text(), "The survey is now completed by 0 people");
    EXPECT_FALSE(w->ViewDataButton->isEnabled());
    EXPECT_TRUE(w->SaveButton->isEnabled());  // a new data set is a change
    EXPECT_EQ(w->windowTitle(), "Complete the survey  ");
    Snapshot("survey-start.png");

    QTest::mouseClick(w->PersonButton, Qt::LeftButton);
    EXPECT_TRUE(w->RespondentUnderWay());
    EXPECT_EQ(w->Pages1->currentIndex(), 1);
    EXPECT_TRUE(w->TreeBox->isVisible());
    // Moves from "Opening", which has no questions, to the page with the field and the table.
    w->NextClick();
    EXPECT_EQ(w->PageFrame->title(), "Questions");
    QLineEdit* field = Field();
    ASSERT_TRUE(field);
    QTest::keyClicks(field, "1x4");  // the field takes whole numbers only
    EXPECT_EQ(field->text(), "14");
    common::SetCellSelected(Table(), 1, 0, true);
    // The cell was changed in the document directly, so the view is told to bring its table up to
    // date.
    w->PageView()->UpdateTable(Table());
    Snapshot("survey-filled.png");
    w->NextClick();
    EXPECT_EQ(w->PageFrame->title(), "Closure");
    w->DoneClick();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(w->RespondentUnderWay());
    ASSERT_EQ(CurrentSurvey->dataSet->cases->Count(), 1);
    EXPECT_EQ(w->CountLabel->text(), "The survey has been completed by 1 person");
    EXPECT_TRUE(w->ViewDataButton->isEnabled());
    // The link button before the field took no variable: each answer is in its own variable.
    const tsetup& ds = *CurrentSurvey->dataSet;
    bool a, b;
    EXPECT_EQ(CaseValueText(&ds, &(*ds.variables)[1], &(*ds.cases)[0], a, b), "14");
    // A check table stores letters for the chosen rows: row 1, Dog, is the second one and gives
    // "B".
    EXPECT_EQ(CaseValueText(&ds, &(*ds.variables)[2], &(*ds.cases)[0], a, b), "B");
    EXPECT_FALSE(CaseValueText(&ds, &(*ds.variables)[0], &(*ds.cases)[0], a, b).empty());  // the date
    if (const char* dir = std::getenv("SURVEY_SCREENSHOT_DIR"))
        CurrentSurvey->bewaren(std::string(dir) + "/pets.poll");
}

// Checks that a required item blocks finishing both when it was not opened and when it was emptied
// again, and that answers return on going back.
TEST_F(SurveyWindow, RequiredItemsAndGoingBack)
{
    Open(Ttoonenqueteform::CompleteMode, Survey());
    w->PersonButtonClick();
    w->DoneClick();  // the required field's item was never opened
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not all required items are filled");
    EXPECT_TRUE(w->RespondentUnderWay());
    // This role holds the item's state as a number. The test sees 2 before the page is opened, 0
    // once it is filled and 1 when its required field is empty.
    EXPECT_EQ(Node("Questions")->data(0, Qt::UserRole + 2).toInt(), 2);

    w->NextClick();
    QTest::keyClicks(Field(), "33");
    common::SetCellSelected(Table(), 0, 0, true);
    common::SetCellSelected(Table(), 2, 0, true);
    // Leaving the page is what stores its answers and updates the state in the tree.
    w->NextClick();
    EXPECT_EQ(Node("Questions")->data(0, Qt::UserRole + 2).toInt(), 0);
    w->PreviousClick();
    EXPECT_EQ(Field()->text(), "33");
    EXPECT_TRUE(common::CellSelected(Table()->cellAt(0, 0)));
    EXPECT_FALSE(common::CellSelected(Table()->cellAt(1, 0)));
    EXPECT_TRUE(common::CellSelected(Table()->cellAt(2, 0)));
    // Emptied, the page is incomplete and blocks "Done".
    Field()->clear();
    // Choosing another item in the tree leaves the page just as the buttons do, so the emptied
    // field is noticed here too.
    w->TreeView1->setCurrentItem(Node("Opening"));
    EXPECT_EQ(Node("Questions")->data(0, Qt::UserRole + 2).toInt(), 1);
    w->DoneClick();
    EXPECT_EQ(sink.messages.size(), 2u);
    w->CancelClick();
    EXPECT_FALSE(w->RespondentUnderWay());
    // Cancelling drops the respondent under way, so no half-filled case is left in the data.
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 0);
}

TEST_F(SurveyWindow, OneItemShowsNoTree)
{
    Open(Ttoonenqueteform::CompleteMode, Survey(true));
    w->PersonButtonClick();
    EXPECT_FALSE(w->TreeBox->isVisible());
    EXPECT_FALSE(w->NextButton->isVisible());
    EXPECT_FALSE(w->PreviousButton->isVisible());
}

// A new survey's tree panel is narrow (118 pixels) and its font large: the item titles stand whole
// in the tree, which scrolls sideways where they are wider than the panel.
TEST_F(SurveyWindow, ItemTitlesStandWholeInANarrowTree)
{
    auto e = Survey();
    e->treeWidth = 118;
    // Index 1 is "Questions", since "Opening" comes first in the three-item survey.
    e->rootItem->children[1]->title = "Questions about the pets at home";
    Open(Ttoonenqueteform::CompleteMode, std::move(e));
    w->TreeView1->setFont(QFont(w->TreeView1->font().family(), 14));
    w->PersonButtonClick();
    // Gives the event loop a turn, so that the layout is settled before widths are measured.
    QTest::qWait(1);
    ASSERT_TRUE(w->TreeBox->isVisible());
    EXPECT_EQ(w->TreeBox->width(), 118);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 3);
    // The helper lists the titles that do not fit, so an empty list means that none is cut.
    EXPECT_EQ(surveytest::CutTitles(*w->TreeView1), std::vector<std::string>{});
    Snapshot("narrow-tree.png");
}

// A survey file of a few hundred bytes may hold a tree panel millions of pixels wide: the window
// fixed its panel at that width, grew as wide and took gigabytes for its picture. The panel
// opens at most as wide as the windows store it, and a stored width up to there is kept.
TEST_F(SurveyWindow, ATreePanelWiderThanTheWindowsStoreOpensAtTheirWidest)
{
    // One width far above the limit, one just above, one exactly at it and one well below. The
    // first two must come down to MaxSurveyTreeWidth, the others stay as they are.
    const struct {
        int32_t stored, opened;
    } cases[] = {
        {4279186, MaxSurveyTreeWidth},
        {MaxSurveyTreeWidth + 1, MaxSurveyTreeWidth},
        {MaxSurveyTreeWidth, MaxSurveyTreeWidth},
        {222, 222},
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / ("widetree-" + std::to_string(::getpid()) + ".poll")).string();
    for (const auto& c : cases) {
        {
            // The inner block frees this survey before the file is read, so what follows depends
            // only on what was saved.
            auto e = Survey();
            e->treeWidth = c.stored;
            e->bewaren(path);
        }
        auto read = tenquete::CreateFromFile(path);
        // The width is already limited when the file is read, before a window exists.
        ASSERT_EQ(read->treeWidth, c.opened) << c.stored;
        // Created after the reading, just before the window opens, so that the figure is about the
        // window.
        const testsupport::theappeak peak;
        Open(Ttoonenqueteform::CompleteMode, std::move(read));
        w->PersonButtonClick();
        QTest::qWait(1);
        EXPECT_TRUE(w->TreeBox->isVisible());
        EXPECT_EQ(w->TreeBox->width(), c.opened) << c.stored;
        EXPECT_LT(w->width(), 4000) << c.stored;
        // Heap figures cannot be had everywhere, so the check is skipped where they are missing.
        // The bound, 64 shifted left by 20 bits, is 67,108,864.
        if (testsupport::theappeak::Available()) {
            EXPECT_LT(peak.Peak(), 64ll << 20) << c.stored;
        }
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
        // Set to null so that TearDown does not delete the same window again when the loop ends.
        w = nullptr;
    }
    std::filesystem::remove(path);
}

TEST_F(SurveyWindow, TryModeHidesSaveAndDropsTheData)
{
    Open(Ttoonenqueteform::TryMode, Survey());
    EXPECT_FALSE(w->SaveButton->isVisible());
    w->PersonButtonClick();
    w->CancelClick();  // closes the window in try mode
    EXPECT_TRUE(sink.messages.empty());  // no question
    EXPECT_FALSE(w->isVisible());
    // The data set made for trying out goes when the window closes, while the survey itself stays.
    EXPECT_FALSE(CurrentSurvey->dataSet);
}

TEST_F(SurveyWindow, ClosingWithChangesAsks)
{
    Open(Ttoonenqueteform::CompleteMode, Survey());
    // Nobody has answered yet, but the newly made data set already counts as a change, so closing
    // asks. Cancel keeps the window open, and No closes it without saving.
    sink.answers.push_back(common::mrCancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Surveys has been made\rSave results? ");
    sink.answers.push_back(common::mrNo);
    w->close();
    EXPECT_FALSE(w->isVisible());
}

// While the viewer runs, the program's current data set is the survey's. Afterwards the previous
// one is back, and the survey's variables must be as they were. The first viewer adds a variable
// and is refused, the second only clears the cases and is accepted.
TEST_F(SurveyWindow, ViewDataRefusesAChangedStructure)
{
    Open(Ttoonenqueteform::CompleteMode, Survey());
    // Opening made a data set and thereby set this flag. Cleared here, it can show below that a
    // refused edit does not count as a change.
    CurrentSurvey->changed = false;
    AddCase(*CurrentSurvey->dataSet);
    const int count = CurrentSurvey->dataSet->variables->Count();
    auto before = NewDataSet();
    // Ownership moves to CurrentDataSet on the next line, so the plain pointer is kept to check
    // later that the very same object came back.
    tsetup* previous = before.get();
    CurrentDataSet = std::move(before);
    SetSurveyDataViewer([&] {
        // The data table edits the program's current data set: here it gains a variable.
        ASSERT_TRUE(CurrentDataSet);
        EXPECT_EQ(CurrentDataSet->variables->Count(), count);
        CurrentDataSet->variables->Add(tvariabele::Create("extra", KindInteger));
    });
    w->ViewDataClick();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Setup of the survey has changed\r\nThe changes will be refused.");
    EXPECT_EQ(CurrentSurvey->dataSet->variables->Count(), count);
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 1);
    EXPECT_EQ(CurrentDataSet.get(), previous);
    EXPECT_FALSE(CurrentSurvey->changed);

    // Edits of values stay.
    SetSurveyDataViewer([&] { CurrentDataSet->cases->Clear(); });
    w->ViewDataClick();
    // Still the one message from the first round, so the change of values was taken without
    // complaint.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 0);
    // TearDown does not reset this global, so the test does it.
    CurrentDataSet.reset();
}

TEST_F(SurveyWindow, MergeDialogAddsTheCasesOfAFittingFile)
{
    Open(Ttoonenqueteform::CompleteMode, Survey());
    AddCase(*CurrentSurvey->dataSet);
    const std::string dir = testing::TempDir() + "/surveymerge";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/same.poll";
    // The saved copy has the same variables and one case. Merging it into the open survey, which
    // also has one, must give 2.
    CurrentSurvey->bewaren(path);
    Tenqkoppelform dialog;
    EXPECT_FALSE(dialog.OKButton->isEnabled());
    // OK depends on the file named: it stays disabled for a file that does not exist and is
    // enabled once a fitting one is given.
    dialog.FileChanged(dir + "/none.poll");
    EXPECT_FALSE(dialog.OKButton->isEnabled());
    dialog.FileChanged(path);
    ASSERT_TRUE(dialog.OKButton->isEnabled());
    dialog.OKClick();
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 2);
    EXPECT_TRUE(CurrentSurvey->changed);
}

// A survey file named in other scripts, in a folder with a space: the window's title and the file
// label show its name whole, in either mode, not "?" for letters outside Windows-1252.
TEST_F(SurveyWindow, ThePupilsFileNameShowsWholeInTheTitle)
{
    const std::string dir = testing::TempDir() + "/survey titles/Mijn lessen";
    std::filesystem::create_directories(dir);
    // Mixes accented Latin letters, some outside Windows-1252, with Chinese characters, so a
    // conversion to that code page anywhere on the way would show.
    const std::string file = "enqu\u00eate \u0141ukasz \u00c7a\u011fla \u738b\u82b3.poll";
    const std::string path = dir + "/" + file;
    Survey()->bewaren(path);
    const struct {
        int mode;
        std::string caption;
    } cases[] = {{Ttoonenqueteform::CompleteMode, "Complete the survey  "},
                 {Ttoonenqueteform::WebMode, "Survey on the web  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Open(c.mode, tenquete::CreateFromFile(path));
        ASSERT_EQ(CurrentSurvey->fileName, path);
        // The title carries the full path after the caption, the label only the file name.
        EXPECT_EQ(w->windowTitle().toStdString(), c.caption + path);
        EXPECT_EQ(w->FileNameLabel->text().toStdString(), file);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
        w = nullptr;
    }
}

TEST_F(SurveyWindow, SaveAndDeleteData)
{
    const std::string dir = testing::TempDir() + "/surveysave";
    std::filesystem::create_directories(dir);
    auto survey = Survey();
    // Set before opening, because SaveClick writes to this name and repeats it in its message.
    survey->fileName = dir + "/pets.poll";
    Open(Ttoonenqueteform::CompleteMode, std::move(survey));
    AddCase(*CurrentSurvey->dataSet);
    w->SaveClick();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Survey " + dir + "/pets.poll is saved.\r1 persons has filled the survey");
    EXPECT_FALSE(CurrentSurvey->changed);
    EXPECT_FALSE(w->SaveButton->isEnabled());
    // Read back from disk, so the count proves that the case was written and not just kept in
    // memory.
    auto back = tenquete::CreateFromFile(dir + "/pets.poll");
    ASSERT_TRUE(back->dataSet);
    EXPECT_EQ(back->dataSet->cases->Count(), 1);

    // No must leave the data alone. The second round answers Yes, which empties the data and, as
    // the survey had just been saved, marks it as changed and enables Save again.
    sink.answers.push_back(common::mrNo);
    w->DeleteClick();
    EXPECT_EQ(sink.messages[1].text, "All Data of the survey will be deleted. Proceed ?");
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 1);
    sink.answers.push_back(common::mrYes);
    w->DeleteClick();
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 0);
    EXPECT_TRUE(CurrentSurvey->changed);
    EXPECT_TRUE(w->SaveButton->isEnabled());
    EXPECT_EQ(w->CountLabel->text(), "The survey is now completed by 0 people");
}

// Looks up both module codes first, then checks how web mode differs on screen: the person button
// imports instead of starting a respondent, and the merge button is hidden.
TEST_F(SurveyWindow, LaunchersAreRegistered)
{
    EXPECT_TRUE(HasModule(CompleteSurveyModuleCode));
    EXPECT_TRUE(HasModule(WebSurveyModuleCode));
    Open(Ttoonenqueteform::WebMode, Survey());
    EXPECT_EQ(w->PersonButton->text(), "Import web-based\r\ndata");
    EXPECT_TRUE(w->PersonButton->isEnabled());
    EXPECT_TRUE(w->WebButton->isVisible());
    EXPECT_FALSE(w->MergeButton->isVisible());
    EXPECT_EQ(w->windowTitle(), "Survey on the web  ");
}

TEST_F(SurveyWindow, PageLinksOpenOnlyWebAndMailAddresses)
{
    // The scheme decides: https and mailto are passed on, while other schemes, a plain path and a
    // bare file name are not.
    struct tcase {
        const char* target;
        bool opened;
    } cases[] = {
        {"https://example.org/pets", true},
        {"mailto:teacher@example.org", true},
        {"file:///usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"smb://server/share/run.exe", false},
        {"/usr/share/applications/xterm.desktop", false},
        {"run.sh", false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.target);
        // A window of its own for each link: a second click within a second is ignored.
        Open(Ttoonenqueteform::CompleteMode, Survey());
        // Collects the targets handed to the shell during this round, so they can be counted.
        shell::trecordingopener rec;
        // The signal is sent directly, so the target does not have to exist as a link on the page.
        emit w->PageView()->linkActivated(QString::fromUtf8(c.target));
        EXPECT_EQ(rec.Opened().size(), c.opened ? 1u : 0u);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
        w = nullptr;
    }
}

}  // namespace
