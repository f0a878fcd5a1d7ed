#include "graphing/graph/helptopics.h"

#include <array>
#include <cstdlib>

#include "platform/shell/shell.h"

namespace graphing {

namespace {

constexpr std::array<thelprecord, 33> Records{{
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
}};

std::string StartSite()
{
    const char* env = std::getenv("CURVELLO_HELP_SITE");
    std::string site = env && *env ? env : "https://help.curvello.example";
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

std::function<bool(int32_t)>& LocalHelp()
{
    static std::function<bool(int32_t)> show;
    return show;
}

}  // namespace

std::string HelpSiteAddress = StartSite();

std::span<const thelprecord> HelpRecords() { return Records; }

std::string HelpPageName(int32_t context)
{
    for (const thelprecord& r : Records)
        if (r.context == context) return r.page;
    return {};
}

std::string HelpTopicAddress(int32_t context)
{
    const std::string page = HelpPageName(context);
    if (page.empty()) return {};
    return HelpSiteAddress + "/htmlKQeng/index.html?" + page + ".htm";
}

bool ShowHelpTopic(int32_t context)
{
    if (LocalHelp()) return LocalHelp()(context);
    const std::string address = HelpTopicAddress(context);
    return !address.empty() && shell::OpenUrl(address);
}

void SetLocalHelp(std::function<bool(int32_t context)> show) { LocalHelp() = std::move(show); }

bool LocalHelpHooked() { return bool(LocalHelp()); }

}  // namespace graphing
