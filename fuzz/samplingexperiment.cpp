// The sampling-experiment reader (".sample", ".sample2", ".sampling") fed with any bytes, as
// Tabulon reads them and as the Classic edition does. A newer version and a short or damaged
// record are the only refusals; what was read writes a record of the edition's size (1839 bytes,
// Classic 1758) that reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/edition.h"
#include "stats/modules/sampling/samplingexperiment.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tdistsampling& e)
{
    stream::MemoryStream m;
    e.WriteToStream(m);
    return m.Bytes();
}

void ReadAndWriteBack(const uint8_t* data, size_t size, size_t written)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tdistsampling> e;
    try {
        e = stats::tdistsampling::ReadFromStream(s);
    } catch (const stats::newer_version_error&) {
        return;
    } catch (const stream::read_error&) {
        return;
    }
    std::vector<uint8_t> once = Written(*e);
    Check(once.size() == written);
    stream::MemoryStream m(once);
    auto back = stats::tdistsampling::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stats::tedition edition;
    stats::SetEdition(edition);
    ReadAndWriteBack(data, size, size_t(stats::SamplingFileSize));
    edition.classicsamplingsetup = true;
    stats::SetEdition(edition);
    ReadAndWriteBack(data, size, size_t(stats::ClassicSamplingFileSize));
    stats::SetEdition(stats::tedition());
    return 0;
}
