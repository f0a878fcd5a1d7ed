#include "classic/shell/classicstart.h"

#include <QtGlobal>

#include "classic/app/edition.h"
#include "classic/shell/datatable/ppnform.h"
#include "classic/shell/settings/aboutbox.h"
#include "classic/shell/settings/settingstables.h"
#include "classic/modules/bayes/ui/bayesmodule.h"
#include "classic/modules/distributions/ui/verdelingsform.h"
#include "classic/modules/probability/ui/probabilitymodules.h"
#include "classic/modules/decisions/ui/beslisform.h"
#include "classic/modules/devices/ui/devicemodules.h"
#include "classic/modules/distributions/ui/verdelingsform.h"
#include "classic/modules/experiments/ui/cournotform.h"
#include "classic/modules/experiments/ui/speelfruitform.h"
#include "classic/modules/games/ui/gamesform.h"
#include "classic/modules/games/ui/mixedform.h"
#include "classic/modules/markov/ui/markovform.h"
#include "classic/modules/regression/ui/regresptform.h"
#include "classic/modules/sampling/ui/sampling2form.h"
#include "classic/modules/resampling/ui/resamplingmodules.h"
#include "classic/modules/sampling/ui/samplingform.h"
#include "classic/modules/tests/ui/testwindows.h"
#include "classic/modules/tests/ui/alternativform.h"
#include "classic/modules/tests/ui/simanovaform.h"
#include "classic/modules/experiments/ui/classicgames.h"
#include "classic/modules/sampling/ui/samplingform.h"
#include "classic/modules/screening/ui/screeningform.h"
#include "classic/shell/tilemenu/menutables.h"
#include "common/assignment/programtable.h"
#include "common/download/download.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/formula/formulatable.h"
#include "stats/shell/settings/aboutbox.h"
#include "stats/shell/settings/settingsform1.h"

// The Classic edition's icons, built into this library beside Tabulon's; the call keeps them in
// the program.
static void InitIconResource() { Q_INIT_RESOURCE(icon_tabulon_classic); }

namespace classic {

namespace {

// The randomisation test, bootstrap, counties, the regression lines' pages 2 and 3, the spinner,
// the dancing samples and scatterplots, many samples, and the survey's three windows.
constexpr int Absent[] = {2011, 2012, 5021, 5026, 5027, 5029, 5051, 5052, 5053, 8002, 8006, 8007};

constexpr int Codes[] = {1000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2010, 3001, 3002, 3003, 3005, 3006,
                         3007, 3008, 3009, 3010, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010,
                         5011, 5012, 5013, 5014, 5015, 5016, 5017, 5020, 5022, 5025, 5030, 5031, 6001, 6002,
                         6003, 6004, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 6012, 6013, 6015, 6019, 7000};

}  // namespace

common::tassignmentprogram ClassicAssignmentProgram() {
    common::tassignmentprogram p;
    // Three cell kinds: a ranked cell of a Tabulon document is kept and saved back, and acts as a
    // plain one.
    p.rankedcells = false;
    p.htmlanswerinputs = true;
    // A plain cell's hint stays out of the page.
    p.htmlcellhints = false;
    p.cellradiocaption = "Multiple Choice vraag";
    p.cellcheckcaption = "Ja nee vraag";
    p.celldefaultcaption = "Normale cel";
    p.cellnametitle = "Name item";
    p.cellnameprompt = "Naam";
    p.tablepropertiesaction = true;
    p.checkcaption = "Control";
    p.againcaption = "Again";
    p.fitmargin = 40;
    p.fitextra = 40;
    return p;
}

std::span<const int> AbsentModuleCodes() { return Absent; }
std::span<const int> ClassicModuleCodes() { return Codes; }

void RegisterClassicModules() {
    // The Classic variants of Tabulon's windows register here, each replacing Tabulon's launcher
    // of its code. The windows the two editions share keep Tabulon's.
    RegisterDistributionModules();
    RegisterSamplingModule();
    RegisterSampling2Module();
    RegisterTestModules();
    RegisterProbabilityModules();
    RegisterCournotModule();
    RegisterFruitModule();
    RegisterMixedModule();
    RegisterGamesModule();
    RegisterDecisionModule();
    RegisterMarkovModule();
    RegisterRegressionModule();
    RegisterResamplingModules();
    RegisterRandomNumbersModule();
    RegisterBallPoolModule();
    RegisterAnovaModules();
    RegisterAlternativeModule();
    RegisterBayesModule();
    // Screening has no Tabulon window: it takes Tabulon's 5022 (the regression lines' page 4).
    RegisterScreeningModule();
    UseClassicGameTexts();
    // Every opener of the data table (its launchers, the result windows, its own sample) makes
    // the Classic table.
    InstallDataTable();
    stats::SetAboutTexts(ClassicAboutTexts);
}

void UseClassicEdition() {
    stats::SetEdition(ClassicEdition());
    InitIconResource();  // named by the edition, set with the application
    // The function table is built before main(); it follows the edition from here on.
    stats::formula::ResetFormulaNameTable();
    common::WebUserAgent = "Tabulon Classic/5.4";
    common::SetAssignmentProgram(ClassicAssignmentProgram());
    stats::UseSettingsTables(ClassicSettingsTables());
    stats::SetMenuTables(ClassicMenuTables());
    for (int code : Absent) stats::UnregisterModule(code);
    RegisterClassicModules();
}

}  // namespace classic
