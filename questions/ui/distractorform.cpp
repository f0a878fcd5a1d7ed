/*
 * Shows a plain text box filled with the given lines between a label and OK and cancel buttons;
 * the caller reads the result through Lines after the dialog is accepted.
 */
#include "questions/ui/distractorform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace questions {

Tdistractorform::Tdistractorform(const QString& lines, QWidget* parent) : QDialog(parent)
{
    setObjectName("distractorform");
    setWindowTitle("Afleiders bij sleepvraag");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Typ hier de afleiders", this));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setPlainText(lines);
    layout->addWidget(Memo1, 1);
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKBtn");
    box->addButton("Annuleren", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    // There is no help to show yet.
    QPushButton* help = box->addButton("Help", QDialogButtonBox::HelpRole);
    help->setObjectName("HelpBtn");
    help->setEnabled(false);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    resize(300, 260);
}

// Returns the text exactly as typed, blank lines and outer spaces included.
// Tmaaklessenform::SetDistractors does the splitting, trimming and dropping of empty lines, so
// nothing needs to be cleaned up here.
QString Tdistractorform::Lines() const { return Memo1->toPlainText(); }

}  // namespace questions
