// What Tabulon's and Curvello's settings windows share. Each window is built from a table of its
// own (its pages, groups and one row a control); this base gives the frame those tables fill (a
// menu bar, pages of three columns of groups, the row of OK, Cancel and Help), the controls that
// show one profile key each, the change mark their edits set, and the dialogs the window opens,
// which a test replaces to answer them.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPixmap;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace common {

// The file and folder choosers of a settings window. Names are UTF-8 paths; filters are
// "description|pattern" texts.
struct tsettingsfiledialogs {
    std::function<bool(QWidget* parent, const std::string& filter, const std::string& ext, std::string& name)> OpenFile;
    std::function<bool(QWidget* parent, const std::string& filter, const std::string& ext, std::string& name)> SaveFile;
    std::function<bool(QWidget* parent, std::string& folder)> ChooseFolder;
};

// The platform's open and save dialogs, and Qt's own folder chooser, which offers a new folder
// after asking for its name.
void UseStandardFileDialogs(tsettingsfiledialogs& dialogs);

// All the dialogs a settings window opens. The password check asks of what its program keeps the
// password in (PasswordSource): the list itself, or its verifier.
template <class PasswordSource>
struct tsettingsdialogs : tsettingsfiledialogs {
    // Asks for the password until it is right; false on cancel.
    std::function<bool(const PasswordSource& source, QWidget* parent)> AskPassword;
    // Asks for a new password typed twice; false on cancel.
    std::function<bool(std::string& password, QWidget* parent)> AskNewPassword;
};

// The list a settings window edits, made ready: created when there is none, given a default
// profile when it has none, and with a current profile of its own (the first when the current
// one is none of its profiles).
template <class List, class Profile, class MakeDefault>
void MakeEditable(std::unique_ptr<List>& list, Profile*& current, MakeDefault makeDefault)
{
    if (!list) list = List::Create();
    if (list->Count() == 0) list->Add(makeDefault());
    if (!current || list->IndexOf(current) < 0) current = &list->Items(0);
}

class tsettingswindow : public QDialog {
    Q_OBJECT

public:
    ~tsettingswindow() override;

    // The change mark cleared, the edited profile taken and shown; once a run of the window.
    virtual void Activate() = 0;
    // The caption: "Settings  " and the file-name part of the settings file the window saves to.
    virtual void toonnaam() = 0;
    // The commands of the menus and the buttons, each program's own but for "Main menu", which
    // closes the window with OK without making the edited profile current. A window without
    // "New" shows it disabled.
    virtual void NewClick() {}
    virtual void OpenClick() = 0;
    virtual bool SaveClick() = 0;
    virtual bool SaveAsClick() = 0;
    virtual void PasswordClick() = 0;
    void MainMenuClick();
    virtual void OKClick() = 0;
    virtual void HelpClick() = 0;

    bool changed = false;

    // The control of a table row, by its object name; nullptr for a name no row has.
    QWidget* Control(const std::string& name) const;
    QTabWidget* PageControl1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    // The window, maximised, with its pages control; the program's Build adds the rest.
    tsettingswindow(const char* objectName, QWidget* parent);

    // The menu bar above the pages: "File" with New, Open, Save, Save As, a line and Main menu,
    // and "Password" with its command. The object names and captions are the program's, in
    // that order.
    struct tmenuitem {
        const char* name;
        const char* caption;
    };
    void AddMenus(const char* barName, std::span<const tmenuitem, 6> items, bool withNew);

    // A page of tabs (its object name "Page " and name) with three columns for groups.
    using tcolumns = std::vector<QVBoxLayout*>;
    tcolumns AddPage(QTabWidget* tabs, const std::string& name, const QString& title);
    // A group in a column: a titled frame, or without a title a bare area; its controls stand
    // in a grid of a caption column and a field column.
    void AddGroup(const tcolumns& columns, int column, const char* name, const char* title, bool hidden = false);
    QWidget* GroupBox(const std::string& name) const { return groups_.at(name).box; }
    QGridLayout* GroupGrid(const std::string& name) const { return groups_.at(name).grid; }

    // The controls; their edits set the change mark unless the window is filling them.
    QCheckBox* NewCheck(const char* caption, QWidget* parent);
    QRadioButton* NewRadio(const char* caption, QWidget* parent);
    QSpinBox* NewSpin(int min, int max, QWidget* parent);
    QLineEdit* NewLine(int minimumWidth, QWidget* parent);  // 0: the style's width
    QPlainTextEdit* NewMemo(const char* text, QWidget* parent);
    // The exclusive group of the radio buttons that show one key (by the program's id for it).
    void JoinRadioGroup(const std::string& id, QRadioButton* radio, QWidget* parent);
    // A picture beside a radio button (object name "Picture" and the button's), which picks the
    // button when clicked.
    QLabel* AddPicture(QGridLayout* grid, int line, QRadioButton* radio, const char* name, const QPixmap& picture,
                       QWidget* parent);
    // A field with something beside it on the right (a "Browse" button, a unit).
    QWidget* FieldBeside(QWidget* control, QWidget* beside, QWidget* parent);
    // The "Browse" button of a field (object name "Browse" and the field's).
    QPushButton* NewBrowseButton(const char* name, std::function<void()> command, QWidget* parent);
    // A field in its line of the grid, after its caption (object name "Label" and the field's).
    void AddCaptioned(QGridLayout* grid, int line, const char* caption, const char* name, QWidget* control,
                      QWidget* field);
    // A folder chooser or an open dialog for a path field; the field gets the choice. A chosen
    // file sets the change mark even when it is the name the field had.
    void BrowseInto(QLineEdit* field, bool folder, const tsettingsfiledialogs& dialogs, const std::string& filter,
                    const std::string& ext);

    // The row of buttons under the pages, in the program's order, and the first page shown.
    enum class tbuttonorder { HelpCancelOK, CancelHelpOK };
    void FinishWindow(tbuttonorder order);

    // Walks the rows of a table that show a profile key, with their controls: to fill them (their
    // edits then leave the change mark as it is) or to take their values back.
    template <class Row, class Show>
    void FillRows(std::span<const Row> rows, Show show)
    {
        filling_ = true;
        for (const Row& row : rows)
            if (row.key) show(row, Control(row.name));
        filling_ = false;
    }
    template <class Row, class Take>
    void TakeRows(std::span<const Row> rows, Take take) const
    {
        for (const Row& row : rows)
            if (row.key) take(row, Control(row.name));
    }

    // "Password": a new password typed twice becomes the list's (an empty one removes it), and the
    // window is changed; nothing on cancel.
    template <class List>
    void ChangePassword(List* list, const std::function<bool(std::string& password, QWidget* parent)>& ask)
    {
        if (!list) return;
        std::string password;
        if (!ask(password, this)) return;
        list->SetPassword(password);
        changed = true;
    }

    // The caption for the settings file the window saves to (a path or a web address).
    void ShowFileName(const std::string& fileName);
    // "Save As": asks for a settings file name (offering proposed) and saves under it. The window
    // keeps fileName, the name it saves to, and its caption only with a save that succeeded: a
    // file that could not be written leaves it on the file it had.
    bool SaveUnderNewName(std::string& fileName, std::string proposed, const tsettingsfiledialogs& dialogs,
                          const std::function<bool()>& save);

    // The answer to the question on closing with OK after a change (a message-box result): true
    // when the window may close, after a save for yes; a save that did not happen (no name
    // chosen, or a file that could not be written) keeps it open, and so does cancel.
    bool MayCloseAfter(int answer);

    void Changed();
    void showEvent(QShowEvent* e) override;
    // What a program does when the window shows, before the first activation.
    virtual void Shown() {}

    bool filling_ = false;
    bool activated_ = false;
    std::map<std::string, QWidget*> controls_;

private:
    struct tgroup {
        QWidget* box;
        QGridLayout* grid;
    };
    QVBoxLayout* layout_ = nullptr;
    std::vector<tcolumns> pages_;
    std::map<std::string, tgroup> groups_;
    std::map<std::string, QButtonGroup*> radios_;
};

}  // namespace common
