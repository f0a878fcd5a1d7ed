/*
 * Lays out and paints the surroundings of a set of pies. PieCaptionHeight and DrawPieCaption must
 * see the same canvas font, since the height reserved by one has to hold the text placed by the
 * other.
 */
#include "stats/charts/piechart.h"

#include <algorithm>

#include "stats/draw/drawing.h"

namespace stats {

int PieGridColumns(int n)
{
    if (n <= 1) return 1;
    if (n <= 4) return 2;
    if (n <= 9) return 3;
    if (n <= 16) return 4;
    return 5;
}

tpiegrid PieGrid(int n, int clientwidth, int clientheight, int panelwidth, int titleheight, int captionheight)
{
    tpiegrid g;
    g.columns = PieGridColumns(n);
    // Rounds up so that a partly filled row counts: 7 pies in 3 columns need 3 rows. The minimum
    // of 1 keeps the height division valid for n = 0.
    g.rows = std::max(1, (n + g.columns - 1) / g.columns);
    g.width = std::max(0, (clientwidth - panelwidth) / g.columns);
    g.height = std::max(0, (clientheight - titleheight - captionheight) / g.rows);
    return g;
}

int PieCaptionHeight(canvas::tcanvas& c, const tvariabele& variable)
{
    const canvas::tfont saved = c.Font;
    c.Font.Size = saved.Size * 2;
    int height = c.TextHeight("H") + 15;
    // The font goes back before "h" is measured, because the description is drawn at normal size.
    c.Font = saved;
    if (!VariableDescription(variable).empty()) height += c.TextHeight("h") + 10;
    return height;
}

void DrawPieCaption(canvas::tcanvas& c, int width, int height, const tvariabele& variable)
{
    const canvas::tfont saved = c.Font;
    c.Brush = canvas::tbrush{canvas::clWhite, canvas::bsSolid};
    c.FillRect(canvas::Rect(0, 0, width, height));
    c.Brush.Style = canvas::bsClear;
    c.Font.Size = saved.Size * 2;
    const int big = c.TextHeight("H");
    c.TextOut((width - c.TextWidth(variable.name)) / 2, 5, variable.name);
    c.Font = saved;
    const std::string description = VariableDescription(variable);
    if (!description.empty()) c.TextOut((width - c.TextWidth(description)) / 2, big + 10, description);
}

void DrawPieLegend(canvas::tcanvas& c, const tindeling& grouping, int panelwidth, int R, int H)
{
    const int classes = std::max(0, int(grouping.classcount));
    const int right = panelwidth - H / 2, bottom = (classes + 2) * R;
    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{canvas::clBlack, canvas::bsSolid};
    // Painted before the box, which then covers all but a strip of H / 2 at the right and bottom.
    c.FillRect(canvas::Rect(H / 2, H / 2, right + H / 2, bottom + H / 2));  // the shadow
    c.Brush.Color = canvas::clWhite;
    c.Rectangle(0, 0, right, bottom);
    c.Brush.Style = canvas::bsClear;
    if (grouping.variable) c.TextOut(10, R / 2, grouping.variable->name);
    int y = R / 2 + H;
    for (int i = 0; i < classes; ++i) {
        // The style must be set to solid again for each swatch, as the title before it was drawn
        // with a clear brush.
        c.Brush = canvas::tbrush{SeriesPalette(i), canvas::bsSolid};
        c.Rectangle(11, y + 1, H + 9, y + H - 1);
        c.Brush.Style = canvas::bsClear;
        // A class without a title keeps its swatch and row.
        if (size_t(i) < grouping.titles.size()) c.TextOut(R + 10, y, grouping.titles[size_t(i)]);
        y += R;
    }
}

}  // namespace stats
