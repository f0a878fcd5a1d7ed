// The range of records to delete: the first and the last record number, both from 1 to the
// opener's maximum (the number of cases). Made for one use by its opener.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace stats {

class TDeleterecform : public QDialog {
    Q_OBJECT

public:
    explicit TDeleterecform(QWidget* parent = nullptr);

    // Both edits run from 1 to maximum and start at value (kept to that range).
    void SetRange(int maximum, int value);
    int FirstRecord() const;
    int LastRecord() const;

    QLabel* Label1 = nullptr;  // "From record number"
    QLabel* Label2 = nullptr;  // "up to and including"
    QSpinBox* RVSpinEdit1 = nullptr;
    QSpinBox* RVSpinEdit2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace stats
