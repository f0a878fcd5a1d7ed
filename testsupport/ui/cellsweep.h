// A sweep over the module windows of a program with their grids filled: each module started the
// user's way, a window with a run bar run fast for a moment and stopped, and then the cells of
// its grids checked whole (CellsCut) at the window's own column widths. Header only: the test
// programs that use it link the module-window base and the run bar already.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modaldriver.h"

namespace testsupport {

// Starts each code (start returns when its windows have closed); a module window whose run bar
// shows an enabled Start runs in its fastest mode for `runms` and is stopped, and every module
// window then has its cells checked. Lists each window with a cut cell, as
// "code class: Grid1[2,3] \"12345.678\""; windows in front of the module window are answered as
// AnswerOtherWindow answers them (or `answer`, where it returns true: a starter's dialog given
// what the sweep needs), messages of the run by the sink.
inline std::vector<std::string> CellsCutAfterARun(const std::vector<int>& codes, const std::function<void(int)>& start,
                                                  int runms = 400,
                                                  const std::function<bool(QWidget*)>& answer = nullptr)
{
    std::vector<std::string> cut;
    auto usable = [](QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); };
    for (int code : codes) {
        common::trecordingsink quiet;
        DriveModalWindows(
            [&] { start(code); },
            [&](QWidget* m) {
                if (answer && answer(m)) return;
                auto* w = qobject_cast<common::TshoweditForm*>(m);
                if (!w) return AnswerOtherWindow(m);
                QTest::qWait(1);
                if (common::SimulationRunBar* bar = common::SimulationRunBar::Of(w); bar && usable(bar->buttons().start)) {
                    if (usable(bar->buttons().speed[2])) bar->buttons().speed[2]->click();
                    // A dialog the run opens (a question, a result) is answered as it comes up.
                    QTimer answer;
                    QObject::connect(&answer, &QTimer::timeout, [m] {
                        if (QWidget* d = QApplication::activeModalWidget(); d && d != m) AnswerOtherWindow(d);
                    });
                    answer.start(50);
                    bar->buttons().start->click();
                    QTest::qWait(runms);
                    if (w->isVisible() && bar->control().running() && usable(bar->buttons().stop)) bar->buttons().stop->click();
                    QTest::qWait(1);
                }
                if (w->isVisible())
                    if (const std::string c = CellsCut(*w); !c.empty())
                        cut.push_back(std::to_string(code) + " " + m->metaObject()->className() + ": " + c);
                w->SetDocumentChanged(false);
                quiet.answers = {common::mrNo, common::mrNo, common::mrNo};
                w->close();
            },
            3000);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return cut;
}

}  // namespace testsupport
