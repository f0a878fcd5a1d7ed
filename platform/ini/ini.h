// Ini files in the Windows layout: "[Section]" lines and "key=value" lines. Sections and keys are
// compared without regard to case, keys may hold blanks, values are kept as written (blanks
// around key and value are not part of them; quotes are). Lines starting with ";" are comments.
// The first section of a name and the first key of a name in it count. A write that changes one
// key keeps every other line of the file byte for byte, line ends included. Texts are bytes
// (Windows-1252 in the settings files); paths are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace ini {

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config); empty when neither names
// an absolute folder.
std::string UserConfigFolder();
// Where an ini of the path is saved: the path itself, or, for a settings file SettingsFileBeside
// named beside its program, the file of that name in the user's configuration folder when the
// program's folder cannot be written, as the programs then read their settings from there. Any
// other file in a folder that cannot be written stays where it is named, and saving it fails.
std::string SavePath(const std::string& path);

class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile& other);
    IniFile& operator=(const IniFile& other);
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    // Reads the file; a missing file gives an empty ini (no error). The path is remembered for
    // UpdateFile. An unreadable existing file, or one above MaxFileBytes, throws stream::io_error.
    static constexpr size_t MaxFileBytes = size_t(16) << 20;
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

    // The whole text, lines as they were read or changed. Every line keeps the line end it was
    // read with; new lines take the file's own ("\r\n" in a file that has none yet).
    std::string Text() const;
    // Saves to SavePath(FileName()) atomically (temporary file and rename), making the user's
    // configuration folder when the file goes there and the folder is missing; any other missing
    // folder is not made. Throws stream::io_error.
    void UpdateFile() const;

private:
    struct Line {
        std::string raw;      // the line as read (without its line end)
        std::string section;  // for a section line: its name
        std::string key;      // for a key line: the key as written (trimmed)
        std::string value;    // for a key line: the value (trimmed)
        std::string eol;      // the line end as read: "\r\n", "\n", or none on a last line
        enum Kind { Other, Section, Key } kind = Other;
    };
    std::vector<Line> lines_;
    // Where the first section of each name stands and where its first key of each name stands:
    // settings are read and written a key at a time, and a profile puts hundreds of keys into a
    // few sections, so a search from the top for each would make reading and writing them
    // quadratic. Built on first use, extended by lines added at the end, dropped by any change
    // that moves lines; a copy builds its own.
    struct Index;
    mutable std::unique_ptr<Index> index_;
    void IndexLines() const;  // takes in the lines not indexed yet
    void DropIndex();
    std::string path_;
    void Parse(const std::string& text);
    static Line Classify(std::string raw, std::string eol);
    std::string NewLineEnd() const;
    int SectionEnd(int sectionLine) const;  // index of the line after the section's last line
    int FindSection(const std::string& section) const;  // line index or -1
    // Line index or -1; when the key is missing from a section that exists, afterLastKey gets the
    // line after the section's last key (the line after the section line when it has none).
    int FindKey(const std::string& section, const std::string& key, int* afterLastKey = nullptr) const;
};

// Where a program keeps a settings file of the given name: beside the program when the
// program's folder is writable. Otherwise the same name in the user's configuration folder,
// unless only the one beside the program exists (settings an administrator put there are still
// read).
std::string SettingsFileBeside(const std::string& programPath, const std::string& fileName);
// The settings file of a program: its own name with the extension ".ini", by the rule above.
std::string DefaultSettingsFileName(const std::string& programPath);

}  // namespace ini
