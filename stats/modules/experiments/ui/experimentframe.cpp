/*
 * Builds the window frame that experiment windows derive from and offers helpers for their result
 * grids. The constructor fills the tool bar in display order and connects only Output; the run
 * buttons are handed on as one bundle by RunButtons. NewResultGrid turns the grid's own drawing
 * off, so the OnDrawCell of the window has to paint the cells, with PrepareResultCell called
 * before the text. StrayButtonKey only gives a verdict, and the event filter that asks has to
 * swallow the key itself.
 */
#include "stats/modules/experiments/ui/experimentframe.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/modules/experiments/resultgrid.h"
#include "stats/output/pictureoutput.h"

namespace stats {

texperimentform::texperimentform(QWidget* parent, const texperimentnames& names) : common::TshoweditForm(parent) {
    setObjectName(QString::fromLatin1(names.window));
    setWindowTitle(QStringLiteral("Simulations"));
    outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QString::fromLatin1(names.title));
    Startbutton = titel->AddButton("Startbutton", QString(), QStringLiteral("Begin"));
    onderbrbutton = titel->AddButton("onderbrbutton", QString(), QStringLiteral("Interrupt"));
    doorgaanbutton = titel->AddButton("doorgaanbutton", QString(), QStringLiteral("Continue"));
    SpeedButton0 = titel->AddButton("SpeedButton0", QString(), QStringLiteral("Step"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QString(), QStringLiteral("Normal"));
    SpeedButton2 = titel->AddButton("SpeedButton2", QString(), QStringLiteral("Fast"));
    Stopbutton = titel->AddButton("Stopbutton", QString(), QStringLiteral("Stop"));
    // With a null name no button is made and savebutton keeps its nullptr, so code that uses it
    // has to test it first.
    if (names.save)
        savebutton = titel->AddButton(names.save, QStringLiteral("Save"), QStringLiteral("Save results experiment"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    helpbutton = titel->AddButton(names.help, QStringLiteral("Help"), QStringLiteral("Help"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    closebutton = titel->AddButton(names.close, QStringLiteral("Close"), QStringLiteral("Close"));
    outer->addWidget(titel);
    hints = new common::thintset(this);
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
}

// The bundle is filled by position and its first four members are all tool buttons, so a swap
// would compile and exchange their functions. The order is Start, Stop, Interrupt, Continue, which
// differs from the tool bar; the speeds run from Step to Fast.
common::trunbuttons texperimentform::RunButtons() const {
    return common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                               {SpeedButton0, SpeedButton1, SpeedButton2}};
}

void texperimentform::BitBtn4Click() { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); }

// The number of widths sets the number of columns: {50, 70, 70} gives columns 0 to 2.
widgets::TDrawGrid* NewResultGrid(QWidget* parent, const char* name, std::initializer_list<int> widths) {
    auto* g = new widgets::TDrawGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(int(widths.size()));
    g->SetRowCount(ResultGridRows);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetDefaultRowHeight(20);
    int col = 0;
    for (int w : widths) g->SetColWidth(col++, w);
    g->SetOption(widgets::goRowSelect, true);
    g->DefaultDrawing = false;
    return g;
}

// A line break inside a cell would split a copied row, so "Trial\nnumber" goes out as "Trial
// number". The text function is moved into the callback, which may be called after this function
// has returned.
void CopyWholeResultGrid(widgets::TDrawGrid& grid, std::function<QString(int col, int row)> text) {
    common::CopyWholeGrid(grid, [text = std::move(text)](int col, int row) {
        return codec::FromQString(text(col, row).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    });
}

// Row 0 is tested before the selection, so the header keeps the button face even when selected is
// true.
void PrepareResultCell(QPainter& p, const QWidget& grid, const QRect& rect, int row, bool selected) {
    const QPalette& palette = grid.palette();
    p.fillRect(rect, row == 0 ? palette.button() : selected ? palette.highlight() : QBrush(Qt::white));
    p.setPen(selected ? palette.highlightedText().color() : palette.text().color());
}

// The event type has to be tested first, because the cast to QKeyEvent holds only for a key event.
bool StrayButtonKey(QObject* watched, QEvent* e) {
    return e->type() == QEvent::KeyPress && common::CommandButtonKeyed(watched, *static_cast<QKeyEvent*>(e));
}

}  // namespace stats
