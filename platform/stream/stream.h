// Memory and file streams with the little-endian layouts the documents use. Every read is
// bounds-checked: a short or damaged stream throws read_error, and nothing else escapes a reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stream {

// The one error of every reader: the bytes ran out, or a stored length or count was impossible.
struct read_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A file could not be opened, written or renamed.
struct io_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The system's reason for an error number ("Permission denied"), in English as the messages it
// ends, whatever the desktop's language: a Turkish or Greek reason would lose its letters in a
// message of the programs.
std::string SystemText(int err);

class Stream {
public:
    virtual ~Stream() = default;
    // Reads up to n bytes, returns the count read (0 at the end).
    virtual size_t Read(void* buf, size_t n) = 0;
    // Writes n bytes (throws io_error when they cannot be written).
    virtual void Write(const void* buf, size_t n) = 0;
    virtual int64_t Position() const = 0;
    virtual void Seek(int64_t pos) = 0;  // absolute; clamped to 0..Size()
    virtual int64_t Size() const = 0;
    int64_t Remaining() const { return Size() - Position(); }

    // Exactly n bytes or read_error.
    void ReadBuffer(void* buf, size_t n);
    void WriteBuffer(const void* buf, size_t n) { Write(buf, n); }
    // Throws read_error unless n more bytes are there (check a stored length before allocating).
    void Require(int64_t n) const;
    void Skip(int64_t n);  // read_error past the end
};

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
    MemoryStream(const void* p, size_t n);
    size_t Read(void* buf, size_t n) override;
    void Write(const void* buf, size_t n) override;
    int64_t Position() const override { return pos_; }
    void Seek(int64_t pos) override;
    int64_t Size() const override { return int64_t(data_.size()); }
    void Clear() { data_.clear(); pos_ = 0; }
    void SetSize(int64_t n);
    const std::vector<uint8_t>& Bytes() const { return data_; }
    std::vector<uint8_t>& Bytes() { return data_; }
    const uint8_t* Data() const { return data_.data(); }
    void LoadFromFile(const std::string& path, size_t maxbytes);  // as ReadWholeFile
    void SaveToFile(const std::string& path) const;  // atomic, see SaveFileAtomic

private:
    std::vector<uint8_t> data_;
    int64_t pos_ = 0;
};

class FileStream : public Stream {
public:
    enum class Mode { Read, Create, ReadWrite };
    // Throws io_error when the file cannot be opened. UTF-8 path.
    FileStream(const std::string& path, Mode mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    size_t Read(void* buf, size_t n) override;
    void Write(const void* buf, size_t n) override;
    int64_t Position() const override;
    void Seek(int64_t pos) override;
    int64_t Size() const override;
    void Flush();

private:
    std::FILE* f_ = nullptr;
    int64_t size_ = 0;  // kept up to date on writes
    Mode mode_;
    // stdio needs a seek between a read and a following write (and back).
    enum class LastOp { None, Read, Write } last_ = LastOp::None;
    void Switch(LastOp op);
};

// Was a document's version word written by a later version of the program, which reads versions
// up to newest? The versions of the suite's documents grow one step at a time, so a word more
// than a few steps past newest is no version: the first bytes of a text or of a document of
// another kind. Such a file is refused as a damaged one is, never as a newer one.
inline constexpr int32_t LaterVersionReach = 5;
inline bool IsLaterVersion(int32_t version, int32_t newest) {
    return version > newest && int64_t(version) - newest <= LaterVersionReach;
}
// Throws read_error for a version word past newest that no later version wrote.
inline void RequireVersionWord(int32_t version, int32_t newest) {
    if (version > newest && !IsLaterVersion(version, newest))
        throw read_error("no version a document of this kind holds");
}

// ---- little-endian values (every Read* throws read_error on short input)
uint8_t ReadByte(Stream& s);
bool ReadBool(Stream& s);  // one byte, non-zero is true
int16_t ReadInt16(Stream& s);
uint16_t ReadUInt16(Stream& s);
int32_t ReadInt32(Stream& s);
uint32_t ReadUInt32(Stream& s);
int64_t ReadInt64(Stream& s);
double ReadDouble(Stream& s);
float ReadSingle(Stream& s);
rtl::extended ReadExtended(Stream& s);  // 10-byte IEEE 754 extended image
uint64_t ReadSet64(Stream& s);         // 8 bytes, bit k of the set is bit k of the value
void WriteByte(Stream& s, uint8_t v);
void WriteBool(Stream& s, bool v);
void WriteInt16(Stream& s, int16_t v);
void WriteUInt16(Stream& s, uint16_t v);
void WriteInt32(Stream& s, int32_t v);
void WriteUInt32(Stream& s, uint32_t v);
void WriteInt64(Stream& s, int64_t v);
void WriteDouble(Stream& s, double v);
void WriteSingle(Stream& s, float v);
void WriteExtended(Stream& s, rtl::extended v);
void WriteSet64(Stream& s, uint64_t v);

// The 10-byte image of an 80-bit real, built explicitly (sign, 15-bit exponent, 64-bit mantissa
// with the explicit integer bit), never by copying a long double's memory.
void ExtendedToBytes(rtl::extended v, uint8_t out[10]);
rtl::extended BytesToExtended(const uint8_t in[10]);

// ---- saving
// A new file written under a temporary name beside its target and renamed over the target by
// Commit, so that the old file stays whole until the new one is complete and on the disk. The
// target is checked first: a folder, or a file that a plain write may not change (its permission
// bits, checked by hand because access() lets root change anything), is refused with the
// platform's text before anything is written. A writer that needs a path of its own (a library
// that makes the file itself) writes to TemporaryPath(). Every error is an io_error.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();  // removes the temporary file unless it was committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    const std::string& TemporaryPath() const { return temp_; }
    void Write(const void* data, size_t n);
    // Flushes the new file to the disk, gives it the old file's permissions (a new file keeps
    // those the umask gave it), renames it over the target and flushes the folder.
    void Commit();

private:
    std::string path_;    // as given, for the messages
    std::string target_;  // the file a link names
    std::string temp_;
    int fd_ = -1;
    bool existed_ = false;
    unsigned mode_ = 0;
    bool committed_ = false;
};

// Writes the bytes through an AtomicFile. Throws io_error.
void SaveFileAtomic(const std::string& path, const void* data, size_t n);
// Reads a whole file of at most maxbytes (each reader states the largest file it accepts); a
// larger one is refused before it is read. Throws io_error when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t maxbytes);

}  // namespace stream
