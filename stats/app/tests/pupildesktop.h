// A pupil's desktop in one language as the program's start meets it: the locale settings name it
// (LC_ALL), the C library's and Qt's locale follow (testsupport::DesktopLocale), and the start-up's
// step takes the desktop's decimal separator for the program's numbers. Everything comes back at
// the end of the scope.
//
//   stats::tpupildesktop dutch("nl_NL.UTF-8");
//   if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
#pragma once

#include <string>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/scopedenv.h"

namespace stats {

class tpupildesktop {
public:
    explicit tpupildesktop(const std::string& name) : all_("LC_ALL", name), locale_(name)
    {
        TakeDesktopDecimalSeparator();
    }
    ~tpupildesktop()
    {
        rtl::SetDecimalSeparator(separator_);
        StartDecimalSeparator = start_;
    }
    tpupildesktop(const tpupildesktop&) = delete;
    tpupildesktop& operator=(const tpupildesktop&) = delete;

    bool Active() const { return locale_.Active(); }
    std::string Missing() const { return locale_.Missing(); }

private:
    char separator_ = rtl::DecimalSeparator();
    char start_ = StartDecimalSeparator;
    testsupport::tscopedenv all_;
    testsupport::DesktopLocale locale_;
};

}  // namespace stats
