// The survey reader (".poll", with its data set) fed with any bytes. A newer version and a damaged
// or truncated file are the only refusals. A survey that was read, written and read again gives
// the same bytes (from the second writing on: the first read gives an empty root title the
// root's name, which the file may not have held).
#include <cstdint>
#include <cstdlib>

#include "common/messages/messages.h"
#include "platform/stream/stream.h"
#include "stats/survey/survey.h"

namespace {
void Check(bool ok)
{
    if (!ok)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    common::trecordingsink sink;  // nothing is shown
    std::unique_ptr<stats::tenquete> survey;
    try {
        stream::MemoryStream in(data, size);
        survey = stats::tenquete::CreateFromStream(in);
    } catch (const stream::read_error&) {
        return 0;
    }
    Check(survey->rootItem && survey->rootItem->name == "Startvraag");
    Check(survey->treeWidth >= 10);
    auto written = [](const stats::tenquete& e) {
        stream::MemoryStream m;
        e.WriteToStream(m);
        m.Seek(0);
        return m;
    };
    stream::MemoryStream once = written(*survey);
    auto again = stats::tenquete::CreateFromStream(once);
    stream::MemoryStream twice = written(*again);
    auto third = stats::tenquete::CreateFromStream(twice);
    Check(written(*third).Bytes() == twice.Bytes());
    return 0;
}
