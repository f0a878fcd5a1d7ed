// The small choice dialogs of the data table: a two-list dialog (items not chosen on the left,
// chosen on the right, four move buttons) for the answer options of a cell and for the shown
// variables, and a one-list dialog for the variable to sort by. Internal to stats/shell/datatable.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace stats {

class tchoicelists : public QDialog {
    Q_OBJECT

public:
    explicit tchoicelists(QWidget* parent = nullptr);
    // Fills the lists; the move buttons are hidden when the dialog only shows.
    void SetItems(const QStringList& left, const QStringList& right);
    void SetViewOnly(bool on);
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    // The right list's lines in their order.
    QStringList Chosen() const;

    QListWidget* ListBox1 = nullptr;  // not chosen
    QListWidget* ListBox2 = nullptr;  // chosen
    QPushButton* IncludeBtn = nullptr;
    QPushButton* IncAllBtn = nullptr;
    QPushButton* ExcludeBtn = nullptr;
    QPushButton* ExAllBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void MoveSelected(QListWidget* from, QListWidget* to, bool all);
    int helpTopic_ = 0;
};

class tchooseone : public QDialog {
    Q_OBJECT

public:
    explicit tchooseone(QWidget* parent = nullptr);
    void SetItems(const QStringList& items);
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    // The chosen line, -1 when none.
    int Chosen() const;

    QListWidget* ListBox1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    int helpTopic_ = 0;
};

}  // namespace stats
