// Module 3003 opened the user's way, its run bar driven through the buttons' object names: each
// state of the bar, and Stop switching the clock off.
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/tests/ui/trouwform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

TEST(ConfidenceRunBar, EachStateFromTheLauncher) {
    common::trecordingsink sink;
    tinstelobject profile;
    CurrentProfile = &profile;
    bool driven = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<TtrouwForm*>(m);
        ASSERT_NE(w, nullptr);
        driven = true;
        auto enabled = [&](std::initializer_list<QToolButton*> on, std::initializer_list<QToolButton*> off) {
            for (QToolButton* b : on) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
            for (QToolButton* b : off) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        };
        // Idle: only Begin, Step down.
        enabled({w->BeginButton}, {w->StopButton, w->InterruptButton, w->ContinueButton});
        EXPECT_TRUE(w->StepButton->isChecked());
        EXPECT_FALSE(w->NormalButton->isChecked() || w->FastButton->isChecked());
        // Step: the first sample at once, then "Next".
        w->BeginButton->click();
        EXPECT_EQ(w->Simulation().nsim, 1);
        enabled({w->StopButton, w->ContinueButton}, {w->BeginButton, w->InterruptButton});
        EXPECT_EQ(w->ContinueButton->toolTip(), "Next");
        w->ContinueButton->click();
        EXPECT_EQ(w->Simulation().nsim, 2);
        // Normal and Fast run on the clock.
        w->NormalButton->click();
        EXPECT_TRUE(w->NormalButton->isChecked());
        EXPECT_FALSE(w->StepButton->isChecked());
        EXPECT_EQ(w->Timer().interval(), 2000);
        enabled({w->InterruptButton}, {w->ContinueButton});
        w->FastButton->click();
        EXPECT_EQ(w->Timer().interval(), 200);
        QTest::qWait(500);
        EXPECT_GE(w->Simulation().nsim, 3);
        // Interrupted: "Continue", no samples meanwhile.
        w->FastButton->click();
        EXPECT_EQ(w->RunState(), TtrouwForm::StateInterrupted);
        EXPECT_EQ(w->ContinueButton->toolTip(), "Continue");
        enabled({w->ContinueButton}, {w->InterruptButton});
        const int paused = w->Simulation().nsim;
        QTest::qWait(450);
        EXPECT_EQ(w->Simulation().nsim, paused);
        w->ContinueButton->click();
        EXPECT_EQ(w->RunState(), TtrouwForm::StateRunning);
        // Stopped: the clock off, the results kept.
        w->StopButton->click();
        EXPECT_FALSE(w->Timer().isActive());
        enabled({w->BeginButton, w->SaveButton}, {w->StopButton, w->InterruptButton, w->ContinueButton});
        EXPECT_GE(w->Simulation().nsim, paused);
        w->CloseButton->click();
    });
    int code = ConfidenceModuleCode;
    startenmodule(code);
    EXPECT_TRUE(driven);
    CurrentProfile = nullptr;
}

}  // namespace
}  // namespace stats
