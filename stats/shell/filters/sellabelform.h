// Tsellabelform, "Filter": narrows the selection of cases of a data set by one variable, either
// by value labels or answer options moved into "Selection" (label page) or by comparing the value
// with a number (value page, with the variable's count, minimum, maximum and dot strip). The
// data table opens it per use. OK applies the filter (stats/math/recordfilter.h); the
// remove-selection button acts at once, whatever the dialog's result.
//
//     Tsellabelform d(owner);
//     d.SetDataSet(ds);
//     d.removeselection = [&] { ...select every case and refresh... };
//     d.prepareform(preselected);   // null: no variable chosen yet
//     if (d.exec() == QDialog::Accepted) ...
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "stats/draw/dotstrip.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace stats {

class tsetup;
class tvariabele;

class Tsellabelform : public QDialog {
    Q_OBJECT

public:
    explicit Tsellabelform(QWidget* parent = nullptr);
    ~Tsellabelform() override;

    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }
    // Selects every case again and refreshes the opener (its undo-selection command).
    std::function<void()> removeselection;
    // Remove-selection button enabled when cases are excluded, the variable list filled with
    // every variable but the text kinds, "<" chosen, and the variable (when given) chosen.
    void prepareform(const tvariabele* preselected);

    // The variable chosen, or none.
    tvariabele* Variable() const { return variable_; }
    // The strip the value page shows, for the paint box's present size.
    const tdotstrip& DotStrip();
    // The paint box as it is drawn.
    QImage DotStripImage();

    QListWidget* ListBox1 = nullptr;   // the variables
    QLabel* Label1 = nullptr;          // "Variable"
    QStackedWidget* PageControl1 = nullptr;
    QWidget* LabelPage = nullptr;
    QWidget* ValuePage = nullptr;
    QLabel* Label3 = nullptr;          // "Labels"
    QLabel* Label4 = nullptr;          // "Selection"
    QListWidget* ListBox2 = nullptr;   // "Labels"
    QListWidget* ListBox3 = nullptr;   // "Selection"
    QPushButton* MoveButton = nullptr;     // ">"
    QPushButton* MoveAllButton = nullptr;  // ">>"
    QPushButton* BackButton = nullptr;     // "<"
    QPushButton* BackAllButton = nullptr;  // "<<"
    QComboBox* ComboBox1 = nullptr;    // the comparisons
    QLabel* Label2 = nullptr;          // "Value"
    QLineEdit* Edit1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;    // "Observations"
    QLabel* CountLabel = nullptr;
    QLabel* MinimumLabel = nullptr;
    QLabel* MaximumLabel = nullptr;
    QWidget* PaintBox1 = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* RemoveButton = nullptr;  // "Remove present\nselection"

private:
    class tpaintbox;
    void ChooseVariable();
    void FillLabelPage();
    void FillValuePage();
    void ShowPage(bool valuepage);
    void Move(QListWidget* from, QListWidget* to, bool all);
    void MoveButtons();
    void CheckValue();
    void RemoveSelection();
    void Apply();
    void PaintStrip(QPainter& p);

    tsetup* dataset_ = nullptr;
    tvariabele* variable_ = nullptr;
    bool valuepage_ = true;
    bool filling_ = false;  // nothing is painted while the pages are filled
    tdotstrip strip_;
    QSize stripsize_;
    const tvariabele* stripvariable_ = nullptr;
};

}  // namespace stats
