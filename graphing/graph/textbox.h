// Small records on a picture: a text box stored with the graph document (with its block and font
// block and its drawing) and the slope marker of the differential-equation windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphing/graph/pixelmapping.h"
#include "platform/canvas/canvas.h"
#include "platform/stream/stream.h"

namespace graphing {

// The font of a text box as the files hold it: the height is the platform font's (negative:
// the character height in pixels); pitch 0 default, 1 variable, 2 fixed.
struct tboxfont {
    std::string name = "Arial";
    int32_t style = 0;  // canvas::fsBold | fsItalic | fsUnderline | fsStrikeOut
    int32_t height = -11;
    int32_t pitch = 0;
    int32_t colour = 0;
    bool operator==(const tboxfont&) const = default;
    canvas::tfont ToCanvasFont() const;
};

tboxfont ReadFontBlock(stream::Stream& s);
void WriteFontBlock(stream::Stream& s, const tboxfont& font);

class ttextbox {
public:
    std::vector<std::string> lines;
    tboxfont font;
    canvas::TRect rect{};  // from the last drawing; not stored
    bool transparent = false;
    int32_t backcolour = 0xFFFFFF;
    int32_t framewidth = 1;
    int32_t framecolour = 0;
    extended x = 0, y = 0;
    bool onscreen = true;
    int32_t alignment = 1;  // 0 bottom-left, 1 centre, 2 top-right
    int32_t screenx = 0, screeny = 0;  // screenx < 0: fractions of the picture (x 10000)
    int32_t pixelx = 0, pixely = 0;    // from the last drawing; not stored

    static std::unique_ptr<ttextbox> CreateCopy(const ttextbox& source);
    static std::unique_ptr<ttextbox> CreateFromStream(stream::Stream& s, int32_t version);
    void SaveToStream(stream::Stream& s) const;
    // Draws the box in a picture of width x height pixels and renews its anchor.
    void Draw(canvas::tcanvas& c, int width, int height, const tpixelmapping& mapping);
};

// The slope marker at a point of a solution; the owning window fills every field.
struct ttriangle {
    extended px = 0, py = 0;
    extended gradient = 0;
    canvas::tcanvas* paintbox = nullptr;
    tpixelmapping mapping;
    bool forward = true;
    bool visible = true;
    int32_t pixelx = 0, pixely = 0;
    int32_t size = 0;

    void UpdatePoint();
    void Draw();
};

}  // namespace graphing
