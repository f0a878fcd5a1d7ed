// Module 3003 opened the user's way, its run bar driven through the buttons' object names: each
// state of the bar, Stop switching the clock off, and what a long Fast run keeps.
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/tests/ui/trouwform.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Opens module 3003 through the launcher and drives its window, which `drive` closes.
void DriveFromTheLauncher(const std::function<void(TtrouwForm*)>& drive) {
    common::trecordingsink sink;
    tinstelobject profile;
    CurrentProfile = &profile;
    bool driven = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<TtrouwForm*>(m);
        ASSERT_NE(w, nullptr);
        driven = true;
        drive(w);
    });
    int code = ConfidenceModuleCode;
    startenmodule(code);
    EXPECT_TRUE(driven);
    CurrentProfile = nullptr;
}

TEST(ConfidenceRunBar, EachStateFromTheLauncher) {
    DriveFromTheLauncher([](TtrouwForm* w) {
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
}

// A run left going through a lesson keeps one interval a sample, in a small record: after a
// first stretch, 4000 Fast ticks of the run bar add their intervals and little beyond them (96
// bytes of long doubles a record, and a list that doubles, would hold some 180 a sample).
TEST(ConfidenceRunBar, ALongFastRunKeepsOneSmallRecordASample) {
    DriveFromTheLauncher([](TtrouwForm* w) {
        w->FastButton->click();
        w->BeginButton->click();
        common::SimulationRunBar* bar = common::SimulationRunBar::Of(w);
        ASSERT_NE(bar, nullptr);
        common::SimulationRunControl& run = bar->control();
        for (int i = 0; i < 500; ++i) run.Timer1Timer();
        const int before = w->Simulation().nsim;
        const testsupport::theappeak heap;
        for (int i = 0; i < 4000; ++i) run.Timer1Timer();
        const int made = w->Simulation().nsim - before;
        EXPECT_GE(made, 4000);
        EXPECT_EQ(w->Simulation().intervals.size(), size_t(w->Simulation().nsim));
        if (testsupport::theappeak::Available()) {
            EXPECT_LT(heap.Held(), 80LL * made) << heap.Held() / made << " bytes a sample";
        }
        w->StopButton->click();
        w->CloseButton->click();
    });
}

}  // namespace
}  // namespace stats
