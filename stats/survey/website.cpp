// The web version's generator. The pages are put one after another into one document, between
// two marker paragraphs per item, and exported as HTML with hooks that write the answer inputs;
// the markers then become the item's <div>, and the answer cells' inputs move into the cell's
// paragraph. The PHP and script files are fixed texts with the survey's numbers filled in.
#include "stats/survey/website.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextTable>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "common/answercells/answercelltables.h"
#include "common/download/download.h"
#include "platform/ini/ini.h"
#include "platform/richtext/html.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "platform/zip/zip.h"
#include "stats/app/globals.h"
#include "stats/app/startup.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"

namespace fs = std::filesystem;

namespace stats {

namespace {

// Builds a survey's site in memory as a list of named files, writes them into a folder, packs that
// folder into a zip and then clears out what was packed. The questions are numbered once by
// Preorder, and the page markers and the script both rely on that numbering. While the index page
// is exported, a tpagewriter collects the key of each input it writes. The PHP handlers accept no
// other keys, so they can be generated only after that export. The key file beside the survey ties
// the site to the answer import: the site holds its hash, the import sends the key itself.
const QString StartMarker = QStringLiteral("identifier om later te wijzigen in");
// PostProcess finds a marker by comparing a whole HTML line with "<p>" + marker + "</p>". Both
// texts must therefore stay free of characters that HTML escapes, and each must stand alone in an
// unformatted paragraph.
const QString EndMarker = QStringLiteral("eigenlijk moet het nummer er nog achter");

std::string Utf8(const std::string& model) { return richtext::FromModel(model).toStdString(); }

// Both kinds of slash count, so a path typed in Windows style is cut as well: "a\b.enq" and
// "a/b.enq" give "b.enq". A path that ends in a slash gives an empty name.
std::string BareFileName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The message takes its reason from errno, so call this directly after the failed system call or
// put the saved errno back first, as EnsureWebKey does.
[[noreturn]] void Fail(const std::string& what, const std::string& path)
{
    throw stream::io_error(what + " " + path + ": " + stream::SystemText(errno));
}

// A file of the site, written whole and readable by its owner and group only.
void WriteSiteFile(const std::string& path, const std::string& text)
{
    stream::SaveFileAtomic(path, text.data(), text.size());
    ::chmod(path.c_str(), 0640);
}

}  // namespace

// ---------------------------------------------------------------- small helpers
std::string WebZipName(const tenquete& survey)
{
    std::string name = BareFileName(survey.fileName);
    const size_t dot = name.find_last_of('.');
    // A point at the very start is part of the name and stays: "survey.v2.enq" becomes
    // "survey.v2.zip", while ".enq" becomes ".enq.zip".
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name + ".zip";
}

std::string WithTrailingSeparator(const std::string& folder)
{
    // An empty folder stays empty. With a slash added, names appended to it would point at the
    // root of the file system instead of the current folder.
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + "/";
}

namespace {

// Whether the file is the survey file or its export key.
bool IsSurveyOwnFile(const fs::path& file, const std::string& surveyFile)
{
    // Without this test an unnamed survey would have ".webkey" in the current folder taken for its
    // key file.
    if (surveyFile.empty())
        return false;
    std::error_code ec;
    // Compares the files themselves and not their names, so a link or another spelling of the path
    // is recognised too. A file that does not exist gives false through ec, without an exception.
    return fs::equivalent(file, surveyFile, ec) || fs::equivalent(file, WebKeyPath(surveyFile), ec);
}

}  // namespace

// Gives names only and deletes nothing. Folders are passed over, which keeps the collected answers
// in the data folder out of the list. The zip is matched without regard to case, the two script
// libraries exactly. A folder that cannot be opened gives an empty list.
std::vector<std::string> WebFolderFilesToClear(const std::string& folder, const std::string& zipName,
                                               const std::string& surveyFile)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::error_code ec2;
        if (e.is_directory(ec2))
            continue;
        const std::string name = e.path().filename().string();
        if (rtl::LowerCase(name) == rtl::LowerCase(zipName) || name == WebJqueryFile || name == WebKnockoutFile ||
            IsSurveyOwnFile(e.path(), surveyFile))
            continue;
        out.push_back(name);
    }
    // A directory iterator promises no order; sorting gives the caller the same list each time.
    std::sort(out.begin(), out.end());
    return out;
}

// Gives 64 lower-case hex digits, the same form as PHP's hash('sha256', ...), with which the
// export handler compares it.
std::string Sha256Hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// The import builds the same name in WebKeyFile. The two suffixes must stay equal, or the import
// will not find the key made here and will ask the user for it.
std::string WebKeyPath(const std::string& surveyPath) { return surveyPath + ".webkey"; }

// Returns the key kept beside the survey and makes one when there is none or its form is wrong. An
// existing key is reused, so a site made earlier from this survey goes on accepting it. Throws
// when a new key cannot be stored.
std::string EnsureWebKey(const std::string& surveyPath)
{
    static const QRegularExpression valid(QStringLiteral("^[0-9a-f]{64}$"));
    const std::string path = WebKeyPath(surveyPath);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::vector<uint8_t> bytes = stream::ReadWholeFile(path, 4096);
        std::string key(bytes.begin(), bytes.end());
        // The key is stored with a line feed behind it. That must come off before the caller
        // hashes the key, because the import sends the trimmed line and the server hashes what it
        // receives.
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' '))
            key.pop_back();
        if (valid.match(QString::fromStdString(key)).hasMatch())
            return key;
        // A damaged key file is replaced: the old key could not be sent anyway.
    }
    uint8_t raw[32];
    // The generator fills 32-bit words: 32 bytes are 8 words, and toHex makes 64 digits of them,
    // the length that the pattern above demands.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw), sizeof raw / sizeof(quint32));
    const std::string key = QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex().toStdString();
    const std::string line = key + "\n";
    // The new key is written to a file beside the final one, so the rename below stays within one
    // file system and replaces the old key in a single step.
    const std::string temp = path + ".new";
    ::unlink(temp.c_str());
    // O_EXCL refuses a name that already exists, which is why a leftover from an interrupted run
    // is unlinked first. The mode is given at creation, so there is no moment at which other users
    // can read the key.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        Fail("Cannot create", temp);
    // A short write counts as a failure. The data is forced to disk before the rename, so that a
    // crash does not leave the final name on an empty or partial file.
    const bool ok = ::write(fd, line.data(), line.size()) == ssize_t(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        // Removing the temporary file can change errno, and Fail reads errno for its message, so
        // the value is kept across the unlink.
        const int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        Fail("Cannot write", path);
    }
    return key;
}

std::string ScriptString(const std::string& utf8)
{
    const QString s = QString::fromUtf8(utf8);
    QString out = QStringLiteral("\"");
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default:
            // Characters that could end a script block or start markup, and the line separators
            // a script string may not hold, as escapes.
            if (u < 0x20 || u == '<' || u == '>' || u == '&' || u == '\'' || u == 0x2028 || u == 0x2029)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QChar('0'));
            else
                out += ch;
        }
    }
    out += '"';
    return out.toStdString();
}

// Gives a single-quoted PHP literal, in which just the backslash and the quote have a meaning, so
// a $ in the text stays a plain character: it's becomes 'it\'s'. Working byte by byte does no harm
// to UTF-8, whose multi-byte characters contain neither of the two.
std::string PhpString(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\\' || c == '\'')
            out += '\\';
        out += c;
    }
    return out + "'";
}

// ---------------------------------------------------------------- script libraries
tscriptlibraries DefaultScriptLibraries()
{
    tscriptlibraries libs;
    std::string programFolder = ProgramFolder;
    // When a settings file is set, its folder counts as the program folder and ProgramFolder is
    // not used.
    if (!SettingsFileName.empty())
        programFolder = fs::path(SettingsFileName).parent_path().string();
    programFolder = WithTrailingSeparator(programFolder);
    std::string jq, ko;
    try {
        // If reading fails, the address and hashes not yet read stay empty. FetchLibrary then
        // skips the download and depends on the local candidates alone.
        ini::IniFile ini(SettingsFileName);
        libs.address = ini.ReadString("WEBENQUETE", "scriptadres", "");
        jq = rtl::LowerCase(ini.ReadString("WEBENQUETE", "jquery_sha256", ""));
        ko = rtl::LowerCase(ini.ReadString("WEBENQUETE", "knockout_sha256", ""));
    } catch (const std::exception&) {
        // Without a readable settings file there is no download address.
    }
    // The candidates are tried in this order, so a copy in the program folder wins over one
    // installed with the system. The hash is last in each entry and is needed for a download.
    libs.libraries.push_back({WebJqueryFile,
                              {programFolder + WebJqueryFile, "/usr/share/javascript/jquery/jquery.min.js",
                               "/usr/share/javascript/jquery/jquery.js"},
                              jq});
    libs.libraries.push_back({WebKnockoutFile,
                              {programFolder + WebKnockoutFile, "/usr/share/nodejs/knockout/build/output/knockout-latest.js",
                               "/usr/share/javascript/knockout/knockout.js"},
                              ko});
    // The download is a replaceable function that captures nothing, so the structure can be kept
    // and copied after this function returns. A failed download becomes nullopt, not an exception.
    libs.download = [](const std::string& url) -> std::optional<std::vector<uint8_t>> {
        stream::MemoryStream s;
        if (!common::DownloadToStream(url, s))
            return std::nullopt;
        return s.Bytes();
    };
    return libs;
}

namespace {

// The library's bytes from the first source that has them; none when every source fails.
std::optional<std::string> FetchLibrary(const tscriptlibraries& libs, const tscriptlibraries::tlibrary& lib)
{
    // A candidate that is missing, is no regular file or fails with an io_error is skipped without
    // a message, and the next one is tried.
    for (const std::string& path : lib.candidates) {
        std::error_code ec;
        if (!path.empty() && fs::is_regular_file(path, ec)) {
            try {
                std::vector<uint8_t> b = stream::ReadWholeFile(path, size_t(16) << 20);
                return std::string(b.begin(), b.end());
            } catch (const stream::io_error&) {
            }
        }
    }
    // Code from the net is taken only over https and only when it is exactly the expected file.
    if (libs.address.empty() || lib.sha256.empty() || !libs.download)
        return std::nullopt;
    if (rtl::LowerCase(libs.address.substr(0, 8)) != "https://")
        return std::nullopt;
    std::string url = libs.address;
    if (url.back() != '/')
        url += '/';
    std::optional<std::vector<uint8_t>> body = libs.download(url + lib.fileName);
    if (!body)
        return std::nullopt;
    std::string bytes(body->begin(), body->end());
    // Checked before the bytes are handed on, so an error page that arrives as a successful
    // download is dropped as well, and the caller reports the library as missing.
    if (Sha256Hex(bytes) != rtl::LowerCase(lib.sha256))
        return std::nullopt;
    return bytes;
}

// ---------------------------------------------------------------- the pages
struct tpagewriter {
    // Held by reference: the survey must outlive the writer. Each exported page gets its own
    // writer, because the members below collect what that one page contains.
    const tenquete& survey;
    // The keys in the order in which their inputs were written. BuildWebSite copies the index
    // page's list into the handlers, so an input whose key is not added here has its answers
    // refused by the server.
    std::vector<std::string> keys;
    std::set<std::string> seen;
    std::vector<std::string> listLines;  // the list controls' selection resets

    // Several inputs can share one key. Five radio cells named r7, for instance, give "r7" once,
    // at the place of the first.
    void AddKey(const std::string& key)
    {
        if (seen.insert(key).second)
            keys.push_back(key);
    }

    // Gives -1 without a data set or for an index out of range; Control takes any negative kind as
    // a reason to write nothing.
    int VariableKind(int v) const
    {
        if (!survey.dataSet || v < 0 || v >= survey.dataSet->variables->Count())
            return -1;
        return (*survey.dataSet->variables)[v].kind;
    }

    // Returns the HTML input for one control of a page, or an empty string when the control's tag
    // names no variable of the survey or its class has no web form. The class words put on an
    // input matter to the scripts: "moet" to the submit check, "integer", "kommagetal", "check"
    // and "radios" to the send script.
    QString Control(const richtext::ControlData& d, const QString& tagText)
    {
        const std::string tag = richtext::ToModel(tagText);
        bool numeric = false;
        // The index arrives as text. When it is not a number, numeric becomes false and the
        // control is left out, instead of being tied to variable 0.
        const int v = QString::fromStdString(TagVariableIndex(tag)).toInt(&numeric);
        const int q = TagQuestionNumber(tag);
        const int kind = numeric ? VariableKind(v) : -1;
        if (kind < 0)
            return QString();
        const bool required = TagRequired(tag);
        const QString cls = d.className;
        if (cls == "TEdit" || cls == "TenqEdit") {
            QString classAttr;
            if (kind == KindInteger)
                classAttr = QStringLiteral("class=\"integer%1\" autocomplete=\"off\"").arg(required ? " moet" : "");
            else if (kind == KindReal)
                classAttr = QStringLiteral("class=\"kommagetal%1\"").arg(required ? " moet" : "");
            else if (required)
                classAttr = QStringLiteral("class=\"moet\"");
            // The key must equal the input's id, since the send script posts this.id. Question 3
            // with variable 12 gives "id3f12"; the import takes the digits after the first "f" and
            // stores the answer in variable 12.
            const std::string key = "id" + std::to_string(q) + "f" + std::to_string(v);
            AddKey(key);
            // The browser stops typing where the handlers stop storing: a longer answer would be
            // refused by the server and lost without a word.
            return QStringLiteral("<input type=\"text\" %1 id=\"id%2f%3\" name=\"f%4\" %5 maxlength=\"%6\" >")
                .arg(classAttr).arg(q).arg(v).arg(v).arg(QStringLiteral("style=\"width:%1px\"").arg(d.width))
                .arg(WebMaxAnswerLength);
        }
        if (cls == "TMemo" || cls == "TENQMEMO") {
            AddKey("id" + std::to_string(q) + "f" + std::to_string(v));
            // Nothing between the tags: blanks there would be the start of every answer.
            return QStringLiteral("<textarea %1 id=\"id%2f%3\"  name=\"f%4\" %5 maxlength=\"%6\" ></textarea>")
                .arg(QStringLiteral("style=\"width:%1px;height:%2px\"").arg(d.width).arg(d.height))
                .arg(q).arg(v).arg(v)
                .arg(required ? QStringLiteral("class=\"moet\"") : QString())
                .arg(WebMaxAnswerLength);
        }
        if (cls == "Tenqcombobox" || cls == "TComboBox") {
            // With "c" in place of "f" the import still finds the variable, because it looks for a
            // "c" when the key has no "f": "id3c12" gives 12.
            AddKey("id" + std::to_string(q) + "c" + std::to_string(v));
            QString out = QStringLiteral("<select id = \"id%1c%2\" %3 %4 > ")
                              .arg(q).arg(v)
                              .arg(required ? QStringLiteral("class=\"moet\"") : QString())
                              .arg(QStringLiteral("style=\"width:%1px\"").arg(d.width));
            int i = 0;
            // The option values count from 1, so the second line is sent as "2". The text is
            // filled in last; a "%1" within it therefore stays as it is.
            for (const QString& line : d.items)
                out += QStringLiteral("<option value=\"%1\" > %2 </option>").arg(++i).arg(richtext::HtmlEscape(line.trimmed()));
            out += QStringLiteral("  </select> ");
            // Browsers preselect the first option of a list. Index -1 clears that, so an untouched
            // list does not look answered and the submit check can spot a required one by its
            // negative index.
            listLines.push_back(QStringLiteral("$(\"#id%1c%2\").prop(\"selectedIndex\",-1);").arg(q).arg(v).toStdString());
            return out;
        }
        if (cls == "TCheckBox") {
            // A check box has no question number in its key: variable 12 gives "f12". The send
            // script posts "1" when it is checked and "2" when it is not.
            AddKey("f" + std::to_string(v));
            return QStringLiteral("<input type=\"checkbox\" %1 id=\"f%2\"  > ")
                .arg(required ? QStringLiteral("class=\"moet check\"") : QStringLiteral("class=\"check\""))
                .arg(v);
        }
        // Sliders and the other controls cannot be answered on the web.
        return QString();
    }

    // A cell's input as the translation left it in the hint; a hint of another form is not
    // written (it is no input of ours and would go into the page unescaped).
    QString CellStart(const QTextTableCell& cell, bool hasContent)
    {
        // The three patterns are anchored at both ends and match blanks literally, so they must
        // change together with the code that writes the hints. Otherwise the cell silently loses
        // its input and its key.
        static const QRegularExpression radio(QStringLiteral(
            "^<input type=\"radio\" class=\"radios( moet)?\" id=\"id\\d+r(\\d+)_\\d+\" name=\"r(\\d+)\" value=\"\\d+\">$"));
        static const QRegularExpression check(QStringLiteral(
            "^<input type=\"checkbox\" class=\"check\" id=\"(k\\d+_\\d+)\" name=\"k\\d+\"> $"));
        static const QRegularExpression ranked(QStringLiteral(
            "^<input  type =\"radio\"  class=\"radios( moet)?\" name=\"(f\\d+)\" id=\"f\\d+_\\d+\" value=\"\\d+\">$"));
        const QString hint = richtext::CellHint(cell);
        const common::trvcelloptions kind = common::CellKind(cell);
        QString input;
        if (kind == common::rvcRadio) {
            const QRegularExpressionMatch m = radio.match(hint);
            if (m.hasMatch()) {
                // The send script posts a radio button's name, not its id, so the key is built
                // from the name. All cells of one variable thus share it.
                AddKey("r" + m.captured(3).toStdString());
                input = hint;
            }
        } else if (kind == common::rvcCheck) {
            const QRegularExpressionMatch m = check.match(hint);
            if (m.hasMatch()) {
                // Here the key is the id, such as "k5_2", because each check cell is an answer of
                // its own; the import reads it as option 2 of variable 5.
                AddKey(m.captured(1).toStdString());
                input = hint;
            }
        } else if (kind == common::rvcmulti) {
            const QRegularExpressionMatch m = ranked.match(hint);
            if (m.hasMatch()) {
                AddKey(m.captured(2).toStdString());
                input = hint;
            }
        }
        // A cell with text gets the bare input, which PostProcess can then move into the cell's
        // paragraph. An empty cell gets the input in a <div> of its own, or a <br> when there is
        // none.
        if (hasContent)
            return input;
        return input.isEmpty() ? QStringLiteral("<br>") : "<div>" + input + "</div>";
    }
};

// The items in preorder with their numbers.
void Preorder(const tquestion& item, std::vector<const tquestion*>& out)
{
    // The root itself is not listed. An item's number is its place in the list plus one: A with
    // child A1, followed by B, gives A 1, A1 2 and B 3.
    for (const auto& c : item.children) {
        out.push_back(c.get());
        Preorder(*c, out);
    }
}

// Adds a page to the end of the document. An empty or unreadable page adds nothing, but the item
// keeps its two markers and so its number.
void AppendPage(richtext::Document& doc, const tRVF& page)
{
    if (page.Bytes().empty())
        return;
    std::unique_ptr<richtext::Document> d;
    try {
        d = richtext::ReadAny(page.Bytes());
    } catch (const std::exception&) {
        return;  // a page that cannot be read shows nothing, as in the filling-in window
    }
    if (!d)
        return;
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    // The page starts in a paragraph of its own. Joined to the start marker's paragraph, its text
    // would keep PostProcess from recognising that line.
    c.insertBlock();
    richtext::InsertDocument(c, *d);
}

// Used both above and below the questions. The bindings hide Previous at number 1 and Next at the
// last number, and show Submit once allesGezien() is true.
std::string Buttons(bool navigation)
{
    std::string out;
    if (navigation) {
        out += "<button type=\"button\" class=\"knop\" data-bind=\"visible: huidigeVraag().nummer != 1, click: vorigeVraag\">Previous</button>\n";
        out += "<button type=\"button\" class=\"knop\" data-bind=\"visible: huidigeVraag().nummer != vragen.length, click: volgendeVraag\">Next</button>\n";
    }
    out += "<button type=\"submit\" class=\"knop\" style=\"color:#FFFFFF;background-color:#008000\" data-bind=\"visible: allesGezien()\">Submit</button>\n";
    return out;
}

struct textras {
    // bodyStart opens the <div> and the form that bodyEnd closes, so a page needs both.
    QString head, bodyStart, bodyEnd;
};

// Builds the fixed HTML around the questions. The script and form file names are written out here,
// while BuildWebSite and WriteWebSite store the files under the Web...File constants, so the two
// must agree.
textras Extras(bool navigation, const std::vector<std::string>& listLines)
{
    textras x;
    // The order counts: vragenlijst.js uses ko while it sets up the view model, and the scripts at
    // the end of the body use $ and VragenlijstViewModel as soon as they run.
    x.head = QStringLiteral(
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"vragenlijst.css\">\n"
        "<script src=\"jquery.js\"></script>\n"
        "<script src=\"knockout.js\"></script>\n"
        "<script src=\"vragenlijst.js\"></script>");
    std::string start = "<div><form action=\"verwerk.php\" method=\"post\">\n";
    // $token is set by the PHP line that BuildWebSite puts before the index page. The letters get
    // this form without that line, hence the isset.
    start += "<input type=\"hidden\" name=\"token\" id=\"token\" value=\"<?php echo isset($token) ? htmlspecialchars($token) : ''; ?>\">\n";
    start += " <div class=\"kop\">\n" + Buttons(navigation) + "</div>";
    x.bodyStart = QString::fromStdString(start);
    std::string end = " <div class=\"onder\"> \n" + Buttons(navigation) + "</div>\n</form></div>\n";
    // This runs after the form's markup, so the bindings find their elements. The submit check
    // marks empty required inputs with "fout" and stops the form. It also holds the form while
    // answers are still being sent, because the submit handler saves what is in the session, not
    // the posted fields; an answer still under way would be left out.
    end += "<script>\n"
           "Vragenlijst = new VragenlijstViewModel();\n"
           "ko.applyBindings(Vragenlijst);\n"
           "if (Vragenlijst.vragen.length > 0) { Vragenlijst.gaNaarVraag(Vragenlijst.vragen[0]); }\n"
           "</script>\n"
           "<script src=\"jfunc.js\"></script>\n"
           "<script>\n"
           "$(document).on(\"keydown\", \"form input\", function (e) {\n"
           "    if (e.key === \"Enter\" || e.keyCode === 13) { e.preventDefault(); return false; }\n"
           "});\n"
           "$(\"form\").on(\"submit\", function (e) {\n"
           "    $(\".fout\").removeClass(\"fout\");\n"
           "    var ok = true;\n"
           "    $(\".moet\").each(function () {\n"
           "        var id = this.id || \"\";\n"
           "        if (this.tagName === \"SELECT\" || id.indexOf(\"c\") >= 0) {\n"
           "            if (this.selectedIndex < 0) { $(this).addClass(\"fout\"); ok = false; }\n"
           "        } else if (this.type === \"radio\") {\n"
           "            if ($(\"input[name='\" + this.name + \"']:checked\").length === 0) { $(this).parent().addClass(\"fout\"); ok = false; }\n"
           "        } else if (this.type !== \"checkbox\" && $(this).val() === \"\") {\n"
           "            $(this).addClass(\"fout\"); ok = false;\n"
           "        }\n"
           "    });\n"
           "    if (!ok) { e.preventDefault(); alert(\"Not all required fields are filled in\"); return false; }\n"
           "    if (window.surveySending && window.surveySending()) { e.preventDefault(); window.surveySubmitWhenSent(this); return false; }\n"
           "    return true;\n"
           "});\n"
           "$(function () {\n";
    // These lines run once the document is ready, when the lists they reset exist.
    for (const std::string& l : listLines)
        end += l + "\n";
    end += "});\n</script>";
    x.bodyEnd = QString::fromStdString(end);
    return x;
}

std::string ExportPage(richtext::Document& doc, const std::string& title, const QString& imagePrefix,
                       const textras& x, tpagewriter& writer, std::vector<richtext::HtmlPicture>& pictures)
{
    richtext::HtmlOptions o;
    o.title = QString::fromStdString(title);
    // The pictures of all pages end up in one folder, so each page is given a prefix of its own.
    o.imagePrefix = imagePrefix;
    o.headExtra = x.head;
    o.bodyStartExtra = x.bodyStart;
    o.bodyEndExtra = x.bodyEnd;
    // The hooks hold the writer by reference and are called while ToHtml runs; the writer's keys
    // and list lines are complete only when this function has returned.
    o.control = [&writer](const richtext::ControlData& d, const QString& tag, const QString&) { return writer.Control(d, tag); };
    o.cellStart = [&writer](const QTextTable*, const QTextTableCell& cell, bool content) { return writer.CellStart(cell, content); };
    return richtext::ToHtml(doc, o, &pictures);
}

// A line feed at the end gives no extra empty line, but empty lines in between are kept:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            if (start < text.size())
                lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The markers become the items' parts and the cells' inputs move into their paragraphs.
std::string PostProcess(const std::string& html, const std::string& firstLine)
{
    // Works on whole lines, so it depends on the export putting each marker paragraph, each cell's
    // opening tag and each paragraph in a cell at the start of a line.
    std::vector<std::string> lines = SplitLines(html);
    const std::string start = "<p>" + StartMarker.toStdString() + "</p>";
    const std::string end = "<p>" + EndMarker.toStdString() + "</p>";
    int n = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& l = lines[i];
        if (l == start) {
            // The count must run in step with the numbers that SurveyScript gives the items, since
            // the binding shows a <div> when its number equals that of the current item. That
            // holds because BuildWebSite writes one start marker per item, in the same order.
            ++n;
            l = "<div id=\"id" + std::to_string(n) + "\" class=\"inhoud\" data-bind=\"css:{verborgen: $root.huidigeVraag().nummer!=" +
                std::to_string(n) + "}\" > ";
        } else if (l == end) {
            l = "</div>";
        } else if (StartsWith(l, "<td") && l.find("<input type") != std::string::npos && i + 1 < lines.size() &&
                   StartsWith(lines[i + 1], "<p")) {
            // The lines '<td><input type="radio">' and '<p>Yes</p>' become '<td><p>' and '<input
            // type="radio">Yes</p>', which puts the input on the same line of text as its answer.
            std::string& next = lines[i + 1];
            const size_t close = next.find('>');
            if (close == std::string::npos)
                continue;
            const size_t at = l.find("<input type");
            const std::string input = l.substr(at);
            l = l.substr(0, at) + next.substr(0, close + 1);
            next = input + next.substr(close + 1);
            // The paragraph line has been dealt with and is skipped.
            ++i;
        }
    }
    // The PHP line must come before any other output, because starting a session and sending
    // headers are impossible once the page has begun.
    std::string out = firstLine + "\n";
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// Writes the script with the view models for one item and for the whole list. The title is the one
// free text in it and goes through ScriptString; the rest are numbers and booleans.
std::string SurveyScript(const std::vector<const tquestion*>& items)
{
    std::string js =
        "function VraagViewModel(nummer, tekst ,van,tot,magOverslaan,moetDoen) {\n"
        "    var self = this;\n"
        "    self.nummer = nummer;\n"
        "    self.id = \"vraag\" + nummer;\n"
        "    self.tekst = tekst;\n"
        "    self.van = van;\n"
        "    self.tot = tot;\n"
        "    self.isGezien = ko.observable(false);\n"
        "    self.magOverslaan = magOverslaan;\n"
        "    self.moetDoen = moetDoen;\n"
        "    self.isGemaakt = ko.observable(false);\n"
        "}\n"
        "\n"
        "function VragenlijstViewModel() {\n"
        "    var self = this;\n"
        "    self.vragen = [\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const tquestion& q = *items[i];
        const int n = int(i) + 1;
        // The first item may always be skipped, as the page opens on it. An item with a required
        // choice or a required answer keeps the Submit button hidden until it has been visited.
        const bool skip = n == 1 || (!q.requiredChoice && !q.required);
        // A required item 2 titled Age, with inputs 5 and 7, gives: new
        // VraagViewModel(2,"Age",5,7,false,true). The last item also closes the array.
        js += "   new VraagViewModel(" + std::to_string(n) + "," + ScriptString(Utf8(q.title)) + "," + std::to_string(q.firstInput) +
              "," + std::to_string(q.nextInput) + (skip ? ",true," : ",false,") + (q.required ? "true" : "false") +
              (i + 1 == items.size() ? ")];\n" : "),\n");
    }
    // Without items no line above has closed the array, and the script would not parse.
    if (items.empty())
        js += "   ];\n";
    js +=
        "    self.huidigeVraag = ko.observable(self.vragen.length > 0 ? self.vragen[0] : new VraagViewModel(0, \"\", 0, 0, true, false));\n"
        "    self.gaNaarVraag = function (vraag) {\n"
        "        vraag.isGezien(true);\n"
        "        self.huidigeVraag(vraag);\n"
        "    };\n"
        "    self.allesGezien = ko.computed(function () {\n"
        "        for (var i = 0; i < self.vragen.length; i++) {\n"
        "            var v = self.vragen[i];\n"
        "            if (!v.isGezien() && !v.magOverslaan) { return false; }\n"
        "        }\n"
        "        return true;\n"
        "    });\n"
        "    self.volgendeVraag = function () {\n"
        "        var n = self.huidigeVraag().nummer;\n"
        "        if (n < self.vragen.length) { self.gaNaarVraag(self.vragen[n]); }\n"
        "    };\n"
        "    self.vorigeVraag = function () {\n"
        "        var n = self.huidigeVraag().nummer;\n"
        "        if (n > 1) { self.gaNaarVraag(self.vragen[n - 2]); }\n"
        "    };\n"
        "}\n";
    return js;
}

// pending counts the posts under way; always() lowers it after a failed post too, so a waiting
// form is not held forever. The form is then sent with its own submit(), which does not run the
// submit check a second time. For whole numbers parseInt and Number must agree: "12abc" gives 12
// and NaN and is refused. A decimal comma is sent as a point.
const char* SendScript =
    "// Every changed answer goes to the server's session at once; emptied answers are removed.\n"
    "(function () {\n"
    "    var pending = 0, waiting = null;\n"
    "    function token() { return $(\"#token\").val(); }\n"
    "    function done() {\n"
    "        pending--;\n"
    "        if (pending === 0 && waiting) { var f = waiting; waiting = null; f.submit(); }\n"
    "    }\n"
    "    function send(url, key, value) {\n"
    "        pending++;\n"
    "        $.post(url, { currentId: key, currentVal: value, token: token() }).always(done);\n"
    "    }\n"
    "    window.surveySending = function () { return pending > 0; };\n"
    "    window.surveySubmitWhenSent = function (form) { waiting = form; };\n"
    "    $(document).on(\"change\", \"form input, form select, form textarea\", function () {\n"
    "        var el = $(this);\n"
    "        if (this.type === \"hidden\") { return; }\n"
    "        var key = this.id;\n"
    "        var value = el.val();\n"
    "        if (value === null || value === undefined) { value = \"\"; }\n"
    "        if (el.hasClass(\"check\")) { value = this.checked ? \"1\" : \"2\"; }\n"
    "        if (el.hasClass(\"radios\")) { key = this.name; }\n"
    "        if (value !== \"\" && el.hasClass(\"integer\")) {\n"
    "            var n = parseInt(value, 10);\n"
    "            if (isNaN(n)) { alert(value + \" not a number\"); return; }\n"
    "            if (n != Number(value)) { alert(value + \"no integer;\"); return; }\n"
    "        }\n"
    "        if (value !== \"\" && el.hasClass(\"kommagetal\")) {\n"
    "            value = value.replace(\",\", \".\");\n"
    "            if (isNaN(parseFloat(value)) || !isFinite(Number(value))) { alert(el.val() + \" not a decimal number\"); return; }\n"
    "        }\n"
    "        if (value === \"\") { send(\"process_leeg.php\", key, value); }\n"
    "        else { send(\"process_naam.php\", key, value); }\n"
    "    });\n"
    "})();\n";

// The scripts depend on two of these classes: "verborgen" hides the items that are not current,
// and "fout" frames the inputs that the submit check found empty.
const char* StyleSheet =
    ".kop { height: 40px; margin-left: 5px; margin-right: 5px; text-align: center; background-color: #FFFFFF; border: 1px solid #C0C0C0; }\n"
    ".onder { height: 40px; margin-left: 5px; margin-right: 5px; text-align: center; background-color: #FFFFFF; border: 1px solid #C0C0C0; }\n"
    ".inhoud { margin-left: 5px; margin-right: 5px; margin-bottom: 5px; overflow: auto; border: 1px solid #C0C0C0; }\n"
    ".knop { vertical-align: top; height: 38px; font-weight: bold; }\n"
    ".verborgen { display: none; }\n"
    ".error { color: red; }\n"
    ".fout { border: thick solid #FF0000; }\n";

// The keys become array indexes with the value true, so that a handler can test one with isset.
// Two keys give array('f1' => true, 'r2' => true), none gives array().
std::string KeyArray(const std::vector<std::string>& keys)
{
    std::string out = "array(";
    for (size_t i = 0; i < keys.size(); ++i)
        out += (i ? ", " : "") + PhpString(keys[i]) + " => true";
    return out + ")";
}

// The common head of the three handlers: the session, the token, the keys and the value rules.
std::string HandlerHead(const std::string& session, const std::vector<std::string>& keys)
{
    // The session argument already carries its quotes and goes in as a PHP literal. The session
    // must be open before the token is compared. Whatever follows this head runs for a POST with
    // the right token. The value rule first rejects text that is not UTF-8 and then counts
    // characters, line breaks included, not bytes.
    return "<?php\n"
           "session_name(" + session + ");\n"
           "session_start();\n"
           "$keys = " + KeyArray(keys) + ";\n"
           "function survey_token_ok() {\n"
           "    return isset($_SESSION['token'], $_POST['token']) && is_string($_SESSION['token']) && is_string($_POST['token'])\n"
           "        && hash_equals($_SESSION['token'], $_POST['token']);\n"
           "}\n"
           "function survey_value_ok($v) {\n"
           "    if (!is_string($v) || preg_match('//u', $v) !== 1) { return false; }\n"
           "    return preg_match_all('/./su', $v) <= " + std::to_string(WebMaxAnswerLength) + ";\n"
           "}\n"
           "if ($_SERVER['REQUEST_METHOD'] !== 'POST' || !survey_token_ok()) {\n"
           "    http_response_code(403);\n"
           "    echo 'Refused';\n"
           "    exit;\n"
           "}\n"
           "if (!isset($_SESSION['answers']) || !is_array($_SESSION['answers'])) { $_SESSION['answers'] = array(); }\n";
}

// process_naam.php stores one answer, process_leeg.php removes one.
std::string AnswerHandler(const std::string& session, const std::vector<std::string>& keys, bool store)
{
    // The two handlers differ in these three pieces. A stored value needs a posted text that
    // passes the value rule, while a removal needs just the key. In both, is_string comes before
    // the lookup, so a posted array is never used as an index.
    const std::string posted = store ? "isset($_POST['currentId'], $_POST['currentVal'])" : "isset($_POST['currentId'])";
    const std::string valueOk = store ? " || !survey_value_ok($_POST['currentVal'])" : "";
    const std::string change = store ? "    $_SESSION['answers'][$id] = $_POST['currentVal'];\n" : "    unset($_SESSION['answers'][$id]);\n";
    return HandlerHead(session, keys) +
           "if (" + posted + ") {\n"
           "    $id = $_POST['currentId'];\n"
           "    if (!is_string($id) || !isset($keys[$id])" + valueOk + ") {\n"
           "        http_response_code(400);\n"
           "        exit;\n"
           "    }\n" +
           change + "}\n";
}

// Writes the session's answers as one block in the escaped layout that webanswers.cpp reads. The
// four blanks, " => ", the lone ")" and the guard line must match its constants. Backslashes are
// escaped before CR and LF; in the other order the backslashes just added would be doubled, and
// the import would not get the line breaks back.
std::string SubmitHandler(const std::string& session, const std::vector<std::string>& keys, const std::string& surveyId)
{
    // The file size is read under the exclusive lock, so two first submissions cannot both write
    // the guard line. When a write falls short the file is cut back to its former size, which
    // leaves whole blocks only. The session is ended just after a successful save; after a failure
    // the answers are still there for another try.
    return HandlerHead(session, keys) +
           "header('Content-Type: text/html; charset=utf-8');\n"
           "function survey_escape($v) {\n"
           "    return str_replace(array(\"\\\\\", \"\\r\", \"\\n\"), array(\"\\\\\\\\\", \"\\\\r\", \"\\\\n\"), $v);\n"
           "}\n"
           "$block = \"Array\\n(\\n\";\n"
           "foreach ($_SESSION['answers'] as $k => $v) {\n"
           "    if (isset($keys[$k]) && survey_value_ok($v)) { $block .= '    [' . $k . '] => ' . survey_escape($v) . \"\\n\"; }\n"
           "}\n"
           "$block .= '    [tijd] => ' . date('d/m/Y') . \"\\n\";\n"
           "$block .= '    [identifier] => ' . survey_escape(" + PhpString(surveyId) + ") . \"\\n\";\n"
           "$block .= \")\\n\\n\";\n"
           "umask(0027);\n"
           "$dir = __DIR__ . '/data';\n"
           "$file = $dir . '/datafile.php';\n"
           "$saved = false;\n"
           "$ready = is_dir($dir) || @mkdir($dir, 0750);\n"
           "if ($ready && !is_file($dir . '/.htaccess')) {\n"
           "    $deny = \"<IfModule mod_authz_core.c>\\nRequire all denied\\n</IfModule>\\n<IfModule !mod_authz_core.c>\\nDeny from all\\n</IfModule>\\n\";\n"
           "    $ready = @file_put_contents($dir . '/.htaccess', $deny) !== false;\n"
           "    @chmod($dir . '/.htaccess', 0640);\n"
           "}\n"
           "$fp = $ready ? @fopen($file, 'ab') : false;\n"
           "if ($fp !== false) {\n"
           "    if (flock($fp, LOCK_EX)) {\n"
           "        clearstatcache(true, $file);\n"
           "        $stat = fstat($fp);\n"
           "        $size = $stat === false ? -1 : $stat['size'];\n"
           "        if ($size >= 0) {\n"
           "            $out = ($size == 0 ? \"<?php exit; ?>\\n\" : '') . $block;\n"
           "            $written = fwrite($fp, $out);\n"
           "            $saved = $written === strlen($out) && fflush($fp);\n"
           "            if (!$saved) { ftruncate($fp, $size); }\n"
           "        }\n"
           "        flock($fp, LOCK_UN);\n"
           "    }\n"
           "    fclose($fp);\n"
           "    @chmod($file, 0640);\n"
           "}\n"
           "if ($saved) {\n"
           "    $_SESSION = array();\n"
           "    session_destroy();\n"
           "    echo \"Thank you for filling<br />\\n\";\n"
           "    echo \"Data is saved<br />\\n\";\n"
           "} else {\n"
           "    http_response_code(500);\n"
           "    echo \"The answers could not be saved. Please go back and submit them again.<br />\\n\";\n"
           "}\n";
}

// The site keeps the key's hash, and the import sends the key itself in the X-Export-Key header.
// The file goes out byte for byte, guard line included, because that line tells the import which
// layout it has. The shared lock waits until a submission has finished writing. When there is no
// data file yet, the reply is empty.
std::string ExportHandler(const std::string& keyHash)
{
    return "<?php\n"
           "$stored = " + PhpString(keyHash) + ";\n"
           "$key = isset($_SERVER['HTTP_X_EXPORT_KEY']) ? (string)$_SERVER['HTTP_X_EXPORT_KEY'] : '';\n"
           "header('Cache-Control: no-store');\n"
           "if ($key === '' || !hash_equals($stored, hash('sha256', $key))) {\n"
           "    http_response_code(403);\n"
           "    exit;\n"
           "}\n"
           "header('Content-Type: text/plain; charset=utf-8');\n"
           "$file = __DIR__ . '/data/datafile.php';\n"
           "if (!is_file($file)) { exit; }\n"
           "$fp = fopen($file, 'rb');\n"
           "if ($fp === false) { exit; }\n"
           "flock($fp, LOCK_SH);\n"
           "fpassthru($fp);\n"
           "flock($fp, LOCK_UN);\n"
           "fclose($fp);\n";
}

}  // namespace

// ---------------------------------------------------------------- the site in memory
twebsite BuildWebSite(const tenquete& survey, int sessionNumber, const std::string& exportKeyHash)
{
    twebsite site;
    // The quotes are part of the name, because it is pasted into PHP code as it stands. Numbers
    // out of range are clamped: 12000 gives "SESSIE9999" and -1 gives "SESSIE0".
    site.sessionName = "\"SESSIE" + std::to_string(std::clamp(sessionNumber, 0, 9999)) + "\"";
    std::vector<const tquestion*> items;
    Preorder(*survey.rootItem, items);

    site.files.emplace_back(WebScriptFile, SurveyScript(items));

    tpagewriter writer{survey, {}, {}, {}};
    richtext::Document doc;
    // Every item gets both markers, even one with an empty page, so the nth pair belongs to the
    // nth item.
    for (const tquestion* q : items) {
        richtext::AppendParagraph(doc, StartMarker);
        AppendPage(doc, q->page);
        richtext::AppendParagraph(doc, EndMarker);
    }
    // The list resets stand at the end of the page but are known only once the page is written:
    // a placeholder line takes their place until then.
    std::vector<richtext::HtmlPicture> pictures;
    // A single item needs no Previous and Next.
    const bool navigation = items.size() > 1;
    static const std::string placeholder = "<!-- list resets -->";
    const std::string html =
        ExportPage(doc, BareFileName(survey.fileName), QStringLiteral("img"), Extras(navigation, {placeholder}), writer, pictures);
    std::string resets;
    // Joined without a line feed at the end, since Extras already put one after the placeholder.
    // With no lists the placeholder is replaced by nothing.
    for (const std::string& l : writer.listLines)
        resets += (resets.empty() ? "" : "\n") + l;
    std::string page = html;
    const size_t at = page.find(placeholder);
    if (at != std::string::npos)
        page.replace(at, placeholder.size(), resets);
    // The index page has been written by now, so its list lines are known and the letters need no
    // placeholder.
    const textras extras = Extras(navigation, writer.listLines);
    // Each load of the index page drops the visitor's earlier session and begins a new one, with a
    // new id, a new token and no answers. Handlers called from a page loaded before that then
    // refuse its old token.
    const std::string firstLine =
        "<?php   session_name(" + site.sessionName + ");session_start(); session_destroy(); session_name(" + site.sessionName +
        "); session_start(); session_regenerate_id(true); $_SESSION['token'] = bin2hex(random_bytes(32)); "
        "$_SESSION['answers'] = array(); $token = $_SESSION['token']; header('Content-Type: text/html; charset=utf-8'); ?>";
    site.files.emplace_back(WebIndexFile, PostProcess(page, firstLine));

    // The letters get the same additions; they hold no inputs of their own.
    auto letter = [&](const tRVF* letterPage, const char* file, const QString& prefix) {
        // A survey without this letter gets no file for it.
        if (!letterPage)
            return;
        richtext::Document d;
        AppendPage(d, *letterPage);
        // A separate writer keeps keys found in a letter out of the list that the handlers accept.
        tpagewriter lw{survey, {}, {}, {}};
        std::string text = ExportPage(d, survey.fileName, prefix, extras, lw, pictures);
        site.files.emplace_back(file, text);
    };
    letter(survey.invitationLetter.get(), WebInvitationFile, QStringLiteral("imginvitation"));
    letter(survey.thanksLetter.get(), WebThanksFile, QStringLiteral("imgthanks"));

    // Must come after the index page's export, which fills the writer. Handlers made earlier would
    // have an empty key list and refuse every answer.
    site.inputKeys = writer.keys;
    site.files.emplace_back(WebSubmitFile, SubmitHandler(site.sessionName, site.inputKeys, survey.surveyId));
    site.files.emplace_back(WebSendFile, SendScript);
    site.files.emplace_back(WebRemoveFile, AnswerHandler(site.sessionName, site.inputKeys, false));
    site.files.emplace_back(WebStoreFile, AnswerHandler(site.sessionName, site.inputKeys, true));
    site.files.emplace_back(WebStyleFile, StyleSheet);
    site.files.emplace_back(WebExportFile, ExportHandler(exportKeyHash));
    // The pictures come last, when the index page and both letters have handed over theirs.
    for (richtext::HtmlPicture& p : pictures)
        site.files.emplace_back(p.fileName.toStdString(), std::string(p.bytes.begin(), p.bytes.end()));
    return site;
}

// ---------------------------------------------------------------- on disk
twebresult WriteWebSite(tenquete& survey, const std::string& folderIn, int sessionNumber, const tscriptlibraries& libraries)
{
    const std::string folder = WithTrailingSeparator(folderIn);
    // These two fields of the survey are changed before anything is written, so they keep their
    // new values even if a later step throws.
    survey.webFolder = folder;
    survey.oneTimeKeys = 0;
    const std::string data = folder + WebDataFolder;
    std::error_code ec;
    // An existing data folder is left as it is, with the answers in it. The folder does not travel
    // in the zip; on the server the submit handler makes its own when needed.
    if (!fs::is_directory(data, ec)) {
        if (::mkdir(data.c_str(), 0750) != 0)
            Fail("Cannot create folder", data);
    }
    // The key file's name and the zip's name both come from the survey's file name.
    if (survey.fileName.empty())
        throw stream::io_error("The survey has no file name");
    // The key is stored before the site is built around its hash. If storing it fails, no site
    // files are written that nobody has the key for.
    const std::string key = EnsureWebKey(survey.fileName);
    const twebsite site = BuildWebSite(survey, sessionNumber, Sha256Hex(key));
    for (const auto& [name, text] : site.files)
        WriteSiteFile(folder + name, text);

    twebresult result;
    for (const tscriptlibraries::tlibrary& lib : libraries.libraries) {
        // A library already in the folder is kept and not fetched again. One that cannot be found
        // does not stop the work; its name is passed back in missing.
        if (fs::exists(folder + lib.fileName, ec))
            continue;
        if (std::optional<std::string> bytes = FetchLibrary(libraries, lib))
            WriteSiteFile(folder + lib.fileName, *bytes);
        else
            result.missing.push_back(lib.fileName);
    }

    // Every file of the folder but the zips and the survey's own files goes into the zip.
    std::vector<std::string> names;
    // The folder itself is listed, not site.files, so the libraries and any other regular file
    // lying there are packed as well. Folders are left out.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2))
            continue;
        const std::string name = e.path().filename().string();
        // The survey file and its export key stay at home: the zip goes to the web server.
        if (rtl::LowerCase(fs::path(name).extension().string()) == ".zip" || IsSurveyOwnFile(e.path(), survey.fileName))
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    result.zipPath = folder + WebZipName(survey);
    // The zip is made inside the folder it packs. Leaving out every .zip above keeps it from
    // containing itself or an earlier one.
    zipper::CreateFromRoot(result.zipPath, folder, names);
    ::chmod(result.zipPath.c_str(), 0640);
    result.zipped = names;
    // Reached only when the zip was made without an exception. Every packed file is removed, also
    // one that was not generated here. The two libraries stay, so the next run finds them in the
    // folder.
    for (const std::string& name : names) {
        if (name == WebJqueryFile || name == WebKnockoutFile || fs::path(name).extension() == ".zip")
            continue;
        fs::remove(folder + name, ec);
    }
    return result;
}

}  // namespace stats
