/*
 * Supplies the texts of the about box through a replaceable function and shows the box modally;
 * the texts are fetched while a box is being constructed, so a newly set source shows from the
 * next box on.
 */
#include "stats/shell/settings/aboutbox.h"

namespace stats {

common::taboutboxtexts TabulonAboutTexts()
{
    common::taboutboxtexts t;
    t.caption = QStringLiteral("Info");
    t.productName = QStringLiteral("Tabulon");
    t.version = QString::fromLatin1(TabulonVersionText);
    t.credits = QStringLiteral(
        "Tabulon is a workshop for statistics and probability in the classroom: data analysis, "
        "simulations, distributions, hypothesis tests, trees and games in one program.\n"
        "Built with Qt, libzip, libcurl, libjpeg-turbo, libxlsxwriter and pugixml.");
    t.notice = QStringLiteral(
        "Tabulon is offered as it is, without any warranty. Results are meant for learning; check "
        "them before you rely on them elsewhere.");
    t.groupTitle = QStringLiteral("Preferred system");
    t.groupText = QStringLiteral("- Linux with a graphical desktop (X11 or Wayland)\n- Screen resolution 1024 *768");
    t.closeCaption = QStringLiteral("Close");
    return t;
}

namespace {
taboutboxtextsource Source = TabulonAboutTexts;
}  // namespace

void SetAboutTexts(taboutboxtextsource source)
{
    // A null source brings Tabulon's own texts back. Source is therefore never null, and
    // AboutTexts calls it without a check.
    Source = source ? source : TabulonAboutTexts;
}

common::taboutboxtexts AboutTexts()
{
    return Source();
}

void ShowAboutBox(QWidget* parent)
{
    TAboutBox box(parent);
    box.exec();
}

}  // namespace stats
