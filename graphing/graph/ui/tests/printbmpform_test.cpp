// Curvello's print window: placement on the page preview, its drags, and the page it prints
// (printed to a PDF file and read back with the poppler tools).
#include "graphing/graph/ui/printbmpform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "common/messages/messages.h"
#include "graphing/graph/programvalues.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "testsupport/qtapp.h"

namespace printbmpform_test {

using namespace graphing;

// The printed page is read back at this resolution, so one image pixel stands for DpiX() / 100
// printer pixels. The tests' tolerance of dpi / RenderDpi + 2 is that one pixel plus two for
// rounding: 6 + 2 = 8 on a 600 dpi printer.
constexpr int RenderDpi = 100;

// The blue part of the printed page, in printer pixels from the top left of the printable area.
QRect BluePrinted(const std::string& pdf)
{
    // The process id keeps test programs running side by side from overwriting each other's image.
    // With -singlefile, pdftoppm adds only ".png" to this prefix and no page number, so the name
    // is known beforehand.
    const QString prefix = QDir::temp().filePath(QStringLiteral("curvelloprint%1").arg(QCoreApplication::applicationPid()));
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(RenderDpi), "-png", "-singlefile", QString::fromStdString(pdf), prefix});
    // A tool that does not start or finish gives a null rectangle, so the caller's comparisons
    // fail instead of the test hanging.
    if (!p.waitForFinished(60000)) return {};
    const QImage page(prefix + ".png");
    QFile::remove(prefix + ".png");
    // The bounds start inside out, so the first blue pixel sets all four. If there is none, or the
    // image did not load (size 0 by 0), r stays -1.
    int l = page.width(), t = page.height(), r = -1, b = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The margins let slightly off-blue pixels count, while white paper (red 255) and
            // black text (blue 0) stay out.
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
        }
    if (r < 0) return {};
    // The image shows the whole sheet, but the form places the picture from the printable area, so
    // the area's offset is taken off after scaling. The + 1 takes the far edge of the last pixel:
    // with k = 6, columns 100 to 199 become 600 to 1200.
    const double k = double(print::DpiX()) / RenderDpi;
    const QRect paint = print::Printer().pageLayout().paintRectPixels(print::DpiX());
    return QRect(QPoint(int(l * k) - paint.left(), int(t * k) - paint.top()),
                 QPoint(int((r + 1) * k) - paint.left(), int((b + 1) * k) - paint.top()));
}

class PrintWindowTest : public ::testing::Test {
protected:
    // The file name, orientation, placement and author name live outside the fixture, so each test
    // sets them anew. Without this, the place kept by an earlier print would spoil the first-use
    // values.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = (dir.path() + "/page.pdf").toStdString();
        print::SetPdfFileName(pdf);
        print::SetOrientation(print::torientation::Portrait);
        printPlacement = {};
        authorName.clear();
    }
    void TearDown() override
    {
        form.reset();
        print::SetPdfFileName("");
        authorName.clear();
    }
    void Open(int w, int h)
    {
        // The form receives the image's address, so the picture is a member and outlives this
        // call.
        picture = QImage(w, h, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        form = std::make_unique<Tprintbmpform>();
        form->SetPicture(&picture);
        form->resize(600, 800);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Called once the window has its size of 600 by 800, because the preview rectangles are in
        // window pixels.
        form->FormActivate();
    }
    // Printer pixels of a centimetre: a centimetre is 1/2.54 inch.
    static double Cm(double cm, int dpi) { return std::round(dpi / 2.54) * cm; }
    // Taken from whole preview pixels, so comparisons with the exact ratio need a tolerance.
    double Ratio() const { return double(form->picturerect.Width()) / form->picturerect.Height(); }

    QTemporaryDir dir;
    std::string pdf;
    QImage picture;
    // Declared after picture, so it is destroyed before the image it points to.
    std::unique_ptr<Tprintbmpform> form;
    common::trecordingsink sink;
};

TEST_F(PrintWindowTest, FirstUsePrintsThreeCentimetresInFifteenWideWithTheHeightFromTheRatio)
{
    Open(400, 200);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Print"));
    const char* buttons[] = {"PrintBtn", "CancelBtn", "HelpBtn", "SetupBtn", "NameBtn"};
    const char* texts[] = {"Print", "Cancel", "Help", "Setup", "Name"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->findChild<QPushButton*>(buttons[i])->text(), QString(texts[i]));
    EXPECT_TRUE(form->PrintBtn->isDefault());
    EXPECT_EQ(form->NameBtn->toolTip(), QStringLiteral("Name of author"));
    EXPECT_NEAR(double(form->leftcm), 3, 1e-9);
    EXPECT_NEAR(double(form->topcm), 3, 1e-9);
    EXPECT_NEAR(double(form->widthcm), 15, 1e-9);
    // The source region is (0, 0) to (399, 199); the preview's rounding leaves a trace.
    const double height = double(form->heightcm);
    // The ratio comes from the last pixel indices, not the pixel counts: 15 * 199 / 399 = 7.48 cm.
    EXPECT_NEAR(height, 15.0 * 199 / 399, 0.02);
    // Rounded before it is multiplied, as in Cm: 600 dpi gives 236 pixels a centimetre, so 15 cm
    // is 3540 pixels and not 3543.
    EXPECT_EQ(form->pixelspercmx, std::round(print::DpiX() / 2.54));
    form->PrintBtn->click();
    EXPECT_FALSE(form->isVisible());
    // A file named beforehand is not named again (a file chosen at the print is named by the
    // printing layer).
    EXPECT_TRUE(sink.messages.empty());
    const QRect blue = BluePrinted(pdf);
    const int dpi = print::DpiX(), tol = dpi / RenderDpi + 2;
    EXPECT_NEAR(blue.left(), Cm(3, dpi), tol);
    EXPECT_NEAR(blue.top(), Cm(3, dpi), tol);
    EXPECT_NEAR(blue.right(), Cm(18, dpi), tol);
    // Uses the form's own height rather than 7.48, so the preview's rounding is not counted as a
    // printing error.
    EXPECT_NEAR(blue.bottom(), Cm(3 + height, dpi), tol);
    // The place stays for the next picture.
    EXPECT_NEAR(double(printPlacement.widthcm), 15, 1e-9);
}

TEST_F(PrintWindowTest, AnAuthorNameMovesAPictureAtTheTopDownAndKeepsItsBottom)
{
    // Set before Open, because the form takes its starting place from printPlacement.
    printPlacement.topcm = 0;
    authorName = "Anna de Vries";
    int textheight = 0;
    {
        // The text height is needed in printer pixels, which only a print job's canvas gives. The
        // job is aborted and goes out of scope before the form starts its own.
        print::tprintjob probe("probe");
        textheight = probe.Canvas().TextHeight("H");
        probe.Abort();
    }
    ASSERT_GT(textheight, 0);
    Open(400, 200);
    EXPECT_EQ(form->NameBtn->toolTip(), QStringLiteral("Anna de Vries"));
    EXPECT_NEAR(double(form->topcm), 0, 1e-9);
    const canvas::TRect plain = form->PrintedRect(0), named = form->PrintedRect(textheight);
    EXPECT_EQ(plain.Top, 0);
    EXPECT_EQ(named.Top, 2 * textheight);
    // Only the top gives way, so the picture loses height: with a text height of 100 it starts at
    // 200 and ends where it did without a name.
    EXPECT_EQ(named.Bottom, plain.Bottom);
    form->PrintBtn->click();
    const QRect blue = BluePrinted(pdf);
    const int tol = print::DpiX() / RenderDpi + 2;
    EXPECT_NEAR(blue.top(), 2 * textheight, tol);
    EXPECT_NEAR(blue.bottom(), plain.Bottom, tol);
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Anna de Vries"));
}

TEST_F(PrintWindowTest, ATallPictureBecomesAsHighAsTheInnerPage)
{
    // At 15 cm wide this picture would be 15 * 899 / 99 = 136 cm high, so the page height decides
    // and the width follows from the ratio.
    Open(100, 900);
    const int m = form->gripsize;
    EXPECT_NEAR(form->picturerect.Height(), form->paperrect.Height() - 2 * m, 1);
    EXPECT_LT(double(form->widthcm), 15);
    EXPECT_NEAR(Ratio(), 99.0 / 899, 0.01);
    // On paper: the inner page's height in printer pixels, to a preview pixel.
    const double inner = (form->paperrect.Height() - 2 * m) / double(form->scaley);
    form->PrintBtn->click();
    const QRect blue = BluePrinted(pdf);
    // Two preview pixels, expressed in printer pixels.
    EXPECT_NEAR(blue.height(), inner, 2 / double(form->scaley));
    EXPECT_NEAR(blue.height() / double(print::PageHeight()), 1.0 - 2.0 * m / form->paperrect.Height(), 0.01);
}

TEST_F(PrintWindowTest, TheRightSideStretchesTheWidthOnlyUntilTheNextActivation)
{
    Open(400, 200);
    const canvas::TRect before = form->picturerect;
    const int m = form->gripsize;
    form->PaintBox1MouseDown(form->frame.Right - m / 2, form->middley + m / 2);
    ASSERT_EQ(form->dragmode, 6);
    // The pointer also moves down, but a side drag must ignore that: the width grows by 40 and the
    // height stays.
    EXPECT_TRUE(form->PaintBox1DragOver(form->frame.Right + 40, form->middley + 30));
    form->PaintBox1DragDrop();
    EXPECT_EQ(form->dragmode, 0);
    EXPECT_NEAR(form->picturerect.Width(), before.Width() + 40, 2);
    EXPECT_NEAR(form->picturerect.Height(), before.Height(), 1);
    form->FormActivate();
    EXPECT_NEAR(Ratio(), 399.0 / 199, 0.02);
}

TEST_F(PrintWindowTest, ACornerFollowsTheDiagonalAndAMoveStaysOnThePage)
{
    Open(400, 200);
    const canvas::TRect q = form->picturerect;
    const double k = double(q.Bottom - q.Top) / (q.Right - q.Left);
    form->PaintBox1MouseDown(form->frame.Right - 2, form->frame.Bottom - 2);
    ASSERT_EQ(form->dragmode, 9);
    // The pointer leaves the diagonal on purpose: with a slope near 0.5, 60 to the left would go
    // with 30 up, not 10.
    ASSERT_TRUE(form->PaintBox1DragOver(form->frame.Right - 60, form->frame.Bottom - 10));
    form->PaintBox1DragDrop();
    const canvas::TRect r = form->picturerect;
    EXPECT_NEAR(Ratio(), double(q.Width()) / q.Height(), 0.03);
    EXPECT_NEAR(r.Bottom, q.Top + k * (r.Right - q.Left), 2);  // on the diagonal through Q
    EXPECT_EQ(r.Left, q.Left);
    EXPECT_EQ(r.Top, q.Top);
    // A press just inside the lower half moves; pushed far beyond the page it stops at the edge.
    const int x = (r.Left + r.Right) / 2, y = r.Bottom - form->gripsize - 2;
    form->PaintBox1MouseDown(x, y);
    ASSERT_EQ(form->dragmode, 1);
    form->PaintBox1DragOver(x + 5000, y + 5000);
    form->PaintBox1DragDrop();
    const canvas::TRect p = form->paperrect, f = form->frame;
    EXPECT_LE(f.Right, p.Right);
    EXPECT_LE(f.Bottom, p.Bottom);
    EXPECT_GE(f.Left, p.Left);
    EXPECT_GE(f.Top, p.Top);
    // The move is stopped at the edge, not made to fit by shrinking the picture.
    EXPECT_NEAR(form->picturerect.Width(), r.Width(), 1);
}

}  // namespace printbmpform_test
