// The financial-mathematics model: the terms' formulas and end values, the interest page's
// formulas, the annuity and the bond, the life tables with their columns, the factors, the
// life-insurance present values and the survival measures.
#include "graphing/modules/calculus/geldmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphing/formula/editnode.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphpicture.h"

namespace graphing {
namespace {

// The formula's edit tree written out: text nodes as they are, a structure node as
// kind[children].
std::string Tree(const teditnode& n) {
    // A text node without children is written bare, with no kind or brackets.
    if (n.kind == EditText && n.Count() == 0) return n.text;
    // The topmost list is left unmarked, so a formula reads as its parts joined by "|". A list
    // further down does get its number, which keeps nested groups apart.
    std::string s = n.kind == EditList && !n.parent ? "" : std::to_string(int(n.kind)) + "[";
    for (int i = 0; i < n.Count(); ++i) s += (i ? "|" : "") + Tree(*n.Child(i));
    // The closing bracket is added only where an opening one was written.
    return n.kind == EditList && !n.parent ? s : s + "]";
}

TEST(Terms, SixInOrderWithTheirColours) {
    const auto t = MaakTermijnen();
    const char* names[] = {"Year", "Quartal", "Month", "Week", "Day", "Select"};
    const int periods[] = {1, 4, 12, 52, 365, 2};
    // Asserted, because the loop indexes six entries.
    ASSERT_EQ(t.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t[i]->naam, names[i]);
        EXPECT_EQ(t[i]->perioden, periods[i]);
        EXPECT_EQ(t[i]->tonen, i < 2);
        EXPECT_EQ(t[i]->kleur, GraphColourTable[i]);
        EXPECT_TRUE(t[i]->uitkomst.empty());
        // A term starts with no formula and an empty result; both appear with the first
        // maakformule.
        EXPECT_FALSE(t[i]->formule);
    }
}

TEST(Terms, EndValuesAndFormulas) {
    auto t = MaakTermijnen();
    // The arguments are the percentage, the capital, the colour, the years and whether the text
    // runs from left to right.
    for (auto& term : t) term->maakformule("10", "1000", canvas::clRed, 10, true);
    // 1000 * 1.1^10. With four periods it becomes 1000 * 1.025^40, and with twelve 1000 * (1 +
    // 0.1/12)^120.
    EXPECT_EQ(t[0]->uitkomst, "2593.742");
    EXPECT_EQ(t[1]->uitkomst, "2685.064");
    EXPECT_EQ(t[2]->uitkomst, "2707.041");
    EXPECT_EQ(t[0]->kleur, canvas::clRed);
    // One period a year: no fraction 1/n, the years alone as exponent.
    EXPECT_EQ(Tree(*t[0]->formule->edittree), "1000|6[1 +|3[10|100]]|4[10]");
    // The month's rate is the fraction 1/12 times 10/100, and the exponent is 12 periods times 10
    // years.
    EXPECT_EQ(Tree(*t[2]->formule->edittree), "1000|6[1 +|3[1|12]| .|3[10|100]]|4[12 * 10]");
    // Right to left the number texts are reversed.
    t[2]->maakformule("12.5", "1000", canvas::clRed, 10, false);
    // The exponent is reversed as one text, so "12 * 10" becomes "01 * 21" and the factors change
    // places. The capital and the 100 stay as they are.
    EXPECT_EQ(Tree(*t[2]->formule->edittree), "1000|6[1 +|3[1|21]| .|3[5.21|100]]|4[01 * 21]");
    // A formula that cannot be evaluated keeps the last result.
    t[0]->maakformule("10", "1000+*", canvas::clRed, 10, true);
    EXPECT_EQ(t[0]->uitkomst, "2593.742");
}

TEST(InterestPage, GrowthAndPresentValueFormulas) {
    auto g = GroeiFormule("1", 7, "t", "C", true);
    // The percentage is worked into the factor beforehand: 7 becomes 1.07 in the text.
    EXPECT_EQ(Tree(*g->edittree), "C = 1 * (1.07)|4[t]");
    auto pv = CwFormule("1", 7, "t", true);
    // The present value divides by the growth: a fraction with 1 on top and 1.07 to the power t
    // below.
    EXPECT_EQ(Tree(*pv->edittree), "PV = 1 * |3[1|5[1.07|4[t]]]");
    // The capital's p is pi; right to left the texts are reversed.
    EXPECT_EQ(Tree(*GroeiFormule("2p", 12.5, "t", "C", true)->edittree), std::string("C = 2") + char(30) + " * (1.125)|4[t]");
    // The capital and the factor are reversed each on its own; the names, the brackets and the
    // order of the parts do not change.
    EXPECT_EQ(Tree(*GroeiFormule("12", 12.5, "t", "C", false)->edittree), "C = 21 * (521.1)|4[t]");
}

TEST(Annuity, ScheduleAndZeroRate) {
    const tannuiteit a = Annuiteit(1000, 5, 10);
    // Eleven entries for ten years, as entry 0 holds the position before the first payment.
    ASSERT_EQ(a.jaren.size(), 11u);
    EXPECT_EQ(rtl::Format("%.2f", {a.annuiteit}), "129.50");
    // Interest is 5 % of 1000 = 50.00, the rest of 129.50 pays off 79.50 and leaves 920.50. The
    // payment discounted by one year is 129.50 / 1.05 = 123.34.
    const tannuiteitjaar& j = a.jaren[1];
    EXPECT_EQ(rtl::Format("%.2f %.2f %.2f %.2f", {j.rente, j.aflossing, j.schuld, j.contant}),
              "50.00 79.50 920.50 123.34");
    // Three sums that hold only when every year is right: no debt remains, the pay-offs add up to
    // the capital, and the discounted payments are worth the capital.
    EXPECT_NEAR(double(a.jaren[10].schuld), 0, 1e-9);
    EXPECT_NEAR(double(a.jaren[10].somaflossing), 1000, 1e-9);
    EXPECT_NEAR(double(a.jaren[10].somcontant), 1000, 1e-9);
    EXPECT_EQ(a.jaren[0].contantschuld, 1000);
    const tannuiteit z = Annuiteit(1000, 0, 8);
    // The usual annuity formula is 0 / 0 at a rate of 0, so this case is a plain division: 1000 /
    // 8 = 125.
    EXPECT_EQ(z.annuiteit, 125);
    for (size_t e = 1; e <= 8; ++e) EXPECT_EQ(z.jaren[e].rente, 0);
}

TEST(Bond, ValueDurationAndZeroRate) {
    const tobligatie b = Obligatie(1000, 7, 5, 10);
    // The volatility is the duration divided by 1.05: 7.705 / 1.05 = 7.338.
    EXPECT_EQ(rtl::Format("%.2f %.3f %.3f", {b.waarde, b.duration, b.volatiliteit}), "1154.43 7.705 7.338");
    EXPECT_NEAR(double(b.somcontant), double(b.waarde), 1e-9);
    // The last payment holds the year's interest of 70 and the capital itself.
    EXPECT_EQ(b.betalingen[10], 1070);
    const tobligatie z = Obligatie(1000, 7, 0, 10);
    // Nothing is discounted at 0 %, so the value is ten times 70 plus 1000 = 1700.
    EXPECT_NEAR(double(z.waarde), (0.07 * 10 + 1) * 1000, 1e-9);
    // Without a capital the value is 0, and a duration divided by it has to come out as 0.
    EXPECT_EQ(Obligatie(0, 7, 5, 10).duration, 0);
}

TEST(LifeTables, TellingRowsExactNeverIncreasingZeroAfterTheLast) {
    const int ages[] = {0, 1, 20, 40, 60, 65, 80, 90, 100, 105};
    // The rows are men and women of the first table, then men and women of the second, which is
    // why k / 2 selects the table and k % 2 the sex. Each starts from ten million people.
    const int32_t rows[4][10] = {
        {10000000, 9997901, 9925471, 9728299, 8496374, 7673360, 3384880, 680916, 13919, 350},
        {10000000, 9998281, 9955505, 9838176, 9260724, 8861301, 5689663, 1795482, 46383, 713},
        {10000000, 9998187, 9946704, 9762527, 8852127, 8190015, 3930374, 795376, 7406, 42},
        {10000000, 9998779, 9967997, 9863108, 9303855, 8932990, 6177870, 2281106, 137612, 7934}};
    // The last age at which anyone is alive, and how many there are.
    const int last[4] = {107, 109, 107, 113}, count[4] = {48, 3, 2, 1};
    for (int k = 0; k < 4; ++k) {
        const auto& l = Sterftetafels()[size_t(k / 2)][size_t(k % 2)];
        for (int i = 0; i < 10; ++i) EXPECT_EQ(l[size_t(ages[i])], rows[k][i]) << k << " " << ages[i];
        EXPECT_EQ(l[size_t(last[k])], count[k]) << k;
        // Stops one short of the last age, because it reads the next entry as well.
        for (int x = 0; x < MaxLeeftijd; ++x) EXPECT_GE(l[size_t(x)], l[size_t(x) + 1]) << k << " " << x;
        for (int x = last[k] + 1; x <= MaxLeeftijd; ++x) EXPECT_EQ(l[size_t(x)], 0) << k << " " << x;
    }
}

TEST(LifeTables, ColumnsAndChoice) {
    tgeldmodel m;
    // A new model already holds the first table, before any rate is given.
    EXPECT_EQ(m.lx[0][65], 7673360);
    // Fills the columns that depend on the interest rate, here 4 %.
    m.berekentafels(4);
    for (size_t s = 0; s < 2; ++s) {
        // The sums run towards the end of the table, so at 117 nothing is left to add.
        EXPECT_EQ(m.Nx[s][117], 0);
        EXPECT_EQ(m.dx[s][117], 0);
        EXPECT_EQ(m.Tx[s][117], 0);
        EXPECT_EQ(m.dx[s][40], m.lx[s][40] - m.lx[s][41]);
        EXPECT_NEAR(double(m.Dx[s][10]), double(m.lx[s][10] / std::pow(1.04L, 10)), 1e-6);
        // Nx adds up Dx from an age onwards, so two neighbours differ by exactly one Dx.
        EXPECT_NEAR(double(m.Nx[s][116] + m.Dx[s][115]), double(m.Nx[s][115]), 1e-9);
        EXPECT_EQ(m.Tx[s][116], m.lx[s][116]);
    }
    m.LoadTable(1);
    EXPECT_EQ(m.lx[1][113], 1);
    m.LoadTable(0);
    EXPECT_EQ(m.lx[1][109], 3);
}

TEST(LifeTables, FactorsOutOfRange) {
    tgeldmodel m;
    m.berekentafels(4);
    // The arguments are the sex, the present age and the first and last age of payment. A period
    // that ends before it starts is worth 0.
    EXPECT_EQ(m.lijfrentefactor(1, 40, 61, 60), 0);
    EXPECT_EQ(m.lijfrentefactor(1, 117, 0, 50), 0);
    EXPECT_EQ(m.lijfrentefactor(1, -1, 0, 50), 0);
    // A last age beyond the table is brought back to 116, and a first age below 0 is raised to 0,
    // so both give the value of the shortened period.
    EXPECT_EQ(m.lijfrentefactor(2, 40, 61, 200), m.lijfrentefactor(2, 40, 61, 116));
    EXPECT_EQ(m.lijfrentefactor(2, 40, -5, 50), m.lijfrentefactor(2, 40, 0, 50));
    EXPECT_EQ(m.uitkeringfactor(1, 40, 117), 0);
    EXPECT_EQ(m.uitkeringfactor(1, 117, 50), 0);
    EXPECT_EQ(m.overlijdensfactor(1, 40, 70, 4, 60), 0);
    EXPECT_EQ(m.overlijdensfactor(1, 117, 40, 4, 60), 0);
    // Past the last survivor nothing divides by 0.
    EXPECT_EQ(m.lijfrentefactor(1, 110, 110, 115), 0);
    EXPECT_EQ(m.uitkeringfactor(1, 110, 111), 0);
    EXPECT_EQ(m.overlijdensfactor(1, 110, 110, 4, 115), 0);
    EXPECT_EQ(m.Levensverwachting(1, 110), 0);
    EXPECT_EQ(m.Sterftekans(1, 110), 0);
    // Nobody is alive at the starting age of 110, so the share that survives has no base and is 0.
    EXPECT_EQ(m.OverlevingVanaf(1, 112, 110), 0);
}

TEST(LifeInsurance, PresentValues) {
    tgeldmodel m;
    m.berekentafels(4);
    // Entry 0 is for men and entry 1 for women, while the model's own functions number the sexes 1
    // and 2.
    std::array<tlevenuitkomst, 2> out;
    tleveninvoer in;
    in.lijfrente = 1000;
    in.uitkering = 1000;
    ASSERT_TRUE(m.berekenleven(in, out));
    EXPECT_EQ(rtl::Format("%.2f", {out[0].lijfrente}), "4505.22");
    EXPECT_EQ(rtl::Format("%.2f", {out[0].uitkering}), "206.81");
    // Payments to the insured count as negative in the total.
    EXPECT_NEAR(double(out[0].totaal), double(-out[0].lijfrente - out[0].uitkering), 1e-9);
    // A single premium is the same for both sexes and discounted to a present-value year before it.
    tleveninvoer sp;
    sp.koopsom = 1000;
    sp.cwjaar = 50;
    ASSERT_TRUE(m.berekenleven(sp, out));
    // The valuation year 50 lies ten years after the present age of 40 that the input starts with,
    // so 1000 grows to 1000 * 1.04^10. No survival chance enters, hence the equal amounts.
    EXPECT_EQ(rtl::Format("%.2f %.2f", {out[0].koopsom, out[1].koopsom}), "1480.24 1480.24");
    sp.cwjaar = 30;
    ASSERT_TRUE(m.berekenleven(sp, out));
    // Ten years before that age the same sum is discounted instead, to about 675.56.
    EXPECT_NEAR(double(out[0].koopsom), 1000 / std::pow(1.04, 10), 1e-9);
    // Death cover and yearly premium: each year's deaths discounted, the premium an annuity.
    tleveninvoer d;
    d.overlijdensbedrag = 1000;
    d.premie = 100;
    ASSERT_TRUE(m.berekenleven(d, out));
    long double cover = 0;
    // Both ends count: deaths from age 40 to 65 inclusive, each discounted by its own age.
    for (int k = 40; k <= 65; ++k) cover += m.dx[0][size_t(k)] / std::pow(1.04L, k);
    // The factor 1.04^40 brings the sum to its value at age 40, and dividing by the people alive
    // then makes it an amount per insured person.
    EXPECT_NEAR(double(out[0].overlijden), double(1000 * std::pow(1.04L, 40) * cover / m.lx[0][40]), 1e-6);
    long double premie = 0;
    // The premium is paid at the ages 40 to 60, 21 times, by those still alive. The exponent
    // counts from 40, so the first payment is not discounted.
    for (int k = 40; k <= 60; ++k) premie += m.lx[1][size_t(k)] / std::pow(1.04L, k - 40);
    EXPECT_NEAR(double(out[1].premie), double(100 * premie / m.lx[1][40]), 1e-6);
}

TEST(Survival, MeasuresAndLifeExpectancy) {
    tgeldmodel m;
    m.berekentafels(4);
    EXPECT_EQ(rtl::Format("%.1f %.1f", {m.Levensverwachting(1, 65), m.Levensverwachting(2, 65)}), "14.4 18.3");
    // 7673360 of ten million men reach 65, which is 76.7336 %.
    EXPECT_NEAR(double(m.Overleving(1, 65)), 76.7336, 1e-9);
    EXPECT_EQ(m.OverlevingVanaf(2, 65, 65), 100);
    // Below the starting age the conditional survival is 0 and not above 100.
    EXPECT_EQ(m.OverlevingVanaf(2, 60, 65), 0);
    // Those who die in the first year and those who reach age 1 make up everyone born.
    EXPECT_NEAR(double(m.Sterfte(1, 0) + m.Overleving(1, 1)), 100, 1e-9);
    // 107 is the last age with men alive in this table, so all 48 of them die within the year.
    EXPECT_NEAR(double(m.Sterftekans(1, 107)), 100, 1e-9);
}

TEST(Numbers, WholePart) {
    EXPECT_EQ(geheeldeel("123.45"), "123");
    EXPECT_EQ(geheeldeel("123"), "123");
    // Nothing before the point gives an empty text, not "0".
    EXPECT_EQ(geheeldeel(".5"), "");
}

}  // namespace
}  // namespace graphing
