// Tsteppingform: the shell of the differential-equation windows (modules 2008, 2010, 2015), which
// compute a solution step by step under the run bar. It builds what they share: the menu bar with
// the "File" menu (Open, Save, Save As, Print, Main menu) and a help menu, the title panel with
// the seven run buttons, the assignment, Help and Main-menu buttons, the run bar that calls the
// window's start, step and stop, Clipboard and Print of the window's picture, and the closing of
// a run when the window loses the focus. A window adds its own buttons, menus and panes between
// these calls and implements the pure virtual commands:
//
//   Tmyform::Tmyform(QWidget* parent) : Tsteppingform(parent, "myform", "Title", HelpContext) {
//       AddFileMenu();  ...its menus...;  AddHelpMenu("Help");
//       BitBtn7 = AddButton("BitBtn7", "Clipboard", "Clipboard");  ...;  AddRunButtons();  ...;
//       AddClosingButtons("BitBtn5", "BitBtn8");
//       ...its panes...
//       MakeRunBar(common::MyRunProfile());
//       WireCommands(BitBtn7, BitBtn6);
//   }
#pragma once

#include <QString>
#include <string>
#include <functional>
#include <memory>

#include "common/frame/overlaypaintbox.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"

class QAction;
class QBoxLayout;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QToolButton;
class QVBoxLayout;

namespace common {
class SimulationRunBar;
class ttitlepanel;
}  // namespace common

namespace graphing {

class Tformule;
class tfunctie;

// A view's paint box, handing the mouse and its resizes to the window.
class tdvbox : public common::toverlaypaintbox {
    Q_OBJECT
public:
    using common::toverlaypaintbox::toverlaypaintbox;
    std::function<void(QMouseEvent*)> down, moved, up;
    std::function<void()> resized;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// The program's current model of a kind, made when there is none.
template <class M>
M& CurrentModel(std::unique_ptr<M>& slot) {
    if (!slot) slot = M::Create();
    return *slot;
}

// A warning with an OK button.
void WarnOK(const std::string& text);

// Shows a copy of f behind the fraction numerator over denominator and " = " (dy over dx, dx
// over dt), laid out again.
void ShowWithFraction(Tformule& display, const tfunctie& f, const std::string& numerator,
                      const std::string& denominator);

class Tsteppingform : public common::TshoweditForm {
    Q_OBJECT
public:
    ~Tsteppingform() override;

    // The run in progress is ended (Stop).
    void StopRun();
    common::SimulationRunBar& Run() { return *run_; }
    void prepform();

    // The window's own run and commands.
    virtual bool startoplossen() = 0;
    virtual void volgendestap() = 0;
    virtual void sluitenoplossen() = 0;
    virtual void OpenClick() = 0;
    virtual void geefcaption() = 0;
    // Save writes the current document to its path (Save As when it has none); both say
    // "saved on disk" only once the file is written, and a failure warns with the name.
    void SaveClick();
    void SaveAsClick();
    // What Clipboard and Print take.
    virtual QImage Screen() const = 0;
    virtual void rebuildscherm() = 0;

    // Set once the window is prepared: resizes and shows rebuild the picture only then.
    bool klaar = false;

    // ---- controls of the shell
    QVBoxLayout* outer;
    QMenuBar* menubar;
    common::ttitlepanel* title;
    QMenu *FileMenu = nullptr, *HelpMenu = nullptr;
    QAction *Open1 = nullptr, *Save1 = nullptr, *SaveAs1 = nullptr, *Print1 = nullptr, *MainMenu1 = nullptr,
            *Help1 = nullptr;
    QToolButton *Startbutton = nullptr, *onderbrbutton = nullptr, *doorgaanbutton = nullptr,
                *SpeedButton0 = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *Stopbutton = nullptr,
                *editorbutton = nullptr;

protected:
    Tsteppingform(QWidget* parent, const char* objectname, const QString& caption, int helpcontext,
                  tdvdocument document);
    // What the model takes from the window before it is written.
    virtual void BeforeSave() {}

    QAction* AddAction(QMenu* menu, const char* name, const char* text);
    QToolButton* AddButton(const char* name, const char* text, const char* hint);
    // "File": "&Open", "Save", "Save &As...", separator, "&Print", separator, "Main menu".
    void AddFileMenu();
    // The help menu under its title with "&Help".
    void AddHelpMenu(const char* menutitle);
    // Start, Interrupt, continue, Step, Normal, Fast, Stop.
    void AddRunButtons();
    // The assignment button, then Help and Main menu under the window's names; returns them.
    std::pair<QToolButton*, QToolButton*> AddClosingButtons(const char* helpname, const char* mainname);
    // A formula display on the side panel's layout, left aligned, its double-clicks seen by the
    // window's event filter.
    Tformule* AddFormulaDisplay(QWidget* panel, QBoxLayout* layout, const char* name);
    // The run bar on the window's start, step and stop; `changed` follows every change the bar
    // shows.
    void MakeRunBar(common::trunprofile profile, std::function<void()> changed = {});
    // Clipboard and Printer (shown only when the profile allows printing), Print, the file
    // commands (of a window that has its "File" menu), Help and Main menu.
    void WireCommands(QToolButton* clipboard, QToolButton* printer);

    // Leaving the window ends a run when set.
    bool stoprunonleave = false;

    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool SaveDocument() override;

    std::unique_ptr<common::SimulationRunBar> run_;

private:
    // A heading and a tool bar too wide for one row: the bar goes to a row of its own below
    // the heading, so that the heading stands whole; back when the row has room again.
    void FitTitleRow();
    bool titlesplit_ = false;
    int helpcontext_;
    tdvdocument document_;
    bool Write(const std::string& name);
    bool SaveAs();
    QToolButton *helpbutton_ = nullptr, *mainmenubutton_ = nullptr;
};

}  // namespace graphing
