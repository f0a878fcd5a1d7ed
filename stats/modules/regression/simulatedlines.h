// The simulation page's model: observations around the line Y = b0 + b1 X + e, e ~ N(0, sigma),
// at x positions the user places; each step draws one sample and fits its least-squares line.
// The lines of a run become a data set of seven variables (one case a line) for the program's
// charts and data table.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"
#include "stats/math/blocklist.h"
#include "stats/math/narrowreals.h"
#include "stats/math/packedreal.h"

namespace stats {

// One simulated line; a new one is all zeros. The y values drawn for it are the run's, kept for
// the newest line only.
struct tlijn {
    tpackedreal b0, b1, r, s, sb0, sb1;
};

// A fitted line's standard errors are its s times figures of the x positions alone:
// sb0 = s * sb0factor, sb1 = s / sb1factor (of the first `count` positions).
struct tlinefactors {
    extended sb0factor = 0, sb1factor = 0;
};
tlinefactors LineFactors(const std::vector<extended>& x, size_t count);

// The lines of a run, by blocks: b0, b1, r and s of every line (35 bytes), and the factors of its
// standard errors once for every stretch of lines fitted over the same x positions. A line whose
// sb0 and sb1 are not what its s and its stretch's factors give (or 0 for an s of 0) keeps them
// apart, so every line reads back as it was stored, bit for bit. Read, a line is a tlijn value;
// a line of a list that may change is written through the slot its index gives.
class tlijnen {
public:
    tlijnen() = default;
    explicit tlijnen(size_t count);  // `count` lines of zeros

    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    tlijn operator[](size_t i) const;
    tlijn back() const { return (*this)[size() - 1]; }
    // b0 and b1 of line i alone, for the pictures of every line.
    extended B0(size_t i) const { return lines_.Get(i, 0); }
    extended B1(size_t i) const { return lines_.Get(i, 1); }

    // A line fitted over positions with these factors; without, over those of the last line.
    void push_back(const tlijn& line, const tlinefactors& factors);
    void push_back(const tlijn& line);
    void pop_back();
    void clear();
    void Set(size_t i, const tlijn& line);

    // One value of a stored line, read and written in place.
    class tfield {
    public:
        tfield(tlijnen& list, size_t i, tpackedreal tlijn::* member) : list_(list), i_(i), member_(member) {}
        operator extended() const { return std::as_const(list_)[i_].*member_; }
        tfield& operator=(extended v);
        tfield& operator=(const tfield& o) { return *this = extended(o); }

    private:
        tlijnen& list_;
        size_t i_;
        tpackedreal tlijn::* member_;
    };
    class tslot {
    public:
        tslot(tlijnen& list, size_t i)
            : b0(list, i, &tlijn::b0),
              b1(list, i, &tlijn::b1),
              r(list, i, &tlijn::r),
              s(list, i, &tlijn::s),
              sb0(list, i, &tlijn::sb0),
              sb1(list, i, &tlijn::sb1),
              list_(list),
              i_(i) {}
        operator tlijn() const { return std::as_const(list_)[i_]; }
        tslot& operator=(const tlijn& line) {
            list_.Set(i_, line);
            return *this;
        }
        tfield b0, b1, r, s, sb0, sb1;

    private:
        tlijnen& list_;
        size_t i_;
    };
    tslot operator[](size_t i) { return tslot(*this, i); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = tlijn;
        using difference_type = std::ptrdiff_t;
        using pointer = const tlijn*;
        using reference = tlijn;
        const_iterator(const tlijnen* list, size_t i) : list_(list), i_(i) {}
        tlijn operator*() const { return (*list_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(list_, i_++); }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const tlijnen* list_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct tstretch {
        size_t first = 0;
        tlinefactors factors;
    };
    struct tapart {
        size_t line = 0;
        tpackedreal sb0, sb1;
    };
    tnarrowrows<4> lines_;             // b0, b1, r, s
    std::vector<tstretch> stretches_;  // by first line
    std::vector<tapart> apart_;        // by line
    const tlinefactors& FactorsOf(size_t i) const;
    // Keeps the standard errors of line i apart when its stretch does not give them.
    void KeepApart(size_t i, const tlijn& line);
};

// The least squares of the y values over the x positions. Fewer than two positions, or no spread
// in x or in y, keep the zeros; two positions leave s, sb0 and sb1 at 0.
void FitSimulatedLine(tlijn& line, const std::vector<extended>& x, const std::vector<extended>& y);

class tregressionsimulation {
public:
    extended beta0 = 0.6L, beta1 = 0.6L, sigma = 0.2L;
    std::vector<extended> xwaarden;
    tlijnen lijnen;
    std::vector<extended> ywaarden;  // the newest line's y values, one per x position

    // The page's scale: x from -2.5 to 3.5; y centred on 0.5 with a unit as long as on x
    // (ratio: the screen's horizontal over vertical pixels per inch).
    extended xmin = -2.5L, xmax = 3.5L, xs = 1, ymin = -1, ymax = 1, ys = -1;
    int W = 1, H = 1;

    tregressionsimulation();
    void ResetPositions();  // -2, -1, 0, 1, 2, 3
    void SetScale(int width, int height, extended ratio = 1);
    int Px(extended x) const;
    int Py(extended y) const;
    extended XOfPixel(int px) const { return px / xs + xmin; }

    // One step: a new line with one draw per x position, fitted.
    tlijn Step();
    void Clear() {
        lijnen.clear();
        ywaarden.clear();
    }

    // The first x position whose pixel column lies within 5 pixels of X, or -1.
    int zoekpunt2(int X) const;
};

// The lines' table grows in steps of 300 rows once fewer than 10 rows stay free (200 at first).
int LinesGridRows(int lines);
// A cell's text of the lines' table; row 0 is the header.
std::string LinesCellText(const tlijnen& lines, int column, int row);
extern const char* const LinesHeaders[8];
extern const char* const LinesHeaderSuffixes[8];

inline constexpr int LeastLinesForDataSet = 10;
inline constexpr int LinesDataSetClasses = 25;
// The lines as a data set: "b0" "b1" "sb0" "sb1" "r" "r^2" "s", real, 25 classes each, one case
// a line in order.
std::unique_ptr<tsetup> BuildLinesDataSet(const tlijnen& lines);
// Tabulon Classic's: "b" (the constant) and "a" (the slope), real, 15 classes each.
inline constexpr int ConstantSlopeDataSetClasses = 15;
std::unique_ptr<tsetup> BuildConstantSlopeDataSet(const tlijnen& lines);

}  // namespace stats
