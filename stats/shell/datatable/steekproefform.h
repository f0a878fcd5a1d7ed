// "Draw one sample": the size of a simple random sample from the selected cases of the current
// data set. The data table's "Draw one sample" sets the label, the range 1 .. the number of
// selected cases and the proposed size, shows it modally and, on OK, draws the sample and shows
// it in a second data table (Tppnform::DrawOneSampleCommand).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace stats {

class Tppnform;

class Tsteekproefform : public QDialog {
    Q_OBJECT

public:
    explicit Tsteekproefform(Tppnform* ppnform, QWidget* parent = nullptr);

    // The range 1 .. selected (at least 1) and the start value kept to it.
    void SetRange(int selected, int value);
    int SampleSize() const;

    Tppnform* ppnform = nullptr;  // the data table window that asked
    int selected = 0;             // the number of selected cases
    int helpcontext = 501;

    QLabel* Label1 = nullptr;  // "The number of records in the file is " + two blanks + count
    QLabel* Label2 = nullptr;  // "Sample size"
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    // Completes the first label with the total number of cases, excluded ones included.
    void showEvent(QShowEvent* e) override;

private:
    bool completed_ = false;
};

}  // namespace stats
