// The teacher's settings password as the settings files keep it: a salted, iterated hash
// (PBKDF2 with HMAC-SHA-256), never the password itself, in the text form
// "pbkdf2-sha256$<rounds>$<salt hex>$<key hex>". The older files held the password with every
// byte inverted (255 minus its value); such a value is turned back once and hashed at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr uint32_t PasswordIterations = 100000;

// PBKDF2 (RFC 8018) with HMAC-SHA-256 of the password bytes.
std::vector<uint8_t> Pbkdf2Sha256(std::string_view password, std::span<const uint8_t> salt, uint32_t iterations,
                                  size_t keyLength);

struct tpasswordverifier {
    std::vector<uint8_t> salt;  // 16 bytes; empty when no password is set
    uint32_t iterations = 0;
    std::vector<uint8_t> key;  // 32 bytes
    bool operator==(const tpasswordverifier&) const = default;

    bool IsSet() const { return !key.empty(); }
    // True when no password is set or when text is the password; letter case counts.
    bool Check(const std::string& text) const;
    // Makes text the password with a new random salt; an empty text removes it.
    void Set(const std::string& text);
    // The text form; empty when no password is set.
    std::string StoredText() const;
    // Takes the text form in full; false (and the verifier as it was) for anything else.
    bool TakeStoredText(const std::string& value);
    // A stored value as the settings files hold it: empty for none, the text form in full, or
    // anything else as a value of the older inverted form.
    void TakeStored(const std::string& value);
    // Takes a value of the older inverted form: the password it stands for is hashed with a new
    // salt and dropped. An empty value removes the password.
    void TakeInverted(const std::string& value);
};

}  // namespace common
