// The conclusion of a hypothesis test as the lines of a short report: hypotheses, sample, test
// statistic and its distribution under the null hypothesis, observed value, p-value, level,
// decision and, when the profile asks for it, the critical region. The lines carry rich-text
// mark-up (italic groups, subscripts, the Symbol font for pi and sigma, Symbol fields for the
// arrows and the root); what the pupil typed is escaped so that it stays text.
#pragma once

#include <string>
#include <vector>

#include "stats/modules/tests/hypothesistests.h"

namespace stats {

// What the page shows besides its model: the texts of its fields as typed.
struct tconclusiontexts {
    std::string title;      // the title label
    std::string subject;    // the subject field (binomial and Poisson pages)
    std::string statistic;  // the statistic's name (binomial page)
    std::string alpha;      // the significance level as chosen
    std::string pvalue;     // the p-value label as shown (binomial, t and Poisson pages)
};

// The Symbol-font fields of the report's arrows (the root is RootField of the pages).
extern const char* const LeftArrowField;
extern const char* const RightArrowField;

// "\", "{" and "}" escaped for rich text.
std::string EscapeRtfText(const std::string& text);

std::vector<std::string> BinomialConclusion(const tconclusiontexts& f, const tbinomialtest& t);
std::vector<std::string> ZTestConclusion(const tconclusiontexts& f, const tztest& t);
std::vector<std::string> TTestConclusion(const tconclusiontexts& f, const tttest& t);
std::vector<std::string> PoissonConclusion(const tconclusiontexts& f, const tpoissontest& t);

}  // namespace stats
