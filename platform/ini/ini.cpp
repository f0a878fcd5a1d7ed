#include "platform/ini/ini.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include <unistd.h>

#include "platform/stream/stream.h"

namespace ini {

// ---------------------------------------------------------------- reading the text

namespace {

// The part of s without the characters <= ' ' at both ends (rtl::Trim's rule, no copy made).
std::string_view Trimmed(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

}  // namespace

IniFile::Line IniFile::Classify(std::string raw, std::string eol)
{
    Line line;
    line.raw = std::move(raw);
    line.eol = std::move(eol);
    const std::string_view t = Trimmed(line.raw);
    if (t.empty() || t[0] == ';')
        return line;  // blank line or comment
    if (t[0] == '[') {
        size_t close = t.find(']');
        line.kind = Line::Section;
        line.section = std::string(Trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        return line;
    }
    size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return line;
    const std::string_view key = Trimmed(t.substr(0, eq));
    if (key.empty())
        return line;
    line.kind = Line::Key;
    line.key = std::string(key);
    line.value = std::string(Trimmed(t.substr(eq + 1)));
    return line;
}

void IniFile::Parse(const std::string& text)
{
    lines_.clear();
    DropIndex();
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines_.push_back(Classify(text.substr(start), std::string()));
            break;
        }
        size_t end = nl;
        // The line end as a choice, not a string assigned twice (GCC 12's false
        // -Wmaybe-uninitialized at -O3).
        const bool crlf = end > start && text[end - 1] == '\r';
        if (crlf) --end;
        lines_.push_back(Classify(text.substr(start, end - start), crlf ? "\r\n" : "\n"));
        start = nl + 1;
    }
}

IniFile::IniFile(const std::string& path) : path_(path)
{
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(path), ec) && !ec)
        return;  // a missing file is an empty ini
    std::vector<uint8_t> bytes = stream::ReadWholeFile(path, MaxFileBytes);
    Parse(std::string(bytes.begin(), bytes.end()));
}

IniFile IniFile::FromText(const std::string& text)
{
    IniFile f;
    f.Parse(text);
    return f;
}

// ---------------------------------------------------------------- finding

namespace {

// Names hashed and compared as SameText compares them, so a look-up folds nothing into a new
// string.
struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const
    {
        uint64_t h = 14695981039346656037ull;  // FNV-1a over the upper-cased bytes
        for (char c : s)
            h = (h ^ rtl::AnsiUpperChar(static_cast<unsigned char>(c))) * 1099511628211ull;
        return size_t(h);
    }
};
struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return rtl::SameText(a, b); }
};
template <class T>
using FoldedMap = std::unordered_map<std::string, T, FoldedHash, FoldedEqual>;

}  // namespace

struct IniFile::Index {
    struct Section {
        int line = -1;          // the section line
        int afterLastKey = -1;  // the line after its last key
        FoldedMap<int> keys;    // the first key of each name
    };
    FoldedMap<Section> sections;  // the first section of each name
    size_t indexed = 0;           // lines taken in so far
    std::string current;          // the section those lines end in
    bool currentIsFirst = false;  // it is the first of its name
};

IniFile::IniFile() = default;
IniFile::~IniFile() = default;
IniFile::IniFile(const IniFile& other) : lines_(other.lines_), path_(other.path_) {}
IniFile& IniFile::operator=(const IniFile& other)
{
    if (this != &other) {
        lines_ = other.lines_;
        path_ = other.path_;
        DropIndex();
    }
    return *this;
}
IniFile::IniFile(IniFile&&) noexcept = default;
void IniFile::DropIndex() { index_.reset(); }
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

void IniFile::IndexLines() const
{
    if (!index_)
        index_ = std::make_unique<Index>();
    Index& ix = *index_;
    for (; ix.indexed < lines_.size(); ++ix.indexed) {
        const Line& line = lines_[ix.indexed];
        const int i = int(ix.indexed);
        if (line.kind == Line::Section) {
            ix.current = line.section;
            const auto [at, added] = ix.sections.try_emplace(line.section);
            ix.currentIsFirst = added;
            if (added) {
                at->second.line = i;
                at->second.afterLastKey = i + 1;
            }
        } else if (line.kind == Line::Key && ix.currentIsFirst) {
            Index::Section& section = ix.sections.find(ix.current)->second;
            section.keys.try_emplace(line.key, i);
            section.afterLastKey = i + 1;
        }
    }
}

int IniFile::FindSection(const std::string& section) const
{
    IndexLines();
    const auto s = index_->sections.find(std::string_view(section));
    return s == index_->sections.end() ? -1 : s->second.line;
}

int IniFile::SectionEnd(int sectionLine) const
{
    size_t i = size_t(sectionLine) + 1;
    while (i < lines_.size() && lines_[i].kind != Line::Section)
        ++i;
    return int(i);
}

int IniFile::FindKey(const std::string& section, const std::string& key, int* afterLastKey) const
{
    IndexLines();
    const auto s = index_->sections.find(std::string_view(section));
    if (s == index_->sections.end())
        return -1;
    const auto k = s->second.keys.find(std::string_view(key));
    if (k != s->second.keys.end())
        return k->second;
    if (afterLastKey)
        *afterLastKey = s->second.afterLastKey;
    return -1;
}

// ---------------------------------------------------------------- values

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    int k = FindKey(section, key);
    return k < 0 ? def : lines_[size_t(k)].value;
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const
{
    std::string v = ReadString(section, key, "");
    return v.empty() ? def : rtl::StrToIntDef(v, def);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

rtl::extended IniFile::ReadFloat(const std::string& section, const std::string& key, rtl::extended def) const
{
    std::string v = ReadString(section, key, "");
    return v.empty() ? def : rtl::StrToFloatDef(v, def);
}

std::string IniFile::NewLineEnd() const
{
    for (const Line& l : lines_)
        if (!l.eol.empty())
            return l.eol;
    return "\r\n";
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    // Lines are classified as a later read of the saved file will see them, so what is read back
    // from memory is what is read back from the file.
    int afterLastKey = -1;
    int k = FindKey(section, key, &afterLastKey);
    if (k >= 0) {
        Line& line = lines_[size_t(k)];
        if (line.value == value)
            return;  // unchanged: the line stays exactly as it was
        line = Classify(line.key + "=" + value, line.eol);
        if (line.kind != Line::Key)
            DropIndex();  // a key that reads as another kind of line now
        return;
    }
    const std::string eol = NewLineEnd();
    Line added = Classify(key + "=" + value, eol);
    if (afterLastKey >= 0) {
        // After the section's last key, so blank lines and comments before the next section stay.
        const int at = afterLastKey;
        if (lines_[size_t(at - 1)].eol.empty())
            lines_[size_t(at - 1)].eol = eol;
        if (size_t(at) != lines_.size())
            DropIndex();  // the lines after it move
        lines_.insert(lines_.begin() + at, std::move(added));
        return;
    }
    if (!lines_.empty() && lines_.back().eol.empty())
        lines_.back().eol = eol;
    lines_.push_back(Classify("[" + section + "]", eol));
    lines_.push_back(std::move(added));
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value)
{
    WriteString(section, key, rtl::IntToStr(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(const std::string& section, const std::string& key, rtl::extended value)
{
    WriteString(section, key, rtl::FloatToStr(value));
}

// ---------------------------------------------------------------- sections and keys

bool IniFile::SectionExists(const std::string& section) const { return FindSection(section) >= 0; }

bool IniFile::ValueExists(const std::string& section, const std::string& key) const
{
    return FindKey(section, key) >= 0;
}

std::vector<std::string> IniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Section && FindSection(lines_[i].section) == int(i))
            names.push_back(lines_[i].section);
    return names;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> keys;
    int s = FindSection(section);
    if (s < 0)
        return keys;
    for (int i = s + 1, end = SectionEnd(s); i < end; ++i)
        if (lines_[size_t(i)].kind == Line::Key)
            keys.push_back(lines_[size_t(i)].key);
    return keys;
}

void IniFile::EraseSection(const std::string& section)
{
    // Every section of that name goes, with all its lines up to the next section.
    for (int s = FindSection(section); s >= 0; s = FindSection(section)) {
        lines_.erase(lines_.begin() + s, lines_.begin() + SectionEnd(s));
        DropIndex();
    }
}

void IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    for (int k = FindKey(section, key); k >= 0; k = FindKey(section, key)) {
        lines_.erase(lines_.begin() + k);
        DropIndex();
    }
}

// ---------------------------------------------------------------- the whole text

std::string IniFile::Text() const
{
    std::string text;
    for (const Line& l : lines_) {
        text += l.raw;
        text += l.eol;
    }
    return text;
}

std::string UserConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg).lexically_normal().string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (std::filesystem::path(home) / ".config").lexically_normal().string();
    return "";
}

namespace {

// The settings files SettingsFileBeside named beside their programs. Only these are read from the
// user's configuration folder once the program's folder cannot be written, so only these are
// saved there: any other file (one the user chose, on a read-only share) is written where it was
// named or not at all, never quietly to a place nobody reads.
struct tprogramfiles {
    std::mutex lock;
    std::set<std::string> paths;
};
tprogramfiles& ProgramSettingsFiles()
{
    static tprogramfiles files;
    return files;
}
std::string Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

bool IsProgramSettingsFile(const std::string& path)
{
    tprogramfiles& files = ProgramSettingsFiles();
    const std::lock_guard<std::mutex> hold(files.lock);
    return files.paths.count(Normal(path)) != 0;
}

}  // namespace

std::string SavePath(const std::string& path)
{
    const std::filesystem::path p(path);
    const std::string folder = p.parent_path().empty() ? std::string(".") : p.parent_path().string();
    // A folder that is missing stays the place: saving there fails as it should.
    if (access(folder.c_str(), W_OK) == 0 || errno == ENOENT || errno == ENOTDIR) return path;
    if (!IsProgramSettingsFile(path)) return path;
    const std::string config = UserConfigFolder();
    return config.empty() ? path : (std::filesystem::path(config) / p.filename()).string();
}

void IniFile::UpdateFile() const
{
    if (path_.empty())
        throw stream::io_error("The settings have no file name to be saved to.");
    const std::string target = SavePath(path_);
    // The user's configuration folder is ours to make (a new account has none yet); any other
    // folder that is missing stays missing, and saving there fails.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (target != path_ || (!folder.empty() && folder.lexically_normal().string() == UserConfigFolder())) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    const std::string text = Text();
    stream::SaveFileAtomic(target, text.data(), text.size());
}

// ---------------------------------------------------------------- where settings live

std::string SettingsFileBeside(const std::string& programPath, const std::string& fileName)
{
    namespace fs = std::filesystem;
    auto exists = [](const std::string& path) {
        std::error_code ec;
        return !path.empty() && fs::is_regular_file(fs::path(path), ec);
    };
    const fs::path program(programPath);
    const std::string beside = (program.parent_path() / fileName).string();
    {
        tprogramfiles& files = ProgramSettingsFiles();
        const std::lock_guard<std::mutex> hold(files.lock);
        files.paths.insert(Normal(beside));
    }
    const std::string parent = program.parent_path().string();
    // Built, not assigned from a literal: that trips GCC 12's false -Wrestrict at -O3.
    const std::string folder = parent.empty() ? std::string(".") : parent;
    if (access(folder.c_str(), W_OK) == 0) return beside;
    const std::string config = UserConfigFolder();
    if (config.empty()) return beside;
    const std::string own = (fs::path(config) / fileName).string();
    if (!exists(own) && exists(beside)) return beside;
    return own;
}

std::string DefaultSettingsFileName(const std::string& programPath)
{
    namespace fs = std::filesystem;
    return SettingsFileBeside(programPath, fs::path(programPath).replace_extension(".ini").filename().string());
}

}  // namespace ini
