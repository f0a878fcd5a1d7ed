// The program itself, started with an argument list as a desktop or a lesson book starts it: it
// comes up with its start screen and ends cleanly, with exit code 0, when the session ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include <QProcess>
#include <QProcessEnvironment>

#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "testsupport/paths.h"
#include "testsupport/qtapp.h"

namespace {

namespace fs = std::filesystem;

struct trun {
    bool runningAfterStart = false;
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    std::string errors;
};

trun RunFolioforge(const QStringList& arguments, const fs::path& folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(folder.string()));
    p.start(QString::fromStdString(testsupport::ProgramFolder() + "/" FOLIOFORGE_EXE), arguments);
    trun r;
    if (!p.waitForStarted(30000)) return r;
    // Up and waiting for the user: the start screen does not end by itself.
    r.runningAfterStart = !p.waitForFinished(4000);
    if (r.runningAfterStart) ::kill(pid_t(p.processId()), SIGTERM);
    r.finished = p.waitForFinished(60000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitCode();
    r.status = p.exitStatus();
    r.errors = p.readAllStandardError().toStdString();
    return r;
}

TEST(FolioforgeStart, ComesUpWithABookAndEndsCleanly)
{
    const fs::path dir = fs::temp_directory_path() / ("folioforge_start_" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto book = lessonbook::NewBook();
    book->fileName = book->fullFileName = (dir / "b.lpd").string();
    lessonbook::WriteBook(*book);
    const QStringList cases[] = {{QStringLiteral("b.lpd")}, {QStringLiteral("KELDRO"), QStringLiteral("b.lpd")}, {}};
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const trun r = RunFolioforge(args, dir);
        EXPECT_TRUE(r.runningAfterStart);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    }
    fs::remove_all(dir);
}

}  // namespace
