// "Choose boundaries": the bounds of two groups on one numeric variable, a first group from a
// lower bound up to (not including) an upper bound and a second from an inclusive lower bound to
// an upper bound. It only collects the four numbers; the calling window classifies the cases.
// Made for one use by its caller.
#pragma once

#include <QDialog>
#include <array>

#include "platform/rtl/rtl.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace stats {

class tvariabele;

class Tsplitsform : public QDialog {
    Q_OBJECT

public:
    explicit Tsplitsform(QWidget* parent = nullptr);

    // The four fields as plain real texts.
    void SetBounds(const std::array<rtl::extended, 4>& bounds);
    // The callers' filling: the variable's observed minimum, the midpoint twice, the maximum.
    void FillFromVariable(const tvariabele& variable);

    // After OK: lower and upper (exclusive) bound of the first group, lower (inclusive) and
    // upper bound of the second; no order between them is required.
    std::array<rtl::extended, 4> bounds{};
    int helpcontext = 1210;

    std::array<QLabel*, 4> Labels{};
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    // Reads the fields in order; the first that does not read is reported (a warning) and the
    // dialog stays open as typed.
    void OKClick();
};

}  // namespace stats
