/*
 * Checks the regular tree, in which each step repeats the branches of the first one. The tests set
 * steps or branches and call Rebuild, or enter names, probabilities and a total through the Enter
 * methods, and then look at the texts, complements and counts derived from them. An entry that
 * cannot be used must leave the previous state standing, and so must a structure that is too
 * large. The file tests send trees through memory with Bytes and Read, and cut or patch the bytes
 * to provoke refusals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <QImage>

#include "platform/rtl/rtl.h"
#include "stats/modules/trees/regulartree.h"
#include "testsupport/fuzzseeds.h"

using namespace stats;
namespace fs = std::filesystem;

namespace {

// Saves to memory, giving the bytes that the file tests compare, shorten or patch.
std::vector<uint8_t> Bytes(tboom& t)
{
    stream::MemoryStream m;
    t.SaveToStream(m);
    return m.Bytes();
}

// Builds a new tree from bytes; a refusal comes out as the exception thrown by ReadFromStream.
std::unique_ptr<tboom> Read(const std::vector<uint8_t>& b)
{
    stream::MemoryStream m(b);
    return tboom::ReadFromStream(m);
}

// Reads the stored numerator and denominator directly, so it shows the exact fraction whatever way
// the tree displays it.
std::string Fraction(const ttak& b) { return std::to_string(b.numerator) + "/" + std::to_string(b.denominator); }

}  // namespace

TEST(RegularTree, ANewTreeHasTwoStepsOfTwoHalves)
{
    tboom t;
    ASSERT_EQ(t.FirstStepCount(), 2);
    EXPECT_EQ(t.Branch(0).name, "A");
    EXPECT_EQ(t.Branch(1).name, "B");
    EXPECT_EQ(t.Branch(0).ProbabilityText(), "1/2");
    std::vector<std::string> outcomes;
    // Walks the two steps in order, so the outcomes come out sorted by the first branch and then
    // by the second. Each holds 1/4 of the default total of 1000.
    for (auto& a : t.root->children)
        for (auto& b : a->children) {
            outcomes.push_back(b->pathname);
            EXPECT_DOUBLE_EQ(double(b->pathprobability), 0.25);
            EXPECT_EQ(b->counttext, "250");
        }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"AA", "AB", "BA", "BB"}));
    EXPECT_EQ(t.Branch(0).counttext, "500");
    EXPECT_EQ(t.root->counttext, "1000");
}

TEST(RegularTree, CountTextsTakeDecimalsByTheirSize)
{
    // The texts use the separator of the running system, so the expected strings are put together
    // with it.
    const char sep = rtl::DecimalSeparator();
    tboom t;
    t.steps = 1;
    t.Rebuild();
    ASSERT_TRUE(t.EnterTotal("10"));
    ASSERT_TRUE(t.EnterProbability(0, "1/3", false));
    // 10 / 3 = 3.333 lies above 1 and gets two decimals; with a total of 1 the count 0.333 gets
    // three.
    EXPECT_EQ(t.Branch(0).counttext, std::string("3") + sep + "33");
    ASSERT_TRUE(t.EnterTotal("1"));
    EXPECT_EQ(t.Branch(0).counttext, std::string("0") + sep + "333");
    EXPECT_FALSE(t.EnterTotal("2.5"));
    EXPECT_FALSE(t.EnterTotal("-4"));
    // A total must be a whole number and not negative. The refused entries leave the last good one
    // in place.
    EXPECT_EQ(t.total, 1);
}

TEST(RegularTree, BranchesAndStepsChangeTheStructure)
{
    tboom t;
    t.Branch(0).name = "Head";
    // Branch gives access to the first step only. Copying the root's branches as the template
    // carries the new name to the steps below.
    t.root->CopyTemplate(*t.root);
    t.branches = 3;
    t.Rebuild();
    ASSERT_EQ(t.FirstStepCount(), 3);
    EXPECT_EQ(t.Branch(0).name, "Head");
    EXPECT_EQ(t.Branch(2).name, "C");
    // A new number of branches shares the probability out evenly again, while names already given
    // are kept and the added branch takes the next letter.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Branch(i).ProbabilityText(), "1/3");
    EXPECT_EQ(t.root->children[0]->children[2]->pathname, "HC");

    ASSERT_TRUE(t.EnterProbability(0, "1/2", false));
    t.steps = 3;
    t.Rebuild();
    EXPECT_EQ(t.Branch(0).name, "Head");
    // A change in the number of steps, unlike one in the number of branches, keeps the typed
    // probabilities.
    EXPECT_EQ(Fraction(t.Branch(0)), "1/2");
    EXPECT_EQ(t.root->children[1]->children[1]->children[0]->pathname, "BBH");
    // In the added step the branch is named by its initial, "H", not by the full "Head".
    EXPECT_EQ(t.root->children[1]->children[1]->children[0]->name, "H");
}

TEST(RegularTree, TheSizeLimitKeepsTheOldStructure)
{
    struct Case {
        int steps, branches;
        bool builds;
    };
    // The number of outcomes decides, that is branches to the power of steps: 3^5 = 243, 5^3 = 125
    // and 6^3 = 216 are built, while 4^4 = 256 and 6^6 = 46656 are refused.
    for (const Case c : {Case{5, 3, true}, Case{3, 5, true}, Case{3, 6, true}, Case{4, 4, false}, Case{6, 6, false}}) {
        tboom t;
        t.steps = c.steps;
        t.branches = c.branches;
        t.Rebuild();
        EXPECT_EQ(t.buildable, c.builds) << c.steps << " x " << c.branches;
        if (c.builds) {
            EXPECT_EQ(t.builtsteps, c.steps);
            EXPECT_TRUE(t.refusaltext.empty());
        } else {
            EXPECT_EQ(t.refusaltext, "Too many branches");
            // A refused Rebuild leaves the two steps of the new tree in place; builtsteps tells
            // what exists, whereas steps holds what was asked for.
            EXPECT_EQ(t.builtsteps, 2);
            EXPECT_EQ(t.FirstStepCount(), 2);
        }
    }
}

TEST(RegularTree, TypedProbabilitiesAndTheirComplement)
{
    tboom t;
    t.branches = 3;
    t.Rebuild();
    ASSERT_TRUE(t.EnterProbability(1, "1/4", false));
    ASSERT_TRUE(t.EnterProbability(0, "1/3", false));
    // The last branch takes what the others leave: 12/12 - 4/12 - 3/12 = 5/12, kept as an exact
    // fraction.
    EXPECT_EQ(Fraction(t.Branch(2)), "5/12");
    EXPECT_TRUE(t.Branch(2).isfraction);
    EXPECT_NEAR(double(t.Branch(2).probability), 5.0 / 12, 1e-15);
    // The last branch edited: the first is the complement.
    ASSERT_TRUE(t.EnterProbability(2, "1/6", false));
    // 12/12 - 2/12 - 3/12 = 7/12. The typed branch cannot be its own complement, so the first one
    // gives way.
    EXPECT_EQ(Fraction(t.Branch(0)), "7/12");
    // A decimal among them: the complement is a decimal, 1 less all the others.
    ASSERT_TRUE(t.EnterProbability(1, "0.2", false));
    EXPECT_FALSE(t.Branch(2).isfraction);
    EXPECT_NEAR(double(t.Branch(2).probability), 1 - 7.0 / 12 - 0.2, 1e-12);
    // The second step must follow the first, down to the very same value.
    EXPECT_EQ(t.root->children[1]->children[2]->probability, t.Branch(2).probability);
}

TEST(RegularTree, UnacceptableEntriesChangeNothing)
{
    tboom t;
    t.branches = 3;
    t.Rebuild();
    ASSERT_TRUE(t.EnterProbability(1, "1/4", false));
    // The three fractions joined into one string, 1/3, 1/4 and 5/12, so that a change to any of
    // them shows.
    const std::string before = Fraction(t.Branch(0)) + Fraction(t.Branch(1)) + Fraction(t.Branch(2));
    // The second branch at 1/4 leaves the first at most 3/4: 0.9 would make the third negative.
    for (const char* text : {"3/0", "5/4", "-0.2", "1/-3", "abc", "", "0.9", "9/10"}) {
        EXPECT_FALSE(t.EnterProbability(0, text, false)) << text;
        EXPECT_EQ(Fraction(t.Branch(0)) + Fraction(t.Branch(1)) + Fraction(t.Branch(2)), before) << text;
        EXPECT_GE(t.Branch(2).probability, 0) << text;
    }
}

TEST(RegularTree, PercentagesAreReadInAnyMode)
{
    struct Case {
        const char* text;
        bool percentmode;
        double value;
    };
    // A percent sign divides by 100 in either mode, even after a fraction: 1/4% is 0.0025. Without
    // the sign, percent mode takes 25 as 25 % but leaves 0.5 and 1/4 as they stand.
    for (const Case c : {Case{"25", true, 0.25}, Case{"0.5", true, 0.5}, Case{"50%", false, 0.5}, Case{"50%", true, 0.5},
                         Case{"1/4%", false, 0.0025}, Case{"1/4", true, 0.25}}) {
        tboom t;
        ASSERT_TRUE(t.EnterProbability(0, c.text, c.percentmode)) << c.text;
        EXPECT_NEAR(double(t.Branch(0).probability), c.value, 1e-15) << c.text;
        EXPECT_NEAR(double(t.Branch(1).probability), 1 - c.value, 1e-15) << c.text;
    }
    tboom t;
    ASSERT_TRUE(t.EnterProbability(0, "1/4%", false));
    EXPECT_EQ(Fraction(t.Branch(0)), "1/400");  // the fraction is the value shown as a fraction
    t.showpercentages = true;
    // Switching to percentages alone does not renew the texts; UpdateCounts does. The complement
    // is 399/400, or 99.75 %.
    t.UpdateCounts();
    EXPECT_EQ(t.Branch(1).probabilitytext, "99" + std::string(1, rtl::DecimalSeparator()) + "75 %");
}

TEST(RegularTreeFile, WhatIsWrittenReadsBackEqual)
{
    tboom t;
    t.steps = 3;
    t.branches = 3;
    t.Rebuild();
    t.EnterName(0, "Red");
    t.EnterName(1, "Green");
    ASSERT_TRUE(t.EnterProbability(0, "1/5", false));
    // The third branch is left with 1 - 0.2 - 0.3 = 0.5, so the file holds a fraction, a
    // percentage and a complement.
    ASSERT_TRUE(t.EnterProbability(1, "30%", true));
    t.EnterTotal("600");
    t.showpercentages = true;
    t.showtable = true;
    t.hideprobabilities = false;
    t.numbersincells = false;
    t.steplabelprefix = "Draw";
    const auto bytes = Bytes(t);
    auto back = Read(bytes);
    EXPECT_EQ(back->steps, 3);
    EXPECT_EQ(back->branches, 3);
    EXPECT_EQ(back->total, 600);
    EXPECT_EQ(back->steplabelprefix, "Draw");
    EXPECT_TRUE(back->showpercentages);
    EXPECT_TRUE(back->showtable);
    EXPECT_FALSE(back->hideprobabilities);
    EXPECT_FALSE(back->numbersincells);
    for (int i = 0; i < 3; ++i) {
        const ttak &a = t.Branch(i), &b = back->Branch(i);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.typedtext, b.typedtext);
        EXPECT_EQ(a.probability, b.probability);
        EXPECT_EQ(a.isfraction, b.isfraction);
        EXPECT_EQ(a.ispercentage, b.ispercentage);
        EXPECT_EQ(Fraction(a), Fraction(b));
    }
    EXPECT_EQ(back->root->children[0]->children[1]->children[2]->pathname, "RGC");
    // A second save must match the first byte for byte, which also covers fields not compared
    // above.
    EXPECT_EQ(Bytes(*back), bytes);
}

TEST(RegularTreeFile, OnlyTheLastByteMayBeMissing)
{
    tboom t;
    t.showpercentages = true;
    const auto bytes = Bytes(t);
    // The last byte holds showpercentages. A file without it is still read, and the setting is
    // then off although the saved tree had it on.
    auto older = Read(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    EXPECT_FALSE(older->showpercentages);
    // Runs through the lengths from 0 to two bytes short of the full file; one byte short is the
    // permitted case above.
    for (size_t n = 0; n + 1 < bytes.size(); ++n)
        EXPECT_THROW(Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), stream::read_error) << n;
}

TEST(RegularTreeFile, CountsThatCannotBePlacedAreRefused)
{
    struct Case {
        int steps, branches;
    };
    // Mostly a single count out of range: 7 steps of 2 branches make only 128 outcomes and are
    // refused all the same. 4 by 4 fails through its 256 outcomes.
    for (const Case c : {Case{0, 2}, Case{7, 2}, Case{2, 1}, Case{2, 7}, Case{4, 4}, Case{-1, 3}}) {
        tboom t;
        auto bytes = Bytes(t);
        // After one leading byte come three integers of 4 bytes. The first two both take the
        // number of steps, the third the number of branches.
        std::memcpy(bytes.data() + 1, &c.steps, 4);
        std::memcpy(bytes.data() + 5, &c.steps, 4);
        std::memcpy(bytes.data() + 9, &c.branches, 4);
        EXPECT_THROW(Read(bytes), stream::read_error) << c.steps << " x " << c.branches;
    }
}

TEST(RegularTreeFile, ARefusedTreeSavesTheStructureBuilt)
{
    tboom t;
    t.branches = 3;
    t.Rebuild();
    // 3^6 = 729 outcomes are too many, so the tree of 2 steps and 3 branches stays and is what
    // gets saved, not the 6 that were asked for.
    t.steps = 6;
    t.Rebuild();
    ASSERT_FALSE(t.buildable);
    auto back = Read(Bytes(t));
    EXPECT_EQ(back->steps, 2);
    EXPECT_EQ(back->branches, 3);
    EXPECT_TRUE(back->buildable);
}

TEST(RegularTreeFile, SaveToFileWritesWholeAndReportsFailure)
{
    // The process number keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("regulartree-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    tboom t;
    const std::string path = (dir / "x.TRE").string();
    t.SaveToFile(path);
    EXPECT_EQ(t.filename, path);
    EXPECT_EQ(stream::ReadWholeFile(path, MaxRegularTreeFileBytes), Bytes(t));
    EXPECT_THROW(t.SaveToFile((dir / "missing" / "y.TRE").string()), stream::io_error);
    // The file name changes only once a save has succeeded, so after the failure it still names
    // the good file.
    EXPECT_EQ(t.filename, path);
    fs::remove_all(dir);
}

TEST(RegularTreeFile, FuzzSeeds)
{
    tboom plain;
    tboom wide;
    wide.steps = 5;
    wide.branches = 3;
    wide.Rebuild();
    wide.EnterProbability(0, "0.1", false);
    wide.hideprobabilities = false;
    wide.showtable = true;
    auto older = Bytes(plain);
    // Dropping the last byte gives the shorter form that the reader still accepts, so the seeds
    // cover that path as well.
    older.pop_back();
    fuzzseeds::WriteOrCheck("regulartree", {{"new.tre", Bytes(plain)}, {"wide.tre", Bytes(wide)}, {"older.tre", older}});
}
