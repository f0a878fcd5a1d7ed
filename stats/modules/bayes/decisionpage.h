// The two decision pages of the Bayes window as plain code. A paint factory's cans fall short by
// an unknown deficit theta; an exponential prior (two-sided on the second page), n observations
// with standard deviation s and their mean x give the posterior; a shortage costs -a theta^2
// million (an excess -a_l |theta| on the second page) and closing the factory a fixed amount. The
// expected loss as a function of x is a 201-point table recomputed only after a change of the
// priors, the data's spread or the costs. The second page also finds the sample means at which
// closing becomes cheaper and shows the classical two-sided test they define.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/numerics/distribution.h"

namespace stats {

// ------------------------------------------------------------------ one-sided ("Decide under uncertainty")
inline constexpr extended DecisionStep = 0.0015L;  // 0.3 in 200 steps
inline constexpr int DecisionPosteriorPoints = 301;

struct tdecisionmodel {
    tverdeling* expprior = nullptr;    // rate 1/m
    tverdeling* datanormaal = nullptr;  // mean x, SD s / sqrt(n)
    std::array<extended, DecisionPosteriorPoints> post{};

    // post[i] at theta_i = i x 0.0015 (i = 0 .. 300), a density on the grid, for the sample mean x.
    void PosteriorGrid(extended x);
    // Sum of -a theta_i^2 post[i] 0.0015.
    extended ExpectedLoss(extended a) const;
    // verwachtverlies[j] for x_j = j x 0.0015, j = 0 .. 200.
    void ExpectedLossTable(extended a, std::vector<extended>& verwachtverlies);
};

struct tdecisioninput {
    extended n = 6, xbar = 0.05L, s = 0.1L, m = 0.1L, a = 500;
    bool costs = false;  // "Show costs"
    int stap = -1;       // the slice of a run, -1 idle
    std::string xtext = "0.05";  // the x edit's text, in the cumulative curve's label
};

struct tdecisionpicture {
    bool drawn = false;
    extended xbar = 0;  // x after the page held it within -0.3 .. 0.3
    int left = 0, right = 0, axisy = 0, top = 0;  // upper panel
    extended pixelsperunit = 1;
    int xcolumn = 0;                      // the x marker
    bool lower = false;                   // the cost panel was drawn
    int lossaxis = 0, lossbottom = 0;     // its rows for 0 and -12 million
    int handlex = 0, handley = 0;         // the loss handle (quadratic on the second page)
    int linearx = 0, lineary = 0;         // the second page's linear handle
    int closurex = 0, closurey = 0;       // and its closure handle
    std::string expectedloss;             // Label25 / Label15
    extended cumulative = 0;              // C_200
    extended maximum = 0;                 // top of the density axis
    extended LossAt(int y) const { return -12.0L * (y - lossaxis) / (lossbottom - lossaxis); }
};

// tekenbeslis. herberekenen: recompute the table first (and clear the flag).
tdecisionpicture DrawDecisionPage(const tdecisioninput& in, tdecisionmodel& model, std::vector<extended>& verwachtverlies,
                                  bool& herberekenen, t_assen& assen, canvas::tbitmap& bitmap);

// ------------------------------------------------------------------ two-sided ("Two sided")
inline constexpr extended TwoSidedStep = 0.003L;  // 0.6 in 200 steps
inline constexpr int TwoSidedPosteriorPoints = 401;  // q = -100 .. 300

struct ttwosidedmodel {
    tverdeling* expprior = nullptr;   // right side, rate 1/m2
    tverdeling* expprior2 = nullptr;  // left side, rate 1/m1
    tverdeling* datanormaal = nullptr;
    extended wL = 0.5L, wR = 0.5L;
    std::array<extended, TwoSidedPosteriorPoints> post{};  // post[q + 100] at theta = (q - 100) 0.003

    void SetPrior(extended m1, extended m2);
    extended Prior(extended theta) const;
    extended Post(int q) const { return post[size_t(q + 100)]; }
    void PosteriorGrid(extended x);
    extended ExpectedLoss(extended aq, extended al) const;
    void ExpectedLossTable(extended aq, extended al, std::vector<extended>& verwachtverlies);
};

// The critical sample means and their tail probabilities; MissingReal where undefined.
struct tboundaries {
    extended grenslinks, grensrechts, alfalinks, alfarechts;
    bool closingcheaper = false;  // closing already beats continuing at x = 0
};
tboundaries CriticalBoundaries(const std::vector<extended>& verwachtverlies, extended C, extended se);
// The verdict line of the classical panel.
std::string Verdict(const tboundaries& b, extended xbar);

struct ttwosidedinput {
    extended n = 6, xbar = 0.05L, s = 0.1L, m1 = 0.1L, m2 = 0.08L, aq = 500, al = 50, C = 5;
    bool costs = false;
    std::string xtext = "0.05";
};

tdecisionpicture DrawTwoSidedPage(const ttwosidedinput& in, ttwosidedmodel& model, std::vector<extended>& verwachtverlies,
                                  bool& herberekenen, tboundaries& boundaries, t_assen& assen, canvas::tbitmap& bitmap);

// Where the classical panel's formula lines start and the colour of its boundary marks.
struct tclassicalstyle {
    int indent = 10;
    canvas::TColor boundary = canvas::clBlue;
};
// tekenklassiek: the hypotheses, both tail probabilities, the null distribution with the
// boundaries, their values and the verdict, on the panel's bitmap. The lines it wrote.
std::vector<std::string> DrawClassicalPanel(const tboundaries& b, extended xbar, extended se, t_assen& assen2,
                                            canvas::tbitmap& bitmap, const tclassicalstyle& style = {});

}  // namespace stats
