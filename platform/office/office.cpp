/*
 * Finds out whether the desktop has an application for a MIME type, and names and opens output
 * documents. The question goes to a replaceable check if one is set; otherwise xdg-mime is asked
 * first, and the freedesktop list files are read only when it gives no name. An output folder set
 * by the program wins over the one from the shell module. Both settings live in function statics
 * without a lock, so they must not be changed while another thread uses them.
 */
#include "platform/office/office.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include "platform/shell/shell.h"

namespace office {

namespace {

// Built on the first call, so it can be used at any point of the program's start. While it is
// empty, the real desktop is asked.
tapplicationcheck& Check()
{
    static tapplicationcheck check;
    return check;
}

// Empty means that no folder was set and the shell's choice applies.
std::string& Folder()
{
    static std::string folder;
    return folder;
}

// The folders of a freedesktop search path: the user's own first, then the system's.
std::vector<std::string> SearchPath(const char* homevar, const QString& homedefault, const char* dirsvar,
                                    const QString& dirsdefault)
{
    std::vector<std::string> out;
    // A variable that is set but empty counts as unset. With neither data variable set and the
    // home folder /home/u, the result is /home/u/.local/share, /usr/local/share, /usr/share, in
    // that order.
    QString home = qEnvironmentVariable(homevar);
    if (home.isEmpty()) home = QDir::homePath() + "/" + homedefault;
    out.push_back(home.toStdString());
    QString dirs = qEnvironmentVariable(dirsvar);
    if (dirs.isEmpty()) dirs = dirsdefault;
    for (const QString& d : dirs.split(':', Qt::SkipEmptyParts)) out.push_back(d.toStdString());
    return out;
}

// "a.desktop;b.desktop;" as its entries.
QStringList Entries(const QString& value)
{
    QStringList out;
    for (const QString& e : value.split(';', Qt::SkipEmptyParts)) out << e.trimmed();
    return out;
}

// Lines "key=value" of the given sections of an ini-like list file; every section when none is
// given.
void ReadListFile(const QString& path, const QStringList& sections,
                  const std::function<void(const QString& section, const QString& key, const QString& value)>& take)
{
    QFile f(path);
    // A file that is missing or cannot be read counts as one without entries; take is then never
    // called.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&f);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // "[MIME Cache]" has 12 characters, so mid(1, 10) drops just the brackets.
            section = line.mid(1, line.size() - 2);
            continue;
        }
        if (!sections.isEmpty() && !sections.contains(section)) continue;
        const qsizetype eq = line.indexOf('=');
        // Skips lines without "=" (-1) and with an empty key (0). Only the first "=" splits, so a
        // value may hold more of them.
        if (eq <= 0) continue;
        take(section, line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
}

bool DesktopFileExists(const QString& id, const std::vector<std::string>& datafolders)
{
    for (const std::string& d : datafolders)
        if (QFileInfo::exists(QString::fromStdString(d) + "/applications/" + id)) return true;
    return false;
}

// xdg-mime's answer for the default application; empty when it is not installed or names none.
QString XdgMimeDefault(const QString& mimetype)
{
    const QString program = QStandardPaths::findExecutable("xdg-mime");
    if (program.isEmpty()) return QString();
    QProcess p;
    // The arguments go as a list and not through a shell, so nothing in the MIME type is
    // interpreted as a command.
    p.start(program, {"query", "default", mimetype});
    // False on a time-out and also when the program did not start. The caller is blocked for up to
    // five seconds, plus one more for the killed process to end.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    // The exit code means something only after a normal exit, so the exit status is tested first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace

// Reads the mimeapps.list files first, then the cache and desktop files of each data folder. The
// order of the folders matters: a removed association is skipped in whatever is read after it, so
// a removal in the user's own file, which comes first, hides the system's entries.
bool DesktopListsApplication(const std::string& mimetype, const std::vector<std::string>& datafolders,
                             const std::vector<std::string>& configfolders)
{
    const QString mime = QString::fromStdString(mimetype);
    QStringList removed;
    QStringList listed;
    auto readMimeApps = [&](const QString& path) {
        ReadListFile(path, {"Default Applications", "Added Associations", "Removed Associations"},
                     [&](const QString& section, const QString& key, const QString& value) {
                         if (key != mime) return;
                         for (const QString& e : Entries(value)) {
                             if (section == "Removed Associations")
                                 removed << e;
                             else if (!removed.contains(e) && DesktopFileExists(e, datafolders))
                                 listed << e;
                         }
                     });
    };
    for (const std::string& c : configfolders) readMimeApps(QString::fromStdString(c) + "/mimeapps.list");
    for (const std::string& d : datafolders) readMimeApps(QString::fromStdString(d) + "/applications/mimeapps.list");
    if (!listed.isEmpty()) return true;

    for (const std::string& d : datafolders) {
        const QString apps = QString::fromStdString(d) + "/applications";
        bool found = false;
        ReadListFile(apps + "/mimeinfo.cache", {"MIME Cache"}, [&](const QString&, const QString& key, const QString& value) {
            if (key != mime) return;
            for (const QString& e : Entries(value))
                if (!removed.contains(e) && QFileInfo::exists(apps + "/" + e)) found = true;
        });
        if (found) return true;
        const QDir dir(apps);
        // Reached when the folder's cache gave no match, for instance because there is no cache:
        // each desktop file is then asked for its own MimeType list. Subfolders are not searched.
        for (const QString& name : dir.entryList({"*.desktop"}, QDir::Files)) {
            if (removed.contains(name)) continue;
            ReadListFile(dir.filePath(name), {"Desktop Entry"}, [&](const QString&, const QString& key, const QString& value) {
                if (key == "MimeType" && Entries(value).contains(mime)) found = true;
            });
            if (found) return true;
        }
    }
    return false;
}

bool HasApplicationFor(const std::string& mimetype)
{
    // A check that is set decides alone: its false is final, and the desktop is not asked.
    if (Check()) return Check()(mimetype);
    if (!XdgMimeDefault(QString::fromStdString(mimetype)).isEmpty()) return true;
    return DesktopListsApplication(mimetype, SearchPath("XDG_DATA_HOME", ".local/share", "XDG_DATA_DIRS", "/usr/local/share:/usr/share"),
                                   SearchPath("XDG_CONFIG_HOME", ".config", "XDG_CONFIG_DIRS", "/etc/xdg"));
}

tapplicationcheck SetApplicationCheck(tapplicationcheck check)
{
    // Hands the old check back, so that a caller can replace it for a while and restore it with a
    // second call.
    tapplicationcheck old = std::move(Check());
    Check() = std::move(check);
    return old;
}

void SetOutputFolder(const std::string& folder)
{
    Folder() = folder;
}

std::string OutputFolder()
{
    if (!Folder().empty()) return Folder();
    return shell::OutputDocumentsFolder();
}

std::string FreeOutputFileName(const std::string& kind, const std::string& extension)
{
    const QDir dir(QString::fromStdString(OutputFolder()));
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty()) program = "output";
    // Counts from 1 on each call and takes the first name not in use: with "output Report 1.pdf"
    // present, kind "Report" and extension "pdf" give "output Report 2.pdf". The extension is
    // passed without its dot. The file is not created here, so a second call before it is written
    // returns the same name.
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(QString("%1 %2 %3.%4")
                                              .arg(program, QString::fromStdString(kind))
                                              .arg(n)
                                              .arg(QString::fromStdString(extension)));
        if (!QFileInfo::exists(path)) return path.toStdString();
    }
}

bool OpenInDesktop(const std::string& path)
{
    return shell::OpenDocument(path);
}

}  // namespace office
