// Ctrl+C on the grids of a program's module windows and the dialogs in front of them, each module
// started the user's way: what each named grid puts on the clipboard, held against the first
// lines a case expects. Header only: the test programs that use it link the module-window base.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modaldriver.h"

namespace testsupport {

struct tgridcopycase {
    int code;           // the module, started as its tile starts it
    const char* grid;   // the grid's object name
    const char* first;  // the first lines copied, each ended by CR LF
    // The class of the window that holds the grid: a dialog in front of the module window, or
    // with press the dialog the last button opens; none for the module window itself.
    const char* window = nullptr;
    // Buttons of the module window clicked in turn before the copy (a run started and stopped).
    std::vector<std::string> press = {};
};

// What Ctrl+C on the widget puts on the clipboard; "before" when it puts nothing there. A widget
// that takes no focus gets the keys through its window, as the user presses them there.
inline std::string CopiedByCtrlC(QWidget& w)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    if (w.focusPolicy() == Qt::NoFocus) {
        w.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(w.window())) return "the window never became active";
        QTest::keyClick(w.window(), Qt::Key_C, Qt::ControlModifier);
    } else {
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    }
    return QGuiApplication::clipboard()->text().toStdString();
}

inline QWidget* NamedGrid(QWidget& window, const char* name)
{
    for (QWidget* g : window.findChildren<QWidget*>(QString::fromLatin1(name)))
        if (qobject_cast<widgets::TDrawGrid*>(g) || qobject_cast<QAbstractItemView*>(g)) return g;
    return nullptr;
}

// Each case whose grid copies other first lines, or is not found, as "code grid: what it copied".
// Windows in front of the module window are answered as AnswerOtherWindow answers them, once
// their grid is checked where the case names their class.
inline std::vector<std::string> GridCopyFaults(const std::vector<tgridcopycase>& cases, const std::function<void(int)>& start)
{
    std::vector<std::string> faults;
    for (const tgridcopycase& c : cases) {
        common::trecordingsink quiet;
        bool found = false;
        std::string copied;
        DriveModalWindows(
            [&] { start(c.code); },
            [&](QWidget* m) {
                QTest::qWait(1);
                auto* w = qobject_cast<common::TshoweditForm*>(m);
                auto named = [&](QWidget* window) { return c.window && std::string(window->metaObject()->className()) == c.window; };
                auto check = [&](QWidget* window) {
                    if (QWidget* g = NamedGrid(*window, c.grid)) {
                        found = true;
                        copied = CopiedByCtrlC(*g);
                    }
                };
                if (!found && w && !c.press.empty()) {
                    for (size_t i = 0; i < c.press.size(); ++i) {
                        auto* b = m->findChild<QAbstractButton*>(QString::fromStdString(c.press[i]));
                        if (!b) {
                            faults.push_back(std::to_string(c.code) + " " + c.grid + ": no button " + c.press[i]);
                            break;
                        }
                        // The last button may open the dialog that holds the grid.
                        if (i + 1 == c.press.size() && c.window)
                            OnNextModal(
                                [&](QWidget* d) {
                                    QTest::qWait(1);
                                    if (named(d)) check(d);
                                    AnswerOtherWindow(d);
                                },
                                m);
                        b->click();
                        QTest::qWait(1);
                    }
                }
                if (!found && (c.window ? c.press.empty() && named(m) : w != nullptr)) check(m);
                if (w) {
                    w->SetDocumentChanged(false);
                    w->close();
                    return;
                }
                AnswerOtherWindow(m);
            },
            3000);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string what = std::to_string(c.code) + " " + c.grid + ": ";
        if (!found)
            faults.push_back(what + "no such grid");
        else if (copied.rfind(c.first, 0) != 0)
            faults.push_back(what + copied.substr(0, 400));
    }
    return faults;
}

}  // namespace testsupport
