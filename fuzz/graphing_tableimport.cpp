// The table import: any bytes, read as the lines of a text file. The points come out sorted,
// inside the lowest and highest x reported, and a table built from them holds them all; a
// document gains a table exactly when a point was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tablecommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);

    graphing::extended lo = 0, hi = 0;
    const auto points = graphing::ReadTableLines(lines, lo, hi);
    if (points.size() > lines.size())
        std::abort();
    if (points.empty()) {
        if (lo != graphing::UnsetValue || hi != -graphing::UnsetValue)
            std::abort();
    } else if (points.front().x != lo || points.back().x != hi) {
        std::abort();
    }
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i - 1].x > points[i].x)
            std::abort();

    auto table = graphing::BuildTableGraph(points);
    if (!table->IsTable() || graphing::TablePoints(*table).size() != points.size() ||
        table->constants.size() != 2 * points.size() + 2)
        std::abort();

    graphing::tfunctielijst d;
    d.axes = graphing::t_assen::CreateWithRanges("-5", "5", "-5", "5");
    graphing::extended lo2 = 0, hi2 = 0;
    const bool added = graphing::vertaalnaartabel(d, lines, lo2, hi2);
    if (added != !points.empty() || d.Count() != (added ? 1 : 0))
        std::abort();
    if (added) graphing::TakeTableRange(*d.axes, 1, lo2, hi2);
    return 0;
}
