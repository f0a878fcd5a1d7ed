// The question-set reader (".les") fed with any bytes. A newer version and a short or damaged
// set are the only refusals, and a refused set keeps nothing; a set that was read has its root
// named, every question's initial text equal to its working text, and a flat list of every
// question below the root. Every set that was read is written again and reads back equal, and its
// second writing gives the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/stream/stream.h"
#include "common/assignment/lesson.h"

namespace {

// The line of a failed check is printed (clang's library here has no source_location).
void CheckAt(bool ok, int line)
{
    if (!ok) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}
#define Check(ok) CheckAt((ok), __LINE__)

size_t CheckTree(const common::tquestion& q)
{
    size_t n = 0;
    for (const auto& c : q.children) {
        Check(c->initialtext.Bytes() == c->text.Bytes());
        Check(c->answers.empty());
        Check(!c->title.empty() || c->name.empty());
        n += 1 + CheckTree(*c);
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    common::tles set;
    try {
        set.ReadFromStream(s);
    } catch (const common::newer_lesson_error&) {
        Check(!set.root);
        return 0;
    } catch (const stream::read_error&) {
        Check(!set.root);
        return 0;
    }
    Check(set.root != nullptr);
    Check(set.root->name == common::RootQuestionName);
    Check(set.version <= common::LessonVersion);
    Check(set.treewidth >= 10);
    {
        // The writer keeps the pitch's low seven bits only; the rest of the set goes out as read.
        set.controlfont.pitch &= 0x7F;
        set.treefont.pitch &= 0x7F;
        stream::MemoryStream out;
        set.WriteToStream(out);
        out.Seek(0);
        common::tles back;
        back.ReadFromStream(out);
        Check(out.Remaining() == 0);
        Check(common::SameStoredLesson(set, back));
        stream::MemoryStream again;
        back.WriteToStream(again);
        Check(again.Bytes() == out.Bytes());
    }
    set.CollectQuestions();
    Check(set.questions.size() == CheckTree(*set.root));
    for (const auto* q : set.questions)
        Check(q->fresh && !q->visited);
    return 0;
}
