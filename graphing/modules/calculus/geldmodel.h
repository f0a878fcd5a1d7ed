// The financial-mathematics module's model (module 2011): the compounding periods ("terms") of
// the period page with their end-value formulas, the formulas of the interest page, the annuity
// schedule, the bond with its duration, and the life tables with their working columns, the
// three insurance factors, the life-insurance present values and the survival measures.
//
// All amounts, rates and table values are extended reals; years and ages are int32. Interest is
// always given as a percentage p (rate i = p/100).
//
// tgeldmodel is the module's one model object. The window owns it (and shares it with the
// formula table window of the period page); it holds
//   termijnen     the six terms "Year", "Quartal", "Month", "Week", "Day", "Select", in that
//                 order, coloured from GraphColourTable by position;
//   termijnjaren  the years over which every term is compounded (5 at start);
//   lx            survivors per sex (index 0 men, 1 women) and age 0 .. 117, a copy of the chosen
//                 life table (table 1 from construction on: LoadTable);
//   Dx Nx dx Tx   the working columns berekentafels fills from lx for a percentage.
// Everything that divides by a number of survivors gives 0 where that number is 0 (past the
// last survivor), as the factors do for ages outside the tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

inline constexpr int FinanceModuleCode = 2011;
inline constexpr int FinanceHelpContext = 1000;

// ---- terms

class ttermijn {
public:
    ttermijn(int32_t perioden, bool tonen, std::string naam);

    std::string naam;
    std::string uitkomst;  // the end value with three decimals; empty until a computation succeeds
    int32_t perioden;      // compounding periods per year
    bool tonen;            // the term's staircase is drawn in the period graph
    std::unique_ptr<tfunctie> formule;
    std::string formuletekst;  // the formula written on a line, as a spreadsheet user reads it
    canvas::TColor kleur = canvas::clBlack;

    // K · (1 + (1/n) · (p/100))^(n · t) from the capital text, the percentage text and the
    // years; the fraction 1/n and the factor n of the exponent are left out for n = 1. With
    // lefttoright off the number texts placed in the nodes are reversed. uitkomst keeps its
    // text when the formula cannot be evaluated.
    void maakformule(const std::string& rentetekst, const std::string& kapitaaltekst, canvas::TColor colour,
                     int32_t jaren, bool lefttoright);
};

// The six terms in their order; "Select" has selectperioden periods a year.
std::vector<std::unique_ptr<ttermijn>> MaakTermijnen(int32_t selectperioden = 2);
// The text of a cell of a table of the terms as it shows: the heads in row 0, below them a
// term a row with its name (col 0), its periods a year (col 1) and its end value (col 2); empty
// past the terms and the columns; with formulas, the formula in col 3.
std::string TermijnCell(const std::vector<std::unique_ptr<ttermijn>>& termijnen, int col, int row);

// ---- interest page

// The capital text with every letter p as the formula language's pi.
std::string PiText(const std::string& text);
// The growth factor 1 + p/100 in the shortest general form ("1.07" for 7).
std::string GroeifactorText(extended percentage);
// Y " = " K " * (" g ")" with a power node holding X: C = K * (g)^t. The capital's p is pi; with
// lefttoright off the capital and factor texts are reversed.
std::unique_ptr<tfunctie> GroeiFormule(const std::string& kapitaal, extended percentage, const std::string& X,
                                       const std::string& Y, bool lefttoright);
// "PV = " K " * " followed by the fraction 1 over the list (g, power node X): PV = K * 1/g^t.
std::unique_ptr<tfunctie> CwFormule(const std::string& kapitaal, extended percentage, const std::string& X,
                                    bool lefttoright);

// ---- annuity

struct tannuiteitjaar {
    extended rente = 0;          // interest of the year
    extended aflossing = 0;      // pay-off
    extended schuld = 0;         // remaining debt at the year's end
    extended somaflossing = 0;   // pay-offs so far
    extended contant = 0;        // present value of the year's payment
    extended somcontant = 0;     // present values of the payments so far
    extended contantschuld = 0;  // present value of the remaining debt
};
struct tannuiteit {
    extended annuiteit = 0;             // the yearly payment
    std::vector<tannuiteitjaar> jaren;  // index 0 is year 0 (debt K, present value of the debt K)
};
// The schedule of capital K at p % over n years (n >= 1; less gives year 0 alone).
tannuiteit Annuiteit(extended K, extended p, int32_t n);

// ---- bond

struct tobligatie {
    extended waarde = 0;               // price at the effective rate
    std::vector<extended> betalingen;  // index k = 1 .. n (index 0 unused, 0)
    std::vector<extended> contant;     // present values, same indices
    extended somcontant = 0;
    extended duration = 0;    // 0 when the present values sum to 0
    extended volatiliteit = 0;
};
// Face amount F, nominal and effective percentages, n years.
tobligatie Obligatie(extended F, extended nominaal, extended effectief, int32_t n);

// ---- life tables

inline constexpr int MaxLeeftijd = 117;
inline constexpr int Leeftijden = MaxLeeftijd + 1;
using tkolom = std::array<extended, Leeftijden>;
// Two tables, each for sex 1 (men) and 2 (women): survivors at ages 0 .. 117 out of 10,000,000.
const std::array<std::array<std::array<int32_t, Leeftijden>, 2>, 2>& Sterftetafels();
// The names the window offers them under.
inline constexpr const char* SterftetafelNamen[2] = {"Netherlands 70-74", "Netherlands 90-94"};

// The inputs of the life-insurance page: percentage, present-value year, contract year, and per
// item its amount and years.
struct tleveninvoer {
    extended levrente = 4;
    int32_t cwjaar = 40, contractjaar = 40;
    extended koopsom = 0;
    extended premie = 0;
    int32_t premievan = 40, premietot = 60;
    extended uitkering = 0;
    int32_t uitkeringjaar = 70;
    extended lijfrente = 0;
    int32_t lijfrentevan = 61, lijfrentetot = 110;
    extended overlijdensbedrag = 0;
    int32_t overlijdenvan = 40, overlijdentot = 65;
};
// The present values for one sex.
struct tlevenuitkomst {
    extended koopsom = 0, premie = 0, uitkering = 0, lijfrente = 0, overlijden = 0;
    extended totaal = 0;  // single + yearly premium - single payment - pension - death cover
};

class tgeldmodel {
public:
    tgeldmodel();  // the terms, termijnjaren 5, table 1 in lx, the columns at 4 %

    std::vector<std::unique_ptr<ttermijn>> termijnen;
    int32_t termijnjaren = 5;
    ttermijn& kiestermijn() { return *termijnen.back(); }  // "Select"

    int tafel = 0;  // the table lx holds: 0 or 1
    std::array<tkolom, 2> lx{}, Dx{}, Nx{}, dx{}, Tx{};

    // lx := table t (0 or 1; anything else counts as 0); the other columns are not touched.
    void LoadTable(int t);
    // Dx, Nx, dx and Tx from lx at q %.
    void berekentafels(extended q);

    // Sex s is 1 or 2; b the contract age; the years run from a to z inclusive.
    extended lijfrentefactor(int s, int32_t b, int32_t a, int32_t z) const;
    extended uitkeringfactor(int s, int32_t b, int32_t y) const;
    extended overlijdensfactor(int s, int32_t b, int32_t a, extended q, int32_t z) const;

    // The present values of the inputs for men (0) and women (1), on the columns as
    // berekentafels left them (the window computes them at the inputs' percentage first). False,
    // with the results untouched, when (1 + i)^T0 is not defined.
    bool berekenleven(const tleveninvoer& in, std::array<tlevenuitkomst, 2>& out) const;

    // Survival measures in percent for sex s at age x; m the chosen age.
    extended Overleving(int s, int32_t x) const;
    extended Sterfte(int s, int32_t x) const;
    extended Sterftekans(int s, int32_t x) const;
    extended OverlevingVanaf(int s, int32_t x, int32_t m) const;
    // Tx(m)/lx(m): the life expectancy at m.
    extended Levensverwachting(int s, int32_t m) const;

private:
    const tkolom& L(int s) const { return lx[s == 2 ? 1 : 0]; }
    // The years a .. z cut to the table for contract age b, and lx(b): false when nothing is due.
    bool Jaren(int s, int32_t b, int32_t& a, int32_t& z, extended& l) const;
};

// The part of a number text before the decimal separator, or the whole text without one.
std::string geheeldeel(const std::string& getal);

}  // namespace graphing
