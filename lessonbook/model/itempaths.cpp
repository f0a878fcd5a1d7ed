#include "lessonbook/model/itempaths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "common/records/streamrecords.h"

namespace lessonbook {

namespace {

namespace fs = std::filesystem;

bool HasDrive(const std::string& p) {
    return p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The entry of the folder whose name equals the name without regard to case; empty when none.
// The folder is read once into the listings, in the order the system gives its entries. A large
// folder (a system's program folder) is read often, so its names are kept in one string as they
// stand; an ASCII name, nearly every one, is compared letter by letter in capitals.
fs::path FindWithoutCase(const fs::path& folder, const std::string& name, tfolderlistings& listings) {
    const std::string wanted = rtl::AnsiUpperCase(name);
    const std::string where = folder.empty() ? std::string(".") : folder.string();
    auto [at, added] = listings.folders.try_emplace(where);
    if (added) {
        if (DIR* dir = ::opendir(where.c_str())) {
            while (const dirent* e = ::readdir(dir)) {
                const std::string_view onDisk(e->d_name);
                if (onDisk == "." || onDisk == "..") continue;
                at->second.append(onDisk).push_back('\0');
            }
            ::closedir(dir);
        }
    }
    const auto sameInCapitals = [&](std::string_view onDisk) {
        if (!IsAscii(onDisk)) {
            std::string upper = codec::FromUtf8(onDisk);
            for (char& c : upper) c = char(rtl::AnsiUpperChar(static_cast<unsigned char>(c)));
            return upper == wanted;
        }
        if (onDisk.size() != wanted.size()) return false;
        for (size_t i = 0; i < onDisk.size(); ++i)
            if (rtl::AnsiUpperChar(static_cast<unsigned char>(onDisk[i])) != static_cast<unsigned char>(wanted[i]))
                return false;
        return true;
    };
    const std::string& names = at->second;
    for (size_t from = 0; from < names.size();) {
        const size_t end = names.find('\0', from);
        const std::string_view onDisk(names.data() + from, end - from);
        if (sameInCapitals(onDisk)) return fs::path(std::string(onDisk));
        from = end + 1;
    }
    return {};
}

// Where the exact name is missing, each missing part is looked for without regard to case.
fs::path MatchCase(const fs::path& full, tfolderlistings& listings) {
    if (Exists(full)) return full;
    fs::path done = full.root_path();
    fs::path rest = full.relative_path();
    auto part = rest.begin();
    for (; part != rest.end(); ++part) {
        const fs::path exact = done / *part;
        if (Exists(exact)) {
            done = exact;
            continue;
        }
        const fs::path found = FindWithoutCase(done, codec::FromUtf8(part->string()), listings);
        if (found.empty()) break;
        done /= found;
    }
    for (; part != rest.end(); ++part) done /= *part;
    return done;
}

std::vector<std::string> SplitFolders(const std::string& path, std::string& fileName) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    fileName = cur;
    return parts;
}

std::string DrivePart(const std::string& p) {
    if (HasDrive(p)) return p.substr(0, 2);
    // A network share: "\\server\share".
    if (p.size() > 2 && (p[0] == '\\' || p[0] == '/') && p[1] == p[0]) {
        size_t server = p.find_first_of("\\/", 2);
        if (server == std::string::npos) return p;
        size_t share = p.find_first_of("\\/", server + 1);
        return p.substr(0, share);
    }
    return {};
}

// The nineteen documents an item can name (its programs are not touched).
std::vector<const std::string*> ItemDocuments(const tstarter& i) {
    return {&i.statDataFile,      &i.graphDataFile,    &i.extraProgramFile, &i.associatedFile,
            &i.statSettingsFile,  &i.graphSettingsFile, &i.mediaFile,       &i.bookFile,
            &i.statAssignment1,   &i.statAssignment2,  &i.mindMapAssignment, &i.mapAssignment,
            &i.lessonAssignment,  &i.mapFile,          &i.lessonFile,       &i.graphAssignment1,
            &i.graphAssignment2,  &i.graphLessonFile,  &i.statLessonFile};
}

bool SkipForReadOnly(const std::string& name) {
    return name.empty() || rtl::AnsiUpperCase(name).rfind("WWW.", 0) == 0 || name.find("//") != std::string::npos ||
           name.find("\\\\") != std::string::npos;
}

// Empty when the file is marked (or missing); else the file and why its permissions could not
// be changed (a read-only share, a file of another owner).
std::string MarkReadOnly(const std::string& name, bool readOnly, const std::string& folder) {
    const std::string full = codec::ToUtf8(ExpandBookPath(name, folder));
    struct stat st {};
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    mode_t mode = st.st_mode & 07777;
    if (readOnly)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (mode != (st.st_mode & 07777) && ::chmod(full.c_str(), mode) != 0) return full + ": " + stream::SystemText(errno);
    return {};
}

}  // namespace

bool IsItemWebAddress(const std::string& path) { return common::StartsWithHttp(path); }

std::string ExpandBookPath(const std::string& path, const std::string& folder, tfolderlistings& listings) {
    if (path.empty()) return {};
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (HasDrive(p)) return p;  // another machine's drive: nothing here to expand it against
    fs::path full;
    if (p[0] == '/') {
        full = fs::path(codec::ToUtf8(p));
    } else {
        std::string base = folder;
        std::replace(base.begin(), base.end(), '\\', '/');
        full = fs::path(codec::ToUtf8(base.empty() ? std::string(".") : base)) / codec::ToUtf8(p);
        std::error_code ec;
        full = fs::absolute(full, ec);
    }
    full = full.lexically_normal();
    return codec::FromUtf8(MatchCase(full, listings).string());
}

std::string ExpandBookPath(const std::string& path, const std::string& folder) {
    tfolderlistings listings;
    return ExpandBookPath(path, folder, listings);
}

std::string ResolveItemPath(const std::string& path, const std::string& prefix, const std::string& folder) {
    if (path.empty()) return {};
    std::string r = IsItemWebAddress(path) ? path : prefix + path;
    if (IsItemWebAddress(r)) {
        std::replace(r.begin(), r.end(), '\\', '/');
        return r;
    }
    return ExpandBookPath(r, folder);
}

std::string ExpandItemFileName(const tstarter& item, const std::string& folder) {
    return ExpandBookPath(item.extraProgramFile, folder);
}

bool ItemFileExists(const std::string& path, const std::string& prefix, const std::string& folder) {
    const std::string r = ResolveItemPath(path, prefix, folder);
    if (r.empty() || IsItemWebAddress(r)) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(codec::ToUtf8(r)), ec);
}

std::vector<std::string> SetItemFilesReadOnly(const tstarter& item, bool readOnly, const std::string& folder) {
    std::vector<std::string> unchanged;
    ForEachItem(item, [&](const tstarter& i) {
        for (const std::string* name : ItemDocuments(i)) {
            if (SkipForReadOnly(*name)) continue;
            std::string error = MarkReadOnly(*name, readOnly, folder);
            if (!error.empty()) unchanged.push_back(std::move(error));
        }
    });
    return unchanged;
}

std::vector<std::string> SetFilesReadOnly(const tstartplanning& book, bool readOnly) {
    if (!book.root) return {};
    return SetItemFilesReadOnly(*book.root, readOnly, book.folder);
}

std::string MakeRelativePath(const std::string& baseFile, const std::string& target) {
    if (IsItemWebAddress(target)) return target;
    const std::string baseDrive = DrivePart(baseFile);
    const std::string targetDrive = DrivePart(target);
    if (rtl::AnsiUpperCase(baseDrive) != rtl::AnsiUpperCase(targetDrive)) return target;
    std::string baseName, targetName;
    const auto base = SplitFolders(baseFile.substr(baseDrive.size()), baseName);
    const auto dest = SplitFolders(target.substr(targetDrive.size()), targetName);
    size_t same = 0;
    while (same < base.size() && same < dest.size() &&
           rtl::AnsiUpperCase(base[same]) == rtl::AnsiUpperCase(dest[same]))
        ++same;
    std::string r;
    for (size_t i = same; i < base.size(); ++i) r += "..\\";
    for (size_t i = same; i < dest.size(); ++i) r += dest[i] + "\\";
    return r + targetName;
}

double LocalDateTime(int64_t unixSeconds) {
    std::tm local{};
    const time_t t = time_t(unixSeconds);
    localtime_r(&t, &local);
    return rtl::EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           rtl::EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), 0);
}

tbestand tbestand::Create(const std::string& fileName, const std::string& baseFile) {
    const std::string full = codec::ToUtf8(fileName);
    struct stat st {};
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw stream::io_error("The file " + full + " does not exist");
    tbestand b;
    std::string name;
    const std::string relative = MakeRelativePath(baseFile, fileName);
    SplitFolders(fileName, name);
    b.name = name;
    b.folder = relative.substr(0, relative.size() - std::min(relative.size(), name.size()));
    b.date = LocalDateTime(st.st_mtime);
    b.size = int32_t(std::min<int64_t>(st.st_size, std::numeric_limits<int32_t>::max()));
    return b;
}

}  // namespace lessonbook
