// The "Busy with printing" window every printing routine shows while it prints, with its button
// that aborts the job, and the check that comes before any printing.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

class QPushButton;
namespace print {
class tprintjob;
}

namespace stats {

// True when the active settings profile allows printing; otherwise shows the warning
// "Printing not allowed" with an OK button and gives false. Every printing path asks first.
bool PrintingAllowed();

class TAbortForm : public QDialog {
    Q_OBJECT

public:
    explicit TAbortForm(QWidget* parent = nullptr);

    // Shown modelessly for the job until Finish.
    void Start(print::tprintjob& job);
    void Finish();
    // Aborts the running job at the printer and closes the window.
    void Button1Click();

    QPushButton* Button1;

private:
    print::tprintjob* job_ = nullptr;
};

// The shared window, made by the start-up (toutputforms); null before.
extern TAbortForm* AbortForm;

// The window shown for a job while this lives: the shared one, or one of its own when none was
// made. Continue() lets the window handle its button and says whether printing goes on.
class tbusyprinting {
public:
    explicit tbusyprinting(print::tprintjob& job);
    ~tbusyprinting();
    tbusyprinting(const tbusyprinting&) = delete;
    tbusyprinting& operator=(const tbusyprinting&) = delete;
    bool Continue();

private:
    print::tprintjob& job_;
    TAbortForm* form_;
    bool own_ = false;
};

// The job of every printing routine: refused when printing is not allowed; otherwise the pages
// are drawn on a job on the process-wide printer with the busy window shown, and a printer that
// cannot start is reported.
void PrintWithBusyWindow(const std::string& title, const std::function<void(print::tprintjob&, tbusyprinting&)>& pages);

// The shape of the small progress windows: a caption and one button (objectName "Button1").
QPushButton* MakeOneButtonWindow(QDialog& window, const char* name, const char* caption, const char* button);

}  // namespace stats
