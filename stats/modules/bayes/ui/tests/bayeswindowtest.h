// Module 6015 opened the user's way in a test: the launcher shows the window modally, the checks
// run on it, and its close button ends it.
#pragma once

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "stats/app/moduleregistry.h"
#include "stats/modules/bayes/ui/bayesform.h"
#include "testsupport/ui/modal.h"

namespace stats {

inline void OpenBayesWindow(const std::function<void(Tbayesform&)>& checks) {
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Tbayesform*>(m);
        ASSERT_NE(w, nullptr);
        QTest::qWait(1);
        checks(*w);
        ran = true;
        w->SetDocumentChanged(false);  // the checks' edits are not kept
        w->okbtn->click();
    });
    int code = BayesModuleCode;
    startenmodule(code);
    EXPECT_TRUE(ran);
}

}  // namespace stats
