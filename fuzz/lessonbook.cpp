// The lesson-book reader (".lpd") fed with any bytes, for every program's format. A newer version
// and a damaged or truncated book are the only refusals. A book that was read is whole: a root,
// no item deeper than the limit, no icon taken over, a reading pane of at least 50; written and
// read again it gives the same bytes.
#include <cstdint>
#include <cstdlib>

#include "platform/stream/stream.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

int Depth(const lessonbook::tstarter& item)
{
    int d = 0;
    for (const auto& c : item.children)
        d = std::max(d, 1 + Depth(*c));
    return d;
}

std::vector<uint8_t> Write(const lessonbook::tstartplanning& book, const lessonbook::tbookformat& format)
{
    stream::MemoryStream m;
    lessonbook::WriteBookStream(book, m, format);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    common::trecordingsink sink;  // nothing is shown
    for (const lessonbook::tbookformat* format : {&lessonbook::FolioforgeFormat(), &lessonbook::FoliantoFormat()}) {
        stream::MemoryStream s(data, size);
        std::unique_ptr<lessonbook::tstartplanning> book;
        try {
            book = lessonbook::ReadBookStream(s, *format);
        } catch (const lessonbook::newer_book_error&) {
            Check(lessonbook::CurrentReadVersion > format->highestVersion);
            continue;
        } catch (const stream::read_error&) {
            continue;
        }
        Check(book && book->root);
        Check(lessonbook::CurrentReadVersion <= format->highestVersion);
        Check(Depth(*book->root) <= lessonbook::MaxItemDepth);
        Check(book->iconIndex == 0 && book->changed == 0);
        Check(book->readingPaneWidth >= 50 && book->treePaneWidth >= 10);
        const std::vector<uint8_t> once = Write(*book, *format);
        stream::MemoryStream again(once);
        auto reread = lessonbook::ReadBookStream(again, *format);
        Check(Write(*reread, *format) == once);
    }
    Check(sink.messages.empty());
    return 0;
}
