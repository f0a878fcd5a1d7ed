// The document, its style sheet, controls, tables with their cell properties, and the walk over
// items that the programs use to find their answer controls and tables.
#include "platform/richtext/richtext.h"

#include <QAbstractTextDocumentLayout>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextOption>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "platform/codec/codec.h"
#include "platform/jpeg/jpeg.h"
#include "platform/richtext/linebreaking.h"
#include "platform/richtext/native.h"
#include "platform/richtext/tablecells.h"
#include "platform/stream/stream.h"

namespace richtext {

// The two conversions are opposite directions of one codec, so model text that goes through one
// can come back through the other. No encoding decision is made here.
QString FromModel(std::string_view cp1252) { return codec::ToQString(cp1252); }
std::string ToModel(const QString& s) { return codec::FromQString(s); }

// ---------------------------------------------------------------- style sheet
namespace {
// The position of a style in its list is the style number that TextStyleFormat and ParaStyleFormat
// look up: text 0 is "Normal text", 1 is "Heading", 5 is "Jump 2"; paragraph 0 is "Left", 1
// "Center", 2 "Right". An entry put in the middle would give every later number another look, so
// new ones belong at the end.
StyleSheet MakeDefaultStyles()
{
    StyleSheet s;
    auto text = [&](const char* name, QColor color, bool bold, bool underline, double size) {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(size);
        f.setForeground(color);
        // Weight and underline are set just where they are wanted. A plain style then has no such
        // property at all, which is different from a format that says "not bold", both in format
        // comparisons and in what CharText prints.
        if (bold)
            f.setFontWeight(QFont::Bold);
        if (underline)
            f.setFontUnderline(true);
        s.text.push_back({QString::fromLatin1(name), f});
    };
    text("Normal text", Qt::black, false, false, 10);
    text("Heading", QColor(0, 0, 255), true, false, 10);
    text("Subheading", QColor(0, 0, 128), true, false, 10);
    text("Keywords", QColor(128, 0, 0), false, true, 10);
    text("Jump 1", QColor(0, 128, 0), false, true, 10);
    text("Jump 2", QColor(0, 128, 0), false, true, 10);
    auto para = [&](const char* name, Qt::Alignment a) {
        QTextBlockFormat f;
        f.setAlignment(a);
        s.para.push_back({QString::fromLatin1(name), f});
    };
    para("Left", Qt::AlignLeft);
    para("Center", Qt::AlignHCenter);
    para("Right", Qt::AlignRight);
    return s;
}
}  // namespace

// Made once: every new document takes a copy (the formats are shared until one is changed).
StyleSheet StyleSheet::Default()
{
    // A local static is built on the first call, and the language guarantees that threads calling
    // at the same time wait for that one construction. The return is by value, so a document can
    // change its sheet without touching this one.
    static const StyleSheet sheet = MakeDefaultStyles();
    return sheet;
}

// ---------------------------------------------------------------- controls
namespace {
// Guards the two maps below. Their accessors hand out bare references, so a caller takes this lock
// first and holds it while it uses the map. It is not recursive: a function that holds it must not
// call another one that takes it, such as CellPropertyDefault.
std::mutex registryMutex;
// The map lives inside a function so that it exists at the first use, even when a class is
// registered during the static initialisation of another source file.
std::map<QString, ControlKind>& ControlClasses()
{
    static std::map<QString, ControlKind> m;
    return m;
}
std::map<QString, QVariant>& CellDefaults()
{
    static std::map<QString, QVariant> m;
    return m;
}
// The hook is empty until SetCellIndentHook gives one, so those who call it test it first and take
// an indent of 0 without it.
CellIndentHook& IndentHook()
{
    static CellIndentHook h;
    return h;
}
}  // namespace

// Registering a name a second time replaces its kind; no error is reported.
void RegisterControlClass(const QString& className, ControlKind kind)
{
    std::lock_guard<std::mutex> l(registryMutex);
    ControlClasses()[className] = kind;
}

// On an unknown name the result is false and kind keeps whatever the caller had in it, so the
// caller can preset a fallback.
bool ControlClassKind(const QString& className, ControlKind& kind)
{
    std::lock_guard<std::mutex> l(registryMutex);
    auto it = ControlClasses().find(className);
    if (it == ControlClasses().end())
        return false;
    kind = it->second;
    return true;
}

// Empties the control classes alone; defaults registered with RegisterCellProperty stay.
void UnregisterAllControlClasses()
{
    std::lock_guard<std::mutex> l(registryMutex);
    ControlClasses().clear();
}

// A value equal to its default is removed instead of stored. With a default of 5, setting 7 adds
// an entry and setting 5 afterwards takes it out again, so the control compares equal to one where
// the property was never touched.
void ControlData::SetExtra(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    if (value == defaultValue)
        extra.remove(name);
    else
        extra.insert(name, value);
}

// The fallback has to be the same default that SetExtra was given. SetExtra drops values equal to
// that default, and another fallback here would read them back as something else.
QVariant ControlData::Extra(const QString& name, const QVariant& fallback) const
{
    return extra.value(name, fallback);
}

// A field added to ControlData has to be added here as well, or two controls that differ in it
// count as equal. Because extra holds no default values, a control set to a default explicitly
// still matches one left alone.
bool ControlData::operator==(const ControlData& o) const
{
    return className == o.className && kind == o.kind && width == o.width && height == o.height &&
           align == o.align && vshift == o.vshift && shiftInPixels == o.shiftInPixels &&
           text == o.text && hint == o.hint && items == o.items && itemIndex == o.itemIndex &&
           checked == o.checked && minimum == o.minimum && maximum == o.maximum &&
           position == o.position && fontName == o.fontName && fontSize == o.fontSize &&
           bold == o.bold && italic == o.italic && underline == o.underline &&
           strikeOut == o.strikeOut && fontColor == o.fontColor && color == o.color &&
           transparent == o.transparent && enabled == o.enabled && textAlign == o.textAlign &&
           sound == o.sound && glyph == o.glyph && extra == o.extra;
}

// ---------------------------------------------------------------- tables
namespace {
// Several of our styles end up as Qt's solid line through the default case, so the mapping can't
// be turned back. That is why the table format also stores our own style number for GetTableLook
// to read.
QTextFrameFormat::BorderStyle QtStyle(BorderStyle s)
{
    switch (s) {
    case BorderStyle::Raised: return QTextFrameFormat::BorderStyle_Outset;
    case BorderStyle::Lowered: return QTextFrameFormat::BorderStyle_Inset;
    case BorderStyle::None: return QTextFrameFormat::BorderStyle_None;
    default: return QTextFrameFormat::BorderStyle_Solid;
    }
}

// The default stands in for a missing property only. A property that is present but holds an
// invalid colour comes back as that invalid colour.
QColor PropColor(const QTextFormat& f, int id, QColor def)
{
    QVariant v = f.property(id);
    return v.isValid() ? v.value<QColor>() : def;
}
}  // namespace

namespace {
// A background of a colour and a picture: the picture as a texture brush (Qt tiles it from the
// corner of the table or cell) that carries the colour, transparent for none.
void PutBackground(QTextFormat& f, const QColor& color, const QString& picture, const QTextDocument* doc, int pictureProp)
{
    // Pictures can be looked up in a richtext Document only. For a plain QTextDocument, or for a
    // name the document doesn't hold, p stays null and the background falls back to the colour.
    const auto* d = qobject_cast<const Document*>(doc);
    const Picture* p = d && !picture.isEmpty() ? d->FindPicture(picture) : nullptr;
    // The name is stored whether or not the picture was found. SetCellColor and MakeTableFormat
    // read it back from here, which is how a change of colour keeps the picture.
    if (picture.isEmpty())
        f.clearProperty(pictureProp);
    else
        f.setProperty(pictureProp, picture);
    if (p && !p->image.isNull()) {
        // A texture brush paints the picture, so its colour member is free to remember the
        // background colour. Transparent marks "no colour", and BackgroundColor turns that back
        // into an invalid QColor.
        QBrush b(p->image);
        b.setColor(color.isValid() ? color : QColor(Qt::transparent));
        f.setBackground(b);
    } else if (color.isValid()) {
        f.setBackground(color);
    } else {
        f.clearBackground();
    }
}

// The counterpart of PutBackground: an invalid colour means none. A picture put without a colour
// has a texture brush of alpha 0 and gives none here, so the result can be handed to PutBackground
// again without adding a colour.
QColor BackgroundColor(const QTextFormat& f)
{
    if (!f.hasProperty(QTextFormat::BackgroundBrush))
        return QColor();
    QBrush b = f.background();
    if (b.style() == Qt::NoBrush || (b.style() == Qt::TexturePattern && b.color().alpha() == 0))
        return QColor();
    return b.color();
}
}  // namespace

// Reads the look back from a table, mostly from the properties that MakeTableFormat stores. A
// field added to TableLook needs its line in both functions, or SetTableLook loses it on the way
// through.
TableLook GetTableLook(const QTextTable* t)
{
    TableLook l;
    QTextTableFormat f = t->format();
    l.border = f.border();
    l.borderColor = PropColor(f, prop::TableBorderColor, Qt::black);
    // A missing integer property reads as 0, so a table without this property gets the border
    // style whose value is 0. The same goes for the cell border style, the options and the
    // paragraph style below.
    l.borderStyle = BorderStyle(f.intProperty(prop::TableBorderStyle));
    // The presence test is needed because a missing width would read as 0, the same as a stored
    // width of 0. Missing means 1 here.
    l.cellBorder = f.hasProperty(prop::CellBorderWidth) ? f.doubleProperty(prop::CellBorderWidth) : 1;
    l.cellBorderColor = PropColor(f, prop::CellBorderColor, Qt::black);
    l.cellBorderStyle = BorderStyle(f.intProperty(prop::CellBorderStyle));
    // A table that was not formatted by MakeTableFormat has no spacing property of ours; then Qt's
    // own cell spacing counts.
    l.spacing = f.hasProperty(prop::TableSpacing) ? f.doubleProperty(prop::TableSpacing) : f.cellSpacing();
    l.padding = f.cellPadding();
    l.headerRows = f.headerRowCount();
    l.background = BackgroundColor(f);
    l.options = f.intProperty(prop::TableOptions);
    l.width = f.width();
    // The vertical bits are cut off, and a table with no horizontal alignment is reported as left
    // aligned, so callers can rely on a horizontal flag being set.
    l.alignment = f.alignment() & Qt::AlignHorizontal_Mask;
    if (!l.alignment)
        l.alignment = Qt::AlignLeft;
    l.paraStyle = f.intProperty(prop::TableParaStyle);
    return l;
}

namespace {
// The format comes in by value and the look is written over it, so what the look doesn't cover,
// such as column width constraints and the table hint, survives when the caller passes the table's
// present format. A call with an empty format starts from nothing.
QTextTableFormat MakeTableFormat(QTextTableFormat f, const TableLook& l, const QTextDocument* doc)
{
    f.setBorder(l.border);
    f.setBorderBrush(l.borderColor);
    f.setBorderStyle(QtStyle(l.borderStyle));
    // These stored values, not Qt's border settings above, are what GetTableLook reads. Qt's style
    // alone could not tell apart the styles that QtStyle draws as solid.
    f.setProperty(prop::TableBorderColor, l.borderColor);
    f.setProperty(prop::TableBorderStyle, int(l.borderStyle));
    f.setProperty(prop::CellBorderWidth, l.cellBorder);
    f.setProperty(prop::CellBorderColor, l.cellBorderColor);
    f.setProperty(prop::CellBorderStyle, int(l.cellBorderStyle));
    f.setProperty(prop::TableSpacing, l.spacing);
    // Sides per cell need Qt's collapsed borders, which know no spacing.
    f.setBorderCollapse(l.spacing <= 0);
    f.setCellSpacing(l.spacing);
    f.setCellPadding(l.padding);
    f.setHeaderRowCount(l.headerRows);
    // TableLook has no field for the picture, so its name is taken from the incoming format and
    // put again together with the new colour. Setting the colour alone would replace the texture
    // brush and hide the picture.
    PutBackground(f, l.background, f.stringProperty(prop::TableBackPicture), doc, prop::TableBackPicture);
    if (l.options)
        f.setProperty(prop::TableOptions, l.options);
    else
        f.clearProperty(prop::TableOptions);
    // A variable length means that no width was asked for, and the property is removed so that Qt
    // sizes the table by its contents and column constraints.
    if (l.width.type() != QTextLength::VariableLength)
        f.setWidth(l.width);
    else
        f.clearProperty(QTextFormat::FrameWidth);
    f.setAlignment(l.alignment);
    // The paragraph style's left indent places the table (a style the sheet lacks places nothing).
    if (l.paraStyle > 0) {
        // Paragraph style 0 doesn't reach this branch, so it counts as no style for a table. For
        // the others the size check keeps a number from beyond the sheet from indexing past its
        // end; the indent is then 0.
        double indent = 0;
        if (auto* d = qobject_cast<const Document*>(doc); d && size_t(l.paraStyle) < d->Styles().para.size())
            indent = d->Styles().para[size_t(l.paraStyle)].format.leftMargin();
        f.setProperty(prop::TableParaStyle, l.paraStyle);
        f.setLeftMargin(indent);
    } else if (f.hasProperty(prop::TableParaStyle)) {
        // The margin is put back to 0 just when a paragraph style had set it before. A left margin
        // on a table that never had such a style is left as it was.
        f.clearProperty(prop::TableParaStyle);
        f.setLeftMargin(0);
    }
    return f;
}

}  // namespace

// The effective Qt format of a cell from its stored properties and the table's look.
QTextTableCellFormat EffectiveCellFormat(QTextTableCellFormat f, const TableLook& l)
{
    // The borders and paddings are worked out afresh from the stored cell properties and the look,
    // not from the values already in the format. Running this on its own result with the same look
    // and hook therefore changes nothing: an indent is not added twice. RefreshTable and
    // tcellformats depend on that. A cell without the sides property has all four borders.
    int sides = f.hasProperty(prop::CellSides) ? f.intProperty(prop::CellSides) : AllSides;
    QBrush brush(l.cellBorderColor);
    // A side without a border is expressed as width 0, either because its bit is missing or
    // because the style is None.
    auto side = [&](int bit) { return (sides & bit) && l.cellBorderStyle != BorderStyle::None ? l.cellBorder : 0.0; };
    f.setLeftBorder(side(SideLeft));
    f.setTopBorder(side(SideTop));
    f.setRightBorder(side(SideRight));
    f.setBottomBorder(side(SideBottom));
    f.setBorderBrush(brush);
    // For None the widths are already 0, so nothing shows; the style passed on is Color, which
    // QtStyle turns into a solid line.
    f.setBorderStyle(QtStyle(l.cellBorderStyle == BorderStyle::None ? BorderStyle::Color : l.cellBorderStyle));
    // A cell's own light and shadow colours give raised and lowered borders their relief.
    QColor light = PropColor(f, prop::CellLightColor, QColor());
    QColor shadow = PropColor(f, prop::CellShadowColor, QColor());
    if ((light.isValid() || shadow.isValid()) &&
        (l.cellBorderStyle == BorderStyle::Raised || l.cellBorderStyle == BorderStyle::Lowered)) {
        // When only one of the two colours is given, the other is derived from the table's cell
        // border colour, lighter or darker by Qt's factor of 150 percent.
        if (!light.isValid())
            light = l.cellBorderColor.lighter(150);
        if (!shadow.isValid())
            shadow = l.cellBorderColor.darker(150);
        // A raised cell has its light on the left and top and its shadow on the right and bottom;
        // a lowered one has them swapped. The style is made solid because the relief now comes
        // from the four brushes.
        const bool raised = l.cellBorderStyle == BorderStyle::Raised;
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setLeftBorderBrush(raised ? light : shadow);
        f.setTopBorderBrush(raised ? light : shadow);
        f.setRightBorderBrush(raised ? shadow : light);
        f.setBottomBorderBrush(raised ? shadow : light);
    }
    // A flag of its own says that the cell has its own padding, so an own padding of 0 can be told
    // from no own padding, which takes the table's.
    double pad = f.boolProperty(prop::CellOwnPadding) ? f.doubleProperty(prop::CellPadding) : l.padding;
    int indent = 0;
    if (IndentHook())
        indent = IndentHook()(f.property(prop::CellExtras).toMap());
    // The hook's indent goes on the left side alone. With a padding of 2 and an indent of 10 the
    // left padding is 12 and the other three stay 2.
    f.setLeftPadding(pad + indent);
    f.setTopPadding(pad);
    f.setRightPadding(pad);
    f.setBottomPadding(pad);
    return f;
}

// Starts from an empty format, so the result carries no column widths, hint or background picture.
QTextTableFormat TableFormatFor(const TableLook& look, const QTextDocument* doc)
{
    return MakeTableFormat(QTextTableFormat(), look, doc);
}

// Formats the cells of one table in bulk: Set for the cells with stored properties, then Rest for
// those not yet done. The look and the grid size are read once here, so the table's format, rows
// and columns must stay as they are while the object is in use. There is one flag for each grid
// position, row after row.
tcellformats::tcellformats(QTextTable* t)
    : t_(t), look_(GetTableLook(t)), done_(size_t(t->rows()) * size_t(t->columns()), 0)
{
}

void tcellformats::Set(QTextTableCell& cell, const QTextTableCellFormat& stored)
{
    const QTextTableCellFormat e = EffectiveCellFormat(stored, look_);
    // Setting a cell format is a change to the document, so it is left out when the cell already
    // has this format.
    if (e != cell.format())
        cell.setFormat(e);
    // In a table of 3 columns the cell at row 2, column 1 has index 2 * 3 + 1 = 7. A merged cell
    // marks the position of its top left corner; Rest recognises the positions it covers by other
    // means.
    done_[size_t(cell.row()) * size_t(t_->columns()) + size_t(cell.column())] = 1;
}

// Brings the cells that Set did not handle to their effective format. Called before Set it would
// handle them all once from the formats they have at that moment, and Set would then do part of
// the work again.
void tcellformats::Rest()
{
    const int cols = t_->columns();
    for (int r = 0; r < t_->rows(); ++r)
        for (int c = 0; c < cols; ++c) {
            if (done_[size_t(r) * size_t(cols) + size_t(c)])
                continue;
            QTextTableCell cell = t_->cellAt(r, c);
            // For a position covered by a merged cell Qt returns the merged cell itself, whose row
            // or column is another one. Such positions are skipped, so the cell is dealt with
            // once, at its origin.
            if (!cell.isValid() || cell.row() != r || cell.column() != c)
                continue;
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            // The last input and its result are remembered, because neighbouring untouched cells
            // tend to share one format. A run of equal cells costs one calculation, and a cell
            // that differs replaces the remembered pair.
            if (!plainKnown_ || f != plainFrom_) {
                plainFrom_ = f;
                plain_ = EffectiveCellFormat(f, look_);
                plainKnown_ = true;
            }
            if (plain_ != f)
                cell.setFormat(plain_);
        }
}

void SetTableLook(QTextTable* t, const TableLook& look)
{
    // The table's present format is the base, so column widths, hint and picture are kept. The new
    // format has to be set before RefreshTable, which reads the look back from the table to work
    // out borders and paddings of the cells.
    t->setFormat(MakeTableFormat(t->format(), look, t->document()));
    RefreshTable(t);
}

QString TableBackPicture(const QTextTable* t) { return t->format().stringProperty(prop::TableBackPicture); }

// Changes the picture and keeps the colour, which is read out of the present brush first. An empty
// name takes the picture away and leaves the plain colour, or no background if there was none.
void SetTableBackPicture(QTextTable* t, const QString& pictureName)
{
    QTextTableFormat f = t->format();
    PutBackground(f, BackgroundColor(f), pictureName, t->document(), prop::TableBackPicture);
    t->setFormat(f);
}

QString CellBackPicture(const QTextTableCell& cell) { return cell.format().stringProperty(prop::CellBackPicture); }

void SetCellBackPicture(QTextTable* t, int row, int col, const QString& pictureName)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    // The background is no input to EffectiveCellFormat, so the format can be set directly without
    // working out borders and paddings again. SetCellColor does the same.
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    PutBackground(f, BackgroundColor(f), pictureName, t->document(), prop::CellBackPicture);
    cell.setFormat(f);
}

// Gives a width for every column, in the units of the constraints. Columns with a fixed constraint
// keep it; all others, percentages included, count as free and get equal shares of what is left.
std::vector<double> ColumnWidths(const QTextTable* t)
{
    const int cols = t->columns();
    const QList<QTextLength> constraints = t->format().columnWidthConstraints();
    std::vector<double> widths(size_t(cols), 0);
    double fixed = 0;
    int free = 0;
    for (int c = 0; c < cols; ++c) {
        if (c < constraints.size() && constraints[c].type() == QTextLength::FixedLength) {
            widths[size_t(c)] = constraints[c].rawValue();
            fixed += widths[size_t(c)];
        } else {
            ++free;
        }
    }
    const QTextLength width = t->format().width();
    const double tableWidth = width.type() == QTextLength::FixedLength ? width.rawValue() : 0;
    // A fixed table width of 600 with one of three columns fixed at 200 leaves (600 - 200) / 2 =
    // 200 for each free column. If the table has no fixed width, or the fixed columns already fill
    // it, four columns get 624 / 4 = 156 each, and twenty get the minimum of 40, as 31.2 is too
    // little. The inner maximum keeps the division from meeting 0 columns.
    const double share = free > 0 && tableWidth > fixed ? (tableWidth - fixed) / free : std::max(40.0, 624.0 / std::max(1, cols));
    for (int c = 0; c < cols; ++c)
        if (!(c < constraints.size() && constraints[c].type() == QTextLength::FixedLength))
            widths[size_t(c)] = share;
    return widths;
}

QString TableHint(const QTextTable* t) { return t->format().stringProperty(prop::TableHint); }

void SetTableHint(QTextTable* t, const QString& hint)
{
    QTextTableFormat f = t->format();
    // An empty hint is stored as no property, so tables without a hint have equal formats however
    // they came to have none.
    if (hint.isEmpty())
        f.clearProperty(prop::TableHint);
    else
        f.setProperty(prop::TableHint, hint);
    t->setFormat(f);
}

// If the cell at 0,0 spans two columns, asking for 0,1 returns that same cell with column 0, and
// the answer is false. A position outside the table gives an invalid cell and false as well.
bool IsCellOrigin(const QTextTable* t, int row, int col)
{
    QTextTableCell c = t->cellAt(row, col);
    return c.isValid() && c.row() == row && c.column() == col;
}

// Row by row and left to right, with a merged cell listed once at its top left corner. The cells
// are collected beforehand, so a caller can set formats while it goes through the list.
std::vector<QTextTableCell> CellsInReadingOrder(const QTextTable* t)
{
    std::vector<QTextTableCell> out;
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c)
            if (IsCellOrigin(t, r, c))
                out.push_back(t->cellAt(r, c));
    return out;
}

// Register the default before cells are given the property. SetCellProperty stores nothing for a
// value equal to the default, so a default that is changed later also changes what such cells
// report.
void RegisterCellProperty(const QString& name, const QVariant& defaultValue)
{
    std::lock_guard<std::mutex> l(registryMutex);
    CellDefaults()[name] = defaultValue;
}

// A name that was never registered gives an invalid QVariant, which callers can tell from any
// registered value that is valid.
QVariant CellPropertyDefault(const QString& name)
{
    std::lock_guard<std::mutex> l(registryMutex);
    auto it = CellDefaults().find(name);
    return it == CellDefaults().end() ? QVariant() : it->second;
}

QVariantMap CellExtras(const QTextTableCell& cell)
{
    return cell.format().property(prop::CellExtras).toMap();
}

// A property that is not stored in the cell reads as its registered default; the cell's map holds
// just the deviations.
QVariant CellProperty(const QTextTableCell& cell, const QString& name)
{
    QVariantMap m = CellExtras(cell);
    auto it = m.find(name);
    return it == m.end() ? CellPropertyDefault(name) : it.value();
}

namespace {
// For changes to properties that EffectiveCellFormat reads: sides, padding, border colours and
// extras. Setting the format directly after such a change would leave the old borders and paddings
// standing. The look is read from the table on every call, so for many cells at once tcellformats
// does less work.
void SetCellFormatKeepingLook(QTextTable* t, QTextTableCell& cell, QTextTableCellFormat f)
{
    cell.setFormat(EffectiveCellFormat(f, GetTableLook(t)));
}
}  // namespace

void SetCellProperty(QTextTable* t, int row, int col, const QString& name, const QVariant& value)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    QVariantMap m = f.property(prop::CellExtras).toMap();
    // An invalid value and the registered default both mean "back to the default" and remove the
    // entry.
    if (value == CellPropertyDefault(name) || !value.isValid())
        m.remove(name);
    else
        m.insert(name, value);
    // An empty map is dropped altogether, so a cell whose last property was removed has the same
    // format as one that never had any.
    if (m.isEmpty())
        f.clearProperty(prop::CellExtras);
    else
        f.setProperty(prop::CellExtras, m);
    // The extras are the input of the indent hook, so a changed property can change the left
    // padding.
    SetCellFormatKeepingLook(t, cell, f);
}

// Tables that already exist keep the left padding they were given. They take the new hook into
// account when RefreshTable runs or a cell setter works out their format again.
void SetCellIndentHook(CellIndentHook hook) { IndentHook() = std::move(hook); }

int CellIndent(const QTextTableCell& cell)
{
    // Asks the hook again instead of reading the cell's left padding, which is the sum of padding
    // and indent.
    return IndentHook() ? IndentHook()(CellExtras(cell)) : 0;
}

QString CellHint(const QTextTableCell& cell) { return cell.format().stringProperty(prop::CellHint); }

void SetCellHint(QTextTable* t, int row, int col, const QString& hint)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    if (hint.isEmpty())
        f.clearProperty(prop::CellHint);
    else
        f.setProperty(prop::CellHint, hint);
    // Borders and paddings don't depend on the hint, so the format is set without working out the
    // look.
    cell.setFormat(f);
}

int CellSides(const QTextTableCell& cell)
{
    QTextFormat f = cell.format();
    // A missing property means all sides, while a stored 0 means none. Bits outside the four sides
    // are masked off.
    return f.hasProperty(prop::CellSides) ? f.intProperty(prop::CellSides) & AllSides : AllSides;
}

void SetCellSides(QTextTable* t, int row, int col, int sides)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // All four sides are stored as no property, which is how CellSides and EffectiveCellFormat
    // read a cell without one.
    if ((sides & AllSides) == AllSides)
        f.clearProperty(prop::CellSides);
    else
        f.setProperty(prop::CellSides, sides & AllSides);
    SetCellFormatKeepingLook(t, cell, f);
}

QColor CellColor(const QTextTableCell& cell) { return BackgroundColor(cell.format()); }

void SetCellColor(QTextTable* t, int row, int col, const QColor& c)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // The name of the picture is read from the format and put again, so a new colour keeps the
    // picture. An invalid colour takes the colour away and leaves the picture.
    PutBackground(f, c, f.stringProperty(prop::CellBackPicture), t->document(), prop::CellBackPicture);
    cell.setFormat(f);
}

void SetCellPadding(QTextTable* t, int row, int col, double padding)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // The flag has to go with the value: without it EffectiveCellFormat ignores the number and
    // uses the table's padding.
    f.setProperty(prop::CellOwnPadding, true);
    f.setProperty(prop::CellPadding, padding);
    SetCellFormatKeepingLook(t, cell, f);
}

QColor CellLightColor(const QTextTableCell& cell) { return PropColor(cell.format(), prop::CellLightColor, QColor()); }
QColor CellShadowColor(const QTextTableCell& cell) { return PropColor(cell.format(), prop::CellShadowColor, QColor()); }

void SetCellBorderColors(QTextTable* t, int row, int col, const QColor& light, const QColor& shadow)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // An invalid colour removes the stored one. The two colours show just on cells whose border
    // style is Raised or Lowered; if one is missing it is derived from the border colour.
    auto put = [&f](int id, const QColor& c) {
        if (c.isValid())
            f.setProperty(id, c);
        else
            f.clearProperty(id);
    };
    put(prop::CellLightColor, light);
    put(prop::CellShadowColor, shadow);
    SetCellFormatKeepingLook(t, cell, f);
}

namespace {
// The height of the first line of a cell without any added line distance, from the layout.
double NaturalFirstLine(const QTextTableCell& cell)
{
    QTextBlock b = cell.firstCursorPosition().block();
    // The block hands out a const document, but asking for its layout may create it, hence the
    // cast. The text is not changed.
    QTextDocument* doc = const_cast<QTextDocument*>(b.document());
    doc->documentLayout()->blockBoundingRect(b);  // lays the block out when it is not yet
    QTextLayout* l = b.layout();
    if (l && l->lineCount() > 0)
        return l->lineAt(0).height();
    // With no line to measure, the height of the font at the start of the cell stands in for it.
    QTextCursor c(b);
    return QFontMetricsF(c.charFormat().font()).height();
}
}  // namespace

// The extra space stands below the first paragraph, so the content keeps its place at the top
// of the cell; a cell of one line is exactly as tall as asked.
double CellMinHeight(const QTextTableCell& cell)
{
    QTextBlockFormat b = cell.firstCursorPosition().blockFormat();
    // The minimum height is kept as a line distance on the cell's first paragraph. Another kind of
    // line height, or none, means that no minimum was set, and the result is 0.
    if (b.lineHeightType() != QTextBlockFormat::LineDistanceHeight || b.lineHeight() <= 0)
        return 0;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // The sum of the parts that SetCellMinHeight took off, so the height that was asked for comes
    // back as long as font and padding are unchanged.
    return b.lineHeight() + NaturalFirstLine(cell) + f.topPadding() + f.bottomPadding();
}

void SetCellMinHeight(QTextTable* t, int row, int col, double height)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextCursor c = cell.firstCursorPosition();
    QTextBlockFormat b = c.blockFormat();
    // The old distance is taken off and written to the document before anything is measured, so it
    // can't be counted in the new one. A height of 0 or less ends after this step and thereby
    // removes the minimum.
    if (b.lineHeightType() == QTextBlockFormat::LineDistanceHeight) {
        b.clearProperty(QTextFormat::LineHeight);
        b.clearProperty(QTextFormat::LineHeightType);
        c.setBlockFormat(b);
    }
    if (height <= 0)
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // Asked for 30, with 2 above, 2 below and a first line of 14, the extra distance is 30 - 4 -
    // 14 = 12. CellMinHeight adds them up again to 30.
    const double extra = height - f.topPadding() - f.bottomPadding() - NaturalFirstLine(cell);
    // One line already fills the height, so nothing is stored and CellMinHeight gives 0
    // afterwards, not the height that was asked for.
    if (extra <= 0)
        return;
    b.setLineHeight(extra, QTextBlockFormat::LineDistanceHeight);
    c.setBlockFormat(b);
}

void SetCellVAlign(QTextTable* t, int row, int col, Qt::Alignment a)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    // If several vertical flags are set, centre wins over bottom and bottom over top. With none of
    // them the property is removed, and CellVAlign reports an empty alignment, which is different
    // from an explicit top.
    if (a & Qt::AlignVCenter)
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (a & Qt::AlignBottom)
        f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    else if (a & Qt::AlignTop)
        f.setVerticalAlignment(QTextCharFormat::AlignTop);
    else
        f.clearProperty(QTextFormat::TextVerticalAlignment);
    cell.setFormat(f);
}

Qt::Alignment CellVAlign(const QTextTableCell& cell)
{
    // Reads the alignment as SetCellVAlign wrote it. Missing, or of a kind not listed below, it is
    // reported as empty.
    QTextCharFormat f = cell.format();
    if (!f.hasProperty(QTextFormat::TextVerticalAlignment))
        return {};
    switch (f.verticalAlignment()) {
    case QTextCharFormat::AlignMiddle: return Qt::AlignVCenter;
    case QTextCharFormat::AlignBottom: return Qt::AlignBottom;
    case QTextCharFormat::AlignTop: return Qt::AlignTop;
    default: return {};
    }
}

namespace {
// The text of a range of the document without frame markers and object characters.
QString CleanText(QString s)
{
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        char16_t u = ch.unicode();
        if (u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1)
            continue;
        // Qt puts these separators between paragraphs and lines of a selection. They are dropped
        // without a replacement, so a cell with the paragraphs "ab" and "cd" gives "abcd".
        if (u == 0x2029 || u == 0x2028)
            continue;
        out.append(ch);
    }
    return out;
}
}  // namespace

QString CellText(const QTextTableCell& cell)
{
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return CleanText(c.selectedText());
}

// One string for each paragraph and one for each table row, whose cells are joined by tabs. Other
// frames are gone through in place, so their paragraphs stand in the order of the document.
QStringList FrameTextLines(QTextFrame* frame)
{
    QStringList out;
    auto plain = [](QString s) { return s.remove(QChar::ObjectReplacementCharacter); };
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                for (int r = 0; r < table->rows(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columns();) {
                        const QTextTableCell cell = table->cellAt(r, c);
                        // A cell that reaches down from an earlier row gives an empty entry here,
                        // so its text appears once and the cells to its right stay in their place.
                        // With the first column merged over two rows the lines are "A", tab, "B"
                        // and then tab, "C".
                        cells << (cell.row() == r ? plain(CellText(cell)).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                                  : QString());
                        // Steps over the columns a merged cell covers; the maximum of 1 guarantees
                        // that the loop moves on.
                        c += std::max(cell.columnSpan(), 1);
                    }
                    out << cells.join(QLatin1Char('\t'));
                }
            } else {
                out << FrameTextLines(child);
            }
        } else if (it.currentBlock().isValid()) {
            out << plain(it.currentBlock().text());
        }
    }
    return out;
}

void SetCellText(QTextTable* t, int row, int col, const QString& text, int textStyle, int paraStyle)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    auto* doc = qobject_cast<Document*>(t->document());
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Removing the whole content first leaves a single paragraph, which then takes the format set
    // below.
    c.removeSelectedText();
    if (doc) {
        // This replaces the paragraph's whole format, including the line distance in which
        // SetCellMinHeight keeps a minimum height. Set the text first and the height after it.
        c.setBlockFormat(ParaStyleFormat(*doc, paraStyle));
        // The cell's first paragraph keeps the cell's own format as its character format.
        QTextCharFormat cf = TextStyleFormat(*doc, textStyle);
        c.insertText(text, cf);
    } else {
        c.insertText(text);
    }
}

// Works out every cell again from its stored properties and the table's present look. Cells that
// already have the right format are not touched, so a second run makes no change to the document.
void RefreshTable(QTextTable* t)
{
    TableLook look = GetTableLook(t);
    for (QTextTableCell cell : CellsInReadingOrder(t)) {
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        QTextTableCellFormat e = EffectiveCellFormat(f, look);
        if (e != f)
            cell.setFormat(e);
    }
}

void SplitCell(QTextTable* t, int row, int col, int rows, int cols)
{
    QTextTableCell cell = t->cellAt(row, col);
    if (!cell.isValid())
        return;
    // Format and spans are taken before the split, because the table's grid is another one
    // afterwards.
    QTextTableCellFormat keep = cell.format().toTableCellFormat();
    int r0 = cell.row(), c0 = cell.column();
    int rs = cell.rowSpan(), cs = cell.columnSpan();
    // Splitting undoes a merge, so the part that stays merged can be no larger than the cell was.
    // For a cell of 2 by 3, asking for 1 by 1 gives six single cells, and asking for 5 by 5 is cut
    // to 2 by 3 and changes nothing.
    rows = std::clamp(rows, 1, rs);
    cols = std::clamp(cols, 1, cs);
    t->splitCell(r0, c0, rows, cols);
    QTextTableCellFormat plain = keep;
    // The new cells take over colours, sides and padding but not the extra properties, which stay
    // with the top left cell. The indent that came from those extras goes too when the look is
    // worked out again.
    plain.clearProperty(prop::CellExtras);
    for (int r = r0; r < r0 + rs; ++r)
        for (int c = c0; c < c0 + cs; ++c) {
            // Passes over the part that is still the kept cell and any position outside the table.
            if ((r < r0 + rows && c < c0 + cols) || r >= t->rows() || c >= t->columns())
                continue;
            QTextTableCell n = t->cellAt(r, c);
            if (n.isValid() && n.row() == r && n.column() == c)
                SetCellFormatKeepingLook(t, n, plain);
        }
}

void KeepTablesOnPages(QTextDocument& doc)
{
    const double page = doc.pageSize().height();
    // A document without a page height is not divided into pages, so there is nothing to keep
    // together.
    if (page <= 0)
        return;
    // Top-level tables only, from the first down: moving one moves those below it.
    for (QTextFrame* f : doc.rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(f);
        if (!t || !(GetTableLook(t).options & KeepOnPage))
            continue;
        doc.pageCount();  // the layout up to date, after any table moved before this one
        QRectF r = doc.documentLayout()->frameBoundingRect(t);
        // A table taller than a page can't fit on one wherever it starts, so it stays where it is.
        if (r.height() > page || r.height() <= 0)
            continue;
        // With pages of 1000, a table from 900 to 1100 starts on page 0 and ends on page 1 and
        // gets a break before it. One that ends exactly at 1000 counts as ending on page 0, thanks
        // to the subtracted 1.
        const int first = int(r.top() / page), last = int((r.bottom() - 1) / page);
        if (first == last)
            continue;
        QTextTableFormat tf = t->format();
        // The flag is added to the policy, so a break after the table that was already set is
        // kept.
        tf.setPageBreakPolicy(tf.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        t->setFormat(tf);
    }
}

// ---------------------------------------------------------------- pictures in the text
PictureLook GetPictureLook(const QTextImageFormat& f)
{
    PictureLook l;
    // A width or height of 0 in the look means that none is set; the size then follows from the
    // picture and the other side.
    l.width = f.hasProperty(QTextFormat::ImageWidth) ? int(std::lround(f.width())) : 0;
    l.height = f.hasProperty(QTextFormat::ImageHeight) ? int(std::lround(f.height())) : 0;
    l.middle = f.verticalAlignment() == QTextCharFormat::AlignMiddle;
    l.shift = std::max(0, f.intProperty(prop::PictureShift));
    l.shiftInPixels = f.boolProperty(prop::PictureShiftPixels);
    l.transparent = PropColor(f, prop::PictureTransparent, QColor());
    return l;
}

void SetPictureLook(QTextImageFormat& f, const PictureLook& l)
{
    // Writes what GetPictureLook reads. Values that mean "not set" clear their property, so a
    // picture put back to its plain look has the same format as one that was never changed.
    if (l.width > 0)
        f.setWidth(l.width);
    else
        f.clearProperty(QTextFormat::ImageWidth);
    if (l.height > 0)
        f.setHeight(l.height);
    else
        f.clearProperty(QTextFormat::ImageHeight);
    if (l.middle)
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else
        f.clearProperty(QTextFormat::TextVerticalAlignment);
    if (l.shift > 0)
        f.setProperty(prop::PictureShift, l.shift);
    else
        f.clearProperty(prop::PictureShift);
    // The unit means nothing without a shift and is not stored alone.
    if (l.shift > 0 && l.shiftInPixels)
        f.setProperty(prop::PictureShiftPixels, true);
    else
        f.clearProperty(prop::PictureShiftPixels);
    // Going through rgb() leaves out the alpha part. PictureWithTransparency compares red, green
    // and blue alone, so equal keys are stored as equal colours.
    if (l.transparent.isValid())
        f.setProperty(prop::PictureTransparent, QColor(l.transparent.rgb()));
    else
        f.clearProperty(prop::PictureTransparent);
}

// Scales both sides by one factor, so the proportions stay. A picture twice as wide as the limit
// and 100 high comes out at the limit and 50 high.
QSizeF BoundedPictureSize(QSizeF s)
{
    const double longest = std::max(s.width(), s.height());
    if (!(longest > MaxPictureSide))
        return s;
    const double k = MaxPictureSide / longest;
    // A thin side is held at 1 at least, so that it doesn't vanish, while a side of 0 stays 0 and
    // can go on meaning "not given", as InsertPicture needs.
    return QSizeF(s.width() > 0 ? std::max(1.0, s.width() * k) : 0, s.height() > 0 ? std::max(1.0, s.height() * k) : 0);
}

QSizeF PictureShownSize(QTextDocument* doc, const QTextImageFormat& f)
{
    QImage img = doc ? doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>() : QImage();
    // A picture that can't be found still takes up 16 by 16, so the character has a size in the
    // line.
    QSizeF own = img.isNull() ? QSizeF(16, 16) : QSizeF(img.size());
    const bool w = f.hasProperty(QTextFormat::ImageWidth) && f.width() > 0;
    const bool h = f.hasProperty(QTextFormat::ImageHeight) && f.height() > 0;
    if (w && h)
        return BoundedPictureSize(QSizeF(f.width(), f.height()));
    // One given side sets the other by the picture's own proportions: a picture of 200 by 100 with
    // a width of 50 is shown 25 high. The test for 0 guards the division.
    if (w)
        return BoundedPictureSize(QSizeF(f.width(), own.width() > 0 ? own.height() * f.width() / own.width() : own.height()));
    if (h)
        return BoundedPictureSize(QSizeF(own.height() > 0 ? own.width() * f.height() / own.height() : own.width(), f.height()));
    return own;
}

int PictureShiftPixels(const PictureLook& l, double shownHeight)
{
    if (l.shift <= 0)
        return 0;
    // A shift is either in pixels or a percentage of the height as shown, not of the picture's own
    // height: 50 percent of 40 gives 20.
    return l.shiftInPixels ? l.shift : int(std::lround(l.shift * shownHeight / 100.0));
}

QImage PictureWithTransparency(const QImage& img, const QColor& transparent)
{
    if (img.isNull() || !transparent.isValid())
        return img;
    // In this format a pixel is one QRgb with an alpha part, which both the cast below and the
    // clearing rely on. The work is done on out, so the caller's picture keeps its pixels.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return out;
}

// ---------------------------------------------------------------- static drawing of controls
int ControlShiftPixels(const ControlData& d)
{
    // The percentage is taken of the control's height in whole numbers and cut towards zero: 25
    // percent of 21 gives 5.
    return d.shiftInPixels ? d.vshift : d.vshift * d.height / 100;
}

QSizeF ControlIntrinsicSize(const ControlData& d)
{
    // The size is at least 1 by 1 whatever the data says. A control 20 high and raised by 50
    // percent reports 30, while a negative shift adds nothing.
    int h = std::max(1, d.height);
    // A raised control makes its line taller by the shift.
    int shift = ControlShiftPixels(d);
    if (shift > 0)
        h += shift;
    return QSizeF(std::max(1, d.width), h);
}

QFont ControlFont(const ControlData& d)
{
    QFont font(d.fontName);
    // Qt doesn't accept a point size of 0 or less, so the smallest is 1.
    font.setPointSize(std::max(1, d.fontSize));
    font.setBold(d.bold);
    font.setItalic(d.italic);
    font.setUnderline(d.underline);
    font.setStrikeOut(d.strikeOut);
    return font;
}

void DrawControl(QPainter* p, const QRectF& rect, const ControlData& d)
{
    // The control is drawn at its own size in the top left corner of the space it was given. The
    // height that ControlIntrinsicSize adds for the shift stays empty below it, and that lifts the
    // control above the line.
    QRectF r(rect.left(), rect.top(), d.width, d.height);
    // Font, pen and brush are changed below, and the painter goes on to draw the rest of the
    // document. A return added before the restore at the end would leave those changes in place.
    p->save();
    QColor bg = d.color.isValid() ? d.color : QColor(Qt::white);
    bool boxed = d.kind == ControlKind::Edit || d.kind == ControlKind::Memo ||
                 d.kind == ControlKind::ComboBox || d.kind == ControlKind::SpinEdit;
    bool button = d.kind == ControlKind::Button || d.kind == ControlKind::SoundButton;
    if (button)
        bg = d.color.isValid() ? d.color : QColor(0xF0, 0xF0, 0xF0);
    if (!d.transparent && d.kind != ControlKind::RadioButton && d.kind != ControlKind::CheckBox &&
        d.kind != ControlKind::TrackBar)
        p->fillRect(r, bg);
    if (boxed || button || d.kind == ControlKind::Panel) {
        p->setPen(QColor(0x80, 0x80, 0x80));
        // One pixel less to the right and below keeps the outline inside the control's rectangle.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->setFont(ControlFont(d));
    p->setPen(d.fontColor.isValid() ? d.fontColor : QColor(Qt::black));
    QRectF tr = r.adjusted(3, 1, -3, -1);
    switch (d.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        QRectF box(r.left() + 1, r.center().y() - 6, 12, 12);
        p->setPen(Qt::black);
        if (d.kind == ControlKind::CheckBox)
            p->drawRect(box);
        else
            p->drawEllipse(box);
        if (d.checked)
            p->fillRect(box.adjusted(3, 3, -3, -3), Qt::black);
        p->drawText(r.adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, d.text);
        break;
    }
    case ControlKind::ComboBox: {
        // An index outside the list, such as -1 for nothing chosen, shows an empty box.
        QString t = d.itemIndex >= 0 && d.itemIndex < d.items.size() ? d.items[d.itemIndex] : QString();
        p->drawText(tr.adjusted(0, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft, t);
        QPointF c(r.right() - 8, r.center().y());
        QPolygonF tri({c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 3)});
        p->setBrush(Qt::black);
        p->drawPolygon(tri);
        break;
    }
    case ControlKind::TrackBar: {
        double y = r.center().y();
        p->setPen(QColor(0x80, 0x80, 0x80));
        p->drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
        // At least 1, so that equal limits don't divide by 0. In a control 108 wide with the range
        // 0 to 10, position 5 puts the centre of the handle at 4 + 100 * 5 / 10 = 54 from the
        // left.
        double span = std::max(1, d.maximum - d.minimum);
        double x = r.left() + 4 + (r.width() - 8) * (d.position - d.minimum) / span;
        p->fillRect(QRectF(x - 3, y - 7, 6, 14), QColor(0x40, 0x40, 0x40));
        break;
    }
    case ControlKind::SpinEdit:
        p->drawText(tr, Qt::AlignVCenter | Qt::AlignLeft, QString::number(d.position));
        break;
    case ControlKind::Memo:
        p->drawText(tr, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, d.text);
        break;
    default: {
        // A text alignment of 1 is centre and 2 is right; other values are left. Buttons are
        // centred whatever the value.
        int align = d.textAlign == 1 ? Qt::AlignHCenter : d.textAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
        if (button)
            align = Qt::AlignHCenter;
        p->drawText(tr, Qt::AlignVCenter | align, d.text);
    }
    }
    p->restore();
}

namespace {
// Lets Qt's layout measure and draw a control that stands in the text as one character. It keeps
// no state: the data is read from the character's format at every call, so a new format is enough
// to change what is shown.
class ControlObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return ControlIntrinsicSize(format.property(prop::Control).value<ControlData>());
    }
    void drawObject(QPainter* p, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        DrawControl(p, rect, format.property(prop::Control).value<ControlData>());
    }
};

// Pictures of the text: stretched, raised and with a transparent colour, on screen and on paper.
class PictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override
    {
        QTextImageFormat im = format.toImageFormat();
        QSizeF s = PictureShownSize(doc, im);
        // The shift makes the picture's box taller. drawObject then draws at the top of the box,
        // and the free space below raises the picture above the line.
        s.rheight() += PictureShiftPixels(GetPictureLook(im), s.height());
        return s;
    }
    void drawObject(QPainter* p, const QRectF& rect, QTextDocument* doc, int, const QTextFormat& format) override
    {
        QTextImageFormat im = format.toImageFormat();
        QImage img = doc->resource(QTextDocument::ImageResource, QUrl(im.name())).value<QImage>();
        if (img.isNull())
            return;
        const PictureLook look = GetPictureLook(im);
        if (look.transparent.isValid()) {
            // Drawing is repeated at every repaint, so the version with the transparent colour is
            // kept for each name and colour. That is right as long as a name stands for the same
            // pixels, which holds for the names AddPicture makes from the bytes.
            const QString key = im.name() + QLatin1Char('/') + QString::number(look.transparent.rgb(), 16);
            auto it = masked_.find(key);
            if (it == masked_.end())
                it = masked_.insert(key, PictureWithTransparency(img, look.transparent));
            img = it.value();
        }
        p->drawImage(QRectF(rect.topLeft(), PictureShownSize(doc, im)), img);
    }

private:
    // The entries stay for the life of the handler, which belongs to the layout of one document.
    QHash<QString, QImage> masked_;
};

void EnsureHandlers(QTextDocument* doc)
{
    auto* layout = doc->documentLayout();
    // The layout becomes the parent of the handlers and deletes them with itself, so a new layout
    // needs handlers of its own.
    if (!layout->handlerForObject(ControlObjectType))
        layout->registerHandler(ControlObjectType, new ControlObject(layout));
    // Qt's layout brings its own handler for pictures, so a test for a missing one would not
    // replace it. The cast asks whether the handler is ours, and a repeated call changes nothing.
    if (!dynamic_cast<PictureObject*>(layout->handlerForObject(QTextFormat::ImageObject)))
        layout->registerHandler(QTextFormat::ImageObject, new PictureObject(layout));
}
}  // namespace

// ---------------------------------------------------------------- the document
namespace {
void SetWrapMode(QTextDocument& doc, QTextOption::WrapMode mode)
{
    QTextOption o = doc.defaultTextOption();
    // Setting the option makes an existing layout lay out the whole document again, so it is left
    // alone when the mode is already right.
    if (o.wrapMode() == mode)
        return;
    o.setWrapMode(mode);
    doc.setDefaultTextOption(o);
}
}  // namespace

// Looks for more than MaxUnbrokenRun characters in a row without a space; exactly that many is
// still allowed. The count starts anew in each paragraph. An invalid last block is never met, so
// the search then runs to the end of the document.
bool HoldsLongUnbrokenRun(QTextBlock from, const QTextBlock& last)
{
    for (; from.isValid(); from = from.next()) {
        int run = 0;
        for (const QChar c : from.text()) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > MaxUnbrokenRun)
                return true;
        }
        if (from == last)
            break;
    }
    return false;
}

QTextOption::WrapMode WrapModeFor(const QTextDocument& doc)
{
    // Looks through the whole text, unlike the change handler of Document, which looks at the
    // touched paragraphs alone.
    return HoldsLongUnbrokenRun(doc.begin()) ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

Document::Document(QObject* parent) : QTextDocument(parent)
{
    // The layout is made when first asked for (by a view, a printout, a measurement), so that
    // building a document does not lay it out again after every change.
    auto laidOut = std::make_shared<bool>(false);
    // The flag is shared by the two functions connected here, which live on after the constructor
    // has returned. Handlers can be registered only once there is a layout, hence the wait for
    // this signal.
    connect(this, &QTextDocument::documentLayoutChanged, this, [this, laidOut] {
        EnsureHandlers(this);
        *laidOut = true;
    });
    // Told before the layout takes the change (the first layout is told of the whole text): the
    // paragraphs it touches are looked through for a word too long to break at its end
    // (linebreaking.h). A view sets the mode it lays out with itself.
    connect(this, &QTextDocument::contentsChange, this, [this, laidOut](int position, int, int added) {
        if (*laidOut && defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere &&
            HoldsLongUnbrokenRun(findBlock(position), findBlock(position + added)))
            SetWrapMode(*this, QTextOption::NoWrap);
    });
    // Gives a new document the same starting state that a later Reset restores: style sheet, page,
    // font, margin and wrapping.
    Reset();
}

Document::~Document() = default;

// Puts the document back to an empty one with default styles. Pointers from FindPicture are void
// afterwards, because the pictures go too.
void Document::Reset()
{
    clear();
    styles_ = StyleSheet::Default();
    pictures_.clear();
    background_ = QColor();
    page_ = Page();
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    setDefaultFont(f);
    setDocumentMargin(4);
    // The change handler switches to NoWrap but not back, so a document that held a very long word
    // would otherwise stay unwrapped after being emptied.
    SetWrapMode(*this, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void Document::SetBackground(const QColor& c)
{
    background_ = c;
}

QString Document::AddPicture(const uint8_t* data, size_t n)
{
    PictureFormat fmt;
    // The format is judged from the bytes. Data that is not recognised ends in a read_error before
    // anything is stored; if OtherPictureFormat can name the format, the message is made from that
    // name.
    if (!SniffPicture(data, n, fmt)) {
        const std::string other = OtherPictureFormat(data, n);
        throw stream::read_error(other.empty() ? "The picture is not a BMP, PNG, JPEG or GIF picture"
                                               : OtherPictureMessage(other));
    }
    // The name comes from the SHA-1 of the bytes, so adding the same bytes twice gives one stored
    // picture and the same name both times. The second time the decoding is saved as well.
    QByteArray hash = QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(n)),
                                               QCryptographicHash::Sha1);
    QString name = QStringLiteral("rtpic:") + QString::fromLatin1(hash.toHex());
    if (pictures_.count(name))
        return name;
    // The bytes are kept beside the decoded image. Decoding comes before the picture is put into
    // the map, so an exception from it leaves the document as it was.
    Picture p{fmt, std::vector<uint8_t>(data, data + n), DecodePicture(fmt, data, n)};
    pictures_.emplace(name, std::move(p));
    return name;
}

QString Document::AddPictureFile(const std::vector<uint8_t>& bytes)
{
    PictureFormat fmt;
    // A phone's photo stored turned goes in upright, as the phone shows it.
    if (SniffPicture(bytes.data(), bytes.size(), fmt) && fmt == PictureFormat::Jpeg &&
        jpeg::ExifOrientation(bytes.data(), bytes.size()) != 1)
        return AddPicture(ShrunkPicture(fmt, bytes.data(), bytes.size()));
    // The bytes are first taken as they are. If that fails although the format is recognised, the
    // picture goes in by way of ShrunkPicture below; if the format is unknown, the first error is
    // passed on unchanged.
    try {
        return AddPicture(bytes);
    } catch (const stream::read_error&) {
        if (!SniffPicture(bytes.data(), bytes.size(), fmt))
            throw;
    }
    return AddPicture(ShrunkPicture(fmt, bytes.data(), bytes.size()));
}

QString Document::AddImage(const QImage& img)
{
    // The limits are applied before encoding, and the result takes the same path as any other
    // picture. Images that encode to the same bytes therefore share one entry.
    std::vector<uint8_t> png = EncodePng(WithinPictureLimits(img));
    return AddPicture(png.data(), png.size());
}

const Picture* Document::FindPicture(const QString& name) const
{
    auto it = pictures_.find(name);
    // The pointer refers to the document's own entry and is null for an unknown name. Don't keep
    // it across Reset.
    return it == pictures_.end() ? nullptr : &it->second;
}

QVariant Document::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        // Qt asks here for a picture that the text refers to by name. This replaces the base
        // class's way of loading, so a name that the document doesn't hold gives an empty answer
        // and no file is opened for it.
        if (const Picture* p = FindPicture(name.toString()))
            return p->image;
    }
    return QVariant();
}

// ---------------------------------------------------------------- building
QTextCharFormat TextStyleFormat(const Document& doc, int textStyle)
{
    QTextCharFormat f;
    const auto& st = doc.Styles().text;
    if (textStyle >= 0 && size_t(textStyle) < st.size())
        f = st[size_t(textStyle)].format;
    // The number is recorded even when the sheet has no such style. The text then looks plain but
    // still says which style it was given.
    f.setProperty(prop::TextStyle, textStyle);
    return f;
}

QTextBlockFormat ParaStyleFormat(const Document& doc, int paraStyle)
{
    QTextBlockFormat f;
    const auto& st = doc.Styles().para;
    if (paraStyle >= 0 && size_t(paraStyle) < st.size())
        f = st[size_t(paraStyle)].format;
    // As with text styles, a number outside the sheet gives a plain paragraph that still carries
    // the number.
    f.setProperty(prop::ParaStyle, paraStyle);
    return f;
}

bool IsCellStart(const QTextCursor& c)
{
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    QTextTableCell cell = t->cellAt(c);
    // Compares paragraphs, not positions: a cursor anywhere in the first paragraph of a cell
    // counts.
    return cell.isValid() && cell.firstCursorPosition().block() == c.block();
}

void ApplyTextStyle(QTextCursor& c, const Document& doc, int textStyle)
{
    QTextCharFormat f = TextStyleFormat(doc, textStyle);
    // In a cell's first paragraph the paragraph's character format is the cell's own format.
    // Writing a text style there would wipe out the cell's colour, borders and stored properties,
    // so it is left out.
    if (!c.hasSelection() && !IsCellStart(c))
        c.setBlockCharFormat(f);
    c.setCharFormat(f);
}

void ApplyParaStyle(QTextCursor& c, const Document& doc, int paraStyle)
{
    QTextBlockFormat f = ParaStyleFormat(doc, paraStyle);
    QTextBlockFormat cur = c.blockFormat();
    // Keep what the style does not say (list membership, line and page options).
    cur.merge(f);
    c.setBlockFormat(cur);
}

namespace {
// A cursor at the end of the document in a fresh paragraph (the empty first one is reused).
QTextCursor EndParagraph(Document& doc)
{
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    // A paragraph's length includes its separator, so 1 means empty. The check for child frames
    // keeps a document that holds a table or frame from passing as empty.
    if (!(doc.blockCount() == 1 && doc.firstBlock().length() <= 1 && !doc.rootFrame()->childFrames().size()))
        c.insertBlock();
    return c;
}
}  // namespace

void AppendParagraph(Document& doc, const QString& text, int textStyle, int paraStyle)
{
    QTextCursor c = EndParagraph(doc);
    c.setBlockFormat(ParaStyleFormat(doc, paraStyle));
    QTextCharFormat cf = TextStyleFormat(doc, textStyle);
    // Gives the paragraph itself the style as well. With an empty text nothing is inserted, and
    // this is then what keeps the font and size of the line.
    c.setBlockCharFormat(cf);
    c.insertText(text, cf);
}

QTextTable* InsertTable(QTextCursor& c, int rows, int cols, const TableLook& look)
{
    QTextTableFormat tf = MakeTableFormat(QTextTableFormat(), look, c.document());
    // Asking for 0 or fewer rows or columns still makes a table of one.
    QTextTable* t = c.insertTable(std::max(1, rows), std::max(1, cols), tf);
    // The table format carries no borders or paddings for single cells, so these are set on the
    // new cells here. The table belongs to the document, not to the caller.
    RefreshTable(t);
    return t;
}

QTextTable* AppendTable(Document& doc, int rows, int cols, const TableLook& look)
{
    QTextCursor c = EndParagraph(doc);
    return InsertTable(c, rows, cols, look);
}

void InsertPicture(QTextCursor& c, Document& doc, const QString& pictureName, int width, int height)
{
    QTextImageFormat f;
    f.setName(pictureName);
    const Picture* p = doc.FindPicture(pictureName);
    // A stretch from a file keeps to what the picture's properties can set.
    const QSizeF shown = BoundedPictureSize(QSizeF(std::max(width, 0), std::max(height, 0)));
    if (width > 0)
        f.setWidth(std::round(shown.width()));
    if (height > 0)
        f.setHeight(std::round(shown.height()));
    // Without any size the picture's own size is written into the format. For an unknown name
    // there is nothing to write, and the format stays without a size.
    if (p && width <= 0 && height <= 0) {
        f.setWidth(p->image.width());
        f.setHeight(p->image.height());
    }
    c.insertImage(f);
}

void AppendPicture(Document& doc, const QImage& img)
{
    QString name = doc.AddImage(img);
    QTextCursor c = EndParagraph(doc);
    InsertPicture(c, doc, name);
}

void InsertControl(QTextCursor& c, const ControlData& data, const QString& itemName, const QString& tag)
{
    QTextCharFormat f;
    f.setObjectType(ControlObjectType);
    f.setProperty(prop::Control, QVariant::fromValue(data));
    if (data.align == ControlAlign::Middle)
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    if (!itemName.isEmpty())
        f.setProperty(prop::ItemName, itemName);
    if (!tag.isEmpty())
        f.setProperty(prop::ItemTag, tag);
    // The control is a single object character; everything about it sits in the character's
    // format. Position and length in the text therefore count it as 1.
    c.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void InsertHyperlink(QTextCursor& c, const QString& text, const QString& target)
{
    QTextCharFormat f = c.charFormat();
    f.setAnchor(true);
    f.setAnchorHref(target);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    // The format from before the link is kept and put back after it, so that text inserted next
    // doesn't become part of the link. The anchor is also taken off that copy, for the case that
    // the cursor already stood in a link.
    QTextCharFormat after = c.charFormat();
    c.insertText(text, f);
    after.setAnchor(false);
    after.clearProperty(QTextFormat::AnchorHref);
    c.setCharFormat(after);
}

void SetHRuleLook(QTextBlockFormat& f, int width, const QColor& color)
{
    f.setProperty(prop::HRule, true);
    f.setProperty(prop::HRuleWidth, width);
    // Makes Qt draw a line across the full width. The stored width above is used by PaintRules,
    // which paints over that line when it is to be thicker than 1.
    f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    // Qt draws the line of a paragraph in the paragraph's background colour.
    if (color.isValid()) {
        f.setProperty(prop::HRuleColor, color);
        f.setBackground(color);
    } else {
        f.clearProperty(prop::HRuleColor);
        f.clearBackground();
    }
}

void SetParaBorder(QTextBlockFormat& f, int width, const QColor& color, int sides)
{
    // Without a width or without any side there is no border, and all three properties go, so no
    // colour or sides are left behind for a later one.
    if (width <= 0 || (sides & AllSides) == 0) {
        f.clearProperty(prop::ParaBorderWidth);
        f.clearProperty(prop::ParaBorderColor);
        f.clearProperty(prop::ParaBorderSides);
        return;
    }
    f.setProperty(prop::ParaBorderWidth, width);
    if (color.isValid())
        f.setProperty(prop::ParaBorderColor, color);
    else
        f.clearProperty(prop::ParaBorderColor);
    // All four sides are stored as no property, the same rule as for cells; PaintRules reads it
    // that way.
    if ((sides & AllSides) == AllSides)
        f.clearProperty(prop::ParaBorderSides);
    else
        f.setProperty(prop::ParaBorderSides, sides & AllSides);
}

// Paints paragraph borders and thick rules, using document coordinates. The clip serves to skip
// paragraphs out of sight and does not cut what is painted, so the painter must already be moved
// to the document's origin.
void PaintRules(QPainter& p, QTextDocument& doc, const QRectF& clip)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        if (const int border = f.intProperty(prop::ParaBorderWidth); border > 0) {
            QRectF r = doc.documentLayout()->blockBoundingRect(b);
            // The border lies outside the paragraph's rectangle, by its width and the gap of 2, so
            // that much is added before a paragraph is skipped.
            if (r.bottom() + border + 2 >= clip.top() && r.top() - border - 2 <= clip.bottom()) {
                // Round the paragraph's text, two pixels out.
                const QRectF box = r.adjusted(f.leftMargin() - 2, -2, 2 - f.rightMargin(), 2);
                const QColor c = PropColor(f, prop::ParaBorderColor, QColor(Qt::black));
                const int sides = f.hasProperty(prop::ParaBorderSides) ? f.intProperty(prop::ParaBorderSides) : AllSides;
                const double w = border;
                // Each line is longer than the box by its own width at both ends, which fills the
                // corners where two sides meet.
                if (sides & SideLeft) p.fillRect(QRectF(box.left() - w, box.top() - w, w, box.height() + 2 * w), c);
                if (sides & SideRight) p.fillRect(QRectF(box.right(), box.top() - w, w, box.height() + 2 * w), c);
                if (sides & SideTop) p.fillRect(QRectF(box.left() - w, box.top() - w, box.width() + 2 * w, w), c);
                if (sides & SideBottom) p.fillRect(QRectF(box.left() - w, box.bottom(), box.width() + 2 * w, w), c);
            }
        }
        const int width = f.intProperty(prop::HRuleWidth);
        // A rule of width 1 is already covered by the line Qt draws.
        if (!f.boolProperty(prop::HRule) || width <= 1)
            continue;
        QRectF r = doc.documentLayout()->blockBoundingRect(b);
        if (r.bottom() + width < clip.top() || r.top() - width > clip.bottom())
            continue;
        // Where Qt draws its line: across the middle of an empty paragraph, else under it.
        const double y = b.length() == 1 ? r.top() + r.height() / 2 : r.bottom();
        const QColor c = PropColor(f, prop::HRuleColor, QColor(Qt::black));
        // The rule is centred on Qt's line: width 4 at a height of 100 fills 98 to 102.
        p.fillRect(QRectF(r.left(), y - width / 2.0, r.width(), width), c);
    }
}

void InsertHRule(QTextCursor& c, int width, const QColor& color)
{
    // The rule goes after the whole paragraph, so a cursor in the middle of a sentence doesn't
    // split it.
    c.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat keep = c.blockFormat();
    QTextBlockFormat f;
    SetHRuleLook(f, width, color);
    c.insertBlock(f);
    // The paragraph after the rule takes over the format of the one before. Its page break must
    // not come along, or the text after the rule would start on yet another page.
    keep.clearProperty(QTextFormat::PageBreakPolicy);
    c.insertBlock(keep);
}

void InsertPageBreak(QTextCursor& c)
{
    QTextBlockFormat f = c.blockFormat();
    // The break is a property of the paragraph that starts the new page, so the cursor's whole
    // paragraph moves there, wherever in it the cursor stands.
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(f);
}

void RemovePageBreak(QTextCursor& c)
{
    QTextBlockFormat f = c.blockFormat();
    // Clears the whole policy, so a break after the paragraph goes as well.
    f.clearProperty(QTextFormat::PageBreakPolicy);
    c.setBlockFormat(f);
}

// ---------------------------------------------------------------- walking
namespace {
void WalkFrame(QTextFrame::iterator it, QTextFrame::iterator end, std::vector<Item>& out,
               QTextTable* owner, int row, int col, int depth);

void WalkBlock(const QTextBlock& b, std::vector<Item>& out, QTextTable* owner, int row, int col, int depth)
{
    QTextBlockFormat bf = b.blockFormat();
    // A break comes before the contents of its paragraph. Breaks, rules and tables are listed with
    // a length of 0, while pictures and controls have 1 and text has its number of characters.
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out.push_back({ItemKind::Break, b.position(), 0, nullptr, owner, row, col, depth});
    if (bf.boolProperty(prop::HRule)) {
        out.push_back({ItemKind::HRule, b.position(), 0, nullptr, owner, row, col, depth});
        // A paragraph with a rule counts as the rule alone; text in it is not listed.
        return;
    }
    for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
        QTextFragment frag = fi.fragment();
        if (!frag.isValid())
            continue;
        QTextCharFormat cf = frag.charFormat();
        if (cf.isImageFormat() || cf.objectType() == ControlObjectType) {
            ItemKind k = cf.isImageFormat() ? ItemKind::Picture : ItemKind::Control;
            // Neighbouring objects with equal formats are joined by Qt into one fragment. A
            // fragment of length 3 at position 10 therefore gives three items, at 10, 11 and 12.
            for (int i = 0; i < frag.length(); ++i)
                out.push_back({k, frag.position() + i, 1, nullptr, owner, row, col, depth});
        } else {
            out.push_back({ItemKind::Text, frag.position(), frag.length(), nullptr, owner, row, col, depth});
        }
    }
}

// Owner, row and column name the innermost table cell around an item, and depth counts the tables
// around it. A table is listed before its contents and belongs to the cell that holds it, while
// its contents are one level deeper. Frames that are not tables change none of this.
void WalkFrame(QTextFrame::iterator it, QTextFrame::iterator end, std::vector<Item>& out,
               QTextTable* owner, int row, int col, int depth)
{
    for (; it != end; ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                out.push_back({ItemKind::Table, t->firstPosition(), 0, t, owner, row, col, depth});
                for (QTextTableCell cell : CellsInReadingOrder(t))
                    WalkFrame(cell.begin(), cell.end(), out, t, cell.row(), cell.column(), depth + 1);
            } else {
                WalkFrame(f->begin(), f->end(), out, owner, row, col, depth);
            }
        } else {
            WalkBlock(it.currentBlock(), out, owner, row, col, depth);
        }
    }
}
}  // namespace

std::vector<Item> Items(const QTextDocument& doc)
{
    std::vector<Item> out;
    QTextFrame* root = doc.rootFrame();
    // Items outside any table have no owner, row and column -1 and depth 0. The positions hold
    // until the text is next changed, so after inserting or removing something the list has to be
    // made again.
    WalkFrame(root->begin(), root->end(), out, nullptr, -1, -1, 0);
    return out;
}

// Nested tables are included, each one after the table that holds it.
std::vector<QTextTable*> Tables(const QTextDocument& doc)
{
    std::vector<QTextTable*> out;
    for (const Item& i : Items(doc))
        if (i.kind == ItemKind::Table)
            out.push_back(i.table);
    return out;
}

namespace {
// Goes through the fragments because a cursor's format is that of the character before it, while
// here the one starting at pos is wanted. A position at a paragraph's end or outside the document
// gives an empty format.
QTextCharFormat FormatAt(const QTextDocument& doc, int pos)
{
    QTextBlock b = doc.findBlock(pos);
    if (!b.isValid())
        return QTextCharFormat();
    for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
        QTextFragment frag = fi.fragment();
        if (pos >= frag.position() && pos < frag.position() + frag.length())
            return frag.charFormat();
    }
    return QTextCharFormat();
}

// Changes the format of exactly one character, the one from pos to pos + 1. Setting the format
// replaces it as a whole, so the change is made to a copy of the present one and everything else
// in it is kept.
void ChangeFormatAt(QTextDocument& doc, int pos, const std::function<void(QTextCharFormat&)>& change)
{
    QTextCursor c(&doc);
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    QTextCharFormat f = FormatAt(doc, pos);
    change(f);
    c.setCharFormat(f);
}
}  // namespace

bool IsControlAt(const QTextDocument& doc, int pos)
{
    return FormatAt(doc, pos).objectType() == ControlObjectType;
}

ControlData ControlAt(const QTextDocument& doc, int pos)
{
    // Where there is no control, the result is a default ControlData; ask IsControlAt to tell the
    // two apart.
    return FormatAt(doc, pos).property(prop::Control).value<ControlData>();
}

void SetControlAt(QTextDocument& doc, int pos, const ControlData& data)
{
    // Without this check a picture or a letter would be given control data it can't show. Name and
    // tag of the control stay, as just the data and the alignment are changed.
    if (!IsControlAt(doc, pos))
        return;
    ChangeFormatAt(doc, pos, [&](QTextCharFormat& f) {
        f.setProperty(prop::Control, QVariant::fromValue(data));
        if (data.align == ControlAlign::Middle)
            f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else
            f.clearProperty(QTextFormat::TextVerticalAlignment);
    });
}

QString ItemTag(const QTextDocument& doc, int pos) { return FormatAt(doc, pos).stringProperty(prop::ItemTag); }

void SetItemTag(QTextDocument& doc, int pos, const QString& tag)
{
    // The tag goes on the single character at pos. In plain text that sets this character apart
    // from its neighbours as a fragment of its own.
    ChangeFormatAt(doc, pos, [&](QTextCharFormat& f) {
        if (tag.isEmpty())
            f.clearProperty(prop::ItemTag);
        else
            f.setProperty(prop::ItemTag, tag);
    });
}

QString ItemName(const QTextDocument& doc, int pos) { return FormatAt(doc, pos).stringProperty(prop::ItemName); }

void SetItemName(QTextDocument& doc, int pos, const QString& name)
{
    // Like the tag, an empty name is stored as no property, and ItemName reads a missing one as
    // empty.
    ChangeFormatAt(doc, pos, [&](QTextCharFormat& f) {
        if (name.isEmpty())
            f.clearProperty(prop::ItemName);
        else
            f.setProperty(prop::ItemName, name);
    });
}

QString PictureAt(const QTextDocument& doc, int pos)
{
    QTextCharFormat f = FormatAt(doc, pos);
    return f.isImageFormat() ? f.toImageFormat().name() : QString();
}

// ---------------------------------------------------------------- description
namespace {
QString ColorText(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); }

// Lists the properties that are actually set, so "notbold" (set, but not bold) and no entry at all
// (left to the default) can be told apart.
QString CharText(const QTextCharFormat& f)
{
    QStringList p;
    QStringList fam = f.fontFamilies().toStringList();
    if (!fam.isEmpty())
        p << "font=" + fam.first();
    if (f.hasProperty(QTextFormat::FontPointSize))
        p << "size=" + QString::number(f.fontPointSize());
    if (f.hasProperty(QTextFormat::FontWeight))
        p << (f.fontWeight() >= QFont::Bold ? "bold" : "notbold");
    if (f.hasProperty(QTextFormat::FontItalic))
        p << (f.fontItalic() ? "italic" : "notitalic");
    if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline))
        p << (f.fontUnderline() ? "underline" : "notunderline");
    if (f.hasProperty(QTextFormat::FontStrikeOut))
        p << (f.fontStrikeOut() ? "strike" : "notstrike");
    if (f.hasProperty(QTextFormat::FontOverline))
        p << (f.fontOverline() ? "overline" : "notoverline");
    if (f.hasProperty(QTextFormat::FontCapitalization))
        p << "caps=" + QString::number(int(f.fontCapitalization()));
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        p << "fg=" + ColorText(f.foreground().color());
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        p << "bg=" + ColorText(f.background().color());
    if (f.hasProperty(QTextFormat::TextVerticalAlignment))
        p << "valign=" + QString::number(int(f.verticalAlignment()));
    if (f.hasProperty(prop::TextStyle))
        p << "style=" + QString::number(f.intProperty(prop::TextStyle));
    if (f.isAnchor())
        p << "link=" + f.anchorHref();
    if (f.hasProperty(prop::ItemName))
        p << "name=" + f.stringProperty(prop::ItemName);
    if (f.hasProperty(prop::ItemTag))
        p << "tag=" + f.stringProperty(prop::ItemTag);
    return p.join(' ');
}

QString ControlText(const ControlData& d)
{
    QStringList p;
    p << d.className << QString::number(int(d.kind)) << QString("%1x%2").arg(d.width).arg(d.height)
      << QString("align=%1 shift=%2%3").arg(int(d.align)).arg(d.vshift).arg(d.shiftInPixels ? "px" : "%")
      << "text=" + d.text << "hint=" + d.hint << "items=" + d.items.join('|')
      << "index=" + QString::number(d.itemIndex) << (d.checked ? "checked" : "unchecked")
      << QString("range=%1..%2@%3").arg(d.minimum).arg(d.maximum).arg(d.position)
      << QString("font=%1,%2,%3%4%5%6,%7").arg(d.fontName).arg(d.fontSize).arg(d.bold).arg(d.italic)
             .arg(d.underline).arg(d.strikeOut).arg(ColorText(d.fontColor))
      << "color=" + ColorText(d.color) << (d.transparent ? "transparent" : "opaque")
      << (d.enabled ? "enabled" : "disabled") << "talign=" + QString::number(d.textAlign)
      << "sound=" + QString::number(d.sound.size()) << "glyph=" + QString::number(d.glyph.size());
    QStringList ex;
    for (auto it = d.extra.begin(); it != d.extra.end(); ++it)
        ex << it.key() + ":" + it.value().toString();
    p << "extra=" + ex.join(',');
    return p.join(' ');
}

QString BlockText(const QTextBlockFormat& f)
{
    QStringList p;
    if (f.hasProperty(QTextFormat::BlockAlignment))
        p << "align=" + QString::number(int(f.alignment()));
    // Margins and indent are listed when they are not 0; an explicit 0 and a missing one read the
    // same here.
    if (f.leftMargin() != 0)
        p << "left=" + QString::number(f.leftMargin());
    if (f.rightMargin() != 0)
        p << "right=" + QString::number(f.rightMargin());
    if (f.textIndent() != 0)
        p << "first=" + QString::number(f.textIndent());
    if (f.topMargin() != 0)
        p << "top=" + QString::number(f.topMargin());
    if (f.bottomMargin() != 0)
        p << "bottom=" + QString::number(f.bottomMargin());
    if (f.hasProperty(QTextFormat::LineHeight))
        p << QString("line=%1/%2").arg(f.lineHeight()).arg(f.lineHeightType());
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        p << "bg=" + ColorText(f.background().color());
    if (f.hasProperty(prop::ParaStyle))
        p << "style=" + QString::number(f.intProperty(prop::ParaStyle));
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        p << "pagebreak";
    if (f.hasProperty(QTextFormat::LayoutDirection))
        p << "dir=" + QString::number(int(f.layoutDirection()));
    if (f.boolProperty(prop::HRule))
        p << QString("hrule=%1,%2").arg(f.intProperty(prop::HRuleWidth)).arg(ColorText(PropColor(f, prop::HRuleColor, QColor())));
    return p.join(' ');
}

void DescribeFrame(QTextFrame::iterator it, QTextFrame::iterator end, QStringList& out, int depth,
                   const std::map<const QTextList*, int>& lists);

void DescribeTable(QTextTable* t, QStringList& out, int depth, const std::map<const QTextList*, int>& lists)
{
    QString ind(depth * 2, ' ');
    TableLook l = GetTableLook(t);
    QStringList cw;
    for (const QTextLength& w : t->format().columnWidthConstraints())
        cw << QString("%1:%2").arg(int(w.type())).arg(w.rawValue());
    // Each arg fills the lowest numbered place left, so the order of the arguments has to follow
    // the numbers 1 to 18. A new value needs both a new place and its argument at the matching
    // point.
    out << ind + QString("TABLE %1x%2 border=%3,%4,%5 cell=%6,%7,%8 spacing=%9 padding=%10 head=%11 bg=%12 opt=%13 hint=%14 cols=%15 width=%16:%17 align=%18")
                     .arg(t->rows()).arg(t->columns()).arg(l.border).arg(ColorText(l.borderColor)).arg(int(l.borderStyle))
                     .arg(l.cellBorder).arg(ColorText(l.cellBorderColor)).arg(int(l.cellBorderStyle)).arg(l.spacing)
                     .arg(l.padding).arg(l.headerRows).arg(ColorText(l.background)).arg(l.options).arg(TableHint(t))
                     .arg(cw.join(',')).arg(int(l.width.type())).arg(l.width.rawValue()).arg(int(l.alignment));
    for (QTextTableCell cell : CellsInReadingOrder(t)) {
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        QStringList ex;
        QVariantMap m = CellExtras(cell);
        for (auto i = m.begin(); i != m.end(); ++i)
            ex << i.key() + ":" + i.value().toString();
        out << ind + QString(" CELL %1,%2 span=%3x%4 sides=%5 color=%6 hint=%7 valign=%8 pad=%9 extra=%10")
                         .arg(cell.row()).arg(cell.column()).arg(cell.rowSpan()).arg(cell.columnSpan())
                         .arg(CellSides(cell)).arg(ColorText(CellColor(cell))).arg(CellHint(cell))
                         .arg(int(CellVAlign(cell)))
                         .arg(f.boolProperty(prop::CellOwnPadding) ? QString::number(f.doubleProperty(prop::CellPadding)) : "-")
                         .arg(ex.join(','));
        // The contents stand four spaces further in than the table's line, which shows the nesting
        // of tables in tables.
        DescribeFrame(cell.begin(), cell.end(), out, depth + 2, lists);
    }
}

void DescribeFrame(QTextFrame::iterator it, QTextFrame::iterator end, QStringList& out, int depth,
                   const std::map<const QTextList*, int>& lists)
{
    QString ind(depth * 2, ' ');
    for (; it != end; ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f))
                DescribeTable(t, out, depth, lists);
            else
                DescribeFrame(f->begin(), f->end(), out, depth, lists);
            continue;
        }
        QTextBlock b = it.currentBlock();
        QString line = ind + "P " + BlockText(b.blockFormat()) + " {" + CharText(b.charFormat()) + "}";
        if (QTextList* l = b.textList()) {
            QTextListFormat lf = l->format();
            // A list is given by its number from Describe, not by its address, which would differ
            // from run to run; -1 stands for a list that is not in the map.
            auto li = lists.find(l);
            line += QString(" list#%1 style=%2 indent=%3 prefix=%4 suffix=%5")
                        .arg(li == lists.end() ? -1 : li->second).arg(int(lf.style())).arg(lf.indent())
                        .arg(lf.numberPrefix(), lf.numberSuffix());
        }
        out << line;
        for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
            QTextFragment frag = fi.fragment();
            QTextCharFormat cf = frag.charFormat();
            if (cf.isImageFormat()) {
                QTextImageFormat imf = cf.toImageFormat();
                // As in WalkBlock, one fragment can hold several equal pictures or controls, and
                // each gets its own line.
                for (int i = 0; i < frag.length(); ++i)
                    out << ind + QString("  PIC %1 %2x%3 {%4}").arg(imf.name()).arg(imf.width()).arg(imf.height()).arg(CharText(cf));
            } else if (cf.objectType() == ControlObjectType) {
                for (int i = 0; i < frag.length(); ++i)
                    out << ind + "  CTL " + ControlText(cf.property(prop::Control).value<ControlData>()) + " {" + CharText(cf) + "}";
            } else {
                out << ind + "  T \"" + frag.text() + "\" {" + CharText(cf) + "}";
            }
        }
    }
}
}  // namespace

// Writes the document out as text: background, page, styles, pictures, then the contents in order.
// Pictures appear with their name, format and size in bytes, and since names from AddPicture come
// from the bytes, another picture shows up as another name.
QString Describe(const Document& doc)
{
    QStringList out;
    out << "BG " + ColorText(doc.Background());
    const auto& pg = doc.PageSetup();
    out << QString("PAGE %1 %2 %3 %4 %5").arg(pg.left).arg(pg.top).arg(pg.right).arg(pg.bottom).arg(pg.landscape);
    for (const auto& s : doc.Styles().text)
        out << "TS " + s.name + " {" + CharText(s.format) + "}";
    for (const auto& s : doc.Styles().para)
        out << "PS " + s.name + " " + BlockText(s.format);
    for (const auto& [name, pic] : doc.Pictures())
        out << QString("PICTURE %1 %2 %3").arg(name).arg(int(pic.format)).arg(pic.bytes.size());
    std::map<const QTextList*, int> lists;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QTextList* l = b.textList())
            lists.emplace(l, int(lists.size()));
    QTextFrame* root = doc.rootFrame();
    DescribeFrame(root->begin(), root->end(), out, 0, lists);
    return out.join('\n');
}

}  // namespace richtext

#include "document.moc"
