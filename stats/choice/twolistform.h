// What the several-variables dialog and the items dialog share: an available list and a
// selection list (both multi-selection), their labels and descriptions, and the four moves
// between them. The opener fills the lists; the dialog reads the selection list after OK.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;
class QListWidget;
class QToolButton;

namespace stats {

class tvariabele;

class ttwolistform : public QDialog {
    Q_OBJECT

public:
    explicit ttwolistform(QWidget* parent = nullptr);

    // Empties both lists.
    void ClearLists();
    // Appends an item to a list: the text and, for a variable of the current data set, the
    // variable it stands for.
    void AddItem(QListWidget* list, const std::string& text, const tvariabele* variable = nullptr);

    // Moves every highlighted item of list to the end of target, the last first, and then
    // highlights the item that took the first highlighted one's place.
    void MoveSelected(QListWidget* list, QListWidget* target);
    // Moves every item, in order; the emptied list then highlights nothing.
    void MoveAll(QListWidget* list, QListWidget* target);
    // The first highlighted index, -1 when none.
    static int GetFirstSelection(const QListWidget* list);
    // Highlights the item at index (-1 as the first, past the end as the last) when the list has
    // items, then sets the buttons.
    void SetItem(QListWidget* list, int index);
    // ">" and ">>" while items are available, "<" and "<<" while items are chosen.
    virtual void SetButtons();

    // The selection list in its order: the texts, and the variables still in the current data
    // set (items without one are left out).
    std::vector<std::string> ChosenTexts() const;
    std::vector<tvariabele*> ChosenVariables() const;

    int helpcontext = 0;  // the opener's

    QListWidget* SrcList = nullptr;
    QListWidget* DstList = nullptr;
    QLabel* SrcLabel = nullptr;
    QLabel* DstLabel = nullptr;
    QToolButton* IncludeBtn = nullptr;  // ">"
    QToolButton* IncAllBtn = nullptr;   // ">>"
    QToolButton* ExcludeBtn = nullptr;  // "<"
    QToolButton* ExAllBtn = nullptr;    // "<<"
    QLabel* Label1 = nullptr;  // description of the available list's highlighted item
    QLabel* Label2 = nullptr;  // the same of the selection list

protected:
    // Whether the moves are allowed now (the items dialog's lock says no).
    virtual bool CanMove() const { return true; }
    // The two lists with their labels and the move buttons between them, for the subclass's
    // layout to place.
    QWidget* ListsPanel() const { return listsPanel_; }
    // The subclass's Help button opens the topic of the help context.
    void SetHelpButton(QAbstractButton* button);
    void showEvent(QShowEvent* e) override;

private:
    QWidget* listsPanel_ = nullptr;
    QAbstractButton* helpButton_ = nullptr;
};

}  // namespace stats
