// A sweep over the module windows of a program on the laptop screen (UseLaptopScreen): each
// module started the user's way, and every window that comes up, the module window and the
// dialogs in front of it, checked whole inside the screen. Header only: the test programs that
// use it link the module-window base already.
#pragma once

#include <QApplication>
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modaldriver.h"

namespace testsupport {

// Starts each code (start returns when its windows have closed) and lists every window that does
// not fit, as "code class: what does not" (WindowOffLaptopScreen). A module window is closed
// without its question; any other window is given to prepare first, where there is one, and then
// answered as AnswerOtherWindow answers it. `check` may look at every window for another fault.
inline std::vector<std::string> WindowsOffLaptopScreen(const std::vector<int>& codes,
                                                       const std::function<void(int)>& start,
                                                       const std::function<void(QWidget*)>& prepare = {},
                                                       std::string (*check)(QWidget&) = WindowOffLaptopScreen)
{
    std::vector<std::string> off;
    for (int code : codes) {
        common::trecordingsink quiet;
        DriveModalWindows(
            [&] { start(code); },
            [&](QWidget* m) {
                if (!qobject_cast<QFileDialog*>(m)) {
                    QTest::qWait(1);
                    const std::string what = check(*m);
                    if (!what.empty()) off.push_back(std::to_string(code) + " " + m->metaObject()->className() + ": " + what);
                }
                if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                    w->SetDocumentChanged(false);
                    w->close();
                    return;
                }
                if (prepare) prepare(m);
                AnswerOtherWindow(m);
            },
            3000);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return off;
}

// Checks a dialog with `off` (a file dialog and a message are only answered), adding what does
// not fit to `unfit` as "prefix(class): what does not", and cancels it unless `answer` answers it
// (returns true).
inline void NoteAndCancel(QWidget& d, std::string (*off)(QWidget&), const std::string& prefix, std::vector<std::string>& unfit,
                          const std::function<bool(QWidget&)>& answer = {})
{
    if (!qobject_cast<QFileDialog*>(&d) && !qobject_cast<QMessageBox*>(&d)) {
        QTest::qWait(1);
        const std::string what = off(d);
        if (!what.empty()) unfit.push_back(prefix + "(" + d.metaObject()->className() + "): " + what);
    }
    if (answer && answer(d)) return;
    if (auto* dialog = qobject_cast<QDialog*>(&d))
        dialog->reject();
    else
        d.close();
}

// Triggers every enabled entry of the menus of `bar` (submenus too) that `leftAlone` does not
// name, and checks each dialog it opens with `off` (a file dialog and a message are only
// answered); each is then cancelled, unless `answer` answers it (a choice of variables, so that
// the window it leads to opens and is checked too). Lists what does not fit, as
// "entry (class): what does not", after `prefix`; `entries` counts the entries triggered.
inline std::vector<std::string> MenuDialogsOff(QMenuBar& bar, std::string (*off)(QWidget&), const std::string& prefix,
                                               const std::function<bool(const QAction&)>& leftAlone, int& entries,
                                               const std::function<bool(QWidget&)>& answer = {})
{
    std::vector<std::string> unfit;
    QList<QAction*> actions;
    for (QAction* top : bar.actions())
        if (top->menu() && top->isVisible()) actions += top->menu()->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->menu() && actions[i]->isVisible()) actions += actions[i]->menu()->actions();
    for (QAction* a : actions) {
        if (a->isSeparator() || a->menu() || !a->isEnabled() || !a->isVisible() || a->text().isEmpty() || leftAlone(*a))
            continue;
        ++entries;
        const std::string entry = a->text().remove('&').toStdString();
        DriveModalWindows(
            [a] { a->trigger(); },
            [&](QWidget* d) { NoteAndCancel(*d, off, prefix + entry + " ", unfit, answer); },
            3000);
    }
    return unfit;
}

// Clicks every visible, enabled button of `page` (the tool buttons of its tool bars too) that
// `leftAlone` does not name, and checks each dialog it opens with `off` as MenuDialogsOff does,
// cancelling it unless `answer` answers it. A button that drops a menu down is left alone.
// Lists what does not fit, as "button (class): what does not", after `prefix`; `clicked` counts
// the buttons clicked. A button goes by its object name, else its action's, else its caption.
inline std::vector<std::string> ButtonDialogsOff(QWidget& page, std::string (*off)(QWidget&), const std::string& prefix,
                                                 const std::function<bool(const QAbstractButton&)>& leftAlone, int& clicked,
                                                 const std::function<bool(QWidget&)>& answer = {})
{
    std::vector<std::string> unfit;
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : page.findChildren<QAbstractButton*>()) buttons.emplace_back(b);
    for (const QPointer<QAbstractButton>& b : buttons) {
        if (!b || !b->isVisibleTo(&page) || !b->isEnabled() || leftAlone(*b)) continue;
        auto* tool = qobject_cast<QToolButton*>(b.data());
        QAction* action = tool ? tool->defaultAction() : nullptr;
        if (tool && (tool->menu() || (action && action->menu()))) continue;
        ++clicked;
        QString name = b->objectName();
        if (name.isEmpty() && action) name = action->objectName();
        if (name.isEmpty()) name = (action ? action->text() : b->text()).remove('&');
        DriveModalWindows(
            [b] {
                if (b) b->click();
            },
            [&](QWidget* d) { NoteAndCancel(*d, off, prefix + name.toStdString() + " ", unfit, answer); },
            3000);
    }
    return unfit;
}

// Starts a window with a menu bar (start returns when it has closed); once it shows (barOf gives
// its menu bar, null for any other window, which is answered), its frame is checked inside the
// screen, its grids' cells whole (CellsCut) and every dialog of its menus with `off`
// (MenuDialogsOff, with `answer`), and it is closed without its question. What does not fit is
// added to `unfit` after `prefix`; returns the entries triggered.
inline int SweepWindowMenus(const std::function<void()>& start, const std::function<QMenuBar*(QWidget&)>& barOf,
                            std::string (*off)(QWidget&), const std::string& prefix,
                            const std::function<bool(const QAction&)>& leftAlone, std::vector<std::string>& unfit,
                            const std::function<bool(QWidget&)>& answer = {})
{
    int entries = 0;
    DriveModalWindows(
        start,
        [&](QWidget* m) {
            QMenuBar* bar = barOf(*m);
            if (!bar) return AnswerOtherWindow(m);
            QTest::qWait(1);
            if (!m->screen()->availableGeometry().contains(m->frameGeometry()))
                unfit.push_back(prefix + m->metaObject()->className() + ": frame outside the screen");
            if (const std::string cut = CellsCut(*m); !cut.empty())
                unfit.push_back(prefix + m->metaObject()->className() + ": cells cut: " + cut);
            for (std::string& o : MenuDialogsOff(*bar, off, prefix, leftAlone, entries, answer)) unfit.push_back(std::move(o));
            if (auto* w = qobject_cast<common::TshoweditForm*>(m)) w->SetDocumentChanged(false);
            m->close();
        },
        3000);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return entries;
}

}  // namespace testsupport
