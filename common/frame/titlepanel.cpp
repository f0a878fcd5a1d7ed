#include "common/frame/titlepanel.h"

#include <algorithm>
#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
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


// The tool bar's buttons in one row while it fits and in more rows where it does not (a large
// desktop font, a narrow screen): the bar no longer makes the window wider than the screen and
// no button is pushed out of sight. Each button keeps its own size, centred in its row's height.
class tbuttonrows : public QLayout {
public:
    explicit tbuttonrows(QWidget* parent) : QLayout(parent) {}
    ~tbuttonrows() override
    {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    // The widget at index (at the end for an index out of range).
    void InsertWidget(int index, QWidget* w)
    {
        addChildWidget(w);
        const auto at = index >= 0 && index < count() ? items_.begin() + index : items_.end();
        items_.insert(at, new QWidgetItem(w));
        invalidate();
    }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < count() ? items_[size_t(i)] : nullptr; }
    QLayoutItem* takeAt(int i) override
    {
        if (i < 0 || i >= count()) return nullptr;
        QLayoutItem* item = items_[size_t(i)];
        items_.erase(items_.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
    // One row of every shown button.
    QSize sizeHint() const override
    {
        int width = 0, height = 0, shown = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) continue;
            const QSize s = item->sizeHint();
            width += s.width() + (shown++ > 0 ? spacing() : 0);
            height = std::max(height, s.height());
        }
        return {width, height};
    }
    // The widest button alone in its row.
    QSize minimumSize() const override
    {
        int width = 0, height = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) continue;
            width = std::max(width, item->sizeHint().width());
            height = std::max(height, item->sizeHint().height());
        }
        return {width, height};
    }
    void setGeometry(const QRect& r) override
    {
        QLayout::setGeometry(r);
        Arrange(r, true);
    }

private:
    // The height the rows take in r's width; with place, the buttons are put there.
    int Arrange(const QRect& r, bool place) const
    {
        int y = r.y();
        std::vector<QLayoutItem*> row;
        int rowWidth = 0, rowHeight = 0;
        auto finish = [&] {
            if (row.empty()) return;
            int x = r.x();
            for (QLayoutItem* item : row) {
                const QSize s = item->sizeHint();
                if (place) item->setGeometry(QRect(QPoint(x, y + (rowHeight - s.height()) / 2), s));
                x += s.width() + spacing();
            }
            y += rowHeight + spacing();
            row.clear();
            rowWidth = rowHeight = 0;
        };
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) continue;
            const QSize s = item->sizeHint();
            if (!row.empty() && rowWidth + spacing() + s.width() > r.width()) finish();
            rowWidth += (row.empty() ? 0 : spacing()) + s.width();
            rowHeight = std::max(rowHeight, s.height());
            row.push_back(item);
        }
        finish();
        return std::max(0, y - spacing() - r.y());
    }

    std::vector<QLayoutItem*> items_;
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
    auto* bar = new tbuttonrows(ToolBar1);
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

void ttitlepanel::MoveButtonBefore(QWidget* button, QWidget* before)
{
    auto* rows = static_cast<tbuttonrows*>(ToolBar1->layout());
    rows->removeWidget(button);
    rows->InsertWidget(rows->indexOf(before), button);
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
