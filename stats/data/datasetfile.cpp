#include "stats/data/datasetfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/codec/codec.h"
#include "common/download/download.h"
#include "stats/data/grouping.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"

namespace stats {

namespace {

// The offsets of the text and memo variables, in list order: their texts follow every record.
std::vector<int> TextOffsets(const tvarlist& variables) {
    std::vector<int> offsets;
    for (const tvariabele& v : variables)
        if (IsTextKind(v.kind)) offsets.push_back(v.offset);
    return offsets;
}

// The cases read through a window of bytes of their own, so that a million records and texts
// cost a copy each rather than calls through the stream for every value. The window reads ahead
// and hands the stream back at its first unread byte; where it cannot hold what the file claims
// (a damaged or short file), the stream's own readers take over and say what is wrong.
class tcasewindow {
public:
    // At most `most` bytes are wanted: the window reads no further ahead than that.
    tcasewindow(stream::Stream& s, int64_t most)
        : s_(s),
          capacity_(size_t(std::clamp<int64_t>(std::min(s.Remaining(), most), 0, WindowBytes))),
          bytes_(NewWindow(capacity_)),
          start_(s.Position()) {}

    // n bytes in a row at Data(), or false when the stream ends first.
    bool Have(size_t n) { return end_ - at_ >= n || Fill(n); }
    const uint8_t* Data() const { return bytes_.get() + at_; }
    size_t Held() const { return end_ - at_; }
    void Skip(size_t n) { at_ += n; }

    // The stream at the window's read position, for its own readers; Resume() after them.
    stream::Stream& Stream() {
        s_.Seek(start_ + int64_t(at_));
        return s_;
    }
    void Resume() {
        start_ = s_.Position();
        at_ = end_ = 0;
    }
    void Finish() { s_.Seek(start_ + int64_t(at_)); }

private:
    // More than the buffered file's own buffer, so that a refill goes straight from the file.
    static constexpr int64_t WindowBytes = int64_t(2) << 20;

    bool Fill(size_t n) {
        std::memmove(bytes_.get(), bytes_.get() + at_, end_ - at_);
        start_ += int64_t(at_);
        end_ -= at_;
        at_ = 0;
        while (end_ < capacity_) {
            size_t got = s_.Read(bytes_.get() + end_, capacity_ - end_);
            if (got == 0) break;
            end_ += got;
        }
        return end_ >= n;
    }

    stream::Stream& s_;
    size_t capacity_;
    // A full window is one huge page where the system offers them, so that it costs one fault
    // rather than hundreds; a small one comes from the heap as it is.
    struct tfree {
        size_t bytes;
        void operator()(uint8_t* p) const {
            if (bytes == size_t(WindowBytes))
                common::UnmapBlock(p, bytes);
            else
                std::free(p);
        }
    };
    static std::unique_ptr<uint8_t[], tfree> NewWindow(size_t bytes) {
        void* p = bytes == size_t(WindowBytes) ? common::MapBlock(bytes, true) : std::malloc(std::max<size_t>(bytes, 1));
        if (!p) throw std::bad_alloc();
        return std::unique_ptr<uint8_t[], tfree>(static_cast<uint8_t*>(p), tfree{bytes});
    }

    std::unique_ptr<uint8_t[], tfree> bytes_;  // not zeroed: only bytes read are looked at
    int64_t start_;    // stream position of bytes_[0]
    size_t at_ = 0;    // read position in bytes_
    size_t end_ = 0;   // bytes_ holds [0, end_)
};

// Cases made at a time while reading: their records and texts fit the cache.
constexpr int CaseBatch = 2048;

// A record's bytes copied in place: most records are tens of bytes, for which a call of the
// library's copy costs more than the copy. From 16 bytes on the last piece overlaps the one
// before, so that nothing outside either record is read or written.
inline void CopyRecord(uint8_t* to, const uint8_t* from, size_t n) {
    if (n < 16 || n > 256) {
        std::memcpy(to, from, n);
        return;
    }
    uint8_t piece[16];
    for (size_t at = 0; at + 16 < n; at += 16) {
        std::memcpy(piece, from + at, 16);
        std::memcpy(to + at, piece, 16);
    }
    std::memcpy(piece, from + n - 16, 16);
    std::memcpy(to + n - 16, piece, 16);
}

void ReadCases(stream::Stream& s, tsetup& ds) {
    const int size = ds.variables->recordsize;
    const std::vector<int> texts = TextOffsets(*ds.variables);
    int32_t count = stream::ReadInt32(s);
    if (count < 0) count = 0;
    s.Require(int64_t(count) * (size + 4 * int64_t(texts.size())));
    tppnlist& cases = *ds.cases;
    tnewtexts newtexts(size, texts);
    tstorageahead ahead(cases, size, count, int64_t(count) * int64_t(texts.size()));
    tcasewindow window(s, int64_t(count) * (size + int64_t(texts.size()) * int64_t(common::ZeroTerminatedMaxBytes)));
    // Every record byte comes from the stream, so the cases are made unzeroed; they belong to the
    // new data set only, so a read that stops halfway drops them with it. They are made a batch
    // at a time and filled at once, while their fresh memory is still in the cache.
    for (int from = 0; from < count; from += CaseBatch) {
        const int n = std::min(CaseBatch, count - from);
        cases.AddMany(size, n, false);
        for (int i = from; i < from + n; ++i) {
            tpersoon& c = *cases.Items()[size_t(i)];
            if (window.Have(size_t(size))) {
                CopyRecord(c.record(), window.Data(), size_t(size));
                window.Skip(size_t(size));
            } else {
                window.Stream().ReadBuffer(c.record(), size_t(size));
                window.Resume();
            }
            // The stored handle bytes mean nothing here: each text value gets the handle of the
            // text that follows the record, or none.
            for (size_t which = 0; which < texts.size(); ++which) {
                window.Have(common::ZeroTerminatedMaxBytes);  // a whole text record, or what the stream has left
                std::optional<std::string_view> chars;  // the text ends at its first zero
                if (size_t used = common::ParseZeroTerminated(window.Data(), window.Held(), chars); used > 0) {
                    if (chars)
                        newtexts.Set(c, which, *chars);
                    else
                        std::memset(c.record() + texts[which] - 1, 0, 4);
                    window.Skip(used);
                } else {
                    std::memset(c.record() + texts[which] - 1, 0, 4);  // nothing half-read stays in it
                    std::optional<std::string> t = common::ReadZeroTerminated(window.Stream());
                    window.Resume();
                    if (t) newtexts.Set(c, which, *t);
                }
            }
        }
    }
    window.Finish();
}

// Cases are laid out a run at a time in bytes of their own, so that a million of them cost a
// write to the stream per run rather than several per case. A run is larger than the saved
// file's buffer, so that it goes from here to the file without a second copy.
constexpr size_t CaseRunBytes = size_t(512) << 10;

void WriteCases(stream::Stream& s, const tsetup& ds) {
    const int size = ds.variables->recordsize;
    const std::vector<int> texts = TextOffsets(*ds.variables);
    stream::WriteInt32(s, ds.cases->Count());
    const size_t casemost = size_t(size) + texts.size() * common::ZeroTerminatedMaxBytes;
    const size_t runbytes = std::max(CaseRunBytes, casemost);
    std::unique_ptr<uint8_t[]> run(new uint8_t[runbytes]);  // unzeroed: only bytes laid out are written
    size_t held = 0;
    for (const tpersoon& c : *ds.cases) {
        if (c.recordsize() != size) throw std::logic_error("a case does not follow its data set's layout");
        if (runbytes - held < casemost) {
            s.WriteBuffer(run.get(), held);
            held = 0;
        }
        uint8_t* record = run.get() + held;
        std::memcpy(record, c.record(), size_t(size));
        // The text handles mean nothing outside this data set: the texts follow the record.
        for (int offset : texts) std::memset(record + offset - 1, 0, 4);
        held += size_t(size);
        for (int offset : texts) held += common::PutZeroTerminated(c.Text(offset), run.get() + held);
    }
    s.WriteBuffer(run.get(), held);
}

// A file saved through a temporary file and a rename, written in order a piece at a time: a data
// set of a million cases is saved without a copy of the whole file in memory. Nothing replaces
// the file until Commit.
class tsavedfile : public stream::Stream {
public:
    explicit tsavedfile(const std::string& path) : file_(path), buffer_(new uint8_t[BufferBytes]) {}

    size_t Read(void*, size_t) override { return 0; }  // always at its end
    void Write(const void* buf, size_t n) override {
        if (n > BufferBytes - held_) {
            Flush();
            if (n >= BufferBytes) {  // a large piece goes straight to the file
                file_.Write(buf, n);
                written_ += int64_t(n);
                return;
            }
        }
        std::memcpy(buffer_.get() + held_, buf, n);
        held_ += n;
    }
    int64_t Position() const override { return written_ + int64_t(held_); }
    void Seek(int64_t pos) override {
        if (pos != Position()) throw std::logic_error("a file being saved is written in order");
    }
    int64_t Size() const override { return Position(); }

    // The bytes written go to the disk and replace the file.
    void Commit() {
        Flush();
        file_.Commit();
    }

private:
    static constexpr size_t BufferBytes = size_t(64) << 10;
    void Flush() {
        file_.Write(buffer_.get(), held_);
        written_ += int64_t(held_);
        held_ = 0;
    }

    stream::AtomicFile file_;
    std::unique_ptr<uint8_t[]> buffer_;  // unzeroed: only bytes written are looked at
    size_t held_ = 0;
    int64_t written_ = 0;  // bytes handed to the file
};

// A file read through a buffer of its own: a data set of a million cases is read piece by piece
// without a second copy of the whole file in memory.
class tbufferedfile : public stream::Stream {
public:
    explicit tbufferedfile(const std::string& path) : file_(path, stream::FileStream::Mode::Read) {}

    size_t Read(void* buf, size_t n) override {
        auto* out = static_cast<uint8_t*>(buf);
        size_t done = 0;
        while (done < n) {
            if (at_ == held_) {
                if (n - done >= BufferBytes) {  // a large piece goes straight to its place
                    size_t got = file_.Read(out + done, n - done);
                    start_ = file_.Position();
                    held_ = at_ = 0;  // the buffer is behind the read position now
                    done += got;
                    if (got == 0) break;
                    continue;
                }
                if (!Fill()) break;
            }
            size_t take = std::min(n - done, held_ - at_);
            std::memcpy(out + done, buffer_.get() + at_, take);
            at_ += take;
            done += take;
        }
        return done;
    }
    void Write(const void*, size_t) override { throw stream::io_error("The file is open for reading only."); }
    int64_t Position() const override { return start_ + int64_t(at_); }
    void Seek(int64_t pos) override {
        pos = std::clamp<int64_t>(pos, 0, Size());
        if (pos >= start_ && pos <= start_ + int64_t(held_)) {
            at_ = size_t(pos - start_);
            return;
        }
        file_.Seek(pos);
        start_ = pos;
        held_ = 0;
        at_ = 0;
    }
    int64_t Size() const override { return file_.Size(); }

private:
    static constexpr size_t BufferBytes = size_t(1) << 20;
    static constexpr size_t FirstFillBytes = size_t(64) << 10;
    bool Fill() {
        start_ += int64_t(held_);
        held_ = at_ = 0;
        // The first fill holds the file's head, the variables: the cases that follow are read in
        // large pieces past the buffer, so it need not touch a megabyte of fresh pages.
        size_t want = BufferBytes;
        if (!buffer_) {
            buffer_.reset(new uint8_t[BufferBytes]);  // unzeroed: only the bytes read are looked at
            want = FirstFillBytes;
        }
        held_ = file_.Read(buffer_.get(), want);
        return held_ > 0;
    }

    stream::FileStream file_;
    std::unique_ptr<uint8_t[]> buffer_;
    size_t held_ = 0;     // the buffer holds bytes [0, held_)
    size_t at_ = 0;       // read position in the buffer
    int64_t start_ = 0;   // file position of the buffer's first byte
};

std::string FullPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? path : full.lexically_normal().string();
}

// Model text of a file-system path or address, for titles and messages.
std::string ShownName(const std::string& utf8) { return codec::FromUtf8(utf8); }

}  // namespace

std::unique_ptr<tsetup> LoadDataSetStream(stream::Stream& s) {
    auto ds = NewDataSet();
    const int64_t start = s.Position();
    int version = stream::ReadInt16(s);
    if (version > 0) {
        // A record size: the old layout has no version word.
        version = OldLayoutVersion;
        s.Seek(start);
    }
    ds->variables = tvarlist::CreateFromStream(s, version);
    ReadCases(s, *ds);
    common::ReadShortStringList(s, ds->comments);
    ds->view3d = version <= DataSetVersion ? stream::ReadBool(s) : true;
    stream::ReadByte(s);  // whether it was split: a data set read is never split
    ds->grouped = false;
    ds->storedword = stream::ReadUInt16(s);
    if (stream::ReadByte(s) != 0) tindeling::CreateFromStream(s, version);  // read past and dropped
    for (tvariabele& v : *ds->variables) v.summaryvalid = false;
    ResetBlankCase(*ds);
    ds->changed = false;
    ds->valueholder = tgegrecord{};
    return ds;
}

std::unique_ptr<tsetup> LoadDataSetFile(const std::string& path) {
    if (path.empty()) return NewDataSet();
    tbufferedfile f(path);
    auto ds = LoadDataSetStream(f);
    ds->name = ShownName(common::FileNameFromPath(path));
    ds->path = FullPath(path);
    return ds;
}

std::unique_ptr<tsetup> LoadDataSetUrl(const std::string& address) {
    stream::MemoryStream m;
    if (!common::DownloadToStream(address, m)) throw stream::io_error(common::CannotBeReadMessage(address));
    auto ds = LoadDataSetStream(m);
    ds->name = ShownName(common::FileNameFromPath(address));
    ds->path = address;
    ds->previous = nullptr;
    return ds;
}

void WriteDataSetStream(tsetup& ds, stream::Stream& s) {
    stream::WriteInt16(s, int16_t(DataSetVersion));
    ds.variables->WriteToStream(s);
    WriteCases(s, ds);
    common::WriteShortStringList(ds.comments, s);
    stream::WriteBool(s, ds.view3d);
    stream::WriteBool(s, ds.grouped);
    stream::WriteUInt16(s, ds.storedword);
    stream::WriteBool(s, ds.firstgrouping != nullptr);
    if (ds.firstgrouping) ds.firstgrouping->WriteToStream(s);
}

std::unique_ptr<tsetup> CopyDataSet(tsetup& dataset) {
    stream::MemoryStream m;
    WriteDataSetStream(dataset, m);
    m.Seek(0);
    return LoadDataSetStream(m);
}

void WriteDataSetStreamOld(tsetup& ds, stream::Stream& s) {
    ds.variables->WriteToStreamOld(s);
    WriteCases(s, ds);
    common::WriteShortStringList(ds.comments, s);
    stream::WriteBool(s, ds.grouped);
    stream::WriteUInt16(s, ds.storedword);
    stream::WriteByte(s, 0);  // the old layout never carries the grouping
}

void SaveDataSetAs(tsetup& ds, const std::string& path) {
    tsavedfile f(path);
    WriteDataSetStream(ds, f);
    f.Commit();
    ds.name = ShownName(common::FileNameFromPath(path));
    ds.changed = false;
    common::ShowMessageBox("The file  " + ShownName(path) + " is saved on disk", "", common::mtInformation, common::mbOK);
}

void SaveDataSetFile(tsetup& ds, const std::string& path) {
    tsavedfile f(path);
    WriteDataSetStreamOld(ds, f);
    f.Commit();
    ds.changed = false;
    common::ShowMessageBox("The file " + ShownName(path) + " is saved on disk", "", common::mtInformation, common::mbOK);
}


std::unique_ptr<tsetup> OpenDataSet(const std::string& pathOrAddress) {
    std::string address = pathOrAddress;
    try {
        if (common::IsWebAddress(address)) return LoadDataSetUrl(address);
        return LoadDataSetFile(pathOrAddress);
    } catch (const stream::read_error&) {
    } catch (const stream::io_error&) {
    } catch (const range_error&) {
    }
    common::ShowMessageBox(common::CannotBeReadMessage(pathOrAddress), "", common::mtError, common::mbOK);
    return nullptr;
}

}  // namespace stats
