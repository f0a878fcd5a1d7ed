#include "platform/canvas/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QBuffer>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainterPath>

#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace canvas {

namespace {

// The window system's colours as a classic desktop shows them (RGB).
constexpr std::array<TColor, 31> SystemColours = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(51, 153, 255),
    RGB(240, 240, 240)};

struct NamedColour {
    const char* name;
    TColor colour;
};
constexpr NamedColour NamedColours[] = {
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream},
    {"clMedGray", clMedGray}, {"clNone", clNone}, {"clDefault", clDefault},
    {"clScrollBar", clScrollBar}, {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText}, {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText}, {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder}, {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText}, {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk}, {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption}, {"clMenuHighlight", clMenuHighlight},
    {"clMenuBar", clMenuBar}};

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The Symbol font's encoding, bytes 0x20 .. 0xFF (0: unused).
constexpr char32_t SymbolTable[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
    0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA,
    0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B,
    0x007C, 0x007D, 0x223C, 0,
    // 0x80 .. 0x9F: not used by the font
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3,
    0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6,
    0x23AB, 0x23AC, 0x23AD, 0};

uint32_t ToRgb32(TColor c)
{
    c = ColorToRGB(c);
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | uint32_t(GetBValue(c));
}

TColor FromRgb32(uint32_t p)
{
    return RGB(int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255));
}

// Pen mode on 24-bit colours: s the pen, d what is there.
uint32_t ApplyMode(TPenMode mode, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    switch (mode) {
        case pmBlack: r = 0; break;
        case pmWhite: r = 0xFFFFFF; break;
        case pmNop: r = d; break;
        case pmNot: r = ~d; break;
        case pmCopy: r = s; break;
        case pmNotCopy: r = ~s; break;
        case pmMergePenNot: r = s | ~d; break;
        case pmMaskPenNot: r = s & ~d; break;
        case pmMergeNotPen: r = ~s | d; break;
        case pmMaskNotPen: r = ~s & d; break;
        case pmMerge: r = s | d; break;
        case pmNotMerge: r = ~(s | d); break;
        case pmMask: r = s & d; break;
        case pmNotMask: r = ~(s & d); break;
        case pmXor: r = s ^ d; break;
        case pmNotXor: r = ~(s ^ d); break;
    }
    return 0xFF000000u | (r & 0xFFFFFF);
}

QPainter::CompositionMode ModeComposition(TPenMode mode)
{
    switch (mode) {
        case pmBlack: return QPainter::RasterOp_ClearDestination;
        case pmWhite: return QPainter::RasterOp_SetDestination;
        case pmNop: return QPainter::CompositionMode_Destination;
        case pmNot: return QPainter::RasterOp_NotDestination;
        case pmCopy: return QPainter::CompositionMode_SourceOver;
        case pmNotCopy: return QPainter::RasterOp_NotSource;
        case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
        case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
        case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
        case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
        case pmMerge: return QPainter::RasterOp_SourceOrDestination;
        case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
        case pmMask: return QPainter::RasterOp_SourceAndDestination;
        case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
        case pmXor: return QPainter::RasterOp_SourceXorDestination;
        case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

// A copy mode is the pen mode of the same raster operation, except that a plain copy replaces
// what is there instead of blending over it.
QPainter::CompositionMode CopyComposition(TCopyMode mode)
{
    static constexpr TPenMode same[] = {pmCopy, pmXor, pmMask, pmMerge, pmNotCopy, pmNot, pmBlack, pmWhite};
    if (mode == cmSrcCopy) return QPainter::CompositionMode_Source;
    return ModeComposition(same[mode]);
}

Qt::BrushStyle QtBrushStyle(TBrushStyle s)
{
    switch (s) {
        case bsSolid: return Qt::SolidPattern;
        case bsClear: return Qt::NoBrush;
        case bsHorizontal: return Qt::HorPattern;
        case bsVertical: return Qt::VerPattern;
        case bsFDiagonal: return Qt::FDiagPattern;
        case bsBDiagonal: return Qt::BDiagPattern;
        case bsCross: return Qt::CrossPattern;
        case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Does the hatch of the brush cover pixel (x, y)? (8-pixel hatches, as the window system's.)
bool HatchCovers(TBrushStyle s, int x, int y)
{
    const int mx = x & 7, my = y & 7;
    switch (s) {
        case bsSolid: return true;
        case bsClear: return false;
        case bsHorizontal: return my == 0;
        case bsVertical: return mx == 0;
        case bsFDiagonal: return ((mx - my) & 7) == 0;
        case bsBDiagonal: return ((mx + my) & 7) == 7;
        case bsCross: return mx == 0 || my == 0;
        case bsDiagCross: return ((mx - my) & 7) == 0 || ((mx + my) & 7) == 7;
    }
    return false;
}

// On and off runs of the styled one-pixel pens.
std::span<const int> PenPattern(TPenStyle s)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashdot[] = {9, 6, 3, 6};
    static constexpr int dashdotdot[] = {9, 3, 3, 3, 3, 3};
    switch (s) {
        case psDash: return dash;
        case psDot: return dot;
        case psDashDot: return dashdot;
        case psDashDotDot: return dashdotdot;
        default: return {};
    }
}

bool PatternOn(std::span<const int> pattern, int phase)
{
    if (pattern.empty()) return true;
    int total = 0;
    for (int n : pattern) total += n;
    int p = phase % total;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

// The angle on the ellipse (as Qt measures it, in degrees) of the ray from the centre through p.
double EllipseAngle(double cx, double cy, double rx, double ry, double px, double py)
{
    const double dx = px - cx, dy = cy - py;
    if (dx == 0 && dy == 0) return 0;
    double a = std::atan2(dy / std::max(ry, 1e-9), dx / std::max(rx, 1e-9)) * 180.0 / M_PI;
    if (a < 0) a += 360;
    return a;
}

}  // namespace

// ------------------------------------------------------------------------------- colours
TColor ColorToRGB(TColor c)
{
    if (c == clNone || c == clDefault) return clWhite;
    if ((c & 0xFF000000u) == clSystemColor) {
        const uint32_t index = c & 0xFF;
        return index < SystemColours.size() ? SystemColours[index] : clBlack;
    }
    return c & 0xFFFFFF;
}

QColor ToQColor(TColor c)
{
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

QPalette SystemPalette()
{
    QPalette p(ToQColor(clBtnFace));  // light, midlight, mid and dark from the button face
    const struct {
        QPalette::ColorRole role;
        TColor colour;
    } roles[] = {
        {QPalette::Window, clBtnFace},           {QPalette::WindowText, clWindowText},
        {QPalette::Base, clWindow},              {QPalette::AlternateBase, clBtnFace},
        {QPalette::Text, clWindowText},          {QPalette::PlaceholderText, clGrayText},
        {QPalette::Button, clBtnFace},           {QPalette::ButtonText, clBtnText},
        {QPalette::BrightText, clWhite},         {QPalette::Light, clBtnHighlight},
        {QPalette::Midlight, cl3DLight},         {QPalette::Dark, clBtnShadow},
        {QPalette::Shadow, cl3DDkShadow},        {QPalette::Highlight, clHighlight},
        {QPalette::HighlightedText, clHighlightText}, {QPalette::ToolTipBase, clInfoBk},
        {QPalette::ToolTipText, clInfoText},     {QPalette::Link, clHotLight},
        {QPalette::LinkVisited, clPurple},
    };
    for (const auto& r : roles) p.setColor(QPalette::All, r.role, ToQColor(r.colour));
    // Switched-off controls write in the grey text colour, their fields on the button face.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
    p.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    // Every role named, so that nothing of a desktop's own palette shows through.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole) p.setBrush(group, QPalette::ColorRole(role), p.brush(group, QPalette::ColorRole(role)));
    return p;
}

bool ColorFromName(std::string_view name, TColor& colour)
{
    for (const auto& n : NamedColours) {
        const std::string_view full = n.name;
        if (SameName(name, full) || SameName(name, full.substr(2))) {
            colour = n.colour;
            return true;
        }
    }
    return false;
}

std::string ColorName(TColor c)
{
    for (const auto& n : NamedColours)
        if (n.colour == c) return n.name;
    static const char hex[] = "0123456789ABCDEF";
    std::string s = "$";
    for (int shift = 28; shift >= 0; shift -= 4) s += hex[(c >> shift) & 15];
    return s;
}

// ------------------------------------------------------------------------------- fonts
bool IsSymbolFontName(std::string_view name)
{
    return SameName(name, "Symbol");
}

char32_t SymbolCharToUnicode(unsigned char c)
{
    if (c < 0x20) return c;
    return SymbolTable[c - 0x20];
}

QString FontText(const tfont& font, std::string_view text)
{
    if (!IsSymbolFontName(font.Name)) return codec::ToQString(text);
    QString s;
    s.reserve(qsizetype(text.size()));
    for (unsigned char c : text) {
        char32_t u = SymbolCharToUnicode(c);
        if (u == 0) u = codec::CharToUnicode(c);
        s += QString::fromUcs4(&u, 1);
    }
    return s;
}

QFont ToQFont(const tfont& font, int dpi)
{
    QFont f;
    if (IsSymbolFontName(font.Name)) {
        // The Symbol face's own Greek letters are not reachable as Unicode here; a serif face
        // with Greek letters shows the mapped text instead.
        f.setFamilies({"Liberation Serif", "DejaVu Serif", "DejaVu Sans"});
    } else {
        f.setFamily(codec::ToQString(font.Name));
    }
    // Reckoned wide, so that a size read from a damaged document cannot overflow on its way.
    const int64_t points = std::max(1, font.Size);
    f.setPixelSize(int(std::clamp<int64_t>((points * std::max(dpi, 1) + 36) / 72, 1, MaxStoredFontPixels * 4)));
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    f.setStrikeOut(font.Style & fsStrikeOut);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

// ------------------------------------------------------------------------------- the canvas
tcanvas::tcanvas(QImage& image) : image_(&image), device_(&image)
{
    ReadyImage();
}

tcanvas::tcanvas(QPaintDevice& device) : device_(&device) {}

tcanvas::~tcanvas()
{
    Flush();
}

void tcanvas::ReadyImage()
{
    if (!image_ || image_->isNull()) return;
    const auto f = image_->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        *image_ = image_->convertToFormat(QImage::Format_RGB32);
}

QImage* tcanvas::Image()
{
    Flush();
    ++stamp_;
    return image_;
}

const QImage* tcanvas::Image() const
{
    Flush();
    return image_;
}

int tcanvas::Width() const
{
    return device_->width();
}

int tcanvas::Height() const
{
    return device_->height();
}

int tcanvas::Dpi() const
{
    const int d = device_->logicalDpiY();
    return d > 0 ? d : 96;
}

void tcanvas::Flush() const
{
    painter_.reset();
}

QPainter& tcanvas::Painter() const
{
    ++stamp_;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        // An empty picture draws nowhere: a one-pixel stand-in takes the strokes.
        if (device_->width() > 0 && device_->height() > 0)
            painter_->begin(device_);
        else
            painter_->begin(&empty_);
        if (painter_->isActive() && clipped_)
            painter_->setClipRect(QRect(clip_.Left, clip_.Top, clip_.Width(), clip_.Height()));
    }
    return *painter_;
}

TRect tcanvas::Bounds() const
{
    TRect b = image_ ? TRect{0, 0, image_->width(), image_->height()} : TRect{0, 0, Width(), Height()};
    if (clipped_) {
        b.Left = std::max(b.Left, clip_.Left);
        b.Top = std::max(b.Top, clip_.Top);
        b.Right = std::min(b.Right, clip_.Right);
        b.Bottom = std::min(b.Bottom, clip_.Bottom);
    }
    return b;
}

void tcanvas::SetClipRect(const TRect& r)
{
    clipped_ = true;
    clip_ = r;
    if (clip_.Right < clip_.Left) std::swap(clip_.Left, clip_.Right);
    if (clip_.Bottom < clip_.Top) std::swap(clip_.Top, clip_.Bottom);
    if (painter_ && painter_->isActive())
        painter_->setClipRect(QRect(clip_.Left, clip_.Top, clip_.Width(), clip_.Height()));
}

void tcanvas::ResetClip()
{
    clipped_ = false;
    if (painter_ && painter_->isActive()) painter_->setClipping(false);
}

TRect tcanvas::ClipRect() const
{
    return Bounds();
}

bool tcanvas::PixelExactPen() const
{
    return image_ && Pen.Width <= 1 && Pen.Style != psClear;
}

void tcanvas::PreparePen(QPainter& p) const
{
    if (Pen.Style == psClear) {
        p.setPen(Qt::NoPen);
        return;
    }
    const int w = std::max(1, Pen.Width);
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(w);
    if (w == 1) {
        pen.setCapStyle(Qt::FlatCap);
        switch (Pen.Style) {
            case psDash: pen.setDashPattern({18, 6}); break;
            case psDot: pen.setDashPattern({3, 3}); break;
            case psDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
            case psDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
            default: break;
        }
    } else {
        // Wide pens are solid, with round ends and joins, as the window system makes them.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(pen);
}

void tcanvas::PrepareBrush(QPainter& p) const
{
    if (Brush.Style == bsSolid) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(QBrush(ToQColor(Brush.Color)));
    } else {
        p.setBackgroundMode(Qt::TransparentMode);
    }
    p.setBrush(QBrush(ToQColor(Brush.Color), QtBrushStyle(Brush.Style)));
    p.setCompositionMode(ModeComposition(Pen.Mode));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void tcanvas::PrepareFill(QPainter& p) const
{
    PrepareBrush(p);
    p.setPen(Qt::NoPen);
}

void tcanvas::PutPenPixel(int x, int y, TColor c, TPenMode mode)
{
    ++stamp_;
    const TRect b = Bounds();
    if (x < b.Left || x >= b.Right || y < b.Top || y >= b.Bottom) return;
    auto* line = reinterpret_cast<uint32_t*>(image_->scanLine(y));
    const uint32_t s = ToRgb32(c) & 0xFFFFFF;
    line[x] = ApplyMode(mode, s, line[x] & 0xFFFFFF);
}

tcanvas::tlinetarget tcanvas::LineTarget()
{
    // The bounds and the pixels are looked up once a figure, not once a pixel or a line: graphs
    // are drawn as thousands of short lines at every repaint.
    ++stamp_;
    tlinetarget t;
    t.bounds = Bounds();
    t.bits = image_->bits();
    t.stride = image_->bytesPerLine();
    t.pattern = PenPattern(Pen.Style);
    t.opaque = Brush.Style == bsSolid;
    t.mode = Pen.Mode;
    t.pen = ToRgb32(Pen.Color) & 0xFFFFFF;
    t.gap = ToRgb32(Brush.Color) & 0xFFFFFF;
    return t;
}

namespace {

struct tnorowstep {
    void operator()(int) const {}
};

// Bresenham's walk from (x1, y1) up to but not including (x2, y2), calling put at every pixel
// and nextrow(sy) whenever the walk moves to the next row (sy the direction).
template <typename Put, typename NextRow = tnorowstep>
[[gnu::always_inline]] inline void WalkLine(int x1, int y1, int x2, int y2, Put&& put, NextRow&& nextrow = {})
{
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        put(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
            nextrow(sy);
        }
    }
}

// A line 1 to 2048 pixels along its longer side: WalkLine steps along that side at every pixel,
// and after k steps it has stepped along the other floor((2sk + l) / 2l) times (l and s the
// longer and shorter side). Each pixel is then found on its own, the division made a product
// (exact for these sizes), so the pixels do not wait for one another as the walk's error term
// makes them, and any run of steps can be drawn apart.
struct tstraightwalk {
    static constexpr int Shift = 36;  // 2^36 / d >= every numerator 2sk + l < 2^24, d <= 2^12
    uint32_t* first = nullptr;
    qsizetype along = 0, across = 0;  // pixels from one step to the next, along each side
    int start = 0, dir = 1;           // where the walk starts on its longer side, and which way
    int l = 0, s = 0;
    uint64_t inverse = 0;
    bool wide = true;  // the longer side runs across the rows

    static bool Fits(int x1, int y1, int x2, int y2)
    {
        const int l = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        return l > 0 && l <= 2048;
    }
    tstraightwalk(uchar* bits, qsizetype stride, int x1, int y1, int x2, int y2)
    {
        const int a = std::abs(x2 - x1), b = std::abs(y2 - y1);
        const qsizetype sx = x2 > x1 ? 1 : -1, sy = (y2 > y1 ? 1 : -1) * (stride / qsizetype(sizeof(uint32_t)));
        wide = a >= b;
        l = wide ? a : b;
        s = wide ? b : a;
        along = wide ? sx : sy;
        across = wide ? sy : sx;
        start = wide ? x1 : y1;
        dir = (wide ? x2 > x1 : y2 > y1) ? 1 : -1;
        const uint64_t d = 2 * uint64_t(l);
        inverse = ((uint64_t(1) << Shift) + d - 1) / d;
        first = reinterpret_cast<uint32_t*>(bits + y1 * stride) + x1;
    }
    // Steps from .. to - 1 (within 0 .. l).
    void Put(int from, int to, uint32_t pen) const
    {
        // Copies, so that the stores (which might alias the walk) leave them in registers.
        uint32_t* const p = first;
        const qsizetype on = along, over = across;
        const uint64_t twice = 2 * uint64_t(s), inv = inverse;
        uint64_t t = uint64_t(l) + twice * uint64_t(from);
        for (int k = from; k < to; ++k, t += twice) p[qsizetype(k) * on + qsizetype((t * inv) >> Shift) * over] = pen;
    }
    // The steps whose pixels lie in the columns (a wide walk) or rows lo .. hi - 1.
    void PutBetween(int lo, int hi, uint32_t pen) const
    {
        const int from = dir > 0 ? lo - start : start - hi + 1, to = dir > 0 ? hi - start : start - lo + 1;
        Put(std::max(from, 0), std::min(to, l), pen);
    }
};

// WalkLine's pixels set to pen in a picture that holds them all, the row kept as it walks.
void SolidWalk(uchar* bits, qsizetype stride, int x1, int y1, int x2, int y2, uint32_t pen)
{
    if (tstraightwalk::Fits(x1, y1, x2, y2)) {
        const tstraightwalk w(bits, stride, x1, y1, x2, y2);
        w.Put(0, w.l, pen);
        return;
    }
    uint32_t* row = reinterpret_cast<uint32_t*>(bits + y1 * stride);
    const qsizetype step = stride / qsizetype(sizeof(uint32_t));
    WalkLine(x1, y1, x2, y2, [&](int px, int) { row[px] = pen; }, [&](int sy) { row += sy * step; });
}

// The walk stays in the box of its ends and steps along its longer side at every pixel, so it
// never reaches the far end of that side: a line inside the picture but for that end (a line to
// the right or bottom edge) needs no test at each pixel.
bool WalkInside(const TRect& b, int x1, int y1, int x2, int y2)
{
    const bool wide = std::abs(x2 - x1) >= std::abs(y2 - y1);
    const int xlast = wide && x1 != x2 ? x2 - (x1 < x2 ? 1 : -1) : x2;
    const int ylast = !wide && y1 != y2 ? y2 - (y1 < y2 ? 1 : -1) : y2;
    return std::min(x1, xlast) >= b.Left && std::max(x1, xlast) < b.Right && std::min(y1, ylast) >= b.Top &&
           std::max(y1, ylast) < b.Bottom;
}

}  // namespace

// A one-pixel line from (x1, y1) up to but not including (x2, y2).
void tcanvas::PixelLine(const tlinetarget& t, int x1, int y1, int x2, int y2, int& phase)
{
    const TRect& b = t.bounds;
    uchar* const bits = t.bits;
    const qsizetype stride = t.stride;
    // A solid copying pen, what graphs are drawn with, just sets the pixels.
    const bool inside = WalkInside(b, x1, y1, x2, y2);
    if (t.pattern.empty() && t.mode == pmCopy) {
        const uint32_t pen = 0xFF000000u | t.pen;
        if (inside)
            SolidWalk(bits, stride, x1, y1, x2, y2, pen);
        else
            WalkLine(x1, y1, x2, y2, [&](int px, int py) {
                if (px >= b.Left && px < b.Right && py >= b.Top && py < b.Bottom)
                    reinterpret_cast<uint32_t*>(bits + py * stride)[px] = pen;
            });
        phase += std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        return;
    }
    auto put = [&](int px, int py, uint32_t s) {
        if (px < b.Left || px >= b.Right || py < b.Top || py >= b.Bottom) return;
        uint32_t& d = reinterpret_cast<uint32_t*>(bits + py * stride)[px];
        d = ApplyMode(t.mode, s, d & 0xFFFFFF);
    };
    WalkLine(x1, y1, x2, y2, [&](int px, int py) {
        if (PatternOn(t.pattern, phase))
            put(px, py, t.pen);
        else if (t.opaque)
            put(px, py, t.gap);
        ++phase;
    });
}

void tcanvas::PixelLine(int x1, int y1, int x2, int y2, int& phase)
{
    PixelLine(LineTarget(), x1, y1, x2, y2, phase);
}

// A solid fill of the polygon by the even-odd rule: every pixel whose centre lies inside, as the
// painter fills without smoothing. Surfaces of many small triangles are drawn this way, a
// painter's set-up for each of them costing more than its pixels.
void tcanvas::FillPolygon(const tlinetarget& t, std::span<const TPoint> points)
{
    const TRect& b = t.bounds;
    // The edges that rows can cross, each with its x at a row centre as a start and a step.
    struct tedge {
        double y0, y1, xa, ya, slope;  // (xa, ya) its first end
    };
    tedge few[8];
    std::vector<tedge> many;
    const size_t n = points.size();
    tedge* edges = few;
    if (n > 8) {
        many.resize(n);
        edges = many.data();
    }
    size_t count = 0;
    int ymin = points[0].Y, ymax = points[0].Y;
    for (size_t i = 0; i < n; ++i) {
        const TPoint& a = points[i];
        const TPoint& c = points[(i + 1) % n];
        ymin = std::min(ymin, a.Y);
        ymax = std::max(ymax, a.Y);
        if (a.Y == c.Y) continue;  // no row centre lies on a level edge
        edges[count++] = {double(std::min(a.Y, c.Y)), double(std::max(a.Y, c.Y)), double(a.X), double(a.Y),
                          double(c.X - a.X) / double(c.Y - a.Y)};
    }
    const uint32_t brush = 0xFF000000u | t.gap;
    double fewx[8];
    std::vector<double> manyx;
    double* xs = fewx;
    if (count > 8) {
        manyx.resize(count);
        xs = manyx.data();
    }
    for (int py = std::max(ymin, b.Top); py < std::min(ymax, b.Bottom); ++py) {
        const double yc = py + 0.5;
        size_t k = 0;
        for (size_t e = 0; e < count; ++e)
            if (edges[e].y0 < yc && yc < edges[e].y1) {
                // Kept in order as it goes in: rows cross few edges.
                const double x = edges[e].xa + (yc - edges[e].ya) * edges[e].slope;
                size_t at = k++;
                for (; at > 0 && xs[at - 1] > x; --at) xs[at] = xs[at - 1];
                xs[at] = x;
            }
        auto* line = reinterpret_cast<uint32_t*>(t.bits + py * t.stride);
        for (size_t m = 0; m + 1 < k; m += 2) {
            // Centres px + 0.5 in (xs[m], xs[m + 1]]: a centre on a left edge stays out, one on a
            // right edge comes in, as the painter decides.
            const int left = std::max(b.Left, int(std::floor(xs[m] - 0.5)) + 1);
            const int right = std::min(b.Right, int(std::floor(xs[m + 1] - 0.5)) + 1);
            for (int px = left; px < right; ++px) line[px] = brush;
        }
    }
}

bool tcanvas::DirectWidePen() const
{
    return image_ && Pen.Width > 1 && Pen.Style != psClear && Pen.Mode == pmCopy;
}

namespace {

// Each pixel of a wide pen is tried a little above and left of its centre, as the painter tries
// it: a centre on the shape's top or left edge stays out, one on its bottom or right edge comes in.
constexpr double Nudge = 1.0 / 1024;

// The first and last rows a wide pen's band round (ax, ay)-(bx, by) can cover.
int BandTop(double r, double ay, double by) { return int(std::floor(std::min(ay, by) - r - 0.5)); }
int BandBottom(double r, double ay, double by) { return int(std::ceil(std::max(ay, by) + r - 0.5)); }

// The columns left .. right the band of half-width r round the segment from a to b covers in row
// py: the pixels whose centre lies within r of the segment (two discs and the band between them,
// a convex whole, which a row meets in one run). False when the row misses it.
bool BandRow(double r, double ax, double ay, double bx, double by, int py, int& left, int& right)
{
    const double dx = bx - ax, dy = by - ay, ll = dx * dx + dy * dy, reach = r * std::sqrt(ll);
    const double yc = py + 0.5 - Nudge;
    double lo = INFINITY, hi = -INFINITY;
    auto add = [&](double l, double h) {
        if (l <= h) {
            lo = std::min(lo, l);
            hi = std::max(hi, h);
        }
    };
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        const double e = yc - cy;
        if (std::fabs(e) <= r) {
            const double h = std::sqrt(r * r - e * e);
            add(cx - h, cx + h);
        }
    }
    if (ll > 0) {
        // 0 <= (p - a) . d <= |d|^2 and |d x (p - a)| <= r |d|, each linear in the centre's x.
        double l = -INFINITY, h = INFINITY;
        auto within = [&](double k, double c, double from, double to) {  // from <= k x + c <= to
            if (k == 0) {
                if (c < from || c > to) l = INFINITY, h = -INFINITY;
                return;
            }
            double u = (from - c) / k, v = (to - c) / k;
            if (u > v) std::swap(u, v);
            l = std::max(l, u);
            h = std::min(h, v);
        };
        within(dx, -ax * dx + (yc - ay) * dy, 0, ll);
        within(-dy, dx * (yc - ay) + dy * ax, -reach, reach);
        add(l, h);
    }
    if (!(lo <= hi)) return false;
    left = int(std::ceil(lo - 0.5 + Nudge));
    right = int(std::floor(hi - 0.5 + Nudge));
    return left <= right;
}

// The bands of the short lines a graph's polyline is made of, worked out once for a pen width:
// for every step of up to ShortReach pixels each way, the runs of its rows from its first end.
// A band is the same wherever its ends lie (the comparisons above are exact at whole-pixel ends), so a
// short line is a copy of its rows.
constexpr int ShortReach = 8;
constexpr int MinShortWidth = 2, MaxShortWidth = 4;

struct tshortband {
    int top = 0, rows = 0;  // the first row, from the first end's row, and the number of rows
    int left = 0, right = 0;  // the leftmost and rightmost columns of its runs
    // At most the rows of the step, of the pen and one more at each end; left > right: none.
    std::array<std::array<int8_t, 2>, ShortReach + MaxShortWidth + 3> runs{};
};

struct tshortbands {
    std::array<std::array<tshortband, 2 * ShortReach + 1>, 2 * ShortReach + 1> bands;  // [dy][dx]

    explicit tshortbands(int width)
    {
        const double r = width / 2.0;
        for (int dy = -ShortReach; dy <= ShortReach; ++dy)
            for (int dx = -ShortReach; dx <= ShortReach; ++dx) {
                tshortband& b = bands[size_t(dy + ShortReach)][size_t(dx + ShortReach)];
                // Only the rows from the first to the last one the band covers.
                const int top = BandTop(r, 0, dy), bottom = BandBottom(r, 0, dy);
                b.left = ShortReach + MaxShortWidth;
                b.right = -b.left;
                for (int py = top; py <= bottom; ++py) {
                    int left = 1, right = 0;
                    if (!BandRow(r, 0, 0, dx, dy, py, left, right)) {
                        if (b.rows == 0) continue;
                        left = 1, right = 0;
                    } else {
                        b.left = std::min(b.left, left);
                        b.right = std::max(b.right, right);
                    }
                    if (b.rows == 0) b.top = py;
                    b.runs[size_t(b.rows++)] = {int8_t(left), int8_t(right)};
                }
                while (b.rows > 0 && b.runs[size_t(b.rows - 1)][0] > b.runs[size_t(b.rows - 1)][1]) --b.rows;
            }
    }
};

// The bands of the short lines of the pen width; none for other widths.
const tshortbands* ShortBands(int width)
{
    if (width < MinShortWidth || width > MaxShortWidth) return nullptr;
    static const tshortbands two(2), three(3), four(4);
    return width == 2 ? &two : width == 3 ? &three : &four;
}

// The band of the short line from (x1, y1) by (dx, dy), if the table has it.
const tshortband* ShortBand(const tshortbands* bands, int dx, int dy)
{
    if (!bands || dx < -ShortReach || dx > ShortReach || dy < -ShortReach || dy > ShortReach) return nullptr;
    return &bands->bands[size_t(dy + ShortReach)][size_t(dx + ShortReach)];
}

// The rows round a polyline's point some lines ahead are asked for while the lines before it are
// drawn: a graph over a large picture reaches rows the cache dropped long ago, and waiting for each
// of them as its pixels are written would take about as long as the drawing itself.
constexpr size_t PrefetchAhead = 16;

[[gnu::always_inline]] inline void PrefetchRows(const uchar* bits, qsizetype stride, const TRect& b, TPoint p, int width)
{
    const int reach = width / 2 + 1;
    if (p.X < b.Left || p.X >= b.Right || p.Y - reach < b.Top || p.Y + reach >= b.Bottom) return;
    for (int y = p.Y - reach; y < p.Y + reach; ++y) __builtin_prefetch(bits + y * stride + p.X * 4, 1);
}

[[gnu::always_inline]] inline void PrefetchPixel(const uchar* bits, qsizetype stride, const TRect& b, TPoint p)
{
    if (p.X >= b.Left && p.X < b.Right && p.Y >= b.Top && p.Y < b.Bottom) __builtin_prefetch(bits + p.Y * stride + p.X * 4, 1);
}

// A short line's pixels: its rows copied from the first end, cut to the bounds.
void PutShortBand(uchar* bits, qsizetype stride, const TRect& b, uint32_t pen, const tshortband& s, int x1, int y1)
{
    const int y = y1 + s.top;
    if (y >= b.Top && y + s.rows <= b.Bottom && x1 + s.left >= b.Left && x1 + s.right < b.Right) {
        uchar* row = bits + y * stride;
        for (int i = 0; i < s.rows; ++i, row += stride) {
            auto* line = reinterpret_cast<uint32_t*>(row) + x1;
            for (int px = s.runs[size_t(i)][0]; px <= s.runs[size_t(i)][1]; ++px) line[px] = pen;
        }
        return;
    }
    const int from = std::max(0, b.Top - y), to = std::min(s.rows, b.Bottom - y);
    for (int i = from; i < to; ++i) {
        auto* row = reinterpret_cast<uint32_t*>(bits + (y + i) * stride);
        const int left = std::max(b.Left, x1 + s.runs[size_t(i)][0]), right = std::min(b.Right - 1, x1 + s.runs[size_t(i)][1]);
        for (int px = left; px <= right; ++px) row[px] = pen;
    }
}

// A wide line worked out row by row, cut to the bounds: the lines the short-line table lacks.
void BandLine(uchar* bits, qsizetype stride, const TRect& b, uint32_t pen, int x1, int y1, int x2, int y2, int width)
{
    const double r = width / 2.0, ax = x1, ay = y1, bx = x2, by = y2;
    const int top = std::max(b.Top, BandTop(r, ay, by)), bottom = std::min(b.Bottom - 1, BandBottom(r, ay, by));
    for (int py = top; py <= bottom; ++py) {
        int left, right;
        if (!BandRow(r, ax, ay, bx, by, py, left, right)) continue;
        left = std::max(b.Left, left);
        right = std::min(b.Right - 1, right);
        auto* line = reinterpret_cast<uint32_t*>(bits + py * stride);
        for (int px = left; px <= right; ++px) line[px] = pen;
    }
}

}  // namespace

// A wide solid line: every pixel whose centre lies within half the pen's width of the segment from
// (x1, y1) to (x2, y2), which gives the round ends and joins of the window system's wide pens.
void tcanvas::WideLine(const tlinetarget& t, int x1, int y1, int x2, int y2, int width)
{
    const uint32_t pen = 0xFF000000u | t.pen;
    if (const tshortband* s = ShortBand(ShortBands(width), x2 - x1, y2 - y1))
        PutShortBand(t.bits, t.stride, t.bounds, pen, *s, x1, y1);
    else
        BandLine(t.bits, t.stride, t.bounds, pen, x1, y1, x2, y2, width);
}

void tcanvas::MoveTo(int x, int y)
{
    penpos_ = {x, y};
}

void tcanvas::LineTo(int x, int y)
{
    if (Pen.Style != psClear) {
        if (PixelExactPen()) {
            int phase = 0;
            PixelLine(penpos_.X, penpos_.Y, x, y, phase);
        } else if (DirectWidePen()) {
            WideLine(LineTarget(), penpos_.X, penpos_.Y, x, y, Pen.Width);
        } else {
            QPainter& p = Painter();
            PrepareBrush(p);
            PreparePen(p);
            p.drawLine(penpos_.X, penpos_.Y, x, y);
        }
    }
    penpos_ = {x, y};
}

void tcanvas::Lines(std::span<const TSegment> lines)
{
    if (lines.empty()) return;
    if (Pen.Style == psClear || !PixelExactPen()) {
        for (const TSegment& l : lines) {
            MoveTo(l.from.X, l.from.Y);
            LineTo(l.to.X, l.to.Y);
        }
        return;
    }
    const tlinetarget t = LineTarget();
    penpos_ = lines.back().to;
    std::vector<tstraightwalk> walks;
    for (const TSegment& l : lines) {
        const int x1 = l.from.X, y1 = l.from.Y, x2 = l.to.X, y2 = l.to.Y;
        int phase = 0;  // every line starts its pattern afresh, as after a MoveTo
        if (t.pattern.empty() && t.mode == pmCopy && tstraightwalk::Fits(x1, y1, x2, y2) &&
            WalkInside(t.bounds, x1, y1, x2, y2))
            walks.emplace_back(t.bits, t.stride, x1, y1, x2, y2);
        else
            PixelLine(t, x1, y1, x2, y2, phase);
    }
    // Every line sets its pixels to the one pen, so the order they are set in makes no
    // difference. A few hundred lines at a time, strip by strip of the picture (of columns for
    // the wide lines, of rows for the others), so that the strip and the walks stay in the cache
    // and the whole picture passes through it once a few hundred lines, not once a line.
    const uint32_t pen = 0xFF000000u | t.pen;
    constexpr size_t Block = 512;
    constexpr int Columns = 64, Rows = 32;
    std::stable_partition(walks.begin(), walks.end(), [](const tstraightwalk& w) { return w.wide; });
    for (size_t from = 0; from < walks.size(); from += Block) {
        const std::span<const tstraightwalk> block(walks.data() + from, std::min(Block, walks.size() - from));
        if (block.front().wide)
            for (int left = t.bounds.Left; left < t.bounds.Right; left += Columns)
                for (const tstraightwalk& w : block)
                    if (w.wide) w.PutBetween(left, std::min(left + Columns, int(t.bounds.Right)), pen);
        if (!block.back().wide)
            for (int top = t.bounds.Top; top < t.bounds.Bottom; top += Rows)
                for (const tstraightwalk& w : block)
                    if (!w.wide) w.PutBetween(top, std::min(top + Rows, int(t.bounds.Bottom)), pen);
    }
}

void tcanvas::Polyline(std::span<const TPoint> points)
{
    if (points.empty()) return;
    if (points.size() > 1 && Pen.Style != psClear) {
        if (PixelExactPen()) {
            int phase = 0;
            const tlinetarget t = LineTarget();
            // A picture just cleared is not in the cache: the pixels of the point some lines
            // ahead are fetched while these lines are drawn. Most lines of a graph go to a
            // neighbouring pixel and set only their first: with a solid copying pen such a line
            // starting inside the picture is one store.
            const bool solid = t.pattern.empty() && t.mode == pmCopy;
            const uint32_t pen = 0xFF000000u | t.pen;
            const TRect& b = t.bounds;
            for (size_t i = 1; i < points.size(); ++i) {
                if (i + PrefetchAhead < points.size())
                    PrefetchPixel(t.bits, t.stride, b, points[i + PrefetchAhead]);
                const TPoint a = points[i - 1], z = points[i];
                if (solid && unsigned(z.X - a.X + 1) <= 2 && unsigned(z.Y - a.Y + 1) <= 2 && a.X >= b.Left &&
                    a.X < b.Right && a.Y >= b.Top && a.Y < b.Bottom) {
                    if (!(a == z)) reinterpret_cast<uint32_t*>(t.bits + a.Y * t.stride)[a.X] = pen;
                    continue;
                }
                PixelLine(t, a.X, a.Y, z.X, z.Y, phase);
            }
        } else if (DirectWidePen()) {
            const tlinetarget t = LineTarget();
            const tshortbands* bands = ShortBands(Pen.Width);
            const uint32_t pen = 0xFF000000u | t.pen;
            for (size_t i = 1; i < points.size(); ++i) {
                if (i + PrefetchAhead < points.size())
                    PrefetchRows(t.bits, t.stride, t.bounds, points[i + PrefetchAhead], Pen.Width);
                const TPoint a = points[i - 1], z = points[i];
                if (const tshortband* s = ShortBand(bands, z.X - a.X, z.Y - a.Y))
                    PutShortBand(t.bits, t.stride, t.bounds, pen, *s, a.X, a.Y);
                else
                    BandLine(t.bits, t.stride, t.bounds, pen, a.X, a.Y, z.X, z.Y, Pen.Width);
            }
        } else {
            QPainter& p = Painter();
            PrepareBrush(p);
            PreparePen(p);
            std::vector<QPoint> q;
            q.reserve(points.size());
            for (const auto& pt : points) q.emplace_back(pt.X, pt.Y);
            p.drawPolyline(q.data(), int(q.size()));
        }
    }
    penpos_ = points.back();
}

void tcanvas::Polygon(std::span<const TPoint> points)
{
    if (points.size() < 2) return;
    auto qpoints = [&] {
        std::vector<QPoint> q;
        q.reserve(points.size());
        for (const auto& pt : points) q.emplace_back(pt.X, pt.Y);
        return q;
    };
    if (PixelExactPen()) {
        const tlinetarget t = LineTarget();
        if (Brush.Style == bsSolid && Pen.Mode == pmCopy) {
            FillPolygon(t, points);
        } else if (Brush.Style != bsClear) {
            QPainter& p = Painter();
            PrepareFill(p);
            const std::vector<QPoint> q = qpoints();
            p.drawPolygon(q.data(), int(q.size()), Qt::OddEvenFill);
        }
        int phase = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const TPoint& a = points[i];
            const TPoint& b = points[(i + 1) % points.size()];
            PixelLine(t, a.X, a.Y, b.X, b.Y, phase);
        }
    } else {
        QPainter& p = Painter();
        PrepareBrush(p);
        PreparePen(p);
        const std::vector<QPoint> q = qpoints();
        p.drawPolygon(q.data(), int(q.size()), Qt::OddEvenFill);
    }
}

void tcanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    if (Pen.Style == psClear) {
        FillRect({x1, y1, x2, y2});
        return;
    }
    if (PixelExactPen()) {
        if (Brush.Style != bsClear && x2 - x1 > 2 && y2 - y1 > 2) {
            QPainter& p = Painter();
            PrepareFill(p);
            p.drawRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2);
        }
        int phase = 0;
        if (x2 - x1 == 1 || y2 - y1 == 1) {
            PixelLine(x1, y1, x2 == x1 + 1 ? x1 : x2, y2 == y1 + 1 ? y1 : y2, phase);
            PutPenPixel(x2 - 1, y2 - 1, Pen.Color, Pen.Mode);
            return;
        }
        PixelLine(x1, y1, x2 - 1, y1, phase);
        PixelLine(x2 - 1, y1, x2 - 1, y2 - 1, phase);
        PixelLine(x2 - 1, y2 - 1, x1, y2 - 1, phase);
        PixelLine(x1, y2 - 1, x1, y1, phase);
        return;
    }
    QPainter& p = Painter();
    PrepareBrush(p);
    PreparePen(p);
    const int w = std::max(1, Pen.Width);
    QRectF r(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
    if (Pen.Style == psInsideFrame) r.adjust(w / 2.0 - 0.5, w / 2.0 - 0.5, -(w / 2.0 - 0.5), -(w / 2.0 - 0.5));
    QPen pen = p.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(r);
}

void tcanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    QPainter& p = Painter();
    PrepareBrush(p);
    PreparePen(p);
    p.drawRoundedRect(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1), cornerWidth / 2.0, cornerHeight / 2.0);
}

void tcanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    QPainter& p = Painter();
    PrepareBrush(p);
    PreparePen(p);
    QRect r(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    if (Pen.Style == psInsideFrame && Pen.Width > 1) {
        const int h = Pen.Width / 2;
        r.adjust(h, h, -h, -h);
    }
    p.drawEllipse(r);
}

// kind 0 arc, 1 pie, 2 chord.
void tcanvas::ArcShape(int kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    const QRectF r(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    const double start = EllipseAngle(cx, cy, rx, ry, x3, y3);
    const double end = EllipseAngle(cx, cy, rx, ry, x4, y4);
    double span = end - start;
    if (span <= 0) span += 360;  // equal rays give the whole ellipse
    const int a = int(std::lround(start * 16)), s = int(std::lround(span * 16));
    QPainter& p = Painter();
    PrepareBrush(p);
    PreparePen(p);
    switch (kind) {
        case 0: p.drawArc(r, a, s); break;
        case 1: p.drawPie(r, a, s); break;
        default: p.drawChord(r, a, s); break;
    }
}

void tcanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(0, x1, y1, x2, y2, x3, y3, x4, y4);
}

void tcanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(1, x1, y1, x2, y2, x3, y3, x4, y4);
}

void tcanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(2, x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {

constexpr int64_t LargeFill = 65536;  // pixels

// A large solid fill (the background of a whole picture) written straight into the image: the
// same opaque pixels the painter writes, but stored past the cache, so that clearing a full-screen
// picture does not first read the old one in.
void FillPixels(QImage& image, int left, int top, int right, int bottom, uint32_t pixel)
{
    for (int y = top; y < bottom; ++y) {
        uint32_t* p = reinterpret_cast<uint32_t*>(image.scanLine(y)) + left;
        uint32_t* const end = p + (right - left);
#if defined(__SSE2__)
        while (p < end && (reinterpret_cast<uintptr_t>(p) & 15) != 0) *p++ = pixel;
        const __m128i four = _mm_set1_epi32(int(pixel));
        for (; end - p >= 4; p += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p), four);
#endif
        while (p < end) *p++ = pixel;
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace

void tcanvas::FillRect(const TRect& r0)
{
    TRect r = r0;
    if (r.Right < r.Left) std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
    if (r.Width() < 1 || r.Height() < 1 || Brush.Style == bsClear) return;
    if (Brush.Style == bsSolid && image_ && int64_t(r.Width()) * r.Height() >= LargeFill) {
        const TRect b = Bounds();
        const int left = std::max(r.Left, b.Left), right = std::min(r.Right, b.Right);
        const int top = std::max(r.Top, b.Top), bottom = std::min(r.Bottom, b.Bottom);
        if (right <= left || bottom <= top) return;
        ++stamp_;
        FillPixels(*image_, left, top, right, bottom, ToRgb32(Brush.Color));
        return;
    }
    QPainter& p = Painter();
    PrepareFill(p);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), p.brush());
}

void tcanvas::FrameRect(const TRect& r0)
{
    TRect r = r0;
    if (r.Right < r.Left) std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
    if (r.Width() < 1 || r.Height() < 1) return;
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor c = ToQColor(Brush.Color);
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

// ------------------------------------------------------------------------------- text
void tcanvas::TextOutW(int x, int y, const QString& s)
{
    QPainter& p = Painter();
    const QFont f = ToQFont(Font, Dpi());
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(s);
    // A text wholly outside the clip is left out, not only unseen: a page printed from a larger
    // drawing (a band of a wide table) then holds no words that are not on it.
    if (clipped_ && Font.Orientation == 0 &&
        (x >= clip_.Right || x + w <= clip_.Left || y >= clip_.Bottom || y + fm.height() <= clip_.Top)) {
        penpos_ = {x + w, y};
        return;
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(x, y);
    if (Font.Orientation != 0) p.rotate(-Font.Orientation / 10.0);
    if (Brush.Style == bsSolid) p.fillRect(QRect(0, 0, w, fm.height()), ToQColor(Brush.Color));
    p.setFont(f);
    p.setPen(ToQColor(Font.Color));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(0, fm.ascent(), s);
    p.restore();
    penpos_ = {x + w, y};
}

void DrawRotatedText(tcanvas& c, int x, int y, int angle, std::string_view text)
{
    c.Brush.Style = bsClear;
    const int saved = c.Font.Orientation;
    c.Font.Orientation = angle * 10;
    c.TextOut(x, y, text);
    c.Font.Orientation = saved;
}

void tcanvas::TextOut(int x, int y, std::string_view text)
{
    TextOutW(x, y, FontText(Font, text));
}

void tcanvas::TextRect(const TRect& r, int x, int y, std::string_view text)
{
    QPainter& p = Painter();
    const QFont f = ToQFont(Font, Dpi());
    const QFontMetrics fm(f);
    const QRect qr(r.Left, r.Top, r.Width(), r.Height());
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setClipRect(qr, clipped_ ? Qt::IntersectClip : Qt::ReplaceClip);
    if (Brush.Style == bsSolid) p.fillRect(qr, ToQColor(Brush.Color));
    p.setFont(f);
    p.setPen(ToQColor(Font.Color));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(x, y + fm.ascent(), FontText(Font, text));
    p.restore();
}

int tcanvas::TextWidthW(const QString& text) const
{
    return QFontMetrics(ToQFont(Font, Dpi())).horizontalAdvance(text);
}

int tcanvas::TextWidth(std::string_view text) const
{
    return TextWidthW(FontText(Font, text));
}

int tcanvas::TextHeight(std::string_view) const
{
    return QFontMetrics(ToQFont(Font, Dpi())).height();
}

TSize tcanvas::TextExtent(std::string_view text) const
{
    const QFontMetrics fm(ToQFont(Font, Dpi()));
    return {fm.horizontalAdvance(FontText(Font, text)), fm.height()};
}

TTextMetric tcanvas::GetTextMetrics() const
{
    const QFont f = ToQFont(Font, Dpi());
    const QFontMetrics fm(f);
    TTextMetric m;
    m.tmHeight = fm.height();
    m.tmAscent = fm.ascent();
    m.tmDescent = fm.descent();
    m.tmInternalLeading = std::max(0, fm.height() - f.pixelSize());
    m.tmExternalLeading = std::max(0, fm.leading());
    m.tmAveCharWidth = fm.averageCharWidth();
    m.tmMaxCharWidth = fm.maxWidth();
    return m;
}

// ------------------------------------------------------------------------------- pixels
TColor tcanvas::Pixel(int x, int y) const
{
    if (!image_) return clInvalid;
    Flush();
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clInvalid;
    return FromRgb32(reinterpret_cast<const uint32_t*>(image_->constScanLine(y))[x]);
}

void tcanvas::SetPixel(int x, int y, TColor c)
{
    if (!image_) return;
    Flush();
    PutPenPixel(x, y, c, pmCopy);
}

void tcanvas::FloodFill(int x, int y, TColor colour, TFillStyle style)
{
    if (!image_ || Brush.Style == bsClear) return;
    Flush();
    const TRect b = Bounds();
    if (x < b.Left || x >= b.Right || y < b.Top || y >= b.Bottom) return;
    const uint32_t key = ToRgb32(colour) & 0xFFFFFF;
    // The pixels are read through the picture's own rows, looked up once: a fill of a large
    // region reads millions of them.
    const uchar* const bits = image_->constBits();
    const qsizetype stride = image_->bytesPerLine();
    auto inside = [&](int px, int py) {
        const uint32_t c = reinterpret_cast<const uint32_t*>(bits + py * stride)[px] & 0xFFFFFF;
        return style == fsBorder ? c != key : c == key;
    };
    if (!inside(x, y)) return;

    // Scan-line fill into a mask first, so that a fill colour equal to the region's own colour
    // cannot make the walk go round for ever. The mask holds a bit a pixel; the runs found are
    // kept, so that only they are painted afterwards.
    const int w = b.Width(), h = b.Height();
    std::vector<uint64_t> done((size_t(w) * size_t(h) + 63) / 64, 0);
    auto index = [&](int px, int py) { return size_t(py - b.Top) * size_t(w) + size_t(px - b.Left); };
    auto marked = [&](int px, int py) {
        const size_t i = index(px, py);
        return (done[i / 64] >> (i % 64)) & 1;
    };
    struct trun {
        int y, left, right;
    };
    std::vector<trun> runs;
    std::vector<TPoint> stack{{x, y}};
    while (!stack.empty()) {
        TPoint s = stack.back();
        stack.pop_back();
        if (marked(s.X, s.Y) || !inside(s.X, s.Y)) continue;
        int left = s.X, right = s.X;
        while (left - 1 >= b.Left && !marked(left - 1, s.Y) && inside(left - 1, s.Y)) --left;
        while (right + 1 < b.Right && !marked(right + 1, s.Y) && inside(right + 1, s.Y)) ++right;
        for (int px = left; px <= right; ++px) {
            const size_t i = index(px, s.Y);
            done[i / 64] |= uint64_t(1) << (i % 64);
        }
        runs.push_back({s.Y, left, right});
        for (int ny : {s.Y - 1, s.Y + 1}) {
            if (ny < b.Top || ny >= b.Bottom) continue;
            bool run = false;
            for (int px = left; px <= right; ++px) {
                const bool open = !marked(px, ny) && inside(px, ny);
                if (open && !run) stack.push_back({px, ny});
                run = open;
            }
        }
    }
    const uint32_t fill = ToRgb32(Brush.Color);
    ++stamp_;
    uchar* const out = image_->bits();
    const bool solid = Brush.Style == bsSolid;
    for (const trun& r : runs) {
        auto* line = reinterpret_cast<uint32_t*>(out + r.y * stride);
        if (solid)
            std::fill(line + r.left, line + r.right + 1, fill);
        else
            for (int px = r.left; px <= r.right; ++px)
                if (HatchCovers(Brush.Style, px, r.y)) line[px] = fill;
    }
}

// ------------------------------------------------------------------------------- pictures
void tcanvas::Draw(int x, int y, const QImage& picture)
{
    if (picture.isNull()) return;
    QPainter& p = Painter();
    p.save();
    p.setCompositionMode(CopyComposition(CopyMode));
    p.drawImage(x, y, picture);
    p.restore();
}

namespace {
void DrawStretched(QPainter& p, const TRect& r, const QImage& picture, QPainter::CompositionMode mode)
{
    p.save();
    p.setCompositionMode(mode);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), picture);
    p.restore();
}
}  // namespace

void tcanvas::StretchDraw(const TRect& r, const QImage& picture)
{
    if (picture.isNull() || r.Width() == 0 || r.Height() == 0) return;
    DrawStretched(Painter(), r, picture, CopyComposition(CopyMode));
}

void tcanvas::StretchDrawOver(const TRect& r, const QImage& picture)
{
    if (picture.isNull() || r.Width() == 0 || r.Height() == 0) return;
    DrawStretched(Painter(), r, picture, QPainter::CompositionMode_SourceOver);
}

void tcanvas::CopyRect(const TRect& dest, const tcanvas& source, const TRect& sourceRect)
{
    const QImage* src = source.Image();
    if (!src || src->isNull() || dest.Width() == 0 || dest.Height() == 0) return;
    // Copied first, so that a canvas may copy from itself.
    const QImage part = src->copy(QRect(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
    QPainter& p = Painter();
    p.save();
    p.setCompositionMode(CopyComposition(CopyMode));
    p.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), part);
    p.restore();
}

// ------------------------------------------------------------------------------- bitmaps
QImage NewCanvasImage(int width, int height)
{
    QImage img(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);  // 96 dots per inch
    img.setDotsPerMeterY(3780);
    if (!img.isNull()) img.fill(0xFFFFFFFFu);
    return img;
}

std::string EncodePicture(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage out = picture;
    if (out.format() != QImage::Format_RGB32) out = out.convertToFormat(QImage::Format_RGB32);
    if (!out.save(&buffer, format)) throw stream::io_error(std::string("The picture cannot be written as ") + format);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

tbitmap::tbitmap() : tbitmap(0, 0) {}

tbitmap::tbitmap(int width, int height)
    : image_(NewCanvasImage(width, height)), canvas_(std::make_unique<tcanvas>(image_))
{
}

tbitmap::tbitmap(const QImage& picture) : tbitmap(0, 0)
{
    Assign(picture);
}

tbitmap::~tbitmap() = default;

void tbitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == image_.width() && height == image_.height()) return;
    canvas_->Flush();
    ++canvas_->stamp_;
    QImage next = NewCanvasImage(width, height);
    if (!next.isNull() && !image_.isNull()) {
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void tbitmap::Assign(const QImage& picture)
{
    canvas_->Flush();
    ++canvas_->stamp_;
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
}

const QImage& tbitmap::Image() const
{
    canvas_->Flush();
    return image_;
}

void tbitmap::SaveToBmpFile(const std::string& path) const
{
    const std::string bytes = EncodePicture(Image(), "BMP");
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
}

void tbitmap::SaveToPngFile(const std::string& path) const
{
    const std::string bytes = EncodePicture(Image(), "PNG");
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
}

void tbitmap::LoadFromFile(const std::string& path) { Assign(ReadPictureFile(path)); }

QImage tbitmap::ReadPictureFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = stream::ReadWholeFile(path, MaxPictureFileBytes);
    } catch (const stream::io_error& e) {
        throw stream::read_error(e.what());
    }
    QImage picture;
    if (!picture.loadFromData(bytes.data(), int(std::min<size_t>(bytes.size(), 0x7FFFFFFF))) || picture.isNull())
        throw stream::read_error("The file " + path + " is not a readable picture");
    return picture;
}

void timagepaintbox::DrawPicture(int x, int y, const QImage& picture)
{
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, picture);
}

}  // namespace canvas
