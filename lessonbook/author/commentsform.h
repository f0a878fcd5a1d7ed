// The book comment window: a rich-text editor of its own for the comment on the whole book, with
// the editor windows' menus, tool bars, font boxes and ruler, a status bar that shows the hints,
// links followed with Ctrl held, and 20 mm print margins. Made once and reused; its editor keeps
// the book comment between showings, and closing never asks anything.
#pragma once

#include <QStringList>

#include "common/richview/richviewbase.h"
#include "lessonbook/model/book.h"

class QStatusBar;
class QToolBar;

namespace lessonbook {

class Tcommentsform : public common::trichviewbase {
    Q_OBJECT
public:
    // The program's arguments (without the program itself) decide the first activation.
    explicit Tcommentsform(QStringList arguments, QWidget* parent = nullptr);
    // With the arguments the program was started with.
    explicit Tcommentsform(QWidget* parent = nullptr);

    // The book's comment into the editor (an empty or unreadable one gives an empty document),
    // laid out, marked unchanged.
    void LoadComment(const tRVF& comment);
    // The whole document in the native format.
    tRVF SaveComment();

    void mitExitClick();
    // The save command named a document file: the print jobs take its name.
    void DocumentFileChanged(const QString& fileName);
    bool FormCloseQuery() const { return true; }

    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QToolBar* ToolBar3;
    QStatusBar* StatusBar1;
    QAction* mitExit;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void FormActivate();
    QStringList arguments_;
    bool firstactivation_ = true;
};

}  // namespace lessonbook
