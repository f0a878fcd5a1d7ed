/*
 * Displays the current data set in a grid that stores no cell contents itself. The constructor
 * hooks up two callbacks, one for drawing and one for copying, and both ask ExperimentDataCell for
 * a cell at the moment it is needed. prepareform sizes the grid from CurrentDataSet, so it has to
 * run before the dialog is shown, and again if the number of variables or cases changes.
 */
#include "stats/modules/experiments/ui/showdataform.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <limits>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/modules/experiments/datagrid.h"

namespace stats {

Tshowdataform::Tshowdataform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("showdataform"));
    setWindowTitle(QStringLiteral("Data experiment"));
    resize(540, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new widgets::TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetOption(widgets::goColSizing, true);
    DrawGrid1->SetOption(widgets::goRangeSelect, true);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned state) {
        DrawGrid1DrawCell(p, col, row, rect, state);
    };
    // The selected cells whole: a number too wide for its column shows an arrow, never a copy.
    common::CopySelectedCells(*DrawGrid1, [](int col, int row) {
        // The largest int as width and a measure that returns 0 for any text rule out the too-wide
        // case, so the copy gets the text where the screen may show an arrow.
        return ExperimentDataCell(CurrentDataSet.get(), col, row, std::numeric_limits<int>::max(),
                                  [](const std::string&) { return 0; })
            .text;
    });
    layout->addWidget(DrawGrid1);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Tshowdataform::prepareform() {
    const tsetup* ds = CurrentDataSet.get();
    // Without a data set both counts fall to 0 and a 1 by 1 grid remains. With 3 variables and 20
    // cases the grid gets 4 columns and 21 rows.
    DrawGrid1->SetColCount((ds ? ds->variables->Count() : 0) + 1);
    DrawGrid1->SetRowCount((ds ? ds->cases->Count() : 0) + 1);
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->Invalidate();
}

void Tshowdataform::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state) {
    const QFontMetrics metrics(DrawGrid1->font());
    const tdatacell cell = ExperimentDataCell(CurrentDataSet.get(), col, row, rect.width(), [&](const std::string& t) {
        return metrics.horizontalAdvance(codec::ToQString(t));
    });
    // White on the highlight the grid painted; a focused cell keeps its plain background here.
    const bool marked = (state & widgets::gdSelected) && !(state & widgets::gdFixed);
    p.save();
    p.setClipRect(rect);
    if (cell.arrow) {
        p.setPen(QPen(marked ? Qt::white : Qt::black, 1));
        // QRect::right() is the last pixel inside, so a cell from 0 with width 60 gives a shaft
        // from 2 to 57. In a very narrow column the clip rectangle cuts off the 10-pixel heads.
        const int l = rect.left() + 2, r = rect.right() - 2, m = rect.top() + rect.height() / 2;
        const int t = rect.top() + 2, b = rect.bottom() - 2;
        p.drawLine(l, m, r, m);
        p.drawLine(l, m, l + 10, t);
        p.drawLine(l, m, l + 10, b);
        p.drawLine(r, m, r - 10, t);
        p.drawLine(r, m, r - 10, b);
    } else if (!cell.text.empty()) {
        p.setPen(marked ? DrawGrid1->palette().highlightedText().color() : DrawGrid1->palette().text().color());
        const QString text = codec::ToQString(cell.text);
        if (cell.rightalign)
            p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        else
            p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.restore();
}

}  // namespace stats
