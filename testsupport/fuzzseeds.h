// The seed files of a fuzz target's corpus, made by the tests from the writers: written into
// fuzz/corpus/<target>/ when WRITE_FUZZ_SEEDS is set, otherwise checked against the files there,
// so that the replayed corpus keeps covering what the seeds were made to cover.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/stream/stream.h"
#include "testsupport/paths.h"

namespace fuzzseeds {

using Seeds = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

inline void WriteOrCheck(const std::string& target, const Seeds& seeds) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testsupport::SourceRoot()) / "fuzz" / "corpus" / target;
    const bool write = std::getenv("WRITE_FUZZ_SEEDS") != nullptr;
    if (write) fs::create_directories(folder);
    for (const auto& [name, bytes] : seeds) {
        const fs::path p = folder / name;
        if (write) {
            std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        } else {
            ASSERT_TRUE(fs::exists(p)) << p;
            EXPECT_EQ(stream::ReadWholeFile(p.string(), size_t(1) << 20), bytes) << name;
        }
    }
}

}  // namespace fuzzseeds
