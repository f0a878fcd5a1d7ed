// The formula block reader: any bytes, read as a block of the version the first byte picks.
// A block that is read is written and read again, and must then come out the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphing/formula/evaluate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t version = 1 + data[0] % graphing::CurrentFunctieVersion;
    stream::MemoryStream in(data + 1, size - 1);
    std::unique_ptr<graphing::tfunctie> f;
    try {
        f = graphing::CreateFunctieFromStream(in, version);
    } catch (const stream::read_error&) {
        return 0;
    }
    bool ok;
    for (graphing::extended x : {-1.0L, 0.0L, 0.5L, 2.0L})
        graphing::EvaluateFunctie(*f, ok, x);
    f->IsEmpty();
    f->CurveCount();

    stream::MemoryStream first;
    graphing::WriteFunctie(first, *f);
    first.Seek(0);
    std::unique_ptr<graphing::tfunctie> g;
    try {
        g = graphing::CreateFunctieFromStream(first, graphing::CurrentFunctieVersion);
    } catch (const stream::read_error&) {
        std::abort();  // what was written must read back
    }
    stream::MemoryStream second;
    graphing::WriteFunctie(second, *g);
    if (second.Bytes() != first.Bytes())
        std::abort();
    return 0;
}
