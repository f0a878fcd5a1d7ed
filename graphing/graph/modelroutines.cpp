/*
 * Draws a small picture of an axes record and supplies text, edit-tree and number helpers. The
 * text helpers ask the active settings profile at each call, so a changed reading direction shows
 * in the next text made. The powers of ten are built once and shared, while the starting values
 * are program-wide state that is reset here.
 */
#include "graphing/graph/modelroutines.h"

#include "graphing/graph/axes.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

void DrawAxesPreview(canvas::tbitmap& bitmap, const t_assen& axes) { DrawAxesPreview(bitmap.Canvas(), axes); }

void DrawAxesPreview(canvas::tcanvas& c, const t_assen& axes)
{
    using namespace canvas;
    const int width = c.Width(), height = c.Height();
    const TTextMetric tm = c.GetTextMetrics();
    const int lh = tm.tmHeight + tm.tmExternalLeading;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, width, height));
    c.Brush.Style = bsClear;
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    // The origin lies a sixth from the left and three quarters down: a 240 by 160 canvas puts it
    // at (40, 120).
    const int ox = width / 6, oy = height * 3 / 4;
    c.MoveTo(ox, 0);
    c.LineTo(ox, height);
    c.MoveTo(0, oy);
    c.LineTo(width, oy);
    c.Pen.Width = 1;

    const int upright = c.Font.Orientation;
    c.Font.Style &= ~fsItalic;
    // wx is the distance from the right edge. The unit is drawn first and widens it, so the name
    // drawn later ends up to the left of the unit.
    int wx = 5;
    if (!axes.xunit.empty()) {
        const std::string text = "  in " + axes.xunit;
        wx = c.TextWidth(text) + 5;
        c.TextOut(width - wx, oy + lh / 3, text);
    }
    if (axes.userticks) {
        if (axes.xorigin != UnsetValue || axes.xstep != UnsetValue)
            for (int i = 1; i <= 6; ++i) {
                // Six marks divide the axis into seven parts. With width 240 and ox 40 they run
                // from 68 to 211, so none falls on the origin or the edge.
                const int x = (width - ox) * i / 7 + ox;
                c.MoveTo(x, oy);
                c.LineTo(x, oy - 5);
            }
        if (axes.yorigin != UnsetValue || axes.ystep != UnsetValue)
            for (int i = 1; i <= 6; ++i) {
                const int y = i * oy / 7;
                c.MoveTo(ox, y);
                c.LineTo(ox + 5, y);
            }
    }
    int wy = 5;
    if (!axes.yunit.empty()) {
        const std::string text = "  in " + axes.yunit;
        wy = c.TextWidth(text) + 5;
        // Orientation counts tenths of a degree, so 900 makes the text run upwards; the saved
        // value is put back afterwards.
        c.Font.Orientation = 900;
        c.TextOut(ox - lh, wy - 2, text);
        c.Font.Orientation = upright;
    }
    c.Font.Style |= fsItalic;
    wx += c.TextWidth("   " + axes.xname);
    c.TextOut(width - wx, oy + lh / 3, axes.xname);
    // A one-character name without a unit is drawn unturned; other names are turned to run along
    // the axis.
    if (axes.yname.size() == 1 && axes.yunit.empty()) {
        c.TextOut(ox - lh, wy, axes.yname);
    } else if (!axes.yname.empty()) {
        wy += c.TextWidth(" " + axes.yname);
        c.Font.Orientation = 900;
        c.TextOut(ox - lh - 2, wy, axes.yname);
        c.Font.Orientation = upright;
    }
    c.Font.Style &= ~fsItalic;
}

std::unique_ptr<teditnode> BuildFractionEquals(const std::string& numerator, const std::string& denominator)
{
    auto root = std::make_unique<teditnode>();
    root->kind = EditList;
    root->text = "beg";
    teditnode* fraction = CreateChildNode(EditFraction, root.get(), "breuk");
    CreateChildNode(EditText, fraction, numerator);
    CreateChildNode(EditText, fraction, denominator);
    CreateChildNode(EditText, root.get(), " = ");
    return root;
}

bool ProfileRightToLeft() { return !ActiveProfile().left_to_right; }

std::string ReadingText(const std::string& text)
{
    if (!ProfileRightToLeft())
        return text;
    std::string reversed;
    ReverseText(text, reversed);
    return reversed;
}

std::string FunctionLabel(const std::string& name, const std::string& arguments)
{
    return ProfileRightToLeft() ? name + ")" + arguments + "(=" : name + "(" + arguments + ")=";
}

const std::array<extended, 81>& PowersOfTen()
{
    static const std::array<extended, 81> table = [] {
        std::array<extended, 81> t{};
        // Index p + 40 maps 1E-40 to 0, 1E0 to 40 and 1E40 to 80, so p must stay within -40 to 40.
        for (int p = -40; p <= 40; ++p)
            t[size_t(p + 40)] = rtl::StrToFloatDef("1E" + std::to_string(p), 0);
        return t;
    }();
    return table;
}

void ClearStartValueMemory()
{
    for (auto& t : startValueTexts)
        t.clear();
    startValues.fill(UnsetValue);
}

}  // namespace graphing
