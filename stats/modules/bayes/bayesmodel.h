// The two documents of the Bayes window that outlive it: the category table of the "Categories"
// page (Bayes' rule over a finite set of hypotheses, with priors and likelihoods kept as fractions
// so that "1/3" stays exact) and the model of the "Discrete" page (a prior and a likelihood over
// half-unit classes). Both are globals of the run: made on the window's first opening, found as
// they were left on the next.
//
// The category file ("bayes", little-endian):
//   int32 version (2 when written), int32 count, then per category: the name as a short-string
//   record (int32 m, 0 for the empty name, else length + 1; a length byte and the characters;
//   names are cut to 255 characters), the prior and the likelihood as fraction records
//   (tbreuk::SaveToStream).
// Reading refuses, with stream::read_error, a file that ends inside its fields or whose count
// cannot fit in the bytes left (a category takes at least MinCategoryRecordBytes); a version above
// BayesFileVersion throws newer_version_error. Nothing of a refused file is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/numerics/fractions.h"

namespace stats {

using rtl::extended;

inline constexpr int32_t BayesFileVersion = 2;
// The empty name (4 bytes) and two fraction records of empty texts (28 bytes each).
inline constexpr int64_t MinCategoryRecordBytes = 60;
// Far above any table a pupil types.
inline constexpr size_t LargestBayesFile = size_t(4) << 20;

class tbayescat {
public:
    tbreuk prior;
    tbreuk likelihood;
    tbreuk product;
    tbreuk posterior;

    tbayescat() = default;  // four empty fractions
    // Prior and likelihood; product and posterior empty.
    static tbayescat CreateFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
};

// One line of the table: the category's name and its fractions.
struct tbayesline {
    std::string text;
    tbayescat object;
};

class tbayescatlist {
public:
    std::vector<tbayesline> categorieen;
    bool geldig = false;  // the priors add up to 1 (within 1e-5)
    tbreuk priorsom;
    tbreuk productsom;

    // "Disease" 0.01 / 0.90 and "No disease" 0,99 / 0.09, computed.
    static std::unique_ptr<tbayescatlist> Create();
    // The layout above; read_error or newer_version_error, and then no list.
    static std::unique_ptr<tbayescatlist> LoadFromStream(stream::Stream& s);
    static std::unique_ptr<tbayescatlist> CreateFromFile(const std::string& path);
    void SaveToStream(stream::Stream& s) const;
    // Written whole beside the target and renamed over it (stream::io_error when it cannot be).
    void SaveToFile(const std::string& path) const;

    int Count() const { return int(categorieen.size()); }
    // A new empty category before `position`, or after it (appended after the last one).
    void InsertCategory(bool before, int position);
    // Takes the category at `position` out; false (and nothing changes) while only one is left.
    bool DeleteCategory(int position);
    // Sums, validity, products and posteriors, and every display text.
    void Calculate();
};

// The classes of the discrete page: k from -80 to 160 stands for k/2 .. (k + 1)/2.
inline constexpr int BayesFirstClass = -80, BayesLastClass = 160;
inline constexpr int BayesClassCount = BayesLastClass - BayesFirstClass + 1;

class tbayesclasses {
public:
    extended& operator[](int k) { return v_.at(size_t(k - BayesFirstClass)); }
    extended operator[](int k) const { return v_.at(size_t(k - BayesFirstClass)); }
    void Clear() { v_.fill(0); }

private:
    std::array<extended, BayesClassCount> v_{};
};

class tbayesdist {
public:
    tbayesclasses prior;          // density per unit: 2 x weight / sum of the weights
    tbayesclasses likelihood;     // relative weights
    tbayesclasses posterior;      // 2 x prior x likelihood / sum over all classes
    tbayesclasses cumprior;       // running sums, ending at 2
    tbayesclasses cumposterior;
    tbayesclasses eigenprior;     // the pupil's own shapes
    tbayesclasses eigenlikelihood;
    extended priormax = 0.0001L;  // top of the prior drawing until a shape is filled
    extended likmax = 0;
    extended eigenpriormax = 40;
    extended eigenlikmax = 40;
    extended priortotaal = 0;

    // Every array cleared, then the own shapes drawn from the program's generator: classes 0 to
    // 79 of the prior 10 + 0..14, every class of the likelihood 5 + 0..19.
    static std::unique_ptr<tbayesdist> Create();
};

// The globals of the run (null until the window first opens).
tbayescatlist* BayesCategories();
void SetBayesCategories(std::unique_ptr<tbayescatlist> list);
tbayesdist* BayesDistribution();
void SetBayesDistribution(std::unique_ptr<tbayesdist> model);
// Both back to null, as at program start (tests).
void ResetBayesModels();

}  // namespace stats
