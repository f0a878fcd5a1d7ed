/*
 * Works the picture window the way a user does, with drags, buttons and dialogs, and checks the
 * preview, the settings and the files that result. The window holds the picture's place twice, in
 * centimetres on the page (leftcm, topcm, widthcm) and in preview pixels (paperrect, picturerect,
 * frame). makeimage works out the pixels from the centimetres, and a finished drag is carried back
 * into the centimetres. A drag is always mouse down, then drag over, then drop. Modal dialogs hold
 * up the call that opens them, so the handler that answers one is set before the click.
 */
#include "stats/output/printbmpform.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

#include "common/messages/messages.h"
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/jpeg/jpeg.h"
#include "platform/print/pdfchoice.h"
#include "platform/print/print.h"
#include "platform/shell/shell.h"
#include "stats/app/settings.h"
#include "stats/output/pictureoutput.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using testsupport::OnNextModal;

using stats::Tprintbmpform;

class PrintBmpFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("printbmpform_test_" + std::to_string(::getpid()));
        // Cleared first as well as afterwards, because some tests count the files in this folder
        // and a leftover would spoil the count.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        pdf_ = (dir_ / "page.pdf").string();
        print::SetPdfFileName(pdf_);
        print::SetOrientation(print::torientation::Portrait);
        stats::DataFolder = dir_.string();
        picture_ = QImage(400, 200, QImage::Format_RGB32);
        picture_.fill(Qt::blue);
        form_ = std::make_unique<Tprintbmpform>();
        // The window is given a pointer, so the picture must outlive it: picture_ is declared
        // before form_ and TearDown destroys the form first.
        form_->SetPicture(&picture_);
        form_->resize(640, 600);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // Done after the resize and the first showing, so that the preview is worked out for the
        // window's actual size.
        form_->calculateform();
    }
    void TearDown() override
    {
        form_.reset();
        // A profile set by a test ends with the body of that test, so the pointer to it is cleared
        // here.
        stats::CurrentProfile = nullptr;
        print::SetPdfFileName("");
        print::SetOrientation(print::torientation::Portrait);
        std::filesystem::remove_all(dir_);
    }
    QPushButton* Button(const char* name) { return form_->findChild<QPushButton*>(name); }
    int G() const { return Tprintbmpform::GripSize; }
    double PictureRatio() const
    {
        // The sides are whole pixels, so the ratio is only approximate; the tests compare it with
        // a tolerance of 0.05 or 0.1.
        return double(form_->picturerect.Width()) / form_->picturerect.Height();
    }

    std::filesystem::path dir_;
    std::string pdf_;
    QImage picture_;
    std::unique_ptr<Tprintbmpform> form_;
};

TEST_F(PrintBmpFormTest, WindowCarriesItsControls)
{
    EXPECT_EQ(form_->windowTitle(), "Output");
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Button("OKBtn")->text(), "Print");
    EXPECT_TRUE(Button("OKBtn")->isDefault());
    EXPECT_EQ(Button("bewaarbutton")->text(), "File");
    EXPECT_EQ(Button("BitBtn3")->toolTip(), "Clipboard");
    EXPECT_EQ(Button("BitBtn7")->toolTip(), "Word");
    EXPECT_EQ(Button("printersetup")->toolTip(), "Printer instellen");
    EXPECT_EQ(Button("HelpBtn")->toolTip(), "Help");
    EXPECT_EQ(Button("BitBtn6")->toolTip(), "Close");
    EXPECT_NE(form_->findChild<QWidget*>("Orientation"), nullptr);
    EXPECT_NE(form_->findChild<QWidget*>("PaintBox1"), nullptr);
    EXPECT_TRUE(form_->findChild<QRadioButton*>("Portrait")->isChecked());
}

TEST_F(PrintBmpFormTest, PreviewShowsThePictureOnTheScaledPage)
{
    // A centimetre is 1/2.54 inch of the printer.
    EXPECT_EQ(Tprintbmpform::PixelsPerCmX, std::trunc(print::DpiX() / 2.54));
    const double paper = double(form_->paperrect.Width()) / form_->paperrect.Height();
    const double page = (print::PageWidth() / double(Tprintbmpform::PixelsPerCmX)) /
                        (print::PageHeight() / double(Tprintbmpform::PixelsPerCmY));
    EXPECT_NEAR(paper, page, 0.01);
    // The proportions are taken from one pixel less in each direction than the 400 by 200 picture,
    // about 2.005.
    EXPECT_NEAR(PictureRatio(), 399.0 / 199.0, 0.05);
    EXPECT_NEAR(double(form_->widthcm), 15, 1e-9);
    EXPECT_NEAR(double(form_->leftcm), 3, 1e-9);

    const QImage& preview = form_->Preview();
    const auto& r = form_->picturerect;
    // The mask removes the alpha byte, leaving red, green and blue, so blue reads as 0x0000FF.
    EXPECT_EQ(preview.pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(preview.pixel(form_->paperrect.Left + 2, form_->paperrect.Bottom - 3) & 0xFFFFFF, 0xFFFFFFu);
    // Black grips at the frame's corners.
    EXPECT_EQ(preview.pixel(form_->frame.Left + 1, form_->frame.Top + 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(preview.pixel(form_->frame.Right - 2, form_->frame.Bottom - 2) & 0xFFFFFF, 0u);
}

TEST_F(PrintBmpFormTest, APictureWiderThanThePaperIsShrunkKeepingProportions)
{
    form_->widthcm = 100;
    form_->makeimage();
    // The largest picture leaves room for one grip on either side. The width in centimetres is
    // brought down with it, as the last check shows, so 100 does not remain as a setting the page
    // cannot hold.
    EXPECT_EQ(form_->picturerect.Width(), form_->paperrect.Width() - 2 * G());
    EXPECT_NEAR(PictureRatio(), 399.0 / 199.0, 0.05);
    EXPECT_LE(form_->picturerect.Right, form_->paperrect.Right - G());
    EXPECT_LT(form_->widthcm, 30);
}

TEST_F(PrintBmpFormTest, CornerDragKeepsFourGripsAndTheProportions)
{
    const auto before = form_->picturerect;
    const auto f = form_->frame;
    form_->PaintBox1MouseDown(f.Right - 1, f.Bottom - 1);
    // The drag mode tells what was grabbed: 9 is the bottom right corner, 6 the right side, 1 the
    // picture itself, and 0 means no drag.
    ASSERT_EQ(form_->dragmode, 9);
    // Onto the opposite corner: too small, the outline stays the frame.
    EXPECT_TRUE(form_->PaintBox1DragOver(f.Left + 2, f.Top + 2));
    EXPECT_EQ(form_->Band(), f);
    form_->PaintBox1DragDrop();
    EXPECT_EQ(form_->picturerect.Width(), before.Width());

    // Halfway along the diagonal: smaller, same proportions, top left kept.
    const auto g = form_->frame;
    form_->PaintBox1MouseDown(g.Right - 1, g.Bottom - 1);
    // The extra 40 pixels take the pointer off the diagonal, so the proportions must come from the
    // form and not from where the pointer happens to be.
    form_->PaintBox1DragOver((g.Left + g.Right) / 2 + 40, (g.Top + g.Bottom) / 2);
    form_->PaintBox1DragDrop();
    EXPECT_LT(form_->picturerect.Width(), before.Width());
    EXPECT_GE(form_->frame.Width(), 4 * G());
    EXPECT_NEAR(PictureRatio(), 399.0 / 199.0, 0.1);
    EXPECT_NEAR(form_->picturerect.Left, before.Left, 1);
    EXPECT_NEAR(form_->picturerect.Top, before.Top, 1);
    EXPECT_EQ(form_->dragmode, 0);
}

TEST_F(PrintBmpFormTest, SideDragChangesOnlyTheStretchAndOneEdge)
{
    form_->freeresizing = true;
    form_->makeimage();
    const auto before = form_->picturerect;
    const auto f = form_->frame;
    form_->PaintBox1MouseDown(f.Right - 1, form_->middley + 1);
    ASSERT_EQ(form_->dragmode, 6);
    // The pointer also goes 30 pixels down, which a side drag has to ignore: the top of the
    // outline stays where it was.
    form_->PaintBox1DragOver(f.Right - 60, form_->middley + 30);
    EXPECT_EQ(form_->Band().Top, f.Top);
    EXPECT_EQ(form_->Band().Right, f.Right - 60);
    form_->PaintBox1DragDrop();
    // The stretch compares the widths of the picture itself, without the grip at each end. With a
    // frame of 400 and grips of 5, dragging 60 inwards gives 330 / 390, about 0.846.
    EXPECT_NEAR(double(form_->stretch), double(f.Width() - 60 - 2 * G()) / (f.Width() - 2 * G()), 1e-9);
    EXPECT_EQ(form_->picturerect.Left, before.Left);
    EXPECT_EQ(form_->picturerect.Top, before.Top);
    EXPECT_NEAR(form_->picturerect.Height(), before.Height(), 1);
    EXPECT_NEAR(form_->picturerect.Right, before.Right - 60, 1);

    // Without free resizing the side grips are not there.
    form_->freeresizing = false;
    form_->PaintBox1MouseDown(form_->frame.Right - 1, form_->middley + 1);
    EXPECT_NE(form_->dragmode, 6);
}

TEST_F(PrintBmpFormTest, DraggingPastThePaperEdgeStopsAtTheEdge)
{
    const auto r = form_->picturerect;
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    form_->PaintBox1MouseDown(cx, cy);
    ASSERT_EQ(form_->dragmode, 1);
    form_->PaintBox1DragOver(cx - 2000, cy - 2000);
    // The outline is held at the paper's edge while dragging, not only at the drop. The picture is
    // moved as far as it can go and never cut: its width is the same afterwards.
    EXPECT_GE(form_->Band().Left, form_->paperrect.Left);
    EXPECT_GE(form_->Band().Top, form_->paperrect.Top);
    form_->PaintBox1DragDrop();
    EXPECT_GE(form_->picturerect.Left, form_->paperrect.Left);
    EXPECT_GE(form_->picturerect.Top, form_->paperrect.Top);
    // It began at 3 cm, so this shows that the new place reached the centimetres used for the
    // page.
    EXPECT_LT(form_->leftcm, 1);
    EXPECT_EQ(form_->picturerect.Width(), r.Width());
}

TEST_F(PrintBmpFormTest, DraggingWithTheMouseOnThePaintBox)
{
    QWidget* box = form_->findChild<QWidget*>("PaintBox1");
    const auto r = form_->picturerect;
    const QPoint start((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, start);
    // The move is built by hand so that it carries the left button as held down, as a real drag
    // does, while naming no button that has just changed.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(30, 20)), box->mapToGlobal(QPointF(start + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 20));
    EXPECT_EQ(form_->picturerect.Left, r.Left + 30);
    EXPECT_EQ(form_->picturerect.Top, r.Top + 20);
}

TEST_F(PrintBmpFormTest, LandscapeKeepsTheCentimetres)
{
    // Made small first, so that the picture fits both ways of the paper and turning it has no
    // reason to shrink anything.
    form_->widthcm = 6;
    form_->makeimage();
    const auto l = form_->leftcm, t = form_->topcm, w = form_->widthcm;
    const double portraitPaper = double(form_->paperrect.Width()) / form_->paperrect.Height();
    QTest::mouseClick(form_->findChild<QRadioButton*>("Landscape"), Qt::LeftButton);
    EXPECT_EQ(print::Orientation(), print::torientation::Landscape);
    // Turning the paper inverts its proportions: a portrait ratio of 0.7 must become more than 1 /
    // 0.7 - 0.02, about 1.41.
    EXPECT_GT(double(form_->paperrect.Width()) / form_->paperrect.Height(), 1 / portraitPaper - 0.02);
    EXPECT_NEAR(double(form_->leftcm), double(l), 1e-6);
    EXPECT_NEAR(double(form_->topcm), double(t), 1e-6);
    EXPECT_NEAR(double(form_->widthcm), double(w), 1e-6);
}

TEST_F(PrintBmpFormTest, FileSavesJpegOrBmpByTheChosenFilter)
{
    struct Case {
        const char* filter;
        const char* typed;
        const char* saved;
        bool jpeg;
    };
    // The name as typed; the chosen kind's extension only for a name without one; a picture's
    // extension typed says the kind.
    common::trecordingsink sink;
    for (const Case& k : {Case{"JPEG files (*.JPG)", "x.jpg", "x.jpg", true}, Case{"BMP files (*.BMP)", "out1.bmp", "out1.bmp", false},
                          Case{"BMP files (*.BMP)", "out2", "out2.bmp", false}, Case{"JPEG files (*.JPG)", "y", "y.jpg", true},
                          Case{"JPEG files (*.JPG)", "z.bmp", "z.bmp", false}, Case{"BMP files (*.BMP)", "P.JPEG", "P.JPEG", true}}) {
        sink.messages.clear();
        // A new window for each case, because saving closes it.
        auto form = std::make_unique<Tprintbmpform>();
        form->SetPicture(&picture_);
        form->show();
        OnNextModal([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr);
            EXPECT_EQ(fd->directory().absolutePath().toStdString(), dir_.string());
            fd->selectNameFilter(k.filter);
            fd->selectFile(QString::fromStdString((dir_ / k.typed).string()));
            // QFileDialog's own accept is protected, so it is reached through the base class,
            // where it is public.
            static_cast<QDialog*>(fd)->accept();
        });
        QTest::mouseClick(form->findChild<QPushButton*>("bewaarbutton"), Qt::LeftButton);
        const std::string saved = (dir_ / k.saved).string();
        ASSERT_TRUE(std::filesystem::exists(saved)) << k.saved;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1)
            << "one file, of the name typed";
        EXPECT_FALSE(form->isVisible());  // the window closed
        ASSERT_EQ(sink.messages.size(), 1u);  // and said where the picture went
        EXPECT_EQ(sink.messages[0].text, "The picture is saved as\r" + saved);
        std::ifstream in(saved, std::ios::binary);
        unsigned char head[3] = {};
        // The first bytes decide the kind, since the name alone would not show that "z.bmp" chosen
        // under the JPEG filter really holds a BMP.
        in.read(reinterpret_cast<char*>(head), 3);
        if (k.jpeg) {
            EXPECT_TRUE(jpeg::IsJpeg(head, 3));
            EXPECT_EQ(jpeg::LoadJpegFile(saved).size(), picture_.size());
        } else {
            EXPECT_EQ(head[0], 'B');
            EXPECT_EQ(head[1], 'M');
            EXPECT_EQ(QImage(QString::fromStdString(saved)).size(), picture_.size());
        }
        // Leaves the folder empty for the next case, which again expects exactly one file.
        std::filesystem::remove(saved);
    }
}

TEST_F(PrintBmpFormTest, PrintingForbiddenShowsTheWarningAndPrintsNothing)
{
    auto profile = stats::tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    stats::CurrentProfile = profile.get();
    common::trecordingsink sink;
    QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    // A refusal does not close the window, so the picture can still be saved or copied.
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

TEST_F(PrintBmpFormTest, PrintingSendsThePageAndCloses)
{
    QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    std::ifstream in(pdf_, std::ios::binary);
    // One byte more than is read, all zero, so that the four characters end as a string for the
    // comparison.
    char head[5] = {};
    in.read(head, 4);
    EXPECT_STREQ(head, "%PDF");
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_FALSE(form_->isVisible());
}

// Without a printer the PDF file is chosen: a cancelled choice prints nothing and keeps the window,
// a chosen file is written, named and the window closes.
TEST_F(PrintBmpFormTest, WithoutAPrinterTheChosenPdfIsWrittenAndACancelKeepsTheWindow)
{
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    // The name given in SetUp would send the page straight to that file without asking, so it is
    // cleared first.
    print::SetPdfFileName("");
    std::string proposed, told;
    std::string chosen;
    print::tpdfchoice choice;
    // Both functions refer to the local variables. While chosen is empty the choice counts as
    // cancelled; filling it in later changes the answer without installing a new choice.
    choice.choose = [&](const std::string& p) {
        proposed = p;
        return chosen;
    };
    choice.told = [&](const std::string& written) { told = written; };
    print::SetPdfChoice(choice);
    QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
    EXPECT_NE(proposed.find(" print "), std::string::npos) << proposed;
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(std::filesystem::exists(proposed));
    chosen = pdf_;
    QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
    // Removed before the end of the test, as the functions refer to variables that end with it.
    print::SetPdfChoice({});
    EXPECT_TRUE(std::filesystem::exists(pdf_));
    EXPECT_EQ(told, pdf_);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(PrintBmpFormTest, ClipboardWordAndHelp)
{
    QTest::mouseClick(Button("BitBtn3"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture_.size());
    EXPECT_FALSE(form_->isVisible());

    QImage sent;
    auto saved = stats::PictureToWordProcessor;
    stats::PictureToWordProcessor = [&](const QImage& p) { sent = p; };
    // The clipboard button has closed the window, so it is shown again before the next button is
    // tried; the help button below needs the same.
    form_->show();
    QTest::mouseClick(Button("BitBtn7"), Qt::LeftButton);
    EXPECT_EQ(sent.size(), picture_.size());
    // The replacement writes to a local variable, so the real function has to be back before that
    // variable is gone.
    stats::PictureToWordProcessor = saved;

    shell::trecordingopener rec;
    form_->show();
    QTest::mouseClick(Button("HelpBtn"), Qt::LeftButton);
    ASSERT_EQ(rec.Opened().size(), 1u);
    EXPECT_TRUE(rec.Opened()[0].toString().endsWith("index.html?printen.htm"));
}

TEST_F(PrintBmpFormTest, ShowBitmapOutputRunsTheWindowModallyWithFreeResizing)
{
    bool free = false;
    // ShowBitmapOutput comes back only when its window closes, so the handler reads the setting
    // while the window is open and then presses its close button.
    OnNextModal([&](QWidget* w) {
        auto* form = qobject_cast<Tprintbmpform*>(w);
        ASSERT_NE(form, nullptr);
        free = form->freeresizing;
        form->findChild<QPushButton*>("BitBtn6")->click();
    });
    stats::ShowBitmapOutput(picture_);
    EXPECT_TRUE(free);
}

TEST_F(PrintBmpFormTest, SaveCanvasAsImageWritesTheChosenTypeOrNothing)
{
    canvas::tbitmap b(50, 40);
    b.Canvas().Brush.Color = canvas::clRed;
    b.Canvas().FillRect(canvas::Rect(0, 0, 50, 40));
    const std::string name = (dir_ / "chart.jpg").string();
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        fd->selectNameFilter("JPEG-bestanden(*.jpg)");
        fd->selectFile(QString::fromStdString(name));
        static_cast<QDialog*>(fd)->accept();
    });
    // The size given here is that of the saved picture, not of the canvas: 50 by 40 comes back as
    // 30 by 20. The last argument chooses a file through the dialog; with false the picture goes
    // to the clipboard.
    EXPECT_TRUE(stats::SaveCanvasAsImage(b.Canvas(), 30, 20, true));
    const QImage back = jpeg::LoadJpegFile(name);
    EXPECT_EQ(back.size(), QSize(30, 20));

    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(stats::SaveCanvasAsImage(b.Canvas(), 30, 20, true));
    // A cancelled dialog gives false and adds no file, so the one saved before is still the only
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);

    EXPECT_TRUE(stats::SaveCanvasAsImage(b.Canvas(), 10, 10, false));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(10, 10));
}

}  // namespace
