// The fixture of the Galton and lattice window tests: a profile, a recording message sink and a
// fake clock for the run bar; Run opens the module the user's way and closes the window after
// the test's actions.
#pragma once

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/galton/ui/galtonframe.h"
#include "testsupport/ui/modal.h"

namespace stats {

struct GaltonWindowTest : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    int64_t t = 500000;

    void SetUp() override
    {
        CurrentProfile = &profile;
        SetGaltonClock([this] { return t; });
    }
    void TearDown() override
    {
        SetGaltonClock({});
        CurrentProfile = nullptr;
    }
    template <class W>
    void Run(int module, const std::function<void(W&)>& act)
    {
        bool reached = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* f = qobject_cast<W*>(m);
            ASSERT_NE(f, nullptr);
            reached = true;
            act(*f);
            f->OKBtn->click();
        });
        int code = module;
        startenmodule(code);
        EXPECT_TRUE(reached);
    }
};

}  // namespace stats
