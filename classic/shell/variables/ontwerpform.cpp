#include "classic/shell/variables/ontwerpform.h"

#include <QScrollBar>
#include <QToolButton>

#include "common/widgets/listgrid.h"

namespace classic {

TontwerpForm::TontwerpForm(QWidget* parent) : stats::TontwerpForm(parent) {
    // No move buttons, so nothing ever holds an edit off: every edit is stored as it is typed.
    delete UpBtn;
    delete DownBtn;
    UpBtn = nullptr;
    DownBtn = nullptr;
    StringGrid1->SetRowMoving(true);
    connect(StringGrid1, &common::TListGrid::onrowmoved, this, [this](common::TListGrid*, int, int to) {
        structurechanged = true;
        StringGrid1->FocusCell(StringGrid1->Col(), to);
    });
    for (QScrollBar* bar : {StringGrid1->verticalScrollBar(), StringGrid1->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &TontwerpForm::ListGrid1TopLeftChanged);
}

void TontwerpForm::ListGrid1TopLeftChanged() {
    if (StringGrid1->OnSelectCell) StringGrid1->OnSelectCell(StringGrid1->Col(), StringGrid1->Row());
    PlaceChangeButton();
}

}  // namespace classic
