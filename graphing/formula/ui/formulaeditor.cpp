#include "graphing/formula/ui/formulaeditor.h"
#include "platform/canvas/screenpainter.h"

#include <algorithm>

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace graphing {

using namespace canvas;

namespace {

enum { AlignNone = 0, AlignTop = 1, AlignBottom = 2 };

bool IsLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters drawn in a cell as wide as "W".
bool InWCell(unsigned char c)
{
    return c == 29 || c == 30 || c == 42 || c == 45 || c == 255;
}

int Smaller(int size, int by)
{
    return std::max(size - by, 8);
}

// The letters around position k of a text: [s, e).
std::pair<size_t, size_t> WordAround(const std::string& t, size_t k)
{
    size_t s = k, e = k;
    while (s > 0 && IsLetter(static_cast<unsigned char>(t[s - 1])))
        --s;
    while (e < t.size() && IsLetter(static_cast<unsigned char>(t[e])))
        ++e;
    return {s, e};
}

// Right to left a bracket is drawn as its mirror image.
char Mirrored(char c)
{
    switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    default: return c;
    }
}

// A run of plain characters as it reads right to left: its units (a run of letters as one
// word, any other character alone) in reverse order, brackets mirrored.
std::string RightToLeftRun(const std::string& run)
{
    std::string out;
    out.reserve(run.size());
    size_t end = run.size();
    while (end > 0) {
        size_t start = end - 1;
        if (IsLetter(static_cast<unsigned char>(run[start])))
            while (start > 0 && IsLetter(static_cast<unsigned char>(run[start - 1])))
                --start;
        for (size_t k = start; k < end; ++k)
            out.push_back(Mirrored(run[k]));
        end = start;
    }
    return out;
}

}  // namespace

Tformule::Tformule(QWidget* parent) : QWidget(parent), bitmap_(20, 25)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(20, 25);
    carettimer_.setInterval(500);
    connect(&carettimer_, &QTimer::timeout, this, [this] { ToggleCaret(); });
    formula_ = CreateFunctieFromText("", this);
    MeasureFont();
}

Tformule::~Tformule() = default;

QSize Tformule::sizeHint() const
{
    return QSize(bitmap_.Width(), bitmap_.Height());
}

void Tformule::SetFont(const tfont& f)
{
    font = f;
    widths_.clear();
    heights_.clear();
    MeasureFont();
    relayout_ = true;
    Repaint();
}

// ------------------------------------------------------------------------------- the formula
void Tformule::SetFunctie(std::unique_ptr<tfunctie> f)
{
    HideCaret();
    ForgetSelection();
    formula_ = std::move(f);
    SetOwnerFormule(*formula_->edittree, this);
    RelayoutFormula();
    Repaint();
}

void Tformule::SetFunctieWithPrefix(const tfunctie& f, const std::string& prefix)
{
    HideCaret();
    ForgetSelection();
    formula_ = CopyFunctie(f);
    teditnode* root = formula_->edittree.get();
    // An empty text node would be drawn as the empty box that asks for input.
    if (!prefix.empty())
        root->Insert(0, CreateDetachedChildNode(EditText, root, prefix));
    SetOwnerFormule(*root, this);
    RelayoutFormula();
    Repaint();
}

std::string Tformule::ShownText() const
{
    if (!formula_->edittree) return formula_->name;
    // A table reads on one line as it shows: its prefix, then the x row and the y row.
    const teditnode& root = *formula_->edittree;
    const teditnode* table = root.kind == EditTable ? &root : nullptr;
    std::string prefix;
    for (int i = 0; !table && i < root.Count(); ++i) {
        if (root.Child(i)->kind == EditTable) table = root.Child(i);
        else if (root.Child(i)->kind == EditText) prefix += root.Child(i)->text;
    }
    if (table) {
        const auto trimmed = [](const std::string& t) {
            const size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
            return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
        };
        std::string xs = trimmed(tablexname), ys = trimmed(tableyname);
        for (const auto& p : table->children)
            if (p->kind == EditTablePoint) {
                xs += " " + (p->xtext.empty() ? std::string("*") : p->xtext);
                ys += " " + (p->ytext.empty() ? std::string("*") : p->ytext);
            }
        return trimmed(trimmed(prefix) + " " + trimmed(xs) + "; " + trimmed(ys));
    }
    // The prefix's blank and the formula's own come out as the one gap they show.
    std::string text;
    for (char c : FormulaText(*formula_->edittree).value_or(formula_->name))
        if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
    return text;
}

void Tformule::ShowSubstituted(const std::string& x, const std::string& xtext, const std::string& xindex,
                               const std::string& y, const std::string& ytext, const std::string& yindex,
                               const teditnode& source)
{
    HideCaret();
    ForgetSelection();
    formula_->SubstituteNames(x, xtext, xindex, y, ytext, yindex, source);
    SetOwnerFormule(*formula_->edittree, this);
    RelayoutFormula();
    Repaint();
}

// A new tree: the selection named nodes of the old one.
void Tformule::ForgetSelection()
{
    selection_ = tselection{};
    selectionshown_ = false;
    templatetarget_ = nullptr;
    buttondown_ = false;
}

// ------------------------------------------------------------------------------- metrics
void Tformule::MeasureFont()
{
    tcanvas& c = bitmap_.Canvas();
    c.Font = font;
    lineheight = c.TextHeight("H");
    spacewidth = c.TextWidth("  ");
    vgap = lineheight / 3;
    hgap = spacewidth / 3;
}

int Tformule::LetterHeight(int size)
{
    auto it = heights_.find(size);
    if (it != heights_.end())
        return it->second;
    tcanvas& c = bitmap_.Canvas();
    c.Font = font;
    c.Font.Size = size;
    const int h = c.TextHeight("h");
    heights_[size] = h;
    return h;
}

// Letters run together as one word; "*", "-" and the Greek letters take a "W" cell; anything
// else is measured alone. Measured units are kept, since every keystroke measures the whole
// formula again.
int Tformule::MeasureText(const std::string& text, int size)
{
    auto& cache = widths_[size];
    auto width = [&](const std::string& unit) {
        auto it = cache.find(unit);
        if (it != cache.end())
            return it->second;
        tcanvas& c = bitmap_.Canvas();
        c.Font = font;
        c.Font.Size = size;
        const int w = c.TextWidth(unit);
        cache.emplace(unit, w);
        return w;
    };
    int total = 0;
    size_t i = 0;
    std::string unit;
    while (i < text.size()) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (InWCell(ch)) {
            total += width("W");
            ++i;
        } else if (IsLetter(ch)) {
            size_t j = i;
            while (j < text.size() && IsLetter(static_cast<unsigned char>(text[j])))
                ++j;
            unit.assign(text, i, j - i);
            total += width(unit);
            i = j;
        } else {
            unit.assign(1, char(ch));
            total += width(unit);
            ++i;
        }
    }
    return total;
}

int Tformule::CaretOffset(const teditnode& n, int k)
{
    const std::string& t = n.text;
    const size_t at = size_t(std::clamp(k, 0, int(t.size())));
    if (mirrored_ && at > 0 && at < t.size() && IsLetter(static_cast<unsigned char>(t[at - 1])) &&
        IsLetter(static_cast<unsigned char>(t[at]))) {
        const auto [s, e] = WordAround(t, at);
        return MeasureText(t.substr(0, e), n.fontsize) - MeasureText(t.substr(s, at - s), n.fontsize);
    }
    return MeasureText(t.substr(0, at), n.fontsize);
}

std::pair<int, int> Tformule::CharSpan(const teditnode& n, int i)
{
    const std::string& t = n.text;
    const size_t at = size_t(std::clamp(i, 0, std::max(int(t.size()) - 1, 0)));
    if (mirrored_ && at < t.size() && IsLetter(static_cast<unsigned char>(t[at]))) {
        const auto [s, e] = WordAround(t, at);
        const int end = MeasureText(t.substr(0, e), n.fontsize);
        return {end - MeasureText(t.substr(s, at + 1 - s), n.fontsize),
                end - MeasureText(t.substr(s, at - s), n.fontsize)};
    }
    return {MeasureText(t.substr(0, at), n.fontsize), MeasureText(t.substr(0, at + 1), n.fontsize)};
}

int Tformule::BracketFontSize(int height) const
{
    // A font whose pixel height is the node's height at the bitmap's 96 dots per inch.
    return std::max(1, (height * 72 + 48) / 96);
}

// ------------------------------------------------------------------------------- layout
void Tformule::ClearRects(teditnode& n)
{
    n.rect = teditrect{};
    n.owner = this;
    for (auto& c : n.children)
        ClearRects(*c);
}

void Tformule::MoveNode(teditnode& n, int dx, int dy)
{
    n.rect.left += dx;
    n.rect.right += dx;
    n.rect.top += dy;
    n.rect.bottom += dy;
    for (auto& c : n.children)
        MoveNode(*c, dx, dy);
}

void Tformule::MirrorNode(teditnode& n, int w)
{
    const int left = n.rect.left;
    n.rect.left = w - n.rect.right;
    n.rect.right = w - left;
    for (auto& c : n.children)
        MirrorNode(*c, w);
}

void Tformule::RelayoutFormula()
{
    MeasureFont();
    teditnode& root = *formula_->edittree;
    ClearRects(root);
    root.fontsize = font.Size;
    LayoutNode(root, 2, 2, AlignTop, 2);
    const int w = root.width + 8, h = root.height + 6;
    // Right to left the whole tree, root included, is mirrored in the bitmap, so that the
    // caret at either end of the formula stands where its first or last element does.
    mirrored_ = RightToLeft();
    mirroraxis_ = w;
    if (mirrored_)
        MirrorNode(root, w);
    if (bitmap_.Width() != w || bitmap_.Height() != h) {
        bitmap_.SetSize(w, h);
        if (onchangemeasures)
            onchangemeasures(*this);
    }
    // Right to left the formula grows to the left: the control keeps its right edge.
    const int right = x() + width();
    setFixedSize(w, h);
    if (mirrored_ && !isWindow() && x() + width() != right)
        move(right - w, y());
    relayout_ = false;
    needpaint_ = true;
}

void Tformule::LayoutNode(teditnode& n, int x, int y, int mode, int a)
{
    if (n.kind == EditPower)
        n.fontsize = Smaller(n.fontsize, 2);
    for (int i = 0; i < n.Count(); ++i) {
        teditnode& c = *n.Child(i);
        if (n.kind == EditLogBaseAfter || n.kind == EditLogBaseBefore || n.kind == EditIndex ||
            (n.kind == EditNthRoot && i == 0))
            c.fontsize = Smaller(n.fontsize, 3);
        else
            c.fontsize = n.fontsize;
    }
    const int rootsize = font.Size;
    teditrect& r = n.rect;
    if (n.kind == EditText) {
        n.width = n.text.empty() ? 2 * spacewidth : MeasureText(n.text, n.fontsize);
        n.height = LetterHeight(n.fontsize);
        r = {x, y - n.height, x + n.width, y};
    } else if (n.kind == EditFraction && n.Count() >= 2) {
        teditnode& num = *n.Child(0);
        teditnode& den = *n.Child(1);
        LayoutNode(den, x, y, AlignNone, 0);
        LayoutNode(num, x, y, AlignNone, 0);
        n.width = std::max(num.width, den.width) + 2 * hgap;
        n.height = num.height + den.height + vgap;
        MoveNode(den, (n.width - den.width) / 2, (y - vgap) - den.rect.top);
        MoveNode(num, (n.width - num.width) / 2, (y - 2 * vgap) - num.rect.bottom);
        r = {x, num.rect.top, x + n.width, den.rect.bottom};
    } else if (n.kind == EditTablePoint) {
        n.height = 2 * lineheight + 2 * vgap;
        n.width = std::max(MeasureText(n.xtext.empty() ? "*" : n.xtext, rootsize),
                           MeasureText(n.ytext.empty() ? "*" : n.ytext, rootsize)) +
                  2 * hgap;
        r = {x, y, x + n.width, y + n.height};
    } else {
        r = {x, y, x, y};
        if (n.kind == EditTable)
            r.right += std::max(MeasureText(tablexname, rootsize), MeasureText(tableyname, rootsize)) + 10;
        bool first = true;
        for (auto& cp : n.children) {
            teditnode& c = *cp;
            LayoutNode(c, r.right, y, AlignNone, y);
            r.right = c.rect.right;
            if (first) {
                r.top = c.rect.top;
                r.bottom = c.rect.bottom;
                first = false;
            } else {
                r.top = std::min(r.top, c.rect.top);
                r.bottom = std::max(r.bottom, c.rect.bottom);
            }
        }
        n.width = r.right - r.left;
        n.height = r.bottom - r.top;
        const int index = n.IndexInParent();
        switch (n.kind) {
        case EditSquareRoot: {
            n.height += vgap;
            const int d = 2 * spacewidth + n.height / 4;
            n.width += d + hgap;
            for (auto& c : n.children)
                MoveNode(*c, d, 0);
            r.right += d + hgap + 3;
            r.top -= vgap;
            break;
        }
        case EditNthRoot:
            if (n.Count() >= 2) {
                teditnode& ix = *n.Child(0);
                teditnode& rad = *n.Child(1);
                const int d = std::max(ix.width, rad.height) + 2 * spacewidth;
                n.width = rad.width + d + hgap;
                n.height = ix.height + rad.height;
                MoveNode(rad, x + d - rad.rect.left, y - rad.rect.bottom);
                MoveNode(ix, (d - ix.width) / 2, -rad.height);
                r = {x, y - n.height, x + n.width, y};
            }
            break;
        case EditPower:
        case EditLogBaseBefore:
            if (index > 0) {
                const teditnode& p = *n.parent->Child(index - 1);
                n.height = p.height + n.height - vgap;
                MoveNode(n, 0, (p.rect.top + vgap) - r.bottom);
                r.bottom = r.top + n.height;
            } else if (n.kind == EditLogBaseBefore && n.Count() > 0) {
                teditnode& c = *n.Child(0);
                MoveNode(c, 0, -(LetterHeight(n.fontsize) / 2));
                r.top = std::min(r.top, c.rect.top);
                n.height = r.bottom - r.top;
            }
            break;
        case EditLogBaseAfter:
        case EditIndex:
            if (index > 0) {
                for (auto& c : n.children)
                    MoveNode(*c, 0, -vgap);
                n.height -= vgap;
                r.bottom = r.top + n.height;
                MoveNode(n, 0, a - r.top);
            }
            break;
        case EditBrackets:
        case EditAbsolute: {
            tcanvas& c = bitmap_.Canvas();
            c.Font = font;
            c.Font.Size = BracketFontSize(n.height);
            const int b = c.TextWidth("(");
            n.width += 2 * b;
            r.right += 2 * b;
            for (auto& ch : n.children)
                MoveNode(*ch, b, 0);
            break;
        }
        case EditTable:
            if (n.parent && n.parent->Count() > 0 && n.parent->Child(0)->kind == EditText)
                MoveNode(*n.parent->Child(0), 0, 2 * lineheight);
            break;
        default:
            break;
        }
    }
    if (mode == AlignTop)
        MoveNode(n, 0, a - r.top);
    else if (mode == AlignBottom)
        MoveNode(n, 0, a - r.bottom);
}

int Tformule::FormulaWidth()
{
    if (relayout_)
        RelayoutFormula();
    const int w = formula_->edittree->width;
    if (shownamelabel) {
        tcanvas& c = bitmap_.Canvas();
        c.Font = font;
        return c.TextWidth(formula_->name + ":") + w + 2;
    }
    return w + 6;
}

int Tformule::FormulaHeight()
{
    if (relayout_)
        RelayoutFormula();
    return formula_->edittree->height + 6;
}

// ------------------------------------------------------------------------------- painting
teditrect Tformule::Reading(const teditrect& r) const
{
    if (!mirrored_)
        return r;
    return {mirroraxis_ - r.right, r.top, mirroraxis_ - r.left, r.bottom};
}

void Tformule::FillSpan(int u1, int top, int u2, int bottom)
{
    tcanvas& c = bitmap_.Canvas();
    if (mirrored_)
        c.FillRect(Rect(mirroraxis_ - u2, top, mirroraxis_ - u1, bottom));
    else
        c.FillRect(Rect(u1, top, u2, bottom));
}

void Tformule::MoveToR(int u, int y)
{
    bitmap_.Canvas().MoveTo(FlipX(u), y);
}

void Tformule::LineToR(int u, int y)
{
    bitmap_.Canvas().LineTo(FlipX(u), y);
}

void Tformule::SetColours(const teditnode& n)
{
    tcanvas& c = bitmap_.Canvas();
    if (n.selected) {
        c.Brush.Color = clBlack;
        c.Pen.Color = clWhite;
        c.Font.Color = clWhite;
    } else if (n.partsel && n.kind != EditText) {
        c.Brush.Color = clRed;
        c.Pen.Color = clWhite;
        c.Font.Color = clWhite;
    } else {
        c.Brush.Color = Color;
        c.Pen.Color = clBlack;
        c.Font.Color = clBlack;
    }
    c.Brush.Style = bsSolid;
}

// u is the reading coordinate where the text starts; left to right the pen advances to the
// right, right to left it runs from the right end leftwards.
void Tformule::DrawFormulaText(int u, int y, const std::string& text, int size)
{
    tcanvas& c = bitmap_.Canvas();
    const TColor colour = c.Font.Color;
    c.Font = font;
    c.Font.Size = size;
    c.Font.Color = colour;
    c.Brush.Style = bsClear;
    const int wcell = MeasureText("W", size);
    const bool rtl = mirrored_;
    int pen = rtl ? mirroraxis_ - u : u;
    // The left pixel of the next piece of width w in reading order.
    auto place = [&](int w) {
        if (rtl)
            return pen -= w;
        const int at = pen;
        pen += w;
        return at;
    };
    auto symbol = [&](char letter, int dy) {
        const int x = place(wcell);
        c.Font.Name = "Symbol";
        const std::string s(1, letter);
        const int w = c.TextWidth(s);
        c.TextOut(x + (wcell - w) / 2, y + dy, s);
        c.Font.Name = font.Name;
    };
    size_t i = 0;
    std::string unit;
    while (i < text.size()) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        switch (ch) {
        case 29:
            symbol('D', 0);
            ++i;
            continue;
        case 30: {
            // Pi in the formula's own face, on the letters' base line and at their size.
            const int x = place(wcell);
            const QString pi(QChar(0x03C0));
            c.TextOutW(x + (wcell - c.TextWidthW(pi)) / 2, y, pi);
            ++i;
            continue;
        }
        case 255:
            symbol('j', -2);
            ++i;
            continue;
        case '*': {
            const int x = place(wcell);
            const int w = c.TextWidth("*");
            c.TextOut(x + (wcell - w) / 2, y + 2, "*");
            ++i;
            continue;
        }
        case '-': {
            const int x = place(wcell);
            const int ly = y + c.TextHeight("H") / 2;
            c.Pen.Color = colour;
            c.Pen.Mode = pmCopy;
            c.MoveTo(x + 2, ly);
            c.LineTo(x + wcell - 2, ly);
            ++i;
            continue;
        }
        default:
            break;
        }
        // The characters up to the next one in a "W" cell go out together; the pen then
        // stands where the measuring rule puts it.
        size_t j = i + 1;
        while (j < text.size() && !InWCell(static_cast<unsigned char>(text[j])))
            ++j;
        unit.assign(text, i, j - i);
        const int x = place(MeasureText(unit, size));
        c.TextOut(x, y, rtl ? RightToLeftRun(unit) : unit);
        i = j;
    }
    c.Brush.Style = bsSolid;
}

void Tformule::PaintNode(teditnode& n)
{
    tcanvas& c = bitmap_.Canvas();
    const teditrect r = Reading(n.rect);
    SetColours(n);
    if (n.selected) {
        selectionshown_ = true;
        FillSpan(r.left, r.top, r.right, r.bottom);
    }
    if (n.kind == EditText) {
        if (n.partsel && n.selto > n.selfrom)
            selectionshown_ = true;
        if (n.text.empty()) {
            c.Brush.Color = (n.selected || n.partsel) ? Color : clBlack;
            const int side = 2 * hgap;
            const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
            FillSpan(cx - side / 2, cy - side / 2, cx - side / 2 + side, cy - side / 2 + side);
            return;
        }
        const int y = r.bottom - LetterHeight(n.fontsize);
        if (mirrored_ && n.partsel && !n.selected && n.selto > n.selfrom && n.selfrom >= 0) {
            // Right to left a selection may cut a word, whose letters stay in their order: the
            // text is drawn whole, and again in white within the boxes of the selected letters.
            c.Font.Color = clBlack;
            DrawFormulaText(r.left, y, n.text, n.fontsize);
            const int to = std::min(int(n.text.size()), int(n.selto));
            std::vector<std::pair<int, int>> spans;
            for (int i = n.selfrom; i < to; ++i)
                spans.push_back(CharSpan(n, i));
            std::sort(spans.begin(), spans.end());
            std::vector<std::pair<int, int>> boxes;
            for (const auto& sp : spans)
                if (!boxes.empty() && sp.first <= boxes.back().second)
                    boxes.back().second = std::max(boxes.back().second, sp.second);
                else
                    boxes.push_back(sp);
            for (const auto& [u0, u1] : boxes) {
                c.Brush.Color = clBlack;
                c.Brush.Style = bsSolid;
                FillSpan(r.left + u0, r.top, r.left + u1, r.bottom);
                c.SetClipRect(Rect(mirroraxis_ - (r.left + u1), r.top, mirroraxis_ - (r.left + u0), r.bottom));
                c.Font.Color = clWhite;
                DrawFormulaText(r.left, y, n.text, n.fontsize);
                c.ResetClip();
            }
        } else if (n.partsel && !n.selected && n.selfrom >= 0 && n.selto >= n.selfrom) {
            const size_t from = std::min(size_t(n.selfrom), n.text.size());
            const size_t to = std::min(size_t(n.selto), n.text.size());
            const std::string before = n.text.substr(0, from);
            const std::string mid = n.text.substr(from, to - from);
            const std::string after = n.text.substr(to);
            int u = r.left;
            c.Font.Color = clBlack;
            DrawFormulaText(u, y, before, n.fontsize);
            u += MeasureText(before, n.fontsize);
            const int wm = MeasureText(mid, n.fontsize);
            c.Brush.Color = clBlack;
            c.Brush.Style = bsSolid;
            FillSpan(u, r.top, u + wm, r.bottom);
            c.Font.Color = clWhite;
            DrawFormulaText(u, y, mid, n.fontsize);
            u += wm;
            c.Font.Color = clBlack;
            DrawFormulaText(u, y, after, n.fontsize);
        } else {
            DrawFormulaText(r.left, y, n.text, n.fontsize);
        }
        return;
    }
    for (auto& ch : n.children) {
        PaintNode(*ch);
        SetColours(n);
    }
    SetColours(n);
    if (n.partsel && !n.selected && n.Count() > 0) {
        selectionshown_ = true;
        const teditrect f = Reading(n.Child(0)->rect);
        FillSpan(r.left, r.top, f.left, r.bottom);
        if (n.kind != EditSquareRoot)
            FillSpan(f.right, r.top, r.right, r.bottom);
    }
    c.Pen.Mode = pmCopy;
    c.Pen.Width = 1;
    switch (n.kind) {
    case EditSquareRoot:
        if (n.Count() > 0) {
            const int h0 = n.Child(0)->height;
            const int d = 2 * spacewidth + n.height / 4;
            MoveToR(r.left, r.bottom - h0);
            LineToR(r.left + spacewidth, r.bottom - h0);
            LineToR(r.left + d / 2, r.bottom);
            LineToR(r.left + d, r.top);
            LineToR(r.right - hgap, r.top);
            LineToR(r.right - hgap, r.bottom - h0 + 2);
        }
        break;
    case EditNthRoot:
        if (n.Count() >= 2) {
            const int w1 = n.Child(1)->width, h1 = n.Child(1)->height;
            MoveToR(r.left, r.bottom - h1);
            LineToR(r.left + spacewidth, r.bottom - h1);
            LineToR((r.left + r.right - w1) / 2, r.bottom);
            LineToR(r.right - w1 - hgap, r.top);
            LineToR(r.right - hgap, r.top);
            LineToR(r.right - hgap, r.top + 2 * hgap);
        }
        break;
    case EditFraction:
        if (n.Count() >= 2) {
            const int t = n.Child(1)->rect.top - vgap / 2;
            MoveToR(r.left + hgap, t);
            LineToR(r.right - hgap, t);
        }
        break;
    case EditBrackets:
    case EditAbsolute: {
        const TColor colour = c.Font.Color;
        c.Font = font;
        c.Font.Size = BracketFontSize(n.height);
        c.Font.Color = colour;
        c.Brush.Style = bsClear;
        // A sign whose reading box starts at u; right to left it is drawn as its mirror image.
        auto sign = [&](int u, char s) {
            const std::string ltr(1, s);
            const int w = c.TextWidth(ltr);
            if (mirrored_)
                c.TextOut(mirroraxis_ - u - w, r.top, std::string(1, Mirrored(s)));
            else
                c.TextOut(u, r.top, ltr);
        };
        const char open = n.kind == EditBrackets ? '(' : '|';
        const char close = n.kind == EditBrackets ? ')' : '|';
        sign(r.left, open);
        sign(r.right - c.TextWidth(std::string(1, close)), close);
        c.Brush.Style = bsSolid;
        break;
    }
    case EditTable: {
        // Right to left the captions stand at the right edge, aligned to it.
        const int mid = (r.top + r.bottom) / 2;
        MoveToR(r.left, mid);
        LineToR(r.right, mid);
        DrawFormulaText(r.left, r.top, tablexname, font.Size);
        DrawFormulaText(r.left, r.bottom - lineheight, tableyname, font.Size);
        break;
    }
    case EditTablePoint: {
        MoveToR(r.left, r.top);
        LineToR(r.left, r.bottom);
        const std::string xt = n.xtext.empty() ? "*" : n.xtext;
        const std::string yt = n.ytext.empty() ? "*" : n.ytext;
        const int cx = (r.left + r.right) / 2;
        DrawFormulaText(cx - MeasureText(xt, font.Size) / 2, r.top, xt, font.Size);
        DrawFormulaText(cx - MeasureText(yt, font.Size) / 2, r.bottom - lineheight, yt, font.Size);
        break;
    }
    default:
        break;
    }
}

void Tformule::PaintTree()
{
    tcanvas& c = bitmap_.Canvas();
    c.Pen = tpen{};
    PaintNode(*formula_->edittree);
}

// Paints the tree moved right by shift pixels; right to left the picture is the mirror image,
// so the tree is moved to end shift pixels before the bitmap's right edge.
void Tformule::PaintTreeAt(int shift)
{
    teditnode& root = *formula_->edittree;
    const int axis = mirroraxis_;
    int dx = shift;
    if (mirrored_) {
        mirroraxis_ = bitmap_.Width() - shift;
        dx = mirroraxis_ - axis;
    }
    MoveNode(root, dx, 0);
    PaintTree();
    MoveNode(root, -dx, 0);
    mirroraxis_ = axis;
}

void Tformule::PaintBitmap()
{
    if (relayout_)
        RelayoutFormula();
    selectionshown_ = false;
    if (Oncorrect)
        Oncorrect(*this);
    else
        correct = true;
    tcanvas& c = bitmap_.Canvas();
    const int w = bitmap_.Width(), h = bitmap_.Height();
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color;
    c.FillRect(Rect(0, 0, w, h));
    const TColor lefttop = correct ? (border ? bordercolor : Color) : clRed;
    const TColor rightbottom = correct ? clGray : clRed;
    c.Brush.Color = lefttop;
    c.FillRect(Rect(0, 0, 1, h));
    c.FillRect(Rect(0, 0, w, 1));
    c.Brush.Color = rightbottom;
    c.FillRect(Rect(w - 1, 0, w, h));
    c.FillRect(Rect(0, h - 1, w, h));
    PaintTree();
    needpaint_ = false;
}

void Tformule::PaintControl()
{
    PaintBitmap();
    caretshown_ = false;
    if (OnPaint)
        OnPaint(*this);
}

// Edits paint the bitmap at once, so that what the next key sees (the selection shown, the
// layout) is what the pupil sees.
void Tformule::Repaint()
{
    PaintControl();
    KeepCaretInView();
    update();
}

void Tformule::paintEvent(QPaintEvent*)
{
    if (needpaint_ || relayout_)
        PaintControl();
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, bitmap_.Image());
}

// ------------------------------------------------------------------------------- the caret
void Tformule::ToggleCaret()
{
    if (!kanchange)
        return;
    if (needpaint_ || relayout_) {
        // A change is still to be painted: the caret comes with the next tick.
        return;
    }
    if (!selectionshown_) {
        const teditnode* n = CaretNode();
        if (!n)
            return;
        tcanvas& c = bitmap_.Canvas();
        c.Pen.Color = clBlue;
        c.Pen.Mode = pmNotXor;
        c.Pen.Width = 1;
        // In reading coordinates: right to left the start side of a node is its right edge.
        const teditrect r = Reading(n->rect);
        const auto [u, top] = CaretLine(*n);
        MoveToR(u, r.bottom - 2);
        LineToR(u, top);
        MoveToR(r.left, r.bottom);
        LineToR(r.right, r.bottom);
        c.Pen.Mode = pmCopy;
    }
    caretshown_ = !caretshown_;
    update();
}

std::pair<int, int> Tformule::CaretLine(const teditnode& n)
{
    // In reading coordinates: right to left the start side of a node is its right edge.
    const teditrect r = Reading(n.rect);
    if (n.kind == EditText)
        return {r.left + CaretOffset(n, n.caretindex), r.bottom - n.height};
    return {n.caretatstart ? r.left : r.right, r.top};
}

// A formula wider than the room its owner gives it slides leftwards inside that room, so that the
// caret stays in view while the pupil types, deletes or moves along a long formula; the part that
// slid past the formula's own place is hidden, so that a label beside it stays readable. It slides
// back as far as the formula's length allows, and a formula that fits stands where its owner put it.
void Tformule::KeepCaretInView()
{
    QWidget* room = parentWidget();
    if (!room || isWindow() || mirrored_ || !formula_)
        return;
    if (x() != slidx_)
        slide_ = 0;  // placed anew by its owner: that place is its home
    const int home = x() + slide_;
    const int margin = 4;
    const int right = room->width() - margin;
    const int overflow = std::max(0, home + width() - right);
    int slide = std::min(slide_, overflow);
    if (overflow > 0 && kanchange && !selectionshown_)
        if (const teditnode* n = CaretNode()) {
            const int u = CaretLine(*n).first;
            if (u - slide > right - home - 2)
                slide = u - (right - home - 2);
            else if (u - slide < margin)
                slide = u - margin;
            slide = std::clamp(slide, 0, overflow);
        }
    if (slide != slide_)
        move(home - slide, y());
    if (slide > 0)
        setMask(QRegion(slide, 0, width() - slide, height()));
    else if (slide_ > 0 || !mask().isEmpty())
        clearMask();
    slide_ = slide;
    slidx_ = x();
}

void Tformule::HideCaret()
{
    if (caretshown_)
        ToggleCaret();
    caretshown_ = false;
}

void Tformule::ShowFreshCaret()
{
    if (!kanchange)
        return;
    HideCaret();
    if (selectionshown_) {
        ClearSelectionState();
        needpaint_ = true;
    }
    selection_ = tselection{};
    teditnode& root = *formula_->edittree;
    root.current = nullptr;
    root.caretatstart = true;
    if (needpaint_ || relayout_)
        PaintControl();
    KeepCaretInView();
    ToggleCaret();
    carettimer_.start();  // a full interval before the first blink, also when already running
}

void Tformule::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    carettimer_.start();
}

void Tformule::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    carettimer_.stop();
    HideCaret();
}

bool Tformule::event(QEvent* e)
{
    // A new reading direction lays the formula out again, mirrored or not.
    if (e->type() == QEvent::LayoutDirectionChange && formula_) {
        relayout_ = true;
        Repaint();
    }
    // The editor's own Ctrl keys go to the formula before any shortcut of the window.
    if (e->type() == QEvent::ShortcutOverride && kanchange) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & Qt::ControlModifier) {
            switch (k->key()) {
            case Qt::Key_9: case Qt::Key_ParenLeft: case Qt::Key_B: case Qt::Key_P: case Qt::Key_S:
            case Qt::Key_Z: case Qt::Key_Backslash: case Qt::Key_Bar:
                e->accept();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::event(e);
}

// ------------------------------------------------------------------------------- list pictures
void Tformule::DrawFormulaAt(TColor labelcolour, int familyindex)
{
    if (relayout_)
        RelayoutFormula();
    teditnode& root = *formula_->edittree;
    tcanvas& c = bitmap_.Canvas();
    c.Font = font;
    if (!shownamelabel) {
        bitmap_.SetSize(root.width + 6, root.height + 6);
        c.Brush.Style = bsSolid;
        c.Brush.Color = Color;
        c.FillRect(Rect(0, 0, bitmap_.Width(), bitmap_.Height()));
        PaintTreeAt(0);
        relayout_ = true;
        return;
    }
    std::string label = formula_->name;
    if (familyindex >= 0) {
        label.push_back('_');
        label.append(std::to_string(familyindex + 1));
    }
    label += ": ";
    const int lw = c.TextWidth(label) + 2;
    bitmap_.SetSize(root.width + lw, root.height);
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color;
    c.FillRect(Rect(0, 0, bitmap_.Width(), bitmap_.Height()));
    PaintTreeAt(lw);
    // Right to left the picture is mirrored: the label stands at the right edge and reads from
    // there leftwards, as the formula does.
    const int w = bitmap_.Width();
    c.Brush.Color = clWhite;
    c.FillRect(mirrored_ ? Rect(w - lw, 0, w, bitmap_.Height()) : Rect(0, 0, lw, bitmap_.Height()));
    c.Font = font;
    c.Font.Color = labelcolour;
    if (mirrored_) {
        const int axis = mirroraxis_;
        mirroraxis_ = w;
        DrawFormulaText(2, 2, label, font.Size);
        mirroraxis_ = axis;
    } else {
        c.Brush.Style = bsClear;
        c.TextOut(2, 2, label);
    }
    c.Brush.Style = bsSolid;
    relayout_ = true;
}

}  // namespace graphing
