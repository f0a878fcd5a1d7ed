/*
 * Plays the Classic fruit machine on top of Tabulon's form. The cabinet is drawn once into a small
 * shared bitmap, which tekenfruit stretches over the paint box while FruitReelWindows scales the
 * reel openings to the same size, so that DrawReels can put the symbols into them. A play goes
 * from PullLever to gooien, which asks the model for the result and then updates clock, reels,
 * prize row and labels. A win outside Fast mode starts the Hold timer, and PullLever refuses plays
 * until EndHold or RunStopped ends it.
 */
#include "classic/modules/experiments/ui/speelfruitform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/experiments/ui/bitmapbox.h"

namespace classic {

using namespace canvas;

namespace {

// The reel windows' edges on the machine as designed at 654 x 641.
constexpr int DesignWidth = 654, DesignHeight = 641;
// Each row is left, top, right, bottom, in pixels of the design size.
constexpr int ReelEdges[3][4] = {{128, 350, 188, 412}, {278, 350, 338, 412}, {428, 350, 488, 412}};

// Normal plays once a second; Step and Fast as Tabulon's machine.
common::trunprofile ClassicFruitRunProfile() {
    common::trunprofile p = common::FruitRunProfile();
    p.interval[common::ModeNormal] = 1000;
    return p;
}

// Centres the text on cx. The font has to be set before TextWidth measures with it. The clear
// brush lets the cabinet show between the letters; it goes back to solid because the shapes drawn
// next are filled with it.
void Write(tcanvas& c, int cx, int y, const char* text, int size, TColor colour) {
    tfont f;
    f.Size = size;
    f.Style = fsBold;
    f.Color = colour;
    c.Font = f;
    c.Brush.Style = bsClear;
    c.TextOut(cx - c.TextWidth(text) / 2, y, text);
    c.Brush.Style = bsSolid;
}

// Paints from back to front in fixed picture coordinates, so the order of the shapes matters: a
// later one covers what lies under it.
void DrawCabinet(tcanvas& c) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, FruitPictureWidth, FruitPictureHeight));
    c.Pen.Style = psSolid;
    c.Pen.Width = 2;
    // The body, the crown with the name and the band of the jackpot.
    c.Pen.Color = clBlack;
    c.Brush.Color = RGB(170, 20, 30);
    c.RoundRect(12, 44, 200, 292, 16, 16);
    c.Pen.Color = RGB(150, 90, 0);
    c.Brush.Color = RGB(255, 210, 0);
    c.RoundRect(20, 6, 192, 66, 24, 24);
    Write(c, 106, 12, "BIG", 14, clRed);
    Write(c, 106, 36, "WINNER", 14, clRed);
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    c.Rectangle(26, 80, 186, 104);
    Write(c, 106, 85, "* JACKPOT *", 9, clYellow);
    Write(c, 106, 118, "1 EURO A PLAY", 8, clWhite);
    // The reel panel, a frame round each window and the pay line's arrows.
    c.Pen.Color = clBlack;
    c.Brush.Color = clSilver;
    c.RoundRect(34, 148, 196, 208, 10, 10);
    c.Pen.Width = 1;
    // Taking the openings from FruitReelWindows keeps them in line with the symbols drawn later.
    // At 245 x 300 the left one is (48, 164)-(70, 193), and its grey frame reaches 4 pixels
    // further on each side.
    for (const TRect& r : FruitReelWindows(FruitPictureWidth, FruitPictureHeight)) {
        c.Brush.Color = clGray;
        c.Rectangle(r.Left - 4, r.Top - 4, r.Right + 4, r.Bottom + 4);
        c.Brush.Color = clWhite;
        c.Rectangle(r);
    }
    c.Pen.Color = clRed;
    c.Brush.Color = clRed;
    // The tips lie at height 178, the middle of the openings, in the gap between the outer frames
    // and the edge of the panel.
    const TPoint left[] = {{36, 172}, {42, 178}, {36, 184}};
    const TPoint right[] = {{194, 172}, {188, 178}, {194, 184}};
    c.Polygon(left);
    c.Polygon(right);
    // The buttons, the coin slot and the tray.
    c.Pen.Color = clBlack;
    const TColor buttons[3] = {clLime, clYellow, RGB(255, 80, 40)};
    for (int i = 0; i < 3; ++i) {
        c.Brush.Color = buttons[i];
        c.Ellipse(52 + 40 * i, 220, 70 + 40 * i, 238);
    }
    c.Brush.Color = clBlack;
    c.Rectangle(168, 220, 176, 240);
    c.RoundRect(40, 252, 172, 284, 10, 10);
    c.Brush.Color = clGray;
    c.Rectangle(50, 260, 162, 276);
    // The lever on the right.
    c.Brush.Color = clGray;
    c.Rectangle(200, 160, 212, 198);
    c.Pen.Color = clSilver;
    c.Pen.Width = 5;
    c.MoveTo(206, 178);
    c.LineTo(226, 102);
    c.Pen.Width = 2;
    c.Pen.Color = clMaroon;
    c.Brush.Color = clRed;
    // The knob comes after the rod and covers its upper end at (226, 102).
    c.Ellipse(215, 84, 239, 108);
    c.Pen.Width = 1;
}

}  // namespace

// Draws the cabinet on the first call and returns the same bitmap from then on. It is not deleted,
// so the reference stays valid until the program ends.
const tbitmap& FruitMachinePicture() {
    static const tbitmap* picture = [] {
        auto* b = new tbitmap(FruitPictureWidth, FruitPictureHeight);
        DrawCabinet(b->Canvas());
        return b;
    }();
    return *picture;
}

// Each edge is scaled and rounded by itself, so the openings can differ by a pixel in width: at W
// = 245 the first runs from 48 to 70 and the second from 104 to 127.
std::array<TRect, 3> FruitReelWindows(int W, int H) {
    const rtl::extended sx = rtl::extended(W) / DesignWidth, sy = rtl::extended(H) / DesignHeight;
    std::array<TRect, 3> r{};
    for (int i = 0; i < 3; ++i)
        r[size_t(i)] = Rect(int(rtl::Round(ReelEdges[i][0] * sx)), int(rtl::Round(ReelEdges[i][1] * sy)),
                            int(rtl::Round(ReelEdges[i][2] * sx)), int(rtl::Round(ReelEdges[i][3] * sy)));
    return r;
}

Tspeelfruitform::Tspeelfruitform(QWidget* parent)
    : stats::Tspeelfruitform(parent, tfruitlook{.profile = ClassicFruitRunProfile(),
                                                .hourtable = false,
                                                .percentsigns = false,
                                                .keepprizerow = false,
                                                .prizerowheight = 18,
                                                .arrange = false,
                                                .designat = QPoint(47, 112)}) {
    resize(1100, 720);
    // The machine fills the window left of the prize table; settings, statistics and the clock
    // stand under the table.
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    // Stretch 1 against 0 for the right column: extra width goes to the machine.
    body->addWidget(PaintBox1, 1);
    auto* right = new QVBoxLayout;
    body->addLayout(right, 0);
    // The whole table without scroll bars: five columns, twenty rows and their lines.
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * DrawGrid2->frameWidth();
    // The width is five columns (70, three of 85, 55) plus 5 pixels of lines, 385 in all; the
    // height is 20 rows of 18 plus a line each, 380. The 18 must equal prizerowheight above: with
    // the scroll bars off, higher rows would be cut off.
    DrawGrid2->setFixedSize(70 + 3 * 85 + 55 + 5 + frame, 20 * (18 + 1) + frame);
    right->addWidget(DrawGrid2, 0, Qt::AlignRight);
    auto* under = new QHBoxLayout;
    right->addLayout(under, 1);
    auto* boxes = new QVBoxLayout;
    under->addLayout(boxes, 1);
    boxes->addWidget(GroupBox1);
    boxes->addWidget(GroupBox2);
    boxes->addStretch();
    under->addWidget(PaintBox4, 1);

    Hold.setObjectName(QStringLiteral("Hold"));
    Hold.setSingleShot(true);
    Hold.setInterval(FruitHoldMs);
    Hold.setTimerType(Qt::PreciseTimer);
    connect(&Hold, &QTimer::timeout, this, [this] { EndHold(); });
}

// The stretched cabinet wipes the old symbols, so the reels are drawn again each time. reels_ has
// to be computed for the new size before DrawReels uses it.
void Tspeelfruitform::tekenfruit() {
    stats::FitPicture(machine_, *PaintBox1);
    const int W = machine_.Width(), H = machine_.Height();
    machine_.Canvas().StretchDraw(Rect(0, 0, W, H), FruitMachinePicture().Image());
    reels_ = FruitReelWindows(W, H);
    DrawReels();
    PaintBox1->update();
}

// A reel without a symbol is skipped and keeps what the picture shows there. Only the three
// openings are repainted on screen, which spares the cabinet on each play.
void Tspeelfruitform::DrawReels() {
    tcanvas& c = machine_.Canvas();
    for (int i = 0; i < 3; ++i)
        if (const stats::tschijf* s = Model().Reel(i)) c.StretchDraw(reels_[size_t(i)], s->picture.Image());
    for (const TRect& r : reels_) PaintBox1->update(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

// The hold is checked here and not in gooien, so a direct call of gooien plays even during a hold.
void Tspeelfruitform::PullLever() {
    if (Hold.isActive()) return;  // a win is on show: no play until it ends
    gooien();
}

void Tspeelfruitform::gooien() {
    const stats::tfruitresult r = Model().gooien();
    // A refused play changes nothing on screen and starts no hold.
    if (!r.played) return;
    ShowClock();
    DrawReels();
    // A negative prize means none. Prize 0 is table row 1, and the selection spans columns 0 to 4;
    // without a prize it goes back to row 0.
    if (r.prize >= 0) {
        DrawGrid2->SetSelection({0, r.prize + 1, 4, r.prize + 1});
        DrawGrid2->MakeVisible(0, r.prize + 1);
    } else {
        DrawGrid2->SetSelection({0, 0, 0, 0});
    }
    DrawGrid2->Invalidate();
    schrijflabels();
    if (Model().won && Run().control().speedmode() != common::ModeFast) Hold.start();
}

// Also fit to be called before the timeout, as it stops the timer itself. With the Normal interval
// of 1000 ms, the next play comes about 3000 ms after the win: 2000 of hold and a full interval.
void Tspeelfruitform::EndHold() {
    Hold.stop();
    DrawReels();
    // The next play comes a whole interval after the hold.
    if (Run().Timer1().isActive()) Run().Timer1().start();
}

// The hold is cancelled first, so that no late timeout acts on a stopped run.
void Tspeelfruitform::RunStopped() {
    Hold.stop();
    stats::Tspeelfruitform::RunStopped();
}

void RegisterFruitModule() {
    stats::RegisterModule(stats::FruitModuleCode, [](int&) { stats::StartExperimentWindow<Tspeelfruitform>(); });
}

}  // namespace classic
