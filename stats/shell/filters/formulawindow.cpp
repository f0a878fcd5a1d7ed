/*
 * Assembles the common part of a formula window from the palette builders and joins it to one line
 * field. The constructor makes the field, the pad, the variable buttons, the side buttons and the
 * menu, and hands the same insert function to the palette parts, so their clicks end in zendtext.
 * A derived window still has to place the field and its clear button and to fill the variable
 * buttons through FillButtons.
 */
#include "stats/shell/filters/formulawindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/draw/helptopic.h"

namespace stats {

tformulawindow::tformulawindow(QWidget* parent, const tformulawindowshape& shape) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    top_ = new QVBoxLayout;
    layout->addLayout(top_);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ClearButton = PaletteButton(this, QStringLiteral("ClearButton"), QStringLiteral("C"));
    ClearButton->setToolTip(QStringLiteral("Clear"));
    ClearButton->setFixedWidth(36);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    const tinsertfunction insert = [this](const std::string& text) { zendtext(text); };
    BuildKeypad(this, body, shape.operators, insert, Digits, Operators);
    buttons_ = std::make_unique<tvariablebuttons>(this, shape.buttons, shape.scrollabove, shape.narrowfrom, insert);
    // Copies of the pointers for direct access; the buttons themselves are children of the window.
    VariableButtons = buttons_->Buttons;
    ScrollBar1 = buttons_->ScrollBar1;
    body->addLayout(buttons_->Layout());

    auto* column = new QVBoxLayout;
    const twindowbuttons own = FormulaWindowButtons(this);
    SpecialButton = own.special;
    OverviewButton = own.overview;
    OKBtn = own.ok;
    CancelBtn = own.cancel;
    HelpBtn = own.help;
    column->addWidget(SpecialButton);
    column->addWidget(OverviewButton);
    side_ = new QVBoxLayout;
    column->addLayout(side_);
    column->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) column->addWidget(b);
    body->addLayout(column);

    FunctionMenu = BuildFunctionMenu(this, shape.menugroups, shape.ignorecase, " AND ", " OR ", insert);
    connect(ClearButton, &QPushButton::clicked, this, [this] {
        Edit1->clear();
        Edit1->setFocus();
    });
    connect(SpecialButton, &QPushButton::clicked, this, [this] {
        // The menu opens at the button's right edge, three button heights below its top. popup
        // returns at once, and a chosen item arrives later through its own handler.
        FunctionMenu->popup(SpecialButton->mapToGlobal(QPoint(SpecialButton->width(), 3 * SpecialButton->height())));
    });
    // The list is fetched at each click, so the overview gets what FillButtons set last.
    connect(OverviewButton, &QPushButton::clicked, this,
            [this] { OpenFormulaOverview(this, overview_, buttons_->List()); });
    const int help = shape.helpcontext;
    connect(HelpBtn, &QPushButton::clicked, this, [help] { ShowHelpTopic(help); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 330);
}

tformulawindow::~tformulawindow() = default;

void tformulawindow::zendtext(const std::string& text) {
    Edit1->insert(codec::ToQString(text));
    // The click moved the focus to the button. Giving it back keeps the caret behind the inserted
    // text, so the next click or key goes on from there.
    Edit1->setFocus();
}

void tformulawindow::CloseOverview() {
    // The guarded pointer turns null when the overview is destroyed, so this is harmless when none
    // is open.
    if (overview_) overview_->close();
}

}  // namespace stats
