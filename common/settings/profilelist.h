// The list of settings profiles of a settings file with the teacher's settings password, for
// any profile type: the programs' lists derive from it and add their own file layout. The list
// owns its profiles; copies are deep and keep the same password verifier.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/settings/passwordverifier.h"
#include "platform/ini/ini.h"

namespace common {

template <class P>
class tprofilelist {
public:
    tprofilelist() = default;  // no profiles, no password
    tprofilelist(const tprofilelist& other) : password_(other.password_)
    {
        for (const auto& p : other.items_)
            items_.push_back(std::make_unique<P>(*p));
    }
    tprofilelist& operator=(const tprofilelist& other)
    {
        if (this != &other) {
            tprofilelist copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    tprofilelist(tprofilelist&&) = default;
    tprofilelist& operator=(tprofilelist&&) = default;

    int Count() const { return int(items_.size()); }
    P& Items(int i) { return *items_.at(size_t(i)); }
    const P& Items(int i) const { return *items_.at(size_t(i)); }
    P& Add(std::unique_ptr<P> profile)
    {
        if (!profile)
            throw std::invalid_argument("tprofilelist::Add: no profile");
        items_.push_back(std::move(profile));
        return *items_.back();
    }
    void Insert(int index, std::unique_ptr<P> profile)
    {
        if (!profile)
            throw std::invalid_argument("tprofilelist::Insert: no profile");
        if (index < 0 || index > Count())
            throw std::out_of_range("tprofilelist::Insert");
        items_.insert(items_.begin() + index, std::move(profile));
    }
    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("tprofilelist::Delete");
        items_.erase(items_.begin() + index);
    }
    void Clear() { items_.clear(); }
    int IndexOf(const P* profile) const  // -1 when not in the list
    {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == profile)
                return int(i);
        return -1;
    }

    // True when no password is set or when text is the password; letter case counts.
    bool CheckPassword(const std::string& text) const { return password_.Check(text); }
    // Makes text the password (a new random salt); an empty text removes the password.
    void SetPassword(const std::string& text) { password_.Set(text); }
    bool HasPassword() const { return password_.IsSet(); }
    const tpasswordverifier& PasswordVerifier() const { return password_; }

protected:
    // The number of profiles to read for a stored count: every profile a program writes has a
    // section of its own, so a count above the number of sections is damage, which must not make
    // millions of profiles.
    static int CountToRead(const ini::IniFile& source, int stored)
    {
        const int sections = int(source.ReadSections().size());
        return stored < sections ? stored : sections;
    }

    std::vector<std::unique_ptr<P>> items_;
    tpasswordverifier password_;
};

}  // namespace common
