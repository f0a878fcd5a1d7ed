// Small rich texts written by hand that ask a window for large work: a picture declared 100000
// pixels a side and stretched a hundred thousand times, the largest font height, ten thousand
// nested groups, a word of a million letters, a table cell of the widest width and spacing of
// the largest sizes. The lesson-book and question programs open them as comments and pages.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct tsmalltext {
    const char* name;
    std::string rtf;
};

inline std::vector<tsmalltext> SmallRichTexts()
{
    // A PNG of one pixel.
    const std::string pixel = "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"
                              "0000000d49444154789c63f8cfc0f01f00050001ff89993d1d0000000049454e44ae426082";
    const std::string nested = "{\\rtf1 " + std::string(10000, '{') + "deep" + std::string(10000, '}') + "}";
    return {
        {"a picture declared 100000 pixels a side",
         "{\\rtf1 {\\pict\\pngblip\\picw100000\\pich100000\\picwgoal1500000000\\pichgoal1500000000 " + pixel + "}}"},
        {"a picture stretched to the largest scale",
         "{\\rtf1 {\\pict\\pngblip\\picscalex2147483647\\picscaley2147483647 " + pixel + "}}"},
        {"a font height at the largest", "{\\rtf1\\fs2147483647 Huge text}"},
        {"ten thousand nested groups", nested},
        {"a word of a million letters", "{\\rtf1 " + std::string(1 << 20, 'a') + "}"},
        {"a table cell of the widest width", "{\\rtf1\\trowd\\cellx2147483647 a\\cell\\row}"},
        {"spacing and indents of the largest sizes",
         "{\\rtf1\\sb2147483647\\sa2147483647\\li2147483647\\fi-2147483647\\sl2147483647 spaced\\par x}"},
    };
}

}  // namespace testsupport
