// A temporary document file for one test: a name of its own in the temporary folder, written
// from bytes, removed (made writable first) when the test ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace graphing::testing {

struct tdocumentfile {
    std::string path;
    explicit tdocumentfile(const std::string& name)
        : path((std::filesystem::temp_directory_path() / ("doc-" + std::to_string(::getpid()) + "-" + name)).string())
    {
    }
    ~tdocumentfile()
    {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove(path, ec);
    }
    tdocumentfile(const tdocumentfile&) = delete;
    tdocumentfile& operator=(const tdocumentfile&) = delete;
    void Write(const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
};

}  // namespace graphing::testing
