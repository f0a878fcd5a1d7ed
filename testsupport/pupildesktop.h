// A pupil's desktop in one language as a program's start meets it: the locale settings name it
// (LC_ALL), the C library's and Qt's locale follow (DesktopLocale), and the program's start-up
// step `take` reads the desktop's decimal separator into the program's copy and the process-wide
// separator its numbers show. The separator, the copy and the locale come back at the end.
//
//   testsupport::PupilDesktop dutch("nl_NL.UTF-8", stats::TakeDesktopDecimalSeparator,
//                                   stats::StartDecimalSeparator);
//   if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
#pragma once

#include <string>

#include "platform/rtl/rtl.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/scopedenv.h"

namespace testsupport {

class PupilDesktop {
public:
    PupilDesktop(const std::string& name, void (*take)(), char& copy)
        : copy_(copy), oldcopy_(copy), all_("LC_ALL", name), locale_(name)
    {
        take();
    }
    ~PupilDesktop()
    {
        rtl::SetDecimalSeparator(separator_);
        copy_ = oldcopy_;
    }
    PupilDesktop(const PupilDesktop&) = delete;
    PupilDesktop& operator=(const PupilDesktop&) = delete;

    bool Active() const { return locale_.Active(); }
    std::string Missing() const { return locale_.Missing(); }

private:
    char separator_ = rtl::DecimalSeparator();
    char& copy_;
    char oldcopy_;
    tscopedenv all_;
    DesktopLocale locale_;
};

}  // namespace testsupport
