// The item-properties dialog of a table in the statistics program's editors, with the page on
// which a table gets its question data (name, explanation, required flag), and the table actions
// that make answer cells of the selected cells, take away or restore all borders, and name a
// table.
//
// Question data live in the table's hint: a two-character flag ("1_" required, "2_" not), the
// name, the separator "%1%1" and the explanation. The survey reads them back from there.
#pragma once

#include <QAction>
#include <QDialog>
#include <QObject>
#include <QString>

#include "platform/richtext/ui/richtextui.h"
#include "stats/output/answercells.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QPushButton;
class QComboBox;

namespace stats {

struct ttablename {
    QString name;         // Edit2
    QString explanation;  // Edit1
    bool required = false;  // CheckBox1
};
// The question data of a table hint, and the hint they make.
ttablename SplitTableHint(const QString& hint);
QString JoinTableHint(const ttablename& n);

class TfrmRVItemProp : public QDialog {
    Q_OBJECT
public:
    // Opens on the table: its look on the "Table" page, its question data on the "Name" page.
    TfrmRVItemProp(QTextTable* table, QWidget* parent = nullptr);
    // Writes the pages into the table as one undoable change (also when nothing was touched).
    void Apply();

    QTabWidget* PageControl;
    QWidget* tsTable;
    QWidget* Name;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label12;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;
    QDoubleSpinBox* seTableBorder;
    QDoubleSpinBox* seCellBorder;
    QDoubleSpinBox* seCellPadding;
    QDoubleSpinBox* seCellSpacing;
    QSpinBox* seHeadingRows;
    QSpinBox* seTableWidth;
    QComboBox* cmbWidthType;
    QPushButton* btnFillColor;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    QTextTable* table_;
    QColor fill_;
};

// Shows the dialog for the table at the editor's caret; on OK the table takes it.
void ShowTableProperties(richtext::ui::Editor* editor);

// The table actions of an editor (category "RVE Table"). Each works on the table at the caret;
// the cell actions change the selected cells, or the edited cell when none is selected, as one
// undoable change.
class tanswercellactions : public QObject {
    Q_OBJECT
public:
    explicit tanswercellactions(richtext::ui::Editor* editor);

    QAction* TableCellRadio;     // "Multiple Choice question"
    QAction* TableCellCheck;     // "Yes-no question"
    QAction* TableCellDefault;   // "Normal celL"
    QAction* TableCellMultimc;   // "Ranked choices", never enabled
    QAction* TableCellChecked;   // no caption, does nothing
    QAction* TableNoGrids;       // "Geen randen tabel en geen randen cellen"
    QAction* TableHintTable;     // "Name in tabulon"
    QAction* TableSelectCell;    // "Select C&ell"

    // Makes the selected cells answer cells of a kind, then normalises the radio cells. A change
    // that would put more than 60 check boxes in the table is refused with a message.
    bool SetKind(trvcelloptions kind);
    void ToggleAllBorders();
    void AskTableName();
    void UpdateStates();

private:
    richtext::ui::Editor* ed_;
    QAction* Make(const char* objectName, const QString& caption);
};

// The table's border width becomes 1 when it is 0 or less, else 0, and every cell's four sides
// are shown or hidden with it.
void ToggleTableBorders(QTextTable* t);

}  // namespace stats
