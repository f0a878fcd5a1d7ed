// The pre-pass under the name the data table's formula windows call it by: which constants it
// fills, over which cases, and that it runs once per compiled code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"

namespace stats::formula {
namespace {

struct tprepass {
    TCodeString code;
    TConstantTable constants{};
};

std::unique_ptr<tsetup> Column(const std::vector<extended>& values) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("x", KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (extended v : values) {
        h.realvalue = v;
        SetCaseValue(*ds, (*ds->variables)[0], AddCase(*ds), h);
    }
    return ds;
}

tprepass Compiled(const std::string& text, const tsetup& ds) {
    tprepass k;
    int32_t count = 0;
    TFormulaError error;
    EXPECT_TRUE(CompileFormula(text, k.code, count, &ds, error, k.constants)) << text << ": " << error.message;
    return k;
}

// The slots the pre-pass changed, with their new values.
std::vector<std::pair<size_t, extended>> Filled(const TConstantTable& before, const TConstantTable& after) {
    std::vector<std::pair<size_t, extended>> changed;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) changed.emplace_back(i, after[i]);
    return changed;
}

extended Value(const tprepass& k, const tsetup& ds, int record) {
    bool ok = false;
    const extended v = EvaluateCode(k.code, k.constants, ok, &ds, &(*ds.cases)[record - 1], record);
    EXPECT_TRUE(ok);
    return v;
}

const extended SdOneToFive = std::sqrt(2.5L);

TEST(FormulaList, EachAggregateHasItsSlotAndInnerOnesComeFirst) {
    auto ds = Column({1, 2, 3, 4, 5});
    struct Case {
        const char* text;
        std::vector<extended> planted;  // the values the pre-pass plants, in slot order
        extended value;               // the formula in case 2
    } cases[] = {
        {"@mean([x]) + @sd([x])", {3, SdOneToFive}, 3 + SdOneToFive},
        // The inner @z's mean and deviation are planted first; the mean of the scores is 0.
        {"@mean(@z([x]))", {0, 3, SdOneToFive}, 0},
        {"@z([x])", {3, SdOneToFive}, -1 / SdOneToFive},
        {"@max([x]) - @min([x]) + @count([x])", {5, 1, 5}, 9},
    };
    for (const Case& c : cases) {
        tprepass k = Compiled(c.text, *ds);
        const TConstantTable before = k.constants;
        EvaluateFormulaList(*ds, k.code, k.constants);
        const auto filled = Filled(before, k.constants);
        std::vector<extended> values;
        for (const auto& [slot, v] : filled) values.push_back(v);
        std::sort(values.begin(), values.end());
        std::vector<extended> expected = c.planted;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(values.size(), expected.size()) << c.text;
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(double(values[i]), double(expected[i]), 1e-15) << c.text;
        EXPECT_NEAR(double(Value(k, *ds, 2)), double(c.value), 1e-15) << c.text;
    }
}

TEST(FormulaList, EqualValuesHaveNoVariance) {
    // A numerator of sum of squares minus square of sum over count that rounds below zero is 0.
    for (const std::vector<extended>& values : {std::vector<extended>{7, 7}, std::vector<extended>{0.1L, 0.1L, 0.1L},
                                                std::vector<extended>{1e9L + 0.3L, 1e9L + 0.3L, 1e9L + 0.3L}}) {
        auto ds = Column(values);
        tprepass k = Compiled("@var([x])", *ds);
        EvaluateFormulaList(*ds, k.code, k.constants);
        EXPECT_EQ(Value(k, *ds, 1), 0) << double(values[0]);
    }
}

TEST(FormulaList, ADeselectedCaseCounts) {
    auto ds = Column({1, 2, 3, 4, 5});
    (*ds->cases)[0].setselected(false);
    (*ds->cases)[4].setselected(false);
    for (auto [text, value] : {std::pair{"@sum([x])", 15.0L}, std::pair{"@count([x])", 5.0L},
                               std::pair{"@min([x])", 1.0L}, std::pair{"@max([x])", 5.0L}}) {
        tprepass k = Compiled(text, *ds);
        EvaluateFormulaList(*ds, k.code, k.constants);
        EXPECT_EQ(Value(k, *ds, 3), value) << text;
    }
}

TEST(FormulaList, ASecondCallLeavesCodeAndSlotsAlone) {
    auto ds = Column({1, 2, 3, 4, 5});
    tprepass k = Compiled("@mean(@z([x])) + @sum([x])", *ds);
    EvaluateFormulaList(*ds, k.code, k.constants);
    const TConstantTable first = k.constants;
    const std::vector<uint8_t> code = k.code.Bytes();
    // New values would give other aggregates, were they computed again.
    tgegrecord h;
    h.realvalue = 100;
    SetCaseValue(*ds, (*ds->variables)[0], (*ds->cases)[0], h);
    EvaluateFormulaList(*ds, k.code, k.constants);
    EXPECT_EQ(k.constants, first);
    EXPECT_EQ(k.code.Bytes(), code);
    EXPECT_NEAR(double(Value(k, *ds, 1)), 15, 1e-15);
}

}  // namespace
}  // namespace stats::formula
