/*
 * Pins down the byte layouts, limits and failure behaviour of the stream library by comparing real
 * output with images written out by hand. Value tests go through memory streams: a writer's bytes
 * are compared with a literal, and a reader is fed literal or truncated bytes. File tests share a
 * fixture that gives each test a folder of its own, and count its entries to catch temporary files
 * left behind. Saving tests then look at contents, permission bits and error text after a success,
 * a refusal or an abandoned save. Tests that need a locale or a scratch mount skip themselves when
 * it is not available.
 */
#include "platform/stream/stream.h"

#include "testsupport/desktoplocale.h"
#include "testsupport/scratchmount.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

namespace fs = std::filesystem;
using rtl::extended;
using Bytes = std::vector<uint8_t>;

namespace {

// Collects what one writer puts into an empty memory stream, so a case can compare the whole
// output: a missing or an extra byte fails as surely as a wrong one.
Bytes Written(const std::function<void(stream::Stream&)>& write)
{
    stream::MemoryStream m;
    write(m);
    return m.Bytes();
}

Bytes Image(extended v)
{
    // ExtendedToBytes fills exactly ten bytes through a bare pointer, so the vector must have that
    // size before the call.
    Bytes b(10);
    stream::ExtendedToBytes(v, b.data());
    return b;
}

// A fresh folder per test, removed afterwards.
class TempDir : public ::testing::Test {
protected:
    // The process id and the test's name in the path keep tests that run at the same time apart. A
    // folder of the same name may remain from a run that was cut short, so it is removed first;
    // FileCount relies on starting from nothing.
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("stream_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // A test may have taken write permission from the folder and stopped before giving it
        // back; without this step remove_all could not delete the entries. The error_code
        // overloads keep a failed cleanup from throwing out of TearDown.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Counts directory entries of any kind, without descending into subfolders. Tests use it to
    // show that a save left nothing beside its target.
    size_t FileCount() const { return size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }
    fs::path dir_;
};

}  // namespace

// ---------------------------------------------------------------- integers and sets

TEST(StreamValues, LittleEndianLayouts)
{
    // The bytes are literals, not the result of a matching reader, since a writer and a reader
    // with the same wrong order would agree with each other. For example, set bit 9 is bit 1 of
    // the second byte, hence the 2 at index 1, and the double 1.0 is 0x3FF0000000000000 stored low
    // byte first.
    struct Case {
        const char* name;
        std::function<void(stream::Stream&)> write;
        Bytes bytes;
    } cases[] = {
        {"byte", [](auto& s) { stream::WriteByte(s, 0xAB); }, {0xAB}},
        {"bool true", [](auto& s) { stream::WriteBool(s, true); }, {1}},
        {"bool false", [](auto& s) { stream::WriteBool(s, false); }, {0}},
        {"int16 -2", [](auto& s) { stream::WriteInt16(s, -2); }, {0xFE, 0xFF}},
        {"uint16", [](auto& s) { stream::WriteUInt16(s, 0x1234); }, {0x34, 0x12}},
        {"int32 4", [](auto& s) { stream::WriteInt32(s, 4); }, {4, 0, 0, 0}},
        {"int32 min", [](auto& s) { stream::WriteInt32(s, std::numeric_limits<int32_t>::min()); }, {0, 0, 0, 0x80}},
        {"uint32", [](auto& s) { stream::WriteUInt32(s, 0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE}},
        {"int64 -1", [](auto& s) { stream::WriteInt64(s, -1); }, Bytes(8, 0xFF)},
        {"double 1", [](auto& s) { stream::WriteDouble(s, 1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"single -2", [](auto& s) { stream::WriteSingle(s, -2.0f); }, {0, 0, 0, 0xC0}},
        {"set bits 0 and 63", [](auto& s) { stream::WriteSet64(s, 1 | (uint64_t(1) << 63)); },
         {1, 0, 0, 0, 0, 0, 0, 0x80}},
        {"set bit 9", [](auto& s) { stream::WriteSet64(s, uint64_t(1) << 9); }, {0, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.write), c.bytes) << c.name;
}

// The stream holds no tags or lengths, so the reads must follow the writes in the same order and
// with the same widths; one changed line shifts the values after it.
TEST(StreamValues, ReadBackWhatWasWritten)
{
    stream::MemoryStream m;
    stream::WriteByte(m, 200);
    stream::WriteBool(m, true);
    stream::WriteInt16(m, -12345);
    stream::WriteUInt16(m, 65535);
    stream::WriteInt32(m, -2147483647);
    stream::WriteUInt32(m, 4000000000u);
    stream::WriteInt64(m, -1234567890123456789LL);
    stream::WriteDouble(m, -0.1);
    stream::WriteSingle(m, 3.5f);
    stream::WriteExtended(m, 1e100L);
    stream::WriteSet64(m, 0x8000000000000401ULL);
    m.Seek(0);
    EXPECT_EQ(stream::ReadByte(m), 200);
    EXPECT_TRUE(stream::ReadBool(m));
    EXPECT_EQ(stream::ReadInt16(m), -12345);
    EXPECT_EQ(stream::ReadUInt16(m), 65535);
    EXPECT_EQ(stream::ReadInt32(m), -2147483647);
    EXPECT_EQ(stream::ReadUInt32(m), 4000000000u);
    EXPECT_EQ(stream::ReadInt64(m), -1234567890123456789LL);
    EXPECT_EQ(stream::ReadDouble(m), -0.1);
    EXPECT_EQ(stream::ReadSingle(m), 3.5f);
    EXPECT_EQ(stream::ReadExtended(m), 1e100L);
    EXPECT_EQ(stream::ReadSet64(m), 0x8000000000000401ULL);
    // The widths add up to 52 bytes (1+1+2+2+4+4+8+8+4+10+8). Nothing remaining shows that no
    // reader took fewer bytes than its writer produced.
    EXPECT_EQ(m.Remaining(), 0);
}

TEST(StreamValues, AnyNonZeroByteIsTrue)
{
    stream::MemoryStream m(Bytes{0, 1, 2, 255});
    EXPECT_FALSE(stream::ReadBool(m));
    EXPECT_TRUE(stream::ReadBool(m));
    EXPECT_TRUE(stream::ReadBool(m));
    EXPECT_TRUE(stream::ReadBool(m));
}

// Tries each reader with every length below the one it needs: ReadInt32 must throw on 0, 1, 2 and
// 3 bytes and succeed on 4. The success at the exact length catches a reader that asks for too
// much.
TEST(StreamValues, ShortInputThrowsReadErrorAndKeepsNoHalfValue)
{
    struct Case {
        const char* name;
        size_t need;
        std::function<void(stream::Stream&)> read;
    } cases[] = {
        {"byte", 1, [](auto& s) { stream::ReadByte(s); }},
        {"bool", 1, [](auto& s) { stream::ReadBool(s); }},
        {"int16", 2, [](auto& s) { stream::ReadInt16(s); }},
        {"uint16", 2, [](auto& s) { stream::ReadUInt16(s); }},
        {"int32", 4, [](auto& s) { stream::ReadInt32(s); }},
        {"uint32", 4, [](auto& s) { stream::ReadUInt32(s); }},
        {"int64", 8, [](auto& s) { stream::ReadInt64(s); }},
        {"double", 8, [](auto& s) { stream::ReadDouble(s); }},
        {"single", 4, [](auto& s) { stream::ReadSingle(s); }},
        {"extended", 10, [](auto& s) { stream::ReadExtended(s); }},
        {"set", 8, [](auto& s) { stream::ReadSet64(s); }},
    };
    for (const auto& c : cases) {
        for (size_t have = 0; have < c.need; ++have) {
            // Each attempt gets a new stream, so the position left by a failed read cannot
            // influence the next one. The filler value is irrelevant, as the results are
            // discarded.
            stream::MemoryStream m(Bytes(have, 0x55));
            EXPECT_THROW(c.read(m), stream::read_error) << c.name << " with " << have << " bytes";
        }
        stream::MemoryStream whole(Bytes(c.need, 0x55));
        EXPECT_NO_THROW(c.read(whole)) << c.name;
    }
}

// ---------------------------------------------------------------- 10-byte reals

TEST(StreamExtended, KnownImages)
{
    // Bytes 0 to 7 are the mantissa, low byte first, and bytes 8 and 9 hold the exponent with the
    // sign in the top bit. Ten has exponent word 0x4002, which is 16386 - 16383 = 3, and mantissa
    // 0xA0 at the top, which is 1.25, so 1.25 * 2^3 = 10. Denormals have exponent 0 and a clear
    // integer bit, which is why the largest one ends its mantissa in 0x7F.
    struct Case {
        const char* name;
        extended v;
        Bytes bytes;
    } cases[] = {
        {"missing value 1e100", 1e100L, {0x58, 0xE7, 0x1B, 0xA6, 0x2C, 0x69, 0x4D, 0x92, 0x4B, 0x41}},
        {"zero", 0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative zero", -0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"one", 1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {"minus one and a half", -1.5L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF}},
        {"ten", 10.0L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40}},
        {"infinity", std::numeric_limits<extended>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
        {"minus infinity", -std::numeric_limits<extended>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
        {"largest", std::numeric_limits<extended>::max(),
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
        {"smallest normal", std::numeric_limits<extended>::min(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00}},
        {"smallest denormal", std::numeric_limits<extended>::denorm_min(), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"largest denormal", std::numeric_limits<extended>::min() - std::numeric_limits<extended>::denorm_min(),
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}},
        {"negative denormal", -std::numeric_limits<extended>::denorm_min() * 3,
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Image(c.v), c.bytes) << c.name;
        extended back = stream::BytesToExtended(c.bytes.data());
        EXPECT_EQ(back, c.v) << c.name;
        // Negative zero compares equal to zero, so the comparison above would accept a lost sign;
        // signbit tells them apart.
        EXPECT_EQ(std::signbit(back), std::signbit(c.v)) << c.name;
    }
}

TEST(StreamExtended, MissingValueReadBackEqualsTheNumber)
{
    // The exponent word 0x414B is 16715, and 16715 - 16383 = 332; the mantissa is about 1.143, and
    // 1.143 * 2^332 is 1e100 to the precision of the type.
    stream::MemoryStream m(Bytes{0x58, 0xE7, 0x1B, 0xA6, 0x2C, 0x69, 0x4D, 0x92, 0x4B, 0x41});
    EXPECT_EQ(stream::ReadExtended(m), 1e100L);
    // The 8-byte double 1e100 widened is a different 10-byte real: the image must not be
    // taken through a double.
    EXPECT_NE(Image(extended(1e100)), Image(1e100L));
}

// A NaN is unequal even to itself, so this test checks the class and the sign instead of comparing
// values.
TEST(StreamExtended, NotANumberKeepsItsSignAndStaysNotANumber)
{
    for (extended nan : {std::numeric_limits<extended>::quiet_NaN(), -std::numeric_limits<extended>::quiet_NaN(),
                         std::numeric_limits<extended>::signaling_NaN()}) {
        Bytes b = Image(nan);
        // The mask drops the sign bit; with the next byte at 0xFF the exponent is 0x7FFF. The 0xC0
        // sets the integer bit and the quiet bit, and it is expected for the signaling NaN too, so
        // the image written for a NaN is always a quiet one.
        EXPECT_EQ(b[9] & 0x7F, 0x7F);
        EXPECT_EQ(b[8], 0xFF);
        EXPECT_EQ(b[7], 0xC0);
        extended back = stream::BytesToExtended(b.data());
        EXPECT_TRUE(std::isnan(back));
        EXPECT_EQ(std::signbit(back), std::signbit(nan));
    }
    // Every image with the top exponent and a non-zero fraction reads as not a number, whatever
    // its payload; a zero fraction is an infinity even without the integer bit.
    Bytes payload{1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
    EXPECT_TRUE(std::isnan(stream::BytesToExtended(payload.data())));
    // The mantissa is entirely zero here, while the infinity the writer produces has 0x80 in byte
    // 7. The reader accepts both, and takes the minus sign from the top bit of the last byte.
    Bytes pseudoInfinity{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    EXPECT_EQ(stream::BytesToExtended(pseudoInfinity.data()), -std::numeric_limits<extended>::infinity());
}

TEST(StreamExtended, OddImagesReadAtTheirFaceValue)
{
    // Exponent 0 with the integer bit set (a pseudo-denormal) is 2^-16382 times the mantissa
    // fraction; a cleared integer bit with a normal exponent (an unnormal) is likewise read as
    // mantissa * 2^(exponent - 16446).
    Bytes pseudoDenormal{0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0};
    // The mantissa is 2^63 and exponent 0 scales like exponent 1, so the value is 2^63 * 2^(1 -
    // 16446) = 2^-16382, the smallest normal number.
    EXPECT_EQ(stream::BytesToExtended(pseudoDenormal.data()), std::numeric_limits<extended>::min());
    Bytes unnormal{0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};  // 0.5 with exponent of 1
    // By the rule above, the mantissa 2^62 with exponent 16383 gives 2^62 * 2^(16383 - 16446) =
    // 2^-1.
    EXPECT_EQ(stream::BytesToExtended(unnormal.data()), 0.5L);
}

TEST(StreamExtended, ValuesRoundTripExactly)
{
    // A fixed seed gives the same values on each run, so the index printed by a failure leads back
    // to the same number.
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exps(-16440, 16380);
    // The quotient lies from 0 up to 2, so the largest exponent, 16380, stays clear of overflow.
    // At the low end ldexp rounds to a denormal before the image is taken, so v is already
    // representable and exact equality is a fair demand.
    for (int i = 0; i < 20000; ++i) {
        // Random 64-bit mantissas over the whole exponent range, denormals included.
        extended v = std::ldexp(extended(int64_t(gen() >> 1)) / extended(1ULL << 62), exps(gen));
        if (i % 2)
            v = -v;
        // Dividing by three in extended precision fills mantissa bits beyond the 53 of a double,
        // so a path through a double would show up at ordinary magnitudes too.
        if (i % 7 == 0)
            v = extended(unit(gen)) / 3.0L;
        extended back = stream::BytesToExtended(Image(v).data());
        ASSERT_EQ(back, v) << i;
    }
}

#if defined(__x86_64__) || defined(__i386__)
TEST(StreamExtended, ImageMatchesTheProcessorLayout)
{
    // Only as an independent check on x87 hardware: the canonical images built by hand agree
    // with the bytes the processor keeps for the same value.
    std::mt19937_64 gen(7);
    for (int i = 0; i < 20000; ++i) {
        Bytes b(10);
        uint64_t mantissa = gen();
        // The remainder runs from 0 to 0x7FFE, which leaves out the exponent of infinities and
        // NaNs; their images do not all survive a read and a write unchanged.
        int exponent = int(gen() % 0x7FFF);
        // Keeps the image canonical: the integer bit is clear for exponent 0 and set otherwise. A
        // pseudo-denormal or an unnormal would be read as the right value but written back with
        // other bytes, and the comparisons below would fail.
        if (exponent == 0)
            mantissa &= ~(uint64_t(1) << 63);
        else
            mantissa |= uint64_t(1) << 63;
        for (int k = 0; k < 8; ++k)
            b[k] = uint8_t(mantissa >> (8 * k));
        uint16_t top = uint16_t(exponent | ((gen() & 1) ? 0x8000 : 0));
        b[8] = uint8_t(top);
        b[9] = uint8_t(top >> 8);
        extended v = stream::BytesToExtended(b.data());
        // The type takes more than ten bytes in memory because of padding. The whole object is
        // copied, but only the first ten bytes carry the value and are compared.
        uint8_t processor[sizeof(extended)] = {};
        std::memcpy(processor, &v, sizeof v);
        ASSERT_EQ(Bytes(processor, processor + 10), b) << i;
        ASSERT_EQ(Image(v), b) << i;
    }
}
#endif

// ---------------------------------------------------------------- memory streams

TEST(StreamMemory, WriteOverwritesAndExtends)
{
    stream::MemoryStream m;
    m.Write("abcdef", 6);
    m.Seek(2);
    // Starting at 2, the five bytes replace the four that remain and add one, so the size becomes
    // 2 + 5 = 7 rather than 6 + 5.
    m.Write("XYZWV", 5);
    EXPECT_EQ(m.Size(), 7);
    EXPECT_EQ(m.Position(), 7);
    EXPECT_EQ(std::string(m.Bytes().begin(), m.Bytes().end()), "abXYZWV");
    m.Seek(-5);
    EXPECT_EQ(m.Position(), 0);
    m.Seek(100);
    EXPECT_EQ(m.Position(), 7);
    // Shrinking must pull the position back from 7 to 3; left where it was, it would lie past the
    // end and Remaining would be negative.
    m.SetSize(3);
    EXPECT_EQ(m.Position(), 3);
    EXPECT_EQ(m.Size(), 3);
    m.Clear();
    EXPECT_EQ(m.Size(), 0);
    EXPECT_EQ(m.Position(), 0);
}

// Read reports a short count at the end of the data, while ReadBuffer treats the same shortage as
// an error: from position 1 four bytes are left, and five are asked for.
TEST(StreamMemory, ReadStopsAtTheEnd)
{
    stream::MemoryStream m("hello", 5);
    char buf[8] = {};
    EXPECT_EQ(m.Read(buf, 3), 3u);
    EXPECT_EQ(m.Read(buf, 8), 2u);
    EXPECT_EQ(m.Read(buf, 8), 0u);
    m.Seek(1);
    EXPECT_THROW(m.ReadBuffer(buf, 5), stream::read_error);
}

TEST(StreamMemory, RequireAndSkipCheckTheBytesLeft)
{
    stream::MemoryStream m(Bytes(10, 0));
    m.Seek(4);
    EXPECT_NO_THROW(m.Require(6));
    EXPECT_THROW(m.Require(7), stream::read_error);
    EXPECT_THROW(m.Require(-1), stream::read_error);
    // A check that added the position to this length would overflow, so a huge length taken from a
    // damaged file has to be compared with the bytes that remain.
    EXPECT_THROW(m.Require(std::numeric_limits<int64_t>::max()), stream::read_error);
    m.Skip(6);
    EXPECT_EQ(m.Position(), 10);
    EXPECT_THROW(m.Skip(1), stream::read_error);
    // A negative skip is no way to go back; Seek is. The position checked next shows that a
    // refused skip does not move the stream.
    EXPECT_THROW(m.Skip(-1), stream::read_error);
    EXPECT_EQ(m.Position(), 10);
}

// ---------------------------------------------------------------- file streams

using StreamFile = TempDir;

// Reads and writes take turns on one open file, because stdio requires a repositioning between the
// two directions; the stream has to do that itself.
TEST_F(StreamFile, CreateWriteAndReadBack)
{
    const std::string path = Path("values.bin");
    {
        stream::FileStream f(path, stream::FileStream::Mode::Create);
        stream::WriteInt32(f, 4);
        stream::WriteExtended(f, 1e100L);
        EXPECT_EQ(f.Size(), 14);
        f.Seek(0);
        EXPECT_EQ(stream::ReadInt32(f), 4);  // a read right after writing
        // The position is 4 after the read, so this replaces the first two bytes of the ten-byte
        // real and the size stays 4 + 10 = 14. The reader below therefore takes 4 + 2 bytes and
        // skips 8 to reach the end.
        stream::WriteInt16(f, 7);            // and a write right after reading
        EXPECT_EQ(f.Size(), 14);
    }
    stream::FileStream r(path, stream::FileStream::Mode::Read);
    EXPECT_EQ(r.Size(), 14);
    EXPECT_EQ(stream::ReadInt32(r), 4);
    EXPECT_EQ(stream::ReadInt16(r), 7);
    r.Skip(8);
    EXPECT_THROW(stream::ReadByte(r), stream::read_error);
    EXPECT_THROW(stream::WriteByte(r, 1), stream::io_error);
}

// ReadWrite must open without truncating: two bytes are replaced at 8 and two are appended, which
// gives 12, and the first eight stay as they were.
TEST_F(StreamFile, ReadWriteKeepsTheRest)
{
    const std::string path = Path("rw.bin");
    stream::SaveFileAtomic(path, "0123456789", 10);
    {
        stream::FileStream f(path, stream::FileStream::Mode::ReadWrite);
        EXPECT_EQ(f.Size(), 10);
        f.Seek(8);
        f.Write("abcd", 4);
        EXPECT_EQ(f.Size(), 12);
        f.Flush();
    }
    auto bytes = stream::ReadWholeFile(path, 100);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "01234567abcd");
}

TEST_F(StreamFile, OpenFailuresAreIoErrors)
{
    EXPECT_THROW(stream::FileStream(Path("missing.bin"), stream::FileStream::Mode::Read), stream::io_error);
    EXPECT_THROW(stream::FileStream(Path("missing.bin"), stream::FileStream::Mode::ReadWrite), stream::io_error);
    EXPECT_THROW(stream::FileStream(Path("no/such/dir.bin"), stream::FileStream::Mode::Create), stream::io_error);
    // On Linux fopen can open a folder for reading without an error, so a successful open alone
    // does not show that the path is a file.
    EXPECT_THROW(stream::FileStream(dir_.string(), stream::FileStream::Mode::Read), stream::io_error);
    EXPECT_THROW(stream::ReadWholeFile(Path("missing.bin"), 100), stream::io_error);
    EXPECT_THROW(stream::ReadWholeFile(dir_.string(), 100), stream::io_error);
    stream::MemoryStream m;
    EXPECT_THROW(m.LoadFromFile(Path("missing.bin"), 100), stream::io_error);
}

// ---------------------------------------------------------------- atomic saving

// The reason a file failed reads the same on every desktop, in the English of the message.
TEST_F(StreamFile, FailureReasonsAreEnglishOnEveryDesktop)
{
    const std::string missing = Path("missing.bin");
    const struct { const char* language; } desktops[] = {{"C"}, {"nl_NL.UTF-8"}, {"de_DE.UTF-8"}, {"tr_TR.UTF-8"}};
    for (const auto& d : desktops) {
        testsupport::DesktopLocale desktop(d.language);
        // A skip leaves the whole test, so a locale that is not installed also ends the check of
        // the languages listed after it.
        if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
        try {
            stream::ReadWholeFile(missing, 100);
            ADD_FAILURE() << d.language << ": a missing file was read";
        } catch (const stream::io_error& e) {
            // Compares the complete message, so a change to its wording or to the path in it fails
            // here as well as a translated reason.
            EXPECT_EQ(std::string(e.what()), "Cannot open the file " + missing + ": No such file or directory") << d.language;
        }
        EXPECT_EQ(stream::SystemText(EACCES), "Permission denied") << d.language;
    }
}

TEST_F(StreamFile, SaveReplacesTheFileAndLeavesNoTemporary)
{
    const std::string path = Path("data.tbn");
    stream::SaveFileAtomic(path, "old contents", 12);
    ::chmod(path.c_str(), 0640);
    // The mode set just before, 0640, differs from the 0644 that the common umask 022 would give,
    // so finding it again afterwards shows that it was carried over to the new file.
    stream::MemoryStream m("new", 3);
    m.SaveToFile(path);
    auto bytes = stream::ReadWholeFile(path, 100);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    EXPECT_EQ(FileCount(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    stream::MemoryStream loaded;
    // The cap equals the file's size, which is still accepted. The position is 0 after loading, so
    // a reader can begin without a Seek.
    loaded.LoadFromFile(path, 3);
    EXPECT_EQ(loaded.Bytes(), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(loaded.Position(), 0);

    // A null pointer is allowed with a length of 0, and the save still replaces the old contents
    // with an empty file.
    stream::SaveFileAtomic(path, nullptr, 0);
    EXPECT_TRUE(stream::ReadWholeFile(path, 100).empty());
}

TEST_F(StreamFile, FailedSaveKeepsTheOldFile)
{
    const std::string path = Path("keep.tbn");
    stream::SaveFileAtomic(path, "precious", 8);
    // Root may write to the folder whatever its permission bits say, so this case proves nothing
    // for root and is left out.
    if (::geteuid() != 0) {
        // A folder without write access: no temporary can be made, the old file stays whole.
        ::chmod(dir_.c_str(), 0500);
        EXPECT_THROW(stream::SaveFileAtomic(path, "x", 1), stream::io_error);
        ::chmod(dir_.c_str(), 0700);
        auto bytes = stream::ReadWholeFile(path, 100);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "precious");
    }
    EXPECT_THROW(stream::SaveFileAtomic(Path("no/such/folder.tbn"), "x", 1), stream::io_error);
    EXPECT_THROW(stream::SaveFileAtomic(dir_.string(), "x", 1), stream::io_error);
    EXPECT_THROW(stream::SaveFileAtomic("", "x", 1), stream::io_error);
    // The refused saves must not leave a temporary file in the folder, so the old file remains its
    // one entry.
    EXPECT_EQ(FileCount(), 1u);
}

// A rename onto the link's own path would replace the link with a regular file and leave the real
// file stale, so the save has to rename over the file the link names.
TEST_F(StreamFile, SaveThroughALinkReplacesTheFileItNames)
{
    const std::string real = Path("real.ini");
    const std::string link = Path("link.ini");
    stream::SaveFileAtomic(real, "a", 1);
    fs::create_symlink(real, link);
    stream::SaveFileAtomic(link, "bc", 2);
    EXPECT_TRUE(fs::is_symlink(link));
    auto bytes = stream::ReadWholeFile(real, 100);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bc");
}

TEST_F(StreamFile, SaveGivesANewFileTheUmaskModeAndKeepsAnOldOnesMode)
{
    struct tcase {
        mode_t umask;
        mode_t old;  // 0: no old file
        mode_t expected;
    };
    // A new file gets 0666 without the umask's bits: 0666 with umask 022 is 0644. An old file's
    // mode is kept as it is, even where the umask would remove bits, as with 0666 under umask 077.
    const tcase cases[] = {
        {022, 0, 0644}, {077, 0, 0600}, {002, 0, 0664}, {022, 0604, 0604}, {077, 0666, 0666}, {022, 0751, 0751},
    };
    int n = 0;
    for (const tcase& c : cases) {
        // Each case has a path of its own; a file left by an earlier case would turn a new-file
        // case into a replacement.
        const std::string path = Path("mode" + std::to_string(n++) + ".tbn");
        if (c.old != 0) {
            stream::SaveFileAtomic(path, "old", 3);
            ASSERT_EQ(::chmod(path.c_str(), c.old), 0);
        }
        // The umask belongs to the whole process, so it is changed for the one save under test and
        // put back at once.
        const mode_t before = ::umask(c.umask);
        stream::SaveFileAtomic(path, "new", 3);
        ::umask(before);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected) << "umask " << std::oct << c.umask << " old " << c.old;
    }
}

TEST_F(StreamFile, AFileAPlainWriteMayNotChangeIsRefusedAndKept)
{
    // The bits of the owner's class decide for the owner, as for a plain write (the test's
    // process owns the files, also as root).
    struct tcase {
        mode_t mode;
        bool refused;
    };
    // Mode 0466 is refused although group and others may write, because the owner's class lacks
    // the write bit. Mode 0200 is accepted although the owner cannot read the file: replacing it
    // needs the write bit alone.
    for (const tcase& c : {tcase{0444, true}, tcase{0400, true}, tcase{0466, true}, tcase{0000, true},
                           tcase{0644, false}, tcase{0200, false}}) {
        const std::string path = Path("protected.tbn");
        fs::remove(path);
        stream::SaveFileAtomic(path, "precious", 8);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (c.refused) {
            try {
                stream::SaveFileAtomic(path, "x", 1);
                ADD_FAILURE() << "mode " << std::oct << c.mode << " was replaced";
            } catch (const stream::io_error& e) {
                // Looks for the system's own reason inside the message, so the wording around it
                // may change without breaking the test.
                EXPECT_NE(std::string(e.what()).find(stream::SystemText(EACCES)), std::string::npos) << e.what();
            }
            ::chmod(path.c_str(), 0600);
            // The file has just been given mode 0600, since with mode 0000 an owner other than
            // root could not open it for this check.
            auto bytes = stream::ReadWholeFile(path, 100);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "precious") << std::oct << c.mode;
        } else {
            EXPECT_NO_THROW(stream::SaveFileAtomic(path, "x", 1)) << std::oct << c.mode;
            struct stat st {};
            ASSERT_EQ(::stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
        EXPECT_EQ(FileCount(), 1u) << "a temporary file was left";
    }
}

TEST_F(StreamFile, AnAtomicFileThatIsNotCommittedLeavesTheOldFile)
{
    const std::string path = Path("lib.xlsx");
    stream::SaveFileAtomic(path, "old", 3);
    {
        stream::AtomicFile f(path);
        f.Write("half", 4);
        // The temporary file lies beside the target, so there are two entries until the end of the
        // block, where the destructor removes the one that was not committed.
        EXPECT_EQ(FileCount(), 2u);
    }
    auto bytes = stream::ReadWholeFile(path, 100);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
    EXPECT_EQ(FileCount(), 1u);

    // A library writing the temporary file by its name.
    stream::AtomicFile f(path);
    {
        // Opening by name with "wb" truncates and fills the file that already exists. It must be
        // closed before Commit, or text still in the stdio buffer would be missing from the file
        // that is renamed.
        std::FILE* out = std::fopen(f.TemporaryPath().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("from the library", out);
        std::fclose(out);
    }
    f.Commit();
    bytes = stream::ReadWholeFile(path, 100);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the library");
    EXPECT_EQ(FileCount(), 1u);
}

// Covers failures that permission bits do not predict: the save has to fail with the system's
// reason, ENOSPC or EROFS, and leave the old contents and no temporary file.
TEST(StreamFaults, FullAndReadOnlyFileSystemsKeepTheOldFile)
{
    for (bool full : {true, false}) {
        testsupport::tscratchmount fs;
        if (!fs.Mounted())
            GTEST_SKIP() << fs.Reason();
        fs.Put("data.tbn", "precious");
        if (full)
            fs.Fill();
        else
            ASSERT_TRUE(fs.MakeReadOnly());
        // Far larger than the eight bytes already there, so the new file needs space of its own
        // beside the old one.
        const std::string big(16 * 1024, 'n');
        try {
            stream::SaveFileAtomic(fs.Path("data.tbn"), big.data(), big.size());
            ADD_FAILURE() << "saved on a " << (full ? "full" : "read-only") << " file system";
        } catch (const stream::io_error& e) {
            EXPECT_NE(std::string(e.what()).find(stream::SystemText(full ? ENOSPC : EROFS)), std::string::npos) << e.what();
        }
        EXPECT_EQ(fs.Get("data.tbn"), "precious");
        EXPECT_EQ(fs.Names(), std::vector<std::string>{"data.tbn"});
    }
}

TEST_F(StreamFile, ReadersRefuseFilesAboveTheirCapBeforeReadingThem)
{
    const std::string path = Path("setup.sample");
    stream::SaveFileAtomic(path, std::string(1839, 's').data(), 1839);
    // The cap is inclusive: 1839 bytes pass a cap of 1839 and fail one of 1838.
    EXPECT_EQ(stream::ReadWholeFile(path, 1839).size(), 1839u);
    EXPECT_THROW(stream::ReadWholeFile(path, 1838), stream::io_error);
    stream::MemoryStream m;
    EXPECT_THROW(m.LoadFromFile(path, 1000), stream::io_error);
    try {
        stream::ReadWholeFile(path, 1000);
    } catch (const stream::io_error& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }

    // A terabyte (sparse) is refused from its size, not allocated; an endless device by the cap.
    const std::string huge = Path("huge.bin");
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // Setting the length of an empty file to 2^40 writes no data, so the test needs hardly any
    // disk space while the file reports a full terabyte.
    ASSERT_EQ(::ftruncate(fd, off_t(1) << 40), 0);
    ::close(fd);
    EXPECT_THROW(stream::ReadWholeFile(huge, 1 << 20), stream::io_error);
    // The device reports no useful size, so a check of the size beforehand cannot stop it; the
    // reader must also count what it receives. The null device ends at once and gives an empty
    // result, not an error.
    EXPECT_THROW(stream::ReadWholeFile("/dev/zero", 100000), stream::io_error);
    EXPECT_EQ(stream::ReadWholeFile("/dev/null", 10).size(), 0u);
}
