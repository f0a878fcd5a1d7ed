// Zip archives in memory, as the office documents need them (internal to this folder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace office {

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
    ~tzipreader();
    tzipreader(const tzipreader&) = delete;
    tzipreader& operator=(const tzipreader&) = delete;

    std::vector<std::string> Names() const;
    // The entry's bytes; none when the archive has no such entry. Throws stream::read_error
    // when the entry is damaged or larger than maxbytes.
    std::optional<std::string> Read(const std::string& name, size_t maxbytes) const;

private:
    ::zip* zip_ = nullptr;
};

// The entries in order as a new archive; throws office_error when it cannot be made.
std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries);

}  // namespace office
