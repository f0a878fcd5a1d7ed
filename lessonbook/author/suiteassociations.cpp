/*
 * Ties file extensions to programs through the shell functions, removes a type key after a
 * question, and puts a book launcher on the desktop. The tables from SuiteAssociations drive
 * createassociaties, while CreateBookShortcut registers its one extension by itself. Each of these
 * changes to the registrations ends with an update of the MIME database.
 */
#include "lessonbook/author/suiteassociations.h"

#include <filesystem>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/associations.h"

namespace lessonbook {

namespace fs = std::filesystem;

// Both tables are static, each built on the first call that needs it, so the reference stays
// valid. They hold the same extensions in the same order and differ only in type keys; keep the
// extensions alike when adding one.
const std::vector<tsuiteassociation>& SuiteAssociations(bool reader)
{
    static const std::vector<tsuiteassociation> readerTable = {
        {locTABULON, {".tbn", ".tre", ".zrf", ".dst", ".sim", ".tree", ".mrk"}, "TABULON"},
        {locKQ, {".grf", ".dvg", ".src", ".sde", ".2de", ".lp", ".xy", ".cmp", ".disc"}, "CURVELLO.EXE"},
        {locRVF, {".rvf"}, "scribwell.exe"},
        {locKAART, {".map"}, "MAPWEND"},
        {locIDEAMESH, {".brm"}, "Cogniva"},
        {locMAKEFOLIANTO, {".les"}, "Quizwright.exe"},
        {std::nullopt, {".lpd"}, "LPDfile"},
    };
    if (reader) return readerTable;
    static const std::vector<tsuiteassociation> table = {
        {locTABULON, {".tbn", ".tre", ".zrf", ".dst", ".sim", ".tree", ".mrk"}, "Tabulon"},
        {locKQ, {".grf", ".dvg", ".src", ".sde", ".2de", ".lp", ".xy", ".cmp", ".disc"}, "KQ.EXE"},
        {locRVF, {".rvf"}, "scribwell.exe"},
        {locKAART, {".map"}, "Atlasvue"},
        {locIDEAMESH, {".brm"}, "Ideamesh"},
        {locMAKEFOLIANTO, {".les"}, "Quizwright"},
        {std::nullopt, {".lpd"}, "LPDfile"},
    };
    return table;
}

void createassociaties(const tguide& guide, const std::string& runningProgram, bool reader)
{
    for (const tsuiteassociation& a : SuiteAssociations(reader)) {
        // A row without a location, here ".lpd", gets the running program.
        const std::string program = a.program ? codec::ToUtf8(guide.Full(*a.program)) : runningProgram;
        for (const std::string& ext : a.extensions) shell::RegisterFileAssociation(program, ext, a.typeKey, "");
    }
    // Once after all the rows, not for each extension.
    shell::UpdateMimeDatabase();
}

void RemoveRegistryKey(const std::string& key, const char* errorOpening)
{
    const auto values = shell::AssociationValues(key);
    if (!values) {
        common::ShowMessageBox(errorOpening + key, "", common::mtCustom, common::mbOK);
        return;
    }
    for (const auto& [name, value] : *values)
        common::ShowMessageBox(key + "\nhas an Entry Called " + codec::FromUtf8(name) + "\nWith a Value of " + codec::FromUtf8(value),
                               "", common::mtCustom, common::mbOK);
    // Any answer but Yes leaves the key as it is.
    if (common::ShowMessageBox(DeleteKeyQuestion, "", common::mtInformation, common::mbYesNo) != common::mrYes) return;
    shell::RemoveAssociationType(key);
    shell::UpdateMimeDatabase();
}

std::string ShortcutProgram(const std::string& runningProgram)
{
    // Only the file name is tested, in upper case: "/opt/Folianto-2" is returned as it is, while
    // "/opt/folianto/maker" gives "/opt/folianto/folianto".
    if (rtl::UpperCase(fs::path(runningProgram).filename().string()).find("FOLIANTO") != std::string::npos) return runningProgram;
    return (fs::path(runningProgram).parent_path() / "folianto").string();
}

bool CreateBookShortcut(const std::string& bookFullFileName, const std::string& runningProgram,
                        const std::string& desktopFolder, bool dutch)
{
    const std::string program = ShortcutProgram(runningProgram);
    // Done before the launcher is tried, so ".lpd" stays registered even when the shortcut fails.
    shell::RegisterFileAssociation(program, ".lpd", "LPDfile", dutch ? "Folianto" : "folianto");
    shell::UpdateMimeDatabase();
    const std::string book = codec::ToUtf8(bookFullFileName);
    // An empty book name fails here without a call for a launcher. The launcher is named after the
    // file without folder and extension: "/books/algebra.lpd" gives "algebra".
    const bool ok = !book.empty() &&
                    shell::CreateDesktopLauncher(desktopFolder, fs::path(book).stem().string(), program, book, "");
    if (!ok) {
        common::ShowMessageBox(ShortcutFailed, "", common::mtCustom, common::mbOK);
        return false;
    }
    common::ShowMessageBox(dutch ? "De snelkoppeling is op het bureaublad geplaatst\nHet bestandstype LPD is geregistreerd op Uw PC"
                                 : "The shortcut is placed on the desktop\nThe file type LPD is associated at your PC",
                           "", common::mtInformation, common::mbOK);
    return true;
}

}  // namespace lessonbook
