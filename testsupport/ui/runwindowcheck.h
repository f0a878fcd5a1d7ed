// What a table-driven test checks on every module window with a run bar while a run goes, as a
// pupil's hands meet it: Start pressed twice at once keeps one run; Return, Space, Tab and Ctrl+W
// or Ctrl+S on the focused control neither close the window, nor start the run over, nor press a
// focused button of the window's own; Escape stops the run and keeps what it made; Stop then
// Start runs again; a window minimised and restored can still be started; and the window closed
// during a run leaves no clock or idle stepping behind. And every button of the run, pressed
// before any Start, during the run and after it, crashes nothing and leaves Start working.
// Header only, as modulewindowcheck.h.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"

namespace testsupport {

struct truncheck {
    // What the user does first for the run bar's Start to show and be enabled (a page, a setting,
    // chosen variables); nothing for most windows.
    std::function<void(common::TshoweditForm&)> prepare;
    // The window's way back to the menu during a run; its close box where it has no button.
    std::function<void(common::TshoweditForm&)> close = [](common::TshoweditForm& w) { w.close(); };
};

// What the sweep met in one window.
struct trunwindow {
    bool bar = false;      // the window has a run bar with a Start button
    bool started = false;  // Start began a run (a window may refuse it without data)
};

namespace detail {

// What a run has made so far: Start sets it back to 0, nothing else lowers it.
inline int RunProgress(const common::SimulationRunControl& c) { return c.stepcount + c.experimentcounter + c.drawcounter; }

// The widget a key of the user reaches in w: its focus, else the window itself.
inline QWidget* KeyTarget(QWidget& w)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &w || w.isAncestorOf(focus)) ? focus : w.focusWidget() ? w.focusWidget() : &w;
}

// While it lives, a modal window that opens in front of w (a save dialog, a start point's dialog)
// is accepted with what it proposes, or cancelled, so that the action that opened it returns.
class tanswermodals {
public:
    tanswermodals(QWidget& w, bool accept)
    {
        QObject::connect(&timer_, &QTimer::timeout, [&w, accept] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == &w) return;
            if (auto* d = qobject_cast<QDialog*>(m)) {
                if (accept && !qobject_cast<QFileDialog*>(m)) {
                    d->accept();
                } else {
                    d->reject();
                }
            } else {
                m->close();
            }
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

// Presses key on the focused control; a modal window it opens is cancelled.
inline void PressKey(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    {
        tanswermodals cancel(w, false);
        QPointer<QWidget> target(KeyTarget(w));
        QTest::keyClick(target.data(), key, modifiers);
    }
    QApplication::processEvents();
}

// Clicks a button of the bar; a dialog it opens (Start asking for a start point) is accepted.
inline void Click(QWidget& w, QAbstractButton* button)
{
    tanswermodals accept(w, true);
    button->click();
}

// Brings the tab page that holds widget to the front, as the user's click on its tab does.
inline void ShowPageOf(QWidget& w, QWidget* widget)
{
    for (QWidget* page = widget; page && page != &w; page = page->parentWidget())
        for (QTabWidget* tabs : w.findChildren<QTabWidget*>())
            if (const int i = tabs->indexOf(page); i >= 0) tabs->setCurrentIndex(i);
}

inline std::string Named(const QWidget* widget)
{
    if (!widget) return "(none)";
    return std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "'";
}

// The run bar of w with its Start shown, after what the user does first; none (and w closed)
// where w has no Start to press.
inline common::SimulationRunBar* PreparedRunBar(common::TshoweditForm& w, const truncheck& check)
{
    if (check.prepare) check.prepare(w);
    common::SimulationRunBar* bar = common::SimulationRunBar::Of(&w);
    QAbstractButton* start = bar ? bar->buttons().start : nullptr;
    if (start && !start->isVisible()) ShowPageOf(w, start);
    if (!start || !start->isVisible()) {
        w.close();
        return nullptr;
    }
    return bar;
}

// The buttons of w's run besides Start: the bar's own, then the window's Clear and Reset.
inline std::vector<QAbstractButton*> RunButtons(common::TshoweditForm& w, const common::trunbuttons& b)
{
    std::vector<QAbstractButton*> all;
    for (QAbstractButton* own : {b.speed[0], b.speed[1], b.speed[2], b.turbo, b.next, b.interrupt, b.stop})
        if (own) all.push_back(own);
    for (QAbstractButton* other : w.findChildren<QAbstractButton*>()) {
        const QString text = other->text().remove('&');
        if (other->objectName() == "wisbutton" || text == "Clear" || text == "Reset") all.push_back(other);
    }
    return all;
}

// Presses each of buttons that the user can reach in w; a dialog one opens is accepted.
inline void PressEach(common::TshoweditForm& w, const std::vector<QPointer<QAbstractButton>>& buttons, const char* when)
{
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button || !button->isEnabled() || !button->isVisible()) continue;
        SCOPED_TRACE(std::string(when) + ": " + Named(button));
        Click(w, button);
        QTest::qWait(5);
        if (!w.isVisible()) {
            ADD_FAILURE() << "it closed the window";
            return;
        }
    }
}

}  // namespace detail

// Presses every button of w's run before any Start, then Start, each again during the run and
// each after Stop, and closes w: nothing may crash, hang or close the window, and Start still
// begins a run at the end where it began one at first.
inline trunwindow CheckRunButtonsAnyTime(common::TshoweditForm& w, const truncheck& check = {})
{
    trunwindow met;
    common::SimulationRunBar* bar = detail::PreparedRunBar(w, check);
    if (!bar) return met;
    met.bar = true;
    QAbstractButton* start = bar->buttons().start;
    common::trecordingsink quiet;
    QTest::qWait(1);
    common::SimulationRunControl& c = bar->control();
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : detail::RunButtons(w, bar->buttons())) buttons.emplace_back(b);

    detail::PressEach(w, buttons, "before Start");
    if (!w.isVisible()) return met;
    if (c.running()) detail::Click(w, bar->buttons().stop ? bar->buttons().stop : start);
    if (start->isEnabled()) detail::Click(w, start);
    QApplication::processEvents();
    met.started = c.running();
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button || !w.isVisible()) break;
        if (!c.running() && start->isEnabled()) detail::Click(w, start);
        detail::PressEach(w, {button}, "during the run");
    }
    if (!w.isVisible()) return met;
    if (c.running() && bar->buttons().stop && bar->buttons().stop->isEnabled()) detail::Click(w, bar->buttons().stop);
    detail::PressEach(w, buttons, "after Stop");
    if (!w.isVisible()) return met;
    if (met.started) {
        if (!c.running()) {
            EXPECT_TRUE(start->isEnabled()) << "Start disabled after the buttons";
            detail::Click(w, start);
        }
        EXPECT_TRUE(c.running()) << "Start began no run after the buttons";
    }
    w.SetDocumentChanged(false);
    quiet.answers = {common::mrNo, common::mrNo, common::mrNo};
    check.close(w);
    EXPECT_FALSE(w.isVisible()) << "the window stayed open";
    return met;
}

// Checks the run of w (when it has a run bar) and closes w during a run. Messages the run shows
// are answered as Escape answers them, a closing question with No.
inline trunwindow CheckRunWindow(common::TshoweditForm& w, const truncheck& check = {})
{
    using detail::PressKey;
    using detail::RunProgress;
    trunwindow met;
    common::SimulationRunBar* bar = detail::PreparedRunBar(w, check);
    if (!bar) return met;
    met.bar = true;
    QAbstractButton* start = bar->buttons().start;
    common::SimulationRunControl& c = bar->control();
    const common::trunbuttons& b = bar->buttons();
    common::trecordingsink quiet;
    QTest::qWait(1);
    w.SetDocumentChanged(false);

    // Fast, so that the run makes its steps by itself.
    if (b.speed[2] && b.speed[2]->isEnabled()) detail::Click(w, b.speed[2]);
    if (!start->isEnabled()) {
        w.close();
        return met;
    }
    detail::Click(w, start);
    detail::Click(w, start);  // a second press at once
    QApplication::processEvents();
    if (!c.running()) {
        w.close();
        return met;
    }
    met.started = true;
    QTest::qWait(40);

    // Keys that belong to no Stop: the run goes on and keeps its counts. Space pauses and the
    // second one goes on; only the Stop button itself, with the focus, may end the run.
    struct tkey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    for (const tkey& k : {tkey{Qt::Key_Return, Qt::NoModifier, "Return"}, tkey{Qt::Key_Space, Qt::NoModifier, "Space"},
                          tkey{Qt::Key_Space, Qt::NoModifier, "Space"}, tkey{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                          tkey{Qt::Key_Return, Qt::NoModifier, "Return after Tab"},
                          tkey{Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                          tkey{Qt::Key_W, Qt::ControlModifier, "Ctrl+W"}, tkey{Qt::Key_S, Qt::ControlModifier, "Ctrl+S"}}) {
        if (!c.running()) break;
        SCOPED_TRACE(std::string("key ") + k.name + " on " + detail::Named(detail::KeyTarget(w)));
        QWidget* target = detail::KeyTarget(w);
        // A command button; a check box or radio button is a setting the key may well turn.
        QAbstractButton* button = qobject_cast<QPushButton*>(target);
        if (!button) button = qobject_cast<QToolButton*>(target);
        const bool barbutton = button && (button == b.start || button == b.stop || button == b.interrupt ||
                                          button == b.next || button == b.speed[0] || button == b.speed[1] ||
                                          button == b.speed[2] || button == b.turbo);
        const int before = RunProgress(c);
        // A run may come to its own end at any time; what may not happen is a key pressing a
        // button of the window's (Close, Clear, Open) while its run goes.
        bool pressed = false;
        QMetaObject::Connection watch;
        if (button && !barbutton) watch = QObject::connect(button, &QAbstractButton::pressed, [&pressed] { pressed = true; });
        PressKey(w, k.key, k.modifiers);
        QObject::disconnect(watch);
        if (!w.isVisible()) {
            ADD_FAILURE() << "it closed the window";
            return met;
        }
        EXPECT_GE(RunProgress(c), before) << "it started the run over";
        EXPECT_FALSE(pressed) << "it pressed the focused button during the run";
        QTest::qWait(20);
    }
    if (!c.running()) {
        EXPECT_TRUE(start->isEnabled()) << "a run ended with Start disabled";
        detail::Click(w, start);
        EXPECT_TRUE(c.running()) << "Start began no run";
    }

    // Escape stops the run, keeps what it made and leaves the window open; Start runs again.
    if (c.profile().keys && !c.profile().spacekeyonly && c.running()) {
        SCOPED_TRACE("Escape on " + detail::Named(detail::KeyTarget(w)));
        QTest::qWait(20);
        const int before = RunProgress(c);
        PressKey(w, Qt::Key_Escape);
        if (!w.isVisible()) {
            ADD_FAILURE() << "Escape closed the window";
            return met;
        }
        EXPECT_FALSE(c.running()) << "Escape left the run going";
        EXPECT_GE(RunProgress(c), before) << "Escape dropped the run's counts";
        EXPECT_TRUE(start->isEnabled()) << "Start disabled after Escape";
        const int stopped = RunProgress(c);
        QTest::qWait(30);
        EXPECT_EQ(RunProgress(c), stopped) << "the run stepped on after Escape";
        detail::Click(w, start);
        EXPECT_TRUE(c.running()) << "Start began no run after Escape";
    }
    if (b.stop && b.stop->isEnabled()) {
        detail::Click(w, b.stop);
        EXPECT_FALSE(c.running()) << "Stop left the run going";
        detail::Click(w, start);
        EXPECT_TRUE(c.running()) << "Start began no run after Stop";
    }

    // Minimised and restored: whatever its run does then, a stopped run can be started again.
    w.showMinimized();
    QTest::qWait(20);
    w.showNormal();
    w.activateWindow();
    QTest::qWait(20);
    if (!c.running()) {
        EXPECT_TRUE(start->isEnabled()) << "Start disabled after the window came back";
        detail::Click(w, start);
    }
    if (!c.running()) ADD_FAILURE() << "no run after the window came back";

    // Closed during the run: no clock, animation or idle stepping is left behind.
    QTest::qWait(20);
    w.SetDocumentChanged(false);
    quiet.answers = {common::mrNo, common::mrNo, common::mrNo};
    QPointer<common::SimulationRunBar> alive(bar);
    QPointer<common::TshoweditForm> window(&w);
    check.close(w);
    EXPECT_FALSE(w.isVisible()) << "the window stayed open";
    for (const QTimer* t : w.findChildren<QTimer*>())
        EXPECT_FALSE(t->isActive()) << "timer '" << t->objectName().toStdString() << "' runs on in the closed window";
    if (alive) {
        EXPECT_FALSE(bar->Timer1().isActive()) << "Timer1 runs on in the closed window";
        EXPECT_FALSE(bar->Timer2().isActive()) << "Timer2 runs on in the closed window";
        EXPECT_FALSE(bar->IdleActive()) << "idle stepping goes on in the closed window";
        const int closed = RunProgress(c);
        QTest::qWait(30);
        if (alive && window) {
            EXPECT_EQ(RunProgress(c), closed) << "the run stepped on in the closed window";
        }
    }
    return met;
}

}  // namespace testsupport
