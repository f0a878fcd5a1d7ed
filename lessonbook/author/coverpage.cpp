/*
 * Paints the cover into an image and shows that image in a widget lying over its whole parent.
 * DrawCoverPage depends on its arguments alone, so it can be used without a widget; tcoverpage
 * keeps the picture and texts, follows the parent's size through an event filter and draws the
 * image anew at each paint.
 */
#include "lessonbook/author/coverpage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "platform/rtl/rtl.h"
#include "platform/canvas/screenpainter.h"

namespace lessonbook {

QImage DrawCoverPage(const QImage& cover, int width, int height, int clientWidth, const QString& word,
                     const QStringList& credits)
{
    if (width < 1 || height < 1) return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int bottom = height;
    if (!cover.isNull() && cover.width() > 0) {
        // The height keeps the picture's proportions: an 800 by 600 cover on a page 1000 wide is
        // drawn 750 high, and on a page 800 high it runs from 25 to 775. Without a cover, bottom
        // stays at the page's own edge.
        const int drawn = int(rtl::Round(rtl::extended(width) * cover.height() / cover.width()));
        const int top = (height - drawn) / 2;
        bottom = top + drawn;
        p.drawImage(QRect(0, top, width, drawn), cover);
    }
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    const double scale = double(clientWidth) / 800;
    // 80 points belong to a window 800 wide; at 1200 the word gets 120 points and the credits 15.
    // The minimum of 1 is there because Qt refuses a point size of 0.
    font.setPointSize(std::max(1, int(rtl::Round(rtl::extended(80) * scale))));
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0xa0));  // 0xa00000 as the book stores colours: dark blue
    const QFontMetrics metrics(font);
    const int top = bottom - metrics.height() - 60;
    const int left = (clientWidth - metrics.horizontalAdvance(word)) / 2;
    // drawText takes the baseline, not the top, hence the added ascent.
    p.drawText(QPoint(left, top + metrics.ascent()), word);
    if (!credits.isEmpty()) {
        QFont small(QStringLiteral("Arial"));
        small.setPointSize(std::max(1, int(rtl::Round(rtl::extended(10) * scale))));
        p.setFont(small);
        const QFontMetrics m(small);
        // Each line on the page's white, so that no line of the picture runs through its letters.
        auto line = [&](int x, int top, const QString& text) {
            p.fillRect(QRect(x - 2, top, m.horizontalAdvance(text) + 4, m.height()), Qt::white);
            p.drawText(QPoint(x, top + m.ascent()), text);
        };
        const int lineTop = bottom - 50;
        line(left, lineTop, credits[0]);
        if (credits.size() > 1) {
            const int right = left + metrics.horizontalAdvance(word);
            // The second line stands one line lower, so that two long credits cannot overlap.
            line(right - m.horizontalAdvance(credits[1]), lineTop + m.height(), credits[1]);
        }
    }
    return image;
}

tcoverpage::tcoverpage(QImage cover, QWidget* parent) : QWidget(parent), cover_(std::move(cover))
{
    setObjectName(QStringLiteral("PaintBox9"));
    // The parent must not be null: its size is the page's size, and its resize events arrive
    // through this filter.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

void tcoverpage::SetWord(QString word, QStringList credits)
{
    word_ = std::move(word);
    credits_ = std::move(credits);
    update();
}

bool tcoverpage::eventFilter(QObject* watched, QEvent* e)
{
    // The event is only watched; the base filter's answer lets the parent handle its own resize.
    if (watched == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, e);
}

void tcoverpage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, DrawCoverPage(cover_, width(), height(), window()->width(), word_, credits_));
}

}  // namespace lessonbook
