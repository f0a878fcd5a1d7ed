// Curvello's teacher window, the teacher's entrance to the settings window and the
// finding-the-formula lists; both entrances ask for the teacher password when the profile list
// has one. The main menu's "Profile" button (and Ctrl+P) opens it with ShowTeacherWindow.
#pragma once

#include <QDialog>

class QPushButton;

namespace graphing {

// True when profileList has no password, or when the teacher types a text that passes its
// check; false when the teacher cancels. A wrong text opens the dialog again, without a message.
bool CheckTeacherPassword(QWidget* parent = nullptr);

class Tleraarform : public QDialog {
    Q_OBJECT

public:
    explicit Tleraarform(QWidget* parent = nullptr);

    // "Finding the formula": the list editor of the finding-the-formula module (the button is
    // disabled while no module has registered one).
    void Button1Click();
    // "Settings": the settings window on the settings file in force; after an OK that file is in
    // force and the modules' kept axes are cleared.
    void Button2Click();
    // "Main menu".
    void Button3Click();

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
};

// Creates the teacher window, shows it modally and frees it.
void ShowTeacherWindow(QWidget* parent = nullptr);

}  // namespace graphing
