/*
 * Loads, saves and draws text boxes, and draws the slope marker. The stream functions hold no
 * field tags, so reading and writing must go through the fields in the same order. Drawing a box
 * first settles its anchor in pixels, from graph coordinates, stored pixels or stored fractions of
 * the picture, then places the rectangle around that anchor and writes the lines in it. It changes
 * the box itself, because the anchor and rectangle are kept for later use.
 */
#include "graphing/graph/textbox.h"

#include <algorithm>
#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

namespace {

// Rounding and limiting are both left to ClampToScreen, so a change there also changes the
// fractions that get stored.
int32_t RoundEven(extended v) { return ClampToScreen(v); }

}  // namespace

canvas::tfont tboxfont::ToCanvasFont() const
{
    canvas::tfont f;
    f.Name = name;
    // Only the four style bits are passed on; other bits from a file are dropped here but stay in
    // the record.
    f.Style = style & 15;
    f.Color = canvas::TColor(colour);
    // The height is in pixels at 96 dots per inch; the canvas font is in points.
    const int pixels = canvas::StoredFontPixels(height);
    // A height of 11 pixels gives 8.25 and so 8 points. The lower limit of 1 keeps a tiny height
    // from rounding to zero.
    f.Size = std::max(1, int(std::lround(pixels * 72.0 / 96.0)));
    return f;
}

tboxfont ReadFontBlock(stream::Stream& s)
{
    tboxfont f;
    f.name = ReadShortString(s);
    f.style = stream::ReadInt32(s);
    f.height = stream::ReadInt32(s);
    f.pitch = stream::ReadInt32(s);
    f.colour = stream::ReadInt32(s);
    return f;
}

void WriteFontBlock(stream::Stream& s, const tboxfont& font)
{
    WriteShortString(s, font.name);
    stream::WriteInt32(s, font.style);
    stream::WriteInt32(s, font.height);
    // Bit 0x80 is removed on writing, so a pitch read as 130 is saved as 2 and the block need not
    // come out byte for byte as it was read.
    stream::WriteInt32(s, font.pitch & ~0x80);
    stream::WriteInt32(s, font.colour);
}

std::unique_ptr<ttextbox> ttextbox::CreateCopy(const ttextbox& source) { return std::make_unique<ttextbox>(source); }

std::unique_ptr<ttextbox> ttextbox::CreateFromStream(stream::Stream& s, int32_t version)
{
    auto b = std::make_unique<ttextbox>();
    // Before version 22 a box held a single short string, which becomes a list of one line.
    // SaveToStream writes the list form, so its output has to be read with version 22 or higher.
    if (version >= 22)
        b->lines = ReadStringList(s);
    else
        b->lines = {ReadShortString(s)};
    b->font = ReadFontBlock(s);
    b->screenx = stream::ReadInt32(s);
    b->screeny = stream::ReadInt32(s);
    b->transparent = stream::ReadBool(s);
    b->backcolour = stream::ReadInt32(s);
    b->x = stream::ReadExtended(s);
    b->y = stream::ReadExtended(s);
    b->onscreen = stream::ReadBool(s);
    b->alignment = stream::ReadInt32(s);
    b->framewidth = stream::ReadInt32(s);
    b->framecolour = stream::ReadInt32(s);
    return b;
}

void ttextbox::SaveToStream(stream::Stream& s) const
{
    WriteStringList(s, lines);
    WriteFontBlock(s, font);
    stream::WriteInt32(s, screenx);
    stream::WriteInt32(s, screeny);
    stream::WriteBool(s, transparent);
    stream::WriteInt32(s, backcolour);
    stream::WriteExtended(s, x);
    stream::WriteExtended(s, y);
    stream::WriteBool(s, onscreen);
    stream::WriteInt32(s, alignment);
    stream::WriteInt32(s, framewidth);
    stream::WriteInt32(s, framecolour);
}

void ttextbox::Draw(canvas::tcanvas& c, int width, int height, const tpixelmapping& mapping)
{
    const canvas::tfont savedfont = c.Font;
    c.Font = font.ToCanvasFont();
    int widest = 0;
    for (const auto& l : lines)
        widest = std::max(widest, c.TextWidth(l));
    const int w = widest + 10;
    const int h = int(lines.size()) * c.TextHeight("h") + 10;

    // At least 1, because both are divisors in storefractions.
    const int pw = std::max(width, 1), ph = std::max(height, 1);
    auto storefractions = [&] {
        // A pixelx of 200 in a picture 800 wide is stored as -2500, and a pixely of 150 in a
        // height of 600 as 2500.
        screenx = -RoundEven(extended(pixelx) / pw * 10000);
        screeny = RoundEven(extended(pixely) / ph * 10000);
    };
    if (!onscreen) {
        // On a logarithmic axis the mapping works on natural logarithms. A coordinate of zero or
        // less has none, so UnsetValue takes its place.
        extended gx = x, gy = y;
        if (mapping.xlog)
            gx = x > 0 ? std::log(x) : UnsetValue;
        if (mapping.ylog)
            gy = y > 0 ? std::log(y) : UnsetValue;
        pixelx = ClampToScreen(mapping.xscale * gx + mapping.xoffset);
        pixely = ClampToScreen(mapping.yscale * gy + mapping.yoffset);
        storefractions();
    } else if (screenx >= 0) {
        pixelx = screenx;
        pixely = screeny;
        storefractions();
    } else {
        // The reverse of storefractions: a screenx of -2500 in a picture now 400 wide gives column
        // 100, so the box moves along with the picture's size.
        pixelx = -RoundEven(extended(screenx) / 10000 * pw);
        pixely = RoundEven(extended(screeny) / 10000 * ph);
    }

    // The anchor is the box's bottom left corner for 0 and its top right corner for 2. Any other
    // value centres the box, though the text is centred only for 1.
    switch (alignment) {
    case 0: rect = canvas::Rect(pixelx, pixely - h, pixelx + w, pixely); break;
    case 2: rect = canvas::Rect(pixelx - w, pixely, pixelx, pixely + h); break;
    default: rect = canvas::Rect(pixelx - w / 2, pixely - h / 2, pixelx + w / 2, pixely + h / 2); break;
    }

    const canvas::tbrush savedbrush = c.Brush;
    if (transparent) {
        c.Brush.Style = canvas::bsClear;
    } else {
        // A frame width of 0 still draws a line one pixel wide, but in the background colour, so
        // no frame shows.
        c.Pen.Width = std::max(framewidth, 1);
        c.Pen.Color = canvas::TColor(framewidth == 0 ? backcolour : framecolour);
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::TColor(backcolour);
        c.Rectangle(rect);
        c.Brush.Style = canvas::bsClear;  // the text on the box's own background
    }
    const int lineheight = c.TextHeight("H");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = rect.Top + 5 + int(i) * lineheight;
        int col = rect.Left + 5;
        if (alignment == 1)
            col = (rect.Left + rect.Right - c.TextWidth(lines[i])) / 2;
        else if (alignment == 2)
            col = rect.Right - c.TextWidth(lines[i]) - 5;
        c.TextOut(col, row, lines[i]);
    }
    c.Brush = savedbrush;
    c.Font = savedfont;
    // The caller gets its own font back except for the colour, which becomes black. The pen gets
    // width 1 but keeps the colour last set.
    c.Font.Color = canvas::clBlack;
    c.Pen.Width = 1;
}

void ttriangle::UpdatePoint()
{
    pixelx = ClampToScreen(mapping.xscale * px + mapping.xoffset);
    pixely = ClampToScreen(mapping.yscale * py + mapping.yoffset);
}

void ttriangle::Draw()
{
    // Done before the visibility test, so the pixel position is renewed for a hidden marker too.
    UpdatePoint();
    if (!visible || !paintbox)
        return;
    // The scales turn the gradient into a slope in pixels. The arctangent stays within a quarter
    // turn either way, so dx is not negative until the marker is reversed below.
    const extended a = std::atan(gradient * mapping.yscale / mapping.xscale);
    int dx = int(std::nearbyintl(std::cos(a) * size));
    int dy = int(std::nearbyintl(std::sin(a) * size));
    dx = dx * 4 / 3;
    dy = dy * 4 / 3;
    if (!forward) {
        dx = -dx;
        dy = -dy;
    }
    canvas::tcanvas& c = *paintbox;
    c.Pen.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clLime;
    // The anchor is the middle of the base. With size 30 and gradient 0, dx is 40 and dy 0: the
    // base runs 10 pixels to either side and the tip is 40 pixels away.
    const canvas::TPoint points[4] = {{pixelx, pixely},
                                      {pixelx + dy / 4, pixely - dx / 4},
                                      {pixelx + dx, pixely + dy},
                                      {pixelx - dy / 4, pixely + dx / 4}};
    c.Polygon(points);
}

}  // namespace graphing
