#include "stats/shell/settings/passworddlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"

namespace stats {

namespace {

// Masked fields show a "*" for every character, whatever the desktop's style would show.
class StarPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("Enter password"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Enter password"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Label2 = new QLabel(QStringLiteral("Again"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Made after the fields, so that it is freed after them.
    auto* stars = new StarPasswordStyle;
    stars->setParent(this);
    for (QLineEdit* e : {Password, Edit1}) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyle(stars);
        e->setMinimumWidth(220);
    }
    Label1->setBuddy(Password);
    Label2->setBuddy(Edit1);
    layout->addWidget(Label1);
    layout->addWidget(Password);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(OKBtn, QDialogButtonBox::AcceptRole);
    buttons->addButton(CancelBtn, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Password->setFocus();
}

void TPasswordDlg::AskOnly()
{
    Edit1->hide();
    Label2->hide();
}

void TPasswordDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        enteredpassword = codec::FromQString(Password->text());
        if (!Edit1->isHidden() && Edit1->text() != Password->text()) {
            common::ShowMessageBox("De teksten zijn niet gelijk", "", common::mtWarning, common::mbOKOnly);
            return;
        }
    }
    QDialog::done(result);
}

bool AskSettingsPassword(const tinstellijst& list, QWidget* parent)
{
    if (!list.HasPassword()) return true;
    for (;;) {
        TPasswordDlg dialog(parent);
        dialog.AskOnly();
        if (dialog.exec() != QDialog::Accepted) return false;
        if (list.CheckPassword(dialog.enteredpassword)) return true;
    }
}

bool AskNewSettingsPassword(std::string& password, QWidget* parent)
{
    TPasswordDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    password = dialog.enteredpassword;
    return true;
}

}  // namespace stats
