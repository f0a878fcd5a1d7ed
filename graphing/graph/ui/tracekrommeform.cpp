/*
 * Shows six values of a curve at one t in a small two-column table that stays on top.
 * docalculations evaluates the curve into values and asks for a repaint; the painting grid then
 * fetches its strings back through CellText, so values is the state the two widgets share. Without
 * a curve the table shows t beside unset entries.
 */
#include "graphing/graph/ui/tracekrommeform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "graphing/graph/curve.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "platform/rtl/rtl.h"

namespace graphing {

// ------------------------------------------------------------------------------- the table

namespace {

constexpr int RowHeight = 24;
constexpr int NameColumnWidth = 60;
const char* const RowNames[6] = {"t", "x(t)", "y(t)", "dx/dt", "dy/dt", "dy/dx"};

class tcurvegrid : public QWidget {
public:
    tcurvegrid(Ttracekrommeform* owner) : QWidget(owner), owner_(owner)
    {
        setObjectName(QStringLiteral("DrawGrid1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 2; ++col) {
                // The value column takes what the fixed 60 leaves: in a grid 145 wide the cell for
                // y(t), row 2, is QRect(60, 48, 85, 24).
                const QRect cell = col == 0 ? QRect(0, row * RowHeight, NameColumnWidth, RowHeight)
                                            : QRect(NameColumnWidth, row * RowHeight, width() - NameColumnWidth, RowHeight);
                // The first column and the first row are fixed cells.
                p.fillRect(cell.adjusted(0, 0, -1, -1), col == 0 || row == 0 ? QColor(240, 240, 240) : Qt::white);
                p.setPen(QColor(160, 160, 160));
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setPen(Qt::black);
                p.drawText(cell.adjusted(10, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, owner_->CellText(col, row));
            }
    }

private:
    Ttracekrommeform* owner_;
};

}  // namespace

Ttracekrommeform::Ttracekrommeform(tkromme* const* curve, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), curve_(curve)
{
    setObjectName(QStringLiteral("tracekrommeform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("par.curve"));
    resize(145, 192);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new tcurvegrid(this);
    l->addWidget(DrawGrid1);
    values.t = 0;
    values.x = values.y = values.dxdt = values.dydt = values.dydx = UnsetValue;
}

void Ttracekrommeform::docalculations(extended t)
{
    // curve_ points at the owner's own pointer, so both levels can be null and both are tested
    // before the curve is read.
    if (curve_ && *curve_) values = CurvePointAt(**curve_, t);
    else {
        values = tcurvepoint{};
        values.t = t;
        values.x = values.y = values.dxdt = values.dydt = values.dydx = UnsetValue;
    }
    DrawGrid1->update();
}

QString Ttracekrommeform::CellText(int column, int row) const
{
    if (row < 0 || row > 5) return {};
    if (column == 0) return QString::fromLatin1(RowNames[row]);
    // Indexed by the same row as RowNames, so the two orders have to change together.
    const extended v[6] = {values.t, values.x, values.y, values.dxdt, values.dydt, values.dydx};
    return QString::fromStdString(CurveTableText(v[row]));
}

void Ttracekrommeform::closeEvent(QCloseEvent* e)
{
    // Runs before the base handler, while the window still exists, and is then cleared so that a
    // second close event cannot call it again.
    if (onclose) onclose();
    onclose = nullptr;
    QWidget::closeEvent(e);
}

}  // namespace graphing
