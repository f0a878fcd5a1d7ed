// Tabulon and Tabulon Classic on a pupil's dark desktop: the desktop's theme hands the program a
// dark palette before its start. The tile menu, every module window and the data table with a
// data set and every window its menus open then write each text of their labels, buttons, fields
// and lists, and each cell of their grids, clearly off the colour behind it, as on a light desktop.
#include <QPointer>

#include <string>
#include <type_traits>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "classic/shell/tests/tablesweep.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/programstart.h"
#include "stats/shell/tilemenu/menuform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/darkdesktop.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/programicon.h"

namespace {

std::vector<std::string> UnreadableTileMenu()
{
    QPointer<stats::Tmenuform> menu = new stats::Tmenuform;
    menu->level = stats::MainLevel;
    menu->prepareform();
    menu->show();
    std::vector<std::string> faults = testsupport::UnreadableTexts(*menu);
    delete menu.data();
    return faults;
}

std::vector<std::string> UnreadableModuleWindows()
{
    return testsupport::WindowsOffLaptopScreen(
        stats::RegisteredModuleCodes(), [](int code) { stats::startenmodule(code); }, {}, testsupport::UnreadableText);
}

std::vector<std::string> UnreadableDataTable()
{
    std::vector<std::string> faults;
    classictest::ttablesurroundings surroundings;
    EXPECT_GT(classictest::SweepDataTable(testsupport::UnreadableText, "", faults, testsupport::UnreadableText), 30);
    return faults;
}

// The edition (Base) for the length of the test; its windows opened after the program's start on
// the light desktop and then on the dark one, and what does not read on the dark one.
template <class Base>
class OnDarkDesktop : public Base {
protected:
    std::vector<std::string> Unreadable(std::vector<std::string> (*windows)())
    {
        return testsupport::UnreadableOnDarkDesktop(stats::SetUpApplication, windows);
    }
    testsupport::tapplicationkeeper keeper_;
};

using Editions = ::testing::Types<classictest::TabulonTest, classictest::ClassicTest>;
struct EditionName {
    template <class T>
    static std::string GetName(int) { return std::is_same_v<T, classictest::ClassicTest> ? "Classic" : "Tabulon"; }
};
TYPED_TEST_SUITE(OnDarkDesktop, Editions, EditionName);

TYPED_TEST(OnDarkDesktop, TheTileMenuReads)
{
    const std::vector<std::string> faults = this->Unreadable(UnreadableTileMenu);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TYPED_TEST(OnDarkDesktop, EveryModuleWindowReads)
{
    const std::vector<std::string> faults = this->Unreadable(UnreadableModuleWindows);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TYPED_TEST(OnDarkDesktop, TheDataTableAndTheWindowsOfItsMenusRead)
{
    const std::vector<std::string> faults = this->Unreadable(UnreadableDataTable);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
