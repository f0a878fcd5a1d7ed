/*
 * Paints the memory game's picture from the positions drawn for the experiment, looking each word
 * up in Words and measuring with WidestWord so that the full list fits its columns.
 */
#include "stats/modules/experiments/memorydraw.h"

#include <algorithm>

namespace stats::memory {

using namespace canvas;

int WidestWord(tcanvas& c, const std::vector<int32_t>& words) {
    const int size = c.Font.Size;
    c.Font.Size = 15;
    int widest = 0;
    for (int32_t w : words) widest = std::max(widest, c.TextWidth(Words[size_t(w)]));
    c.Font.Size = size;
    return widest;
}

void DrawWords(tcanvas& c, const std::vector<int32_t>& words, int32_t shown) {
    const int W = c.Width(), H = c.Height();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, W, H));
    c.Font.Name = "Arial";
    c.Font.Color = clBlack;
    const int size = c.Font.Size;
    c.Brush.Style = bsClear;
    if (shown >= 0 && size_t(shown) < words.size()) {
        c.Font.Size = 30;
        const char* word = Words[size_t(words[size_t(shown)])];
        c.TextOut((W - c.TextWidth(word)) / 2, H / 2 - c.TextHeight("h"), word);
    } else if (shown == -1 && !words.empty()) {
        const int widest = WidestWord(c, words);
        c.Font.Size = 15;
        const int th = c.TextHeight("h");
        const int n = int(words.size());
        // k lines fit in a column with 5 pixels between them, and k and m are both at least 1, so
        // no division below is by 0. With H 600, th 25 and 45 words, k is 20 and m is 46 / 20 + 1
        // = 3; the word at index 21 goes to column 1, row 1.
        const int k = std::max(1, H / (th + 5));
        const int m = (n + 1) / k + 1;
        const int column = std::min((W - 10) / m, widest + 30);
        for (int i = 0; i < n; ++i)
            c.TextOut((i / k) * column + 10, (th + 5) * (i % k), Words[size_t(words[size_t(i)])]);
    }
    c.Brush.Style = bsSolid;
    c.Font.Size = size;
}

}  // namespace stats::memory
