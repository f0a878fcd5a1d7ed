// The locations file reader of both lesson-book programs fed with any text. The keys and options
// that were read, written into a file of their own and read again, give the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini/ini.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// A new guide of each program, made once: making one looks for the suite's programs on the
// disk, which would cost more than the reading it stands for.
const lessonbook::tguide& NewGuideOf(int program)
{
    static const lessonbook::tguide guides[] = {
        lessonbook::NewGuide("/nonexistent-guide-fuzz/bin/folioforge", lessonbook::FolioforgeFormat()),
        lessonbook::NewGuide("/nonexistent-guide-fuzz/bin/folioforge", lessonbook::FoliantoFormat()),
    };
    return guides[program];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    common::trecordingsink sink;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int program = 0; program < 2; ++program) {
        lessonbook::tguide g = NewGuideOf(program);
        lessonbook::ReadGuideIniText(g, text);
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
        lessonbook::ReadGuideIniText(back, again.Text());
        Check(back.stored == g.stored && back.full == g.full);
        Check(back.menuleerpad == g.menuleerpad && back.bewaarRelatief == g.bewaarRelatief);
        Check(back.authoringWord == g.authoringWord);
    }
    Check(sink.messages.empty());
    return 0;
}
