// Tabulon's coins, reaction-time and squares-game windows opened the user's way under the Classic
// edition with its game texts: the one-coin chart's "Tails", the black reaction-speed window
// and the board's smaller fonts.
#include "classic/modules/experiments/ui/classicgames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "classic/app/edition.h"
#include "common/frame/titlepanel.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/experiments/coinsdraw.h"
#include "stats/modules/experiments/reactiondraw.h"
#include "stats/modules/experiments/squaresdraw.h"
#include "stats/modules/experiments/ui/muntenform.h"
#include "stats/modules/experiments/ui/reactieform.h"
#include "stats/modules/experiments/ui/squaresform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

using canvas::TColor;

struct ClassicGames : ::testing::Test {
    // CurrentProfile points at this member, so TearDown clears the pointer before the fixture is
    // destroyed.
    stats::tinstelobject profile;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        stats::CurrentProfile = &profile;
        // A fixed seed makes the random draws the same in every run; TearDown lifts it again.
        rtl::SetRandomizeSeedForTests(161);
        UseClassicGameTexts();
    }
    void TearDown() override {
        stats::CurrentProfile = nullptr;
        rtl::SetRandomizeSeedForTests(std::nullopt);
        stats::SetEdition(stats::tedition());
    }

    // Opens the module by its code and runs the checks inside the modal window. The callback has
    // to be set up first, because startenmodule returns only after the window has closed. W is the
    // expected window class; another class gives a null cast and ends the callback there.
    template <class W>
    void Open(int code, const std::function<void(W&)>& checks) {
        // Catches the case where no modal window appears: the checks would then be skipped without
        // a failure.
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<W*>(m);
            ASSERT_NE(w, nullptr) << code;
            // Lets waiting events, such as the first paint, be handled before the checks look at
            // the pictures.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->close();
        });
        stats::startenmodule(code);
        EXPECT_TRUE(ran) << code;
    }
};

// Counts pixels of exactly this colour. Right and bottom are exclusive, so an area from top + 1 to
// top + 2 is a single row. The area is clipped to the bitmap, and an empty one gives 0.
int Count(const canvas::tbitmap& b, TColor colour, canvas::TRect area) {
    int n = 0;
    for (int y = std::max(0, area.Top); y < std::min(b.Height(), area.Bottom); ++y)
        for (int x = std::max(0, area.Left); x < std::min(b.Width(), area.Right); ++x)
            n += b.Canvas().Pixel(x, y) == colour;
    return n;
}
int Count(const canvas::tbitmap& b, TColor colour) { return Count(b, colour, {0, 0, b.Width(), b.Height()}); }

TEST_F(ClassicGames, OneSureCoinThrownTenTimesGivesTenHeadsAndNoTails) {
    Open<stats::Tmuntenform>(stats::CoinsModuleCode, [](stats::Tmuntenform& w) {
        w.SpinEdit1->setValue(10);
        // Probability 1 makes every throw heads, so the result does not depend on the seed.
        w.Edit1->setText(QStringLiteral("1"));
        w.SpeedButton0->click();
        w.Startbutton->click();
        // Ticks the run by hand instead of waiting for its timer. The limit of 20 ticks turns a
        // run that does not advance into a failed check rather than an endless loop.
        for (int i = 0; i < 20 && w.Model().d < 10; ++i) w.Run().control().Timer1Timer();
        ASSERT_EQ(w.Model().d, 10);
        EXPECT_EQ(w.Model().h, 10);
        EXPECT_STREQ(stats::CoinTailsCaption, "Tails");
        // The left (heads, lime) bar stands at 10 up to its top; the right (tails) one is empty.
        const stats::tcoinviews& v = w.Views();
        const canvas::tbitmap& chart = w.ChartPicture();
        // The pixel row for a count of 10. Rows grow downward, so top + 1 lies just inside the bar
        // and rows before top lie above it.
        const int top = int(rtl::Round(10 * v.chartscale + v.chartoffset));
        const int l = v.chartleft, r = v.chartright;
        EXPECT_GT(Count(chart, canvas::clLime, {l, top + 1, (l + r) / 2, top + 2}), 0) << "no bar up to 10";
        EXPECT_EQ(Count(chart, canvas::clLime, {l, v.chartaxis.y1, r, top}), 0) << "the bar rises above 10";
        EXPECT_EQ(Count(chart, canvas::clYellow, {(l + r) / 2, v.chartaxis.y1, r, v.chartaxis.y2}), 0);
        // The chart is the one drawn with the Classic caption.
        canvas::tbitmap expected(chart.Width(), chart.Height());
        stats::DrawCurrentChart(w.Model(), v, expected.Canvas());
        // Comparing whole images also covers the caption, which cannot be read back from the
        // pixels as text.
        EXPECT_EQ(chart.Image(), expected.Image());
        w.Stopbutton->click();
    });
}

TEST_F(ClassicGames, TheReactionSpeedWindowIsBlackWithYellowInstructions) {
    Open<stats::TreactieForm>(stats::ReactionTimeModuleCode, [](stats::TreactieForm& w) {
        EXPECT_EQ(w.titel->Title(), "Reaction speed");
        EXPECT_EQ(w.OKbtn->text(), "Begin");
        EXPECT_EQ(w.Panel1->height(), 65);
        EXPECT_EQ(w.Panel1->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(w.Panel1->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(w.Panel1->text(), "00:00:00");
        // A reference to the window's own bitmap, so the pixel checks after toonstraal see the
        // redrawn picture.
        const canvas::tbitmap& picture = w.Picture();
        EXPECT_EQ(picture.Canvas().Pixel(0, 0), canvas::clBlack);
        EXPECT_GT(Count(picture, canvas::clYellow), 50) << "no yellow instructions";
        const QImage shape = w.Shape1->grab().toImage();
        EXPECT_EQ(shape.pixelColor(shape.width() / 2, 3), QColor(Qt::black));
        // An attempt's light-yellow disc on black.
        w.OKbtn->click();
        // The stimulus comes after a varying number of ticks; 40 is the most the test allows
        // before the assertion fails.
        for (int i = 0; i < 40 && !w.Model().stimulus; ++i) w.Timer1Timer();
        ASSERT_TRUE(w.Model().stimulus);
        w.toonstraal();
        EXPECT_EQ(picture.Canvas().Pixel(w.Model().x, w.Model().y), stats::ReactionStimulusColour);
        EXPECT_EQ(picture.Canvas().Pixel(0, 0), canvas::clBlack);
        // Holds only because the disc's colour is not exactly clYellow.
        EXPECT_EQ(Count(picture, canvas::clYellow), 0) << "the instructions stayed";
        // Ends the attempt before Open closes the window.
        w.stopsimuleren();
    });
}

TEST_F(ClassicGames, TheSquaresBoardWritesInSmallerFonts) {
    EXPECT_EQ(stats::SquaresNameFont().Size, 6);
    EXPECT_EQ(stats::SquaresNameFont().Name, "Small fonts");
    EXPECT_EQ(stats::SquaresCountFont().Size, 9);
    EXPECT_EQ(stats::SquaresCountFont().Name, "Arial");
    Open<stats::Tsquaresform>(stats::SquaresModuleCode, [](stats::Tsquaresform& w) {
        EXPECT_EQ(w.titel->Title(), "Squares game");
        const canvas::tbitmap& board = w.BoardPicture();
        // Both reference boards have the size of the window's board, so the fonts are the only
        // thing that can make them differ.
        canvas::tbitmap classic(board.Width(), board.Height()), tabulon(board.Width(), board.Height());
        stats::tekenbord(classic.Canvas(), board.Width(), board.Height());
        EXPECT_EQ(board.Image(), classic.Image());
        const stats::tsquaresfontsizes kept = stats::SquaresFontSizes;
        // Default sizes are Tabulon's. They are in force for one drawing only and are put back
        // before the comparison, so a failing check cannot leave them changed.
        stats::SquaresFontSizes = {};
        stats::tekenbord(tabulon.Canvas(), board.Width(), board.Height());
        stats::SquaresFontSizes = kept;
        EXPECT_NE(board.Image(), tabulon.Image());
    });
}

// Runs without the fixture, so it sets the global font sizes itself for each case and restores
// them at the end. Width 100 shows the starting sizes, width 2000 the sizes after growing.
TEST(ClassicSquaresTitle, StartsAtTheNewFontsSizeSoASmallBoardsTitleIsSmallerThanTabulons) {
    const stats::tsquaresfontsizes kept = stats::SquaresFontSizes;
    canvas::tbitmap measure(10, 10);
    for (const int W : {100, 2000}) {
        const stats::tsquaresboard b = stats::SquaresGeometry(W, W);
        stats::SquaresFontSizes = {.names = 6, .counters = 9, .title = 0};
        const int classic = stats::SquaresTitleFont(measure.Canvas(), b).Size;
        stats::SquaresFontSizes = {};
        const int tabulon = stats::SquaresTitleFont(measure.Canvas(), b).Size;
        if (W == 100) {
            EXPECT_EQ(classic, canvas::tfont().Size) << "a title that fits at once does not grow";
            // On the small board nothing grows, so 12 is Tabulon's starting size.
            EXPECT_EQ(tabulon, 12);
        } else {
            EXPECT_GT(classic, 12);
            // Growing in steps of 2 can end at the same size only if the two starting sizes differ
            // by an even number of points.
            EXPECT_EQ(classic, tabulon) << "both grow by 2 points until eight squares are spanned";
        }
    }
    stats::SquaresFontSizes = kept;
}

}  // namespace
}  // namespace classic
