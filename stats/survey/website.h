// The web version of a survey: a small PHP site that respondents fill in with a browser. Every
// page of the survey becomes one part of index.php (only the current item's part is shown), the
// view model vragenlijst.js walks the items, jfunc.js sends each changed answer to the server's
// session, and verwerk.php appends the session's answers as one block to data/datafile.php.
//
// The site is written into the web folder, packed into "<survey>.zip" there, and the loose files
// are removed again: the folder ends up holding the zip, jquery.js, knockout.js and data/.
//
// What the server may trust: only a request carrying the per-session token that index.php made
// stores or removes an answer, and only under this survey's input keys; the answers file begins
// with "<?php exit; ?>" and lies in a folder that denies web requests, so a plain request for it
// returns nothing; export.php hands the file out only to a request whose X-Export-Key header
// hashes to the hash it holds. The key itself stays beside the survey file ("<survey>.webkey").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace richtext {
class Document;
}

namespace stats {

class tenquete;

// The file names of the site.
inline constexpr const char* WebIndexFile = "index.php";
inline constexpr const char* WebScriptFile = "vragenlijst.js";
inline constexpr const char* WebSendFile = "jfunc.js";
inline constexpr const char* WebStoreFile = "process_naam.php";
inline constexpr const char* WebRemoveFile = "process_leeg.php";
inline constexpr const char* WebSubmitFile = "verwerk.php";
inline constexpr const char* WebStyleFile = "vragenlijst.css";
inline constexpr const char* WebExportFile = "export.php";
inline constexpr const char* WebInvitationFile = "invitation.php";
inline constexpr const char* WebThanksFile = "thanks.php";
inline constexpr const char* WebJqueryFile = "jquery.js";
inline constexpr const char* WebKnockoutFile = "knockout.js";
inline constexpr const char* WebDataFolder = "data";
inline constexpr const char* WebAnswersFile = "datafile.php";
// The header that carries the export key.
inline constexpr const char* WebExportKeyHeader = "X-Export-Key";
// The longest answer the handlers store, in characters.
inline constexpr int WebMaxAnswerLength = 10000;

// Where the two script libraries come from when the web folder lacks them: the first folder of
// `folders` that holds the file (the program's folder first, then the system's packaged copies),
// else a download from `address` + the file's name, used only over https and only when its
// SHA-256 (lower-case hex) is the one given. A library found nowhere is left out.
struct tscriptlibraries {
    struct tlibrary {
        std::string fileName;                  // "jquery.js", "knockout.js"
        std::vector<std::string> candidates;   // files to copy from, in order
        std::string sha256;                    // of the download; empty: no download
    };
    std::vector<tlibrary> libraries;
    std::string address;  // a web folder serving the two files under their names; empty: none
    // GET of an address: the body, or none when it failed. By default through common/download.
    std::function<std::optional<std::vector<uint8_t>>(const std::string& url)> download;
};
// The sources the program uses: its settings file's folder, the packaged copies, and the
// address and hashes of the settings file's section "WEBENQUETE" (keys "scriptadres",
// "jquery_sha256", "knockout_sha256").
tscriptlibraries DefaultScriptLibraries();

// The survey file's name with the extension ".zip", without folder.
std::string WebZipName(const tenquete& survey);
// The folder with a trailing "/".
std::string WithTrailingSeparator(const std::string& folder);
// The files of the folder (not folders; hidden ones too) that a new web version would remove:
// all but the survey's zip (compared without regard to case), "jquery.js", "knockout.js" and,
// when the survey is kept in that folder, the survey file and its export key.
std::vector<std::string> WebFolderFilesToClear(const std::string& folder, const std::string& zipName,
                                               const std::string& surveyFile);

// The export key beside the survey file ("<path>.webkey", mode 0600): read when it holds a key,
// else made anew (32 random bytes as 64 lower-case hex characters). Throws stream::io_error.
std::string WebKeyPath(const std::string& surveyPath);
std::string EnsureWebKey(const std::string& surveyPath);
std::string Sha256Hex(const std::string& bytes);

// The text as one double-quoted script string that is safe inside HTML too.
std::string ScriptString(const std::string& utf8);
// The text as one single-quoted PHP string.
std::string PhpString(const std::string& text);

// What one run writes. `sessionNumber` (0 to 9999) names the PHP session of this version.
struct twebsite {
    std::string sessionName;              // "\"SESSIE<n>\"", a PHP string literal
    std::vector<std::string> inputKeys;   // the keys the handlers accept, in page order
    std::vector<std::pair<std::string, std::string>> files;  // name, contents
};
// Builds every generated file in memory (the libraries aside). The survey must carry its data set
// (the inputs' kinds come from it). Pictures of the pages and letters are among the files.
twebsite BuildWebSite(const tenquete& survey, int sessionNumber, const std::string& exportKeyHash);

struct twebresult {
    std::string zipPath;
    std::vector<std::string> zipped;   // the entries, in order
    std::vector<std::string> missing;  // libraries found nowhere
};
// The generation from writing the files on: the folder (which must exist) gets data/ when it
// lacks it, every file of BuildWebSite and the missing libraries are written, all files of the
// folder but zips go into "<survey>.zip", and the loose files but the libraries are removed.
// Sets webFolder (with its trailing "/") and clears oneTimeKeys. Throws stream::io_error (what was
// written stays) and zipper::zip_error.
twebresult WriteWebSite(tenquete& survey, const std::string& folder, int sessionNumber,
                        const tscriptlibraries& libraries);

}  // namespace stats
