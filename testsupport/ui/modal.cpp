/*
 * Waits for a modal window by polling from a timer, which ticks inside the event loop of the
 * exec() that blocks the caller. Both functions return at once, so they are called before the
 * window opens.
 */
#include "testsupport/ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace testsupport {

void OnNextModal(std::function<void(QWidget*)> act, QWidget* except)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act, except] {
        QWidget* w = QApplication::activeModalWidget();
        if ((w && w != except) || ++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            if (w && w != except) {
                QPointer<QWidget> shown(w);
                act(w);
                // The QPointer turns null if the window is deleted meanwhile, so this late check
                // touches no freed dialog.
                QTimer::singleShot(5000, [shown] {
                    if (auto* d = qobject_cast<QDialog*>(shown.data()); d && d->isVisible()) d->reject();
                });
            }
        }
    });
    timer->start(10);
}

void ChooseFileOnNextModal(const std::string& path)
{
    OnNextModal([path](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        if (!d)
            return;
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(QString::fromStdString(path));
        // QFileDialog makes accept() protected; through QDialog it is public and, being virtual,
        // still runs the file dialog's version.
        static_cast<QDialog*>(d)->accept();
    });
}

}  // namespace testsupport
