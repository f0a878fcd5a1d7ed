// The fixture of the composite windows' tests: a data set of 40 cases (chartdata.h) under a
// profile of the test's own, the window under test, and the item of its Variable menu by name.
// The test's Open makes and shows the window.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include "common/assignment/assignment.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"

namespace stats::chartstest {

template <class Window>
class tcompositetest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProfile = &profile;
        CurrentDataSet = chartdata::DataSet();
        for (int i = 0; i < 40; ++i)
            chartdata::AddCase(*CurrentDataSet, 150 + (i * 7) % 31, i % 9, 1 + i % 2, 1 + i % 3);
    }
    void TearDown() override
    {
        delete w;
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
        common::CurrentAssignment.reset();
    }
    QAction* VariableItem(const char* name)
    {
        for (QAction* a : w->Variabele1->actions())
            if (a->text() == name) return a;
        return nullptr;
    }
    tinstelobject profile;
    common::trecordingsink sink;
    QPointer<Window> w;
};

}  // namespace stats::chartstest
