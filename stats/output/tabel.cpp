/*
 * Measures a grid of texts for a canvas's font, draws all or some of its rows, and cuts it into
 * printer pages. LayoutOnCanvas turns texts, merges and rules into row and column edges, and
 * drawing relies on those stored edges. So the pen widths must be set first, then the layout made,
 * then the table drawn with the same font. PrintTablePages follows that order and shows each page
 * as clipped, shifted views of the one laid-out table. The tab-separated text needs only the title
 * and cells, no layout.
 */
#include "stats/output/tabel.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>

#include "common/records/pastedcells.h"
#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "stats/output/abortform.h"

namespace stats {

// A negative column count becomes 0. The edge lists rowtops and colleft hold one entry more than
// there are rows or columns, so the far edge of the last one exists, and an empty table still has
// edge 0.
ttabel::ttabel(uint32_t rows, int32_t cols) : rowcount(rows), colcount(std::max(cols, 0))
{
    cells.assign(rowcount, std::vector<tcel>(size_t(colcount)));
    rowheights.assign(rowcount, 0);
    rowtops.assign(size_t(rowcount) + 1, 0);
    texttop.assign(rowcount, 0);
    topinset_.assign(rowcount, 0);
    textleft.assign(size_t(colcount), 0);
    textright.assign(size_t(colcount), 0);
    colwidths.assign(size_t(colcount), 0);
    colleft.assign(size_t(colcount) + 1, 0);
    leftinset_.assign(size_t(colcount), 0);
    rightinset_.assign(size_t(colcount), 0);
}

// The title line is there even when empty, so row r is always lines[r + 1]. Empty cells keep their
// tab: "a", "" and "c" give a, two tabs, c.
void ttabel::MakeTextLines()
{
    lines.clear();
    lines.push_back(title);
    for (const std::vector<tcel>& row : cells) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            if (c) line += '\t';
            line += row[c].text;
        }
        lines.push_back(std::move(line));
    }
}

// Works in passes whose order matters: text widths, padding, room for rules, equal widths, and
// last the running sums that become edges. Sizes are assigned afresh at the start, so the layout
// can be repeated for another font. The align 3 marks are not undone: a cell taken out of a merge
// needs its alignment set again.
void ttabel::LayoutOnCanvas(const canvas::tcanvas& c)
{
    const int n = int(rowcount), m = colcount;
    const canvas::TTextMetric tm = c.GetTextMetrics();
    lineheight = tm.tmHeight + tm.tmExternalLeading;
    const int w = c.TextWidth("W");
    // Padding follows the font: a "W" 16 units wide gives hpad 8 and vpad 4.
    hpad = w / 2;
    vpad = w / 4;

    // Marked before the widths are measured, so a merged text never widens the columns it spans.
    // The ranges are inclusive, and a cell outside the table throws.
    for (const tcelbereik& r : merges)
        for (int row = r.row1; row <= r.row2; ++row)
            for (int col = r.col1; col <= r.col2; ++col) cells.at(size_t(row)).at(size_t(col)).align = 3;

    for (int i = 0; i < n; ++i) {
        rowheights[size_t(i)] = lineheight;
        topinset_[size_t(i)] = vpad;
    }
    for (int j = 0; j < m; ++j) {
        leftinset_[size_t(j)] = hpad;
        rightinset_[size_t(j)] = hpad;
        // The least width of a column: with hpad 8 an empty one starts at 32 and has 48 after the
        // side padding below.
        colwidths[size_t(j)] = 4 * hpad;
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            const tcel& cell = cells[size_t(i)][size_t(j)];
            if (cell.align != 3) colwidths[size_t(j)] = std::max(colwidths[size_t(j)], c.TextWidth(cell.text));
        }
    for (int j = 0; j < m; ++j) colwidths[size_t(j)] += 2 * hpad;

    // Outer margins.
    if (m > 0) {
        // Width and inset grow together, which leaves the room for the text as measured. In a
        // table of one column both margins fall on that column.
        colwidths[0] += hpad;
        leftinset_[0] += hpad;
        colwidths[size_t(m - 1)] += hpad;
        rightinset_[size_t(m - 1)] += hpad;
    }
    if (n > 0) {
        rowheights[0] += vpad;
        topinset_[0] += vpad;
        // The last row gains height but no inset, because texts are placed from the top of their
        // row.
        rowheights[size_t(n - 1)] += vpad;
    }
    for (int i = 0; i < n; ++i) rowheights[size_t(i)] += 2 * vpad;

    // Room round the ruling lines; the neighbouring column or row must exist.
    for (const tlijn& r : rules) {
        switch (r.side) {
            case 0:
                colwidths.at(size_t(r.col1)) += hpad;
                rightinset_.at(size_t(r.col1)) += hpad;
                colwidths.at(size_t(r.col1 + 1)) += hpad;
                leftinset_.at(size_t(r.col1 + 1)) += hpad;
                break;
            case 1:
                colwidths.at(size_t(r.col1 - 1)) += hpad;
                rightinset_.at(size_t(r.col1 - 1)) += hpad;
                colwidths.at(size_t(r.col1)) += hpad;
                leftinset_.at(size_t(r.col1)) += hpad;
                break;
            case 2:
                rowheights.at(size_t(r.row1)) += vpad;
                rowheights.at(size_t(r.row1 + 1)) += vpad;
                topinset_.at(size_t(r.row1 + 1)) += vpad;
                break;
            case 3:
                rowheights.at(size_t(r.row1 - 1)) += vpad;
                rowheights.at(size_t(r.row1)) += vpad;
                topinset_.at(size_t(r.row1)) += vpad;
                break;
            default:
                break;
        }
    }

    // A negative eqfirst means no such range. This runs after the rules have added their room and
    // before the edges are summed, so the columns really end up equal.
    if (eqfirst >= 0) {
        int widest = 0;
        for (int j = eqfirst; j <= eqlast; ++j) widest = std::max(widest, colwidths.at(size_t(j)));
        for (int j = eqfirst; j <= eqlast; ++j) colwidths.at(size_t(j)) = widest;
    }

    // The first edge leaves a pen's width for the frame. With thickpen 4 and widths 48 and 66 the
    // edges are 4, 52 and 118, and the total width is 122.
    colleft[0] = thickpen;
    for (int j = 0; j < m; ++j) colleft[size_t(j + 1)] = colleft[size_t(j)] + colwidths[size_t(j)];
    for (int j = 0; j < m; ++j) {
        textleft[size_t(j)] = colleft[size_t(j)] + leftinset_[size_t(j)];
        textright[size_t(j)] = colleft[size_t(j + 1)] - rightinset_[size_t(j)];
    }
    // A title takes one and a third lines above the grid: line height 15 and thickpen 4 put the
    // first row at 24.
    rowtops[0] = title.empty() ? thickpen : lineheight * 4 / 3 + thickpen;
    for (int i = 0; i < n; ++i) {
        rowtops[size_t(i + 1)] = rowtops[size_t(i)] + rowheights[size_t(i)];
        texttop[size_t(i)] = rowtops[size_t(i)] + topinset_[size_t(i)];
    }
    totalwidth = colleft[size_t(m)] + thickpen;
    totalheight = rowtops[size_t(n)] + thickpen;
}

void ttabel::DrawOnCanvas(int x, int y, canvas::tcanvas& c)
{
    DrawRowsOnCanvas(x, y, c, 0, int(rowcount));
}

void ttabel::DrawRowsOnCanvas(int x, int y, canvas::tcanvas& c, int firstrow, int lastrow)
{
    const int n = int(rowcount), m = colcount;
    // Out-of-range rows are cut to the table, and a lastrow before firstrow gives an empty range.
    firstrow = std::clamp(firstrow, 0, n);
    lastrow = std::clamp(lastrow, firstrow, n);
    const bool whole = firstrow == 0 && lastrow == n;
    // The part of the table's height that these rows cover; lines are cut to it.
    const int ylo = rowtops[size_t(firstrow)], yhi = rowtops[size_t(lastrow)];
    // Cuts a line to the rows drawn: with rows covering 100 to 200, a line from 50 to 150 is drawn
    // from 100 to 150, and one ending at 100 is dropped.
    auto vertical = [&](int lx, int y1, int y2) {
        y1 = std::max(y1, ylo);
        y2 = std::min(y2, yhi);
        if (y1 >= y2 && !whole) return;
        c.MoveTo(x + lx, y + y1);
        c.LineTo(x + lx, y + y2);
    };
    // A horizontal line is drawn at full length or not at all. Both bounds count as inside, so a
    // rule on the edge between two pages is drawn on each of them.
    auto horizontal = [&](int ly, int x1, int x2) {
        if (!whole && (ly < ylo || ly > yhi)) return;
        c.MoveTo(x + x1, y + ly);
        c.LineTo(x + x2, y + ly);
    };

    // A clear brush lets the frame's rectangle outline the table without filling it.
    c.Brush.Style = canvas::bsClear;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Width = thickpen;
    if (!noframe) {
        const int left = colleft[0] - thickpen / 2, right = colleft[size_t(m)] + thickpen / 2;
        const int top = rowtops[0] - thickpen / 2, bottom = rowtops[size_t(n)] + thickpen / 2;
        if (whole) {
            c.Rectangle(x + left, y + top, x + right, y + bottom);
        } else {
            vertical(left, top, bottom);
            vertical(right - 1, top, bottom);
            if (firstrow == 0) horizontal(top, left, right);
            if (lastrow == n) horizontal(bottom - 1, left, right);
        }
    }
    if (!title.empty() && firstrow == 0) c.TextOut(x, y, title);

    for (const tlijn& r : rules) {
        switch (r.style) {
            case 0:
                c.Pen.Style = canvas::psSolid;
                c.Pen.Width = thickpen;
                break;
            case 1:
                c.Pen.Style = canvas::psDot;
                c.Pen.Width = thinpen;
                break;
            case 2:
                continue;  // only its room
            case 3:
                c.Pen.Style = canvas::psSolid;
                c.Pen.Width = thinpen;
                break;
            default:
                break;  // draws with the pen it finds
        }
        // A column's right edge is the next one's left edge, so side 0 on column 1 and side 1 on
        // column 2 are the same line, colleft[2]. The ranges are inclusive, hence the + 1: rows 0
        // to 2 run from rowtops[0] to rowtops[3].
        switch (r.side) {
            case 0:
                vertical(colleft.at(size_t(r.col1 + 1)), rowtops.at(size_t(r.row1)), rowtops.at(size_t(r.row2 + 1)));
                break;
            case 1:
                vertical(colleft.at(size_t(r.col1)), rowtops.at(size_t(r.row1)), rowtops.at(size_t(r.row2 + 1)));
                break;
            case 2:
                horizontal(rowtops.at(size_t(r.row1 + 1)), colleft.at(size_t(r.col1)), colleft.at(size_t(r.col2 + 1)));
                break;
            case 3:
                horizontal(rowtops.at(size_t(r.row1)), colleft.at(size_t(r.col1)), colleft.at(size_t(r.col2 + 1)));
                break;
            default:
                break;
        }
    }

    // Inner edges only: three rows have lines at edges 1 and 2, and the outer edges are left to
    // the frame.
    if (grid) {
        for (int i = 1; i < n; ++i) horizontal(rowtops[size_t(i)], colleft[0], colleft[size_t(m)]);
        for (int j = 1; j < m; ++j) vertical(colleft[size_t(j)], rowtops[0], rowtops[size_t(n)]);
    }

    for (int i = firstrow; i < lastrow; ++i)
        for (int j = 0; j < m; ++j) {
            const tcel& cell = cells[size_t(i)][size_t(j)];
            if (cell.text.empty()) continue;
            const int ty = y + texttop[size_t(i)];
            switch (cell.align) {
                case 0:
                    c.TextOut(x + textleft[size_t(j)], ty, cell.text);
                    break;
                case 1:
                    // The text is measured again here, so the font must still be the one the
                    // layout was made with, or right-aligned and centred texts shift.
                    c.TextOut(x + textright[size_t(j)] - c.TextWidth(cell.text), ty, cell.text);
                    break;
                case 2:
                    // With text limits 20 and 100, a text 30 wide starts at 45.
                    c.TextOut(x + (textleft[size_t(j)] + textright[size_t(j)] - c.TextWidth(cell.text)) / 2, ty, cell.text);
                    break;
                default:
                    break;  // covered by a merge
            }
        }

    // A merged text is centred from the first column's left limit to the last column's right
    // limit, on the height of its first row. It is drawn only when that first row is in the range,
    // so a merge running over a page edge has its text on the page where it starts.
    for (const tcelbereik& r : merges) {
        if (r.row1 < firstrow || r.row1 >= lastrow) continue;
        const std::string& text = cells.at(size_t(r.row1)).at(size_t(r.col1)).text;
        const int left = textleft.at(size_t(r.col1)), right = textright.at(size_t(r.col2));
        c.TextOut(x + (left + right - c.TextWidth(text)) / 2, y + texttop.at(size_t(r.row1)), text);
    }
}

void SortMerges(ttabel& t)
{
    if (t.merges.size() < 2) return;
    // Merges at (row 0, col 1), (row 1, col 0) and (row 0, col 3) come out as (0, 3), (0, 1), (1,
    // 0). Merges with the same start keep their order.
    std::stable_sort(t.merges.begin(), t.merges.end(), [](const tcelbereik& a, const tcelbereik& b) {
        return a.row1 != b.row1 ? a.row1 < b.row1 : a.col1 > b.col1;
    });
}

// Changes the table: pen widths and layout stay as made for this job, so a screen that draws the
// same table must set its pens and lay it out again. The title is emptied during later bands and
// put back after each.
int PrintTablePages(ttabel& t, print::tprintjob& job, tbusyprinting* busy)
{
    canvas::tcanvas& c = job.Canvas();
    t.thickpen = 4;
    t.thinpen = 1;
    t.LayoutOnCanvas(c);
    const int n = int(t.rowcount), m = t.colcount;
    const int pagewidth = job.PageWidth(), pageheight = job.PageHeight();
    // The heading rows (with the title above them) and columns a later page or band repeats,
    // where they leave at least half the page to the rest.
    const int headrows = std::clamp(t.headrows, 0, n), headcols = std::clamp(t.headcols, 0, m);
    // 0 means that the heading is not repeated. The height includes the title's room: on a page
    // 3000 high a heading ending at 1500 is repeated, one ending at 1501 is not.
    const int headbottom = headrows > 0 && t.rowtops[size_t(headrows)] <= pageheight / 2 ? t.rowtops[size_t(headrows)] : 0;
    const int headright = headcols > 0 && t.colleft[size_t(headcols)] <= pagewidth / 2 ? t.colleft[size_t(headcols)] : 0;
    const int pad = (t.thickpen + 1) / 2 + 1;  // a line on the edge of a part is drawn whole
    // A table wider than the paper goes on in bands of whole columns, each band down as many
    // pages as its rows need; a later band starts with the title again at the left.
    const std::string title = t.title;
    int firstcol = 0;
    int end = 0;
    for (;;) {
        // A later band shows its columns after the heading columns, or from the left.
        const bool colheads = firstcol > 0 && headright > 0;
        // The table position that falls on the page's left edge. If the band's first column starts
        // at 1000 and the heading columns end at 200, left is 800 and the column is drawn at 200,
        // right beside them.
        const int left = firstcol == 0 ? 0 : t.colleft[size_t(firstcol)] - (colheads ? headright : t.thickpen);
        int lastcol = firstcol;
        while (lastcol < m && t.colleft[size_t(lastcol + 1)] - left + t.thickpen <= pagewidth) ++lastcol;
        // Without this the band would take no column and the loop would never end. What sticks out
        // past the paper is clipped.
        if (lastcol == firstcol && firstcol < m) ++lastcol;  // a column wider than a page gets a band of its own
        // Clips just past the band's last column, so that the next band's columns do not show; the
        // last band may use the whole width.
        const int right = lastcol >= m ? pagewidth : t.colleft[size_t(lastcol)] - left + pad;
        // Emptied so that the shifted drawing does not put the title off to the left; it is
        // written separately below. The layout is not redone, so its room above the rows remains.
        if (firstcol > 0) t.title.clear();
        // Whole rows to a page: each page shows the table shifted up so that its first row starts
        // just under the top, or under the repeated heading rows, clipped under its last row (the
        // line between two pages is on both).
        int first = 0;
        int offset = 0;
        bool stopped = false;
        for (;;) {
            // The first page of a band shows the heading rows as ordinary rows, so only later
            // pages repeat them.
            const bool rowheads = first > 0 && headbottom > 0;
            int last = first;
            while (last < n && t.rowtops[size_t(last + 1)] - offset + t.thickpen <= pageheight) ++last;
            if (last == first && first < n) ++last;  // a row taller than a page gets a page of its own
            const int bottom = last >= n ? t.totalheight - offset : t.rowtops[size_t(last)] - offset + pad;
            const int hx = colheads ? headright : 0, hy = rowheads ? headbottom : 0;
            auto part = [&](int x, int y, int x1, int y1, int x2, int y2, int firstrow, int lastrow) {
                // The clip is in page coordinates and kept within the paper, while x and y shift
                // the table under it. It is reset after each part, so that the next one is not cut
                // by it.
                c.SetClipRect(canvas::TRect{std::max(x1, 0), std::max(y1, 0), std::min(x2, pagewidth), std::min(y2, pageheight)});
                t.DrawRowsOnCanvas(x, y, c, firstrow, lastrow);
                c.ResetClip();
            };
            // Up to four views of the same table make a page: the body shifted both ways, the
            // heading rows shifted only sideways, the heading columns shifted only down, and the
            // corner where they meet unshifted.
            part(-left, -offset, hx - pad, hy - pad, right, bottom, first, last);
            if (rowheads) part(-left, 0, hx - pad, 0, right, hy + pad, 0, headrows);
            if (colheads) part(0, -offset, 0, hy - pad, hx + pad, bottom, first, last);
            if (rowheads && colheads) part(0, 0, 0, 0, hx + pad, hy + pad, 0, headrows);
            // A later band has room for the title only on its first page and where the heading
            // rows are repeated.
            if (firstcol > 0 && (first == 0 || rowheads)) c.TextOut(0, 0, title);
            end = std::min(bottom, pageheight);
            // Asked after the page is drawn and before NewPage, so an abort leaves no empty page
            // behind. Without a busy window only the job's own abort counts.
            stopped = (busy && !busy->Continue()) || job.Aborted();
            if (last >= n || stopped) break;
            first = last;
            // Puts the next row right under the repeated heading: a row at 2900 with a heading
            // ending at 300 gives offset 2600. Without a repeated heading the row starts one pen
            // width down.
            offset = t.rowtops[size_t(first)] - (headbottom > 0 ? headbottom : t.thickpen);
            job.NewPage();
        }
        // Put back before leaving the loop as well, so an aborted run also returns the table with
        // its title.
        t.title = title;
        if (lastcol >= m || stopped) break;
        firstcol = lastcol;
        job.NewPage();
    }
    return end;
}

void PrintTable(ttabel& t)
{
    PrintWithBusyWindow("Tabulon table", [&](print::tprintjob& job, tbusyprinting& busy) { PrintTablePages(t, job, &busy); });
}

std::string TableClipboardText(const ttabel& t)
{
    common::tcopiedcells copied;
    if (!t.title.empty()) {
        copied.AddField(t.title);
        copied.EndRow();
    }
    // Cells covered by a merge are written too, with their own texts, so the columns stay aligned
    // in the target.
    for (const std::vector<tcel>& row : t.cells) {
        for (const tcel& cell : row) copied.AddField(cell.text);
        copied.EndRow();
    }
    return copied.Text();
}

void CopyTableToClipboard(const ttabel& t)
{
    // The texts are Windows-1252 bytes and a QString is Unicode, so they are converted first.
    QGuiApplication::clipboard()->setText(codec::ToQString(TableClipboardText(t)));
}

}  // namespace stats
