/*
 * Hands the run to the launcher from a timer tick, then closes itself and emits finished.
 */
#include "graphing/shell/mainform.h"

#include <QCloseEvent>
#include <QTimer>

#include "graphing/graph/programvalues.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/start/startup.h"

namespace graphing {

TmainForm::TmainForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainForm"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TmainForm::Timer1Timer);
}

TmainForm::~TmainForm() = default;

void DispatchStartModule() {
    const int n = startModule;
    if (n == -1) hoofdmenu(true);
    else if (n == 0 || n == 1000) hoofdmenu(false);
    else if (n == 2000 || n == 3000) startmenu(n);
    else {
        // One module and no level: its window has no menu to go back to.
        NoMainMenu = true;
        startmodule(n);
    }
}

void TmainForm::Timer1Timer() {
    // Start-up is not ready yet; the next tick, 100 ms later, asks again.
    if (!readyFlag) return;
    // Stopped before the dispatch, since the modal windows run their own event loops in which this
    // timer would fire again.
    Timer1->stop();
    hide();
    firstTickModule = startModule;
    menuChoice = startModule;
    DispatchStartModule();
    close();
}

void TmainForm::closeEvent(QCloseEvent* e) {
    e->accept();
    // A second close must not emit finished again.
    if (ended_) return;
    ended_ = true;
    menuChoice = -1;
    Timer1->stop();
    emit finished();
}

}  // namespace graphing
