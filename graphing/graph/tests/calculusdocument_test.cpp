// The calculus modules' shared document: used again by the next module, reset by slider
// formulas except for the modules that take them, and its axes and formula chosen from the
// graph document or the profile.
#include "graphing/graph/calculusdocument.h"

#include <gtest/gtest.h>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace calculusdocument_test {

using namespace graphing;

// A parameter such as the a in a*x counts as a slider only through slidermode, which is set here
// after compiling. With sliders false the same text is a family parameter, which the module choice
// treats differently.
std::unique_ptr<tfunctie> Formula(const std::string& text, bool sliders) {
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, "x", "y", false, true, false, true, "", "");
    f->slidermode = sliders;
    return f;
}

// Formulas keep the order of the list, so the tests can address them by index: the first pair
// becomes Formula(0). The document takes ownership of each one.
std::unique_ptr<tfunctielijst> Document(std::initializer_list<std::pair<const char*, bool>> formulas) {
    auto d = NewGraphDocument();
    d->axes->xname = "x";
    d->axes->yname = "y";
    for (auto [text, sliders] : formulas) d->Add(Formula(text, sliders));
    return d;
}

class CalculusDocument : public ::testing::Test {
protected:
    // The graph documents are locals of the test bodies and already destroyed when this runs, so
    // the globals that point at them or into them are cleared before another test can read them.
    void TearDown() override {
        ResetCalculusState();
        activeFunction = nullptr;
        calculusSourceDocument = nullptr;
    }
};

TEST_F(CalculusDocument, ASecondModuleUsesTheFormulaAgain) {
    // a*x stands first but has a parameter, so the choice has to pass over it and land on x^2 at
    // index 1.
    auto graph = Document({{"a*x", false}, {"x^2", false}, {"x+1", false}});
    maakcalculusdocument(false, 2001, graph.get());
    ASSERT_TRUE(calculusFunction);
    EXPECT_TRUE(!calculusFunction->params || calculusFunction->params->empty());
    EXPECT_EQ(moduleGraphDocument->Formula(0), calculusFunction);
    EXPECT_NE(calculusFunction, graph->Formula(1));  // a copy
    EXPECT_EQ(calculusSourceDocument, graph.get());
    tfunctie* first = calculusFunction;
    // A marker value: it survives the next call only if that call leaves the running calculus
    // state alone.
    calculusChangeValue = 2;
    maakcalculusdocument(false, 2001, graph.get());
    EXPECT_EQ(calculusFunction, first);
    EXPECT_EQ(calculusChangeValue, 2);
    // The active formula is preferred when it qualifies.
    activeFunction = graph->Formula(2);
    // With true the formula is chosen afresh: the marker falls back to UnsetValue, and the new
    // formula replaces the old one, so the count stays 1 instead of growing to 2.
    maakcalculusdocument(true, 2002, graph.get());
    ASSERT_TRUE(calculusFunction);
    EXPECT_EQ(calculusChangeValue, UnsetValue);
    EXPECT_EQ(moduleGraphDocument->Count(), 1);
    EXPECT_NE(calculusFunction, first);
}

TEST_F(CalculusDocument, SliderFormulasResetOnlyWhereTheyAreNotTaken) {
    // Modules 1004 and 2003 take slider formulas, 2001 and 2002 do not. Going from 1004 to 2003
    // therefore keeps the same pointer, while 1004 to 2001 drops it.
    struct tcase {
        int first, second;
        bool kept;
    } cases[] = {{1004, 2001, false}, {1004, 2002, false}, {1004, 2003, true}, {2003, 1004, true}, {1004, 1004, true}};
    for (const auto& c : cases) {
        // Each row builds its own graph, which dies at the end of the round, so nothing chosen in
        // the previous row may carry over.
        ResetCalculusState();
        auto graph = Document({{"a*x+1", true}});
        maakcalculusdocument(false, c.first, graph.get());
        ASSERT_TRUE(calculusFunction) << c.first;
        EXPECT_TRUE(calculusFunction->HasSliders());
        tfunctie* f = calculusFunction;
        maakcalculusdocument(false, c.second, graph.get());
        if (c.kept) {
            EXPECT_EQ(calculusFunction, f) << c.first << " " << c.second;
        } else {
            // Reset, and the graph document has no formula without parameters.
            EXPECT_EQ(calculusFunction, nullptr) << c.first << " " << c.second;
            // The module document exists even when no formula qualifies; it is empty, not null.
            ASSERT_TRUE(moduleGraphDocument);
            EXPECT_EQ(moduleGraphDocument->Count(), 0);
        }
    }
}

TEST_F(CalculusDocument, AxesFromTheGraphOrTheProfile) {
    auto graph = Document({{"a*x", false}});
    graph->axes->xname = "t";
    graph->axes->xunit = "s";
    maakcalculusdocument(false, 2002, graph.get());
    EXPECT_EQ(moduleGraphDocument->axes->xname, "t");
    EXPECT_EQ(moduleGraphDocument->axes->xunit, "s");
    EXPECT_EQ(calculusFunction, nullptr);  // a family parameter does not qualify
    ResetCalculusState();
    // Only the x name is emptied and the y name stays "y", yet both names are expected from the
    // profile.
    graph->axes->xname.clear();
    maakcalculusdocument(false, 2002, graph.get());
    EXPECT_EQ(moduleGraphDocument->axes->xname, ActiveProfile().xaxis);
    EXPECT_EQ(moduleGraphDocument->axes->yname, ActiveProfile().yaxis);
    ResetCalculusState();
    // Without a graph document the module still gets a document with axes.
    maakcalculusdocument(false, 2004, nullptr);
    ASSERT_TRUE(moduleGraphDocument && moduleGraphDocument->axes);
    EXPECT_EQ(calculusSourceDocument, nullptr);
}

}  // namespace calculusdocument_test
