/*
 * Turns a password into a salted PBKDF2-SHA256 key, checks typed text against it and converts the
 * verifier to and from one line of text. Setting a password draws a fresh salt and derives the
 * key; checking derives again with the kept salt and count and compares the bytes. Reading a
 * stored value tries the marked text form first and otherwise takes the value as a password with
 * its bytes inverted, which then goes through the same setting path.
 */
#include "common/settings/passwordverifier.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace common {

namespace {

constexpr std::string_view PasswordMarker = "pbkdf2-sha256$";
constexpr size_t SaltLength = 16;
constexpr size_t KeyLength = 32;
constexpr uint32_t MaxStoredIterations = 10000000;  // keeps a damaged value from hanging the check

std::string Hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length counts bytes, so the text must have exactly twice as many digits: 32 for a 16-byte
// salt. A bad digit returns false with the output partly filled, so callers parse into a scratch
// object.
bool ParseHex(std::string_view s, size_t length, std::vector<uint8_t>& out)
{
    if (s.size() != 2 * length) return false;
    out.assign(length, 0);
    for (size_t i = 0; i < length; ++i) {
        int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = uint8_t(hi * 16 + lo);
    }
    return true;
}

std::vector<uint8_t> NewSalt()
{
    std::array<quint32, SaltLength / 4> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    std::vector<uint8_t> salt(SaltLength);
    // Spreads four 32-bit words over 16 bytes, lowest byte first: byte 5 is bits 8 to 15 of word
    // 1.
    for (size_t i = 0; i < SaltLength; ++i) salt[i] = uint8_t(words[i / 4] >> (8 * (i % 4)));
    return salt;
}

bool SameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size()) return false;
    uint8_t diff = 0;
    // Gathers the differences of all bytes instead of stopping at the first, so the time taken
    // does not tell where the keys part.
    for (size_t i = 0; i < a.size(); ++i) diff |= uint8_t(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

bool tpasswordverifier::Check(const std::string& text) const
{
    // With no password set, every text passes.
    if (!IsSet()) return true;
    // Uses the count kept with the key, not PasswordIterations, so values stored with another
    // count still check.
    return SameBytes(Pbkdf2Sha256(text, salt, iterations, KeyLength), key);
}

void tpasswordverifier::Set(const std::string& text)
{
    *this = {};
    if (text.empty()) return;
    salt = NewSalt();
    iterations = PasswordIterations;
    key = Pbkdf2Sha256(text, salt, iterations, KeyLength);
}

std::string tpasswordverifier::StoredText() const
{
    if (!IsSet()) return "";
    return std::string(PasswordMarker) + std::to_string(iterations) + "$" + Hex(salt) + "$" + Hex(key);
}

// "pbkdf2-sha256$<count>$<32 hex digits>$<64 hex digits>" and nothing else. No value of the older
// form can start with the marker: its "p" would be the inverse of byte 0x8F, which Windows-1252
// leaves unassigned, so no typed password holds it.
bool tpasswordverifier::TakeStoredText(const std::string& value)
{
    std::string_view v = value;
    if (v.substr(0, PasswordMarker.size()) != PasswordMarker) return false;
    v.remove_prefix(PasswordMarker.size());
    size_t d1 = v.find('$');
    // At most eight digits, so the sum below peaks at 99999999 and cannot overflow 32 bits before
    // the range check.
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
    // Filled aside and moved in only when every part has parsed; a refused value leaves this
    // verifier as it was.
    tpasswordverifier p;
    if (!ParseHex(v.substr(0, d2), SaltLength, p.salt)) return false;
    if (!ParseHex(v.substr(d2 + 1), KeyLength, p.key)) return false;
    p.iterations = count;
    *this = std::move(p);
    return true;
}

void tpasswordverifier::TakeStored(const std::string& value)
{
    if (!TakeStoredText(value))
        TakeInverted(value);
}

void tpasswordverifier::TakeInverted(const std::string& value)
{
    std::string plain = value;
    // Inverting is its own reverse: a stored byte 190 gives 65, the letter A.
    for (char& c : plain) c = char(255 - static_cast<unsigned char>(c));
    Set(plain);
}

// The HMAC is spelled out over two reused hash objects so that the 100000 rounds of a check make
// no allocation each.
std::vector<uint8_t> Pbkdf2Sha256(std::string_view password, std::span<const uint8_t> salt, uint32_t iterations,
                                  size_t keyLength)
{
    constexpr size_t BlockSize = 64, HashSize = 32;
    std::array<char, BlockSize> ipad, opad;
    {
        QByteArray key(password.data(), qsizetype(password.size()));
        // HMAC takes a key of at most one block: a password over 64 bytes is replaced by its
        // 32-byte hash, and shorter keys are padded with zeros.
        if (size_t(key.size()) > BlockSize) key = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
        for (size_t i = 0; i < BlockSize; ++i) {
            char k = i < size_t(key.size()) ? key[qsizetype(i)] : 0;
            ipad[i] = char(k ^ 0x36);
            opad[i] = char(k ^ 0x5c);
        }
    }
    QCryptographicHash inner(QCryptographicHash::Sha256), outer(QCryptographicHash::Sha256);
    std::array<char, HashSize> u, t;
    // Leaves the result in u. The input may be u itself, since it is fully read before the copy at
    // the end.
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
        // The block number counts from 1 and goes in high byte first, as PBKDF2 lays down: block 1
        // is 0, 0, 0, 1.
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        hmac(reinterpret_cast<const char*>(salt.data()), salt.size(), index, 4);
        t = u;
        // Starts at 1 because the salted call above is already the first round.
        for (uint32_t i = 1; i < iterations; ++i) {
            hmac(u.data(), HashSize, nullptr, 0);
            for (size_t j = 0; j < HashSize; ++j) t[j] = char(t[j] ^ u[j]);
        }
        // The last block is cut to fit: 40 bytes would take 32 from block 1 and 8 from block 2.
        for (size_t j = 0; j < HashSize && out.size() < keyLength; ++j) out.push_back(uint8_t(t[j]));
    }
    return out;
}

}  // namespace common
