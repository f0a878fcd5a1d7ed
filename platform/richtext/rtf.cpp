// RTF reader and writer. The reader is a small group-state machine over control words that
// collects paragraphs and table rows and builds the document at the end, so that nothing is
// built from an input that turns out not to be RTF.
#include "platform/richtext/rtf.h"
#include "platform/richtext/tablecells.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>

#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace richtext {

namespace {
constexpr double TwipsPerPixel = 15.0;  // 1440 twips an inch, 96 pixels an inch
// Parse stores a copy of State for each open brace, so this bound limits how much a long run of
// braces can make the reader hold. The 513th open level throws.
constexpr int MaxGroupDepth = 512;
// 64 MiB for the decoded bytes of one picture. Hex digits past the limit are read and dropped,
// while a \bin block that would pass it is left out whole.
constexpr size_t MaxPictureBytes = 64u << 20;

// FNV-1a of a control word's name, the same when compiled and when run.
constexpr uint32_t WordHash(std::string_view s)
{
    // Unsigned 32-bit arithmetic wraps by definition, so the multiplication below may overflow and
    // still gives the same value at compile time and at run time.
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// The Symbol font's letters as Unicode (the documents write Greek through it).
char32_t SymbolToUnicode(unsigned char c)
{
    // Both tables are indexed by the letter's distance from 'A' or 'a' and follow the font's own
    // layout, not the order of the Greek alphabet: 'C' is index 2 and gives 0x3A7 (chi), 'G' is
    // index 6 and gives 0x393 (gamma). All 26 slots have to stay filled for the range checks below
    // to be enough.
    static const char32_t upper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                       0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                       0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
    static const char32_t lower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                       0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                       0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
    if (c >= 'A' && c <= 'Z')
        return upper[c - 'A'];
    if (c >= 'a' && c <= 'z')
        return lower[c - 'a'];
    switch (c) {
    case 0xA3: return 0x2264;  // less or equal
    case 0xB3: return 0x2265;  // greater or equal
    case 0xB1: return 0x00B1;
    case 0xB4: return 0x00D7;
    case 0xB8: return 0x00F7;
    case 0xB9: return 0x2260;
    case 0xBB: return 0x2248;
    case 0xA5: return 0x221E;
    case 0xD6: return 0x221A;
    case 0xE5: return 0x2211;
    case 0xF2: return 0x222B;
    case 0xAC: return 0x2190;  // arrows: left, up, right, down
    case 0xAD: return 0x2191;
    case 0xAE: return 0x2192;
    case 0xAF: return 0x2193;
    case 0xDE: return 0x21D2;
    case 0xB6: return 0x2202;
    case 0xA2: return 0x2032;
    case 0xB7: return 0x2022;
    // ASCII digits and punctuation stand for themselves; a high byte without an entry above is
    // read through the ordinary code page.
    default: return c < 0x80 ? char32_t(c) : codec::CharToUnicode(c);
    }
}

// A stretch of a paragraph in one format. Text pieces use text and fmt; image pieces use picture,
// width and height, the sizes in pixels, where 0 means that the input gave no goal size.
struct Piece {
    enum Kind { Text, Image } kind = Text;
    QString text;
    QTextCharFormat fmt;
    std::vector<uint8_t> picture;
    double width = 0, height = 0;
};

// A paragraph as collected, before it exists in a document. bf is its block format; bcf is the
// character format in force where it ended, which gives an empty paragraph its font and size.
struct Para {
    QTextBlockFormat bf;
    QTextCharFormat bcf;
    std::vector<Piece> runs;
    // Legacy markers use the keys 1 (bullets) and 2 (numbers), and \ls numbers start at 1000, so
    // the two kinds cannot meet. ListStyle tells them apart by that bound.
    int list = -1;          // list key (override number or legacy marker), -1 none
    QTextListFormat::Style listStyle = QTextListFormat::ListDisc;
    int listLevel = 0;
};

// The properties gathered for one cell before its \cellx. A row lists its definitions apart from
// the cell contents, and the two are paired by position in BuildTable.
struct CellDef {
    // The position of the cell's right edge, not a width: a cell from 2000 to 5000 has right =
    // 5000.
    int right = 0;          // twips
    // A bit mask of SideTop, SideLeft, SideBottom and SideRight, telling which edges have a line.
    int sides = 0;
    QColor color;
    int lineTwips = 0;      // width and colour of the cell's border lines, when given
    QColor lineColor;
    Qt::Alignment valign;
    bool hMergeFirst = false, hMerge = false, vMergeFirst = false, vMerge = false;
};

// A row's definitions and its contents. The two vectors may differ in length; a cell without a
// definition gets a default width and no lines in BuildTable.
struct Row {
    std::vector<CellDef> defs;
    std::vector<std::vector<Para>> cells;
    int left = 0;
    int gap = 0;
    bool header = false;
};

// One element of the body: a paragraph or a table.
struct Block {
    bool isTable = false;
    Para para;
    std::vector<Row> rows;
};

// Tells where characters go while a group is read. A control word sets it for the current group,
// inner groups inherit it, and the closing brace brings the outer value back.
enum class Dest { Text, FontTable, ColorTable, Skip, Pict, FieldInst, FieldResult, ListTable, ListOverride };

// What a brace saves and restores. Paragraph and table properties are kept in the reader instead,
// so a list marker set inside a {\*\pn ...} group still holds after that group has closed.
struct State {
    Dest dest = Dest::Text;
    QTextCharFormat cf;
    int font = -1;
    bool symbol = false;
    int uc = 1;
    bool hidden = false;
    bool bold = false;
    QString href;           // inside a hyperlink's result
    // An index into fieldInst_. The \fldinst and \fldrslt groups are children of the \field group,
    // so they inherit it and the result can find its instruction.
    int fieldIndex = -1;    // the \field group this state belongs to
    int list = -1;          // \listtable: the list being read
    int level = -1;
};

struct FontInfo {
    QString name;
    bool symbol = false;
};

// Reads one input once. The bytes are not copied, so they must stay alive until Run returns.
// Content moves upwards as its end words arrive: runs into para_, paragraphs into cellParas_ or
// body_, cells into rowCells_, rows into rows_, and finished tables into body_.
class RtfReader {
public:
    RtfReader(const uint8_t* d, size_t n) : p_(d), end_(d + n) {}

    std::unique_ptr<Document> Run()
    {
        SkipBlanks();
        if (end_ - p_ < 5 || std::memcmp(p_, "{\\rtf", 5) != 0)
            throw stream::read_error("This is not an RTF document.");
        Parse();
        // Text after the last \par still waits in para_, and rows with no paragraph after them
        // still wait in rows_. Both must reach body_ before Build, the paragraph first, since
        // EndParagraph flushes earlier rows ahead of it and so keeps the order.
        EndParagraph(true);
        FlushTable();
        return Build();
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
    Document::Page page_;
    int paperWidth_ = 0, paperHeight_ = 0;  // twips, when given
    std::vector<State> stack_;
    State st_;
    std::map<int, FontInfo> fonts_;
    std::vector<QColor> colors_;
    QString colorPart_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    QString fontName_;
    int fontNo_ = -1;
    bool fontSymbol_ = false;
    int skipChars_ = 0;

    Para para_;
    bool paraHasContent_ = false;
    // Used up by the next paragraph that ends outside a table. That lets \pagebb mark the
    // paragraph being read, and \page, which ends the current paragraph first, mark the one after
    // it.
    bool pageBreakPending_ = false;
    // Set by \intbl, cleared by \pard and by the end of a row. It decides whether a finished
    // paragraph goes to the open cell or to the body.
    bool inTable_ = false;
    std::vector<Block> body_;
    // The latest row definition. EndRow copies it and leaves it in place, so a row that follows
    // without its own \trowd has the same cells.
    Row rowDef_;
    CellDef cellDef_;
    std::vector<Row> rows_;
    std::vector<std::vector<Para>> rowCells_;
    std::vector<Para> cellParas_;

    // One instruction text for each \field met, in order of appearance. Entries stay until the
    // end, so the indexes held in State remain valid.
    std::vector<QString> fieldInst_;
    std::vector<uint8_t> pict_;
    int pictKind_ = 0;      // 1 png, 2 jpeg, 3 dib
    double pictW_ = 0, pictH_ = 0, pictGoalW_ = 0, pictGoalH_ = 0, pictScaleX_ = 100, pictScaleY_ = 100;
    // The first digit of a hex pair that waits for its second, or -1 when none is waiting. Line
    // breaks may therefore fall between the two digits.
    int hexHigh_ = -1;

    std::map<int, std::vector<int>> listLevels_;  // listid -> nfc per level
    std::map<int, int> overrides_;                 // ls -> listid
    int overrideListId_ = 0;

    void SkipBlanks()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\r' || *p_ == '\n' || *p_ == '\t'))
            ++p_;
    }

    // ---------------------------------------------------------------- tokens
    void Parse()
    {
        int depth = 0;
        while (p_ < end_) {
            uint8_t ch = *p_++;
            if (ch == '{') {
                ++depth;
                if (depth > MaxGroupDepth)
                    throw stream::read_error("The RTF document is nested too deeply.");
                // The new group starts with the outer group's state because st_ itself is left
                // unchanged; the saved copy is what the matching '}' returns to.
                stack_.push_back(st_);
            } else if (ch == '}') {
                // EndGroup has to run before the state is restored: it compares the group that
                // closes (st_) with the one around it (the top of the stack) to see whether a
                // picture or a list level has just ended.
                EndGroup();
                if (stack_.empty())
                    return;
                st_ = stack_.back();
                stack_.pop_back();
                --depth;
                // The brace that closes the first group ends the document; bytes after it are not
                // read.
                if (depth == 0)
                    return;
            } else if (ch == '\\') {
                ControlWord();
            } else if (ch == '\r' || ch == '\n') {
                // Bare line breaks in RTF source only wrap the file. Paragraphs come from \par or
                // from a backslash before the line break.
                continue;
            } else {
                Char(ch);
            }
        }
    }

    void ControlWord()
    {
        if (p_ >= end_)
            return;
        uint8_t ch = *p_;
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) {
            ++p_;
            switch (ch) {
            case '\'': {
                int v = 0;
                for (int i = 0; i < 2 && p_ < end_; ++i) {
                    int h = Hex(*p_);
                    if (h < 0)
                        break;
                    v = v * 16 + h;
                    ++p_;
                }
                Byte(uint8_t(v));
                break;
            }
            // An escaped sign is sent to Char, which looks at the destination. That is how a field
            // instruction gets the backslash of its switches, written as \\l in the file.
            case '\\': case '{': case '}': Char(ch); break;
            case '~': Unicode(0xA0); break;
            case '_': Unicode(0x2011); break;
            case '-': break;
            case '*':
                // An ignorable destination we do not know is skipped as a whole.
                if (!KnownStarDestination())
                    st_.dest = Dest::Skip;
                break;
            case '\r': case '\n': Word("par", false, 0); break;
            case '\t': Word("tab", false, 0); break;
            default: break;
            }
            return;
        }
        char word[33];
        int len = 0;
        // Letters past the 32nd are passed over but not stored, which keeps the buffer in bounds
        // and still consumes the whole word.
        while (p_ < end_ && ((*p_ >= 'a' && *p_ <= 'z') || (*p_ >= 'A' && *p_ <= 'Z'))) {
            if (len < 32)
                word[len++] = char(*p_);
            ++p_;
        }
        word[len] = 0;
        bool hasNum = false, neg = false;
        long long num = 0;
        if (p_ < end_ && *p_ == '-') {
            neg = true;
            ++p_;
        }
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
            hasNum = true;
            // The last digit is taken while num is below 100 000 000, so the largest result is 999
            // 999 999, which fits an int with either sign. Further digits are consumed and
            // ignored.
            if (num < 100000000)
                num = num * 10 + (*p_ - '0');
            ++p_;
        }
        // One blank after a control word is its delimiter and not text; a second blank would be
        // text.
        if (p_ < end_ && *p_ == ' ')
            ++p_;
        int n = int(neg ? -num : num);
        // \binN is followed by N raw bytes that may contain braces and backslashes, so they must
        // be stepped over here whatever the destination is, or Parse would take them for syntax.
        // The length is cut to what is left of the input.
        if (std::strcmp(word, "bin") == 0 && hasNum && n > 0) {
            size_t take = std::min<size_t>(size_t(n), size_t(end_ - p_));
            if (st_.dest == Dest::Pict && pict_.size() + take <= MaxPictureBytes)
                pict_.insert(pict_.end(), p_, p_ + take);
            p_ += take;
            return;
        }
        Word(word, hasNum, n);
    }

    bool KnownStarDestination()
    {
        // Peek the next word: destinations we read although they are starred.
        static const char* known[] = {"fldinst", "listtable", "listoverridetable", "shppict", "pn"};
        // Looks ahead with a copy of the pointer. The word itself is left for ControlWord, which
        // then sets the destination through Word.
        const uint8_t* q = p_;
        while (q < end_ && (*q == ' ' || *q == '\r' || *q == '\n'))
            ++q;
        if (q >= end_ || *q != '\\')
            return false;
        ++q;
        for (const char* k : known) {
            size_t l = std::strlen(k);
            // The character after the name must not be a letter, so that "pn" accepts \pn but not
            // \pnseclvl1, where 's' follows. A digit or the end of the input is fine.
            if (size_t(end_ - q) >= l && std::memcmp(q, k, l) == 0 &&
                (size_t(end_ - q) == l || !((q[l] >= 'a' && q[l] <= 'z') || (q[l] >= 'A' && q[l] <= 'Z'))))
                return true;
        }
        return false;
    }

    static int Hex(uint8_t c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // ---------------------------------------------------------------- control words
    void Word(const char* w, bool hasNum, int n)
    {
        // The word is hashed once and compared with the hashes of the names below, made when
        // this is compiled, so the long chain of names costs one comparison of numbers a name.
        const std::string_view word(w);
        const uint32_t hash = WordHash(word);
// Different words can share a hash, so the text is compared as well once the hashes agree. Going
// through integral_constant makes the compiler work out the name's hash instead of leaving it to
// run time.
#define RTF_WORD(name) (hash == std::integral_constant<uint32_t, WordHash(name)>::value && word == std::string_view(name))
        // A toggle without a number means on: \b gives 1 and \b0 gives 0.
        int on = hasNum ? n : 1;
        // Destinations.
        if (RTF_WORD("fonttbl")) { st_.dest = Dest::FontTable; return; }
        // Page set-up (twips).
        if (hasNum && (RTF_WORD("margl") || RTF_WORD("margr") || RTF_WORD("margt") || RTF_WORD("margb"))) {
            // 1440 twips are 25.4 mm. \margl1134 gives 20.0025 and is rounded to 20.0, so a margin
            // stored in tenths of a millimetre survives being written and read again.
            const double mm = std::clamp(n, 0, 20000) * 25.4 / 1440;
            (w[4] == 'l' ? page_.left : w[4] == 'r' ? page_.right : w[4] == 't' ? page_.top : page_.bottom) = std::round(mm * 10) / 10;
            return;
        }
        if (hasNum && RTF_WORD("paperw")) { paperWidth_ = n; return; }
        if (hasNum && RTF_WORD("paperh")) { paperHeight_ = n; return; }
        if (RTF_WORD("landscape")) { page_.landscape = true; return; }
        if (RTF_WORD("colortbl")) { st_.dest = Dest::ColorTable; colorSet_ = false; red_ = green_ = blue_ = 0; return; }
        // Groups whose text must not show up in the body. Some repeat what is read elsewhere:
        // \listtext and \pntext hold a list marker as plain text, and \nonshppict holds a second
        // copy of the picture in \shppict, so reading them would double the marker or the picture.
        if (RTF_WORD("stylesheet") || RTF_WORD("info") || RTF_WORD("header") || RTF_WORD("footer") || RTF_WORD("headerl") || RTF_WORD("headerr") ||
            RTF_WORD("footerl") || RTF_WORD("footerr") || RTF_WORD("footnote") || RTF_WORD("pntext") || RTF_WORD("listtext") || RTF_WORD("nonshppict") ||
            RTF_WORD("object") || RTF_WORD("xe") || RTF_WORD("tc") || RTF_WORD("txe") || RTF_WORD("rxe") || RTF_WORD("themedata") || RTF_WORD("colorschememapping") ||
            RTF_WORD("datastore") || RTF_WORD("latentstyles") || RTF_WORD("generator") || RTF_WORD("mmathPr") || RTF_WORD("revtbl") || RTF_WORD("rsidtbl") ||
            RTF_WORD("filetbl") || RTF_WORD("pntxtb") || RTF_WORD("pntxta") || RTF_WORD("bkmkstart") || RTF_WORD("bkmkend") || RTF_WORD("fldtype")) {
            st_.dest = Dest::Skip;
            return;
        }
        // Formatting words from here on have no effect inside a skipped group.
        if (st_.dest == Dest::Skip)
            return;
        // The picture fields are shared by all pictures, so each one starts from a clean set: no
        // kind, no half-read hex pair, scales at 100 percent.
        if (RTF_WORD("pict")) { st_.dest = Dest::Pict; pict_.clear(); pictKind_ = 0; hexHigh_ = -1; pictW_ = pictH_ = pictGoalW_ = pictGoalH_ = 0; pictScaleX_ = pictScaleY_ = 100; return; }
        if (RTF_WORD("field")) { fieldInst_.emplace_back(); st_.fieldIndex = int(fieldInst_.size()) - 1; return; }
        if (RTF_WORD("fldinst")) { st_.dest = Dest::FieldInst; return; }
        // The result group follows the instruction group, so the instruction is complete by now.
        // The link is stored in this group's state, reaches the inner groups by inheritance and
        // ends with the closing brace.
        if (RTF_WORD("fldrslt")) {
            st_.dest = Dest::Text;
            if (st_.fieldIndex >= 0) {
                QString inst = fieldInst_[size_t(st_.fieldIndex)].trimmed();
                if (inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) {
                    QString rest = inst.mid(9).trimmed();
                    // Switches such as \l come before the quoted target.
                    int q1 = rest.indexOf('"');
                    int q2 = q1 >= 0 ? rest.indexOf('"', q1 + 1) : -1;
                    // For HYPERLINK \l "top", rest is \l "top"; the quotes are at 3 and 7, the
                    // target is top, and the switch turns it into #top, a place in the same
                    // document. Without quotes the target runs to the first blank.
                    QString target = q1 >= 0 && q2 > q1 ? rest.mid(q1 + 1, q2 - q1 - 1) : rest.section(' ', 0, 0);
                    if (rest.startsWith(QLatin1String("\\l")))
                        target = "#" + target;
                    st_.href = target;
                } else if (inst.startsWith(QLatin1String("SYMBOL"), Qt::CaseInsensitive)) {
                    // SYMBOL n [\f "font"]: the character n of the Symbol font is the field's
                    // text, whatever result the writer left (often none).
                    bool ok = false;
                    const int code = inst.mid(6).trimmed().section(' ', 0, 0).toInt(&ok);
                    if (ok && code > 0 && code < 256) {
                        const bool font = !inst.contains(QLatin1String("\\f"), Qt::CaseInsensitive) ||
                                          inst.contains(QLatin1String("Symbol"), Qt::CaseInsensitive);
                        // The character must be added before the destination becomes Skip, since
                        // Unicode drops what arrives outside text. SYMBOL 97 \f "Symbol" gives
                        // 0x3B1, a small alpha, and the result stored in the file is then passed
                        // over.
                        Unicode(font ? SymbolToUnicode(uint8_t(code)) : codec::CharToUnicode(uint8_t(code)));
                        st_.dest = Dest::Skip;
                    }
                }
            }
            return;
        }
        if (RTF_WORD("listtable")) { st_.dest = Dest::ListTable; return; }
        if (RTF_WORD("listoverridetable")) { st_.dest = Dest::ListOverride; return; }
        // The levels of a list come before its \listid, so their number formats gather in
        // pendingLevels_ and move into the map when the id is known. An id that comes twice keeps
        // the later levels.
        if (st_.dest == Dest::ListTable) {
            if (RTF_WORD("list")) { st_.list = -2; pendingLevels_.clear(); return; }
            // Level 0 only marks that a \listlevel group is open; the order in which such groups
            // close gives the level's real number. EndGroup adds levelNfc_ to the pending levels.
            if (RTF_WORD("listlevel")) { st_.level = 0; levelNfc_ = 0; return; }
            if (RTF_WORD("levelnfc") || RTF_WORD("levelnfcn")) { levelNfc_ = n; return; }
            if (RTF_WORD("listid")) { listId_ = n; pendingLevels_.swap(listLevels_[n]); pendingLevels_.clear(); return; }
            if (RTF_WORD("leveltext") || RTF_WORD("levelnumbers")) { st_.dest = Dest::Skip; return; }
            return;
        }
        // \listid precedes \ls inside an override, so the id is remembered and tied to the \ls
        // number when that arrives.
        if (st_.dest == Dest::ListOverride) {
            if (RTF_WORD("listid")) { overrideListId_ = n; return; }
            if (RTF_WORD("ls")) { overrides_[n] = overrideListId_; return; }
            return;
        }
        if (st_.dest == Dest::FontTable) {
            // \f opens a font entry here, while in the body it selects a font. The name follows as
            // text and the entry is stored at its semicolon, in Char.
            if (RTF_WORD("f")) { fontNo_ = n; fontName_.clear(); fontSymbol_ = false; }
            else if (RTF_WORD("fcharset") && n == 2) fontSymbol_ = true;
            return;
        }
        // The three parts of a colour only gather here; the semicolon that ends the entry stores
        // it, in Char.
        if (st_.dest == Dest::ColorTable) {
            if (RTF_WORD("red")) { red_ = n; colorSet_ = true; }
            else if (RTF_WORD("green")) { green_ = n; colorSet_ = true; }
            else if (RTF_WORD("blue")) { blue_ = n; colorSet_ = true; }
            return;
        }
        if (st_.dest == Dest::Pict) {
            if (RTF_WORD("pngblip")) pictKind_ = 1;
            else if (RTF_WORD("jpegblip")) pictKind_ = 2;
            else if (RTF_WORD("dibitmap")) pictKind_ = 3;
            else if (RTF_WORD("wbitmap") || RTF_WORD("wmetafile") || RTF_WORD("emfblip") || RTF_WORD("macpict")) pictKind_ = 0;
            else if (RTF_WORD("picw")) pictW_ = n;
            else if (RTF_WORD("pich")) pictH_ = n;
            else if (RTF_WORD("picwgoal")) pictGoalW_ = n;
            else if (RTF_WORD("pichgoal")) pictGoalH_ = n;
            else if (RTF_WORD("picscalex")) pictScaleX_ = n;
            else if (RTF_WORD("picscaley")) pictScaleY_ = n;
            return;
        }
        // Control words in an instruction do nothing; only its characters are gathered, by Char
        // and Byte.
        if (st_.dest == Dest::FieldInst) {
            return;
        }
        // Characters.
        if (RTF_WORD("par")) { EndParagraph(false); return; }
        if (RTF_WORD("sect")) { EndParagraph(false); return; }
        if (RTF_WORD("line")) { Unicode(0x2028); return; }
        if (RTF_WORD("tab")) { Unicode('\t'); return; }
        if (RTF_WORD("page")) { EndParagraph(false); pageBreakPending_ = true; return; }
        if (RTF_WORD("emdash")) { Unicode(0x2014); return; }
        if (RTF_WORD("endash")) { Unicode(0x2013); return; }
        if (RTF_WORD("lquote")) { Unicode(0x2018); return; }
        if (RTF_WORD("rquote")) { Unicode(0x2019); return; }
        if (RTF_WORD("ldblquote")) { Unicode(0x201C); return; }
        if (RTF_WORD("rdblquote")) { Unicode(0x201D); return; }
        if (RTF_WORD("bullet")) { Unicode(0x2022); return; }
        if (RTF_WORD("emspace") || RTF_WORD("enspace")) { Unicode(' '); return; }
        if (RTF_WORD("u")) {
            int v = n < 0 ? n + 65536 : n;
            if (v > 0 && v < 0xFFFE)
                Unicode(char32_t(v));
            skipChars_ = st_.uc;
            return;
        }
        if (RTF_WORD("uc")) { st_.uc = std::clamp(n, 0, 10); return; }
        // Character formatting.
        if (RTF_WORD("plain")) { st_.cf = QTextCharFormat(); st_.symbol = false; st_.hidden = false; return; }
        if (RTF_WORD("b")) { st_.cf.setFontWeight(on ? QFont::Bold : QFont::Normal); return; }
        if (RTF_WORD("i")) { st_.cf.setFontItalic(on != 0); return; }
        if (RTF_WORD("ul") || RTF_WORD("uld") || RTF_WORD("uldb") || RTF_WORD("ulw") || RTF_WORD("uldash") || RTF_WORD("ulth")) { st_.cf.setFontUnderline(on != 0); return; }
        if (RTF_WORD("ulnone")) { st_.cf.setFontUnderline(false); return; }
        if (RTF_WORD("strike") || RTF_WORD("striked")) { st_.cf.setFontStrikeOut(on != 0); return; }
        if (RTF_WORD("caps")) { st_.cf.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase); return; }
        if (RTF_WORD("v")) { st_.hidden = on != 0; return; }
        // Font sizes are in half points: \fs21 is 10.5 points. Sizes outside the range leave the
        // current one in place.
        if (RTF_WORD("fs")) { if (n > 0 && n < 3200) st_.cf.setFontPointSize(n / 2.0); return; }
        if (RTF_WORD("f")) {
            // A number missing from the font table leaves the family and the symbol flag as they
            // were.
            auto it = fonts_.find(n);
            if (it != fonts_.end()) {
                // A symbol font's bytes become Unicode Greek and signs as they are read; they are
                // shown in a face that has those letters (the desktop's "Symbol" may not).
                if (it->second.symbol)
                    st_.cf.setFontFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                            QStringLiteral("DejaVu Sans")});
                else
                    st_.cf.setFontFamilies({it->second.name});
                st_.symbol = it->second.symbol;
            }
            st_.font = n;
            return;
        }
        // Index 0 is the automatic colour, an empty first entry in the table. It and indexes out
        // of range remove the colour instead of setting one.
        if (RTF_WORD("cf")) { if (n > 0 && size_t(n) < colors_.size() && colors_[size_t(n)].isValid()) st_.cf.setForeground(colors_[size_t(n)]); else st_.cf.clearForeground(); return; }
        if (RTF_WORD("cb") || RTF_WORD("highlight") || RTF_WORD("chcbpat")) {
            if (n > 0 && size_t(n) < colors_.size() && colors_[size_t(n)].isValid())
                st_.cf.setBackground(colors_[size_t(n)]);
            else
                st_.cf.clearBackground();
            return;
        }
        if (RTF_WORD("super")) { st_.cf.setVerticalAlignment(QTextCharFormat::AlignSuperScript); return; }
        if (RTF_WORD("sub")) { st_.cf.setVerticalAlignment(QTextCharFormat::AlignSubScript); return; }
        if (RTF_WORD("nosupersub")) { st_.cf.setVerticalAlignment(QTextCharFormat::AlignNormal); return; }
        // Paragraph formatting.
        if (RTF_WORD("pard")) {
            para_.bf = QTextBlockFormat();
            tabKind_ = QTextOption::LeftTab;
            para_.list = -1;
            inTable_ = false;
            return;
        }
        if (RTF_WORD("ql")) { para_.bf.setAlignment(Qt::AlignLeft); return; }
        if (RTF_WORD("qc")) { para_.bf.setAlignment(Qt::AlignHCenter); return; }
        if (RTF_WORD("qr")) { para_.bf.setAlignment(Qt::AlignRight); return; }
        if (RTF_WORD("qj")) { para_.bf.setAlignment(Qt::AlignJustify); return; }
        // Twips to pixels, 1440 / 15 = 96. The clamp keeps absurd numbers out of the layout;
        // first-line indents further down may be negative, for hanging indents.
        if (RTF_WORD("li")) { para_.bf.setLeftMargin(std::clamp(n, 0, 100000) / TwipsPerPixel); return; }
        if (RTF_WORD("ri")) { para_.bf.setRightMargin(std::clamp(n, 0, 100000) / TwipsPerPixel); return; }
        if (RTF_WORD("fi")) { para_.bf.setTextIndent(std::clamp(n, -100000, 100000) / TwipsPerPixel); return; }
        if (RTF_WORD("sb")) { para_.bf.setTopMargin(std::clamp(n, 0, 100000) / TwipsPerPixel); return; }
        if (RTF_WORD("sa")) { para_.bf.setBottomMargin(std::clamp(n, 0, 100000) / TwipsPerPixel); return; }
        // Only remembered here: whether the value is a multiple of single spacing is not known
        // until \slmult, which follows it.
        if (RTF_WORD("sl")) {
            if (n > 0)
                lineTwips_ = std::min(n, 100000);
            return;
        }
        if (RTF_WORD("slmult")) {
            if (n == 1 && lineTwips_ > 0)
                para_.bf.setLineHeight(std::clamp(lineTwips_ * 100 / 240, 50, 500), QTextBlockFormat::ProportionalHeight);
            return;
        }
        if (RTF_WORD("rtlpar")) { para_.bf.setLayoutDirection(Qt::RightToLeft); return; }
        if (RTF_WORD("ltrpar")) { para_.bf.setLayoutDirection(Qt::LeftToRight); return; }
        if (RTF_WORD("pagebb")) { pageBreakPending_ = true; return; }
        // A tab stop's kind comes before its position; a left stop needs no kind word.
        if (RTF_WORD("tqr")) { tabKind_ = QTextOption::RightTab; return; }
        if (RTF_WORD("tqc")) { tabKind_ = QTextOption::CenterTab; return; }
        if (RTF_WORD("tqdec")) { tabKind_ = QTextOption::DelimiterTab; return; }
        if (RTF_WORD("tx")) {
            QList<QTextOption::Tab> tabs = para_.bf.tabPositions();
            // A paragraph of hundreds of stops is no layout a person made.
            if (tabs.size() < 64) {
                QTextOption::Tab t(std::clamp(n, 0, 100000) / TwipsPerPixel, tabKind_);
                if (tabKind_ == QTextOption::DelimiterTab)
                    t.delimiter = QLatin1Char('.');
                tabs.append(t);
                para_.bf.setTabPositions(tabs);
            }
            // A kind counts for one stop, so the next \tx without a kind word is a left stop
            // again.
            tabKind_ = QTextOption::LeftTab;
            return;
        }
        if (RTF_WORD("intbl")) { inTable_ = true; return; }
        // The offset of 1000 keeps list numbers away from the legacy keys 1 and 2; \ls3 becomes
        // 1003.
        if (RTF_WORD("ls")) { para_.list = 1000 + std::clamp(n, 0, 32767); return; }
        if (RTF_WORD("ilvl")) { para_.listLevel = std::clamp(n, 0, 8); return; }
        if (RTF_WORD("pnlvlblt")) { para_.list = 1; para_.listStyle = QTextListFormat::ListDisc; return; }
        if (RTF_WORD("pnlvlbody")) { para_.list = 2; para_.listStyle = QTextListFormat::ListDecimal; return; }
        // Letter and roman styles count only after \pnlvlbody has set the key to 2, so the order
        // of the words matters. The writer puts them in that order.
        if (RTF_WORD("pnucltr") && para_.list == 2) { para_.listStyle = QTextListFormat::ListUpperAlpha; return; }
        if (RTF_WORD("pnlcltr") && para_.list == 2) { para_.listStyle = QTextListFormat::ListLowerAlpha; return; }
        if (RTF_WORD("pnucrm") && para_.list == 2) { para_.listStyle = QTextListFormat::ListUpperRoman; return; }
        if (RTF_WORD("pnlcrm") && para_.list == 2) { para_.listStyle = QTextListFormat::ListLowerRoman; return; }
        // Tables.
        if (RTF_WORD("trowd")) { rowDef_ = Row(); cellDef_ = CellDef(); return; }
        if (RTF_WORD("trgaph")) { rowDef_.gap = std::clamp(n, 0, 10000); return; }
        if (RTF_WORD("trleft")) { rowDef_.left = std::clamp(n, -100000, 100000); return; }
        if (RTF_WORD("trhdr")) { rowDef_.header = true; return; }
        // The words for width, colour and "no line" do not say which edge they mean, so the edge
        // named last is kept in lastSide_.
        if (RTF_WORD("clbrdrt")) { lastSide_ = SideTop; cellDef_.sides |= SideTop; return; }
        if (RTF_WORD("clbrdrl")) { lastSide_ = SideLeft; cellDef_.sides |= SideLeft; return; }
        if (RTF_WORD("clbrdrb")) { lastSide_ = SideBottom; cellDef_.sides |= SideBottom; return; }
        if (RTF_WORD("clbrdrr")) { lastSide_ = SideRight; cellDef_.sides |= SideRight; return; }
        if (RTF_WORD("brdrnone") || RTF_WORD("brdrnil") || (RTF_WORD("brdrw") && n <= 0)) {
            // The side named last gets no border.
            cellDef_.sides &= ~lastSide_;
            return;
        }
        // A width is taken only while a cell edge is current. Widths of row and paragraph borders
        // arrive with lastSide_ at 0 and are passed over.
        if (RTF_WORD("brdrw") && lastSide_) { cellDef_.lineTwips = std::clamp(n, 1, 2000); return; }
        if (RTF_WORD("brdrcf") && lastSide_) { if (n >= 0 && size_t(n) < colors_.size()) cellDef_.lineColor = colors_[size_t(n)]; return; }
        if (RTF_WORD("brdrtbl") || RTF_WORD("trbrdrt") || RTF_WORD("trbrdrl") || RTF_WORD("trbrdrb") || RTF_WORD("trbrdrr") || RTF_WORD("trbrdrh") || RTF_WORD("trbrdrv")) {
            lastSide_ = 0;
            return;
        }
        if (RTF_WORD("clcbpat")) { if (n > 0 && size_t(n) < colors_.size()) cellDef_.color = colors_[size_t(n)]; return; }
        if (RTF_WORD("clvertalt")) { cellDef_.valign = Qt::AlignTop; return; }
        if (RTF_WORD("clvertalc")) { cellDef_.valign = Qt::AlignVCenter; return; }
        if (RTF_WORD("clvertalb")) { cellDef_.valign = Qt::AlignBottom; return; }
        if (RTF_WORD("clmgf")) { cellDef_.hMergeFirst = true; return; }
        if (RTF_WORD("clmrg")) { cellDef_.hMerge = true; return; }
        if (RTF_WORD("clvmgf")) { cellDef_.vMergeFirst = true; return; }
        if (RTF_WORD("clvmrg")) { cellDef_.vMerge = true; return; }
        // Ends the definition of one cell. The edge and the cell properties are reset, so that
        // nothing leaks into the next cell of the row.
        if (RTF_WORD("cellx")) {
            lastSide_ = 0;
            cellDef_.right = std::clamp(n, -100000, 1000000);
            if (rowDef_.defs.size() < 1000)
                rowDef_.defs.push_back(cellDef_);
            cellDef_ = CellDef();
            return;
        }
        if (RTF_WORD("cell") || RTF_WORD("nestcell")) { EndCell(); return; }
        if (RTF_WORD("row") || RTF_WORD("nestrow")) { EndRow(); return; }
#undef RTF_WORD
    }

    // State shared between control words: each value below is set by one word and used by a later
    // one, or at the end of a group.
    int levelNfc_ = 0;
    int lastSide_ = 0;
    int listId_ = 0;
    int lineTwips_ = 0;
    QTextOption::TabType tabKind_ = QTextOption::LeftTab;
    std::vector<int> pendingLevels_;

    // ---------------------------------------------------------------- text
    void Char(uint8_t ch)
    {
        switch (st_.dest) {
        case Dest::FontTable:
            if (ch == ';') {
                // The semicolon ends a font entry. A font counts as symbolic by its character set
                // 2 or by the name Symbol, since some writers give just one of them. Text before
                // the first \f has no number and is dropped.
                if (fontNo_ >= 0)
                    fonts_[fontNo_] = {fontName_.trimmed(), fontSymbol_ || fontName_.trimmed() == "Symbol"};
                fontName_.clear();
            } else {
                fontName_.append(QChar(codec::CharToUnicode(ch)));
            }
            return;
        case Dest::ColorTable:
            if (ch == ';') {
                // An entry without components, such as the first one in {\colortbl;\red255...}, is
                // stored as an invalid colour. It must still take a place, or the indexes used by
                // \cf and the others would shift by one.
                colors_.push_back(colorSet_ ? QColor(std::clamp(red_, 0, 255), std::clamp(green_, 0, 255), std::clamp(blue_, 0, 255)) : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        case Dest::Pict: {
            int h = Hex(ch);
            // Blanks and line breaks between the digits are ignored and do not disturb a half-read
            // pair.
            if (h < 0)
                return;
            if (hexHigh_ < 0) {
                hexHigh_ = h;
            } else {
                if (pict_.size() < MaxPictureBytes)
                    pict_.push_back(uint8_t(hexHigh_ * 16 + h));
                hexHigh_ = -1;
            }
            return;
        }
        case Dest::FieldInst:
            if (st_.fieldIndex >= 0 || !fieldInst_.empty()) {
                QString& s = fieldInst_.back();
                // The cap keeps a field that is not closed from gathering the rest of the input.
                if (s.size() < 4096)
                    s.append(QChar(codec::CharToUnicode(ch)));
            }
            return;
        case Dest::Text:
        case Dest::FieldResult:
            Byte(ch);
            return;
        default: return;
        }
    }

    // Takes one 8-bit character of text. The fallback count is checked before anything else is
    // done with the byte, so a dropped fallback leaves no trace, whether it was a plain character
    // or a \'hh escape.
    void Byte(uint8_t ch)
    {
        if (st_.dest == Dest::FieldInst) {
            if (!fieldInst_.empty() && fieldInst_.back().size() < 4096)
                fieldInst_.back().append(QChar(codec::CharToUnicode(ch)));
            return;
        }
        if (st_.dest != Dest::Text && st_.dest != Dest::FieldResult)
            return;
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        if (ch == 0)
            return;
        char32_t u = st_.symbol ? SymbolToUnicode(ch) : codec::CharToUnicode(ch);
        Unicode(u, true);
    }

    void Unicode(char32_t u, bool fromByte = false)
    {
        if (!fromByte)
            skipChars_ = 0;
        if (st_.dest != Dest::Text && st_.dest != Dest::FieldResult)
            return;
        if (st_.hidden)
            return;
        if (u < 0x20 && u != '\t')
            return;
        // Qt's text document uses characters of this kind itself: 0xFFFC stands for an embedded
        // object, 0x2029 separates blocks, and codes from 0xFDD0 mark frames and cells. Taken from
        // the input they could be mistaken for structure.
        if (u == 0xFFFC || u == 0x2029 || (u >= 0xFDD0 && u <= 0xFDEF))
            return;
        QTextCharFormat f = st_.cf;
        if (!st_.href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(st_.href);
        }
        // Text arrives one character at a time, so equal formats are joined into one run;
        // otherwise Build would make a separate insertion for each letter. The length limit starts
        // a new run after 100 000 units.
        if (!para_.runs.empty() && para_.runs.back().kind == Piece::Text && para_.runs.back().fmt == f &&
            para_.runs.back().text.size() < 100000) {
            para_.runs.back().text.append(QString::fromUcs4(&u, 1));
        } else {
            Piece r;
            r.text = QString::fromUcs4(&u, 1);
            r.fmt = f;
            para_.runs.push_back(std::move(r));
        }
        paraHasContent_ = true;
    }

    void EndGroup()
    {
        // Inner groups of a picture inherit its destination, so the picture is finished only when
        // the enclosing group is not a picture itself. This way it is added once.
        if (st_.dest == Dest::Pict && (stack_.empty() || stack_.back().dest != Dest::Pict))
            EndPicture();
        // The same idea for list levels: a group nested in \listlevel also carries level 0, and
        // only the outermost one adds the number format.
        if (st_.dest == Dest::ListTable && st_.level == 0 && (stack_.empty() || stack_.back().level != 0))
            pendingLevels_.push_back(levelNfc_);
    }

    void EndPicture()
    {
        if (pictKind_ == 0 || pict_.empty())
            return;
        std::vector<uint8_t> bytes;
        if (pictKind_ == 3) {
            // A device-independent bitmap becomes a BMP file by its 14-byte file header.
            if (pict_.size() < 40)
                return;
            uint32_t header = uint32_t(pict_[0]) | uint32_t(pict_[1]) << 8 | uint32_t(pict_[2]) << 16 | uint32_t(pict_[3]) << 24;
            uint32_t bits = uint32_t(pict_[14]) | uint32_t(pict_[15]) << 8;
            uint32_t used = uint32_t(pict_[32]) | uint32_t(pict_[33]) << 8 | uint32_t(pict_[34]) << 16 | uint32_t(pict_[35]) << 24;
            // Up to 8 bits a pixel there is a colour table of 4 bytes an entry between header and
            // pixels; a count of 0 means the full 2^bits entries. With a 40-byte header, 8 bits
            // and count 0, the table takes 1024 bytes and the pixels start at 14 + 40 + 1024 =
            // 1078.
            uint32_t palette = bits <= 8 ? (used ? used : (1u << bits)) * 4 : 0;
            if (header > pict_.size())
                return;
            uint32_t offset = 14 + header + palette;
            uint32_t size = uint32_t(pict_.size() + 14);
            uint8_t fh[14] = {'B', 'M', uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24), 0, 0, 0, 0,
                              uint8_t(offset), uint8_t(offset >> 8), uint8_t(offset >> 16), uint8_t(offset >> 24)};
            bytes.assign(fh, fh + 14);
            bytes.insert(bytes.end(), pict_.begin(), pict_.end());
        } else {
            bytes = pict_;
        }
        PictureFormat fmt;
        // Judged by the bytes and not by the kind the document claims; what is not recognised is
        // left out here, before it becomes part of a paragraph.
        if (!SniffPicture(bytes.data(), bytes.size(), fmt))
            return;
        Piece r;
        r.kind = Piece::Image;
        r.picture = std::move(bytes);
        r.fmt = st_.cf;
        double w = pictGoalW_ > 0 ? pictGoalW_ / TwipsPerPixel : 0;
        double h = pictGoalH_ > 0 ? pictGoalH_ / TwipsPerPixel : 0;
        // A goal width of 1440 twips at a scale of 50 is 96 * 50 / 100 = 48 pixels.
        r.width = w * std::clamp(pictScaleX_, 1.0, 1000.0) / 100;
        r.height = h * std::clamp(pictScaleY_, 1.0, 1000.0) / 100;
        // The picture's group state is about to go; the run belongs to the text around it.
        para_.runs.push_back(std::move(r));
        paraHasContent_ = true;
    }

    // ---------------------------------------------------------------- structure
    void EndParagraph(bool atEnd)
    {
        // The end of the input is no paragraph mark: it closes a paragraph only if something was
        // collected, while \par also makes an empty one.
        if (atEnd && !paraHasContent_ && para_.runs.empty())
            return;
        // A copy, because the next paragraph goes on with the same format, list and level. Only
        // the runs are cleared.
        Para p = para_;
        p.bcf = st_.cf;
        if (pageBreakPending_ && !inTable_) {
            p.bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            pageBreakPending_ = false;
        }
        para_.runs.clear();
        paraHasContent_ = false;
        if (inTable_) {
            cellParas_.push_back(std::move(p));
            return;
        }
        // A paragraph outside a table ends the table before it. The rows must go into the body
        // first, or the table would land after this paragraph.
        FlushTable();
        Block b;
        b.para = std::move(p);
        body_.push_back(std::move(b));
    }

    void EndCell()
    {
        // \cell ends the last paragraph of a cell without a \par, so what is in para_ is added
        // even when empty. A cell therefore has at least one paragraph.
        Para p = para_;
        p.bcf = st_.cf;
        para_.runs.clear();
        paraHasContent_ = false;
        cellParas_.push_back(std::move(p));
        if (rowCells_.size() < 1000)
            rowCells_.push_back(std::move(cellParas_));
        cellParas_.clear();
    }

    void EndRow()
    {
        // Text left without a closing \cell becomes a last cell instead of running into the next
        // row.
        if (!cellParas_.empty() || paraHasContent_)
            EndCell();
        Row r = rowDef_;
        r.cells = std::move(rowCells_);
        rowCells_.clear();
        if (!r.cells.empty() && rows_.size() < 10000)
            rows_.push_back(std::move(r));
        // The next row has to say \intbl again. Without it, the following paragraph belongs to the
        // body and closes the table.
        inTable_ = false;
    }

    void FlushTable()
    {
        if (rows_.empty())
            return;
        Block b;
        b.isTable = true;
        b.rows = std::move(rows_);
        rows_.clear();
        body_.push_back(std::move(b));
    }

    // ---------------------------------------------------------------- building
    std::unique_ptr<Document> Build()
    {
        auto doc = std::make_unique<Document>();
        // Undo is off while the document is filled, so opening a file leaves no steps to take
        // back; it is turned on again at the end, and the modified flag is cleared after the last
        // change.
        doc->setUndoRedoEnabled(false);
        if (paperWidth_ > paperHeight_ && paperHeight_ > 0)
            page_.landscape = true;
        doc->PageSetup() = page_;
        QTextCursor c(doc.get());
        // True while the cursor stands in an empty paragraph. A new document already has one, and
        // so does the place after a table; the next paragraph fills it instead of adding a block,
        // which avoids stray empty lines.
        bool fresh = true;
        std::map<int, QTextList*> lists;
        for (size_t i = 0; i < body_.size(); ++i) {
            Block& b = body_[i];
            if (b.isTable) {
                if (fresh && i == 0) {
                    // A table needs a paragraph before it.
                }
                fresh = BuildTable(*doc, c, b.rows, lists, fresh);
            } else {
                if (!fresh)
                    c.insertBlock();
                BuildPara(*doc, c, b.para, lists);
                fresh = false;
            }
        }
        doc->setUndoRedoEnabled(true);
        doc->setModified(false);
        return doc;
    }

    QTextListFormat::Style ListStyle(const Para& p)
    {
        // Legacy lists carry their style with them. For the others the way is \ls number,
        // override, list id, level, number format; a break anywhere on it gives plain bullets.
        if (p.list < 1000)
            return p.listStyle;
        auto o = overrides_.find(p.list - 1000);
        if (o == overrides_.end())
            return QTextListFormat::ListDisc;
        auto l = listLevels_.find(o->second);
        if (l == listLevels_.end() || size_t(p.listLevel) >= l->second.size())
            return QTextListFormat::ListDisc;
        switch (l->second[size_t(p.listLevel)]) {
        case 0: return QTextListFormat::ListDecimal;
        case 1: return QTextListFormat::ListUpperRoman;
        case 2: return QTextListFormat::ListLowerRoman;
        case 3: return QTextListFormat::ListUpperAlpha;
        case 4: return QTextListFormat::ListLowerAlpha;
        default: return QTextListFormat::ListDisc;
        }
    }

    void BuildPara(Document& doc, QTextCursor& c, const Para& p, std::map<int, QTextList*>& lists)
    {
        // A new block copies the format of the block before it, so the format is replaced as a
        // whole and before the text goes in.
        c.setBlockFormat(p.bf);
        if (!IsCellStart(c))
            c.setBlockCharFormat(p.bcf);
        for (const Piece& r : p.runs) {
            if (r.kind == Piece::Text) {
                c.insertText(r.text, r.fmt);
            } else {
                try {
                    // AddPicture can throw on a picture it cannot take. It is caught here, for one
                    // picture, so that the rest of the paragraph still goes in.
                    QString name = doc.AddPicture(r.picture);
                    InsertPicture(c, doc, name, int(r.width), int(r.height));
                } catch (const stream::read_error&) {
                    // A damaged picture inside RTF is left out; the text stays.
                }
            }
        }
        if (p.list >= 0) {
            // The factor leaves room for the level below it: \ls3 with \ilvl1 gives 1003 * 16 + 1
            // = 16049, and no other pair gives the same key.
            int key = p.list * 16 + p.listLevel;  // list below 34 000, level below 9
            auto it = lists.find(key);
            if (it == lists.end() || !it->second) {
                QTextListFormat f;
                f.setStyle(ListStyle(p));
                f.setIndent(p.listLevel + 1);
                // createList makes the current block the list's first item. Later paragraphs with
                // the same key join it, which keeps the numbering running on.
                lists[key] = c.createList(f);
            } else {
                it->second->add(c.block());
            }
        } else {
            // A paragraph without a marker ends the open lists, so numbering starts again after
            // it.
            lists.clear();
        }
    }

    // Returns whether the cursor stands in a paragraph still to be filled.
    bool BuildTable(Document& doc, QTextCursor& c, std::vector<Row>& rows, std::map<int, QTextList*>& lists, bool fresh)
    {
        // The column grid: every distinct right boundary of any row.
        std::set<int> bounds;
        for (Row& r : rows) {
            int prev = r.left;
            for (size_t k = 0; k < r.cells.size(); ++k) {
                // Cells without a definition get 1440 twips, one inch, and edges that do not
                // advance are moved to at least one twip past the last. The placing loop below
                // repeats this arithmetic exactly; if the two differed, its search in the grid
                // would miss.
                int right = k < r.defs.size() ? r.defs[k].right : prev + 1440;
                if (right <= prev)
                    right = prev + 1;
                bounds.insert(right);
                prev = right;
            }
        }
        std::vector<int> grid(bounds.begin(), bounds.end());
        int nrows = int(rows.size()), ncols = int(grid.size());
        // The product is taken in 64 bits: the limits of 10 000 rows and 1000 cells a row still
        // allow a product far beyond an int.
        if (grid.empty() || int64_t(nrows) * ncols > MaxTableCells) {
            // A grid this large is no table a person made: its cells become paragraphs.
            for (Row& r : rows)
                for (auto& cell : r.cells)
                    for (const Para& p : cell) {
                        if (!fresh)
                            c.insertBlock();
                        BuildPara(doc, c, p, lists);
                        fresh = false;
                    }
            return fresh;
        }
        TableLook look;
        look.border = 0;
        look.padding = rows[0].gap > 0 ? rows[0].gap / TwipsPerPixel : 2;
        // The cells' lines: the width and colour the first cell with lines gives.
        for (const Row& r : rows)
            for (const CellDef& d : r.defs)
                if (d.sides && (d.lineTwips > 0 || d.lineColor.isValid()) && look.cellBorderColor == QColor(Qt::black) && look.cellBorder == 1) {
                    // 15 twips are one pixel; a hairline of 5 twips would round to 0 and is raised
                    // to 1.
                    if (d.lineTwips > 0) look.cellBorder = std::max(1.0, std::round(d.lineTwips / TwipsPerPixel));
                    if (d.lineColor.isValid()) look.cellBorderColor = d.lineColor;
                }
        c.movePosition(QTextCursor::EndOfBlock);
        QTextTableFormat tf = TableFormatFor(look, &doc);
        QVector<QTextLength> widths;
        int prevB = rows[0].left;
        for (int g : grid) {
            // Columns are the gaps between grid lines. With a left edge of 0 and a first line at
            // 2000, the first column is 2000 / 15, about 133 pixels.
            widths << QTextLength(QTextLength::FixedLength, std::max(1.0, (g - prevB) / TwipsPerPixel));
            prevB = g;
        }
        tf.setColumnWidthConstraints(widths);
        int header = 0;
        // Only rows at the top count as header rows; the first row without the mark ends the
        // search.
        while (header < nrows && rows[size_t(header)].header)
            ++header;
        tf.setHeaderRowCount(header);
        QTextTable* t = c.insertTable(std::max(1, nrows), std::max(1, ncols), tf);
        tcellformats formats(t);
        // A cell that begins at this grid place. The pointers lead into rows, which must not
        // change until the contents are written at the end.
        struct Placed { int row, col, span; const CellDef* def; const std::vector<Para>* paras; };
        std::vector<Placed> placed;
        // For the first grid column of each cell, the index in placed of the cell it belongs to,
        // or -1. A continued cell passes the index down, so a merge over several rows leads back
        // to its first cell.
        std::vector<std::vector<int>> owner(size_t(nrows), std::vector<int>(size_t(ncols), -1));
        for (int ri = 0; ri < nrows; ++ri) {
            Row& r = rows[size_t(ri)];
            int prev = r.left;
            int col = 0;
            for (size_t k = 0; k < r.cells.size(); ++k) {
                int right = k < r.defs.size() ? r.defs[k].right : prev + 1440;
                if (right <= prev)
                    right = prev + 1;
                // The position of the cell's right edge in the grid gives its span. Rows with
                // edges 2000, 4000 and 3000, 4000 make the grid 2000, 3000, 4000; the second cell
                // of the first row starts at column 1, ends at index 2 and spans 2 - 1 + 1 = 2
                // columns.
                int end = int(std::lower_bound(grid.begin(), grid.end(), right) - grid.begin());
                int span = std::max(1, end - col + 1);
                if (col >= ncols)
                    break;
                span = std::min(span, ncols - col);
                const CellDef* def = k < r.defs.size() ? &r.defs[k] : nullptr;
                // A cell merged to the left widens the cell placed last, provided that one is in
                // the same row; its own content is not kept. If there is none, it is placed as an
                // ordinary cell.
                if (def && def->hMerge && !placed.empty() && placed.back().row == ri) {
                    placed.back().span += span;
                } else if (def && def->vMerge && ri > 0 && owner[size_t(ri - 1)][size_t(col)] >= 0) {
                    // Continues the cell above; its content (normally empty) is dropped.
                    int o = owner[size_t(ri - 1)][size_t(col)];
                    owner[size_t(ri)][size_t(col)] = o;
                } else {
                    placed.push_back({ri, col, span, def, &r.cells[k]});
                    owner[size_t(ri)][size_t(col)] = int(placed.size()) - 1;
                }
                col += span;
                prev = right;
            }
        }
        // Row spans from the vertical merges.
        std::vector<int> rowSpan(placed.size(), 1);
        for (int ri = 0; ri < nrows; ++ri)
            for (int ci = 0; ci < ncols; ++ci) {
                int o = owner[size_t(ri)][size_t(ci)];
                // The last row that leads back to a cell sets its height: first row 1, continued
                // in 2 and 3, gives 3 - 1 + 1 = 3. The column test leaves out links to a cell that
                // starts elsewhere.
                if (o >= 0 && placed[size_t(o)].row < ri && placed[size_t(o)].col == ci)
                    rowSpan[size_t(o)] = std::max(rowSpan[size_t(o)], ri - placed[size_t(o)].row + 1);
            }
        // Merges read from a file can overlap. Each cell claims its rectangle here in order; one
        // that collides shrinks to a single place, and if even that is taken it is passed over, so
        // that merges handed to Qt do not cross.
        std::vector<std::vector<bool>> used(size_t(nrows), std::vector<bool>(size_t(ncols), false));
        for (size_t i = 0; i < placed.size(); ++i) {
            Placed& pc = placed[i];
            int rs = rowSpan[i], cs = pc.span;
            bool free = true;
            for (int y = pc.row; y < pc.row + rs && free; ++y)
                for (int x = pc.col; x < pc.col + cs; ++x)
                    if (used[size_t(y)][size_t(x)])
                        free = false;
            if (!free) {
                rs = 1;
                cs = 1;
                if (used[size_t(pc.row)][size_t(pc.col)])
                    continue;
            }
            for (int y = pc.row; y < pc.row + rs; ++y)
                for (int x = pc.col; x < pc.col + cs; ++x)
                    used[size_t(y)][size_t(x)] = true;
            if (rs > 1 || cs > 1)
                t->mergeCells(pc.row, pc.col, rs, cs);
            // Looked up after the merge, since merging changes which cell covers this place.
            QTextTableCell cell = t->cellAt(pc.row, pc.col);
            QTextTableCellFormat f = formats.Stored(cell);
            if (pc.def) {
                if (pc.def->sides != AllSides)
                    f.setProperty(prop::CellSides, pc.def->sides);
                if (pc.def->color.isValid())
                    f.setBackground(pc.def->color);
                if (pc.def->valign & Qt::AlignVCenter)
                    f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (pc.def->valign & Qt::AlignBottom)
                    f.setVerticalAlignment(QTextCharFormat::AlignBottom);
            } else {
                f.setProperty(prop::CellSides, 0);
            }
            formats.Set(cell, f);
            QTextCursor cc = cell.firstCursorPosition();
            bool first = true;
            // Lists in a cell are separate from those of the text around the table and of the
            // other cells.
            std::map<int, QTextList*> cellLists;
            for (const Para& p : *pc.paras) {
                if (!first)
                    cc.insertBlock();
                BuildPara(doc, cc, p, cellLists);
                first = false;
            }
        }
        formats.Rest();
        lists.clear();
        // The block after the table is where the body goes on. It is still empty, hence the return
        // value true.
        c.setPosition(t->lastPosition() + 1);
        return true;
    }
};

// ---------------------------------------------------------------- writer
class RtfWriter {
public:
    explicit RtfWriter(const Document& d) : doc_(d) {}

    std::string Run()
    {
        std::string body;
        QTextFrame* root = doc_.rootFrame();
        Frame(root->begin(), root->end(), body, false);
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl";
        for (size_t i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + std::to_string(i) + (fonts_[i] == "Symbol" ? "\\froman\\fcharset2 " : "\\fnil ") +
                   Escape(fonts_[i]) + ";}";
        // The lone semicolon is entry 0, the automatic colour; ColorIndex numbers its colours from
        // 1 to match.
        out += "}\r\n{\\colortbl;";
        for (const QColor& c : colors_)
            out += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
                   std::to_string(c.blue()) + ";";
        out += "}\r\n";
        // The page: A4 with the document's margins.
        const Document::Page& page = doc_.PageSetup();
        // 20 mm is 20 * 1440 / 25.4 = 1133.86 and is written as 1134, which the reader turns back
        // into 20.0.
        auto twips = [](double mm) { return std::to_string(int(std::lround(mm * 1440 / 25.4))); };
        out += page.landscape ? "\\paperw16838\\paperh11906\\landscape" : "\\paperw11906\\paperh16838";
        out += "\\margl" + twips(page.left) + "\\margr" + twips(page.right) + "\\margt" + twips(page.top) + "\\margb" +
               twips(page.bottom) + "\r\n";
        out += "\\uc1\\pard\\plain\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    const Document& doc_;
    std::vector<QString> fonts_{QStringLiteral("Arial")};
    std::vector<QColor> colors_;

    int FontIndex(const QString& f)
    {
        for (size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i] == f)
                return int(i);
        fonts_.push_back(f);
        return int(fonts_.size()) - 1;
    }

    int ColorIndex(const QColor& c)
    {
        // Colours are compared as opaque RGB, because the table has no place for transparency; two
        // colours that differ only in alpha share an entry.
        QColor o = c.toRgb();
        o.setAlpha(255);
        for (size_t i = 0; i < colors_.size(); ++i)
            if (colors_[i] == o)
                return int(i) + 1;
        colors_.push_back(o);
        return int(colors_.size());
    }

    // Turns text into plain ASCII with RTF escapes. The special signs and the characters with a
    // word of their own are tested first, because the later ranges would write or drop them
    // otherwise: a tab is below 0x20. The blank after \tab and \line ends the word, so that the
    // next letter does not join it.
    static std::string Escape(const QString& s)
    {
        std::string out;
        for (char32_t u : s.toUcs4()) {
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u == 0x2028) {
                out += "\\line ";
            } else if (u == 0xA0) {
                out += "\\~";
            } else if (u >= 0x20 && u < 0x80) {
                out += char(u);
            } else if (u < 0x20 || u == 0xFFFC) {
                continue;
            } else {
                int b = codec::UnicodeToChar(u);
                if (b >= 0x80) {
                    char hex[16];
                    std::snprintf(hex, sizeof hex, "\\'%02x", b);
                    out += hex;
                } else {
                    auto put = [&](char32_t v) {
                        int sv = v > 32767 ? int(v) - 65536 : int(v);
                        out += "\\u" + std::to_string(sv) + "?";
                    };
                    if (u > 0xFFFF) {
                        char32_t v = u - 0x10000;
                        put(0xD800 + (v >> 10));
                        put(0xDC00 + (v & 0x3FF));
                    } else {
                        put(u);
                    }
                }
            }
        }
        return out;
    }

    std::string CharProps(const QTextCharFormat& f)
    {
        // Starting with \plain makes each run complete in itself, so nothing carries over from the
        // run before. What the format leaves open comes from the document's default font.
        std::string s = "\\plain";
        QStringList fam = f.fontFamilies().toStringList();
        QString family = fam.isEmpty() ? doc_.defaultFont().family() : fam.first();
        s += "\\f" + std::to_string(FontIndex(family));
        double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc_.defaultFont().pointSizeF();
        // A font sized in pixels reports a point size of -1, and then no size is written.
        // Otherwise the half points are rounded: 10.5 gives 21.
        if (pt > 0)
            s += "\\fs" + std::to_string(int(pt * 2 + 0.5));
        if (f.fontWeight() >= QFont::Bold)
            s += "\\b";
        if (f.fontItalic())
            s += "\\i";
        if (f.fontUnderline())
            s += "\\ul";
        if (f.fontStrikeOut())
            s += "\\strike";
        if (f.fontCapitalization() == QFont::AllUppercase)
            s += "\\caps";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            s += "\\super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            s += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            s += "\\cf" + std::to_string(ColorIndex(f.foreground().color()));
        // Written in two ways, since programs differ in which word they honour; the reader here
        // takes either as the background.
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            s += "\\cb" + std::to_string(ColorIndex(f.background().color())) + "\\highlight" +
                 std::to_string(ColorIndex(f.background().color()));
        // The blank ends the last control word. Without it, text that starts with a digit would
        // become that word's number.
        return s + " ";
    }

    // Rounds half away from zero on both sides, for negative indents: 96 pixels give 1440 and -1.5
    // pixels give -23.
    static std::string Twips(double px) { return std::to_string(int(px * TwipsPerPixel + (px >= 0 ? 0.5 : -0.5))); }

    std::string ParaProps(const QTextBlock& b, bool inTable)
    {
        QTextBlockFormat f = b.blockFormat();
        std::string s = "\\pard";
        if (inTable)
            s += "\\intbl";
        Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            s += "\\qc";
        else if (a & Qt::AlignRight)
            s += "\\qr";
        else if (a & Qt::AlignJustify)
            s += "\\qj";
        else
            s += "\\ql";
        double left = f.leftMargin();
        // RTF has no indent by list level here, so it is written as part of the left margin: 24
        // pixels a level, which is 360 twips.
        if (QTextList* l = b.textList())
            left += 24.0 * l->format().indent();
        if (left != 0) s += "\\li" + Twips(left);
        if (f.rightMargin() != 0) s += "\\ri" + Twips(f.rightMargin());
        if (f.textIndent() != 0) s += "\\fi" + Twips(f.textIndent());
        if (f.topMargin() != 0) s += "\\sb" + Twips(f.topMargin());
        if (f.bottomMargin() != 0) s += "\\sa" + Twips(f.bottomMargin());
        if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() != 100)
            s += "\\sl" + std::to_string(int(f.lineHeight() * 240 / 100)) + "\\slmult1";
        for (const QTextOption::Tab& t : f.tabPositions()) {
            if (t.type == QTextOption::RightTab)
                s += "\\tqr";
            else if (t.type == QTextOption::CenterTab)
                s += "\\tqc";
            else if (t.type == QTextOption::DelimiterTab)
                s += "\\tqdec";
            s += "\\tx" + Twips(t.position);
        }
        if (f.layoutDirection() == Qt::RightToLeft)
            s += "\\rtlpar";
        if (f.boolProperty(prop::HRule))
            s += "\\brdrb\\brdrs\\brdrw15";
        s += " ";
        if (QTextList* l = b.textList()) {
            QTextListFormat lf = l->format();
            bool bullet = lf.style() == QTextListFormat::ListDisc || lf.style() == QTextListFormat::ListCircle ||
                          lf.style() == QTextListFormat::ListSquare;
            // The kind of list must come before the numbering style, because the reader accepts a
            // letter or roman style only once \pnlvlbody has been seen.
            std::string kind = bullet ? "\\pnlvlblt" : "\\pnlvlbody";
            if (lf.style() == QTextListFormat::ListDecimal) kind += "\\pndec";
            if (lf.style() == QTextListFormat::ListUpperAlpha) kind += "\\pnucltr";
            if (lf.style() == QTextListFormat::ListLowerAlpha) kind += "\\pnlcltr";
            if (lf.style() == QTextListFormat::ListUpperRoman) kind += "\\pnucrm";
            if (lf.style() == QTextListFormat::ListLowerRoman) kind += "\\pnlcrm";
            s += "{\\*\\pn" + kind + "\\pnindent360" + (bullet ? "{\\pntxtb\\'95}" : "{\\pntxta.}") + "}";
        }
        return s;
    }

    void Runs(const QTextBlock& b, std::string& out)
    {
        for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
            QTextFragment frag = fi.fragment();
            QTextCharFormat cf = frag.charFormat();
            if (cf.isImageFormat()) {
                const Picture* p = doc_.FindPicture(cf.toImageFormat().name());
                if (!p)
                    continue;
                // Qt joins neighbouring objects of equal format into one fragment with one
                // placeholder character each, so the same image twice in a row is a fragment of
                // length 2 and has to be written twice.
                for (int i = 0; i < frag.length(); ++i)
                    Pict(*p, cf.toImageFormat(), out);
            } else if (cf.objectType() == ControlObjectType) {
                // A form control has no counterpart in this output, so the text it shows is
                // written: the chosen item of a combo box if its index is valid, else its text.
                ControlData d = cf.property(prop::Control).value<ControlData>();
                QString t = d.kind == ControlKind::ComboBox && d.itemIndex >= 0 && d.itemIndex < d.items.size()
                                ? d.items[d.itemIndex] : d.text;
                t.replace("\r\n", " ");
                out += "{" + CharProps(cf) + Escape(t) + "}";
            } else {
                std::string run = "{" + CharProps(cf) + Escape(frag.text()) + "}";
                if (cf.isAnchor() && !cf.anchorHref().isEmpty()) {
                    QString href = cf.anchorHref();
                    // The target is written between quotes, and the reader ends it at the next
                    // one, so a quote inside has to be encoded.
                    href.replace('"', "%22");
                    out += "{\\field{\\*\\fldinst HYPERLINK \"" + Escape(href) + "\"}{\\fldrslt " + run + "}}";
                } else {
                    out += run;
                }
            }
        }
    }

    void Pict(const Picture& p, const QTextImageFormat& f, std::string& out)
    {
        std::vector<uint8_t> bytes = p.bytes;
        std::string kind = "\\pngblip";
        if (p.format == PictureFormat::Jpeg)
            kind = "\\jpegblip";
        else if (p.format != PictureFormat::Png)
            bytes = EncodePng(p.image);
        // A width or height that was not set falls back to the image's own pixels. \picw and \pich
        // give the pixel size, and the goal words give the size to show, in twips.
        double w = f.width() > 0 ? f.width() : p.image.width();
        double h = f.height() > 0 ? f.height() : p.image.height();
        out += "{\\pict" + kind + "\\picw" + std::to_string(p.image.width()) + "\\pich" +
               std::to_string(p.image.height()) + "\\picwgoal" + Twips(w) + "\\pichgoal" + Twips(h) + "\r\n";
        static const char* hex = "0123456789abcdef";
        for (size_t i = 0; i < bytes.size(); ++i) {
            out += hex[bytes[i] >> 4];
            out += hex[bytes[i] & 15];
            // A line break after 64 bytes, or 128 digits. Readers skip it between digits.
            if (i % 64 == 63)
                out += "\r\n";
        }
        out += "}";
    }

    // Calls Table for a table in the body, which calls back here for the contents of each cell
    // with inTable set; a table found then is written as text, so the recursion goes no deeper.
    // Frames that are not tables are passed over.
    void Frame(QTextFrame::iterator it, QTextFrame::iterator end, std::string& out, bool inTable)
    {
        // In a cell the last paragraph ends with \cell, the others with \par.
        std::vector<QTextFrame::iterator> items;
        // Gathered first because the loop needs to know which item is the last.
        for (auto i = it; i != end; ++i)
            items.push_back(i);
        for (size_t k = 0; k < items.size(); ++k) {
            auto& i = items[k];
            if (QTextFrame* f = i.currentFrame()) {
                if (auto* t = qobject_cast<QTextTable*>(f)) {
                    if (inTable)
                        NestedAsText(t, out);
                    else
                        Table(t, out);
                }
                continue;
            }
            QTextBlock b = i.currentBlock();
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                out += "\\page\r\n";
            out += ParaProps(b, inTable);
            Runs(b, out);
            bool last = k + 1 == items.size();
            // The \cell that Table writes already ends the last paragraph; a \par as well would
            // add an empty one to the cell.
            if (!(inTable && last))
                out += "\\par\r\n";
        }
    }

    void NestedAsText(QTextTable* t, std::string& out)
    {
        for (QTextTableCell c : CellsInReadingOrder(t)) {
            // The inner table is flattened: each of its cells becomes a paragraph of the outer
            // cell, in reading order and without formatting.
            out += "\\pard\\intbl " + Escape(CellText(c)) + "\\par\r\n";
        }
    }

    void Table(QTextTable* t, std::string& out)
    {
        TableLook look = GetTableLook(t);
        int cols = t->columns();
        std::vector<int> rights;
        int x = 0;
        const std::vector<double> columnWidths = ColumnWidths(t);
        for (int c = 0; c < cols; ++c) {
            const double w = columnWidths[size_t(c)];
            // \cellx wants positions from the row's left edge, so the widths are summed: 100 and
            // 50 pixels give 1500 and 2250.
            x += int(w * TwipsPerPixel);
            rights.push_back(x);
        }
        for (int r = 0; r < t->rows(); ++r) {
            std::string def = "\\trowd\\trgaph" + Twips(look.padding) + "\\trleft0";
            if (r < look.headerRows)
                def += "\\trhdr";
            std::string cells;
            // Definitions and contents grow side by side, since a row's definitions have to come
            // before its cells. Each turn adds one \cellx and one \cell; the two counts must
            // agree, because readers pair them by position.
            for (int c = 0; c < cols;) {
                QTextTableCell cell = t->cellAt(r, c);
                int span = cell.columnSpan();
                // cellAt returns the same merged cell for every place it covers; only its first
                // place writes the contents.
                bool origin = cell.row() == r && cell.column() == c;
                int sides = CellSides(cell);
                std::string cd;
                if (cell.rowSpan() > 1)
                    cd += origin ? "\\clvmgf" : "\\clvmrg";
                else if (cell.row() != r)
                    cd += "\\clvmrg";
                Qt::Alignment va = CellVAlign(cell);
                if (va & Qt::AlignVCenter) cd += "\\clvertalc";
                else if (va & Qt::AlignBottom) cd += "\\clvertalb";
                std::string bw = "\\brdrs\\brdrw" + Twips(look.cellBorder) + "\\brdrcf" + std::to_string(ColorIndex(look.cellBorderColor));
                if (look.cellBorder > 0) {
                    if (sides & SideTop) cd += "\\clbrdrt" + bw;
                    if (sides & SideLeft) cd += "\\clbrdrl" + bw;
                    if (sides & SideBottom) cd += "\\clbrdrb" + bw;
                    if (sides & SideRight) cd += "\\clbrdrr" + bw;
                }
                QColor bg = CellColor(cell);
                if (bg.isValid())
                    cd += "\\clcbpat" + std::to_string(ColorIndex(bg));
                // A cell over several columns is written as one wide cell: at column 0 with span
                // 2, last is 1, the edge is rights[1], and the loop goes on at column 2. No
                // horizontal merge words are needed.
                int last = std::min(cols, c + std::max(1, span)) - 1;
                def += cd + "\\cellx" + std::to_string(rights[size_t(last)]);
                if (origin) {
                    Frame(cell.begin(), cell.end(), cells, true);
                } else {
                    // A place covered from above still needs its own empty cell, to go with the
                    // \clvmrg definition.
                    cells += "\\pard\\intbl ";
                }
                cells += "\\cell\r\n";
                c = last + 1;
            }
            out += def + "\r\n" + cells + "\\row\r\n";
        }
    }

};
}  // namespace

bool IsRtf(const uint8_t* d, size_t n)
{
    size_t i = 0;
    // The same blanks that the reader skips, so that what is accepted here also passes the check
    // in Run. i cannot pass n, so the subtraction below does not wrap.
    while (i < n && (d[i] == ' ' || d[i] == '\r' || d[i] == '\n' || d[i] == '\t'))
        ++i;
    return n - i >= 5 && std::memcmp(d + i, "{\\rtf", 5) == 0;
}

// Throws stream::read_error when the input does not start as RTF or is nested too deeply; damaged
// pictures only leave a gap. The data is read in place and need not outlive the call, as the
// document holds its own text.
std::unique_ptr<Document> ReadRtf(const uint8_t* data, size_t n)
{
    RtfReader r(data, n);
    return r.Run();
}

// The result is ASCII throughout, since Escape writes other characters as escapes and pictures go
// out in hex. The document is only read.
std::string WriteRtf(const Document& doc)
{
    RtfWriter w(doc);
    return w.Run();
}

}  // namespace richtext
