/*
 * Shows the graphical solution of a model with two variables: the result text above a drawing that
 * can be copied or printed. All drawing goes through Redraw, which renders the graphic into
 * picture_ at the size of the paint box; painting, copying and printing each call it first and
 * then use that image. The dialog keeps its own graphic, so it needs nothing from the solver once
 * it is constructed.
 */
#include "graphing/modules/lp/ui/lpshowform.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "common/frame/toolbarbutton.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/lp/lpdraw.h"
#include "graphing/modules/lp/ui/lpform.h"
#include "platform/codec/codec.h"
#include "platform/canvas/screenpainter.h"

namespace graphing::lp {

// Every paint rebuilds the whole picture at the box's size.
class tlppaintbox : public QWidget {
public:
    tlppaintbox(Tlpshowform* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    // The picture is finished in memory before the painter opens on the widget, and is then copied
    // unscaled from the top left corner.
    void paintEvent(QPaintEvent*) override
    {
        form_->Redraw();
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->picture_);
    }

private:
    // Not owned: the form is also the parent of this box and deletes it.
    Tlpshowform* form_;
};

Tlpshowform::Tlpshowform(QWidget* parent, tlpgraphic graphic)
    : QDialog(parent), graphic_(std::move(graphic)), axes_(DefaultAxes())
{
    setObjectName(QStringLiteral("Tlpshowform"));
    setWindowTitle(QStringLiteral("Show LP solution"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    new QHBoxLayout(bar);
    bar->layout()->setContentsMargins(2, 2, 2, 2);
    BitBtn1 = common::AddToolBarButton(bar, "BitBtn1", "Clipboard", "Clipboard");
    BitBtn12 = common::AddToolBarButton(bar, "BitBtn12", "Printer", "Printer");
    BitBtn12->setVisible(ActiveProfile().printen);
    SpeedButton1 = common::AddToolBarButton(bar, "SpeedButton1", "Isolines", "Isolines");
    SpeedButton1->setCheckable(true);
    auto* separator = new QFrame(bar);
    separator->setFrameShape(QFrame::VLine);
    bar->layout()->addWidget(separator);
    BitBtn5 = common::AddToolBarButton(bar, "BitBtn5", "Help", "Help");
    SpeedButton11 = common::AddToolBarButton(bar, "SpeedButton11", "&Close", "Close");
    static_cast<QHBoxLayout*>(bar->layout())->addStretch(1);
    layout->addWidget(bar);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setContentsMargins(6, 4, 6, 4);
    QString text = codec::ToQString(graphic_.resultText);
    // The result text separates its two sentences with a carriage return, while the label breaks
    // lines at a newline.
    text.replace(QChar('\r'), QChar('\n'));
    Label1->setText(text);
    layout->addWidget(Label1);
    PaintBox1 = new tlppaintbox(this, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    layout->addWidget(PaintBox1, 1);

    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn12, &QToolButton::clicked, this, [this] { BitBtn12Click(); });
    // Asking for a repaint is enough, because Redraw reads the state of the button itself.
    connect(SpeedButton1, &QToolButton::toggled, PaintBox1, [this] { PaintBox1->update(); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, &QDialog::close);

    resize(645, 570);
    // Centres the requested 645 by 570 window on the parent's screen, or on the primary one
    // without a parent. Without a screen the position is left alone.
    if (QScreen* s = (parent ? parent->screen() : QApplication::primaryScreen()))
        move(s->availableGeometry().center() - QPoint(645 / 2, 570 / 2));
}

Tlpshowform::~Tlpshowform() = default;

void Tlpshowform::Redraw()
{
    // At least one pixel each way: a box squeezed to 300 by 0 gives 300 by 1, as a QImage without
    // height would be null and could not be drawn on.
    const QSize size = PaintBox1->size().expandedTo(QSize(1, 1));
    // The image is allocated again only when the box has changed size.
    if (picture_.size() != size)
        picture_ = QImage(size, QImage::Format_RGB32);
    canvas::tcanvas c(picture_);
    c.Font.Name = "Arial";
    DrawLpSolution(c, *axes_, graphic_, SpeedButton1->isChecked(), mapping_);
    c.Flush();
}

void Tlpshowform::BitBtn1Click()
{
    // Brings the image up to date with the present size and isolines, whatever the last paint left
    // in it.
    Redraw();
    QApplication::clipboard()->setImage(picture_);
}

void Tlpshowform::BitBtn12Click()
{
    Redraw();
    PrintOrCopyBitmap(picture_, this);
}

void Tlpshowform::BitBtn5Click() { ShowHelpTopic(LinearProgrammingHelpContext); }

}  // namespace graphing::lp
