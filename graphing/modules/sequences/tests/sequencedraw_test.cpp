// The pictures of the sequences window drawn off screen and checked on their pixels: marker
// sizes by view width, hidden sequences, a computation that stopped early, the table's texts and
// their extension of the terms, and the phase diagram's ranges, points and animation intervals.
#include "graphing/modules/sequences/sequencedraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/formula/varsnu1.h"
#include "testsupport/guiapp.h"

namespace {

using namespace graphing;
using canvas::TColor;

// Compiling a model fills the value tables and the name table of the whole program, so each test
// has to leave both empty for the next one. Make builds a model that is already computed, and Find
// turns a drawn picture into the box and number of the pixels of one colour.
class SequenceDrawing : public ::testing::Test {
protected:
    void TearDown() override {
        model.reset();
        ValueTables().clear();
        // The search starts again at entry 0 after each removal, so it does not walk on through a
        // table that has just changed, and several entries with one code are all found.
        for (int code = 64; code < 100; ++code)
            for (bool found = true; found;) {
                found = false;
                for (int i = 0; i < NameTable().Count() && !found; ++i)
                    found = NameTable().Entry(i).code == code;
                if (found) NameTable().verwijderdomein(code);
            }
        PowerSwitch = false;
    }
    // A computed model, every sequence drawn as red squares without lines.
    trecurobject& Make(std::initializer_list<const char*> lines, int32_t nmin) {
        // This destroys the model of an earlier Make in the same test, so a reference returned by
        // that call must not be used any more.
        model = trecurobject::Create();
        for (const char* l : lines) model->Add(CreateFunctieFromText(l, nullptr));
        model->nmin = nmin;
        model->CompileLines();
        // The display records come from the compile, so the red squares can only be set after it.
        for (auto& d : model->displayRecords) {
            d->colour = int32_t(canvas::clRed);
            d->marker = 0;
            d->connect = false;
        }
        model->CollectSliders();
        // The terms are extended only when the start phase succeeded; 100 is a count, so the last
        // index asked for is 99.
        if (model->ComputeStartTerms()) model->ExtendTerms(100);
        return *model;
    }
    struct tbox {
        // The box starts inside out, so the first matching pixel sets all four sides. Without a
        // match count stays 0 and the sides mean nothing.
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    };
    static tbox Find(const QImage& image, TColor colour, int x0 = 0, int x1 = -1) {
        tbox b;
        // A TColor has red in its low byte and blue in its third, the reverse of a QRgb: 0x0000FF
        // becomes qRgb(255, 0, 0). The comparison below masks the alpha byte away.
        const QRgb want = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        if (x1 < 0) x1 = image.width();
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                    ++b.count;
                }
        return b;
    }
    std::unique_ptr<trecurobject> model;
    canvas::tbitmap picture;
    tpixelmapping mapping;
};

TEST_F(SequenceDrawing, MarkerSizeFollowsTheViewWidth) {
    // The widths stand on both sides of each step: the size drops by one at 10, 20, 50, 100 and
    // 400, and 9.4 still counts as 9.
    const struct {
        extended width;
        int size;
    } cases[] = {{9, 5}, {9.4L, 5}, {10, 4}, {19, 4}, {20, 3}, {49, 3}, {50, 2}, {99, 2}, {100, 1}, {399, 1}, {400, 0}, {500, 0}};
    for (const auto& c : cases) EXPECT_EQ(SequenceMarkerSize(0, c.width), c.size) << double(c.width);
}

TEST_F(SequenceDrawing, MarkersAreSquaresOfTheHalfSizeOrSinglePixels) {
    trecurobject& m = Make({"u(n)=3", "u(Nmin)=3"}, 1);
    // 0 .. 9: one marker of 10 x 10 about each index; the one at n = 4 stands alone.
    DrawSequenceGraph(picture, m, {0, 9, -10, 10}, 900, 500, mapping);
    // With about 100 pixels between neighbouring indices, a strip of 20 pixels to each side holds
    // this one marker only.
    const int x4 = ClampToScreen(mapping.xscale * 4 + mapping.xoffset);
    const tbox one = Find(picture.Image(), canvas::clRed, x4 - 20, x4 + 20);
    EXPECT_EQ(one.right - one.left + 1, 10);
    EXPECT_EQ(one.bottom - one.top + 1, 10);
    // A count of 10 * 10 shows that the square is filled, not just outlined.
    EXPECT_EQ(one.count, 100);
    // 0 .. 500: one pixel per index, the terms extended to the view.
    DrawSequenceGraph(picture, m, {0, 500, -10, 10}, 900, 500, mapping);
    // Make stopped at 100 terms, so the drawing itself must have asked for the rest.
    EXPECT_GE(m.termEnd, 500);
    const tbox all = Find(picture.Image(), canvas::clRed);
    EXPECT_EQ(all.bottom, all.top);
    EXPECT_GT(all.count, 400);
    EXPECT_LE(all.count, 900);
}

TEST_F(SequenceDrawing, HiddenSequencesAndAnEarlyStop) {
    // The terms end at 39: sqrt(39 - n) has no value at 40.
    trecurobject& m = Make({"u(n)=u(n-1)+sqrt(39-n)", "u(Nmin)=0"}, 1);
    // termEnd is one past the last term: index 39 still adds sqrt(0), index 40 would need
    // sqrt(-1).
    EXPECT_EQ(m.termEnd, 40);
    EXPECT_FALSE(m.termsComplete);
    DrawSequenceGraph(picture, m, {0, 60, -10, 400}, 900, 500, mapping);
    const tbox b = Find(picture.Image(), canvas::clRed);
    ASSERT_GT(b.count, 0);
    // A view 60 wide has markers of half size 2, so the rightmost red pixel lies about 2 beyond
    // the centre of the last marker. At some 15 pixels per index the rounding absorbs what is
    // left.
    const extended rightmost = (extended(b.right) - 2 - mapping.xoffset) / mapping.xscale;
    EXPECT_EQ(std::lround(double(rightmost)), 39);
    // The table fills exactly the cells with a term.
    const std::vector<int> columns{0, 0};
    // Row r stands for index Nmin + r - 1, here r itself; column 0 gives the index and column 1
    // the term.
    EXPECT_EQ(SequenceTableText(m, columns, 0, 39), "39");
    EXPECT_NE(SequenceTableText(m, columns, 1, 39), "");
    EXPECT_EQ(SequenceTableText(m, columns, 1, 40), "");
    // Hidden: no point at all.
    m.displayRecords[0]->shown = false;
    DrawSequenceGraph(picture, m, {0, 60, -10, 400}, 900, 500, mapping);
    // The picture still held red markers from the drawing before, so a count of 0 also needs that
    // drawing to be wiped.
    EXPECT_EQ(Find(picture.Image(), canvas::clRed).count, 0);
}

TEST_F(SequenceDrawing, TableStartsAtNminAndExtendsWhileScrolled) {
    trecurobject& m = Make({"u(n)=u(n-1)+1", "u(Nmin)=4"}, 5);
    const std::vector<int> columns{0, 0};
    EXPECT_EQ(SequenceTableText(m, columns, 0, 1), "5");
    EXPECT_EQ(SequenceTableText(m, columns, 1, 1), "4");
    EXPECT_EQ(SequenceTableText(m, columns, 1, 2), "5");
    EXPECT_EQ(SequenceTableText(m, columns, 0, 0), "");  // the header is the window's
    const int32_t before = m.termEnd;
    // Row 900 is index 5 + 899 = 904, and the term there is 4 + 899 = 903.
    EXPECT_EQ(SequenceTableText(m, columns, 1, 900), "903");
    EXPECT_GT(m.termEnd, before);
    EXPECT_GE(m.termEnd, 5 + 900 + 99);
}

TEST_F(SequenceDrawing, PhaseRangesAndPoints) {
    trecurobject& m = Make({"u(n)=2", "u(Nmin)=2", "v(n)=-1", "v(Nmin)=-1"}, 0);
    // Constant terms have no spread to take a margin from, so the range is half a unit to each
    // side.
    const tviewrect r = PhaseRanges(m, 0, 1);
    EXPECT_DOUBLE_EQ(double(r.xmin), 1.5);
    EXPECT_DOUBLE_EQ(double(r.xmax), 2.5);
    EXPECT_DOUBLE_EQ(double(r.ymin), -1.5);
    EXPECT_DOUBLE_EQ(double(r.ymax), -0.5);

    // A spread range: 10 % below, 11 % above.
    trecurobject& s = Make({"u(n)=n", "u(Nmin)=0", "v(n)=2*n", "v(Nmin)=0"}, 0);
    const double top = s.termEnd - 1;  // u runs 0 .. top
    const tviewrect q = PhaseRanges(s, 0, 1);
    EXPECT_NEAR(double(q.xmin), -0.1 * top, 1e-9);
    // The upper margin is a tenth of the span already widened below: with top 99 the range runs
    // from -9.9 to 99 + 10.89.
    EXPECT_NEAR(double(q.xmax), top + 0.1 * (top + 0.1 * top), 1e-9);
    EXPECT_NEAR(double(q.ymax), 2 * top + 0.1 * (2 * top + 0.2 * top), 1e-9);

    // Four points on a circle of the view: markers only, or joined.
    trecurobject& c = Make({"u(n)=cos(n*pi/2)", "u(Nmin)=1", "v(n)=sin(n*pi/2)", "v(Nmin)=0"}, 0);
    auto draw = [&](bool joined) {
        c.connectPhasePoints = joined;
        canvas::tbitmap p(400, 400);
        p.Canvas().FillRect(canvas::TRect{0, 0, 400, 400});
        tpixelmapping pm;
        pm.xscale = 100;
        pm.xoffset = 200;
        // The vertical scale is negative because pixel rows count downwards. The points fall at
        // (300, 200), (200, 100), (100, 200) and (200, 300), too far apart for their markers to
        // touch.
        pm.yscale = -100;
        pm.yoffset = 200;
        DrawPhasePoints(p.Canvas(), pm, c, 0, 1, 0, 2);  // P(0) .. P(3)
        return Find(p.Image(), canvas::clRed);
    };
    const tbox markers = draw(false);
    EXPECT_EQ(markers.count, 4 * 4);  // four 2 x 2 outlines
    const tbox joined = draw(true);
    // Three diagonals of about 100 pixels each join the four points, so 200 leaves room for how
    // the lines are rasterised.
    EXPECT_GT(joined.count, 200);
}

TEST_F(SequenceDrawing, AnimationTicksDrawThePictureOfAFullDrawing) {
    trecurobject& m = Make({"u(n)=cos(n/3)*(1+n/50)", "u(Nmin)=1", "v(n)=sin(n/2)*(1+n/40)", "v(Nmin)=0"}, 0);
    tpixelmapping pm;
    // The spiral outgrows the picture, so clipped parts are compared too: u(66) is about -2.32,
    // which maps to column -9.
    pm.xscale = 90;
    pm.xoffset = 200;
    pm.yscale = -90;
    pm.yoffset = 200;
    for (bool joined : {true, false}) {
        m.connectPhasePoints = joined;
        canvas::tbitmap full(400, 400), ticks(400, 400);
        full.Canvas().FillRect(canvas::TRect{0, 0, 400, 400});
        ticks.Canvas().FillRect(canvas::TRect{0, 0, 400, 400});
        DrawPhasePoints(full.Canvas(), pm, m, 0, 1, 0, 97);
        DrawPhasePoints(ticks.Canvas(), pm, m, 0, 1, 0, 1);
        // Each tick begins at the index where the last one ended, so no joining line is left out.
        // What two ticks both draw must come out the same as when drawn once.
        for (int32_t n = 2; n <= 97; ++n) DrawPhasePoints(ticks.Canvas(), pm, m, 0, 1, n - 1, n);
        EXPECT_TRUE(full.Image() == ticks.Image()) << joined;
    }
}

TEST_F(SequenceDrawing, PhaseAnimationIntervals) {
    const struct {
        int32_t end;
        int ms;
    } cases[] = {{10, 500}, {20, 500}, {21, 476}, {50, 200}, {1000, 10}, {1001, 20}, {5000, 4}, {10000, 2}, {10001, 1}, {20000, 1}};
    // The listed values from 20 to 1000 follow 10000 / end (10000 / 21 gives 476), with 500 as the
    // longest. Just above 1000 the dividend is 20000, so 1001 gives 20 again, and above 10000 the
    // interval is 1.
    for (const auto& c : cases) EXPECT_EQ(PhaseInterval(c.end), c.ms) << c.end;
}

}  // namespace
