// The edition of the statistics program that runs: Tabulon, or the older Tabulon Classic, which
// shares Tabulon's code and differs in the switches below. main() sets the edition once, before
// the start-up; every folder reads it. Without a call Tabulon's values hold. Values only: the
// Classic windows that differ more are made by creators beside the classes they vary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stats {

// A profile key whose defaults the edition changes: the default of a key that a profile section
// lacks (reader) and the value of a new profile. Switches hold 0 or 1.
struct tprofiledefault {
    std::string key;
    int32_t reader = 0;
    int32_t fresh = 0;
};

struct tedition {
    // The local help file in the program folder, hooked at start when hooklocalhelp is set and the
    // file exists, and the folder of the online help pages.
    std::string helpfile = "vodevozido.chm";
    bool hooklocalhelp = false;
    std::string helpfolder = "htmltabuloneng";
    // The icon of the program's windows: its resource's name (common/frame/programicon.h).
    std::string programicon = "tabulon";

    // The start codes that open a menu level rather than a module.
    std::vector<int> groupcodes = {2000, 3000, 4000, 5000, 6000, 8000, 10000, 11000, 15000, 17000};
    // A web address on the command line and for the settings file: any "http://" or "https://"
    // beginning only (false: the backslash forms count too).
    bool httponly = false;
    // Document extensions that the command line does not read: such an argument only sets the
    // document folder.
    std::vector<std::string> unreadextensions = {".screen", ".brm", ".brt"};
    // The data set given on the command line is kept by name for the data plot.
    bool keepcommandlinedatafile = true;
    // The profile's data-plot file is loaded also after a given data set; and the profile has a
    // start file of the many-samples module.
    bool plotfileafterdataset = false;
    bool manysamplesfile = true;

    // The tile menu: the main menu's Profiles button follows the profile key "profiel"; few
    // tiles make one column; the banner's titles shrink to fit; "English version" stands also on
    // the intro and profile levels; the quit question; the logo's left and right face colours
    // (0x00BBGGRR).
    // The codes with which a tile switches the menu to another level.
    std::vector<int> menulevelcodes = {3000, 4000, 5000, 6000, 10000, 11000, 17000};
    bool menuprofilesbutton = false;
    bool menucompact = true;
    bool menushrinktitles = true;
    bool menuversionalways = false;
    std::string quitquestion = "Do you really want to quit this program?";
    int32_t logoleft = 0x000080FF;
    int32_t logoright = 0x00FFFF00;

    // Output: the date word of the printed header, of the text line and of the set-up printout;
    // the records output's OK writes the chosen records line by line after the shared output
    // window's file choice, and "Printing not allowed" closes it (false: a table, the dialog's
    // own file choice).
    std::string printdateword = "Date ";
    std::string textdateword = "Date";
    std::string setupdateword = "Date";
    bool recordslines = false;
    // The caption of the reaction-time results' analysis menu.
    std::string reactioncaption = "Reaction time";

    // The profile: keys the edition has not (no default, not read, not written), and keys whose
    // defaults it changes.
    std::vector<std::string> absentprofilekeys;
    std::vector<tprofiledefault> profiledefaults;

    // The data model: a label variable's tally counts by its labels (false: by the equal-width
    // division like any other); the normal equations take only selected cases (false: every
    // complete case); the check of a variable's labels words a repeated value by this format
    // (the value, then the variable's name).
    bool countlabelclasses = true;
    bool regressionselectedonly = true;
    // The data set keeps no per-class statistics: a division only stores each case's classes
    // (UpdateCaseGroups), and without a first grouping the cases' first classes stay as they were.
    bool caseclassesonly = false;
    std::string duplicatelabelformat = "Label %d with variable %s occurs more than once. Choose another name.";

    // The formula engine: the function table has "Binomial", and the uniform random function's
    // name; the Poisson and binomial draws count single draws up to 32768 (false: Tabulon's
    // faster methods for large counts).
    bool binomialfunction = true;
    std::string randomfunctionname = "Random";
    bool countingrandomdraws = false;

    // The random-numbers set-up file ends after the wild shot's settings: no triangular and no
    // hypergeometric settings are written or read.
    bool shortsimulationsetup = false;
    // The sampling set-up (".sample", ".sample2") of the older edition: its nine shape codes, its
    // test defaults and its version-1 file, which ends after the zoom byte.
    bool classicsamplingsetup = false;

    // The common routines: the drawn formula markup's older rules (a command name runs up to a
    // blank, six Greek letters, the bar in the current pen); fractions written with the sign at
    // the digits and a blank between a coefficient and its name; a typed number list trimmed
    // after its separators become blanks; the help contexts the edition has no page for.
    bool oldsymboltext = false;
    bool plainfractiontext = false;
    bool trimnumberlist = true;
    std::vector<int32_t> absenthelpcontexts;

    // Distributions and chart curves: the chi-square and F densities are 0 at and below 0 and the
    // peaks follow the older rules; the normal curve may fill the area under it and closes it to
    // the axis (false: a bare curve, the pen width kept); the first tick of an axis lies above its
    // minimum; chi-square and F curves start at 0 on an axis through it.
    bool olddensities = false;
    bool closednormalcurve = true;
    bool firsttickaboveminimum = false;
    bool densityfromzero = true;

    // The generated conclusions of the hypothesis tests write "p" and "standard deviation" in the
    // body font (false: pi and sigma in the Symbol font).
    bool conclusionwords = false;
    // Analysis and chart windows of the data table. The dot plot: "Delete shift" and
    // "Separator", no radius label and no median interval, the outliers box only redraws, the
    // axis always the rounded scale, the older press and drag zones of the separators, no group
    // title under a labelled axis. The descriptive statistics show both spread rows whoever
    // opened them; the box plot has no median interval; the pie chart repaints only the pie;
    // multiple regression writes its table
    // with this many decimals (-1: three and four) and has no residual-chart button; the choice
    // dialog has no locked mode; the cross tables' output goes through the output-target
    // dialog; the paired t-test's title; the delete-records dialog's edits.
    bool classicdotplot = false;
    bool bothspreadrows = false;
    bool medianinterval = true;
    bool piechartlegendrepaint = true;
    int multregressiondecimals = -1;
    bool residualplotbutton = true;
    bool lockedchoice = true;
    bool contingencytargetdialog = false;
    std::string pairedttesttitle = "The t-test for matched pairs.";
    std::string deleterecordsedit = "RVSpinEdit";
};

const tedition& Edition();
void SetEdition(const tedition& edition);

// The older edition's data model, formula engine, common routines and curves (the fields from
// countlabelclasses on): Tabulon Classic's, and what the shared folders' tests run their older
// cases with.
void UseOlderModel(tedition& edition);

// The edition's test of a web address on the command line and for the settings file: as
// common::IsWebAddress (backslashes become slashes), or with httponly only "http://" and
// "https://" in any case, the address left as written.
bool IsEditionWebAddress(std::string& address);

// Whether the edition has the profile key (compared without regard to case).
bool EditionHasProfileKey(const std::string& key);
// The edition's changed defaults of the key; null when it keeps the table's.
const tprofiledefault* EditionProfileDefault(const std::string& key);

}  // namespace stats
