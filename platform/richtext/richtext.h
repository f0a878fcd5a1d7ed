// Rich-text documents of the suite on QTextDocument: paragraphs with numbered text and paragraph
// styles, pictures kept as their original bytes, hyperlinks, horizontal lines, page breaks,
// tables whose cells carry named properties of the programs' own, and embedded controls. The
// formats (native, RTF, HTML, ODT) are in the headers beside this one; the editor and viewer
// widgets are in ui/.
//
// Texts: the document holds Unicode; the programs' models keep Windows-1252 std::string, so every
// text accessor has a model-side helper (ToModel / FromModel) at hand.
#pragma once

#include <QColor>
#include <QImage>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace richtext {

// ---------------------------------------------------------------- model texts
QString FromModel(std::string_view cp1252);
std::string ToModel(const QString& s);

// ---------------------------------------------------------------- format properties
// Our own values inside Qt's formats, so that undo, copy and paste carry them along.
namespace prop {
enum : int {
    TextStyle = QTextFormat::UserProperty + 0x100,  // char: int, text style number
    ParaStyle,         // block: int, paragraph style number
    ItemName,          // char: QString, name of a non-text item (control, picture)
    ItemTag,           // char: QString, tag text of an item
    Control,           // char (object): ControlData
    HRule,             // block: bool, the paragraph is a horizontal line
    HRuleWidth,        // block: int, pen width of the line
    HRuleColor,        // block: QColor, invalid = default colour
    TableHint,         // table: QString, the table item's hint
    TableOptions,      // table: int, TableOption flags
    TableBorderColor,  // table: QColor of the outer border
    TableBorderStyle,  // table: int BorderStyle
    CellBorderWidth,   // table: double, width of visible cell sides
    CellBorderColor,   // table: QColor of cell sides
    CellBorderStyle,   // table: int BorderStyle
    TableSpacing,      // table: double, cell spacing as stored (Qt ignores it in collapse mode)
    CellHint,          // cell: QString
    CellSides,         // cell: int Side mask of visible sides
    CellExtras,        // cell: QVariantMap of the programs' named properties
    CellPadding,       // cell: double, padding without the content indent
    CellOwnPadding,    // cell: bool, the cell has its own padding (else the table's)
    LinkStyle,         // char: bool, the run got the link look from a bare web address
    PictureTransparent,   // char (picture): QColor shown transparent
    PictureShift,         // char (picture): int, raise above the base line
    PictureShiftPixels,   // char (picture): bool, the raise is in pixels (else percent of the height)
    CellLightColor,       // cell: QColor of the lit sides of raised and lowered cell borders
    CellShadowColor,      // cell: QColor of the shaded sides
    TableBackPicture,     // table: QString, name of the picture tiled behind the table
    CellBackPicture,      // cell: QString, name of the picture tiled behind the cell
    ParaBorderWidth,      // block: int, width of the paragraph's border (0 none)
    ParaBorderColor,      // block: QColor of the border (invalid = black)
    ParaBorderSides,      // block: int Side mask of the border's sides
    TableParaStyle,       // table: int, the paragraph style the table stands in (0 when absent)
};
}

// The object type of embedded controls in QTextCharFormat::ObjectType.
constexpr int ControlObjectType = QTextFormat::UserObject + 1;

// ---------------------------------------------------------------- style sheet
struct TextStyle {
    QString name;
    QTextCharFormat format;
};
struct ParaStyle {
    QString name;
    QTextBlockFormat format;
};
struct StyleSheet {
    std::vector<TextStyle> text;
    std::vector<ParaStyle> para;
    // The sheet a new document gets: text styles 0 "Normal text", 1 "Heading", 2 "Subheading",
    // 3 "Keywords" (underlined), 4 "Jump 1", 5 "Jump 2"; paragraph styles 0 "Left",
    // 1 "Center", 2 "Right".
    static StyleSheet Default();
};

// ---------------------------------------------------------------- pictures
enum class PictureFormat : uint8_t { Bmp = 1, Png = 2, Jpeg = 3, Gif = 4 };
struct Picture {
    PictureFormat format;
    std::vector<uint8_t> bytes;  // the file as it came
    QImage image;                // decoded once
};
// The largest files the editor and the viewer read: a document (its pictures and all) and a
// picture.
inline constexpr size_t MaxDocumentFileBytes = size_t(256) << 20;
inline constexpr size_t MaxPictureFileBytes = size_t(64) << 20;
// The most cells of the grid a table read from another program's text is laid out on; a larger
// one is no table a person made.
inline constexpr int64_t MaxTableCells = 20000;
// The format of picture bytes by their signature; false when none of the four.
bool SniffPicture(const uint8_t* data, size_t n, PictureFormat& out);
// The name of a picture format of phones and the web that documents do not hold (WebP, HEIC,
// HEIF, AVIF, TIFF), by the bytes' signature; empty for others.
std::string OtherPictureFormat(const uint8_t* data, size_t n);
// What a refused picture of such a format is told: what it is, and what to save it as.
std::string OtherPictureMessage(const std::string& format);
// Decodes the bytes (JPEG through platform/jpeg, the others through QImage). Throws
// stream::read_error for an unknown, unreadable or oversized picture; damaged JPEG data is shown
// as libjpeg recovers it, the missing part grey, as documents have always shown it.
QImage DecodePicture(PictureFormat f, const uint8_t* data, size_t n);
// Encodes an image as PNG bytes (pictures made in the program, such as charts).
std::vector<uint8_t> EncodePng(const QImage& img);
// The image shrunk, ratio kept, to the largest a document's picture may be (no side beyond
// MaxPictureSide, no more pixels than the decoders take); a smaller one as it is.
QImage WithinPictureLimits(const QImage& img);
// A photo larger than DecodePicture takes, decoded shrunk to within the limits above (without its
// whole size in memory: JPEG by libjpeg's reduction, PNG by a reader that scales as it reads)
// and encoded again; a JPEG turned upright as its Exif orientation says. Throws
// stream::read_error for one that cannot be read so, or that an eighth of a JPEG does not bring
// within them.
std::vector<uint8_t> ShrunkPicture(PictureFormat f, const uint8_t* data, size_t n);

// How a picture of the text is shown: stretched to a size (0 = its own), centred on the base line
// or standing on it, raised by a shift, with one colour drawn transparent.
struct PictureLook {
    int width = 0, height = 0;
    bool middle = false;
    int shift = 0;               // >= 0: pictures are raised, never lowered below the line
    bool shiftInPixels = false;  // else percent of the shown height
    QColor transparent;          // invalid = opaque
};
PictureLook GetPictureLook(const QTextImageFormat& f);
void SetPictureLook(QTextImageFormat& f, const PictureLook& look);
// The longest side a picture is shown at: as far as its properties let the user stretch it.
constexpr int MaxPictureSide = 10000;
// The size shrunk, ratio kept, until no side is longer than MaxPictureSide; no side of a
// picture given a size goes below one pixel.
QSizeF BoundedPictureSize(QSizeF s);
// The size a picture is shown at: the stretch, or its own size (one side given keeps the ratio),
// bounded as above, so that no document makes a window lay out or print miles of picture.
QSizeF PictureShownSize(QTextDocument* doc, const QTextImageFormat& f);
int PictureShiftPixels(const PictureLook& look, double shownHeight);
// The picture with its transparent colour taken out.
QImage PictureWithTransparency(const QImage& img, const QColor& transparent);

// ---------------------------------------------------------------- embedded controls
enum class ControlKind : uint8_t {
    Edit = 1,      // one-line edit
    Memo,          // several lines
    ComboBox,      // drop-down list, fixed entries
    Label,         // word label (draggable in the question pages)
    Button,        // picture button
    SoundButton,   // picture button that plays its WAV bytes
    RadioButton,
    CheckBox,
    TrackBar,      // slider
    SpinEdit,
    Panel,
};
// The control classes a document may name. A program registers the classes its pages hold
// before it reads any; a document naming another class is refused.
void RegisterControlClass(const QString& className, ControlKind kind);
bool ControlClassKind(const QString& className, ControlKind& kind);
void UnregisterAllControlClasses();  // tests

enum class ControlAlign : uint8_t { Baseline = 0, Middle = 1 };

struct ControlData {
    QString className;           // as stored, e.g. "TEdit"
    ControlKind kind = ControlKind::Edit;
    int width = 100, height = 20;
    ControlAlign align = ControlAlign::Baseline;
    int vshift = 0;              // vertical shift, percent of the height or pixels
    bool shiftInPixels = false;
    QString text;                // edit / memo text (lines joined by "\r\n"), caption of the others
    QString hint;
    QStringList items;           // combo box entries
    int itemIndex = -1;          // combo box selection, -1 none
    bool checked = false;        // check box, radio button
    int minimum = 0, maximum = 10, position = 0;  // track bar, spin edit
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10;           // points
    bool bold = false, italic = false, underline = false, strikeOut = false;
    QColor fontColor = Qt::black;
    QColor color;                // background; invalid = the window's default
    bool transparent = false;
    bool enabled = true;
    int textAlign = 0;           // 0 left, 1 centre, 2 right (labels)
    std::vector<uint8_t> sound;  // WAV bytes (sound button), stored as "Music"
    std::vector<uint8_t> glyph;  // picture bytes of a button's glyph
    QVariantMap extra;           // the programs' own properties by name (bool, int, text)

    // Sets a program property; a value equal to its default is removed, so it is not stored.
    void SetExtra(const QString& name, const QVariant& value, const QVariant& defaultValue);
    QVariant Extra(const QString& name, const QVariant& fallback = QVariant()) const;
    bool operator==(const ControlData& o) const;
    bool operator!=(const ControlData& o) const { return !(*this == o); }
};

// The size a control takes in the line (its height grows by an upward shift), and its drawing
// where no live widget stands (printing, pictures of the page, the editor before layout).
QSizeF ControlIntrinsicSize(const ControlData& d);
int ControlShiftPixels(const ControlData& d);
void DrawControl(QPainter* p, const QRectF& rect, const ControlData& d);
QFont ControlFont(const ControlData& d);

// ---------------------------------------------------------------- tables
enum Side : int { SideLeft = 1, SideTop = 2, SideRight = 4, SideBottom = 8, AllSides = 15 };
enum class BorderStyle : uint8_t { Color = 0, Flat = 1, Raised = 2, Lowered = 3, None = 4 };
enum TableOption : int {
    HideGridLines = 1,      // no dotted grid for invisible borders in the editor
    NoRowResize = 2,
    NoColumnResize = 4,
    NoRowSelect = 8,
    NoColumnSelect = 16,
    KeepOnPage = 32,        // printed on one page when it fits on one
};

struct TableLook {
    double border = 1;          // width of the table's outer border
    QColor borderColor = Qt::black;
    BorderStyle borderStyle = BorderStyle::Color;
    double cellBorder = 1;      // width of the visible cell sides
    QColor cellBorderColor = Qt::black;
    BorderStyle cellBorderStyle = BorderStyle::Color;
    double spacing = 0;         // between cells
    double padding = 2;         // inside cells
    int headerRows = 0;         // repeated on each printed page
    QColor background;          // invalid = none
    int options = 0;            // TableOption flags
    QTextLength width;          // preferred width; variable when unset
    Qt::Alignment alignment = Qt::AlignLeft;
    int paraStyle = 0;          // the paragraph style it stands in: its left indent moves the table
};
TableLook GetTableLook(const QTextTable* t);
// Applies the look and re-applies every cell's borders and padding (one undo step with the
// caller's edit block).
void SetTableLook(QTextTable* t, const TableLook& look);

// The picture tiled behind a table or a cell (a name of the document's pictures; empty for none).
// It lies over the fill colour, which stays the table's or cell's colour.
QString TableBackPicture(const QTextTable* t);
void SetTableBackPicture(QTextTable* t, const QString& pictureName);
QString CellBackPicture(const QTextTableCell& cell);
void SetCellBackPicture(QTextTable* t, int row, int col, const QString& pictureName);

// The columns' widths in pixels as other programs get them: each column's own width; a column
// without one shares what the table's width leaves, or 6.5 inches when the table has no width.
std::vector<double> ColumnWidths(const QTextTable* t);

QString TableHint(const QTextTable* t);
void SetTableHint(QTextTable* t, const QString& hint);

// A position of the table grid that is the top-left of a cell (positions covered by a merged
// cell are not).
bool IsCellOrigin(const QTextTable* t, int row, int col);
// Cells in reading order: rows top to bottom, in a row left to right, covered positions skipped.
std::vector<QTextTableCell> CellsInReadingOrder(const QTextTable* t);

// The programs' named cell properties. Register each with its default once; a value equal to
// the default is not stored (so it is not written), and a missing one reads as the default.
void RegisterCellProperty(const QString& name, const QVariant& defaultValue);
QVariant CellPropertyDefault(const QString& name);
QVariant CellProperty(const QTextTableCell& cell, const QString& name);
void SetCellProperty(QTextTable* t, int row, int col, const QString& name, const QVariant& value);
QVariantMap CellExtras(const QTextTableCell& cell);

// The content indent of a cell, computed by the program from the cell's properties (answer
// cells keep a 25-pixel strip for their mark). The layer adds it to the cell's left padding.
using CellIndentHook = std::function<int(const QVariantMap& extras)>;
void SetCellIndentHook(CellIndentHook hook);
int CellIndent(const QTextTableCell& cell);

QString CellHint(const QTextTableCell& cell);
void SetCellHint(QTextTable* t, int row, int col, const QString& hint);
int CellSides(const QTextTableCell& cell);  // visible sides, AllSides by default
void SetCellSides(QTextTable* t, int row, int col, int sides);
QColor CellColor(const QTextTableCell& cell);  // invalid when the cell has no colour of its own
void SetCellColor(QTextTable* t, int row, int col, const QColor& c);
void SetCellPadding(QTextTable* t, int row, int col, double padding);  // the cell's own padding
// The cell's own colours of raised and lowered borders (invalid = drawn from the table's cell
// border colour).
QColor CellLightColor(const QTextTableCell& cell);
QColor CellShadowColor(const QTextTableCell& cell);
void SetCellBorderColors(QTextTable* t, int row, int col, const QColor& light, const QColor& shadow);
// The least height of a cell, kept as added line distance of its first paragraph (exact for a
// cell of one line); 0 when it has none.
double CellMinHeight(const QTextTableCell& cell);
void SetCellMinHeight(QTextTable* t, int row, int col, double height);
// Vertical alignment of a cell's content: Qt::AlignTop, AlignVCenter, AlignBottom, or 0 default.
void SetCellVAlign(QTextTable* t, int row, int col, Qt::Alignment a);
Qt::Alignment CellVAlign(const QTextTableCell& cell);
// All text of the cell: the texts of its paragraphs joined, without separators.
QString CellText(const QTextTableCell& cell);
// The frame as plain lines, as a spreadsheet or a text file takes them: a paragraph is a line, a
// table row a line of its cells' texts between tabs (a cell spanning columns once, one spanning
// rows in its first row only); pictures and controls leave no mark.
QStringList FrameTextLines(QTextFrame* frame);
// Replaces the cell's content by one paragraph.
void SetCellText(QTextTable* t, int row, int col, const QString& text, int textStyle = 0,
                 int paraStyle = 0);
// Re-applies borders and padding of every cell from the stored properties and the indent hook
// (after reading, after changing properties, after rows or columns were added).
void RefreshTable(QTextTable* t);
// Splits a merged cell: it keeps a span of rows x cols at its top left and every other position
// it covered becomes a cell of its own. The new cells are plain: they keep colour, borders,
// alignment and hint, not the programs' properties.
void SplitCell(QTextTable* t, int row, int col, int rows, int cols);
// Before a document laid out on pages is printed: a table kept on one page that would cross a
// page break starts on a new page when it fits on one.
void KeepTablesOnPages(QTextDocument& doc);

// ---------------------------------------------------------------- the document
class Document : public QTextDocument {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    StyleSheet& Styles() { return styles_; }
    const StyleSheet& Styles() const { return styles_; }
    void SetStyles(StyleSheet s) { styles_ = std::move(s); }

    // Background colour of the document (invalid = white paper).
    QColor Background() const { return background_; }
    void SetBackground(const QColor& c);

    // Page set-up for printing, millimetres.
    struct Page {
        double left = 20, top = 20, right = 20, bottom = 20;
        bool landscape = false;
        bool operator==(const Page& o) const {
            return left == o.left && top == o.top && right == o.right && bottom == o.bottom &&
                   landscape == o.landscape;
        }
    };
    Page& PageSetup() { return page_; }
    const Page& PageSetup() const { return page_; }

    // Pictures by name ("rtpic:" + hash of the bytes); adding the same bytes twice gives one.
    // Throws stream::read_error for bytes that are not a readable BMP, PNG, JPEG or GIF.
    QString AddPicture(const uint8_t* data, size_t n);
    QString AddPicture(const std::vector<uint8_t>& bytes) { return AddPicture(bytes.data(), bytes.size()); }
    // A picture file the user brings in: as AddPicture, but a photo too large for it is stored
    // shrunk to the largest a document's picture may be, and a phone's photo stored turned is
    // stored upright (ShrunkPicture).
    QString AddPictureFile(const std::vector<uint8_t>& bytes);
    // Stored as PNG; an image larger than a document's pictures may be is stored shrunk to the
    // largest they may be (the ratio kept), as a pasted photo of thousands of pixels a side.
    QString AddImage(const QImage& img);
    const Picture* FindPicture(const QString& name) const;
    const std::map<QString, Picture>& Pictures() const { return pictures_; }

    // Empties text, styles (back to the default sheet), pictures, background and page set-up.
    void Reset();

protected:
    // Only the document's own pictures: nothing is ever read from disk or the network.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    StyleSheet styles_;
    QColor background_;
    Page page_;
    std::map<QString, Picture> pictures_;
};

// A deep copy through the native format.
std::unique_ptr<Document> Clone(const Document& doc);

// ---------------------------------------------------------------- building documents
void ApplyTextStyle(QTextCursor& c, const Document& doc, int textStyle);
void ApplyParaStyle(QTextCursor& c, const Document& doc, int paraStyle);
QTextCharFormat TextStyleFormat(const Document& doc, int textStyle);
QTextBlockFormat ParaStyleFormat(const Document& doc, int paraStyle);
// Appends a paragraph at the end (the first call fills the empty first paragraph).
void AppendParagraph(Document& doc, const QString& text, int textStyle = 0, int paraStyle = 0);
// Appends a table of rows x cols with the look given; returns it.
QTextTable* AppendTable(Document& doc, int rows, int cols, const TableLook& look = TableLook());
QTextTable* InsertTable(QTextCursor& c, int rows, int cols, const TableLook& look = TableLook());
void AppendPicture(Document& doc, const QImage& img);
void InsertPicture(QTextCursor& c, Document& doc, const QString& pictureName, int width = 0,
                   int height = 0);
void InsertControl(QTextCursor& c, const ControlData& data, const QString& itemName = QString(),
                   const QString& tag = QString());
void InsertHyperlink(QTextCursor& c, const QString& text, const QString& target);
// A horizontal line paragraph after the caret's paragraph.
void InsertHRule(QTextCursor& c, int width = 1, const QColor& color = QColor());
// Makes a paragraph format a horizontal line of a width and a colour (invalid = the default
// colour); the line is drawn in its paragraph's background colour.
void SetHRuleLook(QTextBlockFormat& f, int width, const QColor& color);
// Draws the horizontal lines wider than one pixel at their width, over the thin line Qt draws,
// and the borders of paragraphs (document coordinates).
void PaintRules(QPainter& p, QTextDocument& doc, const QRectF& clip);
// The border of a paragraph: a width (0 takes it away), a colour and the sides shown.
void SetParaBorder(QTextBlockFormat& f, int width, const QColor& color, int sides);
void InsertPageBreak(QTextCursor& c);
void RemovePageBreak(QTextCursor& c);

// True when the cursor is in the first paragraph of a table cell, whose character format is the
// cell's own (never set it as a paragraph's character format there).
bool IsCellStart(const QTextCursor& c);

// ---------------------------------------------------------------- walking documents
enum class ItemKind { Text, Picture, Control, HRule, Table, Break };
struct Item {
    ItemKind kind;
    int position = 0;           // of the object character, the block, or the table's start
    int length = 0;             // characters of a text run
    QTextTable* table = nullptr;       // Table items
    QTextTable* ownerTable = nullptr;  // the table whose cell holds the item, or none
    int row = -1, col = -1;            // of that cell
    int depth = 0;                     // table nesting
};
// Every item in document order; a table comes before the items of its cells, cell by cell in
// reading order.
std::vector<Item> Items(const QTextDocument& doc);
std::vector<QTextTable*> Tables(const QTextDocument& doc);  // nested ones too, in document order

bool IsControlAt(const QTextDocument& doc, int pos);
ControlData ControlAt(const QTextDocument& doc, int pos);
void SetControlAt(QTextDocument& doc, int pos, const ControlData& data);
QString ItemTag(const QTextDocument& doc, int pos);
void SetItemTag(QTextDocument& doc, int pos, const QString& tag);
QString ItemName(const QTextDocument& doc, int pos);
void SetItemName(QTextDocument& doc, int pos, const QString& name);
// The picture name of an image item, empty for others.
QString PictureAt(const QTextDocument& doc, int pos);

// A structural description of the document, one line per element, for tests and checks: two
// documents with equal descriptions hold the same content, formats and properties.
QString Describe(const Document& doc);

}  // namespace richtext

Q_DECLARE_METATYPE(richtext::ControlData)
