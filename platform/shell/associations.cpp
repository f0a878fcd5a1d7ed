/*
 * Keeps file associations as plain text files below the user's data and config folders.
 * Registering writes a mime package per extension, rewrites the desktop entry of the type key with
 * its earlier types kept, and then points mimeapps.list at that entry. The lookups read the same
 * files back; nothing is cached between calls, so the files are the only state. File names and
 * mime types are derived from the type key by the same helpers on both sides, so a change to those
 * helpers cuts off entries already on disk. UpdateMimeDatabase is a separate call, to be made
 * after packages change.
 */
#include "platform/shell/associations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

std::string EnvFolder(const char* name, const char* below)
{
    const char* v = std::getenv(name);
    // Only an absolute path is accepted; a relative or empty value counts as unset. With
    // HOME=/home/u, ".config" then gives /home/u/.config, and without a home folder /tmp/.config.
    if (v && *v == '/') return v;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + below;
}

// Lower-case letters and digits; everything else a "-".
std::string Slug(const std::string& s)
{
    std::string out;
    for (const char c : rtl::LowerCase(s)) out += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '-';
    return out;
}

// Takes off one leading dot: ".txt" and "txt" both give "txt", and ".tar.gz" gives "tar.gz".
std::string Extension(const std::string& ext) { return ext.empty() || ext[0] != '.' ? ext : ext.substr(1); }

// A file that cannot be opened gives "", the same as an empty one. Callers rely on this to treat a
// missing entry or list as having no content.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The new text is complete on the disk before it replaces the old file.
bool WriteFile(const fs::path& p, const std::string& text)
{
    std::error_code ec;
    // An error here is not reported by itself: the result depends on the save that follows.
    fs::create_directories(p.parent_path(), ec);
    try {
        stream::SaveFileAtomic(p.string(), text.data(), text.size());
    } catch (const stream::io_error&) {
        return false;
    }
    return true;
}

// Works in one pass over the input, so the ampersands it writes are not escaped again. Quotes are
// included because the result also goes into an attribute.
std::string Xml(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A value of a desktop entry: no line breaks.
std::string EntryValue(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The value of a key in a desktop entry's text ("" when absent).
std::string KeyValue(const std::string& text, const std::string& key)
{
    // The "=" is part of the comparison, so a longer key that starts with this one doesn't match.
    // The first matching line wins, whatever group it is in.
    for (const std::string& l : Lines(text))
        if (l.compare(0, key.size() + 1, key + "=") == 0) return l.substr(key.size() + 1);
    return {};
}

// Empty parts are dropped, so the closing ";" of a written list adds nothing: "a;b;" gives a and
// b. A last part without ";" is kept.
std::vector<std::string> SplitList(const std::string& v)
{
    std::vector<std::string> out;
    std::string part;
    for (char c : v) {
        if (c == ';') {
            if (!part.empty()) out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) out.push_back(part);
    return out;
}

fs::path MimePackages() { return fs::path(DataHome()) / "mime" / "packages"; }
fs::path Applications() { return fs::path(DataHome()) / "applications"; }
fs::path MimeApps() { return fs::path(ConfigHome()) / "mimeapps.list"; }
// Slug never produces "_", so the prefix ends exactly where the key does: "suite-ab_" does not
// match the packages of key "ab-c", which start with "suite-ab-c_".
std::string PackagePrefix(const std::string& typeKey) { return "suite-" + Slug(typeKey) + "_"; }

// mimeapps.list with the default of the type set to the entry (empty: removed); other lines kept.
bool SetDefault(const std::string& mimeType, const std::string& desktopFile, bool remove)
{
    std::vector<std::string> lines = Lines(ReadFile(MimeApps()));
    std::vector<std::string> out;
    bool inDefaults = false, placed = false, sawSection = false;
    const std::string entry = mimeType + "=" + desktopFile;
    for (const std::string& l : lines) {
        if (!l.empty() && l[0] == '[') {
            // The section ends without a line for this type, so the entry goes in as its last
            // line, before the next header is copied.
            if (inDefaults && !placed && !remove) {
                out.push_back(entry);
                placed = true;
            }
            inDefaults = l == "[Default Applications]";
            sawSection = sawSection || inDefaults;
            out.push_back(l);
            continue;
        }
        if (inDefaults) {
            // Setting matches on the type before "=", removing on the exact entry name after it.
            // On a line without "=", npos + 1 wraps to 0 and the whole line is compared; the size
            // test has made it longer than the name, so it can't match.
            const bool mine = remove ? l.size() > desktopFile.size() && l.substr(l.find('=') + 1) == desktopFile
                                     : l.compare(0, mimeType.size() + 1, mimeType + "=") == 0;
            if (mine) {
                // The first line of the type is replaced where it stands; further lines for the
                // same type are dropped.
                if (!remove && !placed) {
                    out.push_back(entry);
                    placed = true;
                }
                continue;
            }
        }
        out.push_back(l);
    }
    if (!remove && !placed) {
        // Leaving the section would have placed the entry, so here either there was no such
        // section or it is the last one. In the second case the entry goes straight below its
        // lines, without another header.
        if (!sawSection || !inDefaults) out.push_back("[Default Applications]");
        out.push_back(entry);
    }
    std::string text;
    for (const std::string& l : out) text += l + "\n";
    return WriteFile(MimeApps(), text);
}

}  // namespace

std::string DataHome() { return EnvFolder("XDG_DATA_HOME", ".local/share"); }
std::string ConfigHome() { return EnvFolder("XDG_CONFIG_HOME", ".config"); }

std::string ExecArgument(const std::string& argument)
{
    std::string quoted = "\"";
    for (char c : argument) {
        // First layer, the quoting of the Exec key: these four characters get a backslash, and "%"
        // is doubled because a single one starts a field code. So a$b becomes a\$b and 50% becomes
        // 50%%.
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The value itself is a string of the entry, where a backslash is written twice.
    std::string out;
    // Second layer: a\$b is written as a\\$b, and one backslash in the argument ends up as four.
    for (char c : quoted) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    // EntryValue leaves backslashes alone, so the doubled ones stay as they are and only line
    // breaks change.
    return EntryValue(out);
}

// Key "My.Doc" with ".TXT" gives application/x-suite-my-doc-txt. FindAssociation computes this
// again to confirm a match, so the result must depend on nothing but the two arguments.
std::string AssociationMimeType(const std::string& typeKey, const std::string& extension)
{
    return "application/x-suite-" + Slug(typeKey) + "-" + Slug(Extension(extension));
}

std::string AssociationDesktopFile(const std::string& typeKey) { return "suite-" + Slug(typeKey) + ".desktop"; }

bool RegisterFileAssociation(const std::string& program, const std::string& extension, const std::string& typeKey,
                             const std::string& description)
{
    const std::string mime = AssociationMimeType(typeKey, extension);
    const std::string desktop = AssociationDesktopFile(typeKey);
    bool ok = true;
    std::string package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"" + mime + "\">\n"
                          "    <comment>" + Xml(description.empty() ? typeKey : description) + "</comment>\n"
                          "    <glob pattern=\"*." + Xml(Extension(extension)) + "\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n";
    // The call stands left of "&& ok", here and below, so it is made even after an earlier step
    // has failed.
    ok = WriteFile(MimePackages() / (PackagePrefix(typeKey) + Slug(Extension(extension)) + ".xml"), package) && ok;

    // The program's entry keeps the types registered before.
    const fs::path entryPath = Applications() / desktop;
    // Must be read before the entry is written again below. On the first registration the file is
    // missing and the list starts empty.
    std::vector<std::string> types = SplitList(KeyValue(ReadFile(entryPath), "MimeType"));
    // Registering the same extension again does not list its type twice.
    if (std::find(types.begin(), types.end(), mime) == types.end()) types.push_back(mime);
    std::string typeList;
    for (const std::string& t : types) typeList += t + ";";
    // Apart from the type list, the entry is built from this call's arguments, so the latest
    // program and description apply to the types registered earlier as well. "%f" stays outside
    // ExecArgument, which would double its percent sign. The type key is stored unchanged because
    // its slug has lost case and punctuation, and FindAssociation reads it back.
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=" + EntryValue(typeKey) + "\n" +
                              (description.empty() ? "" : "Comment=" + EntryValue(description) + "\n") +
                              "Exec=" + ExecArgument(program) + " %f\n"
                              "NoDisplay=true\n"
                              "Terminal=false\n"
                              "MimeType=" + typeList + "\n"
                              "X-Suite-TypeKey=" + EntryValue(typeKey) + "\n";
    ok = WriteFile(entryPath, entry) && ok;
    ok = SetDefault(mime, desktop, false) && ok;
    return ok;
}

// Waits for the tool to end and drops its exit code; without the tool nothing happens. The
// argument is the folder above "packages", not "packages" itself.
void UpdateMimeDatabase()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty()) return;
    const fs::path mime = fs::path(DataHome()) / "mime";
    QProcess::execute(tool, {QString::fromStdString(mime.string())});
}

std::optional<tassociation> FindAssociation(const std::string& extension)
{
    const std::string ext = Slug(Extension(extension));
    for (const std::string& l : Lines(ReadFile(MimeApps()))) {
        const size_t eq = l.find('=');
        // 20 is the length of the "application/x-suite-" prefix.
        if (eq == std::string::npos || l.compare(0, 20, "application/x-suite-") != 0) continue;
        const std::string mime = l.substr(0, eq);
        // The size test keeps the subtraction from wrapping below zero. The ending only narrows
        // the search: a type for ".tar.gz" ends in "-tar-gz" and so also passes when ".gz" is
        // asked for.
        if (mime.size() < ext.size() + 1 || mime.compare(mime.size() - ext.size() - 1, std::string::npos, "-" + ext) != 0)
            continue;
        const std::string desktop = l.substr(eq + 1);
        const std::string text = ReadFile(Applications() / desktop);
        // A default whose desktop entry is gone is skipped, and a later line may still match.
        if (text.empty()) continue;
        tassociation a;
        a.typeKey = KeyValue(text, "X-Suite-TypeKey");
        // Settles what the ending left open: key "doc" with ".gz" gives "...-doc-gz", which
        // differs from "...-doc-tar-gz", so that line is passed over.
        if (AssociationMimeType(a.typeKey, extension) != mime) continue;
        a.mimeType = mime;
        a.desktopFile = desktop;
        a.exec = KeyValue(text, "Exec");
        return a;
    }
    return std::nullopt;
}

std::optional<std::vector<std::pair<std::string, std::string>>> AssociationValues(const std::string& typeKey)
{
    std::vector<std::pair<std::string, std::string>> values;
    const std::string text = ReadFile(Applications() / AssociationDesktopFile(typeKey));
    if (!text.empty()) values.emplace_back("Exec", KeyValue(text, "Exec"));
    std::vector<std::pair<std::string, std::string>> globs;
    std::error_code ec;
    const std::string prefix = PackagePrefix(typeKey);
    // With the error code, a missing packages folder gives an empty loop instead of an exception.
    for (const auto& e : fs::directory_iterator(MimePackages(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string xml = ReadFile(e.path());
        // Finds the first type and glob as RegisterFileAssociation wrote them. The description
        // between them can't be mistaken for either, since Xml has escaped its quotes and angle
        // brackets.
        const size_t g = xml.find("<glob pattern=\""), t = xml.find("type=\"");
        if (g == std::string::npos || t == std::string::npos) continue;
        // 15 is the length of the searched text up to and including its quote, so the value runs
        // from g + 15 to the next quote. The 6 below does the same for the type.
        const std::string pattern = xml.substr(g + 15, xml.find('"', g + 15) - g - 15);
        const std::string type = xml.substr(t + 6, xml.find('"', t + 6) - t - 6);
        globs.emplace_back(pattern, type);
    }
    // Directory order is unspecified; sorting by pattern makes the result repeatable.
    std::sort(globs.begin(), globs.end());
    values.insert(values.end(), globs.begin(), globs.end());
    if (values.empty()) return std::nullopt;
    return values;
}

bool RemoveAssociationType(const std::string& typeKey)
{
    bool ok = true;
    std::error_code ec;
    const std::string prefix = PackagePrefix(typeKey);
    // The paths are collected first, because it is unspecified whether a running directory
    // iteration notices files being removed.
    std::vector<fs::path> packages;
    for (const auto& e : fs::directory_iterator(MimePackages(), ec))
        if (e.path().filename().string().compare(0, prefix.size(), prefix) == 0) packages.push_back(e.path());
    for (const fs::path& p : packages)
        if (!fs::remove(p, ec)) ok = false;
    const std::string desktop = AssociationDesktopFile(typeKey);
    // An entry that is already gone is no failure; only one that is there and can't be removed is.
    if (fs::exists(Applications() / desktop, ec) && !fs::remove(Applications() / desktop, ec)) ok = false;
    // Without the exists test, SetDefault would create an empty mimeapps.list where there was
    // none. The mime type is left empty because removal goes by the entry name.
    if (fs::exists(MimeApps(), ec)) ok = SetDefault("", desktop, true) && ok;
    return ok;
}

bool CreateDesktopLauncher(const std::string& folder, const std::string& name, const std::string& program,
                           const std::string& document, const std::string& icon)
{
    std::error_code ec;
    // Has to come first: WriteFile creates missing folders, so a wrong folder would otherwise be
    // made instead of refused.
    if (!fs::is_directory(folder, ec)) return false;
    const std::string text = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=" + EntryValue(name) + "\n"
                             "Exec=" + ExecArgument(program) + " " + ExecArgument(document) + "\n" +
                             (icon.empty() ? "" : "Icon=" + EntryValue(icon) + "\n") +
                             "Terminal=false\n";
    const fs::path launcher = fs::path(folder) / (name + ".desktop");
    if (!WriteFile(launcher, text)) return false;
    // Desktops start only launchers marked executable.
    fs::permissions(launcher, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add, ec);
    // True means the launcher was written; the outcome of setting the permissions is not part of
    // it.
    return true;
}

}  // namespace shell
