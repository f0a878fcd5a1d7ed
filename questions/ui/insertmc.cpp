/*
 * Asks for the size, kind and layout of a block of answer cells. The constructor presets the
 * widgets from a tmcsettings, and Settings reads them back into a new one, while Remember tells
 * the caller whether to keep it. The dialog stores nothing itself.
 */
#include "questions/ui/insertmc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace questions {

Tinsertmc::Tinsertmc(const tmcsettings& start, QWidget* parent) : QDialog(parent)
{
    setObjectName("insertmc");
    setWindowTitle("Invoegen multiple choice vraag of vinkvraag");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Aantal = new QSpinBox(this);
    Aantal->setObjectName("Aantal");
    Aantal->setRange(1, 100);
    // The spin box clamps to 1 to 100, so a start value outside that range is shown as the nearest
    // end.
    Aantal->setValue(start.items);
    form->addRow("Aantal items", Aantal);
    layout->addLayout(form);

    auto* group = new QGroupBox("Lay-out vraag", this);
    auto* g = new QVBoxLayout(group);
    // All four radio buttons share one parent, where Qt would let just one of them be checked.
    // Putting each into a QButtonGroup splits them into two independent pairs, so kind and layout
    // can be chosen separately.
    auto radio = [&](const char* name, const char* text, QButtonGroup* in) {
        auto* r = new QRadioButton(text, group);
        r->setObjectName(name);
        in->addButton(r);
        g->addWidget(r);
        return r;
    };
    auto* kinds = new QButtonGroup(this);
    auto* layouts = new QButtonGroup(this);
    MultipleChoice = radio("MultipleChoice", "Multiple Choice vraag", kinds);
    Vinkvraag = radio("Vinkvraag", "Vinkvraag", kinds);
    g->addSpacing(6);
    Onder = radio("Onder", "Alternatieven onder elkaar", layouts);
    Naast = radio("Naast", " Alternatieven naast elkaar", layouts);
    (start.checkboxes ? Vinkvraag : MultipleChoice)->setChecked(true);
    (start.sidebyside ? Naast : Onder)->setChecked(true);
    layout->addWidget(group);

    Bewaar = new QCheckBox("Bewaar &instellingen voor nieuwe vraag", this);
    Bewaar->setObjectName("Bewaar");
    layout->addWidget(Bewaar);
    auto* box = new QDialogButtonBox(this);
    box->addButton("OK", QDialogButtonBox::AcceptRole)->setObjectName("OKBtn");
    box->addButton("Annuleer", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    // Wide enough for the whole caption in a bold title bar, beside the frame's buttons.
    QFont bold = font();
    bold.setBold(true);
    setMinimumWidth(QFontMetrics(bold).horizontalAdvance(windowTitle()) + 120);
}

tmcsettings Tinsertmc::Settings() const
{
    // The values are matched by position: items, checkboxes, sidebyside. Reordering the members of
    // tmcsettings would swap the two flags here without an error.
    return {Aantal->value(), Vinkvraag->isChecked(), Naast->isChecked()};
}

bool Tinsertmc::Remember() const { return Bewaar->isChecked(); }

}  // namespace questions
