// The labels written under a horizontal axis (DrawAxisText, and the bar charts' class axis),
// found in the drawn picture: each one whole inside the picture and clear of the next.
#pragma once

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/chart/chart.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/barchartaxes.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"

namespace stats::chartstest {

// The columns inked in the rows y .. y + height - 1 (pixels not of the background's colour): runs of
// columns, three blank ones ending a run.
inline std::vector<std::pair<int, int>> InkRuns(const QImage& img, int y, int height, QRgb background = 0xffffff)
{
    std::vector<std::pair<int, int>> runs;
    int blank = 3;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int row = std::max(0, y); row < std::min(img.height(), y + height) && !ink; ++row)
            ink = (img.pixel(x, row) & 0xffffff) != (background & 0xffffff);
        if (ink && blank >= 3) runs.emplace_back(x, x);
        if (ink) runs.back().second = x;
        blank = ink ? 0 : blank + 1;
    }
    return runs;
}

// The axis's labels in the picture drawn on ChartBitmap: at least two, none wider than the widest
// of its tick labels (two run into each other otherwise), none touching the picture's edge.
inline void ExpectAxisLabelsWhole(const t_as& axis, const std::string& where)
{
    canvas::tcanvas& c = ChartBitmap().Canvas();
    c.Font = ChartFont();
    int widest = 0;
    {
        tenlargedfont font(c);
        for (int i = 0; i <= axis.tickcount; ++i)
            widest = std::max(widest, c.TextWidth(AxisLabel(axis.firsttick + i * axis.tickstep, axis.tickstep)));
    }
    const QImage& img = ChartBitmap().Image();
    const auto runs = InkRuns(img, axis.y1 + 4, axis.textheight);
    const std::string at = where + ", picture " + std::to_string(img.width()) + " wide";
    EXPECT_GE(runs.size(), 2u) << at;
    for (const auto& [from, to] : runs) {
        EXPECT_LE(to - from + 1, widest) << "labels run into each other at " << from << ", " << at;
        EXPECT_GT(from, 0) << "a label cut at the left edge, " << at;
        EXPECT_LT(to, img.width() - 1) << "a label cut at the right edge, " << at;
    }
}

// The labels of a bar chart's class axis drawn at the origin (0, top) in the picture, in the font
// the axis was drawn with: in each of its rows (two on a crowded axis, every second label a line
// lower) at least `least` labels, none wider than the widest label, none past the plot's left or
// right end.
inline void ExpectClassLabelsWhole(const t_xas& axis, int top, const QImage& img, const canvas::tfont& drawn,
                                   const std::string& where, size_t least = 2)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    canvas::tcanvas c(scratch);
    c.Font = drawn;
    int widest = 0;
    {
        tenlargedfont font(c);
        for (const txlabel& l : axis.Labels) widest = std::max(widest, c.TextWidth(l.text));
    }
    const std::string at = where + ", picture " + std::to_string(img.width()) + " wide";
    size_t seen = 0;
    for (int row = 0; row < (axis.Crowded ? 2 : 1); ++row) {
        // Under the ticks, which reach 15 pixels below the axis.
        const int y = top + axis.AxisY + (row + 1) * axis.LineHeight;
        const int from = std::max(y, top + axis.AxisY + 16);
        const auto runs = InkRuns(img, from, y + axis.LineHeight - from);
        seen += runs.size();
        for (const auto& [left, right] : runs) {
            EXPECT_LE(right - left + 1, widest) << "labels run into each other at " << left << ", row " << row << ", " << at;
            EXPECT_GT(left, 0) << "a label cut at the left edge, " << at;
            EXPECT_LT(right, axis.RoomRight) << "a label past the plot's end, " << at;
        }
    }
    EXPECT_GE(seen, least) << at;
}

// The category labels under the bottom axis of a chart of the chart control, in the picture it
// drew last (on its panel's colour, inside the panel's frame): at least `least`, none wider than
// the widest label of the first series, none touching the frame.
inline void ExpectChartLabelsWhole(chart::tchart& c, const QImage& picture, const std::string& where,
                                   size_t least = 2)
{
    QImage img(picture.width(), picture.height(), QImage::Format_RGB32);
    canvas::tcanvas measure(img);
    measure.Font = c.BottomAxis().LabelsFont;
    int widest = 0;
    for (const chart::tchartpoint& p : c.Series(0).Points()) widest = std::max(widest, measure.TextWidth(p.Label));
    const int height = measure.TextHeight("Wg");
    // Inside the panel's frame, under the ticks (4 pixels below the axis).
    const QImage inner = picture.copy(1, 0, picture.width() - 2, picture.height());
    const auto runs = InkRuns(inner, c.PlotRect().Bottom + 5, height - 1, canvas::ToQColor(c.Panel.Color).rgb());
    const std::string at = where + ", picture " + std::to_string(picture.width()) + " wide";
    EXPECT_GE(runs.size(), least) << at;
    for (const auto& [from, to] : runs) {
        EXPECT_LE(to - from + 1, widest) << "labels run into each other at " << from << ", " << at;
        EXPECT_GT(from, 0) << "a label cut at the left edge, " << at;
        EXPECT_LT(to, inner.width() - 1) << "a label cut at the right edge, " << at;
    }
    // The left axis's labels end 4 pixels from the axis and start inside the panel's frame: the
    // columns between the frame and the chart's room (4 pixels in) stay blank beside the plot.
    const QRgb panel = canvas::ToQColor(c.Panel.Color).rgb() & 0xffffff;
    for (int y = std::max(0, c.PlotRect().Top); y < std::min(picture.height(), c.PlotRect().Bottom); ++y)
        for (int x = 1; x < 4; ++x)
            if ((picture.pixel(x, y) & 0xffffff) != panel) {
                ADD_FAILURE() << "a left axis label cut at the left edge, row " << y << ", " << at;
                return;
            }
}

}  // namespace stats::chartstest
