// Pictures of the editing actions, drawn in code so that a tool bar looks the same on every
// desktop, with or without an icon theme.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

#include "platform/richtext/ui/richtextui.h"

namespace richtext::ui {

namespace {

// Draws small 16 by 16 icons with QPainter and hands them to the editor's actions. Each picture is
// a function in one table, keyed by action name and built from shared helpers for text lines,
// letters, sheets, grids and arrows. ActionPicture looks the name up, runs the function on a fresh
// transparent image and returns an icon, or a null one for an unknown name. UsePictures does this
// for the actions of an EditorActions. The helpers share the painter and leave their pen and brush
// set, so a drawing has to set its own after calling one.
const QColor Ink(0x30, 0x30, 0x30);
const QColor Blue(0x1F, 0x5F, 0xB0);
const QColor Paper(Qt::white);

using Draw = std::function<void(QPainter&)>;

// Replaces the whole pen, so it also ends an earlier Qt::NoPen. Flat caps stop a line exactly at
// its end points, and mitre joins keep the corners of boxes sharp at this size.
void Pen(QPainter& p, const QColor& c, double w = 1.0)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// Text lines across the picture, as paragraphs are drawn in the alignment pictures.
void Lines(QPainter& p, const std::vector<std::pair<double, double>>& spans, double top = 2.5, double step = 3)
{
    // Leaves the Ink pen of width 1 on the painter, so a caller wanting another pen sets it after
    // this call.
    Pen(p, Ink);
    // A line of width 1 centred on a half coordinate fills one pixel row: 2.5 covers 2 to 3. With
    // the defaults, five spans land on 2.5, 5.5, 8.5, 11.5 and 14.5; a sixth, at 17.5, would fall
    // outside the picture.
    double y = top;
    for (const auto& [x0, x1] : spans) {
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        y += step;
    }
}

// Centres the text in r. The default box is 14 high, which keeps the two bottom rows free for an
// underline; other callers pass a box that makes room for their own marks.
void Letter(QPainter& p, const QString& text, bool bold, bool italic, const QRectF& r = QRectF(0, 0, 16, 14),
            const QColor& c = Ink)
{
    QFont f("DejaVu Sans");
    // A size in pixels, unlike one in points, does not change with the screen's resolution, so the
    // letter keeps its proportion to the 16 pixel picture.
    f.setPixelSize(12);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void Sheet(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    // Size of the turned-down corner at the top right. For the rectangle of "New", x from 2.5 to
    // 13.5 and y from 0.5 to 15.5, the cut runs from (9.5, 0.5) to (13.5, 4.5) and the crease
    // meets at (9.5, 4.5).
    const double fold = 4;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    Pen(p, Ink);
    p.setBrush(Paper);
    p.drawPath(path);
    // Also leaves the painter without a brush, so shapes drawn after a sheet stay unfilled unless
    // the caller sets one.
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}}));
}

void Magnifier(QPainter& p, const QPointF& c, double r)
{
    Pen(p, Ink, 1.5);
    p.setBrush(QColor(0xD8, 0xE8, 0xF8));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    // 0.7 is about the sine and cosine of 45 degrees, so the handle starts on the rim at the lower
    // right. For "Find", centre 6.5 and radius 4.5, it runs from 9.65 to 13.65 on both axes.
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 0.7 + 4, r * 0.7 + 4));
}

// Three rows by two columns. It takes a complete QPen because the borderless picture needs a
// dotted style, which Pen() cannot give.
void Grid(QPainter& p, const QPen& pen)
{
    p.setPen(pen);
    // Without a fill, colour painted beforehand, such as the heading row of "InsertTable", stays
    // visible.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
    p.drawLine(QPointF(1.5, 10), QPointF(14.5, 10));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
}

// A curved arrow to the left (undo) or, mirrored, to the right (redo).
void Turn(QPainter& p, bool right)
{
    if (right) {
        // Together the two calls map x to 16 - x, so the arrow's tip at x = 1 lands at 15. The
        // move must come before the flip, or the drawing would end up left of the picture. The
        // transform stays on the painter and would mirror later drawing too.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    // The arc begins inside the triangle drawn below, so shaft and head join without a gap.
    arc.moveTo(4, 7);
    arc.cubicTo(7, 3, 13, 4, 13, 9);
    arc.cubicTo(13, 12, 11, 13, 9, 13);
    p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF({{1, 3}, {7, 4.5}, {2.5, 9.5}}));
}

void ColourBar(QPainter& p, const QColor& c)
{
    // Without this the bar would get an outline in whatever pen the letter before it left behind.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(1, 12.5, 14, 3));
}

const std::map<QString, Draw>& Drawings()
{
    // Built on the first call and kept for the rest of the run. Keys are case-sensitive and carry
    // no "act" prefix. Within a drawing, later shapes cover earlier ones, so the order of the
    // calls matters.
    static const std::map<QString, Draw> drawings = {
        {"New", [](QPainter& p) { Sheet(p, QRectF(2.5, 0.5, 11, 15)); }},
        {"Open",
         [](QPainter& p) {
             Pen(p, Ink);
             p.setBrush(QColor(0xF0, 0xC8, 0x50));
             p.drawPolygon(QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {0.5, 13.5}}));
             p.setBrush(QColor(0xF8, 0xDC, 0x80));
             // The front flap is painted over the back and shares its bottom edge, from 0.5 to
             // 13.5, which makes the folder look open.
             p.drawPolygon(QPolygonF({{3, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}));
         }},
        {"Save",
         [](QPainter& p) {
             Pen(p, Ink);
             p.setBrush(Blue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(QColor(0xC0, 0xC0, 0xC0));
             p.drawRect(QRectF(3.5, 9.5, 9, 5));
         }},
        {"PrintPreview",
         [](QPainter& p) {
             Sheet(p, QRectF(1.5, 0.5, 10, 13));
             Magnifier(p, QPointF(9, 9), 3.5);
         }},
        {"QuickPrint",
         [](QPainter& p) {
             Pen(p, Ink);
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(QColor(0xA0, 0xA0, 0xA8));
             p.drawRect(QRectF(1.5, 6.5, 13, 6));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 10.5, 7, 4));
         }},
        {"Find", [](QPainter& p) { Magnifier(p, QPointF(6.5, 6.5), 4.5); }},
        {"Cut",
         [](QPainter& p) {
             Pen(p, Ink, 1.3);
             p.drawLine(QPointF(4, 1), QPointF(10.5, 10));
             p.drawLine(QPointF(12, 1), QPointF(5.5, 10));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
             p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
             p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
         }},
        {"Copy",
         [](QPainter& p) {
             Sheet(p, QRectF(1.5, 0.5, 9, 11));
             // The second sheet is filled with Paper and therefore hides the part of the first
             // that it overlaps.
             Sheet(p, QRectF(5.5, 4.5, 9, 11));
         }},
        {"Paste",
         [](QPainter& p) {
             Pen(p, Ink);
             p.setBrush(QColor(0xC8, 0x96, 0x50));
             p.drawRect(QRectF(1.5, 2.5, 10, 12));
             p.setBrush(QColor(0xA0, 0xA0, 0xA0));
             p.drawRect(QRectF(4.5, 1.5, 4, 2));
             Sheet(p, QRectF(6.5, 6.5, 8, 9));
         }},
        {"Undo", [](QPainter& p) { Turn(p, false); }},
        {"Redo", [](QPainter& p) { Turn(p, true); }},
        {"InsertPicture",
         [](QPainter& p) {
             Pen(p, Ink);
             p.setBrush(QColor(0xC8, 0xE4, 0xF8));
             p.drawRect(QRectF(0.5, 2.5, 15, 11));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x40, 0x90, 0x40));
             // The base at y = 13 meets the inner edge of the frame, whose bottom line is centred
             // on 13.5 and one pixel wide.
             p.drawPolygon(QPolygonF({{1, 13}, {6, 6}, {9, 10}, {11, 8}, {15, 13}}));
             p.setBrush(QColor(0xF0, 0xC0, 0x20));
             p.drawEllipse(QPointF(12, 5.5), 1.8, 1.8);
         }},
        {"Background",
         [](QPainter& p) {
             Pen(p, Ink);
             p.setBrush(QColor(0xB8, 0xD8, 0xB0));
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             Lines(p, {{4, 12}, {4, 12}, {4, 10}}, 5.5, 3);
         }},
        {"InsertTable",
         [](QPainter& p) {
             // Painted before the grid so that the lines stay on top; 2.5 to 6.5 is exactly the
             // grid's first row.
             p.fillRect(QRectF(1.5, 2.5, 13, 4), QColor(0xC8, 0xDC, 0xF0));
             Grid(p, QPen(Ink, 1));
         }},
        {"BorderAll", [](QPainter& p) { Grid(p, QPen(Ink, 1.6)); }},
        {"BorderNone", [](QPainter& p) { Grid(p, QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine)); }},
        {"ParaBackColor",
         [](QPainter& p) {
             p.fillRect(QRectF(1, 4, 14, 8), QColor(0xF8, 0xE0, 0x60));
             // Lines fall at 2.5, 6, 9.5 and 13, so the colour band from 4 to 12 lies behind the
             // middle two.
             Lines(p, {{2, 14}, {2, 14}, {2, 14}, {2, 9}}, 2.5, 3.5);
         }},
        {"AlignLeft", [](QPainter& p) { Lines(p, {{1, 15}, {1, 10}, {1, 15}, {1, 8}, {1, 13}}); }},
        {"AlignCenter", [](QPainter& p) { Lines(p, {{1, 15}, {4, 12}, {1, 15}, {5, 11}, {3, 13}}); }},
        {"AlignRight", [](QPainter& p) { Lines(p, {{1, 15}, {6, 15}, {1, 15}, {8, 15}, {3, 15}}); }},
        {"Justify", [](QPainter& p) { Lines(p, {{1, 15}, {1, 15}, {1, 15}, {1, 15}, {1, 9}}); }},
        {"Bullets",
         [](QPainter& p) {
             Lines(p, {{6, 15}, {6, 15}, {6, 15}}, 3.5, 4.5);
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             // The same heights as the text lines, which start at 3.5 and step by 4.5; change both
             // together.
             for (double y : {3.5, 8.0, 12.5})
                 p.drawEllipse(QPointF(2.5, y), 1.5, 1.5);
         }},
        {"Numbering",
         [](QPainter& p) {
             Lines(p, {{7, 15}, {7, 15}, {7, 15}}, 3.5, 4.5);
             QFont f("DejaVu Sans");
             f.setPixelSize(5);
             p.setFont(f);
             p.setPen(Ink);
             // Each box is 6 high and starts at 0.5 + 4.5 * i, so its middle is at 3.5, 8 and
             // 12.5, level with the text lines.
             for (int i = 0; i < 3; ++i)
                 p.drawText(QRectF(0, 0.5 + 4.5 * i, 6, 6), Qt::AlignCenter, QString::number(i + 1));
         }},
        {"DecreaseIndent",
         [](QPainter& p) {
             // The three middle lines start at x = 8 and leave the left side free for the arrow,
             // which ends at 6.
             Lines(p, {{1, 15}, {8, 15}, {8, 15}, {8, 15}, {1, 15}});
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawPolygon(QPolygonF({{6, 5}, {6, 11}, {1.5, 8}}));
         }},
        {"IncreaseIndent",
         [](QPainter& p) {
             Lines(p, {{1, 15}, {8, 15}, {8, 15}, {8, 15}, {1, 15}});
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawPolygon(QPolygonF({{1.5, 5}, {1.5, 11}, {6, 8}}));
         }},
        {"Bold", [](QPainter& p) { Letter(p, "B", true, false, QRectF(0, 0, 16, 16)); }},
        {"Italic", [](QPainter& p) { Letter(p, "I", false, true, QRectF(0, 0, 16, 16)); }},
        {"Underline",
         [](QPainter& p) {
             Letter(p, "U", false, false);
             Pen(p, Ink);
             p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
         }},
        {"StrikeOut",
         [](QPainter& p) {
             Letter(p, "S", false, false, QRectF(0, 0, 16, 16));
             Pen(p, QColor(0xC0, 0x20, 0x20));
             p.drawLine(QPointF(2, 8.5), QPointF(14, 8.5));
         }},
        {"Overline",
         [](QPainter& p) {
             // The box is moved down by two pixels to clear the line above the letter.
             Letter(p, "O", false, false, QRectF(0, 2, 16, 14));
             Pen(p, Ink);
             p.drawLine(QPointF(3, 1.5), QPointF(13, 1.5));
         }},
        {"GrowFontOnePoint",
         [](QPainter& p) {
             // A box only 11 wide pushes the letter to the left, leaving the upper right corner
             // for the sign.
             Letter(p, "A", false, false, QRectF(0, 2, 11, 14));
             Pen(p, Blue, 1.5);
             p.drawLine(QPointF(10, 4), QPointF(16, 4));
             p.drawLine(QPointF(13, 1), QPointF(13, 7));
         }},
        {"ShrinkFontOnePoint",
         [](QPainter& p) {
             Letter(p, "A", false, false, QRectF(0, 2, 11, 14));
             Pen(p, Blue, 1.5);
             p.drawLine(QPointF(10, 4), QPointF(16, 4));
         }},
        {"TextColor",
         [](QPainter& p) {
             Letter(p, "A", true, false, QRectF(0, 0, 16, 12));
             ColourBar(p, QColor(0xD0, 0x20, 0x20));
         }},
        {"TextBackColor",
         [](QPainter& p) {
             p.fillRect(QRectF(1, 1, 14, 11), QColor(0xF8, 0xE8, 0x40));
             Letter(p, "A", true, false, QRectF(0, 0, 16, 12));
             ColourBar(p, QColor(0xF0, 0xD0, 0x00));
         }},
        {"InsertHyperlink",
         [](QPainter& p) {
             p.setPen(QPen(Blue, 1.8));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(1, 5.5, 8, 5), 2.5, 2.5);
             // The two links overlap between x = 7 and 9, which makes them read as a chain.
             p.drawRoundedRect(QRectF(7, 5.5, 8, 5), 2.5, 2.5);
         }},
        {"InsertHLine",
         [](QPainter& p) {
             Lines(p, {{1, 15}}, 3.5);
             // Has to follow Lines, which sets its own thin pen; the next call to Lines makes it
             // thin again.
             Pen(p, Ink, 2);
             p.drawLine(QPointF(1, 8), QPointF(15, 8));
             Lines(p, {{1, 15}}, 12.5);
         }},
    };
    return drawings;
}

}  // namespace

QIcon ActionPicture(const QString& name)
{
    const auto& drawings = Drawings();
    // The prefix is optional: "actBold" and "Bold" both find the key "Bold". A bare "act" becomes
    // an empty key, which is not in the table and gives a null icon.
    auto it = drawings.find(name.startsWith("act") ? name.mid(3) : name);
    if (it == drawings.end())
        return QIcon();
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before anything is blended onto
    // it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    it->second(p);
    // Finishes painting before the image is read for the pixmap.
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

// Matches actions by object name, so the names must be set before this call. Pictures are drawn
// anew on each call.
void EditorActions::UsePictures()
{
    for (QAction* a : all_) {
        const QIcon picture = ActionPicture(a->objectName());
        // An action without a drawing keeps the icon it already has instead of having it cleared.
        if (!picture.isNull())
            a->setIcon(picture);
    }
}

}  // namespace richtext::ui
