/*
 * Builds the settings window from tables: one lists the groups with their page and column, the
 * other the controls with their group, kind and profile key. Build turns the rows into widgets,
 * vulobjects copies the edited profile into them and haalobjects copies them back, both by a
 * switch on the same kind, so a new kind needs a case in MakeControl and in both of these. The
 * constructor only builds; Activate or UseList picks the profile before anything can be filled.
 * Saving stores the controls first, then writes the file. Accepting with changes passes the
 * question in done.
 */
#include "stats/shell/settings/settingsform1.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <array>
#include <limits>
#include <stdexcept>

#include "common/frame/maximised.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "stats/draw/helptopic.h"
#include "common/messages/messages.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "common/records/streamrecords.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "stats/output/dialogform.h"
#include "stats/shell/settings/passworddlg.h"
#include "platform/widgets/drawnicon.h"

namespace stats {

namespace {

using K = tsettingkind;
constexpr int SettingsHelpContext = 830;
// The maximum for spin rows that have no limit of their own: the largest int, which is also the
// most a spin box can hold. Their minimum still applies, so SpinMemory runs from 0 upwards.
constexpr int Unbounded = std::numeric_limits<int>::max();

// ------------------------------------------------------------------ the pages and their groups

const tsettinggroup Groups[] = {
    {"General", "General", "", 0},
    {"General", "ShowFilenames", "Show filenames", 0, true},
    {"General", "MainMenu", "Main menu", 1},
    {"Data analysis/General", "Variables", "Variables", 0},
    {"Data analysis/General", "OptionsView", "Options View", 0},
    {"Data analysis/General", "GraphDataPlot", "Graph data plot", 0},
    {"Data analysis/General", "Quartile", "Calculate quartile", 1},
    {"Data analysis/General", "StartUpWith", "Start-up with", 1},
    {"Data analysis/General", "Levene", "Levene", 1},
    {"Data analysis/General", "AnalysisMore", "", 2},
    {"Data analysis/Graph", "Graph", "Graph", 0},
    {"Data analysis/Graph", "ColourBarChart", "Colour Bar chart", 0},
    {"Data analysis/Graph", "ScatterPlot", "Scatter plot", 1},
    {"Data analysis/Graph", "Boxplot", "Boxplot", 1},
    {"Data analysis/Graph", "BarChart", "Bar chart", 2},
    {"Data analysis/Graph", "ShowAll", "Show all", 2},
    {"Data analysis/Table", "Table", "Table", 0},
    {"Data analysis/Table", "FrequencyTable", "Frequency-table", 1},
    {"Data analysis/Table", "ContingencyTable", "Contingency table", 1},
    {"Data analysis/Statistics", "StatisticsMenu", "Menu", 0},
    {"Data analysis/Statistics", "DescriptiveStatistics", "Descriptive statistics", 1},
    {"Data analysis/Statistics", "MoreStatistics", "More statistics", 2, true},
    {"Data analysis/Options", "Options", "Options", 0},
    {"Data analysis/Options", "ImportExcel", "Import Excel file", 1},
    {"Simulations/Menu", "Simulations", "Simulations", 0},
    {"Simulations/Menu", "AppliedSimulations", "Applied Simulations", 1},
    {"Simulations/Menu", "Samples", "Samples", 2},
    {"Simulations/Sampling for proportion", "SamplingForProportion", "Sampling for proportion", 0},
    {"Simulations/Sampling for proportion", "Redrawal", "Simulation ", 1},
    {"Simulations/Sampling for proportion", "Method", "Method", 1},
    {"Simulations/Divers", "Roulette", "Roulette", 0},
    {"Simulations/Divers", "SamplingDistribution", "Sampling distribution", 1},
    {"Simulations/Divers", "DancingSamples", "Dancing samples", 2},
    {"Simulations/Random numbers", "RandomView", "View", 0},
    {"Probability", "Probability", "Probability", 0},
    {"Probability", "Combinatorics", "Combinatorics", 0},
    {"Probability", "WhatDistribution", "What distribution is it?", 0, true},
    {"Probability", "Markov", "Markov processes", 1},
    {"Probability", "Distributions", "Distributions", 1},
    {"Probability", "NormalDistribution", "Normal distribution", 2},
    {"Probability", "DrawDiscrete", "Draw discrete distribution", 2},
    {"Probability", "CentralLimit", "Central Limit theorem with", 2},
    {"Testing hypotheses", "TestingHypotheses", "Testing hypotheses", 0},
    {"Testing hypotheses", "Conclusion", "Testing hypotheses", 0},
    {"Testing hypotheses", "TwoSided", "Two sided tests and p-value", 1},
    {"Testing hypotheses", "RandomizationTTest", "Randomization and t-test", 1},
    {"Trees", "Trees", "Trees", 0},
    {"Trees", "TreesView", "View", 1},
    {"Trees", "FatLines", "Fat lines", 1},
    {"Economic applications", "Economic", "Economic applications", 0},
    {"Make data", "MakeData", "Make data", 0},
};

// ------------------------------------------------------------------ every control, in page order

const tsettingcontrol Controls[] = {
    // General
    {"General", "Memo1",
     "In many teaching situations it is desirable that students have limited access to the program.\n"
     "Another wish is to start the program with a file instead of an empty screen This can be set here.\n"
     "Another possibility is to enter the website, to link to it from the program.",
     nullptr, K::Memo},
    {"General", "CheckPrint", "Print", "selbol_printen", K::Check},
    {"General", "CheckStop", "Warning when Tabulon stops", "stoppen", K::Check},
    {"General", "EditStartFile", "Start-up file for data analysis", "bestand", K::FileText, 0, 0, "GRP"},
    {"General", "EditDataPlotFile", "Start-up file for data plot", "bestanddataplot", K::FileText, 0, 0, "TBN"},
    {"General", "EditDancingFile", "Start-up file for Dancing Samples", "bestandveelplot", K::FileText, 0, 0, "TBN"},
    {"General", "EditFolder", "Save files in directory", "set_plekbestanden", K::FolderText},
    {"General", "EditWebsite", "Website", "www", K::Text, 0, 0, nullptr, true},
    {"ShowFilenames", "RadioCompletePath", "Complete path", "selbol_longnaam", K::RadioTrue},
    {"ShowFilenames", "RadioOnlyFilename", "Only filename", "selbol_longnaam", K::RadioFalse},
    {"MainMenu", "MainMenu0", "Data analysis", "selbol_statistiek", K::Check},
    // The second and the seventh item carry the same key: both show it, and storing walks the table
    // in order, so the key gets the later item's state.
    {"MainMenu", "MainMenu1", "Probability", "selbol_kansrek", K::Check},
    {"MainMenu", "MainMenu2", "Testing hypotheses", "selbol_hypothese", K::Check},
    {"MainMenu", "MainMenu3", "Simulations", "selbol_simulaties", K::Check},
    {"MainMenu", "MainMenu4", "Applied Simulations", "selbol_simulaties2", K::Check},
    {"MainMenu", "MainMenu5", "Samples", "selbol_steekproevennu", K::Check},
    {"MainMenu", "MainMenu6", "Probability", "selbol_kansrek", K::Check},
    {"MainMenu", "MainMenu7", "Data plot", "selbol_plot", K::Check},
    {"MainMenu", "MainMenu8", "Trees", "selbol_bomen", K::Check},
    {"MainMenu", "MainMenu9", "Make data", "selbol_data_maken", K::Check},
    {"MainMenu", "MainMenu10", "Profile button", "profiel", K::Check},
    // Data analysis, General
    {"Variables", "Variables0", "Multiple-response", "selbol_multipunt", K::Check},
    {"Variables", "Variables1", "Unequal classes", "selbol_vrijeindeling", K::Check},
    {"OptionsView", "OptionsView0", "Card-tray", "selbol_formulier", K::Check},
    {"OptionsView", "OptionsView1", "Keep text first column on the screen", "selbol_vastekolom", K::Check},
    {"OptionsView", "OptionsView2", "Select variables", "selbol_verbergen_vars", K::Check},
    {"GraphDataPlot", "RadioDataPlot2D", "2 D", "3d", K::RadioFalse},
    {"GraphDataPlot", "RadioDataPlot3D", "3 D", "3d", K::RadioTrue},
    {"Quartile", "LabelQuartile", "In case of an odd number of observations use", nullptr, K::Label},
    {"Quartile", "RadioWithMedian", "with median", "selbol_kwartned", K::RadioTrue},
    {"Quartile", "RadioWithoutMedian", "without median", "selbol_kwartned", K::RadioFalse},
    {"StartUpWith", "LabelStandardDeviation", "Calculate standard deviation with", nullptr, K::Label},
    {"StartUpWith", "RadioSdN", "n", "selboL_sdn", K::RadioTrue},
    {"StartUpWith", "RadioSdN1", "n-1", "selboL_sdn", K::RadioFalse},
    {"Levene", "RadioLeveneMedian", "With median", "selbol_levene", K::RadioTrue},
    {"Levene", "RadioLeveneMean", "With mean(SPSS)", "selbol_levene", K::RadioFalse},
    {"AnalysisMore", "SpinEnlargeLabels", "Enlarge labels and text axis", "selbol_extra_assen", K::Spin, 0, 12},
    {"AnalysisMore", "CheckWarnDataChanged", "Warning when file data analysis has changed", "wijzigen", K::Check},
    {"AnalysisMore", "CheckWarnPlotChanged", "Warning when file dataplot has changed", "plotwijzigen", K::Check},
    {"AnalysisMore", "CheckHighPrecision", "High precision", "selbol_veeldecimalen", K::Check},
    {"AnalysisMore", "CheckAxesBold", "Labels axes bold", "selbol_asbold", K::Check},
    // Data analysis, Graph
    {"Graph", "Graph0", "Bar chart", "selbol_histogram", K::Check},
    {"Graph", "Graph1", "Pie chart", "selbol_cirkel", K::Check},
    {"Graph", "Graph2", "Frequency polygon", "selbol_lijndiagram", K::Check},
    {"Graph", "Graph3", "Boxplot", "selbol_boxplot", K::Check},
    {"Graph", "Graph4", "Dotplot", "selbol_dotplot", K::Check},
    {"Graph", "Graph5", "Scatter plot", "selbol_puntenwolk", K::Check},
    {"Graph", "Graph6", "Time series", "selbol_tijd", K::Check},
    {"Graph", "Graph7", "Lorenz curve", "selbol_lorentz", K::Check},
    {"Graph", "Graph8", "Dataplot", "selbol_dataplot", K::Check},
    {"ScatterPlot", "ScatterPlot0", "Regression line", "selbol_regressielijn", K::Check},
    {"ScatterPlot", "ScatterPlot1", "Quad. and exp. Regression", "selbol_regres_kwad", K::Check},
    {"ScatterPlot", "ScatterPlot2", "Confidence and prediction intervals", "selbol_regres_betrouwbaar", K::Check},
    {"ScatterPlot", "ScatterPlot3", "Residual plot", "selbol_regressie_residu", K::Check},
    {"ScatterPlot", "ScatterPlot4", "Tests", "selbol_regressie_toetsen", K::Check},
    {"Boxplot", "Boxplot0", "Outliers", "selbol_boxplot_uitschieters", K::Check},
    {"Boxplot", "Boxplot1", "Only vertical", "selbol_verticaal", K::Check},
    {"BarChart", "BarChart0", "Cumulative", "selbol_hist_cumulatief", K::Check},
    {"BarChart", "BarChart1", "Approximate with a normal distribution", "selbol_hist_normaal", K::Check},
    {"BarChart", "BarChart2", "Normal probability plot", "selbol_hist_normaliteit", K::Check},
    {"ShowAll", "ShowAll0", "Bar chart", "showall_hist", K::Check},
    {"ShowAll", "ShowAll1", "Frequency polygon", "showall_lijn", K::Check},
    {"ShowAll", "ShowAll2", "Pie chart", "showall_cirkel", K::Check},
    {"ShowAll", "ShowAll3", "Frequency-table", "showall_freq", K::Check},
    {"ShowAll", "ShowAll4", "Boxplot", "showall_boxplot", K::Check},
    {"ShowAll", "ShowAll5", "Descriptive statistics", "showall_bessta", K::Check},
    {"ColourBarChart", "CheckColourEach", "Colour Each", "showallcolor", K::Check},
    {"ColourBarChart", "ColorBox1", "Colour", "clkleur", K::Colour},
    // Data analysis, Table
    {"Table", "Table0", "Frequency-table", "selbol_frequentietabel", K::Check},
    {"Table", "Table1", "Contingency table", "selbol_kruistabel", K::Check},
    {"Table", "Table2", "Stem and leaf plot", "selbol_steelblad", K::Check},
    {"FrequencyTable", "FrequencyTable0", "Percentages", "selbol_frek_percentages", K::Check},
    {"FrequencyTable", "FrequencyTable1", "Cumulative", "selbol_frek_cumulatief", K::Check},
    {"ContingencyTable", "ContingencyTable0", "Chi-square", "selbol_chikwadraat", K::Check},
    // Data analysis, Statistics
    {"StatisticsMenu", "StatisticsMenu0", "Descriptive statistics", "selbol_centrummaten", K::Check},
    {"DescriptiveStatistics", "Descriptive0", "Median", "selbol_mediaan", K::Check},
    {"DescriptiveStatistics", "Descriptive1", "Mode", "selbol_modus", K::Check},
    {"DescriptiveStatistics", "Descriptive2", "Quartiles", "selbol_kwartiel", K::Check},
    {"DescriptiveStatistics", "Descriptive3", "SD", "selbol_sd", K::Check},
    {"DescriptiveStatistics", "Descriptive4", "Variance", "selbol_variantie", K::Check},
    {"MoreStatistics", "MoreStatistics0", "Statistical Process Control", "selbol_spc", K::Check},
    {"MoreStatistics", "MoreStatistics1", "Correlation matrix", "selbol_correlatiematrix", K::Check},
    {"MoreStatistics", "MoreStatistics2", "Multiple regression", "selbol_multipele_regressie", K::Check},
    {"MoreStatistics", "MoreStatistics3", "Discriminant analysis", "selbol_discriminant_analyse", K::Check},
    {"MoreStatistics", "MoreStatistics4", "Paired comparison (t-test+)", "selbol_paarsgewijs", K::Check},
    {"MoreStatistics", "MoreStatistics5", "Independent samples (t-test+)", "selbol_onafhanklijk", K::Check},
    {"MoreStatistics", "MoreStatistics6", "Kendall's tau and Spearman's rho", "selbol_kendall", K::Check},
    // Data analysis, Options
    {"Options", "Options0", "Bulk output", "selbol_bulk", K::Check},
    {"Options", "Options1", "Merge", "koppelen", K::Check},
    {"Options", "Options2", "Import", "selbol_importeren", K::Check},
    {"Options", "Options3", "Export", "selbol_exporteren", K::Check},
    {"Options", "Options4", "Aggregation", "aggregatie", K::Check},
    {"Options", "Options5", "Text variable", "datumvariabele", K::Check},
    {"ImportExcel", "RadioExcel", "Excel", "selbol_excel", K::RadioTrue},
    {"ImportExcel", "RadioOpenoffice", "Openoffice", "selbol_excel", K::RadioFalse},
    // Simulations, Menu
    {"Simulations", "Simulations0", "Coins", "selbol_munten", K::Check},
    {"Simulations", "Simulations1", "Dice", "selbol_dobbel", K::Check},
    {"Simulations", "Simulations2", "Random numbers", "selbol_random", K::Check},
    {"Simulations", "Simulations3", "Ball pool", "selbol_ballen", K::Check},
    {"Simulations", "Simulations4", "Random rain", "selbol_regen", K::Check},
    {"AppliedSimulations", "Applied0", "Reservations", "selbol_no_show", K::Check},
    {"AppliedSimulations", "Applied1", "Roulette", "selbol_roulette", K::Check},
    {"AppliedSimulations", "Applied2", "One armed bandit", "selbol_fruitautomaat", K::Check},
    {"AppliedSimulations", "Applied3", "Smoking", "selbol_roken", K::Check},
    {"AppliedSimulations", "Applied4", "Banks", "selbol_banken", K::Check},
    {"AppliedSimulations", "Applied5", "Fast food shop", "selbol_snackbar", K::Check},
    {"AppliedSimulations", "Applied6", "Randomized response", "selbol_rr", K::Check},
    {"AppliedSimulations", "Applied7", "Squares game", "selbol_monopoly", K::Check},
    {"AppliedSimulations", "Applied8", "The law of small numbers", "selbol_counties", K::Check},
    {"Samples", "Samples0", "Sampling distribution", "selbol_samplingdist", K::Check},
    {"Samples", "Samples1", "Sampling for proportion", "selbol_sampling", K::Check},
    {"Samples", "Samples2", "Dancing samples", "selbol_dancing", K::Check},
    {"Samples", "Samples3", "Many samples from file", "selbol_veelsteekproeven", K::Check},
    {"Samples", "Samples4", "Regression lines", "selbol_demoregressie", K::Check},
    {"Samples", "Samples5", "Dancing scatterplots", "selbol_dancing_plots", K::Check},
    // Simulations, Sampling for proportion (a field without caption stands beside the check box above it)
    {"SamplingForProportion", "CheckPopulationSize", "Size population", "selbol_steekproef_omvang_populatie_true", K::Check},
    {"SamplingForProportion", "SpinPopulationSize", "", "selbol_steekproef_omvang_populatie_nu", K::Spin, 0, 10000000},
    {"SamplingForProportion", "CheckNumberOfSamples", "Number of samples", "selbol_steekproef_aantal_steekproeven", K::Check},
    {"SamplingForProportion", "SpinNumberOfSamples", "", "selbol_steekproef_aantal_steekproef", K::Spin, 0, 10000000},
    {"SamplingForProportion", "CheckSampleSize", "Sample size", "selbol_sample_steekproef", K::Check},
    {"SamplingForProportion", "SpinSampleSize", "", "selbol_steekproef_omvang_steekproef", K::Spin, 0, 1000000},
    {"SamplingForProportion", "CheckMargin", "Margin of Error", "selbol_steekproef_foutenmarge_true", K::Check},
    {"SamplingForProportion", "EditMargin", "", "selbol_steekproef_foutenmarge", K::Margin, 0, 0, "%"},
    {"SamplingForProportion", "RadioRound", "Round", "selbol_steekproef_rond", K::RadioTrue},
    {"SamplingForProportion", "RadioRectangle", "Rectangle", "selbol_steekproef_rond", K::RadioFalse},
    {"SamplingForProportion", "CheckNormalDistribution", "Normal distribution", "selbol_steekproef_normale_verdeling", K::Check},
    {"SamplingForProportion", "CheckConfidenceIntervals", "Confidence intervals", "selbol_steekproef_trouw", K::Check},
    {"SamplingForProportion", "CheckTestingHypotheses", "Testing hypotheses", "selbol_steekproef_hypothese", K::Check},
    {"SamplingForProportion", "CheckCompare", "Compare", "selbol_steekproef_vergelijken", K::Check},
    {"SamplingForProportion", "CheckClustering", "Clustering", "selbol_steekproef_clustering", K::Check},
    {"SamplingForProportion", "SpinClusters", "", "selbol_steekproef_cluster", K::Spin, 0, 5},
    {"SamplingForProportion", "CheckSignificant", "Significant", "selbol_steekproef_significantie", K::Check},
    {"SamplingForProportion", "CheckSecretProportion", "Secret proportion", "steekproef geheim", K::Check},
    {"SamplingForProportion", "EditSecretProportion", "", "geheime kans", K::Secret},
    {"SamplingForProportion", "CheckHideColoursButton", "Show button \"Hide colours\"", "selbol_sample_kleuren_visible", K::Check},
    {"SamplingForProportion", "CheckGrayPopulation", "With startup colour population gray", "selbol_sample_kleuren", K::Check},
    {"Redrawal", "RadioWithRedrawal", "With redrawal", "selbol_steekproef_zonder_teruglegging", K::RadioFalse},
    {"Redrawal", "RadioWithoutRedrawal", "Without redrawal", "selbol_steekproef_zonder_teruglegging", K::RadioTrue},
    {"Method", "RadioWithTheory", "With theory", "selbol_steekproef_theorie", K::RadioTrue},
    {"Method", "RadioWithoutTheory", "Without theory", "selbol_steekproef_theorie", K::RadioFalse},
    // Simulations, Divers
    {"Roulette", "RadioOneZero", "one zero", "selbol_nul", K::RadioTrue},
    {"Roulette", "RadioTwoZeroes", "two zeroes", "selbol_nul", K::RadioFalse},
    {"SamplingDistribution", "LabelTurbo", "Show turbo button", nullptr, K::Label},
    {"SamplingDistribution", "CheckTurbo", "Turbo ", "selbol_sampling1000", K::Check},
    {"SamplingDistribution", "LabelNumberOfTimes", "Number of times", nullptr, K::Label},
    {"SamplingDistribution", "ComboTurbo", "", "selbol_turbo_sampling", K::Turbo},
    {"SamplingDistribution", "CheckTests", "Tests", "selbol_samplingtesten", K::Check, 0, 0, nullptr, true},
    {"SamplingDistribution", "CheckHidePopulation", "Hide population at startup", nullptr, K::Check},
    {"DancingSamples", "SpinMemory", "Number of times in memory", "selbol_geheugen", K::Spin, 0, Unbounded},
    // Simulations, Random numbers
    {"RandomView", "RandomView0", "Class count", "selbol_toeval_aantalintervallen", K::Check},
    {"RandomView", "RandomView1", "Evaluate normality", "selbol_toeval_normaal", K::Check},
    {"RandomView", "RandomView2", "Sum", "selbol_toeval_som", K::Check},
    {"RandomView", "RandomView3", "Mean", "selbol_toeval_gemiddelde", K::Check},
    {"RandomView", "RandomView4", "Spread", "selbol_toeval_spreiding", K::Check},
    {"RandomView", "RandomView5", "Distribution", "selbol_toeval_verdeling", K::Check},
    // Probability
    {"Probability", "Probability0", "Galton board", "selbol_galton", K::Check},
    {"Probability", "Probability1", "Grid", "selbol_rooster", K::Check},
    {"Probability", "Probability2", "Frequency-grid", "selbol_raster", K::Check},
    {"Probability", "Probability3", "Markov processes", "selbol_markov", K::Check},
    {"Probability", "Probability4", "Combinatorics", "selbol_slimtellen", K::Check},
    {"Combinatorics", "SpinPermutations", "Maximum number of permutations", "selbol_max_permutatie", K::Spin, 5, 150},
    {"Combinatorics", "CheckShowTree", "Show tree", "selbol_toonperm", K::Check},
    {"WhatDistribution", "SpinRightPool", "Right, number pool", "selbol_goedbak", K::Spin, 0, Unbounded},
    {"WhatDistribution", "SpinWrongPool", "Wrong, number pool", "selbol_foutbak", K::Spin, 0, Unbounded},
    {"WhatDistribution", "SpinRightNormal", "Right, normal distribution", "selbol_goednorm", K::Spin, 0, Unbounded},
    {"WhatDistribution", "SpinWrongNormal", "Wrong, normal distribution", "selbol_foutnorm", K::Spin, 0, Unbounded},
    {"WhatDistribution", "SpinRightProportion", "Right, proportion", "selbol_goedprop", K::Spin, 0, Unbounded},
    {"WhatDistribution", "SpinWrongProportion", "Wrong, proportion", "selbol_foutprop", K::Spin, 0, Unbounded},
    {"WhatDistribution", "CheckSimulationInfo", "Show simulation info", "selbol_gokinfo", K::Check},
    {"WhatDistribution", "CheckOdds", "Odds", "selbol_gokodds", K::Check},
    {"Markov", "CheckRandom100", "Random 100", "selbol_markovsim", K::Check, 0, 0, "Show 100 positions"},
    {"Distributions", "Distributions0", "Binomial distribution", "selbol_binomiaal_verdeling", K::Check},
    {"Distributions", "Distributions1", "Normal distribution", "selbol_normaal_verdeling", K::Check},
    {"Distributions", "Distributions2", "Hyper geometric distribution", "selbol_hyper_verdeling", K::Check},
    {"Distributions", "Distributions3", "Poisson distribution", "selbol_poisson_verdeling", K::Check},
    {"Distributions", "Distributions4", "Plots of distributions", "selbol_verdelingenshow", K::Check},
    {"Distributions", "Distributions5", "Central Limit theorem", "selbol_centrale_limiet", K::Check},
    {"NormalDistribution", "RadioProbability", "Probability", "oppervlakte", K::RadioTrue},
    {"NormalDistribution", "RadioArea", "Area", "oppervlakte", K::RadioFalse},
    {"DrawDiscrete", "RadioBars", "", "selbol_balken", K::RadioTrue, 0, 0, "bars"},
    {"DrawDiscrete", "RadioLines", "", "selbol_balken", K::RadioFalse, 0, 0, "lines"},
    {"CentralLimit", "RadioMeanSD", "Mean and SD", "selbol_gem_sd", K::RadioTrue},
    {"CentralLimit", "RadioMuSigma", "\xce\xbc and \xcf\x83", "selbol_gem_sd", K::RadioFalse},
    // Testing hypotheses
    {"TestingHypotheses", "Testing0", "Alternative test", "selbol_alternativ", K::Check},
    {"TestingHypotheses", "Testing1", "Binomial test", "selbol_binomiaal_toets", K::Check},
    {"TestingHypotheses", "Testing2", "z-test", "selbol_normaal_toets", K::Check},
    {"TestingHypotheses", "Testing3", "t-test", "selbol_ttoets", K::Check},
    {"TestingHypotheses", "Testing4", "Randomisation test", "selbol_randomtest", K::Check},
    {"TestingHypotheses", "Testing5", "Confidence intervals", "selbol_trouw", K::Check},
    {"Conclusion", "Conclusion0", "State the conclusion for the hypothesis test", "selbol_conclusiehypothese", K::Check},
    {"TwoSided", "RadioTwoSides", "Colour two sides", "selbol_twosidedcolors", K::RadioTrue},
    {"TwoSided", "RadioOneSide", "Colour one side", "selbol_twosidedcolors", K::RadioFalse},
    {"RandomizationTTest", "CheckShowTTest", "Show t-test", "selbol_randomttest", K::Check},
    // Trees
    {"Trees", "Trees0", "Regular tree", "selbol_kansboom", K::Check},
    {"Trees", "Trees1", "Free tree", "selbol_freediagram", K::Check},
    {"Trees", "Trees2", "Urn", "selbol_vaas", K::Check},
    {"Trees", "Trees3", "Table and tree", "selbol_tabelboom", K::Check},
    {"TreesView", "SpinPenWidth", "Pen width", "selbol_lijndikte", K::Spin, 1, 10},
    {"FatLines", "CheckFatLines", "Allow fat lines", "selbol_fat_lines", K::Check},
    // Economic applications
    {"Economic", "Economic0", "Game theory", "selbol_games", K::Check},
    {"Economic", "Economic1", "Mixed Strategies", "selbol_mixed", K::Check},
    {"Economic", "Economic2", "Cournot duopoly", "selbol_cournot", K::Check},
    {"Economic", "Economic3", "Decision trees", "selbol_besliskunde", K::Check},
    // Make data
    {"MakeData", "MakeData0", "Metronome", "selbol_metronoom", K::Check},
    {"MakeData", "MakeData1", "Reaction time", "selbol_reactiesnelheid", K::Check},
    {"MakeData", "MakeData2", "Artificial intelligence", "selbol_leren", K::Check},
};

// Spinner, Poisson test, ANOVA and sampling from two populations are no longer offered.
const char* const ClearedKeys[] = {"selbol_spinner", "selbol_poisson_toets", "selbol_sim_anova", "selbol_sampling2"};

// A position in this array is also the index in the turbo combo. MakeControl adds the counts in
// this order, vulobjects looks the stored count up to get an index and haalobjects turns the index
// back into a count: 1000 is entry 3 both ways. The profile holds the count and not the index, so
// entries can be added or moved without changing the meaning of a stored setting.
constexpr std::array<int32_t, 6> TurboCounts = {50, 100, 500, 1000, 2000, 5000};

// The colours of the colour box; another value is added as a custom entry.
struct tnamedcolour {
    canvas::TColor colour;
    const char* name;
};
// The order here is the order in the colour box. Each colour goes into the box as an int item, and
// SelectColour finds an entry by that number, so a value should stand here once: of two entries
// with the same colour only the first would ever be selected.
const tnamedcolour NamedColours[] = {
    {canvas::clBlack, "Black"},   {canvas::clMaroon, "Maroon"}, {canvas::clGreen, "Green"},
    {canvas::clOlive, "Olive"},   {canvas::clNavy, "Navy"},     {canvas::clPurple, "Purple"},
    {canvas::clTeal, "Teal"},     {canvas::clGray, "Gray"},     {canvas::clSilver, "Silver"},
    {canvas::clRed, "Red"},       {canvas::clLime, "Lime"},     {canvas::clYellow, "Yellow"},
    {canvas::clBlue, "Blue"},     {canvas::clFuchsia, "Fuchsia"}, {canvas::clAqua, "Aqua"},
    {canvas::clWhite, "White"},
};

QString SettingsQ(const std::string& s) { return codec::ToQString(s); }
// Reads a literal as UTF-8, which lets table texts hold characters outside ASCII. Text held in a
// std::string goes through SettingsQ and the codec instead, and haalobjects takes it back with the
// codec's opposite call, so the two must stay a pair.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Takes the colour apart with the canvas's own accessors, so this code does not depend on the byte
// order inside a TColor. Handing the number straight to QColor would read it as 0xRRGGBB.
QColor ToQColor(int32_t c)
{
    const auto v = canvas::TColor(c);
    return QColor(canvas::GetRValue(v), canvas::GetGValue(v), canvas::GetBValue(v));
}

QIcon Swatch(int32_t c)
{
    QPixmap pm(16, 12);
    pm.fill(ToQColor(c));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // A one pixel outline reaches one pixel beyond the width and height given, so 15 by 11 puts
    // the right and bottom edges on the last column and row of the 16 by 12 pixmap. With 16 by 12
    // those two edges would fall outside it.
    p.drawRect(0, 0, 15, 11);
    return QIcon(pm);
}

// The small pictures beside the two choices of how a discrete distribution is drawn.
QPixmap DiscretePicture(bool bars)
{
    return widgets::DrawnPixmap(QSize(72, 48), [bars](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(4, 43, 68, 43);
        const int heights[] = {6, 16, 30, 36, 26, 14, 5};
        for (int i = 0; i < 7; ++i) {
            // Seven slots, 9 pixels apart, start at x = 8. A bar fills 7 of them and leaves a gap
            // of 2; the line variant draws 2 pixels at x + 3, near the middle of the same slot.
            // The last slot starts at 62 and its bar ends at pixel 68, the end of the base line.
            // The highest, 36, starts at y = 43 - 36 = 7, so it stays inside the 48 pixels.
            const int x = 8 + i * 9;
            if (bars)
                p.fillRect(QRect(x, 43 - heights[i], 7, heights[i]), QColor(0, 0, 255));
            else
                p.fillRect(QRect(x + 3, 43 - heights[i], 2, heights[i]), QColor(0, 0, 255));
        }
    }, Qt::white);
}

// Looks up the profile key that a row names. A misspelt key in a table stops with a logic_error
// naming it, instead of a setting that silently does nothing. The row must have a key: the message
// appends it as a C string, which a null pointer cannot be.
const ProfileKey& KeyOf(const tsettingcontrol& row)
{
    const ProfileKey* k = FindProfileKey(row.key);
    if (!k) throw std::logic_error(std::string("settings window: no profile key ") + row.key);
    return *k;
}

// Gives a reference to the profile's own member, so the same helper reads in vulobjects and writes
// in haalobjects. The key entry holds a pointer to member in a variant; std::get throws
// std::bad_variant_access when the field has another type than the kind of row expects, for
// instance a check box on a number. The three helpers below work the same way.
bool& Switch(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<bool tinstelobject::*>(KeyOf(row).field); }
// Four kinds of row share the integer fields, each with its own reading of the number: Spin takes
// it as it is, Colour as a TColor, Turbo as a count from TurboCounts and Secret as thousandths,
// with -1 for none.
int32_t& Integer(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<int32_t tinstelobject::*>(KeyOf(row).field); }
std::string& Text(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<std::string tinstelobject::*>(KeyOf(row).field); }
extended& Real(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<extended tinstelobject::*>(KeyOf(row).field); }

// Selects a colour in a box that MakeControl has filled. The last entry must be "Custom...",
// because a new colour is inserted just before it.
void SelectColour(QComboBox* box, int32_t colour)
{
    int index = box->findData(colour);
    // With the 16 named colours and "Custom..." the box has 17 entries, so the first colour of its
    // own goes in at index 16 and "Custom..." moves to 17. Choosing that colour again finds the
    // entry by its number and adds nothing; a different one gets a further entry.
    if (index < 0) {
        // A colour of its own: an entry before "Custom...".
        box->insertItem(box->count() - 1, Swatch(colour), QStringLiteral("Custom"), colour);
        index = box->findData(colour);
    }
    box->setCurrentIndex(index);
}


}  // namespace

tsettingstables TabulonSettingsTables() { return {Controls, Groups, ClearedKeys, {}}; }

namespace {
tsettingstables& CurrentTables()
{
    // A local static is built at the first call, so the order in which source files initialise
    // their globals does not matter. It holds the standard tables until UseSettingsTables assigns
    // another set.
    static tsettingstables tables = TabulonSettingsTables();
    return tables;
}
}  // namespace

// Replaces the tables for the whole program. Call it before a window is constructed: Build makes
// the widgets from the tables of that moment, while filling and storing walk the tables current at
// their own time, so a change in between would leave rows without their widget. The arrays behind
// the tables must outlive the windows, since Browse buttons keep a reference to their row.
void UseSettingsTables(const tsettingstables& tables) { CurrentTables() = tables; }

// The three accessors return views, not copies: they stay usable as long as the arrays behind the
// current tables do.
std::span<const tsettingcontrol> SettingsControls() { return CurrentTables().controls; }
std::span<const tsettinggroup> SettingsGroups() { return CurrentTables().groups; }
std::span<const char* const> SettingsClearedKeys() { return CurrentTables().clearedkeys; }

// The window asks its questions about files and passwords through this set of functions, and not
// by calling the dialogs directly, so a caller can put other functions in the member afterwards.
// The standard file dialogs are filled in first, then the two password questions of the settings
// are added.
tsettingsdialogs tsettingsdialogs::Standard()
{
    tsettingsdialogs d;
    common::UseStandardFileDialogs(d);
    d.AskPassword = [](const tinstellijst& list, QWidget* parent) { return AskSettingsPassword(list, parent); };
    d.AskNewPassword = [](std::string& password, QWidget* parent) { return AskNewSettingsPassword(password, parent); };
    return d;
}

// ------------------------------------------------------------------ building the window

Tsettingsform1::Tsettingsform1(QWidget* parent)
    : common::tsettingswindow("settingsform1", parent), dialogs(tsettingsdialogs::Standard())
{
    // Only the controls and the file name are set up here. No values are filled in, as the profile
    // to edit is chosen in Activate.
    Build();
    toonnaam();
}

Tsettingsform1::~Tsettingsform1() = default;

// Makes the window in a fixed order: menus, then pages with their groups, then the controls. The
// groups have to come before the controls, because each row asks for the grid and the box of its
// group by name. Within a group the order of the rows in the table is the order on the screen.
void Tsettingsform1::Build()
{
    static const tmenuitem menus[] = {{"MenuNew", "New"},           {"MenuOpen", "Open"},
                                      {"MenuSave", "Save"},         {"MenuSaveAs", "Save &As..."},
                                      {"MenuMainMenu", "Main menu"}, {"MenuPassword", "Password"}};
    AddMenus("MenuBar1", menus, true);

    // Pages and sub-pages in the order of the groups; a "top/sub" page stands on a page of tabs.
    std::map<std::string, tcolumns> columns;
    // The tab widgets of the pages that have sub-pages, by the part of the path before the slash.
    // It is also needed after the loops, to choose the sub-page shown first.
    std::map<std::string, QTabWidget*> subpages;
    // Returns the columns of a page and makes the page when a group names it for the first time,
    // so the first mention in the group table fixes the order of the tabs. "General" has no slash
    // and becomes a tab of PageControl1 itself. "Data analysis/Graph" splits into a top "Data
    // analysis", with a tab widget of its own, and a title "Graph" inside it; the other "Data
    // analysis" pages find that tab widget again. The reference returned stays valid when later
    // pages are added, as a std::map does not move its elements.
    auto pageColumns = [&](const std::string& path) -> const tcolumns& {
        auto found = columns.find(path);
        if (found != columns.end()) return found->second;
        const size_t slash = path.find('/');
        QTabWidget* tabs = PageControl1;
        std::string title = path;
        if (slash != std::string::npos) {
            const std::string top = path.substr(0, slash);
            title = path.substr(slash + 1);
            // A reference to the pointer in the map, which operator[] creates as null for a new
            // name. Assigning to sub therefore also records the new tab widget; with a plain copy
            // every sub-page would get a top tab of its own.
            QTabWidget*& sub = subpages[top];
            if (!sub) {
                sub = new QTabWidget;
                sub->setObjectName(SettingsQ("Pages " + top));
                PageControl1->addTab(sub, SettingsQ(top));
            }
            tabs = sub;
        }
        // The page is stored under its full path and not its title, so pages with the same title
        // under different tops, such as a "General" at two levels, do not get mixed up.
        return columns[path] = AddPage(tabs, path, SettingsQ(title));
    };
    for (const tsettinggroup& g : SettingsGroups()) AddGroup(pageColumns(g.page), g.column, g.name, g.title, g.hidden);

    for (const tsettingcontrol& row : SettingsControls()) {
        QGridLayout* grid = GroupGrid(row.group);
        QWidget* box = GroupBox(row.group);
        QWidget* w = MakeControl(row, box);
        // The name is the handle by which the rest of the code finds the widget, for example
        // "CheckTurbo" and "ComboTurbo". Names must be unique over the whole table: a second row
        // with the same name would take the place of the first in this map.
        controls_[row.name] = w;
        const int line = grid->rowCount();
        // An empty caption means that the field belongs to the row before it: SpinPopulationSize
        // stands beside CheckPopulationSize and ComboTurbo beside LabelNumberOfTimes. Moving such
        // a row in the table puts it beside another control. Labels and radio buttons are left
        // out, because RadioBars and RadioLines have an empty caption too, yet need a line of
        // their own for their picture.
        const bool besideprevious = !*row.caption && row.kind != K::Label && row.kind != K::RadioTrue &&
                                    row.kind != K::RadioFalse && line > 0;
        if (row.kind == K::Spin || row.kind == K::Text || row.kind == K::FileText || row.kind == K::FolderText ||
            row.kind == K::Margin || row.kind == K::Secret || row.kind == K::Colour || row.kind == K::Turbo) {
            // Two widgets can be in play: w is the control whose value is filled and stored and
            // which controls_ holds; field is what goes into the grid, perhaps a container with a
            // button or a unit around w. Hiding has to act on field, or the "Browse" button would
            // stay on the screen.
            QWidget* field = w;
            // The field with its "Browse" button or its unit.
            if (row.kind == K::FileText || row.kind == K::FolderText)
                field = FieldBeside(w, NewBrowseButton(row.name, [this, &row] { Browse(row); }, box), box);
            else if (row.kind == K::Margin && row.extra)
                field = FieldBeside(w, new QLabel(U(row.extra)), box);
            if (besideprevious)
                grid->addWidget(field, line - 1, 1);
            else
                AddCaptioned(grid, line, row.caption, row.name, w, field);
            // A hidden field keeps its label: the field alone is out of sight.
            if (row.hidden) field->hide();
        } else if (row.kind == K::RadioTrue || row.kind == K::RadioFalse) {
            // The two buttons of a key are one exclusive pair.
            auto* radio = static_cast<QRadioButton*>(w);
            // The pair is found by group and key together: both rows of the quartile choice give
            // "Quartile/selbol_kwartned" and so meet in one set. Two different keys in one group
            // box stay independent of each other.
            JoinRadioGroup(std::string(row.group) + "/" + row.key, radio, box);
            grid->addWidget(w, line, 0);
            // Only the text "bars" gives the picture with bars; another extra on a radio row gives
            // the one with lines.
            if (row.extra) AddPicture(grid, line, radio, row.name, DiscretePicture(std::string(row.extra) == "bars"), box);
        } else if (row.kind == K::Memo) {
            grid->addWidget(w, line, 0, 1, 2);
        } else {
            // Check boxes and labels keep the second column free for a field beside them.
            grid->addWidget(w, line, 0);
            // Out of sight, but the widget exists and stays in controls_ like the others, as with
            // CheckTests.
            if (row.hidden) w->hide();
        }
    }
    // The sub-pages shown first; the window itself opens on its first page.
    for (const char* path : CurrentTables().firstpages) {
        // An entry has the form "top/sub". One without a slash has no sub-pages to choose from and
        // is passed over, as is one whose top does not exist. When no tab bears the title, that
        // tab widget keeps the page it had. Tabs are compared by their shown text, so the part
        // after the slash must equal the title that pageColumns gave the page.
        const std::string p = path;
        const size_t slash = p.find('/');
        if (slash == std::string::npos) continue;
        auto found = subpages.find(p.substr(0, slash));
        if (found == subpages.end()) continue;
        const QString title = SettingsQ(p.substr(slash + 1));
        for (int i = 0; i < found->second->count(); ++i)
            if (found->second->tabText(i) == title) found->second->setCurrentIndex(i);
    }
    PageControl1->setCurrentIndex(0);
    FinishWindow(tbuttonorder::CancelHelpOK);
}

// Makes the widget for one row and connects it, without giving it a value from the profile. The
// class chosen here for a kind is a promise to vulobjects and haalobjects: they static_cast by the
// same kind, unchecked, so a kind that gets another widget class must be changed in all three. The
// caller places the widget in the grid.
QWidget* Tsettingsform1::MakeControl(const tsettingcontrol& row, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (row.kind) {
    case K::Check: {
        QCheckBox* c = NewCheck(row.caption, parent);
        if (row.extra) c->setToolTip(U(row.extra));
        if (!row.key) c->setEnabled(false);  // no setting stands behind it
        w = c;
        break;
    }
    case K::RadioTrue:
    case K::RadioFalse: w = NewRadio(row.caption, parent); break;
    case K::Spin: w = NewSpin(row.min, row.max, parent); break;
    case K::Text:
    case K::FileText:
    case K::FolderText: w = NewLine(row.kind == K::Text ? 0 : 320, parent); break;  // room for a path
    case K::Margin:
    case K::Secret: {
        auto* e = new common::tnumberedit(parent);
        e->Setkanleeg(true);
        // textChanged is also sent when the program sets the text, not just when the user types.
        // The same holds for the index signal of the combos below.
        connect(e, &QLineEdit::textChanged, this, &Tsettingsform1::Changed);
        w = e;
        break;
    }
    case K::Colour: {
        auto* c = new QComboBox(parent);
        for (const tnamedcolour& n : NamedColours) c->addItem(Swatch(int32_t(n.colour)), U(n.name), int32_t(n.colour));
        // The invalid QVariant marks this entry as a command and not a colour. Both handlers below
        // and haalobjects test for it with isValid, so an entry with a real colour must always
        // carry its number.
        c->addItem(QStringLiteral("Custom..."), QVariant());
        // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
        // filling the window never opens the colour dialog.
        connect(c, &QComboBox::activated, this, [this, c](int index) {
            if (c->itemData(index).isValid()) return;
            // "Custom...": the colour dialog, starting at the colour shown before.
            const int32_t before = c->property("colour").toInt();
            const QColor chosen = QColorDialog::getColor(ToQColor(before), this, QStringLiteral("Colour"));
            // When the dialog is cancelled the colour is invalid and the box returns to the one
            // shown before; otherwise it would be left standing on "Custom...", which has no
            // colour to store. A chosen colour that has no entry yet gets one from SelectColour.
            SelectColour(c, chosen.isValid() ? int32_t(canvas::RGB(chosen.red(), chosen.green(), chosen.blue())) : before);
        });
        // Remembers the last real colour in a property of the box. By the time "Custom..." is
        // activated the current index has already moved there, so the earlier colour can no longer
        // be read from the box; passing over the entry without data is what keeps it. Selections
        // made while filling come through here too, so the property is set before the user's first
        // choice.
        connect(c, &QComboBox::currentIndexChanged, this, [this, c](int index) {
            if (index >= 0 && c->itemData(index).isValid()) c->setProperty("colour", c->itemData(index));
            Changed();
        });
        w = c;
        break;
    }
    case K::Turbo: {
        auto* c = new QComboBox(parent);
        for (int32_t n : TurboCounts) c->addItem(QString::number(n));
        // Adding the first item to an empty combo selects it, so the selection is taken away
        // again: nothing is chosen until a profile is filled in. It is done before connecting, as
        // TurboChosen looks up ComboTurbo by name and Build registers that name only after this
        // method has returned.
        c->setCurrentIndex(-1);
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            TurboChosen();
            Changed();
        });
        w = c;
        break;
    }
    case K::Label: {
        w = new QLabel(U(row.caption), parent);
        break;
    }
    case K::Memo: w = NewMemo(row.caption, parent); break;
    }
    // The object name is the row's name, the same text that serves as the key in controls_. Each
    // kind must have a case above, because w starts as null and is used here.
    w->setObjectName(U(row.name));
    return w;
}

void Tsettingsform1::toonnaam() { ShowFileName(SettingsSaveName); }

void Tsettingsform1::Shown() { common::TakeScreenWhenMaximised(*this); }

// Points the window at the current profile and fills it. MakeEditable receives both the list and
// the current profile, with a function that makes a default one, so edited_ is read only after it.
// Clearing changed has to be the last step: filling sets the widgets, and what their signals may
// mark as a change is not an edit by the user.
void Tsettingsform1::Activate()
{
    activated_ = true;
    common::MakeEditable(ProfileList, CurrentProfile, [] { return tinstelobject::CreateDefault(); });
    edited_ = CurrentProfile;
    vulobjects();
    changed = false;
}

// ------------------------------------------------------------------ filling and storing

void Tsettingsform1::vulobjects()
{
    // Without a profile there is nothing to show and the widgets stay as they are.
    if (!edited_) return;
    tinstelobject& p = *edited_;
    FillRows<tsettingcontrol>(SettingsControls(), [&](const tsettingcontrol& row, QWidget* w) {
        switch (row.kind) {
        case K::Check:
            static_cast<QCheckBox*>(w)->setChecked(Switch(p, row));
            break;
        case K::RadioTrue:
            // A radio row only ever checks its button and never unchecks it, because the exclusive
            // pair clears the partner. With the key false, the RadioTrue row does nothing and the
            // RadioFalse row checks its own button. Unchecking would not work in any case: an
            // exclusive group keeps its checked button until another one is checked.
            if (Switch(p, row)) static_cast<QRadioButton*>(w)->setChecked(true);
            break;
        case K::RadioFalse:
            if (!Switch(p, row)) static_cast<QRadioButton*>(w)->setChecked(true);
            break;
        case K::Spin:
            // A spin box keeps its value within its range, so a number outside it is shown as the
            // nearest bound, and storing afterwards writes that bound. For SpinPermutations, which
            // runs from 5 to 150, a stored 200 appears as 150.
            static_cast<QSpinBox*>(w)->setValue(Integer(p, row));
            break;
        case K::Text:
        case K::FileText:
        case K::FolderText:
            static_cast<QLineEdit*>(w)->setText(SettingsQ(Text(p, row)));
            break;
        case K::Colour:
            SelectColour(static_cast<QComboBox*>(w), Integer(p, row));
            break;
        case K::Margin:
            static_cast<common::tnumberedit*>(w)->SetNumberEditText(rtl::FloatToStr(Real(p, row)));
            break;
        case K::Secret: {
            const int32_t k = Integer(p, row);
            // The setting is a whole number of thousandths, and -1, meaning no secret proportion,
            // is shown as an empty field. A stored 350 goes to FormatReal as 0.35. The divisor
            // must be a floating-point number: with whole numbers 350 / 1000 would be 0.
            static_cast<common::tnumberedit*>(w)->SetNumberEditText(k == -1 ? std::string() : FormatReal(3, k / 1000.0L));
            break;
        }
        case K::Turbo: {
            const int32_t n = Integer(p, row);
            // A count that is not in TurboCounts has no entry, so nothing is selected for it.
            for (size_t i = 0; i < TurboCounts.size(); ++i)
                if (TurboCounts[i] == n) static_cast<QComboBox*>(w)->setCurrentIndex(int(i));
            // The caption takes the number from the profile, so it is right for a count outside
            // the list as well. It is also set when the index stays the same, in which case the
            // combo sends no signal and TurboChosen does not run. Tables with a Turbo row
            // therefore need a check box named CheckTurbo.
            static_cast<QCheckBox*>(Control("CheckTurbo"))->setText(SettingsQ("Turbo " + rtl::IntToStr(n)));
            break;
        }
        case K::Label:
        case K::Memo:
            break;
        }
    });
}

// The reverse of vulobjects: writes the state of the widgets straight into the edited profile.
// Input that does not read is not reported here; depending on the kind, the old value stays or the
// setting is cleared. SaveClick runs it just before the file is written.
void Tsettingsform1::haalobjects()
{
    if (!edited_) return;
    tinstelobject& p = *edited_;
    TakeRows<tsettingcontrol>(SettingsControls(), [&](const tsettingcontrol& row, QWidget* w) {
        switch (row.kind) {
        case K::Check:
            Switch(p, row) = static_cast<QCheckBox*>(w)->isChecked();
            break;
        case K::RadioTrue:
            // This button alone decides the key, as its partner stores nothing. A pair therefore
            // needs its RadioTrue row; a RadioFalse row by itself would show the setting but never
            // save it.
            Switch(p, row) = static_cast<QRadioButton*>(w)->isChecked();
            break;
        case K::RadioFalse:
            break;  // its partner stores the key
        case K::Spin:
            Integer(p, row) = static_cast<QSpinBox*>(w)->value();
            break;
        case K::Text:
        case K::FileText:
        case K::FolderText:
            Text(p, row) = codec::FromQString(static_cast<QLineEdit*>(w)->text());
            break;
        case K::Colour: {
            const QVariant v = static_cast<QComboBox*>(w)->currentData();
            // "Custom..." has no colour behind it; the old one stays when the box stands there.
            if (v.isValid()) Integer(p, row) = v.toInt();
            break;
        }
        case K::Margin: {
            extended x = 0;
            std::string error;
            // A text that does not read as a number, an empty one included if TextToReal refuses
            // it, leaves the margin as it was.
            if (TextToReal(static_cast<common::tnumberedit*>(w)->Text(), x, error)) Real(p, row) = x;
            break;
        }
        case K::Secret: {
            int32_t& k = Integer(p, row);
            // Starts from -1, so everything that does not pass the test below means no secret
            // proportion: an empty field, a text that is no number, or a value outside the open
            // interval from 0 to 1. An entry of 0.35 becomes 350; 1 and 1.2 both become -1. Unlike
            // the margin, a bad text here does not keep the old value.
            k = -1;
            extended x = 0;
            std::string error;
            if (TextToReal(rtl::Trim(static_cast<common::tnumberedit*>(w)->Text()), x, error) && x > 0 && x < 1)
                k = int32_t(rtl::Round(x * 1000));
            break;
        }
        case K::Turbo: {
            const int i = static_cast<QComboBox*>(w)->currentIndex();
            // The index is -1 as long as nothing is chosen; the count in the profile then stays as
            // it is, which preserves a value that has no entry in the list.
            if (i >= 0 && i < int(TurboCounts.size())) Integer(p, row) = TurboCounts[size_t(i)];
            break;
        }
        case K::Label:
        case K::Memo:
            break;
        }
    });
    // Runs after the rows, so a cleared key ends as false whatever the loaded file had in it. Each
    // name must be a known key with a bool field: the result of the lookup is used directly, and
    // std::get throws for another type.
    for (const char* key : SettingsClearedKeys()) p.*std::get<bool tinstelobject::*>(FindProfileKey(key)->field) = false;
}

// Keeps the caption of the check box in step with the count chosen beside it, so that choosing 500
// gives "Turbo 500". An index of -1 has no text and leaves the caption alone.
void Tsettingsform1::TurboChosen()
{
    auto* combo = static_cast<QComboBox*>(Control("ComboTurbo"));
    if (combo->currentIndex() >= 0)
        static_cast<QCheckBox*>(Control("CheckTurbo"))->setText(QStringLiteral("Turbo ") + combo->currentText());
}

// ------------------------------------------------------------------ commands

void Tsettingsform1::Browse(const tsettingcontrol& row)
{
    // The row decides what is asked: a FolderText row wants a directory, a FileText row a file,
    // with its extra passed along, "GRP" or "TBN" in the standard table. Folder rows have no
    // extra, so an empty string is passed in place of the null pointer.
    BrowseInto(static_cast<QLineEdit*>(Control(row.name)), row.kind == K::FolderText, dialogs, "",
               row.extra ? row.extra : "");
}

// Takes over a list, which may be empty but not null, and makes its first profile the edited and
// the current one. Both NewClick and OpenClick end here.
void Tsettingsform1::UseList(std::unique_ptr<tinstellijst> list)
{
    // A list without profiles gets the default one, as at start-up.
    if (list->Count() == 0) list->Add(tinstelobject::CreateDefault());
    // The move destroys the list held until now, and edited_ and CurrentProfile may still point
    // into it. They are set again in the next two lines, before anything reads them; keep other
    // calls out from between. Items(0) exists, as an empty list has just received a profile.
    ProfileList = std::move(list);
    edited_ = &ProfileList->Items(0);
    CurrentProfile = edited_;
    vulobjects();
    // Set after the filling, so a list that was just made or opened counts as changed even when
    // nothing has been typed: OK will then ask about saving.
    changed = true;
    toonnaam();
}

void Tsettingsform1::NewClick()
{
    // Without a name the next Save goes on to SaveAsClick, so the new list cannot overwrite the
    // file that was open. It is cleared before UseList, which shows the name.
    SettingsSaveName.clear();
    UseList(tinstellijst::Create());
}

void Tsettingsform1::OpenClick()
{
    // The chosen name and the loaded list stay in local variables until everything has succeeded.
    // A cancelled dialog, a file that does not load or a refused password leaves the present list,
    // its name and the state of the controls untouched.
    std::string name;
    if (!dialogs.OpenFile(this, "ini-files(*.ini)|*.ini", "INI", name)) return;
    std::unique_ptr<tinstellijst> list;
    try {
        list = LoadSettingsFile(name);
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOKOnly);
        return;
    }
    // The question can only come after loading, since it is checked against the verifier of the
    // new list itself. On refusal the loaded list is thrown away.
    if (list->HasPassword() && !dialogs.AskPassword(*list, this)) return;
    // Assigned before UseList, which ends by showing this name.
    SettingsSaveName = name;
    UseList(std::move(list));
}

// True only when the file has been written. False means that there was nothing to save, that the
// user broke off the choice of a name, or that writing failed, in which case the message has been
// shown already.
bool Tsettingsform1::SaveClick()
{
    if (!ProfileList || !edited_) return false;
    // SaveAsClick hands this same method on as the action that saves, so the name must be filled
    // by the time it runs again; with an empty name it would turn back to SaveAsClick.
    if (SettingsSaveName.empty()) return SaveAsClick();
    // Until here edits live in the widgets alone. They have to be in the profile before the list
    // is written, or the file would get the old values.
    haalobjects();
    try {
        SaveSettingsFile(*ProfileList, SettingsSaveName);
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOKOnly);
        return false;
    }
    // Reached only after a successful write; after a failure changed keeps its value, so closing
    // with OK still asks.
    changed = false;
    return true;
}

bool Tsettingsform1::SaveAsClick()
{
    return SaveUnderNewName(SettingsSaveName, SettingsSaveName, dialogs, [this] { return SaveClick(); });
}

void Tsettingsform1::PasswordClick()
{
    // The list is lent as a plain pointer and stays owned by ProfileList. The question goes
    // through dialogs, like the other ones.
    ChangePassword(ProfileList.get(), dialogs.AskNewPassword);
}

void Tsettingsform1::OKClick()
{
    CurrentProfile = edited_;
    done(QDialog::Accepted);
}

void Tsettingsform1::HelpClick() { ShowHelpTopic(SettingsHelpContext); }

// QDialog's accept and reject both end in this method, so the question about saving has one place.
// Returning without calling QDialog::done keeps the window open and its exec running.
void Tsettingsform1::done(int result)
{
    // The question is for OK with changes only; leaving in another way closes at once, without
    // asking.
    if (result == QDialog::Accepted && changed) {
        const int answer = common::ShowMessageBox("Inifile changed. Save? ", "", common::mtInformation, common::mbYesNoCancel);
        // The answer goes to MayCloseAfter, and when that gives false the window stays open with
        // its contents.
        if (!MayCloseAfter(answer)) return;
        // Items(0) needs at least one profile, hence the test on the count.
        if (ProfileList && ProfileList->Count() > 0) CurrentProfile = &ProfileList->Items(0);
    }
    QDialog::done(result);
}

// Runs the window modally and returns the result that was passed to done. The window lives on the
// stack, so its widgets are gone when this returns.
int ShowSettingsWindow(QWidget* parent)
{
    Tsettingsform1 form(parent);
    return form.exec();
}

}  // namespace stats
