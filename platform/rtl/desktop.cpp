/*
 * Builds a temporary locale object from the environment, copies its one-byte ASCII radix character
 * out before freeing it, and otherwise answers with a point.
 */
#include "platform/rtl/desktop.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace rtl {

char DesktopDecimalSeparator()
{
    char result = '.';
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", locale_t(0));
    if (loc != locale_t(0)) {
        const char* radix = nl_langinfo_l(RADIXCHAR, loc);
        if (radix && std::strlen(radix) == 1 && static_cast<unsigned char>(radix[0]) < 0x80)
            result = radix[0];
        freelocale(loc);
    }
    return result;
}

}  // namespace rtl
