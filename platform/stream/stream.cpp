#include "platform/stream/stream.h"

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace stream {

namespace {

[[noreturn]] void ShortInput() { throw read_error("The data end too early: the file is damaged or incomplete."); }

}  // namespace

std::string SystemText(int err)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return english ? strerror_l(err, english) : std::strerror(err);
}

// ---------------------------------------------------------------- Stream

void Stream::ReadBuffer(void* buf, size_t n)
{
    auto* p = static_cast<uint8_t*>(buf);
    while (n > 0) {
        size_t got = Read(p, n);
        if (got == 0)
            ShortInput();
        p += got;
        n -= got;
    }
}

void Stream::Require(int64_t n) const
{
    if (n < 0 || n > Remaining())
        throw read_error("The data hold an impossible length: the file is damaged.");
}

void Stream::Skip(int64_t n)
{
    if (n < 0 || n > Remaining())
        ShortInput();
    Seek(Position() + n);
}

// ---------------------------------------------------------------- MemoryStream

MemoryStream::MemoryStream(const void* p, size_t n)
    : data_(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n)
{
}

size_t MemoryStream::Read(void* buf, size_t n)
{
    if (pos_ >= Size())
        return 0;
    n = std::min(n, data_.size() - size_t(pos_));
    if (n > 0)
        std::memcpy(buf, data_.data() + pos_, n);
    pos_ += int64_t(n);
    return n;
}

void MemoryStream::Write(const void* buf, size_t n)
{
    if (n == 0)
        return;
    size_t end = size_t(pos_) + n;
    if (end > data_.size())
        data_.resize(end);
    std::memcpy(data_.data() + pos_, buf, n);
    pos_ = int64_t(end);
}

void MemoryStream::Seek(int64_t pos) { pos_ = std::clamp<int64_t>(pos, 0, Size()); }

void MemoryStream::SetSize(int64_t n)
{
    data_.resize(size_t(std::max<int64_t>(n, 0)));
    pos_ = std::min(pos_, Size());
}

void MemoryStream::LoadFromFile(const std::string& path, size_t maxbytes)
{
    data_ = ReadWholeFile(path, maxbytes);
    pos_ = 0;
}

void MemoryStream::SaveToFile(const std::string& path) const { SaveFileAtomic(path, data_.data(), data_.size()); }

// ---------------------------------------------------------------- FileStream

FileStream::FileStream(const std::string& path, Mode mode) : mode_(mode)
{
    const char* how = mode == Mode::Read ? "rb" : mode == Mode::Create ? "wb+" : "rb+";
    f_ = std::fopen(path.c_str(), how);
    if (!f_)
        throw io_error("Cannot open the file " + path + ": " + SystemText(errno));
    struct stat st {};
    if (fstat(fileno(f_), &st) != 0 || S_ISDIR(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        std::fclose(f_);
        f_ = nullptr;
        throw io_error("Cannot open the file " + path + ": " + SystemText(err));
    }
    size_ = int64_t(st.st_size);
}

FileStream::~FileStream()
{
    if (f_)
        std::fclose(f_);
}

void FileStream::Switch(LastOp op)
{
    // stdio requires a positioning call between reading and writing on one stream.
    if (last_ != LastOp::None && last_ != op)
        fseeko(f_, 0, SEEK_CUR);
    last_ = op;
}

size_t FileStream::Read(void* buf, size_t n)
{
    if (n == 0)
        return 0;
    Switch(LastOp::Read);
    size_t got = std::fread(buf, 1, n, f_);
    if (got < n && std::ferror(f_))
        throw read_error(std::string("The file cannot be read: ") + SystemText(errno));
    return got;
}

void FileStream::Write(const void* buf, size_t n)
{
    if (n == 0)
        return;
    if (mode_ == Mode::Read)
        throw io_error("The file is open for reading only.");
    Switch(LastOp::Write);
    if (std::fwrite(buf, 1, n, f_) != n)
        throw io_error(std::string("The file cannot be written: ") + SystemText(errno));
    size_ = std::max(size_, int64_t(ftello(f_)));
}

int64_t FileStream::Position() const { return int64_t(ftello(f_)); }

void FileStream::Seek(int64_t pos)
{
    pos = std::clamp<int64_t>(pos, 0, size_);
    if (fseeko(f_, off_t(pos), SEEK_SET) != 0)
        throw io_error(std::string("Cannot move in the file: ") + SystemText(errno));
    last_ = LastOp::None;
}

int64_t FileStream::Size() const { return size_; }

void FileStream::Flush()
{
    if (std::fflush(f_) != 0)
        throw io_error(std::string("The file cannot be written: ") + SystemText(errno));
}

// ---------------------------------------------------------------- little-endian values

namespace {

template <typename U>
U ReadLE(Stream& s)
{
    uint8_t b[sizeof(U)];
    s.ReadBuffer(b, sizeof b);
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        v |= U(b[i]) << (8 * i);
    return v;
}

template <typename U>
void WriteLE(Stream& s, U v)
{
    uint8_t b[sizeof(U)];
    for (size_t i = 0; i < sizeof(U); ++i)
        b[i] = uint8_t(v >> (8 * i));
    s.WriteBuffer(b, sizeof b);
}

}  // namespace

uint8_t ReadByte(Stream& s) { return ReadLE<uint8_t>(s); }
bool ReadBool(Stream& s) { return ReadByte(s) != 0; }
int16_t ReadInt16(Stream& s) { return int16_t(ReadLE<uint16_t>(s)); }
uint16_t ReadUInt16(Stream& s) { return ReadLE<uint16_t>(s); }
int32_t ReadInt32(Stream& s) { return int32_t(ReadLE<uint32_t>(s)); }
uint32_t ReadUInt32(Stream& s) { return ReadLE<uint32_t>(s); }
int64_t ReadInt64(Stream& s) { return int64_t(ReadLE<uint64_t>(s)); }
double ReadDouble(Stream& s) { return std::bit_cast<double>(ReadLE<uint64_t>(s)); }
float ReadSingle(Stream& s) { return std::bit_cast<float>(ReadLE<uint32_t>(s)); }
uint64_t ReadSet64(Stream& s) { return ReadLE<uint64_t>(s); }

rtl::extended ReadExtended(Stream& s)
{
    uint8_t b[10];
    s.ReadBuffer(b, sizeof b);
    return BytesToExtended(b);
}

void WriteByte(Stream& s, uint8_t v) { WriteLE(s, v); }
void WriteBool(Stream& s, bool v) { WriteByte(s, v ? 1 : 0); }
void WriteInt16(Stream& s, int16_t v) { WriteLE(s, uint16_t(v)); }
void WriteUInt16(Stream& s, uint16_t v) { WriteLE(s, v); }
void WriteInt32(Stream& s, int32_t v) { WriteLE(s, uint32_t(v)); }
void WriteUInt32(Stream& s, uint32_t v) { WriteLE(s, v); }
void WriteInt64(Stream& s, int64_t v) { WriteLE(s, uint64_t(v)); }
void WriteDouble(Stream& s, double v) { WriteLE(s, std::bit_cast<uint64_t>(v)); }
void WriteSingle(Stream& s, float v) { WriteLE(s, std::bit_cast<uint32_t>(v)); }
void WriteSet64(Stream& s, uint64_t v) { WriteLE(s, v); }

void WriteExtended(Stream& s, rtl::extended v)
{
    uint8_t b[10];
    ExtendedToBytes(v, b);
    s.WriteBuffer(b, sizeof b);
}

// ---------------------------------------------------------------- 10-byte reals
// Layout: bytes 0-7 the 64-bit mantissa with its explicit integer bit (bit 63), bytes 8-9 the
// 15-bit exponent (bias 16383) and the sign in the top bit. Exponent 0 holds zero and the
// denormals (value = mantissa * 2^-16445); exponent 0x7FFF the infinities and not-a-numbers.

namespace {

constexpr int kBias = 16383;
constexpr int kDenormalShift = kBias - 1 + 63;  // 16445
constexpr uint64_t kIntegerBit = uint64_t(1) << 63;

}  // namespace

void ExtendedToBytes(rtl::extended v, uint8_t out[10])
{
    const bool negative = std::signbit(v);
    uint64_t mantissa = 0;
    int exponent = 0;
    if (std::isnan(v)) {
        exponent = 0x7FFF;
        mantissa = kIntegerBit | (kIntegerBit >> 1);  // the quiet not-a-number
    } else if (std::isinf(v)) {
        exponent = 0x7FFF;
        mantissa = kIntegerBit;
    } else if (v != 0) {
        rtl::extended a = std::fabs(v);
        int e = 0;
        rtl::extended m = std::frexp(a, &e);  // a = m * 2^e, 0.5 <= m < 1
        int biased = e - 1 + kBias;
        if (biased >= 1) {
            exponent = biased;
            // m * 2^64 is a whole number below 2^64: exact, the mantissa has 64 bits.
            mantissa = uint64_t(std::ldexp(m, 64));
        } else {
            exponent = 0;
            mantissa = uint64_t(std::ldexp(a, kDenormalShift));
        }
    }
    for (int i = 0; i < 8; ++i)
        out[i] = uint8_t(mantissa >> (8 * i));
    uint16_t top = uint16_t(exponent) | (negative ? 0x8000 : 0);
    out[8] = uint8_t(top);
    out[9] = uint8_t(top >> 8);
}

rtl::extended BytesToExtended(const uint8_t in[10])
{
    uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= uint64_t(in[i]) << (8 * i);
    const uint16_t top = uint16_t(in[8] | (in[9] << 8));
    const bool negative = (top & 0x8000) != 0;
    const int exponent = top & 0x7FFF;
    rtl::extended v;
    if (exponent == 0x7FFF) {
        // An all-zero fraction is an infinity (with or without the integer bit); anything else
        // is not a number.
        if ((mantissa & ~kIntegerBit) == 0)
            v = std::numeric_limits<rtl::extended>::infinity();
        else
            v = std::numeric_limits<rtl::extended>::quiet_NaN();
    } else if (exponent == 0) {
        v = std::ldexp(rtl::extended(mantissa), -kDenormalShift);
    } else {
        // A cleared integer bit ("unnormal") is taken at its face value.
        v = std::ldexp(rtl::extended(mantissa), exponent - kBias - 63);
    }
    return negative ? -v : v;
}

// ---------------------------------------------------------------- files

namespace {

// A name beside the target that no other save of this process or another one uses.
std::string TemporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

void WriteAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw io_error("The file cannot be written: " + SystemText(errno));
        }
        p += w;
        n -= size_t(w);
    }
}

bool InGroup(gid_t gid)
{
    if (gid == ::getegid())
        return true;
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    return std::find(groups, groups + std::max(n, 0), gid) != groups + std::max(n, 0);
}

// The error a plain write to the existing file would meet, 0 when it may be written. The
// permission bits that apply to this process (owner, group or others) decide, also for root.
int WriteRefusal(const std::string& target, const struct stat& st)
{
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return errno;
    const mode_t bit = st.st_uid == ::geteuid() ? S_IWUSR : InGroup(st.st_gid) ? S_IWGRP : S_IWOTH;
    return (st.st_mode & bit) != 0 ? 0 : EACCES;
}

// Makes a rename in the folder durable: without it a crash can lose the new name.
void SyncFolderOf(const std::string& target)
{
    const std::string parent = std::filesystem::path(target).parent_path().string();
    // Built, not assigned from a literal: that trips GCC 12's false -Wrestrict at -O3.
    const std::string folder = parent.empty() ? std::string(".") : parent;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // the file is in place; a folder we cannot open cannot be flushed either
    const int result = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (result != 0 && err != EINVAL && err != EROFS)  // file systems without folder flushes
        throw io_error("The file cannot be written: " + SystemText(err));
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) : path_(path), target_(path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        throw io_error("No file name was given.");
    // Through a symbolic link the file it points at is replaced, not the link.
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec)
            target_ = resolved.string();
    }
    struct stat old {};
    existed_ = ::stat(target_.c_str(), &old) == 0;
    if (existed_) {
        if (S_ISDIR(old.st_mode))
            throw io_error("Cannot write the file " + path + ": " + SystemText(EISDIR));
        if (const int err = WriteRefusal(target_, old))
            throw io_error("Cannot write the file " + path + ": " + SystemText(err));
        mode_ = old.st_mode & 07777;
    }
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = TemporaryName(target_);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        throw io_error("Cannot write the file " + path + ": " + SystemText(errno));
}

AtomicFile::~AtomicFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlink(temp_.c_str());
}

void AtomicFile::Write(const void* data, size_t n)
{
    if (fd_ < 0)
        throw io_error("The file cannot be written: " + SystemText(EBADF));
    WriteAll(fd_, static_cast<const uint8_t*>(data), n);
}

void AtomicFile::Commit()
{
    if (committed_)
        return;
    // Closed and opened again: a writer with a path of its own may have replaced the contents.
    if (fd_ >= 0) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            throw io_error("The file cannot be written: " + SystemText(errno));
    }
    const int fd = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw io_error("The file cannot be written: " + SystemText(errno));
    if (existed_)
        (void)::fchmod(fd, mode_t(mode_));  // keep the old file's permissions where the file system has them
    const int synced = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (synced != 0)
        throw io_error("The file cannot be written: " + SystemText(err));
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        throw io_error("Cannot write the file " + path_ + ": " + SystemText(errno));
    committed_ = true;
    SyncFolderOf(target_);
}

void SaveFileAtomic(const std::string& path, const void* data, size_t n)
{
    AtomicFile file(path);
    file.Write(data, n);
    file.Commit();
}

std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t maxbytes)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw io_error("Cannot open the file " + path + ": " + SystemText(errno));
    const auto tooLarge = [&] {
        return io_error("The file " + path + " is too large: at most " + std::to_string(maxbytes) +
                        " bytes are read.");
    };
    // Sized from the file once, so a large file is read in one piece without regrowing; a file
    // that grows meanwhile, or one that reports no size (a pipe), is still read to its end, but
    // never past the cap.
    struct stat st {};
    size_t expected = 0;
    if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        if (uint64_t(st.st_size) > maxbytes) {
            std::fclose(f);
            throw tooLarge();
        }
        expected = size_t(st.st_size);
    }
    std::vector<uint8_t> bytes(expected);
    size_t have = expected == 0 ? 0 : std::fread(bytes.data(), 1, expected, f);
    bool failed = std::ferror(f) != 0;
    bool over = false;
    if (!failed && have == expected) {
        uint8_t buf[65536];
        for (;;) {
            size_t got = std::fread(buf, 1, sizeof buf, f);
            if (got > maxbytes - have) {
                over = true;
                break;
            }
            bytes.insert(bytes.end(), buf, buf + got);
            have += got;
            if (got < sizeof buf)
                break;
        }
        failed = std::ferror(f) != 0;
    }
    bytes.resize(have);
    const int err = errno;
    std::fclose(f);
    if (failed)
        throw io_error("Cannot read the file " + path + ": " + SystemText(err));
    if (over)
        throw tooLarge();
    return bytes;
}

}  // namespace stream
