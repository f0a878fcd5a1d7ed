// The class-design dialog: the classes of a numeric variable's grouping, either of equal width
// (class count, start, width) or by a list of freely typed bounds in a list grid. The caller
// hands in a copy of the grouping, calls prepareform, and on OK takes the edited grouping back.
#pragma once

#include <QDialog>
#include <memory>

#include "stats/data/classdesign.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace common {
class tnumberedit;
}  // namespace common

namespace common {
class TListGrid;
}  // namespace common

namespace stats {


class Tontwerpindelingsform : public QDialog {
    Q_OBJECT

public:
    explicit Tontwerpindelingsform(QWidget* parent = nullptr);
    ~Tontwerpindelingsform() override;

    // The grouping being edited (owned while the dialog holds it).
    void SetGrouping(std::unique_ptr<tindeling> grouping);
    tindeling* Grouping() const { return grouping_.get(); }
    // Hands the grouping over; the dialog no longer holds it.
    std::unique_ptr<tindeling> TakeGrouping() { return std::move(grouping_); }
    // Fills the dialog from its grouping.
    void prepareform();

    bool changed = false;
    tfreerecords& BoundList() { return records_; }

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Equal classes"
    QWidget* TabSheet2 = nullptr;  // "Unequal Classes"
    QSpinBox* SpinEdit1 = nullptr;
    common::tnumberedit* Edit1 = nullptr;  // start
    common::tnumberedit* Edit2 = nullptr;  // class width
    QLabel* Label4 = nullptr;      // the boundaries text
    common::TListGrid* ListGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // empties the bound list
    QGroupBox* GroupBox1 = nullptr;       // "Observations"
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Take along classes"
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClassCountChanged(int value);
    void FieldChanged(common::tnumberedit* field, bool byuser);
    // Leaving "Start" or "Class width": a text that does not read warns and takes the focus back.
    void FieldLeft(common::tnumberedit* field);
    void ShowBoundaries();
    void ShowStartAndWidth();
    void PageChanged();
    void EmptyBoundList();
    void OKClick();

    std::unique_ptr<tindeling> grouping_;
    tfreerecords records_;
    bool filling_ = false;
    bool leaving_ = false;
};

// The callers' road: the dialog on a copy of the grouping; on OK the grouping is replaced by the
// edited one and, with "Take along classes" ticked, takealong (when given) gets a copy of it as its
// own grouping. True on OK.
bool EditClassDesign(std::unique_ptr<tindeling>& grouping, tvariabele* takealong, QWidget* parent = nullptr);

}  // namespace stats
