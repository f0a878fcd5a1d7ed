// TtoonallForm, "View labels and variables": an overview of variables and their value labels in
// one tree, shown beside a formula window without waiting. It frees itself when it is closed, so
// the QPointer every opener keeps to it is cleared and the next request makes a new one.
#pragma once

#include <QDialog>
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

}  // namespace stats
