/*
 * Maps help context numbers to online page names and addresses, and wraps plain lines as rich
 * text. The page name, the site and the topic address all start from HelpPages, so a context the
 * running edition lacks drops out of each of them together. The lookup and the joining of the
 * address are left to the common help routines.
 */
#include "stats/app/helppages.h"

#include <algorithm>
#include <cstdlib>

#include "stats/app/edition.h"

namespace stats {

namespace {

// The contexts are not strictly ascending (315 stands before 310), so a search of this table has
// to go through it in order; a binary search could miss entries.
constexpr thelppage Pages[] = {
    {1, "algemeen"}, {10, "anova"}, {100, "bestand"}, {105, "aggregatie"}, {106, "beslisbomen"},
    {108, "ballenbak"}, {112, "bayes"}, {140, "betrouwbaarheidsintervallen"}, {150, "banken"},
    {160, "binomialetoets"}, {170, "binomialeverdeling"}, {175, "bordgalton"}, {180, "boxplot"},
    {190, "bulkuitvoer"}, {200, "centralelimietstelling"}, {210, "centrummaten"}, {220, "cirkeldiagram"},
    {230, "correlatiematrix"}, {240, "callandput"}, {250, "cournot_duopoly"}, {315, "dataplot"},
    {310, "dancing_boxplots"}, {312, "dancing_scatterplots"}, {320, "dataplotvormgeving"},
    {325, "datumvariabele"}, {330, "delerendecomputer"}, {340, "demoregressie"},
    {350, "discriminantanalyse"}, {360, "dobbelstenen"}, {370, "dotplot"}, {400, "exporteren"},
    {410, "importeren_excel_bestand"}, {501, "een_steekproef"}, {505, "filter"}, {506, "enqmaak"},
    {507, "enqinvullen"}, {508, "enqweb"}, {510, "frequentietabel"}, {515, "freqraster"},
    {520, "fruitautomaat"}, {525, "faculteitsboom"}, {530, "formulemaker"},
    {620, "grafiekenvanverdelingen"}, {700, "hercoderen"}, {710, "aandeslag"},
    {730, "hypergeometrischeverdeling"}, {800, "importeren"}, {805, "indeling"}, {810, "statistiekalg"},
    {820, "printen"}, {830, "instellingen"}, {900, "kendallstauenspearmansrho"}, {910, "knoppen"},
    {920, "koppelen"}, {930, "kruistabel"}, {940, "kiezen"}, {1000, "label"}, {1010, "labelsofgetallen"},
    {1015, "lijndiagram"}, {1020, "lorentzkromme"}, {1025, "machtsboom"}, {1035, "mixed_strategies"},
    {1040, "veel_steekproeven_trekken"}, {1045, "monopoly"}, {1050, "multipeleregressie"},
    {1060, "multipunt"}, {1065, "multipuntomzet"}, {1070, "munten"}, {1080, "markov"},
    {1100, "normaleverdeling"}, {1110, "namen"}, {1120, "normaliteitsplot"}, {1130, "metronoom"},
    {1200, "omrekenen_van_variabelen"}, {1210, "onafhanklijkesteekproeven"}, {1240, "opsplitsen"},
    {1250, "onderscheidingsvermogen"}, {1270, "opzetprinten"}, {1300, "paarsgewijzeverschillen"},
    {1310, "statistiekdataplot"}, {1320, "poissontoets"}, {1330, "poissonverdeling"},
    {1350, "statistiekuitvoer"}, {1360, "puntenwolk2"}, {1390, "statistiekinvoer"},
    {1400, "reactiesnelheid"}, {1410, "randomizer"}, {1415, "randomgenerator"}, {1420, "reserveringen"},
    {1430, "roken"}, {1440, "roulette"}, {1450, "rooster"}, {1500, "selectievanvariabelen"},
    {1505, "showall"}, {1510, "slimtellen"}, {1530, "snackbar"}, {1535, "sampling_two"},
    {1540, "sorteren"}, {1545, "spc"}, {1548, "spelbomen"}, {1550, "staafdiagram"}, {1555, "sampling"},
    {1570, "data_analyse"}, {1580, "steelblad"}, {1590, "steekproevenverdeling"}, {1600, "tabel"},
    {1610, "tekst"}, {1620, "tijdreeks"}, {1630, "ttoets"}, {1640, "toevalsregen"},
    {1650, "test2alternatieven"}, {1660, "tabelenboom"}, {1700, "variabelen"}, {1710, "variantieanalyse"},
    {1750, "verwijdernietgeselecteerderecords"}, {1760, "freetree"}, {1800, "specialefuncties"},
    {1900, "ztoets"}};

}  // namespace

// Set once, while the program's globals are initialised, so changing the environment variable
// later has no effect on it.
std::string HelpSiteAddress = common::HelpSiteFromEnvironment("TABULON_HELP_SITE", "https://help.tabulon.example");

std::span<const thelppage> HelpPages()
{
    const std::vector<int32_t>& absent = Edition().absenthelpcontexts;
    // With no absent contexts the span covers the constant table itself, which stays valid for the
    // whole run.
    if (absent.empty()) return Pages;
    // The edition's table, made again only when another edition has other pages.
    static std::vector<int32_t> madefor;
    // The spans handed out below point into this vector, so a rebuild for another edition
    // invalidates those taken earlier. Take a new span after SetEdition instead of keeping an old
    // one.
    static std::vector<thelppage> table;
    if (table.empty() || madefor != absent) {
        table.clear();
        // Filtering keeps the table order. With the contexts that UseOlderModel sets (506, 507,
        // 508 and 830), 114 of the 118 entries remain.
        for (const thelppage& p : Pages)
            if (std::find(absent.begin(), absent.end(), p.context) == absent.end()) table.push_back(p);
        madefor = absent;
    }
    return table;
}

std::string HelpPageName(int32_t context)
{
    return common::HelpPageName(HelpPages(), context);
}

common::thelpsite HelpSite()
{
    // The folder is passed as a pointer into the running edition's own string, so use the result
    // at once and do not keep it across a SetEdition.
    return {HelpPages(), HelpSiteAddress, Edition().helpfolder.c_str()};
}

std::string HelpTopicAddress(int32_t context)
{
    return common::HelpTopicAddress(HelpSite(), context);
}

void LinesToRtf(std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    // Room for the text plus four header lines and the closing brace: three lines of text give
    // eight in the result.
    out.reserve(lines.size() + 5);
    // The first brace stays open until the last line pushed below; the font table opened here is
    // closed by the second brace at the end of the next string.
    out.push_back("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}");
    out.push_back("{\\f2\\froman Times New Roman;}}");
    out.push_back("{\\colortbl\\red0\\green0\\blue0;}");
    // Selects font 2 of the table, Times New Roman. RTF counts sizes in half points, so \fs20 is
    // 10 point.
    out.push_back("\\deflang1033\\pard\\plain\\f2\\fs20");
    // Moving each line lets the append reuse its buffer; the moved-from strings are dropped when
    // the result replaces the vector. An empty line still yields " \par", an empty paragraph.
    for (auto& l : lines) out.push_back(std::move(l) + " \\par");
    out.push_back("}");
    lines = std::move(out);
}

}  // namespace stats
