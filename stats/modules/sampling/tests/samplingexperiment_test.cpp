/*
 * Tests how a sampling experiment is stored: the fixed byte layout, the shorter records of earlier
 * format versions, and loading from disk, the command line and a web address. Distinct supplies an
 * experiment, Write and Read pass it through a memory stream, and OlderFile cuts and relabels the
 * bytes to stand for another version. The stream tests expect exceptions, while the file tests
 * expect a null result and a message recorded in the fixture's sink. Tests that use the global
 * experiments reset them at their end, because they outlive a test.
 */
#include "stats/modules/sampling/samplingexperiment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "testsupport/httpserver.h"
#include "platform/stream/stream.h"
#include "common/messages/messages.h"
#include "testsupport/fuzzseeds.h"

namespace stats {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes Write(const tdistsampling& e) {
    stream::MemoryStream m;
    e.WriteToStream(m);
    return m.Bytes();
}

// A read error or newer-version error passes straight through, so callers can wrap this in
// EXPECT_THROW.
std::unique_ptr<tdistsampling> Read(const Bytes& b) {
    stream::MemoryStream m(b);
    return tdistsampling::ReadFromStream(m);
}

// An experiment whose every field differs from the defaults, so that a field read from the
// wrong place shows.
tdistsampling Distinct() {
    tdistsampling e;
    e.populationkind = 1;
    e.statistic = 3;
    e.test = 2;
    e.secondtest = 5;
    e.proportionstatistic = 1;
    e.populationscale = 123.5L;
    e.proportion1 = 0.45L;
    e.proportion2 = 0.55L;
    e.ownshapescale = 41;
    e.samplesize1 = 7;
    e.samplesize2 = 16;
    e.ztestsd = 2.5L;
    e.ztestmean = -1;
    e.ttestmean = 3.25L;
    e.chisquarevalue = 4;
    e.binomialproportion = 0.125L;
    e.samplehistogram = 1;
    e.distributionhistogram = 1;
    e.marksatpopulation = 0;
    e.marksatsample = 0;
    e.marksatdistribution = 0;
    e.meanmark = 1;
    e.medianmark = 1;
    e.normalapproximation = 1;
    e.intervalshifting = 1;
    e.testintervalshifting = 1;
    e.testpageshown = 1;
    e.zoomoff = 0;
    // Overwriting all the bars also removes the random heights the constructor drew into
    // ownshape1, so two calls give the same bytes whatever the generator's state. The two formulas
    // make a bar's position visible: bar 80 is 80.5 in the first shape and 20 in the second.
    for (int i = 0; i < OwnShapeBars; ++i) {
        e.ownshape1[size_t(i)] = i + 0.5L;
        e.ownshape2[size_t(i)] = 100 - i;
    }
    e.spreadmark = 2;
    e.showpopulation = 0;
    e.normalmean = 5;
    e.normalsd = 2;
    e.exponentialparameter = 0.5L;
    e.discretefrom = 2;
    e.discreteto = 9;
    e.continuousfrom = -1;
    e.continuousto = 20;
    e.showdistribution = 0;
    e.showsample = 0;
    e.secondnormalmean = 7;
    e.secondnormalsd = 3;
    return e;
}

// The file of an older version: the version-5 bytes cut where that version ends.
Bytes OlderFile(const tdistsampling& e, int32_t version, size_t size) {
    // Cutting is enough because later versions add their fields at the end: 1759 + 58 = 1817 for
    // version 3, + 2 = 1819 for version 4, + 20 = 1839 for version 5. A field inserted earlier in
    // the record would break this helper and the reading of existing files.
    Bytes b = Write(e);
    b.resize(size);
    // The version is the first four bytes of the record, so size must be at least 4. Passing the
    // full size changes the version alone, which is how the newer files are made.
    std::memcpy(b.data(), &version, 4);
    return b;
}

TEST(SamplingExperiment, Defaults) {
    // The seed must be set before the experiment is constructed, since the constructor draws the
    // 80 bars.
    rtl::SetRandSeed(7);
    tdistsampling e;
    EXPECT_EQ(e.samplesize1, 6);
    EXPECT_EQ(e.samplesize2, 15);
    EXPECT_EQ(e.spreadmark, 4);
    EXPECT_EQ(e.zoomoff, 1);
    EXPECT_EQ(e.populationscale, 100);
    EXPECT_EQ(e.ownshapescale, 40);
    EXPECT_EQ(e.proportion1, 0.3L);
    EXPECT_EQ(e.discreteto, 6);
    EXPECT_EQ(e.continuousto, 10);
    EXPECT_EQ(e.marksatpopulation + e.marksatsample + e.marksatdistribution, 3);
    EXPECT_EQ(e.showpopulation + e.showsample + e.showdistribution, 3);
    bool low = false, high = false;
    for (int i = 0; i < 80; ++i) {
        extended bar = e.ownshape1[size_t(i)];
        // The bars are reals but hold whole numbers, which Int leaves unchanged.
        EXPECT_EQ(bar, rtl::Int(bar)) << i;
        EXPECT_GE(bar, 10) << i;
        EXPECT_LE(bar, 29) << i;
        low = low || bar == 10;
        high = high || bar == 29;
    }
    EXPECT_TRUE(low && high);  // both ends of 10 .. 29 are drawn over 80 bars with this seed
    // The 81st bar is not drawn and stays 0, as does the whole second shape.
    EXPECT_EQ(e.ownshape1[80], 0);
    for (extended bar : e.ownshape2) EXPECT_EQ(bar, 0);
    // The default draws again: another experiment has another shape.
    EXPECT_NE(tdistsampling().ownshape1, e.ownshape1);
}

// Pins fields to absolute offsets. A round trip alone would still pass if writer and reader moved
// a field together, yet files already saved would no longer load correctly.
TEST(SamplingExperiment, VersionFiveLayout) {
    const tdistsampling e = Distinct();
    const Bytes b = Write(e);
    ASSERT_EQ(b.size(), size_t(SamplingFileSize));
    // Copied byte by byte because the record is packed: an integer can start at an odd offset such
    // as 1753, where reading through an int32_t pointer would be misaligned.
    auto at32 = [&](size_t offset) {
        int32_t v;
        std::memcpy(&v, b.data() + offset, 4);
        return v;
    };
    auto at80 = [&](size_t offset) { return stream::BytesToExtended(b.data() + offset); };
    EXPECT_EQ(at32(0), 5);
    EXPECT_EQ(at32(4), 1);
    EXPECT_EQ(at80(24), 123.5L);
    EXPECT_EQ(at32(64), 7);
    EXPECT_EQ(at80(112), 0.125L);
    // One-byte flags follow the real at 112, which takes ten bytes and ends at 121; they run up to
    // 132, just before the first bar.
    EXPECT_EQ(b[122], 1);
    EXPECT_EQ(b[124], 0);
    EXPECT_EQ(b[132], 1);
    // The shapes are 81 reals of 10 bytes each: 133 + 810 = 943 starts the second, and 943 + 810 =
    // 1753 the field after it.
    EXPECT_EQ(at80(133), 0.5L);
    EXPECT_EQ(at80(943), 100);
    EXPECT_EQ(at32(1753), 2);
    EXPECT_EQ(b[1757], 0);
    EXPECT_EQ(at80(1759), 5);
    EXPECT_EQ(at32(1789), 2);
    EXPECT_EQ(at80(1807), 20);
    EXPECT_EQ(b[1817], 0);
    EXPECT_EQ(at80(1829), 3);

    auto back = Read(b);
    EXPECT_TRUE(*back == e);
}

TEST(SamplingExperiment, OlderVersionsGetTheirDefaults) {
    const tdistsampling e = Distinct();
    // The last three columns tell which groups of fields the version stores: the population
    // parameters from 3 on, the two picture flags from 4 on, the second normal from 5 on. Where a
    // column is false, the default must appear instead of Distinct's value.
    struct Case { int32_t version; size_t size; int32_t kind; uint8_t showpopulation; bool parameters; bool pictures; bool second; } cases[] = {
        {1, 1758, 0, 1, false, false, false},  // kind 1 of the old list is the normal population
        {2, 1759, 0, 0, false, false, false},
        {3, 1817, 1, 0, true, false, false},
        {4, 1819, 1, 0, true, true, false},
        {0, 1758, 0, 1, false, false, false},  // no version below 1 exists; read as the first
    };
    for (const Case& c : cases) {
        auto r = Read(OlderFile(e, c.version, c.size));
        EXPECT_EQ(r->populationkind, c.kind) << c.version;
        EXPECT_EQ(r->showpopulation, c.showpopulation) << c.version;
        // These three are stored in all the versions, so they must come from the file; bar 80 of
        // the second shape is 100 - 80 = 20.
        EXPECT_EQ(r->samplesize2, 16) << c.version;
        EXPECT_EQ(r->zoomoff, 0) << c.version;
        EXPECT_EQ(r->ownshape2[80], 20) << c.version;
        EXPECT_EQ(r->normalmean, c.parameters ? 5 : 0) << c.version;
        EXPECT_EQ(r->normalsd, c.parameters ? 2 : 1) << c.version;
        EXPECT_EQ(r->exponentialparameter, c.parameters ? 0.5L : 1) << c.version;
        EXPECT_EQ(r->discretefrom, c.parameters ? 2 : 1) << c.version;
        EXPECT_EQ(r->discreteto, c.parameters ? 9 : 6) << c.version;
        EXPECT_EQ(r->continuousfrom, c.parameters ? -1 : 0) << c.version;
        EXPECT_EQ(r->continuousto, c.parameters ? 20 : 10) << c.version;
        EXPECT_EQ(r->showdistribution, c.pictures ? 0 : 1) << c.version;
        EXPECT_EQ(r->showsample, c.pictures ? 0 : 1) << c.version;
        EXPECT_EQ(r->secondnormalmean, 0) << c.version;
        EXPECT_EQ(r->secondnormalsd, 1) << c.version;
    }
}

TEST(SamplingExperiment, PopulationKindsOfOldFilesAreRenumbered) {
    tdistsampling e;
    // Paired by index with stored: an old 0 becomes 2 and an old 2 becomes 4. Both 8 and 9 end as
    // 9, and -1 passes through unchanged. The same numbers in a version-3 file are kept as they
    // are.
    const int32_t renumbered[] = {2, 0, 4, 3, 5, 6, 7, 8, 9, 9, -1};
    const int32_t stored[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    for (size_t i = 0; i < std::size(stored); ++i) {
        e.populationkind = stored[i];
        EXPECT_EQ(Read(OlderFile(e, 2, 1759))->populationkind, renumbered[i]) << stored[i];
        EXPECT_EQ(Read(OlderFile(e, 3, 1817))->populationkind, stored[i]) << stored[i];
    }
}

TEST(SamplingExperiment, ShortAndNewerRecordsAreRefused) {
    const Bytes b = Write(Distinct());
    // Tries each length from empty to one byte short, so a cut inside any field must end in
    // read_error, not in a half-filled experiment.
    for (size_t n = 0; n < b.size(); ++n) {
        stream::MemoryStream m(b.data(), n);
        EXPECT_THROW(tdistsampling::ReadFromStream(m), stream::read_error) << n;
    }
    // One byte less than the version's own size, which shows that the length needed depends on the
    // version read.
    for (auto [version, size] : {std::pair{1, 1757}, {2, 1758}, {3, 1816}, {4, 1818}})
        EXPECT_THROW(Read(OlderFile(Distinct(), version, size_t(size))), stream::read_error) << version;
    EXPECT_THROW(Read(OlderFile(Distinct(), 6, b.size())), newer_version_error);
    // A word no later version writes is a file of another kind: damaged, not newer.
    EXPECT_THROW(Read(OlderFile(Distinct(), 1000, b.size())), stream::read_error);
}

// Gives each test an empty folder and a fresh message list. The process id in the folder's name
// keeps test programs running at the same time apart, and removing the folder afterwards lets the
// next test reuse the name.
class SamplingFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("samplingexperiment_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static void Put(const std::string& path, const Bytes& b) {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Put returns.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    fs::path dir;
    common::trecordingsink sink;
};

TEST_F(SamplingFiles, SaveAndLoad) {
    const tdistsampling e = Distinct();
    for (const char* name : {"one.sample", "two.sample2", "pending.sampling"}) {
        const std::string path = Path(name);
        e.SaveToFile(path);
        EXPECT_EQ(fs::file_size(path), 1839u);
        auto back = tdistsampling::LoadFromFile(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->filename, path);
        // Loading fills in the path, which Distinct does not set, so it is cleared before the two
        // are compared.
        back->filename.clear();
        EXPECT_TRUE(*back == e) << name;
    }
    EXPECT_TRUE(sink.messages.empty());
    // A failed save throws to its caller, unlike a failed load, which shows a message and returns
    // null.
    EXPECT_THROW(e.SaveToFile(Path("no folder/x.sample")), stream::io_error);
}

TEST_F(SamplingFiles, ANewerFileWarnsAndChangesNothing) {
    Put(Path("new.sample"), OlderFile(Distinct(), 6, 1839));
    CurrentDistSampling = tdistsampling::Create();
    const tdistsampling before = *CurrentDistSampling;
    // The current experiment is replaced when opening gives a result; a null leaves it alone,
    // which the comparison with the copy confirms.
    if (auto e = OpenSamplingExperiment(Path("new.sample"))) CurrentDistSampling = std::move(e);
    EXPECT_TRUE(*CurrentDistSampling == before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_EQ(sink.messages[0].buttons, common::mbOK);
    CurrentDistSampling.reset();
}

TEST_F(SamplingFiles, UnreadableFilesAreReported) {
    Bytes half = Write(Distinct());
    half.resize(900);
    Put(Path("half.sample"), half);
    // No record is longer than 1839 bytes: a longer file is refused before it is read.
    Bytes longer = Write(Distinct());
    longer.push_back(0);
    Put(Path("long.sample"), longer);
    Put(Path("huge.sample"), Write(Distinct()));
    // Extends the file to 2^40 bytes, so a loader that read it whole before checking its size
    // would run out of memory or time here.
    fs::resize_file(Path("huge.sample"), uintmax_t(1) << 40);
    // Missing, cut short, a folder, one byte too long, and enormous: all must give the same
    // message. The list is cleared in each round so that exactly one message per file is checked.
    for (const std::string& p : {Path("missing.sample"), Path("half.sample"), dir.string(), Path("long.sample"),
                                 Path("huge.sample")}) {
        sink.messages.clear();
        EXPECT_EQ(tdistsampling::LoadFromFile(p), nullptr) << p;
        ASSERT_EQ(sink.messages.size(), 1u) << p;
        EXPECT_EQ(sink.messages[0].text, "The file " + p + " cannot be read");
    }
    sink.messages.clear();
    // An empty name also gives null, but without a message.
    EXPECT_EQ(tdistsampling::LoadFromFile(""), nullptr);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SamplingFiles, CommandLineEntries) {
    tdistsampling one = Distinct(), two = Distinct();
    two.samplesize1 = 99;
    one.SaveToFile(Path("one.SAMPLE"));
    two.SaveToFile(Path("two.sample2"));
    Put(Path("bad.sample"), Bytes(10, 0));
    CurrentDistSampling.reset();
    CurrentDistSampling2.reset();
    PendingSamplingFileName.clear();

    // The result tells whether the argument was recognised by its extension, in capitals or not.
    // The .sample and .sample2 files are loaded at once into the first and second experiment,
    // while a .sampling name is just remembered, so later.Sampling need not exist. A bare
    // ".sample" has no name before the extension and is declined.
    EXPECT_TRUE(TakeSamplingArgument(Path("one.SAMPLE")));
    EXPECT_TRUE(TakeSamplingArgument(Path("two.sample2")));
    EXPECT_TRUE(TakeSamplingArgument(Path("later.Sampling")));
    EXPECT_FALSE(TakeSamplingArgument(Path("class.tbn")));
    EXPECT_FALSE(TakeSamplingArgument(".sample"));
    ASSERT_NE(CurrentDistSampling, nullptr);
    ASSERT_NE(CurrentDistSampling2, nullptr);
    EXPECT_EQ(CurrentDistSampling->samplesize1, 7);
    EXPECT_EQ(CurrentDistSampling2->samplesize1, 99);
    EXPECT_EQ(PendingSamplingFileName, Path("later.Sampling"));
    // A file that cannot be read keeps the experiment there was.
    EXPECT_TRUE(TakeSamplingArgument(Path("bad.sample")));
    EXPECT_EQ(CurrentDistSampling->samplesize1, 7);
    EXPECT_EQ(sink.messages.size(), 1u);
    CurrentDistSampling.reset();
    CurrentDistSampling2.reset();
    PendingSamplingFileName.clear();
}

TEST_F(SamplingFiles, WebAddresses) {
    const tdistsampling e = Distinct();
    e.SaveToFile(Path("web.sample"));
    Put(Path("newer.sample"), OlderFile(e, 6, 1839));
    testsupport::HttpServer server(dir.string());

    auto back = OpenSamplingExperiment(server.Url("/files/web.sample"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == e);
    EXPECT_TRUE(sink.messages.empty());

    // Messages are not cleared between these steps, so the count grows from 1 to 2. A failed
    // request is reported like an unreadable file, with the address in place of the path.
    EXPECT_EQ(tdistsampling::LoadFromUrl(server.Url("/status/404")), nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + server.Url("/status/404") + " cannot be read");
    EXPECT_EQ(tdistsampling::LoadFromUrl(server.Url("/files/newer.sample")), nullptr);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "File is made with a more recent version of tabulon");
}

// The seeds of the reader's fuzz target: every version's file and a newer one.
TEST(SamplingExperiment, FuzzSeeds) {
    const tdistsampling e = Distinct();
    fuzzseeds::WriteOrCheck("samplingexperiment", {
        {"seed-v1", OlderFile(e, 1, 1758)}, {"seed-v2", OlderFile(e, 2, 1759)}, {"seed-v3", OlderFile(e, 3, 1817)},
        {"seed-v4", OlderFile(e, 4, 1819)}, {"seed-v5", Write(e)},             {"seed-v6", OlderFile(e, 6, 1839)},
    });
}

}  // namespace
}  // namespace stats
