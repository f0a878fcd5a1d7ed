// The password dialog of the settings: one masked field to ask for the settings password, or
// two (the password typed twice) to set a new one; and the ask-until-right loop its callers use.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace stats {

class tinstellijst;

class TPasswordDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPasswordDlg(QWidget* parent = nullptr);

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
};

// Asks for the list's password until CheckPassword accepts it; false when the user cancels.
// True at once when the list has no password.
bool AskSettingsPassword(const tinstellijst& list, QWidget* parent = nullptr);
// Asks for a new password typed twice; on OK the password receives it (empty: no password).
bool AskNewSettingsPassword(std::string& password, QWidget* parent = nullptr);

}  // namespace stats
