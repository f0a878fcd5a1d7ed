// HTML export, and the document made ready for the word processor.
#include "platform/richtext/html.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/richtext/native.h"
#include "platform/richtext/odt.h"
#include "platform/stream/stream.h"

namespace richtext {

// Turns a rich-text document into one HTML page, with its pictures as separate files. HtmlWriter
// walks the frames from the root: Frame hands paragraphs to Block and tables to Table, which calls
// Frame again for a cell's content, so nested tables need no code of their own. Document text
// passes through HtmlEscape, while the extra parts of the options and what the hooks return enter
// the page as they are. The walk carries two things along: the list still open and the picture
// files named so far. SaveHtml puts page and pictures on disk; ForWordProcessor makes a copy whose
// controls have become text.
QString HtmlEscape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        switch (ch.unicode()) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case 0x2028: out += "<br>"; break;
        case 0xA0: out += "&nbsp;"; break;
        case 0xFFFC: break;
        default: out += ch;
        }
    }
    return out;
}

QString PlainHtmlCellStart(const QTextTableCell& cell, bool hasContent)
{
    QString hint = CellHint(cell);
    // An empty cell without a hint gets a line break so that the browser still gives it the height
    // of a line.
    return hasContent ? hint : hint.isEmpty() ? QString("<br>") : "<div>" + hint + "</div>";
}

namespace {
// Holds the start shared by all exports in the process. The static lives inside the function so
// that it exists by the first call, even one made while other globals are being built. Until
// something is installed it is an empty function, which Table tests before calling.
HtmlCellStart& DefaultCellStart()
{
    static HtmlCellStart start;
    return start;
}
}  // namespace

void SetDefaultHtmlCellStart(HtmlCellStart start) { DefaultCellStart() = std::move(start); }

namespace {
// Writes the colour as six hex digits, pure red as #ff0000. Alpha is dropped, so a
// half-transparent colour comes out solid.
QString Css(const QColor& c) { return c.name(QColor::HexRgb); }

// Writes one page. It keeps references to the document and the options, so both must outlive it,
// and its picture numbers go on from call to call, so each page takes a new writer.
class HtmlWriter {
public:
    HtmlWriter(const Document& d, const HtmlOptions& o, std::vector<HtmlPicture>* pics)
        : doc_(d), opt_(o), pics_(pics)
    {
        // The first text style is the yardstick that SpanStyle holds runs against. Without styles
        // base_ stays an empty format, and Run falls back on the document's default font.
        if (!d.Styles().text.empty())
            base_ = d.Styles().text[0].format;
    }

    QString Run()
    {
        QString out;
        out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscape(opt_.title) + "</title>\n";
        // Paragraphs are as far apart as in the document: a browser's own margins would double
        // every line's distance.
        out += "<style>p,li{margin-top:0;margin-bottom:0}</style>\n";
        // Placed after the built-in style element, so that a rule in here wins over the margin
        // rule where both weigh the same.
        if (!opt_.headExtra.isEmpty())
            out += opt_.headExtra + "\n";
        out += "</head>\n";
        QStringList bodyStyle;
        QFont f = doc_.defaultFont();
        QStringList fam = base_.fontFamilies().toStringList();
        bodyStyle << "font-family:" + (fam.isEmpty() ? f.family() : fam.first());
        // Family and size fall back separately: a style that names a family but no size gives that
        // family at the default font's size.
        bodyStyle << QString("font-size:%1pt").arg(base_.hasProperty(QTextFormat::FontPointSize) ? base_.fontPointSize() : f.pointSizeF());
        if (doc_.Background().isValid())
            bodyStyle << "background-color:" + Css(doc_.Background());
        out += "<body style=\"" + bodyStyle.join(';') + "\">\n";
        if (!opt_.bodyStartExtra.isEmpty())
            out += opt_.bodyStartExtra + "\n";
        QTextFrame* root = doc_.rootFrame();
        Frame(root->begin(), root->end(), out);
        // A list is normally closed by whatever follows it; one that runs to the end of the
        // document has nothing after it and is closed here.
        CloseList(out);
        if (!opt_.bodyEndExtra.isEmpty())
            out += opt_.bodyEndExtra + "\n";
        out += "</body>\n</html>\n";
        return out;
    }

private:
    const Document& doc_;
    const HtmlOptions& opt_;
    std::vector<HtmlPicture>* pics_;
    QTextCharFormat base_;
    // Picture name to file name. It keeps a picture used in several places in one file, and its
    // size gives the number of the next file.
    std::map<QString, QString> picFiles_;
    // The list whose element is open in the output, null when none is. Only Block and CloseList
    // change it.
    QTextList* openList_ = nullptr;

    // The style of a run against the document's base style; empty when it adds nothing.
    QString SpanStyle(const QTextCharFormat& f)
    {
        QStringList s;
        QStringList fam = f.fontFamilies().toStringList(), bfam = base_.fontFamilies().toStringList();
        if (!fam.isEmpty() && (bfam.isEmpty() || fam.first() != bfam.first()))
            s << "font-family:" + fam.first();
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() != base_.fontPointSize())
            s << QString("font-size:%1pt").arg(f.fontPointSize());
        // Weights count only as bold or not, with the limit at 700: a run of 600 against a base of
        // 400 writes nothing, one of 700 writes bold.
        if ((f.fontWeight() >= QFont::Bold) != (base_.fontWeight() >= QFont::Bold))
            s << (f.fontWeight() >= QFont::Bold ? "font-weight:bold" : "font-weight:normal");
        if (f.fontItalic() != base_.fontItalic())
            s << (f.fontItalic() ? "font-style:italic" : "font-style:normal");
        // The decorations are gathered first because CSS takes them as one value: underline and
        // strike-out together give "text-decoration:underline line-through", where two
        // declarations would leave only the second in force.
        QStringList deco;
        // A link's underline, and its colour further down, are left to the browser.
        if (f.fontUnderline() && !f.isAnchor())
            deco << "underline";
        if (f.fontStrikeOut())
            deco << "line-through";
        if (f.fontOverline())
            deco << "overline";
        if (!deco.isEmpty())
            s << "text-decoration:" + deco.join(' ');
        else if (base_.fontUnderline() && !f.fontUnderline())
            s << "text-decoration:none";
        QColor fg = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
        // A base style without a colour counts as black, so a run set to black adds nothing to the
        // page. A run without a colour leaves fg invalid and is passed over too.
        QColor bfg = base_.hasProperty(QTextFormat::ForegroundBrush) ? base_.foreground().color() : QColor(Qt::black);
        if (fg.isValid() && fg != bfg && !f.isAnchor())
            s << "color:" + Css(fg);
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            s << "background-color:" + Css(f.background().color());
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            s << "vertical-align:super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            s << "vertical-align:sub";
        if (f.fontCapitalization() == QFont::AllUppercase)
            s << "text-transform:uppercase";
        return s.join(';');
    }

    // Gives the file name for a picture, making the file's entry at its first use and answering
    // later uses from picFiles_. A name the document does not hold gives an empty string, on which
    // Runs leaves the image out.
    QString PictureFile(const QString& name)
    {
        auto it = picFiles_.find(name);
        if (it != picFiles_.end())
            return it->second;
        const Picture* p = doc_.FindPicture(name);
        if (!p)
            return QString();
        std::vector<uint8_t> bytes = p->bytes;
        QString ext = ".png";
        switch (p->format) {
        case PictureFormat::Jpeg: ext = ".jpg"; break;
        case PictureFormat::Gif: ext = ".gif"; break;
        case PictureFormat::Png: break;
        // A BMP is stored as PNG, so it keeps the extension set above; the other formats go out
        // with their own bytes.
        case PictureFormat::Bmp: bytes = EncodePng(p->image); break;
        }
        // The number is taken before the entry is added, so the first picture gets 1: prefix
        // "page_img" and a JPEG give "page_img1.jpg".
        QString file = (opt_.imagePrefix.isEmpty() ? QString("img") : opt_.imagePrefix) + QString::number(picFiles_.size() + 1) + ext;
        picFiles_.emplace(name, file);
        // A caller that passes no list still gets a page with the file names in it; only the bytes
        // are dropped.
        if (pics_)
            pics_->push_back({file, std::move(bytes)});
        return file;
    }

    QString Runs(const QTextBlock& b)
    {
        QString out;
        for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
            QTextFragment frag = fi.fragment();
            QTextCharFormat cf = frag.charFormat();
            if (cf.isImageFormat()) {
                QTextImageFormat im = cf.toImageFormat();
                QString file = PictureFile(im.name());
                if (file.isEmpty())
                    continue;
                // Qt joins neighbouring characters of equal format into one fragment, so the same
                // picture three times in a row is one fragment of length 3 and needs three img
                // elements.
                for (int i = 0; i < frag.length(); ++i) {
                    // Only the reference is percent-encoded; the file keeps its plain name. "my
                    // page_img1.png" is referred to as "my%20page_img1.png".
                    out += "<img src=\"" + HtmlEscape(QString::fromUtf8(QUrl::toPercentEncoding(file))) + "\"";
                    // A size of 0 means that none was set; without the attribute the browser uses
                    // the picture's own size.
                    if (im.width() > 0)
                        out += QString(" width=\"%1\"").arg(qRound(im.width()));
                    if (im.height() > 0)
                        out += QString(" height=\"%1\"").arg(qRound(im.height()));
                    out += " alt=\"\">";
                }
                continue;
            }
            if (cf.objectType() == ControlObjectType) {
                ControlData d = cf.property(prop::Control).value<ControlData>();
                QString tag = cf.stringProperty(prop::ItemTag), name = cf.stringProperty(prop::ItemName);
                // The hook's result goes in unescaped, since it is meant to be HTML; the control's
                // text, used without a hook, is escaped.
                for (int i = 0; i < frag.length(); ++i)
                    out += opt_.control ? opt_.control(d, tag, name) : HtmlEscape(d.text);
                continue;
            }
            QString text = HtmlEscape(frag.text());
            // Tabs are replaced after escaping, as HtmlEscape would turn the ampersand of this
            // entity into "&amp;".
            text.replace('\t', "&emsp;");
            QString style = SpanStyle(cf);
            if (!style.isEmpty())
                text = "<span style=\"" + style + "\">" + text + "</span>";
            if (cf.isAnchor() && !cf.anchorHref().isEmpty())
                text = "<a href=\"" + HtmlEscape(cf.anchorHref()) + "\">" + text + "</a>";
            out += text;
        }
        return out;
    }

    QString BlockStyle(const QTextBlock& b)
    {
        QTextBlockFormat f = b.blockFormat();
        QStringList s;
        Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter) s << "text-align:center";
        else if (a & Qt::AlignRight) s << "text-align:right";
        else if (a & Qt::AlignJustify) s << "text-align:justify";
        // Zero values can be left out because the page's own style rule already sets the upper and
        // lower margins of p and li to 0.
        if (f.leftMargin() != 0) s << QString("margin-left:%1px").arg(f.leftMargin());
        if (f.rightMargin() != 0) s << QString("margin-right:%1px").arg(f.rightMargin());
        if (f.textIndent() != 0) s << QString("text-indent:%1px").arg(f.textIndent());
        if (f.topMargin() != 0) s << QString("margin-top:%1px").arg(f.topMargin());
        if (f.bottomMargin() != 0) s << QString("margin-bottom:%1px").arg(f.bottomMargin());
        if (f.hasProperty(QTextFormat::BackgroundBrush)) s << "background-color:" + Css(f.background().color());
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) s << "page-break-before:always";
        return s.join(';');
    }

    // Does nothing when no list is open, so callers need not ask first. Tables, inner frames and
    // cell ends call it, because an open list element may not reach across them.
    void CloseList(QString& out)
    {
        if (openList_) {
            QTextListFormat::Style st = openList_->format().style();
            bool bullet = st == QTextListFormat::ListDisc || st == QTextListFormat::ListCircle || st == QTextListFormat::ListSquare;
            out += bullet ? "</ul>\n" : "</ol>\n";
            openList_ = nullptr;
        }
    }

    void Block(const QTextBlock& b, QString& out)
    {
        QTextBlockFormat f = b.blockFormat();
        QTextList* l = b.textList();
        // Following paragraphs of the same list share one element. Any change, to another list or
        // to none, closes the open one first, so lists come out one after another and never inside
        // each other.
        if (l != openList_) {
            CloseList(out);
            if (l) {
                QTextListFormat::Style st = l->format().style();
                static const std::map<int, const char*> types = {{QTextListFormat::ListDecimal, "1"},
                    {QTextListFormat::ListLowerAlpha, "a"}, {QTextListFormat::ListUpperAlpha, "A"},
                    {QTextListFormat::ListLowerRoman, "i"}, {QTextListFormat::ListUpperRoman, "I"}};
                auto t = types.find(st);
                out += t == types.end() ? QString("<ul>\n") : QString("<ol type=\"%1\">\n").arg(t->second);
                openList_ = l;
            }
        }
        if (f.boolProperty(prop::HRule)) {
            // The line at its width and in its colour (a browser's own is a grey groove).
            const QVariant colour = f.property(prop::HRuleColor);
            const QColor c = colour.canConvert<QColor>() && colour.value<QColor>().isValid() ? colour.value<QColor>() : QColor(Qt::black);
            // A stored width of 0 is drawn as 1 pixel; a border of 0 would make the line vanish.
            out += QString("<hr style=\"border:none;border-top:%1px solid %2\">\n").arg(std::max(1, f.intProperty(prop::HRuleWidth))).arg(Css(c));
            return;
        }
        QString style = BlockStyle(b);
        QString open = l ? "li" : "p";
        QString runs = Runs(b);
        // A browser gives an empty paragraph no height, so a blank line of the document needs a
        // character to stand on.
        if (runs.isEmpty())
            runs = "&nbsp;";
        out += "<" + open + (style.isEmpty() ? QString() : " style=\"" + style + "\"") + ">" + runs + "</" + open + ">\n";
    }

    void Frame(QTextFrame::iterator it, QTextFrame::iterator end, QString& out)
    {
        for (; it != end; ++it) {
            if (QTextFrame* f = it.currentFrame()) {
                CloseList(out);
                if (auto* t = qobject_cast<QTextTable*>(f))
                    Table(t, out);
                else
                    Frame(f->begin(), f->end(), out);
            } else {
                Block(it.currentBlock(), out);
            }
        }
    }

    // Decides whether Table writes the cell's paragraphs or only its start. A block's length
    // counts its end mark, so an empty paragraph has length 1, and a cell of several empty
    // paragraphs still counts as empty. A rule has no text and is asked for separately.
    static bool HasContent(const QTextTableCell& cell)
    {
        for (auto it = cell.begin(); it != cell.end(); ++it) {
            if (it.currentFrame())
                return true;
            QTextBlock b = it.currentBlock();
            if (b.length() > 1 || b.blockFormat().boolProperty(prop::HRule))
                return true;
        }
        return false;
    }

    void Table(QTextTable* t, QString& out)
    {
        TableLook look = GetTableLook(t);
        QStringList ts;
        ts << "border-collapse:" + QString(look.spacing <= 0 ? "collapse" : "separate");
        if (look.spacing > 0)
            ts << QString("border-spacing:%1px").arg(look.spacing);
        if (look.border > 0)
            ts << QString("border:%1px solid %2").arg(look.border).arg(Css(look.borderColor));
        if (look.background.isValid())
            ts << "background-color:" + Css(look.background);
        if (look.width.type() == QTextLength::FixedLength)
            ts << QString("width:%1px").arg(look.width.rawValue());
        else if (look.width.type() == QTextLength::PercentageLength)
            ts << QString("width:%1%").arg(look.width.rawValue());
        QString align = look.alignment & Qt::AlignHCenter ? " align=\"center\"" : look.alignment & Qt::AlignRight ? " align=\"right\"" : "";
        out += "<table" + align + " style=\"" + ts.join(';') + "\">\n";
        QVector<QTextLength> widths = t->format().columnWidthConstraints();
        for (int r = 0; r < t->rows(); ++r) {
            out += "<tr>\n";
            for (int c = 0; c < t->columns(); ++c) {
                // Only the top left slot of a merged cell writes a td. A cell merged over 2 by 2
                // slots appears once, with rowspan 2 and colspan 2, and its other three slots are
                // skipped.
                if (!IsCellOrigin(t, r, c))
                    continue;
                QTextTableCell cell = t->cellAt(r, c);
                QString attrs;
                if (cell.rowSpan() > 1)
                    attrs += QString(" rowspan=\"%1\"").arg(cell.rowSpan());
                if (cell.columnSpan() > 1)
                    attrs += QString(" colspan=\"%1\"").arg(cell.columnSpan());
                QStringList cs;
                int sides = CellSides(cell);
                QString line = QString("%1px solid %2").arg(look.cellBorder).arg(Css(look.cellBorderColor));
                if (look.cellBorder > 0 && look.cellBorderStyle != BorderStyle::None) {
                    if (sides & SideLeft) cs << "border-left:" + line;
                    if (sides & SideTop) cs << "border-top:" + line;
                    if (sides & SideRight) cs << "border-right:" + line;
                    if (sides & SideBottom) cs << "border-bottom:" + line;
                }
                cs << QString("padding:%1px").arg(look.padding);
                QColor bg = CellColor(cell);
                if (bg.isValid())
                    cs << "background-color:" + Css(bg);
                Qt::Alignment va = CellVAlign(cell);
                cs << QString("vertical-align:") + (va & Qt::AlignVCenter ? "middle" : va & Qt::AlignBottom ? "bottom" : "top");
                if (c < widths.size() && widths[c].type() == QTextLength::FixedLength)
                    cs << QString("width:%1px").arg(widths[c].rawValue());
                attrs += " style=\"" + cs.join(';') + "\"";
                bool content = HasContent(cell);
                QString start;
                // The export's own hook goes first, then the installed default, then the plain
                // start. An empty function counts as not given, hence the tests.
                if (opt_.cellStart)
                    start = opt_.cellStart(t, cell, content);
                else if (const HtmlCellStart& d = DefaultCellStart())
                    start = d(t, cell, content);
                else
                    start = PlainHtmlCellStart(cell, content);
                // A start that ends its own line (an answer cell's input) gets no second break.
                out += "<td" + attrs + ">" + start;
                if (!start.endsWith('\n')) out += "\n";
                if (content) {
                    Frame(cell.begin(), cell.end(), out);
                    // A list in the cell's last paragraph is still open here and must end before
                    // the td does.
                    CloseList(out);
                }
                out += "</td>\n";
            }
            out += "</tr>\n";
        }
        out += "</table>\n";
    }
};
}  // namespace

std::string ToHtml(const Document& doc, const HtmlOptions& options, std::vector<HtmlPicture>* pictures)
{
    HtmlWriter w(doc, options, pictures);
    return w.Run().toStdString();
}

void SaveHtml(const Document& doc, const QString& path, const HtmlOptions& options)
{
    std::vector<HtmlPicture> pics;
    HtmlOptions named = options;
    // The options are copied to fill in the prefix. Only the last extension goes: "a.b.html" gives
    // pictures named "a.b_img1.png" and so on.
    if (named.imagePrefix.isEmpty())
        named.imagePrefix = QFileInfo(path).completeBaseName() + "_img";
    std::string html = ToHtml(doc, named, &pics);
    QDir dir = QFileInfo(path).absoluteDir();
    // Every file is written whole before any replaces its old one: a page that cannot be written
    // (write-protected, a full disk) leaves no new pictures beside an old page.
    std::vector<std::unique_ptr<stream::AtomicFile>> files;
    // The files stay in the vector uncommitted until all are written; an exception from any Write
    // leaves the function before the first Commit.
    for (const HtmlPicture& p : pics) {
        files.push_back(std::make_unique<stream::AtomicFile>(dir.filePath(p.fileName).toStdString()));
        files.back()->Write(p.bytes.data(), p.bytes.size());
    }
    files.push_back(std::make_unique<stream::AtomicFile>(path.toStdString()));
    files.back()->Write(html.data(), html.size());
    for (const auto& f : files)
        f->Commit();  // the page last, once its pictures are in place
}

// ---------------------------------------------------------------- word processor
std::unique_ptr<Document> ForWordProcessor(const Document& doc)
{
    std::unique_ptr<Document> copy = Clone(doc);
    // Controls have no place in a word-processor document: each becomes its text.
    std::vector<Item> items = Items(*copy);
    // Taken from the last item back, because a replacement moves whatever follows it: a
    // one-character control that becomes "Yes" shifts later positions by 2, while earlier ones
    // stay valid.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->kind != ItemKind::Control)
            continue;
        ControlData d = ControlAt(*copy, it->position);
        // A combo box gives its chosen item, but its text when the index is -1 or beyond the
        // items.
        QString t = d.kind == ControlKind::ComboBox && d.itemIndex >= 0 && d.itemIndex < d.items.size()
                        ? d.items[d.itemIndex] : d.text;
        // A line break passed to insertText would start a new paragraph in the middle of the line.
        t.replace("\r\n", " ");
        QTextCursor c(copy.get());
        c.setPosition(it->position);
        // Selects the control's single character, so that insertText replaces it instead of adding
        // to it.
        c.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        // A new format, because the one at the control's place carries the control's object type
        // and data. Only the control's font name and size are taken over.
        QTextCharFormat f;
        f.setFontFamilies({d.fontName});
        f.setFontPointSize(d.fontSize);
        // An empty control leaves a visible mark, so its place in the text can still be seen.
        c.insertText(t.isEmpty() ? QString("[ ]") : t, f);
    }
    return copy;
}

}  // namespace richtext
