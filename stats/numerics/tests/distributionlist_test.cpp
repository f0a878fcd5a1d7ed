// The distributions window's list file: its exact layout, the refusal of damaged and truncated
// lists, the fall-backs of a file that cannot be opened and a download that fails.
#include "stats/numerics/distributionlist.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// n and p go into int1 and real1. The other numbers are fixed and differ from one another and from
// zero, so a field that the reader skips or shifts does not come back right by chance.
tverdeling Distribution(int32_t kind, int32_t n, extended p, uint32_t colour) {
    tverdeling d;
    d.kind = kind;
    d.int1 = n;
    d.int2 = 3;
    d.int3 = -4;
    d.real1 = p;
    d.real2 = 1.5L;
    d.real3 = -2;
    d.colour = colour;
    d.filled = true;
    return d;
}

// 0.45 and 0.3 have no exact binary form, so a passage through double would change them. No
// Exponential is among the three, because its real1 goes into the file as a reciprocal.
tfunctielijst Three() {
    tfunctielijst list;
    list.xtickdistance = 0.5L;
    list.firstxtick = MissingReal;
    list.xfrom = -4;
    list.xto = 12.25L;
    list.yfrom = 0;
    list.yto = 0.45L;
    list.distributions = {Distribution(distkind::Normal, 0, 2, 0xFF), Distribution(distkind::Binomial, 10, 0.3L, 0xFF00),
                          Distribution(distkind::StudentT, 7, 0, 0xFF0000)};
    return list;
}

std::vector<uint8_t> Written(const tfunctielijst& list) {
    stream::MemoryStream m;
    list.WriteToStream(m);
    return m.Bytes();
}

class DistributionListFile : public ::testing::Test {
protected:
    // The process number in the name keeps test processes that run at the same time out of each
    // other's folder.
    DistributionListFile() : dir(fs::temp_directory_path() / ("dstlist_" + std::to_string(getpid()))) {
        fs::create_directories(dir);
    }
    ~DistributionListFile() override {
        std::error_code ec;
        // With an error code remove_all does not throw filesystem_error when it fails, and an
        // exception must not leave a destructor.
        fs::remove_all(dir, ec);
    }
    std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (dir / name).string();
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    fs::path dir;
};

TEST(DistributionList, ANewListHasTheWindowsAxes) {
    const auto list = tfunctielijst::CreateDefault();
    EXPECT_TRUE(list->distributions.empty());
    EXPECT_EQ(list->xtickdistance, MissingReal);
    EXPECT_EQ(list->firstxtick, MissingReal);
    EXPECT_EQ(list->xfrom, -3);
    EXPECT_EQ(list->xto, 3);
    EXPECT_EQ(list->yfrom, 0);
    EXPECT_EQ(list->yto, MissingReal);
}

// Six settings of 10 bytes and a count of 4 make the 64 bytes.
TEST_F(DistributionListFile, AnEmptyListIsSixtyFourBytesAndKeepsItsSettings) {
    tfunctielijst empty = Three();
    empty.distributions.clear();
    const std::string path = (dir / "empty.dst").string();
    empty.SaveToFile(path);
    EXPECT_EQ(fs::file_size(path), 64u);
    const auto back = tfunctielijst::LoadFromFileOrUrl(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, empty);
}

TEST_F(DistributionListFile, ThreeDistributionsInFileOrder) {
    const tfunctielijst list = Three();
    const std::vector<uint8_t> bytes = Written(list);
    // Each record takes 51 bytes, so three of them after the 64 of the head make 217.
    ASSERT_EQ(bytes.size(), 64u + 3 * 51);
    // The count, then the first record's kind and colour, as the layout puts them.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 60, bytes.begin() + 72),
              (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0}));
    const std::string path = (dir / "three.dst").string();
    list.SaveToFile(path);
    const auto back = tfunctielijst::LoadFromFileOrUrl(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, list);
}

TEST(DistributionList, AnExponentialIsKeptInTheFileWithItsMean) {
    tfunctielijst list;
    list.distributions = {Distribution(distkind::Exponential, 0, 0.5L, 0xFF), Distribution(distkind::Exponential, 0, 0, 0xFF)};
    const std::vector<uint8_t> bytes = Written(list);
    stream::MemoryStream at;
    // The first record starts at 64 and its real1 lies 20 bytes further, behind the kind, the
    // colour and 12 more bytes. The ten bytes copied are that one real as stored.
    at.Write(bytes.data() + 64 + 20, 10);
    at.Seek(0);
    EXPECT_EQ(stream::ReadExtended(at), 2);  // the rate 0.5 is the mean 2
    stream::MemoryStream back(bytes);
    const auto read = tfunctielijst::ReadFromStream(back);
    EXPECT_EQ(read->distributions[0].real1, 0.5L);
    EXPECT_EQ(read->distributions[1].real1, 0);  // no reciprocal of 0 either way
}

TEST_F(DistributionListFile, DamagedListsAreRefusedWhole) {
    common::trecordingsink sink;
    const std::vector<uint8_t> whole = Written(Three());
    // Every cut of the file, a count beyond the bytes and a negative one, a setting that is not
    // a number.
    std::vector<std::vector<uint8_t>> damaged;
    // Entry i holds the first i bytes, from the empty file up to one byte short of the whole, so
    // the index printed on a failure is the length of the cut.
    for (size_t cut = 0; cut < whole.size(); ++cut) damaged.emplace_back(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
    for (uint8_t top : {0x00, 0x7F, 0xFF}) {
        std::vector<uint8_t> count = whole;
        // The low byte asks for four records where three follow. With the top byte 0x7F the count
        // is huge and with 0xFF it is negative, so the reader has to check it before it trusts it
        // as a size.
        count[60] = 4;
        count[63] = top;
        damaged.push_back(count);
    }
    std::vector<uint8_t> infinite = whole;
    // Bytes 10 to 19 are the second real of the head, lowest byte first. Setting its last two to
    // FF 7F fills the exponent with ones, which is the mark of an infinity or a NaN.
    infinite[18] = 0xFF;
    infinite[19] = 0x7F;
    damaged.push_back(infinite);
    for (size_t i = 0; i < damaged.size(); ++i) {
        stream::MemoryStream m(damaged[i]);
        EXPECT_THROW(tfunctielijst::ReadFromStream(m), stream::read_error) << i;
    }
    // Entry 100 is the cut after 100 bytes: the whole head and 36 bytes of the first record.
    const std::string path = File("cut.dst", damaged[100]);
    EXPECT_FALSE(tfunctielijst::LoadFromFileOrUrl(path));
    // The sink was there during the loop above as well, so a single message also shows that
    // ReadFromStream throws without reporting; the message comes from LoadFromFileOrUrl, which
    // returns null.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(path));
    // Bytes after the last record are not read.
    std::vector<uint8_t> longer = whole;
    longer.push_back(0x55);
    stream::MemoryStream m(longer);
    EXPECT_EQ(*tfunctielijst::ReadFromStream(m), Three());
}

TEST_F(DistributionListFile, AFileThatCannotBeOpenedGivesAnEmptyListWithoutAWord) {
    common::trecordingsink sink;
    const auto list = tfunctielijst::LoadFromFileOrUrl((dir / "missing.dst").string());
    ASSERT_TRUE(list);
    // This is the plain constructed list, whose xto is 0, and not the one of CreateDefault, whose
    // xto is 3.
    EXPECT_EQ(*list, tfunctielijst{});
    EXPECT_EQ(list->xto, 0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DistributionListFile, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    const std::string path = (dir / "kept.dst").string();
    tfunctielijst::CreateDefault()->SaveToFile(path);
    ::chmod(path.c_str(), 0444);
    // Mode 0444 denies writing to an ordinary user. The old file holds the default list and not
    // Three, so the load below can tell which of the two survived.
    EXPECT_THROW(Three().SaveToFile(path), stream::io_error);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(*tfunctielijst::LoadFromFileOrUrl(path), *tfunctielijst::CreateDefault());
    EXPECT_THROW(Three().SaveToFile((dir / "no" / "folder" / "x.dst").string()), stream::io_error);
}

TEST_F(DistributionListFile, FromAWebAddress) {
    common::trecordingsink sink;
    File("three.dst", Written(Three()));
    std::vector<uint8_t> cut = Written(Three());
    cut.pop_back();
    File("cut.dst", cut);
    testsupport::HttpServer server(dir.string());
    std::string address = server.Url("/files/three.dst");
    const auto three = tfunctielijst::LoadFromFileOrUrl(address);
    ASSERT_TRUE(three);
    EXPECT_EQ(*three, Three());
    // The scheme in capitals is an address too.
    address.replace(0, 4, "HTTP");
    ASSERT_TRUE(tfunctielijst::LoadFromFileOrUrl(address));
    EXPECT_EQ(tfunctielijst::LoadFromFileOrUrl(address)->distributions.size(), 3u);
    // A failed download gives a new list; damaged bytes are refused.
    EXPECT_EQ(*tfunctielijst::LoadFromFileOrUrl(server.Url("/files/missing.dst")), *tfunctielijst::CreateDefault());
    // Up to here nothing was reported, so the failed download was silent too. The cut file, one
    // byte short, then gives null and exactly one message.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(tfunctielijst::LoadFromFileOrUrl(server.Url("/files/cut.dst")));
    EXPECT_EQ(sink.messages.size(), 1u);
}

// The seeds of the reader's fuzz target: an empty list and one of three.
TEST(DistributionList, FuzzSeeds) {
    fuzzseeds::WriteOrCheck("distributionlist", {{"seed-empty", Written(*tfunctielijst::CreateDefault())},
                                                 {"seed-three", Written(Three())}});
}

}  // namespace
}  // namespace stats
