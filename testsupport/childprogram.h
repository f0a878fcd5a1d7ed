// Runs one of the suite's programs as a child process, with an argument list, offscreen, as a
// desktop or a lesson book starts it, and reports how it ended. Header only: the Qt-free test
// programs never see QProcess, and those that start a program link Qt Core anyway.
#pragma once

#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

#include "testsupport/paths.h"

namespace testsupport {

struct tchildrun {
    // Still running after the start wait (only asked for with upMs > 0): up and waiting for the user.
    bool cameup = false;
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    std::string errors;
};

// Starts `executable` of the test program's own build folder in `folder`. With upMs > 0 the
// program must still run after that long; it is then ended with SIGTERM, as a session end does.
// With 0 it is expected to end by itself within endMs. `environment` is added to the system's.
inline tchildrun RunChildProgram(const std::string& executable, const QStringList& arguments, const QString& folder,
                                 int upMs = 0, const std::vector<std::pair<QString, QString>>& environment = {},
                                 int endMs = 120000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : environment) env.insert(name, value);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QString::fromStdString(ProgramFolder() + "/" + executable), arguments);
    tchildrun r;
    if (!p.waitForStarted(30000)) return r;
    if (upMs > 0) {
        r.cameup = !p.waitForFinished(upMs);
        if (r.cameup) ::kill(pid_t(p.processId()), SIGTERM);
    }
    r.finished = p.waitForFinished(endMs);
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

}  // namespace testsupport
