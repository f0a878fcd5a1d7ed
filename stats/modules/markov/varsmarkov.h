// The Markov and Leslie model of module 6004: a set of named square matrices, each a process on n
// states with its state names, start vector, comment lines and the layout of its transition
// graph (one node per state, one arrow per transition). The model multiplies matrices, steps
// vectors, computes the first 100 powers and the states over 1000 steps, prepares the cumulative
// tables the 100 random walkers draw from, makes the example matrices, and reads and writes the
// set as one ".mrk" document.
//
// The classes are those of the program's unit "varsmarkov", in a namespace of their own: the data
// model's stats::tmatrix and stats::tvector are other things.
//
// States are numbered 1 to n; every array indexed by state has n + 1 elements, element 0 staying
// zero or empty. cells(j, k) is the transition from state k to state j (row = to, column = from),
// so a Markov matrix has columns that sum to 1. A matrix does not record whether it is a Markov or
// a Leslie matrix: everything that depends on the kind follows from the values (isStochastic).
//
// ".mrk", little-endian, no padding: int32 version (2), int32 matrix count, the matrix records in
// tab order. Matrix: long string name, long string vectorName, int32 n, (n + 1)^2 reals of 10
// bytes row by row, n long strings (state names 1..n), n node records, the start vector (int32 n,
// n + 1 reals; the total is recomputed), the comments as a short-string list. Node: int32 index,
// uint8 dotSide (version 2 and later; version 1 reads 1), int32 halfWidth, halfHeight, loopAngle,
// loopSize, x, y, 32 reserved bytes, int32 L = n + 1, then L - 1 arrows of 23 bytes: int32 from,
// to, bulge, real value, uint8 flipped.
//
// The reader checks every count against the bytes left before it allocates, refuses a file larger
// than MaxMarkovFileBytes, a dimension below 1 or above MaxMarkovDimension, a start vector or
// arrow list of another size, a node stored for another state and arrow ends outside 1..n with
// stream::read_error, and a version above 2 with newer_version_error. Nothing of a refused file
// is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace stats::varsmarkov {

using rtl::extended;

inline constexpr int32_t markovFileVersion = 2;
inline constexpr int maxSteps = 1000;      // last step of the state sequence
inline constexpr int walkerDotSize = 10;   // diameter and spacing of walker dots
inline constexpr int walkerCount = 100;
inline constexpr int powerCount = 100;     // M^1 .. M^100
inline constexpr int32_t NotPlaced = 2147483647;  // a node's x before the layout placed it
// A set of thirty 30-state matrices takes under 1 MB; the cap keeps a damaged file from asking
// for matrices whose 100 powers would not fit in memory.
inline constexpr size_t MaxMarkovFileBytes = size_t(4) << 20;
// The most states a matrix may have, in a file and in the new-matrix dialog: the window computes
// 100 powers of the matrix when it shows it, which takes powerCount n^3 steps and as many cells.
inline constexpr int32_t MaxMarkovDimension = 100;

class tmatrix;

struct tcorner {
    int x = 0, y = 0;
    bool operator==(const tcorner&) const = default;
};

// One transition arrow, from fromState to toState. Its value mirrors cells(to, from); an arrow of
// value 0 is not drawn.
class tverbinding {
public:
    tverbinding() = default;
    tverbinding(int32_t from, int32_t to) : fromState(from), toState(to) {}

    int32_t fromState = 0, toState = 0;
    int32_t bulge = 50;   // half-axis of the arc across the line between the nodes
    extended value = 0;
    std::array<tcorner, 4> hitCorners{};  // set each time the arrow is drawn
    bool flipped = true;  // which side the arc bulges to
    bool highlighted = false;

    static tverbinding CreateFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
};

// A node of the transition graph, in pixels of the diagram.
class tpunt {
public:
    tpunt() = default;
    explicit tpunt(int32_t i) : index(i) {}

    int32_t index = 0;
    int32_t walkerCount = 0;  // walkers that start here; not stored
    int32_t halfWidth = 50, halfHeight = 35;
    int32_t loopAngle = 0;    // degrees: 0 right, 90 down, 180 left, 270 up
    int32_t loopSize = 0;
    int32_t x = NotPlaced, y = 0;
    std::array<uint8_t, 32> reserved{};  // kept as read, used nowhere
    uint8_t dotSide = 2;      // walker dots: 0 under, 1 above, 2 left, 3 right
    rtl::TRect nameRect{};    // the state name as last drawn
    std::vector<tverbinding> arrows;  // arrows[k]: the transition from state k to this one

    bool Placed() const { return x != NotPlaced; }
    // Strictly inside the ellipse, computed in reals.
    bool Contains(extended px, extended py) const;

    static tpunt CreateFromStream(stream::Stream& s, int32_t version, int32_t n);
    void SaveToStream(stream::Stream& s) const;
};

// A state vector: values 1..n, values[n + 1] the total (Summarize), values[0] zero.
class tvector {
public:
    tvector() : tvector(0) {}
    explicit tvector(int32_t n) : dimension(n), values(size_t(n) + 2, 0) {}
    // The start vector of a new example matrix, by its dimension.
    static tvector CreateStart(int32_t n);

    int32_t dimension;
    std::vector<extended> values;
    extended maximum = 0;
    extended total = 0;

    // Copies elements 1..n + 1.
    void CopyValues(const tvector& other);
    // v := M v, through a temporary.
    void ApplyMatrix(const tmatrix& m);
    void Summarize();

    static tvector CreateFromStream(stream::Stream& s, int32_t n);
    void SaveToStream(stream::Stream& s) const;
};

class tmatrix {
public:
    // All cells 0, names "A", "B", ..., unplaced nodes with one arrow per state, start vector of
    // zeros, empty name, vector name "V", one comment line "Comments".
    explicit tmatrix(int32_t n);
    static std::unique_ptr<tmatrix> Create(int32_t n) { return std::make_unique<tmatrix>(n); }
    // Cells and state names only, no nodes: a power of a matrix, which is never drawn.
    static std::unique_ptr<tmatrix> CreateValues(int32_t n);
    // The examples: "Markov4", "Leslie 4", ...
    static std::unique_ptr<tmatrix> CreateMarkov(int32_t n);
    static std::unique_ptr<tmatrix> CreateLeslie(int32_t n);
    std::unique_ptr<tmatrix> Clone() const { return std::make_unique<tmatrix>(*this); }

    int32_t dimension;
    std::string name;
    std::string vectorName = "V";
    std::vector<std::string> stateNames;
    std::vector<tpunt> nodes;
    std::vector<std::string> comments{"Comments"};
    tvector startVector;
    std::vector<extended> startCumulative;
    bool isStochastic = false;
    bool startValid = false;

    extended& cells(int j, int k) { return cells_[size_t(j) * stride() + size_t(k)]; }
    extended cells(int j, int k) const { return cells_[size_t(j) * stride() + size_t(k)]; }
    // cumulative(k, j): cells(0, k) + ... + cells(j, k), the running sum down column k.
    extended cumulative(int k, int j) const { return cumulative_[size_t(k) * stride() + size_t(j)]; }
    const extended* CumulativeColumn(int k) const { return &cumulative_[size_t(k) * stride()]; }

    // stateNames and cells from a matrix of the same dimension.
    void CopyValues(const tmatrix& other);
    // cells := cells x other.cells (this matrix on the left).
    void MultiplyBy(const tmatrix& other);
    // cumulative, isStochastic, startCumulative and startValid; after every change of a cell or
    // a start value. A column is stochastic only when its 80-bit running sum is exactly 1.
    void PrepareDraws();
    // Every arrow's value from its cell.
    void CopyArrowValues();

    static std::unique_ptr<tmatrix> CreateFromStream(stream::Stream& s, int32_t version);
    void SaveToStream(stream::Stream& s) const;

private:
    size_t stride() const { return size_t(dimension) + 1; }
    std::vector<extended> cells_;
    std::vector<extended> cumulative_;
};

// The default name of a state: "A" to "Z" and "[" (the characters 65 to 91), then the numbers
// "28", "29", ... so that larger matrices never run out of names.
std::string DefaultStateName(int state);

// The smallest state j (1..n) with cum[j] >= u, u uniform in [0, 1) from the program's
// generator; n when none reaches u (walkers only draw from tables that end at 1).
int PickRandomState(const extended* cum, int n);

// The matrix set; it owns its matrices until the window takes them over.
class tmatricen {
public:
    std::string source;
    std::vector<std::unique_ptr<tmatrix>> items;

    int Count() const { return int(items.size()); }

    // The set; newer_version_error above version 2, stream::read_error when short or damaged.
    static std::unique_ptr<tmatricen> ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    // The set of a path or an http(s) address; null after the user was told why it cannot be
    // read ("... cannot be read", or the newer version's warning). An empty source gives an
    // empty set.
    static std::unique_ptr<tmatricen> CreateFromSource(const std::string& source);
    // Through a temporary file and a rename; stream::io_error when that fails (the old file then
    // stays as it was).
    void SaveToFile(const std::string& path) const;
};

// A set of matrices owned elsewhere (the window's tabs), in the set's layout.
void WriteMatrices(stream::Stream& s, const std::vector<std::unique_ptr<tmatrix>>& items);
void SaveMatricesToFile(const std::string& path, const std::vector<std::unique_ptr<tmatrix>>& items);

// The 100 random walkers: start and current state of each.
struct twalkers {
    std::array<int32_t, walkerCount> start{};
    std::array<int32_t, walkerCount> state{};

    // New start states from the start vector when it is valid (every node's walkerCount
    // recounted); nothing otherwise.
    void Place(tmatrix& m);
    // Every walker back to its start state.
    void Restart() { state = start; }
    // One transition each, walkers 0..99 in turn, when the matrix is stochastic and its start
    // valid; otherwise they stay.
    void Move(const tmatrix& m);
    int CountIn(int s) const;
};

// What the window computes from the current matrix when it is shown: the powers M^1..M^100, the
// states S0..S1000, and the largest state value and the start total.
struct tmarkovrun {
    std::vector<std::unique_ptr<tmatrix>> powers;  // powers[i] = M^(i + 1)
    std::vector<tvector> states;                   // states[t] = S(t)
    extended runningMaximum = 0;
    extended startTotal = 0;

    void creeermachten(int count, int32_t n);
    void berekenmachten(const tmatrix& m);
    void creeertoestanden(int32_t n);
    // Summarizes the start vector, sets runningMaximum and startTotal, computes S0..S1000.
    void berekentoestanden(tmatrix& m);
};

}  // namespace stats::varsmarkov
