// The program itself: started on a set, it comes up with its editor and stays until it is told
// to end, then ends with exit code 0 and a clean sanitizer report.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>

#include "questions/model/questionset.h"
#include "testsupport/paths.h"

namespace {

struct trun {
    bool cameup = false;
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    std::string errors;
};

trun RunQuizwright(const QStringList& arguments, const QString& folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QString::fromStdString(testsupport::ProgramFolder() + "/" QUIZWRIGHT_EXE), arguments);
    trun r;
    if (!p.waitForStarted(30000))
        return r;
    // Up and waiting for the user: still running after the set was read and the window shown.
    r.cameup = !p.waitForFinished(4000);
    if (r.cameup)
        ::kill(pid_t(p.processId()), SIGTERM);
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

TEST(Start, ComesUpOnASetOrTheDefaultAndEndsCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto set = questions::tles::CreateDefault();
    questions::WriteLesson(*set, (dir.path() + "/Begin1.les").toStdString());
    questions::WriteLesson(*set, (dir.path() + "/other.les").toStdString());
    const QStringList cases[] = {{"other.les"}, {}, {"missing.les"}};
    for (const QStringList& args : cases) {
        const trun r = RunQuizwright(args, dir.path());
        const std::string shown = args.join(' ').toStdString();
        EXPECT_TRUE(r.cameup) << shown << "\n" << r.errors;
        ASSERT_TRUE(r.finished) << shown;
        EXPECT_EQ(r.status, QProcess::NormalExit) << shown;
        EXPECT_EQ(r.exitCode, 0) << shown << "\n" << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << shown << "\n" << r.errors;
    }
}

}  // namespace
