// The text of a case's text or memo value, as tpersoon::Text hands it out: 16 bytes that hold a
// short text in place (up to 15 characters, with its closing zero) or the address and length of
// a copy of its own for a longer one. A million cases with a text each cost 16 bytes a text in
// place of a string's 32. It reads as a string does (data, size, c_str, comparisons, a view,
// a copy as std::string); only the case storage makes, changes and destroys one.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace stats {

class ttext {
public:
    ttext(const ttext&) = delete;
    ttext& operator=(const ttext&) = delete;

    const char* data() const { return Long() ? LongData() : bytes_; }
    const char* c_str() const { return data(); }
    size_t size() const { return Long() ? LongSize() : size_t(ShortLength - uint8_t(bytes_[Last])); }
    size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    char operator[](size_t i) const { return data()[i]; }
    size_t find(std::string_view what, size_t from = 0) const { return view().find(what, from); }
    size_t find(char what, size_t from = 0) const { return view().find(what, from); }
    int compare(std::string_view other) const { return view().compare(other); }

    friend bool operator==(const ttext& a, std::string_view b) { return a.view() == b; }
    friend std::strong_ordering operator<=>(const ttext& a, std::string_view b) { return a.view() <=> b; }
    friend bool operator==(const ttext& a, const ttext& b) { return a.view() == b.view(); }
    friend std::strong_ordering operator<=>(const ttext& a, const ttext& b) { return a.view() <=> b.view(); }

private:
    friend struct ttextmaker;
    ttext() = default;
    ~ttext() = default;

    // A short text: its characters from the first byte, then zero bytes; the last byte holds
    // 15 minus its length, so that a text of 15 characters ends in a zero there. A long one:
    // the address of its copy (closed by a zero) in the first 8 bytes, its length in the next 7
    // and LongMark in the last.
    static constexpr int Last = 15;
    static constexpr uint8_t ShortLength = 15;
    static constexpr uint8_t LongMark = 0x80;

    bool Long() const { return uint8_t(bytes_[Last]) == LongMark; }
    const char* LongData() const {
        const char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    size_t LongSize() const {
        uint64_t n;
        std::memcpy(&n, bytes_ + 8, 8);
        return size_t(n & ((uint64_t(1) << 56) - 1));
    }

    alignas(8) char bytes_[16];
};
static_assert(sizeof(ttext) == 16);

std::ostream& operator<<(std::ostream& out, const ttext& text);

}  // namespace stats
