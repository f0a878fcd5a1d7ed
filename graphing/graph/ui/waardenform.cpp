/*
 * Lets the user type the start and step of a value table and hands them back in range. dozetten
 * fills the two fields, from the remembered texts if there are any, else from range; OKBtnClick
 * checks them again, stores numbers and texts, and accepts. In between, BothValid governs whether
 * OK can be pressed, so a blank or malformed number holds the dialog open.
 */
#include "graphing/graph/ui/waardenform.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/tablesteps.h"

namespace graphing {

Twaardenform::Twaardenform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("waardenform"));
    setWindowTitle(QStringLiteral("Starting values table"));
    setFixedSize(250, 130);
    Label1 = new QLabel(QStringLiteral("Start"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 18, 60, 22);
    Edit1 = new tnumberedit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(80, 16, 150, 24);
    Label2 = new QLabel(QStringLiteral("Step"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 52, 60, 22);
    Edit2 = new tnumberedit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(80, 50, 150, 24);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(40, 90, 80, 28);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(130, 90, 80, 28);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(highPrecision);
    CheckBox1->hide();
    connect(OKBtn, &QPushButton::clicked, this, &Twaardenform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A text that is no number would move the table to nowhere: OK waits for two numbers.
    for (tnumberedit* e : {Edit1, Edit2})
        connect(e, &common::tnumberedit::OnChange, this, [this] { OKBtn->setEnabled(BothValid()); });
}

bool Twaardenform::BothValid() const
{
    // Blank is tested apart from correct, so that an empty field keeps OK off whatever correct
    // says of it.
    return Edit1->correct() && Edit2->correct() && !Edit1->IsBlankText() && !Edit2->IsBlankText();
}

void Twaardenform::dozetten()
{
    const tstartmemory m = RememberedStartValues(curve);
    // An empty start text means nothing is remembered for this kind of table. Remembered texts are
    // put back as texts, not rebuilt from numbers.
    if (!m.starttext.empty()) {
        Edit1->SetNumberEditText(m.starttext);
        Edit2->SetNumberEditText(m.steptext);
    } else {
        Edit2->SetValueWithDecimals(range.stepdecimals, range.step);
        Edit1->SetValueWithDecimals(range.startdecimals, range.start);
        Edit1->CheckNumberEditText();
        Edit2->CheckNumberEditText();
    }
    OKBtn->setEnabled(BothValid());
}

void Twaardenform::mousePressEvent(QMouseEvent* e)
{
    OKBtn->setEnabled(BothValid());
    QDialog::mousePressEvent(e);
}

void Twaardenform::OKBtnClick()
{
    Edit1->CheckNumberEditText();
    Edit2->CheckNumberEditText();
    // range is changed only after both fields have passed, so a refused click leaves it as it was.
    if (!BothValid()) {
        OKBtn->setEnabled(false);
        return;
    }
    range.start = Edit1->value();
    range.step = Edit2->value();
    // Works on the new start and step, so it follows their assignment; it also precedes accept,
    // after which the opener reads range.
    ChooseRangeDecimals(range);
    RememberStartValues(curve, {Edit1->Text(), Edit2->Text(), range.start, range.step});
    accept();
}

}  // namespace graphing
