// The open and save dialogs of the programs, and the file-name edit: a text field with a browse
// button that opens such a dialog. Filters come in the "description|pattern|description|pattern"
// form the windows are designed with; names and folders are UTF-8 paths.
#pragma once

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QToolButton;

namespace widgets {

// Description / pattern pairs from the "description|pattern|..." form; a description without
// its pattern at the end is dropped.
std::vector<std::pair<std::string, std::string>> ParseFilterText(const std::string& text);
// The Qt filter texts of the pairs, in order ("Text file (*.TXT)"); a description that already
// ends in its own pattern is taken as it is.
std::vector<std::string> QtFilterTexts(const std::vector<std::pair<std::string, std::string>>& filter);

// One open or save dialog. FilterIndex counts from 1.
class tfiledialog {
public:
    enum tkind { Open, Save };
    explicit tfiledialog(tkind kind, std::string defaultExt = {}) : Kind(kind), DefaultExt(std::move(defaultExt)) {}

    tkind Kind;
    std::string DefaultExt;  // without the point; added to a chosen name without an extension
    std::vector<std::pair<std::string, std::string>> Filter;
    int FilterIndex = 1;
    std::string InitialDir;
    std::string FileName;
    std::string Title;
    bool ConfirmOverwrite = true;  // a save dialog asks before an existing file is chosen

    void SetFilterText(const std::string& text) { Filter = ParseFilterText(text); }
    // Shows the dialog modally (an open dialog wants an existing file); on OK FileName and
    // FilterIndex hold the choice and the result is true. The file dialog's object name is
    // "FileDialog".
    bool Execute(QWidget* parent = nullptr);
    std::vector<std::string> QtFilters() const { return QtFilterTexts(Filter); }
};

// The name with its extension (from the last point after the last separator) replaced by ext
// (".JPG"); added when it has none.
std::string ChangeFileExt(const std::string& name, const std::string& ext);

// A file name typed or chosen: the field "Edit" and the browse button "Browse" ("..."), which
// opens the dialog on the field's name with the edit's filter and default extension and puts the
// chosen name in the field.
class tfilenameedit : public QWidget {
    Q_OBJECT
public:
    explicit tfilenameedit(QWidget* parent = nullptr, tfiledialog::tkind kind = tfiledialog::Open);

    std::string FileName() const;  // UTF-8, as the field holds it (blanks at the ends dropped)
    void SetFileName(const std::string& name);
    void SetFilter(const std::string& text) { dialog_.SetFilterText(text); }
    void SetDefaultExt(const std::string& ext) { dialog_.DefaultExt = ext; }
    void SetDialogTitle(const std::string& title) { dialog_.Title = title; }
    tfiledialog& Dialog() { return dialog_; }
    QLineEdit* Edit() const { return edit_; }
    QToolButton* BrowseButton() const { return browse_; }
    // The browse button's work; true when a name was chosen.
    bool Browse();

signals:
    void fileNameChanged(const QString& name);

private:
    tfiledialog dialog_;
    QLineEdit* edit_;
    QToolButton* browse_;
};

}  // namespace widgets
