// The grouping of a variable: how its values fall into classes for frequency tables, charts and
// group statistics. A label variable is grouped by its value labels, an answer-set variable by its
// answer options, a numeric variable by classes of equal width (the fixed division) or by freely
// chosen bounds (the free division). The grouping derives the ascending class bounds and the
// class titles from these definitions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/variable.h"

namespace stats {

// A bound array holds at most 1001 bounds (1000 classes); a file at most 100 free bound texts.
inline constexpr int MaxClassBounds = 1001;
inline constexpr int MaxStoredBounds = 100;

// Classes of equal width: class i spans [start + i*width, start + (i+1)*width).
class tfixedIndeling {
public:
    int16_t count = 12;
    extended start = MissingReal;
    extended width = MissingReal;

    // Computes start and width when either is missing; true when the variable had values.
    bool EnsureBounds(const tvariabele& variable);
    // A rounded start and width for the variable's observed range, then no empty top classes.
    void ComputeBounds(const tvariabele& variable);
    // count + 1 bounds start + i*width.
    void MakeBounds(std::vector<extended>& bounds) const;
    void MakeTitles(std::vector<std::string>& titles, int decimals) const;
    // Every bound with the decimals and a blank; the last one less a unit of the last decimal
    // when the class width exceeds 10^decimals.
    std::string BoundsText(int decimals) const;
};

// Freely chosen bounds: the bound texts in the order the user gave them; class i spans
// [bound i, bound i+1). A text may carry its parsed value, which the division owns.
class tfreeindeling {
public:
    tfreeindeling() = default;
    tfreeindeling(const tfreeindeling& other);
    tfreeindeling& operator=(const tfreeindeling& other);
    tfreeindeling(tfreeindeling&&) noexcept = default;
    tfreeindeling& operator=(tfreeindeling&&) noexcept = default;

    int Count() const { return int(items_.size()); }
    const std::string& Strings(int index) const;
    void SetString(int index, const std::string& text);
    // The boxed value of the text, null when it has none.
    trealobject* Objects(int index) const;
    void SetObject(int index, std::unique_ptr<trealobject> object);
    void Add(const std::string& text, std::unique_ptr<trealobject> object = nullptr);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear() { items_.clear(); }

    // Count and texts as short-string records; storeold as old bound texts.
    void store(stream::Stream& s) const;
    void storeold(stream::Stream& s) const;
    // A count below 0 or above 100 reads as no texts.
    void ReadFromStream(stream::Stream& s, int version);

    // Every bound text followed by one blank.
    std::string geefall_tekst() const;
    // Every text gets a boxed real holding its value read as a number.
    void maakobjects();
    void maaktitels(std::vector<std::string>& titles, int decimals);
    // Trims the texts, drops the empty ones, and gives one bound per text in list order.
    void maakgrensmat(std::vector<extended>& bounds);
    // More than one bound text.
    bool gevuld() const { return items_.size() > 1; }

private:
    struct item {
        std::string text;
        std::unique_ptr<trealobject> object;
    };
    std::vector<item> items_;
};

class tindeling {
public:
    tindeling() = default;
    // A deep copy; an empty free division makes the copy use the fixed one.
    tindeling(const tindeling& other);
    tindeling& operator=(const tindeling&) = delete;

    static std::unique_ptr<tindeling> Create() { return std::make_unique<tindeling>(); }
    static std::unique_ptr<tindeling> CreateCopy(const tindeling& other) { return std::make_unique<tindeling>(other); }
    // The grouping block of a data-set stream: no bounds, no titles, no variable.
    static std::unique_ptr<tindeling> CreateFromStream(stream::Stream& s, int version);
    void WriteToStream(stream::Stream& s) const;
    void WriteToStreamOld(stream::Stream& s) const;

    // All class bounds or labels in one line, by the variable's kind.
    std::string ClassesText() const;
    extended GetMinimum() const { return minimum; }
    extended GetMaximum() const { return maximum; }
    // The widest class title measured by textwidth, at least that of "WWWWW".
    int MaxTitleWidth(const std::function<int(const std::string&)>& textwidth) const;
    // The variable's name and a blank before every title (integer and real variables).
    void PrefixTitles();
    // Classes by kind: answer options, labels, fixed count or free texts less one.
    int CountClasses() const;

    tvariabele* variable = nullptr;  // the variable divided (not owned); set before preparing
    tfixedIndeling fixed;
    tfreeindeling free;
    tlabellist labels;
    tmultipuntlist options;
    std::vector<extended> bounds;  // built by RebuildGrouping
    int32_t boundcount = 0;
    int32_t classcount = 0;
    uint8_t division = 0;  // 0 fixed, 1 free, anything else neither
    std::vector<std::string> titles;
    extended minimum = 0;
    extended maximum = 0;
};

// Makes the class titles; false only for an answer-set variable without options.
bool PrepareGrouping(tindeling& grouping);
// Rebuilds bounds, boundcount, classcount, minimum and maximum.
void RebuildGrouping(tindeling& grouping);
// Whether classes can be made; may switch the grouping to the fixed division.
bool HasClasses(tindeling& grouping);
// One bound per label (its value) or per option (its code's character code), then 2147483647.
void LabelBounds(const tlabellist& labels, std::vector<extended>& bounds);
void OptionBounds(const tmultipuntlist& options, std::vector<extended>& bounds);
// "Divided with variable " and the name, or "Divided" without a variable.
std::string GroupingDescription(const tindeling& grouping);
// Value, blank, text and two blanks per label; code, blank, text and two blanks per option.
std::string LabelsText(const tlabellist& labels);
std::string OptionsText(const tmultipuntlist& options);

}  // namespace stats
