// The binomial lattice of a European call or put: the stock moves up or down by a fixed rate each
// period, a bond pays a fixed interest, and the option is valued backwards from its payoff at
// expiration through risk-neutral probabilities and replicating portfolios (shares plus bond).
// The lattice is a full binary tree or recombinant (neighbours share a child); it lays itself
// out for the visible part of the window only and draws the chosen values on a bitmap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// A lattice holds fewer nodes than this.
inline constexpr int32_t MaxOptionNodes = 20001;
inline constexpr const char* OptionTooManyBranches = "Too many branches";
inline constexpr const char* OptionEqualRates = "Good stock and bad stock must differ";

class toption;

struct tknot {
    extended stock = 0;
    extended stockPv = 0;
    extended option = 0;
    extended optionPv = 0;
    extended bondPv = 0;
    extended bond = 0;
    extended delta = 0;
    int32_t up = -1, down = -1;  // indexes of the children; -1 at the last layer
    int32_t parent = -1;
    int32_t x = 0, y = 0;
    extended q = 0;
    int32_t level = 0;
    int32_t bandTop = 0, bandBottom = 0;
    int32_t rightX = 0;

    bool IsLeaf() const { return up < 0; }
    // The switched-on views of the node, one under the other.
    void Draw(const toption& model, canvas::tcanvas& c) const;
};

class toption {
public:
    std::vector<tknot> nodes;
    std::vector<extended> discount;
    canvas::TColor colours[5] = {canvas::clBlack, canvas::clMaroon, canvas::clFuchsia, canvas::clRed, canvas::clBlue};
    int32_t layers = 3;
    bool showStock = true, showStockPv = false, showOption = false, showOptionPv = false, showPortfolio = false;
    int32_t top = 0, left = 0;
    int32_t viewWidth = 800, viewHeight = 600;
    canvas::tbitmap* bitmap = nullptr;
    bool ok = true;
    std::string message;
    int32_t halfText = 6;
    int32_t treeHeight = 0;
    int32_t textWidth = 0;
    int32_t nodeWidth = 0;
    int32_t gap = 0;
    bool isCall = true;
    bool recombinant = true;
    int32_t lines = 1;
    int32_t paintHeight = 0, paintWidth = 0;
    extended interest = 0;
    extended upRate = 0.2L;
    extended downRate = -0.1L;
    extended stockPrice = 100;
    extended strike = 100;
    int32_t firstLeaf = 0, lastNode = 0;
    int32_t penWidth = 2;

    explicit toption(canvas::tbitmap* b);

    // The nodes for layers and recombinant; too many keep the old ones with ok false.
    void BuildNodes();
    // Why the lattice cannot be valued (equal rates divide by zero); empty when it can.
    std::string ValuationProblem() const;
    void Valuate();
    void Layout(int scrollX, int scrollY);
    void Draw();
    // The price of the option: the root's value.
    extended Price() const { return nodes.empty() ? 0 : nodes[0].option; }
    // The nodes a lattice of n layers has; a number above MaxOptionNodes when it is too large.
    int64_t NodeCount(int32_t n) const;
    // The texts of one node's views, in the order of the check boxes.
    std::vector<std::pair<std::string, canvas::TColor>> ViewTexts(const tknot& k) const;
};

}  // namespace stats
