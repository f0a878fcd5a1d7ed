/*
 * Builds the report of a binomial, z, t or Poisson test as a list of rich-text lines. Each
 * function escapes the typed texts, decides on rejection by comparing the observed value with the
 * critical bounds, not with the p-value, and fills in the fixed sentences. The critical region is
 * appended last, and only when the switch asks for it. A brace group may open in one line and
 * close in a later one, so the lines belong together in their given order.
 */
#include "stats/modules/tests/conclusion.h"

#include <cmath>

#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"

namespace stats {

// The doubled backslash before f and s survives into the rich text as an escaped backslash, which
// the field code reads as a switch. The braces must balance. The arrows are also joined into
// Format patterns below, so they must not contain a percent sign.
const char* const LeftArrowField = "{{\\field{\\*\\fldinst SYMBOL 172 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";
const char* const RightArrowField = "{{\\field{\\*\\fldinst SYMBOL 174 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";

namespace {

const std::string L = LeftArrowField;
const std::string R = RightArrowField;

// The side names the tail in which the null hypothesis is rejected, so the null hypothesis itself
// takes the opposite relation: LeftSide states ">=" here and "less" in Alternative.
const char* Relation(int side) { return side == LeftSide ? ">=" : side == RightSide ? "<=" : "="; }

const char* Alternative(int side, const char* less, const char* more, const char* other)
{
    return side == LeftSide ? less : side == RightSide ? more : other;
}

std::string Decision(bool rejected)
{
    return rejected ? "the null hypothesis is rejected." : "the null hypothesis is not rejected";
}

bool Rejected(int side, bool left, bool right)
{
    // A one-sided test ignores the flag of the other tail, and a two-sided test rejects when
    // either is set. Callers can therefore work out both flags without looking at the side.
    return side == LeftSide ? left : side == RightSide ? right : (left || right);
}

// A missing bound means that there is no critical region on that side. It has to be tested before
// any comparison, or the marker would be compared as if it were a bound.
bool Present(extended v) { return v != MissingReal; }

std::string F(extended v) { return rtl::Format("%f", {v}); }

}  // namespace

// Puts a backslash before each of the three characters that steer rich text, so "a{b}" becomes
// "a\{b\}"; other bytes pass unchanged. Apply it once and only to plain text: a second pass would
// escape the added backslashes, and a pass over a finished line would destroy its mark-up.
std::string EscapeRtfText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> BinomialConclusion(const tconclusiontexts& f, const tbinomialtest& t)
{
    const std::string p0 = EscapeRtfText(t.p0text);
    const std::string n = std::to_string(t.n);
    // The bounds belong to the region: with bounds 2 and 9, a k of 2 or 9 rejects and 3 does not.
    // An absent bound is below 0 or above n, where no count from 0 to n can reach it, so no
    // separate test for presence is needed.
    const bool rejected = Rejected(t.side, t.k <= t.binlinks, t.k >= t.binrechts);
    const bool words = Edition().conclusionwords;
    // Either the plain letter p, or p set in font 1 for the Greek letter, followed by a return to
    // font 2. Without that return the rest of the line would stay in the Symbol font.
    const std::string pi = words ? "p " : "\\f1 p \\f2 ";
    // The statistic's typed name is handed to Format as an argument and not joined to the pattern,
    // so a percent sign in it is not read as a format code.
    std::vector<std::string> l = {
        f.title,
        "{\\i ",
        "Subject " + EscapeRtfText(f.subject),
        "}",
        "",
        "Null hypothesis H{\\sub 0} : " + pi + Relation(t.side) + " " + p0 + ".",
        "Alternative hypothesis  H{\\sub 1} :  " + pi + Alternative(t.side, "< ", "> ", "<> ") + p0,
        "Number of observations n = " + n,
        "",
        "The test statistic X is the  " + EscapeRtfText(f.statistic) + " " + " in the sample.",
        " According to the null hypothesis the statistic X is ",
        std::string("binomially distributed with ") + (words ? "p  =   " : "\\f1 p \\f2 =   ") + p0 + " " + " and n  =  " + " " + n,
        "",
        rtl::Format("The observed %s is %d", {EscapeRtfText(f.statistic), t.k}),
        f.pvalue,
        "",
        "With significance level (alpha) of  " + EscapeRtfText(f.alpha),
        Decision(rejected),
    };
    if (t.switches.criticalvalues) {
        std::string region;
        // The region is read from the bounds alone and not from the side, so a one-sided test
        // shows one interval only if its other bound lies outside 0 to n. With bounds 2 and 9 and
        // n = 10 both intervals are written; with 2 and 11 only the left one.
        if (t.binlinks >= 0 && t.binrechts <= t.n)
            region = rtl::Format("( " + L + ";%d] or [ %d;" + R + " )", {t.binlinks, t.binrechts});
        else if (t.binlinks >= 0)
            region = rtl::Format("( " + L + ";%d ]", {t.binlinks});
        else if (t.binrechts > t.n && t.binlinks < 0)
            region.clear();
        else
            region = rtl::Format("[%d;" + R + " )", {t.binrechts});
        l.push_back("");
        l.push_back("The critical region is  " + region);
    }
    return l;
}

std::vector<std::string> ZTestConclusion(const tconclusiontexts& f, const tztest& t)
{
    const std::string mu0 = EscapeRtfText(t.mu0text);
    const std::string sigma = EscapeRtfText(t.sigmatext);
    // zlinks and zrechts are on the scale of the sample mean, not z-scores, which is why m is
    // compared directly. With bounds 96.08 and 103.92, a mean of 104 rejects in a two-sided test.
    const bool rejected =
        Rejected(t.side, Present(t.zlinks) && t.m <= t.zlinks, Present(t.zrechts) && t.m >= t.zrechts);
    const bool words = Edition().conclusionwords;
    // The mu is the single byte B5, so these lines are single-byte text and not UTF-8. The space
    // after each \xB5 must stay: a hex escape swallows all hex digits that follow it.
    std::vector<std::string> l = {
        f.title,
        "",
        "{\\i ",
        (words ? " The statistic X{\\sub i} is normal distributed with standard deviation "
               : " The statistic X{\\sub i} is normal distributed with \\f1 s \\f2 = ") +
            sigma,
        "}",
        "",
        "Null hypothesis H{\\sub 0} : \xB5 " + std::string(Relation(t.side)) + " " + mu0 + ".",
        "Alternative hypothesis  H{\\sub 1} : " + std::string(Alternative(t.side, " \xB5 < ", " \xB5 > ", " \xB5 <> ")) + mu0,
        "Number of observations n = " + std::to_string(t.n),
        "",
        "The test statistic is the observed mean.",
        rtl::Format("Test statistic  X{\\sub " + t.MeanWord() + "} = (X{\\sub 1}+X{\\sub 2}+X{\\sub 3}+ ...... +X{\\sub %d})/%d",
                    {t.n, t.n}),
        "The statistic X {\\sub mean} is according the null hypothesis normally distributed with mean",
        "\xB5 =  " + mu0 + " " + "and" + " " +
            rtl::Format((words ? " standard deviation = " : "\\f1 s \\f2 = ") + std::string("%s/") + RootField + "%d =%f",
                        {sigma, t.n, t.standaardfout}),
        "",
        "The mean of the observed sample is  " + EscapeRtfText(t.meantext),
        "",
        t.pwaardeconclusie,
        " ",
        "With significance level (alpha) of  " + EscapeRtfText(f.alpha) + ": " + Decision(rejected),
    };
    if (t.switches.criticalvalues) {
        // The text stays empty when both bounds are missing, and the line is still written with
        // its opening words.
        std::string region;
        if (Present(t.zlinks) && Present(t.zrechts))
            region = "( " + L + " ; " + F(t.zlinks) + "] or [" + F(t.zrechts) + " ; " + R + ") ";
        else if (Present(t.zlinks))
            region = " ( " + L + "; " + F(t.zlinks) + "]";
        else if (Present(t.zrechts))
            region = " [" + F(t.zrechts) + " ;" + R + ")";
        l.push_back("The critical region is " + region);
    }
    return l;
}

std::vector<std::string> TTestConclusion(const tconclusiontexts& f, const tttest& t)
{
    const std::string mu0 = EscapeRtfText(t.mu0text);
    // The t value is worked out again from the sample figures, and is 0 where s or n would make
    // the division impossible. Example: mean 52 against 50 with s = 4 and n = 16 gives 2 / (4 / 4)
    // = 2.
    const extended tvalue = t.s > 0 && t.n > 0 ? (t.m - t.mu0) / (t.s / std::sqrt(extended(t.n))) : 0;
    // Unlike in the z-test, the bounds here are on the scale of t, so tvalue is compared and not
    // the mean.
    const bool rejected =
        Rejected(t.side, Present(t.tlinks) && tvalue <= t.tlinks, Present(t.trechts) && tvalue >= t.trechts);
    // The p-value text is put after fixed opening words here, while the binomial and Poisson
    // reports use it as a whole line and the z-test takes its sentence from the model.
    std::vector<std::string> l = {
        "{\\i ",
        f.title,
        "",
        " The statistic X{\\sub i} is normal distributed.",
        "}",
        "Null hypothesis H{\\sub 0} : \xB5 " + std::string(Relation(t.side)) + " " + mu0 + ".",
        "Alternative hypothesis  H{\\sub 1} : " + std::string(Alternative(t.side, " \xB5 < ", " \xB5 > ", " \xB5 <> ")) +
            " " + mu0,
        "Number of observations n = " + std::to_string(t.n),
        "The mean of the observations is  " + EscapeRtfText(t.meantext),
        "The standard deviation of the observations is  " + EscapeRtfText(t.sdtext),
        "",
        rtl::Format("Test statistic t = (X{\\sub Mean} - %s)/( %s / " + std::string(RootField) + "%d)", {mu0, "SD", t.n}),
        "According to the  null hypothesis the statistic t ",
        rtl::Format(" has a Student's t distribution with %d degrees of freedom", {t.n - 1}),
        "",
        rtl::Format("Based on the observations is t  =  %.5f", {tvalue}),
        "The p-value is  " + f.pvalue,
        "",
        "With significance level (alpha) of   " + EscapeRtfText(f.alpha) + ":",
        Decision(rejected),
    };
    if (t.switches.criticalvalues) {
        std::string region;
        // The two-sided case has to come first, since each of the later branches tests one bound
        // and would drop the other.
        if (Present(t.tlinks) && Present(t.trechts))
            region = "( " + L + " ; " + F(t.tlinks) + "] or [" + F(t.trechts) + " ; " + R + " ) ";
        else if (Present(t.tlinks))
            region = "( " + L + " ; " + F(t.tlinks) + "]";
        else if (Present(t.trechts))
            region = "[" + F(t.trechts) + " ;" + R + " )";
        l.push_back("");
        l.push_back("The critical region is  " + region);
    }
    return l;
}

std::vector<std::string> PoissonConclusion(const tconclusiontexts& f, const tpoissontest& t)
{
    const std::string lambda = EscapeRtfText(t.lambdatext);
    // A Poisson count has no upper limit to compare a bound with, so absent bounds are marked by
    // two constants instead of by range as in the binomial test.
    const bool left = t.poislinks != tpoissontest::NoLeftBound;
    const bool right = t.poisrechts != tpoissontest::NoRightBound;
    // The presence flag guards each comparison, so the marker values never decide the outcome. The
    // bounds count as part of the region: with bounds 1 and 9, a count of 9 rejects and 8 does
    // not.
    const bool rejected = Rejected(t.side, left && t.waarneming <= t.poislinks, right && t.waarneming >= t.poisrechts);
    std::vector<std::string> l = {
        f.title,
        "{\\i ",
        "Subject " + EscapeRtfText(f.subject),
        "}",
        "Null hypothesis H{\\sub 0} : Mean " + std::string(Relation(t.side)) + " " + lambda + ".",
        "Alternative hypothesis  H{\\sub 1} : Mean  " + std::string(Alternative(t.side, " < ", " > ", " <> ")) + lambda,
        "",
        "Test statistic X is the number of observations during a period.",
        " According to the null hypothesis the statistic X is ",
        " Poisson distributed with mean  =   " + lambda,
        "",
        "The number of observations during a period is :  " + std::to_string(t.waarneming),
        f.pvalue,
        "",
        "With significance level (alpha) of  " + EscapeRtfText(f.alpha) + ":",
        Decision(rejected),
    };
    if (t.switches.criticalvalues) {
        std::string region;
        // The branches cover both bounds, the left one, neither and the right one, in that order.
        // With neither, the word "empty" is written, where the binomial report leaves the place
        // blank.
        if (left && right)
            region = rtl::Format("( " + L + ", %d ] or [ %d," + R + ")", {t.poislinks, t.poisrechts});
        else if (left)
            region = rtl::Format("( " + L + ", %d]", {t.poislinks});
        else if (!right)
            region = "empty";
        else
            region = rtl::Format("[%d," + R + " ) ", {t.poisrechts});
        l.push_back("");
        l.push_back("The critical region is  " + region);
    }
    return l;
}

}  // namespace stats
