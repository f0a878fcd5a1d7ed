// The assignment window: a small sizeable tool window, always on top, caption "Task", beside a
// module window. A notebook holds text 1 (page 0), text 2 (page 1) and the question page
// (page 2); a tab strip at the bottom chooses among them when there is more than one. Its place,
// size, text 1's scroll position, the page and whether it is wanted are kept in CurrentAssignment.
// The module window (TshoweditForm) creates, places, and frees it.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/assignment/assignment.h"

class QStackedWidget;
class QTabBar;
class QTimer;

namespace richtext::ui {
class Viewer;
}

namespace common {

class tquestionpage;

// The caption shows the window's place and size, kept up to date, instead of the question
// (a start-up switch for those who make lesson books).
extern bool ShowWindowPosition;
// What that caption shows for a place or size of `pixels` on a screen `of` pixels wide or high:
// the nearest whole percent, so that the L, T, W and H an item gave read back as given.
long long WindowPercent(long long pixels, int of);

// Opens the target of a link in an assignment text: web pages (http, https) and mail addresses
// (mailto) through the desktop; anything else (a local program, a script, a file) is not opened.
// True when it was handed to the desktop; otherwise a message says why and names the target
// (none for an empty one).
bool OpenAssignmentLink(const QString& target);

class Teditorform : public QWidget {
    Q_OBJECT
public:
    // A tool window over `owner` (the module window), which frees it.
    explicit Teditorform(QWidget* owner);
    ~Teditorform() override;

    // The module window's editor button 1, released when the user closes this window.
    void setEditorButton(QAbstractButton* button) { editorbutton_ = button; }

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormCloseQuery();
    void FormHide();
    void FormResize();
    // Shows the page carried by tab `newTab`, keeps it as PageIndex, formats it, captions.
    void TabSet1Change(int newTab);
    // Stores rectangle and scroll position in CurrentAssignment and sets the caption.
    void tooncaption();
    void Timer1Timer();
    void Richedit1VScrolled();
    void Richedit1Jump(const QString& target);

    // The place as it is kept: the frame's top-left corner and the client size (so that a kept
    // place puts the window back exactly).
    QRect Place() const;
    void SetPlace(const QRect& r);

    richtext::ui::Viewer* Richedit1() const { return richedit1_; }
    richtext::ui::Viewer* Richedit2() const { return richedit2_; }
    QTabBar* TabSet1() const { return tabset_; }
    QStackedWidget* Notebook1() const { return notebook_; }
    QTimer* Timer1() const { return timer_; }
    tquestionpage* QuestionPage() const { return questionpage_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    richtext::ui::Viewer* richedit1_ = nullptr;
    richtext::ui::Viewer* richedit2_ = nullptr;
    tquestionpage* questionpage_ = nullptr;
    QWidget* page2_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    QTabBar* tabset_ = nullptr;
    QTimer* timer_ = nullptr;
    QPointer<QAbstractButton> editorbutton_;
    bool filling_ = false;  // the tabs are being built or chosen
    bool playing_ = false;  // the question page holds the assignment's question set

    void storeplace();
    void formatpage(int page);
};

}  // namespace common
