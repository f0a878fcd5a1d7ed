#include "stats/numerics/distributionlist.h"

#include <cmath>

#include "common/records/streamrecords.h"
#include "stats/app/documentreader.h"

namespace stats {

namespace {

// Six reals and the count.
constexpr int64_t SettingsSize = 6 * 10 + 4;
// A list the window could show is far smaller; a larger file is not one of ours.
constexpr size_t LargestFile = size_t(SettingsSize) + size_t(1000000) * tverdeling::RecordSize;

extended ReadSetting(stream::Stream& s) {
    const extended v = stream::ReadExtended(s);
    if (!std::isfinite(v)) throw stream::read_error("damaged distribution list");
    return v;
}

std::unique_ptr<tfunctielijst> ReadList(stream::Stream& s) { return tfunctielijst::ReadDocument(s); }

// The file keeps an exponential distribution's mean, the program its rate: one is the other's
// reciprocal (a 0 stays 0, which neither side can use).
extended Reciprocal(extended v) { return v == 0 ? v : 1 / v; }

}  // namespace

std::unique_ptr<tfunctielijst> tfunctielijst::CreateDefault() {
    auto list = std::make_unique<tfunctielijst>();
    list->xtickdistance = MissingReal;
    list->firstxtick = MissingReal;
    list->xfrom = -3;
    list->xto = 3;
    list->yfrom = 0;
    list->yto = MissingReal;
    return list;
}

std::unique_ptr<tfunctielijst> tfunctielijst::ReadFromStream(stream::Stream& s) {
    auto list = std::make_unique<tfunctielijst>();
    for (extended* setting : {&list->xtickdistance, &list->firstxtick, &list->xfrom, &list->xto, &list->yfrom, &list->yto})
        *setting = ReadSetting(s);
    const int32_t count = stream::ReadInt32(s);
    if (count < 0 || int64_t(count) * tverdeling::RecordSize > s.Remaining())
        throw stream::read_error("damaged distribution list");
    list->distributions.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        tverdeling d = tverdeling::CreateFromStream(s);
        if (d.kind == distkind::Exponential) {
            // A mean so near 0 that its rate overflows, or so large that the rate loses its
            // digits, is no mean the window wrote: it would save back as another number.
            d.real1 = Reciprocal(d.real1);
            if (d.real1 != 0 && !std::isnormal(d.real1)) throw stream::read_error("damaged distribution list");
        }
        list->distributions.push_back(d);
    }
    return list;
}

std::unique_ptr<tfunctielijst> tfunctielijst::ReadDocument(stream::Stream& s) {
    auto list = ReadFromStream(s);
    if (s.Remaining() != 0) throw stream::read_error("not a distribution list");
    return list;
}

void tfunctielijst::WriteToStream(stream::Stream& s) const {
    for (extended setting : {xtickdistance, firstxtick, xfrom, xto, yfrom, yto}) stream::WriteExtended(s, setting);
    stream::WriteInt32(s, int32_t(distributions.size()));
    for (tverdeling d : distributions) {
        if (d.kind == distkind::Exponential) d.real1 = Reciprocal(d.real1);
        d.SaveToStream(s);
    }
}

std::unique_ptr<tfunctielijst> tfunctielijst::LoadFromFileOrUrl(const std::string& pathOrAddress) {
    // An address that gives nothing is the default list, a file that cannot be opened an empty
    // one; only a document too large for a list is refused with the message.
    return ReadDocumentReported(pathOrAddress, LargestFile, ReadList, [&](tfetchfailure why) -> std::unique_ptr<tfunctielijst> {
        switch (why) {
            case tfetchfailure::download: return CreateDefault();
            case tfetchfailure::unreadable: return std::make_unique<tfunctielijst>();
            default: ShowCannotBeRead(pathOrAddress); return nullptr;
        }
    });
}

void tfunctielijst::SaveToFile(const std::string& path) const {
    stream::MemoryStream m;
    WriteToStream(m);
    stream::SaveFileAtomic(path, m.Data(), m.Bytes().size());
}

}  // namespace stats
