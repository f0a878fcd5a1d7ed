/*
 * Builds the masked password dialog and runs it for two callers: one asks for an existing password
 * until a verifier accepts it, the other asks for a new one typed twice. Both buttons end in
 * done(), which takes the text over and can refuse to close. The ask functions look at
 * enteredpassword only after exec() has returned Accepted.
 */
#include "common/dialogs/passworddlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "common/messages/messages.h"

namespace common {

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

TPasswordDlg::TPasswordDlg(const tpasswordtexts& texts, QWidget* parent) : QDialog(parent), notthesame_(texts.notthesame)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QString::fromStdString(texts.caption));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QString::fromStdString(texts.password), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Label2 = new QLabel(QString::fromStdString(texts.again), this);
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
    // setStyle() does not take ownership, so the dialog has to own the style both fields share.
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
    // accept() and reject() both go through the virtual done(), so the check there covers the
    // buttons, Enter and Escape alike.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The window follows the layout's size, so it shrinks when AskOnly() hides the repeat field.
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
        // isHidden() is true only after an explicit hide(), which makes it the mark of the
        // ask-only form. "abc" against "Abc" warns; two empty fields are equal and pass.
        if (!Edit1->isHidden() && Edit1->text() != Password->text()) {
            ShowMessageBox(notthesame_, "", mtWarning, mbOKOnly);
            // Without QDialog::done() the exec() loop goes on and both fields keep their text.
            return;
        }
    }
    QDialog::done(result);
}

bool AskPassword(const tpasswordverifier& verifier, const tpasswordtexts& texts, QWidget* parent)
{
    if (!verifier.IsSet()) return true;
    // One dialog for every try, so that it still holds the text typed last.
    TPasswordDlg dialog(texts, parent);
    dialog.AskOnly();
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return false;
        if (verifier.Check(dialog.enteredpassword)) return true;
    }
}

bool AskNewPassword(std::string& password, const tpasswordtexts& texts, QWidget* parent)
{
    TPasswordDlg dialog(texts, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Written only after OK, so a cancelled dialog leaves the caller's password as it was.
    password = dialog.enteredpassword;
    return true;
}

}  // namespace common
