// Ini files in the Windows layout: "[Section]" lines and "key=value" lines. Sections and keys are
// compared without regard to case, keys may hold blanks, values are kept as written. A write
// that changes one key keeps every other line of the file as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace ini {

class IniFile {
public:
    IniFile() = default;
    // Reads the file; a missing file gives an empty ini (no error). The path is remembered for
    // UpdateFile. An unreadable existing file throws stream::io_error.
    explicit IniFile(const std::string& path);
    // Ini text held in memory (a downloaded settings file).
    static IniFile FromText(const std::string& text);

    const std::string& FileName() const { return path_; }
    void SetFileName(const std::string& path) { path_ = path; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;  // "0" false, other numbers true
    rtl::extended ReadFloat(const std::string& section, const std::string& key, rtl::extended def) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);  // "1" / "0"
    void WriteFloat(const std::string& section, const std::string& key, rtl::extended value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(const std::string& section) const;  // the keys, in order
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);

    // The whole text, lines as they were read or changed, "\r\n" line ends.
    std::string Text() const;
    // Saves to FileName() atomically (temporary file and rename). Throws stream::io_error.
    void UpdateFile() const;

private:
    struct Line {
        std::string raw;      // the line as read (without its line end)
        std::string section;  // for a section line: its name
        std::string key;      // for a key line: the key as written (trimmed)
        std::string value;    // for a key line: the value
        enum Kind { Other, Section, Key } kind = Other;
    };
    std::vector<Line> lines_;
    std::string path_;
    void Parse(const std::string& text);
    int FindSection(const std::string& section) const;  // line index or -1
    int FindKey(const std::string& section, const std::string& key) const;
};

}  // namespace ini
