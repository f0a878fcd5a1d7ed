// Opens the distributions window the user's way (the module launcher) and runs the checks on it
// while it is shown; the help topics it opens are collected in helps.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/distributions/ui/verdelingsform.h"
#include "testsupport/ui/modal.h"

namespace stats::testing {

inline void OpenDistributions(int code, std::vector<int>& helps, const std::function<void(Tverdelingsform&)>& checks) {
    static std::vector<int>* opened = nullptr;
    opened = &helps;
    common::SetLocalHelp([](int32_t context) {
        opened->push_back(context);
        return true;
    });
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Tverdelingsform*>(m);
        ASSERT_NE(w, nullptr);
        QTest::qWait(1);
        checks(*w);
        ran = true;
        w->SetDocumentChanged(false);  // the checks' edits are not kept
        w->OKBtn->click();
    });
    int c = code;
    startenmodule(c);
    EXPECT_TRUE(ran);
    common::SetLocalHelp(nullptr);
}

}  // namespace stats::testing
