/*
 * Builds web sites from small surveys and compares the generated pages, scripts, PHP files, zip
 * and key file with exact expected text. The fixture gives each test an empty temporary folder and
 * a survey that maakenquete has already translated, so item, variable and input numbers are fixed
 * before a site is made. BuildWebSite is tested on its result in memory, WriteWebSite on what it
 * leaves on disk. Many expected ids follow from the order in which the translation counts, so a
 * change in counting there shows up here as changed text.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/zip/zip.h"
#include "stats/app/globals.h"
#include "stats/survey/tests/surveyfixtures.h"
#include "stats/survey/translation.h"
#include "stats/survey/website.h"
#include "platform/rtl/rtl.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/guiapp.h"

namespace {

using namespace stats;
namespace fs = std::filesystem;

// The result refers into `site`, so the site must outlive it. An unknown name records a failure
// but does not stop the test: the caller goes on with an empty text, which then fails its searches
// for expected text too.
const std::string& File(const twebsite& site, const std::string& name)
{
    for (const auto& [n, text] : site.files)
        if (n == name)
            return text;
    static const std::string none;
    ADD_FAILURE() << "no file " << name;
    return none;
}

// A line counts only when a newline ends it: "a\nb" gives just "a". The last piece of a text
// without a closing newline is therefore invisible to HasLine.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t s = 0;
    for (size_t nl; (nl = text.find('\n', s)) != std::string::npos; s = nl + 1)
        out.push_back(text.substr(s, nl - s));
    return out;
}

// Compares whole lines, so leading blanks and a trailing space in the expected text matter.
bool HasLine(const std::string& text, const std::string& line)
{
    const auto l = Lines(text);
    return std::find(l.begin(), l.end(), line) != l.end();
}

// Reads a double-quoted script string from `at` as a script engine would; `end` is set after its
// closing quote, npos when it never closes on the line.
std::string ReadScriptString(const std::string& s, size_t at, size_t& end)
{
    std::string out;
    end = std::string::npos;
    if (at >= s.size() || s[at] != '"')
        return out;
    for (size_t i = at + 1; i < s.size() && s[i] != '\n'; ++i) {
        // A backslash passes the next character through unchanged, which is enough for \" and \\.
        // It does not decode letter escapes: \n would come out as the letter n.
        if (s[i] == '\\' && i + 1 < s.size()) {
            out += s[++i];
            continue;
        }
        if (s[i] == '"') {
            end = i + 1;
            return out;
        }
        out += s[i];
    }
    return out;
}

// Gives an empty string when no php is found on the search path; the syntax test takes that as its
// reason to skip.
std::string PhpBinary() { return QStandardPaths::findExecutable("php").toStdString(); }

// The process id in the folder name keeps test programs that run at the same time apart. Tests
// within one process share the name, so the folder is emptied before and after each of them.
struct WebSiteTest : ::testing::Test {
    std::unique_ptr<tenquete> survey = surveytest::WebSurvey();
    fs::path dir = fs::temp_directory_path() / ("website_test_" + std::to_string(::getpid()));

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Sets the variables and the input ranges of the items. A test that changes pages later
        // still works with these numbers unless it translates again.
        maakenquete(*survey);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Sources that need no network. The first candidate for jQuery is never created, so the site
    // writer has to go on to the second one. Each stream is a temporary that closes at the end of
    // its statement, so the files are complete before they are read.
    tscriptlibraries LocalLibraries()
    {
        std::ofstream(dir / "jq.js") << "/* jquery */";
        std::ofstream(dir / "ko.js") << "/* knockout */";
        tscriptlibraries libs;
        libs.libraries.push_back({WebJqueryFile, {(dir / "missing.js").string(), (dir / "jq.js").string()}, ""});
        libs.libraries.push_back({WebKnockoutFile, {(dir / "ko.js").string()}, ""});
        return libs;
    }
};

TEST_F(WebSiteTest, ScriptHoldsOneEntryPerItemAndTheTitleStaysOneString)
{
    const twebsite site = BuildWebSite(*survey, 42, std::string(64, 'a'));
    const std::string& js = File(site, WebScriptFile);
    // The two numbers after a title are the item's input range as the translation counts it. Item
    // 2 has a field and a list, 0 to 2; item 3 has a radio group, two check boxes and a memo, 2 to
    // 6; item 4 has two ranked rows that count double, 6 to 10.
    EXPECT_TRUE(HasLine(js, "   new VraagViewModel(1,\"Opening\",0,0,true,false),"));
    EXPECT_TRUE(HasLine(js, "   new VraagViewModel(2,\"About \\\"you\\\" \\\\ me\",0,2,false,true),"));
    EXPECT_TRUE(HasLine(js, "   new VraagViewModel(3,\"Opinions\",2,6,false,true),"));
    EXPECT_TRUE(HasLine(js, "   new VraagViewModel(4,\"Ranking\",6,10,true,false)];"));
    // Skips the three characters of "(2," so that reading starts on the opening quote of the
    // title.
    const size_t at = js.find("(2,") + 3;
    size_t end = 0;
    EXPECT_EQ(ReadScriptString(js, at, end), "About \"you\" \\ me");
    ASSERT_NE(end, std::string::npos);
    // The text right after the closing quote must be the next argument. A quote in the title that
    // was not escaped would have ended the string sooner.
    EXPECT_EQ(js.substr(end, 3), ",0,");

    // Markup in a title cannot end a script or open a tag.
    EXPECT_EQ(ScriptString("a\"b\\c</script>\n"), "\"a\\\"b\\\\c\\u003c/script\\u003e\\n\"");
    // A single-quoted PHP string needs escapes for the quote and the backslash only. The trailing
    // backslash is the hard case: left single, it would escape the closing quote.
    EXPECT_EQ(PhpString("it's \\"), "'it\\'s \\\\'");
}

TEST_F(WebSiteTest, PageHoldsTheItemsPartsAndTheInputs)
{
    // The page title is the file name without its folder, so markup characters in the name have to
    // arrive escaped. The name is only set here; nothing is saved under it.
    survey->fileName = "/tmp/My <survey>.poll";
    const twebsite site = BuildWebSite(*survey, 42, std::string(64, 'a'));
    const std::string& page = File(site, WebIndexFile);
    const std::vector<std::string> lines = Lines(page);
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // site number 42 returns in the session name.
    EXPECT_EQ(lines[0].rfind("<?php   session_name(\"SESSIE42\");session_start(); session_destroy(); session_name(\"SESSIE42\"); session_start();", 0), 0u);
    EXPECT_NE(page.find("<title>My &lt;survey&gt;.poll</title>"), std::string::npos);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(HasLine(page, "<div id=\"id" + std::to_string(n) + "\" class=\"inhoud\" data-bind=\"css:{verborgen: $root.huidigeVraag().nummer!=" +
                                      std::to_string(n) + "}\" > "));
    EXPECT_EQ(page.find("identifier om later"), std::string::npos);
    EXPECT_EQ(page.find("eigenlijk moet"), std::string::npos);
    EXPECT_NE(page.find("Welcome &lt;to&gt; the survey &amp; thanks"), std::string::npos);

    // Variables: Date 0, age 1, colour 2, pet 3, hobby 4, remarks 5, the ranked rows 6 and 7.
    EXPECT_NE(page.find("<input type=\"text\" class=\"integer moet\" autocomplete=\"off\" id=\"id2f1\" name=\"f1\" style=\"width:100px\" maxlength=\"10000\" >"),
              std::string::npos);
    EXPECT_NE(page.find("<select id = \"id2c2\" class=\"moet\" style=\"width:100px\" > <option value=\"1\" > red </option>"
                        "<option value=\"2\" > green &amp; &lt;blue&gt; </option>  </select> "),
              std::string::npos);
    // A browser shows the first option of a drop-down list as chosen. Index -1 clears that, so an
    // untouched list does not count as the answer "red".
    EXPECT_TRUE(HasLine(page, "$(\"#id2c2\").prop(\"selectedIndex\",-1);"));
    EXPECT_NE(page.find("<textarea style=\"width:100px;height:20px\" id=\"id3f5\"  name=\"f5\"  maxlength=\"10000\" ></textarea>"), std::string::npos);
    // A cell's input moves into the cell's paragraph, before its text.
    EXPECT_TRUE(HasLine(page, "<input type=\"radio\" class=\"radios moet\" id=\"id3r3_1\" name=\"r3\" value=\"1\">cat</p>"));
    EXPECT_TRUE(HasLine(page, "<input type=\"checkbox\" class=\"check\" id=\"k4_2\" name=\"k4\"> run</p>"));
    const auto radio = std::find(lines.begin(), lines.end(), "<input type=\"radio\" class=\"radios moet\" id=\"id3r3_1\" name=\"r3\" value=\"1\">cat</p>");
    // Has to stop the test on failure, as the next checks step back from this iterator and read
    // the line before it.
    ASSERT_NE(radio, lines.end());
    EXPECT_EQ((radio - 1)->rfind("<td", 0), 0u);
    EXPECT_EQ((radio - 1)->substr((radio - 1)->size() - 3), "<p>");
    // Variable 7 is the second ranked row, so f7_3 is its third choice and sends the value 3.
    EXPECT_NE(page.find("<div><input  type =\"radio\"  class=\"radios moet\" name=\"f7\" id=\"f7_3\" value=\"3\"></div>"), std::string::npos);
    // A radio group has one key, each check box its own, and a ranked row one. That makes eight
    // keys where the input count is ten, because the translation counts both ranked rows twice.
    EXPECT_EQ(site.inputKeys, (std::vector<std::string>{"id2f1", "id2c2", "r3", "k4_1", "k4_2", "id3f5", "f6", "f7"}));

    // The handlers take these keys only, and the identifier of this data set.
    const std::string& submit = File(site, WebSubmitFile);
    for (const std::string& key : site.inputKeys)
        EXPECT_NE(submit.find("'" + key + "' => true"), std::string::npos) << key;
    EXPECT_NE(submit.find(PhpString(survey->surveyId)), std::string::npos);
    EXPECT_NE(File(site, WebStoreFile).find("'k4_2' => true"), std::string::npos);
    EXPECT_NE(File(site, WebExportFile).find(std::string(64, 'a')), std::string::npos);
}

TEST_F(WebSiteTest, OneItemHasNoNavigationAndAForeignCellHintIsNotWritten)
{
    auto one = surveytest::EmptySurvey(false);
    richtext::Document page;
    QTextTable* t = surveytest::ChoiceTable(page, "2_x", common::rvcCDefault, {"plain"});
    surveytest::AddItem(*one->rootItem, "Only", &page);
    // Runs before the hint is changed, because a translation writes the page anew. This way the
    // foreign hint reaches the site builder exactly as set below.
    maakenquete(*one);
    // A hint that is no input of ours stays out of the page.
    auto doc = surveytest::Page(*one->rootItem->children[0]);
    t = richtext::Tables(*doc)[0];
    richtext::SetCellHint(t, 0, 0, "<script>alert(1)</script>");
    // The edited document must be stored back as bytes, since the site is built from the survey's
    // page and not from `doc`.
    one->rootItem->children[0]->page.Bytes() = surveytest::Bytes(*doc);
    const twebsite site = BuildWebSite(*one, 7, "");
    const std::string& html = File(site, WebIndexFile);
    EXPECT_EQ(html.find("Previous"), std::string::npos);
    EXPECT_EQ(html.find("Next"), std::string::npos);
    EXPECT_NE(html.find(">Submit</button>"), std::string::npos);
    EXPECT_EQ(html.find("alert(1)"), std::string::npos);
    // The table has a cell of the default kind only, which is no answer input, so no key may
    // appear for it.
    EXPECT_TRUE(site.inputKeys.empty());
}

TEST_F(WebSiteTest, PicturesOfPagesAndLettersKeepTheirOwnFiles)
{
    // Two colours make the two image files differ in content. With equal pictures the last check
    // could not tell whether one had taken the other's place.
    QImage red(4, 4, QImage::Format_RGB32), blue(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    richtext::Document page, letter;
    richtext::AppendPicture(page, red);
    richtext::AppendPicture(letter, blue);
    survey->rootItem->children[0]->page.Bytes() = surveytest::Bytes(page);
    survey->thanksLetter = std::make_unique<tRVF>();
    survey->thanksLetter->Bytes() = surveytest::Bytes(letter);
    const twebsite site = BuildWebSite(*survey, 1, "");
    EXPECT_NE(File(site, WebIndexFile).find("<img src=\"img1.png\""), std::string::npos);
    EXPECT_NE(File(site, WebThanksFile).find("<img src=\"imgthanks1.png\""), std::string::npos);
    // A PNG file starts with the byte 0x89 followed by the letters PNG. The hex escape ends before
    // the P, as that is no hex digit.
    EXPECT_EQ(File(site, "img1.png").rfind("\x89PNG", 0), 0u);
    EXPECT_NE(File(site, "img1.png"), File(site, "imgthanks1.png"));
}

TEST_F(WebSiteTest, EveryPhpFilePassesTheSyntaxCheck)
{
    const std::string php = PhpBinary();
    if (php.empty())
        GTEST_SKIP() << "php is not installed (scripts/packages.txt)";
    survey->invitationLetter = std::make_unique<tRVF>();
    richtext::Document letter;
    // PHP code typed into a letter must come out as plain text; the last check of this test looks
    // for the opening tag in the generated invitation.
    richtext::AppendParagraph(letter, "Dear <?php echo 'x'; ?> respondent");
    survey->invitationLetter->Bytes() = surveytest::Bytes(letter);
    // Set after SetUp, because the translation there gives the survey a new id. The quote and the
    // backslash test how the id is written into PHP strings.
    survey->surveyId = "{it's \\ an id}";
    const twebsite site = BuildWebSite(*survey, 9999, std::string(64, 'b'));
    int checked = 0;
    for (const auto& [name, text] : site.files) {
        if (fs::path(name).extension() != ".php")
            continue;
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << text;
        QProcess p;
        // The -l option makes php parse the file without running it, so no session or data file is
        // touched.
        p.start(QString::fromStdString(php), {"-l", QString::fromStdString(file.string())});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << name << ": " << p.readAllStandardOutput().toStdString();
        ++checked;
    }
    // Without this count the test would also pass if the site held no PHP file at all and the loop
    // checked nothing.
    EXPECT_EQ(checked, 6);  // index, invitation, the three handlers, export
    EXPECT_EQ(File(site, WebInvitationFile).find("<?php echo 'x'"), std::string::npos);
}

TEST_F(WebSiteTest, FolderHoldsTheZipTheLibrariesAndData)
{
    survey->fileName = (dir / "Survey.poll").string();
    survey->bewaren(survey->fileName);
    const fs::path web = dir / "web";
    fs::create_directory(web);
    const tscriptlibraries libs = LocalLibraries();
    const twebresult r = WriteWebSite(*survey, web.string(), 12, libs);
    // The folder was passed without a closing slash and is remembered with one.
    EXPECT_EQ(survey->webFolder, web.string() + "/");
    EXPECT_TRUE(r.missing.empty());

    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(web))
        left.insert(e.path().filename().string());
    // The generated pages are found in the zip alone; only the libraries stay beside it as loose
    // files as well.
    EXPECT_EQ(left, (std::set<std::string>{"Survey.zip", "jquery.js", "knockout.js", "data"}));
    EXPECT_TRUE(fs::is_empty(web / "data"));
    EXPECT_EQ(fs::status(web / "data").permissions() & fs::perms::all, fs::perms(0750));

    std::set<std::string> names;
    for (const zipper::tentry& e : zipper::List(r.zipPath))
        names.insert(e.name);
    EXPECT_EQ(names, (std::set<std::string>{"export.php", "index.php", "jfunc.js", "jquery.js", "knockout.js", "process_leeg.php",
                                            "process_naam.php", "verwerk.php", "vragenlijst.css", "vragenlijst.js"}));

    // The key stays beside the survey, for its owner only; the site holds its hash alone.
    const std::string keyFile = WebKeyPath(survey->fileName);
    // The word struct is needed, since the function stat hides the type of the same name.
    struct stat st {};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The file existed before this call, so this returns the key that WriteWebSite made and does
    // not create it.
    const std::string key = EnsureWebKey(survey->fileName);
    EXPECT_EQ(key.size(), 64u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    zipper::tzipreader zip(r.zipPath);
    for (const std::string& n : zip.Names())
        EXPECT_EQ(zip.Read(n, 1 << 24)->find(key), std::string::npos) << n;
    // The hash is taken over the 64 hex characters as text, not over the 32 bytes they stand for.
    EXPECT_NE(zip.Read("export.php", 1 << 20)->find(Sha256Hex(key)), std::string::npos);
    EXPECT_EQ(zip.Read("jquery.js", 1 << 20), "/* jquery */");

    // A folder with only the old zip and the libraries is reused without a question, and the
    // key is kept; any other file would have to be removed first.
    EXPECT_TRUE(WebFolderFilesToClear(web.string(), "SURVEY.ZIP", survey->fileName).empty());
    std::ofstream(web / ".hidden") << "x";
    EXPECT_EQ(WebFolderFilesToClear(web.string(), "Survey.zip", survey->fileName), (std::vector<std::string>{".hidden"}));
    fs::remove(web / ".hidden");
    WriteWebSite(*survey, web.string(), 13, libs);
    EXPECT_EQ(EnsureWebKey(survey->fileName), key);
}

// The web folder's zips are told by their extension in any letter case, and the survey's own old
// zip by its name in any letter case, on every desktop: a Turkish one lowers "I" to no "i" in the
// C library, which would put the teacher's OLD.ZIP into the site's zip and then delete it.
TEST_F(WebSiteTest, ZipsInTheFolderAreKeptInAnyLetterCaseOnEveryDesktop)
{
    survey->fileName = (dir / "Inschrijving.poll").string();
    survey->bewaren(survey->fileName);
    const tscriptlibraries libs = LocalLibraries();
    for (const char* language : {"en_US.UTF-8", "tr_TR.UTF-8"}) {
        testsupport::DesktopLocale desktop(language);
        if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
        SCOPED_TRACE(language);
        // Each language gets its own folder, so the zip written in the first round cannot
        // influence the second.
        const fs::path web = dir / ("web_" + desktop.Name());
        fs::create_directory(web);
        std::ofstream(web / "OLD.ZIP") << "kept";
        std::ofstream(web / "Archive.Zip") << "kept too";
        const twebresult r = WriteWebSite(*survey, web.string(), 12, libs);
        EXPECT_EQ(r.zipPath, web.string() + "/Inschrijving.zip");
        for (const std::string& name : r.zipped)
            EXPECT_NE(rtl::LowerCase(fs::path(name).extension().string()), ".zip") << name;
        std::ifstream old(web / "OLD.ZIP");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "kept");
        EXPECT_TRUE(fs::exists(web / "Archive.Zip"));
        // The zip named in the call is left out in any letter case, and the other zips are listed
        // by name. With "old.zip" the roles change: OLD.ZIP counts as the survey's own and
        // Inschrijving.zip becomes a file to clear.
        const struct { const char* zipName; std::vector<std::string> toClear; } cases[] = {
            {"Inschrijving.zip", {"Archive.Zip", "OLD.ZIP"}},
            {"INSCHRIJVING.ZIP", {"Archive.Zip", "OLD.ZIP"}},
            {"old.zip", {"Archive.Zip", "Inschrijving.zip"}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(WebFolderFilesToClear(web.string(), c.zipName, survey->fileName), c.toClear) << c.zipName;
    }
}

TEST_F(WebSiteTest, KeyFileDamagedIsMadeAnew)
{
    const std::string path = (dir / "s.poll").string();
    std::ofstream(WebKeyPath(path)) << "not a key\n";
    const std::string key = EnsureWebKey(path);
    EXPECT_EQ(key.size(), 64u);
    // The second call must return the same key, which shows that the new one was written over the
    // damaged text.
    EXPECT_EQ(EnsureWebKey(path), key);
}

TEST_F(WebSiteTest, LibrarySourcesComeFromTheSettingsFile)
{
    const std::string saved = SettingsFileName;
    SettingsFileName = (dir / "Tabulon.ini").string();
    std::ofstream(SettingsFileName) << "[WEBENQUETE]\nscriptadres=https://scripts.example/js/\njquery_sha256=ABC\nknockout_sha256=def\n";
    const tscriptlibraries libs = DefaultScriptLibraries();
    // The settings name is a global shared by all tests, so it is put back before the first check;
    // the ASSERT below may leave the test early.
    SettingsFileName = saved;
    EXPECT_EQ(libs.address, "https://scripts.example/js/");
    ASSERT_EQ(libs.libraries.size(), 2u);
    EXPECT_EQ(libs.libraries[0].fileName, WebJqueryFile);
    EXPECT_EQ(libs.libraries[0].candidates.front(), (dir / "jquery.js").string());
    // The file holds ABC: hashes are lowered on reading, so they can be compared with computed
    // ones whatever their letter case.
    EXPECT_EQ(libs.libraries[0].sha256, "abc");
    EXPECT_EQ(libs.libraries[1].candidates.front(), (dir / "knockout.js").string());
    EXPECT_EQ(libs.libraries[1].sha256, "def");
    EXPECT_TRUE(bool(libs.download));
}

TEST_F(WebSiteTest, LibrariesAreDownloadedOnlyOverHttpsWithTheirHash)
{
    const std::string body = "/* library */";
    // Only the first case meets all conditions. The others each break one: a hash of different
    // content, an address without encryption, and no hash at all.
    struct tcase {
        const char* address;
        std::string sha;
        bool written;
    } cases[] = {
        {"https://scripts.example/lib", Sha256Hex(body), true},
        {"https://scripts.example/lib/", Sha256Hex("other"), false},
        {"http://scripts.example/lib", Sha256Hex(body), false},
        {"https://scripts.example/lib", "", false},
    };
    for (const tcase& c : cases) {
        // A library left by the previous case would make the next one look as if it had been
        // written.
        fs::remove_all(dir / "web");
        fs::create_directory(dir / "web");
        std::vector<std::string> asked;
        tscriptlibraries libs;
        libs.address = c.address;
        // The only local candidate does not exist, so the download is the one possible source.
        libs.libraries.push_back({WebJqueryFile, {(dir / "none.js").string()}, c.sha});
        libs.download = [&](const std::string& url) -> std::optional<std::vector<uint8_t>> {
            asked.push_back(url);
            return std::vector<uint8_t>(body.begin(), body.end());
        };
        survey->fileName = (dir / "d.poll").string();
        const twebresult r = WriteWebSite(*survey, (dir / "web").string(), 1, libs);
        EXPECT_EQ(fs::exists(dir / "web" / "jquery.js"), c.written) << c.address;
        EXPECT_EQ(r.missing.empty(), c.written);
        if (c.written) {
            // Exactly one request is expected, with a slash put between the address and the file
            // name because this address ends without one.
            EXPECT_EQ(asked, (std::vector<std::string>{"https://scripts.example/lib/jquery.js"}));
        }
    }
}

}  // namespace
