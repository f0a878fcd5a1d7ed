/*
 * Runs a list of formula lines over a data set: a line deletes cases, defines a variable, converts
 * a date or fills a variable from a formula. Pass reads the lines in both modes. Check runs it on
 * a copy of the variable list without changing cases; Apply first takes over the variables that
 * copy gained, then runs Pass for real. Check has to come first when lines create variables,
 * because Pass skips those lines while applying. The first failing line ends the pass, and what
 * earlier lines applied stays.
 */
#include "stats/formula/formulascript.h"

#include <cctype>
#include <cmath>
#include <exception>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/math/variableops.h"

namespace stats::formula {

std::vector<std::string> FormulaListLines;
std::string FormulaListFileName;

void voertransformatieuit(tsetup& ds, tvariabele& target, TCodeString& code, TConstantTable& constants,
                          bool allcases) {
    // Has to precede the evaluator, which is built on the code and constants as this step leaves
    // them.
    if (HasColumnAggregates(code)) ResolveColumnAggregates(ds, code, constants);
    const bool whole = IsIntegerKind(target.kind);
    {
        TCaseEvaluator evaluator(code, constants, ds);
        tgegrecord h;
        auto& cases = ds.cases->Items();
        for (size_t i = cases.size(); i-- > 0;) {
            tpersoon& c = *cases[i];
            // A case passed over here keeps the value it had.
            if (!allcases && !c.selected()) continue;
            bool ok = true;
            const extended v = evaluator.Evaluate(c, int32_t(i + 1), ok);
            // The size is tested before rounding, so 2147483647.4 becomes missing instead of
            // overflowing; a NaN fails the comparison and becomes missing as well.
            if (whole) h.intvalue = ok && std::fabs(v) <= 2147483647.0L ? int32_t(rtl::Round(v)) : MissingInteger;
            else h.realvalue = ok && v != MissingReal ? v : MissingReal;
            SetCaseValue(ds, target, c, h);
        }
    }
    // The code is used up: the caller gets it back empty, and a summary of the target made from
    // the old values no longer counts.
    code = TCodeString{};
    target.summaryvalid = false;
}

namespace {

using namespace scriptmessage;

std::string Upper(const std::string& s) { return rtl::UpperCase(s); }
// With 0 as its last position, rfind can match only at the start, so this is a prefix test that
// does not search the rest of the line.
bool StartsWith(const std::string& upper, const char* word) { return upper.rfind(word, 0) == 0; }
std::string LineText(int i) { return std::string(" ") + InLine + " " + rtl::IntToStr(i); }

// Digits from pos on (after any other characters when skip is set); empty when none.
std::string Digits(const std::string& s, size_t& pos, bool skip) {
    if (skip)
        while (pos < s.size() && !std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
    // pos is left behind the digits so that the next call goes on from there: on "3,2" the first
    // call gives "3", and a second one with skip gives "2".
    const size_t from = pos;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
    return s.substr(from, pos - from);
}

// The code names its constants by number, so it is of use only together with the table it was
// compiled with.
struct tcompiled {
    TCodeString code;
    TConstantTable constants{};
};

// 0 compiled, 1 refused, 2 a fault inside the compiler.
int Compile(const std::string& text, const tsetup& ds, tcompiled& k) {
    try {
        int32_t count = 0;
        TFormulaError error;
        // The compiler's own message and position are dropped here; the user is shown the refused
        // text and its line number instead.
        return CompileFormula(text, k.code, count, &ds, error, k.constants) ? 0 : 1;
    } catch (const std::exception&) {
        return 2;
    }
}

// Removes in one pass the cases for which the condition gives exactly 1, and with all also those
// on which it cannot be evaluated; evaluated from the last case to the first.
void DeleteCases(tsetup& ds, tcompiled& k, bool all) {
    EvaluateFormulaList(ds, k.code, k.constants);
    auto& cases = ds.cases->Items();
    // All verdicts are reached before the list changes, so a condition on the record number sees
    // the old numbering: the third case is 3 even when the first one goes.
    std::vector<uint8_t> gone(cases.size(), 0);
    {
        TCaseEvaluator evaluator(k.code, k.constants, ds);
        for (size_t i = cases.size(); i-- > 0;) {
            bool ok = true;
            const extended v = evaluator.Evaluate(*cases[i], int32_t(i + 1), ok);
            gone[i] = ok ? v == 1 : all;
        }
    }
    // Kept cases close up in their old order: with gone = 0, 1, 0, 1 case 2 moves to slot 1 and
    // the list is cut to 2. Moves only go to lower slots, so cases[i] is still in place when its
    // selection is read.
    size_t kept = 0, removed = 0;
    int32_t unselected = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (gone[i]) {
            ++removed;
            if (!cases[i]->selected()) ++unselected;
            continue;
        }
        if (kept != i) cases[kept] = std::move(cases[i]);
        ++kept;
    }
    cases.resize(kept);
    // When nothing was removed, the summaries stay valid and the data set is not marked as
    // changed.
    if (removed == 0) return;
    ds.deselectedcount -= unselected;
    InvalidateVariableSummaries(ds);
    ds.changed = true;
}

}  // namespace

tformulascript::tformulascript() = default;
tformulascript::~tformulascript() = default;

// Gives false so that a caller can report and leave in one statement; fault_ keeps the text that
// was shown.
bool tformulascript::Fail(const std::string& message) {
    fault_ = message;
    common::ShowMessageBox(message, "", common::mtWarning, common::mbOK);
    return false;
}

bool tformulascript::Check(tsetup& ds, const std::vector<std::string>& lines) {
    working_ = tvarlist::CreateCopy(*ds.variables);
    // The data set uses the working list while the check runs, so that later lines compile
    // against the variables earlier CREATEVAR lines define; nothing else of it changes.
    std::swap(ds.variables, working_);
    // Pass points formulavariable into the working copy, or at nothing, so the old pointer has to
    // come back together with the old list, also when an exception passes through.
    tvariabele* const filled = ds.formulavariable;
    bool ok = false;
    try {
        ok = Pass(ds, lines, false, false);
    } catch (...) {
        std::swap(ds.variables, working_);
        ds.formulavariable = filled;
        throw;
    }
    // After this second swap working_ holds the copy with the created variables, which is where
    // Apply looks for them.
    std::swap(ds.variables, working_);
    ds.formulavariable = filled;
    return ok;
}

bool tformulascript::Apply(tsetup& ds, const std::vector<std::string>& lines, bool allcases) {
    fault_.clear();
    // Lines can only add to the copy, so a higher count means that Check met CREATEVAR lines.
    if (working_ && working_->Count() > ds.variables->Count()) {
        try {
            // The layout is tried on the copy while the data set still has its own list; when it
            // throws, the data set is unchanged.
            LayoutCaseRecord(*working_);
        } catch (const range_error& e) {
            working_.reset();
            return Fail(e.what());
        }
        TakeOverVariables(ds, std::move(working_), true);
        ResetBlankCase(ds);
    }
    working_.reset();
    return Pass(ds, lines, true, allcases);
}

bool tformulascript::Pass(tsetup& ds, const std::vector<std::string>& lines, bool apply, bool allcases) {
    fault_.clear();
    // An empty list is no success, but a list of nothing but blank lines is.
    bool success = !lines.empty();
    for (size_t n = 0; n < lines.size(); ++n) {
        const int i = int(n) + 1;
        const std::string t = rtl::Trim(lines[n]);
        // Blank lines are skipped but counted, so the numbers in messages match the list as the
        // user sees it.
        if (t.empty()) continue;
        const std::string upper = Upper(t);
        // Tested before the search for "=", which a condition may contain. A target whose name
        // starts with "delete" therefore has to stand in brackets.
        if (StartsWith(upper, "DELETE")) {
            const bool all = StartsWith(upper, "DELETEALL");
            const std::string r = t.substr(all ? 9 : 6);
            tcompiled k;
            // The condition is wrapped so that it yields 1 or 0: "delete [age]>80" compiles as
            // "if( [age]>80 ;1 ; 0)".
            const int result = Compile("if(" + r + " ;1 ; 0)", ds, k);
            if (result == 2) return false;
            if (result == 1) return Fail(NotAFormula + r + LineText(i));
            ds.formulavariable = nullptr;
            if (apply) DeleteCases(ds, k, all);
            continue;
        }
        // The first "=" divides the line and later ones belong to the formula: "[x] =
        // if([a]=1;2;3)" gives the target "[x]" and the formula "if([a]=1;2;3)".
        const size_t equals = t.find('=');
        if (equals == std::string::npos) return Fail(NoEquals + rtl::IntToStr(i));
        std::string target = rtl::Trim(t.substr(0, equals));
        const std::string rhs = rtl::Trim(t.substr(equals + 1));
        const std::string rhsupper = Upper(rhs);
        if (!target.empty() && target[0] == '[') {
            if (target.find(']') == std::string::npos) return Fail(MissingBracket + rtl::IntToStr(i));
            target = rtl::Trim(target.substr(1, target.size() - 2));
        }
        if (rhsupper.find("CREATEVAR") != std::string::npos) {
            // Check has already defined the variable and Apply has taken it over; defining it
            // again would fail as a duplicate.
            if (apply) continue;
            const size_t open = rhs.find('(', rhsupper.find("CREATEVAR"));
            size_t pos = open == std::string::npos ? rhs.size() : open + 1;
            // The kind has to follow the parenthesis directly, while anything may stand before the
            // decimals: "CREATEVAR(3,2,'Body length')" is read as kind 3, 2 decimals and the
            // description "Body length".
            const std::string kind = Digits(rhs, pos, false);
            const std::string decimals = Digits(rhs, pos, true);
            const size_t quote = rhs.find('\'');
            const size_t close = quote == std::string::npos ? quote : rhs.find('\'', quote + 1);
            // The length test keeps stoi from throwing on an empty or overlong number.
            const int k = kind.empty() || kind.size() > 2 ? 0 : std::stoi(kind);
            if ((k != KindInteger && k != KindReal && k != KindLabels) || decimals.empty() || decimals.size() > 1 ||
                close == std::string::npos)
                return Fail(CreateVarWrong);
            if (target.empty()) return Fail("No name for the new variable" + LineText(i));
            if (FindVariableIndex(*ds.variables, target) >= 0)
                return Fail("Variable " + target + " already exists" + LineText(i));
            auto v = tvariabele::Create(target, int16_t(k));
            v->decimals = int16_t(std::stoi(decimals));
            v->description = rhs.substr(quote + 1, close - quote - 1);
            // From here on, later lines of the same check can use the variable.
            ds.variables->Add(std::move(v));
            continue;
        }
        const int index = FindVariableIndex(*ds.variables, target);
        // The record number has an index but no entry in the list, so it must be turned away
        // before the list is indexed.
        if (index < 0 || index == RecordNumberIndex) return Fail(Undefined + target + LineText(i));
        tvariabele& v = (*ds.variables)[index];
        if (!IsNumericKind(v.kind)) return Fail("Variable " + target + " cannot take a formula" + LineText(i));
        // Check restores this pointer afterwards; Apply leaves it at the last target.
        ds.formulavariable = &v;
        if (rhsupper.find("TRANSFORMDATE(") != std::string::npos) {
            const size_t from = rhs.find('['), to = rhs.find(']');
            const std::string name = from == std::string::npos || to == std::string::npos || to < from
                                         ? std::string()
                                         : rhs.substr(from + 1, to - from - 1);
            const int source = name.empty() ? -1 : FindVariableIndex(*ds.variables, name);
            if (source < 0 || source == RecordNumberIndex) return Fail(UndefinedText + name);
            // The numbers are looked for behind the bracket, so digits in the variable's name do
            // no harm: "TRANSFORMDATE([d1];3;-200)" gives format 3 and base day -200. The name
            // test above has already ruled out a missing "]".
            size_t pos = to + 1;
            const std::string format = Digits(rhs, pos, true);
            while (pos < rhs.size() && !std::isdigit(static_cast<unsigned char>(rhs[pos])) && rhs[pos] != '-') ++pos;
            const size_t start = pos;
            while (pos < rhs.size() && (std::isdigit(static_cast<unsigned char>(rhs[pos])) || rhs[pos] == '-')) ++pos;
            const std::string base = rhs.substr(start, pos - start);
            if (format.empty() || base.empty())
                return Fail("Formula for transforming a date is not correct" + LineText(i));
            int32_t day = 0;
            std::string error;
            if (!TextToInteger(base, day, error) || day == MissingInteger) return Fail(NotWhole);
            const int f = format[0] - '0';
            if (f > 7) return Fail("Formula for transforming a date is not correct" + LineText(i));
            if (apply) ConvertDateVariable(ds, (*ds.variables)[source], v, f, rtl::TDateTime(day));
            continue;
        }
        tcompiled k;
        const int result = Compile(rhs, ds, k);
        // A fault inside the compiler ends the pass without a message, and fault_ stays empty.
        if (result == 2) return false;
        if (result == 1) return Fail(NotAFormula + rhs + LineText(i));
        if (apply) voertransformatieuit(ds, v, k.code, k.constants, allcases);
    }
    return success;
}

bool ReadFormulaList(const std::string& path, std::vector<std::string>& lines, std::string& message) {
    std::vector<uint8_t> bytes;
    try {
        // At most 16 * 2^20 = 16777216 bytes are asked for. The result is built in out, so lines
        // keeps its contents when reading fails.
        bytes = stream::ReadWholeFile(path, size_t(16) << 20);
    } catch (const std::exception&) {
        message = common::CannotBeReadMessage(path);
        return false;
    }
    std::vector<std::string> out;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = char(bytes[i]);
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            // CR, LF and the pair CR LF each end one line; without this step the pair would add an
            // empty line.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Only text without a line end is added here, so a file that ends in a line break gives no
    // extra empty line.
    if (!line.empty()) out.push_back(line);
    lines = std::move(out);
    return true;
}

bool WriteFormulaList(const std::string& path, const std::vector<std::string>& lines, std::string& message) {
    std::string text;
    // The last line gets its line end too, so trailing empty lines survive being written and read
    // back.
    for (const std::string& l : lines) text += l + "\r\n";
    try {
        stream::SaveFileAtomic(path, text.data(), text.size());
    } catch (const std::exception&) {
        message = "The file " + path + " cannot be written";
        return false;
    }
    return true;
}

}  // namespace stats::formula
