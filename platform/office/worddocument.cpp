/*
 * Collects text, pictures, other documents and tables in a Qt rich-text document and writes it as
 * an ODF file. Content is always added at the end. A table is kept twice: as a Qt table whose
 * format carries an index, and as a copy of its model in a list at that index. For writing, Qt's
 * own writer makes a zip archive, its content.xml is parsed and completed, and the entries are
 * packed anew. The tables in the XML are paired with Qt's by their order, and the index then leads
 * from a Qt table back to its model, from which its rows are rebuilt. Tables without a model keep
 * their rows and get their look from the rich text's properties.
 */
#include "platform/office/worddocument.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <QBuffer>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <pugixml.hpp>

#include "platform/office/office.h"
#include "platform/office/zipfiles.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf.h"
#include "platform/stream/stream.h"

namespace office {

// ------------------------------------------------------------------------------ the table
twordtable::twordtable(int rows, int cols) : rows_(rows), cols_(cols)
{
    // Checked before the vectors are sized, because a negative count converted to size_t would ask
    // for an enormous allocation.
    if (rows < 1 || cols < 1) throw office_error("A table needs at least one row and one column");
    cells_.resize(size_t(rows) * size_t(cols));
    // Lines are stored apart from cells, with one more line than there are rows or columns. A
    // table of 2 rows and 3 columns has 3 * 3 = 9 horizontal pieces and 2 * 4 = 8 vertical ones.
    hlines_.resize(size_t(rows + 1) * size_t(cols));
    vlines_.resize(size_t(rows) * size_t(cols + 1));
}

namespace {

// The limit itself is excluded. A bad index throws std::out_of_range, unlike the office_error for
// an impossible table shape.
void CheckIndex(int i, int limit)
{
    if (i < 0 || i >= limit) throw std::out_of_range("table index out of range");
}

}  // namespace

twordtable::tcell& twordtable::Cell(int row, int col)
{
    // Row and column are checked one by one, since a bad column can still give an offset inside
    // the vector: with 3 columns, (0, 3) would silently be (1, 0).
    CheckIndex(row, rows_);
    CheckIndex(col, cols_);
    return cells_[size_t(row) * size_t(cols_) + size_t(col)];
}

const twordtable::tcell& twordtable::Cell(int row, int col) const
{
    // The other overload changes nothing by itself, so it can serve here with its checks, and the
    // result goes out as const.
    return const_cast<twordtable*>(this)->Cell(row, col);
}

tborder& twordtable::HLine(int row, int col)
{
    // Line `row` runs above that row, and line rows_ is the bottom edge of the table. A line
    // between two rows is therefore one entry, shared by the cells above and below it.
    CheckIndex(row, rows_ + 1);
    CheckIndex(col, cols_);
    return hlines_[size_t(row) * size_t(cols_) + size_t(col)];
}

const tborder& twordtable::HLine(int row, int col) const
{
    return const_cast<twordtable*>(this)->HLine(row, col);
}

tborder& twordtable::VLine(int row, int col)
{
    // A row has cols_ + 1 vertical pieces, so the step from row to row differs from that of cells
    // and horizontal lines. With 3 columns, VLine(1, 0) is entry 4.
    CheckIndex(row, rows_);
    CheckIndex(col, cols_ + 1);
    return vlines_[size_t(row) * size_t(cols_ + 1) + size_t(col)];
}

const tborder& twordtable::VLine(int row, int col) const
{
    return const_cast<twordtable*>(this)->VLine(row, col);
}

void twordtable::SetAllLines(const tborder& border)
{
    std::fill(hlines_.begin(), hlines_.end(), border);
    std::fill(vlines_.begin(), vlines_.end(), border);
}

// Sets one outer side of a range, whose corners may come in any order. All four bounds are checked
// before the first line is written, so a range that throws leaves the table as it was.
void twordtable::SetSide(const trange& range, tside side, const tborder& border)
{
    const int r1 = std::min(range.row1, range.row2), r2 = std::max(range.row1, range.row2);
    const int c1 = std::min(range.col1, range.col2), c2 = std::max(range.col1, range.col2);
    CheckIndex(r1, rows_);
    CheckIndex(r2, rows_);
    CheckIndex(c1, cols_);
    CheckIndex(c2, cols_);
    switch (side) {
        case tside::Top:
            for (int c = c1; c <= c2; ++c) HLine(r1, c) = border;
            break;
        case tside::Bottom:
            // The bottom of the last row is the top line of the row after it. Setting the bottom
            // of row 0 writes HLine(1, c), so whichever neighbour sets the shared line last
            // decides it.
            for (int c = c1; c <= c2; ++c) HLine(r2 + 1, c) = border;
            break;
        case tside::Left:
            for (int r = r1; r <= r2; ++r) VLine(r, c1) = border;
            break;
        case tside::Right:
            // In the same way the right side of column c2 is the left line of the column after it,
            // or the table's edge.
            for (int r = r1; r <= r2; ++r) VLine(r, c2 + 1) = border;
            break;
    }
}

// Records a merge, or returns false and changes nothing when the range is outside, a single cell,
// or touches an earlier merge. What is stored is thus inside the table, ordered and free of
// overlaps, and the code that walks Merges() relies on this: a cell belongs to one range at most.
// The texts of the cells stay where they are.
bool twordtable::Merge(const trange& range)
{
    const trange m{std::min(range.row1, range.row2), std::min(range.col1, range.col2),
                   std::max(range.row1, range.row2), std::max(range.col1, range.col2)};
    if (m.row1 < 0 || m.col1 < 0 || m.row2 >= rows_ || m.col2 >= cols_) return false;
    if (m.row1 == m.row2 && m.col1 == m.col2) return false;
    // Two ranges overlap when their rows and their columns both do. {1, 1, 1, 2} against {0, 2, 1,
    // 2}: both hold row 1 and column 2, so it is refused.
    for (const trange& o : merges_)
        if (m.row1 <= o.row2 && o.row1 <= m.row2 && m.col1 <= o.col2 && o.col1 <= m.col2) return false;
    merges_.push_back(m);
    return true;
}

// ------------------------------------------------------------------------------ the document
namespace {

// Marks our own tables in the document, so that the written file can be completed from them.
constexpr int TableIndexProperty = QTextFormat::UserProperty + 0x300;

// A page's text width in points (A4 with 2 cm margins), which tables and pictures keep within.
constexpr double TextWidthPt = 481.0;
// Word's cell margins: 0.08 inch left and right.
constexpr double CellPaddingPt = 5.76;

QTextCursor End(QTextDocument& doc)
{
    // Made afresh for each addition, so no position has to be kept up to date between calls.
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    return c;
}

// Widths in points of the columns' texts in the document's font, each with its cell margins.
std::vector<double> FittedWidths(const twordtable& t, const QFont& font)
{
    QImage points(1, 1, QImage::Format_RGB32);
    points.setDotsPerMeterX(2835);  // 72 dots per inch: one pixel is one point
    points.setDotsPerMeterY(2835);
    const QFontMetricsF fm(font, &points);
    // Cells of a merged range are left out of the measuring, the first one included: its text may
    // run over several columns and would otherwise widen its first column alone.
    std::vector<bool> covered(size_t(t.Rows()) * size_t(t.Cols()), false);
    for (const twordtable::trange& m : t.Merges())
        for (int r = m.row1; r <= m.row2; ++r)
            for (int c = m.col1; c <= m.col2; ++c) covered[size_t(r) * size_t(t.Cols()) + size_t(c)] = true;
    // The starting width lasts only in a column whose cells all belong to merges. An empty cell
    // outside a merge still counts as one empty line and gives 0 + 2 * 5.76 + 2 = 13.52.
    std::vector<double> widths(size_t(t.Cols()), 12.0);
    for (int r = 0; r < t.Rows(); ++r)
        for (int c = 0; c < t.Cols(); ++c) {
            if (covered[size_t(r) * size_t(t.Cols()) + size_t(c)]) continue;
            // Each line becomes a paragraph of its own, so the longest line decides and not the
            // length of the whole text.
            for (const QString& line : QString::fromStdString(t.Cell(r, c).text).split('\n'))
                widths[size_t(c)] = std::max(widths[size_t(c)], fm.horizontalAdvance(line) + 2 * CellPaddingPt + 2);
        }
    // Columns that are too wide together shrink by one common factor and keep their proportions:
    // 600 and 362 make 962, the factor is 0.5, and they become 300 and 181. Narrower tables are
    // not stretched.
    double total = 0;
    for (double w : widths) total += w;
    if (total > TextWidthPt)
        for (double& w : widths) w *= TextWidthPt / total;
    return widths;
}

}  // namespace

tworddocument::tworddocument() : doc_(std::make_unique<richtext::Document>())
{
    // The word processor's own default, which the fitted column widths are measured in.
    doc_->setDefaultFont(QFont("Times New Roman", 12));
}

// Defined here, where richtext::Document is a complete type, as the unique_ptr needs it to delete
// the document.
tworddocument::~tworddocument() = default;

const QTextDocument& tworddocument::Document() const
{
    return *doc_;
}

void tworddocument::AddText(const std::string& text)
{
    // Continues the last paragraph and leaves it open: after "one\ntwo" the next text is appended
    // to "two". EndParagraph has to be called to start a new one.
    QTextCursor c = End(*doc_);
    const QStringList parts = QString::fromStdString(text).split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) c.insertBlock();
        QString part = parts[i];
        // Texts with CRLF line ends leave a '\r' at the end of each part. It is taken out so that
        // '\n' alone separates paragraphs.
        part.remove('\r');
        c.insertText(part);
    }
}

void tworddocument::EndParagraph()
{
    // The new paragraph takes over the format of the one it follows, as insertBlock does without
    // arguments. Called on a new document, it leaves the first paragraph empty.
    End(*doc_).insertBlock();
}

void tworddocument::AddLines(const std::vector<std::string>& lines)
{
    QTextCursor c = End(*doc_);
    // An edit block belongs to the document and not to the cursor, so it also groups the changes
    // that AddText and EndParagraph make through cursors of their own.
    c.beginEditBlock();
    for (const std::string& line : lines) {
        AddText(line);
        // Ends the last line as well, so an open empty paragraph is left for whatever comes next.
        EndParagraph();
    }
    c.endEditBlock();
}

void tworddocument::AddPicture(const QImage& picture)
{
    // A null picture adds nothing, not even an empty paragraph.
    if (picture.isNull()) return;
    // The document gets the picture at its full size and gives it a name. The fitting below
    // changes only the size at which the inserted reference shows it.
    const QString name = doc_->AddImage(picture);
    // Pictures are shown at 96 dots per inch; a wider one is made to fit the page.
    const double maxpixels = TextWidthPt * 96.0 / 72.0;
    int w = picture.width(), h = picture.height();
    if (w > maxpixels) {
        // The height must be worked out before w is overwritten. 2000 by 100 pixels become 641 by
        // 32. A very flat picture, such as 2000 by 1, would come to height 0 and is held at 1.
        // Height alone is never limited.
        h = std::max(1, int(h * maxpixels / w));
        w = int(maxpixels);
    }
    QTextCursor c = End(*doc_);
    richtext::InsertPicture(c, *doc_, name, w, h);
}

void tworddocument::AddDocument(const QTextDocument& source)
{
    QTextCursor c = End(*doc_);
    // The application's own document type goes through its own insertion; other Qt documents are
    // copied as a fragment below.
    if (auto* rich = qobject_cast<const richtext::Document*>(&source)) {
        richtext::InsertDocument(c, *rich);
        return;
    }
    // The pictures of a plain document are its resources: take them over by name.
    for (QTextBlock b = source.begin(); b != source.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A picture in running text is a fragment whose character format holds only the
            // picture's name, so the data behind the name has to be copied apart from the text.
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QString name = f.toImageFormat().name();
            const QVariant v = source.resource(QTextDocument::ImageResource, QUrl(name));
            // Done before the fragment is inserted, so that the names it brings along can already
            // be found. A name the source cannot resolve is passed over.
            if (v.isValid()) doc_->addResource(QTextDocument::ImageResource, QUrl(name), v);
        }
    c.insertFragment(QTextDocumentFragment(&source));
}

void tworddocument::AddHtml(const QString& html)
{
    QTextCursor c = End(*doc_);
    c.insertHtml(html);
}

// Takes exactly one form, the first usable one in the order RTF, HTML, picture, plain text, and
// returns false when there is none. Data with both HTML and plain text therefore adds its words
// once.
bool tworddocument::AddMimeData(const QMimeData& data)
{
    for (const char* mime : {"text/rtf", "application/rtf"}) {
        if (!data.hasFormat(mime)) continue;
        const QByteArray b = data.data(mime);
        // The RTF is read into a document of its own first. When reading fails, nothing has been
        // added yet, and the plainer forms start from an unchanged document.
        try {
            std::unique_ptr<richtext::Document> rich =
                richtext::ReadRtf(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
            AddDocument(*rich);
            return true;
        } catch (const stream::read_error&) {
            // Not readable: one of the plainer forms below.
        }
    }
    if (data.hasHtml()) {
        AddHtml(data.html());
        return true;
    }
    if (data.hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data.imageData());
        // A picture form that does not convert to a QImage gives a null one. The search then goes
        // on to the text instead of reporting success.
        if (!picture.isNull()) {
            AddPicture(picture);
            return true;
        }
    }
    if (data.hasText()) {
        AddText(data.text().toStdString());
        return true;
    }
    return false;
}

void tworddocument::AddTable(const twordtable& table)
{
    QTextCursor c = End(*doc_);
    // Holds the insertion, filling and merging together as one change of the document until
    // endEditBlock.
    c.beginEditBlock();
    // Qt keeps the paragraph the table is inserted at before the table; an empty one after
    // others would be a blank line the word processor does not show, so the table takes its place.
    if (c.block().length() == 1 && c.block().previous().isValid() && !c.block().previous().text().isEmpty()) c.deletePreviousChar();

    // Border, padding and spacing are zero here because the written cells get theirs from the
    // model, in CellStyle.
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellPadding(0);
    tf.setCellSpacing(0);
    tf.setAlignment(Qt::AlignLeft);
    // The index this table's model will have once it is appended at the end of this method.
    // Nothing may be added to the list in between, or the writer would pick the wrong model.
    tf.setProperty(TableIndexProperty, int(tables_.size()));
    if (table.fitcolumns) {
        QList<QTextLength> widths;
        // The widths are points, and TableStyle later adds up these same fixed lengths for the
        // width of the written table.
        for (double w : FittedWidths(table, doc_->defaultFont())) widths << QTextLength(QTextLength::FixedLength, w);
        tf.setColumnWidthConstraints(widths);
    }
    QTextTable* t = c.insertTable(table.Rows(), table.Cols(), tf);
    for (int r = 0; r < table.Rows(); ++r)
        for (int col = 0; col < table.Cols(); ++col) {
            const twordtable::tcell& cell = table.Cell(r, col);
            QTextCursor cc = t->cellAt(r, col).firstCursorPosition();
            if (cell.align != talign::Unchanged) {
                QTextBlockFormat bf = cc.blockFormat();
                bf.setAlignment(cell.align == talign::Right    ? Qt::AlignRight
                                : cell.align == talign::Centre ? Qt::AlignHCenter
                                                               : Qt::AlignLeft);
                // Set before the text goes in: insertBlock copies the format of the current
                // paragraph, so the further lines of the cell get the alignment too.
                cc.setBlockFormat(bf);
            }
            if (cell.text.empty()) continue;
            // A fresh format: at the start of a cell the cursor's format is the cell's own.
            QTextCharFormat cf;
            if (cell.underline) cf.setFontUnderline(true);
            const QStringList lines = QString::fromStdString(cell.text).split('\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0) cc.insertBlock();
                cc.insertText(lines[i], cf);
            }
        }
    // Merging comes after filling, while every position still has a cell of its own to write into.
    // mergeCells wants counts and not last positions: {0, 2, 1, 2} gives 2 rows and 1 column.
    for (const twordtable::trange& m : table.Merges()) {
        t->mergeCells(m.row1, m.col1, m.row2 - m.row1 + 1, m.col2 - m.col1 + 1);
        // The merged cell's text is centred, as the word processor's merge does.
        QTextTableCell merged = t->cellAt(m.row1, m.col1);
        QTextCursor cc = merged.firstCursorPosition();
        // The selection reaches over the whole cell, as it can hold several paragraphs after the
        // merge. Merging the format changes the alignment and leaves the paragraphs' other
        // properties.
        cc.setPosition(merged.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QTextBlockFormat bf;
        bf.setAlignment(Qt::AlignHCenter);
        cc.mergeBlockFormat(bf);
    }
    c.endEditBlock();
    // A copy, so later changes to the caller's table do not reach the written file.
    tables_.push_back(table);
}

// ------------------------------------------------------------------------------ writing
namespace {

// Lengths in the file are never written in the user's number format.
std::string Points(double v)
{
    // QString::number uses the C locale, so the decimal sign is a point. Two decimals are always
    // written: 1.5 gives "1.50pt".
    return QString::number(v, 'f', 2).toStdString() + "pt";
}

std::string BorderText(const tborder& b)
{
    // Without a line the width does not matter. Every kind of line other than none and dashed is
    // written as solid.
    if (b.line == tline::None) return "none";
    return Points(b.width) + (b.line == tline::Dashed ? " dashed #000000" : " solid #000000");
}

// The order top, bottom, left, right is shared with the `sides` array in CellStyle and the `bits`
// array in CompleteRichTable; all three have to change together.
const char* const CellSideAttributes[] = {"fo:border-top", "fo:border-bottom", "fo:border-left", "fo:border-right"};

// Completes what Qt's writer leaves out of the tables of content.xml: every position covered
// by a merged cell gets its covered cell (without them a word processor shifts the cells that
// follow), and our own tables get their cells' side borders and their width.
class todtcompleter {
public:
    // Keeps references only, so document and list must outlive it. One object serves one file,
    // because its counters and flags record which styles that file already has.
    todtcompleter(const QTextDocument& doc, const std::vector<twordtable>& tables) : doc_(doc), tables_(tables) {}

    std::string Complete(const std::string& content)
    {
        pugi::xml_document xml;
        if (!xml.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_ws_pcdata))
            throw office_error("The word-processor document could not be completed");
        pugi::xml_node root = xml.document_element();
        // Found or made first, since the steps below add their styles to this node. When it has to
        // be made it goes to the front, as ODF wants the automatic styles before the body.
        styles_ = root.child("office:automatic-styles");
        if (!styles_) styles_ = root.prepend_child("office:automatic-styles");

        std::vector<pugi::xml_node> xmltables;
        CollectTables(root.child("office:body"), xmltables);
        const std::vector<QTextTable*> qttables = richtext::Tables(doc_);
        // The pairing by position holds only when both sides list the same tables. If the counts
        // differ, all tables stay as Qt wrote them, rather than one getting another's look.
        if (xmltables.size() == qttables.size())
            for (size_t i = 0; i < xmltables.size(); ++i) CompleteTable(*qttables[i], xmltables[i]);
        CompleteTextStyles();
        CompleteRules();
        // Comes last, so that it covers the whole tree, including what the steps above have put
        // in.
        CleanTexts(root);

        // pugixml hands out the output in pieces, so each call appends.
        struct twriter : pugi::xml_writer {
            std::string out;
            void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
        } writer;
        // Raw output adds no indentation. Line breaks and blanks put between the elements of a
        // paragraph could be read as part of its text.
        xml.save(writer, "", pugi::format_raw);
        return writer.out;
    }

private:
    static void CollectTables(pugi::xml_node node, std::vector<pugi::xml_node>& out)
    {
        // A table is listed before the tables inside its cells. richtext::Tables has to use the
        // same order for the pairing in Complete to be right.
        for (pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "table:table") out.push_back(child);
            CollectTables(child, out);
        }
    }

    void CompleteTable(QTextTable& t, pugi::xml_node xml)
    {
        const QVariant index = t.format().property(TableIndexProperty);
        // The model is used only if the index lies in the list and the shape agrees. With the
        // empty list that the free ToOdt passes, even a marked table is treated as rich text.
        if (index.isValid() && index.toInt() >= 0 && size_t(index.toInt()) < tables_.size()) {
            const twordtable& own = tables_[size_t(index.toInt())];
            if (own.Rows() == t.rows() && own.Cols() == t.columns()) {
                RebuildOwnTable(own, t, xml);
                return;
            }
        }
        // Another document's table (rich text): its cells get their borders, colours and padding
        // and the table its columns, and the covered cells are added where the writer made one
        // element for each cell.
        CompleteRichTable(t, xml);
        std::vector<pugi::xml_node> rows;
        for (pugi::xml_node r : xml.children("table:table-row")) rows.push_back(r);
        // With another number of row elements, rows of the XML and of the Qt table cannot be
        // matched, and no covered cells are added.
        if (int(rows.size()) != t.rows()) return;
        for (int r = 0; r < t.rows(); ++r) {
            std::vector<pugi::xml_node> cells;
            for (pugi::xml_node c : rows[size_t(r)].children("table:table-cell")) cells.push_back(c);
            // For a covered position cellAt returns the cell that covers it, whose row and column
            // are those of its top left corner. Counting the positions that are their own corner
            // gives the cells that begin in this row.
            int origins = 0;
            for (int c = 0; c < t.columns(); ++c) {
                const QTextTableCell cell = t.cellAt(r, c);
                if (cell.row() == r && cell.column() == c) ++origins;
            }
            // Only with one element for each beginning cell can they be paired in order. Any other
            // row is left as it is.
            if (origins != int(cells.size())) continue;
            size_t next = 0;
            // The element last placed, after which the next covered cell goes. With a first cell
            // two columns wide and the elements A and C, the row becomes A, covered, C. A row that
            // begins with a covered position has no such element yet, so that cell goes to the
            // front.
            pugi::xml_node last;
            for (int c = 0; c < t.columns(); ++c) {
                const QTextTableCell cell = t.cellAt(r, c);
                if (cell.row() == r && cell.column() == c)
                    last = cells[next++];
                else
                    last = last ? rows[size_t(r)].insert_child_after("table:covered-table-cell", last)
                                : rows[size_t(r)].prepend_child("table:covered-table-cell");
            }
        }
    }

    // Our own tables are written from their model: Qt's writer gives a cell merged over rows
    // one element for each of its paragraphs, so only its columns are kept.
    void RebuildOwnTable(const twordtable& own, const QTextTable& t, pugi::xml_node xml)
    {
        for (pugi::xml_node child = xml.first_child(); child;) {
            // Fetched before the removal, because a removed node can no longer be asked for its
            // sibling.
            pugi::xml_node next = child.next_sibling();
            if (std::string_view(child.name()) != "table:table-column") xml.remove_child(child);
            child = next;
        }
        const int rows = own.Rows(), cols = own.Cols();
        // The merged range each cell belongs to, by its index; -1 for none.
        std::vector<int> range(size_t(rows) * size_t(cols), -1);
        // Merge refuses overlaps, so no cell is given two ranges here.
        for (size_t i = 0; i < own.Merges().size(); ++i) {
            const twordtable::trange& m = own.Merges()[i];
            for (int r = m.row1; r <= m.row2; ++r)
                for (int c = m.col1; c <= m.col2; ++c) range[size_t(r) * size_t(cols) + size_t(c)] = int(i);
        }
        for (int r = 0; r < rows; ++r) {
            pugi::xml_node row = xml.append_child("table:table-row");
            for (int c = 0; c < cols; ++c) {
                const int m = range[size_t(r) * size_t(cols) + size_t(c)];
                // Inside a range but not at its top left corner. For {0, 0, 0, 1} the cell (0, 0)
                // is written with its span and (0, 1) becomes the covered one.
                if (m >= 0 && (own.Merges()[size_t(m)].row1 != r || own.Merges()[size_t(m)].col1 != c)) {
                    row.append_child("table:covered-table-cell");
                    continue;
                }
                pugi::xml_node cell = row.append_child("table:table-cell");
                int rowspan = 1, colspan = 1;
                // Pointers into the model, which lives longer than this method.
                std::vector<const twordtable::tcell*> contents = {&own.Cell(r, c)};
                if (m >= 0) {
                    const twordtable::trange& g = own.Merges()[size_t(m)];
                    rowspan = g.row2 - g.row1 + 1;
                    colspan = g.col2 - g.col1 + 1;
                    // A merge keeps the texts of all its cells, each as a paragraph.
                    contents.clear();
                    // The corner cell is taken even when empty, so that the merged cell has at
                    // least one paragraph; the others count only when they have text.
                    for (int rr = g.row1; rr <= g.row2; ++rr)
                        for (int cc = g.col1; cc <= g.col2; ++cc)
                            if (!own.Cell(rr, cc).text.empty() || (rr == g.row1 && cc == g.col1)) contents.push_back(&own.Cell(rr, cc));
                }
                // The spans go along so that the right and bottom borders are taken from the far
                // edge of a merged cell.
                cell.append_attribute("table:style-name") = CellStyle(own, r, c, rowspan, colspan).c_str();
                if (colspan > 1) cell.append_attribute("table:number-columns-spanned") = colspan;
                if (rowspan > 1) cell.append_attribute("table:number-rows-spanned") = rowspan;
                bool first = true;
                for (const twordtable::tcell* content : contents) {
                    if (!first && content->text.empty()) continue;
                    first = false;
                    // The centring of a merged cell overrides the alignment its cells had in the
                    // model, in line with what AddTable does in the Qt document.
                    const talign align = m >= 0 ? talign::Centre : content->align;
                    // Lines gives at least one line, so an empty cell still gets an empty
                    // paragraph.
                    for (const std::string& line : Lines(content->text)) {
                        pugi::xml_node p = cell.append_child("text:p");
                        p.append_attribute("text:style-name") = ParagraphStyle(align).c_str();
                        pugi::xml_node span = p.append_child("text:span");
                        span.append_attribute("text:style-name") = TextStyle(content->underline).c_str();
                        AppendText(span, line);
                    }
                }
            }
        }
        // Qt may have named a style already. Its attribute is reused, since an element must not
        // have the same attribute twice.
        pugi::xml_attribute style = xml.attribute("table:style-name");
        if (!style) style = xml.append_attribute("table:style-name");
        style.set_value(TableStyle(t).c_str());
    }

    static std::vector<std::string> Lines(const std::string& text)
    {
        // Starts with one empty line, so the result is never empty. "a\n" gives "a" and "", and
        // '\r' is dropped wherever it stands.
        std::vector<std::string> out(1);
        for (char ch : text) {
            if (ch == '\n')
                out.emplace_back();
            else if (ch != '\r')
                out.back() += ch;
        }
        return out;
    }

    // Text in an ODF paragraph: runs of blanks and tabs are elements of their own, or the reader
    // would fold them into one blank.
    static void AppendText(pugi::xml_node span, const std::string& text)
    {
        std::string run;
        // Called before each element is appended, so that text gathered so far keeps its place in
        // front of it. pugixml escapes characters such as '&' when it saves, so the text goes in
        // as it is.
        auto flush = [&] {
            if (!run.empty()) span.append_child(pugi::node_pcdata).set_value(run.c_str());
            run.clear();
        };
        // Works on UTF-8 bytes. The comparison as unsigned char matters, because bytes of longer
        // characters may be negative as plain char and would be dropped as control characters.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\t') {
                flush();
                span.append_child("text:tab");
            } else if (text[i] == '\v') {
                flush();
                span.append_child("text:line-break");
            } else if (static_cast<unsigned char>(text[i]) < 0x20) {
                // No other control character may stand in XML: it is left out.
            } else if (text[i] == ' ' && (i == 0 || text[i - 1] == ' ' || i + 1 == text.size())) {
                // Counts the blanks from here on. A single blank between words stays ordinary
                // text, and only those after it, or at either end, become an element: "a   b" is
                // "a ", an element for 2, then "b".
                size_t n = 0;
                while (i + n < text.size() && text[i + n] == ' ') ++n;
                flush();
                pugi::xml_node s = span.append_child("text:s");
                if (n > 1) s.append_attribute("text:c") = unsigned(n);
                // One less than the blanks used up, as the loop itself adds the last step.
                i += n - 1;
            } else {
                run += text[i];
            }
        }
        flush();
    }

    // The format a style of Qt's writer was made from: it names them by the format's index
    // ("c12" for characters, "p3" for paragraphs, "T17" and "TB10.17" for cells).
    QTextFormat FormatOfStyle(std::string_view name, std::string_view prefix) const
    {
        // Every name that does not fit gives an invalid format, which the callers detect by asking
        // for its kind. The styles made here begin with "Office", so none of them is mistaken for
        // one of Qt's.
        if (name.substr(0, prefix.size()) != prefix) return QTextFormat();
        name.remove_prefix(prefix.size());
        // For names in two parts only the number after the dot is the format's index: "TB10.17"
        // leads to format 17.
        if (const size_t dot = name.find('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
        // Nine digits at most keep the number within an int, so std::stoi cannot throw. The upper
        // bound is checked against the document's formats below.
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string_view::npos) return QTextFormat();
        const int index = std::stoi(std::string(name));
        const QList<QTextFormat> formats = doc_.allFormats();
        return index < formats.size() ? formats[index] : QTextFormat();
    }

    // Qt's writer names one family for every run, whatever the runs asked for: each run's own
    // family and size go in, the document's where the run has none.
    void CompleteTextStyles()
    {
        const QFont base = doc_.defaultFont();
        for (pugi::xml_node style : styles_.children("style:style")) {
            if (std::string_view(style.attribute("style:family").value()) != "text") continue;
            const QTextFormat f = FormatOfStyle(style.attribute("style:name").value(), "c");
            if (!f.isCharFormat()) continue;
            const QTextCharFormat cf = f.toCharFormat();
            const QStringList families = cf.fontFamilies().toStringList();
            // An empty first family counts as none, so the attribute is never written empty.
            const QString family = !families.isEmpty() && !families.first().isEmpty() ? families.first() : base.family();
            const double size = cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : base.pointSizeF();
            pugi::xml_node p = style.child("style:text-properties");
            if (!p) p = style.append_child("style:text-properties");
            SetAttribute(p, "fo:font-family", family.toStdString());
            // QFont::pointSizeF is -1 for a font sized in pixels. No size is written then, and
            // what Qt's writer gave stays.
            if (size > 0) SetAttribute(p, "fo:font-size", Points(size));
        }
    }

    // A horizontal line of the rich text is a paragraph with its line as the bottom border
    // (the writer makes it a coloured paragraph a line high).
    void CompleteRules()
    {
        for (pugi::xml_node style : styles_.children("style:style")) {
            if (std::string_view(style.attribute("style:family").value()) != "paragraph") continue;
            const QTextFormat f = FormatOfStyle(style.attribute("style:name").value(), "p");
            if (!f.isBlockFormat() || !f.boolProperty(richtext::prop::HRule)) continue;
            // A line without a stored width would be 0 and vanish, so it counts as 1 pixel. At
            // 0.75 points a pixel, a width of 2 is written as "1.50pt".
            const int width = std::max(1, f.intProperty(richtext::prop::HRuleWidth));
            const QVariant v = f.property(richtext::prop::HRuleColor);
            const QColor colour = v.canConvert<QColor>() && v.value<QColor>().isValid() ? v.value<QColor>() : QColor(Qt::black);
            // Both sets of properties are removed first, so nothing of Qt's coloured paragraph
            // remains beside the new border.
            style.remove_child("style:paragraph-properties");
            style.remove_child("style:text-properties");
            pugi::xml_node p = style.append_child("style:paragraph-properties");
            p.append_attribute("fo:border-top") = "none";
            p.append_attribute("fo:border-bottom") = (Points(width * 0.75) + " solid " + colour.name().toStdString()).c_str();
            p.append_attribute("fo:padding") = "0pt";
            p.append_attribute("fo:margin-top") = "0pt";
            p.append_attribute("fo:margin-bottom") = "6pt";
            pugi::xml_node t = style.append_child("style:text-properties");
            // The paragraph has no text to show, and a small font keeps its line from taking the
            // height of a normal one.
            t.append_attribute("fo:font-size") = "2pt";
        }
    }

    // The borders, colours and padding of a rich-text table's cells, and its columns at their
    // widths (pixels at 96 per inch); columns without a width share what the table has.
    void CompleteRichTable(const QTextTable& t, pugi::xml_node xml)
    {
        const richtext::TableLook look = richtext::GetTableLook(&t);
        // Points in a pixel: 72 / 96.
        const double pt = 0.75;
        for (pugi::xml_node row : xml.children("table:table-row"))
            for (pugi::xml_node cell : row.children("table:table-cell")) {
                pugi::xml_attribute name = cell.attribute("table:style-name");
                // pugixml gives "" for a missing attribute, and the second character is read only
                // when the first is 'T', so the test stays within the string.
                const QTextFormat f = FormatOfStyle(name.value(), name.value()[0] == 'T' && name.value()[1] == 'B' ? "TB" : "T");
                if (!f.isTableCellFormat()) continue;
                // A cell that says nothing about its sides has all four. The mask drops any other
                // bits, which would otherwise make keys differ for cells that look the same.
                const int sides = f.hasProperty(richtext::prop::CellSides) ? f.intProperty(richtext::prop::CellSides) & richtext::AllSides : richtext::AllSides;
                const bool lines = look.cellBorder > 0 && look.cellBorderStyle != richtext::BorderStyle::None;
                const std::string line = Points(look.cellBorder * pt) + " solid " + look.cellBorderColor.name().toStdString();
                const std::string padding = Points((f.hasProperty(richtext::prop::CellPadding) ? f.doubleProperty(richtext::prop::CellPadding) : look.padding) * pt);
                const QBrush back = f.background();
                const std::string colour = back.style() != Qt::NoBrush ? back.color().name().toStdString() : std::string("transparent");
                // Everything the style depends on goes into the key, so cells that look alike
                // share one style across all rich-text tables of the file. A new property of the
                // style must be added here too, or differing cells would get the same one.
                const std::string key = std::to_string(sides) + "|" + (lines ? line : "") + "|" + padding + "|" + colour;
                auto found = richcellstyles_.find(key);
                if (found == richcellstyles_.end()) {
                    const std::string style = "OfficeRichCell" + std::to_string(richcellstyles_.size() + 1);
                    pugi::xml_node s = styles_.append_child("style:style");
                    s.append_attribute("style:name") = style.c_str();
                    s.append_attribute("style:family") = "table-cell";
                    pugi::xml_node p = s.append_child("style:table-cell-properties");
                    p.append_attribute("fo:padding") = padding.c_str();
                    p.append_attribute("fo:background-color") = colour.c_str();
                    const int bits[4] = {richtext::SideTop, richtext::SideBottom, richtext::SideLeft, richtext::SideRight};
                    for (int i = 0; i < 4; ++i)
                        p.append_attribute(CellSideAttributes[i]) = lines && (sides & bits[i]) ? line.c_str() : "none";
                    found = richcellstyles_.emplace(key, style).first;
                }
                name.set_value(found->second.c_str());
            }

        // The columns: one style each, and the table as wide as they are together.
        const std::vector<double> widths = richtext::ColumnWidths(&t);
        double total = 0;
        for (double w : widths) total += w;
        // Asks for the first column again after each removal, since the removed node cannot lead
        // to the next.
        for (pugi::xml_node col = xml.child("table:table-column"); col; col = xml.child("table:table-column")) xml.remove_child(col);
        // The columns have to stand before the rows. A table element without rows gets them at its
        // end instead.
        pugi::xml_node before = xml.child("table:table-row");
        const std::string tablestyle = "OfficeRichTable" + std::to_string(++richtables_);
        for (int c = 0; c < t.columns(); ++c) {
            // The table's number is part of the name, so columns of different tables never share a
            // style: the second column of the first table is "OfficeRichTable1.2".
            const std::string style = tablestyle + "." + std::to_string(c + 1);
            pugi::xml_node s = styles_.append_child("style:style");
            s.append_attribute("style:name") = style.c_str();
            s.append_attribute("style:family") = "table-column";
            // A width of 100 pixels is written as "75.00pt".
            s.append_child("style:table-column-properties").append_attribute("style:column-width") = Points(widths[size_t(c)] * pt).c_str();
            pugi::xml_node col = before ? xml.insert_child_before("table:table-column", before) : xml.append_child("table:table-column");
            col.append_attribute("table:style-name") = style.c_str();
        }
        pugi::xml_node s = styles_.append_child("style:style");
        s.append_attribute("style:name") = tablestyle.c_str();
        s.append_attribute("style:family") = "table";
        pugi::xml_node p = s.append_child("style:table-properties");
        p.append_attribute("style:width") = Points(total * pt).c_str();
        const char* align = look.alignment & Qt::AlignHCenter ? "center" : look.alignment & Qt::AlignRight ? "right" : "left";
        p.append_attribute("table:align") = align;
        p.append_attribute("table:border-model") = "collapsing";
        if (look.background.isValid()) p.append_attribute("fo:background-color") = look.background.name().toStdString().c_str();
        SetAttribute(xml, "table:style-name", tablestyle);
    }

    static void SetAttribute(pugi::xml_node node, const char* name, const std::string& value)
    {
        // Sets the attribute whether it is there or not, without ever adding a second one of the
        // same name.
        pugi::xml_attribute a = node.attribute(name);
        if (!a) a = node.append_attribute(name);
        a.set_value(value.c_str());
    }

    // No text of the file holds a character XML forbids: a tab becomes its element, a vertical
    // tab a line break, every other control character is left out.
    static void CleanTexts(pugi::xml_node node)
    {
        for (pugi::xml_node child = node.first_child(); child;) {
            // Taken first, because the child may be replaced and removed below.
            pugi::xml_node next = child.next_sibling();
            if (child.type() == pugi::node_pcdata) {
                const std::string text = child.value();
                // Texts without such characters are left alone, and '\n' alone is no reason to
                // take a text apart.
                if (std::any_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20 && ch != '\n'; })) {
                    std::string run;
                    auto flush = [&] {
                        // The pieces go in before the old node, one after the other, and it is
                        // removed at the end. "a\tb" becomes the text "a", a tab element and the
                        // text "b", in that order.
                        if (!run.empty()) node.insert_child_before(pugi::node_pcdata, child).set_value(run.c_str());
                        run.clear();
                    };
                    for (char ch : text) {
                        if (ch == '\t' || ch == '\v') {
                            flush();
                            node.insert_child_before(ch == '\t' ? "text:tab" : "text:line-break", child);
                        } else if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\n') {
                            run += ch;
                        }
                    }
                    flush();
                    node.remove_child(child);
                }
            } else {
                CleanTexts(child);
            }
            child = next;
        }
    }

    std::string ParagraphStyle(talign align)
    {
        static const char* const names[] = {"OfficeParaAsIs", "OfficeParaLeft", "OfficeParaRight", "OfficeParaCentre"};
        static const char* const values[] = {nullptr, "start", "end", "center"};
        // The enum's value is the index into both arrays and the flags, so talign must keep the
        // order unchanged, left, right, centre. A new value needs an entry in all three.
        const int i = int(align);
        // The style is written when a paragraph first asks for it, and later calls only return its
        // name. The unchanged one carries no alignment at all.
        if (!parastyles_[i]) {
            parastyles_[i] = true;
            pugi::xml_node s = styles_.append_child("style:style");
            s.append_attribute("style:name") = names[i];
            s.append_attribute("style:family") = "paragraph";
            pugi::xml_node p = s.append_child("style:paragraph-properties");
            if (values[i]) p.append_attribute("fo:text-align") = values[i];
        }
        return names[i];
    }

    std::string TextStyle(bool underline)
    {
        const char* name = underline ? "OfficeCellTextUnderlined" : "OfficeCellText";
        if (!textstyles_[underline]) {
            textstyles_[underline] = true;
            pugi::xml_node s = styles_.append_child("style:style");
            s.append_attribute("style:name") = name;
            s.append_attribute("style:family") = "text";
            pugi::xml_node p = s.append_child("style:text-properties");
            // The same font FittedWidths measured with. Another one here could make texts wrap in
            // columns that were fitted to them.
            const QFont font = doc_.defaultFont();
            p.append_attribute("fo:font-family") = font.family().toStdString().c_str();
            p.append_attribute("fo:font-size") = Points(font.pointSizeF()).c_str();
            if (underline) {
                p.append_attribute("style:text-underline-style") = "solid";
                p.append_attribute("style:text-underline-width") = "auto";
                p.append_attribute("style:text-underline-color") = "font-color";
            }
        }
        return name;
    }

    std::string CellStyle(const twordtable& own, int r, int c, int rowspan, int colspan)
    {
        // For a cell merged over rows 0 and 1 of column 2, the bottom is HLine(2, 2) and the right
        // side VLine(0, 3). The piece of line at the first row or column stands for the whole
        // side.
        const tborder sides[4] = {own.HLine(r, c), own.HLine(r + rowspan, c), own.VLine(r, c), own.VLine(r, c + colspan)};
        std::string key;
        // The key is the text that will be written, so borders that round to the same two decimals
        // share a style.
        for (const tborder& b : sides) key += BorderText(b) + "|";
        auto found = cellstyles_.find(key);
        if (found != cellstyles_.end()) return found->second;
        // The map only grows, so its size gives each new style an unused number.
        const std::string name = "OfficeCell" + std::to_string(cellstyles_.size() + 1);
        pugi::xml_node s = styles_.append_child("style:style");
        s.append_attribute("style:name") = name.c_str();
        s.append_attribute("style:family") = "table-cell";
        pugi::xml_node p = s.append_child("style:table-cell-properties");
        const std::string padding = Points(CellPaddingPt);
        p.append_attribute("fo:padding-left") = padding.c_str();
        p.append_attribute("fo:padding-right") = padding.c_str();
        p.append_attribute("fo:padding-top") = "0pt";
        p.append_attribute("fo:padding-bottom") = "0pt";
        for (int i = 0; i < 4; ++i) p.append_attribute(CellSideAttributes[i]) = BorderText(sides[i]).c_str();
        cellstyles_.emplace(key, name);
        return name;
    }

    std::string TableStyle(const QTextTable& t)
    {
        const std::string name = "OfficeTable" + std::to_string(++tablestyles_);
        pugi::xml_node s = styles_.append_child("style:style");
        s.append_attribute("style:name") = name.c_str();
        s.append_attribute("style:family") = "table";
        pugi::xml_node p = s.append_child("style:table-properties");
        double width = 0;
        bool fixed = true;
        // Without fitted columns there are no constraints, the sum stays 0 and the table fills the
        // width between the margins. Fixed widths of 43.52 and 60 give a table "103.52pt" wide at
        // the left.
        for (const QTextLength& l : t.format().columnWidthConstraints()) {
            if (l.type() != QTextLength::FixedLength) fixed = false;
            width += l.rawValue();
        }
        if (fixed && width > 0) {
            p.append_attribute("style:width") = Points(width).c_str();
            p.append_attribute("table:align") = "left";
        } else {
            p.append_attribute("table:align") = "margins";
        }
        p.append_attribute("table:border-model") = "collapsing";
        return name;
    }

    const QTextDocument& doc_;
    const std::vector<twordtable>& tables_;
    // A handle into the XML tree that Complete holds as a local, so it is valid only while that
    // call runs.
    pugi::xml_node styles_;
    // From the text that describes a look to the name of the style already written for it; the map
    // below does the same for rich-text cells.
    std::map<std::string, std::string> cellstyles_;
    std::map<std::string, std::string> richcellstyles_;
    int richtables_ = 0;
    int tablestyles_ = 0;
    bool parastyles_[4] = {false, false, false, false};
    bool textstyles_[2] = {false, false};
};

}  // namespace

namespace {

// Qt's writer, and what it leaves out added to its content.
std::vector<uint8_t> WriteOdt(const QTextDocument& doc, const std::vector<twordtable>& tables)
{
    QByteArray written;
    {
        // The inner scope ends writer and buffer before the bytes are read back.
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter writer(&buffer, "odf");
        if (!writer.write(&doc)) throw office_error("The word-processor document could not be written");
    }
    try {
        const tzipreader in(reinterpret_cast<const uint8_t*>(written.constData()), size_t(written.size()));
        std::vector<tzipentry> entries;
        for (const std::string& name : in.Names()) {
            // The size limit grows with the archive: 64 times its size plus 64 MiB, so an archive
            // of 1 MiB allows 128 MiB for an entry.
            std::optional<std::string> data = in.Read(name, size_t(written.size()) * 64 + (64u << 20));
            if (!data) continue;
            // The last field is set for the mime type alone, the one entry that has to be stored
            // uncompressed.
            tzipentry e{name, std::move(*data), name == "mimetype"};
            // The other entries, such as the pictures, pass through with their data unchanged.
            if (name == "content.xml") e.data = todtcompleter(doc, tables).Complete(e.data);
            entries.push_back(std::move(e));
        }
        // The mime type comes first and uncompressed, so that the file is known by its start.
        std::stable_partition(entries.begin(), entries.end(), [](const tzipentry& e) { return e.name == "mimetype"; });
        return WriteZip(entries);
    } catch (const stream::read_error& e) {
        throw office_error(std::string("The word-processor document could not be written: ") + e.what());
    }
}

void SaveBytes(const std::vector<uint8_t>& bytes, const std::string& path)
{
    try {
        // Whatever standard exception the file layer throws goes on as an office_error with the
        // same message, so callers have one type to catch.
        stream::SaveFileAtomic(path, bytes.data(), bytes.size());
    } catch (const std::exception& e) {
        throw office_error(e.what());
    }
}

}  // namespace

std::vector<uint8_t> tworddocument::ToOdt() const
{
    // Works on a freshly written copy and leaves document and models alone, so it can be called
    // again after more has been added.
    return WriteOdt(*doc_, tables_);
}

std::vector<uint8_t> ToOdt(const QTextDocument& doc)
{
    // There are no models here, so every table takes the rich-text path.
    return WriteOdt(doc, {});
}

void SaveOdt(const QTextDocument& doc, const std::string& path)
{
    // The bytes are complete before the file is touched, so an error while they are made leaves an
    // existing file at the path as it was.
    SaveBytes(ToOdt(doc), path);
}

void tworddocument::SaveOdt(const std::string& path) const
{
    SaveBytes(ToOdt(), path);
}

}  // namespace office
