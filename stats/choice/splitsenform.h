// "Divide file": divides the cases of the current data set into classes by one grouping variable,
// or by two (a division and a second division). The data table, the aggregation dialog and the
// chart and analysis windows all open it the same way, through DivideDataSet below (create,
// prepareform, modal, destroy) and recompute their output when it returns true. The division
// stays in the data set (stats/math/division.h), so every window that shows results per class
// reads it from there. The dialog stays on top of other windows while shown.
//
//     #include "stats/choice/splitsenform.h"     // link stats_choice
//     if (stats::DivideDataSet(this)) RecomputeMyOutput();
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "stats/data/variablehandle.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace widgets {
class TStringGrid;
}  // namespace widgets

namespace stats {

class tindeling;
class tvariabele;

// The opener's road: the dialog on the current data set, shown modally and destroyed. True when
// the user pressed OK (the division is then in the data set), false after Cancel or without a
// data set.
bool DivideDataSet(QWidget* parent = nullptr);

class Tsplitsenform : public QDialog {
    Q_OBJECT

public:
    explicit Tsplitsenform(QWidget* parent = nullptr);
    ~Tsplitsenform() override;

    // Copies of the data set's groupings into the dialog, the division variables into both
    // lists with each grouping's variable chosen, both class grids filled. With a second
    // grouping "Another division" is hidden; without one the second group box is hidden and the
    // dialog is 300 pixels high.
    void prepareform();

    // The dialog's own groupings (copies; null when absent).
    tindeling* FirstGrouping() const { return groupings_[0].get(); }
    tindeling* SecondGrouping() const { return groupings_[1].get(); }

    int helpcontext = 1240;

    QLabel* Label1 = nullptr;  // "Division variable"
    QComboBox* ComboBox1 = nullptr;
    QPushButton* UndoBtn1 = nullptr;     // "Undo divide"
    QPushButton* ClassesBtn1 = nullptr;  // "Classes"
    QLabel* ClassesLabel1 = nullptr;     // "Classes"
    widgets::TStringGrid* StringGrid1 = nullptr;
    QPushButton* AnotherBtn = nullptr;   // "Another division"
    QGroupBox* GroupBox2 = nullptr;      // "Second division"
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* UndoBtn2 = nullptr;
    QPushButton* ClassesBtn2 = nullptr;
    QLabel* ClassesLabel2 = nullptr;
    widgets::TStringGrid* StringGrid2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    struct tdivisioncontrols {
        QComboBox* list;
        QPushButton* undo;
        QPushButton* classes;
        QLabel* classeslabel;
        widgets::TStringGrid* grid;
    };
    tdivisioncontrols Controls(int which) const;
    // Fills the list with the division variables and chooses the grouping's variable.
    void FillList(int which);
    // The class grid of the division (hidden without a grouping) and its buttons.
    void FillGrid(int which);
    void VariableChosen(int which, int index);
    void ClassesClick(int which);
    void UndoClick(int which);
    void AnotherClick();
    void OKClick();

    std::unique_ptr<tindeling> groupings_[2];
    std::vector<tvariablehandle> listed_[2];  // the variables of each list, by position
    bool filling_ = false;
};

}  // namespace stats
