#include "stats/shell/programstart.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <exception>

#include "platform/richtext/richtext.h"
#include "common/dialogs/messagebox.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/app/startup.h"
#include "common/frame/answercells.h"
#include "common/frame/editorform.h"
#include "stats/output/dialogform.h"
#include "stats/output/outputforms.h"
#include "stats/choice/choiceforms.h"
#include "stats/shell/commandline.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/mainform.h"
#include "stats/shell/state/shellstate.h"
#include "stats/shell/importforms/importforms.h"

namespace stats {

void RegisterPageControlClasses() {
    using richtext::ControlKind;
    const std::pair<const char*, ControlKind> classes[] = {
        {"TEdit", ControlKind::Edit},
        {"TMemo", ControlKind::Memo},
        {"TMyComboBox", ControlKind::ComboBox},
        {"TLMDSimpleLabel", ControlKind::Label},
        {"TBitBtn", ControlKind::Button},
        {"TWavButton", ControlKind::SoundButton},
        {"TLMDRadioButton", ControlKind::RadioButton},
        {"TLMDCheckBox", ControlKind::CheckBox},
        {"TPanel", ControlKind::Panel},
    };
    for (const auto& [name, kind] : classes) richtext::RegisterControlClass(QString::fromLatin1(name), kind);
}

int RunMainBlock() {
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tabulon"));
    // The run ends when the main window closes, not when the last menu or module window does.
    QApplication::setQuitOnLastWindowClosed(false);

    toutputforms outputs;
    tchoiceforms choices;
    timportforms imports;
    common::InstallMessageDialogs();
    common::RegisterAnswerCells();
    RegisterPageControlClasses();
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
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    // Documents named beside the user, before the program folder becomes the current folder.
    arguments = AbsoluteArguments(arguments);
    std::string program = RunningProgramPath();
    if (program.empty() && argc > 0) program = argv[0];
    std::string failure;
    try {
        RunStartup(program, arguments);
        StartCode = StartModuleCode;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    QApplication app(argc, argv);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        common::InstallMessageDialogs();
        common::ShowMessageBox(failure, "", common::mtError, common::mbOKOnly);
        return 1;
    }
    return RunMainBlock();
}

}  // namespace stats
