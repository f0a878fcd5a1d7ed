// The graphing window on a laptop screen scaled to 200 %: what it copies and prints is the graph
// as the window shows it, one picture pixel per window pixel, framed along its own edges; the
// tool buttons' glyphs are drawn at the screen's device pixels. At 150 % every grid line shows as
// wide as every other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFrame>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tests/graphingwindowfixture.h"
#include "testsupport/pixels.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace scaledscreen_test {

using namespace graphing;
using namespace graphing::testing;

// The graphing window's fixture on a screen of width x height device pixels scaled to percent %.
template <int percent, int width, int height>
class GraphingWindowOnScaledScreen : public GraphingWindowFixture {
protected:
    static void SetUpTestSuite() { testsupport::UseScaledScreen(percent / 100.0, width, height); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};
using ScaledGraphingWindow = GraphingWindowOnScaledScreen<200, 2560, 1440>;
using GraphingWindowAt150 = GraphingWindowOnScaledScreen<150, 1920, 1080>;

TEST_F(ScaledGraphingWindow, CopiesAndPrintsTheGraphAreaAtTheWindowsOwnSize)
{
    slot_ = Document();
    slot_->Add(Formula("x", "f"));
    Ttekengrafiekform& w = Open();
    ASSERT_EQ(w.devicePixelRatio(), 2.0);
    const QSize area(w.width(), w.height() - (w.Panel3->geometry().bottom() + 1));

    Button("BitBtn3")->click();  // "Clipboard"
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), area);
    // The black frame lies on the picture's last column and row, not beyond them.
    for (const QPoint p : {QPoint(area.width() - 1, area.height() / 2), QPoint(area.width() / 2, area.height() - 1),
                           QPoint(0, area.height() / 2), QPoint(area.width() / 2, 0)})
        EXPECT_EQ(copied.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();

    QSize printed;
    testsupport::OnNextModal([&](QWidget* d) {
        if (auto* form = qobject_cast<Tprintbmpform*>(d))
            printed = QSize(form->sourcerect.Right + 1, form->sourcerect.Bottom + 1);
        qobject_cast<QDialog*>(d)->reject();
    });
    Button("BitBtn4")->click();  // "Printer"
    EXPECT_EQ(printed, QSize(area.width() - 1, area.height()));
}

TEST_F(ScaledGraphingWindow, ToolButtonGlyphsAreDrawnAtTheScreensPixels)
{
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    for (const char* name : {"BitBtn3", "Speedzoomuit21"}) {
        QToolButton* b = Button(name);
        ASSERT_NE(b, nullptr);
        const QPixmap shown = b->icon().pixmap(QSize(20, 20), w.devicePixelRatio());
        EXPECT_EQ(shown.size(), QSize(40, 40)) << name << ": a 100 % picture blown up";
    }
}

TEST_F(GraphingWindowAt150, EveryGridLineShowsAsWideAsTheOthers)
{
    slot_ = Document();
    slot_->axes->grid = 2;  // the usual grid: a light line at every step
    Ttekengrafiekform& w = Open(900, 600);
    ASSERT_EQ(w.devicePixelRatio(), 1.5);
    auto* box = w.findChild<QWidget*>(QStringLiteral("PaintBox1"));
    ASSERT_NE(box, nullptr);
    const QImage shown = box->grab().toImage();
    ASSERT_EQ(shown.width(), qRound(box->width() * 1.5));
    // A column near the left edge: away from the vertical axis and its numbers.
    const std::vector<int> inks = testsupport::LineInk(shown, 30, true);
    ASSERT_GE(inks.size(), 6u) << "the horizontal grid lines";
    const auto [least, most] = std::minmax_element(inks.begin(), inks.end());
    EXPECT_LE(*most, *least * 1.25) << "grid lines of one and of two device pixels";
}

}  // namespace scaledscreen_test
