// Settings profiles of the statistics program: one profile (tinstelobject) decides which menus,
// analyses, options and modules a pupil gets; the list (tinstellijst) holds every profile of the
// settings file together with the settings password. The settings file is an ini file with the
// section "ALGEMEEN" ("wachtwoord", "aantal") and one section "Tabulon_<n>" per profile.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/settings/profilelist.h"
#include "platform/ini/ini.h"
#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// Every key of a profile, once: X(kind, field, ini key, new default, missing default).
// "new" is the value of a profile made by CreateDefault, "missing" the value of a key that a
// profile section lacks. The field carries the key's name (blanks become "_", "3d" is drie_d).
// The key is spelled as the writer writes it; ini keys are compared without regard to case.
// selbol_roken is the smoking tile, which older files kept in "selbol_dobbel" together with the
// dice tile; it is read from "selbol_dobbel" when the file has no key of its own.
// "selbol_steekproef_omvang_populatie" (the older population size) is read only and has no field.
// selbol_sim_hypothese is false after every read, whatever the file holds; it is still written.
#define STATS_PROFILE_KEYS(X) \
    /* Texts: name, folders, start files, web site, symbols, analysis-of-variance captions */ \
    X(Text, set_naam, "set_naam", "<Name>", "") \
    X(Text, set_plekbestanden, "set_plekbestanden", "", "") \
    X(Text, bestand, "bestand", "Default.tbn", "") \
    X(Text, bestanddataplot, "bestanddataplot", "", "") \
    X(Text, bestandveelplot, "bestandveelplot", "", "") \
    X(Text, www, "www", "", "") \
    X(Text, char1, "char1", "k", "k") \
    X(Text, char2, "char2", "n", "n") \
    X(Text, binnen_groepen, "binnen groepen", "Within groups", "Within groups") \
    X(Text, tussen_groepen, "tussen groepen", "Between groups", "Between groups") \
    X(Text, anova_kort_SSR, "anova kort SSR", "SSBetween", "SSBetween") \
    X(Text, anova_kort_SSE, "anova kort SSE", "SSError", "SSError") \
    X(Text, anova_kort_SST, "anova kort SST", "SSTotal", "SSTotal") \
    X(Text, anova_kort_SSA, "anova kort SSA", "SSA", "SSA") \
    X(Text, anova_kort_SSB, "anova kort SSB", "SSB", "SSB") \
    X(Text, anova_kort_SSAB, "anova kort SSAB", "SSAB", "SSAB") \
    X(Text, anova_rijen, "anova rijen", "Rows", "Rows") \
    X(Text, anova_kolommen, "anova kolommen", "Columns", "Columns") \
    X(Text, anova_interactie, "anova interactie", "Interaction", "Interaction") \
    X(Text, anova_error, "anova error", "Error", "Error") \
    /* Integers: decimals, chart colours and widths, module parameters, game points */ \
    X(Integer, algdecimaal, "algdecimaal", 12, 12) \
    X(Integer, selbol_extra_assen, "selbol_extra_assen", 0, 0) \
    X(Integer, clkleur, "clkleur", 255, 255) \
    X(Integer, selbol_lijndikte, "selbol_lijndikte", 2, 2) \
    X(Integer, selbol_max_permutatie, "selbol_max_permutatie", 50, 50) \
    X(Integer, selbol_geheugen, "selbol_geheugen", 50, 50) \
    X(Integer, selbol_turbo_sampling, "selbol_turbo_sampling", 1000, 1000) \
    X(Integer, selbol_steekproef_omvang_populatie_nu, "selbol_steekproef_omvang_populatie_nu", 1000, 1000) \
    X(Integer, selbol_steekproef_omvang_steekproef, "selbol_steekproef_omvang_steekproef", 200, 200) \
    X(Integer, selbol_steekproef_aantal_steekproef, "selbol_steekproef_aantal_steekproef", 10000, 10000) \
    X(Integer, selbol_steekproef_cluster, "selbol_steekproef_cluster", 3, 3) \
    X(Integer, geheime_kans, "geheime kans", -1, -1) \
    X(Integer, selbol_goedbak, "selbol_goedbak", 2000, 2000) \
    X(Integer, selbol_foutbak, "selbol_foutbak", 1000, 10000) \
    X(Integer, selbol_goednorm, "selbol_goednorm", 1000, 1000) \
    X(Integer, selbol_foutnorm, "selbol_foutnorm", 5000, 5000) \
    X(Integer, selbol_goedprop, "selbol_goedprop", 1000, 1000) \
    X(Integer, selbol_foutprop, "selbol_foutprop", 5000, 5000) \
    /* The one real */ \
    X(Real, selbol_steekproef_foutenmarge, "selbol_steekproef_foutenmarge", 2.0L, 2.0L) \
    /* Switches of the tile-menu groups and the profile button */ \
    X(Switch, selbol_statistiek, "selbol_statistiek", true, true) \
    X(Switch, selbol_verdelingen, "selbol_verdelingen", true, true) \
    X(Switch, selbol_hypothese, "selbol_hypothese", true, true) \
    X(Switch, selbol_kansrek, "selbol_kansrek", true, true) \
    X(Switch, selbol_simulaties, "selbol_simulaties", true, true) \
    X(Switch, selbol_simulaties2, "selbol_simulaties2", true, true) \
    X(Switch, selbol_steekproevennu, "selbol_steekproevennu", true, true) \
    X(Switch, selbol_bomen, "selbol_bomen", true, true) \
    X(Switch, selbol_economie, "selbol_economie", true, true) \
    X(Switch, selbol_data_maken, "selbol_data_maken", true, true) \
    X(Switch, selbol_plot, "selbol_plot", true, true) \
    X(Switch, profiel, "profiel", true, true) \
    X(Switch, boom, "boom", true, true) \
    /* Tiles of distributions and hypothesis tests */ \
    X(Switch, selbol_binomiaal_verdeling, "selbol_binomiaal_verdeling", true, true) \
    X(Switch, selbol_normaal_verdeling, "selbol_normaal_verdeling", true, true) \
    X(Switch, selbol_hyper_verdeling, "selbol_hyper_verdeling", true, true) \
    X(Switch, selbol_poisson_verdeling, "selbol_poisson_verdeling", true, true) \
    X(Switch, selbol_verdelingenshow, "selbol_verdelingenshow", true, true) \
    X(Switch, selbol_centrale_limiet, "selbol_centrale_limiet", true, true) \
    X(Switch, selbol_alternativ, "selbol_alternativ", true, true) \
    X(Switch, selbol_binomiaal_toets, "selbol_binomiaal_toets", true, true) \
    X(Switch, selbol_normaal_toets, "selbol_normaal_toets", true, true) \
    X(Switch, selbol_ttoets, "selbol_ttoets", true, true) \
    X(Switch, selbol_poisson_toets, "selbol_poisson_toets", true, true) \
    X(Switch, selbol_randomtest, "selbol_randomtest", true, true) \
    X(Switch, selbol_bootstrap, "selbol_bootstrap", true, true) \
    X(Switch, selbol_trouw, "selbol_trouw", true, true) \
    X(Switch, selbol_beta, "selbol_beta", true, true) \
    X(Switch, selbol_simttoets, "selbol_simttoets", true, true) \
    X(Switch, selbol_simztoets, "selbol_simztoets", true, true) \
    X(Switch, selbol_simbintoets, "selbol_simbintoets", true, true) \
    X(Switch, selbol_simtwottoets, "selbol_simtwottoets", true, true) \
    X(Switch, selbol_anova, "selbol_anova", true, true) \
    X(Switch, selbol_sim_anova, "selbol_sim_anova", true, true) \
    X(Switch, selbol_sim_hypothese, "selbol_sim_hypothese", false, false) \
    /* Tiles of simulations, applied simulations and samples (selbol_dobbel: dice, selbol_roken: smoking) */ \
    X(Switch, selbol_munten, "selbol_munten", true, true) \
    X(Switch, selbol_dobbel, "selbol_dobbel", true, true) \
    X(Switch, selbol_roken, "selbol_roken", true, true) \
    X(Switch, selbol_random, "selbol_random", true, true) \
    X(Switch, selbol_ballen, "selbol_ballen", true, true) \
    X(Switch, selbol_regen, "selbol_regen", true, true) \
    X(Switch, selbol_spinner, "selbol_spinner", true, true) \
    X(Switch, selbol_no_show, "selbol_no_show", true, true) \
    X(Switch, selbol_roulette, "selbol_roulette", true, true) \
    X(Switch, selbol_fruitautomaat, "selbol_fruitautomaat", true, true) \
    X(Switch, selbol_banken, "selbol_banken", true, true) \
    X(Switch, selbol_snackbar, "selbol_snackbar", true, true) \
    X(Switch, selbol_rr, "selbol_rr", true, true) \
    X(Switch, selbol_monopoly, "selbol_monopoly", true, true) \
    X(Switch, selbol_counties, "selbol_counties", true, true) \
    X(Switch, selbol_samplingdist, "selbol_samplingdist", true, true) \
    X(Switch, selbol_sampling, "selbol_sampling", true, true) \
    X(Switch, selbol_sampling2, "selbol_sampling2", true, true) \
    X(Switch, selbol_dancing, "selbol_dancing", true, true) \
    X(Switch, selbol_dancing_plots, "selbol_dancing_plots", true, true) \
    X(Switch, selbol_veelsteekproeven, "selbol_veelsteekproeven", true, true) \
    X(Switch, selbol_eensteekproef, "selbol_eensteekproef", true, true) \
    X(Switch, selbol_demoregressie, "selbol_demoregressie", true, true) \
    X(Switch, selbol_loterij, "selbol_loterij", true, true) \
    X(Switch, selbol_kanker, "selbol_kanker", true, true) \
    X(Switch, selbol_screening, "selbol_screening", true, true) \
    X(Switch, selbol_discreet, "selbol_discreet", true, true) \
    X(Switch, selbol_bayes, "selbol_bayes", true, true) \
    X(Switch, selbol_gokbal, "selbol_gokbal", true, true) \
    X(Switch, selbol_goknorm, "selbol_goknorm", true, true) \
    X(Switch, selbol_benadering, "selbol_benadering", true, true) \
    X(Switch, selbol_toeval, "selbol_toeval", true, true) \
    /* Tiles of probability, trees and economic applications */ \
    X(Switch, selbol_galton, "selbol_galton", true, true) \
    X(Switch, selbol_rooster, "selbol_rooster", true, true) \
    X(Switch, selbol_raster, "selbol_raster", true, true) \
    X(Switch, selbol_markov, "selbol_markov", true, true) \
    X(Switch, selbol_slimtellen, "selbol_slimtellen", true, true) \
    X(Switch, selbol_kansboom, "selbol_kansboom", true, true) \
    X(Switch, selbol_freediagram, "selbol_freediagram", true, true) \
    X(Switch, selbol_freekansboom, "selbol_freekansboom", true, true) \
    X(Switch, selbol_vaas, "selbol_vaas", true, true) \
    X(Switch, selbol_tabelboom, "selbol_tabelboom", true, true) \
    X(Switch, selbol_match, "selbol_match", true, true) \
    X(Switch, selbol_games, "selbol_games", true, true) \
    X(Switch, selbol_mixed, "selbol_mixed", true, true) \
    X(Switch, selbol_cournot, "selbol_cournot", true, true) \
    X(Switch, selbol_besliskunde, "selbol_besliskunde", true, true) \
    X(Switch, selbol_call, "selbol_call", true, true) \
    /* Tiles of making data and surveys */ \
    X(Switch, selbol_metronoom, "selbol_metronoom", true, true) \
    X(Switch, selbol_reactiesnelheid, "selbol_reactiesnelheid", true, true) \
    X(Switch, selbol_leren, "selbol_leren", true, true) \
    X(Switch, selbol_memory, "selbol_memory", true, true) \
    X(Switch, selbol_enqmaak, "selbol_enqmaak", true, true) \
    X(Switch, selbol_enqtoon, "selbol_enqtoon", true, true) \
    X(Switch, selbol_enqweb, "selbol_enqweb", true, true) \
    X(Switch, selbol_enquete, "selbol_enquete", true, true) \
    X(Switch, selbol_ideamesh, "selbol_ideamesh", true, true) \
    /* Menus of the data table */ \
    X(Switch, selbol_histogram, "selbol_histogram", true, true) \
    X(Switch, selbol_cirkel, "selbol_cirkel", true, true) \
    X(Switch, selbol_lijndiagram, "selbol_lijndiagram", true, true) \
    X(Switch, selbol_boxplot, "selbol_boxplot", true, true) \
    X(Switch, selbol_dotplot, "selbol_dotplot", true, true) \
    X(Switch, selbol_puntenwolk, "selbol_puntenwolk", true, true) \
    X(Switch, selbol_tijd, "selbol_tijd", true, true) \
    X(Switch, selbol_lorentz, "selbol_lorentz", true, true) \
    X(Switch, selbol_dataplot, "selbol_dataplot", true, true) \
    X(Switch, selbol_frequentietabel, "selbol_frequentietabel", true, true) \
    X(Switch, selbol_kruistabel, "selbol_kruistabel", true, true) \
    X(Switch, selbol_steelblad, "selbol_steelblad", true, true) \
    X(Switch, selbol_centrummaten, "selbol_centrummaten", true, true) \
    X(Switch, selbol_meerstatistiek, "selbol_meerstatistiek", true, true) \
    X(Switch, selbol_spc, "selbol_spc", true, true) \
    X(Switch, selbol_correlatiematrix, "selbol_correlatiematrix", true, true) \
    X(Switch, selbol_multipele_regressie, "selbol_multipele_regressie", true, true) \
    X(Switch, selbol_discriminant_analyse, "selbol_discriminant_analyse", true, true) \
    X(Switch, selbol_paarsgewijs, "selbol_paarsgewijs", true, true) \
    X(Switch, selbol_onafhanklijk, "selbol_onafhanklijk", true, true) \
    X(Switch, selbol_kendall, "selbol_kendall", true, true) \
    X(Switch, selbol_variantie_analyse, "selbol_variantie_analyse", true, true) \
    X(Switch, selbol_bulk, "selbol_bulk", true, true) \
    X(Switch, koppelen, "koppelen", true, true) \
    X(Switch, selbol_importeren, "selbol_importeren", true, true) \
    X(Switch, selbol_exporteren, "selbol_exporteren", true, true) \
    X(Switch, aggregatie, "aggregatie", true, true) \
    X(Switch, datumvariabele, "datumvariabele", true, true) \
    X(Switch, formulelijst, "formulelijst", true, true) \
    X(Switch, selbol_formulier, "selbol_formulier", true, true) \
    X(Switch, selbol_vastekolom, "selbol_vastekolom", true, true) \
    X(Switch, selbol_verbergen_vars, "selbol_verbergen_vars", true, true) \
    X(Switch, selbol_multipunt, "selbol_multipunt", true, true) \
    X(Switch, selbol_vrijeindeling, "selbol_vrijeindeling", true, true) \
    X(Switch, selbol_integer, "selbol_integer", true, true) \
    X(Switch, selbol_labels, "selbol_labels", true, true) \
    X(Switch, selbol_indeling, "selbol_indeling", true, true) \
    X(Switch, selbol_perc_cum_dataplot, "selbol_perc_cum_dataplot", true, true) \
    /* Options of analysis and chart windows */ \
    X(Switch, selbol_frek_percentages, "selbol_frek_percentages", true, true) \
    X(Switch, selbol_frek_cumulatief, "selbol_frek_cumulatief", true, true) \
    X(Switch, selbol_hist_cumulatief, "selbol_hist_cumulatief", true, true) \
    X(Switch, selbol_hist_normaal, "selbol_hist_normaal", true, true) \
    X(Switch, selbol_hist_normaliteit, "selbol_hist_normaliteit", true, true) \
    X(Switch, selbol_balken, "selbol_balken", true, true) \
    X(Switch, selbol_boxplot_uitschieters, "selbol_boxplot_uitschieters", true, true) \
    X(Switch, selbol_verticaal, "selbol_verticaal", true, true) \
    X(Switch, selbol_regressielijn, "selbol_regressielijn", true, true) \
    X(Switch, selbol_regres_kwad, "selbol_regres_kwad", true, true) \
    X(Switch, selbol_regres_betrouwbaar, "selbol_regres_betrouwbaar", true, true) \
    X(Switch, selbol_regressie_residu, "selbol_regressie_residu", true, true) \
    X(Switch, selbol_regressie_toetsen, "selbol_regressie_toetsen", true, true) \
    X(Switch, selbol_toonresidulijn, "selbol_toonresidulijn", true, true) \
    X(Switch, selbol_mediaan, "selbol_mediaan", true, true) \
    X(Switch, selbol_modus, "selbol_modus", true, true) \
    X(Switch, selbol_kwartiel, "selbol_kwartiel", true, true) \
    X(Switch, selbol_sd, "selbol_sd", true, true) \
    X(Switch, selbol_variantie, "selboL_variantie", true, true) \
    X(Switch, selbol_skewness, "selbol_skewness", false, false) \
    X(Switch, selbol_kurtosis, "selbol_kurtosis", false, false) \
    X(Switch, selbol_conf, "selbol_conf", true, true) \
    X(Switch, selbol_showanova, "selbol_showanova", true, true) \
    X(Switch, selbol_paired_sample, "selbol_paired_sample", true, true) \
    X(Switch, selbol_worteln, "selbol_worteln", true, true) \
    X(Switch, selbol_chikwadraat, "selbol_chikwadraat", true, true) \
    X(Switch, selbol_sim_chikwadraat, "selbol_sim_chikwadraat", true, true) \
    X(Switch, selbol_kritiekewaarden, "selbol_kritiekewaarden", true, true) \
    X(Switch, selbol_conclusiehypothese, "selbol_conclusiehypothese", true, true) \
    X(Switch, selbol_twosidedcolors, "selbol_twosidedcolors", true, true) \
    X(Switch, selbol_toongrid, "selbol_toongrid", true, true) \
    X(Switch, oppervlakte, "oppervlakte", true, true) \
    X(Switch, selbol_gem_sd, "selboL_gem_sd", true, true) \
    X(Switch, selbol_kwartned, "selboL_kwartned", false, true) \
    X(Switch, selboL_sdn, "selboL_sdn", false, false) \
    X(Switch, selbol_levene, "selbol_levene", false, false) \
    X(Switch, selbol_veeldecimalen, "selbol_veeldecimalen", false, false) \
    X(Switch, selbol_asbold, "selbol_asbold", false, false) \
    X(Switch, drie_d, "3d", false, false) \
    X(Switch, invbeta, "invbeta", false, false) \
    X(Switch, showall_hist, "showall_hist", true, true) \
    X(Switch, showall_lijn, "showall_lijn", true, true) \
    X(Switch, showall_cirkel, "showall_cirkel", true, true) \
    X(Switch, showall_freq, "showall_freq", true, true) \
    X(Switch, showall_boxplot, "showall_boxplot", true, true) \
    X(Switch, showall_bessta, "showall_bessta", true, true) \
    X(Switch, showall_startreeks, "showall_startreeks", true, true) \
    X(Switch, showallcolor, "showallcolor", false, false) \
    /* Options of simulation modules */ \
    X(Switch, selbol_toeval_aantalintervallen, "selbol_toeval_aantalintervallen", true, true) \
    X(Switch, selbol_toeval_normaal, "selbol_toeval_normaal", true, true) \
    X(Switch, selbol_toeval_som, "selbol_toeval_som", true, true) \
    X(Switch, selbol_toeval_gemiddelde, "selbol_toeval_gemiddelde", true, true) \
    X(Switch, selbol_toeval_spreiding, "selbol_toeval_spreiding", true, true) \
    X(Switch, selbol_toeval_verdeling, "selbol_toeval_verdeling", true, true) \
    X(Switch, selbol_sample_kleuren, "selbol_sample_kleuren", false, false) \
    X(Switch, selbol_sample_kleuren_visible, "selbol_sample_kleuren_visible", true, true) \
    X(Switch, selbol_sample_steekproef, "selbol_sample_steekproef", true, true) \
    X(Switch, selbol_steekproef_trouw, "selbol_steekproef_trouw", true, true) \
    X(Switch, selbol_steekproef_hypothese, "selbol_steekproef_hypothese", true, true) \
    X(Switch, selbol_steekproef_vergelijken, "selbol_steekproef_vergelijken", true, true) \
    X(Switch, selbol_steekproef_omvang_populatie_true, "selbol_steekproef_omvang_populatie_true", true, true) \
    X(Switch, selbol_steekproef_aantal_steekproeven, "selbol_steekproef_aantal_steekproeven", true, true) \
    X(Switch, selbol_steekproef_normale_verdeling, "selbol_steekproef_normale_verdeling", true, true) \
    X(Switch, selbol_steekproef_rond, "selbol_steekproef_rond", true, true) \
    X(Switch, selbol_steekproef_significantie, "selbol_steekproef_significantie", true, true) \
    X(Switch, selbol_steekproef_zonder_teruglegging, "selbol_steekproef_zonder_teruglegging", true, true) \
    X(Switch, selbol_steekproef_theorie, "selbol_steekproef_theorie", true, true) \
    X(Switch, selbol_steekproef_foutenmarge_true, "selbol_steekproef_foutenmarge_true", true, true) \
    X(Switch, selbol_steekproef_clustering, "selbol_steekproef_clustering", true, true) \
    X(Switch, steekproef_geheim, "steekproef geheim", true, true) \
    X(Switch, selbol_sampling1000, "selbol_sampling1000", false, false) \
    X(Switch, selbol_samplingtesten, "selbol_samplingtesten", true, true) \
    X(Switch, selbol_toonperm, "selbol_toonperm", true, false) \
    X(Switch, selbol_toonvar, "selbol_toonvar", true, false) \
    X(Switch, selbol_gokinfo, "selbol_gokinfo", true, true) \
    X(Switch, selbol_gokodds, "selbol_gokodds", false, false) \
    X(Switch, selbol_baknorm, "selbol_baknorm", true, true) \
    X(Switch, selbol_gamble_infoset, "selbol_gamble_infoset", true, true) \
    X(Switch, selbol_metronoom_caption, "selbol_metronoom_caption", true, true) \
    X(Switch, selbol_nul, "selbol_nul", true, true) \
    X(Switch, selbol_randomttest, "selbol_randomttest", false, false) \
    X(Switch, selbol_markovsim, "selbol_markovsim", true, true) \
    X(Switch, selbol_fat_lines, "selbol_fat_lines", true, true) \
    /* General */ \
    X(Switch, selbol_printen, "selbol_printen", true, true) \
    X(Switch, selbol_longnaam, "selbol_longnaam", true, true) \
    X(Switch, selbol_excel, "selbol_excel", true, true) \
    X(Switch, selbol_spss, "selbol_spss", false, false) \
    X(Switch, stoppen, "stoppen", true, true) \
    X(Switch, wijzigen, "wijzigen", true, true) \
    X(Switch, plotwijzigen, "plotwijzigen", true, true)

enum class ProfileKeyKind { Text, Integer, Real, Switch };

using ProfileField_Text = std::string;
using ProfileField_Integer = int32_t;
using ProfileField_Real = extended;
using ProfileField_Switch = bool;

class tinstelobject {
public:
    // Every key at its "new" default, as the edition (stats/app/edition.h) changes it (the same
    // as CreateDefault). A key the edition has not is neither read nor written.
    tinstelobject();

    static std::unique_ptr<tinstelobject> CreateDefault();
    // The profile of section "Tabulon_<n>": missing keys and values that do not parse as the
    // key's type get the key's "missing" default.
    static std::unique_ptr<tinstelobject> CreateFromIni(const ini::IniFile& source, int n);
    std::unique_ptr<tinstelobject> CreateCopy() const { return std::make_unique<tinstelobject>(*this); }
    // Writes every key into section "Tabulon_<n>"; other lines of the file stay as they are.
    void SaveToIni(ini::IniFile& file, int n) const;

    bool operator==(const tinstelobject&) const = default;

#define STATS_PROFILE_DECLARE_FIELD(kind, field, key, newdef, missdef) ProfileField_##kind field{};
    STATS_PROFILE_KEYS(STATS_PROFILE_DECLARE_FIELD)
#undef STATS_PROFILE_DECLARE_FIELD
};

// One row of the key table, for code that walks every key (reading, writing, tests).
struct ProfileKey {
    using Field = std::variant<std::string tinstelobject::*, int32_t tinstelobject::*,
                               extended tinstelobject::*, bool tinstelobject::*>;
    using Value = std::variant<std::string_view, int32_t, extended, bool>;
    std::string_view key;
    ProfileKeyKind kind;
    Field field;
    Value newDefault;
    Value missingDefault;
};
std::span<const ProfileKey> ProfileKeys();
// The row of a key, compared without regard to case; nullptr when there is none.
const ProfileKey* FindProfileKey(std::string_view key);

// "Tabulon_" followed by n.
std::string ProfileSection(int n);
// The real key's reader: the text of the key (the default's float text when missing) read with
// TextToReal, so "2,5" and "2.5" both give 2.5; the default when it does not parse.
extended ReadIniReal(const ini::IniFile& source, const std::string& section, const std::string& key,
                     extended def);

// The settings password as it is kept: the salt, iteration count and PBKDF2-HMAC-SHA-256 key of
// the password, never the password itself (common/settings, which Curvello's list shares).
using common::tpasswordverifier;

class tinstellijst : public common::tprofilelist<tinstelobject> {
public:
    // A list holding one default profile.
    static std::unique_ptr<tinstellijst> Create();
    // The settings file at an http or https address; an empty list when it cannot be fetched.
    static std::unique_ptr<tinstellijst> CreateFromURL(const std::string& address);
    std::unique_ptr<tinstellijst> CreateCopy() const { return std::make_unique<tinstellijst>(*this); }

    // Replaces the password and the profiles by those of the source: "aantal" 0 (or missing)
    // gives one default profile, a negative count none.
    void ReadFromIni(const ini::IniFile& source);

    // The "wachtwoord" value: "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>", empty when none.
    std::string StoredPassword() const { return password_.StoredText(); }
    // Takes a "wachtwoord" value in. A value that is not the hashed form in full is the older
    // bit-complemented form (each byte b stored as 255 - b): it is turned back and hashed at once.
    void TakeStoredPassword(const std::string& value) { password_.TakeStored(value); }
};

// The list read from the settings file at path. Throws stream::io_error when an existing file
// cannot be read; a missing file reads as an empty ini (one default profile).
std::unique_ptr<tinstellijst> LoadSettingsFile(const std::string& path);
// Writes the list into the settings file at path, keeping every line it does not write (older
// keys, sections of profiles beyond the count); the file is replaced atomically.
// Throws stream::io_error when it cannot be written.
void SaveSettingsFile(const tinstellijst& list, const std::string& path);

// The password hash itself: PBKDF2-HMAC-SHA-256 of the password bytes.
using common::PasswordIterations;
using common::Pbkdf2Sha256;

// Process-wide profiles, set by the start-up. CurrentProfile points at an item of ProfileList.
extern std::unique_ptr<tinstellijst> ProfileList;
extern tinstelobject* CurrentProfile;
// The settings file the settings window writes; the shell fills it before opening the window.
extern std::string SettingsSaveName;

// CurrentProfile, or a profile with the new defaults while there is none (tests, tools).
const tinstelobject& ActiveProfile();

// A free numbered file name for saving in the current profile's "set_plekbestanden".
std::string ZeroPaddedName(const std::string& base);

}  // namespace stats
