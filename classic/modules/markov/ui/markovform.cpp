/*
 * Puts a derived window behind the Markov module code: the launcher starts it, maximizes it and
 * shows it modally, and a hook of the base class changes one label in the new-matrix dialog.
 */
#include "classic/modules/markov/ui/markovform.h"

#include <QLabel>

#include "stats/app/moduleregistry.h"
#include "stats/modules/markov/ui/markovnieuwform.h"

namespace classic {

void Tmarkovform::PrepareNewMatrixDialog(stats::Tmarkovnieuwform& dialog) {
    dialog.Label5->setText(QStringLiteral("Namn kategorier"));
}

void startenmarkov() {
    auto* window = new Tmarkovform;
    window->starten();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

void RegisterMarkovModule() {
    stats::RegisterModule(stats::MarkovModuleCode, [](int&) { startenmarkov(); });
}

}  // namespace classic
