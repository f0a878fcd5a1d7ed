/*
 * Opens addresses and documents with the desktop's application, starts programs, and finds the
 * user's folders. Opening and starting each go through one replaceable function held in a static;
 * SetOpener and SetStarter swap it and hand back the previous one, which the recording classes put
 * back when destroyed. OpenTarget sorts a text into address or file and passes it to OpenUrl or
 * OpenDocument, and both end in the current opener, DesktopOpen by default. Strings are UTF-8
 * outside and become QString at the Qt calls.
 */
#include "platform/shell/shell.h"

#include <unistd.h>

#include <cerrno>

#include <filesystem>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QStandardPaths>
#include <QTimer>

namespace shell {

namespace {

// Returns the slot itself so that SetOpener can replace its content. Being a local static, it is
// set up on first use and does not depend on the order in which other statics are initialised.
topener& CurrentOpener()
{
    static topener opener = DesktopOpen;
    return opener;
}

bool Open(const QUrl& url)
{
    const topener& o = CurrentOpener();
    return o ? o(url) : DesktopOpen(url);
}

std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool RealStart(const tstartedprogram& p)
{
    if (p.program.empty()) return false;
    QStringList arguments;
    for (const std::string& a : p.arguments) arguments << FromUtf8(a);
    // The program runs detached and can outlive this one, so true means it started, not that it
    // succeeded. Arguments go over as a list, so spaces in them need no quoting.
    return QProcess::startDetached(FromUtf8(p.program), arguments, FromUtf8(p.folder));
}

tstarterfunction& CurrentStarter()
{
    static tstarterfunction starter = RealStart;
    return starter;
}

}  // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder)
{
    const tstartedprogram p{program, arguments, folder};
    const tstarterfunction& s = CurrentStarter();
    return s ? s(p) : RealStart(p);
}

tstarterfunction SetStarter(tstarterfunction starter)
{
    // The move leaves the slot in an unspecified state, so it has to be assigned again at once. An
    // empty starter stands for the real one.
    tstarterfunction previous = std::move(CurrentStarter());
    CurrentStarter() = starter ? std::move(starter) : tstarterfunction(RealStart);
    return previous;
}

trecordingstarter::trecordingstarter()
{
    // The stored function holds this, so the recorder must stay where it is while installed, and
    // its destructor has to take the function out. Nested recorders must end in reverse order, or
    // an older function comes back too early.
    previous_ = SetStarter([this](const tstartedprogram& p) {
        started_.push_back(p);
        return result_;
    });
}

trecordingstarter::~trecordingstarter()
{
    SetStarter(std::move(previous_));
}

bool DesktopOpen(const QUrl& url)
{
    // The desktop's own service reports success as soon as xdg-open has started, also when no
    // application takes the address. xdg-open tells by its exit status, and a failure comes within
    // moments; an application that took the address keeps it running or ends it well.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    bool ended = false;
    // Writes to a local of this call through a reference, so this handler must not remain
    // connected once the function returns.
    QObject::connect(process, &QProcess::finished, process, [process, &ended] {
        ended = true;
        process->deleteLater();
    });
    process->start();
    // Without a start there is no finished signal to free the process, so it is deleted here.
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    // Waiting without the user's input: the windows keep painting, nothing is clicked meanwhile.
    QEventLoop wait;
    // Limits the wait to 1.5 seconds when the process keeps running; the connection below ends it
    // sooner when the process finishes.
    QTimer::singleShot(1500, &wait, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // The first handler refers to ended, which is gone after the return, so the finished
    // connections are removed and replaced by one that only frees the process.
    if (!ended) {
        // Still running: the application has the address. It goes on without us.
        QObject::disconnect(process, &QProcess::finished, nullptr, nullptr);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

topener SetOpener(topener opener)
{
    topener previous = std::move(CurrentOpener());
    CurrentOpener() = opener ? std::move(opener) : topener(DesktopOpen);
    return previous;
}

bool OpenUrl(const std::string& address)
{
    const QString text = QString::fromUtf8(address.data(), qsizetype(address.size())).trimmed();
    if (text.isEmpty()) return false;
    QUrl url(text, QUrl::TolerantMode);
    // A bare host name has no scheme and is parsed again as an http address.
    if (url.scheme().isEmpty()) url = QUrl("http://" + text, QUrl::TolerantMode);
    if (!url.isValid()) return false;
    return Open(url);
}

bool OpenDocument(const std::string& path)
{
    const QString p = QString::fromUtf8(path.data(), qsizetype(path.size()));
    // A missing file is refused here, before the opener is called.
    if (p.isEmpty() || !QFileInfo::exists(p)) return false;
    return Open(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()));
}

bool OpenTarget(const std::string& target)
{
    const QString t = QString::fromUtf8(target.data(), qsizetype(target.size())).trimmed();
    const QUrl url(t, QUrl::StrictMode);
    // "C:..." style names and plain paths are files; a scheme of two letters or more is an address.
    if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile()) return OpenUrl(target);
    // A file address is turned back into a path, with %20 becoming a space, so that OpenDocument
    // can test whether it exists.
    if (url.isLocalFile()) return OpenDocument(Utf8(url.toLocalFile()));
    return OpenDocument(target);
}

trecordingopener::trecordingopener()
{
    previous_ = SetOpener([this](const QUrl& url) {
        opened_.push_back(url);
        return result_;
    });
}

trecordingopener::~trecordingopener()
{
    SetOpener(std::move(previous_));
}

std::string SpecialFolder(tfolder kind)
{
    // The home folder also serves for a value that matches no case, and again below when Qt knows
    // no location.
    QStandardPaths::StandardLocation loc = QStandardPaths::HomeLocation;
    switch (kind) {
        case tfolder::Home: loc = QStandardPaths::HomeLocation; break;
        case tfolder::Documents: loc = QStandardPaths::DocumentsLocation; break;
        case tfolder::Desktop: loc = QStandardPaths::DesktopLocation; break;
        case tfolder::Pictures: loc = QStandardPaths::PicturesLocation; break;
        case tfolder::Downloads: loc = QStandardPaths::DownloadLocation; break;
        case tfolder::AppData: loc = QStandardPaths::AppDataLocation; break;
        case tfolder::AppConfig: loc = QStandardPaths::AppConfigLocation; break;
        case tfolder::Cache: loc = QStandardPaths::CacheLocation; break;
        case tfolder::Temp: loc = QStandardPaths::TempLocation; break;
    }
    QString path = QStandardPaths::writableLocation(loc);
    if (path.isEmpty()) path = QDir::homePath();
    return Utf8(QDir::cleanPath(path));
}

std::string OutputDocumentsFolder()
{
    const std::string docs = SpecialFolder(tfolder::Documents);
    const QString path = QString::fromUtf8(docs.data(), qsizetype(docs.size()));
    // mkpath creates the folder when needed and also succeeds when it is already there. If it
    // can't be made, the home folder is returned.
    if (QDir().mkpath(path) && QFileInfo(path).isDir()) return docs;
    return SpecialFolder(tfolder::Home);
}

std::string UserFilesFolder(const std::string& programFolder)
{
    // Only a folder that is there and refuses the user counts: any other answer keeps the folder.
    if (programFolder.empty() || ::access(programFolder.c_str(), W_OK) == 0 || (errno != EACCES && errno != EROFS))
        return programFolder;
    std::string folder = OutputDocumentsFolder();
    // Keeps the caller's form: "/opt/app/" gives a folder ending in "/", "/opt/app" one as it
    // came.
    if (programFolder.back() == '/' && (folder.empty() || folder.back() != '/')) folder += '/';
    return folder;
}

std::string ProgramFolder()
{
    // applicationDirPath needs an application object; before there is one, the current folder is
    // used.
    if (QCoreApplication::instance()) return Utf8(QCoreApplication::applicationDirPath());
    return Utf8(QDir::currentPath());
}

std::string RunningProgramPath()
{
    std::error_code ec;
    // On Linux this link names the running executable. The error code form makes a failed read
    // return an empty string instead of throwing.
    const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

}  // namespace shell
