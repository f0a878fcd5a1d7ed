// The keys beside a formula editor: each types its text into the editor or applies an editor
// command, and hands the focus back to the editor. The formula dialogs have them on one key
// pad, with the template paste.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <span>
#include <string>

class QComboBox;
class QListWidget;
class QPushButton;

namespace common::numberedit {
class TFunDesc;
}

namespace graphing {

class Tformule;
using common::numberedit::TFunDesc;

struct tformulakey {
    const char* name;     // object name
    const char* caption;  // what the key shows
    const char* text;     // typed; none: the command is applied
    int command;
    const char* hint;
};

// A key on the parent at the rectangle, acting on the editor the function gives (asked at every
// press, so that a dialog may replace its editor's formula).
QPushButton* MakeFormulaKey(QWidget* parent, std::function<Tformule*()> editor, const tformulakey& key,
                            const QRect& geometry);

// The key pad of the formula dialog of the graphs and of the definition dialogs of the stepping
// windows: keys in cells of one size with a gap between them, the pad as large as its keys, and
// the template paste: a chooser of templates with its "Paste" button. Chooser and button stand
// apart from the keys in every dialog, so the pad places them on its own parent at the
// rectangles the dialog gives; the pad still owns what they do.
class tformulakeypad : public QWidget {
public:
    // Cells keywidth x keyheight, `gap` pixels apart (`rowgap` between rows when given).
    tformulakeypad(QWidget* parent, std::function<Tformule*()> editor, int keywidth, int keyheight, int gap,
                   int rowgap = -1);

    // The keys in rows of `columns`, from the first cell of the first free row.
    void AddRows(std::span<const tformulakey> keys, int columns);
    QPushButton* AddKey(const tformulakey& key, int column, int row);
    // A key that types what `text` gives at the press: a variable whose name may change while
    // the dialog is open (its caption is the dialog's to set).
    QPushButton* AddTextKey(const char* name, const QString& caption, std::function<std::string()> text, int column,
                            int row);
    // A key of the dialog's own action in a cell.
    QPushButton* AddButton(const char* name, const QString& caption, int column, int row);
    QRect Cell(int column, int row) const;

    // Template paste from a list (the graphs' dialog): an entry that carries a name-table entry
    // (AddTemplateEntry) types that entry's template, any other entry its own text; a double
    // click pastes too.
    QListWidget* AddTemplateList(const QRect& list, const QRect& button, const char* listname,
                                 const char* buttonname);
    static void AddTemplateEntry(QListWidget* list, const TFunDesc& entry);
    // Template paste from a sorted drop-down headed "Functions" (the stepping windows' dialogs):
    // the template's name is typed, then the parentheses; a template of several arguments also
    // gets its argument places and separators inside. "Paste" is enabled while a template is
    // chosen.
    QComboBox* AddTemplateDropDown(const QRect& box, const QRect& button, const char* boxname,
                                   const char* buttonname);
    QPushButton* pastebutton() const { return paste_; }
    // Types the chosen template into the editor (nothing when none is chosen).
    void Paste();
    // Shows or hides the chooser and its button together.
    void SetPasteVisible(bool on);

private:
    std::function<Tformule*()> editor_;
    int w_, h_, gap_, rowgap_;
    int rows_ = 0;  // rows that hold a key
    QListWidget* list_ = nullptr;
    QComboBox* box_ = nullptr;
    QPushButton* paste_ = nullptr;
    void Placed(int column, int row);
    void TypeAndFocus(const std::string& text);
};

}  // namespace graphing
