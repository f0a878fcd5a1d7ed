/*
 * Shows one picture, scaled down where needed, in a fixed white panel beside its own size and the
 * size of its destination. The public slot is what is being edited; presenteer takes the picture
 * out of it, has bepaalafmetingen work out the drawing rectangle, and asks for a repaint, which
 * draws the result of PreviewImage. Opening and clearing both change the slot and then call
 * presenteer. Code that sets slot, targetWidth or targetHeight from outside must call presenteer
 * as well, because nothing watches these fields.
 */
#include "lessonbook/author/pictureform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/dialogbutton.h"
#include "common/messages/messages.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/filedialog.h"
#include "platform/canvas/screenpainter.h"

namespace lessonbook {

// Worked cases for the 289 by 305 panel: 100 by 50 stays its own size at (94, 127); 578 by 300 is
// twice too wide and becomes 289 by 150 at (0, 77); 200 by 610 is twice too high and becomes 100
// by 305 at (94, 0).
QRect PicturePreviewRect(int w, int h)
{
    const int pw = PicturePanelWidth, ph = PicturePanelHeight;
    // An empty size gives a null rectangle, which PreviewImage takes as nothing to draw; it also
    // keeps a zero away from the divisions below.
    if (w <= 0 || h <= 0) return {};
    if (w < pw && h < ph) return QRect((pw - w) / 2, (ph - h) / 2, w, h);
    // The side that exceeds the panel by the larger factor sets the scale, so the other side fits
    // as well. One side is at least as large as the panel here, so the picture is never enlarged.
    if (double(w) / pw > double(h) / ph) {
        const int dh = int(rtl::Round(rtl::extended(h) * pw / w));
        return QRect(0, (ph - dh) / 2, pw, dh);
    }
    const int dw = int(rtl::Round(rtl::extended(w) * ph / h));
    return QRect((pw - dw) / 2, 0, dw, ph);
}

namespace {

// Paints whatever PreviewImage returns, so the screen and a caller of PreviewImage get the same
// picture. It keeps a reference to the form, which holds because the box is a child of the form's
// panel.
class tpreviewbox : public QWidget {
public:
    tpreviewbox(Tpictureform& form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        const QImage image = form_.PreviewImage();
        p.drawImage(0, 0, image);
    }

private:
    Tpictureform& form_;
};

}  // namespace

Tpictureform::Tpictureform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pictureform"));
    setWindowTitle(QStringLiteral("Picture editor"));
    auto* outer = new QHBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(PicturePanelWidth, PicturePanelHeight);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    Panel1->setAutoFillBackground(true);
    PaintBox1 = new tpreviewbox(*this, Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, PicturePanelWidth, PicturePanelHeight);
    outer->addWidget(Panel1);

    auto* side = new QVBoxLayout;
    // The two label pointers come in by reference, so the calls below set the members themselves;
    // that is why the object names can be given only after those calls.
    auto group = [&](const char* title, const char* name, QLabel*& width, QLabel*& height) {
        auto* g = new QGroupBox(QString::fromUtf8(title), this);
        g->setObjectName(QString::fromUtf8(name));
        auto* grid = new QGridLayout(g);
        grid->addWidget(new QLabel(QStringLiteral("Width"), g), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Height"), g), 1, 0);
        width = new QLabel(QStringLiteral("..."), g);
        height = new QLabel(QStringLiteral("..."), g);
        grid->addWidget(width, 0, 1);
        grid->addWidget(height, 1, 1);
        side->addWidget(g);
    };
    group("Measures image", "GroupBox1", ImageWidth, ImageHeight);
    group("Measures screen", "GroupBox2", ScreenWidth, ScreenHeight);
    ImageWidth->setObjectName(QStringLiteral("ImageWidth"));
    ImageHeight->setObjectName(QStringLiteral("ImageHeight"));
    ScreenWidth->setObjectName(QStringLiteral("ScreenWidth"));
    ScreenHeight->setObjectName(QStringLiteral("ScreenHeight"));
    auto button = [&](const char* caption, const char* name) {
        // The lambda takes the caption first, while DialogButton takes the name first.
        QPushButton* b = common::DialogButton(this, name, caption);
        side->addWidget(b);
        return b;
    };
    BitBtn4 = button("&Open", "BitBtn4");
    BitBtn5 = button("Clear", "BitBtn5");
    side->addStretch();
    HelpBtn = button("Help", "HelpBtn");
    CancelBtn = button("Cancel", "CancelBtn");
    OKBtn = button("OK", "OKBtn");
    OKBtn->setDefault(true);
    outer->addLayout(side);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowFolioforgeHelp(0); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Brings the window in line with the slot. Without a picture the paint box is hidden, which leaves
// the white panel, and the image sizes go back to dots; the target sizes are written in both
// cases.
void Tpictureform::presenteer()
{
    picture_ = slot.Picture();
    if (!picture_.isNull()) {
        PaintBox1->show();
        bepaalafmetingen();
    } else {
        PaintBox1->hide();
        // Otherwise PreviewRect() would go on giving the place of the picture shown before.
        preview_ = QRect();
        ImageWidth->setText(QStringLiteral("..."));
        ImageHeight->setText(QStringLiteral("..."));
    }
    ScreenWidth->setText(QString::number(targetWidth));
    ScreenHeight->setText(QString::number(targetHeight));
    PaintBox1->update();
}

void Tpictureform::bepaalafmetingen()
{
    ImageWidth->setText(QString::number(picture_.width()));
    ImageHeight->setText(QString::number(picture_.height()));
    preview_ = PicturePreviewRect(picture_.width(), picture_.height());
}

// Drawn into an image of its own, so it can be called while the window is not on the screen.
QImage Tpictureform::PreviewImage() const
{
    QImage image(PicturePanelWidth, PicturePanelHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!picture_.isNull() && preview_.isValid()) {
        QPainter p(&image);
        p.drawImage(preview_, picture_);
    }
    return image;
}

void Tpictureform::OpenPicture(const std::string& utf8Path)
{
    // An empty string means success. presenteer runs after a failure too, so the window shows
    // whatever the slot holds then.
    const std::string error = ReadPictureFile(utf8Path, slot);
    if (!error.empty()) common::ShowMessageBox(error, "", common::mtError, common::mbOK);
    presenteer();
}

void Tpictureform::BitBtn4Click()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "");
    dialog.SetFilterText("*.bmp;*.jpg|*.bmp;*.jpg");
    if (!dialog.Execute(this)) return;
    OpenPicture(dialog.FileName);
}

void Tpictureform::BitBtn5Click()
{
    // Replaces the whole slot, not just its picture, so nothing else stored in it outlives the
    // clearing.
    slot = {};
    presenteer();
}

}  // namespace lessonbook
