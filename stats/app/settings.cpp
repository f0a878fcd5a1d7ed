#include "stats/app/settings.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/download/download.h"
#include "stats/app/numbertext.h"
#include "common/records/streamrecords.h"

namespace stats {

std::unique_ptr<tinstellijst> ProfileList;
tinstelobject* CurrentProfile = nullptr;
std::string SettingsSaveName;

namespace {

const std::string General = "ALGEMEEN";

// The type a default of each kind is written in within the key table.
using ProfileDefault_Text = std::string_view;
using ProfileDefault_Integer = int32_t;
using ProfileDefault_Real = extended;
using ProfileDefault_Switch = bool;

#define STATS_PROFILE_ROW(kind, field, key, newdef, missdef)                                  \
    ProfileKey{key, ProfileKeyKind::kind, &tinstelobject::field,                              \
               ProfileKey::Value(std::in_place_type<ProfileDefault_##kind>, newdef),          \
               ProfileKey::Value(std::in_place_type<ProfileDefault_##kind>, missdef)},

constexpr ProfileKey Keys[] = {STATS_PROFILE_KEYS(STATS_PROFILE_ROW)};

#undef STATS_PROFILE_ROW

// The older population-size key held an index into these sizes.
const char* const OldPopulationKey = "selbol_steekproef_omvang_populatie";
const char* const PopulationKey = "selbol_steekproef_omvang_populatie_nu";
constexpr std::array<int32_t, 10> OldPopulationSizes = {500,   1000,   5000,   10000,  20000,
                                                        50000, 100000, 200000, 500000, 1000000};

void Assign(tinstelobject& p, const ProfileKey& k, const ProfileKey::Value& v) {
    switch (k.kind) {
    case ProfileKeyKind::Text:
        p.*std::get<std::string tinstelobject::*>(k.field) = std::string(std::get<std::string_view>(v));
        break;
    case ProfileKeyKind::Integer:
        p.*std::get<int32_t tinstelobject::*>(k.field) = std::get<int32_t>(v);
        break;
    case ProfileKeyKind::Real:
        p.*std::get<extended tinstelobject::*>(k.field) = std::get<extended>(v);
        break;
    case ProfileKeyKind::Switch:
        p.*std::get<bool tinstelobject::*>(k.field) = std::get<bool>(v);
        break;
    }
}

// ---------------------------------------------------------------- password
constexpr std::string_view PasswordMarker = "pbkdf2-sha256$";
constexpr size_t SaltLength = 16;
constexpr size_t KeyLength = 32;
constexpr uint32_t MaxStoredIterations = 10000000;  // keeps a damaged value from hanging the check

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(std::string_view s, size_t length, std::vector<uint8_t>& out) {
    if (s.size() != 2 * length) return false;
    out.assign(length, 0);
    for (size_t i = 0; i < length; ++i) {
        int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = uint8_t(hi * 16 + lo);
    }
    return true;
}

// "pbkdf2-sha256$<count>$<32 hex digits>$<64 hex digits>" and nothing else. No value of the older
// form can start with the marker: its "p" would be the complement of byte 0x8F, which
// Windows-1252 leaves unassigned, so no typed password holds it.
bool ParseHashedPassword(const std::string& value, tpasswordverifier& out) {
    std::string_view v = value;
    if (v.substr(0, PasswordMarker.size()) != PasswordMarker) return false;
    v.remove_prefix(PasswordMarker.size());
    size_t d1 = v.find('$');
    if (d1 == std::string_view::npos || d1 == 0 || d1 > 8) return false;
    uint32_t count = 0;
    for (char c : v.substr(0, d1)) {
        if (c < '0' || c > '9') return false;
        count = count * 10 + uint32_t(c - '0');
    }
    if (count < 1 || count > MaxStoredIterations) return false;
    v.remove_prefix(d1 + 1);
    size_t d2 = v.find('$');
    if (d2 == std::string_view::npos) return false;
    tpasswordverifier p;
    if (!ParseHex(v.substr(0, d2), SaltLength, p.salt)) return false;
    if (!ParseHex(v.substr(d2 + 1), KeyLength, p.key)) return false;
    p.iterations = count;
    out = std::move(p);
    return true;
}

std::vector<uint8_t> NewSalt() {
    std::array<quint32, SaltLength / 4> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    std::vector<uint8_t> salt(SaltLength);
    for (size_t i = 0; i < SaltLength; ++i) salt[i] = uint8_t(words[i / 4] >> (8 * (i % 4)));
    return salt;
}

bool SameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return false;
    uint8_t diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= uint8_t(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// ---------------------------------------------------------------- key table

std::span<const ProfileKey> ProfileKeys() { return Keys; }

const ProfileKey* FindProfileKey(std::string_view key) {
    for (const ProfileKey& k : Keys)
        if (rtl::SameText(k.key, key)) return &k;
    return nullptr;
}

std::string ProfileSection(int n) { return "Tabulon_" + std::to_string(n); }

extended ReadIniReal(const ini::IniFile& source, const std::string& section, const std::string& key,
                     extended def) {
    std::string text = source.ReadString(section, key, rtl::FloatToStr(def));
    extended v = def;
    std::string error;
    if (!TextToReal(text, v, error)) return def;
    return v;
}

// ---------------------------------------------------------------- tinstelobject

tinstelobject::tinstelobject() {
    for (const ProfileKey& k : Keys) Assign(*this, k, k.newDefault);
}

std::unique_ptr<tinstelobject> tinstelobject::CreateDefault() { return std::make_unique<tinstelobject>(); }

std::unique_ptr<tinstelobject> tinstelobject::CreateFromIni(const ini::IniFile& source, int n) {
    auto p = std::make_unique<tinstelobject>();
    const std::string section = ProfileSection(n);
    for (const ProfileKey& k : Keys) {
        const std::string key(k.key);
        switch (k.kind) {
        case ProfileKeyKind::Text:
            p.get()->*std::get<std::string tinstelobject::*>(k.field) =
                source.ReadString(section, key, std::string(std::get<std::string_view>(k.missingDefault)));
            break;
        case ProfileKeyKind::Integer:
            p.get()->*std::get<int32_t tinstelobject::*>(k.field) =
                source.ReadInteger(section, key, std::get<int32_t>(k.missingDefault));
            break;
        case ProfileKeyKind::Real:
            p.get()->*std::get<extended tinstelobject::*>(k.field) =
                ReadIniReal(source, section, key, std::get<extended>(k.missingDefault));
            break;
        case ProfileKeyKind::Switch:
            // Read as an integer: any value other than 0 is on.
            p.get()->*std::get<bool tinstelobject::*>(k.field) =
                source.ReadInteger(section, key, std::get<bool>(k.missingDefault) ? 1 : 0) != 0;
            break;
        }
    }
    // Older files kept the smoking tile in the dice tile's key.
    if (!source.ValueExists(section, "selbol_roken")) p->selbol_roken = p->selbol_dobbel;
    // The older population size (an index) counts only where the newer key was never written.
    if (!source.ValueExists(section, PopulationKey)) {
        int32_t old = source.ReadInteger(section, OldPopulationKey, -1);
        if (old >= 0 && old < int32_t(OldPopulationSizes.size()))
            p->selbol_steekproef_omvang_populatie_nu = OldPopulationSizes[size_t(old)];
    }
    p->selbol_sim_hypothese = false;
    return p;
}

void tinstelobject::SaveToIni(ini::IniFile& file, int n) const {
    const std::string section = ProfileSection(n);
    for (const ProfileKey& k : Keys) {
        const std::string key(k.key);
        switch (k.kind) {
        case ProfileKeyKind::Text:
            file.WriteString(section, key, this->*std::get<std::string tinstelobject::*>(k.field));
            break;
        case ProfileKeyKind::Integer:
            file.WriteInteger(section, key, this->*std::get<int32_t tinstelobject::*>(k.field));
            break;
        case ProfileKeyKind::Real:
            file.WriteString(section, key, rtl::FloatToStr(this->*std::get<extended tinstelobject::*>(k.field)));
            break;
        case ProfileKeyKind::Switch:
            file.WriteInteger(section, key, (this->*std::get<bool tinstelobject::*>(k.field)) ? 1 : 0);
            break;
        }
    }
}

// ---------------------------------------------------------------- tinstellijst

tinstellijst::tinstellijst(const tinstellijst& other) : password_(other.password_) {
    for (const auto& p : other.items_) items_.push_back(p->CreateCopy());
}

tinstellijst& tinstellijst::operator=(const tinstellijst& other) {
    if (this != &other) {
        tinstellijst copy(other);
        *this = std::move(copy);
    }
    return *this;
}

std::unique_ptr<tinstellijst> tinstellijst::Create() {
    auto list = std::make_unique<tinstellijst>();
    list->Add(tinstelobject::CreateDefault());
    return list;
}

std::unique_ptr<tinstellijst> tinstellijst::CreateFromURL(const std::string& address) {
    auto list = std::make_unique<tinstellijst>();
    stream::MemoryStream s;
    if (common::DownloadToStream(address, s)) {
        const auto& bytes = s.Bytes();
        list->ReadFromIni(ini::IniFile::FromText(std::string(bytes.begin(), bytes.end())));
    }
    return list;
}

void tinstellijst::ReadFromIni(const ini::IniFile& source) {
    items_.clear();
    TakeStoredPassword(source.ReadString(General, "wachtwoord", ""));
    int32_t n = source.ReadInteger(General, "aantal", 0);
    if (n == 0) {
        Add(tinstelobject::CreateDefault());
        return;
    }
    // Every profile the program writes has a section of its own, so a count above the number of
    // sections is damage; it must not make millions of profiles.
    n = std::min<int32_t>(n, int32_t(source.ReadSections().size()));
    for (int32_t i = 0; i < n; ++i) Add(tinstelobject::CreateFromIni(source, i));
}

tinstelobject& tinstellijst::Add(std::unique_ptr<tinstelobject> profile) {
    if (!profile) throw std::invalid_argument("tinstellijst::Add: no profile");
    items_.push_back(std::move(profile));
    return *items_.back();
}

void tinstellijst::Insert(int index, std::unique_ptr<tinstelobject> profile) {
    if (!profile) throw std::invalid_argument("tinstellijst::Insert: no profile");
    if (index < 0 || index > Count()) throw std::out_of_range("tinstellijst::Insert");
    items_.insert(items_.begin() + index, std::move(profile));
}

void tinstellijst::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("tinstellijst::Delete");
    items_.erase(items_.begin() + index);
}

int tinstellijst::IndexOf(const tinstelobject* profile) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == profile) return int(i);
    return -1;
}

bool tinstellijst::CheckPassword(const std::string& text) const {
    if (!HasPassword()) return true;
    return SameBytes(Pbkdf2Sha256(text, password_.salt, password_.iterations, KeyLength), password_.key);
}

void tinstellijst::SetPassword(const std::string& text) {
    password_ = {};
    if (text.empty()) return;
    password_.salt = NewSalt();
    password_.iterations = PasswordIterations;
    password_.key = Pbkdf2Sha256(text, password_.salt, password_.iterations, KeyLength);
}

std::string tinstellijst::StoredPassword() const {
    if (!HasPassword()) return "";
    return std::string(PasswordMarker) + std::to_string(password_.iterations) + "$" + Hex(password_.salt) +
           "$" + Hex(password_.key);
}

void tinstellijst::TakeStoredPassword(const std::string& value) {
    password_ = {};
    if (value.empty()) return;
    tpasswordverifier hashed;
    if (ParseHashedPassword(value, hashed)) {
        password_ = std::move(hashed);
        return;
    }
    // The older form: every byte complemented. Only its hash is kept from here on.
    std::string plain = value;
    for (char& c : plain) c = char(255 - static_cast<unsigned char>(c));
    SetPassword(plain);
}

// PBKDF2 (RFC 8018) with HMAC-SHA-256. The HMAC is spelled out over two reused hash objects so
// that the 100000 rounds of a check make no allocation each.
std::vector<uint8_t> Pbkdf2Sha256(std::string_view password, std::span<const uint8_t> salt,
                                  uint32_t iterations, size_t keyLength) {
    constexpr size_t BlockSize = 64, HashSize = 32;
    std::array<char, BlockSize> ipad, opad;
    {
        QByteArray key(password.data(), qsizetype(password.size()));
        if (size_t(key.size()) > BlockSize) key = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
        for (size_t i = 0; i < BlockSize; ++i) {
            char k = i < size_t(key.size()) ? key[qsizetype(i)] : 0;
            ipad[i] = char(k ^ 0x36);
            opad[i] = char(k ^ 0x5c);
        }
    }
    QCryptographicHash inner(QCryptographicHash::Sha256), outer(QCryptographicHash::Sha256);
    std::array<char, HashSize> u, t;
    auto hmac = [&](const char* data1, size_t n1, const char* data2, size_t n2) {
        inner.reset();
        inner.addData(QByteArrayView(ipad.data(), BlockSize));
        inner.addData(QByteArrayView(data1, qsizetype(n1)));
        if (n2) inner.addData(QByteArrayView(data2, qsizetype(n2)));
        outer.reset();
        outer.addData(QByteArrayView(opad.data(), BlockSize));
        outer.addData(inner.resultView());
        QByteArrayView r = outer.resultView();
        std::copy(r.begin(), r.end(), u.begin());
    };

    std::vector<uint8_t> out;
    out.reserve(keyLength);
    for (uint32_t block = 1; out.size() < keyLength; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        hmac(reinterpret_cast<const char*>(salt.data()), salt.size(), index, 4);
        t = u;
        for (uint32_t i = 1; i < iterations; ++i) {
            hmac(u.data(), HashSize, nullptr, 0);
            for (size_t j = 0; j < HashSize; ++j) t[j] = char(t[j] ^ u[j]);
        }
        for (size_t j = 0; j < HashSize && out.size() < keyLength; ++j) out.push_back(uint8_t(t[j]));
    }
    return out;
}

// ---------------------------------------------------------------- the settings file

std::unique_ptr<tinstellijst> LoadSettingsFile(const std::string& path) {
    auto list = std::make_unique<tinstellijst>();
    list->ReadFromIni(ini::IniFile(path));
    return list;
}

void SaveSettingsFile(const tinstellijst& list, const std::string& path) {
    ini::IniFile file(path);  // keeps what the file holds beyond the keys written here
    file.WriteString(General, "wachtwoord", list.StoredPassword());
    file.WriteInteger(General, "aantal", list.Count());
    for (int i = 0; i < list.Count(); ++i) list.Items(i).SaveToIni(file, i);
    file.UpdateFile();
}

// ---------------------------------------------------------------- process-wide

const tinstelobject& ActiveProfile() {
    static const tinstelobject defaults;
    return CurrentProfile ? *CurrentProfile : defaults;
}

std::string ZeroPaddedName(const std::string& base) {
    return common::ZeroPaddedName(base, ActiveProfile().set_plekbestanden);
}

}  // namespace stats
