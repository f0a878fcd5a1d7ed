/*
 * Binds this program's table of help contexts and its site address to the shared help functions,
 * which do the lookup and the opening.
 */
#include "graphing/graph/helptopics.h"

namespace graphing {

namespace {

// Static storage, so the span returned by HelpRecords stays valid for the whole run.
constexpr thelprecord Records[] = {
    {100, "welkom"}, {6, "asinstel"}, {1200, "complex"},
    {225, "differentiaalvergelijkingen"}, {1300, "discreteanalyse"}, {1000, "finance"},
    {3, "formulenew"}, {13, "formuleszoeken"}, {20, "fuformzoek"},
    {600, "futweevar"}, {12, "goniograf"}, {1, "grafieken"},
    {11, "groeigraf"}, {360, "hellingen"}, {16, "instelling"},
    {415, "invoerenvaneendifferentiaalvergelijking"}, {4, "krommenew"}, {8, "lijn"},
    {1100, "linprog"}, {5, "opgassen"}, {530, "oppervlaktefunctie"},
    {615, "oppervlakten"}, {9, "parabool"}, {15, "printen"},
    {805, "sdv"}, {520, "tabelfit"}, {2, "tabelnew"},
    {510, "tabelomzet"}, {800, "taylor"}, {10, "toenamen"},
    {810, "tweedv"}, {700, "webgrafiek"}, {14, "zoekopgtxt"},
};

// Built anew on each call, so it takes up the present value of HelpSiteAddress.
common::thelpsite Site()
{
    return {Records, HelpSiteAddress, "htmlKQeng"};
}

}  // namespace

// Set during dynamic initialisation; a static initialiser in another source file may run earlier
// and must not rely on it.
std::string HelpSiteAddress = common::HelpSiteFromEnvironment("CURVELLO_HELP_SITE", "https://help.curvello.example");

std::span<const thelprecord> HelpRecords() { return Records; }

std::string HelpPageName(int32_t context) { return common::HelpPageName(Records, context); }

std::string HelpTopicAddress(int32_t context) { return common::HelpTopicAddress(Site(), context); }

bool ShowHelpTopic(int32_t context) { return common::ShowHelpTopic(Site(), context); }

}  // namespace graphing
