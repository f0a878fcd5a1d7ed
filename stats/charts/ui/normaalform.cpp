/*
 * Draws the normal probability plot and the series view, each in a dialog of its own that a
 * composite window can take in as a pane. A paint event of the paint box runs a callback that
 * renders the picture off screen and copies it to the box, so a plain update() is enough to show
 * changed data. The plot uses the shared ChartBitmap, the series view a bitmap it owns. The opener
 * fills the public data members before the first paint, and on closing each dialog reports its
 * pane number to dockPanel.
 */
#include "stats/charts/ui/normaalform.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"

namespace stats {

tnormalpaintbox::tnormalpaintbox(QWidget* parent, std::function<void()> onpaint)
    : QWidget(parent), onpaint_(std::move(onpaint))
{
    setObjectName("PaintBox1");
}

// The callbacks open a QPainter on this widget, which Qt permits only during its paint event, so
// they have to be run from here.
void tnormalpaintbox::paintEvent(QPaintEvent*) { onpaint_(); }

// ------------------------------------------------------------------------------ normal plot
TNormaalform::TNormaalform(QWidget* parent) : QDialog(parent)
{
    setObjectName("Normaalform");
    // The window is freed once it has closed, so it has to be made with new, and whoever keeps a
    // pointer to it needs a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 440);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new tnormalpaintbox(this, [this] {
        const QImage picture = Picture();
        QPainter p(PaintBox1);
        p.drawImage(0, 0, picture);
    });
    layout->addWidget(PaintBox1, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* bottom = new QHBoxLayout(Panel1);
    CheckBox1 = new QCheckBox("Best fitting normal distribution", Panel1);
    CheckBox1->setObjectName("CheckBox1");
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    HelpBtn = NamedButton(Panel1, "HelpBtn", "Help");
    BitBtn4 = NamedButton(Panel1, "BitBtn4", "Print");
    OKBtn = NamedButton(Panel1, "OKBtn", "OK");
    for (QPushButton* b : {HelpBtn, BitBtn4, OKBtn}) bottom->addWidget(b);
    layout->addWidget(Panel1);
    // This box stands outside the layout, so its place and size come from Dock and resizeEvent.
    CheckBox2 = new QCheckBox("Best fitting normal distribution", this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->hide();

    connect(CheckBox1, &QCheckBox::toggled, PaintBox1, qOverload<>(&QWidget::update));
    connect(CheckBox2, &QCheckBox::toggled, PaintBox1, qOverload<>(&QWidget::update));
    connect(HelpBtn, &QPushButton::clicked, this, &TNormaalform::HelpBtnClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TNormaalform::BitBtn4Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::close);
}

TNormaalform::~TNormaalform() = default;

void TNormaalform::tekenen(canvas::tcanvas& c, int w, int h)
{
    DrawNormalPlot(plotAxes, c, w, h, plot, CheckBox1->isChecked() || CheckBox2->isChecked());
    // The title is taken from the plotted data at each drawing, so it comes back by itself after
    // the composite window has cleared it.
    setWindowTitle(codec::ToQString(NormalPlotCaption(plot.variablename)));
}

// Gives a null image when drawing throws; painting that draws nothing, and Print tests for it. A
// paint box of 300 by 0 still gets a bitmap of 300 by 1.
QImage TNormaalform::Picture()
{
    canvas::tbitmap& b = ChartBitmap();
    b.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    canvas::tcanvas& c = b.Canvas();
    // The bitmap is shared with other charts, so pen and brush are reset before the background is
    // filled.
    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{};
    c.FillRect(canvas::Rect(0, 0, b.Width(), b.Height()));
    try {
        tekenen(c, b.Width(), b.Height());
    } catch (const std::exception&) {
        return QImage();
    }
    return b.Image();
}

void TNormaalform::BitBtn4Click()
{
    const QImage picture = Picture();
    if (!picture.isNull()) ShowBitmapOutput(picture, this);
}

void TNormaalform::HelpBtnClick() { ShowHelpTopic(HelpContext); }

void TNormaalform::Dock(QWidget* panel)
{
    dockPanel = panel;
    Panel1->hide();
    CheckBox2->show();
    CheckBox2->adjustSize();
    // Placed 8 pixels from the left and 20 above the lower edge: with a height of 440 and a box 17
    // high, the top comes at 403.
    CheckBox2->move(8, height() - 20 - CheckBox2->sizeHint().height());
}

void TNormaalform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (dockPanel) CheckBox2->move(8, height() - 20 - CheckBox2->sizeHint().height());
}

void TNormaalform::closeEvent(QCloseEvent* e)
{
    // Docked, the composite hears that pane 2 is gone; otherwise the opener's reference is a
    // guarded pointer that clears itself when the window is freed.
    ReportPaneClosed(dockPanel, 2);
    QDialog::closeEvent(e);
}

// ------------------------------------------------------------------------------ series view
Treeksform::Treeksform(QWidget* parent) : QDialog(parent)
{
    setObjectName("Reeksform");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 360);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new tnormalpaintbox(this, [this] {
        const QImage picture = Picture();
        QPainter p(PaintBox1);
        p.drawImage(0, 0, picture);
    });
    layout->addWidget(PaintBox1, 1);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->hide();
    layout->addWidget(ScrollBar1);
    connect(ScrollBar1, &QScrollBar::valueChanged, PaintBox1, qOverload<>(&QWidget::update));
}

Treeksform::~Treeksform() = default;

// Replaces the axes by fresh ones, so whatever was set on the previous axes is gone.
void Treeksform::prepareform() { seriesAxes = std::make_unique<t_assen>(); }

QImage Treeksform::Picture()
{
    if (!seriesAxes) prepareform();
    seriesBitmap.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    const int P = SeriesPageSize(seriesBitmap.Width());
    const int C = CurrentDataSet ? CurrentDataSet->cases->Count() : 0;
    // The bar appears when there are more cases than fit on a page: with 40 to a page, 41 cases
    // show it and 40 do not. Showing it takes height from the paint box but no width, and the page
    // size depends on the width, so the extra paint that follows comes to the same choice.
    if (C > P) {
        ScrollBar1->setRange(0, C - P + 1);
        ScrollBar1->show();
    } else {
        ScrollBar1->hide();
    }
    if (!CurrentDataSet || !seriesVariable) return seriesBitmap.Image();
    try {
        DrawSeriesView(*seriesAxes, seriesBitmap, *CurrentDataSet, *seriesVariable, seriesMean,
                       !ScrollBar1->isHidden() ? ScrollBar1->value() : 0);
    } catch (const std::exception&) {
        return QImage();
    }
    return seriesBitmap.Image();
}

void Treeksform::closeEvent(QCloseEvent* e)
{
    // The number has to match the one ForgetOwnPane of the composite window knows for this pane.
    ReportPaneClosed(dockPanel, 3);
    QDialog::closeEvent(e);
}

}  // namespace stats
