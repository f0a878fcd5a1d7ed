// TontwerpForm: all variables of the data set designed at once, one grid row per variable
// (number, name, kind, comment). It works on a copy of the variable list (tvarlist::CreateCopy,
// owned by the caller) and checks the whole list before OK lets the user leave; the caller
// takes the list over and reads structurechanged to know whether the cases need converting.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace common {
class TListGrid;
}  // namespace common

namespace stats {

class Tontwerpindelingsform;
class Tontwerplabelsform;
class Tontwerpvarform;
class tvariabele;
class tvarlist;

class TontwerpForm : public QDialog {
    Q_OBJECT

public:
    explicit TontwerpForm(QWidget* parent = nullptr);
    ~TontwerpForm() override;

    // The working list (not owned) and the dialogs the caller made for the Change button.
    void SetList(tvarlist* list) { list_ = list; }
    tvarlist* List() const { return list_; }
    void SetDialogs(Tontwerpvarform* definition, Tontwerplabelsform* labels, Tontwerpindelingsform* classes);
    // An empty list gets one empty variable; the grid bound; row 1; the caption "Set-up of file   "
    // and the title (UTF-8, so that a file's name shows whole); the column widths fitted.
    void prepareform(const std::string& title);

    // Set when the variables were inserted, deleted or moved, or a kind changed.
    bool structurechanged = false;
    // The variable of the current row.
    tvariabele* selected = nullptr;

    void InsertClick();
    void DeleteClick();
    void MoveDown();
    void MoveUp();
    void ChangeClick();
    void OutputClick();
    // The close checks; a fault is shown and keeps the window open.
    void OKClick();

    common::TListGrid* StringGrid1 = nullptr;
    QPushButton* InsertBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OutputBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* ChangeBtn = nullptr;   // on the Type cell of the current row
    QToolButton* DownBtn = nullptr;
    QToolButton* UpBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The Change button over the Type cell of the current row (hidden without one).
    void PlaceChangeButton();

private:
    void FitColumns();
    void Exchange(int row, int other);

    tvarlist* list_ = nullptr;
    bool editing_ = true;
    std::string title_;
    Tontwerpvarform* definition_ = nullptr;
    Tontwerplabelsform* labels_ = nullptr;
    Tontwerpindelingsform* classes_ = nullptr;
};

}  // namespace stats
