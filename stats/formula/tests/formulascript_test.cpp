// The formula dialog's per-case evaluation and the formula list's check and apply pass: what the
// lines do to the data set, the messages of the faults with their line numbers, and the files.
#include "stats/formula/formulascript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "stats/data/dataset.h"

namespace stats::formula {
namespace {

// Runs formulas and script lines against a small data set of six cases, then compares whole
// columns, counts and message texts with values worked out by hand. SetUp fills the data set
// through layout, blank case and added cases, in that order. Compute takes one formula from text
// to stored values, while the script tests call Check first and Apply on the same lines after it.
// Column reads the result back as one number type, so integer and real variables are compared
// alike.
struct FormulaScript : ::testing::Test {
    // Nothing hands this sink to the script or the evaluator, yet their messages land in it; tests
    // that count messages rely on that.
    common::trecordingsink sink;
    std::unique_ptr<tsetup> ds = NewDataSet();

    // Age (integer) 10, 20, .. ; x (real) 0.5, 1.5, .. with none for the third case; when (text)
    // dates; c (real, empty).
    void SetUp() override {
        ds->variables->Add(tvariabele::Create("Age", KindInteger));
        ds->variables->Add(tvariabele::Create("x", KindReal));
        ds->variables->Add(tvariabele::Create("when", KindText));
        ds->variables->Add(tvariabele::Create("c", KindReal));
        // The record layout depends on the variables, so all four are added before it, and the
        // cases come only after the blank case is reset.
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        tgegrecord h;
        for (int i = 0; i < 6; ++i) {
            tpersoon& c = AddCase(*ds);
            h.intvalue = 10 * (i + 1);
            SetCaseValue(*ds, Var(0), c, h);
            // The third case gets no x, so every formula on [x] also meets a missing operand.
            h.realvalue = i == 2 ? MissingReal : i + 0.5L;
            SetCaseValue(*ds, Var(1), c, h);
            h.textvalue = "0" + std::to_string(i + 1) + "-01-2000";
            SetCaseValue(*ds, Var(2), c, h);
        }
        // Cleared last, because a later check that the flag is true must prove that the tested
        // operation set it.
        ds->changed = false;
    }
    tvariabele& Var(int i) { return (*ds->variables)[i]; }
    std::vector<extended> Column(int v) {
        std::vector<extended> out;
        for (const tpersoon& c : *ds->cases) {
            // A missing integer comes back as MissingInteger widened to extended, a missing real
            // as MissingReal, so expected lists must use the marker of the variable's kind.
            extended x = IsIntegerKind(Var(v).kind) ? extended(CaseInteger(Var(v), c)) : CaseReal(Var(v), c);
            out.push_back(x);
        }
        return out;
    }
    void Compute(tvariabele& target, const std::string& formula, bool allcases) {
        TCodeString code;
        TConstantTable constants{};
        int32_t count = 0;
        TFormulaError error;
        // A fatal assertion needs a void function and leaves only this helper; the calling test
        // goes on after a failed compile.
        ASSERT_TRUE(CompileFormula(formula, code, count, ds.get(), error, constants)) << error.message;
        voertransformatieuit(*ds, target, code, constants, allcases);
        // Applying the formula uses up the code: it is empty afterwards and must be compiled again
        // for another run.
        EXPECT_TRUE(code.Empty());
    }
    std::string LastMessage() const { return sink.messages.empty() ? std::string() : sink.messages.back().text; }
};

TEST_F(FormulaScript, PerCaseEvaluationRoundsAndSkipsUnselectedCases) {
    // Halves to even into an integer target; a missing operand gives the missing value.
    Compute(Var(0), "[x] * 5", true);
    // x * 5 gives 2.5, 7.5, none, 17.5, 22.5 and 27.5; the even neighbours are 2, 8, 18, 22 and
    // 28.
    EXPECT_EQ(Column(0), (std::vector<extended>{2, 8, MissingInteger, 18, 22, 28}));
    Compute(Var(3), "[x] + 1", true);
    EXPECT_EQ(Column(3), (std::vector<extended>{1.5, 2.5, MissingReal, 4.5, 5.5, 6.5}));
    EXPECT_TRUE(ds->changed);
    EXPECT_FALSE(Var(3).summaryvalid);
    // Only the selected cases, with their positions.
    (*ds->cases)[1].setselected(false);
    (*ds->cases)[4].setselected(false);
    Compute(Var(3), "[Record number]", false);
    // The second and fifth cases are unselected and keep 2.5 and 5.5 from the previous formula.
    // The others get their position among all cases, so the third gets 3 and not 2.
    EXPECT_EQ(Column(3), (std::vector<extended>{1, 2.5, 3, 4, 5.5, 6}));
    // A value beyond 32 bits is no integer; an aggregate is computed over every case.
    Compute(Var(0), "3000000000 + [Record number]", true);
    // 3000000001 is above 2147483647, so the target gets the missing value and not a wrapped
    // number.
    EXPECT_EQ(Column(0)[0], MissingInteger);
    Compute(Var(3), "@count([x])", false);
    // Five of the six cases have an x. The two unselected ones are counted, although they are not
    // written to.
    EXPECT_EQ(Column(3)[0], 5);
}

TEST_F(FormulaScript, CheckAndApplyCreateComputeAndDelete) {
    // Order matters: total must exist before it is computed, and Age is raised before the
    // deletion. Deleting first would spare the case of 50, since 50 > 50 is false.
    const std::vector<std::string> lines = {
        "",
        "[total] = CREATEVAR(2,1,'twice x plus one')",
        "total = 2*[x]+1",
        "[Age] = [Age] + 1",
        "  delete [Age] > 50",
    };
    tformulascript script;
    ASSERT_TRUE(script.Check(*ds, lines)) << script.Fault();
    // The check changes nothing; its working list holds the new variable.
    EXPECT_EQ(ds->variables->Count(), 4);
    EXPECT_EQ(ds->cases->Count(), 6);
    ASSERT_NE(script.WorkingList(), nullptr);
    EXPECT_EQ(script.WorkingList()->Count(), 5);
    EXPECT_TRUE(sink.messages.empty());

    ASSERT_TRUE(script.Apply(*ds, lines, true)) << script.Fault();
    ASSERT_EQ(ds->variables->Count(), 5);
    const tvariabele& total = Var(4);
    EXPECT_EQ(total.name, "total");
    EXPECT_EQ(total.kind, KindReal);
    EXPECT_EQ(total.decimals, 1);
    EXPECT_EQ(total.description, "twice x plus one");
    // Age 11 .. 61; the cases of 51 and 61 deleted.
    EXPECT_EQ(Column(0), (std::vector<extended>{11, 21, 31, 41}));
    // 2 * 0.5 + 1 = 2, 2 * 1.5 + 1 = 4 and 2 * 3.5 + 1 = 8; the missing x stays missing.
    EXPECT_EQ(Column(4), (std::vector<extended>{2, 4, MissingReal, 8}));
    EXPECT_EQ(Column(1)[1], 1.5L);  // the old values came along
    // The working list lasts from a successful Check until Apply has run.
    EXPECT_EQ(script.WorkingList(), nullptr);
    EXPECT_TRUE(ds->changed);
}

TEST_F(FormulaScript, DeleteKeepsWhatCannotBeEvaluatedAndDeleteAllRemovesIt) {
    tformulascript script;
    // x: 0.5, 1.5, none, 3.5, 4.5, 5.5 (unselected).
    for (auto [line, left] : {std::pair{"DELETE [x] > 1", 2}, std::pair{"DELETEALL [x] > 1", 1}}) {
        ds = NewDataSet();
        // SetUp adds to whatever ds holds, so it needs the new, empty data set; otherwise the
        // variables would be there twice.
        SetUp();
        (*ds->cases)[5].setselected(false);
        // Set by hand to match the one unselected case, so the 0 expected below has to come from
        // Apply.
        ds->deselectedcount = 1;
        ASSERT_TRUE(script.Check(*ds, {line}));
        ASSERT_TRUE(script.Apply(*ds, {line}, true));
        // DELETE leaves 0.5, for which the condition is false, and the case without x; DELETEALL
        // leaves only 0.5.
        EXPECT_EQ(ds->cases->Count(), left) << line;
        EXPECT_EQ(ds->deselectedcount, 0) << line;  // the unselected case went
    }
    // Looks at the data set of the last pass, DELETEALL, where the case of Age 10 remains.
    EXPECT_EQ(Column(0), (std::vector<extended>{10}));
}

TEST_F(FormulaScript, TransformDateFillsDayNumbers) {
    // 01-01-2000 is day 36526 on the platform's scale; base day 36526 makes it day 1.
    tformulascript script;
    const std::vector<std::string> lines = {"c = TRANSFORMDATE([when],0 , 36526 )"};
    ASSERT_TRUE(script.Check(*ds, lines)) << script.Fault();
    ASSERT_TRUE(script.Apply(*ds, lines, true));
    // The texts run from 01-01-2000 to 06-01-2000 and are read day first: the last is 36531 -
    // 36526 + 1 = 6.
    EXPECT_EQ(Column(3), (std::vector<extended>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FormulaScript, FaultsNameTheirLines) {
    struct Case {
        std::vector<std::string> lines;
        std::string message;
    };
    const std::string in = std::string(" ") + scriptmessage::InLine + " ";
    // Empty lines count in the line numbers. Names match regardless of case, so age collides with
    // Age, and Record number can be read in a formula but not assigned to.
    const Case cases[] = {
        {{"x = 1", "", "x 2"}, "No = in line 3"},
        {{"[x = 1"}, "Missing closing bracket ] in line 1"},
        {{"n = CREATEVAR(2,10,'a')"}, "Formula for creating a new variable is not correct\r\nTry with the aid of the button"},
        {{"n = CREATEVAR(3,1,'a')"}, "Formula for creating a new variable is not correct\r\nTry with the aid of the button"},
        {{"n = CREATEVAR(2,1,a)"}, "Formula for creating a new variable is not correct\r\nTry with the aid of the button"},
        {{"", "= CREATEVAR(2,1,'a')"}, "No name for the new variable" + in + "2"},
        {{"age = CREATEVAR(1,0,'a')"}, "Variable age already exists" + in + "1"},
        {{"nosuch = 1"}, "Undefined variable :nosuch" + in + "1"},
        {{"Record number = 1"}, "Undefined variable :Record number" + in + "1"},
        {{"when = 1"}, "Variable when cannot take a formula" + in + "1"},
        {{"x = 1 +"}, "not a formula 1 +" + in + "1"},
        {{"", "", "DELETE [x] >"}, "not a formula  [x] >" + in + "3"},
        {{"c = TRANSFORMDATE([nosuch],0 , 1 )"}, "Undefined variable" + std::string("nosuch")},
        {{"c = TRANSFORMDATE([when],0 , 1-2 )"}, "Geen geheel getal"},
        {{"c = TRANSFORMDATE([when])"}, "Formula for transforming a date is not correct" + in + "1"},
        {{"c = TRANSFORMDATE([when],3 )"}, "Formula for transforming a date is not correct" + in + "1"},
    };
    for (const Case& c : cases) {
        // The sink is shared by all rows, and each row must add exactly one message.
        sink.messages.clear();
        tformulascript script;
        EXPECT_FALSE(script.Check(*ds, c.lines)) << c.message;
        EXPECT_EQ(script.Fault(), c.message);
        ASSERT_EQ(sink.messages.size(), 1u) << c.message;
        EXPECT_EQ(sink.messages[0].text, c.message);
        // A refused list leaves the variables as they were, also when valid lines precede the
        // fault.
        EXPECT_EQ(ds->variables->Count(), 4);
    }
    tformulascript script;
    EXPECT_FALSE(script.Check(*ds, {}));  // no lines: no success
    // A later line may use what a CREATEVAR line defines only after it.
    EXPECT_FALSE(script.Check(*ds, {"y = 1", "y = CREATEVAR(2,1,'')"}));
}

TEST_F(FormulaScript, FilesKeepTheirLines) {
    const std::string path = (std::filesystem::temp_directory_path() / "formulalist_test.txt").string();
    const std::vector<std::string> lines = {"[Age] = [Age] + 1", "", "DELETE [x] > \xE9"};
    std::string message;
    ASSERT_TRUE(WriteFormulaList(path, lines, message)) << message;
    // Binary mode keeps the platform from translating line ends, so the exact bytes can be
    // compared.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Each line ends in CR LF, the last one too, and the byte E9 is written unconverted.
    EXPECT_EQ(bytes, "[Age] = [Age] + 1\r\n\r\nDELETE [x] > \xE9\r\n");
    std::vector<std::string> back;
    ASSERT_TRUE(ReadFormulaList(path, back, message));
    // The empty line survives, and the final line end does not produce an extra line.
    EXPECT_EQ(back, lines);
    std::remove(path.c_str());
    EXPECT_FALSE(ReadFormulaList(path, back, message));
    EXPECT_NE(message.find("formulalist_test.txt"), std::string::npos);
    EXPECT_EQ(back, lines);  // what was read stays
    EXPECT_FALSE(WriteFormulaList("/nonexistent-folder/list.txt", lines, message));
    EXPECT_NE(message.find("/nonexistent-folder/list.txt"), std::string::npos);
}

}  // namespace
}  // namespace stats::formula
