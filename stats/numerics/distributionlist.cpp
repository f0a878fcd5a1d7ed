#include "stats/numerics/distributionlist.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"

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

void ShowReadFailure(const std::string& name) {
    common::ShowMessageBox(common::CannotBeReadMessage(name), "", common::mtError, common::mbOK);
}

std::unique_ptr<tfunctielijst> ReadReported(stream::Stream& s, const std::string& name) {
    try {
        return tfunctielijst::ReadFromStream(s);
    } catch (const stream::read_error&) {
        ShowReadFailure(name);
        return nullptr;
    }
}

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
    for (int32_t i = 0; i < count; ++i) list->distributions.push_back(tverdeling::CreateFromStream(s));
    return list;
}

void tfunctielijst::WriteToStream(stream::Stream& s) const {
    for (extended setting : {xtickdistance, firstxtick, xfrom, xto, yfrom, yto}) stream::WriteExtended(s, setting);
    stream::WriteInt32(s, int32_t(distributions.size()));
    for (const tverdeling& d : distributions) d.SaveToStream(s);
}

std::unique_ptr<tfunctielijst> tfunctielijst::LoadFromFileOrUrl(const std::string& pathOrAddress) {
    if (common::StartsWithHttp(pathOrAddress)) {
        stream::MemoryStream m;
        if (!common::DownloadToStream(pathOrAddress, m)) return CreateDefault();
        return ReadReported(m, pathOrAddress);
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(pathOrAddress, ec);
    if (!ec && size > LargestFile) {
        ShowReadFailure(pathOrAddress);
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = stream::ReadWholeFile(pathOrAddress, LargestFile);
    } catch (const stream::io_error&) {
        return std::make_unique<tfunctielijst>();
    }
    stream::MemoryStream m(std::move(bytes));
    return ReadReported(m, pathOrAddress);
}

void tfunctielijst::SaveToFile(const std::string& path) const {
    stream::MemoryStream m;
    WriteToStream(m);
    stream::SaveFileAtomic(path, m.Data(), m.Bytes().size());
}

}  // namespace stats
