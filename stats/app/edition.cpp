/*
 * Keeps the running edition in one shared value, which SetEdition replaces whole and the other
 * functions read at each call, so a change shows at once. A pointer from EditionProfileDefault
 * points into that value's list and must not be kept across a SetEdition.
 */
#include "stats/app/edition.h"

#include <algorithm>

#include "common/download/download.h"
#include "common/records/streamrecords.h"
#include "platform/rtl/rtl.h"

namespace stats {

namespace {
tedition& Current() {
    // Built on first use, so code that runs while globals are initialised also finds the default
    // values.
    static tedition edition;
    return edition;
}
}  // namespace

const tedition& Edition() { return Current(); }

void SetEdition(const tedition& edition) {
    Current() = edition;
    // The download helpers lie below the edition; they keep its web test of their own.
    common::WebHttpOnly = edition.httponly;
}

// Changes just the fields set here and leaves others, such as httponly, as the caller had them.
// The running edition changes only when the result is passed to SetEdition.
void UseOlderModel(tedition& e) {
    e.countlabelclasses = false;
    e.regressionselectedonly = false;
    e.caseclassesonly = true;
    e.duplicatelabelformat = "Label%d bij variabele %s occurs more than once. Choose another name";
    e.binomialfunction = false;
    e.randomfunctionname = "random";
    e.countingrandomdraws = true;
    e.shortsimulationsetup = true;
    e.oldsymboltext = true;
    e.plainfractiontext = true;
    e.trimnumberlist = false;
    // The survey's three pages and the settings page.
    e.absenthelpcontexts = {506, 507, 508, 830};
    e.olddensities = true;
    e.closednormalcurve = false;
    e.firsttickaboveminimum = true;
    e.densityfromzero = false;
}

bool IsEditionWebAddress(std::string& address) {
    return Current().httponly ? common::StartsWithHttp(address) : common::IsWebAddress(address);
}

bool EditionHasProfileKey(const std::string& key) {
    const auto& absent = Current().absentprofilekeys;
    return std::none_of(absent.begin(), absent.end(), [&](const std::string& k) { return rtl::SameText(k, key); });
}

const tprofiledefault* EditionProfileDefault(const std::string& key) {
    // The first entry wins when a key is listed twice.
    for (const tprofiledefault& d : Current().profiledefaults)
        if (rtl::SameText(d.key, key)) return &d;
    return nullptr;
}

}  // namespace stats
