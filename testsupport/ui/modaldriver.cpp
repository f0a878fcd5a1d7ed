#include "testsupport/ui/modaldriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace testsupport {

int DriveModalWindows(const std::function<void()>& start, const std::function<void(QWidget*)>& act, int patiencems)
{
    struct tseen {
        QPointer<QWidget> window;
        qint64 at;
    };
    std::vector<tseen> seen;
    QElapsedTimer clock;
    clock.start();
    int forced = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (size_t i = 0; i < seen.size(); ++i) {
            auto* d = qobject_cast<QDialog*>(seen[i].window.data());
            if (d && d->isVisible() && clock.elapsed() - seen[i].at > patiencems) {
                ++forced;
                seen[i].at = clock.elapsed();
                d->reject();
                if (d->isVisible()) d->hide();
            }
        }
        auto acted = [&](QWidget* w) {
            for (const tseen& s : seen)
                if (s.window == w) return true;
            return false;
        };
        QWidget* w = QApplication::activeModalWidget();
        // Some modal windows (the graphing window) are not reported as the active one offscreen:
        // a visible modal window not acted on yet stands for it.
        if (!w)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->isModal() && !acted(top)) w = top;
        if (!w || acted(w)) return;
        seen.push_back({w, clock.elapsed()});
        act(w);  // this timer does not run again before act returns: a window act opens is its own to answer
    });
    poll.start();
    start();
    poll.stop();
    return forced;
}

void AnswerOtherWindow(QWidget* m)
{
    if (qobject_cast<QFileDialog*>(m)) {
        static_cast<QDialog*>(m)->reject();
    } else if (auto* d = qobject_cast<QDialog*>(m)) {
        d->accept();
    } else {
        m->close();
    }
}

}  // namespace testsupport
