#include "classic/modules/games/ui/gamesform.h"

#include <QGroupBox>
#include <QPushButton>

#include "stats/app/moduleregistry.h"

namespace classic {

stats::tgamesrules ClassicGamesRules() {
    stats::tgamesrules r;
    r.nextplayer = false;
    r.insertbelow = true;
    r.applyunchanged = true;
    r.rememberfilename = false;
    r.chosenatstep = true;
    return r;
}

TgamesForm::TgamesForm(QWidget* parent) : stats::TgamesForm(parent, ClassicGamesRules()) {
    // Its buttons keep their own states: only "SPNE" can be used before a normal form exists.
    GroupBox3->setEnabled(true);
    QFont normal = Button2->font();
    normal.setBold(false);
    Button2->setFont(normal);
}

void startengames() {
    auto* window = new TgamesForm;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->prepareform();
    window->ShowModal();
}

void RegisterGamesModule() {
    stats::RegisterModule(stats::GameTreeModuleCode, [](int&) { startengames(); });
}

}  // namespace classic
