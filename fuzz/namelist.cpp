// The memory game's name-list reader fed with any bytes. A file with NUL bytes or over the size
// cap is the only refusal; what was read holds no line ends, and written again as CR LF lines it
// reads back to the same names.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/stream/stream.h"
#include "stats/modules/experiments/memory.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<std::vector<std::string>> lines;
    try {
        lines = stats::memory::ReadNameList(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    std::string again;
    for (const std::string& l : *lines) {
        Check(l.find_first_of("\r\n") == std::string::npos);
        Check(l.find('\0') == std::string::npos);
        again += l + "\r\n";
    }
    stream::MemoryStream m(reinterpret_cast<const uint8_t*>(again.data()), again.size());
    auto back = stats::memory::ReadNameList(m);
    Check(*back == *lines);
    return 0;
}
