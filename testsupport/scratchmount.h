// A small file system of a test's own (a tmpfs), to show what saving does on a full disk or a
// read-only mount. Mounting needs the right to mount (root outside a locked-down container);
// where it is missing Mounted() is false and the test skips with Reason(). Root ignores
// permission bits, so a read-only mount is the only read-only place a test run as root has.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

class tscratchmount {
public:
    explicit tscratchmount(size_t bytes = 64 * 1024)
    {
        namespace fs = std::filesystem;
        dir_ = (fs::temp_directory_path() / ("scratchmount_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(counter()++)))
                   .string();
        std::error_code ec;
        fs::create_directories(dir_, ec);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (ec) {
            reason_ = "cannot make " + dir_ + ": " + ec.message();
        } else if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            reason_ = "cannot mount a tmpfs (" + std::string(std::strerror(errno)) + "); run as root to test this";
        } else {
            mounted_ = true;
        }
    }
    ~tscratchmount()
    {
        if (mounted_)
            ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    tscratchmount(const tscratchmount&) = delete;
    tscratchmount& operator=(const tscratchmount&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Reason() const { return reason_; }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // Writes a file, as the test's starting point.
    void Put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the file system besides the filler.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename() != "filler")
                names.push_back(e.path().filename().string());
        return names;
    }
    // Leaves no free block.
    void Fill() const
    {
        std::ofstream out(Path("filler"), std::ios::binary);
        const std::string block(1024, 'f');
        while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
        }
        out.clear();
        // whatever is left below one block
        for (int i = 0; i < 1024 && out.put('f') && out.flush(); ++i) {
        }
    }
    // False when the file system cannot be made read-only.
    bool MakeReadOnly() const
    {
        return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    std::string dir_;
    std::string reason_;
    bool mounted_ = false;
};

}  // namespace testsupport
