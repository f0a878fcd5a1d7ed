#include "stats/app/simulationsetup.h"

#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"
#include "stats/app/documentversion.h"
#include "stats/app/edition.h"

namespace stats {

std::unique_ptr<tsimulatie> CurrentSimulationSetup;

namespace {

// Formula lines and number lists are typed by hand; no set-up comes near this size.
constexpr size_t LargestFile = 16u << 20;

// The bytes after the wild shot that a version-5 or later file may carry: the triangular and
// the hypergeometric model's settings.
constexpr int64_t TriangularAndHypergeometric = 3 * 10 + 3 * 4;

extended ReadReal(stream::Stream& s) {
    const extended v = stream::ReadExtended(s);
    // The window only ever stores numbers; anything else is a damaged file.
    if (!std::isfinite(v)) throw stream::read_error("damaged simulation set-up");
    return v;
}

// The number of trials in its int32 slot, rounded; clamped where a real would not fit.
int32_t TrialsField(extended trials) {
    if (!(trials > -2147483648.0L)) return INT32_MIN;
    if (!(trials < 2147483647.0L)) return INT32_MAX;
    return int32_t(rtl::Round(trials));
}

// A new set-up with the file's values; the defaults stay where an older version has no field.
std::unique_ptr<tsimulatie> ReadSetup(stream::Stream& s) {
    auto setup = CreateDefaultSimulationSetup();
    ReadSimulationSetup(*setup, s);
    return setup;
}

}  // namespace

std::unique_ptr<tsimulatie> CreateDefaultSimulationSetup() { return std::make_unique<tsimulatie>(); }

void ReadSimulationSetup(tsimulatie& setup, stream::Stream& s) {
    using namespace stream;
    const int32_t version = ReadInt32(s);
    CheckDocumentVersion(version, SimulationVersion);
    if (version < 1) throw read_error("damaged simulation set-up");
    // Read into a set-up of its own: the fields an older version lacks keep a new set-up's
    // defaults unless the version rule gives others, and the caller's set-up changes only whole.
    tsimulatie r;
    r.filename = setup.filename;
    r.model = ReadInt32(s);
    r.formulas = common::ReadLongStringList(s);
    r.bernoulliprobability = ReadReal(s);
    r.integerslowest = ReadInt32(s);
    r.integershighest = ReadInt32(s);
    r.uniformfrom = ReadReal(s);
    r.uniformto = ReadReal(s);
    r.normalmean = ReadReal(s);
    r.normalsd = ReadReal(s);
    r.binomialprobability = ReadReal(s);
    // Older files keep a 0 in the trials' slot; the window's own default stands for it then.
    const int32_t trials = ReadInt32(s);
    r.binomialtrials = trials == 0 ? 4 : extended(trials);
    r.exponentialmean = ReadReal(s);
    r.poissonmean = ReadReal(s);
    r.numbersperdraw = ReadInt32(s);
    r.showsum = ReadByte(s);
    r.showmean = ReadByte(s);
    r.showspread = ReadByte(s);
    r.display = ReadInt32(s);
    r.draws = ReadInt32(s);
    if (version >= 2) {
        r.statistic = ReadInt32(s);
        r.classcount = ReadInt32(s);
        r.normalapproximation = ReadByte(s);
        r.spare1 = ReadByte(s);
        r.spare2 = ReadByte(s);
    }
    if (version >= 3) {
        r.throwuntil1 = ReadInt32(s);
        r.throwuntil2 = ReadInt32(s);
        r.throwuntil3 = ReadInt32(s);
        r.lotteryhighest = ReadInt32(s);
        r.lotterylowest = ReadInt32(s);
        if (version >= 6)
            common::ReadStringListStream(s, r.numberlist);
        else
            common::ReadShortStringList(s, r.numberlist);
    } else {
        if (version == 2) {
            r.throwuntil1 = 1;
            r.throwuntil2 = 1;
            r.throwuntil3 = 6;
        }
        r.numberlist = {"73;85;89.2"};
    }
    // The triangular and hypergeometric defaults of a file that does not carry them.
    r.triangularminimum = 1;
    r.triangularmode = 3;
    r.triangularmaximum = 4;
    r.hyperpopulation = 40;
    r.hypersubgroup = 10;
    r.hypersample = 15;
    if (version >= 5) {
        r.stoplowest = ReadInt32(s);
        r.stophighest = ReadInt32(s);
        r.stopdifferent = ReadInt32(s);
        r.throwfor = ReadInt32(s);
        r.wildmean1 = ReadReal(s);
        r.wildsd1 = ReadReal(s);
        r.wildmean2 = ReadReal(s);
        r.wildsd2 = ReadReal(s);
        r.wildprobability1 = ReadReal(s);
        // Files of the first version-5 writers and of the edition without the triangular and
        // hypergeometric models end here; bytes after it hold both models whole, and that
        // edition reads none of them.
        if (s.Remaining() > 0 && !Edition().shortsimulationsetup) {
            s.Require(TriangularAndHypergeometric);
            r.triangularminimum = ReadReal(s);
            r.triangularmode = ReadReal(s);
            r.triangularmaximum = ReadReal(s);
            r.hyperpopulation = ReadInt32(s);
            r.hypersubgroup = ReadInt32(s);
            r.hypersample = ReadInt32(s);
        }
    }
    setup = std::move(r);
}

void WriteSimulationSetup(const tsimulatie& setup, stream::Stream& s) {
    using namespace stream;
    const tsimulatie& r = setup;
    WriteInt32(s, SimulationVersion);
    WriteInt32(s, r.model);
    common::WriteLongStringList(s, r.formulas);
    WriteExtended(s, r.bernoulliprobability);
    WriteInt32(s, r.integerslowest);
    WriteInt32(s, r.integershighest);
    WriteExtended(s, r.uniformfrom);
    WriteExtended(s, r.uniformto);
    WriteExtended(s, r.normalmean);
    WriteExtended(s, r.normalsd);
    WriteExtended(s, r.binomialprobability);
    WriteInt32(s, TrialsField(r.binomialtrials));
    WriteExtended(s, r.exponentialmean);
    WriteExtended(s, r.poissonmean);
    WriteInt32(s, r.numbersperdraw);
    for (uint8_t b : {r.showsum, r.showmean, r.showspread}) WriteByte(s, b);
    WriteInt32(s, r.display);
    WriteInt32(s, r.draws);
    WriteInt32(s, r.statistic);
    WriteInt32(s, r.classcount);
    for (uint8_t b : {r.normalapproximation, r.spare1, r.spare2}) WriteByte(s, b);
    for (int32_t v : {r.throwuntil1, r.throwuntil2, r.throwuntil3, r.lotteryhighest, r.lotterylowest})
        WriteInt32(s, v);
    common::WriteStringListStream(r.numberlist, s);
    for (int32_t v : {r.stoplowest, r.stophighest, r.stopdifferent, r.throwfor}) WriteInt32(s, v);
    for (extended v : {r.wildmean1, r.wildsd1, r.wildmean2, r.wildsd2, r.wildprobability1}) WriteExtended(s, v);
    if (Edition().shortsimulationsetup) return;
    for (extended v : {r.triangularminimum, r.triangularmode, r.triangularmaximum}) WriteExtended(s, v);
    for (int32_t v : {r.hyperpopulation, r.hypersubgroup, r.hypersample}) WriteInt32(s, v);
}

std::unique_ptr<tsimulatie> LoadSimulationSetupFile(const std::string& path) {
    auto setup = ReadDocumentReported(path, LargestFile, ReadSetup);
    if (setup) setup->filename = path;
    return setup;
}

std::unique_ptr<tsimulatie> LoadSimulationSetupUrl(const std::string& address) {
    // An address that gives nothing starts the window with the default set-up.
    return ReadDocumentReported(address, LargestFile, ReadSetup, [&](tfetchfailure why) -> std::unique_ptr<tsimulatie> {
        if (why == tfetchfailure::download) return CreateDefaultSimulationSetup();
        ShowCannotBeRead(address);
        return nullptr;
    });
}

void SaveSimulationSetup(const tsimulatie& setup, const std::string& path) {
    stream::MemoryStream m;
    WriteSimulationSetup(setup, m);
    stream::SaveFileAtomic(path, m.Data(), m.Bytes().size());
}

}  // namespace stats
