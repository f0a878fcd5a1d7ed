// Any bytes as a book update: the archive is extracted into a folder inside a scratch folder.
// Nothing may appear outside that folder, every file reported written lies below it, and a
// refused or unreadable archive writes nothing at all.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/zip/zip.h"

namespace {

namespace fs = std::filesystem;

void Check(bool ok)
{
    if (!ok) std::abort();
}

bool Below(const fs::path& p, const fs::path& folder)
{
    const std::string a = fs::weakly_canonical(p).string(), b = fs::weakly_canonical(folder).string() + "/";
    return a.compare(0, b.size(), b) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path scratch = fs::temp_directory_path() / ("fuzz_update_zip_" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(scratch, ec);
    const fs::path target = scratch / "book";
    fs::create_directories(target);
    const fs::path archive = scratch / "update.zip";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    zipper::textractlimits limits;
    limits.maxTotalBytes = uint64_t(64) << 20;
    const zipper::textract r = zipper::Extract(archive.string(), target.string(), limits);

    for (const auto& e : fs::directory_iterator(scratch))
        Check(e.path() == target || e.path() == archive);
    for (const std::string& name : r.written) Check(Below(target / name, target));
    for (const auto& e : fs::recursive_directory_iterator(target)) {
        Check(!e.is_symlink());
        Check(Below(e.path(), target));
        if (r.status != zipper::textract::Done) Check(e.is_directory());  // nothing half-written
    }
    if (r.status == zipper::textract::Refused || r.status == zipper::textract::NotAnArchive) Check(fs::is_empty(target));
    fs::remove_all(scratch, ec);
    return 0;
}
