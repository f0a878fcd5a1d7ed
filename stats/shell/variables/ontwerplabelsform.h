// Tontwerplabelsform: the value labels of a variable, or the answer options of an answer-set
// variable, in an editable two-column list grid with insert, delete, sort, copy and paste. It
// edits a copy of the variable's grouping; the caller takes the copy on OK.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace common {
class TListGrid;
}  // namespace common

namespace stats {

class tindeling;
class tsetup;
class tvariabele;

class Tontwerplabelsform : public QDialog {
    Q_OBJECT

public:
    explicit Tontwerplabelsform(QWidget* parent = nullptr);
    ~Tontwerplabelsform() override;

    // The copy of the grouping to edit (held until taken) and the variable it belongs to.
    void SetGrouping(std::unique_ptr<tindeling> grouping);
    std::unique_ptr<tindeling> TakeGrouping();
    tindeling* Grouping() const { return grouping_.get(); }
    void SetVariable(tvariabele* variable) { variable_ = variable; }
    // The data set whose copied labels Copy and Paste use; the current one unless set.
    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }

    // The grid bound to the options (kind 4) or the labels; Paste enabled when the data set
    // holds copied entries of that sort; the caption; row 1.
    void prepareform();

    // The menu and button commands.
    void InsertClick();
    void DeleteClick();
    void SortClick();
    void CopyClick();
    void PasteClick();
    // Dragging row from onto row to exchanges their entries.
    void DragRow(int from, int to);

    int beeps = 0;  // the refused keys so far

    QMenuBar* MainMenu1 = nullptr;
    QAction* Insertlabel1 = nullptr;
    QAction* Deletelabel1 = nullptr;
    QAction* Sortlabel1 = nullptr;
    QAction* Copylabels1 = nullptr;
    QAction* Pastelabels1 = nullptr;
    common::TListGrid* ListGrid1 = nullptr;
    QPushButton* InsertBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Options() const;
    tsetup* DataSet() const;
    void RemoveBlankEntries();
    void EndEdit(int col, int row, const std::string& text);
    void OKClick();

    std::unique_ptr<tindeling> grouping_;
    tvariabele* variable_ = nullptr;
    tsetup* dataset_ = nullptr;
    std::string error_;   // why the value in the grid is refused
    int dragrow_ = -1;
    QLineEdit* watchededitor_ = nullptr;
};

}  // namespace stats
