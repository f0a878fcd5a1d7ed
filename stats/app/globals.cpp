#include "stats/app/globals.h"

#include "platform/rtl/desktop.h"

namespace stats {

extended BlankReal = MissingReal;
int32_t BlankInteger = MissingInteger;

// Bit i of an answer set is coded by character i. The small "j" stands at index 45, where an
// earlier alphabet held a second "e" that no typed answer could ever reach.
const std::string AnswerCodes =
    "0123456789"
    "ABCDEFGHIJKLMNOPQRSTU"
    "\xFF"
    "VWXYZ"
    "abcdefgh"
    "j"
    "i"
    "klmnopqrstuvwxyz";

const std::array<uint32_t, 13> GroupColours = {
    0x0000FF,  // red
    0xFF0000,  // blue
    0xFF00FF,  // fuchsia
    0x808000,  // teal
    0x800000,  // navy
    0x000080,  // maroon
    0x00FF00,  // lime
    0x008080,  // olive
    0x800080,  // purple
    0xC0C0C0,  // silver
    0xFFFF00,  // aqua
    0x008000,  // green
    0x000000,  // black
};

uint32_t GroupColour(int index)
{
    int n = int(GroupColours.size());
    return GroupColours[size_t(((index % n) + n) % n)];
}

int32_t OutputTarget = 0;
std::string OutputFileName;
std::string PrintUserName;
std::string DataFolder;

char StartDecimalSeparator = rtl::DesktopDecimalSeparator();

void TakeDesktopDecimalSeparator()
{
    StartDecimalSeparator = rtl::DesktopDecimalSeparator();
    rtl::SetDecimalSeparator(StartDecimalSeparator);
}

TRect DefaultAssignmentRect(int screenWidth)
{
    TRect r;
    r.Left = screenWidth - 400;
    r.Top = 100;
    r.Right = r.Left + 300;
    r.Bottom = r.Top + 300;
    return r;
}
// The screen is known only to the window layer, which sets the default place from the
// screen's width when the program starts.
TRect AssignmentRect;

std::string SettingsFileName;
std::vector<std::string> ArgumentList;
int32_t StartModuleCode = -1;
bool ShowWindowPosition = false;
bool StartupComplete = false;

}  // namespace stats
