/*
 * Turns the bytes of an xlsx, ods or csv file into the used range of one sheet, as trimmed texts
 * laid out column by column. ReadSheetFile loads the bytes, SheetFormatOf judges the format from
 * the content and ReadSheet hands them to ReadXlsx, ReadOds or ReadCsv. Each reader puts its texts
 * into a tcells under 0-based positions and ends with Range(), which builds the result. The xlsx
 * and ods readers bring numbers, dates and truth values to the same text forms, so a sheet reads
 * alike from either. Input that cannot be used ends in Damaged, which throws stream::read_error.
 */
#include "platform/office/sheetreader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

#include "platform/codec/codec.h"
#include "platform/office/zipfiles.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace office {

namespace {

// Put drops cells beyond these limits. Both fit an int, which the casts of positions in tcells
// rely on.
constexpr int64_t SheetRows = 1048576;
constexpr int64_t SheetCols = 16384;

// Being noreturn, it can stand as a plain guard: the code after a failed check may use the value
// that was checked.
[[noreturn]] void Damaged(const std::string& what)
{
    throw stream::read_error(what);
}

// The cells with content, gathered sparsely and bounded, then laid out as the used range.
class tcells {
public:
    // An empty text is not stored, so it neither widens the used range nor clears an earlier text
    // at the same place; a later non-empty text replaces the earlier one. A text of blanks alone
    // is stored, because trimming happens only in Range().
    void Put(int64_t row, int64_t col, std::string text)
    {
        if (text.empty() || row < 0 || col < 0 || row >= SheetRows || col >= SheetCols) return;
        if (cells_.size() >= MaxSheetCells) Damaged("The sheet is too large to be read");
        cells_[{int(col), int(row)}] = std::move(text);
    }

    size_t Count() const { return cells_.size(); }

    // Cells B3 and D4 are (1,2) and (3,3) as (column, row): firstrow 2, firstcol 1, two rows by
    // three columns, six texts. D4 lands at (3-1)*2 + (3-2) = 5, the last one. Places without a
    // cell stay empty strings, and no cells at all give a default range.
    tsheetrange Range() const
    {
        tsheetrange r;
        if (cells_.empty()) return r;
        int minrow = int(SheetRows), maxrow = -1;
        // The map is ordered by column first, so its two ends give the column limits; the row
        // limits need the loop.
        const int mincol = cells_.begin()->first.first, maxcol = cells_.rbegin()->first.first;
        for (const auto& [at, text] : cells_) {
            minrow = std::min(minrow, at.second);
            maxrow = std::max(maxrow, at.second);
        }
        r.firstrow = minrow;
        r.firstcol = mincol;
        r.rowcount = maxrow - minrow + 1;
        r.colcount = maxcol - mincol + 1;
        // A few cells far apart can span a huge rectangle: two in opposite corners of the grid
        // would need 1048576 * 16384 texts. The product is taken in 64 bits and checked before
        // anything is allocated.
        if (uint64_t(r.rowcount) * uint64_t(r.colcount) > MaxSheetCells) Damaged("The sheet is too large to be read");
        r.texts.assign(size_t(r.rowcount) * size_t(r.colcount), std::string());
        for (const auto& [at, text] : cells_)
            r.texts[size_t(at.first - mincol) * size_t(r.rowcount) + size_t(at.second - minrow)] = rtl::Trim(text);
        return r;
    }

private:
    std::map<std::pair<int, int>, std::string> cells_;  // (column, row): column by column
};

// ------------------------------------------------------------------------------ XML helpers
// Names without their namespace prefix: writers differ in the prefixes they choose.
std::string_view LocalName(const pugi::xml_node& n)
{
    // The view points into the document's own name, so it must not outlive the document.
    std::string_view name = n.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Gives the first match, or a null node. pugixml lets a null node be asked for children,
// attributes and text and answers with nothing, so callers chain these calls without checking.
pugi::xml_node Child(const pugi::xml_node& n, std::string_view local)
{
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element && LocalName(c) == local) return c;
    return pugi::xml_node();
}

// Matching the local name finds "r:id" when asked for "id". The value of a missing attribute is an
// empty string, which Count turns into -1.
pugi::xml_attribute Attribute(const pugi::xml_node& n, std::string_view local)
{
    for (pugi::xml_attribute a : n.attributes()) {
        std::string_view name = a.name();
        const size_t colon = name.find(':');
        if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) == local) return a;
    }
    return pugi::xml_attribute();
}

// parse_ws_pcdata keeps texts made of white space alone, which a cell may hold. It also keeps the
// indentation between elements as text nodes, so loops over children have to check the type or the
// name.
void LoadXml(pugi::xml_document& doc, const std::string& text, const std::string& what)
{
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        Damaged("The part " + what + " of the spreadsheet is damaged");
}

// For parts the spreadsheet cannot do without; optional parts are read with zip.Read directly and
// may be absent.
std::string Entry(const tzipreader& zip, const std::string& name)
{
    std::optional<std::string> data = zip.Read(name, MaxSheetFileBytes);
    if (!data) Damaged("The spreadsheet has no part " + name);
    return std::move(*data);
}

// A non-negative whole number of at most nine digits; -1 otherwise.
int64_t Count(const char* s)
{
    if (!s || !*s) return -1;
    int64_t v = 0;
    for (int i = 0; s[i]; ++i) {
        // The tenth character is refused, so the largest result is 999999999. That fits an int,
        // and callers cast without a further check.
        if (s[i] < '0' || s[i] > '9' || i >= 9) return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

std::string NumberText(double v)
{
    return rtl::FloatToStr(rtl::extended(v));
}

// ------------------------------------------------------------------------------ xlsx
struct tnumberformats {
    // Indexed by the "s" attribute of a cell; an entry is -1 when its format number could not be
    // read.
    std::vector<int> xfformat;          // number format of each cell style
    std::map<int, std::string> custom;  // the workbook's own format codes
};

// None means that the number is shown as a number.
enum class tkindoftime { None, Date, Time, DateTime };

// The built-in format numbers are decided first, and the workbook's own codes are looked up only
// for the others. A cell without a style arrives as -1 and is no date. The code "yyyy-mm-dd hh:mm"
// sets both flags and gives DateTime.
tkindoftime FormatKind(const tnumberformats& f, int style)
{
    if (style < 0 || size_t(style) >= f.xfformat.size()) return tkindoftime::None;
    const int id = f.xfformat[size_t(style)];
    if ((id >= 14 && id <= 17)) return tkindoftime::Date;
    if (id == 22) return tkindoftime::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return tkindoftime::Time;
    const auto code = f.custom.find(id);
    if (code == f.custom.end()) return tkindoftime::None;
    // Letters outside quotes and brackets ("[Red]", "[$-409]") decide.
    bool date = false, time = false, quoted = false, bracket = false;
    for (size_t i = 0; i < code->second.size(); ++i) {
        const char c = code->second[i];
        // A backslash makes the next character literal, so both are skipped: one here, the other
        // by the loop. This comes before the quote test so that an escaped quote does not switch
        // quoting.
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '[') bracket = true;
        if (c == ']') bracket = false;
        if (bracket) continue;
        // Setting this bit lower-cases an ASCII letter, so "YYYY" and "yyyy" count alike.
        const char l = char(c | 0x20);
        if (l == 'y' || l == 'd') date = true;
        // The letter m decides nothing, since it can be a month or a minute; "mm:ss" is a time
        // through its s.
        if (l == 'h' || l == 's') time = true;
    }
    if (date && time) return tkindoftime::DateTime;
    if (date) return tkindoftime::Date;
    if (time) return tkindoftime::Time;
    return tkindoftime::None;
}

// Dates and times as ISO texts, whatever format the sheet shows them in: "2024-03-15",
// "13:45:00", "2024-03-15 13:45:00".
std::string TimeText(rtl::TDateTime d, tkindoftime kind)
{
    // In these patterns "nn" is the minutes, because "mm" is the month.
    switch (kind) {
        case tkindoftime::Date:
            return rtl::FormatDateTime("yyyy-mm-dd", d);
        case tkindoftime::Time:
            return rtl::FormatDateTime("hh:nn:ss", d);
        case tkindoftime::DateTime:
            return rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", d);
        case tkindoftime::None:
            break;
    }
    return std::string();
}

// TDateTime counts from 30 December 1899. Serial 1 of the 1900 system, 1 January 1900, therefore
// becomes 2, while serial 61, 1 March 1900, stays 61. The 1904 system starts 1462 days on. The
// shifts are whole days, so the time of day is untouched.
std::string SerialText(double serial, tkindoftime kind, bool date1904)
{
    // Serial days of the 1900 system count a 29 February 1900 that never was.
    double d = date1904 ? serial + 1462 : (serial < 61 ? serial + 1 : serial);
    // Written as a negated range so that a NaN fails it too. Such a serial is given as the plain
    // number instead of being formatted as a date.
    if (!(d > -657434 && d < 2958466)) return NumberText(serial);
    return kind == tkindoftime::None ? NumberText(serial) : TimeText(d, kind);
}

// "AB12" as column 27 and row 11 (0-based); false for anything else.
bool CellReference(const char* ref, int64_t& row, int64_t& col)
{
    // Letters count in base 26 with A as 1: "AB" is 1*26 + 2 = 28, hence column 27. The limits on
    // letters and digits keep the sums small but do not hold the result within the grid; Put does
    // that. The outputs are written only on success.
    int64_t c = 0, r = 0;
    int letters = 0, digits = 0;
    const char* p = ref;
    for (; *p && ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')); ++p) {
        if (++letters > 3) return false;
        c = c * 26 + ((*p | 0x20) - 'a' + 1);
    }
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (++digits > 7) return false;
        r = r * 10 + (*p - '0');
    }
    if (*p || letters == 0 || digits == 0 || r < 1 || c < 1) return false;
    row = r - 1;
    col = c - 1;
    return true;
}

// The texts of the t elements of a string item, runs included, phonetic hints left out.
std::string ItemText(const pugi::xml_node& si)
{
    // A run "r" holds its own "t", which the recursive call collects. Phonetic runs are named
    // "rPh" and match neither test.
    std::string out;
    for (pugi::xml_node c : si.children()) {
        if (c.type() != pugi::node_element) continue;
        if (LocalName(c) == "t")
            out += c.text().get();
        else if (LocalName(c) == "r")
            out += ItemText(c);
    }
    return out;
}

// Where a relationship's target lies in the archive.
std::string PartPath(const std::string& base, std::string target)
{
    // A leading slash counts from the root of the archive, so the base folder plays no part.
    if (!target.empty() && target[0] == '/') return target.substr(1);
    while (target.rfind("./", 0) == 0) target = target.substr(2);
    std::string dir = base;
    while (target.rfind("../", 0) == 0) {
        target = target.substr(3);
        // The search starts before the trailing slash of dir, so that the last folder is dropped:
        // "xl/worksheets/" becomes "xl/" and "xl/" becomes empty. Further "../" steps leave an
        // empty dir empty.
        const size_t slash = dir.find_last_of('/', dir.size() >= 2 ? dir.size() - 2 : 0);
        dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
    }
    return dir + target;
}

// Goes from the workbook to the id of the active sheet and through the relationships to the
// sheet's part. Shared strings and styles are loaded before the cells, which refer to both by
// index.
tsheetrange ReadXlsx(const uint8_t* data, size_t size)
{
    const tzipreader zip(data, size);
    pugi::xml_document workbook, rels;
    LoadXml(workbook, Entry(zip, "xl/workbook.xml"), "workbook");
    std::optional<std::string> relstext = zip.Read("xl/_rels/workbook.xml.rels", MaxSheetFileBytes);
    if (!relstext) Damaged("The spreadsheet has no part xl/_rels/workbook.xml.rels");
    LoadXml(rels, *relstext, "relationships");

    std::map<std::string, std::string> targets;
    // The usual places, kept when no relationship names another.
    std::string sharedpath = "xl/sharedStrings.xml", stylespath = "xl/styles.xml";
    for (pugi::xml_node r : rels.document_element().children()) {
        if (LocalName(r) != "Relationship") continue;
        const std::string type = r.attribute("Type").value();
        const std::string target = PartPath("xl/", r.attribute("Target").value());
        targets[r.attribute("Id").value()] = target;
        // Only the end of the type is compared, because the address before it differs between
        // variants of the format.
        if (type.size() >= 14 && type.compare(type.size() - 14, 14, "/sharedStrings") == 0) sharedpath = target;
        if (type.size() >= 7 && type.compare(type.size() - 7, 7, "/styles") == 0) stylespath = target;
    }

    const pugi::xml_node wb = workbook.document_element();
    std::vector<std::string> sheets;
    // "id" finds the prefixed relationship id; the sheet's own number has the local name "sheetId"
    // and does not match.
    for (pugi::xml_node s : Child(wb, "sheets").children())
        if (LocalName(s) == "sheet") sheets.push_back(Attribute(s, "id").value());
    if (sheets.empty()) Damaged("The workbook has no sheet");
    // activeTab counts from 0 in the order of the sheets list. A missing or unreadable one gives
    // -1, and like one past the end it falls back to the first sheet.
    int64_t active = Count(Attribute(Child(Child(wb, "bookViews"), "workbookView"), "activeTab").value());
    if (active < 0 || active >= int64_t(sheets.size())) active = 0;
    const std::string date1904 = Attribute(Child(wb, "workbookPr"), "date1904").value();
    const bool system1904 = date1904 == "1" || date1904 == "true";
    const auto sheetpath = targets.find(sheets[size_t(active)]);
    if (sheetpath == targets.end()) Damaged("The workbook does not say where its sheet is");

    // A workbook without this part leaves the list empty, and a cell that refers to it is then
    // refused below.
    std::vector<std::string> shared;
    if (std::optional<std::string> text = zip.Read(sharedpath, MaxSheetFileBytes)) {
        pugi::xml_document doc;
        LoadXml(doc, *text, "shared strings");
        // Items with an empty text are added too, since cells refer to an item by its position.
        for (pugi::xml_node si : doc.document_element().children())
            if (LocalName(si) == "si") shared.push_back(ItemText(si));
    }
    tnumberformats formats;
    if (std::optional<std::string> text = zip.Read(stylespath, MaxSheetFileBytes)) {
        pugi::xml_document doc;
        LoadXml(doc, *text, "styles");
        const pugi::xml_node ss = doc.document_element();
        for (pugi::xml_node f : Child(ss, "numFmts").children())
            if (LocalName(f) == "numFmt")
                formats.custom[int(Count(f.attribute("numFmtId").value()))] = f.attribute("formatCode").value();
        // The order matters: the position of an "xf" here is the style number the cells use.
        for (pugi::xml_node xf : Child(ss, "cellXfs").children())
            if (LocalName(xf) == "xf") formats.xfformat.push_back(int(Count(xf.attribute("numFmtId").value())));
    }

    pugi::xml_document sheet;
    LoadXml(sheet, Entry(zip, sheetpath->second), "sheet");
    tcells cells;
    // Starts before the first row, so that a row without a number becomes row 0. A numbered row
    // sets the count, and unnumbered ones go on from there.
    int64_t row = -1;
    for (pugi::xml_node r : Child(sheet.document_element(), "sheetData").children()) {
        if (LocalName(r) != "row") continue;
        const pugi::xml_attribute rn = r.attribute("r");
        if (rn) {
            const int64_t n = Count(rn.value());
            if (n < 1 || n > SheetRows) Damaged("The sheet has a damaged row number");
            row = n - 1;
        } else {
            ++row;
        }
        int64_t col = -1;
        for (pugi::xml_node c : r.children()) {
            if (LocalName(c) != "c") continue;
            if (const pugi::xml_attribute ref = c.attribute("r")) {
                int64_t cr = 0;
                // CellReference writes straight into col, so a cell without a reference after "C5"
                // goes to column 3, which is D. The row in the reference has to agree with the row
                // element.
                if (!CellReference(ref.value(), cr, col) || cr != row) Damaged("The sheet has a damaged cell reference");
            } else {
                ++col;
            }
            const std::string type = c.attribute("t").value();
            const std::string value = Child(c, "v").text().get();
            std::string text;
            if (type == "s") {
                const int64_t i = Count(value.c_str());
                if (i < 0 || i >= int64_t(shared.size())) Damaged("The sheet refers to a text it does not have");
                text = shared[size_t(i)];
            } else if (type == "inlineStr") {
                text = ItemText(Child(c, "is"));
            } else if (type == "b") {
                text = value.empty() ? std::string() : (value == "1" || value == "true") ? "TRUE" : "FALSE";
            } else if (type == "str" || type == "e" || type == "d") {
                // Formula texts, error values and ISO dates are already texts and are taken as
                // they stand.
                text = value;
            } else if (!value.empty()) {
                rtl::extended v = 0;
                // What does not parse as a number with a decimal point is kept as the text it is.
                if (!rtl::TryStrToFloat(value, v, '.')) {
                    text = value;
                } else {
                    const int64_t style = Count(c.attribute("s").value());
                    const tkindoftime kind = FormatKind(formats, int(style));
                    // A plain number is formatted from the extended value; only dates and times
                    // are narrowed to double.
                    text = kind == tkindoftime::None ? rtl::FloatToStr(v) : SerialText(double(v), kind, system1904);
                }
            }
            // Cells that hold only formatting end up with an empty text, which Put ignores.
            cells.Put(row, col, std::move(text));
        }
    }
    return cells.Range();
}

// ------------------------------------------------------------------------------ ods
// The text of a paragraph's content: spans and links by their text, "text:s" as its blanks,
// tabs and line breaks as such, notes and annotations left out.
void ParagraphText(const pugi::xml_node& n, std::string& out)
{
    // Appends to out without clearing it, so that nested elements and several paragraphs build up
    // one text.
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            out += c.value();
            continue;
        }
        if (c.type() != pugi::node_element) continue;
        const std::string_view name = LocalName(c);
        if (name == "s") {
            // A missing count means one blank. The cap of 1000 keeps a huge count from swelling
            // the text.
            int64_t k = Count(Attribute(c, "c").value());
            if (k < 1) k = 1;
            out.append(size_t(std::min<int64_t>(k, 1000)), ' ');
        } else if (name == "tab") {
            out += '\t';
        } else if (name == "line-break") {
            // These elements are matched only to be passed over; otherwise the last branch would
            // descend and mix their text into the cell's.
            out += '\n';
        } else if (name == "annotation" || name == "note" || name == "annotation-end") {
        } else {
            ParagraphText(c, out);
        }
    }
}

// Digits of a text from a position, as a number; false when there are none or too many.
bool Digits(std::string_view s, size_t& at, int& out, size_t most = 4)
{
    // Reading stops after "most" digits and leaves "at" on the next character, so a longer number
    // fails at the caller's separator: "20245-03" gives 2024 and then meets 5 instead of "-". The
    // limits used here, up to nine digits, also keep out within an int.
    size_t n = 0;
    out = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9' && n < most) out = out * 10 + (s[at++] - '0'), ++n;
    return n > 0;
}

// An ODF date value ("2024-03-15" or "2024-03-15T13:45:00.5") as the xlsx reader gives the
// same date; empty when it is none.
std::string OdsDateText(std::string_view v)
{
    // Each at >= v.size() test comes before the v[at++] it guards, so a value that breaks off
    // early ends as no date.
    size_t at = 0;
    int y = 0, m = 0, d = 0, h = 0, n = 0, sec = 0;
    if (!Digits(v, at, y) || at >= v.size() || v[at++] != '-' || !Digits(v, at, m, 2) || at >= v.size() || v[at++] != '-' ||
        !Digits(v, at, d, 2))
        return std::string();
    rtl::TDateTime date = 0, time = 0;
    if (!rtl::TryEncodeDate(y, m, d, date)) return std::string();
    if (at == v.size()) return TimeText(date, tkindoftime::Date);
    // Whatever follows the seconds is ignored, so "2024-03-15T13:45:00.5" gives "2024-03-15
    // 13:45:00".
    if (v[at++] != 'T' || !Digits(v, at, h, 2) || at >= v.size() || v[at++] != ':' || !Digits(v, at, n, 2) || at >= v.size() ||
        v[at++] != ':' || !Digits(v, at, sec, 2) || !rtl::TryEncodeTime(h, n, sec, 0, time))
        return std::string();
    return TimeText(date + time, tkindoftime::DateTime);
}

// An ODF time value ("PT13H45M00S", hours may pass a day) as a time of day.
std::string OdsTimeText(std::string_view v)
{
    // Other forms, such as a negative duration or one with days, give an empty text, and
    // OdsCellText then falls back to the text shown in the cell.
    if (v.substr(0, 2) != "PT") return std::string();
    size_t at = 2;
    int parts[3] = {0, 0, 0};
    const char units[3] = {'H', 'M', 'S'};
    // Units are tried in their fixed order. For "PT45M" the first pass reads 45, finds M instead
    // of H and steps back; the second pass reads 45 again and takes it as minutes.
    for (int i = 0; i < 3 && at < v.size(); ++i) {
        int value = 0;
        const size_t start = at;
        if (!Digits(v, at, value, 9)) return std::string();
        if (i == 2 && at < v.size() && v[at] == '.')  // fractions of a second are not shown
            while (++at < v.size() && v[at] >= '0' && v[at] <= '9') {
            }
        if (at >= v.size() || v[at] != units[i]) {
            // A part left out: the digits belong to a later unit.
            at = start;
            continue;
        }
        parts[i] = value;
        ++at;
    }
    // "PT26H30M" is 95400 seconds, which leaves 9000, or "02:30:00". The sum is taken in 64 bits
    // because nine digits of hours times 3600 overflow an int.
    const int64_t seconds = (int64_t(parts[0]) * 3600 + int64_t(parts[1]) * 60 + parts[2]) % 86400;
    return TimeText(rtl::TDateTime(double(seconds) / 86400.0), tkindoftime::Time);
}

// The value of a cell as the xlsx reader gives the same value: numbers (percentages and
// amounts too) as their shortest text, dates and times in ISO form, truth values as TRUE and
// FALSE; none for a text cell or one without a value.
std::optional<std::string> OdsValueText(const pugi::xml_node& cell)
{
    // A number, date or time that cannot be parsed leaves its branch and ends as none, so the
    // caller can still use the displayed text.
    const std::string_view type = Attribute(cell, "value-type").value();
    if (type == "float" || type == "percentage" || type == "currency") {
        rtl::extended v = 0;
        if (rtl::TryStrToFloat(Attribute(cell, "value").value(), v, '.')) return rtl::FloatToStr(v);
    } else if (type == "date") {
        std::string t = OdsDateText(Attribute(cell, "date-value").value());
        if (!t.empty()) return t;
    } else if (type == "time") {
        std::string t = OdsTimeText(Attribute(cell, "time-value").value());
        if (!t.empty()) return t;
    } else if (type == "boolean") {
        const std::string_view b = Attribute(cell, "boolean-value").value();
        return b == "true" || b == "1" ? "TRUE" : "FALSE";
    }
    return std::nullopt;
}

// The typed value comes first, since the paragraphs hold it as formatted for display. Paragraphs
// serve text cells, and the bare attributes only cells without any paragraph.
std::string OdsCellText(const pugi::xml_node& cell)
{
    if (std::optional<std::string> value = OdsValueText(cell)) return *value;
    std::string out;
    bool any = false;
    for (pugi::xml_node p : cell.children()) {
        if (p.type() != pugi::node_element || (LocalName(p) != "p" && LocalName(p) != "h")) continue;
        // Paragraphs are parted by a line break. The flag, not the length of out, decides, so an
        // empty first paragraph still counts as a line.
        if (any) out += '\n';
        any = true;
        ParagraphText(p, out);
    }
    if (any) return out;
    // A cell that was written without its display text.
    for (const char* attr : {"string-value", "value", "date-value", "time-value", "boolean-value"})
        if (const pugi::xml_attribute a = Attribute(cell, attr)) {
            // Reached when the value type is missing or not one that OdsValueText handles; the
            // number still gets the usual form.
            if (std::string_view(attr) == "value") {
                rtl::extended v = 0;
                if (rtl::TryStrToFloat(a.value(), v, '.')) return rtl::FloatToStr(v);
            }
            return a.value();
        }
    return out;
}

// Walks the rows of one table in document order. The member row is the next row to fill and
// carries over between the nested calls of Rows.
struct todsreader {
    tcells cells;
    int64_t row = 0;

    void Rows(const pugi::xml_node& parent)
    {
        for (pugi::xml_node n : parent.children()) {
            if (row >= SheetRows) return;
            const std::string_view name = LocalName(n);
            if (name == "table-row") {
                Row(n);
            } else if (name == "table-header-rows" || name == "table-rows" || name == "table-row-group") {
                // Header rows and groups only wrap rows, so their rows go on counting in the same
                // sequence.
                Rows(n);
            }
        }
    }

    // Works out the texts of the row once and then puts them for each repetition. Covered cells,
    // hidden under a merged one, still take up their columns.
    void Row(const pugi::xml_node& r)
    {
        int64_t repeat = Count(Attribute(r, "number-rows-repeated").value());
        if (repeat < 1) repeat = 1;
        // The texts of one row, repeated as often as the row is.
        std::vector<std::pair<int64_t, std::string>> texts;
        int64_t col = 0;
        for (pugi::xml_node c : r.children()) {
            const std::string_view name = LocalName(c);
            if (name != "table-cell" && name != "covered-table-cell") continue;
            int64_t span = Count(Attribute(c, "number-columns-repeated").value());
            if (span < 1) span = 1;
            std::string text = OdsCellText(c);
            if (!text.empty())
                for (int64_t k = 0; k < span && col + k < SheetCols; ++k) {
                    if (texts.size() >= MaxSheetCells) Damaged("The sheet is too large to be read");
                    texts.emplace_back(col + k, text);
                }
            // An empty cell moves the column on without a loop, however often it is repeated. The
            // cap at the grid's width keeps the sum from growing.
            col = std::min(col + span, SheetCols);
        }
        // A repetition that runs past the bottom of the grid is cut off there.
        const int64_t rows = std::min(repeat, SheetRows - row);
        // The total is checked before the loop, so a full row repeated a million times is refused
        // at once. Rows without text pass however often they are repeated, since they store
        // nothing.
        if (!texts.empty() && cells.Count() + uint64_t(texts.size()) * uint64_t(rows) > MaxSheetCells)
            Damaged("The sheet is too large to be read");
        // The member row moves on even when there are no texts, so empty rows keep the later ones
        // in place.
        for (int64_t k = 0; k < rows; ++k, ++row)
            for (const auto& [c, text] : texts) cells.Put(row, c, text);
    }
};

// The settings are only a hint: when they are missing, damaged or silent, the empty result lets
// ReadOds take the first table.
std::string ActiveOdsTable(const tzipreader& zip)
{
    std::optional<std::string> text = zip.Read("settings.xml", MaxSheetFileBytes);
    if (!text) return std::string();
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) return std::string();
    const pugi::xpath_node n = doc.select_node("//*[@config:name='ActiveTable']");
    return n ? std::string(n.node().text().get()) : std::string();
}

// Descends only through the body and the spreadsheet element and not into a table, so a table
// nested in another is not taken for a sheet.
void CollectOdsTables(const pugi::xml_node& n, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        if (LocalName(c) == "table")
            out.push_back(c);
        else if (LocalName(c) == "body" || LocalName(c) == "spreadsheet")
            CollectOdsTables(c, out);
    }
}

tsheetrange ReadOds(const uint8_t* data, size_t size)
{
    const tzipreader zip(data, size);
    pugi::xml_document content;
    LoadXml(content, Entry(zip, "content.xml"), "content");
    std::vector<pugi::xml_node> tables;
    CollectOdsTables(content.document_element(), tables);
    if (tables.empty()) Damaged("The spreadsheet has no sheet");
    // Stays the choice when the active name matches no table.
    pugi::xml_node table = tables.front();
    const std::string active = ActiveOdsTable(zip);
    for (const pugi::xml_node& t : tables)
        if (!active.empty() && active == Attribute(t, "name").value()) table = t;
    todsreader reader;
    reader.Rows(table);
    return reader.cells.Range();
}

// ------------------------------------------------------------------------------ csv
char Separator(std::string_view text)
{
    // Only the first line is looked at. Without a line end find_first_of gives npos, which min
    // turns into the length of the text.
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    int counts[3] = {0, 0, 0};
    const char seps[3] = {';', ',', '\t'};
    bool quoted = false;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '"') quoted = !quoted;
        // Separators within quotes do not count: in "Smith, J";5 only the semicolon does.
        if (quoted) continue;
        for (int k = 0; k < 3; ++k)
            if (text[i] == seps[k]) ++counts[k];
    }
    int best = 0;
    // Only a higher count wins, so a tie goes to the earlier entry: semicolon, then comma, then
    // tab. A first line without any separator gives the semicolon.
    for (int k = 1; k < 3; ++k)
        if (counts[k] > counts[best]) best = k;
    return seps[best];
}

tsheetrange ReadCsv(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    // The byte order mark has to go first; left in, it would belong to the first field and keep a
    // quote there from opening a quoted field.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (!codec::IsUtf8(text)) text = codec::ToUtf8(text);
    const char sep = Separator(text);
    tcells cells;
    int64_t row = 0, col = 0;
    std::string field;
    // wasquoted remembers that the field had quotes, so that a second quote after the closing one
    // is plain text and does not open the field again.
    bool quoted = false, wasquoted = false;
    auto endfield = [&] {
        cells.Put(row, col, std::move(field));
        // A moved-from string has no defined content, so it is cleared before the next field is
        // gathered.
        field.clear();
        wasquoted = false;
        ++col;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one: "a ""b""" gives a "b".
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasquoted) {
            quoted = wasquoted = true;
        } else if (c == sep) {
            endfield();
        } else if (c == '\r' || c == '\n') {
            endfield();
            // CR LF counts as one line end, and a lone CR or LF as one too. A blank line still
            // moves the row on, so later rows keep their numbers.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++row;
            col = 0;
        } else {
            field += c;
        }
    }
    // Takes the last field of a file that does not end with a line end.
    if (!field.empty() || wasquoted || col > 0) endfield();
    return cells.Range();
}

}  // namespace

// Judges by content alone, without the file name. Zip archives are told apart by the parts they
// hold, and what has no known signature is taken as csv.
tsheetformat SheetFormatOf(const uint8_t* data, size_t size)
{
    if (size >= 4 && std::memcmp(data, "PK\x03\x04", 4) == 0) {
        const tzipreader zip(data, size);
        const std::vector<std::string> names = zip.Names();
        auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
        if (has("xl/workbook.xml")) return tsheetformat::Xlsx;
        if (has("content.xml")) {
            // Other OpenDocument files have a content.xml as well, so the declared type decides.
            // An archive without that entry is accepted as a spreadsheet.
            std::optional<std::string> mime = zip.Read("mimetype", 256);
            if (!mime || mime->find("spreadsheet") != std::string::npos) return tsheetformat::Ods;
        }
        Damaged("The file is an archive, but not a spreadsheet");
    }
    if (size >= 8 && std::memcmp(data, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0)
        Damaged("Spreadsheets in the older Excel format (.xls) cannot be read; save the sheet as .xlsx, .ods or .csv");
    return tsheetformat::Csv;
}

tsheetrange ReadSheet(const uint8_t* data, size_t size, tsheetformat format)
{
    // Checked here too, because this function can be called with bytes that did not come through
    // ReadSheetFile.
    if (size > MaxSheetFileBytes) Damaged("The spreadsheet file is too large to be read");
    switch (format) {
        case tsheetformat::Xlsx:
            return ReadXlsx(data, size);
        case tsheetformat::Ods:
            return ReadOds(data, size);
        case tsheetformat::Csv:
            return ReadCsv(data, size);
    }
    // Reached only with a value that is none of the enumerators.
    return tsheetrange();
}

tsheetrange ReadSheetFile(const std::string& path)
{
    // Binary mode keeps line ends untranslated, so the length measured below is the number of
    // bytes read.
    std::ifstream in(path, std::ios::binary);
    if (!in) Damaged("The file " + path + " cannot be opened");
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // tellg gives -1 when the position cannot be told. This and the size limit come before the
    // buffer is allocated from the length.
    if (length < 0) Damaged("The file " + path + " cannot be read");
    if (uint64_t(length) > MaxSheetFileBytes) Damaged("The spreadsheet file is too large to be read");
    in.seekg(0);
    std::string bytes(size_t(length), '\0');
    if (!in.read(bytes.data(), length)) Damaged("The file " + path + " cannot be read");
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    return ReadSheet(p, bytes.size(), SheetFormatOf(p, bytes.size()));
}

}  // namespace office
