/*
 * Lets the user place a picture on a preview of the printer's page and prints it there. The
 * preview widget passes mouse events to the dialog, which hands them to the inherited page logic
 * and redraws its bitmap; painting merely copies that bitmap to the screen. Positions are held in
 * centimetres and become printer pixels through pixelspercmx and pixelspercmy, so calculateform
 * has to run before PrintedRect is used. It runs at showing, activation, resizing and after the
 * printer set-up. The placement is read from printPlacement at construction and written back when
 * the dialog ends.
 */
#include "graphing/graph/ui/printbmpform.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/ui/inputdialogs.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"
#include "platform/canvas/screenpainter.h"
#include "common/messages/messages.h"

namespace graphing {

tprintplacement printPlacement;

namespace {

constexpr int HelpContext = 15;
constexpr int PanelHeight = 66;
constexpr int Margin = 10;  // the grip size and the tolerance of the handles
// A centimetre is 1/2.54 inch.
constexpr extended CmPerInch = 2.54L;

int Rnd(extended v)
{
    return int(rtl::Round(v));
}

// The page preview: shows what the window draws and passes the mouse on.
class tpreviewbox : public QWidget {
public:
    explicit tpreviewbox(Tprintbmpform* owner) : QWidget(owner), owner_(owner)
    {
        setObjectName("PaintBox1");
        // Without tracking, Qt sends move events only while a button is down, and the cursor would
        // not change over the grips.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, owner_->Preview());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) owner_->PaintBox1MouseDown(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        // A move counts as dragging only with a drag mode set and the left button held; other
        // moves just choose the cursor.
        if (owner_->dragmode != 0 && (e->buttons() & Qt::LeftButton))
            owner_->PaintBox1DragOver(p.x(), p.y());
        else
            owner_->PaintBox1MouseMove(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) owner_->PaintBox1DragDrop();
    }

private:
    Tprintbmpform* owner_;
};

}  // namespace

Tprintbmpform::Tprintbmpform(QWidget* parent) : QDialog(parent)
{
    setObjectName("Printbmpform");
    setWindowTitle("Print");
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);
    // The dialog is still hidden here, so Qt delivers the resize event at showing, when the
    // PaintBox1 that RenderPreview needs exists.
    resize(355, 447);
    freeresizing = true;
    gripsize = Margin;
    leftcm = printPlacement.leftcm;
    topcm = printPlacement.topcm;
    widthcm = printPlacement.widthcm;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PaintBox1 = new tpreviewbox(this);
    layout->addWidget(PaintBox1, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(PanelHeight);
    auto* row = new QHBoxLayout(Panel1);
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), Panel1);
        b->setObjectName(name);
        // With auto-default off, a focused button does not take over Enter, which stays with Print
        // as the default button.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    PrintBtn = button("PrintBtn", "Print");
    PrintBtn->setDefault(true);
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    SetupBtn = button("SetupBtn", "Setup");
    NameBtn = button("NameBtn", "Name");
    NameBtn->setToolTip(authorName.empty() ? QStringLiteral("Name of author") : codec::ToQString(authorName));
    layout->addWidget(Panel1);

    connect(PrintBtn, &QPushButton::clicked, this, &Tprintbmpform::PrintBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tprintbmpform::HelpBtnClick);
    connect(SetupBtn, &QPushButton::clicked, this, &Tprintbmpform::SetupBtnClick);
    connect(NameBtn, &QPushButton::clicked, this, &Tprintbmpform::NameBtnClick);
}

Tprintbmpform::~Tprintbmpform() = default;

void Tprintbmpform::SetPicture(const QImage* picture)
{
    picture_ = picture;
    const int w = picture ? picture->width() : 0, h = picture ? picture->height() : 0;
    // The edges are inclusive: a picture of 800 by 600 gives 0, 0, 799, 599, and no picture gives
    // -1 for right and bottom.
    sourcerect = canvas::Rect(0, 0, w - 1, h - 1);
}

void Tprintbmpform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprintbmpform::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Qt sends this event for losing activation too; only becoming active lays the page out again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tprintbmpform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    calculateform();
}

void Tprintbmpform::FormActivate()
{
    stretch = 1.0;
    SetPicture(picture_);
    calculateform();
}

void Tprintbmpform::calculateform()
{
    // At 600 dots per inch, 600 / 2.54 = 236.22 becomes 236 whole pixels per centimetre.
    pixelspercmx = Rnd(print::DpiX() / CmPerInch);
    pixelspercmy = Rnd(print::DpiY() / CmPerInch);
    // The paint box is the client area above the panel, from the window's top left.
    const int clientH = height() - PanelHeight;
    // For the first size of 355 by 447 the client height is 447 - 66 = 381, and LayoutPage gets
    // 355, 335 and 371. When it returns false the preview drawn before stays.
    if (LayoutPage(print::PageWidth(), print::PageHeight(), width(), width() - 20, clientH - 10)) RenderPreview();
}

void Tprintbmpform::makeimage()
{
    PlacePicture();
    RenderPreview();
}

void Tprintbmpform::RenderPreview()
{
    using namespace canvas;
    // At least one pixel each way, also when the layout has squeezed the box to nothing.
    preview_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    tcanvas& c = preview_.Canvas();
    c.Pen = tpen();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, preview_.Width(), preview_.Height()));
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    c.Rectangle(paperrect);
    // Smoothed, so that the thin lines of a graph stay visible in the small preview.
    if (picture_ && !picture_->isNull() && picturerect.Width() > 0 && picturerect.Height() > 0)
        c.Draw(picturerect.Left, picturerect.Top,
               picture_->scaled(picturerect.Width(), picturerect.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A clear brush draws outlines only; a solid one would cover the picture just drawn.
    c.Brush.Style = bsClear;
    c.Pen.Color = clWhite;
    c.Rectangle(picturerect);
    c.Rectangle(frame);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    const int g = gripsize;
    Grips([&](int x, int y) { c.FillRect(Rect(x, y, x + g, y + g)); });
    if (bandshown) {
        c.Pen = tpen();
        c.Pen.Style = psDot;
        // This mode inverts the pixels beneath, so the dotted band shows on white paper and on
        // dark lines alike.
        c.Pen.Mode = pmNot;
        c.Brush.Style = bsClear;
        c.Rectangle(band);
    }
    c.Pen = tpen();
    PaintBox1->update();
}

void Tprintbmpform::PaintBox1MouseDown(int x, int y) { PageMouseDown(x, y); }

void Tprintbmpform::PaintBox1MouseMove(int x, int y) { PaintBox1->setCursor(CursorAt(x, y)); }

bool Tprintbmpform::PaintBox1DragOver(int x, int y)
{
    // The preview is drawn again only when the page logic accepts the move.
    if (!PageDragOver(x, y)) return false;
    RenderPreview();
    return true;
}

void Tprintbmpform::PaintBox1DragDrop()
{
    PageDragDrop();
    RenderPreview();
}

canvas::TRect Tprintbmpform::PrintedRect(int textheight) const
{
    // With 236 pixels per centimetre, 3 cm from the left and 15 cm wide, left is 708 and right is
    // 236 * 18 = 4248. A top of 708 with a text height of 400 moves down to 800.
    canvas::TRect r = canvas::Rect(Rnd(pixelspercmx * leftcm), Rnd(pixelspercmy * topcm),
                                   Rnd(pixelspercmx * (leftcm + widthcm)), Rnd(pixelspercmy * (topcm + heightcm)));
    if (textheight > 0 && r.Top < 2 * textheight) r.Top = 2 * textheight;
    return r;
}

void Tprintbmpform::PrintBtnClick()
{
    if (!picture_ || picture_->isNull()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        print::tprintjob job("Curvello");
        canvas::tcanvas& c = job.Canvas();
        int textheight = 0;
        if (!authorName.empty()) {
            textheight = c.TextHeight("H");
            c.Brush.Style = canvas::bsClear;
            // The name is centred and starts one text height down, so it ends at about two, the
            // limit PrintedRect keeps for the picture's top.
            c.TextOut((job.PageWidth() - c.TextWidth(authorName)) / 2, textheight, authorName);
        }
        const canvas::TRect r = PrintedRect(textheight);
        // Checked before the picture is drawn; the job, which may already hold the name, is
        // aborted. The dialog stays open, so the placement can be changed.
        if (r.Left < 0 || r.Top < 0 || r.Right > MostPrinterPixels || r.Bottom > MostPrinterPixels) {
            job.Abort();
            // Qt stacks override cursors, so each way out restores exactly once, and does so
            // before a message appears.
            QApplication::restoreOverrideCursor();
            ShowMessageKind("The picture does not fit on the printer's page", common::mtError, common::mbOK);
            return;
        }
        c.Pen = canvas::tpen();
        c.Brush.Style = canvas::bsClear;
        c.Rectangle(r);
        // Always as a picture of 24 bits a pixel, the width and height counting both edges.
        c.StretchDraw(canvas::Rect(r.Left, r.Top, r.Right + 1, r.Bottom + 1), picture_->convertToFormat(QImage::Format_RGB888));
        job.End();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        ShowMessageKind(common::ErrorText(e), common::mtError, common::mbOK);
        return;
    }
    QApplication::restoreOverrideCursor();
    // Without a printer the printing layer asked for the PDF file and named it; a cancelled choice
    // printed nothing, and the window stays for another try.
    if (!print::HasSystemPrinter() && print::LastPdfFile().empty()) return;
    accept();
}

void Tprintbmpform::SetupBtnClick()
{
    print::ShowPrinterSetupDialog(this);
    // Another printer or paper can change the resolution and the page size, from which the layout
    // is derived.
    calculateform();
}

void Tprintbmpform::NameBtnClick()
{
    // The query edits a copy, so cancelling leaves the name as it was. An empty name means that
    // none is printed.
    std::string name = authorName;
    if (!InputQueryDialog("Name of author", "Enter your name", name)) return;
    authorName = name;
    NameBtn->setToolTip(codec::ToQString(authorName));
}

void Tprintbmpform::HelpBtnClick() { ShowHelpTopic(HelpContext); }

void Tprintbmpform::done(int result)
{
    // Accepting and rejecting both pass through here, so the placement is kept after Cancel as
    // well.
    printPlacement = {leftcm, topcm, widthcm};
    QDialog::done(result);
}

int PrintOrCopyBitmap(const QImage& picture, QWidget* parent)
{
    Tprintbmpform form(parent);
    form.SetPicture(&picture);
    return form.exec();
}

}  // namespace graphing
