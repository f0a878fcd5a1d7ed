// The desktop's side of the programs: open a web page or a document in the application the
// desktop chooses for it, and the special folders of the user.
//
// Opening goes through one replaceable opener (the desktop's, by default), so that tests and
// tools record what would be opened instead of starting a browser.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QUrl>

namespace shell {

// Opens the address; true when the desktop accepted it.
using topener = std::function<bool(const QUrl&)>;

// The desktop's own opener (xdg-open, else QDesktopServices): false also when no application
// took the address (no web browser, no application for the document's type).
bool DesktopOpen(const QUrl& url);
// Replaces the opener and returns the one it replaces; an empty opener restores the desktop's.
topener SetOpener(topener opener);

// A web page (http, https, mailto ...) in the browser. A text without a scheme is taken as a
// web address ("example.org/x" opens "http://example.org/x"). False for an empty text.
bool OpenUrl(const std::string& address);
// A local document (UTF-8 path) in the application the desktop has for its type. False when the
// file does not exist.
bool OpenDocument(const std::string& path);
// A web address or a local path, whichever the text is.
bool OpenTarget(const std::string& target);

// Keeps the openings instead of passing them on, as long as it lives (tests).
class trecordingopener {
public:
    trecordingopener();
    ~trecordingopener();
    trecordingopener(const trecordingopener&) = delete;
    trecordingopener& operator=(const trecordingopener&) = delete;
    const std::vector<QUrl>& Opened() const { return opened_; }
    // The answer given to every opening (true by default).
    void SetResult(bool ok) { result_ = ok; }

private:
    std::vector<QUrl> opened_;
    bool result_ = true;
    topener previous_;
};

// Starts a program detached from this one with the argument list as it is (each entry one
// argument, never through a shell) in the given working folder (UTF-8; empty: the current one).
// True when the program was started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder);

// One program start, as the recording starter keeps it.
struct tstartedprogram {
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
    bool operator==(const tstartedprogram&) const = default;
};
using tstarterfunction = std::function<bool(const tstartedprogram&)>;
// Replaces the starter (the detached process start, by default) and returns the previous one;
// an empty starter restores the real one.
tstarterfunction SetStarter(tstarterfunction starter);

// Keeps the starts instead of starting anything, as long as it lives (tests).
class trecordingstarter {
public:
    trecordingstarter();
    ~trecordingstarter();
    trecordingstarter(const trecordingstarter&) = delete;
    trecordingstarter& operator=(const trecordingstarter&) = delete;
    const std::vector<tstartedprogram>& Started() const { return started_; }
    void SetResult(bool ok) { result_ = ok; }

private:
    std::vector<tstartedprogram> started_;
    bool result_ = true;
    tstarterfunction previous_;
};

enum class tfolder { Home, Documents, Desktop, Pictures, Downloads, AppData, AppConfig, Cache, Temp };
// The folder as a UTF-8 path without a trailing separator; the home folder when the desktop
// names none of that kind.
std::string SpecialFolder(tfolder kind);
// The folder output and printed files are written to: the documents folder, made when it is
// missing, or the home folder when it cannot be made.
std::string OutputDocumentsFolder();
// Where the user's own files start when the program's folder is meant: that folder when the
// program may write in it (a copy of the programs in a folder of their own), else the documents
// folder as OutputDocumentsFolder gives it (an install in a system folder, there but refusing the
// user's writes; a folder that is not there stays as given). A trailing "/" of the
// folder given is kept on the folder returned.
std::string UserFilesFolder(const std::string& programFolder);
// The folder of the running program.
std::string ProgramFolder();
// The full path of the running program file (/proc/self/exe); empty when it cannot be found.
std::string RunningProgramPath();

}  // namespace shell
