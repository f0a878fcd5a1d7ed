/*
 * Decides text, alignment and arrow of one grid cell: the number column first, which needs no data
 * set, then variable names, then case values. Positions outside the data give an empty cell.
 */
#include "stats/modules/experiments/datagrid.h"

#include "stats/data/variable.h"

namespace stats {

tdatacell ExperimentDataCell(const tsetup* dataset, int col, int row, int width,
                             const std::function<int(const std::string&)>& textwidth) {
    tdatacell cell;
    if (col == 0) {
        cell.text = row == 0 ? "No." : std::to_string(row);
        return cell;
    }
    if (!dataset || col - 1 >= dataset->variables->Count()) return cell;
    const tvariabele& v = (*dataset->variables)[col - 1];
    bool asnumber = false;
    if (row == 0) {
        cell.text = v.name;
        cell.rightalign = true;
    } else {
        if (row - 1 >= dataset->cases->Count()) return cell;
        bool nottext = false;
        cell.text = CaseValueText(dataset, &v, &(*dataset->cases)[row - 1], nottext, asnumber);
        cell.rightalign = nottext;
    }
    // The 10 pixels are both margins: in an 80 pixel column, 70 still fits. Wider text moves left
    // so its beginning shows.
    if (textwidth(cell.text) > width - 10) {
        cell.rightalign = false;
        if (asnumber) {
            cell.arrow = true;
            cell.text.clear();
        }
    }
    return cell;
}

}  // namespace stats
