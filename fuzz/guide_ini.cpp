// The locations file reader of both lesson-book programs fed with any text. The keys and options
// that were read, written into a file of their own and read again, give the same values.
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

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The program's folder as installed, made once in a temporary folder: the suite's programs and
// the default programs of every location stand beside it, so a location left at its default is
// found with one look at the disk, as on a teacher's machine, and the reading is what is measured.
std::string ProgramFolder()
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

// A new guide of each program, made once: making one looks for the suite's programs on the
// disk, which would cost more than the reading it stands for.
const lessonbook::tguide& NewGuideOf(int program)
{
    static const lessonbook::tguide guides[] = {
        lessonbook::NewGuide(ProgramFolder() + "folioforge", lessonbook::FolioforgeFormat()),
        lessonbook::NewGuide(ProgramFolder() + "folioforge", lessonbook::FoliantoFormat()),
    };
    return guides[program];
}

// The folders listed while names are matched without regard to case, kept from run to run: the
// system's folders an input names (/usr/bin has some 1400 entries) do not change while the fuzzer
// runs, and listing them again for every read cost more than all the rest of it. Emptied now and
// then, so an input naming many folders cannot make it grow without end.
lessonbook::tfolderlistings& Listings()
{
    static lessonbook::tfolderlistings listings;
    if (listings.folders.size() > 256)
        listings.folders.clear();
    return listings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    common::trecordingsink sink;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int program = 0; program < 2; ++program) {
        lessonbook::tguide g = NewGuideOf(program);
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
        lessonbook::tguide back = NewGuideOf(program);
        lessonbook::ReadGuideIniText(back, again.Text(), Listings());
        Check(back.stored == g.stored && back.full == g.full);
        Check(back.menuleerpad == g.menuleerpad && back.bewaarRelatief == g.bewaarRelatief);
        Check(back.authoringWord == g.authoringWord);
    }
    Check(sink.messages.empty());
    return 0;
}
