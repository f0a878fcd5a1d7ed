/*
 * Puts OK, Cancel and Help under the base class's two lists and decides, through CanMove, whether
 * items may be moved.
 */
#include "stats/choice/selmultiform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "stats/app/edition.h"
#include "stats/choice/dialogbuttons.h"


namespace stats {

Tselmultiform::Tselmultiform(QWidget* parent) : ttwolistform(parent)
{
    setObjectName(QStringLiteral("selmultiform"));
    setWindowTitle(QStringLiteral("Items"));
    SrcLabel->setText(QStringLiteral("Items"));
    auto button = [this](const char* name, const char* text) { return DialogButton(this, name, text); };
    BitBtn1 = button("BitBtn1", "OK");
    BitBtn1->setDefault(true);
    BitBtn2 = button("BitBtn2", "Help");
    BitBtn3 = button("BitBtn3", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListsPanel());
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpButton(BitBtn2);
    // Called here, after the buttons and lists exist, to set the initial button states.
    SetButtons();
}

// Moves are refused only if lock is set and the edition also knows the locked choice. With lock
// set and lockedchoice false the result is still true.
bool Tselmultiform::CanMove() const { return !lock || !Edition().lockedchoice; }

}  // namespace stats
