// The text records and the little-endian values of the statistics files, fed with any bytes.
// The first byte picks the reader; read_error is the only outcome bad bytes may have. What was
// read must also write back and read again to the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stream/stream.h"
#include "common/records/streamrecords.h"

namespace {

using List = std::vector<std::string>;

// Calls abort rather than throwing, so the catch of read_error in the entry point cannot swallow a
// failed check.
void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The read callback does the comparing, and this function adds that the reader must use up exactly
// what the writer produced.
template <typename Write, typename Read>
void RoundTrip(const Write& write, const Read& read)
{
    stream::MemoryStream m;
    write(m);
    // Writing leaves the position at the end, so without the rewind the reader would find no
    // bytes.
    m.Seek(0);
    read(m);
    Check(m.Remaining() == 0);
}

// Takes one record off the stream and leaves the position behind it, which lets the entry point
// chain records. Kinds run from 0 to 5; any other value reads nothing. A read_error goes up to the
// caller.
void ReadRecord(stream::Stream& s, int kind)
{
    switch (kind) {
    case 0: {
        std::string t = common::ReadStreamString(s);
        Check(t.size() <= 255 && t.find('\0') == std::string::npos);
        RoundTrip([&](auto& m) { common::WriteStreamString(m, t); },
                  [&](auto& m) { Check(common::ReadStreamString(m) == t); });
        break;
    }
    case 1: {
        std::string t = common::ReadLongString(s);
        RoundTrip([&](auto& m) { common::WriteLongString(m, t); },
                  [&](auto& m) { Check(common::ReadLongString(m) == t); });
        break;
    }
    case 2: {
        // The parser of bytes in hand takes what the stream reader takes, or declines where the
        // reader refuses.
        const int64_t at = s.Position();
        // Copies everything left for the in-memory parser, then seeks back so that the stream
        // reader starts from the same byte.
        std::vector<uint8_t> rest(size_t(s.Remaining()));
        s.ReadBuffer(rest.data(), rest.size());
        s.Seek(at);
        std::optional<std::string_view> chars;
        const size_t used = common::ParseZeroTerminated(rest.data(), rest.size(), chars);
        std::optional<std::string> t;
        try {
            t = common::ReadZeroTerminated(s);
        } catch (const stream::read_error&) {
            // A result of 0 bytes used is how the parser declines; the error is then passed on as
            // an ordinary refusal.
            Check(used == 0);
            throw;
        }
        // Both roads must use the same number of bytes and agree on whether there is a string at
        // all, since an absent string differs from an empty one.
        Check(used == size_t(s.Position() - at) && chars.has_value() == t.has_value());
        // The view may run past a zero character, so it is cut at the first one before comparing;
        // without one, substr keeps it whole.
        Check(!chars || chars->substr(0, chars->find('\0')) == *t);
        Check(!t || (t->size() <= 255 && t->find('\0') == std::string::npos));
        RoundTrip([&](auto& m) { common::WriteZeroTerminated(t, m); },
                  [&](auto& m) { Check(common::ReadZeroTerminated(m) == t); });
        break;
    }
    case 3: {
        // A damaged list must leave the caller's list as it was.
        List l{"before"};
        try {
            common::ReadShortStringList(s, l);
        } catch (const stream::read_error&) {
            Check(l == List{"before"});
            throw;
        }
        bool fits = true;
        for (const auto& t : l)
            fits = fits && t.size() <= 254;
        // Only lists whose lines all have at most 254 bytes are written back: one line of 255
        // skips the round trip.
        if (fits)
            RoundTrip([&](auto& m) { common::WriteShortStringList(l, m); },
                      [&](auto& m) { List back; common::ReadShortStringList(m, back); Check(back == l); });
        break;
    }
    case 4: {
        List l{"before"};
        try {
            common::ReadStringListStream(s, l);
        } catch (const stream::read_error&) {
            Check(l == List{"before"});
            throw;
        }
        RoundTrip([&](auto& m) { common::WriteStringListStream(l, m); },
                  [&](auto& m) { List back; common::ReadStringListStream(m, back); Check(back == l); });
        break;
    }
    case 5: {
        List l = common::ReadLongStringList(s);
        RoundTrip([&](auto& m) { common::WriteLongStringList(m, l); },
                  [&](auto& m) { Check(common::ReadLongStringList(m) == l); });
        break;
    }
    }
}

void ReadValues(stream::Stream& s)
{
    // Each pass uses at least the selector byte, so the loop ends. A byte of 14 gives 14 % 8 = 6,
    // a double.
    while (s.Remaining() > 0) {
        switch (stream::ReadByte(s) % 8) {
        case 0: {
            rtl::extended v = stream::ReadExtended(s);
            uint8_t image[10];
            stream::ExtendedToBytes(v, image);
            rtl::extended back = stream::BytesToExtended(image);
            // NaN never equals itself, so it is matched by class instead of by value.
            Check(std::isnan(v) ? std::isnan(back) : back == v);
            // Equality treats -0.0 and 0.0 as the same, so the sign is compared separately.
            Check(std::signbit(back) == std::signbit(v));
            break;
        }
        case 1: stream::ReadInt16(s); break;
        case 2: stream::ReadUInt16(s); break;
        case 3: stream::ReadInt32(s); break;
        case 4: stream::ReadUInt32(s); break;
        case 5: stream::ReadInt64(s); break;
        case 6: {
            double d = stream::ReadDouble(s);
            stream::MemoryStream m;
            stream::WriteDouble(m, d);
            m.Seek(0);
            double back = stream::ReadDouble(m);
            Check(std::isnan(d) ? std::isnan(back) : back == d);
            break;
        }
        case 7: stream::ReadSet64(s); stream::ReadSingle(s); stream::ReadBool(s); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no selector byte, and size - 1 would wrap round to a huge length.
    if (size == 0)
        return 0;
    // For example, 13 gives 5, a single long string list; 14 gives 6, a chain of records; 15 gives
    // 7, loose values.
    const int selector = data[0] % 8;
    stream::MemoryStream s(data + 1, size - 1);
    try {
        if (selector < 6) {
            ReadRecord(s, selector);
        } else if (selector == 6) {
            // One record after another, each picked by the byte before it, as files hold them.
            while (s.Remaining() > 0)
                ReadRecord(s, stream::ReadByte(s) % 6);
        } else {
            ReadValues(s);
        }
    } catch (const stream::read_error&) {
    }
    return 0;
}
