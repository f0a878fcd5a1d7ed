#include "questions/shell/quizwrightstart.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "common/frame/frontwindows.h"
#include "common/frame/onscreen.h"
#include "questions/model/questionset.h"
#include "questions/ui/maaklessenform.h"
#include "questions/ui/quizwrightside.h"

namespace questions {

namespace {

int signalpipe[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalpipe[1], &c, 1);
}

}  // namespace

int QuizwrightMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quizwright");
    StartQuizwrightSide();
    common::BringStartWindowsForward();
    common::KeepWindowsInsideScreen();

    // A termination signal closes the windows the ordinary way, from the event loop (a message of
    // the start too); the program then ends.
    bool terminating = false;
    std::unique_ptr<QSocketNotifier> notifier;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalpipe) == 0) {
        notifier = std::make_unique<QSocketNotifier>(signalpipe[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &app, [&terminating] {
            char c;
            [[maybe_unused]] const ssize_t n = ::read(signalpipe[0], &c, 1);
            terminating = true;
            QApplication::closeAllWindows();
        });
        struct sigaction sa = {};
        sa.sa_handler = OnSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &sa, nullptr);
        ::sigaction(SIGINT, &sa, nullptr);
    }

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    std::unique_ptr<tles> current = StartLesson(arguments, QDir::currentPath().toStdString());
    int result = 0;
    if (!terminating) {
        auto form = std::make_unique<Tmaaklessenform>(current);
        // Maximised; without a window manager to do it, the screen's whole free area.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            form->setGeometry(screen->availableGeometry());
        form->showMaximized();
        result = app.exec();
    }
    notifier.reset();
    return result;
}

}  // namespace questions
