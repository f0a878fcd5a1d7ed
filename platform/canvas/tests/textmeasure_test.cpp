// The widest of many texts, measured with one font, is the widest TextWidth gives.
#include "platform/canvas/textmeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/guiapp.h"

namespace {

using namespace canvas;

// Checks the batch function against the loop of TextWidth calls it stands for, so a difference in
// how the two make the font or convert the text shows up at one of the sizes or weights.
TEST(TextMeasure, TheWidestOfManyTextsIsTheWidestTextWidth)
{
    tbitmap b(100, 100);
    tcanvas& c = b.Canvas();
    const std::vector<std::string> texts = {"1", "111111", "-0.25", "88", "1e308", "W", "\xe9t\xe9", ""};
    for (const bool bold : {false, true}) {
        for (const int size : {8, 11, 20}) {
            SCOPED_TRACE(std::to_string(size) + (bold ? " bold" : ""));
            c.Font.Size = size;
            c.Font.SetBold(bold);
            int widest = 0;
            for (const std::string& t : texts) widest = std::max(widest, c.TextWidth(t));
            EXPECT_EQ(WidestTextWidth(c, texts), widest);
            // Two zeros would also compare equal; this shows that the texts were really measured.
            EXPECT_GT(widest, 0);
        }
    }
    EXPECT_EQ(WidestTextWidth(c, std::vector<std::string>{}), 0);
    EXPECT_EQ(WidestTextWidth(c, std::vector<std::string>{""}), 0);
}

}  // namespace
