// The labels written under a horizontal axis (DrawAxisText), found in the drawn picture: each one
// whole inside the picture and clear of the next.
#pragma once

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "stats/draw/axisfont.h"
#include "stats/draw/chartaxes.h"
#include "stats/draw/drawing.h"

namespace stats::chartstest {

// The columns inked in the rows y .. y + height - 1: runs of columns, three blank ones ending a run.
inline std::vector<std::pair<int, int>> InkRuns(const QImage& img, int y, int height)
{
    std::vector<std::pair<int, int>> runs;
    int blank = 3;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int row = std::max(0, y); row < std::min(img.height(), y + height) && !ink; ++row)
            ink = (img.pixel(x, row) & 0xffffff) != 0xffffff;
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
            widest = std::max(widest, c.TextWidth(AxisLabel(axis.firsttick + i * axis.tickstep)));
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

}  // namespace stats::chartstest
