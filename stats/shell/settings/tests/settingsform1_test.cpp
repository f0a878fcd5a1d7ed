// The settings window driven through its controls: the binding table, filling and storing, the
// settings file written by Save, the question on closing and the menu commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <unistd.h>
#include <set>

#include "common/settings/ui/tests/settingswindowtest.h"
#include "stats/draw/helptopic.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "stats/shell/settings/passworddlg.h"
#include "stats/shell/settings/settingsform1.h"
#include "testsupport/qtapp.h"
#include "testsupport/scopedenv.h"
#include "testsupport/scratchmount.h"
#include "testsupport/testmain.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace {

using testsupport::OnNextModal;

using namespace stats;
using K = tsettingkind;

// The control whose state a key gets (a check box or the radio button standing for true); of two
// items on one key, the later.
const tsettingcontrol* WriterOf(const std::string& key)
{
    // The loop runs to the end of the table instead of stopping at a match, so the last match
    // wins: for "selbol_kansrek" it passes MainMenu1 and ends on MainMenu6. Letter case is
    // ignored, which lets a key such as "selboL_sdn" be found. A null result means that the window
    // has no control for the key, and the filling test relies on that.
    const tsettingcontrol* writer = nullptr;
    for (const tsettingcontrol& r : SettingsControls())
        if (r.key && rtl::SameText(r.key, key) && r.kind != K::RadioFalse) writer = &r;
    return writer;
}

// Finds the radio button that stands for false in the same group and on the same key. The kind is
// tested first, so r.key is turned into a string just for RadioFalse rows. Unlike WriterOf this
// compares letter case too, so both rows of a pair must spell the key alike.
const tsettingcontrol* PartnerOf(const tsettingcontrol& radio)
{
    for (const tsettingcontrol& r : SettingsControls())
        if (r.kind == K::RadioFalse && std::string(r.group) == radio.group && std::string(r.key) == radio.key) return &r;
    return nullptr;
}

// Tells whether storing sets this key to false whatever the profile held before. Tests that
// compare a stored profile or file with the earlier one must make an exception for these keys.
bool IsCleared(std::string_view key)
{
    for (const char* c : SettingsClearedKeys())
        if (rtl::SameText(c, key)) return true;
    return false;
}

// Returns a reference, so the same call reads and sets the field. The key must exist in the
// profile table and be a switch: the lookup result is dereferenced unchecked, and std::get throws
// when the field is of another type.
bool& SwitchField(tinstelobject& p, const std::string& key)
{
    return p.*std::get<bool tinstelobject::*>(FindProfileKey(key)->field);
}

std::string Utf8(const QString& s) { return s.toStdString(); }

// A profile unlike the defaults in every key the window shows, each value within its control.
std::unique_ptr<tinstelobject> UnusualProfile()
{
    auto p = tinstelobject::CreateDefault();
    // Counts the switches alone, since it is raised inside the branch for them. They become false,
    // true, true, false, true, true and so on, so two neighbouring switches that were mixed up
    // have a good chance of showing.
    int i = 0;
    for (const ProfileKey& k : ProfileKeys())
        if (k.kind == ProfileKeyKind::Switch) p.get()->*std::get<bool tinstelobject::*>(k.field) = (i++ % 3) != 0;
    p->selbol_sim_hypothese = false;  // never true after a read
    // The window has no control for the name, so the filling test expects this value not to arrive
    // in the edited profile.
    p->set_naam = "Klas 3";
    p->bestand = "start.tbn";
    p->bestanddataplot = "plot.tbn";
    p->bestandveelplot = "veel.tbn";
    p->set_plekbestanden = "/data/eigen";
    p->www = "http://example.org/tabulon";
    p->algdecimaal = 7;
    p->selbol_extra_assen = 3;
    p->clkleur = 0x00FF00;
    p->selbol_lijndikte = 4;
    p->selbol_max_permutatie = 77;
    p->selbol_geheugen = 60;
    p->selbol_turbo_sampling = 2000;
    p->selbol_steekproef_omvang_populatie_nu = 5000;
    p->selbol_steekproef_omvang_steekproef = 300;
    p->selbol_steekproef_aantal_steekproef = 20000;
    p->selbol_steekproef_cluster = 4;
    // Held in thousandths: 250 appears in the window as 0.25.
    p->geheime_kans = 250;
    p->selbol_goedbak = 2100;
    p->selbol_foutbak = 9000;
    p->selbol_goednorm = 1100;
    p->selbol_foutnorm = 5100;
    p->selbol_goedprop = 1200;
    p->selbol_foutprop = 5200;
    // 2.5 has an exact binary form, so the tests can compare the value with == after it has gone
    // through the text of the edit field.
    p->selbol_steekproef_foutenmarge = 2.5L;
    return p;
}

// The base is given the program's own ProfileList, CurrentProfile and SettingsSaveName, so a test
// and the window work on the same variables. The form, the message sink and the queues that answer
// the file dialogs are inherited from it.
class SettingsWindowTest
    : public common::tsettingswindowtest<Tsettingsform1, ProfileList, CurrentProfile, SettingsSaveName> {
protected:
    SettingsWindowTest() : tsettingswindowtest("tabulon.ini") {}

    // The window shown; the password dialogs are the real ones.
    void Show()
    {
        // Makes a new window from the current profile. A test may call Show() again for a fresh
        // one, with changed false and the controls filled anew; control pointers fetched before
        // that belong to the earlier window.
        Make();
        form->show();
    }
};

// ------------------------------------------------------------------ the table

TEST_F(SettingsWindowTest, EveryRowOfTheTableHasItsControlAndKey)
{
    Show();
    std::set<std::string> names, groups;
    // The group names are gathered first, because each row below must name one of them.
    // insert().second is false for a name already present, which is how a duplicate shows.
    for (const tsettinggroup& g : SettingsGroups()) EXPECT_TRUE(groups.insert(g.name).second) << g.name;
    std::set<std::string> written;
    for (const tsettingcontrol& r : SettingsControls()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(names.insert(r.name).second) << "twice";
        EXPECT_TRUE(groups.count(r.group));
        QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(r.name));
        // Stops the test here when the control is missing, as the casts below say nothing useful
        // about a null widget.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w, form->Control(r.name));
        // Rows without a key, such as captions, have had their name, group and widget checked by
        // now; the rest concerns the binding to the profile.
        if (!r.key) continue;
        const ProfileKey* k = FindProfileKey(r.key);
        ASSERT_NE(k, nullptr) << r.key;
        // Ties each kind of row to the type of its key and the class of its widget. Storing picks
        // a field by that type, so a new kind needs a case here as well. Secret is a number edit
        // on an Integer key, since the fraction is kept in thousandths, while Margin is a number
        // edit on a Real key.
        switch (r.kind) {
        case K::Check:
            EXPECT_EQ(k->kind, ProfileKeyKind::Switch);
            EXPECT_NE(qobject_cast<QCheckBox*>(w), nullptr);
            break;
        case K::RadioTrue:
        case K::RadioFalse:
            EXPECT_EQ(k->kind, ProfileKeyKind::Switch);
            EXPECT_NE(qobject_cast<QRadioButton*>(w), nullptr);
            break;
        case K::Spin:
            EXPECT_EQ(k->kind, ProfileKeyKind::Integer);
            EXPECT_NE(qobject_cast<QSpinBox*>(w), nullptr);
            break;
        case K::Colour:
        case K::Turbo:
            EXPECT_EQ(k->kind, ProfileKeyKind::Integer);
            EXPECT_NE(qobject_cast<QComboBox*>(w), nullptr);
            break;
        case K::Secret:
            EXPECT_EQ(k->kind, ProfileKeyKind::Integer);
            EXPECT_NE(qobject_cast<common::tnumberedit*>(w), nullptr);
            break;
        case K::Margin:
            EXPECT_EQ(k->kind, ProfileKeyKind::Real);
            EXPECT_NE(qobject_cast<common::tnumberedit*>(w), nullptr);
            break;
        case K::Text:
        case K::FileText:
        case K::FolderText:
            EXPECT_EQ(k->kind, ProfileKeyKind::Text);
            EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr);
            break;
        case K::Label:
        case K::Memo:
            ADD_FAILURE() << "a caption carries no key";
            break;
        }
        // One control writes each key; a radio pair's partner only shows it. The main menu's two
        // "Probability" items are the one key the window shows twice.
        if (r.kind != K::RadioFalse && std::string(r.name) != "MainMenu1") {
            // Inserts the spelling of the profile table, not that of the row, so two rows that
            // spell one key differently still count as the same key.
            EXPECT_TRUE(written.insert(k->key.data()).second) << r.key << " written twice";
        }
        if (r.kind == K::RadioTrue) {
            EXPECT_NE(PartnerOf(r), nullptr);
        }
    }
}

// Every switch of the profile that the window names, each with the caption the user reads.
struct named {
    const char* key;
    // Null leaves the caption unchecked, while an empty string demands a control with no text.
    const char* caption;
};
// Captions repeat, as "Bar chart" does for both selbol_histogram and showall_hist, so a control is
// looked up by its key and the caption is merely compared afterwards.
const named WindowSwitches[] = {
    {"selbol_printen", "Print"}, {"stoppen", "Warning when Tabulon stops"}, {"selbol_longnaam", "Complete path"},
    {"selbol_statistiek", "Data analysis"},
    {"selbol_hypothese", "Testing hypotheses"}, {"selbol_simulaties", "Simulations"},
    {"selbol_simulaties2", "Applied Simulations"}, {"selbol_steekproevennu", "Samples"},
    {"selbol_kansrek", "Probability"}, {"selbol_plot", "Data plot"}, {"selbol_bomen", "Trees"},
    {"selbol_data_maken", "Make data"}, {"profiel", "Profile button"},
    {"selbol_multipunt", "Multiple-response"}, {"selbol_vrijeindeling", "Unequal classes"},
    {"selbol_formulier", "Card-tray"}, {"selbol_vastekolom", "Keep text first column on the screen"},
    {"selbol_verbergen_vars", "Select variables"}, {"3d", "3 D"}, {"selbol_kwartned", "with median"},
    {"selboL_sdn", "n"}, {"wijzigen", "Warning when file data analysis has changed"},
    {"plotwijzigen", "Warning when file dataplot has changed"}, {"selbol_veeldecimalen", "High precision"},
    {"selbol_asbold", "Labels axes bold"}, {"selbol_levene", "With median"},
    {"selbol_histogram", "Bar chart"}, {"selbol_cirkel", "Pie chart"}, {"selbol_lijndiagram", "Frequency polygon"},
    {"selbol_boxplot", "Boxplot"}, {"selbol_dotplot", "Dotplot"}, {"selbol_puntenwolk", "Scatter plot"},
    {"selbol_tijd", "Time series"}, {"selbol_lorentz", "Lorenz curve"}, {"selbol_dataplot", "Dataplot"},
    {"selbol_regressielijn", "Regression line"}, {"selbol_regres_kwad", "Quad. and exp. Regression"},
    {"selbol_regres_betrouwbaar", "Confidence and prediction intervals"}, {"selbol_regressie_residu", "Residual plot"},
    {"selbol_regressie_toetsen", "Tests"}, {"selbol_boxplot_uitschieters", "Outliers"},
    {"selbol_verticaal", "Only vertical"}, {"selbol_hist_cumulatief", "Cumulative"},
    {"selbol_hist_normaal", "Approximate with a normal distribution"}, {"selbol_hist_normaliteit", "Normal probability plot"},
    {"showall_hist", "Bar chart"}, {"showall_lijn", "Frequency polygon"}, {"showall_cirkel", "Pie chart"},
    {"showall_freq", "Frequency-table"}, {"showall_boxplot", "Boxplot"}, {"showall_bessta", "Descriptive statistics"},
    {"showallcolor", "Colour Each"}, {"selbol_frequentietabel", "Frequency-table"},
    {"selbol_kruistabel", "Contingency table"}, {"selbol_steelblad", "Stem and leaf plot"},
    {"selbol_frek_percentages", "Percentages"}, {"selbol_frek_cumulatief", "Cumulative"},
    {"selbol_chikwadraat", "Chi-square"}, {"selbol_centrummaten", "Descriptive statistics"},
    {"selbol_mediaan", "Median"}, {"selbol_modus", "Mode"}, {"selbol_kwartiel", "Quartiles"}, {"selbol_sd", "SD"},
    {"selbol_variantie", "Variance"}, {"selbol_spc", "Statistical Process Control"},
    {"selbol_correlatiematrix", "Correlation matrix"}, {"selbol_multipele_regressie", "Multiple regression"},
    {"selbol_discriminant_analyse", "Discriminant analysis"}, {"selbol_paarsgewijs", "Paired comparison (t-test+)"},
    {"selbol_onafhanklijk", "Independent samples (t-test+)"}, {"selbol_kendall", "Kendall's tau and Spearman's rho"},
    {"selbol_bulk", "Bulk output"}, {"koppelen", "Merge"}, {"selbol_importeren", "Import"},
    {"selbol_exporteren", "Export"}, {"aggregatie", "Aggregation"}, {"datumvariabele", "Text variable"},
    {"selbol_excel", "Excel"}, {"selbol_munten", "Coins"}, {"selbol_dobbel", "Dice"},
    {"selbol_random", "Random numbers"}, {"selbol_ballen", "Ball pool"}, {"selbol_regen", "Random rain"},
    {"selbol_no_show", "Reservations"}, {"selbol_roulette", "Roulette"}, {"selbol_fruitautomaat", "One armed bandit"},
    {"selbol_roken", "Smoking"}, {"selbol_banken", "Banks"}, {"selbol_snackbar", "Fast food shop"},
    {"selbol_rr", "Randomized response"}, {"selbol_monopoly", "Squares game"},
    {"selbol_counties", "The law of small numbers"}, {"selbol_samplingdist", "Sampling distribution"},
    {"selbol_sampling", "Sampling for proportion"}, {"selbol_dancing", "Dancing samples"},
    {"selbol_veelsteekproeven", "Many samples from file"}, {"selbol_demoregressie", "Regression lines"},
    {"selbol_dancing_plots", "Dancing scatterplots"},
    {"selbol_steekproef_omvang_populatie_true", "Size population"},
    {"selbol_steekproef_aantal_steekproeven", "Number of samples"}, {"selbol_sample_steekproef", "Sample size"},
    {"selbol_steekproef_foutenmarge_true", "Margin of Error"}, {"selbol_steekproef_rond", "Round"},
    {"selbol_steekproef_normale_verdeling", "Normal distribution"}, {"selbol_steekproef_trouw", "Confidence intervals"},
    {"selbol_steekproef_hypothese", "Testing hypotheses"}, {"selbol_steekproef_vergelijken", "Compare"},
    {"selbol_steekproef_clustering", "Clustering"}, {"selbol_steekproef_significantie", "Significant"},
    {"steekproef geheim", "Secret proportion"}, {"selbol_sample_kleuren_visible", "Show button \"Hide colours\""},
    {"selbol_sample_kleuren", "With startup colour population gray"},
    {"selbol_steekproef_zonder_teruglegging", "Without redrawal"}, {"selbol_steekproef_theorie", "With theory"},
    {"selbol_nul", "one zero"}, {"selbol_sampling1000", nullptr}, {"selbol_samplingtesten", "Tests"},
    {"selbol_toeval_aantalintervallen", "Class count"}, {"selbol_toeval_normaal", "Evaluate normality"},
    {"selbol_toeval_som", "Sum"}, {"selbol_toeval_gemiddelde", "Mean"}, {"selbol_toeval_spreiding", "Spread"},
    {"selbol_toeval_verdeling", "Distribution"}, {"selbol_galton", "Galton board"}, {"selbol_rooster", "Grid"},
    {"selbol_raster", "Frequency-grid"}, {"selbol_markov", "Markov processes"}, {"selbol_slimtellen", "Combinatorics"},
    {"selbol_toonperm", "Show tree"}, {"selbol_gokinfo", "Show simulation info"}, {"selbol_gokodds", "Odds"},
    {"selbol_markovsim", "Random 100"}, {"selbol_binomiaal_verdeling", "Binomial distribution"},
    {"selbol_normaal_verdeling", "Normal distribution"}, {"selbol_hyper_verdeling", "Hyper geometric distribution"},
    {"selbol_poisson_verdeling", "Poisson distribution"}, {"selbol_verdelingenshow", "Plots of distributions"},
    {"selbol_centrale_limiet", "Central Limit theorem"}, {"oppervlakte", "Probability"}, {"selbol_balken", ""},
    {"selbol_gem_sd", "Mean and SD"}, {"selbol_alternativ", "Alternative test"}, {"selbol_binomiaal_toets", "Binomial test"},
    {"selbol_normaal_toets", "z-test"}, {"selbol_ttoets", "t-test"}, {"selbol_randomtest", "Randomisation test"},
    {"selbol_trouw", "Confidence intervals"}, {"selbol_conclusiehypothese", "State the conclusion for the hypothesis test"},
    {"selbol_twosidedcolors", "Colour two sides"}, {"selbol_randomttest", "Show t-test"},
    {"selbol_kansboom", "Regular tree"}, {"selbol_freediagram", "Free tree"}, {"selbol_vaas", "Urn"},
    {"selbol_tabelboom", "Table and tree"}, {"selbol_fat_lines", "Allow fat lines"}, {"selbol_games", "Game theory"},
    {"selbol_mixed", "Mixed Strategies"}, {"selbol_cournot", "Cournot duopoly"}, {"selbol_besliskunde", "Decision trees"},
    {"selbol_metronoom", "Metronome"}, {"selbol_reactiesnelheid", "Reaction time"},
    {"selbol_leren", "Artificial intelligence"},
};

// Flips one control at a time, stores the window and compares the whole profile with a copy in
// which that one switch was flipped by hand. A control bound to the wrong key fails twice: its own
// key stays as it was and another one moves.
TEST_F(SettingsWindowTest, EverySwitchTheWindowNamesHasItsOwnControl)
{
    Show();
    tinstelobject& edited = *form->EditedProfile();
    for (const named& n : WindowSwitches) {
        SCOPED_TRACE(n.key);
        const tsettingcontrol* row = WriterOf(n.key);
        ASSERT_NE(row, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(form->Control(row->name));
        ASSERT_NE(button, nullptr);
        if (n.caption) {
            EXPECT_EQ(Utf8(button->text()), n.caption);
        }
        // Flipping the control flips the key, and only that key.
        const bool before = SwitchField(edited, n.key);
        // The previous round put the field back but left its control flipped. Refilling brings the
        // controls in line with the profile again, so that this round changes a single one.
        form->vulobjects();
        if (row->kind == K::Check) {
            button->setChecked(!button->isChecked());
        } else if (button->isChecked()) {
            // A checked radio button cannot be unchecked directly while its group is exclusive;
            // checking the partner, which stands for false, does it.
            qobject_cast<QAbstractButton*>(form->Control(PartnerOf(*row)->name))->setChecked(true);
        } else {
            button->setChecked(true);
        }
        // The copy is taken before storing, so it holds the old values. The cleared keys are set
        // to false in it because haalobjects() does that to them on each store, whichever control
        // was flipped.
        auto expected = edited.CreateCopy();
        SwitchField(*expected, n.key) = !before;
        for (const char* k : SettingsClearedKeys()) SwitchField(*expected, k) = false;
        form->haalobjects();
        EXPECT_EQ(SwitchField(edited, n.key), !before);
        EXPECT_TRUE(edited == *expected);
        // Puts the switch back for the next round. The cleared keys stay false from the first
        // round on, which the copy allows for.
        SwitchField(edited, n.key) = before;
    }
}

// The main menu lists "Probability" twice on one key: both items show it, and the later one's
// state is what the key gets. The distributions key is not the window's: it keeps its value.
TEST_F(SettingsWindowTest, ProbabilityStandsTwiceInTheMainMenuOnOneKey)
{
    // The position in this list is the number in the control's name, counted from 0: the two
    // "Probability" items at 1 and 6 are MainMenu1 and MainMenu6.
    const char* expected[] = {"Data analysis", "Probability", "Testing hypotheses", "Simulations",
                              "Applied Simulations", "Samples", "Probability", "Data plot", "Trees",
                              "Make data", "Profile button"};
    std::vector<std::string> items;
    for (const tsettingcontrol& r : SettingsControls())
        if (std::string(r.group) == "MainMenu") items.push_back(r.caption);
    EXPECT_EQ(items, std::vector<std::string>(std::begin(expected), std::end(expected)));
    struct Case {
        // key is the profile's value before filling, second and seventh are the states then given
        // to MainMenu1 and MainMenu6, and saved is the value expected after storing. In each case
        // saved equals seventh: with second true and seventh false the key becomes false.
        bool key, second, seventh, saved;
    };
    for (Case c : {Case{true, false, true, true}, Case{true, true, false, false}, Case{false, true, true, true},
                   Case{false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.key) + std::to_string(c.second) + std::to_string(c.seventh));
        CurrentProfile->selbol_kansrek = c.key;
        // Starts as false, so an item wrongly bound to the distributions key would turn it true in
        // the cases that check MainMenu1.
        CurrentProfile->selbol_verdelingen = false;
        Show();
        EXPECT_EQ(C<QCheckBox>("MainMenu1")->isChecked(), c.key);
        EXPECT_EQ(C<QCheckBox>("MainMenu6")->isChecked(), c.key);
        EXPECT_EQ(Utf8(C<QCheckBox>("MainMenu1")->text()), "Probability");
        C<QCheckBox>("MainMenu1")->setChecked(c.second);
        C<QCheckBox>("MainMenu6")->setChecked(c.seventh);
        form->haalobjects();
        EXPECT_EQ(CurrentProfile->selbol_kansrek, c.saved);
        EXPECT_FALSE(CurrentProfile->selbol_verdelingen);
        // Destroys the window before the next round changes the profile that it edits.
        form.reset();
    }
}

// ------------------------------------------------------------------ filling and storing

TEST_F(SettingsWindowTest, FillingShowsTheProfileAndStoringGivesItBack)
{
    // The values are copied into the profile that is already current, so the list keeps its owner
    // and its pointers while the window finds unusual contents.
    auto unusual = UnusualProfile();
    *CurrentProfile = *unusual;
    Show();
    EXPECT_EQ(C<QLineEdit>("EditStartFile")->text(), QStringLiteral("start.tbn"));
    EXPECT_EQ(C<QLineEdit>("EditFolder")->text(), QStringLiteral("/data/eigen"));
    EXPECT_EQ(C<QLineEdit>("EditWebsite")->text(), QStringLiteral("http://example.org/tabulon"));
    // The website field is hidden, yet it is filled and stored like the others, so its key must
    // survive the round trip.
    EXPECT_TRUE(C<QLineEdit>("EditWebsite")->isHidden());
    EXPECT_EQ(C<QSpinBox>("SpinPermutations")->value(), 77);
    EXPECT_EQ(C<QSpinBox>("SpinPopulationSize")->value(), 5000);
    EXPECT_EQ(C<common::tnumberedit>("EditMargin")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(C<common::tnumberedit>("EditSecretProportion")->text(), QStringLiteral("0.25"));
    // Three ways of showing an integer: the turbo list selects the entry that reads 2000, the
    // check box repeats the number in its caption, and the colour list shows 0x00FF00 by its name.
    EXPECT_EQ(C<QComboBox>("ComboTurbo")->currentText(), QStringLiteral("2000"));
    EXPECT_EQ(C<QCheckBox>("CheckTurbo")->text(), QStringLiteral("Turbo 2000"));
    EXPECT_EQ(C<QComboBox>("ColorBox1")->currentText(), QStringLiteral("Lime"));
    // Filling sets many controls, and the signals from that must not count as changes by the user.
    EXPECT_FALSE(form->changed);

    // Into a profile with the defaults: every key the window shows arrives; the others stay, but
    // for the keys of the items no longer offered, which become false.
    const auto defaults = tinstelobject::CreateDefault();
    tinstelobject* edited = form->EditedProfile();
    *edited = *defaults;
    // The controls still show the unusual profile, because the window was not refilled after the
    // defaults were put in. Whatever differs from the defaults now must have come from a control.
    form->haalobjects();
    for (const ProfileKey& k : ProfileKeys()) {
        SCOPED_TRACE(k.key);
        // A key with a control must hold the unusual value and a key without one the default. The
        // cleared keys override both in the switch branch below.
        const tinstelobject& from = WriterOf(std::string(k.key)) ? *unusual : *defaults;
        if (k.kind == ProfileKeyKind::Switch) {
            auto f = std::get<bool tinstelobject::*>(k.field);
            EXPECT_EQ((*edited).*f, IsCleared(k.key) ? false : from.*f);
        } else if (k.kind == ProfileKeyKind::Integer) {
            auto f = std::get<int32_t tinstelobject::*>(k.field);
            EXPECT_EQ((*edited).*f, from.*f);
        } else if (k.kind == ProfileKeyKind::Text) {
            auto f = std::get<std::string tinstelobject::*>(k.field);
            EXPECT_EQ((*edited).*f, from.*f);
        } else {
            auto f = std::get<extended tinstelobject::*>(k.field);
            EXPECT_EQ((*edited).*f, from.*f);
        }
    }
    EXPECT_EQ(edited->set_naam, defaults->set_naam);  // not shown by the window
}

TEST_F(SettingsWindowTest, SecretProportionInThousandths)
{
    struct secretcase {
        const char* typed;
        int32_t stored;
    };
    const secretcase cases[] = {{"0,25", 250}, {"0.25", 250}, {"0.0005", 0}, {"0.0015", 2}, {"0.999", 999},
                                {"1", -1},     {"0", -1},     {"", -1},       {"1.5", -1},   {" 0,5 ", 500}};
    Show();
    auto* edit = C<common::tnumberedit>("EditSecretProportion");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setText(QString::fromLatin1(c.typed));
        form->haalobjects();
        EXPECT_EQ(CurrentProfile->geheime_kans, c.stored);
    }
    CurrentProfile->geheime_kans = 250;
    form->vulobjects();
    EXPECT_EQ(edit->text(), QStringLiteral("0.25"));
    // The value -1 means that no proportion is set. It is shown as an empty field, which stores -1
    // again, so filling and storing agree.
    CurrentProfile->geheime_kans = -1;
    form->vulobjects();
    EXPECT_TRUE(edit->text().isEmpty());
}

// Unlike the secret proportion, this field has no value for "nothing set": a text that is no
// number, or no text, leaves the key alone. The first step stores 2.5, a comma being accepted as
// the decimal sign, and the next two must find it unchanged.
TEST_F(SettingsWindowTest, MarginOfErrorThatDoesNotReadKeepsTheKey)
{
    Show();
    auto* edit = C<common::tnumberedit>("EditMargin");
    edit->setText(QStringLiteral("2,5"));
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_steekproef_foutenmarge, 2.5L);
    edit->setText(QStringLiteral("3-"));
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_steekproef_foutenmarge, 2.5L);
    edit->setText(QString());
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_steekproef_foutenmarge, 2.5L);
}

TEST_F(SettingsWindowTest, TheTurboListRenamesItsCheckBox)
{
    CurrentProfile->selbol_turbo_sampling = 750;  // not in the list
    Show();
    auto* combo = C<QComboBox>("ComboTurbo");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(C<QCheckBox>("CheckTurbo")->text(), QStringLiteral("Turbo 750"));
    // With no entry selected the list has nothing to store, so the key must keep 750 and not
    // become 0 or the first entry.
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_turbo_sampling, 750);
    // Choosing an entry renames the check box and marks the settings changed at once; the profile
    // gets the number later, when haalobjects() runs.
    combo->setCurrentIndex(combo->findText(QStringLiteral("2000")));
    EXPECT_EQ(C<QCheckBox>("CheckTurbo")->text(), QStringLiteral("Turbo 2000"));
    EXPECT_TRUE(form->changed);
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_turbo_sampling, 2000);
}

TEST_F(SettingsWindowTest, PermutationsWithinTheirRangeAndApartFromThePopulation)
{
    Show();
    auto* permutations = C<QSpinBox>("SpinPermutations");
    EXPECT_EQ(permutations->minimum(), 5);
    EXPECT_EQ(permutations->maximum(), 150);
    permutations->setValue(150);
    // The two spin fields get values that cannot be confused: 123456 lies far outside the
    // permutations' range, so a mix-up of the two keys would show.
    C<QSpinBox>("SpinPopulationSize")->setValue(123456);
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_max_permutatie, 150);
    EXPECT_EQ(CurrentProfile->selbol_steekproef_omvang_populatie_nu, 123456);
    // A value set from code is brought to the nearest limit without a message: 4 becomes 5. Typed
    // numbers are treated differently, as the next test shows.
    permutations->setValue(4);
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->selbol_max_permutatie, 5);
}

// A whole number typed outside a spin field's range and confirmed with Return is refused with a
// message that names the range: the field shows its value again and the window stays open, where
// the digit past the range used to vanish and the shortened number close the window.
TEST_F(SettingsWindowTest, ANumberTypedOutsideItsRangeIsRefusedWithAMessage)
{
    // One refused entry: the name of the spin field, the keys typed into it, and the complete
    // message, which quotes the number and the limits of that field.
    struct typed {
        const char* spin;
        const char* text;
        const char* message;
    };
    const typed cases[] = {
        {"SpinPermutations", "999", "999 is not allowed here: type a whole number from 5 to 150."},
        {"SpinPermutations", "3", "3 is not allowed here: type a whole number from 5 to 150."},
        {"SpinEnlargeLabels", "99", "99 is not allowed here: type a whole number from 0 to 12."},
        {"SpinEnlargeLabels", "-5", "-5 is not allowed here: type a whole number from 0 to 12."},
    };
    for (const typed& t : cases) {
        SCOPED_TRACE(std::string(t.spin) + " " + t.text);
        sink.messages.clear();
        Show();
        auto* spin = C<QSpinBox>(t.spin);
        const int before = spin->value();
        // Typed into the field as a teacher does: it has the keyboard.
        for (QWidget* c = spin; c && c->parentWidget(); c = c->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(c->parentWidget()->parentWidget()); tabs && tabs->indexOf(c) >= 0)
                tabs->setCurrentIndex(tabs->indexOf(c));
        // A tab page sits in a stack inside its QTabWidget, hence the two steps up in the loop
        // above, which brings forward each page that holds the field. A field on a page at the
        // back, or in a window that is not active, would not get the keyboard.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(t.text));
        // The range is not enforced key by key. If the field dropped the last 9 of 999, Return
        // would confirm 99, a number the user never meant.
        EXPECT_EQ(spin->text(), QString::fromLatin1(t.text)) << "the number stands as typed";
        QTest::keyClick(spin, Qt::Key_Return);
        // Lets events that are still queued run, so that a late second message or a late closing
        // of the window would be caught by the checks below.
        QTest::qWait(20);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, t.message);
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        EXPECT_TRUE(form->isVisible()) << "Return did not close the window";
        EXPECT_EQ(spin->value(), before);
        EXPECT_EQ(spin->text(), QString::number(before));
    }
    // A number within the range is taken as before.
    Show();
    sink.messages.clear();
    auto* spin = C<QSpinBox>("SpinPermutations");
    // No Return this time: the value follows the typing. On the way the field reads "1", below the
    // minimum of 5, and this must not bring up a message, as the number is not finished yet.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("120"));
    EXPECT_EQ(spin->value(), 120);
    EXPECT_TRUE(sink.messages.empty());
}

// ------------------------------------------------------------------ the settings file

// Every key of the profile section, as the file holds it.
std::map<std::string, std::string> SectionKeys(const std::string& path, const std::string& section)
{
    // Reads the file from disk on each call, so calls before and after a save give independent
    // snapshots. The map sorts the keys, so their order in the file plays no part in a comparison.
    ini::IniFile file(path);
    std::map<std::string, std::string> out;
    for (const std::string& key : file.ReadSection(section)) out[key] = file.ReadString(section, key, "");
    return out;
}

TEST_F(SettingsWindowTest, OpeningAndSavingWithoutAChangeWritesTheSameKeys)
{
    // The file is first written without the window, which gives the keys to compare with. The
    // unusual profile goes first because it is the one the window will edit; the second must come
    // through a save untouched.
    auto list = std::make_unique<tinstellijst>();
    list->Add(UnusualProfile());
    list->Add(tinstelobject::CreateDefault());
    list->SetPassword("pw");
    const std::string path = Path("same.ini");
    SaveSettingsFile(*list, path);
    const auto before = SectionKeys(path, "Tabulon_0");
    const auto second = SectionKeys(path, "Tabulon_1");
    const std::string password = ini::IniFile(path).ReadString("ALGEMEEN", "wachtwoord", "");

    // Assigning the list destroys the former one along with its profiles, so CurrentProfile has to
    // point into the new list before the window is made.
    ProfileList = LoadSettingsFile(path);
    CurrentProfile = &ProfileList->Items(0);
    SettingsSaveName = path;
    Show();
    EXPECT_FALSE(form->changed);
    // Save writes the file even though nothing was changed; the question about changes belongs to
    // closing with OK.
    EXPECT_TRUE(form->SaveClick());
    const auto after = SectionKeys(path, "Tabulon_0");
    // Equal sizes, together with each old key being found below, prove that no key was added or
    // lost.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [key, value] : before) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(after.count(key));
        // The cleared keys are written as "0" even where the file held another value, and they are
        // the one difference allowed.
        EXPECT_EQ(after.at(key), IsCleared(key) ? "0" : value);
    }
    EXPECT_EQ(SectionKeys(path, "Tabulon_1"), second);
    EXPECT_EQ(ini::IniFile(path).ReadString("ALGEMEEN", "wachtwoord", ""), password);
    EXPECT_FALSE(form->changed);
}

TEST_F(SettingsWindowTest, ASecretProportionOf025IsSavedAs250)
{
    Show();
    // Follows one value all the way: the text with a comma goes into the profile as 250
    // thousandths, and the file holds that integer under a key spelled with a space.
    C<common::tnumberedit>("EditSecretProportion")->setText(QStringLiteral("0,25"));
    ASSERT_TRUE(form->SaveClick());
    EXPECT_EQ(ini::IniFile(SettingsSaveName).ReadString("Tabulon_0", "geheime kans", ""), "250");
}

TEST_F(SettingsWindowTest, SaveWithoutANameAsksForOne)
{
    SettingsSaveName.clear();
    Show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  "));
    // The queue of names for the save dialog is still empty, which counts as cancelling: Save must
    // return false and leave the window without a file.
    EXPECT_FALSE(form->SaveClick());  // the save dialog cancelled
    saves.push_back(Path("new.ini"));
    ASSERT_TRUE(form->SaveClick());
    EXPECT_EQ(SettingsSaveName, Path("new.ini"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("new.ini"))));
    // The caption shows the file name alone, while SettingsSaveName holds the full path.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  new.ini"));
    EXPECT_EQ(filters.back(), "ini file(*.ini)|*.ini ini");
    // Save As proposes the current name.
    saves.push_back(Path("other.ini"));
    ASSERT_TRUE(form->SaveAsClick());
    EXPECT_EQ(proposed, Path("new.ini"));
    EXPECT_EQ(SettingsSaveName, Path("other.ini"));
}

TEST_F(SettingsWindowTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    // The folder does not exist, so writing fails whatever rights the test runs with.
    SettingsSaveName = Path("no such folder/tabulon.ini");
    Show();
    C<QCheckBox>("CheckPrint")->setChecked(false);
    sink.answers.push_back(common::mrYes);
    form->OKClick();
    // The first message is the question on closing, answered with Yes, and the second reports the
    // failed save. The window must stay open with changed still true, or the user's edits would be
    // lost with the file unwritten.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "Inifile changed. Save? ");
    EXPECT_EQ(sink.messages[1].kind, common::mtError);
    EXPECT_FALSE(sink.messages[1].text.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->changed);
}

// Save As into a folder that cannot be written: the message, and the window keeps its file and
// caption; a later Save goes to that file again.
TEST_F(SettingsWindowTest, SaveAsThatFailsKeepsTheWindowsFileAndCaption)
{
    Show();
    ASSERT_EQ(form->windowTitle(), QStringLiteral("Settings  tabulon.ini"));
    saves.push_back(Path("no such folder/other.ini"));
    EXPECT_FALSE(form->SaveAsClick());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtError);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  tabulon.ini"));
    // The new name may be taken over only after the file has been written. If it were set first,
    // the plain Save below would go to the missing folder again.
    EXPECT_EQ(SettingsSaveName, Path("tabulon.ini"));
    ASSERT_TRUE(form->SaveClick());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("tabulon.ini"))));
    saves.push_back(Path("other.ini"));
    ASSERT_TRUE(form->SaveAsClick());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  other.ini"));
}

// Save As onto a read-only share: the save fails with its message, as into a missing folder, and
// no copy goes to the configuration folder, where the teacher would never find it.
TEST_F(SettingsWindowTest, SaveAsOntoAReadOnlyShareFailsAndWritesNoCopyElsewhere)
{
    testsupport::tscratchmount share;
    // The mount is not possible on every machine; where it fails the test is skipped with the
    // reason rather than failed.
    if (!share.Mounted()) GTEST_SKIP() << share.Reason();
    ASSERT_TRUE(share.MakeReadOnly());
    // Points the configuration folder into the test's own folder until the end of the scope, so a
    // copy written there would be found by the last check and the user's real folder stays out of
    // it.
    const testsupport::tscopedenv config("XDG_CONFIG_HOME", Path("config"));
    Show();
    saves.push_back(share.Path("class.ini"));
    EXPECT_FALSE(form->SaveAsClick());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtError);
    // The message must name the path the user chose, so that it is clear which file was not
    // written.
    EXPECT_NE(sink.messages[0].text.find(share.Path("class.ini")), std::string::npos) << sink.messages[0].text;
    EXPECT_EQ(SettingsSaveName, Path("tabulon.ini"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("config/class.ini"))));
}

// ------------------------------------------------------------------ closing

TEST_F(SettingsWindowTest, ClosingWithoutChangesAsksNothingAndStoresNothing)
{
    Show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  tabulon.ini"));
    EXPECT_EQ(Utf8(C<QTabWidget>("PageControl1")->tabText(0)), "General");
    EXPECT_EQ(C<QTabWidget>("PageControl1")->currentIndex(), 0);
    C<QPushButton>("OKBtn")->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // OK without changes writes no file: the name is set from the start, but the file is never
    // made.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsSaveName)));
}

TEST_F(SettingsWindowTest, EveryKindOfChangeAsksOnOK)
{
    // A check box, a radio button, a spin field, a list, a text field: each marks the settings changed.
    const std::vector<std::function<void()>> changes = {
        [this] { C<QCheckBox>("Graph3")->click(); },
        [this] { C<QRadioButton>("RadioDataPlot3D")->click(); },
        [this] { C<QSpinBox>("SpinPenWidth")->setValue(7); },
        [this] { C<QComboBox>("ComboTurbo")->setCurrentIndex(0); },
        [this] { C<QLineEdit>("EditDataPlotFile")->setText("x.tbn"); },
        [this] { C<common::tnumberedit>("EditSecretProportion")->setText("0.3"); },
    };
    // Each round makes a new window. The lambdas look their control up when they are called, after
    // Show(), so none of them holds a pointer into the window of an earlier round.
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        sink.messages.clear();
        Show();
        EXPECT_FALSE(form->changed);
        changes[i]();
        EXPECT_TRUE(form->changed);
        // The answer has to be queued before the click, because the question is asked and answered
        // while click() runs. Cancel leaves the window open with its change, and the next round
        // replaces it.
        sink.answers.push_back(common::mrCancel);
        C<QPushButton>("OKBtn")->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Inifile changed. Save? ");
        EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
        EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
        EXPECT_TRUE(form->isVisible());  // Cancel keeps the window open
    }
}

TEST_F(SettingsWindowTest, YesStoresAndSavesNoClosesWithoutStoring)
{
    ProfileList->Add(tinstelobject::CreateDefault());
    CurrentProfile = &ProfileList->Items(1);
    Show();
    EXPECT_EQ(form->EditedProfile(), &ProfileList->Items(1));
    C<QCheckBox>("CheckPrint")->click();
    sink.answers.push_back(common::mrNo);
    C<QPushButton>("OKBtn")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ProfileList->Items(1).selbol_printen);
    // After OK the first profile of the list is current, although the second was edited. This
    // holds for the answer No here and for Yes below.
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsSaveName)));

    // The first round left the first profile current, so the second one must be chosen again
    // before the window is made.
    CurrentProfile = &ProfileList->Items(1);
    Show();
    C<QCheckBox>("CheckPrint")->click();
    sink.answers.push_back(common::mrYes);
    C<QPushButton>("OKBtn")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(ProfileList->Items(1).selbol_printen);
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));
    // The section number is the profile's index in the list, counted from 0, so the edit of the
    // second profile lands in Tabulon_1.
    EXPECT_EQ(ini::IniFile(SettingsSaveName).ReadString("Tabulon_1", "selbol_printen", ""), "0");
}

TEST_F(SettingsWindowTest, SaveFirstThenOKAsksNothing)
{
    Show();
    C<QCheckBox>("CheckPrint")->click();
    // Saving stores the controls into the profile, writes the file and resets changed, so OK finds
    // nothing left to ask. The last check reads the file anew to show that the value reached the
    // disk as well.
    Menu("MenuSave")->trigger();
    EXPECT_FALSE(form->changed);
    C<QPushButton>("OKBtn")->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(CurrentProfile->selbol_printen);
    EXPECT_EQ(LoadSettingsFile(SettingsSaveName)->Items(0).selbol_printen, false);
}

// Both ways out drop the edits without a question. The profile needs no undoing, because the
// controls reach it through haalobjects(), which neither way calls.
TEST_F(SettingsWindowTest, CancelAndTheCloseBoxStoreNothing)
{
    Show();
    C<QCheckBox>("CheckPrint")->click();
    C<QPushButton>("CancelBtn")->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(CurrentProfile->selbol_printen);
    Show();
    C<QCheckBox>("CheckPrint")->click();
    form->close();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(CurrentProfile->selbol_printen);
}

TEST_F(SettingsWindowTest, MainMenuClosesWithOKWithoutMakingTheProfileCurrent)
{
    ProfileList->Add(tinstelobject::CreateDefault());
    Show();
    // Moved after the window was made, so that the pointer differs from the edited profile. The
    // menu command must leave it there, while OKClick() in the second half sets it back to the
    // first.
    CurrentProfile = &ProfileList->Items(1);
    Menu("MenuMainMenu")->trigger();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(1));
    CurrentProfile = &ProfileList->Items(0);
    Show();
    CurrentProfile = &ProfileList->Items(1);
    form->OKClick();
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));  // the edited profile
}

// ------------------------------------------------------------------ menu commands

TEST_F(SettingsWindowTest, OpeningAProtectedFileAsksUntilTheRightPassword)
{
    auto other = std::make_unique<tinstellijst>();
    other->Add(UnusualProfile());
    other->SetPassword("Juf");
    SaveSettingsFile(*other, Path("protected.ini"));
    // Kept to tell by comparison whether the list was replaced; it is not dereferenced, since a
    // successful open destroys the old list.
    tinstellijst* old = ProfileList.get();
    Show();

    // Cancelled at the second question: the window stays on the old list.
    opens.push_back(Path("protected.ini"));
    auto asked = std::make_shared<int>(0);
    // The handler for the second question is set from inside the first, before its OK is clicked,
    // because that click leads straight to the next dialog. "juf" differs from the password in
    // letter case alone and must be refused.
    OnNextModal([asked](QWidget* w) {
        auto* d = qobject_cast<TPasswordDlg*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Edit1->isHidden());
        ++*asked;
        OnNextModal([asked](QWidget* w2) {
            ++*asked;
            static_cast<TPasswordDlg*>(w2)->CancelBtn->click();
        });
        d->Password->setText("juf");
        d->OKBtn->click();
    });
    // The trigger returns after the last dialog has closed, so the count and the unchanged list
    // can be checked at once.
    Menu("MenuOpen")->trigger();
    EXPECT_EQ(*asked, 2);
    EXPECT_EQ(ProfileList.get(), old);
    EXPECT_EQ(SettingsSaveName, Path("tabulon.ini"));
    EXPECT_FALSE(form->changed);
    EXPECT_EQ(filters.back(), "ini-files(*.ini)|*.ini INI");

    // The right password opens it.
    opens.push_back(Path("protected.ini"));
    OnNextModal([](QWidget* w) {
        auto* d = static_cast<TPasswordDlg*>(w);
        d->Password->setText("Juf");
        d->OKBtn->click();
    });
    Menu("MenuOpen")->trigger();
    ASSERT_NE(ProfileList.get(), old);
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));
    EXPECT_EQ(form->EditedProfile(), CurrentProfile);
    EXPECT_EQ(SettingsSaveName, Path("protected.ini"));
    // Opening a file counts as a change, so closing with OK will ask whether to save.
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(C<QLineEdit>("EditStartFile")->text(), QStringLiteral("start.tbn"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  protected.ini"));
}

TEST_F(SettingsWindowTest, OpeningAFileWithoutPasswordOrProfiles)
{
    QFile f(QString::fromStdString(Path("empty.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written by hand with the general section alone: there is no password, so opening must ask
    // nothing, and there is no section of a profile to read.
    f.write("[ALGEMEEN]\r\naantal=-1\r\n");
    f.close();
    Show();
    opens.push_back(Path("empty.ini"));
    form->OpenClick();
    ASSERT_EQ(ProfileList->Count(), 1);  // a list without profiles gets the default one
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));
    EXPECT_EQ(C<QLineEdit>("EditStartFile")->text(), QStringLiteral("Default.tbn"));
}

TEST_F(SettingsWindowTest, PasswordCommandSetsOrRemovesThePassword)
{
    Show();
    // newpassword has not been set yet, which stands for cancelling. Set to "abc" it gives the
    // list that password, and set to an empty string it removes the password, so cancelled and
    // empty must stay distinct.
    form->PasswordClick();  // cancelled
    EXPECT_FALSE(ProfileList->HasPassword());
    EXPECT_FALSE(form->changed);
    newpassword = "abc";
    Menu("MenuPassword")->trigger();
    EXPECT_TRUE(ProfileList->HasPassword());
    EXPECT_TRUE(ProfileList->CheckPassword("abc"));
    EXPECT_FALSE(ProfileList->CheckPassword("ABC"));
    EXPECT_TRUE(form->changed);
    newpassword = "";
    form->PasswordClick();
    EXPECT_FALSE(ProfileList->HasPassword());
}

TEST_F(SettingsWindowTest, NewStartsAListWithOneDefaultProfile)
{
    // The old list gets a start file and a password of its own, so the checks after New would
    // notice anything carried over. The file name is dropped too, which makes the next Save ask
    // for one instead of overwriting the old file.
    ProfileList->Items(0).bestand = "mine.tbn";
    ProfileList->SetPassword("x");
    Show();
    Menu("MenuNew")->trigger();
    ASSERT_EQ(ProfileList->Count(), 1);
    EXPECT_FALSE(ProfileList->HasPassword());
    EXPECT_EQ(CurrentProfile, &ProfileList->Items(0));
    EXPECT_EQ(C<QLineEdit>("EditStartFile")->text(), QStringLiteral("Default.tbn"));
    EXPECT_TRUE(SettingsSaveName.empty());
    EXPECT_TRUE(form->changed);
}

TEST_F(SettingsWindowTest, BrowseFillsTheStartFile)
{
    Show();
    opens.push_back("/home/juf/klas.grp");
    C<QPushButton>("BrowseEditStartFile")->click();
    EXPECT_EQ(C<QLineEdit>("EditStartFile")->text(), QStringLiteral("/home/juf/klas.grp"));
    EXPECT_EQ(filters.back(), " GRP");
    EXPECT_TRUE(form->changed);
    // The chosen path stands in the edit field alone until the window is stored; the profile has
    // it after this call.
    form->haalobjects();
    EXPECT_EQ(CurrentProfile->bestand, "/home/juf/klas.grp");
}

TEST_F(SettingsWindowTest, HelpOpensTopic830)
{
    std::vector<int32_t> shown;
    // The handler holds a reference to the local vector, so it has to be taken away before the
    // test ends. Returning true reports the topic as shown.
    SetLocalHelp([&shown](int32_t context) {
        shown.push_back(context);
        return true;
    });
    Show();
    C<QPushButton>("HelpBtn")->click();
    SetLocalHelp(nullptr);
    EXPECT_EQ(shown, std::vector<int32_t>{830});
}

// ------------------------------------------------------------------ on screens of their own

// Where nothing maximises the window (no window manager; Qt's minimal platform has none either) it
// takes the screen itself: at its top-left corner, as large as the screen or its smallest size.
class SettingsWithoutWindowManager : public SettingsWindowTest {
protected:
    // Qt picks its platform when the application object is made, so the object is made anew for
    // this group of tests. The counterpart below restores the usual one for the tests that follow.
    static void SetUpTestSuite() { testsupport::RemakeProgramObject({"-platform", "minimal:enable_fonts"}); }
    static void TearDownTestSuite() { testsupport::RemakeProgramObject(); }
};

TEST_F(SettingsWithoutWindowManager, TheMaximisedWindowTakesTheScreen)
{
    Show();
    QApplication::processEvents();
    const QRect area = form->screen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry().topLeft(), area.topLeft());
    // expandedTo takes the larger value for width and height separately: a screen of 800 x 600 and
    // a smallest size of 900 x 500 would give 900 x 600.
    EXPECT_EQ(form->size(), area.size().expandedTo(form->minimumSize()));
}

// The window on a 1024 x 768 screen, the size the program is made for. It opens maximised: where no
// window manager maximises it, it takes the screen itself, and at that size every control of every
// page is in sight without scrolling.
class SettingsOnScreen : public SettingsWindowTest {
protected:
    // Set once for the whole group and undone after it, since the screen is shared by the tests
    // that run later in the same program.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(SettingsOnScreen, TheMaximisedWindowFillsTheScreenAndShowsEveryControl)
{
    Show();
    QApplication::processEvents();
    const QRect area = form->screen()->availableGeometry();
    // The usable area must be the full screen here. With a panel taking part of it the checks
    // below would measure another size than the one meant.
    ASSERT_EQ(area.size(), QSize(1024, 768));
    EXPECT_EQ(form->frameGeometry(), area);
    // The page of each group, by the group's name.
    std::map<std::string, std::string> pageOf;
    std::set<std::string> hiddenGroups;
    for (const tsettinggroup& g : SettingsGroups()) {
        pageOf[g.name] = g.page;
        // A hidden group hides its controls without marking their rows, so the names are kept to
        // skip those rows below.
        if (g.hidden) hiddenGroups.insert(g.name);
    }
    // Brings a page to the front: its tab, and the sub-page's tab inside it.
    auto bringToFront = [&](const std::string& path) {
        // A path is either a page or "page/sub-page". Without a slash find() gives npos, and
        // substr(0, npos) is then the whole path.
        const size_t slash = path.find('/');
        const std::string top = path.substr(0, slash);
        for (int i = 0; i < form->PageControl1->count(); ++i)
            if (Utf8(form->PageControl1->tabText(i)) == top) form->PageControl1->setCurrentIndex(i);
        if (slash != std::string::npos) {
            // The inner tab widget is found by its object name, "Pages " followed by the caption
            // of the outer tab, so a renamed tab needs the same change there.
            auto* sub = form->findChild<QTabWidget*>(QString::fromStdString("Pages " + top));
            ASSERT_NE(sub, nullptr) << top;
            for (int i = 0; i < sub->count(); ++i)
                if (Utf8(sub->tabText(i)) == path.substr(slash + 1)) sub->setCurrentIndex(i);
        }
        // Layouts of a page just brought forward are settled by pending events; positions measured
        // before that could be stale.
        QApplication::processEvents();
    };
    // Whole inside the visible part of its page: nothing cut off, no scrolling needed.
    auto inSight = [](QWidget* w) {
        // Climbs to the scroll area around the control; a control outside any scroll area counts
        // as not in sight. The rectangle is then compared in the coordinates of the viewport,
        // which is the part the user sees, and the width must reach the minimum hint so that a
        // caption is not squeezed.
        QWidget* p = w->parentWidget();
        while (p && !qobject_cast<QScrollArea*>(p)) p = p->parentWidget();
        if (!p) return false;
        QWidget* viewport = static_cast<QScrollArea*>(p)->viewport();
        return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size())) &&
               w->width() >= w->minimumSizeHint().width();
    };
    int checked = 0;
    for (const tsettingcontrol& r : SettingsControls()) {
        if (r.hidden || hiddenGroups.count(r.group)) continue;
        SCOPED_TRACE(r.name);
        bringToFront(pageOf.at(r.group));
        QWidget* w = form->Control(r.name);
        ASSERT_TRUE(w->isVisible());
        EXPECT_TRUE(inSight(w));
        // Rows for a file or folder have a button beside the field, named "Browse" plus the name
        // of the control. It has no row of its own, so it is checked along with the field.
        if (r.kind == K::FileText || r.kind == K::FolderText) {
            auto* browse = form->findChild<QPushButton*>(QString::fromStdString(std::string("Browse") + r.name));
            ASSERT_NE(browse, nullptr);
            EXPECT_TRUE(browse->isVisible());
            EXPECT_TRUE(inSight(browse));
        }
        if (r.kind == K::Memo) {
            // Every line of the memo is in sight.
            EXPECT_EQ(static_cast<QPlainTextEdit*>(w)->verticalScrollBar()->maximum(), 0);
        }
        ++checked;
    }
    // Guards the loop itself: if rows were lost or marked hidden by mistake, the loop would skip
    // them and still pass.
    EXPECT_GT(checked, 150);
    // These buttons belong to the window and not to a page, so they are measured against the
    // window's own rectangle instead of a viewport.
    for (QPushButton* b : {form->OKBtn, form->CancelBtn, form->HelpBtn})
        EXPECT_TRUE(form->rect().contains(QRect(b->mapTo(form.get(), QPoint(0, 0)), b->size())));
}

}  // namespace
