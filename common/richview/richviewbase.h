// What every rich-text editor window of the programs shares: the editor with its answer-cell
// commands and our table-properties dialog, menus and tool bars made of the editor's actions,
// the font name and size boxes, the colour commands' pickers that keep their tool button down,
// and links (only web pages and mail addresses leave the program). The windows add their own
// menus, captions and commands.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

#include "common/frame/frmrvitemprop.h"
#include "platform/richtext/ui/richtextui.h"

class QComboBox;
class QFileInfo;
class QMenu;
class QVBoxLayout;
class QMenuBar;
class QToolBar;

namespace common {

// A text for one of the editor's actions, by the action's name.
struct tactiontext {
    const char* action;
    const char* text;
};
// The English menu captions of the editor's actions, and their tool-button hints (short hint,
// "|", the status-bar text).
std::span<const tactiontext> EnglishActionCaptions();
std::span<const tactiontext> EnglishActionHints();
// The Dutch captions and hints of the reader and the question program.
std::span<const tactiontext> DutchActionCaptions();
std::span<const tactiontext> DutchActionHints();

class trichviewbase : public QDialog {
    Q_OBJECT
public:
    richtext::ui::Editor* editor;
    tanswercellactions* answeractions;
    richtext::ui::Ruler* RVRuler1;
    QMenuBar* MainMenu;
    QComboBox* cmbFont;
    QComboBox* cmbFontSize;
    QAction* actTableProperties;

    // The program's arguments without the program itself.
    static QStringList ProgramArguments();

    // The boxes follow the text at the caret; while they are set the boxes apply nothing.
    void editorCurTextStyleChanged();
    // The name box: the chosen entry, or the entry equal to the typed text in any letter case,
    // applies its font; a name the list does not hold beeps. The size list follows the name.
    void cmbFontClick();
    // The size box: a whole number of points applies, anything else beeps.
    void cmbFontSizeClick();

protected:
    explicit trichviewbase(QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* e) override;

    // The window's column at the editor windows' size: the menu bar on top, then what the window
    // adds; links are followed with Ctrl held.
    QVBoxLayout* MakeEditorColumn();
    // The first activation's document: when the first argument names an existing file with the
    // extension ".rvf" (any case), it is read into the editor and its file info is the answer;
    // otherwise (or when it cannot be read) nothing changes and the answer names no file.
    QFileInfo LoadArgumentDocument(const QStringList& arguments);
    // A changed document goes only after "Save changes to NAME?" (the file's name, or
    // "untitled"): Yes saves through save, No lets it go, Cancel keeps it. True when the caller
    // may go on: unchanged, No, or Yes with save true.
    bool MayDropChanges(const QString& fileName, const std::function<bool()>& save);
    // A menu of the menu bar made of the editor's actions ("-" a separator).
    QMenu* AddMenu(const char* objectName, const QStringList& actions);
    QToolBar* AddToolBar(const char* objectName, const QStringList& actions);
    // The two font boxes at the front of a tool bar, the name box first unless sizeFirst (no
    // completion, Enter acts as a click).
    void AddFontBoxes(QToolBar* bar, bool sizeFirst = false);
    // The colour commands (text, text background, paragraph background, document background):
    // their picker opens at the tool button the command sits on, which stays down meanwhile.
    void HookColorActions();
    // Captions and hints of the editor's actions from tables.
    void SetActionTexts(std::span<const tactiontext> captions);
    void SetActionHints(std::span<const tactiontext> hints);
    // The menus "mnuFile" (ending with exitAction, when there is one) to "mnuTable" of the editor's actions and the
    // three tool bars with the font boxes, as the editor windows show them.
    struct teditorbars {
        QToolBar* bar1 = nullptr;
        QToolBar* bar2 = nullptr;
        QToolBar* bar3 = nullptr;
    };
    teditorbars BuildEditorMenus(QAction* exitAction);
    // Appends a suffix to an action's caption unless it carries it already.
    void AppendOnce(const char* action, const QString& suffix);

    QList<QToolBar*> toolbars_;
    bool updatingstyles_ = false;

private:
    void HookColorAction(const char* name, std::function<QColor()> current, std::function<void(const QColor&)> apply);
    void FillSizes(const QString& family);
    // The font of the text at the editor's caret, as it shows.
    QFont CaretFont() const;
};

}  // namespace common
