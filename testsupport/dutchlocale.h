// A Dutch desktop's C locale (a decimal comma) for the length of a test: the C library's printf,
// strtod and the libraries built on them follow it, as they do in a program that Qt started on
// such a desktop. The locale the test had is given back at the end.
//
//   testsupport::DutchLocale dutch;
//   if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
#pragma once

#include <clocale>
#include <string>

namespace testsupport {

class DutchLocale {
public:
    DutchLocale()
    {
        const char* old = std::setlocale(LC_ALL, nullptr);
        old_ = old ? old : "C";
        active_ = std::setlocale(LC_ALL, "nl_NL.UTF-8") != nullptr;
    }
    ~DutchLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    DutchLocale(const DutchLocale&) = delete;
    DutchLocale& operator=(const DutchLocale&) = delete;

    bool Active() const { return active_; }
    static const char* Missing() { return "the locale nl_NL.UTF-8 is not installed (package locales-all)"; }

private:
    std::string old_;
    bool active_ = false;
};

}  // namespace testsupport
