// Curvello's about box "Info": the program's icon, the product title, the version, our notice,
// the credits and the preferred system, with one button that closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace graphing {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QLabel* SystemText = nullptr;
    QPushButton* OKButton = nullptr;
    QStackedWidget* Notebook1 = nullptr;
};

}  // namespace graphing
