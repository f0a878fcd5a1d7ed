/*
 * Builds the fixed tables behind this edition's tile menu: the levels with their tiles, and the
 * pictures that go with them. A tile is tied to a profile switch by a pointer to a bool member of
 * tinstelobject, so the tables hold no switch state and can stay constant. Levels and pictures are
 * separate lists that share level and tile numbers, so renumbering has to be done in both.
 * ClassicMenuTables joins the two lists on its first call.
 */
#include "classic/shell/tilemenu/menutables.h"

#include "stats/app/settings.h"

namespace classic {

namespace {

using P = stats::tinstelobject;
using namespace stats;

// A tile without a switch is never offered.
constexpr bool P::*Never = nullptr;

// A row gives the tile's number within its level, its caption, its code, its switch and, for some
// main tiles, a list of further codes. A code such as 6000 is also the number of a level further
// down, and the codes listed with such a main tile are tiles of that level: Probability has code
// 6000, and 6002, 6003, 6011 and 6007 all stand in level 6000. Tile numbers may leave gaps.
std::vector<tmenuleveldef> Levels() {
    return {
        {MainLevel, "Main menu",
         {{1, "Data analysis", 1000, &P::selbol_statistiek},
          {2, "Probability ...", 6000, &P::selbol_kansrek, {6002, 6003, 6011, 6007}},
          {3, "Simulations ...", 5000, &P::selbol_simulaties, {5025, 2004, 5015, 5016, 5001, 5002, 5017, 5010}},
          {4, "Applied Simulations ...", 4000, &P::selbol_simulaties2, {5004, 5008, 5013, 5006, 5014, 5003}},
          {5, "Make data ...", 11000, &P::selbol_data_maken, {5005, 5020, 5011}},
          {6, "Data plot", 7000, &P::selbol_plot},
          {7, "Trees...", 10000, &P::selbol_bomen, {6001, 6005, 6006, 6009}},
          {8, "Distributions ...", 2000, &P::selbol_verdelingen, {2001, 2002, 2003, 2006, 2005, 2007}},
          {9, "Testing hypotheses ...", 3000, &P::selbol_hypothese, {3001, 3002, 3005, 3003}}}},
        {2000, "Distributions",
         {{1, "Binomial distribution", 2001, &P::selbol_binomiaal_verdeling},
          {2, "Normal distribution", 2002, &P::selbol_normaal_verdeling},
          {3, "Plots of distributions", 2003, &P::selbol_verdelingenshow},
          {6, "Hyper geometric distribution", 2005, &P::selbol_hyper_verdeling},
          {7, "Poisson distribution", 2006, &P::selbol_poisson_verdeling},
          {8, "Central Limit theorem", 2007, &P::selbol_centrale_limiet}}},
        {3000, "Testing hypotheses",
         {{1, "Alternative test", 3008, Never},
          {2, "Binomial test", 3001, &P::selbol_binomiaal_toets},
          {3, "z-test", 3002, &P::selbol_normaal_toets},
          {4, "Confidence intervals", 3003, &P::selbol_trouw},
          {5, "Sampling from two populations", 2010, Never},
          {6, "t-test", 3005, &P::selbol_ttoets},
          {7, "Poisson test", 3006, Never},
          {8, "Power of the binomial test", 3007, Never},
          {9, "ANOVA", 3009, Never}}},
        {4000, "Applied Simulations",
         {{1, "Reservations", 5004, &P::selbol_no_show},
          {2, "Roulette", 5008, &P::selbol_roulette},
          {3, "One armed bandit", 5009, Never},
          {4, "Squares game", 5007, Never},
          {5, "Randomized response", 5014, &P::selbol_rr},
          {6, "Smoking", 5003, &P::selbol_roken},
          {7, "Banks", 5013, &P::selbol_banken},
          {8, "Fast food shop", 5006, &P::selbol_snackbar},
          // The profile's screening switch decides, as every other tile's does.
          {9, "Screening", 5022, &P::selbol_screening}}},
        {5000, "Simulations",
         {{1, "Ball pool", 5025, &P::selbol_ballen},
          {2, "Sampling distribution", 2004, &P::selbol_samplingdist},
          {3, "Random numbers", 5015, &P::selbol_random},
          {4, "Sampling", 5016, &P::selbol_sampling},
          {5, "", 2010, Never},
          {6, "Coins", 5001, &P::selbol_munten},
          {7, "Dice", 5002, &P::selbol_dobbel},
          {8, "Random rain", 5017, &P::selbol_regen},
          {9, "Regression lines", 5010, &P::selbol_demoregressie}}},
        {6000, "Probability",
         {{1, "Galton board", 6002, &P::selbol_galton},
          {2, "Grid", 6003, &P::selbol_rooster},
          {3, "Markov processes", 6004, Never},
          {4, "Bayes", 6015, Never},
          {6, "Combinatorics", 6011, &P::selbol_slimtellen},
          {7, "Frequency-grid", 6007, &P::selbol_raster},
          {8, "What distribution is it?", 6019, Never}}},
        {10000, "Trees",
         {{1, "Regular tree", 6001, &P::selbol_kansboom},
          {2, "Free tree", 6005, &P::selbol_freediagram},
          {3, "Urn", 6006, &P::selbol_vaas},
          {6, "Table and tree", 6009, &P::selbol_tabelboom},
          {7, "Economic applications...", 13000, Never}}},
        {11000, "Make data",
         {{1, "Metronome", 5020, &P::selbol_metronoom},
          {2, "Reaction speed", 5005, &P::selbol_reactiesnelheid},
          {3, "Artificial intelligence", 5011, &P::selbol_leren},
          {6, "Memory", 5012, Never}}},
        {13000, "Economy",
         {{1, "Game theory", 6013, &P::selbol_games},
          {2, "Mixed Strategies", 5030, &P::selbol_mixed},
          {3, "Cournot duopoly", 5031, &P::selbol_cournot},
          {6, "Decision trees", 6012, &P::selbol_besliskunde},
          {7, "Call and put option", 6008, Never}}},
    };
}

// Appending merges nothing: a level added at the end here must not also be among the copied ones,
// or it would stand in the list twice.
std::vector<tmenulevelpictures> Pictures() {
    // Tabulon's pictures where the tiles agree; none for the survey.
    std::vector<tmenulevelpictures> pictures;
    // The entries are copied, so Tabulon's own table stays as it was. Level 15000 is passed over,
    // as Levels() has no such level.
    for (const tmenulevelpictures& lp : TabulonMenuTables().pictures)
        if (lp.level != 15000) pictures.push_back(lp);
    // The numbers follow the tiles of level 2000, gap included: there is no 4 or 5, and VHYPER
    // stands at 6 like the hypergeometric tile.
    pictures.push_back({2000, {{1, "VBINOM"}, {2, "VNORMAAL"}, {3, "VSHOW"}, {6, "VHYPER"}, {7, "VPOISSON"},
                               {8, "VCENTRAAL", Frames0to5}}});
    pictures.push_back({13000, {{1, "GAMES"}, {2, "MIXED"}, {3, "COURNOT"}, {6, "boomg"}, {7, "banken"}}});
    return pictures;
}

}  // namespace

// The static is built on the first call and shared afterwards. C++ guards that construction
// against concurrent first calls, and the reference stays good until static objects are destroyed
// at exit.
const tmenutables& ClassicMenuTables() {
    static const tmenutables tables{Levels(), Pictures()};
    return tables;
}

}  // namespace classic
