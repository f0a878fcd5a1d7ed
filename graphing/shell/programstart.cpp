/*
 * Starts the program, runs its message loop and clears up after it. CurvelloMain makes the
 * arguments absolute before Qt starts, installs the shared services, and then lets the start
 * parameters fill the global profile list and documents. The main form is built only when that has
 * succeeded; an exception shows a message and ends the program with 1. On both ways out
 * FreeDocuments releases the globals. When the environment asks for it, an event filter reports
 * and closes the windows that are shown.
 */
#include "graphing/shell/programstart.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "common/assignment/assignment.h"
#include "common/commandline/commandline.h"
#include "common/dialogs/messagebox.h"
#include "common/frame/editorform.h"
#include "common/frame/frontwindows.h"
#include "common/frame/onscreen.h"
#include "common/frame/programcolours.h"
#include "common/frame/programicon.h"
#include "common/messages/messages.h"
#include "common/widgets/spinrange.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/formulalist.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/mainform.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/start/startup.h"
#include "platform/shell/shell.h"

// Curvello's icons, built into this library; the call keeps them in the program.
static void InitIconResource() { Q_INIT_RESOURCE(icon_curvello); }

namespace graphing {

namespace {

// The test-only switch: reports every top-level window shown and closes it.
class twindowreporter : public QObject {
public:
    // Returns false on every path, so the window still gets its own show event. The main form is
    // passed over, because closing it would end the program.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || w->objectName() == QLatin1String("mainForm")) return false;
        std::string line = "shown: " + w->objectName().toStdString() + " \"" + w->windowTitle().toStdString() + "\"";
        if (auto* menu = qobject_cast<Tmenuform*>(w)) line += " level " + std::to_string(menu->level);
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        QPointer<QWidget> guard(w);
        // The close waits for the event loop: a dialog's exec shows the window before its own loop
        // starts, and ending it inside the show event would come too early. The guard covers a
        // window that is gone by then.
        QTimer::singleShot(0, w, [guard] {
            if (!guard) return;
            // A menu ends its loop; any other window simply closes.
            if (auto* menu = qobject_cast<Tmenuform*>(guard.data())) menu->EndRun();
            else if (auto* d = qobject_cast<QDialog*>(guard.data())) d->done(0);
            else guard->close();
        });
        return false;
    }
};

// The documents go first and the profile list last; currentProfile points into that list and is
// cleared before it.
void FreeDocuments() {
    ResetModuleDocuments();
    currentGraphDocument.reset();
    currentFormulaList.reset();
    EditorList.reset();
    EditorListFile.clear();
    common::CurrentAssignment.reset();
    currentProfile = nullptr;
    profileList.reset();
}

}  // namespace

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Curvello"));
    // The main form stays hidden while menus and other windows come and go, so the last visible
    // window closing must not stop the loop. The main form's finished signal does that.
    QApplication::setQuitOnLastWindowClosed(false);
    InitIconResource();
    common::UseProgramIcon("curvello");
    common::UseProgramColours();
}

int CurvelloMain(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    // Documents named beside the user, before the program folder becomes the current folder.
    std::string program = shell::RunningProgramPath();
    if (program.empty() && argc > 0) program = argv[0];
    arguments = CollectArguments(common::AbsoluteArguments(arguments),
                                 std::filesystem::path(program).parent_path().string());

    QApplication app(argc, argv);
    SetUpApplication();
    // Numbers show with the desktop's decimal separator (a comma on a Dutch desktop).
    TakeDesktopDecimalSeparator();
    common::BringStartWindowsForward();
    common::KeepWindowsInsideScreen();
    common::TellSpinRanges();
    twindowreporter reporter;
    const char* report = std::getenv(ReportWindowsVariable);
    // Only the exact value "1" turns the reporter on. It is declared after app, so it is destroyed
    // before it.
    if (report && std::string(report) == "1") app.installEventFilter(&reporter);

    common::InstallMessageDialogs();
    StartAssignmentSide(false);
    UseCurvelloUserAgent();

    // Used when Qt reports no screen, so the parameters get a usable size in that case too.
    int screenWidth = 1024, screenHeight = 768;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        screenWidth = s->geometry().width();
        screenHeight = s->geometry().height();
    }
    settingsFileName = DefaultSettingsFile(program);
    ResetStartState();
    try {
        verwerkparameters(arguments, screenWidth, screenHeight,
                          std::filesystem::path(program).parent_path().string());
    } catch (const std::exception& e) {
        // Can be shown here because the message dialogs were installed above; no main form exists
        // yet.
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOKOnly);
        FreeDocuments();
        return 1;
    }
    common::ShowWindowPosition = showPositionFlag;
    readyFlag = true;

    MakeMenuBackground();
    RegisterStarters();
    int code = 0;
    {
        // The block ends the main form's life before FreeDocuments runs, so its destructor still
        // finds the globals in place.
        TmainForm mainForm;
        // Queued, because a quit called before exec has started its loop has no effect; a posted
        // one is handled once the loop runs.
        QObject::connect(&mainForm, &TmainForm::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        mainForm.Timer1->start();
        code = QApplication::exec();
    }
    FreeDocuments();
    return code;
}

}  // namespace graphing
