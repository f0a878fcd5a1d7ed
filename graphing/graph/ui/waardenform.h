// The starting-values dialog of the value tables: the start and the step of a table typed as
// numbers. The opener copies its table's range in, says whether the table is for a curve, calls
// dozetten and shows it modally; on OK the range holds the typed values with their decimals and
// the memory of the table's kind holds the two texts, so that the next table of that kind offers
// them again.
#pragma once

#include <QDialog>

#include "graphing/graph/valuetable.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace graphing {

class tnumberedit;

class Twaardenform : public QDialog {
    Q_OBJECT
public:
    explicit Twaardenform(QWidget* parent = nullptr);

    ttablerange range;
    bool curve = false;

    // The edits from the memory of the table's kind, else from the range.
    void dozetten();

    QLabel *Label1, *Label2;
    tnumberedit *Edit1, *Edit2;
    QPushButton *OKBtn, *CancelBtn;
    QCheckBox* CheckBox1;  // mirrors high precision; never shown

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void OKBtnClick();
    bool BothValid() const;
};

}  // namespace graphing
