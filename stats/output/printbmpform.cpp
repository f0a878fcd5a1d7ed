#include "stats/output/printbmpform.h"

#include <algorithm>
#include <cmath>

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

#include "platform/jpeg/jpeg.h"
#include "platform/print/print.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/draw/helptopic.h"
#include "stats/app/settings.h"
#include "stats/output/dialogform.h"
#include "stats/output/pictureoutput.h"

namespace stats {


std::function<void(const QImage&)> PictureToWordProcessor = [](const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
};

extended Tprintbmpform::PixelsPerCmX = 0;
extended Tprintbmpform::PixelsPerCmY = 0;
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
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, owner_->Preview());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) owner_->PaintBox1MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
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
    connect(word, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(file, &QPushButton::clicked, this, [this] { bewaarbuttonClick(); });
    connect(setup, &QPushButton::clicked, this, [this] { printersetupClick(); });
    connect(help, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(close, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(portrait_, &QRadioButton::clicked, this, [this] { OrientationClick(); });
    connect(landscape_, &QRadioButton::clicked, this, [this] { OrientationClick(); });
}

Tprintbmpform::~Tprintbmpform() = default;

void Tprintbmpform::SetPicture(const QImage* picture)
{
    picture_ = picture;
    const int w = picture ? picture->width() : 0, h = picture ? picture->height() : 0;
    fullrect_ = canvas::Rect(0, 0, w - 1, h - 1);
    zetrect();
}

void Tprintbmpform::zetrect()
{
    sourcerect_ = fullrect_;
}

void Tprintbmpform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprintbmpform::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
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
    if (screen) GripSize = std::max(1, int(screen->logicalDotsPerInchX()) / 10);
    stretch = 1.0;
    const bool land = print::Orientation() == print::torientation::Landscape;
    landscape_->setChecked(land);
    portrait_->setChecked(!land);
    zetrect();
    calculateform();
}

void Tprintbmpform::calculateform()
{
    PixelsPerCmX = extended(rtl::Trunc(print::DpiX() / CmPerInch));
    PixelsPerCmY = extended(rtl::Trunc(print::DpiY() / CmPerInch));
    const extended pageW = print::PageWidth(), pageH = print::PageHeight();
    if (PixelsPerCmX <= 0 || PixelsPerCmY <= 0 || pageW <= 0 || pageH <= 0) return;
    paperratio = (pageW / PixelsPerCmX) / (pageH / PixelsPerCmY);
    const int panelHeight = panel_->isVisible() ? panel_->height() : panel_->sizeHint().height();
    int h = height() - panelHeight - 10;
    int w = width() - 20;
    if (w > h * paperratio)
        w = Rnd(h * paperratio);
    else
        h = Rnd(w / paperratio);
    w = std::max(w, 1);
    h = std::max(h, 1);
    scalex = w / pageW;
    scaley = h / pageH;
    paperrect.Left = (width() - w) / 2;
    paperrect.Right = paperrect.Left + w;
    paperrect.Top = 5;
    paperrect.Bottom = h + 5;
    makeimage();
}

void Tprintbmpform::makeimage()
{
    const int g = GripSize;
    const extended W = paperrect.Width() - 2 * g, H = paperrect.Height() - 2 * g;
    const extended kx = PixelsPerCmX * scalex, ky = PixelsPerCmY * scaley;
    if (kx <= 0 || ky <= 0) return;
    const int bw = picture_ ? picture_->width() : 2, bh = picture_ ? picture_->height() : 2;
    // A picture one pixel wide or high would divide by zero; it counts as two.
    const extended ratio = extended(std::max(1, bw - 1)) / std::max(1, bh - 1) * stretch;
    extended u = std::min(widthcm * kx, W);
    extended v = u / ratio;
    if (v > H) {
        u = u * H / v;
        v = H;
    }
    extended a = leftcm * kx;
    if (a + u > W + g) a = W - u + g;
    a = std::max<extended>(a, 0);
    extended b = topcm * ky;
    if (b + v > H + g) b = H - v + g;
    b = std::max<extended>(b, 0);
    leftcm = a / kx;
    topcm = b / ky;
    widthcm = u / kx;
    heightcm = v / ky;
    picturerect.Left = paperrect.Left + Rnd(a);
    picturerect.Right = picturerect.Left + Rnd(u);
    picturerect.Top = paperrect.Top + Rnd(b);
    picturerect.Bottom = picturerect.Top + Rnd(v);
    frame = canvas::Rect(picturerect.Left - g, picturerect.Top - g, picturerect.Right + g, picturerect.Bottom + g);
    middlex = (frame.Left + frame.Right - g) / 2;
    middley = (frame.Top + frame.Bottom - g) / 2;
    RenderPreview();
}

void Tprintbmpform::Grips(std::function<void(int x, int y)> square) const
{
    const int g = GripSize;
    square(frame.Left, frame.Top);
    square(frame.Right - g, frame.Top);
    square(frame.Left, frame.Bottom - g);
    square(frame.Right - g, frame.Bottom - g);
    if (freeresizing) {
        square(middlex, frame.Top);
        square(middlex, frame.Bottom - g);
        square(frame.Left, middley);
        square(frame.Right - g, middley);
    }
}

void Tprintbmpform::RenderPreview()
{
    using namespace canvas;
    preview_.SetSize(std::max(1, paintbox_->width()), std::max(1, paintbox_->height()));
    tcanvas& c = preview_.Canvas();
    c.Pen = tpen();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, preview_.Width(), preview_.Height()));
    c.Brush.Color = clWhite;
    c.FillRect(paperrect);
    if (picture_ && !picture_->isNull()) {
        const QImage part = picture_->copy(QRect(sourcerect_.Left, sourcerect_.Top, sourcerect_.Width() + 1,
                                                 sourcerect_.Height() + 1));
        c.StretchDraw(picturerect, part);
    }
    c.Brush.Style = bsClear;
    c.Rectangle(frame);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    const int g = GripSize;
    Grips([&](int x, int y) { c.FillRect(Rect(x, y, x + g, y + g)); });
    if (bandshown_) {
        c.Pen.Style = psDot;
        c.Pen.Mode = pmNot;
        c.Brush.Style = bsClear;
        c.Rectangle(band_);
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
    const int g = GripSize;
    auto near = [g](int a, int b) { return std::abs(a - b) < g; };
    dragmode = 0;
    if (near(x, frame.Left)) {
        if (near(y, frame.Top))
            dragmode = 2;
        else if (near(y, frame.Bottom))
            dragmode = 7;
        else if (freeresizing && near(y, middley))
            dragmode = 5;
    } else if (near(x, frame.Right)) {
        if (near(y, frame.Top))
            dragmode = 4;
        else if (near(y, frame.Bottom))
            dragmode = 9;
        else if (freeresizing && near(y, middley))
            dragmode = 6;
    } else if (freeresizing && near(x, middlex)) {
        if (near(y, frame.Top))
            dragmode = 3;
        else if (near(y, frame.Bottom))
            dragmode = 8;
    }
    if (dragmode == 0 && picturerect.Left < x && x < picturerect.Right && picturerect.Top < y && y < picturerect.Bottom) {
        dragmode = 1;
        dragstart_ = {x, y};
    }
    bandshown_ = false;
    band_ = canvas::TRect();
    accepted_ = false;
    const extended l = picturerect.Left, t = picturerect.Top, r = picturerect.Right, b = picturerect.Bottom;
    if (dragmode == 2 || dragmode == 9) {
        slope_ = r != l ? (b - t) / (r - l) : 0;
        intercept_ = t - slope_ * l;
    } else if (dragmode == 4 || dragmode == 7) {
        slope_ = l != r ? (b - t) / (l - r) : 0;
        intercept_ = t - slope_ * r;
    }
}

void Tprintbmpform::PaintBox1MouseMove(int x, int y)
{
    const int g = GripSize;
    auto near = [g](int a, int b) { return std::abs(a - b) < g; };
    Qt::CursorShape shape = Qt::ArrowCursor;
    const bool l = near(x, frame.Left), r = near(x, frame.Right);
    const bool t = near(y, frame.Top), b = near(y, frame.Bottom);
    if ((l && t) || (r && b))
        shape = Qt::SizeFDiagCursor;
    else if ((r && t) || (l && b))
        shape = Qt::SizeBDiagCursor;
    else if (freeresizing && (l || r) && near(y, middley))
        shape = Qt::SizeHorCursor;
    else if (freeresizing && (t || b) && near(x, middlex))
        shape = Qt::SizeVerCursor;
    paintbox_->setCursor(shape);
}

bool Tprintbmpform::PaintBox1DragOver(int x, int y)
{
    if (dragmode == 0) return false;
    const int g = GripSize;
    x = std::clamp(x, paperrect.Left + 1, paperrect.Right - 1);
    y = std::clamp(y, paperrect.Top + 1, paperrect.Bottom - 1);
    if (dragmode == 2 || dragmode == 4 || dragmode == 7 || dragmode == 9) {
        const int sx = (dragmode == 2 || dragmode == 7) ? 1 : -1;
        const int sy = (dragmode == 2 || dragmode == 4) ? 1 : -1;
        x += sx * g;
        y += sy * g;
        const extended test = slope_ * x + intercept_ - y;
        const bool fromY = (dragmode == 2 || dragmode == 4) ? test >= 0 : test <= 0;
        if (fromY && slope_ != 0)
            x = Rnd((y - intercept_) / slope_);
        else
            y = Rnd(slope_ * x + intercept_);
        x -= sx * g;
        y -= sy * g;
        if (x <= paperrect.Left || x >= paperrect.Right || y <= paperrect.Top || y >= paperrect.Bottom) {
            accepted_ = false;
            return false;
        }
    }
    canvas::TRect next = frame;
    const int min = 4 * g;
    switch (dragmode) {
        case 1: {
            int dx = x - dragstart_.X, dy = y - dragstart_.Y;
            dx = std::clamp(dx, std::min(0, paperrect.Left - frame.Left), std::max(0, paperrect.Right - frame.Right));
            dy = std::clamp(dy, std::min(0, paperrect.Top - frame.Top), std::max(0, paperrect.Bottom - frame.Bottom));
            next = canvas::Rect(frame.Left + dx, frame.Top + dy, frame.Right + dx, frame.Bottom + dy);
            break;
        }
        case 2:
            if (x < frame.Right - min && y < frame.Bottom - min) next.Left = x, next.Top = y;
            break;
        case 3:
            if (y < frame.Bottom - min) next.Top = y;
            break;
        case 4:
            if (x > frame.Left + min && y < frame.Bottom - min) next.Right = x, next.Top = y;
            break;
        case 5:
            if (x < frame.Right - min) next.Left = x;
            break;
        case 6:
            if (x > frame.Left + min) next.Right = x;
            break;
        case 7:
            if (x < frame.Right - min && y > frame.Top + min) next.Left = x, next.Bottom = y;
            break;
        case 8:
            if (y > frame.Top + min) next.Bottom = y;
            break;
        case 9:
            if (x > frame.Left + min && y > frame.Top + min) next.Right = x, next.Bottom = y;
            break;
        default: break;
    }
    band_ = next;
    bandshown_ = true;
    accepted_ = true;
    RenderPreview();
    return true;
}

void Tprintbmpform::PaintBox1DragDrop()
{
    const int mode = dragmode;
    dragmode = 0;
    if (mode == 0 || !accepted_ || !bandshown_) {
        bandshown_ = false;
        RenderPreview();
        return;
    }
    const int g = GripSize;
    const canvas::TRect outline = band_;
    if (mode == 5 || mode == 6) {
        const extended before = frame.Width() - 2 * g, after = outline.Width() - 2 * g;
        if (before > 0 && after > 0) stretch *= after / before;
    } else if (mode == 3 || mode == 8) {
        const extended before = frame.Height() - 2 * g, after = outline.Height() - 2 * g;
        if (before > 0 && after > 0) stretch *= before / after;
    }
    const extended kx = PixelsPerCmX * scalex, ky = PixelsPerCmY * scaley;
    leftcm = (outline.Left + g - paperrect.Left) / kx;
    topcm = (outline.Top + g - paperrect.Top) / ky;
    widthcm = (outline.Width() - 2 * g) / kx;
    bandshown_ = false;
    band_ = canvas::TRect();
    makeimage();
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
        const QImage part = picture_->copy(QRect(sourcerect_.Left, sourcerect_.Top, sourcerect_.Width() + 1,
                                                 sourcerect_.Height() + 1));
        const int l = Rnd(PixelsPerCmX * leftcm), t = Rnd(PixelsPerCmY * topcm);
        const int r = Rnd(PixelsPerCmX * (leftcm + widthcm)), b = Rnd(PixelsPerCmY * (topcm + heightcm));
        print::PrintPicture(part, QRect(l, t, r - l, b - t), true);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        ShowError(e.what());
        return;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

void Tprintbmpform::BitBtn3Click()
{
    if (picture_) QGuiApplication::clipboard()->setImage(*picture_);
    close();
}

void Tprintbmpform::BitBtn2Click()
{
    if (picture_ && PictureToWordProcessor) PictureToWordProcessor(*picture_);
    close();
}

void Tprintbmpform::bewaarbuttonClick()
{
    lower();
    tfiledialog dialog(tfiledialog::Save);
    dialog.InitialDir = DataFolder;
    dialog.Filter = {{"BMP files (*.BMP)", "*.BMP"}, {"JPEG files (*.JPG)", "*.JPG"}};
    if (!dialog.Execute(this)) return;
    if (!picture_) return;
    try {
        if (dialog.FilterIndex == 2) {
            jpeg::SaveJpegFile(ChangeFileExt(dialog.FileName, ".JPG"), *picture_);
        } else {
            const std::string bytes = canvas::EncodePicture(*picture_, "BMP");
            stream::SaveFileAtomic(ChangeFileExt(dialog.FileName, ".BMP"), bytes.data(), bytes.size());
        }
    } catch (const std::exception& e) {
        ShowError(e.what());
        return;
    }
    close();
}

void Tprintbmpform::OrientationClick()
{
    print::SetOrientation(landscape_->isChecked() ? print::torientation::Landscape : print::torientation::Portrait);
    calculateform();
}

void Tprintbmpform::printersetupClick()
{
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
