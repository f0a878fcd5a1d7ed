// The sampling-experiment reader (".sample", ".sample2", ".sampling") fed with any bytes. A newer
// version and a short or damaged record are the only refusals; what was read writes a version-5
// record of 1839 bytes that reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tdistsampling> e;
    try {
        e = stats::tdistsampling::ReadFromStream(s);
    } catch (const stats::newer_version_error&) {
        return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    std::vector<uint8_t> once = Written(*e);
    Check(once.size() == size_t(stats::SamplingFileSize));
    stream::MemoryStream m(once);
    auto back = stats::tdistsampling::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);
    return 0;
}
