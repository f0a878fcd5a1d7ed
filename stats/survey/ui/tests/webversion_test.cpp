#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "common/messages/messages.h"
#include "platform/zip/zip.h"
#include "stats/survey/survey.h"
#include "stats/survey/tests/surveyfixtures.h"
#include "stats/survey/ui/enqdialogs.h"
#include "stats/survey/ui/enqwebfileform.h"
#include "stats/survey/ui/toonenqueteform.h"
#include "stats/survey/website.h"
#include "testsupport/paths.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace webversion_test {

using namespace stats;
namespace fs = std::filesystem;

// Runs `fill` on the next modal dialog as soon as it is shown.
void OnModal(std::function<void(QDialog*)> fill)
{
    testsupport::OnNextModal([fill](QWidget* m) { fill(qobject_cast<QDialog*>(m)); });
}

void Snapshot(QWidget* w, const char* name)
{
    if (const char* dir = std::getenv("SURVEY_SCREENSHOT_DIR"))
        w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// The web mode of the filling-in window on the survey the web tests fill in; "Create webversion"
// makes the site in `web`.
struct WebVersion : testing::Test {
    common::trecordingsink sink;
    Ttoonenqueteform* w = nullptr;
    fs::path dir = fs::temp_directory_path() / ("webversion_" + std::to_string(::getpid()));
    fs::path web = dir / "Web";

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        CurrentSurvey = surveytest::WebSurvey();
        CurrentSurvey->fileName = (dir / "Pets.poll").string();
        w = new Ttoonenqueteform();
        w->mode = Ttoonenqueteform::WebMode;
        w->start();
        w->startvragen();
        w->PREPAREFORM();  // makes the data set from the design: new, not yet saved
        w->show();
    }
    void TearDown() override
    {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
        CurrentSurvey.reset();
        fs::remove_all(dir);
    }

    // Clicks "Create webversion", answers the save question with Yes and gives the folder.
    void Create(const fs::path& folder, bool shoot = false)
    {
        sink.answers.push_back(common::mrYes);
        OnModal([folder, shoot](QDialog* d) {
            auto* f = qobject_cast<Tenqwebform*>(d);
            ASSERT_NE(f, nullptr);
            f->SetFolder(folder.string());
            EXPECT_TRUE(f->InfoMemo->toPlainText().contains(QString::fromUtf8("deze enquête wordt")));
            if (shoot)
                Snapshot(f, "create-webversion-folder.png");
            f->OKButton->click();
        });
        w->WebButton->click();
    }

    // "Create webversion" again with the folder as it stands: only the closing message, and the
    // export key kept.
    void CreateAgainInTheSameFolder(const std::string& key)
    {
        sink.messages.clear();
        OnModal([](QDialog* d) { qobject_cast<Tenqwebform*>(d)->OKButton->click(); });
        w->WebButton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text.rfind("The zip file with all the web files is in ", 0), 0u);
        EXPECT_EQ(EnsureWebKey(CurrentSurvey->fileName), key);
    }
};

TEST_F(WebVersion, CreateWebversionSavesAsksTheFolderAndLeavesTheZip)
{
    ASSERT_TRUE(w->WebButton->isVisible());
    ASSERT_TRUE(w->WebButton->isEnabled());
    Snapshot(w, "create-webversion-window.png");
    const std::string oldId = CurrentSurvey->surveyId;
    Create(web, true);
    ASSERT_GE(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].text, "To create the Web version of this survey \r\n, the survey must be saved. \r\n Continue?");
    EXPECT_EQ(sink.messages[1].text, "Survey " + CurrentSurvey->fileName + " is saved");
    EXPECT_EQ(sink.messages.back().text, "The zip file with all the web files is in " + web.string() + "/");
    EXPECT_NE(CurrentSurvey->surveyId, oldId);
    EXPECT_FALSE(CurrentSurvey->dataSetUnsaved);

    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(web))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Pets.zip", "jquery.js", "knockout.js", "data"}));
    // The saved survey holds the folder; the key lies beside it.
    auto read = tenquete::CreateFromFile(CurrentSurvey->fileName);
    EXPECT_EQ(read->webFolder, web.string() + "/");
    EXPECT_TRUE(fs::exists(WebKeyPath(CurrentSurvey->fileName)));

    // Again on the same folder: no question about the folder, the key kept, the survey not
    // saved again (its data set is saved already).
    const std::string key = EnsureWebKey(CurrentSurvey->fileName);
    CreateAgainInTheSameFolder(key);

    // A stranger's file in the folder: asked, and No leaves everything.
    std::ofstream(web / "notes.txt") << "x";
    sink.messages.clear();
    sink.answers.push_back(common::mrNo);
    OnModal([](QDialog* d) { qobject_cast<Tenqwebform*>(d)->OKButton->click(); });
    w->WebButton->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Folder " + web.string() + "/ is not empty\r\nAll files in this folder wil be removed\r\nContinue?");
    EXPECT_TRUE(fs::exists(web / "notes.txt"));
}

TEST_F(WebVersion, ASurveyKeptInTheWebFolderStaysAndItsKeyIsNotZipped)
{
    // The teacher keeps the survey in the folder the web version goes to.
    fs::create_directories(web);
    CurrentSurvey->fileName = (web / "Pets.poll").string();
    sink.answers = {common::mrYes, common::mrYes};  // save first; and were the folder asked, Yes
    Create(web);
    for (const common::trecordingsink::tmessage& m : sink.messages)
        EXPECT_EQ(m.text.find("is not empty"), std::string::npos) << m.text;
    EXPECT_EQ(sink.messages.back().text, "The zip file with all the web files is in " + web.string() + "/");

    // The survey and its key stay where they were; the zip that goes to the server holds neither.
    ASSERT_TRUE(fs::exists(web / "Pets.poll"));
    EXPECT_EQ(tenquete::CreateFromFile(CurrentSurvey->fileName)->surveyId, CurrentSurvey->surveyId);
    ASSERT_TRUE(fs::exists(WebKeyPath(CurrentSurvey->fileName)));
    const std::string key = EnsureWebKey(CurrentSurvey->fileName);
    zipper::tzipreader zip((web / "Pets.zip").string());
    const std::vector<std::string> names = zip.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "index.php"), names.end());
    for (const std::string& n : names) {
        EXPECT_NE(n, "Pets.poll");
        EXPECT_EQ(zip.Read(n, 1 << 24)->find(key), std::string::npos) << n;
    }
    EXPECT_NE(zip.Read("export.php", 1 << 20)->find(Sha256Hex(key)), std::string::npos);

    // A second web version into the same folder asks nothing and keeps the key.
    CreateAgainInTheSameFolder(key);
    EXPECT_TRUE(fs::exists(web / "Pets.poll"));
}

// ---------------------------------------------------------------- end to end
// A free port of the loopback address.
int FreePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

bool Listening(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

std::string ReadText(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The site unpacked as a web server holds it, served by PHP's own server on the loopback
// address. After the browser's part, `site` and `address` stay for a following step (the import
// of the answers).
struct SurveyWebEndToEnd : WebVersion {
    QProcess server;
    fs::path site = dir / "server";
    std::string address;

    void TearDown() override
    {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(5000);
        }
        WebVersion::TearDown();
    }
};

TEST_F(SurveyWebEndToEnd, ABrowserFillsInTheSiteTwiceAndOnlyTheKeyGetsTheAnswers)
{
    const QString php = QStandardPaths::findExecutable("php");
    const bool browser = fs::exists("/usr/bin/chromium") && fs::exists("/usr/bin/chromedriver") && fs::exists("/usr/bin/python3");
    if (php.isEmpty() || !browser)
        GTEST_SKIP() << "php, chromium or chromium-driver is not installed (scripts/packages-e2e.txt)";

    Create(web);
    ASSERT_EQ(sink.messages.back().text.rfind("The zip file", 0), 0u);
    const zipper::textract x = zipper::Extract((web / "Pets.zip").string(), site.string());
    ASSERT_TRUE(x.ok()) << x.error;

    const int port = FreePort();
    address = "http://127.0.0.1:" + std::to_string(port) + "/";
    server.setProcessChannelMode(QProcess::MergedChannels);
    // Several workers: the browser keeps connections open, which one worker would serve in turn.
    QProcessEnvironment serverEnv = QProcessEnvironment::systemEnvironment();
    serverEnv.insert("PHP_CLI_SERVER_WORKERS", "4");
    server.setProcessEnvironment(serverEnv);
    server.start(php, {"-S", QString::fromStdString("127.0.0.1:" + std::to_string(port)), "-t", QString::fromStdString(site.string())});
    ASSERT_TRUE(server.waitForStarted(5000));
    for (int i = 0; i < 200 && !Listening(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(Listening(port)) << server.readAll().toStdString();

    QProcess fill;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SURVEY_EXPORT_KEY", QString::fromStdString(EnsureWebKey(CurrentSurvey->fileName)));
    env.insert("SURVEY_MAX_ANSWER", QString::number(WebMaxAnswerLength));
    fill.setProcessEnvironment(env);
    fill.setProcessChannelMode(QProcess::MergedChannels);
    const fs::path exported = dir / "exported.txt";
    const std::string script = testsupport::SourceRoot() + "/stats/survey/ui/tests/webfill.py";
    fill.start("/usr/bin/python3", {QString::fromStdString(script), QString::fromStdString(address), QString::fromStdString(exported.string())});
    ASSERT_TRUE(fill.waitForFinished(90000));
    const std::string said = fill.readAll().toStdString();
    if (fill.exitCode() == 2)
        GTEST_SKIP() << said;
    ASSERT_EQ(fill.exitCode(), 0) << said;
    if (std::getenv("SURVEY_E2E_VERBOSE"))
        std::cout << said;

    // Two blocks with the typed values, the answers file guarded on the server.
    const std::string got = ReadText(exported);
    EXPECT_EQ(got, ReadText(site / "data" / "datafile.php"));
    EXPECT_EQ(got.rfind("<?php exit; ?>\n", 0), 0u);
    const std::string id = CurrentSurvey->surveyId;
    const std::string first = "Array\n(\n    [id2c2] => 2\n    [r3] => 2\n    [k4_1] => 1\n    [k4_2] => 1\n"
                              "    [id3f5] => line one\\nline two\n    [f6] => 1\n    [f7] => 3\n    [id2f1] => 34\n";
    // The second emptied the open answer again: no line for it.
    const std::string second = "Array\n(\n    [id2c2] => 1\n    [r3] => 1\n    [k4_2] => 1\n"
                               "    [f6] => 2\n    [f7] => 1\n    [id2f1] => 51\n";
    const size_t a = got.find(first), b = got.find(second);
    EXPECT_NE(a, std::string::npos) << got;
    EXPECT_NE(b, std::string::npos) << got;
    EXPECT_LT(a, b);
    EXPECT_NE(got.find("    [identifier] => " + id + "\n)\n\n"), std::string::npos);
    EXPECT_EQ(fs::status(site / "data").permissions() & fs::perms::all, fs::perms(0750));
    EXPECT_EQ(fs::status(site / "data" / "datafile.php").permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_NE(ReadText(site / "data" / ".htaccess").find("Require all denied"), std::string::npos);

    // Tabulon reads them back from the site through export.php with the key beside the survey
    // file: two cases with the typed values; "Delete old data" a second time keeps two.
    auto import = [&] {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Tenqwebfileform*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            d->WebRadio->click();
            d->WebsiteEdit->setText(QString::fromStdString(address));
            EXPECT_TRUE(d->DeleteCheck->isChecked());
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
            driven = true;
        });
        QTest::mouseClick(w->PersonButton, Qt::LeftButton);
        EXPECT_TRUE(driven);
    };
    import();
    EXPECT_EQ(sink.messages.back().text, "Added 2 persons");
    import();
    const tsetup& ds = *CurrentSurvey->dataSet;
    ASSERT_EQ(ds.cases->Count(), 2);
    auto value = [&](int c, const char* name) {
        tgegrecord h;
        for (int v = 0; v < ds.variables->Count(); ++v)
            if ((*ds.variables)[v].name == name)
                LoadCaseValue(&ds, (*ds.variables)[v], &(*ds.cases)[c], h);
        return h;
    };
    EXPECT_EQ(value(0, "age").intvalue, 34);
    EXPECT_EQ(value(1, "age").intvalue, 51);
    EXPECT_EQ(value(0, "remarks").textvalue.value_or(""), "line one\r\nline two");
    EXPECT_EQ(CurrentSurvey->webAddress, address);
}

}  // namespace webversion_test
