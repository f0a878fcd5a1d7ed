// The graphing window offscreen for its tests: the item set with every tool button, a profile of
// the test's own, a window on the test's document slot at a fixed size, its controls by object
// name, and the program-wide state of the window reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>

#include <bitset>
#include <memory>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/tekengrafiek.h"

namespace graphing::testing {

class GraphingWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveditems_ = itemSet;
        itemSet.reset();
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        currentProfile = &profile_;
    }
    void TearDown() override
    {
        window_.reset();
        slot_.reset();
        ResetCalculusState();
        activeFunction = nullptr;
        activeCurve = lastActiveCurve = nullptr;
        tracedFunction = nullptr;
        animationRunning = false;
        currentProfile = nullptr;
        itemSet = saveditems_;
    }
    // A window on the slot, prepared and shown at a fixed size.
    Ttekengrafiekform& Open(int width = 1000, int height = 700)
    {
        window_ = std::make_unique<Ttekengrafiekform>(slot_);
        window_->setWindowState(Qt::WindowNoState);
        window_->resize(width, height);
        window_->dosettings();
        window_->prepareform();
        window_->show();
        QApplication::processEvents();
        return *window_;
    }
    template <class T>
    T* Child(const char* name)
    {
        T* c = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QAction* Item(const char* name) { return Child<QAction>(name); }
    QToolButton* Button(const char* name) { return Child<QToolButton>(name); }

    tinstelobject profile_;
    std::unique_ptr<tfunctielijst> slot_;
    std::unique_ptr<Ttekengrafiekform> window_;
    std::bitset<256> saveditems_;
};

}  // namespace graphing::testing
