/*
 * Gives the program-wide variables their start values, which other code reads and overwrites
 * directly, and supplies the start-up steps that replace the decimal separator and the download
 * agent.
 */
#include "graphing/graph/programvalues.h"

#include "common/download/download.h"
#include "platform/rtl/desktop.h"

namespace graphing {

namespace {

std::bitset<256> FirstItems()
{
    std::bitset<256> items;
    // Bit i stands for item i, so bit 0 stays clear.
    for (int i = 1; i <= 23; ++i) items.set(size_t(i));
    return items;
}

}  // namespace

int significantDigits = 7;
std::string dataFolder;
std::string settingsFileName;
std::string authorName;
int TextSizeDelta = 0;

std::string firstOrderFileName;
std::string secondOrderFileName;
std::string simultaneousFileName;
std::string recurrenceFileName;

std::array<std::string, 4> startValueTexts;
std::array<extended, 4> startValues = {UnsetValue, UnsetValue, UnsetValue, UnsetValue};
extended calculusChangeValue = UnsetValue;
bool ModifyConstant = true;

int captionHeight = 20;
int borderWidth = 4;

std::bitset<256> itemSet = FirstItems();
char startDecimalSeparator = rtl::DecimalSeparator();

void TakeDesktopDecimalSeparator()
{
    startDecimalSeparator = rtl::DesktopDecimalSeparator();
    rtl::SetDecimalSeparator(startDecimalSeparator);
}
canvas::TColor areaColour = canvas::clBlue;
int32_t sharedWholeNumber = 2;
bool NoMainMenu = false;

canvas::tbitmap& SharedPicture()
{
    // Built at the first call rather than at program load; callers share this one bitmap, so each
    // finds what the previous one left in it.
    static canvas::tbitmap picture;
    return picture;
}

void UseCurvelloUserAgent()
{
    common::WebUserAgent = CurvelloUserAgent;
}

}  // namespace graphing
