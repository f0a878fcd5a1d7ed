// The locations file reader of a lesson-book program fed with any text (guide_ini: Folioforge's,
// guide_ini_folianto: Folianto's; one target each, as both in one run made it too slow). The
// keys and options that were read, written into a file of their own and read again, give the
// same values.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/ini/ini.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/itempaths.h"

namespace guide_fuzz {

inline void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The program's folder as installed, made once in a temporary folder: the suite's programs and
// the default programs of every location stand beside it, so a location left at its default is
// found with one look at the disk, as on a teacher's machine, and the reading is what is measured.
inline std::string ProgramFolder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/guide-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made)
            std::abort();
        const std::filesystem::path bin = std::filesystem::path(made) / "bin";
        std::filesystem::create_directory(bin);
        for (const char* name : {"folioforge", "curvello", "tabulon", "quizwright", "scribwell.exe", "Ideamesh.exe",
                                 "Atlasvue", "COGNIVA.exe", "Mapwend", "zelvosurvey.exe"})
            std::ofstream(bin / name).put('\n');
        static const std::string root = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        });
        return bin.string() + "/";
    }();
    return folder;
}

// A new guide of the target's program, made once: making one looks for the suite's programs
// on the disk, which would cost more than the reading it stands for.
inline const lessonbook::tguide& NewGuideOf(const lessonbook::tbookformat& format)
{
    static const lessonbook::tguide guide = lessonbook::NewGuide(ProgramFolder() + "folioforge", format);
    Check(guide.format == &format);  // one program a target
    return guide;
}

// The folders listed while names are matched without regard to case, kept from run to run: the
// system's folders an input names (/usr/bin has some 1400 entries) do not change while the fuzzer
// runs, and listing them again for every read cost more than all the rest of it. Emptied now and
// then, so an input naming many folders cannot make it grow without end.
inline lessonbook::tfolderlistings& Listings()
{
    static lessonbook::tfolderlistings listings;
    if (listings.folders.size() > 256)
        listings.folders.clear();
    return listings;
}

inline void Run(const lessonbook::tbookformat& format, const uint8_t* data, size_t size)
{
    common::trecordingsink sink;
    const std::string text(reinterpret_cast<const char*>(data), size);
    lessonbook::tguide g = NewGuideOf(format);
    lessonbook::ReadGuideIniText(g, text, Listings());
    for (int l = 0; l < lessonbook::LocationCount; ++l)
        Check(g.stored[size_t(l)].find('\n') == std::string::npos);

    ini::IniFile again;
    for (int l = 0; l < lessonbook::LocationCount; ++l)
        again.WriteString(lessonbook::GuideSection, lessonbook::LocationKey(lessonbook::tlocation(l)),
                          g.stored[size_t(l)]);
    again.WriteBool(lessonbook::GuideSection, "MENULEERPAD", g.menuleerpad);
    again.WriteBool(lessonbook::GuideSection, "BEWAARRELATIEF", g.bewaarRelatief);
    again.WriteString(lessonbook::GuideSection, "AUTHORINGWORD", g.authoringWord);
    lessonbook::tguide back = NewGuideOf(format);
    lessonbook::ReadGuideIniText(back, again.Text(), Listings());
    Check(back.stored == g.stored && back.full == g.full);
    Check(back.menuleerpad == g.menuleerpad && back.bewaarRelatief == g.bewaarRelatief);
    Check(back.authoringWord == g.authoringWord);
    Check(sink.messages.empty());
}

}  // namespace guide_fuzz
