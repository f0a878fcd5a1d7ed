// TtoonallForm, "View labels and variables": an overview of variables and their value labels in
// one tree, shown beside a formula window without waiting. It frees itself when it is closed, so
// the QPointer every opener keeps to it is cleared and the next request makes a new one.
#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

class QTreeWidget;

namespace stats {

class tvariabele;

class TtoonallForm : public QDialog {
    Q_OBJECT

public:
    // Made as a window of its own over the opener, which it stays usable beside while the
    // opener runs modally.
    explicit TtoonallForm(QWidget* opener);

    // One top-level node per variable: the name, five blanks and its description; a variable
    // that shows its labels gets one child per value label: the value, a blank and the text.
    void Fill(const std::vector<const tvariabele*>& variables);

    QTreeWidget* TreeView1 = nullptr;
};

// The overview of a formula window: when none is open, one is made over the opener, filled with
// the variables of its button list (the record number, null, left out) and shown without waiting;
// while one is open nothing happens.
void OpenFormulaOverview(QWidget* opener, QPointer<TtoonallForm>& overview,
                         const std::vector<const tvariabele*>& buttonlist);

}  // namespace stats
