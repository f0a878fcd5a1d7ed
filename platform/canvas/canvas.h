// The drawing surface of every picture the programs draw: charts, simulations, trees, graphs.
//
//   tcanvas c(image);             draws on a QImage (not owned), or on any QPaintDevice
//   tbitmap b(400, 300);          an owned white 96-dpi image with its canvas: b.Canvas()
//
// State, read at every operation (set the members directly, as drawing code does):
//   c.Pen    Color, Width (pixels), Style (psSolid psDash psDot psDashDot psDashDotDot psClear
//            psInsideFrame), Mode (pmCopy pmNotXor pmXor pmNot ... all sixteen)
//   c.Brush  Color, Style (bsSolid bsClear bsHorizontal bsVertical bsFDiagonal bsBDiagonal
//            bsCross bsDiagCross)
//   c.Font   Name, Size (points), Style (fsBold | fsItalic | fsUnderline | fsStrikeOut), Color,
//            Orientation (tenths of a degree, counter-clockwise: rotated text)
//   c.CopyMode  how Draw, StretchDraw and CopyRect combine with what is there
//
// Geometry follows the window system's canvas: a rectangle (x1, y1, x2, y2) covers the pixels
// x1 .. x2 - 1 and y1 .. y2 - 1; LineTo does not set the end pixel, so a closed outline drawn
// in an inverting mode sets every pixel once and drawing it again restores the picture.
//   MoveTo LineTo PenPos Polyline Polygon        lines (one-pixel pens are drawn pixel-exact)
//   Rectangle RoundRect Ellipse FillRect FrameRect
//   Arc Pie Chord (x1, y1, x2, y2, x3, y3, x4, y4)  counter-clockwise from the ray through
//                (x3, y3) to the ray through (x4, y4), as the window system draws them
//   TextOut TextRect TextWidth TextHeight TextExtent GetTextMetrics
//                text is Windows-1252 bytes; its top left is at (x, y); with a solid brush the
//                text cell is filled with the brush colour first (opaque text), otherwise the
//                text is transparent. The font "Symbol" maps its bytes to Greek letters and
//                mathematical signs (b is beta, c is chi, 0xAC a left arrow, 0xD6 a root sign).
//   FloodFill(x, y, colour, fsBorder | fsSurface)  fills with the brush, on the image itself
//   Pixel SetPixel Draw StretchDraw CopyRect SetClipRect ResetClip
//
// Dashed and dotted one-pixel pens fill their gaps with the brush colour when the brush is
// solid (as the window system's opaque background mode does) and leave them when it is clear.
//
// Colours are 0x00BBGGRR values. System colours (clBtnFace, clWindow, ...) are 0xFF0000nn with
// the window system's index nn and resolve through ColorToRGB to fixed values, so that a picture
// looks the same on every desktop.
//
// A canvas on a QImage keeps one QPainter open between operations. One-pixel lines are set in the
// image's memory beside it (the raster painter draws straight into that memory, so the order of
// the strokes holds): a figure of fills and outlines never restarts the painter. Reading pixels
// and flood fills end the painter first; call Image() (which ends it) before reading the image
// from outside.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QString>

#include "platform/rtl/rtl.h"

class QPaintDevice;

namespace canvas {

// ------------------------------------------------------------------------------- colours
using TColor = uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor(uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16));
}
constexpr int GetRValue(TColor c) { return int(c & 255); }
constexpr int GetGValue(TColor c) { return int((c >> 8) & 255); }
constexpr int GetBValue(TColor c) { return int((c >> 16) & 255); }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
// What Pixel answers outside the image.
inline constexpr TColor clInvalid = 0xFFFFFFFF;

// System colours: 0xFF000000 plus the window system's colour index.
inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

// A system colour resolved to its fixed value; clNone and clDefault give white; any other
// value its low 24 bits.
TColor ColorToRGB(TColor c);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
// The system colours as a complete widget palette (every role of every group set): controls
// take the same button face, window, text and highlight the pictures are drawn in, so a dark
// desktop theme cannot put light text on a white cell or a drawn figure on a dark ground.
QPalette SystemPalette();
// The named colours by name ("clRed", case ignored, also without the "cl": "red"), and back
// ("clRed"; a colour without a name gives its "$00BBGGRR" text).
bool ColorFromName(std::string_view name, TColor& colour);
std::string ColorName(TColor c);

// ------------------------------------------------------------------------------- geometry
struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};
// A line from one end to the other (drawn up to but not including `to`).
struct TSegment {
    TPoint from, to;
};
using TRect = rtl::TRect;
inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
inline TPoint Point(int x, int y) { return TPoint{x, y}; }
struct TSize {
    int cx = 0, cy = 0;
    bool operator==(const TSize&) const = default;
};

// ------------------------------------------------------------------------------- drawing tools
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TFillStyle { fsSurface, fsBorder };
enum TCopyMode { cmSrcCopy, cmSrcInvert, cmSrcAnd, cmSrcPaint, cmNotSrcCopy, cmDstInvert, cmBlackness, cmWhiteness };

// Font style bits (the same bits the documents store).
inline constexpr int fsBold = 1;
inline constexpr int fsItalic = 2;
inline constexpr int fsUnderline = 4;
inline constexpr int fsStrikeOut = 8;

struct tpen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    bool operator==(const tpen&) const = default;
};

struct tbrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const tbrush&) const = default;
};

struct tfont {
    std::string Name = "Arial";
    int Size = 8;          // points
    int Style = 0;         // fsBold | fsItalic | fsUnderline | fsStrikeOut
    TColor Color = clBlack;
    int Orientation = 0;   // tenths of a degree, counter-clockwise
    bool operator==(const tfont&) const = default;

    bool Bold() const { return (Style & fsBold) != 0; }
    void SetBold(bool on) { Style = on ? (Style | fsBold) : (Style & ~fsBold); }
};

// The tallest characters a font stored in a document gets, in pixels: the rich-text documents'
// largest 1638 points at 96 dots per inch. A damaged or hand-made file's 2 000 000 000 would
// otherwise lay out lines taller than any screen.
inline constexpr int MaxStoredFontPixels = 2184;
// The character height in pixels of a font height as documents store it (the window system's:
// negative values are character heights, positive ones cell heights), within 1 ..
// MaxStoredFontPixels.
constexpr int StoredFontPixels(int32_t height)
{
    const int64_t pixels = height < 0 ? -int64_t(height) : int64_t(height);
    return int(std::clamp<int64_t>(pixels, 1, MaxStoredFontPixels));
}

// True for the font names that use the symbol mapping ("Symbol", case ignored).
bool IsSymbolFontName(std::string_view name);
// One byte of the Symbol font's encoding as a Unicode character (0 for an unused byte).
char32_t SymbolCharToUnicode(unsigned char c);
// The text as it is shown in the font: Windows-1252, or the symbol mapping for "Symbol".
QString FontText(const tfont& font, std::string_view text);
// The Qt font for a font at the resolution (dots per inch): the pixel height is the size in
// points times dpi / 72, rounded, as the window system makes it.
QFont ToQFont(const tfont& font, int dpi);

struct TTextMetric {
    int tmHeight = 0;           // ascent + descent
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;  // tmHeight less the font's pixel size
    int tmExternalLeading = 0;  // extra room the font asks between lines
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

// ------------------------------------------------------------------------------- the canvas
class tcanvas {
public:
    // A canvas on an image the caller keeps alive. An image that is neither RGB32 nor ARGB32 is
    // converted to RGB32 in place.
    explicit tcanvas(QImage& image);
    // A canvas on another paint device (a printer): everything but pixels and flood fill.
    explicit tcanvas(QPaintDevice& device);
    ~tcanvas();
    tcanvas(const tcanvas&) = delete;
    tcanvas& operator=(const tcanvas&) = delete;

    tpen Pen;
    tbrush Brush;
    tfont Font;
    TCopyMode CopyMode = cmSrcCopy;

    // Changes whenever something may have been drawn or written on the canvas: a picture kept
    // from an earlier drawing is still the one shown while this has not changed.
    uint64_t Stamp() const { return stamp_; }

    // The image drawn on (null for another device); ends the open painter first.
    QImage* Image();
    const QImage* Image() const;
    int Width() const;
    int Height() const;
    int Dpi() const;  // vertical resolution, for font sizes
    // Ends the open painter so that the device can be read or changed from outside.
    void Flush() const;

    // Lines and shapes.
    TPoint PenPos() const { return penpos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const TPoint> points);
    // Separate lines, each as MoveTo(from) and LineTo(to) draw it, the pen left at the last one's
    // end. With a solid one-pixel pen the long lines are drawn a strip of columns at a time: the
    // same pixels, but thousands of lines across the picture then write into a part of it that
    // the processor's cache holds, not into the whole picture once a line.
    void Lines(std::span<const TSegment> lines);
    void Polygon(std::span<const TPoint> points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The rectangle filled with the brush; no outline.
    void FillRect(const TRect& r);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& r);

    // Text (Windows-1252 bytes).
    void TextOut(int x, int y, std::string_view text);
    // The text at (x, y), clipped to the rectangle; with a solid brush the whole rectangle is
    // filled first.
    void TextRect(const TRect& r, int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    TSize TextExtent(std::string_view text) const;
    TTextMetric GetTextMetrics() const;
    // The same for Unicode text (the font's symbol mapping does not apply).
    void TextOutW(int x, int y, const QString& text);
    int TextWidthW(const QString& text) const;

    // Pixels (image canvases only; elsewhere Pixel gives clInvalid and the others do nothing).
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    // fsBorder: fills the 4-connected region round (x, y) up to pixels of the colour;
    // fsSurface: the 4-connected region of that colour. The fill takes the brush's colour and
    // hatch; a clear brush fills nothing.
    void FloodFill(int x, int y, TColor colour, TFillStyle style);

    // Pictures, combined by CopyMode.
    void Draw(int x, int y, const QImage& picture);
    void StretchDraw(const TRect& r, const QImage& picture);
    // Stretched over what is drawn there, which shows through its clear parts (a logo's
    // background), whatever CopyMode is.
    void StretchDrawOver(const TRect& r, const QImage& picture);
    void CopyRect(const TRect& dest, const tcanvas& source, const TRect& sourceRect);

    // Everything drawn afterwards is clipped to the rectangle, until ResetClip; an unturned text
    // wholly outside it is not drawn at all.
    void SetClipRect(const TRect& r);
    void ResetClip();
    bool HasClip() const { return clipped_; }
    TRect ClipRect() const;

private:
    QPainter& Painter() const;
    void PreparePen(QPainter& p) const;
    void PrepareBrush(QPainter& p) const;
    void PrepareFill(QPainter& p) const;  // brush only, no pen
    bool PixelExactPen() const;
    // What one-pixel lines need of the canvas, looked up once for a figure of many lines.
    struct tlinetarget {
        TRect bounds;
        uchar* bits = nullptr;
        qsizetype stride = 0;
        std::span<const int> pattern;
        bool opaque = false;
        TPenMode mode = pmCopy;
        uint32_t pen = 0, gap = 0;
    };
    tlinetarget LineTarget();
    static void PixelLine(const tlinetarget& t, int x1, int y1, int x2, int y2, int& phase);
    void PixelLine(int x1, int y1, int x2, int y2, int& phase);
    bool DirectWidePen() const;
    static void FillPolygon(const tlinetarget& t, std::span<const TPoint> points);
    static void WideLine(const tlinetarget& t, int x1, int y1, int x2, int y2, int width);
    void PutPenPixel(int x, int y, TColor c, TPenMode mode);
    void ArcShape(int kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    TRect Bounds() const;  // clip rectangle within the device
    void ReadyImage();

    QImage* image_ = nullptr;
    QPaintDevice* device_ = nullptr;
    mutable QImage empty_{1, 1, QImage::Format_RGB32};  // before the painter that may use it
    mutable std::unique_ptr<QPainter> painter_;
    TPoint penpos_;
    bool clipped_ = false;
    TRect clip_;
    mutable uint64_t stamp_ = 0;

    friend class tbitmap;
};

// The text turned counter-clockwise by the angle (degrees) round its top left (x, y), in the
// canvas's font; the brush becomes clear (the text is transparent) and the font's own
// orientation is kept.
void DrawRotatedText(tcanvas& c, int x, int y, int angle, std::string_view text);

// ------------------------------------------------------------------------------- bitmaps
// An owned picture with its canvas: RGB32, 96 dots per inch, white when made or enlarged.
class tbitmap {
public:
    tbitmap();
    tbitmap(int width, int height);
    explicit tbitmap(const QImage& picture);
    ~tbitmap();
    tbitmap(const tbitmap&) = delete;
    tbitmap& operator=(const tbitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Keeps the picture's top-left part; new room is white.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Replaces the picture (the canvas's tools stay).
    void Assign(const QImage& picture);

    tcanvas& Canvas() { return *canvas_; }
    const tcanvas& Canvas() const { return *canvas_; }
    // The picture itself; the canvas's open painter is ended first.
    const QImage& Image() const;

    // BMP and PNG files, saved through a temporary file and a rename. Throw stream::io_error
    // when the file cannot be written.
    void SaveToBmpFile(const std::string& path) const;
    void SaveToPngFile(const std::string& path) const;
    // A BMP or PNG file of at most MaxPictureFileBytes; throws stream::read_error when it is
    // missing, larger or not a readable picture, and keeps the old picture.
    static constexpr size_t MaxPictureFileBytes = size_t(64) << 20;
    void LoadFromFile(const std::string& path);
    // The picture of such a file as it is, its clear parts kept.
    static QImage ReadPictureFile(const std::string& path);

private:
    QImage image_;
    std::unique_ptr<tcanvas> canvas_;
};

// An image in the form the canvas draws on: RGB32 at 96 dots per inch, filled white.
QImage NewCanvasImage(int width, int height);
// The picture as BMP or PNG file bytes.
std::string EncodePicture(const QImage& picture, const char* format);

// ------------------------------------------------------------------------------- paint boxes
// A place in a window where pictures are shown (a paint box). Windows implement it over their
// widget; drawing routines that "show a picture in the paint box" take it.
class tpaintbox {
public:
    virtual ~tpaintbox() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void DrawPicture(int x, int y, const QImage& picture) = 0;
};

// A paint box that keeps what is shown in an image of its size (off-screen windows, tests).
class timagepaintbox : public tpaintbox {
public:
    timagepaintbox(int width, int height) : image_(NewCanvasImage(width, height)) {}
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void DrawPicture(int x, int y, const QImage& picture) override;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

}  // namespace canvas
