#include "common/frame/programcolours.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include "platform/canvas/canvas.h"

namespace common {

namespace {

void ApplyProgramColours()
{
    const QPalette palette = canvas::SystemPalette();
    // A change of the application's palette also drops the palettes a theme gave single kinds of
    // control; setting the palette it already has changes nothing and drops none, so a start or a
    // theme change that finds the system colours there passes through another palette first.
    if (QApplication::palette() == palette) QApplication::setPalette(QPalette(Qt::black));
    QApplication::setPalette(palette);
    // Balloon hints keep a palette of their own, taken from the theme.
    QToolTip::setPalette(palette);
}

// A desktop whose theme changes while the program runs (a dark theme at dusk) has Qt take the new
// theme's palettes for the balloon hints and single kinds of control again: the system colours
// come back once the windows have heard of the change.
class tthemewatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                ApplyProgramColours();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pending_ = false;
};

}  // namespace

void UseProgramColours()
{
    ApplyProgramColours();
    // One watch for the application, which takes it along when it goes.
    static QPointer<tthemewatch> watch;
    if (!watch && qApp) {
        watch = new tthemewatch(qApp);
        qApp->installEventFilter(watch);
    }
}

}  // namespace common
