// The variables dialog of Tabulon Classic: Tabulon's TontwerpForm without the move buttons (a
// variable moves by dragging its row), every name and comment stored as it is typed, and the
// Change button placed over the current row's Type cell again whenever the grid scrolls.
#pragma once

#include "stats/shell/variables/ontwerpform.h"

namespace classic {

class TontwerpForm : public stats::TontwerpForm {
    Q_OBJECT

public:
    explicit TontwerpForm(QWidget* parent = nullptr);

    // The grid's scroll: the current cell is selected again, so Change follows its row.
    void ListGrid1TopLeftChanged();
};

}  // namespace classic
