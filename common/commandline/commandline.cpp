/*
 * Tells numbers and web addresses from document names among command-line words, and turns those
 * names into full paths where the disk confirms them. AbsoluteArguments and
 * ResolveBesideArgumentFile follow one pattern: a word without an extension, a start code or a web
 * address passes through untouched, and a path is rewritten only once ExistingEntry has found it.
 * The first resolves against the current folder, so it must run before that folder changes.
 */
#include "common/commandline/commandline.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/download/download.h"
#include "platform/rtl/rtl.h"

namespace common {

namespace {

namespace fs = std::filesystem;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool HexDigit(char c, int& v) {
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else return false;
    return true;
}

// Folders count too, unlike in ExistingFile. The error_code overload turns a failed lookup into
// false instead of an exception.
bool ExistingEntry(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::path(path), ec);
}

}  // namespace

bool ReadStartCode(std::string_view text, int32_t& code) {
    size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    while (n > i && IsBlank(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Nothing is left after blanks, sign and prefix, as in "", "-" or "$"; code keeps its old
    // value, as on every false return.
    if (i >= n) return false;
    int64_t value = 0;
    // The negative range reaches one further: "-2147483648" is read, "2147483648" is refused.
    // Testing after each digit also keeps value far from overflowing its 64 bits, however long the
    // text.
    const int64_t limit = hex ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
    for (; i < n; ++i) {
        int digit;
        if (hex) {
            if (!HexDigit(text[i], digit)) return false;
        } else {
            if (text[i] < '0' || text[i] > '9') return false;
            digit = text[i] - '0';
        }
        value = value * (hex ? 16 : 10) + digit;
        if (value > limit) return false;
    }
    // The pattern becomes signed before the sign is applied: "$FFFFFFFF" gives -1 and "-$FFFFFFFF"
    // gives 1.
    if (hex) value = int64_t(int32_t(uint32_t(value)));
    code = int32_t(negative ? -value : value);
    return true;
}

// Folders are not told apart here: "unit.1/set" yields ".1/set", where FileNameExtension yields an
// empty string.
std::string ArgumentExtension(const std::string& entry) {
    size_t dot = entry.find_last_of('.');
    return dot == std::string::npos ? std::string() : rtl::LowerCase(entry.substr(dot));
}

bool ExistingFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

std::string FolderPart(const std::string& entry, std::string_view separators) {
    const size_t at = entry.find_last_of(separators);
    return at == std::string::npos ? std::string() : entry.substr(0, at + 1);
}

std::string FileNameExtension(const std::string& entry) {
    const size_t slash = entry.find_last_of("/\\");
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = entry.find_last_of('.');
    return dot == std::string::npos || dot < start ? std::string() : rtl::LowerCase(entry.substr(dot));
}

std::vector<std::string> AbsoluteArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> result;
    result.reserve(arguments.size());
    for (const std::string& argument : arguments) {
        std::string address = argument;
        int32_t code;
        const bool document = !ArgumentExtension(argument).empty() && !ReadStartCode(argument, code);
        // The extension test comes first, so argument[0] is never read from an empty string.
        if (document && !IsWebAddress(address) && argument[0] != '/' && ExistingEntry(argument)) {
            std::error_code ec;
            fs::path full = fs::absolute(fs::path(argument), ec);
            result.push_back(ec ? argument : full.lexically_normal().string());
        } else {
            result.push_back(argument);
        }
    }
    return result;
}

std::vector<std::string> ResolveBesideArgumentFile(std::vector<std::string> lines, const std::string& argumentFile,
                                                   const std::string& programFolder) {
    std::error_code ec;
    // A relative argumentFile is resolved against the folder that is current at this call.
    const fs::path beside = fs::absolute(fs::path(argumentFile), ec).parent_path();
    if (ec) return lines;
    for (std::string& line : lines) {
        std::string address = line;
        int32_t code;
        if (FileNameExtension(line).empty() || ReadStartCode(line, code) || IsWebAddress(address)) continue;
        std::string relative = line;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        if (relative.empty() || relative[0] == '/') continue;
        // The program folder wins when both places hold the name, and the line then keeps its own
        // spelling.
        if (ExistingEntry((fs::path(programFolder) / relative).string())) continue;
        // Normalising folds ".." away: beside "/books/a", the line "..\b\set.txt" becomes
        // "/books/b/set.txt".
        const fs::path there = (beside / relative).lexically_normal();
        if (ExistingEntry(there.string())) line = there.string();
    }
    return lines;
}

}  // namespace common
