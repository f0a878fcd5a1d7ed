// The password dialog of the settings: one masked field to ask for the settings password, or
// two (the password typed twice) to set a new one; and the ask-until-right loop its callers use.
// The programs word it differently; the default texts are Tabulon's.
#pragma once

#include <QDialog>
#include <string>

#include "common/settings/passwordverifier.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

// The words of the dialog (UTF-8).
struct tpasswordtexts {
    std::string caption = "Enter password";
    std::string password = "Enter password";  // the label above the first field
    std::string again = "Again";              // the label above the repeat field
    std::string notthesame = "De teksten zijn niet gelijk";
};

class TPasswordDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPasswordDlg(QWidget* parent = nullptr) : TPasswordDlg(tpasswordtexts(), parent) {}
    TPasswordDlg(const tpasswordtexts& texts, QWidget* parent = nullptr);

    // Hides the repeat field and its label: the dialog asks for an existing password.
    void AskOnly();

    // The password field's text when the dialog was closed with OK (Windows-1252).
    std::string enteredpassword;

    QLabel* Label1 = nullptr;
    QLineEdit* Password = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

public slots:
    // OK with a visible repeat field that differs from the password (letter case counts) warns and
    // keeps the dialog open. Cancel checks nothing.
    void done(int result) override;

private:
    std::string notthesame_;
};

// Asks for the password in the dialog's entry form until the verifier accepts the text; false
// when the user cancels. True at once when no password is set. A wrong text gives no message:
// the dialog opens again.
bool AskPassword(const tpasswordverifier& verifier, const tpasswordtexts& texts, QWidget* parent = nullptr);
// Asks for a new password typed twice; on OK the password receives it (empty: no password).
bool AskNewPassword(std::string& password, const tpasswordtexts& texts, QWidget* parent = nullptr);

}  // namespace common
