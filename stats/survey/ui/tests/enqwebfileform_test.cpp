/*
 * Drives the dialog that imports web-collected answers into a survey, once by itself against a
 * local https server and once through the survey window's import button. A small survey and answer
 * blocks generated as text feed both tests. The dialog works on the process-wide CurrentSurvey,
 * and messages land in a recording sink that also supplies replies to questions. Since the button
 * opens a modal dialog, the second test queues the dialog's clicks on a timer before it presses
 * the button. Results are then read back from the data set, the message list and the window's
 * labels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "platform/net/net.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/widgets/filedialog.h"
#include "stats/data/dataset.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/ui/enqwebfileform.h"
#include "stats/survey/ui/toonenqueteform.h"
#include "stats/survey/webanswers.h"
#include "testsupport/httpserver.h"

namespace {

using namespace stats;
namespace fs = std::filesystem;

// One item with a required age field: the data set has the date (0) and age (1).
std::unique_ptr<tenquete> AgeSurvey()
{
    RegisterSurveyControlClasses();
    auto e = std::make_unique<tenquete>();
    richtext::Document page;
    richtext::AppendParagraph(page, "How old are you?");
    richtext::ControlData d;
    d.className = "TEdit";
    d.kind = richtext::ControlKind::Edit;
    d.hint = "1_age%1%1Your age%2%21";
    QTextCursor c(&page);
    c.movePosition(QTextCursor::End);
    richtext::InsertControl(c, d, QString(), d.hint);
    auto q = tquestion::Create();
    q->title = q->name = "Questions";
    q->page.Bytes() = richtext::WriteNative(page);
    // The item moves into the tree, so the survey owns it from here on and q must not be used
    // again.
    e->rootItem->children.push_back(std::move(q));
    e->webAddress = "example.org/pets";
    return e;
}

// Builds one print-style array block per age, all under the same survey id. Ages {41, 42} give two
// blocks, the first with "[id1f1] => 41", so the import should add two cases. An empty list gives
// an empty string.
std::string Blocks(const std::string& id, std::initializer_list<int> ages)
{
    std::string s;
    for (int age : ages)
        s += "Array\n(\n    [id1f1] => " + std::to_string(age) + "\n    [tijd] => 17/12/2026\n    [identifier] => " + id +
             "\n)\n\n";
    return s;
}

struct ImportDialog : testing::Test {
    // Messages are recorded here instead of being shown, and replies put in its answers list are
    // given to questions.
    common::trecordingsink sink;
    fs::path dir;

    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Clearing it first matters because an id can be reused after a run that left files
        // behind.
        dir = fs::temp_directory_path() / ("enqwebfileform_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The survey and the certificate setting belong to the whole process, so both are put back
        // for whichever test runs next.
        CurrentSurvey.reset();
        net::SetCertificateAuthorities("");
        fs::remove_all(dir);
    }
    // Saves a picture only when SURVEY_SCREENSHOT_DIR is set. The result of save is ignored, so a
    // folder that does not exist does not fail the test.
    void Snapshot(QWidget* w, const char* name)
    {
        if (const char* shots = std::getenv("SURVEY_SCREENSHOT_DIR"))
            w->grab().save(QString::fromUtf8(shots) + "/" + name);
    }
};

TEST_F(ImportDialog, ControlsAndTheWebPath)
{
    CurrentSurvey = AgeSurvey();
    tenquete& e = *CurrentSurvey;
    // This test opens the dialog without the survey window, so it makes the data set by hand, in
    // the order Date (0), age (1).
    e.dataSet = NewDataSet();
    e.dataSet->variables->Add(tvariabele::Create("Date", KindText));
    e.dataSet->variables->Add(tvariabele::Create("age", KindInteger));
    // The layout works from the variable list, so it comes after both variables are added, and the
    // blank case is reset after that.
    LayoutCaseRecord(*e.dataSet->variables);
    ResetBlankCase(*e.dataSet);
    // Must equal the id given to Blocks below, as answers under another id are not simply added.
    e.surveyId = "{ID}";
    e.fileName = (dir / "pets.poll").string();

    auto* d = new Tenqwebfileform();
    // The fields and result are still read after OK has closed the dialog, so closing must not
    // delete it. The test deletes it at the end.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->SetSurvey(&e);
    d->SetWebAddress(e.webAddress);
    d->show();
    EXPECT_EQ(d->windowTitle(), "Import data");
    EXPECT_EQ(d->HeadingLabel->text(), "Importing Web completed surveys");
    EXPECT_TRUE(d->WebRadio->isChecked());
    EXPECT_TRUE(d->DeleteCheck->isChecked());
    EXPECT_EQ(d->WebsiteEdit->text(), "example.org/pets");
    EXPECT_TRUE(d->WebsiteEdit->isEnabled());
    EXPECT_FALSE(d->FileEdit->isEnabled());
    Snapshot(d, "import-dialog-web.png");
    d->LocalRadio->click();
    EXPECT_FALSE(d->WebsiteEdit->isEnabled());
    EXPECT_TRUE(d->FileEdit->isEnabled());
    EXPECT_FALSE(d->WebsiteLabel->isEnabled());
    Snapshot(d, "import-dialog-local.png");
    d->WebRadio->click();

    // The site typed without a scheme is read over https, with the key from beside the survey.
    const std::string key(64, 'c');
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the server is asked for it.
    std::ofstream(dir / "export.php", std::ios::binary)
        << std::string(WebAnswersGuard) + "\n" + Blocks("{ID}", {41, 42, 43});
    // The name is the survey's file name plus ".webkey". The file ends in a newline, while the
    // address below holds just the 64 characters.
    std::ofstream(dir / "pets.poll.webkey", std::ios::binary) << key << "\n";
    testsupport::HttpServer https(dir.string(), true);
    // The server's own certificate is made an authority, otherwise the https connection would not
    // be accepted.
    net::SetCertificateAuthorities(testsupport::ServerCertificate());
    const std::string site = https.Url("/keyed/" + key).substr(std::string("https://").size());
    d->WebsiteEdit->setText(QString::fromStdString("  " + site + "  "));
    QTest::mouseClick(d->OKButton, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    // Stops here on a wrong count, because the next lines index the third case.
    ASSERT_EQ(e.dataSet->cases->Count(), 3);
    tgegrecord h;
    // Variable 1 is the age and case 2 the last block, so 43 shows that the order of the blocks is
    // kept.
    LoadCaseValue(e.dataSet.get(), (*e.dataSet->variables)[1], &(*e.dataSet->cases)[2], h);
    EXPECT_EQ(h.intvalue, 43);
    EXPECT_EQ(e.webAddress, site);  // the trimmed field becomes the stored address
    EXPECT_TRUE(e.changed);
    EXPECT_EQ(sink.messages.back().text, "Added 3 persons");
    delete d;
}

// Walks one window through a missing file, a good import, two refused files, a replacing import
// and a cancel. The steps build on each other: the 2 cases of the first import are what the
// refused files must leave alone.
TEST_F(ImportDialog, WebModeButtonOpensItAndRefreshes)
{
    CurrentSurvey = AgeSurvey();
    auto* w = new Ttoonenqueteform();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->mode = Ttoonenqueteform::WebMode;
    // The survey comes without a data set. These calls prepare the window in this order, and the
    // data set exists once they are done.
    w->start();
    w->startvragen();
    w->PREPAREFORM();
    w->show();
    ASSERT_TRUE(CurrentSurvey->dataSet);
    ASSERT_TRUE(w->PersonButton->isEnabled());
    CurrentSurvey->changed = false;
    const fs::path file = dir / "datafile.txt";
    std::ofstream(file, std::ios::binary) << Blocks(CurrentSurvey->surveyId, {30, 31});

    // First a name that is not there: the dialog says so and stays; then the file itself.
    bool driven = false;
    // The click on the button does not return until the dialog closes, so this is queued first and
    // runs inside the dialog's own event loop. Capturing locals by reference works because they
    // outlive that click.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Tenqwebfileform*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->WebsiteEdit->text(), "example.org/pets");
        d->LocalRadio->click();
        d->FileEdit->SetFileName((dir / "missing.txt").string());
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(sink.messages.back().text, "File " + (dir / "missing.txt").string() + " does not exist");
        d->FileEdit->SetFileName(file.string());
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
        // An ASSERT inside the lambda leaves only the lambda, so this flag tells the test body
        // that the steps ran to the end.
        driven = true;
    });
    QTest::mouseClick(w->PersonButton, Qt::LeftButton);
    ASSERT_TRUE(driven);
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 2);
    // The suffix goes after the full name: datafile.txt becomes datafile.txt1.txt. The rename and
    // the count arrive as one message.
    EXPECT_EQ(sink.messages.back().text,
              "File " + file.string() + " is renamed to " + file.string() + "1.txt\r\nAdded 2 persons");
    EXPECT_TRUE(fs::exists(file.string() + "1.txt"));
    EXPECT_EQ(w->CountLabel->text(), "The survey is completed by 2 persons");
    EXPECT_TRUE(w->ViewDataButton->isEnabled());
    EXPECT_TRUE(w->SaveButton->isEnabled());
    EXPECT_EQ(CurrentSurvey->webAddress, "example.org/pets");  // a local import keeps the address

    // Answers of another survey refused, and a file that holds no answers at all: with "Delete old
    // data" checked the answers read before stay, as nothing took their place.
    const fs::path other = dir / "other.txt";
    std::ofstream(other, std::ios::binary) << Blocks("{ANOTHER}", {50, 51});
    const fs::path foreign = dir / "class.csv";
    // Not an answer file, but its last line is a lone parenthesis like the one that opens a block.
    std::ofstream(foreign, std::ios::binary) << "name,age\nAnna,12\n(\n";
    for (const fs::path& refused : {other, foreign}) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Tenqwebfileform*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            d->LocalRadio->click();
            ASSERT_TRUE(d->DeleteCheck->isChecked());
            d->FileEdit->SetFileName(refused.string());
            // Assigned rather than appended, so replies left over from the previous round cannot
            // answer a question in this one.
            sink.answers = {common::mrNo, common::mrNo};
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(w->PersonButton, Qt::LeftButton);
        EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 2) << refused;
        EXPECT_EQ(sink.messages.back().text, "Added 0 persons") << refused;
        EXPECT_EQ(w->CountLabel->text(), "The survey is completed by 2 persons");
    }
    // Answers that came in do take the old ones' place.
    const fs::path fresh = dir / "fresh.txt";
    // One block against two stored cases: replacing gives 1, appending would give 3.
    std::ofstream(fresh, std::ios::binary) << Blocks(CurrentSurvey->surveyId, {60});
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Tenqwebfileform*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->LocalRadio->click();
        d->FileEdit->SetFileName(fresh.string());
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(w->PersonButton, Qt::LeftButton);
    ASSERT_EQ(CurrentSurvey->dataSet->cases->Count(), 1);
    tgegrecord age;
    LoadCaseValue(CurrentSurvey->dataSet.get(), (*CurrentSurvey->dataSet->variables)[1],
                  &(*CurrentSurvey->dataSet->cases)[0], age);
    EXPECT_EQ(age.intvalue, 60);

    // Cancel reads nothing.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<Tenqwebfileform*>(QApplication::activeModalWidget()))
            QTest::mouseClick(d->CancelButton, Qt::LeftButton);
    });
    // Taken before the click, so an equal size afterwards proves that cancelling gave no message
    // at all.
    const size_t shown = sink.messages.size();
    QTest::mouseClick(w->PersonButton, Qt::LeftButton);
    EXPECT_EQ(sink.messages.size(), shown);
    EXPECT_EQ(CurrentSurvey->dataSet->cases->Count(), 1);
    delete w;
}

}  // namespace
