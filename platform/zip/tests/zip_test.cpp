/*
 * Checks the zip module on real files in a temporary folder: names, packing, unpacking and above
 * all the refusals. Archives come from WriteZip or from the local Archive helper, which talks to
 * libzip directly because it needs fixed times and link entries. The refusal tests look at the
 * disk as well as at the returned status, since a refused archive must leave nothing behind.
 */
#include "platform/zip/zip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/fuzzseeds.h"

namespace {

namespace fs = std::filesystem;

// The folder's name holds the process number, so test programs running side by side do not share
// it. Within one process each object has the same path, and the first one destroyed removes it, so
// a test makes just one.
struct tfolder {
    fs::path path = fs::temp_directory_path() / ("zip_test_" + std::to_string(getpid()));
    tfolder() { fs::create_directories(path); }
    ~tfolder()
    {
        std::error_code ec;
        // The owner's rights are given back first, because a folder without them could not be
        // emptied. Errors go into ec, as a destructor must not throw.
        for (auto& e : fs::recursive_directory_iterator(path, ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

// Makes the folders on the way, so a test can name a deep file at once.
void Put(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A missing file reads as an empty text, so comparing with a text that is not empty also proves
// that the file exists.
std::string Get(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Unlike Put this makes no folders: the parent has to exist.
void PutBytes(const fs::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An archive of the entries, with a fixed time so that the bytes are the same every run; the
// entry named link becomes a symbolic link whose target is its data.
std::vector<uint8_t> Archive(const std::vector<zipper::tzipentry>& entries, const std::string& link = "")
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive gives up libzip's reference to the target. The extra one taken here
    // keeps the buffer alive for reading the bytes back, and zip_source_free below releases it.
    zip_source_keep(target);
    zip_t* z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto& e : entries) {
        // The last 0 of the buffer source leaves the data with the entry, and libzip reads it only
        // in zip_close, so the entries must live until then.
        const zip_int64_t i = zip_file_add(z, e.name.c_str(), zip_source_buffer(z, e.data.data(), e.data.size(), 0), 0);
        zip_file_set_mtime(z, zip_uint64_t(i), 315532800, 0);
        if (e.name == link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    zip_close(z);
    zip_stat_t st;
    zip_source_stat(target, &st);
    std::vector<uint8_t> bytes(st.size);
    zip_source_open(target);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

std::vector<uint8_t> ArchiveWithLink() { return Archive({{"ok.txt", "fine"}, {"link", "/etc"}}, "link"); }

TEST(Zip, NamesThatLeaveTheFolder)
{
    // A part ".." is refused wherever it stands, even in "a\..\x", which would end up inside the
    // folder again. Backslashes count as separators on every platform, and a colon is refused at
    // any place.
    for (const char* bad : {"", "../x", "a/../../x", "..\\x", "a\\..\\x", "/etc/passwd", "\\x", "C:x", "c:\\x", "a:b", "/"})
        EXPECT_FALSE(zipper::IsSafeEntryName(bad)) << bad;
    // Only a part that is exactly ".." is refused, so "a..b" and "..." are plain names.
    for (const char* good : {"a", "a/b.txt", "sub\\b.txt", "./a", "a..b", "...", "x/"})
        EXPECT_TRUE(zipper::IsSafeEntryName(good)) << good;
    EXPECT_EQ(zipper::NormalEntryName("sub\\\\b\\./c"), "sub/b/c");
}

TEST(Zip, CreateRelativeAndFlatThenExtract)
{
    tfolder f;
    Put(f.path / "book" / "les.lpd", "book");
    Put(f.path / "book" / "docs" / "a.tbn", "data a");
    Put(f.path / "book" / "docs" / "deep" / "b.grf", "graph b");
    Put(f.path / "outside.txt", "no");
    const std::string archive = (f.path / "les.zip").string();
    // Three of the six names go in. The one with ".." is refused, missing.txt cannot be read, and
    // the last is the same entry as docs\a.tbn once its separator is normalised.
    const int n = zipper::CreateFromRoot(archive, (f.path / "book").string(),
                                         {"les.lpd", "docs\\a.tbn", "docs/deep/b.grf", "..\\outside.txt", "missing.txt", "docs/a.tbn"});
    EXPECT_EQ(n, 3);
    std::vector<std::string> names;
    for (const auto& e : zipper::List(archive)) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"les.lpd", "docs/a.tbn", "docs/deep/b.grf"}));

    const zipper::textract r = zipper::Extract(archive, (f.path / "copy").string());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(Get(f.path / "copy" / "docs" / "deep" / "b.grf"), "graph b");
    EXPECT_EQ(r.written.size(), 3u);

    const std::string flat = (f.path / "flat.zip").string();
    // The folder deep is not entered, so only a.tbn is packed, under its bare name.
    EXPECT_EQ(zipper::CreateFromFolder(flat, (f.path / "book" / "docs").string()), 1);
    EXPECT_EQ(zipper::List(flat).at(0).name, "a.tbn");
    // An empty list still makes a readable archive.
    EXPECT_EQ(zipper::CreateFromRoot((f.path / "none.zip").string(), f.path.string(), {}), 0);
    EXPECT_TRUE(zipper::List((f.path / "none.zip").string()).empty());
}

TEST(Zip, RefusedArchivesWriteNothing)
{
    tfolder f;
    const fs::path target = f.path / "target";
    fs::create_directories(target);
    // The good entry comes first in each case: an extraction that wrote as it went would leave
    // good.txt behind before it met the bad one.
    const std::vector<std::vector<zipper::tzipentry>> cases = {
        {{"good.txt", "x"}, {"../evil.txt", "y"}},
        {{"good.txt", "x"}, {"/tmp/evil_abs.txt", "y"}},
        {{"good.txt", "x"}, {"C:\\evil.txt", "y"}},
        {{"good.txt", "x"}, {"good.txt/inner", "y"}},  // a file and a folder of one name
    };
    int k = 0;
    for (const auto& entries : cases) {
        const fs::path archive = f.path / ("bad" + std::to_string(k++) + ".zip");
        // One target serves all cases, so a file left by one of them would fail the later ones
        // too.
        PutBytes(archive, zipper::WriteZip(entries));
        const zipper::textract r = zipper::Extract(archive.string(), target.string());
        EXPECT_EQ(r.status, zipper::textract::Refused) << entries[1].name;
        EXPECT_TRUE(fs::is_empty(target)) << entries[1].name;
    }
    PutBytes(f.path / "link.zip", ArchiveWithLink());
    auto listed = zipper::List((f.path / "link.zip").string());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(listed[1].link);
    // One link refuses the whole archive, ok.txt included.
    EXPECT_EQ(zipper::Extract((f.path / "link.zip").string(), target.string()).status, zipper::textract::Refused);
    EXPECT_TRUE(fs::is_empty(target));

    // A folder of the target that is a link leading out: refused too.
    fs::create_directories(f.path / "elsewhere");
    // To most calls this link looks like a plain folder, so sub/x.txt would land in elsewhere if
    // the extraction followed it.
    fs::create_directory_symlink(f.path / "elsewhere", target / "sub");
    PutBytes(f.path / "through.zip", zipper::WriteZip({{"sub/x.txt", "x"}}));
    EXPECT_EQ(zipper::Extract((f.path / "through.zip").string(), target.string()).status, zipper::textract::Refused);
    EXPECT_TRUE(fs::is_empty(f.path / "elsewhere"));

    // Not an archive at all, and an archive cut short.
    Put(f.path / "text.zip", "not a zip");
    EXPECT_EQ(zipper::Extract((f.path / "text.zip").string(), target.string()).status, zipper::textract::NotAnArchive);
    std::vector<uint8_t> good = zipper::WriteZip({{"a.txt", std::string(5000, 'a')}});
    // A zip keeps its directory of entries at the end, so half the bytes leave it without one. The
    // check asks only that the extraction is not Done, whatever the failure is called.
    good.resize(good.size() / 2);
    PutBytes(f.path / "cut.zip", good);
    EXPECT_NE(zipper::Extract((f.path / "cut.zip").string(), target.string()).status, zipper::textract::Done);
    EXPECT_FALSE(fs::exists(target / "a.txt"));
}

// A name of that many folders, "d/d/.../".
std::string Nested(int depth)
{
    std::string name;
    for (int i = 0; i < depth; ++i) name += "d/";
    return name;
}

TEST(Zip, LimitsRefuseBeforeAnythingIsMade)
{
    tfolder f;
    const std::string deep = Nested(40);
    std::string tooLong;
    // Gives 900 bytes and 300 folders; a name that is too long and one that is too deep share one
    // reason.
    for (int i = 0; i < 300; ++i) tooLong += "ab/";
    struct tcase {
        const char* what;
        std::vector<zipper::tzipentry> entries;
        zipper::textract::treason reason;
        // The defaults hold unless a case tightens one: two files of 600 bytes make 1200, over a
        // limit of 1000 that neither passes alone.
        zipper::textractlimits limits = {};
    } cases[] = {
        // Names of many folders would cost time and memory with the square of their depth.
        {"deep names", {{"ok.txt", "x"}, {deep + "f.txt", "x"}, {deep + "g/", ""}}, zipper::textract::NamesTooDeep},
        {"a long name", {{tooLong + "f.txt", "x"}}, zipper::textract::NamesTooDeep},
        {"a long part", {{std::string(256, 'p') + "/f.txt", "x"}}, zipper::textract::NamesTooDeep},
        // A megabyte of zeros packs into about a kilobyte.
        {"a bomb", {{"zeros.bin", std::string(1 << 20, '\0')}}, zipper::textract::TooLarge},
        {"the total", {{"a.txt", std::string(600, 'a')}, {"b.txt", std::string(600, 'b')}}, zipper::textract::TooLarge,
         {.maxTotalBytes = 1000}},
        {"the entries", {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}, zipper::textract::TooManyEntries, {.maxEntries = 3}},
    };
    int k = 0;
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path archive = f.path / ("limit" + std::to_string(k++) + ".zip");
        PutBytes(archive, zipper::WriteZip(c.entries));
        // The parent is missing too, so the check below also catches a parent folder made too
        // early.
        const fs::path target = f.path / "new" / "book";
        const zipper::textract r = zipper::Extract(archive.string(), target.string(), c.limits);
        EXPECT_EQ(r.status, zipper::textract::Refused);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_FALSE(fs::exists(f.path / "new"));  // not even the target folder
    }
    // Within the limits the same shapes unpack.
    const std::string fine = Nested(31);
    // The equal letters pack very small, which must not be taken for a bomb at this size.
    PutBytes(f.path / "fine.zip", zipper::WriteZip({{fine + "f.txt", "x"}, {"text.txt", std::string(50000, 't')}}));
    EXPECT_TRUE(zipper::Extract((f.path / "fine.zip").string(), (f.path / "fine").string()).ok());
    EXPECT_EQ(Get(f.path / "fine" / (fine + "f.txt")), "x");
}

TEST(Zip, ReadOnlyFilesStayAndAreListed)
{
    tfolder f;
    const fs::path target = f.path / "t";
    Put(target / "locked.txt", "old");
    Put(target / "open.txt", "old");
    // Takes the owner's write bit away, which is what marks the file as read-only even when the
    // tests run as root.
    fs::permissions(target / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
    PutBytes(f.path / "u.zip", zipper::WriteZip({{"locked.txt", "new"}, {"open.txt", "new"}}));
    const zipper::textract r = zipper::Extract((f.path / "u.zip").string(), target.string());
    // A skipped read-only file is no failure: the extraction stays ok and names the file in its
    // own list.
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.readOnly, std::vector<std::string>{"locked.txt"});
    EXPECT_EQ(Get(target / "locked.txt"), "old");
    EXPECT_EQ(Get(target / "open.txt"), "new");
    // No temporary files are left beside the targets.
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(target)) ++files;
    EXPECT_EQ(files, 2);
}

TEST(Zip, FuzzSeeds)
{
    // The seeds come from Archive and not from WriteZip, which sets no entry time, so their bytes
    // do not change from run to run.
    fuzzseeds::WriteOrCheck("update_zip", {
        {"good.zip", Archive({{"book.lpd", "x"}, {"docs/", ""}, {"docs/a.tbn", "y"}})},
        {"dotdot.zip", Archive({{"ok", "x"}, {"../escape", "y"}})},
        {"absolute.zip", Archive({{"/tmp/escape", "y"}})},
        {"backslash.zip", Archive({{"a\\..\\..\\escape", "y"}})},
        {"link.zip", ArchiveWithLink()},
        {"deep.zip", Archive({{"ok", "x"}, {Nested(40) + "f", "y"}})},
        {"bomb.zip", Archive({{"zeros", std::string(1 << 20, '\0')}})},
    });
}

}  // namespace
