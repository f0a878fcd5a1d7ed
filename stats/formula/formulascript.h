// Computing variables from formulas: the per-case evaluation of the formula dialog
// (voertransformatieuit) and the formula list, a small script of lines run against a data set.
//
// Script lines (trimmed; keywords without regard to case):
//   (empty)                                   ignored
//   DELETE condition                          removes every case for which the condition holds
//   DELETEALL condition                       also every case on which it cannot be evaluated
//   target = CREATEVAR(kind,decimals,'comment')   a new variable (kind 1, 2 or 16, decimals 0..9)
//   target = TRANSFORMDATE([text],format , base)  day numbers of a date text (ConvertDateVariable)
//   target = formula                          the formula computed into an existing variable
// A target may be written in square brackets. Check and apply make the same pass; the first fault
// is told the user (ShowMessageBox, a warning with OK) with its line number, counted over every
// line, empty ones too, and ends the pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/formula/formulaparser.h"

namespace stats {
class tsetup;
class tvariabele;
class tvarlist;
}  // namespace stats

namespace stats::formula {

// The formula's value for the cases from the last to the first, each case computed when allcases
// is set or the case is selected (the others keep their values); x is the case's position from 1.
// An integer or labels target takes the value rounded half to even while it is valid and within
// 32 bits, else the missing integer; a real target the value while valid and not missing, else the
// missing real. The code's column aggregates are computed first when it still has them; the code
// is taken over and dropped, and the target's summary goes out of date.
void voertransformatieuit(tsetup& dataset, tvariabele& target, TCodeString& code, TConstantTable& constants,
                          bool allcases);

// The messages of the pass, as the user reads them.
namespace scriptmessage {
inline constexpr const char* InLine = "\xEDn line";  // "ín line"
inline constexpr const char* NotAFormula = "not a formula ";
inline constexpr const char* NoEquals = "No = in line ";
inline constexpr const char* MissingBracket = "Missing closing bracket ] in line ";
inline constexpr const char* CreateVarWrong =
    "Formula for creating a new variable is not correct\r\nTry with the aid of the button";
inline constexpr const char* Undefined = "Undefined variable :";
inline constexpr const char* UndefinedText = "Undefined variable";
inline constexpr const char* NotWhole = "Geen geheel getal";
}  // namespace scriptmessage

class tformulascript {
public:
    tformulascript();
    ~tformulascript();
    tformulascript(const tformulascript&) = delete;
    tformulascript& operator=(const tformulascript&) = delete;

    // Runs the pass over the lines without changing the data set: later lines may use the
    // variables CREATEVAR lines define (kept in a working list for the apply). True without a
    // fault and with at least one line.
    bool Check(tsetup& dataset, const std::vector<std::string>& lines);
    // Runs the pass again and changes the data set line by line: the CREATEVAR variables are
    // added first (every case converted), then each line acts on the data as the lines before
    // left it. A fault stops at its line; the lines before it have changed the data set. The
    // working list is forgotten. allcases: the formula dialog's "Apply formula to all records".
    bool Apply(tsetup& dataset, const std::vector<std::string>& lines, bool allcases);

    // The message of the last fault, empty when none; it was also shown.
    const std::string& Fault() const { return fault_; }
    // The variables the last check knew, CREATEVAR ones included; null after an apply.
    const tvarlist* WorkingList() const { return working_.get(); }

private:
    bool Pass(tsetup& dataset, const std::vector<std::string>& lines, bool apply, bool allcases);
    bool Fail(const std::string& message);

    std::unique_ptr<tvarlist> working_;
    std::string fault_;
};

// The formula list's lines, kept for the whole run between uses of its window, and the name of
// the formula-list file in use (shared by the formula dialog and the formula list).
extern std::vector<std::string> FormulaListLines;
extern std::string FormulaListFileName;

// The formula-list file: its lines, the line ends (CR LF, LF or CR) taken off; false when it
// cannot be read (the message names the file).
bool ReadFormulaList(const std::string& path, std::vector<std::string>& lines, std::string& message);
// Writes the lines ended by CR LF through a temporary file; false with a message naming the file.
bool WriteFormulaList(const std::string& path, const std::vector<std::string>& lines, std::string& message);

}  // namespace stats::formula
