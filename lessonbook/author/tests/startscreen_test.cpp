/*
 * Tests the start screen by sending real Qt mouse and key events to a shown form and reading back
 * its pixels, button rectangles and layout numbers. Each test builds a tscreen, which swaps the
 * form's three callbacks for counters, so a click shows up as a number and no other window opens.
 * Later steps in a test rely on the state the earlier ones left, such as a closed form or the
 * plain screen. The last test leaves the form aside and checks the about box and the help address.
 */
#include "lessonbook/author/startscreen.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/dialogs/aboutbox.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modalof.h"

namespace {

using namespace lessonbook;

// A TColor keeps red in its lowest byte, while QRgb keeps it above green and blue, so the bytes
// are swapped: 0xFF8000 becomes red 0x00, green 0x80, blue 0xFF. qRgb also sets full alpha, which
// lets the result be compared directly with QImage::pixel.
QRgb Colour(canvas::TColor c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

struct tscreen {
    Tmenuform* form = new Tmenuform;
    int opened = 0, about = 0, help = 0;
    tscreen()
    {
        form->setWindowState(Qt::WindowNoState);
        form->resize(1024, 768);
        form->showBookWindow = [this] { ++opened; };
        form->showAbout = [this] { ++about; };
        form->showHelp = [this] { ++help; };
        // A click can close the form, and the tests go on using it afterwards. With
        // delete-on-close left on, Qt would destroy it and the destructor below would delete it
        // again.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        form->OffscreenPicture();
    }
    ~tscreen() { delete form; }
    QPoint Centre(int button) const
    {
        const canvas::TRect& r = form->buttonRects[size_t(button)];
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

TEST(StartScreen, ButtonsLayoutAndClicks)
{
    tscreen s;
    const auto& L = s.form->Layout();
    // Both numbers are whole: the band is 3u/2, so u = 51 gives 153 / 2 = 76.
    EXPECT_EQ(L.u, 51);
    EXPECT_EQ(L.pictureBand, 76);
    // "START" rightmost, then "Help", then "INFO", each 5u/4 wide, u/3 apart.
    EXPECT_EQ(s.form->buttonRects[4].Right, 1024 - 51);
    EXPECT_EQ(s.form->buttonRects[4].Bottom, 768 - 51 - 76 - 4);
    // One button width (5 * 51 / 4 = 63) and one gap (51 / 3 = 17) left of "START", whose right
    // edge is at 973: 893.
    EXPECT_EQ(s.form->buttonRects[2].Right, 1024 - 51 - 63 - 17);
    EXPECT_LT(s.form->buttonRects[1].Right, s.form->buttonRects[2].Left);
    EXPECT_EQ(s.form->buttonRects[3], canvas::TRect{});
    EXPECT_EQ(s.form->ButtonAt(QPoint(s.form->buttonRects[1].Left, s.form->buttonRects[1].Top)), 1);  // edges count

    // Pressing on "INFO" and releasing on "START" does nothing.
    QTest::mousePress(s.form, Qt::LeftButton, {}, s.Centre(1));
    QTest::mouseRelease(s.form, Qt::LeftButton, {}, s.Centre(4));
    EXPECT_EQ(s.opened + s.about + s.help, 0);
    QTest::mouseClick(s.form, Qt::LeftButton, {}, s.Centre(1));
    QTest::mouseClick(s.form, Qt::LeftButton, {}, s.Centre(2));
    EXPECT_EQ(s.about, 1);
    EXPECT_EQ(s.help, 1);
    EXPECT_EQ(s.opened, 0);
    // A click outside the buttons, and "START", open the book window and close the screen.
    QTest::mouseClick(s.form, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(s.opened, 1);
    EXPECT_FALSE(s.form->isVisible());
    // The click before closed the form, so it is shown again for the second way of opening the
    // book window.
    s.form->show();
    QTest::mouseClick(s.form, Qt::LeftButton, {}, s.Centre(4));
    EXPECT_EQ(s.opened, 2);
}

TEST(StartScreen, FirstKeyTurnsTheCoverIntoThePlainScreen)
{
    tscreen s;
    const QImage cover = s.form->Picture();
    const QRgb ground = Colour(StartGround), orange = Colour(StartOrange);
    EXPECT_EQ(cover.pixel(5, 5), ground);
    EXPECT_EQ(cover.pixel(1020, 766), qRgb(255, 255, 255));  // the white band
    EXPECT_EQ(cover.pixel(1024 / 2, 768 - 51 - 76), orange);  // the frame's bottom edge above the band
    const int coverTitleRight = s.form->Layout().titleRight;
    // The ornament at (15u, u + h) with a triangle: its outer figure is dark blue.
    int blue = 0;
    // The columns 700 to 839 enclose the ornament's place at 15 * 51 = 765; each matching pixel
    // adds 1.
    for (int y = 0; y < 768; ++y)
        for (int x = 700; x < 840; ++x) blue += cover.pixel(x, y) == Colour(StartDarkBlue);
    EXPECT_GT(blue, 100);

    QTest::keyClick(s.form, Qt::Key_A);
    EXPECT_EQ(s.form->screenState, PlainState);
    const QImage plain = s.form->Picture();
    EXPECT_EQ(s.form->Layout().pictureBand, 0);
    EXPECT_EQ(s.form->Layout().titleRight, coverTitleRight);  // kept from the cover
    EXPECT_EQ(plain.pixel(1020, 766), ground);                // no band
    EXPECT_EQ(plain.pixel(1024 / 2, 768 - 51), orange);       // the frame reaches down
    // The four small stars on the middle line, none on the ornaments' places.
    int starRows = 0;
    bool inStar = false;
    for (int y = 0; y < 768; ++y) {
        // Leaves out the top and bottom 153 rows, and with them the frame's own orange edge at row
        // 717. A star counts where the column turns orange; one crossed in two separate stretches
        // counts twice, hence "at least four".
        const bool on = plain.pixel(512, y) == orange && y > 3 * 51 && y < 768 - 3 * 51;
        if (on && !inStar) ++starRows;
        inStar = on;
    }
    EXPECT_GE(starRows, 4);
    blue = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 700; x < 840; ++x) blue += plain.pixel(x, y) == Colour(StartDarkBlue);
    EXPECT_EQ(blue, 0);
    QTest::keyClick(s.form, Qt::Key_B);
    EXPECT_EQ(s.form->Picture(), plain);
    EXPECT_NE(plain, cover);
}

TEST(StartScreen, ResizingRedrawsTheFrameAtTheNewSize)
{
    tscreen s;
    s.form->resize(800, 600);
    QApplication::processEvents();
    const QImage img = s.form->Picture();
    EXPECT_EQ(img.size(), QSize(800, 600));
    EXPECT_EQ(s.form->Layout().u, 40);
    EXPECT_EQ(s.form->buttonRects[4].Right, 800 - 40);
    EXPECT_EQ(img.pixel(500, 600 - 40 - 60), Colour(StartOrange));  // between the picture and the notch
}

TEST(StartScreen, CreditsEndLeftOfTheOrnamentsAtEverySize)
{
    tscreen s;
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        s.form->resize(size);
        QApplication::processEvents();
        const QImage img = s.form->Picture();
        const int u = s.form->Layout().u;
        // The leftmost ornament pixel in the rows of the two credit lines.
        int ornamentLeft = img.width();
        // The inner loop stops at the leftmost hit so far, so ornamentLeft can only shrink and
        // ends as the minimum over these rows, 160 to 259 when u is 40.
        for (int y = 4 * u; y < std::min(img.height(), 6 * u + u / 2); ++y)
            for (int x = 0; x < ornamentLeft; ++x)
                if (img.pixel(x, y) == Colour(StartDarkBlue)) ornamentLeft = x;
        EXPECT_LT(s.form->CreditsRight(), ornamentLeft) << size.width() << "x" << size.height();
        EXPECT_GT(s.form->CreditsRight(), 3 * u);  // the lines are drawn, not empty
    }
}

TEST(StartScreen, AboutBoxTextsAndHelpAddress)
{
    bool seen = false;
    // Has to be set up before the box opens. The expectations inside count only if the handler
    // ran, which seen proves at the end.
    testsupport::OnNextModalOf<common::TAboutBox>([&](common::TAboutBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Information"));
        EXPECT_EQ(box.ProductName->text(), QStringLiteral("folianto"));
        EXPECT_EQ(box.Version->text(), QStringLiteral("Version 1.00"));
        EXPECT_EQ(box.OKButton->text(), QStringLiteral("Close"));
        EXPECT_TRUE(box.GroupBox1->isHidden());
        box.OKButton->click();
    });
    ShowFolioforgeAbout(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(FolioforgeHelpAddress(0), FolioforgeHelpSite + "/htmlFFeng/index.html?inhoud.htm");
    EXPECT_EQ(FolioforgeHelpAddress(7), "");
}

}  // namespace
