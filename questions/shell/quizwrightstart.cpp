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

#include "common/commandline/commandline.h"
#include "common/frame/frontwindows.h"
#include "common/frame/onscreen.h"
#include "common/frame/programcolours.h"
#include "common/frame/programicon.h"
#include "common/frame/programtexts.h"
#include "common/widgets/spinrange.h"
#include "questions/model/questionset.h"
#include "questions/ui/maaklessenform.h"
#include "questions/ui/quizwrightside.h"
#include "questions/ui/toonlessenform.h"

// Quizwright's icons, built into this library; the call keeps them in the program.
static void InitIconResource() { Q_INIT_RESOURCE(icon_quizwright); }

namespace questions {

namespace {

int signalpipe[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalpipe[1], &c, 1);
}

}  // namespace

tquizwrightstart ReadQuizwrightArguments(const std::vector<std::string>& arguments)
{
    tquizwrightstart start;
    for (const std::string& a : arguments)
        if (a == common::QuizwrightPlayerWord)
            start.playerOnly = true;
    if (!start.playerOnly) {
        start.setArguments = arguments;
        return start;
    }
    // A lesson item gives the set, its assignment text and the window letters: only the set plays.
    for (const std::string& a : arguments)
        if (common::FileNameExtension(a) == ".les") {
            start.setArguments.push_back(a);
            break;
        }
    return start;
}

std::unique_ptr<QWidget> ShowStartWindow(const tquizwrightstart& start, std::unique_ptr<tles>& current)
{
    // The pupil's start is the player alone, which has no command that saves the set.
    std::unique_ptr<QWidget> form;
    if (start.playerOnly)
        form = std::make_unique<Ttoonlessenform>(current);
    else
        form = std::make_unique<Tmaaklessenform>(current);
    // Maximised; without a window manager to do it, the screen's whole free area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form->setGeometry(screen->availableGeometry());
    form->showMaximized();
    return form;
}

void SetUpApplication()
{
    QApplication::setApplicationName("Quizwright");
    InitIconResource();
    common::UseProgramIcon("quizwright");
    common::UseProgramColours();
    common::UseQtTexts("nl");  // its own texts are Dutch: so are the platform's dialogs
}

int QuizwrightMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    StartQuizwrightSide();
    common::BringStartWindowsForward();
    common::KeepWindowsInsideScreen();
    common::TellSpinRanges();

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
    const tquizwrightstart start = ReadQuizwrightArguments(arguments);
    std::unique_ptr<tles> current = StartLesson(start.setArguments, QDir::currentPath().toStdString());
    int result = 0;
    if (!terminating) {
        const std::unique_ptr<QWidget> form = ShowStartWindow(start, current);
        result = app.exec();
    }
    notifier.reset();
    return result;
}

}  // namespace questions
