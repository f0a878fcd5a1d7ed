// "Divide into groups": shows and edits the current data set's pending grouping (the one the
// next division uses): the variable divided, its classes and their names. OK switches the
// data set's division into groups on. Made for one use by its caller, which first sets the
// pending grouping (usually a copy of the chosen variable's own grouping, bound to it) and after
// OK rebuilds the group statistics.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace widgets {
class TStringGrid;
}  // namespace widgets

namespace stats {

class Tgroupform : public QDialog {
    Q_OBJECT

public:
    explicit Tgroupform(QWidget* parent = nullptr);

    // Fills the dialog from the pending grouping (run on every activation and after a change).
    void prepareform();

    int helpcontext = 1240;

    QLabel* Label1 = nullptr;  // the variable divided
    QLabel* Label2 = nullptr;  // "Classes"
    widgets::TStringGrid* StringGrid1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* VariableBtn = nullptr;  // "Variable"
    QPushButton* ClassesBtn = nullptr;   // "Classes"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void VariableClick();
    void ClassesClick();
    void OKClick();
};

}  // namespace stats
