// The block road of the case evaluator against the case-by-case road: for every formula of the
// table and every case of data sets that hold the values where the roads could part (the missing
// value and its neighbours, zeros, reals beyond the double range or too small for it, odd record
// images, whole numbers with their missing value, records shorter than the layout), both must give
// the same value, bit for bit, and the same ok flag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"

namespace stats::formula {
namespace {

constexpr extended Missing = MissingReal;

// The 10-byte image of every real, so that -0 and 0 (or two not-a-numbers) are told apart.
bool SameReal(extended a, extended b) {
    uint8_t x[10], y[10];
    stream::ExtendedToBytes(a, x);
    stream::ExtendedToBytes(b, y);
    return std::memcmp(x, y, 10) == 0;
}

struct tseries {
    uint64_t s;
    uint64_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
};

class FormulaBlocks : public ::testing::Test {
protected:
    FormulaBlocks() {
        ds = NewDataSet();
        for (auto [name, kind] : std::vector<std::pair<const char*, int16_t>>{
                 {"x", KindReal}, {"y", KindReal}, {"n", KindInteger}, {"t", KindText}, {"lab", KindLabels}})
            ds->variables->Add(tvariabele::Create(name, kind));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
    }

    void Set(tpersoon& c, int var, extended real, int32_t whole = 0) {
        tgegrecord h;
        h.realvalue = real;
        h.intvalue = whole;
        SetCaseValue(*ds, (*ds->variables)[var], c, h);
    }

    // Cases whose values come mostly from a short list of hard ones, the rest ordinary reals.
    void Fill(int count, uint64_t seed) {
        const extended hard[] = {0, -0.0L, 1, -1, 3, Missing, std::nextafter(Missing, extended(0)),
                                 std::nextafter(Missing, extended(INFINITY)), -Missing, 1e300L, 1e-300L,
                                 1e4000L, -1e4000L, 1e-4000L, 0x1p-1011L, 0x1p-1010L, 0x1p-960L, 0.1L,
                                 std::numeric_limits<extended>::max(), std::numeric_limits<extended>::denorm_min(),
                                 2.5L, 1e99L, 9.9e99L, 30, 170};
        const int32_t wholes[] = {0, 1, -1, 7, MissingInteger, 2147483646, -2147483647};
        tseries r{seed};
        for (int i = 0; i < count; ++i) {
            tpersoon& c = AddCase(*ds);
            for (int var : {0, 1}) {
                const uint64_t u = r.Next();
                extended v = (u & 3) == 0 ? hard[(u >> 8) % std::size(hard)]
                                          : (extended(int64_t(u >> 11) % 2000000) / 1000 - 1000) / 7;
                Set(c, var, v);
            }
            Set(c, 2, 0, wholes[r.Next() % std::size(wholes)]);
        }
    }

    // Odd images that the stream layer normalises or refuses: an unnormal, a pseudo-denormal, an
    // infinity, a not-a-number.
    void OddImages() {
        const uint8_t images[][10] = {
            {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F},              // unnormal (integer bit clear)
            {1, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00},              // pseudo-denormal
            {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F},              // infinity
            {1, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF},              // not a number
            {0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00},              // zero
            {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0},  // denormal
        };
        const int offset = (*ds->variables)[0].offset - 1;
        for (const auto& image : images) {
            tpersoon& c = AddCase(*ds);
            std::memcpy(c.record() + offset, image, 10);
            Set(c, 1, 2);
        }
    }

    // Every case through EvaluateCases, in pieces that do not start or end at the blocks, against
    // EvaluateCode case by case.
    void ExpectSameRoads(const TCodeString& code, const TConstantTable& constants, const std::string& text) {
        const int32_t count = ds->cases->Count();
        std::vector<extended> values(size_t(count), 12345);
        std::unique_ptr<bool[]> oks(new bool[size_t(count)]);
        TCaseEvaluator evaluator(code, constants, *ds);
        // Draws come case after case on both roads, from the same seed.
        rtl::SetRandSeed(7);
        for (int32_t first = 0, piece = 1; first < count; first += piece, piece = piece * 3 + 100)
            evaluator.EvaluateCases(first, std::min(piece, count - first), values.data() + first, oks.get() + first);
        int differences = 0;
        rtl::SetRandSeed(7);
        for (int32_t i = 0; i < count && differences < 3; ++i) {
            bool ok = false;
            const extended expected = EvaluateCode(code, constants, ok, ds.get(), &(*ds->cases)[i], extended(i) + 1);
            if (SameReal(values[size_t(i)], expected) && oks[size_t(i)] == ok) continue;
            ++differences;
            ADD_FAILURE() << text << " in case " << i + 1 << ": " << double(values[size_t(i)]) << " ok "
                          << oks[size_t(i)] << ", case by case " << double(expected) << " ok " << ok;
        }
    }

    void ExpectSameRoads(const std::string& text) {
        TCodeString code;
        TConstantTable constants{};
        int32_t count = 0;
        TFormulaError error;
        ASSERT_TRUE(CompileFormula(text, code, count, ds.get(), error, constants)) << text << ": " << error.message;
        if (HasColumnAggregates(code)) ResolveColumnAggregates(*ds, code, constants);
        ExpectSameRoads(code, constants, text);
    }

    std::unique_ptr<tsetup> ds;
};

// Every kind of step, alone and nested, with the missing value, faults (division by zero, roots
// and logarithms of negative numbers, overflow) and refused arguments; the formulas the block
// road leaves to the case-by-case road (jumps, draws, lists of arguments, column aggregates) too.
const char* const Formulas[] = {
    "2*[x]^2+sqrt([y])-if([x]>3;1;0)", "[x]", "[n]", "[t]", "[lab]", "5", "0.1", "10^4000", "[Record number]",
    "[x]+[y]", "[x]-[y]", "[x]*[y]", "[x]/[y]", "[y]/[x]", "[x]+0.1", "0.1-[x]", "1/[x]", "[x]*10^4000",
    "[x]/10^4000", "[x]*[x]*[x]*[x]", "[x]^2", "[x]^3", "[x]^-2", "[x]^64", "[x]^0", "[x]^0.5", "[x]^[y]",
    "[y]^[n]", "2^[x]", "[x]=[y]", "if([x]>[y]; 1; 0)", "if([x]<[y]; [x]; 2)", "if([x]<=[y]; [y]; [n])",
    "if([x]>=[y]; 0.1; [x])", "if([x]<>[y]; 1; [t])", "if([x]>3; [y]; -1)", "[x]=0", "if([x] and [y]; 1; 0)",
    "if([x] or [y]; [x]; [y])", "if(not([x]>1); 2; 3)", "-[x]", "+[x]", "abs([x])", "sin([x])", "cos([x])",
    "tan([x])", "cot([x])", "exp([x])", "ln([x])", "log([x])", "sqrt([x])", "sqr([x])", "sgn([x])",
    "int([x])", "fac([x])", "fac([n])", "perm([x];[n])", "comb([x];2)", "^2 log([x])", "[x]+[n]*[y]",
    "[n]-[lab]", "[t]+1", "[x]+[t]", "-[t]", "sqrt(-1)", "1/0", "[x]/0", "0/0*[x]",
    "if([x]>1; [y]; [n])", "if([x]; [y]; 0.1)", "if([x]>[y]; 1; 0)", "if([n]; [t]; [x])", "if(1; [x]; [y])",
    "if(0; [x]; [y])", "if([x]>1; [y]+1; [n])", "if([x]>1; 1; if([y]>5; 2; 3))", "max([x]; [y]; [n])",
    "min([x]; 2)", "code([x];0;9;1;10;19;2)", "[x]*Bernouilli(0.5)", "Poisson([n])+[x]", "@mean([x])",
    "[x]-@mean([x])", "@z([x])", "@sum([y]*[x])+[n]", "(([x]+1)*([y]-2)+3)/(([x]-4)*([y]+5)-6)",
    "sqrt(abs([x]))*sgn([y])+int([y]/[x])", "\x88*[x]+1", "[x]*[y]-[y]*[x]", "[x]-[x]",
    "((((((((((((((((((((((([x]+1)+[y])+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)",
    "[n]+sqrt([x])-[y]*2", "[y]/[x]+[n]-sqrt([x])", "[n]+[y]/[x]-if([x]>[y];1;0)", "[x]-sqrt([y])+[x]/[y]",
    // A square joined with one value, taken by the next fused steps.
    "3*[x]^2+sqrt([y])", "[x]^2-1.5+[y]*[x]", "0.5-[x]^2-abs([y])+1", "[y]*[y]*4+sqrt([x])-if([x]>3;1;0)",
    "sqr([x])+2-sqrt([y])", "[x]^2*0.1+[x]/[y]", "[x]^2*10^4000+sqrt([y])",
};

TEST_F(FormulaBlocks, EveryFormulaGivesTheCaseByCaseValuesOverRandomDataSets) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        ds->cases->Clear();
        Fill(700, seed * 0x9E3779B97F4A7C15u);
        OddImages();
        AddCase(*ds);  // the blank case
        for (const char* text : Formulas) ExpectSameRoads(text);
    }
}

// A data set of plain values, where the quick loops run on every block: a value next to the
// missing one, a zero or a too small real in one case sends only its own step or block to the
// checked road.
TEST_F(FormulaBlocks, OneHardValueAmongPlainOnesChangesNothingAroundIt) {
    const extended hard[] = {Missing, 0, -0.0L, 1e-4000L, 1e4000L, 9.9e99L, 0x1p-1011L};
    for (extended h : hard) {
        ds->cases->Clear();
        for (int i = 0; i < 600; ++i) {
            tpersoon& c = AddCase(*ds);
            Set(c, 0, extended(i) / 7 + 1);
            Set(c, 1, extended(i % 13) + 0.5L, 0);
            Set(c, 2, 0, i);
        }
        Set((*ds->cases)[300], 0, h);
        for (const char* text : {"2*[x]^2+sqrt([y])-if([x]>3;1;0)", "[x]*[y]", "[x]-1", "1/[x]", "-[x]",
                                 "if([x]>3; [x]; [y])", "[x]+[n]", "sqrt([x])"})
            ExpectSameRoads(text);
    }
}

// Plain data sets where the block road joins a step with the next one (and the last ones write
// the values themselves): a value between the two that is not finite or lies at the missing
// value, a zero division, the root of a negative number, a missing condition or a whole-number
// operand must stop the case as the case-by-case road stops it, and leave the other cases of
// the block as they are.
TEST_F(FormulaBlocks, JoinedStepsStopTheCasesTheirFirstStepStops) {
    // Values the quick loops take as clean, which still break a step between: half the missing
    // value doubles to it, a zero divides.
    const extended half = Missing / 2;
    const std::pair<extended, extended> hard[] = {
        {half, half}, {-half, -half}, {half, -1}, {0, 1}, {-0.0L, 1}, {1e99L, 1e99L}, {-3, 2},
        {1e-300L, 0}, {Missing, 1}, {2, Missing}, {2, 0}};
    const char* const formulas[] = {
        "[x]*2-[y]", "[x]*2+[y]", "[y]-[x]*2", "[x]*[x]*2", "[x]*[x]-[y]", "1/(1/[x])", "[y]/[x]+1", "1/[x]-[y]",
        "[y]-1/[x]", "[x]/[y]*[x]", "sqrt([x])+[y]", "[y]-sqrt([x])", "abs([x])*[y]", "-[x]/[y]", "sqr([x])-[y]",
        "[x]^2*[n]", "[n]*[n]-[x]", "[Record number]*[x]+1", "[x]-[t]", "[y]-if([x]>3;1;0)",
        "if([x]>3;1;0)*[y]", "if([x]>[y];1;0)/[x]", "if([x]>3;0;1)+[x]", "if(not([x]);1;0)", "if([x]=0;1;0)",
        "if([x] and [y];1;0)+[n]", "2*[x]^2+sqrt([y])-if([x]>3;1;0)",
        // A root or a division joined with the next step, then another joined pair that takes
        // their result: operations and operand shapes of every kind there.
        "[n]+sqrt([x])-[y]*2", "[y]-sqrt([x])+if([x]>3;1;0)", "[n]*sqrt([y])/([x]-1)", "[y]/[x]+[n]-sqrt([x])",
        "1/[x]*[y]+[x]*[x]", "[y]/[x]-[n]*[n]", "[n]+[y]/[x]-abs([x])", "[y]+sqrt([x])*(-[x])",
        "sqrt([y])-[n]+[x]/[y]", "[n]-[y]/[x]+sqr([x])", "[x]/[y]*[n]-if([x]<=[y];1;0)",
        "[y]/[x]+1+if([x]=[y];1;0)", "[n]+sqrt([x])-if([y]>=[x];1;0)", "[n]+sqrt([x])-if([y]<[x];1;0)",
        "[n]+sqrt([x])-if([y]<>[x];1;0)", "[y]-[x]/[y]+[n]^2", "[y]-[x]/[y]+([n]+[x])", "[y]-[x]/[y]+(2-[x])",
        "[n]+sqrt([x])-sqrt([y])", "[n]+sqrt([x])-1/[x]", "[y]/[x]-[n]+2*[x]^2+sqrt([y])-if([x]>3;1;0)"};
    for (const auto& [x, y] : hard) {
        ds->cases->Clear();
        for (int i = 0; i < 400; ++i) {
            tpersoon& c = AddCase(*ds);
            Set(c, 0, extended(i) / 7 + 1);
            Set(c, 1, extended(i % 13) + 0.5L);
            Set(c, 2, 0, i % 5);
        }
        // In the first block and at the end of another.
        for (int i : {5, 255}) {
            Set((*ds->cases)[i], 0, x);
            Set((*ds->cases)[i], 1, y);
        }
        for (const char* text : formulas) ExpectSameRoads(text);
    }
}

// Formulas over one to five reals, which the block road gathers in one walk over the records (two
// fields of a record at once): a hard value or an odd image in any field of a case, and a short
// record, must give what the case-by-case road gives.
TEST_F(FormulaBlocks, OneWalkOverSeveralRealFieldsReadsEachOneAsItIs) {
    ds = NewDataSet();
    for (const char* name : {"a", "b", "c", "d", "e"}) ds->variables->Add(tvariabele::Create(name, KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const extended hard[] = {Missing, -Missing, 0, -0.0L, 1e-4000L, 1e4000L, 9.9e99L, 0x1p332L, -0x1p332L,
                             0x1p-959L, 0x1p-960L, 0x1p1023L, std::numeric_limits<extended>::max(), 1e300L};
    const uint8_t unnormal[10] = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
    tseries r{42};
    for (int i = 0; i < 900; ++i) {
        tpersoon& c = AddCase(*ds);
        for (int var = 0; var < 5; ++var) {
            const uint64_t u = r.Next();
            // Mostly plain blocks, with a hard value in a few cases of some.
            const bool odd = (u & 63) == 0 && (i / 128) % 2 == 1;
            Set(c, var, odd ? hard[(u >> 8) % std::size(hard)] : extended(int64_t(u >> 11) % 20000) / 7 - 1000);
            if ((u & 1023) == 1) std::memcpy(c.record() + (*ds->variables)[var].offset - 1, unnormal, 10);
        }
    }
    ds->cases->Insert(700, tpersoon::Create(12));
    for (const char* text : {"[a]*2", "sqrt([b])+1", "[a]+[b]", "[b]-[a]*[a]", "[a]*[b]+[c]", "[c]/[a]-[b]",
                             "[a]+[b]*[c]-[d]", "[d]-[c]+[b]*[a]", "[a]+[b]+[c]+[d]+[e]", "if([e]>[a];[b];[c])+[d]",
                             "2*[a]^2+sqrt([b])-if([a]>3;1;0)", "2*[d]^2+sqrt([c])-if([d]>3;1;0)"})
        ExpectSameRoads(text);
}

// A case whose record is shorter than the layout (as a data set read from elsewhere may hold)
// takes the checked road on its own.
TEST_F(FormulaBlocks, ACaseWithAShortRecordIsEvaluatedOnItsOwn) {
    Fill(300, 99);
    ds->cases->Insert(150, tpersoon::Create(4));
    for (const char* text : {"[x]+[y]", "[n]*2", "[Record number]+1", "sqrt([y])", "[x]*2-[y]", "[y]-if([x]>3;1;0)"})
        ExpectSameRoads(text);
}

// Code the block road cannot hold on its stack stops every case as the case-by-case road does.
TEST_F(FormulaBlocks, AStackBeyondItsSlotsFaultsEveryCase) {
    Fill(20, 5);
    std::string text;
    for (int i = 0; i < 24; ++i) text += "[x]+(";
    text += "[y]";
    for (int i = 0; i < 24; ++i) text += ")";
    TCodeString code;
    TConstantTable constants{};
    int32_t count = 0;
    TFormulaError error;
    if (CompileFormula(text, code, count, ds.get(), error, constants)) ExpectSameRoads(code, constants, text);
    ExpectSameRoads("((((((((((((((((((((((([x]+1)*[y])+1)*1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)+1)");
}

}  // namespace
}  // namespace stats::formula
