// A pupil's desktop language for the length of a test, set as a program's start sets it: the C
// library's locale (printf, strtod, toupper and the libraries built on them follow it, as they do
// in a program that Qt started on such a desktop) and, where the test links Qt, Qt's default
// locale. Both are given back at the end.
//
//   testsupport::DesktopLocale turkish("tr_TR.UTF-8");
//   if (!turkish.Active()) GTEST_SKIP() << turkish.Missing();
//
// DutchLocale is the decimal-comma desktop most tests use.
#pragma once

#include <clocale>
#include <string>

#if __has_include(<QLocale>)
#include <QLocale>
#define TESTSUPPORT_QT_LOCALE 1
#endif

namespace testsupport {

class DesktopLocale {
public:
    explicit DesktopLocale(std::string name) : name_(std::move(name))
    {
        const char* old = std::setlocale(LC_ALL, nullptr);
        old_ = old ? old : "C";
        active_ = std::setlocale(LC_ALL, name_.c_str()) != nullptr;
#ifdef TESTSUPPORT_QT_LOCALE
        oldqt_ = QLocale();
        if (active_) QLocale::setDefault(QLocale(QString::fromStdString(name_.substr(0, name_.find('.')))));
#endif
    }
    ~DesktopLocale()
    {
        std::setlocale(LC_ALL, old_.c_str());
#ifdef TESTSUPPORT_QT_LOCALE
        QLocale::setDefault(oldqt_);
#endif
    }
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

    bool Active() const { return active_; }
    const std::string& Name() const { return name_; }
    std::string Missing() const { return "the locale " + name_ + " is not installed (package locales-all)"; }

private:
    std::string name_, old_;
    bool active_ = false;
#ifdef TESTSUPPORT_QT_LOCALE
    QLocale oldqt_;
#endif
};

// The Dutch desktop: a decimal comma and a point between thousands.
class DutchLocale : public DesktopLocale {
public:
    DutchLocale() : DesktopLocale("nl_NL.UTF-8") {}
};

}  // namespace testsupport
