#include "stats/shell/mainform.h"

#include <QCloseEvent>
#include <QTimer>

#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/draw/helptopic.h"
#include "stats/app/settings.h"
#include "stats/app/startup.h"
#include "stats/shell/commandline.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/state/shellstate.h"
#include "stats/survey/survey.h"

namespace stats {

TmainForm::TmainForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("mainForm"));
    setGeometry(325, 162, 780, 566);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TmainForm::Timer1Timer);
    FormCreate();
}

TmainForm::~TmainForm() = default;

void TmainForm::FormCreate() {
    Timer1->start();
    // Tabulon's help goes to the online help pages (ShowHelpTopic); the Classic edition hooks its
    // help file when it lies in the program folder, the current folder after the start-up.
    if (Edition().hooklocalhelp) HookLocalHelp(ProgramFolder);
}

void DispatchStartCode() {
    // A survey named on the command line is the current survey before any module opens.
    TakeCommandLineSurvey();
    const int code = StartCode;
    if (code == -1 || code == 0) {
        if (TresourcesForm* r = ResourcesForm()) r->hoofdmenu(code == -1);
    } else if (IsGroupCode(code)) {
        submenu(code);
    } else {
        int module = code;
        startenmodule(module);
    }
}

void TmainForm::Timer1Timer() {
    // Not before the start-up is done and the shared dialogs exist.
    if (!StartupComplete || !ResourcesForm()) return;
    // One tick only: the main window stays hidden for the whole run.
    Timer1->stop();
    hide();
    dispatched_ = true;
    // The documents and codes of the command line.
    leesparameters();
    StartCodeCopy = StartCode;
    ChosenCode = StartCode;
    // With several profiles and no module code the user picks one on the menu.
    if (StartCode > 0 || (ProfileList && ProfileList->Count() == 1)) kiesprofiel(0);
    // The menu loop, a submenu or one module; when it returns, the run ends.
    DispatchStartCode();
    close();
    EndRun();
}

void TmainForm::EndRun() {
    if (ended_) return;
    ended_ = true;
    ChosenCode = -1;
    Timer1->stop();
    emit finished();
}

void TmainForm::closeEvent(QCloseEvent* e) {
    e->accept();
    EndRun();
}

}  // namespace stats
