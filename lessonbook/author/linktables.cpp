/*
 * Holds the constant tables behind the link editor's lists and the small functions that translate
 * between a stored kind, a list position and a page number. Two schemes live side by side: the
 * authoring list relies on a position being equal to its kind up to the end entry, while the
 * reader's list pairs each caption with its kind and has to be searched. The tables stay private
 * to this file and are handed out as spans over static arrays, so nothing is copied and the views
 * stay valid while the program runs. There is no changing state and no required order of calls.
 */
#include "lessonbook/author/linktables.h"

#include "lessonbook/model/book.h"

#include <iterator>

namespace lessonbook {

namespace {

// The index of a caption is the kind it stands for, so inserting or reordering entries would
// change what a position stores. Only the last entry breaks this rule.
const char* const KindCaptions[] = {"None",     "Tabulon", "Curvello Studio", "Association", "Pictures and sound",
                                    "Extra program", "Folianto", "Ideamesh", "Quizplay", "Atlasvue", "End"};
// Index of "End" in KindCaptions; it has to move along when a caption is added before it.
constexpr int EndPosition = 10;

// Entries under a group begin with six blanks, those under "Economic applications" with ten.
#define SUB "      "
// Adjacent string literals are joined at compile time, so the blanks become part of the caption
// itself.
#define SUBSUB "          "
// The grouping exists only in the order and the blanks, not in the codes: "Distribution of
// samples" has 2004 but stands under "Simulations" (5000).
const tmoduleentry StatModules[] = {
    {"Main menu", 0},
    {"Stat", 1000},
    {"Data plot", 7000},
    {"Probability", 6000},
    {SUB "Galton's grid", 6002},
    {SUB "Grid", 6003},
    {SUB "Markov processes", 6004},
    {SUB "Combinatorics(numbers)", 6010},
    {SUB "Combinatorics(Characters)", 6011},
    {SUB "Frequency-grid", 6007},
    {SUB "Bayes", 6015},
    {SUB "What distribution is it?", 6019},
    {"Trees", 10000},
    {SUB "Regular tree", 6001},
    {SUB "Free tree", 6005},
    {SUB "Urn", 6006},
    {SUB "Table and tree", 6009},
    {SUB "Economic applications", 13000},
    {SUBSUB "Decision trees", 6012},
    {SUBSUB "Game theory", 6013},
    {SUBSUB "Cournot duopoly", 5031},
    {SUBSUB "Mixed Strategies", 5030},
    {SUBSUB "Call and put option", 6008},
    {"Simulations", 5000},
    {SUB "Ball pool", 5025},
    {SUB "Distribution of samples", 2004},
    {SUB "Random numbers", 5015},
    {SUB "Coins", 5001},
    {SUB "Dice", 5002},
    {SUB "Sampling", 5016},
    {SUB "Random rain", 5017},
    {SUB "Regression lines", 5010},
    {"Applied Simulations", 4000},
    {SUB "Reservations", 5004},
    {SUB "Squares game", 5007},
    {SUB "Roulette", 5008},
    {SUB "One armed bandit", 5009},
    {SUB "Banks", 5013},
    {SUB "Randomized response", 5014},
    {SUB "Smoking", 5003},
    {SUB "Screening", 5022},
    {SUB "Fast food shop", 5006},
    {"Make data", 11000},
    {SUB "Reaction speed", 5005},
    {SUB "Metronome", 5020},
    {SUB "Artificial intelligence", 5011},
    {"Distributions", 2000},
    {SUB "Binomial distribution", 2001},
    {SUB "Normal distribution", 2002},
    {SUB "Plots of distributions", 2003},
    {SUB "Hyper geometric distribution", 2005},
    {SUB "Poisson distribution", 2006},
    {SUB "Central Limit theorem", 2007},
    {"Testing hypotheses", 3000},
    {SUB "Alternative test", 3008},
    {SUB "Binomial test", 3001},
    {SUB "z-test", 3002},
    {SUB "Confidence intervals", 3003},
    {SUB "t-test", 3005},
    {SUB "Poisson test", 3006},
    {SUB "Power of the binomial test", 3007},
    {SUB "Sampling from two populations", 2010},
    {SUB "ANOVA", 3009},
    {SUB "Chi-squared test", 9005},
};
#undef SUB
#undef SUBSUB

// Codes have meaning only together with their own table: 1000 is "Main menu" here but "Stat" in
// StatModules.
const tmoduleentry GraphModules[] = {
    {"Main menu", 1000},
    {" Calculus", 2000},
    {"Extra options", 3000},
    {"Graphing", 1001},
    {"Line", 1002},
    {"Exponential functions", 1003},
    {"Diagram of Change", 1004},
    {"Finding the formula", 1005},
    {"Parabola", 1006},
    {"Trigonometrical graphs", 1007},
    {"Gradient", 2001},
    {"Area", 2002},
    {"Cobweb methods", 2007},
    {"Taylor polynomials", 2004},
    {"Functions of two variables", 2003},
    {"Series", 2014},
    {"Linear Programming", 2005},
    {"Differential Equation", 2006},
    {"Simultaneous differential equations", 2015},
    {"Second order differential equation", 2010},
    {"Financial mathematics", 2008},
    {"Complex functions", 2009},
};

}  // namespace

std::span<const char* const> LinkKindCaptions() { return KindCaptions; }

// Clamps to the list: -1 gives 0, 7 gives 7 and 100 gives 10.
int KindPosition(int32_t kind) { return kind < 0 ? 0 : kind > EndPosition ? EndPosition : int(kind); }

// Not a full inverse of KindPosition: a kind of 12 shows at position 10, which stores kindBack.
int32_t PositionKind(int position) { return position == EndPosition ? kindBack : position; }

bool HasAssignmentPosition(int position)
{
    // Comparing a position with kind constants works because the two are equal below the end
    // entry.
    return position == kindStatistics || position == kindGraphing || position == kindMindMap || position == kindMap;
}

namespace {
// Each row carries its own kind, so rows can be reordered without changing what is stored.
const tkindentry ReaderKinds[] = {
    {"Geen", kindHeading},
    {"Tabulon", kindStatistics},
    {"CurvelloGrafiek", kindGraphing},
    {"Associaties (starten via file)", kindAssociatedFile},
    {"Beeld en geluid", kindMedia},
    {"Extra Programma", kindExtraProgram},
    {"Leerpad", kindLessonBook},
    {"Cogniva", kindMindMap},
    {"Quizspeler", kindLesson},
    {"Math4All", kindMath4All},
    {"Algebrakit", kindAlgebrakit},
    {"Mathunited", kindMathunited},
    {"Einde", kindBack},
};
}  // namespace

std::span<const tkindentry> ReaderLinkKinds() { return ReaderKinds; }

int ReaderKindPosition(int32_t kind)
{
    // A linear search, in which the first row with the kind wins.
    for (size_t i = 0; i < std::size(ReaderKinds); ++i)
        if (ReaderKinds[i].kind == kind) return int(i);
    // Callers must test for -1 before using the result as an index.
    return -1;
}

int ReaderKindPage(int32_t kind)
{
    // Tested first, because kindBack lies beyond the range below and would otherwise end up on
    // page 0.
    if (kind == kindBack) return ReaderEndPage;
    return kind >= 0 && kind <= kindMathunited ? int(kind) : 0;
}

std::span<const tmoduleentry> StatisticsModules() { return StatModules; }
std::span<const tmoduleentry> GraphingModules() { return GraphModules; }

namespace linkfilters {
// Descriptions and patterns alternate between bars, with semicolons between the patterns of one
// entry. The literals are joined without a separator, so each line but the last must end in its
// own bar. The header's extern declarations give these constants external linkage, which a
// namespace-level const lacks by default.
const char* const StatisticsFiles =
    "Tabulon files|*.tbn;*.zrf;*.tre;*.tree;*.mrk;*.sim;*.dst;*.dt;*.crs|Tabulon(*.tbn)|*.tbn|"
    "Tree diagram(*.tre)|*.tre|Grid(*.zrf)|*.zrf|Distributions(*.dst)|*.dst|Ideamesh(*.brm)|*.brm;*.BRT|"
    "Simulations(*.sim)|*.sim|Free treediagram(*.tree)|*.tree|Decision tree(*.dt)|*.dt|Balls(*.ball)|*.ball|"
    "Game tree(*.games)|*.games";
const char* const IniFiles = "*.ini|*.INI";
const char* const RvfFiles = "*.rvf|*RVF|*.rtf|*RTF";
const char* const LesFiles = "*.les|*.les";
const char* const GraphingFiles =
    "Curvello Studio files|*.grf;*.dvg;*.src;*.sde;*.2de;*.lp;*.xy;*.cmp;*.disc|Graph(*.grf)|*.grf;*.grp;*.GRX|"
    "Linear Programming(*.lp)|*.lp|Looking for the formula(*.src)|*.src|Functions of two variables(*.xy)|*.xy|"
    "Complex functions(*.cmp)|*.cmp|Discrete analysis(*.disc)|*.disc|Differential Equations(*.dvg)|*.dvg|"
    "System of D.E.(*.sde)|*.sde|Second order D.E.(*.2de)|*.2de";
const char* const AssociatedFiles =
    "All files(*.*)|*.*|Word(*.doc;*.txt;*.rtf)|*.doc;*.txt;*.rtf|Excel(*.xls)|*.xls|"
    "Powerpoint(*.ppt;*.pps)|*.ppt;*.pps|Access(*.mdb)|*.mdb";
// Here the pattern text doubles as the description, hence each appears twice.
const char* const MediaFiles =
    "*.*|*.*|*.jpg;*.bmp;*.gif|*.jpg;*.bmp;*.gif|*.avi|*.avi|*.swf|*.swf|*.html|*.html|*.wav|*.wav";
const char* const LessonBooks = "Leerpad(*.LPD)|*.LPD";
const char* const AllFiles = "All files(*.*)|*.*";
const char* const MindMaps = "Ideamesh(*.brm)|*.brm";
const char* const QuestionSets = "Vragen(*.les)|*.les";
const char* const Maps = "Kaart(*.map)|*.map";
}  // namespace linkfilters

}  // namespace lessonbook
