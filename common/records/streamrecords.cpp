#include "common/records/streamrecords.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"

namespace common {

using stream::read_error;
using stream::Stream;

namespace {

// Longest texts the layouts can hold; a writer given more writes the first characters.
constexpr size_t kShortStringMax = 255;
// A short-list line below 255 characters has a length byte (n = length + 1); a longer one is
// stored raw with n = its length, which the reader takes whole from n = 256 on.
constexpr size_t kShortListByteLengthMax = 254;
constexpr size_t kShortListItemMax = 65535;
constexpr size_t kWordListItemMax = 32767;
// The largest n a writer of the one-byte-length records produces (255 characters + 1).
constexpr int32_t kShortRecordMax = 256;
static_assert(ZeroTerminatedMaxBytes == 4 + kShortRecordMax);

[[noreturn]] void Damaged() { throw read_error("A text in the file holds an impossible length: the file is damaged."); }

std::string ReadChars(Stream& s, int64_t n)
{
    s.Require(n);
    std::string text(size_t(n), '\0');
    s.ReadBuffer(text.data(), text.size());
    return text;
}

void WriteChars(Stream& s, const std::string& text, size_t n) { s.WriteBuffer(text.data(), n); }

std::string UpToZero(const std::string& bytes, size_t from)
{
    size_t end = bytes.find('\0', from);
    return bytes.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// A list: a signed 32-bit count, then the items in list order.
template <typename WriteItem>
void WriteList(Stream& s, const std::vector<std::string>& list, WriteItem writeItem)
{
    int32_t count = int32_t(std::min<size_t>(list.size(), size_t(std::numeric_limits<int32_t>::max())));
    stream::WriteInt32(s, count);
    for (int32_t i = 0; i < count; ++i)
        writeItem(list[size_t(i)]);
}

// Items take at least `itemBytes` bytes each, so an impossible count is refused before anything
// is read. A count of 0 or less is an empty list.
template <typename ReadItem>
std::vector<std::string> ReadList(Stream& s, int64_t itemBytes, ReadItem readItem)
{
    int32_t count = stream::ReadInt32(s);
    if (count > 0 && int64_t(count) * itemBytes > s.Remaining())
        Damaged();
    std::vector<std::string> items;
    for (int32_t i = 0; i < count; ++i)
        items.push_back(readItem());
    return items;
}

}  // namespace

// ---------------------------------------------------------------- single texts

void WriteRectRecord(Stream& s, const rtl::TRect& r)
{
    WriteInt32(s, r.Left);
    WriteInt32(s, r.Top);
    WriteInt32(s, r.Right);
    WriteInt32(s, r.Bottom);
}

rtl::TRect ReadRectRecord(Stream& s)
{
    rtl::TRect r;
    r.Left = ReadInt32(s);
    r.Top = ReadInt32(s);
    r.Right = ReadInt32(s);
    r.Bottom = ReadInt32(s);
    return r;
}

void WriteStreamString(Stream& s, const std::string& text)
{
    size_t n = std::min(text.size(), kShortStringMax);
    if (n == 0) {
        stream::WriteInt32(s, 0);
        return;
    }
    stream::WriteInt32(s, int32_t(n + 1));
    stream::WriteByte(s, uint8_t(n));
    WriteChars(s, text, n);
}

std::string ReadStreamString(Stream& s)
{
    int32_t n = stream::ReadInt32(s);
    if (n <= 0)
        return {};
    if (n > kShortRecordMax)
        Damaged();
    std::string bytes = ReadChars(s, n);
    return UpToZero(bytes, 1);  // the first byte is the length byte
}

void WriteLongString(Stream& s, const std::string& text)
{
    size_t n = std::min<size_t>(text.size(), size_t(std::numeric_limits<int32_t>::max()));
    stream::WriteInt32(s, int32_t(n));
    WriteChars(s, text, n);
}

std::string ReadLongString(Stream& s)
{
    int32_t n = stream::ReadInt32(s);
    if (n <= 0)
        return {};
    return ReadChars(s, n);
}

void WriteZeroTerminated(const std::optional<std::string>& text, Stream& s)
{
    uint8_t record[ZeroTerminatedMaxBytes];
    s.WriteBuffer(record, PutZeroTerminated(text ? &*text : nullptr, record));
}

std::optional<std::string> ReadZeroTerminated(Stream& s)
{
    int32_t n = stream::ReadInt32(s);
    if (n == 0)
        return std::nullopt;
    if (n < 0 || n > kShortRecordMax)
        Damaged();
    return UpToZero(ReadChars(s, n), 0);
}

// ---------------------------------------------------------------- lists of texts
// The readers fill a list of their own and hand it over whole, so a damaged list leaves the
// caller's list as it was.

void WriteShortStringList(const std::vector<std::string>& list, Stream& s)
{
    WriteList(s, list, [&](const std::string& text) {
        if (text.size() <= kShortListByteLengthMax) {
            stream::WriteUInt16(s, uint16_t(text.size() + 1));
            stream::WriteByte(s, uint8_t(text.size()));
            WriteChars(s, text, text.size());
        } else if (text.size() == kShortListByteLengthMax + 1) {
            // n = 255 would still mean a length byte: one blank makes the line raw
            stream::WriteUInt16(s, uint16_t(text.size() + 1));
            WriteChars(s, text, text.size());
            stream::WriteByte(s, ' ');
        } else {
            size_t n = std::min(text.size(), kShortListItemMax);
            stream::WriteUInt16(s, uint16_t(n));
            WriteChars(s, text, n);
        }
    });
}

void ReadShortStringList(Stream& s, std::vector<std::string>& list)
{
    list = ReadList(s, 2, [&]() -> std::string {
        uint16_t n = stream::ReadUInt16(s);
        std::string bytes = ReadChars(s, n);
        if (n >= 256)
            return bytes;  // too long for a length byte: the whole item is the text
        if (n == 0)
            return {};
        size_t length = uint8_t(bytes[0]);
        if (length > size_t(n) - 1)
            Damaged();
        return bytes.substr(1, length);
    });
}

void WriteStringListStream(const std::vector<std::string>& list, Stream& s)
{
    WriteList(s, list, [&](const std::string& text) {
        size_t n = std::min(text.size(), kWordListItemMax);
        stream::WriteInt16(s, int16_t(n));
        WriteChars(s, text, n);
    });
}

void ReadStringListStream(Stream& s, std::vector<std::string>& list)
{
    list = ReadList(s, 2, [&]() {
        int16_t n = stream::ReadInt16(s);
        return n > 0 ? ReadChars(s, n) : std::string();
    });
}

void WriteLongStringList(Stream& s, const std::vector<std::string>& list)
{
    WriteList(s, list, [&](const std::string& text) { WriteLongString(s, text); });
}

std::vector<std::string> ReadLongStringList(Stream& s)
{
    return ReadList(s, 4, [&]() { return ReadLongString(s); });
}

// ---------------------------------------------------------------- fonts and documents

void WriteFontRecord(Stream& s, const tlesfont& font)
{
    WriteLongString(s, font.name);
    stream::WriteInt32(s, font.style);
    stream::WriteInt32(s, font.height);
    stream::WriteInt32(s, font.pitch & 0x7F);
    stream::WriteInt32(s, font.colour);
}

tlesfont ReadFontRecord(Stream& s)
{
    tlesfont f;
    f.name = ReadLongString(s);
    f.style = stream::ReadInt32(s) & 15;
    f.height = stream::ReadInt32(s);
    f.pitch = stream::ReadInt32(s);
    f.colour = stream::ReadInt32(s);
    return f;
}

void WriteBlob(Stream& s, const stream::MemoryStream& doc)
{
    const size_t n = doc.Bytes().size();
    if (n > size_t(std::numeric_limits<int32_t>::max()))
        throw stream::io_error("document too large to store");
    stream::WriteInt32(s, int32_t(n));
    if (n > 0)
        s.WriteBuffer(doc.Data(), n);
}

void ReadBlob(Stream& s, stream::MemoryStream& doc)
{
    const int32_t n = stream::ReadInt32(s);
    doc.Clear();
    if (n <= 0)
        return;
    s.Require(n);
    doc.SetSize(n);
    s.ReadBuffer(doc.Bytes().data(), size_t(n));
    doc.Seek(0);
}

// ---------------------------------------------------------------- file names

std::string ZeroPaddedName(const std::string& base, const std::string& folder)
{
    // Profiles written on Windows end their folder with a backslash; here the separator is "/".
    std::string prefix = folder;
    if (!prefix.empty()) {
        if (prefix.back() == '\\')
            prefix.back() = '/';
        else if (prefix.back() != '/')
            prefix += '/';
    }
    for (int32_t i = 1; i < std::numeric_limits<int32_t>::max(); ++i) {
        std::string number = std::to_string(i);
        if (number.size() < 4)
            number.insert(0, 4 - number.size(), '0');
        std::string candidate = prefix + base + number + ".tbn";
        std::error_code ec;
        // Model texts are Windows-1252; the file system takes UTF-8.
        bool taken = std::filesystem::exists(std::filesystem::path(codec::ToUtf8(candidate)), ec);
        if (ec)
            return {};
        if (!taken)
            return candidate;
    }
    return {};
}

bool StartsWithHttp(const std::string& text)
{
    std::string_view t(text);
    return rtl::SameText(t.substr(0, 7), "http://") || rtl::SameText(t.substr(0, 8), "https://");
}

std::string FileNameFromPath(const std::string& pathOrAddress)
{
    size_t cut;
    if (StartsWithHttp(pathOrAddress)) {
        cut = pathOrAddress.find_last_of("/:");
    } else {
        // A path written on Windows or here; a colon only after a drive letter ("C:name").
        cut = pathOrAddress.find_last_of("/\\");
        if (cut == std::string::npos && pathOrAddress.size() >= 2 && pathOrAddress[1] == ':')
            cut = 1;
    }
    return cut == std::string::npos ? pathOrAddress : pathOrAddress.substr(cut + 1);
}

}  // namespace common
