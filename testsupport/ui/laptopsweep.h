// A sweep over the module windows of a program on the laptop screen (UseLaptopScreen): each
// module started the user's way, and every window that comes up, the module window and the
// dialogs in front of it, checked whole inside the screen. Header only: the test programs that
// use it link the module-window base already.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTest>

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
// answered as AnswerOtherWindow answers it.
inline std::vector<std::string> WindowsOffLaptopScreen(const std::vector<int>& codes,
                                                       const std::function<void(int)>& start,
                                                       const std::function<void(QWidget*)>& prepare = {})
{
    std::vector<std::string> off;
    for (int code : codes) {
        common::trecordingsink quiet;
        DriveModalWindows(
            [&] { start(code); },
            [&](QWidget* m) {
                if (!qobject_cast<QFileDialog*>(m)) {
                    QTest::qWait(1);
                    const std::string what = WindowOffLaptopScreen(*m);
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

}  // namespace testsupport
