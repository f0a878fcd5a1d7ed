// A fresh home folder for the test's lifetime: HOME and XDG_CONFIG_HOME point into a new folder
// of their own, as for a user who starts the installed programs for the first time, and are put
// back afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

class tuserhome {
public:
    tuserhome()
    {
        namespace fs = std::filesystem;
        dir_ = (fs::temp_directory_path() / ("userhome_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++)))
                   .string();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Set("HOME", dir_, home_);
        Set("XDG_CONFIG_HOME", dir_ + "/.config", config_);
    }
    ~tuserhome()
    {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", config_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    tuserhome(const tuserhome&) = delete;
    tuserhome& operator=(const tuserhome&) = delete;

    const std::string& Path() const { return dir_; }
    // The documents folder the desktop names in this home.
    std::string Documents() const { return dir_ + "/Documents"; }

private:
    static void Set(const char* name, const std::string& value, std::optional<std::string>& saved)
    {
        if (const char* old = std::getenv(name)) saved = old;
        ::setenv(name, value.c_str(), 1);
    }
    static void Restore(const char* name, const std::optional<std::string>& saved)
    {
        if (saved) ::setenv(name, saved->c_str(), 1);
        else ::unsetenv(name);
    }
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    std::string dir_;
    std::optional<std::string> home_, config_;
};

}  // namespace testsupport
