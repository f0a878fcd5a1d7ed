// The program's palette over a dark desktop's: every control, whatever palette the theme gave its
// kind, and the balloon hints take the window system's named colours, in each of their states,
// also after the desktop's theme changes while the program runs, and a later theme palette that
// Qt lays under the application's shows through nowhere.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <memory>
#include <vector>

#include "common/frame/programcolours.h"
#include "platform/canvas/canvas.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/darkdesktop.h"
#include "testsupport/ui/programicon.h"

namespace {

using namespace canvas;

TEST(ProgramColours, ControlsOfEveryKindAndTheHintsTakeTheSystemColoursOverADarkDesktop)
{
    testsupport::tapplicationkeeper keeper;
    testsupport::tdarkdesktop dark;
    common::UseProgramColours();
    std::vector<std::unique_ptr<QWidget>> controls;
    controls.push_back(std::make_unique<QWidget>());
    controls.push_back(std::make_unique<QLabel>("x"));
    controls.push_back(std::make_unique<QPushButton>("x"));
    controls.push_back(std::make_unique<QCheckBox>("x"));
    controls.push_back(std::make_unique<QLineEdit>("x"));
    controls.push_back(std::make_unique<QTextEdit>("x"));
    controls.push_back(std::make_unique<QListWidget>());
    const struct {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        TColor colour;
    } expected[] = {
        {QPalette::Active, QPalette::Window, clBtnFace},          {QPalette::Active, QPalette::WindowText, clWindowText},
        {QPalette::Active, QPalette::Base, clWindow},             {QPalette::Active, QPalette::Text, clWindowText},
        {QPalette::Active, QPalette::Button, clBtnFace},          {QPalette::Active, QPalette::ButtonText, clBtnText},
        {QPalette::Active, QPalette::Highlight, clHighlight},     {QPalette::Active, QPalette::HighlightedText, clHighlightText},
        {QPalette::Inactive, QPalette::Base, clWindow},           {QPalette::Inactive, QPalette::Text, clWindowText},
        {QPalette::Disabled, QPalette::Text, clGrayText},         {QPalette::Disabled, QPalette::WindowText, clGrayText},
        {QPalette::Disabled, QPalette::ButtonText, clGrayText},   {QPalette::Disabled, QPalette::Base, clBtnFace},
    };
    for (const auto& control : controls) {
        // A kind's own palette comes with the style's polish, before the control first shows.
        control->ensurePolished();
        for (const auto& e : expected)
            EXPECT_EQ(control->palette().color(e.group, e.role), ToQColor(e.colour))
                << control->metaObject()->className() << " group " << e.group << " role " << e.role;
    }
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), ToQColor(clInfoBk));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), ToQColor(clInfoText));
}

// The desktop turns dark while the program runs: the theme's palettes come over the hints and
// the fields again, and the windows hear of the change; the system colours come back.
TEST(ProgramColours, AThemeChangeWhileTheProgramRunsKeepsTheSystemColours)
{
    testsupport::tapplicationkeeper keeper;
    common::UseProgramColours();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QToolTip::setPalette(testsupport::DarkDesktopPalette());
    QApplication::setPalette(testsupport::DarkDesktopPalette(), "QLineEdit");
    QEvent change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(window.windowHandle(), &change);
    QTest::qWait(1);
    QLineEdit field("x");
    field.ensurePolished();
    EXPECT_EQ(field.palette().color(QPalette::Base), ToQColor(clWindow));
    EXPECT_EQ(field.palette().color(QPalette::Text), ToQColor(clWindowText));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), ToQColor(clInfoBk));
}

TEST(ProgramColours, ADesktopPaletteLaidUnderTheSystemColoursShowsNowhere)
{
    const QPalette system = SystemPalette();
    const QPalette resolved = system.resolve(testsupport::DarkDesktopPalette());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            EXPECT_EQ(resolved.color(group, QPalette::ColorRole(role)), system.color(group, QPalette::ColorRole(role)))
                << "group " << group << " role " << role;
        }
}

}  // namespace
