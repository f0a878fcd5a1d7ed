/*
 * Keeps an ordered list of owned descriptors and finds in it the first name that a formula text
 * begins with. Reset fills the list from a fixed array of rows; user functions, single codes and
 * the row aggregates are then added and removed one by one. Lookups hand out plain pointers to the
 * descriptors, which stay good while other entries come and go, but not once their own entry is
 * removed or the table is reset. User functions match whole, although the search is by prefix,
 * because their names are bracketed both when stored and when searched.
 */
#include "stats/formula/formulatable.h"

#include <algorithm>

#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"

namespace stats::formula {

int32_t SampleSize = 1;
int32_t SampleVariableOffset = -1;

namespace {

// Windows-1252 case-blind equality of the first n characters.
bool SamePrefix(std::string_view a, std::string_view b, size_t n) {
    // The caller must see to it that n is within both lengths; nothing is checked here.
    for (size_t i = 0; i < n; ++i)
        if (rtl::AnsiUpperChar(uint8_t(a[i])) != rtl::AnsiUpperChar(uint8_t(b[i]))) return false;
    return true;
}

// Takes off spaces but not tabs; a text of nothing but spaces gives an empty string.
std::string TrimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return std::string();
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// "[" + text + rest, built by appending (a literal put before a temporary string trips GCC 12's
// -Wrestrict in the optimised build).
std::string Bracketed(std::string_view text, std::string_view rest) {
    std::string s(1, '[');
    s.append(text).append(rest);
    return s;
}

// Lookups try the rows in this order. "exponential" stands once before "exp" (unlisted), so
// that it is not read as "exp" followed by "onential", and once at its place in the menu.
const std::vector<TFunRow> BaseRows = {
    {"min", op::Min, -1, 0},
    {"max", op::Max, -1, 1},
    {"sin", op::Sin, 1, 1},
    {"cos", op::Cos, 1, 1},
    {"tan", op::Tan, 1, 1},
    {"cot", op::Cot, 1, 1},
    {"abs", op::Abs, 1, 1},
    {"exponential", op::Exponential, 1, -1},
    {"exp", op::Exp, 1, 0},
    {"ln", op::Ln, 1, 0},
    {"log", op::Log, 1, 1},
    {"sqrt", op::Sqrt, 1, 1},
    {"sqr", op::Sqr, 1, 1},
    {"sgn", op::Sgn, 1, 1},
    {"int", op::Int, 1, 1},
    {"\x88", op::E, 0, 5},
    {"\xFB", op::Sqrt, 1, 5},
    {"if", op::If, 3, 0},
    {"if", op::If, 3, -1},
    {"AND", op::And, 1, -1},
    {"NOT", op::Not, 1, 0},
    {"OR", op::Or, 1, -1},
    {"if\xAF", op::IfTwo, 2, 5},
    {"@mean", op::ColumnMean, 1, 2},
    {"@sum", op::ColumnSum, 1, 2},
    {"@count", op::ColumnCount, 1, 2},
    {"@var", op::ColumnVar, 1, 2},
    {"@squaresum", op::ColumnSquareSum, 1, 2},
    {"@sd", op::ColumnSD, 1, 2},
    {"@z", op::ColumnZ, 1, 2},
    {"@max", op::ColumnMax, 1, 2},
    {"@min", op::ColumnMin, 1, 2},
    {"and", op::And, 1, -1},
    {"not", op::Not, 1, 0},
    {"or", op::Or, 1, -1},
    {"Poisson", op::Poisson, 1, 3},
    {"Bernouilli", op::Bernouilli, 1, 3},
    {"Random", op::Random, 1, 3},
    {"Binomial", op::Binomial, 2, 3},
    {"Norm", op::Norm, 2, 3},
    {"exponential", op::Exponential, 1, 3},
    {"Uniform", op::Uniform, 1, 3},
    {"code", op::Code, -1, 5},
    {"perm", op::Perm, 2, 1},
    {"comb", op::Comb, 2, 1},
    {"fac", op::Factorial, 1, 1},
};

struct TSimulationName {
    const char* name;
    uint8_t code;
    int32_t args;
};

// One descriptor per name; "skewnesspart" and "curtosispart" take a range like the other
// "part" functions.
const TSimulationName SimulationNames[] = {
    {"countpart", op::CountPart, 3},   {"meanpart", op::MeanPart, 3},
    {"SDpart", op::SDPart, 3},         {"sumpart", op::SumPart, 3},
    {"medianpart", op::MedianPart, 3}, {"q1part", op::Q1Part, 3},
    {"q3part", op::Q3Part, 3},         {"skewnesspart", op::SkewnessPart, 3},
    {"curtosispart", op::CurtosisPart, 3},
    {"count", op::Count, 1},           {"Sum", op::Sum, 1},
    {"mean", op::Mean, 1},             {"SD", op::SD, 1},
    {"median", op::Median, 1},         {"q1", op::Q1, 1},
    {"q3", op::Q3, 1},                 {"uniquenumbers", op::UniqueNumbers, 1},
    {"skewness", op::Skewness, 1},     {"Kurtosis", op::Kurtosis, 1},
    {"curtosis", op::Kurtosis, 1},     {"nvar", op::NVar, 0},
    {"V", op::V, 0},
};

// The order in which the random-numbers window appends them (duplicates included).
const char* const SimulationOrder[] = {
    "countpart", "SDpart", "meanpart", "countpart", "sumpart", "sumpart", "meanpart", "SDpart",
    "medianpart", "q1part", "q3part", "Sum", "V", "mean", "SD", "nvar", "meanpart", "count",
    "count", "Sum", "mean", "median", "median", "q1", "q3", "uniquenumbers", "uniquenumbers", "SD",
    "nvar", "skewnesspart", "curtosispart", "skewnesspart", "skewness", "curtosispart", "countpart",
    "count", "Skewness", "skewness", "Kurtosis", "curtosis",
};

// Every code that SimulationNames uses must stand here too, or its entries would stay in the table
// after verwijdersimulaties.
const uint8_t SimulationCodes[] = {
    op::Count, op::CountPart, op::V, op::Sum, op::Mean, op::MeanPart, op::SD, op::SDPart, op::SumPart,
    op::NVar, op::UniqueNumbers, op::Q1, op::Q3, op::Median, op::MedianPart, op::Q1Part, op::Q3Part,
    op::Skewness, op::Kurtosis, op::SkewnessPart, op::CurtosisPart,
};

}  // namespace

// Must stay below BaseRows: objects of one source file are initialised from top to bottom, and the
// constructor already reads the rows.
TNameTable FormulaNameTable(BaseRows.data(), int(BaseRows.size()) - 1);

const std::vector<TFunRow>& BaseFunctionRows() { return BaseRows; }

void ResetFormulaNameTable() { FormulaNameTable.Reset(BaseRows.data(), int(BaseRows.size()) - 1); }

TNameTable::TNameTable(const TFunRow* rows, int highest) { Reset(rows, highest); }

// Drops everything added since the last build as well, user functions and row aggregates included,
// so no descriptor pointer may be kept across a call.
void TNameTable::Reset(const TFunRow* rows, int highest) {
    const tedition& edition = Edition();
    entries_.clear();
    for (int i = 0; i <= highest; ++i) {
        if (rows[i].code == op::Binomial && !edition.binomialfunction) continue;
        Append(rows[i]);
        // The entry at the back is the row just appended; only its name changes, so lookups by
        // code still find it.
        if (rows[i].code == op::Random) entries_.back()->Name = edition.randomfunctionname;
    }
}

// Copies the name into the descriptor, so the row's text need not outlive the call.
void TNameTable::Append(const TFunRow& row) {
    auto d = std::make_unique<TFunDesc>();
    d->Name = row.name;
    d->Code = row.code;
    d->ArgCount = row.args;
    d->MenuGroup = row.group;
    entries_.push_back(std::move(d));
}

bool TNameTable::Vind(std::string_view text, const TFunDesc*& found) const {
    found = nullptr;
    std::string copy(text);
    if (!copy.empty() && copy[0] == '[') {
        size_t close = copy.find(']');
        if (close != std::string::npos) {
            size_t b = 1;
            while (b < close && copy[b] == ' ') ++b;
            size_t e = close;
            while (e > b && copy[e - 1] == ' ') --e;
            // "[ ab ]+1" has close = 5, b = 2 and e = 4, which gives "[ab]+1"; with only blanks
            // inside, b and e meet at the bracket and "[]" is left.
            copy = Bracketed(copy.substr(b, e - b), copy.substr(close));
        } else {
            // Without a closing bracket the end of the name is unknown, so only the blanks at the
            // front go: "[  ab" becomes "[ab".
            size_t b = 1;
            while (b < copy.size() && copy[b] == ' ') ++b;
            copy = Bracketed(copy.substr(b), "");
        }
    }
    // A name that begins with another name must stand before it: were "sqr" ahead of "sqrt", the
    // text "sqrt(4)" would be taken as "sqr" followed by "t(4)".
    for (const auto& d : entries_) {
        const size_t n = d->Name.size();
        if (n <= copy.size() && SamePrefix(copy, d->Name, n)) {
            found = d.get();
            return true;
        }
    }
    return false;
}

// The closing bracket keeps a shorter name from matching a longer one: "[ab]" is no prefix of
// "[abc]".
bool TNameTable::FindFunctie(std::string_view name, const TFunDesc*& found) const {
    return Vind(Bracketed(TrimBlanks(name), "]"), found);
}

void TNameTable::VerwijderFunctie(std::string_view name) {
    const TFunDesc* d = nullptr;
    if (FindFunctie(name, d)) Freepointer(d);
}

// Later entries with the same code stay: "AND" and "and" share one code, so one call takes out
// just the first of them.
void TNameTable::verwijderdomein(uint8_t code) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [code](const auto& d) { return d->Code == code; });
    if (it != entries_.end()) entries_.erase(it);
}

// The entry moves to the end of the table, behind all others in the lookup order, even when its
// code was there before.
void TNameTable::Toevoegen(std::string_view name, uint8_t code) {
    verwijderdomein(code);
    std::string n(name);
    Append(TFunRow{n.c_str(), code, 0, 0});
}

// Takes over ownership of the descriptor, which must not be null; the reference returned holds
// until the entry is removed.
const TFunDesc& TNameTable::Insertpointer(std::unique_ptr<TFunDesc> descriptor) {
    if (descriptor->Code == op::UserFunction) descriptor->Name = Bracketed(TrimBlanks(descriptor->Name), "]");
    entries_.push_back(std::move(descriptor));
    return *entries_.back();
}

void TNameTable::Freepointer(const TFunDesc* descriptor) {
    // Compares addresses without reading through the pointer, so null simply finds nothing.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [descriptor](const auto& d) { return d.get() == descriptor; });
    if (it != entries_.end()) entries_.erase(it);
}

// Negative when a comes first. "sqrt" against "sqr" agrees over three characters and gives 3 - 4 =
// -1, so the longer name precedes its own prefix, as the prefix search needs.
int TNameTable::Compare(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int ca = rtl::AnsiUpperChar(uint8_t(a[i])), cb = rtl::AnsiUpperChar(uint8_t(b[i]));
        if (ca != cb) return ca - cb;
    }
    return int(b.size()) - int(a.size());
}

// The entry takes its spelling from SimulationOrder and its code and argument count from
// SimulationNames, matched without regard to case. A second call would append the whole set again.
void TNameTable::toevoegensimulaties() {
    for (const char* name : SimulationOrder) {
        for (const TSimulationName& s : SimulationNames) {
            if (rtl::SameText(name, s.name)) {
                Append(TFunRow{name, s.code, s.args, -1});
                break;
            }
        }
    }
}

void TNameTable::verwijdersimulaties() {
    for (uint8_t code : SimulationCodes) {
        // verwijderdomein takes out one entry at a time and reports nothing, so an unchanged size
        // is the sign that the code is gone. "count" is appended three times; the fourth round
        // finds none and ends the loop.
        for (;;) {
            const size_t before = entries_.size();
            verwijderdomein(code);
            if (entries_.size() == before) break;
        }
    }
    SampleVariableOffset = -1;
}

// An argument count of -1 falls under the default together with 1, so "min" shows as "min(  )".
std::string MenuCaption(const TFunDesc& d) {
    switch (d.ArgCount) {
        case 0: return d.Name;
        case 2: return d.Name + "(  ;  )";
        case 3: return d.Name + "(   ;   ;  )";
        default: return d.Name + "(  )";
    }
}

std::vector<TNameTable::TMenuEntry> TNameTable::MenuEntries() const {
    std::vector<TMenuEntry> list;
    for (const auto& d : entries_) {
        if (d->MenuGroup < 0) continue;
        std::string caption = MenuCaption(*d);
        // Captions are compared exactly, so "NOT(  )" and "not(  )" are both listed; of equal
        // captions the first gives the group and code.
        if (std::none_of(list.begin(), list.end(), [&](const TMenuEntry& e) { return e.caption == caption; }))
            list.push_back(TMenuEntry{std::move(caption), d->MenuGroup, d->Code});
    }
    return list;
}

}  // namespace stats::formula
