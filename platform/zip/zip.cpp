/*
 * Wraps libzip for reading entries in memory, listing, packing and unpacking. Entry names pass
 * through SplitParts, which IsSafeEntryName uses to judge them and NormalEntryName to give them
 * one spelling; the check has to come first, as normalising keeps a "..". Packing gathers name and
 * path pairs and leaves the writing to WriteArchive. Extract plans everything before it touches
 * the disk, then makes folders, unpacks into temporary files and renames them at the end, undoing
 * its steps when one before the renames fails.
 */
#include "platform/zip/zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <set>
#include <system_error>

#include "platform/stream/stream.h"

namespace zipper {

namespace fs = std::filesystem;

namespace {

// Cuts at either separator and drops empty and "." parts: "a//./b\c/" gives a, b, c. A ".." is
// kept, so that IsSafeEntryName can see it.
std::vector<std::string> SplitParts(const std::string& name)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator behind it to push it.
    if (!part.empty() && part != ".") parts.push_back(part);
    return parts;
}

// The Unix file mode lies in the upper 16 bits of the external attributes. Entries marked as made
// on another system, or whose attributes cannot be read, count as no link.
bool IsLinkEntry(zip_t* z, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    return ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Closes the entry on leaving the scope; a null handle from a failed open is allowed.
struct tfilecloser {
    zip_file_t* f;
    ~tfilecloser() { if (f) zip_fclose(f); }
};

}  // namespace

// ---------------------------------------------------------------- in memory

tzipreader::tzipreader(const uint8_t* data, size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller and libzip does not copy them, so they must outlive
    // the reader.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (source) {
        zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        // An opened archive owns its source; only after a failed open is it still ours to free.
        if (!zip_) zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!zip_) throw stream::read_error("The file is not a readable zip archive");
}

tzipreader::tzipreader(const std::string& archive)
{
    int error = 0;
    // The extra flag makes libzip compare the archive's records with each other and refuse one
    // that contradicts itself.
    zip_ = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip_) throw stream::read_error("The file " + archive + " is not a readable zip archive");
}

tzipreader::~tzipreader()
{
    // Closes without writing; the archive was opened for reading only.
    zip_discard(zip_);
}

// Entries for which libzip gives no name are skipped, so a place in this list is not always the
// entry's index in the archive.
std::vector<std::string> tzipreader::Names() const
{
    std::vector<std::string> names;
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(zip_, zip_uint64_t(i), ZIP_FL_ENC_GUESS)) names.emplace_back(name);
    return names;
}

// A missing entry gives nullopt, while a damaged or too large one throws, so callers can tell the
// two apart.
std::optional<std::string> tzipreader::Read(const std::string& name, size_t maxbytes) const
{
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw stream::read_error("The archive entry " + name + " is damaged");
    // Checked before the buffer is made, as the size is only what the archive claims.
    if (st.size > maxbytes) throw stream::read_error("The archive entry " + name + " is too large");
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!f) throw stream::read_error("The archive entry " + name + " cannot be read");
    std::string out(size_t(st.size), '\0');
    size_t got = 0;
    while (got < out.size()) {
        const zip_int64_t r = zip_fread(f, out.data() + got, out.size() - got);
        // An error and an early end both stop the loop; the size check below turns either into
        // "damaged".
        if (r <= 0) break;
        got += size_t(r);
    }
    // The checksum is only compared once the whole entry was read: ask for one byte more.
    char extra;
    // 0 is the one good answer: the end was reached and the checksum fits. A 1 means more data
    // than the declared size, and a short read skips the question and counts as -1. An empty entry
    // skips the loop and comes straight here.
    const zip_int64_t tail = got == out.size() ? zip_fread(f, &extra, 1) : -1;
    zip_fclose(f);
    if (got != out.size() || tail != 0) throw stream::read_error("The archive entry " + name + " is damaged");
    return out;
}

std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) throw zip_error("The archive cannot be made");
    // zip_close gives up one reference to the target; this second one keeps the buffer for reading
    // the result. Each way out from here on must free it once.
    zip_source_keep(target);
    zip_error_init(&error);
    zip_t* z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    // Releases what is held and throws, so it never returns. It sees z by reference: once z is
    // null after the close, there is nothing left to discard.
    auto fail = [&](const std::string& what) {
        if (z) zip_discard(z);
        zip_source_free(target);
        throw zip_error(what);
    };
    if (!z) fail("The archive cannot be made");
    for (const tzipentry& e : entries) {
        // The data is not copied and is read only in zip_close, so the entries must stay unchanged
        // until then.
        zip_source_t* s = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        if (!s) fail("The archive cannot be made");
        // Of two entries with one name the later replaces the earlier. The source passes to the
        // archive only on success, hence the free below.
        const zip_int64_t index = zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(s);
            fail("The archive entry " + e.name + " cannot be added");
        }
        zip_set_file_compression(z, zip_uint64_t(index), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(z) != 0) fail("The archive cannot be written");  // the archive is still open then
    z = nullptr;
    std::vector<uint8_t> bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        bytes.resize(size_t(st.size));
        const zip_int64_t r = zip_source_read(target, bytes.data(), bytes.size());
        zip_source_close(target);
        // A short read gives no half archive: the emptied buffer leads to the throw below.
        if (r != zip_int64_t(bytes.size())) bytes.clear();
    }
    zip_source_free(target);
    if (bytes.empty()) throw zip_error("The archive cannot be written");
    return bytes;
}

// ---------------------------------------------------------------- archive files

std::vector<tentry> List(const std::string& archive)
{
    tzipreader reader(archive);
    zip_t* z = reader.Handle();
    std::vector<tentry> out;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            throw stream::read_error("The archive " + archive + " is damaged");
        tentry e;
        e.name = st.name;
        // An unknown size is listed as 0.
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.folder = !e.name.empty() && e.name.back() == '/';
        e.link = IsLinkEntry(z, zip_uint64_t(i));
        out.push_back(std::move(e));
    }
    return out;
}

bool IsSafeEntryName(const std::string& name)
{
    // C calls end a name at a null character, so the part after it would escape the checks.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    if (name[0] == '/' || name[0] == '\\') return false;
    if (name.find(':') != std::string::npos) return false;  // "C:x", "C:\x" and stream names
    const std::vector<std::string> parts = SplitParts(name);
    // Names such as "." or "./" have no parts left and would mean the folder itself.
    if (parts.empty()) return false;
    // Compares whole parts, so "a..b" passes, while "a/../b" is refused although it stays inside.
    return std::none_of(parts.begin(), parts.end(), [](const std::string& p) { return p == ".."; });
}

// A closing separator is lost here ("docs/" becomes "docs"), so whether an entry is a folder must
// be read from the raw name.
std::string NormalEntryName(const std::string& name)
{
    std::string out;
    for (const std::string& p : SplitParts(name)) out += (out.empty() ? "" : "/") + p;
    return out;
}

namespace {

// Opening the file tests the rights. The check for a regular file comes first, because a folder
// may open as a stream too.
bool Readable(const fs::path& p)
{
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    return bool(in);
}

// Writes the archive to a temporary file beside its target and renames it over the target.
int WriteArchive(const std::string& archive, const std::vector<std::pair<std::string, fs::path>>& files)
{
    try {
        stream::AtomicFile out(archive);
        int count = 0;
        if (!files.empty()) {
            int error = 0;
            zip_t* z = zip_open(out.TemporaryPath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
            if (!z) throw zip_error("The archive " + archive + " cannot be made");
            for (const auto& [name, path] : files) {
                // The contents are read only in zip_close, so the files must stay in place until
                // then. A file that cannot be added is left out and not counted.
                zip_source_t* s = zip_source_file_create(path.c_str(), 0, -1, nullptr);
                if (!s) continue;
                if (zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
                    zip_source_free(s);
                    continue;
                }
                ++count;
            }
            if (zip_close(z) != 0) {
                // After a failed close the archive is still open and has to be discarded.
                zip_discard(z);
                throw zip_error("The archive " + archive + " cannot be written");
            }
        }
        // Also reached when files were given but none of them could be added.
        if (count == 0) {
            // libzip writes no file for an empty archive: the end record alone.
            static const unsigned char empty[22] = {'P', 'K', 5, 6};
            out.Write(empty, sizeof empty);
        }
        out.Commit();
        return count;
    } catch (const stream::io_error& e) {
        // Callers get failures of the file layer as the same zip_error as those of libzip.
        throw zip_error(e.what());
    }
}

}  // namespace

// Packs the named files below the root and returns how many went in. Unsafe, repeated and
// unreadable names are skipped silently, so a caller who needs them all has to compare the count.
int CreateFromRoot(const std::string& archive, const std::string& root, const std::vector<std::string>& names,
                   const std::map<std::string, std::string>& substitutes)
{
    std::vector<std::pair<std::string, fs::path>> files;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (!IsSafeEntryName(name)) continue;
        const std::string entry = NormalEntryName(name);
        // Substitutes are looked up by the normalised name, so a key must read "docs/a.tbn" and
        // not "docs\a.tbn". The entry keeps its name; only its contents come from the other path.
        const auto substitute = substitutes.find(entry);
        const fs::path path = substitute != substitutes.end() ? fs::path(substitute->second) : fs::path(root) / entry;
        // An unreadable name is marked as seen as well, which loses nothing: a repeat would lead
        // to the same path.
        if (!seen.insert(entry).second || !Readable(path)) continue;
        files.emplace_back(entry, path);
    }
    return WriteArchive(archive, files);
}

int CreateFromFolder(const std::string& archive, const std::string& folder)
{
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code ec;
    // The archive may lie in the folder it packs; an older copy of it must not go into the new
    // one.
    const fs::path self = fs::absolute(archive, ec);
    // A folder that cannot be opened yields no files, which makes an empty archive and a count of
    // 0.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec) || fs::absolute(e.path(), ec) == self || !Readable(e.path())) continue;
        files.emplace_back(e.path().filename().string(), e.path());
    }
    // A folder is listed in no fixed order; sorting gives the same entry order each time.
    std::sort(files.begin(), files.end());
    return WriteArchive(archive, files);
}

namespace {

// A missing file is not read-only. Both tests are needed: access finds files this user may not
// write, but it lets root write nearly everything, so the owner's write bit is looked at too.
bool IsReadOnlyFile(const fs::path& p)
{
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) return false;
    return access(p.c_str(), W_OK) != 0 || (st.st_mode & S_IWUSR) == 0;
}

// Copies the entry into a temporary file beside the target; the caller renames it. (Not an
// AtomicFile: an archive of many files would hold a descriptor open for each until the end.)
bool WriteEntry(zip_t* z, zip_uint64_t index, uint64_t size, const fs::path& target, std::string& temp,
                std::string& error)
{
    // The temporary file lies in the target's own folder, so the later rename stays on one file
    // system and replaces the target in one step. mkstemp fills in the X's, which is why it gets a
    // writable copy that ends in a null.
    temp = target.string() + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "The file " + target.string() + " cannot be written";
        return false;
    }
    temp = name.data();
    tfilecloser f{zip_fopen_index(z, index, 0)};
    bool ok = f.f != nullptr;
    uint64_t total = 0;
    char block[65536];
    while (ok) {
        const zip_int64_t r = zip_fread(f.f, block, sizeof block);
        // Reading goes on until 0, as only at the end does libzip compare the checksum and report
        // a mismatch as an error.
        if (r < 0) ok = false;
        if (r <= 0) break;
        total += uint64_t(r);
        // Checked before the block is written, so an entry that unpacks to more than it declared
        // cannot fill the disk.
        if (total > size) ok = false;  // more than the archive said: damaged
        for (zip_int64_t done = 0; ok && done < r;) {
            // write may take less than it was offered; the loop sends the rest.
            const ssize_t w = ::write(fd, block + done, size_t(r - done));
            if (w <= 0) ok = false;
            else done += w;
        }
    }
    if (ok && total != size) ok = false;
    // Puts the data on the disk before the rename gives it the real name; otherwise a crash could
    // leave an empty file there.
    if (ok && fsync(fd) != 0) ok = false;
    // mkstemp gives rights to the owner alone; the unpacked file gets the usual ones, whatever the
    // umask.
    fchmod(fd, 0644);
    if (::close(fd) != 0) ok = false;
    // A failed entry removes its own temporary file, so the caller only clears those of earlier
    // entries.
    if (!ok) {
        ::unlink(temp.c_str());
        error = "The archive entry for " + target.string() + " cannot be written";
    }
    return ok;
}

}  // namespace

// Unpacks all or refuses all, apart from read-only files, which are skipped and listed. Nothing is
// written before the checks on names, limits and clashes have passed. The outcome is given by the
// status, and the refused list holds the offending names where there are any.
textract Extract(const std::string& archive, const std::string& folder, const textractlimits& limits)
{
    textract result;
    std::unique_ptr<tzipreader> reader;
    try {
        reader = std::make_unique<tzipreader>(archive);
    } catch (const stream::read_error& e) {
        result.status = textract::NotAnArchive;
        result.error = e.what();
        return result;
    }
    zip_t* z = reader->Handle();

    struct tplanned {
        zip_uint64_t index;
        std::string name;  // normalised
        uint64_t size;
        bool folder;
    };
    std::vector<tplanned> planned;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    uint64_t total = 0;
    auto refuse = [&](textract::treason reason, const std::string& error) {
        result.status = textract::Refused;
        result.reason = reason;
        result.error = error;
        return result;
    };
    // The count is tested first, so that a huge number of entries costs no work for each of them.
    if (n < 0 || uint64_t(n) > limits.maxEntries) return refuse(textract::TooManyEntries, "The archive holds too many entries");
    // Checked on the raw name before it is split, so that a name of thousands of folders costs
    // no more than its length.
    auto tooDeep = [&](const std::string& raw) {
        if (raw.size() > limits.maxNameBytes) return true;
        // Counts separators plus one, so with a maxDepth of 2 both "a/b/f" and "a/b/" count 3 and
        // pass, while "a/b/c/" counts 4 and is refused. Doubled separators count as well.
        size_t depth = 1, part = 0;
        for (char c : raw) {
            if (c == '/' || c == '\\') {
                ++depth;
                part = 0;
            } else if (++part > limits.maxPartBytes) {
                return true;
            }
        }
        return depth > limits.maxDepth + 1;  // a folder entry ends in a separator
    };
    std::vector<std::string> deep;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Asks for the name as stored, without conversion, so the checks see the archive's own
        // bytes. The declared size is required, because the limits and WriteEntry rest on it.
        if (zip_stat_index(z, zip_uint64_t(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            result.status = textract::NotAnArchive;
            result.error = "The archive " + archive + " is damaged";
            return result;
        }
        const std::string raw = st.name;
        const bool isFolder = !raw.empty() && (raw.back() == '/' || raw.back() == '\\');
        if (!IsSafeEntryName(raw) || IsLinkEntry(z, zip_uint64_t(i))) {
            // The loop goes on after a bad name, so that the caller can show more than the first.
            result.refused.push_back(raw);
            continue;
        }
        if (tooDeep(raw)) {
            deep.push_back(raw);
            continue;
        }
        if (!isFolder) total += st.size;
        // The rest need not be looked at: the total stays above the limit, so the archive is
        // refused below in any case.
        if (total > limits.maxTotalBytes) break;
        planned.push_back({zip_uint64_t(i), NormalEntryName(raw), isFolder ? 0 : uint64_t(st.size), isFolder});
    }
    if (!result.refused.empty()) return refuse(textract::OutsideFolder, "The archive holds names that leave the folder");
    if (!deep.empty()) {
        result.refused = deep;
        return refuse(textract::NamesTooDeep, "The archive holds names too deep or too long");
    }
    std::error_code sizeError;
    const uint64_t archiveBytes = fs::file_size(archive, sizeError);
    // Dividing the total avoids the overflow that multiplying the archive's size could bring. With
    // a ratio of 100, an archive of 1000 bytes is refused from a total of 100100. A maxRatio of 0
    // switches this test off, and it is skipped when the file's size is unknown.
    if (total > limits.maxTotalBytes ||
        (!sizeError && limits.maxRatio > 0 && total / limits.maxRatio > archiveBytes))
        return refuse(textract::TooLarge, "The archive is too large");

    // Every folder the entries need, and no entry that is both a file and a folder.
    const fs::path base(folder);
    std::set<std::string> folders, files;
    for (const tplanned& p : planned) {
        const std::vector<std::string> parts = SplitParts(p.name);
        std::string prefix;
        // A file's last part is not a folder: "docs/deep/b.grf" adds docs and docs/deep, while the
        // folder entry "docs/deep" adds both of its parts. Adding 1 on the left avoids taking it
        // from an unsigned size.
        for (size_t k = 0; k + (p.folder ? 0 : 1) < parts.size(); ++k) {
            prefix += (prefix.empty() ? "" : "/") + parts[k];
            folders.insert(prefix);
        }
        if (!p.folder) files.insert(p.name);
    }
    // For "good.txt" and "good.txt/inner" the first name is in both sets, so it is refused.
    for (const std::string& f : files)
        if (folders.count(f)) result.refused.push_back(f);
    // A folder on the way that exists as a link or a file would lead the writing elsewhere.
    for (const std::string& f : folders) {
        struct stat st;
        const fs::path p = base / f;
        // lstat looks at the link itself, where stat would report the folder behind it. A name
        // that does not exist yet is fine.
        if (lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) result.refused.push_back(f);
    }
    for (const std::string& f : files) {
        struct stat st;
        const fs::path p = base / f;
        // An existing target must be a regular file; a folder or a link of that name refuses the
        // archive.
        if (lstat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) result.refused.push_back(f);
    }
    if (!result.refused.empty()) return refuse(textract::Clash, "The archive's names clash with what is in the folder");

    // The folders this extraction makes, parents first, so that a failure takes them away again.
    std::vector<fs::path> made;
    // A folder that was already there is not recorded, so dropFolders can never remove one of the
    // user's.
    auto makeFolder = [&](const fs::path& p) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) return true;
        if (!fs::create_directory(p, ec) || ec) return false;
        made.push_back(p);
        return true;
    };
    auto dropFolders = [&] {
        std::error_code ec;
        for (auto it = made.rbegin(); it != made.rend(); ++it) fs::remove(*it, ec);  // only when empty
    };
    std::vector<fs::path> up;
    // Gathers the missing folders from the target upwards, to be made in reverse. The walk ends at
    // the first existing folder, at the root, which is its own parent, or at the empty start of a
    // relative path.
    for (fs::path p = base; !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) break;
        up.push_back(p);
    }
    bool madeAll = true;
    for (auto it = up.rbegin(); madeAll && it != up.rend(); ++it) madeAll = makeFolder(*it);
    // The set is in name order: every folder comes after the folders it lies in.
    for (auto it = folders.begin(); madeAll && it != folders.end(); ++it) {
        madeAll = makeFolder(base / *it);
        if (!madeAll) result.error = "The folder " + (base / *it).string() + " cannot be made";
    }
    if (!madeAll) {
        if (result.error.empty()) result.error = "The folder " + base.string() + " cannot be made";
        dropFolders();
        result.status = textract::WriteFailed;
        return result;
    }
    // Every file is unpacked beside its target first; only when all of them are whole are they
    // renamed into place, so a damaged entry leaves the folder as it was.
    std::vector<std::pair<std::string, std::string>> temps;  // temporary file, entry name
    // The files have to go first, since dropFolders removes only empty folders.
    auto dropTemps = [&] {
        for (const auto& t : temps) ::unlink(t.first.c_str());
        dropFolders();
    };
    for (const tplanned& p : planned) {
        if (p.folder) continue;
        const fs::path target = base / p.name;
        // A rename needs rights on the folder alone and would replace a read-only file, so it has
        // to be tested for here.
        if (IsReadOnlyFile(target)) {
            result.readOnly.push_back(p.name);
            continue;
        }
        std::string temp;
        // WriteEntry has already filled in the error text.
        if (!WriteEntry(z, p.index, p.size, target, temp, result.error)) {
            dropTemps();
            result.status = textract::WriteFailed;
            return result;
        }
        temps.emplace_back(temp, p.name);
    }
    for (size_t k = 0; k < temps.size(); ++k) {
        if (::rename(temps[k].first.c_str(), (base / temps[k].second).c_str()) != 0) {
            // Starts at k, as the earlier temporary files now carry their real names.
            for (size_t j = k; j < temps.size(); ++j) ::unlink(temps[j].first.c_str());
            // The files renamed so far stay; folders left empty go.
            dropFolders();
            result.status = textract::WriteFailed;
            result.error = "The file " + (base / temps[k].second).string() + " cannot be written";
            return result;
        }
        result.written.push_back(temps[k].second);
    }
    return result;
}

}  // namespace zipper
