// The state the launcher's calculus modules start from in the window tests: a left-to-right
// profile, no calculus document and the launcher's graph document slot, emptied after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing::testing {

class CalculusStartFixture : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    std::unique_ptr<tfunctielijst> graph_;
    void SetUp() override {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        ResetCalculusState();
        NoMainMenu = false;
        graphDocumentSlot = &graph_;
    }
    void TearDown() override {
        ResetCalculusState();
        // A graphing window's document goes with its test; its chosen formula with it.
        activeFunction = nullptr;
        graphDocumentSlot = nullptr;
        graph_.reset();
        currentProfile = nullptr;
    }
};

// The same with the profile's axes named x and y, so that no module asks for their names.
class CalculusStartXYFixture : public CalculusStartFixture {
protected:
    void SetUp() override {
        CalculusStartFixture::SetUp();
        profile_->xaxis = "x";
        profile_->yaxis = "y";
    }
};

}  // namespace graphing::testing
