/*
 * Holds two fixed tables that pair a module's display name with its number, and hands them out as
 * views. FoliantoStarter puts both into the description that FoliantoMain passes to the
 * lesson-book window. The tables are constant and last as long as the program, so the views stay
 * valid and no call order is needed.
 */
#include "lessonbook/reader/readermodules.h"

namespace lessonbook {

namespace {

// The blanks in front of a name show its menu level in the list.
#define BLANKS5 "     "
// The third menu level is written with nine blanks below "Economische toepassingen" and with ten
// below "Kansverdelingen", so code that reads the level from the blanks has to accept both widths.
#define BLANKS9 "         "
#define BLANKS10 "          "
// The order of the rows carries the menu: an indented entry belongs to the nearest less indented
// one above it, so moving a row can change its parent. The numbers do not follow that order;
// "ANOVA" has 3009 but stands below "Steekproeven", 17000. The blanks are joined to the name as
// one literal and are part of the text, which is also what tells the two "Steekproeven" rows
// apart.
const tmoduleentry StatisticsList[] = {
    {"Hoofdmenu", 0},
    {"Statistiek", 1000},
    {"Dataplot", 7000},
    {"Kansrekenen", 6000},
    {BLANKS5 "Kansverdelingen", 2000},
    {BLANKS10 "Binomiale verdeling", 2001},
    {BLANKS10 "Normale verdeling", 2002},
    {BLANKS10 "Diverse verdelingen", 2003},
    {BLANKS10 "Hypergeometrische verdeling", 2005},
    {BLANKS10 "Poissonverdeling", 2006},
    {BLANKS10 "Centrale Limietstelling", 2007},
    {BLANKS5 "Bord van Galton", 6002},
    {BLANKS5 "Roosterdiagram", 6003},
    {BLANKS5 "Markov en Leslie matrices", 6004},
    {BLANKS5 "Slim tellen(Getallen)", 6010},
    {BLANKS5 "Slim tellen(letters)", 6011},
    {BLANKS5 "Frequentie-raster", 6007},
    {BLANKS5 "Bayes", 6015},
    {BLANKS5 "Welke verdeling is het?", 6019},
    {"Bomen", 10000},
    {BLANKS5 "Regelmatig boomdiagram", 6001},
    {BLANKS5 "Vrij boomdiagram", 6005},
    {BLANKS5 "Vaasmodel", 6006},
    {BLANKS5 "Tabel en boom", 6009},
    {BLANKS5 "Economische toepassingen", 13000},
    {BLANKS9 "Beslisbomen", 6012},
    {BLANKS9 "Spelbomen", 6013},
    {BLANKS9 "Cournot duopoly", 5031},
    {BLANKS9 "Mixed Strategies", 5030},
    {BLANKS9 "Call and put option", 6008},
    {"Simulaties", 5000},
    {BLANKS5 "Ballenbak", 5025},
    {BLANKS5 "Spinner", 5029},
    {BLANKS5 "Random generator", 5015},
    {BLANKS5 "Munten", 5001},
    {BLANKS5 "Dobbelstenen", 5002},
    {BLANKS5 "Toevalsregen", 5017},
    {"Toegepaste simulaties", 4000},
    {BLANKS5 "Reserveringen", 5004},
    {BLANKS5 "Vierkantenspel", 5007},
    {BLANKS5 "Roulette", 5008},
    {BLANKS5 "Fruit-automaat", 5009},
    {BLANKS5 "Banken", 5013},
    {BLANKS5 "Randomized response", 5014},
    {BLANKS5 "Roken", 5003},
    {BLANKS5 "Snackbar", 5006},
    {BLANKS5 "The law of the small numbers", 5021},
    {"Data maken", 11000},
    {BLANKS5 "Reactiesnelheid", 5005},
    {BLANKS5 "Metronoom", 5020},
    {BLANKS5 "De computer voorspelt", 5011},
    {BLANKS5 "Ontwerpen enquete", 8002},
    {BLANKS5 "Afnemen enquete", 8006},
    {BLANKS5 "Ophalen Webdata", 8007},
    {"Steekproeven", 17000},
    {BLANKS5 "Steekproeven", 5016},
    {BLANKS5 "Steekproevenverdeling", 2004},
    {BLANKS5 "Dansende steekproeven", 5051},
    {BLANKS5 "Dansende puntenwolken", 5052},
    {BLANKS5 "Regressielijnen", 5010},
    {BLANKS5 "Regression to the mean", 5022},
    {BLANKS5 "Simulation regression lines", 5026},
    {BLANKS5 "Plot residuen", 5027},
    {BLANKS5 "ANOVA", 3009},
    {"Enquête", 15000},
    {"Hypothese toetsen", 3000},
    {BLANKS5 "Test met twee alternatieven", 3008},
    {BLANKS5 "Binomiale toets", 3001},
    {BLANKS5 "z-toets", 3002},
    {BLANKS5 "Randomisation", 2011},
    {BLANKS5 "Bootstrap", 2012},
    {BLANKS5 "Betrouwbaarheidsintervallen", 3003},
    {BLANKS5 "t-toets", 3005},
    {BLANKS5 "Poisson toets", 3006},
    {BLANKS5 "Onderscheidend vermogen", 3007},
    {BLANKS5 "ANOVA twee factoren", 3010},
    {BLANKS5 "Steekproeven uit twee populaties", 2010},
    {BLANKS5 "Chi-kwadraat test", 9005},
};
#undef BLANKS5
#undef BLANKS9
#undef BLANKS10

// Numbers have meaning only together with their table: 1000 is "Hoofdmenu" here and "Statistiek"
// in the statistics table, where "Hoofdmenu" is 0. These names carry no blanks, so the list shows
// no levels.
const tmoduleentry GraphingList[] = {
    {"Hoofdmenu", 1000},
    {"Analyse", 2000},
    {"Extra opties", 3000},
    {"Grafieken tekenen", 1001},
    {"Lijn", 1002},
    {"Groeigrafiek", 1003},
    {"Toenamendiagram", 1004},
    {"Formules zoeken", 1005},
    {"Parabool", 1006},
    {"Goniografiek", 1007},
    {"Hellingen", 2001},
    {"Oppervlakten", 2002},
    {"Web-grafieken", 2007},
    {"Taylor polynomen", 2004},
    {"Functies van twee variabelen", 2003},
    {"Rijen", 2014},
    {"Lineair Programmeren", 2005},
    {"Differentiaalvergelijkingen", 2006},
    {"Stelsel differentiaalvergelijkingen", 2015},
    {"Tweede orde differentiaalvergelijking", 2010},
    {"Financiële rekenkunde", 2008},
    {"Complexe functies", 2009},
};

}  // namespace

// The span takes its length from the array, so a row added to the table needs no count changed
// elsewhere.
std::span<const tmoduleentry> ReaderStatisticsModules() { return StatisticsList; }
std::span<const tmoduleentry> ReaderGraphingModules() { return GraphingList; }

// Sets the reader flag together with both module lists; the other members keep the defaults of
// tstarterprogram.
tstarterprogram FoliantoStarter()
{
    tstarterprogram program;
    program.reader = true;
    program.statisticsModules = ReaderStatisticsModules();
    program.graphingModules = ReaderGraphingModules();
    return program;
}

}  // namespace lessonbook
