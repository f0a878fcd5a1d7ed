/*
 * Translates fonts and colours between the stored records and Qt, with style bits 1, 2, 4 and 8
 * for bold, italic, underline and strikeout.
 */
#include "stats/survey/ui/surveylook.h"

#include "platform/canvas/canvas.h"
#include "platform/richtext/richtext.h"

namespace stats {

QFont SurveyFont(const common::tlesfont& f)
{
    QFont font(richtext::FromModel(f.name.empty() ? std::string("Arial") : f.name));
    // A height of 0 leaves the size at Qt's default.
    if (f.height != 0)
        font.setPixelSize(canvas::StoredFontPixels(f.height));
    font.setBold(f.style & 1);
    font.setItalic(f.style & 2);
    font.setUnderline(f.style & 4);
    font.setStrikeOut(f.style & 8);
    return font;
}

common::tlesfont SurveyFontRecord(const QFont& font, const common::tlesfont& was)
{
    common::tlesfont f = was;
    f.name = richtext::ToModel(font.family());
    f.style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
    // Fonts sized in points are converted at 96 dots per inch and rounded: 10 points gives 13.33,
    // so 13, stored as -13.
    const int px = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 96.0 / 72.0 + 0.5);
    f.height = -px;
    return f;
}

// Red sits in the low byte: 0x123456 gives red 0x56, green 0x34 and blue 0x12. Alpha is not
// carried either way.
QColor FromColourRef(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
int32_t ToColourRef(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace stats
