#include "common/frame/titlepanel.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace common {

namespace {

// The title gives way to the tool bar: where the row is too narrow for both, the title ends in
// an ellipsis instead of pushing the window past the screen. Its text stays whole; only the
// painting shortens it, and a title with room is drawn as any label.
class ttitlelabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        const QSize full = QLabel::minimumSizeHint();
        const int shortest = fontMetrics().horizontalAdvance(QStringLiteral("Wwww\u2026"));
        return {std::min(full.width(), shortest), full.height()};
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QRect room = contentsRect();
        if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        p.drawText(room, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

}  // namespace

ttitlepanel::ttitlepanel(QWidget* parent, const QString& title) : QWidget(parent)
{
    setObjectName(QStringLiteral("titelpanel"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    titellabel = new ttitlelabel(title, this);
    titellabel->setObjectName(QStringLiteral("titellabel"));
    QFont f = titellabel->font();
    f.setPixelSize(TitleFontPixels);
    f.setBold(true);
    titellabel->setFont(f);
    row->addWidget(titellabel);
    row->addStretch(1);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(1);
    row->addWidget(ToolBar1);
}

void ttitlepanel::SetTitle(const QString& title) { titellabel->setText(title); }

QString ttitlepanel::Title() const { return titellabel->text(); }

QToolButton* ttitlepanel::AddButton(const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    ToolBar1->layout()->addWidget(b);
    return b;
}

void ttitlepanel::AddWidget(QWidget* w)
{
    if (!w)
        return;
    if (w->parentWidget() != ToolBar1)
        w->setParent(ToolBar1);
    ToolBar1->layout()->addWidget(w);
}

}  // namespace common
