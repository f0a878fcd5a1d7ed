// Tabulon Classic's decision-tree window: Tabulon's window whose ".dt" trees are computed at their
// first drawing, whose "Only payoff" leaves the values until the next computation, with "Format
// tree" and "Hand-out" in the top panel, and whose stepping silvers the current node's other
// branches at once.
#pragma once

#include "stats/modules/decisions/ui/beslisform.h"

namespace classic {

stats::tbeslisrules ClassicDecisionRules();

class TbeslisForm : public stats::TbeslisForm {
    Q_OBJECT

public:
    explicit TbeslisForm(QWidget* parent = nullptr);
};

void startenbeslis();
// Puts the Classic launcher of 6012 in place of Tabulon's.
void RegisterDecisionModule();

}  // namespace classic
