#include "stats/shell/programstart.h"
#include "platform/rtl/rtl.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <exception>

#include "common/dialogs/messagebox.h"
#include "platform/net/ui/downloaddialog.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/app/startup.h"
#include "common/frame/answercells.h"
#include "common/frame/editorform.h"
#include "common/frame/frontwindows.h"
#include "common/frame/onscreen.h"
#include "common/frame/programcolours.h"
#include "common/frame/programicon.h"
#include "common/frame/questionpage.h"
#include "common/widgets/spinrange.h"
#include "stats/output/dialogform.h"
#include "stats/output/outputforms.h"
#include "stats/choice/choiceforms.h"
#include "stats/shell/commandline.h"
#include "stats/shell/filters/selsplitsform.h"
#include "stats/shell/formulas/formuleform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/mainform.h"
#include "stats/shell/state/shellstate.h"
#include "stats/shell/importforms/importforms.h"
#include "stats/shell/recode/hercodeform.h"

// Tabulon's icons, built into this library; the call keeps them in the program.
static void InitIconResource() { Q_INIT_RESOURCE(icon_tabulon); }

namespace stats {

void SetUpApplication() {
    // The name only: a display name of its own would be appended by the window system to every
    // caption (" — Tabulon"), and each window's caption is its own. Boxes without a caption still
    // show "Tabulon", the display name falling back to this name.
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    // The run ends when the main window closes, not when the last menu or module window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The edition's own icon: Tabulon Classic builds its icons in beside Tabulon's.
    InitIconResource();
    common::UseProgramIcon(Edition().programicon);
    common::UseProgramColours();
}

std::string StartUpWithWindows(const std::string& program, const std::vector<std::string>& arguments) {
    SetUpApplication();
    // A settings file named by a web address is checked and fetched here, before any window:
    // behind the download dialog, so a network that swallows the request can be cancelled.
    net::InstallDownloadDialog();
    try {
        RunStartup(program, arguments);
        StartCode = StartModuleCode;
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

int RunMainBlock() {
    common::BringStartWindowsForward();
    common::KeepWindowsInsideScreen();
    common::TellSpinRanges();

    toutputforms outputs;
    tformulaforms formulas;  // the formula dialog, second of the shared windows
    tchoiceforms choices;
    tfilterforms filters;  // the formula filter, after the choice dialogs
    timportforms imports;
    trecodeforms recodes;
    common::InstallMessageDialogs();
    common::RegisterAnswerCells();
    common::RegisterPageControlClasses();
    // The shared assignment window reads the start-up's switch from its own setting.
    common::ShowWindowPosition = ShowWindowPosition;
    int screenWidth = 1024;
    if (QScreen* s = QGuiApplication::primaryScreen()) screenWidth = s->geometry().width();
    AssignmentRect = DefaultAssignmentRect(screenWidth);

    TmainForm mainForm;
    DialogForm();
    TresourcesForm resources;
    RegisterLaunchers();
    QObject::connect(&mainForm, &TmainForm::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    mainForm.Timer1->start();
    QApplication::exec();
    return 0;
}

int TabulonMain(int argc, char** argv) {
    // Every session draws its own samples: the generator is seeded once from the clock here, and
    // only the windows that reseed at Start or creation do so again.
    rtl::Randomize();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    // Documents named beside the user, before the program folder becomes the current folder.
    arguments = AbsoluteArguments(arguments);
    std::string program = RunningProgramPath();
    if (program.empty() && argc > 0) program = argv[0];
    QApplication app(argc, argv);
    const std::string failure = StartUpWithWindows(program, arguments);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        common::InstallMessageDialogs();
        // The terminal reads UTF-8, the message box Windows-1252.
        common::ShowMessageBox(common::ErrorText(std::string_view(failure)), "", common::mtError, common::mbOKOnly);
        return 1;
    }
    return RunMainBlock();
}

}  // namespace stats
