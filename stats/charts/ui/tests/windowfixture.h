// What the chart windows' tests share: the profile in force, the recorded messages, the shared
// choice dialogs and an empty data set of x, n, g and h that each test fills; the window the test
// opens is deleted after it.
#pragma once

#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/choice/choiceforms.h"

namespace stats::chartstest {

template <class Window>
class ChartWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        CurrentDataSet = chartdata::DataSet();
    }
    // Cases 1 .. count: x 1.5 times the case, n the case, g and h in turn.
    void AddCases(int count)
    {
        for (int i = 1; i <= count; ++i) chartdata::AddCase(*CurrentDataSet, i * 1.5L, i, 1 + i % 2, 1 + i % 3);
    }
    void TearDown() override
    {
        delete w;
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }

    common::trecordingsink sink;
    tinstelobject profile;
    tchoiceforms choices;
    Window* w = nullptr;
};

}  // namespace stats::chartstest
