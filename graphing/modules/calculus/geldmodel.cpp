/*
 * Computes the amounts, formulas and life-table figures of the financial module. The formula
 * builders compose node trees, and Annuiteit and Obligatie are free functions that return whole
 * schedules without stored state. tgeldmodel works in stages: LoadTable fills lx, berekentafels
 * derives the working columns from it, and the factor and survival methods only read those
 * columns. After a change of table or percentage berekentafels has to run again before the factors
 * are used, because berekenleven does not do so itself.
 */
#include "graphing/modules/calculus/geldmodel.h"

#include <algorithm>

#include "graphing/formula/editnode.h"
#include "graphing/formula/evaluate.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/numberformat.h"

namespace graphing {

namespace {

std::string Mirrored(const std::string& text, bool lefttoright) {
    if (lefttoright) return text;
    std::string r;
    ReverseText(text, r);
    return r;
}

// The formula language's pi character.
constexpr char PiChar = char(30);

}  // namespace

// ---- terms

ttermijn::ttermijn(int32_t perioden_, bool tonen_, std::string naam_)
    : naam(std::move(naam_)), perioden(perioden_), tonen(tonen_) {}

// Builds the same formula twice: as a node tree, which is evaluated for uitkomst, and as plain
// text for formuletekst. For capital 1000, 6 %, 4 periods and 5 years the text is "1000 * (1 + 1/4
// * 6/100)^(4 * 5)"; with 1 period it is "1000 * (1 + 6/100)^5". The order of the CreateChildNode
// calls is the reading order of the formula.
void ttermijn::maakformule(const std::string& rentetekst, const std::string& kapitaaltekst, canvas::TColor colour,
                           int32_t jaren, bool lefttoright) {
    formule = CreateFunctieFromText(kapitaaltekst, nullptr);
    kleur = colour;
    const std::string n = Mirrored(rtl::IntToStr(perioden), lefttoright);
    teditnode* haakjes = CreateChildNode(EditBrackets, formule->edittree.get(), "haakjes");
    CreateChildNode(EditText, haakjes, "1 +");
    if (perioden != 1) {
        teditnode* breuk = CreateChildNode(EditFraction, haakjes, "breuk");
        CreateChildNode(EditText, breuk, "1");
        CreateChildNode(EditText, breuk, n);
        // A lone point reads as multiplication.
        CreateChildNode(EditText, haakjes, " .");
    }
    teditnode* breuk2 = CreateChildNode(EditFraction, haakjes, "breuk2");
    CreateChildNode(EditText, breuk2, Mirrored(rentetekst, lefttoright));
    CreateChildNode(EditText, breuk2, "100");
    const std::string exponent =
        perioden == 1 ? rtl::IntToStr(jaren) : rtl::IntToStr(perioden) + " * " + rtl::IntToStr(jaren);
    // The power hangs under the root beside the brackets, not inside them, so it raises the whole
    // bracketed sum.
    teditnode* macht = CreateChildNode(EditPower, formule->edittree.get(), "macht");
    CreateChildNode(EditText, macht, Mirrored(exponent, lefttoright));
    extended value = 0;
    // The line text is made from the unreversed inputs, whatever lefttoright says.
    formuletekst = kapitaaltekst + " * (1 + " + (perioden != 1 ? "1/" + rtl::IntToStr(perioden) + " * " : std::string()) +
                   rentetekst + "/100)^" + (perioden == 1 ? exponent : "(" + exponent + ")");
    if (EvaluateConstantFunctie(*formule, value)) uitkomst = rtl::Format("%.*f", {3, value});
}

std::vector<std::unique_ptr<ttermijn>> MaakTermijnen(int32_t selectperioden) {
    std::vector<std::unique_ptr<ttermijn>> t;
    t.push_back(std::make_unique<ttermijn>(1, true, "Year"));
    t.push_back(std::make_unique<ttermijn>(4, true, "Quartal"));
    t.push_back(std::make_unique<ttermijn>(12, false, "Month"));
    t.push_back(std::make_unique<ttermijn>(52, false, "Week"));
    t.push_back(std::make_unique<ttermijn>(365, false, "Day"));
    // This term has to stay last, because kiestermijn returns the back of the vector.
    t.push_back(std::make_unique<ttermijn>(selectperioden, false, "Select"));
    for (size_t i = 0; i < t.size(); ++i) t[i]->kleur = GraphColourTable[i];
    return t;
}

std::string TermijnCell(const std::vector<std::unique_ptr<ttermijn>>& termijnen, int col, int row) {
    static const char* const heads[] = {"Period", "Number of Periodes", "Result", "Formula"};
    if (col < 0 || col > 3 || row < 0) return {};
    if (row == 0) return heads[col];
    // Row 1 is term 0, since row 0 holds the heads; negative rows are already gone, so the
    // conversion to size_t cannot wrap.
    if (size_t(row - 1) >= termijnen.size()) return {};
    const ttermijn& t = *termijnen[size_t(row - 1)];
    return col == 0 ? t.naam : col == 1 ? std::to_string(t.perioden) : col == 2 ? t.uitkomst : t.formuletekst;
}

// ---- interest page

std::string PiText(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), 'p', PiChar);
    return t;
}

std::string GroeifactorText(extended percentage) { return rtl::FloatToStr(percentage / 100 + 1); }

std::unique_ptr<tfunctie> GroeiFormule(const std::string& kapitaal, extended percentage, const std::string& X,
                                       const std::string& Y, bool lefttoright) {
    const std::string K = Mirrored(PiText(kapitaal), lefttoright);
    const std::string g = Mirrored(GroeifactorText(percentage), lefttoright);
    auto f = CreateFunctieFromText(Y + " = " + K + " * (" + g + ")", nullptr);
    CreateChildNode(EditText, CreateChildNode(EditPower, f->edittree.get(), "macht"), X);
    return f;
}

std::unique_ptr<tfunctie> CwFormule(const std::string& kapitaal, extended percentage, const std::string& X,
                                    bool lefttoright) {
    const std::string K = Mirrored(PiText(kapitaal), lefttoright);
    const std::string g = Mirrored(GroeifactorText(percentage), lefttoright);
    auto f = CreateFunctieFromText("PV = " + K + " * ", nullptr);
    teditnode* breuk = CreateChildNode(EditFraction, f->edittree.get(), "breuk");
    CreateChildNode(EditText, breuk, "1");
    // A fraction takes one node above and one below the line; the list lets the lower one hold
    // both the factor and its power.
    teditnode* lijst = CreateChildNode(EditList, breuk, "lijst");
    CreateChildNode(EditText, lijst, g);
    CreateChildNode(EditText, CreateChildNode(EditPower, lijst, "macht"), X);
    return f;
}

// ---- annuity

tannuiteit Annuiteit(extended K, extended p, int32_t n) {
    // The yearly payment comes from the closed form K * i / (1 - 1/(1 + i)^n), after which the
    // loop splits it year by year. For K = 1000, p = 10 and n = 2 it is 576.19: year 1 has 100
    // interest and 476.19 pay-off, leaving 523.81; year 2 has 52.38 interest and pays off the
    // rest, so the debt ends at 0 apart from rounding.
    tannuiteit a;
    const extended i = p / 100;
    tannuiteitjaar start;
    start.schuld = K;
    start.contantschuld = K;
    a.jaren.push_back(start);
    // Leaving here also keeps the divisions by n below away from zero.
    if (n < 1) return a;
    bool ok = true;
    if (i != 0) {
        const extended macht = PowerChecked(ok, 1 + i, extended(n));
        // A power beyond the reals (thousands of percent over many years) makes 1/(1 + i)^n 0;
        // a rate too small to move 1 + i counts as 0 %.
        if (!ok && i > 0) a.annuiteit = K * i;
        else if (ok && macht == 1) a.annuiteit = K / n;
        else a.annuiteit = ok ? K * i / (1 - 1 / macht) : 0;
    } else {
        a.annuiteit = K / n;
    }
    extended factor = 1;
    for (int32_t e = 1; e <= n; ++e) {
        // This reference is valid only until the push_back at the end of the pass, which may move
        // the vector's elements; it is taken anew each time.
        const tannuiteitjaar& vorig = a.jaren.back();
        tannuiteitjaar j;
        // After this line factor is (1 + i)^e, the divisor that brings an amount of year e back to
        // year 0.
        factor *= 1 + i;
        j.rente = vorig.schuld * i;
        j.aflossing = a.annuiteit - j.rente;
        j.schuld = vorig.schuld - j.aflossing;
        j.somaflossing = vorig.somaflossing + j.aflossing;
        j.contant = a.annuiteit / factor;
        j.somcontant = vorig.somcontant + j.contant;
        j.contantschuld = j.schuld / factor;
        a.jaren.push_back(j);
    }
    return a;
}

// ---- bond

tobligatie Obligatie(extended F, extended nominaal, extended effectief, int32_t n) {
    // The price comes from a closed form, while the loop builds the separate payments and their
    // present values. For F = 1000, both rates 5 % and n = 2 the payments are 50 and 1050, worth
    // 47.62 and 952.38 now; the price is 1000, the duration (47.62 + 2 * 952.38) / 1000 = 1.952
    // and the volatility 1.952 / 1.05 = 1.859.
    tobligatie b;
    const extended c = nominaal / 100, r = effectief / 100;
    bool ok = true;
    if (r != 0) {
        const extended macht = PowerChecked(ok, 1 + r, extended(n));
        // As the annuity's: 1/(1 + r)^n below the reals is 0, a rate that leaves 1 + r as 1 is 0 %.
        if (!ok && r > 0) b.waarde = c * F / r;
        else if (ok && macht == 1) b.waarde = (c * n + 1) * F;
        else b.waarde = ok ? F / macht + (1 - 1 / macht) * c * F / r : 0;
    } else {
        b.waarde = (c * n + 1) * F;
    }
    // A negative n counts as 0 here, so both vectors have at least their unused index 0.
    const int32_t jaren = std::max(n, 0);
    b.betalingen.assign(size_t(jaren) + 1, 0);
    b.contant.assign(size_t(jaren) + 1, 0);
    extended factor = 1, gewogen = 0;
    for (int32_t k = 1; k <= jaren; ++k) {
        factor *= 1 + r;
        // The last year pays the face amount back on top of the interest.
        b.betalingen[size_t(k)] = c * F + (k == jaren ? F : 0);
        b.contant[size_t(k)] = b.betalingen[size_t(k)] / factor;
        b.somcontant += b.contant[size_t(k)];
        gewogen += k * b.contant[size_t(k)];
    }
    if (b.somcontant != 0) {
        b.duration = gewogen / b.somcontant;
        b.volatiliteit = b.duration / (1 + r);
    }
    return b;
}

// ---- life tables

namespace {
size_t Sex(int s) { return s == 2 ? 1 : 0; }
// The last age, 117, is left out on purpose of the indexing: the factors read index z + 1, which
// must still exist.
bool InTable(int32_t x) { return x >= 0 && x < MaxLeeftijd; }
}  // namespace

tgeldmodel::tgeldmodel() : termijnen(MaakTermijnen()) {
    // The order matters, as berekentafels reads the lx that LoadTable fills.
    LoadTable(0);
    berekentafels(4);
}

void tgeldmodel::LoadTable(int t) {
    tafel = t == 1 ? 1 : 0;
    for (int s = 0; s < 2; ++s)
        for (int x = 0; x < Leeftijden; ++x) lx[size_t(s)][size_t(x)] = Sterftetafels()[size_t(tafel)][size_t(s)][size_t(x)];
}

// Dx discounts the survivors of age x to age 0, that is lx / (1 + q/100)^x. Nx and Tx are running
// sums from the oldest age down, of Dx and lx, so a sum over the ages a to z is one subtraction,
// N[a] - N[z + 1]. dx holds the deaths between x and x + 1.
void tgeldmodel::berekentafels(extended q) {
    const extended groei = 1 + q / 100;
    for (size_t s = 0; s < 2; ++s) {
        extended factor = 1;
        for (size_t x = 0; x < Leeftijden; ++x) {
            Dx[s][x] = lx[s][x] * factor;
            factor /= groei;
        }
        // These zeros start the downward sums, so the survivors at 117 enter neither Nx nor Tx.
        Nx[s][MaxLeeftijd] = dx[s][MaxLeeftijd] = Tx[s][MaxLeeftijd] = 0;
        for (int x = MaxLeeftijd - 1; x >= 0; --x) {
            const size_t u = size_t(x);
            Tx[s][u] = Tx[s][u + 1] + lx[s][u];
            dx[s][u] = lx[s][u] - lx[s][u + 1];
            Nx[s][u] = Nx[s][u + 1] + Dx[s][u];
        }
    }
}


// Cuts a and z in place: a = -3 and z = 200 become 0 and 116. An a beyond z after the cut, or no
// survivors at b, gives false, which callers turn into a factor of 0.
bool tgeldmodel::Jaren(int s, int32_t b, int32_t& a, int32_t& z, extended& l) const {
    if (!InTable(b)) return false;
    z = std::min(z, MaxLeeftijd - 1);
    a = std::max(a, 0);
    l = lx[Sex(s)][size_t(b)];
    return a <= z && l != 0;
}

extended tgeldmodel::lijfrentefactor(int s, int32_t b, int32_t a, int32_t z) const {
    extended l = 0;
    if (!Jaren(s, b, a, z, l)) return 0;
    // For the years 40 to 60 this is (N[40] - N[61]) / l(b), the discounted payments per person
    // alive at b. The discounting still runs to age 0; berekenleven shifts it to the wanted year.
    return (Nx[Sex(s)][size_t(a)] - Nx[Sex(s)][size_t(z) + 1]) / l;
}

extended tgeldmodel::uitkeringfactor(int s, int32_t b, int32_t y) const {
    if (!InTable(b) || !InTable(y)) return 0;
    const extended l = lx[Sex(s)][size_t(b)];
    return l == 0 ? 0 : Dx[Sex(s)][size_t(y)] / l;
}

// Sums the deaths of each age discounted over that many years, per person alive at b. The dx
// column carries no interest, so q is passed in; it should equal the percentage given to
// berekentafels for the result to fit the other factors.
extended tgeldmodel::overlijdensfactor(int s, int32_t b, int32_t a, extended q, int32_t z) const {
    extended l = 0;
    if (!Jaren(s, b, a, z, l)) return 0;
    const extended groei = 1 + q / 100;
    bool ok = true;
    extended macht = PowerChecked(ok, groei, extended(a));
    if (!ok || macht == 0) return 0;
    extended som = 0;
    for (int32_t k = a; k <= z; ++k) {
        som += dx[Sex(s)][size_t(k)] / macht;
        // Multiplying on keeps macht equal to groei^k without a new power for each age.
        macht *= groei;
    }
    return som / l;
}

bool tgeldmodel::berekenleven(const tleveninvoer& in, std::array<tlevenuitkomst, 2>& out) const {
    const extended i = in.levrente / 100;
    bool ok = true;
    // The factors are values at age 0, and G carries them forward to year cwjaar.
    const extended G = PowerChecked(ok, 1 + i, extended(in.cwjaar));
    if (!ok) return false;
    // The single premium falls in the contract year, so it moves only over the difference: with
    // both years 40 it stays unchanged. Both powers are checked before the loop, which is why a
    // failure leaves out untouched.
    const extended koop = PowerChecked(ok, 1 + i, extended(in.cwjaar - in.contractjaar));
    if (!ok) return false;
    for (int s = 1; s <= 2; ++s) {
        tlevenuitkomst& u = out[size_t(s - 1)];
        u.koopsom = in.koopsom * koop;
        u.premie = in.premie * G * lijfrentefactor(s, in.contractjaar, in.premievan, in.premietot);
        u.uitkering = in.uitkering * G * uitkeringfactor(s, in.contractjaar, in.uitkeringjaar);
        u.lijfrente = in.lijfrente * G * lijfrentefactor(s, in.contractjaar, in.lijfrentevan, in.lijfrentetot);
        u.overlijden = in.overlijdensbedrag * G *
                       overlijdensfactor(s, in.contractjaar, in.overlijdenvan, in.levrente, in.overlijdentot);
        u.totaal = u.koopsom + u.premie - u.uitkering - u.lijfrente - u.overlijden;
    }
    return true;
}

namespace {
extended Percent(extended teller, extended noemer) { return noemer == 0 ? 0 : 100 * teller / noemer; }
}  // namespace

extended tgeldmodel::Overleving(int s, int32_t x) const {
    // Age 117 is accepted here, unlike in the factors, because only index x is read.
    return x < 0 || x > MaxLeeftijd ? 0 : Percent(L(s)[size_t(x)], L(s)[0]);
}

extended tgeldmodel::Sterfte(int s, int32_t x) const {
    return x < 0 || x > MaxLeeftijd ? 0 : Percent(dx[Sex(s)][size_t(x)], L(s)[0]);
}

// Sterfte divides the same deaths by the survivors at age 0, this by those at x. With 10,000,000
// at age 0, 4,000,000 at x and 300,000 deaths, Sterfte gives 3 and this 7.5.
extended tgeldmodel::Sterftekans(int s, int32_t x) const {
    return x < 0 || x > MaxLeeftijd ? 0 : Percent(dx[Sex(s)][size_t(x)], L(s)[size_t(x)]);
}

extended tgeldmodel::OverlevingVanaf(int s, int32_t x, int32_t m) const {
    // An age before m gives 0 rather than a share above 100; at x = m the result is 100 as long as
    // there are survivors.
    if (m < 0 || m > MaxLeeftijd || x < m || x > MaxLeeftijd) return 0;
    return Percent(L(s)[size_t(x)], L(s)[size_t(m)]);
}

extended tgeldmodel::Levensverwachting(int s, int32_t m) const {
    if (m < 0 || m > MaxLeeftijd) return 0;
    const extended l = L(s)[size_t(m)];
    // Tx counts the people alive at m and at each later age up to 116, so the year of m counts in
    // full: survivors of 100, 50 and 0 from m on give 150 / 100 = 1.5.
    return l == 0 ? 0 : Tx[Sex(s)][size_t(m)] / l;
}

// The cut follows the separator in force: with a point, "12.50" gives "12".
std::string geheeldeel(const std::string& getal) {
    const size_t at = getal.find(rtl::DecimalSeparator());
    return at == std::string::npos ? getal : getal.substr(0, at);
}

}  // namespace graphing
