/*
 * Asks for a first and a last record number in two spin edits and leaves the deleting to the
 * opener. SetRange gives both edits the same limits and start value; it has to be called before
 * the dialog is run, since until then both can only hold 1. After exec the opener reads the two
 * numbers straight from the edits, so the dialog must still exist then.
 */
#include "stats/choice/deleterecform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "stats/app/edition.h"

namespace stats {

TDeleterecform::TDeleterecform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Deleterecform"));
    setWindowTitle(QStringLiteral("Delete records"));
    Label1 = new QLabel(QStringLiteral("From record number"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("up to and including"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto spin = [this](const char* name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setSingleStep(1);
        s->setRange(1, 1);
        s->setMinimumWidth(90);
        return s;
    };
    // The edits carry the edition's names (the older one's spin edits of another pack).
    const std::string edit = Edition().deleterecordsedit;
    // The edition supplies the common stem of both object names and the digit tells them apart.
    RVSpinEdit1 = spin((edit + "1").c_str());
    RVSpinEdit2 = spin((edit + "2").c_str());
    Label1->setBuddy(RVSpinEdit1);
    Label2->setBuddy(RVSpinEdit2);
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(RVSpinEdit1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(RVSpinEdit2, 1, 1);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Without auto-default, Enter goes to OK, the default button, even while Cancel has the focus.
    CancelBtn->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TDeleterecform::SetRange(int maximum, int value)
{
    // With no records the maximum becomes 1, which also keeps the clamp below valid, as its lower
    // bound may not exceed the upper one.
    maximum = std::max(maximum, 1);
    for (QSpinBox* s : {RVSpinEdit1, RVSpinEdit2}) {
        // The range goes first, because a spin box cuts a new value to the range it has at that
        // moment. SetRange(40, 57) gives 1 to 40 with both edits at 40; SetRange(0, 0) leaves both
        // at 1.
        s->setRange(1, maximum);
        s->setValue(std::clamp(value, 1, maximum));
    }
}

int TDeleterecform::FirstRecord() const { return RVSpinEdit1->value(); }
int TDeleterecform::LastRecord() const { return RVSpinEdit2->value(); }

}  // namespace stats
