// The message box on screens of 144 and 120 dots per inch, where Qt itself scales the pixels by
// its rounded device-pixel ratio: the box makes up only what Qt leaves, so on each screen it ends
// at dpi / 96 times its 96-dpi size, never that times Qt's ratio again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QScreen>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "common/dialogs/messagebox.h"
#include "testsupport/qtapp.h"

namespace {

using namespace common;

std::string ConfigFile() { return "/tmp/dialogscale_test_" + std::to_string(getpid()) + ".json"; }

// The suite's application runs on two virtual screens of those dpi; the program's own
// application is made again for it and restored after it.
class DialogScale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ofstream(ConfigFile()) << R"({"screens": [
            {"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "medium", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 120, "logicalBaseDpi": 96, "dpr": 1}
        ]})";
        const auto policy = QGuiApplication::highDpiScaleFactorRoundingPolicy();
        testsupport::RemakeProgramObject({"-platform", "offscreen:configfile=" + ConfigFile()}, [] {
            QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        });
        restorePolicy = policy;
    }
    static void TearDownTestSuite() {
        testsupport::RemakeProgramObject({}, [] { QGuiApplication::setHighDpiScaleFactorRoundingPolicy(restorePolicy); });
        std::remove(ConfigFile().c_str());
    }
    static inline Qt::HighDpiScaleFactorRoundingPolicy restorePolicy{};
};

TEST_F(DialogScale, QtsRatioAndOursMakeTheScreensDpiOnce) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    const std::string text = "Do you want to save the changes to the data set?";
    auto reference = common::CreateMessageBox(text, "", common::mtConfirmation, common::mbYesNoCancel, 0, -1, -1, 1.0);
    auto dpiof = [](const QScreen* screen) { return screen->name() == QStringLiteral("wide") ? 144.0 : 120.0; };
    double ratios[2] = {0, 0};
    for (QScreen* screen : screens) {
        const double want = dpiof(screen) / 96;
        ratios[want == 1.5 ? 0 : 1] = screen->devicePixelRatio();
        const double qt = screen->devicePixelRatio();
        const double ours = common::DialogScale(screen);
        EXPECT_NEAR(qt * ours, want, 1e-9) << screen->name().toStdString();
        auto box = common::CreateMessageBox(text, "", common::mtConfirmation, common::mbYesNoCancel, 0, -1, -1, ours);
        // In device pixels the box is the screen's dpi over 96 times the 96-dpi box.
        EXPECT_NEAR(box->width() * qt / reference->width(), want, 0.06) << screen->name().toStdString();
        EXPECT_NEAR(box->height() * qt / reference->height(), want, 0.06) << screen->name().toStdString();
    }
    // Qt scales the 144-dpi screen by 2 of its own (1.5 rounded), so the box shrinks to 0.75 there;
    // the 120-dpi screen keeps Qt's ratio 1, and the box grows by 1.25.
    EXPECT_EQ(ratios[0], 2.0);
    EXPECT_EQ(ratios[1], 1.0);
}

}  // namespace
