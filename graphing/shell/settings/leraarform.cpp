/*
 * Shows the teacher three large buttons and puts the password question in front of two of them.
 * Finding the formula and Settings run CheckTeacherPassword first; a cancelled password leaves
 * this window open, while finished work closes it. The settings window works on a second file
 * name, which is taken over only after OK.
 */
#include "graphing/shell/settings/leraarform.h"

#include <QFont>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/passworddlg.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/shell/settings/settingsform.h"

namespace graphing {

bool CheckTeacherPassword(QWidget* parent)
{
    // Without a profile list there is no password to check, so the teacher is let through.
    if (!profileList) return true;
    return common::AskPassword(profileList->PasswordVerifier(), CurvelloPasswordTexts(), parent);
}

Tleraarform::Tleraarform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("leraarform"));
    setWindowTitle(QStringLiteral("Profile"));
    auto* layout = new QVBoxLayout(this);
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        QFont f = b->font();
        f.setPointSizeF(f.pointSizeF() * 1.5);
        f.setBold(true);
        b->setFont(f);
        b->setMinimumSize(320, 64);
        // Keeps Enter from pressing whichever button Qt would pick as the dialog's default.
        b->setAutoDefault(false);
        layout->addWidget(b);
        return b;
    };
    Button1 = button("Button1", "Finding the formula");
    Button2 = button("Button2", "Settings");
    Button3 = button("Button3", "Main menu");
    // The list editor comes with the finding-the-formula module; without it the button has
    // nothing to open.
    Button1->setEnabled(HasFormulaListEditor());
    if (!Button1->isEnabled()) Button1->setToolTip(QStringLiteral("The finding-the-formula module is not installed"));
    connect(Button1, &QPushButton::clicked, this, &Tleraarform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tleraarform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tleraarform::Button3Click);
}

void Tleraarform::Button1Click()
{
    if (!CheckTeacherPassword(this)) return;
    OpenFormulaListEditor();
    accept();
}

void Tleraarform::Button2Click()
{
    if (!CheckTeacherPassword(this)) return;
    // The settings window may change this copy through Open or Save As; after a cancel
    // settingsFileName is still the old one.
    editedSettingsFileName = settingsFileName;
    if (ShowSettingsWindow(this) == QDialog::Accepted) {
        settingsFileName = editedSettingsFileName;
        ResetKeptAxes();
    }
    // Reached after OK and after cancel alike: the teacher window closes in both cases.
    accept();
}

void Tleraarform::Button3Click() { reject(); }

void ShowTeacherWindow(QWidget* parent)
{
    Tleraarform form(parent);
    form.exec();
}

}  // namespace graphing
