// The randomisation test on a laptop screen scaled to 200 %: Output hands the picture window the
// window as it shows it, one picture pixel per window pixel, so it prints and copies at the size
// it has on an unscaled screen; the run bar's glyphs are drawn at the screen's device pixels.
#include <gtest/gtest.h>

#include <QToolButton>

#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/resampling/ui/randomtestform.h"
#include "stats/output/printbmpform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace resampling_scaledscreen_test {

using namespace stats;

class ScaledRandomTestWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScaledScreen(2, 2560, 1440); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override { CurrentProfile = &profile; }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentRoll.reset();
    }
    tinstelobject profile;
};

TEST_F(ScaledRandomTestWindow, OutputPicturesTheWindowAtItsOwnSize) {
    QSize window, handed;
    double ratio = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<TrandomTestform*>(m);
        ASSERT_NE(w, nullptr);
        window = w->size();
        ratio = w->devicePixelRatio();
        testsupport::OnNextModal([&](QWidget* d) {
            if (auto* form = qobject_cast<Tprintbmpform*>(d))
                handed = QSize(form->sourcerect.Right + 1, form->sourcerect.Bottom + 1);
            d->close();
        });
        w->findChild<QToolButton*>("BitBtn1")->click();  // "Output"
        w->SetDocumentChanged(false);
        w->close();
    });
    int code = RandomTestModuleCode;
    startenmodule(code);
    EXPECT_EQ(ratio, 2.0);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(handed, window);
}

TEST_F(ScaledRandomTestWindow, RunButtonsShowGlyphsDrawnAtTheScreensPixels) {
    int checked = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<TrandomTestform*>(m);
        ASSERT_NE(w, nullptr);
        for (const char* name : {"Startbutton", "stopbutton"}) {
            auto* b = w->findChild<QToolButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            // What the button paints on this screen: the icon at its size and the screen's ratio.
            const QPixmap shown = b->icon().pixmap(b->iconSize(), w->devicePixelRatio());
            EXPECT_EQ(shown.size(), b->iconSize() * 2) << name << ": a 100 % picture blown up";
            EXPECT_EQ(shown.devicePixelRatio(), 2.0) << name;
            ++checked;
        }
        w->SetDocumentChanged(false);
        w->close();
    });
    int code = RandomTestModuleCode;
    startenmodule(code);
    EXPECT_EQ(checked, 2);
}

}  // namespace resampling_scaledscreen_test
