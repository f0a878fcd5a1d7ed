// The sequence model: lines analysed and compiled, the start phase and the extension of the
// terms, the evaluation order between coupled sequences, and the vertical range of the terms.
#include "graphing/modules/sequences/sequencemodel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/graphpicture.h"

namespace {

using namespace graphing;

// The program-wide store and names of a compile, emptied after each test.
class SequenceModel : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The model goes before the names, since its line records point to descriptors that the
        // name table owns.
        model.reset();
        ValueTables().clear();
        for (int code = 64; code < 100; ++code)
            while (HasCode(code))
                NameTable().verwijderdomein(code);
        PowerSwitch = false;
    }
    static bool HasCode(int code)
    {
        for (int i = 0; i < NameTable().Count(); ++i)
            if (NameTable().Entry(i).code == code)
                return true;
        return false;
    }
    trecurobject& Make(std::initializer_list<const char*> lines, int32_t nmin)
    {
        // Make only compiles. The tests run ComputeStartTerms and ExtendTerms themselves, so they
        // can look at termEnd between the two.
        model = trecurobject::Create();
        for (const char* l : lines)
            model->Add(CreateFunctieFromText(l, nullptr));
        // Nmin must be set before the compile, which turns heads such as u(Nmin+1) into fixed
        // indices.
        model->nmin = nmin;
        model->CompileLines();
        return *model;
    }
    // k is the term index itself, not an offset from Nmin. Both lookups use at(), so a missing
    // table or slot throws and fails the test instead of reading past the end.
    static extended Term(int s, int k) { return ValueTables().at(size_t(s))->values.at(size_t(k)); }
    std::unique_ptr<trecurobject> model;
};

TEST_F(SequenceModel, DefaultModelMatchesItsClosedForm)
{
    model = trecurobject::CreateDefault();
    EXPECT_EQ(model->Count(), 2);
    EXPECT_EQ(model->nmin, 1);
    EXPECT_EQ(model->axes->xmintext, "-5");
    EXPECT_EQ(model->axes->xmaxtext, "25");
    EXPECT_TRUE(model->axes->ymintext.empty());
    EXPECT_EQ(model->axes->xname, "n");
    // CreateDefault leaves the lines uncompiled; line and display records appear only with
    // CompileLines.
    EXPECT_TRUE(model->lineRecords.empty());
    EXPECT_TRUE(model->CompileLines());
    ASSERT_EQ(model->displayRecords.size(), 1u);
    EXPECT_EQ(model->displayRecords[0]->colour, int32_t(GraphColourTable[0]));
    EXPECT_EQ(model->displayRecords[0]->marker, 0);
    EXPECT_EQ(model->displayRecords[0]->lineIndex, 0);
    EXPECT_TRUE(model->lineRecords[0]->recurrence);
    EXPECT_EQ(model->lineRecords[1]->termIndex, 1);

    EXPECT_TRUE(model->ComputeStartTerms());
    // The start phase ends at the first index that the general terms supply without a start value.
    // Index 1 needs u(Nmin)=4, index 2 does not, so termEnd is 2.
    EXPECT_EQ(model->termEnd, 2);
    model->ExtendTerms(100);
    EXPECT_EQ(model->termEnd, 100);
    EXPECT_TRUE(model->termsComplete);
    EXPECT_EQ(Term(0, 1), 4);
    EXPECT_NEAR(double(Term(0, 2)), 5.2, 1e-15);
    EXPECT_NEAR(double(Term(0, 3)), 5.56, 1e-15);
    EXPECT_NEAR(double(Term(0, 4)), 5.668, 1e-15);
    for (int n = 1; n < 100; ++n) {
        // The fixed point of x = 0.3x + 4 is 4 / 0.7 = 40/7. The first term, 28/7, lies 12/7 below
        // it, and each step leaves 0.3 of that distance.
        const extended exact = 40.0L / 7 - 12.0L / 7 * std::pow(0.3L, extended(n - 1));
        EXPECT_LE(std::fabs(Term(0, n) - exact), 1e-15L * exact) << n;
    }
    EXPECT_EQ(ValueTables()[0]->lowerindex, 1);
    // upperindex is the index of the last term, so it is one less than termEnd.
    EXPECT_EQ(ValueTables()[0]->upperindex, 99);
    EXPECT_EQ(ValueTables()[0]->smallest, 4);
}

TEST_F(SequenceModel, StartPhaseAndExtension)
{
    Make({"u(n)=n^2"}, 0);
    EXPECT_TRUE(model->ComputeStartTerms());
    // n^2 needs no start value, so the start phase is over at index 0, the very first.
    EXPECT_EQ(model->termEnd, 0);
    model->ExtendTerms(100);
    EXPECT_EQ(model->termEnd, 100);
    EXPECT_EQ(Term(0, 0), 0);
    EXPECT_EQ(Term(0, 99), 99 * 99);

    Make({"u(n)=u(n-1)+u(n-2)", "u(0)=1", "u(1)=1"}, 0);
    EXPECT_TRUE(model->ComputeStartTerms());
    EXPECT_EQ(model->termEnd, 2);
    // The term at termEnd is already stored when the start phase ends: u(2) = 1 + 1 can be read
    // although termEnd is still 2.
    EXPECT_EQ(Term(0, 2), 2);
    model->ExtendTerms(100);
    EXPECT_EQ(Term(0, 10), 89);

    // Doubling passes the evaluator's bound of 1e10 at 2^34.
    Make({"u(n)=2*u(n-1)", "u(0)=1"}, 0);
    EXPECT_TRUE(model->ComputeStartTerms());
    model->ExtendTerms(100);
    // 2^33 = 8589934592 is still below 1e10 and 2^34 = 17179869184 is not, so index 33 is the last
    // one with a term.
    EXPECT_EQ(model->termEnd, 34);
    EXPECT_FALSE(model->termsComplete);
    EXPECT_EQ(Term(0, 33), 8589934592.0L);
}

TEST_F(SequenceModel, CoupledSequencesFindTheirOrder)
{
    // The line of u comes first but uses v at the same index, so v has to be evaluated before u:
    // v(0) = 1 gives u(0) = 2, and v(1) = 2 gives u(1) = 3.
    Make({"u(n)=v(n)+1", "v(n)=2*v(n-1)", "v(0)=1"}, 0);
    EXPECT_TRUE(model->ComputeStartTerms());
    EXPECT_EQ(model->termEnd, 1);
    EXPECT_EQ(Term(1, 0), 1);
    EXPECT_EQ(Term(0, 0), 2);
    EXPECT_EQ(Term(1, 1), 2);
    EXPECT_EQ(Term(0, 1), 3);
    model->ExtendTerms(100);
    // termEnd is shared by all sequences, so the failure of v at index 34 ends u as well.
    EXPECT_EQ(model->termEnd, 34);  // 2^34 passes the evaluator's bound
    EXPECT_EQ(Term(1, 2), 4);
    EXPECT_EQ(Term(0, 2), 5);
    EXPECT_EQ(Term(1, 20), 1048576);
    EXPECT_EQ(Term(0, 20), 1048577);

    // A start value written before the general-term lines lands in its own sequence's table.
    Make({"v(0)=1", "u(n)=2", "v(n)=v(n-1)+1"}, 0);
    ASSERT_EQ(model->displayRecords.size(), 2u);
    // Display records are numbered by the general-term lines: the start value of v on the first
    // line does not put v before u.
    EXPECT_EQ(model->displayRecords[0]->name, "u");
    EXPECT_TRUE(model->ComputeStartTerms());
    model->ExtendTerms(100);
    EXPECT_EQ(Term(0, 5), 2);
    EXPECT_EQ(Term(1, 5), 6);
    EXPECT_EQ(model->DisplayRecord("V")->lineIndex, 2);
}

// A general-term line the compiler refuses keeps its display record (and its red mark), but its
// empty table holds back no other sequence: u is computed beside the refused v, whose own start
// value is not stored either.
TEST_F(SequenceModel, ARefusedRecurrenceLeavesTheOtherSequencesTheirTerms)
{
    // The refused line stands once before and once after the good sequence, with an unclosed
    // bracket and with a dangling plus. Both cases have two display records, so 1 - u is the
    // refused one.
    struct tcase {
        std::initializer_list<const char*> lines;
        int u;  // u's display record
    } cases[] = {
        {{"v(n)=0.3*(v(n-1)+4", "v(0)=2", "u(n)=u(n-1)+2", "u(Nmin)=1"}, 1},
        {{"u(n)=u(n-1)+2", "u(Nmin)=1", "v(n)=0.3*v(n-1)+"}, 0},
    };
    for (const tcase& c : cases) {
        trecurobject& m = Make(c.lines, 0);
        ASSERT_EQ(m.displayRecords.size(), 2u);
        const std::vector<bool> defined = m.DefinedSequences();
        EXPECT_TRUE(defined[size_t(c.u)]);
        EXPECT_FALSE(defined[size_t(1 - c.u)]);
        EXPECT_TRUE(m.HasEquations());
        EXPECT_TRUE(m.ComputeStartTerms());
        m.ExtendTerms(100);
        EXPECT_EQ(m.termEnd, 100);
        EXPECT_TRUE(m.termsComplete);
        EXPECT_EQ(double(Term(c.u, 0)), 1);
        // u starts at 1 and adds 2 for each index: 1 + 2 * 99 = 199.
        EXPECT_EQ(double(Term(c.u, 99)), 199);
        const tsysteem& v = *ValueTables().at(size_t(1 - c.u));
        // An empty table is one whose upper index lies one below its lower index.
        EXPECT_EQ(v.upperindex, v.lowerindex - 1) << "the refused sequence has no terms";
    }
    // Only the refused line: nothing to compute.
    trecurobject& only = Make({"u(n)=0.3*(u(n-1)+4", "u(Nmin)=4"}, 1);
    EXPECT_FALSE(only.HasEquations());
    // The start value alone gives nothing to compute, so the start phase reports failure.
    EXPECT_FALSE(only.ComputeStartTerms());
}

TEST_F(SequenceModel, LineHeads)
{
    struct tcase {
        const char* line;
        bool valid;
        int32_t index;
    };
    // Nmin is 3 here, so u(Nmin+1) defines index 4, and the start name is found in capitals too.
    // The index in a refused row is a filler that is not compared.
    const tcase cases[] = {
        {"u(Nmin+1)=2", true, 4},     {"u(NMIN)=2", true, 3},  {"u(7)=2", true, 7},
        {"u(n+1)=3", false, 0},       {"u(-1)=3", false, 0},    {"sin(n)=n", false, 0},
        {"3+4", false, 0},            {"n(n)=1", false, 0},     {"u n=1", false, 0},
        {"u(2.5)=1", false, 0},       {"u(n)=", false, 0},      {"u(n)=1+", false, 0},
    };
    for (const auto& c : cases) {
        // The general term of u comes first, so that a start value has a sequence to belong to;
        // without one it would be refused, as w(0)=1 is further down.
        Make({"u(n)=1", c.line}, 3);
        const trecurparam& r = *model->lineRecords[1];
        EXPECT_EQ(r.valid, c.valid) << c.line;
        if (c.valid) {
            EXPECT_EQ(r.termIndex, c.index) << c.line;
        }
    }
    Make({"3+4"}, 0);
    EXPECT_TRUE(model->displayRecords.empty());

    Make({"U(n)=u(n-1)+1", "u(0)=5", "", "// a note"}, 0);
    EXPECT_TRUE(model->CompileLines());  // a comment is text
    // U(n), u(n-1) and u(0) differ in case only and make one sequence.
    ASSERT_EQ(model->displayRecords.size(), 1u);
    EXPECT_TRUE(model->lineRecords[1]->valid);
    EXPECT_TRUE(model->lineRecords[2]->empty);
    EXPECT_TRUE(model->lineRecords[3]->comment);
    EXPECT_TRUE(model->ComputeStartTerms());
    model->ExtendTerms(10);
    EXPECT_EQ(Term(0, 9), 14);

    Make({"u(n)=2*u(n-1) {doubling}", "u(0)=1"}, 0);
    // A note in braces is removed together with the space before it. One that is never closed runs
    // to the end of the line, and notes inside an expression leave the parts around them joined.
    EXPECT_EQ(model->lineRecords[0]->rightSide, "2*u(n-1)");
    Make({"u(n)=2*u(n-1) {doubling", "u(0)=1"}, 0);
    EXPECT_EQ(model->lineRecords[0]->rightSide, "2*u(n-1)");
    Make({"u(n)=1{a}+{b}2"}, 0);
    EXPECT_EQ(model->lineRecords[0]->rightSide, "1+2");

    // A second general-term line of a name and the lines of a name without one define nothing,
    // and a compile leaves no name of the one before.
    Make({"u(n)=1", "u(n)=2", "w(0)=1", "v(n)=3"}, 0);
    EXPECT_FALSE(model->lineRecords[1]->valid);
    EXPECT_FALSE(model->lineRecords[2]->valid);
    // Refused lines use up no sequence number, so v directly follows u.
    EXPECT_EQ(model->lineRecords[3]->sequenceNumber, 1);
    Make({"a(n)=1"}, 0);
    // The compile before had two sequences and this one has a single name, so the code after 64
    // must be free again.
    EXPECT_FALSE(HasCode(65));
    int names = 0;
    for (int i = 0; i < NameTable().Count(); ++i)
        names += NameTable().Entry(i).code >= 64 && NameTable().Entry(i).code < 100;
    EXPECT_EQ(names, 1);
}

TEST_F(SequenceModel, ParametersAndSliders)
{
    model = trecurobject::Create();
    model->parametersOn = true;
    model->Add(CreateFunctieFromText("u(n)=a*u(n-1)+b", nullptr));
    model->Add(CreateFunctieFromText("u(0)=1", nullptr));
    // Only b has an earlier value to take over. The compile lists the parameters as a, b, so b is
    // found at position 1.
    tparamlist previous{{"b", tparam{}}};
    previous[0].param.slidervalue = 10;
    model->CompileLines(previous, {});
    ASSERT_EQ(model->parameters.size(), 2u);
    EXPECT_EQ(model->parameters[1].name, "b");
    EXPECT_EQ(model->parameters[1].param.slidervalue, 10);
    model->CollectSliders();
    EXPECT_TRUE(model->hasSliders);
    EXPECT_EQ(model->sliders.size(), 2u);
    // A slider value is read when the terms are computed, so no new compile is needed: u(1) = 2 *
    // 1 + 10 = 12 and u(2) = 2 * 12 + 10 = 34.
    model->sliders[0].param.slidervalue = 2;  // a
    EXPECT_TRUE(model->ComputeStartTerms());
    model->ExtendTerms(5);
    EXPECT_EQ(Term(0, 1), 12);
    EXPECT_EQ(Term(0, 2), 34);

    // A family takes each parameter's start value and draws one graph.
    model->slidingMode = false;
    model->CollectSliders();
    EXPECT_FALSE(model->hasSliders);
    model->ComputeStartTerms();
    model->ExtendTerms(5);
    // The slider values 2 and 10 no longer count here; they would give 12 again.
    EXPECT_EQ(Term(0, 1), 2);

    // Without parameters allowed the line is invalid.
    model->parametersOn = false;
    model->CompileLines();
    EXPECT_FALSE(model->lineRecords[0]->valid);

    model->slidingMode = true;
    tparamlist values{{"a", tparam{}}};
    values[0].param.slidervalue = 4;
    model->parameters = {{"a", tparam{}}};
    // Both lists are filled by hand, so this checks the transfer by parameter name without a
    // compile.
    model->TakeParameterValues(values);
    EXPECT_EQ(model->parameters[0].param.slidervalue, 4);
}

TEST_F(SequenceModel, StartValuesBeyondTheFirstHundredSlots)
{
    Make({"u(n)=u(n-1)+1", "u(150)=3"}, 120);
    // The only start value is 30 indices above Nmin, so the start phase already fails at its first
    // index and termEnd stays there.
    EXPECT_FALSE(model->ComputeStartTerms());  // nothing gives u(120)
    EXPECT_EQ(model->termEnd, 120);
    Make({"u(150)=3", "u(n)=u(n-1)+1", "u(151)=9"}, 150);
    EXPECT_TRUE(model->ComputeStartTerms());
    // u(150) cannot use u(149), which lies below Nmin, and takes its start value 3. At 151 the
    // general term works and gives 3 + 1, so u(151)=9 is never used.
    EXPECT_EQ(model->termEnd, 151);
    EXPECT_EQ(Term(0, 151), 4);  // the general term stands first
    Make({"u(n)=u(n-1)+1", "u(Nmin)=3"}, 150);
    EXPECT_TRUE(model->ComputeStartTerms());
    model->ExtendTerms(300);
    EXPECT_EQ(model->termEnd, 300);
    EXPECT_EQ(Term(0, 299), 152);
}

TEST_F(SequenceModel, ManySequenceNames)
{
    model = trecurobject::Create();
    // Forty names are four more than the sequence codes allow.
    for (int i = 0; i < 40; ++i) {
        // Names that begin no other: "qa", "qb" .. and "qza", "qzb" ..
        std::string name = i < 20 ? std::string("q") + char('a' + i) : std::string("qz") + char('a' + i - 20);
        model->Add(CreateFunctieFromText(name + "(n)=" + std::to_string(i) + "+" + name + "(n-1)", nullptr));
        model->Add(CreateFunctieFromText(name + "(0)=1", nullptr));
    }
    model->CompileLines();
    // Each name has two lines, so the first 72 records belong to the 36 accepted names, and record
    // 72 is the general term of the first refused one.
    for (size_t i = 0; i < 2 * MaxSequences; ++i)
        EXPECT_TRUE(model->lineRecords[i]->valid) << i << " " << model->lineRecords[i]->name;
    EXPECT_EQ(model->displayRecords.size(), size_t(MaxSequences));
    EXPECT_FALSE(model->lineRecords[2 * MaxSequences]->valid);
    EXPECT_TRUE(model->ComputeStartTerms());
    model->ExtendTerms(100);
    EXPECT_TRUE(model->termsComplete);
    // The last accepted name has i = 35 and adds 35 at each index, starting from 1.
    EXPECT_EQ(Term(35, 99), 1 + 35 * 99);
}

TEST_F(SequenceModel, ValueRange)
{
    Make({"u(n)=3"}, 0);
    model->ComputeStartTerms();
    model->ExtendTerms(100);
    model->FitValueRange();
    // Terms that are all equal get one unit of room on each side.
    EXPECT_EQ(model->axes->ymin, 2);
    EXPECT_EQ(model->axes->ymax, 4);

    // A filled text marks a bound as given by the user, and the fit leaves it alone.
    model->axes->ymintext = "5";
    model->axes->ymin = 5;
    model->FitValueRange();
    EXPECT_EQ(model->axes->ymin, 5);
    // The terms, all 3, lie below the fixed lower bound 5, so the upper bound is put one unit
    // above that bound, which keeps the range from turning over.
    EXPECT_EQ(model->axes->ymax, 6);

    model->axes->ymaxtext = "7";
    model->axes->ymax = 7;
    model->FitValueRange();
    EXPECT_EQ(model->axes->ymax, 7);

    // Margins of 10 % below and 11 % above over the terms in the horizontal range (-5 .. 25).
    Make({"u(n)=n"}, 0);
    model->ComputeStartTerms();
    model->ExtendTerms(100);
    model->FitValueRange();
    // Only the terms 0 to 25 lie in view, although 99 is computed. A tenth of 25 goes below, and
    // then a tenth of the widened span 27.5 goes above.
    EXPECT_NEAR(double(model->axes->ymin), -2.5, 1e-12);
    EXPECT_NEAR(double(model->axes->ymax), 25 + 0.1 * 27.5, 1e-12);

    // The extra function counts too.
    model->extraFunction = CreateFunctieFromText("x", nullptr);
    std::string error;
    tcompileoptions o;
    // Make compiled the lines before this function was set, so it has to be compiled separately
    // here.
    ASSERT_TRUE(model->extraFunction->Compile(o, error));
    model->FitValueRange();
    // Over the view from -5 to 25 the function x reaches lower than the terms do: the span is 30,
    // and a tenth of it goes below -5.
    EXPECT_NEAR(double(model->axes->ymin), -5 - 3, 1e-12);
}

TEST_F(SequenceModel, CopyKeepsWhatTheUserMade)
{
    model = trecurobject::CreateDefault();
    model->CompileLines();
    model->displayRecords[0]->colour = 123;
    // The variable is switched after the compile, so the lines still say n. The copy meets the
    // mismatch only when it is compiled itself.
    model->useT = true;
    model->connectPhasePoints = false;
    model->graphCount = 3;
    auto copy = trecurobject::CreateCopy(*model);
    EXPECT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->nmin, 1);
    EXPECT_TRUE(copy->useT);
    EXPECT_FALSE(copy->connectPhasePoints);
    EXPECT_EQ(copy->graphCount, 3);
    EXPECT_TRUE(copy->lineRecords.empty());
    copy->CompileLines({}, copy->displayRecords);
    EXPECT_EQ(copy->axes->xname, "t");
    EXPECT_FALSE(copy->lineRecords[0]->valid);  // u(n) with the variable t
    EXPECT_TRUE(copy->displayRecords.empty());
    copy->useT = false;
    // The compile with t refused the only general-term line and emptied the copy's own display
    // records, so the colour can now only come from those of the source model.
    copy->CompileLines({}, model->displayRecords);
    ASSERT_EQ(copy->displayRecords.size(), 1u);
    EXPECT_EQ(copy->displayRecords[0]->colour, 123);
}

}  // namespace
