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
    t.groupText = QStringLiteral("- Windows XP, Vista, Windows 7\n- Screen resolution 1024 *768");
    t.closeCaption = QStringLiteral("Close");
    return t;
}

}  // namespace classic
