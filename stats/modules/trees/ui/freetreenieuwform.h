// "New free tree": a free tree composed from a table, for each step a column of branch names and
// a column of probabilities, and a count at the root. OK replaces the root of the tree it is given
// with the composed tree (every node of a step gets the branches of the next step) and formats
// it; an empty first step or a tree of more than a thousand nodes keeps the dialog open.
#pragma once

#include <QDialog>

#include "stats/modules/trees/freetree.h"

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace widgets {
class TDrawGrid;
}

namespace stats {

inline constexpr int FreeTreeHelpContext = 1760;

class TFreetreenieuwform : public QDialog {
    Q_OBJECT

public:
    TFreetreenieuwform(QWidget* parent, tfreeboom& tree);

    // The OK check: composes the tree, or says why not and returns false.
    bool afsluiten();
    // The examples.
    void SelectionCars();
    void SelectionMenu();
    void Clear();

    tfreetreetable& Table() { return table_; }

    QSpinBox* SpinEdit1;     // "Steps"
    QSpinBox* LMDSpinEdit3;  // "Count"
    widgets::TDrawGrid* DrawGrid1;
    QPushButton* BitBtn1;    // "Selection cars"
    QPushButton* BitBtn3;    // "Selection menu"
    QPushButton* BitBtn2;    // "Clear"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    QPlainTextEdit* Memo1;

private:
    void SetColumns();
    void Fill(int step, std::initializer_list<std::pair<const char*, const char*>> rows);

    tfreeboom& tree_;
    tfreetreetable table_;
};

}  // namespace stats
