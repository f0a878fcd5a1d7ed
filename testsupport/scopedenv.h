// An environment variable set for one scope (a test's configuration folder, for example); what
// was there before, or its absence, comes back at the end of the scope.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace testsupport {

class tscopedenv {
public:
    tscopedenv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~tscopedenv()
    {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    tscopedenv(const tscopedenv&) = delete;
    tscopedenv& operator=(const tscopedenv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace testsupport
