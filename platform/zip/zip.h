// Zip archives: read and write them in memory, list and read archive files, create an archive
// from files below a root folder (relative names) or from the files of one folder (no paths),
// and extract an archive into a folder.
//
// Extraction looks at every entry before it writes any: a name with a ".." part, an absolute or
// drive name, a link entry, or a folder on the way that is a link, refuses the whole archive.
// Each file is written to a temporary file beside its target and renamed over it when complete;
// a read-only file already there is never replaced (it is listed instead).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace zipper {

// An archive that cannot be made or written. Reading damaged archives throws
// stream::read_error.
struct zip_error : std::runtime_error {
    explicit zip_error(const std::string& message) : std::runtime_error(message) {}
};

// ---------------------------------------------------------------- in memory

struct tzipentry {
    std::string name;
    std::string data;
    bool stored = false;  // written without compression (the "mimetype" of OpenDocument files)
};

// An open archive of bytes the caller keeps alive. Throws stream::read_error when the bytes are
// not a readable zip archive.
class tzipreader {
public:
    tzipreader(const uint8_t* data, size_t size);
    // An archive file (UTF-8 path).
    explicit tzipreader(const std::string& archive);
    ~tzipreader();
    tzipreader(const tzipreader&) = delete;
    tzipreader& operator=(const tzipreader&) = delete;

    std::vector<std::string> Names() const;
    // The entry's bytes; none when the archive has no such entry. Throws stream::read_error
    // when the entry is damaged or larger than maxbytes.
    std::optional<std::string> Read(const std::string& name, size_t maxbytes) const;

    ::zip* Handle() const { return zip_; }

private:
    ::zip* zip_ = nullptr;
};

// The entries in order as a new archive; throws zip_error when it cannot be made.
std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries);

// ---------------------------------------------------------------- archive files

struct tentry {
    std::string name;   // as stored (folders end in "/")
    uint64_t size = 0;  // unpacked
    bool folder = false;
    bool link = false;  // a symbolic link entry
};

// The entries of an archive file in order; throws stream::read_error when it is no readable
// zip archive.
std::vector<tentry> List(const std::string& archive);

// True when the name may be written below a folder: not empty, no "..", not absolute, no drive
// or other ":" form, no NUL. Both "/" and "\" count as separators.
bool IsSafeEntryName(const std::string& name);
// The name with "\" turned into "/" and empty and "." parts dropped.
std::string NormalEntryName(const std::string& name);

// Writes the files named relative to root (either separator) into a new archive under those
// names, replacing the archive only when it is complete. Names that leave the root, duplicates
// and files that cannot be read are left out. Returns the number of files zipped; throws
// zip_error when the archive cannot be written (an old archive then stays). An entry named in
// substitutes (by its normal name) takes its bytes from the file given there instead.
int CreateFromRoot(const std::string& archive, const std::string& root, const std::vector<std::string>& names,
                   const std::map<std::string, std::string>& substitutes = {});
// Every regular file of one folder (not below it), under its plain name, in name order.
int CreateFromFolder(const std::string& archive, const std::string& folder);

struct textract {
    enum tstatus { Done, NotAnArchive, Refused, WriteFailed };
    // Why an archive was refused: names that would leave the folder or clash with what is
    // there, or one of the limits.
    enum treason { NoReason, OutsideFolder, Clash, TooManyEntries, TooLarge, NamesTooDeep };
    tstatus status = Done;
    treason reason = NoReason;
    std::vector<std::string> refused;   // the entries that made the archive refused
    std::vector<std::string> readOnly;  // read-only files left as they were
    std::vector<std::string> written;   // the files written, relative names
    std::string error;                  // why it failed (English)
    bool ok() const { return status == Done; }
};

// What an archive may ask of the disk; each is checked on the archive's own directory before
// anything is made, so that a small archive cannot cost much time, memory or room.
struct textractlimits {
    uint64_t maxTotalBytes = uint64_t(1) << 30;  // unpacked, all entries together
    uint64_t maxRatio = 200;                     // unpacked bytes per byte of the archive file
    uint64_t maxEntries = 100000;
    size_t maxNameBytes = 1024;  // an entry's whole name
    size_t maxPartBytes = 255;   // one folder or file name in it, as the file system allows
    size_t maxDepth = 32;        // folders on the way to one entry
};

// Extracts every entry into the folder (made when missing; folders of entries recreated). An
// archive refused or failing leaves no file or folder of its own behind.
textract Extract(const std::string& archive, const std::string& folder, const textractlimits& limits = {});

}  // namespace zipper
