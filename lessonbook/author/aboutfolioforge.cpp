/*
 * Fills the texts of one shared about box in two variants, and looks up help pages through a topic
 * table. Both help functions call Site() anew, so they work from the value FolioforgeHelpSite has
 * at that moment.
 */
#include "lessonbook/author/aboutfolioforge.h"

#include "common/help/help.h"

namespace lessonbook {

common::taboutboxtexts FolioforgeAboutTexts()
{
    common::taboutboxtexts t;
    t.caption = QStringLiteral("Information");
    t.productName = QStringLiteral("folianto");
    t.version = QStringLiteral("Version 1.00");
    t.maker = QStringLiteral("Made by the suite's makers for mathematics teachers");
    t.credits = QStringLiteral(
        "Folioforge builds lesson books: trees of items with a comment each, that open Tabulon, "
        "Curvello, question sets, documents and web pages for the pupils.\n"
        "Built with Qt and libjpeg-turbo.");
    t.closeCaption = QStringLiteral("Close");
    return t;
}

common::taboutboxtexts FoliantoAboutTexts()
{
    // Only the caption and the credits are the reader's own; the rest is its design's.
    common::taboutboxtexts t;
    // No maker is set here, so that field keeps the value a new taboutboxtexts gives it.
    t.caption = QStringLiteral("Informatie");
    t.productName = QStringLiteral("Leerpad");
    t.version = QStringLiteral("Versie 2004-2");
    t.credits = QStringLiteral(
        "Folianto opent leerpaden: bomen van items met een toelichting, die Tabulon, Curvello, "
        "vragensets, documenten en webpagina's starten.\n"
        "Gemaakt met Qt en libjpeg-turbo.");
    t.closeCaption = QStringLiteral("&Sluiten");
    return t;
}

void ShowFolioforgeAbout(QWidget* parent, bool reader)
{
    common::TAboutBox box(reader ? FoliantoAboutTexts() : FolioforgeAboutTexts(), parent);
    box.exec();
}

namespace {

// The single row makes context 0 the one context with a page; another topic needs its own row
// here.
constexpr common::thelprecord Records[] = {{0, "inhoud"}};

common::thelpsite Site() { return {Records, FolioforgeHelpSite, "htmlFFeng"}; }

}  // namespace

// Set during static initialisation, so the environment variable must exist before the program
// starts. Changing it later has no effect, while assigning to this string does.
std::string FolioforgeHelpSite =
    common::HelpSiteFromEnvironment("FOLIOFORGE_HELP_SITE", "https://help.folioforge.example");

std::string FolioforgeHelpAddress(int32_t context) { return common::HelpTopicAddress(Site(), context); }

bool ShowFolioforgeHelp(int32_t context) { return common::ShowHelpTopic(Site(), context); }

}  // namespace lessonbook
