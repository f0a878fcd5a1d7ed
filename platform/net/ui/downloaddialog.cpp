#include "platform/net/ui/downloaddialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <thread>

namespace net {

namespace {

// The windows show nothing of a download that ends within this time.
constexpr int QuietMilliseconds = 500;

bool windowsWaiting = false;  // the windows' thread only

// The dialog's text: the address, shortened in the middle when it would make the dialog wider
// than a screen's third or so.
QString DialogText(const std::string& address, const QFontMetrics& metrics) {
    const QString shown = metrics.elidedText(QString::fromStdString(address), Qt::ElideMiddle, 480);
    return QApplication::translate("net", "Downloading %1...").arg(shown);
}

}  // namespace

Result WhileWindowsWait(const std::string& address, const Transfer& transfer) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return transfer(Stop{});
    if (windowsWaiting) {
        Result busy;
        busy.error = BusyMessage;
        return busy;
    }
    windowsWaiting = true;

    Stop stop;
    Result result;
    std::atomic<bool> done = false;
    QEventLoop loop;
    std::thread worker([&] {
        result = transfer(stop);
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // First the quiet time, in which the windows repaint but input waits for the download's end.
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    quiet.start(QuietMilliseconds);
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    quiet.stop();

    // Then the dialog, application-modal: its Cancel is the only control that takes input.
    if (!done) {
        QProgressDialog dialog(QApplication::activeWindow());
        dialog.setObjectName("downloadProgress");
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setWindowTitle(QApplication::applicationDisplayName());
        dialog.setLabelText(DialogText(address, dialog.fontMetrics()));
        dialog.setRange(0, 0);
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        // Cancel hides the dialog at once; input waits again for the little the transfer needs
        // to end.
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
            stop.Request();
            loop.quit();
        });
        dialog.show();
        while (!done) loop.exec(stop.Requested() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    }
    worker.join();
    windowsWaiting = false;
    return result;
}

void InstallDownloadDialog() { SetWaiter(&WhileWindowsWait); }

}  // namespace net
