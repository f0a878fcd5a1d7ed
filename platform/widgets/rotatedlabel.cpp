/*
 * Paints one line of text in a turned coordinate system and swaps the font's height and the text's
 * length in its size hint.
 */
#include "platform/widgets/rotatedlabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace widgets {

TRotatedLabel::TRotatedLabel(QWidget* parent) : QWidget(parent) {}

void TRotatedLabel::SetText(const QString& text)
{
    text_ = text;
    // Makes a surrounding layout ask for the size hint again, which depends on the text.
    updateGeometry();
    update();
}

QSize TRotatedLabel::sizeHint() const
{
    QFontMetrics fm(font());
    return QSize(fm.height() + 4, fm.horizontalAdvance(text_) + 8);
}

void TRotatedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Turned counter-clockwise about the middle: the text runs upwards.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(-90);
    QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(text_);
    // Ascent 12 and descent 4 put the baseline at 4, so the text spans -8 to 8 about the middle.
    p.drawText(QPointF(-w / 2.0, (fm.ascent() - fm.descent()) / 2.0), text_);
}

}  // namespace widgets
