/*
 * Starts the authoring program and turns termination signals into a normal end of the event loop.
 * QApplication comes first because the icon, the colours and the windows need it. For a signal,
 * the handler writes one byte into a pipe, a notifier on the other end wakes the event loop, and
 * that calls exit(0).
 */
#include "lessonbook/author/programstart.h"

#include <csignal>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>

#include "common/frame/programcolours.h"
#include "common/frame/programicon.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "lessonbook/author/startscreen.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/ui/lessonbookside.h"

// Folioforge's icons, built into this library; the call keeps them in the program.
static void InitIconResource() { Q_INIT_RESOURCE(icon_folioforge); }

namespace lessonbook {

namespace {

// Global because a signal handler gets no pointer to data of its own; read end first, write end
// second.
int signalPipe[2] = {-1, -1};

void OnTerminate(int)
{
    const char byte = 1;
    // Only the write is safe in a signal handler; the event loop reads it.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void EndOnTermination(QCoreApplication& app)
{
    // The pipe and notifier exist before the handlers are installed, so OnTerminate finds a valid
    // descriptor. If the pipe cannot be made, the signals keep their default action and end the
    // process at once.
    if (::pipe(signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::exit(0); });
        struct sigaction action {};
        action.sa_handler = OnTerminate;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
}

void SetUpFolioforgeApplication()
{
    QApplication::setApplicationName(QStringLiteral("folioforge"));
    InitIconResource();
    common::UseProgramIcon("folioforge");
    common::UseProgramColours();
}

int FolioforgeMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpFolioforgeApplication();
    StartLessonbookSide(FolioforgeProgram());
    EndOnTermination(app);

    QStringList arguments = QCoreApplication::arguments();
    // The first entry is the program's own name; the book window gets what follows it.
    if (!arguments.isEmpty()) arguments.removeFirst();
    // On the stack of this function, which lasts until the event loop returns; the menu's callback
    // can therefore hold a reference to it.
    TstarterForm book(QCoreApplication::applicationFilePath().toStdString(), arguments);
    auto* menu = new Tmenuform;  // frees itself when it closes
    menu->showBookWindow = [&book] { book.exec(); };
    menu->showHelp = [] { ShowFolioforgeHelp(0); };
    menu->show();
    return QApplication::exec();
}

}  // namespace lessonbook
