#include "lessonbook/author/coverpage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "platform/rtl/rtl.h"

namespace lessonbook {

QImage DrawCoverPage(const QImage& cover, int width, int height, int clientWidth)
{
    if (width < 1 || height < 1) return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int bottom = height;
    if (!cover.isNull() && cover.width() > 0) {
        const int drawn = int(rtl::Round(rtl::extended(width) * cover.height() / cover.width()));
        const int top = (height - drawn) / 2;
        bottom = top + drawn;
        p.drawImage(QRect(0, top, width, drawn), cover);
    }
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    const double scale = double(clientWidth) / 800;
    font.setPointSize(std::max(1, int(rtl::Round(rtl::extended(80) * scale))));
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0xa0));  // 0xa00000 as the book stores colours: dark blue
    const QFontMetrics metrics(font);
    const QString word = QStringLiteral("folianto");
    const int top = bottom - metrics.height() - 60;
    p.drawText(QPoint((clientWidth - metrics.horizontalAdvance(word)) / 2, top + metrics.ascent()), word);
    return image;
}

tcoverpage::tcoverpage(QImage cover, QWidget* parent) : QWidget(parent), cover_(std::move(cover))
{
    setObjectName(QStringLiteral("PaintBox9"));
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

bool tcoverpage::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, e);
}

void tcoverpage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, DrawCoverPage(cover_, width(), height(), window()->width()));
}

}  // namespace lessonbook
