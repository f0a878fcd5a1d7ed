/*
 * Holds the shared fonts and bitmaps of the charts and the drawing helpers built on a canvas: text
 * with inline markup, clipped lines, frames, titles, messages and a random population picture. The
 * fonts and bitmaps are made at the first request and live on, so what one caller leaves on a
 * shared bitmap the next one finds. Several helpers put back the font or colours they change,
 * while others leave pen or brush settings behind, so a caller should set what it depends on.
 */
#include "stats/draw/drawing.h"

#include <algorithm>
#include <string_view>

#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"

namespace stats {

using namespace canvas;

namespace {

tfont MakeFont(const char* name, int size)
{
    tfont f;
    f.Name = name;
    f.Size = size;
    f.Color = clBlack;
    return f;
}

}  // namespace

const tfont& TitleFont()
{
    static const tfont f = MakeFont("Arial", 18);
    return f;
}

const tfont& ChartFont()
{
    static const tfont f = MakeFont("Arial", 8);
    return f;
}

const tfont& SymbolFont()
{
    static const tfont f = MakeFont("Symbol", 12);
    return f;
}

// One bitmap serves all callers and starts at 10 x 10. Its size and canvas settings carry over
// from one use to the next.
tbitmap& MeasureBitmap()
{
    static tbitmap b(10, 10);
    return b;
}

tbitmap& ChartBitmap()
{
    static tbitmap b(10, 10);
    return b;
}

// One table of the colours: the program's group colours.
TColor SeriesPalette(int k) { return TColor(GroupColour(k)); }

namespace {

// The symbol-font letter of a Greek command, 0 for a name that is not one. The older markup
// knows the first six only.
char GreekLetter(std::string_view name, bool older)
{
    // The order matters: the older markup searches only the front of the table, so a new name
    // belongs at the end.
    static constexpr struct {
        std::string_view name;
        char letter;
    } letters[] = {{"mu", 'm'},  {"sigma", 's'}, {"alfa", 'a'}, {"pi", 'p'},  {"gamma", 'c'},
                   {"teta", 'q'}, {"beta", 'b'},  {"som", 'S'},  {"rho", 'r'}, {"eps", 'e'}};
    const size_t known = older ? 6 : std::size(letters);
    for (size_t k = 0; k < known; ++k)
        if (letters[k].name == name) return letters[k].letter;
    // The caller uses this 0 as "false" to go on to the next command name.
    return 0;
}

void Line(tcanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

// Walks the text byte by byte, with outx as the running x position; on return it is where further
// text can follow. In "{\sup 2}" the command raises the line, the blank and the 2 are drawn there,
// and the "}" lowers it again.
void DrawSymbolText(int x, int y, tcanvas& c, int& outx, const std::string& text)
{
    const int h = c.TextHeight("h");
    // Measured once, before any size change, so that the shift at "}" cancels the one made by the
    // command exactly.
    const int h2 = h / 2, h3 = h / 3;
    const int w = c.TextWidth("w");
    // The older markup: a name ends at a blank only, and the bar is drawn with the pen as it is.
    const bool older = Edition().oldsymboltext;
    enum { normal, superscript, subscript } mode = normal;
    outx = x;
    int yy = y;
    const size_t n = text.size();
    size_t i = 0;
    // Draws one byte in the current font and returns its width; moving outx is left to the caller.
    auto drawChar = [&](unsigned char ch, int px, int py) {
        const std::string s(1, char(ch));
        c.TextOut(px, py, s);
        return c.TextWidth(s);
    };
    while (i < n) {
        const unsigned char ch = text[i];
        if (ch == '{' && i + 1 < n && text[i + 1] == '\\') {
            size_t end = i + 2;
            while (end < n && text[end] != ' ' && (older || text[end] != '}')) ++end;
            const std::string_view name(text.data() + i + 2, end - (i + 2));
            i = end;  // the blank or "}" after the name is read as text
            if (name == "sup") {
                yy -= h3;
                mode = superscript;
                // Undone by the "}" that ends the mode, together with the shift of yy.
                c.Font.Size -= 1;
            } else if (name == "sub") {
                yy += h3;
                mode = subscript;
                c.Font.Size -= 1;
            } else if (const char g = GreekLetter(name, older)) {
                // The whole font is swapped, so the letter takes the size and colour of SymbolFont
                // and not those of the text around it.
                const tfont saved = c.Font;
                c.Font = SymbolFont();
                outx += drawChar(g, outx, yy - 4);
                c.Font = saved;
            } else if (name == "bar") {
                while (i < n && text[i] == ' ') ++i;
                // The bar needs a character to stand over; when the text ends after the name,
                // nothing is drawn.
                if (i < n) {
                    const unsigned char b = text[i];
                    const int bw = drawChar(b, outx, yy);
                    if (!older) c.Pen.Width = 2;
                    Line(c, outx - 1, yy, outx + bw + 1, yy);
                    if (!older) c.Pen.Width = 1;
                    outx += bw;
                    ++i;
                }
            }
            continue;
        }
        if (ch == '{' && i + 1 < n && text[i + 1] == '{') {
            // A symbol group: up to and including the third "}" after it.
            size_t end = i + 2;
            int closes = 0;
            // A group with fewer than three closing braces runs to the end of the text.
            while (end < n && closes < 3) {
                if (text[end] == '}') ++closes;
                ++end;
            }
            const std::string_view group(text.data() + i, end - i);
            unsigned char sym = '{';
            // The number is looked for anywhere in the group, and the first match in this order
            // wins. Without a match a plain "{" is drawn in the symbol font.
            if (group.find("172") != std::string_view::npos)
                sym = 172;
            else if (group.find("174") != std::string_view::npos)
                sym = 174;
            else if (group.find("214") != std::string_view::npos)
                sym = 214;
            // Only the name changes here, so the symbol keeps the size of the text, smaller inside
            // a superscript or subscript.
            const std::string savedName = c.Font.Name;
            c.Font.Name = "SYMBOL";
            outx += drawChar(sym, outx, yy);
            c.Font.Name = savedName;
            i = end;
            continue;
        }
        if (ch == '{' && i + 1 < n && static_cast<unsigned char>(text[i + 1]) == 132) {
            // The p gets a small roof: outx still marks its left side while the lines are drawn,
            // and moves on afterwards. A "}" that follows is handled by the switch below.
            const int pw = drawChar('p', outx, yy);
            c.MoveTo(outx, yy + 2);
            c.LineTo(outx + pw / 2, yy);
            c.LineTo(outx + pw, yy + 2);
            outx += pw;
            i += 2;
            continue;
        }
        switch (ch) {
            case '{':
                outx += drawChar('{', outx, yy);
                break;
            case '}':
                // Outside both modes a "}" only disappears, as after a Greek letter in "{\mu}".
                if (mode == superscript) {
                    yy += h3;
                    c.Font.Size += 1;
                } else if (mode == subscript) {
                    yy -= h3;
                    c.Font.Size += 1;
                }
                mode = normal;
                break;
            // An arrow to the left: two strokes from the tip at outx, then a shaft two w's long.
            case 128:
                Line(c, outx, yy + h2, outx + 5, yy);
                Line(c, outx, yy + h2, outx + 5, yy + 2 * h2);
                Line(c, outx, yy + h2, outx + 2 * w, yy + h2);
                outx += 2 * w + 2;
                break;
            case 129:
                // The arrow to the right has its tip at the far end, so outx moves there first and
                // the strokes run back from it.
                outx += 2 * w;
                Line(c, outx, yy + h2, outx - 5, yy);
                Line(c, outx, yy + h2, outx - 5, yy + 2 * h2);
                Line(c, outx, yy + h2, outx - 2 * w, yy + h2);
                outx += 2;
                break;
            case 130:
                c.MoveTo(outx, yy + 3);
                c.LineTo(outx + w / 2, yy + 2 * h2);
                c.LineTo(outx + w, yy - 1);
                c.LineTo(outx + 2 * w, yy - 1);
                // The root sign's roof reaches 2 * w but outx moves only w, so the next character
                // stands under the roof.
                outx += w;
                break;
            case 131:
                // Leaves outx alone, so the line lies above the character that follows.
                Line(c, outx, yy - 1, outx + w, yy - 1);
                break;
            case 174:
                Line(c, outx - 1, yy + 2, outx + w, yy + 2);
                break;
            default:
                // Moves on at least 4 pixels, so very narrow characters do not run together.
                outx += std::max(4, drawChar(ch, outx, yy));
                break;
        }
        ++i;
    }
}

void DrawPanelRect(const canvas::TRect& r, tcanvas& c)
{
    const TColor saved = c.Pen.Color;
    c.Pen.Width = 1;
    // The brush colour tells the background: on white the frame is wholly black, otherwise the
    // left, top and right sides are in the shadow colour and only the bottom is black.
    const bool white = c.Brush.Color == clWhite;
    c.Pen.Color = white ? clBlack : clBtnShadow;
    c.MoveTo(r.Left, r.Bottom);
    c.LineTo(r.Left, r.Top);
    c.LineTo(r.Right, r.Top);
    c.LineTo(r.Right, r.Bottom);
    c.Pen.Color = clBlack;
    c.MoveTo(r.Left, r.Bottom);
    c.LineTo(r.Right + 1, r.Bottom);
    // Only the colour is put back; the pen width stays 1.
    c.Pen.Color = saved;
}

void DrawClippedLine(int x1, int y1, int x2, int y2, tcanvas& c, int top, int bottom)
{
    // A line wholly outside the band draws nothing and leaves the pen position where it was.
    if (const std::optional<canvas::TSegment> l = ClippedLine(x1, y1, x2, y2, top, bottom)) {
        c.MoveTo(l->from.X, l->from.Y);
        c.LineTo(l->to.X, l->to.Y);
    }
}

std::optional<canvas::TSegment> ClippedLine(int x1, int y1, int x2, int y2, int top, int bottom)
{
    // Both limits belong to the band, so a line lying exactly on top or bottom is kept.
    if (y1 < top && y2 < top) return std::nullopt;
    if (y1 > bottom && y2 > bottom) return std::nullopt;
    // From here y1 is the upper end, so each limit needs testing against one end only. The result
    // therefore runs downwards, whichever way the line was given.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // 64-bit products keep far-off points from overflowing. dy is zero only for a horizontal line,
    // which at this point lies within the band and reaches neither division. Example: (0, 0) to
    // (100, 50) with limits 10 and 40 becomes (20, 10) to (80, 40).
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    int ax = x1, ay = y1, bx = x2, by = y2;
    if (y1 < top) {
        ax = int(x1 + dx * (int64_t(top) - y1) / dy);
        ay = top;
    }
    if (y2 > bottom) {
        bx = int(x1 + dx * (int64_t(bottom) - y1) / dy);
        by = bottom;
    }
    return canvas::TSegment{{ax, ay}, {bx, by}};
}

void DrawRectangleOutline(int x1, int y1, int x2, int y2, tcanvas& c)
{
    // The first corner is repeated to close the outline; a polyline leaves the inside unfilled.
    const TPoint points[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    c.Polyline(points);
}

void DrawTextOnBitmap(tbitmap& bitmap, const std::string& title, int& height)
{
    // Set before the early return, so an empty title reports that it takes no room.
    height = 0;
    if (title.empty()) return;
    tcanvas& c = bitmap.Canvas();
    const tfont saved = c.Font;
    c.Font = TitleFont();
    height = c.TextHeight(title);
    c.TextOut((bitmap.Width() - c.TextWidth(title)) / 2, 0, title);
    c.Font = saved;
}

void ShowMessageOnBitmap(tpaintbox& box, tbitmap& bitmap, const std::string& message)
{
    bitmap.SetSize(box.Width(), box.Height());
    tcanvas& c = bitmap.Canvas();
    const TColor brush = c.Brush.Color;
    const TColor colour = c.Font.Color;
    const int size = c.Font.Size;
    const int style = c.Font.Style;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, bitmap.Width(), bitmap.Height()));
    c.Font.Color = clRed;
    c.Font.Size = 17;
    c.Font.SetBold(true);
    // Measured after size and bold are set, as the width depends on both.
    c.TextOut((box.Width() - c.TextWidth(message)) / 2, box.Height() / 3, message);
    c.Font.Size = size;
    c.Font.Color = colour;
    c.Brush.Color = brush;
    c.Font.Style = style;
    // Shows the message at once; the bitmap keeps it as well.
    box.DrawPicture(0, 0, bitmap.Image());
}

void DrawProportionPopulation(int topMargin, const std::string& title, tbitmap& bitmap, extended p,
                              const tpaintbox& box, TColor otherColour, TColor shareColour, TColor frameColour,
                              bool round)
{
    const int W = box.Width(), H = box.Height();
    bitmap.SetSize(W, H);
    tcanvas& c = bitmap.Canvas();
    // A margin of 0 stands for a tenth of the height.
    int t = topMargin != 0 ? topMargin : H / 10;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, W, H));

    const tfont saved = c.Font;
    c.Font.Style = fsBold;
    c.Font.Color = clBlue;
    c.Font.Size = 11;
    c.TextOut(W - 10 - c.TextWidth(title), 10, title);
    // Runs before the font is put back, so the height is that of the bold title and the frame
    // starts below it.
    if (!title.empty()) t = std::max(t, c.TextHeight("H") + 15);
    c.Font = saved;

    c.Pen.Width = 5;
    c.Pen.Color = frameColour;
    const TPoint frame[] = {{W / 20, 9 * H / 10}, {W / 20, t}, {19 * W / 20, t}, {19 * W / 20, 9 * H / 10},
                            {W / 20, 9 * H / 10}};
    c.Polyline(frame);

    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    for (int k = 0; k < 1000; ++k) {
        // The limits keep each mark off the thick frame: for W = 200 the sides are at 10 and 190
        // and the range is 19 to 186.
        const int x = rtl::RandomRange(W / 20 + 9, 19 * W / 20 - 4);
        const int y = rtl::RandomRange(t + 9, 9 * H / 10 - 4);
        // Each mark draws its own lot, so p = 0.3 gives about 300 of the 1000 in the share colour,
        // not exactly that many.
        c.Brush.Color = rtl::Random() <= p ? shareColour : otherColour;
        if (round)
            c.Ellipse(x - 4, y - 4, x + 4, y + 4);
        else
            c.Rectangle(x - 3, y - 3, x + 3, y + 3);
    }
}

void DrawProportionPopulation(tbitmap& bitmap, const tpaintbox& box, TColor otherColour, extended proportion,
                              TColor shareColour, TColor frameColour)
{
    DrawProportionPopulation(0, "", bitmap, proportion, box, otherColour, shareColour, frameColour, true);
    tcanvas& c = bitmap.Canvas();
    // Leaves the canvas ready for further drawing in black; the brush keeps the colour of the last
    // mark.
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}

std::string FitTextToWidth(const std::string& text, const tcanvas& c, int width)
{
    if (c.TextWidth(text) <= width) return text;
    std::string s = text;
    while (!s.empty() && c.TextWidth(s) > width) s.pop_back();
    // One more character goes to make room for the dots. With letters 6 wide, dots 3 and a width
    // of 30, "Variable" is cut to "Varia", then "Vari", and comes out as "Vari.".
    if (!s.empty()) s.pop_back();
    // Bounded, in case a dot measures nothing in some font.
    for (int k = 0; k < std::max(width, 0) && c.TextWidth(s + ".") < width; ++k) s += '.';
    return s;
}

tschijf::tschijf(const std::string& n, int first, int second, int third) : name(n), counts{first, second, third} {}

// Takes pointers, not copies, so the tschijf objects must outlive the tprijs.
tprijs::tprijs(const tschijf* main, int32_t pay, const tschijf* second, const tschijf* third)
    : symbols{main, second, third}, payout(pay)
{
}

}  // namespace stats
