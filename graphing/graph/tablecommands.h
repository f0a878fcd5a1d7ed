// The model behind the graphing window's table and graph commands, without a window: a table
// graph built from points, the import of a table from text lines, fitting a formula to a table,
// converting a table into another, the sum and difference graph, and the value and slope of a
// graph at a typed point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"

namespace graphing {

class tfunctielijst;
class tkromme;

// One point of a table graph; 1e100 is no value.
struct ttablepoint {
    extended x = 1e100L, y = 1e100L;
    std::string xtext, ytext;
};

// The points of a table graph's edit tree, in order.
std::vector<ttablepoint> TablePoints(const tfunctie& table);
// A new table graph holding the points (a list node with one table node of point nodes), compiled
// to the table code.
std::unique_ptr<tfunctie> BuildTableGraph(const std::vector<ttablepoint>& points);

// ---- import

// The points of the lines: each line holds x, one separator that is not part of a number (a
// blank, a tab, a semicolon) and y; other lines are skipped. Sorted by ascending x; lo and hi are
// the lowest and highest x read (1e100 and -1e100 when none).
std::vector<ttablepoint> ReadTableLines(const std::vector<std::string>& lines, extended& lo, extended& hi);
// The table of the lines appended to the document and fitted; false, with the document as it
// was, when no line gave a point.
bool vertaalnaartabel(tfunctielijst& d, const std::vector<std::string>& lines, extended& lo, extended& hi);
// The name of a table imported from the file: its name without folder up to the first ".", at
// most 20 characters.
std::string ImportedTableName(const std::string& path);
// After a new table over lo .. hi (equal ends become hi - 1 and hi + 1): the only graph sets the
// x range, otherwise the range only widens.
void TakeTableRange(t_assen& axes, int graphcount, extended lo, extended hi);
// Reads the text file's lines (at most 64 MiB); false when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// ---- fitting

inline constexpr const char* FitNotPossibleMessage = "Not enough records\rFit not possible";
inline constexpr const char* NotAccurateMessage = "Approximation is not accurate";
inline constexpr const char* TableNotSuitedMessage = "Table is not suited.";

// The fit of a kind (1 a x + b, 2 a x^2 + b x + c, 3 A B^x, 4 c / x) to the points that have
// both values. possible false: not enough points for the kind; accurate false: the normal
// equations of kind 2 are not met within 0.1 by the solution.
struct tfitresult {
    bool possible = false;
    bool accurate = true;
    extended a = 0, b = 0, c = 0;  // kind 3: a = A, b = B; kind 4: c
};
tfitresult FitTable(const std::vector<ttablepoint>& points, int kind);
// The new formula of a fit in the axes' names (not compiled, not named).
std::unique_ptr<tfunctie> FitFormula(const tfitresult& fit, int kind, const t_assen& axes);
// The linear text of kind 1: "y = 2 x + 1", "y = 2 x- 3".
std::string LineFitText(const std::string& y, const std::string& x, extended a, extended b);

// ---- converting

// The points of the table converted by kind (1 1/y, 2 1/y^2, 3 e^y, 4 ln y, 5 differences),
// trimmed at both ends to points with values; fewer than two points means not suited.
std::vector<ttablepoint> ConvertTable(const std::vector<ttablepoint>& points, int kind);

// A formula or table graph of the document has the name (upper-cased comparison).
bool FormulaNameInUse(const tfunctielijst& d, const std::string& name);
// The warning of a naming dialog for a name in use.
std::string NameInUseMessage(const std::string& name);

// ---- sum and difference

// "y = [f] + [g]" or with " - "; every other name follows as "[h]".
std::string SumFormulaText(const std::string& y, const std::string& first, const std::vector<std::string>& others,
                           bool sum);
// "Sum" or "Difference", then with "A", "B" ... while the document has a formula of that name.
std::string SumGraphName(const tfunctielijst& d, bool sum);
// A copy of the document holding only the formula and table graphs without a family, hidden.
std::unique_ptr<tfunctielijst> SumCandidates(const tfunctielijst& d);

// ---- value and slope

// What the value dialog shows for a formula at x: the value with the decimals and the forward
// slope with h = 1e-5 and four decimals, "...." for what cannot be computed; a minus sign gets a
// blank after it.
struct tvaluetexts {
    std::string value, slope;
};
tvaluetexts FormulaValueTexts(const tfunctie& f, bool inputok, extended x, int decimals);
// For a curve at t: x(t) and y(t) with the decimals, "****" for a value that does not exist.
tvaluetexts CurveValueTexts(const tkromme& k, extended t, int decimals);
// ---- the document replaced by an edited copy

// The copy becomes the slot's document. The graphing window's pointers into the old document
// (activeFunction, activeCurve, lastActiveCurve, incrementsFunction, tracedFunction) are bound to
// the copy's item of the same index and kind, or cleared, before the old document is freed.
void AdoptEditedDocument(std::unique_ptr<tfunctielijst>& slot, std::unique_ptr<tfunctielijst> copy);

// A blank after a leading minus sign ("-1.00" gives "- 1.00").
std::string BlankAfterMinus(std::string text);

}  // namespace graphing
