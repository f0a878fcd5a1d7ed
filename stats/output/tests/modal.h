// Test helpers for the output windows: the application object, and acting on the next modal
// window once it shows (a file dialog, a message box, a picture window).
#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

inline void EnsureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "stats_output_test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// Calls act with the modal window that opens next (polled every 10 ms, up to 5 s; a modal other
// than `except` counts). A dialog still open 5 s after the action is cancelled.
inline void OnNextModal(std::function<void(QWidget*)> act, QWidget* except = nullptr)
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
                // A dialog the action failed to close is cancelled, so that the test fails
                // instead of waiting for ever.
                QTimer::singleShot(5000, [shown] {
                    if (auto* d = qobject_cast<QDialog*>(shown.data()); d && d->isVisible()) d->reject();
                });
            }
        }
    });
    timer->start(10);
}
