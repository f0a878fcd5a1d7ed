// The about box of the programs: the program's icon, name and version, the maker's line, the
// credits and notice, and (where a program has it) the system it is meant for. Each program
// gives its texts; made for one modal showing and freed by its creator.
#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace common {

struct taboutboxtexts {
    QString caption;
    QString productName;
    QString version;
    QString version2;   // the version beside the credits; empty: as version
    QString maker;      // the maker's line; empty: none
    QString credits;
    QString notice;     // empty: none
    QString groupTitle; // the group of the preferred system; empty title: no group
    QString groupText;
    QString closeCaption;
};

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(const taboutboxtexts& texts, QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Version2 = nullptr;  // the version again, beside the credits
    QLabel* Copyright = nullptr; // the maker's line
    QLabel* Credits = nullptr;
    QLabel* Notice = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* OKButton = nullptr;
    QStackedWidget* Notebook1 = nullptr;
};

}  // namespace common
