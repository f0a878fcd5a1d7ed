// Ini text from anywhere (a downloaded settings file): parsing must keep every byte, reading
// must never fail, and a write must change the one line it is about and nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ini/ini.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ini::IniFile f = ini::IniFile::FromText(text);
    Check(f.Text() == text);

    const auto sections = f.ReadSections();
    size_t looked = 0;
    for (const auto& section : sections) {
        Check(f.SectionExists(section));
        for (const auto& key : f.ReadSection(section)) {
            if (++looked > 64)
                break;
            Check(f.ValueExists(section, key));
            f.ReadString(section, key, "");
            f.ReadInteger(section, key, 0);
            f.ReadBool(section, key, false);
            f.ReadFloat(section, key, 0);
        }
    }
    if (sections.empty())
        return 0;

    // Changing an existing key changes its own line only.
    const std::string& section = sections.front();
    const auto keys = f.ReadSection(section);
    if (!keys.empty()) {
        ini::IniFile g = ini::IniFile::FromText(text);
        g.WriteString(section, keys.front(), "fuzz value");
        const auto before = Lines(text);
        const auto after = Lines(g.Text());
        Check(before.size() == after.size());
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i)
            changed += before[i] != after[i];
        Check(changed <= 1);
        Check(ini::IniFile::FromText(g.Text()).ReadString(section, keys.front(), "") == "fuzz value");
    }

    // A new key reads back from the saved text; erasing a section removes it.
    ini::IniFile h = ini::IniFile::FromText(text);
    h.WriteString(section, "fuzz key", "1");
    h.WriteInteger("fuzz section", "n", 42);
    ini::IniFile reread = ini::IniFile::FromText(h.Text());
    Check(reread.ReadInteger(section, "fuzz key", 0) == 1 || reread.ReadString(section, "fuzz key", "") == "1");
    Check(reread.ReadInteger("fuzz section", "n", 0) == 42);
    reread.EraseSection(section);
    Check(!reread.SectionExists(section));
    return 0;
}
