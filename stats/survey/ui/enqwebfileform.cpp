/*
 * Builds the dialog that asks where web answers come from, a website or a local file, and passes
 * the choice to ImportWebAnswers as one request. RunWebImportDialog is the way in: it turns back
 * when there is no current survey with a data set, hands over the address and the survey, and then
 * runs the dialog modally. The survey must be set before OK is pressed, because OKClick without
 * one only rejects. The dialog is accepted only after ImportWebAnswers returns true; otherwise it
 * stays open with its fields as they were.
 */
#include "stats/survey/ui/enqwebfileform.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"
#include "stats/survey/survey.h"
#include "stats/survey/webanswers.h"

namespace stats {

namespace {

// Returns the pointer in its own type, so that a widget can be created, named and assigned to its
// member in one expression.
template <class W>
W* EnqwebfileNamed(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

Tenqwebfileform::Tenqwebfileform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("enqwebfileform"));
    // Because of this flag the dialog has to be created with new: Qt deletes it on closing, which
    // an object on the stack would not survive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Import data"));

    auto* layout = new QVBoxLayout(this);
    HeadingLabel = EnqwebfileNamed(new QLabel(QStringLiteral("Importing Web completed surveys"), this), "HeadingLabel");
    QFont big = HeadingLabel->font();
    big.setBold(true);
    // A quarter larger than the inherited size; 10 points becomes 12.5, hence the floating-point
    // setter.
    big.setPointSizeF(big.pointSizeF() * 1.25);
    HeadingLabel->setFont(big);
    HeadingLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(HeadingLabel);

    auto* source = new QGroupBox(this);
    source->setObjectName(QStringLiteral("SourceGroup"));
    auto* grid = new QGridLayout(source);
    WebRadio = EnqwebfileNamed(new QRadioButton(QStringLiteral("File on web"), source), "WebRadio");
    WebsiteLabel = EnqwebfileNamed(new QLabel(QStringLiteral("Name website"), source), "WebsiteLabel");
    WebsiteEdit = EnqwebfileNamed(new QLineEdit(source), "WebsiteEdit");
    WebsiteEdit->setMinimumWidth(320);
    WebsiteLabel->setBuddy(WebsiteEdit);
    // Sharing the parent with WebRadio is what makes the two buttons exclude each other, so the
    // rest of the code needs to ask only WebRadio.
    LocalRadio = EnqwebfileNamed(new QRadioButton(QStringLiteral("Local file"), source), "LocalRadio");
    FileLabel = EnqwebfileNamed(new QLabel(QStringLiteral("Name file"), source), "FileLabel");
    FileEdit = EnqwebfileNamed(new widgets::tfilenameedit(source, widgets::tfiledialog::Open), "FileEdit");
    // The filter is a row of label and pattern pairs divided by bars, with semicolons between the
    // patterns of one pair.
    FileEdit->SetFilter("Web answers (*.txt;*.php)|*.txt;*.php|All files (*.*)|*.*");
    FileLabel->setBuddy(FileEdit->Edit());
    grid->addWidget(LocalRadio, 0, 0, 1, 2);
    grid->addWidget(FileLabel, 1, 0);
    grid->addWidget(FileEdit, 1, 1);
    grid->addWidget(WebRadio, 2, 0, 1, 2);
    grid->addWidget(WebsiteLabel, 3, 0);
    grid->addWidget(WebsiteEdit, 3, 1);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnStretch(1, 1);
    layout->addWidget(source);

    DeleteCheck = EnqwebfileNamed(new QCheckBox(QStringLiteral("Delete old data"), this), "DeleteCheck");
    DeleteCheck->setChecked(true);
    layout->addWidget(DeleteCheck);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout();
    OKButton = EnqwebfileNamed(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    CancelButton = EnqwebfileNamed(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
    OKButton->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    WebRadio->setChecked(true);
    // Called by hand because the toggled signal is connected only on the next line, after WebRadio
    // has already been checked.
    SourceChanged();
    // One connection covers both directions: choosing LocalRadio unchecks WebRadio, which emits
    // toggled as well.
    connect(WebRadio, &QRadioButton::toggled, this, [this] { SourceChanged(); });
    connect(OKButton, &QPushButton::clicked, this, &Tenqwebfileform::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 250);
}

Tenqwebfileform::~Tenqwebfileform() = default;

void Tenqwebfileform::SetWebAddress(const std::string& address)
{
    WebsiteEdit->setText(codec::ToQString(address));
}

void Tenqwebfileform::SourceChanged()
{
    // Only the enabled state changes. Text typed for the other source stays in its field and is
    // back in use when the user switches again.
    const bool web = WebRadio->isChecked();
    WebsiteLabel->setEnabled(web);
    WebsiteEdit->setEnabled(web);
    FileLabel->setEnabled(!web);
    FileEdit->setEnabled(!web);
}

void Tenqwebfileform::OKClick()
{
    if (!survey_) {
        reject();
        return;
    }
    // Address and file are both filled in whichever source is chosen; request.web tells the import
    // which of them counts.
    twebimportrequest request;
    request.web = WebRadio->isChecked();
    request.address = codec::FromQString(WebsiteEdit->text());
    request.file = FileEdit->FileName();
    request.deleteOld = DeleteCheck->isChecked();
    if (ImportWebAnswers(*survey_, request))
        accept();
}

bool RunWebImportDialog(QWidget* parent)
{
    // The order matters: the data set can be looked at only once the survey pointer is known to be
    // set. The caller sees the same false as after Cancel.
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return false;
    auto* dialog = new Tenqwebfileform(parent);
    dialog->SetWebAddress(CurrentSurvey->webAddress);
    // The dialog borrows this pointer, so CurrentSurvey has to keep the same object until exec
    // returns.
    dialog->SetSurvey(CurrentSurvey.get());
    return dialog->exec() == QDialog::Accepted;  // the dialog is gone afterwards
}

}  // namespace stats
