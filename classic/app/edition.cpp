#include "classic/app/edition.h"

namespace classic {

stats::tedition ClassicEdition() {
    stats::tedition e;
    e.helpfile = "tabulonenganders.chm";
    e.hooklocalhelp = true;
    e.helpfolder = "htmlenganders";
    e.programicon = "tabulon-classic";
    // A distributions level; no survey and no samples level.
    e.groupcodes = {2000, 3000, 4000, 5000, 6000, 8000, 10000, 11000};
    e.httponly = true;
    // The documents of the spinner, the randomisation test, the bootstrap, proportions and the
    // survey belong to modules this edition has not.
    e.unreadextensions = {".prop", ".spin", ".roll", ".boot", ".poll"};
    e.keepcommandlinedatafile = false;
    e.plotfileafterdataset = true;
    e.manysamplesfile = false;
    e.menulevelcodes = {2000, 3000, 4000, 5000, 6000, 9000, 10000, 11000, 13000};
    e.menuprofilesbutton = true;
    e.menucompact = false;
    e.menushrinktitles = false;
    e.menuversionalways = true;
    e.quitquestion = "Do you really want to quit Tabulon?";
    e.printdateword = e.textdateword = e.setupdateword = "Datum ";
    e.recordslines = true;
    e.reactioncaption = "Reaction speed";
    // The logo in the menu's own orange and light blue where Tabulon's has orange and aqua.
    e.logoleft = 0x001499F1;
    e.logoright = 0x00E2CCAB;
    e.absentprofilekeys = {"selboL_gem_sd",        "selbol_levene",         "selbol_enqmaak",
                           "selbol_enqtoon",       "selbol_enqweb",         "selbol_steekproevennu",
                           "selbol_eensteekproef", "selbol_veelsteekproeven", "selbol_spinner",
                           "selbol_counties",      "selbol_toeval_verdeling", "selbol_turbo_sampling",
                           "selbol_benadering",    "selbol_randomtest",     "selbol_bootstrap",
                           "selbol_randomttest",   "selbol_dancing",        "selbol_dancing_plots",
                           "bestandveelplot"};
    // Modules and options a new profile leaves off, though a section without them reads them as on.
    e.profiledefaults = {{"selbol_samplingtesten", 0, 0}, {"selbol_geheugen", 20, 20}, {"selbol_fat_lines", 0, 0}};
    for (const char* key : {"selbol_screening", "selbol_trouw", "selbol_conf", "selbol_showanova", "selbol_beta",
                            "selbol_call", "selbol_verticaal", "selbol_alternativ", "selbol_markov", "selbol_economie",
                            "selbol_monopoly", "selbol_sampling2", "selbol_discreet", "selbol_bayes"})
        e.profiledefaults.push_back({key, 1, 0});
    e.classicsamplingsetup = true;
    e.conclusionwords = true;
    e.classicdotplot = true;
    e.bothspreadrows = true;
    e.medianinterval = false;
    e.piechartlegendrepaint = false;
    e.multregressiondecimals = 2;
    e.residualplotbutton = false;
    e.lockedchoice = false;
    e.contingencytargetdialog = true;
    e.pairedttesttitle = "The T-test for matched pairs.";
    e.deleterecordsedit = "LMDExtSpinEdit";
    stats::UseOlderModel(e);
    return e;
}

}  // namespace classic
