// The one-variable dialog: one variable chosen from a list. One shared instance (choiceforms.h);
// the opener sets caption and help context, fills ListBox1 and reads the chosen variable after OK.
#pragma once

#include <QDialog>
#include <string>

#include "stats/data/variablehandle.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace stats {

class Teenvarform : public QDialog {
    Q_OBJECT

public:
    explicit Teenvarform(QWidget* parent = nullptr);

    // Empties the list; appends a variable of the current data set.
    void ClearList();
    void AddVariable(const std::string& text, const tvariabele* variable);
    // The variable highlighted when OK closed the dialog, in the current data set; null before,
    // after Cancel, or once it left the data set.
    tvariabele* Chosen() const;

    int helpcontext = 0;

    QWidget* Panel1 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QLabel* Label2 = nullptr;   // "Choose a variable"
    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;   // description of the highlighted variable

protected:
    void showEvent(QShowEvent* e) override;

private:
    // OK only while an item is highlighted; its description below the list.
    void ShowHighlighted();
    void OKClick();

    tvariablehandle chosen_;
};

}  // namespace stats
