// A graphing window offscreen on a document of the test's own, with the full item set and a
// default profile, and its menu items by object name.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <bitset>
#include <memory>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/tekengrafiek.h"

namespace graphing::testing {

class tgraphwindowtest : public ::testing::Test {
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
        currentProfile = nullptr;
        itemSet = saveditems_;
    }
    // The window on slot_, prepared and shown at a fixed size.
    Ttekengrafiekform& OpenWindow(int width, int height)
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
    QAction* Item(const char* name)
    {
        auto* a = window_->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    tinstelobject profile_;
    std::unique_ptr<tfunctielijst> slot_;
    std::unique_ptr<Ttekengrafiekform> window_;
    std::bitset<256> saveditems_;
};

}  // namespace graphing::testing
