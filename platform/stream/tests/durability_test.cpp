// The order of the flushes of a save, seen through fsync and rename of this program, which stand
// in for the C library's: the new file must be on the disk before its rename, and the folder's
// new entry after it, or a crash right after "saved" can leave an empty or a missing file.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/stream/stream.h"

namespace {

std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

std::string PathOf(int fd)
{
    char buf[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : "?";
}

}  // namespace

extern "C" int fsync(int fd)
{
    Events().push_back("fsync " + PathOf(fd));
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to)
{
    Events().push_back("rename " + std::string(from) + " " + to);
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace {

TEST(StreamDurability, TheFileIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::canonical(fs::temp_directory_path()) / ("durability_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "data.tbn").string();
    for (bool existed : {false, true}) {
        Events().clear();
        stream::SaveFileAtomic(path, "contents", 8);
        const std::vector<std::string> events = Events();
        ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
        const std::string temp = events[1].substr(7, events[1].find(' ', 7) - 7);
        EXPECT_EQ(temp.rfind(path, 0), 0u) << "the temporary file lies beside the target: " << temp;
        EXPECT_EQ(events[0], "fsync " + temp) << existed;
        EXPECT_EQ(events[1], "rename " + temp + " " + path) << existed;
        EXPECT_EQ(events[2], "fsync " + dir.string()) << existed;
    }
    fs::remove_all(dir);
}

}  // namespace
