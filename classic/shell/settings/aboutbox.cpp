#include "classic/shell/settings/aboutbox.h"

#include "stats/shell/settings/aboutbox.h"

namespace classic {

common::taboutboxtexts ClassicAboutTexts()
{
    common::taboutboxtexts t = stats::TabulonAboutTexts();
    t.version = QString::fromLatin1(stats::TabulonVersionText);
    t.version2 = t.version + QStringLiteral(" H");
    t.credits = QStringLiteral(
        "Tabulon Classic is the older edition of Tabulon: data analysis, distributions, hypothesis "
        "tests, simulations and games for the statistics lessons, as the classroom has known them.\n"
        "Built with Qt, libzip, libcurl, libjpeg-turbo, libxlsxwriter and pugixml.");
    // The system lines are Tabulon's: the edition runs on the same desktops, not on the ones its
    // old box named.
    t.closeCaption = QStringLiteral("Close");
    return t;
}

}  // namespace classic
