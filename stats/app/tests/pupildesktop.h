// A pupil's desktop in one language as Tabulon's start meets it (testsupport::PupilDesktop with
// the start-up's step and StartDecimalSeparator).
//
//   stats::tpupildesktop dutch("nl_NL.UTF-8");
//   if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
#pragma once

#include "stats/app/globals.h"
#include "testsupport/pupildesktop.h"

namespace stats {

class tpupildesktop : public testsupport::PupilDesktop {
public:
    explicit tpupildesktop(const std::string& name)
        : PupilDesktop(name, TakeDesktopDecimalSeparator, StartDecimalSeparator)
    {
    }
};

}  // namespace stats
