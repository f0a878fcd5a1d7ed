// A spin box of reals that writes its value with the program's decimal separator
// (rtl::DecimalSeparator) and takes a typed point or comma as that separator, whatever the
// desktop's locale. Beside the program's other numbers it never shows a second separator, and a
// number typed as the program shows it is always accepted.
#pragma once

#include <QDoubleSpinBox>

namespace widgets {

class TRealSpinBox : public QDoubleSpinBox {
public:
    explicit TRealSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

    // A number text with a point as its separator, written with the program's separator.
    static QString WithProgramSeparator(QString text);
};

}  // namespace widgets
