/*
 * Lays a picture on a scaled page preview, lets the mouse move and resize it there, and sends it
 * to the printer, the clipboard, the word processor or a file. The base class works out the
 * geometry: calculateform feeds it the printer's resolution and page size, the mouse handlers feed
 * it drags. RenderPreview then paints the result into preview_, which the preview widget copies to
 * the screen. Activation, resizing and changes to the printer all lead back to calculateform.
 */
#include "stats/output/printbmpform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/jpeg/jpeg.h"
#include "platform/print/print.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/draw/helptopic.h"
#include "stats/app/settings.h"
#include "stats/output/dialogform.h"
#include "stats/output/pictureoutput.h"
#include "platform/canvas/screenpainter.h"

namespace stats {


std::function<void(const QImage&)> PictureToWordProcessor = [](const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
};

extended Tprintbmpform::PixelsPerCmX = 0;
extended Tprintbmpform::PixelsPerCmY = 0;
// A starting value; FormActivate replaces it with one that follows the screen's resolution.
int Tprintbmpform::GripSize = 10;

namespace {

int Rnd(extended v)
{
    return int(rtl::Round(v));
}

// A centimetre is 1/2.54 inch.
constexpr extended CmPerInch = 2.54L;

}  // namespace

// The page preview: shows what the window draws and passes the mouse on.
class tpreviewbox : public QWidget {
public:
    explicit tpreviewbox(Tprintbmpform* owner) : QWidget(owner), owner_(owner)
    {
        setObjectName("PaintBox1");
        // Without tracking, Qt sends move events only while a button is held, and the cursor would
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
        if (e->button() == Qt::LeftButton) owner_->PaintBox1MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        // A held button is not enough: with dragmode at 0 there is no drag to continue, and the
        // move just updates the cursor.
        if (owner_->dragmode != 0 && (e->buttons() & Qt::LeftButton))
            owner_->PaintBox1DragOver(p.x(), p.y());
        else
            owner_->PaintBox1MouseMove(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) owner_->PaintBox1DragDrop();
    }
    void resizeEvent(QResizeEvent*) override { update(); }

private:
    Tprintbmpform* owner_;
};

Tprintbmpform::Tprintbmpform(QWidget* parent) : QDialog(parent)
{
    setObjectName("printbmpform");
    setWindowTitle("Output");
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(640, 560);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel_ = new QWidget(this);
    panel_->setObjectName("Panel1");
    auto* row = new QHBoxLayout(panel_);
    auto button = [&](const char* name, const QString& text, const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(text, panel_);
        b->setObjectName(name);
        if (!hint.isEmpty()) b->setToolTip(hint);
        if (text.isEmpty()) b->setIcon(style()->standardIcon(icon));
        // Otherwise a focused button would take the Enter key over from Print, the dialog's
        // default.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    QPushButton* ok = button("OKBtn", "Print", "", QStyle::SP_DialogOkButton);
    ok->setDefault(true);
    QPushButton* clip = button("BitBtn3", "", "Clipboard", QStyle::SP_FileDialogContentsView);
    QPushButton* word = button("BitBtn7", "", "Word", QStyle::SP_FileIcon);
    QPushButton* file = button("bewaarbutton", "File", "", QStyle::SP_DialogSaveButton);
    QPushButton* setup = button("printersetup", "", "Printer instellen", QStyle::SP_ComputerIcon);
    auto* orientation = new QGroupBox("Orientation", panel_);
    orientation->setObjectName("Orientation");
    auto* radios = new QHBoxLayout(orientation);
    portrait_ = new QRadioButton("Portrait", orientation);
    portrait_->setObjectName("Portrait");
    landscape_ = new QRadioButton("Landscape", orientation);
    landscape_->setObjectName("Landscape");
    radios->addWidget(portrait_);
    radios->addWidget(landscape_);
    row->addWidget(orientation);
    QPushButton* help = button("HelpBtn", "", "Help", QStyle::SP_DialogHelpButton);
    QPushButton* close = button("BitBtn6", "", "Close", QStyle::SP_DialogCloseButton);
    row->addStretch();
    layout->addWidget(panel_);
    paintbox_ = new tpreviewbox(this);
    layout->addWidget(paintbox_, 1);

    connect(ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(clip, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // The button named BitBtn7 runs BitBtn2Click; the names do not match.
    connect(word, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(file, &QPushButton::clicked, this, [this] { bewaarbuttonClick(); });
    connect(setup, &QPushButton::clicked, this, [this] { printersetupClick(); });
    connect(help, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(close, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // setChecked does not emit clicked, so FormActivate can set the radio buttons without writing
    // the orientation back to the printer.
    connect(portrait_, &QRadioButton::clicked, this, [this] { OrientationClick(); });
    connect(landscape_, &QRadioButton::clicked, this, [this] { OrientationClick(); });
}

Tprintbmpform::~Tprintbmpform() = default;

void Tprintbmpform::SetPicture(const QImage* picture)
{
    picture_ = picture;
    const int w = picture ? picture->width() : 0, h = picture ? picture->height() : 0;
    // The right and bottom edges are inclusive: a 400 by 300 picture gives (0, 0, 399, 299). Code
    // that cuts out sourcerect therefore adds 1 to its width and height.
    fullrect_ = canvas::Rect(0, 0, w - 1, h - 1);
    zetrect();
}

void Tprintbmpform::zetrect()
{
    sourcerect = fullrect_;
}

void Tprintbmpform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprintbmpform::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event also arrives when the window loses activation; only gaining it calls for a new
    // layout, as the printer may have changed meanwhile.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tprintbmpform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    zetrect();
    calculateform();
}

void Tprintbmpform::FormActivate()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // A tenth of an inch, rounded down: 96 dots per inch gives 9 pixels. The lower bound of 1
    // keeps the grips visible.
    if (screen) GripSize = std::max(1, int(screen->logicalDotsPerInchX()) / 10);
    // Each activation starts again from an unstretched picture.
    stretch = 1.0;
    const bool land = print::Orientation() == print::torientation::Landscape;
    landscape_->setChecked(land);
    portrait_->setChecked(!land);
    zetrect();
    calculateform();
}

void Tprintbmpform::calculateform()
{
    // Cut to whole pixels: 300 dots per inch is 118.11 per centimetre and becomes 118. OKBtnClick
    // multiplies by the same cut values, so preview and print agree on the scale.
    PixelsPerCmX = extended(rtl::Trunc(print::DpiX() / CmPerInch));
    PixelsPerCmY = extended(rtl::Trunc(print::DpiY() / CmPerInch));
    pixelspercmx = PixelsPerCmX;
    pixelspercmy = PixelsPerCmY;
    gripsize = GripSize;
    // A resize can come before the window is shown, when the panel has no laid-out height yet; its
    // size hint stands in.
    const int panelHeight = panel_->isVisible() ? panel_->height() : panel_->sizeHint().height();
    // When no layout results, the preview drawn last is kept.
    if (LayoutPage(print::PageWidth(), print::PageHeight(), width(), width() - 20, height() - panelHeight - 10))
        RenderPreview();
}

void Tprintbmpform::makeimage()
{
    // Places and redraws the picture without asking the printer for its page again, unlike
    // calculateform.
    gripsize = GripSize;
    PlacePicture();
    RenderPreview();
}

void Tprintbmpform::RenderPreview()
{
    using namespace canvas;
    // At least one pixel each way, so there is a bitmap to draw on even while the paint box has no
    // size.
    preview_.SetSize(std::max(1, paintbox_->width()), std::max(1, paintbox_->height()));
    tcanvas& c = preview_.Canvas();
    c.Pen = tpen();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, preview_.Width(), preview_.Height()));
    c.Brush.Color = clWhite;
    c.FillRect(paperrect);
    if (picture_ && !picture_->isNull()) {
        // The added 1 turns the inclusive edges of sourcerect back into a size.
        const QImage part = picture_->copy(QRect(sourcerect.Left, sourcerect.Top, sourcerect.Width() + 1,
                                                 sourcerect.Height() + 1));
        c.StretchDraw(picturerect, part);
    }
    // With a solid brush, Rectangle would fill the frame and cover the picture just drawn.
    c.Brush.Style = bsClear;
    c.Rectangle(frame);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    const int g = gripsize;
    Grips([&](int x, int y) { c.FillRect(Rect(x, y, x + g, y + g)); });
    if (bandshown) {
        // The band is drawn last, because pmNot inverts the pixels already there and so shows on
        // light and dark ground alike. The fresh pen afterwards ends the inverting mode.
        c.Pen.Style = psDot;
        c.Pen.Mode = pmNot;
        c.Brush.Style = bsClear;
        c.Rectangle(band);
        c.Pen = tpen();
    }
    paintbox_->update();
}

const QImage& Tprintbmpform::Preview()
{
    return preview_.Image();
}

void Tprintbmpform::PaintBox1MouseDown(int x, int y)
{
    gripsize = GripSize;
    PageMouseDown(x, y);
}

void Tprintbmpform::PaintBox1MouseMove(int x, int y)
{
    paintbox_->setCursor(CursorAt(x, y));
}

bool Tprintbmpform::PaintBox1DragOver(int x, int y)
{
    // False from the page geometry means there is nothing new to show, so the redraw is saved.
    if (!PageDragOver(x, y)) return false;
    RenderPreview();
    return true;
}

void Tprintbmpform::PaintBox1DragDrop()
{
    PageDragDrop();
    RenderPreview();
}

void Tprintbmpform::ShowError(const std::string& text)
{
    ShowOutputMessage(this, text, 1);
}

void Tprintbmpform::OKBtnClick()
{
    if (!ActiveProfile().selbol_printen) {
        ShowOutputMessage(this, "Printing not allowed", 0);
        return;
    }
    if (!picture_ || picture_->isNull()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QImage part = picture_->copy(QRect(sourcerect.Left, sourcerect.Top, sourcerect.Width() + 1,
                                                 sourcerect.Height() + 1));
        // The edges are rounded, not the size. At 118 pixels per centimetre, a left of 2 and a
        // width of 10.5 give l = 236 and r = 1475, so the picture is 1239 pixels wide.
        const int l = Rnd(PixelsPerCmX * leftcm), t = Rnd(PixelsPerCmY * topcm);
        const int r = Rnd(PixelsPerCmX * (leftcm + widthcm)), b = Rnd(PixelsPerCmY * (topcm + heightcm));
        print::PrintPicture(part, QRect(l, t, r - l, b - t), true);
    } catch (const std::exception& e) {
        // Override cursors stack, so each way out must restore once; here it happens before the
        // message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        ShowError(common::ErrorText(e));
        return;
    }
    QApplication::restoreOverrideCursor();
    // Without a printer, a cancelled choice of the PDF file printed nothing: the window stays.
    if (!print::HasSystemPrinter() && print::LastPdfFile().empty()) return;
    accept();
}

void Tprintbmpform::BitBtn3Click()
{
    // The whole picture goes out, whatever sourcerect and the page layout say.
    if (picture_) QGuiApplication::clipboard()->setImage(*picture_);
    close();
}

void Tprintbmpform::BitBtn2Click()
{
    // Calling an empty std::function throws, hence the second test.
    if (picture_ && PictureToWordProcessor) PictureToWordProcessor(*picture_);
    close();
}

void Tprintbmpform::bewaarbuttonClick()
{
    // This window stays on top of others, so it steps back before the file dialog opens.
    lower();
    // A dialog of its own, so its folder and filter do not change the shared ones.
    tfiledialog dialog(tfiledialog::Save);
    dialog.InitialDir = DataFolder;
    dialog.Filter = {{"BMP files (*.BMP)", "*.BMP"}, {"JPEG files (*.JPG)", "*.JPG"}};
    if (!dialog.Execute(this)) return;
    if (!picture_) return;
    // The file gets the name as typed: a picture's extension there says its kind, and only a name
    // without an extension gets the chosen kind's.
    std::string name = dialog.FileName;
    const std::string ext = rtl::AnsiLowerCase(std::filesystem::path(name).extension().string());
    // The chosen type is the first guess and a known extension overrides it. With JPEG chosen,
    // "plot" becomes plot.jpg and "plot.bmp" is written as BMP; "plot.v2" keeps its name and is
    // written as JPEG.
    bool jpegfile = dialog.FilterIndex == 2;
    if (ext == ".jpg" || ext == ".jpeg") jpegfile = true;
    if (ext == ".bmp") jpegfile = false;
    if (ext.empty()) name += jpegfile ? ".jpg" : ".bmp";
    try {
        if (jpegfile) {
            jpeg::SaveJpegFile(name, *picture_);
        } else {
            // Encoded in memory first, so an exception while encoding leaves an existing file
            // untouched.
            const std::string bytes = canvas::EncodePicture(*picture_, "BMP");
            stream::SaveFileAtomic(name, bytes.data(), bytes.size());
        }
    } catch (const std::exception& e) {
        ShowError(common::ErrorText(e));
        return;
    }
    close();
    // As a print and Word do, the user learns where the picture went.
    common::ShowMessageBox("The picture is saved as\r" + codec::FromUtf8(name), "", common::mtInformation, common::mbOK);
}

void Tprintbmpform::OrientationClick()
{
    // The orientation belongs to the process-wide printer, so the new page size has to be read
    // again afterwards.
    print::SetOrientation(landscape_->isChecked() ? print::torientation::Landscape : print::torientation::Portrait);
    calculateform();
}

void Tprintbmpform::printersetupClick()
{
    // Laid out again whatever Execute returns; with nothing changed, the printer's figures are the
    // same.
    DialogForm().PrinterSetupDialog1.Execute(this);
    calculateform();
}

void Tprintbmpform::HelpBtnClick()
{
    ShowHelpTopic(820);
}

void Tprintbmpform::BitBtn6Click()
{
    close();
}

}  // namespace stats
