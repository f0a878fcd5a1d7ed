// Tabulon Classic's game-tree window: Tabulon's window with the Classic editing rules (no player
// for a node's first branch, "Add branch before node" below the root inserting a move of the node's
// player, the in-place editor applying its text on every close), dialogs that remember no file
// name of the set, the Nash group enabled from the start and the stepwise induction colouring a
// node's chosen branch at its own step.
#pragma once

#include "stats/modules/games/ui/gamesform.h"

namespace classic {

stats::tgamesrules ClassicGamesRules();

class TgamesForm : public stats::TgamesForm {
    Q_OBJECT

public:
    explicit TgamesForm(QWidget* parent = nullptr);
};

void startengames();
// Puts the Classic launcher of 6013 in place of Tabulon's.
void RegisterGamesModule();

}  // namespace classic
