// Tabulon, and the Classic edition, for the length of a test: the shell's globals back to a fresh
// start before and after, and for Classic its values, menu and launchers.
#pragma once

#include <gtest/gtest.h>

#include "classic/shell/classicstart.h"
#include "stats/app/edition.h"
#include "stats/formula/formulatable.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/settings/aboutbox.h"
#include "stats/shell/settings/settingsform1.h"
#include "common/assignment/programtable.h"
#include "stats/shell/tests/shelltestdata.h"
#include "stats/shell/tilemenu/menuform.h"

namespace classictest {

class TabulonTest : public ::testing::Test {
protected:
    void SetUp() override { shelltest::ResetShellGlobals(); }
    void TearDown() override { shelltest::ResetShellGlobals(); }
};

class ClassicTest : public ::testing::Test {
protected:
    void SetUp() override {
        classic::UseClassicEdition();
        shelltest::ResetShellGlobals();  // the profile list with the Classic defaults
    }
    void TearDown() override {
        shelltest::ResetShellGlobals();
        stats::SetEdition(stats::tedition());
        stats::formula::ResetFormulaNameTable();
        stats::SetMenuTables(stats::TabulonMenuTables());
        stats::SetDataTableCreator(nullptr);
        stats::SetAboutTexts(nullptr);
        stats::UseSettingsTables(stats::TabulonSettingsTables());
        common::SetAssignmentProgram(common::tassignmentprogram());
    }
};

}  // namespace classictest
