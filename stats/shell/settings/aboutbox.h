// The about box of Tabulon: the program's icon, name and version, our credits and notice, and
// the system it is meant for. Made for one modal showing and freed by its creator.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace stats {

// The version the about box shows.
inline constexpr const char* TabulonVersionText = "Version 5.4";

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Version2 = nullptr;  // the version again, beside the credits
    QLabel* Credits = nullptr;
    QLabel* Notice = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* OKButton = nullptr;
    QStackedWidget* Notebook1 = nullptr;
};

// Creates the about box, shows it modally and frees it.
void ShowAboutBox(QWidget* parent = nullptr);

}  // namespace stats
