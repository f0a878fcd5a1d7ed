#include "common/frame/frontwindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace common {
namespace {

class tfrontfilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
                // The user works in the program now: windows open from here on as usual.
                qApp->removeEventFilter(this);
                deleteLater();
                break;
            case QEvent::Show:
                if (auto* w = qobject_cast<QWidget*>(watched); w && Forward(*w)) {
                    // After the show has run its course, so the window is mapped when asked.
                    QPointer<QWidget> window(w);
                    QTimer::singleShot(0, this, [window] {
                        if (!window || !window->isVisible()) return;
                        window->raise();
                        window->activateWindow();
                    });
                }
                break;
            default: break;
        }
        return false;
    }

private:
    static bool Forward(const QWidget& w) {
        if (!w.isWindow()) return false;
        const Qt::WindowType type = w.windowType();
        return type == Qt::Window || type == Qt::Dialog;
    }
};

}  // namespace

void BringStartWindowsForward() {
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    auto* filter = new tfrontfilter(qApp);
    qApp->installEventFilter(filter);
    installed = filter;
}

}  // namespace common
