// Writer and reader of the native format. Every field set that has defaults is written as a
// mask of the fields that differ from them followed by those fields, so a value at its default
// costs nothing and a reader of a later version knows what it read.
#include "platform/richtext/native.h"
#include "platform/richtext/tablecells.h"

#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "platform/richtext/rtf.h"
#include "platform/stream/stream.h"

namespace richtext {

// Stores a rich-text document as bytes and builds it again from them. The data is a magic, a
// version and sections in a fixed order, each with its length. WriteNative numbers the lists and
// pictures before Writer walks the frames, because the body refers to both by number; ReadNative
// has them ready when Reader comes to the body, and joins paragraphs to their lists at the end.
// Writing and reading functions come in pairs that must treat the same fields in the same order.
// Damaged input ends in an exception. Clone and the selection functions build on these.
const char* const NewerVersionMessage =
    "This document was written by a newer version of the program and cannot be read.";
const char* const NotNativeMessage = "This is not a rich-text document.";
const char* const DamagedMessage = "The rich-text document is damaged.";

namespace {
// Eight single characters without a closing zero, so sizeof Magic is exactly what is written,
// skipped and compared.
const char Magic[8] = {'R', 'T', 'X', 'T', 'D', 'O', 'C', 0x1A};
// Bounds tables within tables. Reader::Table and Reader::Frame call each other once per level, so
// without it a small file could exhaust the stack.
constexpr int MaxDepth = 16;
// Bounds the rows, the columns and also their product, since Qt builds a cell for each slot of the
// grid.
constexpr int MaxGrid = 100000;

// The numbers are stored in the files, so they cannot be changed. They run without a gap from
// SecDocument to SecBody because ReadNative counts up to find the section it expects next.
enum Section : uint8_t { SecEnd = 0, SecDocument = 1, SecTextStyles = 2, SecParaStyles = 3, SecPictures = 4, SecLists = 5, SecBody = 6 };
enum Element : uint8_t { ElBlock = 1, ElTable = 2 };
enum Run : uint8_t { RunText = 1, RunPicture = 2, RunControl = 3 };
enum ValueType : uint8_t { ValBool = 1, ValInt = 2, ValText = 3 };

// Marked noreturn so that the compiler knows a failed check ends the function; code after a call
// may rely on the condition being met.
[[noreturn]] void Damaged() { throw stream::read_error(DamagedMessage); }

// ---------------------------------------------------------------- primitive values
void WriteText(stream::Stream& s, const QString& t)
{
    // The stored length counts UTF-8 bytes, not characters: "é" is one character and stores a
    // length of 2.
    QByteArray u = t.toUtf8();
    stream::WriteUInt32(s, uint32_t(u.size()));
    s.WriteBuffer(u.constData(), size_t(u.size()));
}

QString ReadText(stream::Stream& s)
{
    uint32_t n = stream::ReadUInt32(s);
    // Stands before the allocation, because n comes straight from the file and could ask for up to
    // 4 GB.
    s.Require(n);
    QByteArray u(qsizetype(n), Qt::Uninitialized);
    s.ReadBuffer(u.data(), n);
    return QString::fromUtf8(u);
}

void WriteBytes(stream::Stream& s, const std::vector<uint8_t>& b)
{
    stream::WriteUInt32(s, uint32_t(b.size()));
    if (!b.empty())
        s.WriteBuffer(b.data(), b.size());
}

std::vector<uint8_t> ReadBytes(stream::Stream& s)
{
    uint32_t n = stream::ReadUInt32(s);
    s.Require(n);
    std::vector<uint8_t> b(n);
    if (n)
        s.ReadBuffer(b.data(), n);
    return b;
}

// Eight bits for each channel, with alpha. An invalid colour is not kept as such: it would come
// back as a valid black. Where "no colour" has a meaning, a mask bit or a flag of its own must say
// so.
void WriteColor(stream::Stream& s, const QColor& c) { stream::WriteUInt32(s, c.rgba()); }
QColor PropColorOr(const QTextFormat& f, int id, const QColor& fallback)
{
    QVariant v = f.property(id);
    return v.isValid() ? v.value<QColor>() : fallback;
}
QColor ReadColor(stream::Stream& s) { return QColor::fromRgba(stream::ReadUInt32(s)); }

double ReadReal(stream::Stream& s)
{
    double v = stream::ReadDouble(s);
    // The finite test is needed beside the range: a NaN compares false with both limits and would
    // pass them.
    if (!std::isfinite(v) || v < -1e7 || v > 1e7)
        Damaged();
    return v;
}

// Reads the number of elements that follow. minBytesEach is the smallest size one element can have
// in the file: 1000 column widths of 9 bytes cannot fit into 100 remaining bytes, so such a count
// is refused before anything is built from it. The value must never exceed the true minimum, or
// good files would fail. The product is taken in 64 bits so that it cannot overflow.
uint32_t ReadCount(stream::Stream& s, int64_t minBytesEach = 1)
{
    uint32_t n = stream::ReadUInt32(s);
    if (int64_t(n) * minBytesEach > s.Remaining())
        Damaged();
    return n;
}

// Takes 0 and 1 only; any other byte shows that reader and data are out of step.
uint8_t ReadFlag(stream::Stream& s)
{
    uint8_t b = stream::ReadByte(s);
    if (b > 1)
        Damaged();
    return b;
}

// Refuses bits the reader does not know. Their fields would follow unannounced and all later reads
// would start at the wrong byte. With 18 known bits the lowest refused mask is 0x40000. The test
// for 32 is there because shifting a 32-bit value by 32 is undefined.
void CheckMask(uint32_t mask, int bits)
{
    if (bits < 32 && (mask >> bits) != 0)
        Damaged();
}

// Texts of runs never hold the characters that would make structure.
void CheckRunText(const QString& t)
{
    for (QChar ch : t) {
        char16_t u = ch.unicode();
        // Line feeds and paragraph separators would make insertText start new blocks, Qt marks the
        // borders of frames with characters from 0xFDD0 on, and 0xFFFC stands for an embedded
        // object, which has run kinds of its own. The line separator 0x2028 is allowed, as it
        // stays within its paragraph.
        if (u == '\n' || u == '\r' || u == 0x2029 || u == 0xFFFC || (u >= 0xFDD0 && u <= 0xFDEF) || u == 0)
            Damaged();
    }
}

// ---------------------------------------------------------------- named values
void WriteValues(stream::Stream& s, const QVariantMap& m)
{
    stream::WriteUInt32(s, uint32_t(m.size()));
    // The map is walked in key order, so equal maps give equal bytes.
    for (auto it = m.begin(); it != m.end(); ++it) {
        WriteText(s, it.key());
        const QVariant& v = it.value();
        if (v.typeId() == QMetaType::Bool) {
            stream::WriteByte(s, ValBool);
            stream::WriteBool(s, v.toBool());
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::UInt ||
                   v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Short) {
            // The integer kinds share one 32-bit form and come back as int.
            stream::WriteByte(s, ValInt);
            stream::WriteInt32(s, v.toInt());
        } else {
            // Whatever is neither a truth value nor an integer becomes text for good: a double of
            // 1.5 is read back as the string "1.5".
            stream::WriteByte(s, ValText);
            WriteText(s, v.toString());
        }
    }
}

QVariantMap ReadValues(stream::Stream& s)
{
    QVariantMap m;
    // An entry takes at least 4 bytes for the name's length, one for the type and one for a value,
    // hence 6.
    uint32_t n = ReadCount(s, 6);
    for (uint32_t i = 0; i < n; ++i) {
        QString name = ReadText(s);
        // A second value under one name would silently replace the first, so duplicates are
        // refused.
        if (name.isEmpty() || m.contains(name))
            Damaged();
        switch (stream::ReadByte(s)) {
        case ValBool: m.insert(name, bool(ReadFlag(s))); break;
        case ValInt: m.insert(name, int(stream::ReadInt32(s))); break;
        case ValText: m.insert(name, ReadText(s)); break;
        default: Damaged();
        }
    }
    return m;
}

// ---------------------------------------------------------------- character formats
enum CharBit : uint32_t {
    // The fields follow the mask in the order of these bits, lowest first, in WriteChar as in
    // ReadChar. CLinkStyle has no field: the bit itself is the value. A new field takes the next
    // free bit and is read last, so that older files keep their meaning.
    CFamily = 1u << 0, CSize = 1u << 1, CBold = 1u << 2, CItalic = 1u << 3, CUnderline = 1u << 4,
    CStrike = 1u << 5, COverline = 1u << 6, CCaps = 1u << 7, CFore = 1u << 8, CBack = 1u << 9,
    CVAlign = 1u << 10, CStyle = 1u << 11, CLink = 1u << 12, CName = 1u << 13, CTag = 1u << 14,
    CLinkStyle = 1u << 15, CTransparent = 1u << 16, CShift = 1u << 17,
};
// Goes up with each new bit; CheckMask would otherwise refuse files that use it.
constexpr int CharBits = 18;

// Stores what the format sets, not what it looks like: CBold says that a weight is set, and the
// value after the mask says whether it is bold. A run that switches off its style's bold thus
// stays different from one that says nothing. Bold at 12 points gives the mask 6, then the size
// and one flag.
void WriteChar(stream::Stream& s, const QTextCharFormat& f)
{
    uint32_t mask = 0;
    QStringList fam = f.fontFamilies().toStringList();
    // One family is stored, the first; alternatives after it are not kept.
    if (!fam.isEmpty()) mask |= CFamily;
    if (f.hasProperty(QTextFormat::FontPointSize)) mask |= CSize;
    if (f.hasProperty(QTextFormat::FontWeight)) mask |= CBold;
    if (f.hasProperty(QTextFormat::FontItalic)) mask |= CItalic;
    // Qt can hold an underline under either of two properties, so both are asked.
    if (f.hasProperty(QTextFormat::FontUnderline) || f.hasProperty(QTextFormat::TextUnderlineStyle)) mask |= CUnderline;
    if (f.hasProperty(QTextFormat::FontStrikeOut)) mask |= CStrike;
    if (f.hasProperty(QTextFormat::FontOverline)) mask |= COverline;
    if (f.hasProperty(QTextFormat::FontCapitalization)) mask |= CCaps;
    if (f.hasProperty(QTextFormat::ForegroundBrush)) mask |= CFore;
    if (f.hasProperty(QTextFormat::BackgroundBrush)) mask |= CBack;
    if (f.hasProperty(QTextFormat::TextVerticalAlignment)) mask |= CVAlign;
    if (f.hasProperty(prop::TextStyle)) mask |= CStyle;
    if (f.isAnchor()) mask |= CLink;
    if (f.hasProperty(prop::ItemName)) mask |= CName;
    if (f.hasProperty(prop::ItemTag)) mask |= CTag;
    if (f.boolProperty(prop::LinkStyle)) mask |= CLinkStyle;
    if (f.hasProperty(prop::PictureTransparent)) mask |= CTransparent;
    if (f.intProperty(prop::PictureShift) > 0) mask |= CShift;
    stream::WriteUInt32(s, mask);
    if (mask & CFamily) WriteText(s, fam.first());
    if (mask & CSize) stream::WriteDouble(s, f.fontPointSize());
    // The weight is reduced to bold or not: 600 is below the limit of 700 and comes back as
    // normal.
    if (mask & CBold) stream::WriteBool(s, f.fontWeight() >= QFont::Bold);
    if (mask & CItalic) stream::WriteBool(s, f.fontItalic());
    if (mask & CUnderline) stream::WriteBool(s, f.fontUnderline());
    if (mask & CStrike) stream::WriteBool(s, f.fontStrikeOut());
    if (mask & COverline) stream::WriteBool(s, f.fontOverline());
    if (mask & CCaps) stream::WriteByte(s, uint8_t(f.fontCapitalization()));
    if (mask & CFore) WriteColor(s, f.foreground().color());
    if (mask & CBack) WriteColor(s, f.background().color());
    if (mask & CVAlign) stream::WriteByte(s, uint8_t(f.verticalAlignment()));
    if (mask & CStyle) stream::WriteInt32(s, f.intProperty(prop::TextStyle));
    if (mask & CLink) WriteText(s, f.anchorHref());
    if (mask & CName) WriteText(s, f.stringProperty(prop::ItemName));
    if (mask & CTag) WriteText(s, f.stringProperty(prop::ItemTag));
    if (mask & CTransparent) WriteColor(s, f.colorProperty(prop::PictureTransparent));
    if (mask & CShift) {
        stream::WriteInt32(s, f.intProperty(prop::PictureShift));
        stream::WriteBool(s, f.boolProperty(prop::PictureShiftPixels));
    }
}

// Sets only the properties whose bits are set, leaving the others unset in f, so that a later test
// with hasProperty gives the same answer as in the document that was written.
void ReadChar(stream::Stream& s, QTextCharFormat& f)
{
    uint32_t mask = stream::ReadUInt32(s);
    CheckMask(mask, CharBits);
    if (mask & CFamily) f.setFontFamilies({ReadText(s)});
    if (mask & CSize) {
        double v = ReadReal(s);
        if (v <= 0 || v > 1638)
            Damaged();
        f.setFontPointSize(v);
    }
    if (mask & CBold) f.setFontWeight(ReadFlag(s) ? QFont::Bold : QFont::Normal);
    if (mask & CItalic) f.setFontItalic(ReadFlag(s));
    if (mask & CUnderline) f.setFontUnderline(ReadFlag(s));
    if (mask & CStrike) f.setFontStrikeOut(ReadFlag(s));
    if (mask & COverline) f.setFontOverline(ReadFlag(s));
    if (mask & CCaps) {
        uint8_t c = stream::ReadByte(s);
        // Checked as a number before the cast, since a byte from the file may lie outside the
        // enumeration. The other enumerations below are treated the same way.
        if (c > QFont::Capitalize)
            Damaged();
        f.setFontCapitalization(QFont::Capitalization(c));
    }
    if (mask & CFore) f.setForeground(ReadColor(s));
    if (mask & CBack) f.setBackground(ReadColor(s));
    if (mask & CVAlign) {
        uint8_t v = stream::ReadByte(s);
        if (v > QTextCharFormat::AlignBaseline)
            Damaged();
        f.setVerticalAlignment(QTextCharFormat::VerticalAlignment(v));
    }
    if (mask & CStyle) f.setProperty(prop::TextStyle, int(stream::ReadInt32(s)));
    if (mask & CLink) {
        f.setAnchor(true);
        f.setAnchorHref(ReadText(s));
    }
    if (mask & CName) f.setProperty(prop::ItemName, ReadText(s));
    if (mask & CTag) f.setProperty(prop::ItemTag, ReadText(s));
    if (mask & CLinkStyle) f.setProperty(prop::LinkStyle, true);
    // Taking rgb() drops the stored alpha: the colour that marks transparency is itself kept
    // solid.
    if (mask & CTransparent) f.setProperty(prop::PictureTransparent, QColor(ReadColor(s).rgb()));
    if (mask & CShift) {
        int v = stream::ReadInt32(s);
        // WriteChar sets the bit only for a shift above 0, so a stored 0 or negative number is an
        // error and not another way to say "none".
        if (v <= 0 || v > 10000)
            Damaged();
        f.setProperty(prop::PictureShift, v);
        if (ReadFlag(s))
            f.setProperty(prop::PictureShiftPixels, true);
    }
}

// ---------------------------------------------------------------- block formats
enum BlockBit : uint32_t {
    // Fields follow in bit order here as well. BKeep stands for itself and has no field.
    BAlign = 1u << 0, BLeft = 1u << 1, BRight = 1u << 2, BFirst = 1u << 3, BTop = 1u << 4,
    BBottom = 1u << 5, BLine = 1u << 6, BBack = 1u << 7, BStyle = 1u << 8, BBreak = 1u << 9,
    BRule = 1u << 10, BDir = 1u << 11, BKeep = 1u << 12, BBorder = 1u << 13,
};
constexpr int BlockBits = 14;

// Margins and the first-line indent are stored when they are not 0, the alignment when it is set
// at all. A margin set explicitly to 0 therefore reads back as unset, which Qt reports as 0 too.
void WriteBlock(stream::Stream& s, const QTextBlockFormat& f)
{
    uint32_t mask = 0;
    if (f.hasProperty(QTextFormat::BlockAlignment)) mask |= BAlign;
    if (f.leftMargin() != 0) mask |= BLeft;
    if (f.rightMargin() != 0) mask |= BRight;
    if (f.textIndent() != 0) mask |= BFirst;
    if (f.topMargin() != 0) mask |= BTop;
    if (f.bottomMargin() != 0) mask |= BBottom;
    if (f.hasProperty(QTextFormat::LineHeight)) mask |= BLine;
    // A line's background is its colour, stored with the line.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && !f.boolProperty(prop::HRule)) mask |= BBack;
    if (f.hasProperty(prop::ParaStyle)) mask |= BStyle;
    if (f.pageBreakPolicy() != QTextFormat::PageBreak_Auto) mask |= BBreak;
    if (f.boolProperty(prop::HRule)) mask |= BRule;
    if (f.hasProperty(QTextFormat::LayoutDirection)) mask |= BDir;
    if (f.nonBreakableLines()) mask |= BKeep;
    if (f.intProperty(prop::ParaBorderWidth) > 0) mask |= BBorder;
    stream::WriteUInt32(s, mask);
    if (mask & BAlign) stream::WriteInt32(s, int32_t(f.alignment()));
    if (mask & BLeft) stream::WriteDouble(s, f.leftMargin());
    if (mask & BRight) stream::WriteDouble(s, f.rightMargin());
    if (mask & BFirst) stream::WriteDouble(s, f.textIndent());
    if (mask & BTop) stream::WriteDouble(s, f.topMargin());
    if (mask & BBottom) stream::WriteDouble(s, f.bottomMargin());
    if (mask & BLine) {
        stream::WriteByte(s, uint8_t(f.lineHeightType()));
        stream::WriteDouble(s, f.lineHeight());
    }
    if (mask & BBack) WriteColor(s, f.background().color());
    if (mask & BStyle) stream::WriteInt32(s, f.intProperty(prop::ParaStyle));
    if (mask & BBreak) stream::WriteByte(s, uint8_t(f.pageBreakPolicy()));
    if (mask & BRule) {
        stream::WriteInt32(s, f.intProperty(prop::HRuleWidth));
        QVariant c = f.property(prop::HRuleColor);
        // The rule's colour has a flag of its own, because "no colour set" must stay apart from
        // black.
        stream::WriteBool(s, c.isValid());
        if (c.isValid())
            WriteColor(s, c.value<QColor>());
    }
    if (mask & BDir) stream::WriteByte(s, uint8_t(f.layoutDirection()));
    if (mask & BBorder) {
        stream::WriteInt32(s, f.intProperty(prop::ParaBorderWidth));
        WriteColor(s, PropColorOr(f, prop::ParaBorderColor, QColor(Qt::black)));
        // A border without stored sides has all of them; the value is written out so that the
        // reader needs no such case.
        stream::WriteByte(s, uint8_t(f.hasProperty(prop::ParaBorderSides) ? f.intProperty(prop::ParaBorderSides) : AllSides));
    }
}

void ReadBlock(stream::Stream& s, QTextBlockFormat& f)
{
    uint32_t mask = stream::ReadUInt32(s);
    CheckMask(mask, BlockBits);
    // Only the horizontal bits are kept, so stray bits in the number cannot give a paragraph a
    // vertical alignment.
    if (mask & BAlign) f.setAlignment(Qt::Alignment(stream::ReadInt32(s)) & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute));
    // Indents and spaces open at most as large as the paragraph settings make them (pixels), line
    // heights at most five lines, as RTF files open, so that a few bytes cannot ask for thousands
    // of pages.
    constexpr double MaxSpace = 2000, MaxLinePercent = 500;
    // A space of 5000 is read as 2000 and one of -3000 as -2000. Beyond ten million either way,
    // ReadReal refuses the file before the limit is applied.
    auto space = [&] { return std::clamp(ReadReal(s), -MaxSpace, MaxSpace); };
    if (mask & BLeft) f.setLeftMargin(space());
    if (mask & BRight) f.setRightMargin(space());
    if (mask & BFirst) f.setTextIndent(space());
    if (mask & BTop) f.setTopMargin(space());
    if (mask & BBottom) f.setBottomMargin(space());
    if (mask & BLine) {
        uint8_t t = stream::ReadByte(s);
        if (t > QTextBlockFormat::LineDistanceHeight)
            Damaged();
        double v = ReadReal(s);
        // The type must be read first, as it decides the limit: a proportional height of 800
        // percent becomes 500, while the other types share the limit of the spaces.
        f.setLineHeight(std::min(v, t == QTextBlockFormat::ProportionalHeight ? MaxLinePercent : MaxSpace), t);
    }
    if (mask & BBack) f.setBackground(ReadColor(s));
    if (mask & BStyle) f.setProperty(prop::ParaStyle, int(stream::ReadInt32(s)));
    if (mask & BBreak) {
        uint8_t p = stream::ReadByte(s);
        if (p > 3)
            Damaged();
        f.setPageBreakPolicy(QTextFormat::PageBreakFlags(p));
    }
    if (mask & BRule) {
        int w = stream::ReadInt32(s);
        if (w < 0 || w > 100)
            Damaged();
        // Stays invalid when the flag is 0, and goes to SetHRuleLook like that, so a rule without
        // a colour of its own does not gain one here.
        QColor color;
        if (ReadFlag(s))
            color = ReadColor(s);
        SetHRuleLook(f, w, color);
    }
    if (mask & BDir) {
        uint8_t d = stream::ReadByte(s);
        if (d > Qt::LayoutDirectionAuto)
            Damaged();
        f.setLayoutDirection(Qt::LayoutDirection(d));
    }
    if (mask & BKeep) f.setNonBreakableLines(true);
    if (mask & BBorder) {
        int w = stream::ReadInt32(s);
        QColor c = ReadColor(s);
        uint8_t sides = stream::ReadByte(s);
        if (w <= 0 || w > 100 || sides == 0 || sides > AllSides)
            Damaged();
        SetParaBorder(f, w, c, sides);
    }
}

// ---------------------------------------------------------------- controls
enum CtlBit : uint32_t {
    // KShiftPx, KChecked, KTransparent and KEnabled carry their value in the bit and have no
    // field. KEnabled is turned round: it is set for a disabled control, so that the usual enabled
    // one costs nothing.
    KWidth = 1u << 0, KHeight = 1u << 1, KAlign = 1u << 2, KShift = 1u << 3, KShiftPx = 1u << 4,
    KText = 1u << 5, KHint = 1u << 6, KItems = 1u << 7, KIndex = 1u << 8, KChecked = 1u << 9,
    KMin = 1u << 10, KMax = 1u << 11, KPos = 1u << 12, KFont = 1u << 13, KFontSize = 1u << 14,
    KFontStyle = 1u << 15, KFontColor = 1u << 16, KColor = 1u << 17, KTransparent = 1u << 18,
    KEnabled = 1u << 19, KTextAlign = 1u << 20, KSound = 1u << 21, KGlyph = 1u << 22, KExtra = 1u << 23,
};
constexpr int CtlBits = 24;

void WriteControl(stream::Stream& s, const ControlData& d)
{
    // The defaults are taken from a fresh ControlData, here and in ReadControl. Changing one in
    // that type changes what existing files mean, because a field equal to its default is not in
    // the file.
    const ControlData z;
    // The class name comes first and is written for every control, since the reader finds the kind
    // of control from it.
    WriteText(s, d.className);
    // Four flags in one byte: bold and underlined is 1 + 4 = 5. The byte is stored only when it is
    // not 0.
    uint8_t style = (d.bold ? 1 : 0) | (d.italic ? 2 : 0) | (d.underline ? 4 : 0) | (d.strikeOut ? 8 : 0);
    uint32_t mask = 0;
    if (d.width != z.width) mask |= KWidth;
    if (d.height != z.height) mask |= KHeight;
    if (d.align != z.align) mask |= KAlign;
    if (d.vshift != z.vshift) mask |= KShift;
    if (d.shiftInPixels) mask |= KShiftPx;
    if (!d.text.isEmpty()) mask |= KText;
    if (!d.hint.isEmpty()) mask |= KHint;
    if (!d.items.isEmpty()) mask |= KItems;
    if (d.itemIndex != z.itemIndex) mask |= KIndex;
    if (d.checked) mask |= KChecked;
    if (d.minimum != z.minimum) mask |= KMin;
    if (d.maximum != z.maximum) mask |= KMax;
    if (d.position != z.position) mask |= KPos;
    if (d.fontName != z.fontName) mask |= KFont;
    if (d.fontSize != z.fontSize) mask |= KFontSize;
    if (style) mask |= KFontStyle;
    if (d.fontColor != z.fontColor) mask |= KFontColor;
    // Validity decides here instead of a comparison with the default, as WriteColor cannot express
    // an invalid colour.
    if (d.color.isValid()) mask |= KColor;
    if (d.transparent) mask |= KTransparent;
    if (!d.enabled) mask |= KEnabled;
    if (d.textAlign != z.textAlign) mask |= KTextAlign;
    if (!d.sound.empty()) mask |= KSound;
    if (!d.glyph.empty()) mask |= KGlyph;
    if (!d.extra.isEmpty()) mask |= KExtra;
    stream::WriteUInt32(s, mask);
    if (mask & KWidth) stream::WriteInt32(s, d.width);
    if (mask & KHeight) stream::WriteInt32(s, d.height);
    if (mask & KAlign) stream::WriteByte(s, uint8_t(d.align));
    if (mask & KShift) stream::WriteInt32(s, d.vshift);
    if (mask & KText) WriteText(s, d.text);
    if (mask & KHint) WriteText(s, d.hint);
    if (mask & KItems) {
        stream::WriteUInt32(s, uint32_t(d.items.size()));
        for (const QString& i : d.items)
            WriteText(s, i);
    }
    if (mask & KIndex) stream::WriteInt32(s, d.itemIndex);
    if (mask & KMin) stream::WriteInt32(s, d.minimum);
    if (mask & KMax) stream::WriteInt32(s, d.maximum);
    if (mask & KPos) stream::WriteInt32(s, d.position);
    if (mask & KFont) WriteText(s, d.fontName);
    if (mask & KFontSize) stream::WriteInt32(s, d.fontSize);
    if (mask & KFontStyle) stream::WriteByte(s, style);
    if (mask & KFontColor) WriteColor(s, d.fontColor);
    if (mask & KColor) WriteColor(s, d.color);
    if (mask & KTextAlign) stream::WriteByte(s, uint8_t(d.textAlign));
    // WriteMusic writes nothing for an empty sound, not even a length. It may only be called
    // together with the bit, or the reader would take the next field for the length.
    if (mask & KSound) WriteMusic(s, d.sound);
    if (mask & KGlyph) WriteBytes(s, d.glyph);
    if (mask & KExtra) WriteValues(s, d.extra);
}

ControlData ReadControl(stream::Stream& s)
{
    ControlData d;
    d.className = ReadText(s);
    // An unknown class gets a message of its own, because the file need not be damaged. The name
    // is cut to 64 characters, as it may be of any length.
    if (!ControlClassKind(d.className, d.kind))
        throw stream::read_error(("The document holds a control of the unknown class \"" +
                                  d.className.left(64) + "\".").toStdString());
    uint32_t mask = stream::ReadUInt32(s);
    CheckMask(mask, CtlBits);
    // Reads a number and refuses it outside the range; both limits are allowed.
    auto size = [&](int lo, int hi) {
        int v = stream::ReadInt32(s);
        if (v < lo || v > hi)
            Damaged();
        return v;
    };
    if (mask & KWidth) d.width = size(0, 10000);
    if (mask & KHeight) d.height = size(0, 10000);
    if (mask & KAlign) {
        uint8_t a = stream::ReadByte(s);
        if (a > 1)
            Damaged();
        d.align = ControlAlign(a);
    }
    if (mask & KShift) d.vshift = size(-10000, 10000);
    if (mask & KShiftPx) d.shiftInPixels = true;
    if (mask & KText) d.text = ReadText(s);
    if (mask & KHint) d.hint = ReadText(s);
    if (mask & KItems) {
        uint32_t n = ReadCount(s, 4);
        for (uint32_t i = 0; i < n; ++i)
            d.items << ReadText(s);
    }
    // -1 stands for no chosen item. The index is not compared with the number of items, so whoever
    // uses it must check it, as ForWordProcessor does.
    if (mask & KIndex) d.itemIndex = size(-1, 1 << 30);
    if (mask & KChecked) d.checked = true;
    if (mask & KMin) d.minimum = stream::ReadInt32(s);
    if (mask & KMax) d.maximum = stream::ReadInt32(s);
    if (mask & KPos) d.position = stream::ReadInt32(s);
    if (mask & KFont) d.fontName = ReadText(s);
    if (mask & KFontSize) d.fontSize = size(1, 1638);
    if (mask & KFontStyle) {
        uint8_t st = stream::ReadByte(s);
        if (st > 15)
            Damaged();
        d.bold = st & 1;
        d.italic = st & 2;
        d.underline = st & 4;
        d.strikeOut = st & 8;
    }
    if (mask & KFontColor) d.fontColor = ReadColor(s);
    if (mask & KColor) d.color = ReadColor(s);
    if (mask & KTransparent) d.transparent = true;
    if (mask & KEnabled) d.enabled = false;
    if (mask & KTextAlign) {
        uint8_t a = stream::ReadByte(s);
        if (a > 2)
            Damaged();
        d.textAlign = a;
    }
    if (mask & KSound) d.sound = ReadMusic(s);
    if (mask & KGlyph) d.glyph = ReadBytes(s);
    if (mask & KExtra) d.extra = ReadValues(s);
    return d;
}

}  // namespace

// Stores a sound as a signed 32-bit length and its bytes, which sets the limit of INT32_MAX. For
// an empty sound nothing at all is written, so the caller must record elsewhere whether there is
// one.
void WriteMusic(stream::Stream& s, const std::vector<uint8_t>& sound)
{
    if (sound.empty())
        return;
    if (sound.size() > size_t(INT32_MAX))
        throw stream::io_error("The sound is too long to be stored.");
    stream::WriteInt32(s, int32_t(sound.size()));
    s.WriteBuffer(sound.data(), sound.size());
}

std::vector<uint8_t> ReadMusic(stream::Stream& s)
{
    int32_t n = stream::ReadInt32(s);
    // A length of 0 or below means no sound; only the four bytes of the length have been used
    // then.
    if (n <= 0)
        return {};
    // Compared with what is left before the vector is made, so a wrong length cannot cause a huge
    // allocation.
    if (n > s.Remaining())
        Damaged();
    std::vector<uint8_t> b(static_cast<size_t>(n));
    s.ReadBuffer(b.data(), b.size());
    return b;
}

namespace {

// ---------------------------------------------------------------- tables and cells
enum TableBit : uint32_t {
    // Each of these bits has a field, in this order. The table's row and column numbers and its
    // cells come after them and are always present.
    TBorder = 1u << 0, TBorderColor = 1u << 1, TBorderStyle = 1u << 2, TCellBorder = 1u << 3,
    TCellBorderColor = 1u << 4, TCellBorderStyle = 1u << 5, TSpacing = 1u << 6, TPadding = 1u << 7,
    THeader = 1u << 8, TBack = 1u << 9, TOptions = 1u << 10, TWidth = 1u << 11, TAlign = 1u << 12,
    THint = 1u << 13, TColumns = 1u << 14, TPicture = 1u << 15, TParaStyle = 1u << 16,
};
constexpr int TableBits = 17;

enum CellBit : uint32_t {
    // The mask of each cell stands behind its position and spans and before its content.
    LBack = 1u << 0, LHint = 1u << 1, LSides = 1u << 2, LVAlign = 1u << 3, LPadding = 1u << 4, LExtra = 1u << 5,
    LLight = 1u << 6, LShadow = 1u << 7, LPicture = 1u << 8,
};
constexpr int CellBits = 9;

void WriteLength(stream::Stream& s, const QTextLength& l)
{
    // One byte for the type and eight for the number, which is the 9 bytes the reader counts for
    // each column width.
    stream::WriteByte(s, uint8_t(l.type()));
    stream::WriteDouble(s, l.rawValue());
}

QTextLength ReadLength(stream::Stream& s)
{
    uint8_t t = stream::ReadByte(s);
    if (t > QTextLength::PercentageLength)
        Damaged();
    double v = ReadReal(s);
    return QTextLength(QTextLength::Type(t), v);
}

struct Writer;
struct Reader;

// Writes the body. Both index maps must be complete before Frame is called: a list missing from
// listIndex makes at() throw, and pictures are stored only by their number.
struct Writer {
    stream::MemoryStream& s;
    const Document& doc;
    std::map<QString, uint32_t> pictureIndex;
    std::map<const QTextList*, uint32_t> listIndex;

    void Frame(QTextFrame::iterator it, QTextFrame::iterator end, bool cell = false)
    {
        // The elements are collected first because their count stands before them in the file.
        std::vector<std::pair<uint8_t, QTextFrame::iterator>> els;
        for (auto i = it; i != end; ++i)
            els.emplace_back(i.currentFrame() ? ElTable : ElBlock, i);
        // Frames other than tables do not occur in our documents; their blocks are kept flat.
        uint32_t count = 0;
        for (auto& e : els)
            count += (e.first == ElTable && !qobject_cast<QTextTable*>(e.second.currentFrame())) ? 0 : 1;
        stream::WriteUInt32(s, count);
        // Set for cells only, and cleared by the first paragraph, so that just this one is written
        // without its character format.
        bool first = cell;
        for (auto& e : els) {
            if (e.first == ElBlock) {
                Block(e.second.currentBlock(), first);
                first = false;
            } else if (auto* t = qobject_cast<QTextTable*>(e.second.currentFrame())) {
                Table(t);
            }
        }
    }

    // The first paragraph of a cell shares its character format with the cell (Qt keeps the
    // cell's format there), so it has none of its own.
    void Block(const QTextBlock& b, bool cellStart)
    {
        stream::WriteByte(s, ElBlock);
        WriteBlock(s, b.blockFormat());
        // The empty format is stored as a mask of 0, which the reader insists on for a cell's
        // first paragraph.
        WriteChar(s, cellStart ? QTextCharFormat() : b.charFormat());
        QTextList* l = b.textList();
        // Lists are numbered from 1 so that 0 can mean "in no list"; index 0 of listIndex is
        // stored as 1.
        stream::WriteUInt32(s, l ? listIndex.at(l) + 1 : 0);
        std::vector<QTextFragment> frags;
        for (auto fi = b.begin(); !fi.atEnd(); ++fi)
            if (fi.fragment().isValid())
                frags.push_back(fi.fragment());
        uint32_t runs = 0;
        for (const QTextFragment& f : frags) {
            QTextCharFormat cf = f.charFormat();
            // Must agree with the loops below. A text fragment is one run, but a fragment of
            // pictures or controls is one run for each of its characters: the same picture three
            // times in a row counts 3.
            runs += (cf.isImageFormat() || cf.objectType() == ControlObjectType) ? uint32_t(f.length()) : 1;
        }
        stream::WriteUInt32(s, runs);
        for (const QTextFragment& f : frags) {
            QTextCharFormat cf = f.charFormat();
            if (cf.isImageFormat()) {
                QTextImageFormat im = cf.toImageFormat();
                for (int i = 0; i < f.length(); ++i) {
                    stream::WriteByte(s, RunPicture);
                    WriteChar(s, cf);
                    auto pi = pictureIndex.find(im.name());
                    stream::WriteUInt32(s, pi == pictureIndex.end() ? 0 : pi->second + 1);
                    stream::WriteDouble(s, im.width());
                    stream::WriteDouble(s, im.height());
                }
            } else if (cf.objectType() == ControlObjectType) {
                for (int i = 0; i < f.length(); ++i) {
                    stream::WriteByte(s, RunControl);
                    // The format's mask has no bit for the object type; the run kind stands in for
                    // it and the reader sets the type again.
                    WriteChar(s, cf);
                    WriteControl(s, cf.property(prop::Control).value<ControlData>());
                }
            } else {
                stream::WriteByte(s, RunText);
                WriteChar(s, cf);
                WriteText(s, f.text());
            }
        }
    }

    // The stored number of a picture (from 1), 0 for none or one the document does not hold.
    uint32_t PictureNumber(const QString& name) const
    {
        auto it = pictureIndex.find(name);
        return name.isEmpty() || it == pictureIndex.end() ? 0 : it->second + 1;
    }

    void Table(QTextTable* t)
    {
        stream::WriteByte(s, ElTable);
        TableLook l = GetTableLook(t);
        // As with controls, a value equal to that of a fresh TableLook is left out and the reader
        // starts from the same defaults.
        const TableLook z;
        QVector<QTextLength> cols = t->format().columnWidthConstraints();
        uint32_t mask = 0;
        if (l.border != z.border) mask |= TBorder;
        if (l.borderColor != z.borderColor) mask |= TBorderColor;
        if (l.borderStyle != z.borderStyle) mask |= TBorderStyle;
        if (l.cellBorder != z.cellBorder) mask |= TCellBorder;
        if (l.cellBorderColor != z.cellBorderColor) mask |= TCellBorderColor;
        if (l.cellBorderStyle != z.cellBorderStyle) mask |= TCellBorderStyle;
        if (l.spacing != z.spacing) mask |= TSpacing;
        if (l.padding != z.padding) mask |= TPadding;
        if (l.headerRows != z.headerRows) mask |= THeader;
        if (l.background.isValid()) mask |= TBack;
        if (l.options) mask |= TOptions;
        if (l.width.type() != QTextLength::VariableLength) mask |= TWidth;
        if (l.alignment != z.alignment) mask |= TAlign;
        if (!TableHint(t).isEmpty()) mask |= THint;
        if (!cols.isEmpty()) mask |= TColumns;
        const uint32_t picture = PictureNumber(TableBackPicture(t));
        if (picture) mask |= TPicture;
        if (l.paraStyle > 0) mask |= TParaStyle;
        stream::WriteUInt32(s, mask);
        if (mask & TBorder) stream::WriteDouble(s, l.border);
        if (mask & TBorderColor) WriteColor(s, l.borderColor);
        if (mask & TBorderStyle) stream::WriteByte(s, uint8_t(l.borderStyle));
        if (mask & TCellBorder) stream::WriteDouble(s, l.cellBorder);
        if (mask & TCellBorderColor) WriteColor(s, l.cellBorderColor);
        if (mask & TCellBorderStyle) stream::WriteByte(s, uint8_t(l.cellBorderStyle));
        if (mask & TSpacing) stream::WriteDouble(s, l.spacing);
        if (mask & TPadding) stream::WriteDouble(s, l.padding);
        if (mask & THeader) stream::WriteInt32(s, l.headerRows);
        if (mask & TBack) WriteColor(s, l.background);
        if (mask & TOptions) stream::WriteInt32(s, l.options);
        if (mask & TWidth) WriteLength(s, l.width);
        if (mask & TAlign) stream::WriteInt32(s, int32_t(l.alignment));
        if (mask & THint) WriteText(s, TableHint(t));
        if (mask & TColumns) {
            stream::WriteUInt32(s, uint32_t(cols.size()));
            for (const QTextLength& c : cols)
                WriteLength(s, c);
        }
        if (mask & TPicture) stream::WriteUInt32(s, picture);
        if (mask & TParaStyle) stream::WriteInt32(s, l.paraStyle);
        stream::WriteUInt32(s, uint32_t(t->rows()));
        stream::WriteUInt32(s, uint32_t(t->columns()));
        // A merged cell appears once, at its first slot. The reader relies on the reading order
        // and refuses cells that go backwards.
        std::vector<QTextTableCell> cells = CellsInReadingOrder(t);
        stream::WriteUInt32(s, uint32_t(cells.size()));
        for (QTextTableCell& c : cells) {
            stream::WriteUInt32(s, uint32_t(c.row()));
            stream::WriteUInt32(s, uint32_t(c.column()));
            stream::WriteUInt32(s, uint32_t(c.rowSpan()));
            stream::WriteUInt32(s, uint32_t(c.columnSpan()));
            QTextTableCellFormat f = c.format().toTableCellFormat();
            QColor bg = CellColor(c);
            QString hint = CellHint(c);
            int sides = CellSides(c);
            Qt::Alignment va = CellVAlign(c);
            QVariantMap extra = CellExtras(c);
            uint32_t cm = 0;
            if (bg.isValid()) cm |= LBack;
            if (!hint.isEmpty()) cm |= LHint;
            if (sides != AllSides) cm |= LSides;
            if (va) cm |= LVAlign;
            // Asks for the flag and not for a value above 0, so a cell whose own padding is 0 is
            // not mistaken for one that uses the table's.
            if (f.boolProperty(prop::CellOwnPadding)) cm |= LPadding;
            if (!extra.isEmpty()) cm |= LExtra;
            if (CellLightColor(c).isValid()) cm |= LLight;
            if (CellShadowColor(c).isValid()) cm |= LShadow;
            const uint32_t cellPicture = PictureNumber(CellBackPicture(c));
            if (cellPicture) cm |= LPicture;
            stream::WriteUInt32(s, cm);
            if (cm & LBack) WriteColor(s, bg);
            if (cm & LHint) WriteText(s, hint);
            if (cm & LSides) stream::WriteByte(s, uint8_t(sides));
            // Stored as 1 for top, 2 for middle and 3 for bottom, independent of the values of
            // Qt's flags.
            if (cm & LVAlign) stream::WriteByte(s, va & Qt::AlignTop ? 1 : va & Qt::AlignVCenter ? 2 : 3);
            if (cm & LPadding) stream::WriteDouble(s, f.doubleProperty(prop::CellPadding));
            if (cm & LExtra) WriteValues(s, extra);
            if (cm & LLight) WriteColor(s, CellLightColor(c));
            if (cm & LShadow) WriteColor(s, CellShadowColor(c));
            if (cm & LPicture) stream::WriteUInt32(s, cellPicture);
            // A cell's content has the form of a whole body, so a table inside it leads back into
            // Table.
            Frame(c.begin(), c.end(), true);
        }
    }
};

// The section is first built in a stream of its own, because its length stands before the content
// and is not known until the content is written.
void WriteSection(stream::MemoryStream& out, uint8_t kind, const std::function<void(stream::MemoryStream&)>& body)
{
    stream::MemoryStream sec;
    body(sec);
    stream::WriteByte(out, kind);
    stream::WriteUInt32(out, uint32_t(sec.Size()));
    if (sec.Size())
        out.WriteBuffer(sec.Data(), size_t(sec.Size()));
}

// ---------------------------------------------------------------- reading
struct Reader {
    // Builds the document from the body. pictureNames and listFormats are filled from the sections
    // before it, and the numbers in the body are checked against their sizes.
    stream::Stream& s;
    Document& doc;
    std::vector<QString> pictureNames;
    std::vector<QTextListFormat> listFormats;
    // The positions stay right because the document is filled from front to back: whatever is
    // inserted later lies behind the blocks already noted here.
    std::vector<std::pair<int, uint32_t>> blockLists;  // block position, list index
    std::vector<QTextTable*> tables;
    // The number of tables the reader is inside at the moment. An exception leaves it raised,
    // which does no harm since the whole reading ends there.
    int depth = 0;

    // Fills the frame whose first block holds the cursor; leaves the cursor at its end.
    void Frame(QTextCursor& c, bool cell = false)
    {
        uint32_t n = ReadCount(s, 2);
        // A frame in Qt holds at least one paragraph, so a count of 0 cannot come from a document.
        if (n == 0)
            Damaged();
        // A new document, a new cell and the place behind a table each already have an empty
        // paragraph, and inserting another would leave a blank line. For paragraph, table,
        // paragraph nothing is inserted here; for two paragraphs in a row one is.
        bool fresh = true;  // the cursor's block is still to be filled
        for (uint32_t i = 0; i < n; ++i) {
            uint8_t el = stream::ReadByte(s);
            if (el == ElBlock) {
                bool cellStart = cell && i == 0;
                if (!fresh)
                    c.insertBlock();
                Block(c, cellStart);
                fresh = false;
            } else if (el == ElTable) {
                if (i == 0 || i + 1 == n)
                    Damaged();  // a table always stands between paragraphs
                Table(c);
                fresh = true;
            } else {
                Damaged();
            }
        }
        if (fresh)
            Damaged();
    }

    void Block(QTextCursor& c, bool cellStart)
    {
        QTextBlockFormat bf;
        ReadBlock(s, bf);
        QTextCharFormat bcf;
        ReadChar(s, bcf);
        c.setBlockFormat(bf);
        // Setting it in a cell's first paragraph would change the format of the cell itself, so a
        // stored format there is refused.
        if (!cellStart)
            c.setBlockCharFormat(bcf);
        else if (!bcf.properties().isEmpty())
            Damaged();
        uint32_t list = stream::ReadUInt32(s);
        // Numbers run from 1, so a number equal to the size is the last list and still valid.
        if (list > listFormats.size())
            Damaged();
        if (list)
            blockLists.emplace_back(c.block().position(), list - 1);
        // A run has at least its kind byte and the four bytes of its format mask.
        uint32_t runs = ReadCount(s, 5);
        for (uint32_t i = 0; i < runs; ++i) {
            uint8_t kind = stream::ReadByte(s);
            QTextCharFormat cf;
            ReadChar(s, cf);
            if (kind == RunText) {
                QString t = ReadText(s);
                CheckRunText(t);
                if (t.isEmpty())
                    Damaged();
                cf.setObjectType(QTextFormat::NoObject);
                c.insertText(t, cf);
            } else if (kind == RunPicture) {
                uint32_t idx = stream::ReadUInt32(s);
                if (idx == 0 || idx > pictureNames.size())
                    Damaged();
                double w = ReadReal(s), h = ReadReal(s);
                if (w < 0 || h < 0)
                    Damaged();
                QTextImageFormat im;
                // Brings in the run's name, tag, link and the like. ReadChar sets no object type,
                // so the format remains that of a picture after the merge.
                im.merge(cf);
                im.setName(pictureNames[idx - 1]);
                // 0 was written for a size that is not set; it stays unset, and Qt then takes the
                // picture's own size.
                if (w > 0)
                    im.setWidth(w);
                if (h > 0)
                    im.setHeight(h);
                c.insertImage(im);
            } else if (kind == RunControl) {
                ControlData d = ReadControl(s);
                // These two properties make the character a control. HtmlWriter::Runs and
                // Writer::Block recognise it by the object type alone and then read the data.
                cf.setObjectType(ControlObjectType);
                cf.setProperty(prop::Control, QVariant::fromValue(d));
                // The control's own alignment decides here and replaces one that came with the
                // run's format.
                if (d.align == ControlAlign::Middle)
                    cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                c.insertText(QString(QChar::ObjectReplacementCharacter), cf);
            } else {
                Damaged();
            }
        }
    }

    QString PictureName()
    {
        uint32_t idx = stream::ReadUInt32(s);
        // 0 is refused, since the writer sets the picture bits of tables and cells only together
        // with a number above 0.
        if (idx == 0 || idx > pictureNames.size())
            Damaged();
        return pictureNames[idx - 1];
    }

    void Table(QTextCursor& c)
    {
        // Sixteen levels are read and the seventeenth is refused. Each normal return lowers the
        // count again, so tables side by side do not add up.
        if (++depth > MaxDepth)
            Damaged();
        TableLook l;
        uint32_t mask = stream::ReadUInt32(s);
        CheckMask(mask, TableBits);
        // Used for the borders, the spacing and the paddings, a cell's own one included.
        auto width = [&] {
            double v = ReadReal(s);
            if (v < 0 || v > 1000)
                Damaged();
            return v;
        };
        auto style = [&] {
            uint8_t v = stream::ReadByte(s);
            if (v > uint8_t(BorderStyle::None))
                Damaged();
            return BorderStyle(v);
        };
        if (mask & TBorder) l.border = width();
        if (mask & TBorderColor) l.borderColor = ReadColor(s);
        if (mask & TBorderStyle) l.borderStyle = style();
        if (mask & TCellBorder) l.cellBorder = width();
        if (mask & TCellBorderColor) l.cellBorderColor = ReadColor(s);
        if (mask & TCellBorderStyle) l.cellBorderStyle = style();
        if (mask & TSpacing) l.spacing = width();
        if (mask & TPadding) l.padding = width();
        if (mask & THeader) {
            l.headerRows = stream::ReadInt32(s);
            if (l.headerRows < 0)
                Damaged();
        }
        if (mask & TBack) l.background = ReadColor(s);
        // Bits above the lowest six are dropped without an error, unlike those of the masks, since
        // no field depends on them.
        if (mask & TOptions) l.options = stream::ReadInt32(s) & 63;
        if (mask & TWidth) l.width = ReadLength(s);
        if (mask & TAlign) l.alignment = Qt::Alignment(stream::ReadInt32(s)) & Qt::AlignHorizontal_Mask;
        // A table always ends up with a horizontal alignment; a stored 0 means left.
        if (!l.alignment)
            l.alignment = Qt::AlignLeft;
        QString hint;
        if (mask & THint) hint = ReadText(s);
        QVector<QTextLength> cols;
        if (mask & TColumns) {
            uint32_t n = ReadCount(s, 9);
            for (uint32_t i = 0; i < n; ++i)
                cols << ReadLength(s);
        }
        QString tablePicture;
        if (mask & TPicture) tablePicture = PictureName();
        if (mask & TParaStyle) {
            l.paraStyle = stream::ReadInt32(s);
            if (l.paraStyle < 0)
                Damaged();
        }
        uint32_t rows = stream::ReadUInt32(s), columns = stream::ReadUInt32(s);
        // The limit applies to the product: 300 rows by 300 columns make 90000 slots and pass, 400
        // by 300 make 120000 and do not. The product is taken in 64 bits.
        if (rows == 0 || columns == 0 || rows > uint32_t(MaxGrid) || columns > uint32_t(MaxGrid) ||
            uint64_t(rows) * columns > uint64_t(MaxGrid) || int64_t(rows) * columns > s.Remaining())
            Damaged();
        // Widths are given for all columns or for none.
        if (!cols.isEmpty() && cols.size() != qsizetype(columns))
            Damaged();
        if (l.headerRows > int(rows))
            Damaged();
        // The table goes behind the text of the paragraph before it; anywhere else it would split
        // that text.
        c.movePosition(QTextCursor::EndOfBlock);
        QTextTableFormat tf = TableFormatFor(l, c.document());
        if (!hint.isEmpty())
            tf.setProperty(prop::TableHint, hint);
        if (!cols.isEmpty())
            tf.setColumnWidthConstraints(cols);
        QTextTable* t = c.insertTable(int(rows), int(columns), tf);
        tables.push_back(t);
        if (!tablePicture.isEmpty())
            SetTableBackPicture(t, tablePicture);
        tcellformats formats(t);
        uint32_t cells = ReadCount(s, 21);
        // One mark for each slot of the grid, to find cells that overlap. A cell of 2 by 2 at row
        // 0, column 0 marks four slots, and another cell at row 1, column 1 is then refused before
        // mergeCells sees it.
        std::vector<uint8_t> used(size_t(rows) * columns, 0);
        int64_t last = -1;
        for (uint32_t i = 0; i < cells; ++i) {
            uint32_t r = stream::ReadUInt32(s), col = stream::ReadUInt32(s);
            uint32_t rs = stream::ReadUInt32(s), cs = stream::ReadUInt32(s);
            // The spans are compared with the space left and not added to the position, because a
            // sum of two large unsigned numbers could wrap round to a small one. The tests of r
            // and col come first so that the differences cannot go below 0.
            if (r >= rows || col >= columns || rs == 0 || cs == 0 || rs > rows - r || cs > columns - col)
                Damaged();
            // Numbers the slots row by row: with 5 columns, row 1 and column 2 give 7. The number
            // must rise from cell to cell.
            int64_t order = int64_t(r) * columns + col;
            if (order <= last)
                Damaged();
            last = order;
            for (uint32_t y = r; y < r + rs; ++y)
                for (uint32_t x = col; x < col + cs; ++x) {
                    uint8_t& u = used[size_t(y) * columns + x];
                    if (u)
                        Damaged();
                    u = 1;
                }
            if (rs > 1 || cs > 1)
                t->mergeCells(int(r), int(col), int(rs), int(cs));
            // Fetched after the merge, so that the handle stands for the merged cell.
            QTextTableCell cell = t->cellAt(int(r), int(col));
            QTextTableCellFormat f = formats.Stored(cell);
            uint32_t cm = stream::ReadUInt32(s);
            CheckMask(cm, CellBits);
            if (cm & LBack) f.setBackground(ReadColor(s));
            if (cm & LHint) f.setProperty(prop::CellHint, ReadText(s));
            if (cm & LSides) {
                uint8_t sides = stream::ReadByte(s);
                if (sides > AllSides)
                    Damaged();
                f.setProperty(prop::CellSides, int(sides));
            }
            if (cm & LVAlign) {
                uint8_t v = stream::ReadByte(s);
                if (v < 1 || v > 3)
                    Damaged();
                f.setVerticalAlignment(v == 1 ? QTextCharFormat::AlignTop : v == 2 ? QTextCharFormat::AlignMiddle
                                                                                 : QTextCharFormat::AlignBottom);
            }
            if (cm & LPadding) {
                f.setProperty(prop::CellOwnPadding, true);
                f.setProperty(prop::CellPadding, width());
            }
            if (cm & LExtra) {
                QVariantMap m = ReadValues(s);
                if (!m.isEmpty())
                    f.setProperty(prop::CellExtras, m);
            }
            if (cm & LLight) f.setProperty(prop::CellLightColor, ReadColor(s));
            if (cm & LShadow) f.setProperty(prop::CellShadowColor, ReadColor(s));
            QString cellPicture;
            if (cm & LPicture) cellPicture = PictureName();
            if (!cellPicture.isEmpty()) {
                // What has been read so far is stored before the picture is set, and cell and
                // format are fetched again afterwards. Otherwise formats.Set below would put back
                // a format that lacks the picture.
                cell.setFormat(f);
                SetCellBackPicture(t, int(r), int(col), cellPicture);
                cell = t->cellAt(int(r), int(col));
                f = formats.Stored(cell);
            }
            formats.Set(cell, f);
            // Each cell gets a cursor of its own; the outer one is moved behind the table once all
            // cells are filled.
            QTextCursor cc = cell.firstCursorPosition();
            Frame(cc, true);
        }
        formats.Rest();
        // The position after the table's last one is the start of the paragraph behind it, which
        // Frame fills next.
        c.setPosition(t->lastPosition() + 1);
        --depth;
    }
};

void ReadStyles(stream::Stream& s, Document& doc, bool text)
{
    uint32_t n = ReadCount(s, 8);
    if (n > 4096)
        Damaged();
    StyleSheet& st = doc.Styles();
    // The list is emptied first, so that it holds exactly the stored styles in their stored order,
    // even if there are none.
    if (text)
        st.text.clear();
    else
        st.para.clear();
    for (uint32_t i = 0; i < n; ++i) {
        QString name = ReadText(s);
        if (text) {
            QTextCharFormat f;
            ReadChar(s, f);
            st.text.push_back({name, f});
        } else {
            QTextBlockFormat f;
            ReadBlock(s, f);
            st.para.push_back({name, f});
        }
    }
}

// Runs the body of one section and checks that it used exactly its stored length.
void ReadSection(stream::Stream& s, uint32_t len, const std::function<void()>& body)
{
    s.Require(len);
    // The end is fixed before the content is read. Content that stops early or runs into the next
    // section shows up as a different position.
    int64_t end = s.Position() + len;
    body();
    if (s.Position() != end)
        Damaged();
}
}  // namespace

bool IsNative(const uint8_t* data, size_t n)
{
    // The length is tested first, so shorter data is never compared and a null pointer with length
    // 0 gives false.
    return n >= sizeof Magic && std::memcmp(data, Magic, sizeof Magic) == 0;
}

// Assembles the file in the order in which the reader expects the sections. Pictures and lists are
// numbered in a first pass over the text, their sections are written, and the body with its
// references comes last.
std::vector<uint8_t> WriteNative(const Document& doc)
{
    stream::MemoryStream out;
    out.WriteBuffer(Magic, sizeof Magic);
    stream::WriteUInt16(out, NativeVersion);
    // A second 16-bit number, always 0 here; the reader reads it only to get past it.
    stream::WriteUInt16(out, 0);

    WriteSection(out, SecDocument, [&](stream::MemoryStream& s) {
        // A fresh Page supplies the default margins, so a document that keeps them stores no page
        // setup.
        const Document::Page z;
        uint32_t mask = 0;
        if (doc.Background().isValid()) mask |= 1;
        if (!(doc.PageSetup() == z)) mask |= 2;
        stream::WriteUInt32(s, mask);
        if (mask & 1) WriteColor(s, doc.Background());
        if (mask & 2) {
            const auto& p = doc.PageSetup();
            stream::WriteDouble(s, p.left);
            stream::WriteDouble(s, p.top);
            stream::WriteDouble(s, p.right);
            stream::WriteDouble(s, p.bottom);
            stream::WriteBool(s, p.landscape);
        }
    });
    WriteSection(out, SecTextStyles, [&](stream::MemoryStream& s) {
        stream::WriteUInt32(s, uint32_t(doc.Styles().text.size()));
        for (const auto& st : doc.Styles().text) {
            WriteText(s, st.name);
            WriteChar(s, st.format);
        }
    });
    WriteSection(out, SecParaStyles, [&](stream::MemoryStream& s) {
        stream::WriteUInt32(s, uint32_t(doc.Styles().para.size()));
        for (const auto& st : doc.Styles().para) {
            WriteText(s, st.name);
            WriteBlock(s, st.format);
        }
    });

    // Only the pictures the text uses, in the order of first use.
    stream::MemoryStream body;
    Writer w{body, doc, {}, {}};
    std::vector<const Picture*> pics;
    std::vector<QTextListFormat> lists;
    // The walk over blocks also reaches those inside table cells, so lists and pictures in cells
    // are numbered here as well.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (QTextList* l = b.textList())
            if (!w.listIndex.count(l)) {
                // The size before the insertion is the index the new entry gets, so the map and
                // the vector stay in step.
                w.listIndex.emplace(l, uint32_t(lists.size()));
                lists.push_back(l->format());
            }
        for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
            QTextCharFormat cf = fi.fragment().charFormat();
            if (!cf.isImageFormat())
                continue;
            QString name = cf.toImageFormat().name();
            const Picture* p = doc.FindPicture(name);
            // A picture used again keeps its first number and is stored once.
            if (p && !w.pictureIndex.count(name)) {
                w.pictureIndex.emplace(name, uint32_t(pics.size()));
                pics.push_back(p);
            }
        }
    }
    // Pictures behind tables and cells come after those of the text.
    auto usePicture = [&](const QString& name) {
        const Picture* p = name.isEmpty() ? nullptr : doc.FindPicture(name);
        if (p && !w.pictureIndex.count(name)) {
            w.pictureIndex.emplace(name, uint32_t(pics.size()));
            pics.push_back(p);
        }
    };
    for (QTextTable* t : Tables(doc)) {
        usePicture(TableBackPicture(t));
        for (const QTextTableCell& c : CellsInReadingOrder(t))
            usePicture(CellBackPicture(c));
    }
    WriteSection(out, SecPictures, [&](stream::MemoryStream& s) {
        stream::WriteUInt32(s, uint32_t(pics.size()));
        for (const Picture* p : pics) {
            stream::WriteByte(s, uint8_t(p->format));
            WriteBytes(s, p->bytes);
        }
    });
    WriteSection(out, SecLists, [&](stream::MemoryStream& s) {
        stream::WriteUInt32(s, uint32_t(lists.size()));
        for (const QTextListFormat& f : lists) {
            stream::WriteInt32(s, int32_t(f.style()));
            stream::WriteInt32(s, f.indent());
            WriteText(s, f.numberPrefix());
            WriteText(s, f.numberSuffix());
        }
    });
    QTextFrame* root = doc.rootFrame();
    w.Frame(root->begin(), root->end());
    // The body is already in a stream of its own, so its kind and length are written by hand
    // instead of copying it once more through WriteSection.
    stream::WriteByte(out, SecBody);
    stream::WriteUInt32(out, uint32_t(body.Size()));
    out.WriteBuffer(body.Data(), size_t(body.Size()));
    // The end mark is a section of length 0; without it a file cut off after the body could not be
    // told from a whole one.
    stream::WriteByte(out, SecEnd);
    stream::WriteUInt32(out, 0);
    // Hands over the buffer instead of copying it; the stream is not used afterwards.
    return std::move(out.Bytes());
}

// Checks the head, reads the sections in turn and joins the lists last. A document is returned
// only when all of it could be read; on an exception the partly built one is destroyed.
std::unique_ptr<Document> ReadNative(const uint8_t* data, size_t n)
{
    if (!IsNative(data, n))
        throw stream::read_error(NotNativeMessage);
    stream::MemoryStream s(data, n);
    s.Skip(sizeof Magic);
    uint16_t version = stream::ReadUInt16(s);
    stream::ReadUInt16(s);
    // Tested before any section is read, since a higher version may use bits and sections that
    // would otherwise be reported as damage.
    if (version > NativeVersion)
        throw stream::read_error(NewerVersionMessage);
    if (version == 0)
        Damaged();

    auto doc = std::make_unique<Document>();
    // Off while loading, so that building the text leaves nothing for the user to undo.
    doc->setUndoRedoEnabled(false);
    // The values go by position, so they must follow the order of the members in Reader.
    Reader r{s, *doc, {}, {}, {}, {}, 0};
    uint8_t expected = SecDocument;
    bool body = false;
    for (;;) {
        uint8_t kind = stream::ReadByte(s);
        uint32_t len = stream::ReadUInt32(s);
        if (kind == SecEnd) {
            // Requires that the body was there and that nothing follows the mark. As sections come
            // strictly in order, a body that was read proves that all the others were read too.
            if (len != 0 || !body || s.Remaining() != 0)
                Damaged();
            break;
        }
        // Sections come once each, in their order.
        if (kind != expected)
            Damaged();
        ++expected;
        ReadSection(s, len, [&] {
            switch (kind) {
            case SecDocument: {
                uint32_t mask = stream::ReadUInt32(s);
                CheckMask(mask, 2);
                if (mask & 1) doc->SetBackground(ReadColor(s));
                if (mask & 2) {
                    auto& p = doc->PageSetup();
                    auto margin = [&] {
                        double v = ReadReal(s);
                        if (v < 0 || v > 1000)
                            Damaged();
                        return v;
                    };
                    p.left = margin();
                    p.top = margin();
                    p.right = margin();
                    p.bottom = margin();
                    p.landscape = ReadFlag(s);
                }
                break;
            }
            case SecTextStyles: ReadStyles(s, *doc, true); break;
            case SecParaStyles: ReadStyles(s, *doc, false); break;
            case SecPictures: {
                uint32_t count = ReadCount(s, 5);
                for (uint32_t i = 0; i < count; ++i) {
                    uint8_t fmt = stream::ReadByte(s);
                    std::vector<uint8_t> bytes = ReadBytes(s);
                    PictureFormat sniffed;
                    // The stored format must agree with the one found in the bytes themselves, so
                    // a wrong format byte is noticed here and not when the picture is drawn.
                    if (fmt < 1 || fmt > 4 || !SniffPicture(bytes.data(), bytes.size(), sniffed) ||
                        uint8_t(sniffed) != fmt)
                        Damaged();
                    // The document chooses the name. The body knows only numbers, which Reader
                    // turns into these names.
                    r.pictureNames.push_back(doc->AddPicture(bytes));
                }
                break;
            }
            case SecLists: {
                uint32_t count = ReadCount(s, 16);
                for (uint32_t i = 0; i < count; ++i) {
                    QTextListFormat f;
                    int32_t st = stream::ReadInt32(s);
                    // Qt numbers its list styles downwards from -1 for ListDisc to -8 for
                    // ListUpperRoman, so the last style is the lower limit.
                    if (st < QTextListFormat::ListUpperRoman || st > QTextListFormat::ListDisc)
                        Damaged();
                    int32_t ind = stream::ReadInt32(s);
                    if (ind < 0 || ind > 64)
                        Damaged();
                    f.setStyle(QTextListFormat::Style(st));
                    f.setIndent(ind);
                    f.setNumberPrefix(ReadText(s));
                    f.setNumberSuffix(ReadText(s));
                    r.listFormats.push_back(f);
                }
                break;
            }
            case SecBody: {
                // The new document's single empty paragraph is the one Reader::Frame fills first.
                QTextCursor c(doc.get());
                r.Frame(c);
                body = true;
                break;
            }
            // Reached by kind 7 after the body, when the count of expected sections has gone one
            // past the last known one.
            default: Damaged();
            }
        });
    }
    // Lists last: Qt gives a block to a list only after the block exists.
    std::vector<QTextList*> made(r.listFormats.size(), nullptr);
    for (auto [pos, idx] : r.blockLists) {
        QTextBlock b = doc->findBlock(pos);
        // The first paragraph of each stored list creates it and the later ones join, so one
        // stored list becomes one QTextList, even if other paragraphs lie between its items.
        if (!made[idx]) {
            QTextCursor c(b);
            made[idx] = c.createList(r.listFormats[idx]);
        } else {
            made[idx]->add(b);
        }
    }
    doc->setUndoRedoEnabled(true);
    // Comes last, because filling the document and making the lists mark it as modified.
    doc->setModified(false);
    return doc;
}

std::unique_ptr<Document> ReadAny(const uint8_t* data, size_t n)
{
    // Empty input counts as an empty document, not as an error.
    if (n == 0)
        return std::make_unique<Document>();
    if (IsNative(data, n))
        return ReadNative(data, n);
    // Anything without the magic is taken for RTF, so the RTF reader is the one to judge unknown
    // data.
    return ReadRtf(data, n);
}

std::unique_ptr<Document> Clone(const Document& doc)
{
    // The copy holds what the format stores, under the reader's limits: a margin of 5000 becomes
    // 2000. Undo steps are not copied.
    return ReadNative(WriteNative(doc));
}

namespace {
// Looks for picture names in the text of fromDoc and takes their bytes from another document, as
// inserted text may refer to pictures still held elsewhere. The name AddPicture returns is not
// used, so the references hold only if the same bytes get the same name in both documents.
void CopyPictures(const QTextDocument& fromDoc, const Document& from, Document& to)
{
    for (QTextBlock b = fromDoc.begin(); b.isValid(); b = b.next())
        for (auto fi = b.begin(); !fi.atEnd(); ++fi) {
            QTextCharFormat cf = fi.fragment().charFormat();
            if (!cf.isImageFormat())
                continue;
            if (const Picture* p = from.FindPicture(cf.toImageFormat().name()))
                to.AddPicture(p->bytes);
        }
    auto copy = [&](const QString& name) {
        if (const Picture* p = name.isEmpty() ? nullptr : from.FindPicture(name))
            to.AddPicture(p->bytes);
    };
    for (QTextTable* t : Tables(fromDoc)) {
        copy(TableBackPicture(t));
        for (const QTextTableCell& c : CellsInReadingOrder(t))
            copy(CellBackPicture(c));
    }
}
}  // namespace

std::unique_ptr<Document> SelectionDocument(const QTextCursor& c)
{
    auto doc = std::make_unique<Document>();
    // Null when the cursor belongs to a plain QTextDocument; the text is then copied without
    // styles and pictures.
    const auto* from = qobject_cast<const Document*>(c.document());
    if (from) {
        doc->SetStyles(from->Styles());
    }
    QTextDocumentFragment frag = c.selection();
    QTextCursor to(doc.get());
    to.insertFragment(frag);
    // Must follow the insertion, because the pictures are looked for in the new document's own
    // text. That way only those of the selection are copied.
    if (from)
        CopyPictures(*doc, *from, *doc);
    for (QTextTable* t : Tables(*doc))
        RefreshTable(t);
    doc->setModified(false);
    return doc;
}

void InsertDocument(QTextCursor& c, const Document& from)
{
    auto* to = qobject_cast<Document*>(c.document());
    // The pictures go in before the text, so they are there when the inserted text first needs
    // them. The styles of the other document are not taken over.
    if (to)
        CopyPictures(from, from, *to);
    c.insertFragment(QTextDocumentFragment(&from));
}

}  // namespace richtext
