#include "stats/app/edition.h"

#include <algorithm>

#include "common/download/download.h"
#include "common/records/streamrecords.h"
#include "platform/rtl/rtl.h"

namespace stats {

namespace {
tedition& Current() {
    static tedition edition;
    return edition;
}
}  // namespace

const tedition& Edition() { return Current(); }

void SetEdition(const tedition& edition) { Current() = edition; }

bool IsEditionWebAddress(std::string& address) {
    return Current().httponly ? common::StartsWithHttp(address) : common::IsWebAddress(address);
}

bool EditionHasProfileKey(const std::string& key) {
    const auto& absent = Current().absentprofilekeys;
    return std::none_of(absent.begin(), absent.end(), [&](const std::string& k) { return rtl::SameText(k, key); });
}

const tprofiledefault* EditionProfileDefault(const std::string& key) {
    for (const tprofiledefault& d : Current().profiledefaults)
        if (rtl::SameText(d.key, key)) return &d;
    return nullptr;
}

}  // namespace stats
