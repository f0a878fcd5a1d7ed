// The ".SIM" file of the random-numbers window: every version's fields, the cuts and damage that
// are refused whole, and the loaders' messages, from a file and from a web address.
#include "stats/app/simulationsetup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "stats/app/tests/editionswitch.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace stats {
namespace {

namespace fs = std::filesystem;
using namespace stream;

// Every field away from its default, the lists with more than one line.
tsimulatie Distinct() {
    // The empty formula in the middle shows that blank lines survive. Reals such as 0.3 have no
    // exact binary form, so they compare equal only if the file keeps their full precision.
    tsimulatie r;
    r.model = simmodel::WildShot;
    r.formulas = {"[x1]+[x2]", "", "mean(V)"};
    r.bernoulliprobability = 0.25L;
    r.integerslowest = -3;
    r.integershighest = 12;
    r.uniformfrom = -1.5L;
    r.uniformto = 2.75L;
    r.normalmean = 100;
    r.normalsd = 15;
    r.binomialprobability = 0.3L;
    r.binomialtrials = 17;
    r.exponentialmean = 2.5L;
    r.poissonmean = 3.5L;
    r.numbersperdraw = 5;
    r.showsum = 0;
    r.showmean = 0;
    r.showspread = 1;
    r.display = 1;
    r.draws = 250;
    r.statistic = 3;
    r.classcount = 11;
    r.normalapproximation = 1;
    r.spare1 = 7;
    r.spare2 = 9;
    r.throwuntil1 = 2;
    r.throwuntil2 = 3;
    r.throwuntil3 = 8;
    r.lotteryhighest = 45;
    r.lotterylowest = 2;
    r.numberlist = {"1;2;3", "4.5;6"};
    r.stoplowest = 2;
    r.stophighest = 9;
    r.stopdifferent = 4;
    r.throwfor = 6;
    r.wildmean1 = 1.25L;
    r.wildsd1 = 0.5L;
    r.wildmean2 = -4;
    r.wildsd2 = 20;
    r.wildprobability1 = 0.8L;
    r.triangularminimum = 2;
    r.triangularmode = 5;
    r.triangularmaximum = 7;
    r.hyperpopulation = 60;
    r.hypersubgroup = 12;
    r.hypersample = 9;
    return r;
}

// A file of an older version written field by field as its writer wrote it; wildEnd stops a
// version-5 file after the wild shot.
std::vector<uint8_t> OlderFile(const tsimulatie& r, int32_t version, bool wildEnd = false) {
    // Written by hand and not through WriteSimulationSetup, so that the reader is held to a fixed
    // layout. Each version adds its fields behind those of the one before; version 4 adds none, so
    // its file differs from version 3 in the number alone.
    MemoryStream m;
    WriteInt32(m, version);
    WriteInt32(m, r.model);
    common::WriteLongStringList(m, r.formulas);
    WriteExtended(m, r.bernoulliprobability);
    WriteInt32(m, r.integerslowest);
    WriteInt32(m, r.integershighest);
    for (extended v : {r.uniformfrom, r.uniformto, r.normalmean, r.normalsd, r.binomialprobability}) WriteExtended(m, v);
    WriteInt32(m, 0);  // the trials' slot, always 0 before version 6 wrote it
    WriteExtended(m, r.exponentialmean);
    WriteExtended(m, r.poissonmean);
    WriteInt32(m, r.numbersperdraw);
    for (uint8_t b : {r.showsum, r.showmean, r.showspread}) WriteByte(m, b);
    WriteInt32(m, r.display);
    WriteInt32(m, r.draws);
    if (version >= 2) {
        WriteInt32(m, r.statistic);
        WriteInt32(m, r.classcount);
        for (uint8_t b : {r.normalapproximation, r.spare1, r.spare2}) WriteByte(m, b);
    }
    if (version >= 3) {
        for (int32_t v : {r.throwuntil1, r.throwuntil2, r.throwuntil3, r.lotteryhighest, r.lotterylowest}) WriteInt32(m, v);
        // These versions store the numbers as a short-string list, unlike the formulas above,
        // which are long strings.
        common::WriteShortStringList(r.numberlist, m);
    }
    if (version >= 5) {
        for (int32_t v : {r.stoplowest, r.stophighest, r.stopdifferent, r.throwfor}) WriteInt32(m, v);
        for (extended v : {r.wildmean1, r.wildsd1, r.wildmean2, r.wildsd2, r.wildprobability1}) WriteExtended(m, v);
        if (!wildEnd) {
            for (extended v : {r.triangularminimum, r.triangularmode, r.triangularmaximum}) WriteExtended(m, v);
            for (int32_t v : {r.hyperpopulation, r.hypersubgroup, r.hypersample}) WriteInt32(m, v);
        }
    }
    return m.Bytes();
}

// The real writer follows the edition active at the time of the call, so the length of the result
// depends on it.
std::vector<uint8_t> Written(const tsimulatie& r) {
    MemoryStream m;
    WriteSimulationSetup(r, m);
    return m.Bytes();
}

// Reads into a fresh set-up, and an exception from the reader goes on to the caller.
tsimulatie Read(const std::vector<uint8_t>& bytes) {
    MemoryStream m(bytes);
    tsimulatie r;
    ReadSimulationSetup(r, m);
    return r;
}

class SimulationSetupFile : public ::testing::Test {
protected:
    SimulationSetupFile() : dir(fs::temp_directory_path() / ("simsetup_" + std::to_string(getpid()))) {
        fs::create_directories(dir);
    }
    ~SimulationSetupFile() override {
        // The current set-up is shared by the process; clearing it keeps one test from seeing what
        // another left.
        CurrentSimulationSetup.reset();
        // The error code keeps remove_all from throwing, which must not happen in a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    fs::path dir;
};

// These are the values of a new window, not those given to fields that an older file lacks. The
// triangular maximum is 0 here and 4 for such a file; the population is 0 here and 40 there.
TEST(SimulationSetup, ANewSetUpHasTheWindowsDefaults) {
    const auto r = CreateDefaultSimulationSetup();
    EXPECT_EQ(r->model, 1);
    EXPECT_EQ(r->binomialtrials, 4);
    EXPECT_EQ(r->numberlist, std::vector<std::string>{"65;78;65.2"});
    EXPECT_EQ(r->display, 2);
    EXPECT_EQ(r->wildsd2, 10);
    EXPECT_EQ(r->wildprobability1, 0.9L);
    EXPECT_EQ(r->hyperpopulation, 0);
    EXPECT_EQ(r->triangularmaximum, 0);
    // Creating a set-up does not make it the current one.
    EXPECT_FALSE(CurrentSimulationSetup);
}

TEST_F(SimulationSetupFile, VersionSixComesBackInEveryField) {
    const tsimulatie original = Distinct();
    const std::string path = (dir / "all.SIM").string();
    SaveSimulationSetup(original, path);
    // The file holds exactly the bytes the stream writer produces, with nothing before or after
    // them.
    EXPECT_EQ(fs::file_size(path), Written(original).size());
    const auto back = LoadSimulationSetupFile(path);
    ASSERT_TRUE(back);
    tsimulatie expected = original;
    // The loader fills in the path; it is not among the saved fields, so the original has to be
    // given it before the comparison.
    expected.filename = path;
    EXPECT_EQ(*back, expected);
    // The trials are whole numbers in the file, rounded half to even.
    tsimulatie half = original;
    // In memory the trials are a real. 12.5 comes back as 12, where rounding halves upwards would
    // give 13.
    half.binomialtrials = 12.5L;
    EXPECT_EQ(Read(Written(half)).binomialtrials, 12);
}

TEST(SimulationSetup, OlderVersionsTakeTheValuesOfTheFieldsTheyLack) {
    const tsimulatie d = Distinct();
    // The list given to files without one differs from the 65;78;65.2 of a new set-up.
    const std::vector<std::string> oldList{"73;85;89.2"};
    {
        SCOPED_TRACE("version 1");
        // Version 1 ends at the number of draws. Its missing statistic, classes and throw-until
        // values become 0, whereas version 2 below gets 1, 1 and 6 for the throws, so the
        // fallbacks depend on the version and not only on the field.
        const tsimulatie r = Read(OlderFile(d, 1));
        EXPECT_EQ(r.draws, d.draws);
        EXPECT_EQ(r.statistic, 0);
        EXPECT_EQ(r.classcount, 0);
        EXPECT_EQ(r.spare2, 0);
        EXPECT_EQ(r.throwuntil3, 0);
        EXPECT_EQ(r.numberlist, oldList);
    }
    {
        SCOPED_TRACE("version 2");
        const tsimulatie r = Read(OlderFile(d, 2));
        EXPECT_EQ(r.classcount, d.classcount);
        EXPECT_EQ(r.spare2, d.spare2);
        EXPECT_EQ((std::vector<int32_t>{r.throwuntil1, r.throwuntil2, r.throwuntil3}), (std::vector<int32_t>{1, 1, 6}));
        EXPECT_EQ(r.numberlist, oldList);
        EXPECT_EQ(r.lotteryhighest, 10);
        EXPECT_EQ(r.lotterylowest, 1);
        EXPECT_EQ(r.binomialtrials, 4);  // the 0 in its slot
        // And the later defaults.
        EXPECT_EQ((std::vector<int32_t>{r.stoplowest, r.stophighest, r.stopdifferent, r.throwfor}),
                  (std::vector<int32_t>{1, 6, 6, 1}));
        // These fallbacks are the same as in a new set-up for the second spread, 10, and the
        // probability, 0.9.
        EXPECT_EQ((std::vector<extended>{r.wildmean1, r.wildsd1, r.wildmean2, r.wildsd2, r.wildprobability1}),
                  (std::vector<extended>{0, 1, 0, 10, 0.9L}));
    }
    for (int32_t version : {3, 4}) {
        SCOPED_TRACE(version);
        const tsimulatie r = Read(OlderFile(d, version));
        EXPECT_EQ(r.throwuntil3, d.throwuntil3);
        EXPECT_EQ(r.lotteryhighest, d.lotteryhighest);
        EXPECT_EQ(r.numberlist, d.numberlist);  // the short-string list
        EXPECT_EQ(r.stophighest, 6);
        EXPECT_EQ(r.triangularmode, 3);
    }
    {
        SCOPED_TRACE("version 5 ending after the wild shot");
        // This file stops exactly before the triangular and hypergeometric settings, which is a
        // valid end; they get their fallbacks.
        const tsimulatie r = Read(OlderFile(d, 5, true));
        EXPECT_EQ(r.stopdifferent, d.stopdifferent);
        EXPECT_EQ(r.wildprobability1, d.wildprobability1);
        EXPECT_EQ((std::vector<extended>{r.triangularminimum, r.triangularmode, r.triangularmaximum}),
                  (std::vector<extended>{1, 3, 4}));
        EXPECT_EQ((std::vector<int32_t>{r.hyperpopulation, r.hypersubgroup, r.hypersample}),
                  (std::vector<int32_t>{40, 10, 15}));
    }
    {
        SCOPED_TRACE("version 5 whole");
        // A whole version 5 file carries every field, but its slot for the trials holds 0, which
        // is read as 4.
        tsimulatie expected = d;
        expected.binomialtrials = 4;
        EXPECT_EQ(Read(OlderFile(d, 5)), expected);
    }
}

TEST(SimulationSetup, EveryCutAndImpossibleCountIsRefusedWhole) {
    const tsimulatie d = Distinct();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t wildEnd;  // a cut here is a whole file of its version (0: none)
    };
    const std::vector<uint8_t> six = Written(d);
    const std::vector<uint8_t> five = OlderFile(d, 5);
    // The last two models take 42 bytes: three reals of 10 bytes and three integers of 4. A file
    // that ends just before them is complete, so that one length must not be expected to fail. For
    // versions 3 and 1 the 0 passes over the empty input, which is the same for all versions and
    // is tried with the first two.
    const std::vector<Case> files{
        {"version 6", six, six.size() - 42},
        {"version 5", five, OlderFile(d, 5, true).size()},
        {"version 3", OlderFile(d, 3), 0},
        {"version 1", OlderFile(d, 1), 0},
    };
    for (const Case& f : files) {
        for (size_t cut = 0; cut < f.bytes.size(); ++cut) {
            if (cut == f.wildEnd) continue;
            MemoryStream m(f.bytes.data(), cut);
            // The target starts with known values, so a reader that fills it field by field and
            // then throws is caught. A refused read must leave it as it was.
            tsimulatie r = d;
            EXPECT_THROW(ReadSimulationSetup(r, m), read_error) << f.name << " cut at " << cut;
            // Stops at the first changed target, as the remaining cuts would mostly repeat the
            // same failure.
            ASSERT_EQ(r, d) << f.name << " cut at " << cut;
        }
    }
    // A count of formula lines or numbers far beyond the bytes left; a version below 1; a real
    // that is not a number.
    std::vector<uint8_t> lines = six;
    // Bytes 0 to 3 are the version, 4 to 7 the model and 8 to 11 the number of formulas, lowest
    // byte first. FF FF FF 0F makes 268435455 lines, which the reader has to refuse without trying
    // to hold them.
    lines[8] = 0xFF;
    lines[9] = 0xFF;
    lines[10] = 0xFF;
    lines[11] = 0x0F;
    std::vector<uint8_t> noVersion = six;
    noVersion[0] = 0;
    std::vector<uint8_t> notANumber = six;
    MemoryStream formulas;
    common::WriteLongStringList(formulas, d.formulas);
    // The first real comes after the version, the model and the formula list. The list is written
    // separately here to learn its length, so the offset follows when the formulas in Distinct
    // change.
    const size_t real = 8 + formulas.Bytes().size();
    // The last two of the ten bytes hold the sign and the exponent. 7FFF is the exponent of
    // infinity and of values that are not numbers, neither of which is a usable setting.
    notANumber[real + 8] = 0xFF;
    notANumber[real + 9] = 0x7F;
    for (const auto& bytes : {lines, noVersion, notANumber}) {
        MemoryStream m(bytes);
        tsimulatie r = d;
        EXPECT_THROW(ReadSimulationSetup(r, m), read_error);
        EXPECT_EQ(r, d);
    }
    // A newer version is its own refusal.
    std::vector<uint8_t> seven = six;
    // Only the version number changes; the rest is still a valid version 6 body, so the refusal
    // rests on the number alone.
    seven[0] = 7;
    MemoryStream m(seven);
    tsimulatie r = d;
    EXPECT_THROW(ReadSimulationSetup(r, m), newer_version_error);
    EXPECT_EQ(r, d);
}

TEST_F(SimulationSetupFile, TheLoadersSayWhyAFileIsRefused) {
    common::trecordingsink sink;
    std::vector<uint8_t> seven = Written(Distinct());
    seven[0] = 7;
    const std::vector<uint8_t> six = Written(Distinct());
    const std::string newer = File("newer.SIM", seven);
    // The first 100 bytes end before the number of draws, so the cut is well inside the part that
    // every version has.
    const std::string cut = File("cut.SIM", std::vector<uint8_t>(six.begin(), six.begin() + 100));
    const std::string missing = (dir / "missing.SIM").string();
    // A refused file gives an empty result and one message, not an exception. The order of these
    // three calls is the order of the messages checked below.
    EXPECT_FALSE(LoadSimulationSetupFile(newer));
    EXPECT_FALSE(LoadSimulationSetupFile(cut));
    EXPECT_FALSE(LoadSimulationSetupFile(missing));
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[1].text, common::CannotBeReadMessage(cut));
    EXPECT_EQ(sink.messages[2].text, common::CannotBeReadMessage(missing));
}

TEST_F(SimulationSetupFile, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    const std::string path = (dir / "kept.SIM").string();
    SaveSimulationSetup(tsimulatie{}, path);
    const auto before = fs::file_size(path);
    ::chmod(path.c_str(), 0444);
    // The file is read-only at this point. The failed save must leave both its size and its
    // contents alone, which is why the defaults are loaded again afterwards.
    EXPECT_THROW(SaveSimulationSetup(Distinct(), path), io_error);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(fs::file_size(path), before);
    // The expected value is a default set-up with only the path filled in.
    EXPECT_EQ(*LoadSimulationSetupFile(path), [&] {
        tsimulatie r;
        r.filename = path;
        return r;
    }());
    EXPECT_THROW(SaveSimulationSetup(tsimulatie{}, (dir / "no" / "such" / "folder.SIM").string()), io_error);
}

TEST_F(SimulationSetupFile, FromAWebAddress) {
    common::trecordingsink sink;
    File("good.SIM", Written(Distinct()));
    std::vector<uint8_t> cut = Written(Distinct());
    // Three bytes fewer is neither a whole file nor the shorter valid one, which lacks 42.
    cut.resize(cut.size() - 3);
    File("cut.SIM", cut);
    testsupport::HttpServer server(dir.string());
    const auto good = LoadSimulationSetupUrl(server.Url("/files/good.SIM"));
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, Distinct());  // an address is not a file name
    // A download that fails gives the default set-up; damaged bytes are refused.
    const auto missing = LoadSimulationSetupUrl(server.Url("/files/missing.SIM"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, tsimulatie{});
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(LoadSimulationSetupUrl(server.Url("/files/cut.SIM")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(server.Url("/files/cut.SIM")));
}

// The set-up as the edition without the triangular and hypergeometric models keeps it: their
// settings are the reader's defaults for a file without them.
tsimulatie WithoutTheLastModels(tsimulatie r) {
    // The same six values as for a version 5 file that stops after the wild shot; the two have to
    // change together.
    r.triangularminimum = 1;
    r.triangularmode = 3;
    r.triangularmaximum = 4;
    r.hyperpopulation = 40;
    r.hypersubgroup = 10;
    r.hypersample = 15;
    return r;
}

std::vector<uint8_t> ClassicWritten(const tsimulatie& r) {
    // The switch has to live until Written has returned, since the writer looks at the edition
    // while it runs.
    editiontest::teditionswitch classic(editiontest::Older().edition);
    return Written(r);
}

TEST_F(SimulationSetupFile, TheClassicFileEndsAfterTheWildShot) {
    const tsimulatie d = Distinct();
    const std::vector<uint8_t> tabulon = Written(d), classic = ClassicWritten(d);
    ASSERT_EQ(classic.size() + 42, tabulon.size());
    // The shorter file is an exact beginning of the longer one, version number included, so the
    // two can be told apart only by their length.
    EXPECT_TRUE(std::equal(classic.begin(), classic.end(), tabulon.begin()));

    // Each edition reads both files; the Classic reads nothing after the wild shot.
    const struct {
        const editiontest::tnamededition& edition;
        const std::vector<uint8_t>& bytes;
        tsimulatie want;
    } cases[] = {
        {editiontest::Older(), classic, WithoutTheLastModels(d)},
        {editiontest::Older(), tabulon, WithoutTheLastModels(d)},
        {editiontest::Tabulon(), classic, WithoutTheLastModels(d)},
        {editiontest::Tabulon(), tabulon, d},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition.name << " reads " << c.bytes.size() << " bytes");
        // Set before the read, because the reader's treatment of the last 42 bytes depends on it:
        // given the longer file, the older edition leaves them unread and uses the fallbacks.
        editiontest::teditionswitch edition(c.edition.edition);
        MemoryStream m(c.bytes);
        tsimulatie r;
        ReadSimulationSetup(r, m);
        EXPECT_EQ(r, c.want);
        EXPECT_EQ(r.numberlist, d.numberlist);
        EXPECT_EQ(r.wildprobability1, d.wildprobability1);
    }

    // Everything from here to the end of the test runs under the older edition, the calls to Read
    // and the loaders included.
    editiontest::teditionswitch edition(editiontest::Older().edition);
    // Saved and loaded again: the second list and the five reals come back.
    const std::string path = (dir / "classic.SIM").string();
    SaveSimulationSetup(d, path);
    EXPECT_EQ(fs::file_size(path), classic.size());
    const auto back = LoadSimulationSetupFile(path);
    ASSERT_TRUE(back);
    tsimulatie want = WithoutTheLastModels(d);
    want.filename = path;
    EXPECT_EQ(*back, want);
    // Version 5 has the short-string list, version 6 the newer one.
    EXPECT_EQ(Read(OlderFile(d, 5)).numberlist, d.numberlist);
    // Both rules for version 5 meet here: the missing models get their fallbacks and the 0 for the
    // trials becomes 4.
    EXPECT_EQ(Read(OlderFile(d, 5, true)), [&] {
        tsimulatie r = WithoutTheLastModels(d);
        r.binomialtrials = 4;
        return r;
    }());
    // Every cut inside the Classic file is refused whole; version 7 with its message.
    for (size_t cut = 0; cut < classic.size(); ++cut) {
        MemoryStream m(classic.data(), cut);
        tsimulatie r = d;
        EXPECT_THROW(ReadSimulationSetup(r, m), read_error) << cut;
        ASSERT_EQ(r, d) << cut;
    }
    common::trecordingsink sink;
    std::vector<uint8_t> seven = classic;
    // The older edition has the same limit: version 7 is refused with the message for newer files,
    // not the one for damaged files.
    seven[0] = 7;
    EXPECT_FALSE(LoadSimulationSetupFile(File("newer.SIM", seven)));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
}

// The seeds of the reader's fuzz target: every version's file, the short version 5 and a newer one.
TEST(SimulationSetup, FuzzSeeds) {
    const tsimulatie d = Distinct();
    std::vector<uint8_t> seven = Written(d);
    seven[0] = 7;
    // The seeds are built from fixed values by the same helpers as the tests, so the bytes are the
    // same at every run. Changing Distinct, the defaults or the layout changes the seeds as well.
    fuzzseeds::WriteOrCheck("simulationsetup", {
        {"seed-v1", OlderFile(d, 1)}, {"seed-v2", OlderFile(d, 2)}, {"seed-v3", OlderFile(d, 3)},
        {"seed-v4", OlderFile(d, 4)}, {"seed-v5-short", OlderFile(d, 5, true)}, {"seed-v5", OlderFile(d, 5)},
        {"seed-v6", Written(d)}, {"seed-v6-new", Written(tsimulatie{})}, {"seed-v7", seven},
        {"seed-v6-classic", ClassicWritten(d)},
    });
}

}  // namespace
}  // namespace stats
