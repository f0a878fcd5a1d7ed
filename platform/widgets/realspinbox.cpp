#include "platform/widgets/realspinbox.h"

#include <QLocale>

#include "platform/rtl/rtl.h"

namespace widgets {

namespace {

// The text as the spin box's own reading sees it: a point for either separator.
QString WithPoint(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QChar separator = QLatin1Char(rtl::DecimalSeparator());
    if (separator != QLatin1Char('.')) text.replace(separator, QLatin1Char('.'));
    return text;
}

}  // namespace

TRealSpinBox::TRealSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Qt's reading and writing in the C locale, without group separators; the separators the
    // user sees are put in and taken out around it.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(c);
}

QString TRealSpinBox::WithProgramSeparator(QString text)
{
    const char separator = rtl::DecimalSeparator();
    if (separator != '.') text.replace(QLatin1Char('.'), QLatin1Char(separator));
    return text;
}

QValidator::State TRealSpinBox::validate(QString& text, int& pos) const
{
    QString point = WithPoint(text);
    const QValidator::State state = QDoubleSpinBox::validate(point, pos);
    if (state != QValidator::Invalid) text = WithProgramSeparator(point);
    return state;
}

void TRealSpinBox::fixup(QString& text) const
{
    QString point = WithPoint(text);
    QDoubleSpinBox::fixup(point);
    text = WithProgramSeparator(point);
}

double TRealSpinBox::valueFromText(const QString& text) const { return QDoubleSpinBox::valueFromText(WithPoint(text)); }

QString TRealSpinBox::textFromValue(double value) const
{
    return WithProgramSeparator(QDoubleSpinBox::textFromValue(value));
}

}  // namespace widgets
