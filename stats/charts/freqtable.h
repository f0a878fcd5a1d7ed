// The frequency table of one variable over the classes of a grouping, as the frequency-table
// window shows it: the counts per group of a divided data set (stats/math counts them), the
// sub-columns the window asks for, the layout of the drawn table for a canvas (screen or
// printer), the drawing itself, and the data set the table becomes for the data plot.
//
//   tfrequencytable t;
//   t.frequencyGrouping = tindeling::CreateCopy(*variable.grouping);
//   t.frequencyGrouping->variable = &variable;
//   t.maakuitvoer(dataset);
//   t.posities(dataset, canvas, 0, false, boxwidth);
//   t.teken(dataset, canvas);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/math/freqtables.h"

namespace stats {

// "%.2f" of count * 100 / total, or ".." for a column without cases.
std::string PercentText(int32_t count, int32_t total);

class tfrequencytable {
public:
    // The grouping counted over (the window's own copy; its variable is the variable counted).
    std::unique_ptr<tindeling> frequencyGrouping;
    // One column per group (one when the data set is not divided), classes + 1 slots each.
    tfreklist frequencyTable;
    // The sums of all columns when the data set is divided; none otherwise.
    std::unique_ptr<tfrekcolumn> totalColumn;
    std::string tableTitle;
    bool percentages = false;  // "Percentages" checked
    bool cumulative = false;   // "Cumulative" checked

    // Layout, made by posities.
    int unitSize = 1;
    int subColumns = 1;
    int labelWidth = 0;
    int columnWidth = 0;
    int lineHeight = 0;
    int tableLeft = 0, tableTop = 0, tableRight = 0, tableBottom = 0;

    // Recounts: prepares the grouping (titles and bounds), makes the columns and counts the
    // selected cases into them; the total column when divided. Nothing without a grouping.
    void maakuitvoer(tsetup& dataset);
    // The layout on the canvas (its font as the table is drawn) with the table top offset by
    // top; boxwidth is the width of the room on screen (the table is centred in it unless
    // printing or it is too narrow). unitSize is the caller's (1 on screen).
    void posities(const tsetup& dataset, const canvas::tcanvas& c, int top, bool printing, int boxwidth);
    // Draws the laid-out table.
    void teken(const tsetup& dataset, canvas::tcanvas& c) const;
    // The laid-out table on pages of that height: one that fits is drawn as teken draws it; a
    // taller one goes on over as many pages as it needs, each repeating the title and the header
    // above whole class rows, closed by a line, the last one ending with the total row. newpage
    // ends a page and starts the next.
    void DrawPages(const tsetup& dataset, canvas::tcanvas& c, int pageheight, const std::function<void()>& newpage);
    // Where the class rows start, below the header and its line.
    int ClassRowsTop(const tsetup& dataset) const;

    // The counts' shape: classes (rows), groups (columns of counts), and the division.
    int Classes() const;
    int Groups() const { return frequencyTable.Count(); }
    // The sub-column headers in their order: "Freq.", "%", "Cumul.", "Cumul.%" as checked.
    std::vector<std::string> SubHeaders() const;
    // The text of sub-column sub of a column in class k's row, and in the total row.
    static std::string CellText(const tfrekcolumn& column, const std::string& header, int k);
    static std::string TotalText(const tfrekcolumn& column, const std::string& header);
    // The class title of row k.
    std::string ClassTitle(int k) const;
    // The name of a group as the data-plot export names its variables: the variable's name when
    // not divided, the first grouping's class title with one grouping, both titles joined by a
    // blank with two.
    std::string GroupName(const tsetup& dataset, int group) const;
};

// Number of groupings the data set is divided by (0, 1 or 2) and their class counts.
int DivisionGroupings(const tsetup& dataset);
int FirstClassCount(const tsetup& dataset);
int SecondClassCount(const tsetup& dataset);

// The data set the table becomes for the data plot: a text variable of the class titles named as
// the counted variable, per group "Freq. <group>" and, as checked, the percentages, cumulative
// counts and cumulative percentages (a percentage of a column without cases is missing), and
// "Total" when divided; one case per class.
std::unique_ptr<tsetup> MakeFrequencyDataSet(const tfrequencytable& table, const tsetup& dataset);
// The file name of that data set from the name proposed for the current one: cut before the first
// "." of its file-name part (a folder may hold a "."), then "Freq." and ".tbn".
std::string FrequencyDataSetPath(const std::string& proposed);

}  // namespace stats
