/*
 * Turns the settings of a sampling experiment into a fixed binary record and back, and opens and
 * saves the files that hold it. Reader and writer walk the same field order by hand, so a field
 * added to one must go into the other at the same place, with a new version number and size. The
 * Classic edition flag, asked again on each call, picks the defaults and ends the record after the
 * zoom byte. Loading by path or address goes through ReadFromStream, and a command-line entry
 * replaces a current experiment only once a whole record has been read.
 */
#include "stats/modules/sampling/samplingexperiment.h"

#include "stats/app/documentversion.h"
#include "stats/data/datasetfile.h"
#include "common/download/download.h"
#include "stats/app/documentreader.h"
#include "stats/app/edition.h"

namespace stats {

// The position in the list is the code kept in populationkind and written to the file, so moving
// or inserting an entry would give saved experiments another population.
const std::array<const char*, 10> OnePopulationKinds{
    "normaal", "uniform discreet", "uniform continu", "exponentieel", "proporties",
    "scheef links", "scheef rechts", "twee toppig", "V vorm", "eigen verdeling"};
const std::array<const char*, 9> TwoPopulationKinds{
    "normaal", "proporties", "uniform", "'exponentieel'", "scheef links",
    "scheef rechts", "twee toppig", "V vorm", "eigen verdeling"};
const std::array<const char*, 9> OnePopulationStatistics{
    "Gemiddelde", "Standdaarddeviatie", "Variantie", "Mediaan", "Kwartielafstand",
    "Minimum", "Maximum", "Scheefheid", "Kurtosis"};
// \xB2 is the single Latin-1 byte for a superscript two, not UTF-8. Such an escape swallows the
// hex digits that follow it, so a digit or a letter a to f right behind it would change the byte.
const std::array<const char*, 4> TwoPopulationStatistics{
    "t-test (gelijke varianties)", "Wilcoxon rangsom test", "s1\xB2/s2\xB2", "Levene"};
const std::array<const char*, 3> OnePopulationTests{"Z-test", "T-test", "Chi-kwadraat"};
const std::array<const char*, 2> TwoPopulationTests{"Z-test", "Chi-kwadraat"};
const std::array<const char*, 1> SecondTests{"Z-test"};
const std::array<const char*, 2> ProportionStatistics{"Proportie groen", "Aantal groen"};
const std::array<const char*, 9> ClassicPopulationKinds{
    "Uniform", "'Normal'", "Proportions", "'Exponential'", "Left skewed",
    "Right skewed", "Two peaks", "V form", "Own distribution"};
const std::array<const char*, 4> SpreadMarks{"m \xB1 s", "m \xB1 2 s", "Kwartielafstand", "Niets"};

std::unique_ptr<tdistsampling> CurrentDistSampling;
std::unique_ptr<tdistsampling> CurrentDistSampling2;
std::string PendingSamplingFileName;

namespace {

// Where each version's file ends: version 1 stops after the zoom byte, 2 adds the population
// panel, 3 the population parameters, 4 the two picture switches, 5 the second normal population.
constexpr int64_t VersionSize(int32_t version) {
    // An extended takes 10 bytes and an int32 4: version 3 adds five extendeds and two integers,
    // 58 bytes, so 1759 becomes 1817. Versions below 2 all get 1758.
    return version >= 5 ? 1839 : version == 4 ? 1819 : version == 3 ? 1817 : version == 2 ? 1759 : 1758;
}

// Population kinds of files before version 3, whose list had no discrete uniform population.
int32_t RenumberOldPopulation(int32_t kind) {
    // Maps a position in the order of ClassicPopulationKinds to the same population in
    // OnePopulationKinds: old 2, "Proportions", becomes 4, "proporties". Code 3, the exponential,
    // has the same place in both lists and passes through the default, as does an unknown code.
    switch (kind) {
        case 0: return 2;
        case 1: return 0;
        case 2: return 4;
        case 4: return 5;
        case 5: return 6;
        case 6: return 7;
        case 7: return 8;
        case 8: return 9;
        default: return kind;
    }
}

std::unique_ptr<tdistsampling> ReadExperiment(stream::Stream& s) { return tdistsampling::ReadFromStream(s); }

bool Classic() { return Edition().classicsamplingsetup; }

}  // namespace

tdistsampling::tdistsampling() {
    if (Classic()) {
        populationkind = 1;  // "'Normal'"
        ztestsd = 5;
        ztestmean = 20;
        ttestmean = 20;
        chisquarevalue = 5;
    }
    // Fills bars 0 to 79; the 81st, at index 80, keeps its 0. Each call takes 80 numbers from the
    // shared random generator, which the reader avoids by constructing with tundrawn.
    for (int i = 0; i < 80; ++i) ownshape1[size_t(i)] = 10 + rtl::Random(20);
}

std::unique_ptr<tdistsampling> tdistsampling::ReadFromStream(stream::Stream& s) {
    using namespace stream;
    int32_t version = ReadInt32(s);
    const bool classic = Classic();
    CheckDocumentVersion(version, classic ? ClassicSamplingVersion : SamplingVersion);
    if (classic) version = ClassicSamplingVersion;  // 0 and below read as 1
    // The 4 bytes of the version are already consumed, so version 5 needs 1835 more. Asking for
    // them up front refuses a short record before any field is read.
    s.Require(VersionSize(version) - 4);
    auto e = std::make_unique<tdistsampling>(tdistsampling::tundrawn{});
    e->populationkind = ReadInt32(s);
    e->statistic = ReadInt32(s);
    e->test = ReadInt32(s);
    e->secondtest = ReadInt32(s);
    e->proportionstatistic = ReadInt32(s);
    e->populationscale = ReadExtended(s);
    e->proportion1 = ReadExtended(s);
    e->proportion2 = ReadExtended(s);
    e->ownshapescale = ReadExtended(s);
    e->samplesize1 = ReadInt32(s);
    e->samplesize2 = ReadInt32(s);
    e->ztestsd = ReadExtended(s);
    e->ztestmean = ReadExtended(s);
    e->ttestmean = ReadExtended(s);
    e->chisquarevalue = ReadExtended(s);
    e->binomialproportion = ReadExtended(s);
    e->samplehistogram = ReadByte(s);
    e->distributionhistogram = ReadByte(s);
    e->marksatpopulation = ReadByte(s);
    e->marksatsample = ReadByte(s);
    e->marksatdistribution = ReadByte(s);
    e->meanmark = ReadByte(s);
    e->medianmark = ReadByte(s);
    e->normalapproximation = ReadByte(s);
    e->intervalshifting = ReadByte(s);
    e->testintervalshifting = ReadByte(s);
    e->testpageshown = ReadByte(s);
    for (extended& bar : e->ownshape1) bar = ReadExtended(s);
    for (extended& bar : e->ownshape2) bar = ReadExtended(s);
    e->spreadmark = ReadInt32(s);
    e->zoomoff = ReadByte(s);
    if (classic) return e;  // a Classic file ends here and its kinds are its own
    e->showpopulation = version >= 2 ? ReadByte(s) : 1;
    if (version >= 3) {
        e->normalmean = ReadExtended(s);
        e->normalsd = ReadExtended(s);
        e->exponentialparameter = ReadExtended(s);
        e->discretefrom = ReadInt32(s);
        e->discreteto = ReadInt32(s);
        // One bound out of range drops the whole experiment. The order of the two is not tested:
        // from 6 to 1 gets through, and Figures then reports the population as not drawable.
        for (int32_t bound : {e->discretefrom, e->discreteto})
            if (bound < SmallestDiscreteBound || bound > LargestDiscreteBound)
                throw read_error("discrete bounds beyond the edits");
        e->continuousfrom = ReadExtended(s);
        e->continuousto = ReadExtended(s);
    } else {
        e->normalmean = 0;
        e->normalsd = 1;
        e->exponentialparameter = 1;
        e->discretefrom = 1;
        e->discreteto = 6;
        e->continuousfrom = 0;
        e->continuousto = 10;
        // Must run once, and on versions 1 and 2 only: a second pass would turn 0, by then the
        // normal population, into 2, the continuous uniform.
        e->populationkind = RenumberOldPopulation(e->populationkind);
    }
    if (version >= 4) {
        // In the record the distribution switch comes before the sample switch, the reverse of
        // their order in the class.
        e->showdistribution = ReadByte(s);
        e->showsample = ReadByte(s);
    } else {
        e->showdistribution = 1;
        e->showsample = 1;
    }
    if (version >= 5) {
        e->secondnormalmean = ReadExtended(s);
        e->secondnormalsd = ReadExtended(s);
    } else {
        e->secondnormalmean = 0;
        e->secondnormalsd = 1;
    }
    return e;
}

void tdistsampling::WriteToStream(stream::Stream& s) const {
    using namespace stream;
    const bool classic = Classic();
    WriteInt32(s, classic ? ClassicSamplingVersion : SamplingVersion);
    WriteInt32(s, populationkind);
    WriteInt32(s, statistic);
    WriteInt32(s, test);
    WriteInt32(s, secondtest);
    WriteInt32(s, proportionstatistic);
    WriteExtended(s, populationscale);
    WriteExtended(s, proportion1);
    WriteExtended(s, proportion2);
    WriteExtended(s, ownshapescale);
    WriteInt32(s, samplesize1);
    WriteInt32(s, samplesize2);
    WriteExtended(s, ztestsd);
    WriteExtended(s, ztestmean);
    WriteExtended(s, ttestmean);
    WriteExtended(s, chisquarevalue);
    WriteExtended(s, binomialproportion);
    // The list follows the order in which the reader takes these switches. All are one byte, so a
    // swap would keep the size right and go unnoticed when the file is read.
    for (uint8_t b : {samplehistogram, distributionhistogram, marksatpopulation, marksatsample, marksatdistribution,
                      meanmark, medianmark, normalapproximation, intervalshifting, testintervalshifting,
                      testpageshown})
        WriteByte(s, b);
    for (extended bar : ownshape1) WriteExtended(s, bar);
    for (extended bar : ownshape2) WriteExtended(s, bar);
    WriteInt32(s, spreadmark);
    WriteByte(s, zoomoff);
    // What follows is lost on a Classic save; a later read fills it with defaults.
    if (classic) return;
    WriteByte(s, showpopulation);
    WriteExtended(s, normalmean);
    WriteExtended(s, normalsd);
    WriteExtended(s, exponentialparameter);
    WriteInt32(s, discretefrom);
    WriteInt32(s, discreteto);
    WriteExtended(s, continuousfrom);
    WriteExtended(s, continuousto);
    WriteByte(s, showdistribution);
    WriteByte(s, showsample);
    WriteExtended(s, secondnormalmean);
    WriteExtended(s, secondnormalsd);
}

std::unique_ptr<tdistsampling> tdistsampling::LoadFromFile(const std::string& name) {
    if (name.empty()) return nullptr;
    auto e = ReadDocumentReported(name, size_t(SamplingFileSize), ReadExperiment);  // no version is longer
    // Set only after a successful read from disk; an experiment from an address keeps an empty
    // filename.
    if (e) e->filename = name;
    return e;
}

std::unique_ptr<tdistsampling> tdistsampling::LoadFromUrl(const std::string& address) {
    return ReadDocumentReported(address, size_t(SamplingFileSize), ReadExperiment);
}

void tdistsampling::SaveToFile(const std::string& name) const {
    // The record is built in memory first, so an error while writing the fields comes before the
    // file is touched. Neither filename nor the changed mark is updated here; that is left to the
    // caller.
    stream::MemoryStream m;
    WriteToStream(m);
    stream::SaveFileAtomic(name, m.Data(), m.Bytes().size());
}

std::unique_ptr<tdistsampling> OpenSamplingExperiment(const std::string& nameOrAddress) {
    // The address test gets a copy, so the path branch passes on the text exactly as it was given.
    std::string address = nameOrAddress;
    if (common::IsWebAddress(address)) return tdistsampling::LoadFromUrl(address);
    return tdistsampling::LoadFromFile(nameOrAddress);
}

bool TakeSamplingArgument(const std::string& entry) {
    const std::string lower = rtl::LowerCase(entry);
    // The entry must be longer than the extension, so a bare ".sample" does not count. No
    // extension tested here is the tail of another ("a.sample2" ends in "sample2", not ".sample"),
    // so the order of the tests is free.
    auto endswith = [&](const char* ext) {
        const size_t n = std::char_traits<char>::length(ext);
        return lower.size() > n && lower.compare(lower.size() - n, n, ext) == 0;
    };
    std::unique_ptr<tdistsampling>* target = nullptr;
    if (endswith(".sample"))
        target = &CurrentDistSampling;
    else if (endswith(".sample2"))
        target = &CurrentDistSampling2;
    else if (endswith(".sampling")) {
        // Nothing is opened yet, and a second such entry replaces the first.
        PendingSamplingFileName = entry;
        return true;
    } else {
        return false;
    }
    // True tells that the entry was recognised, not that it could be read: after a failure the
    // target keeps the experiment it had.
    if (auto e = OpenSamplingExperiment(entry)) *target = std::move(e);
    return true;
}

}  // namespace stats
