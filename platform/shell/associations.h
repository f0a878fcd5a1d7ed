// File types and launchers the freedesktop way, in place of a registry: a shared-mime-info type
// per extension under $XDG_DATA_HOME/mime, one ".desktop" entry per program under
// $XDG_DATA_HOME/applications, and the default in $XDG_CONFIG_HOME/mimeapps.list. Our entries are
// named after their type key, so that they can be listed and removed again by it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// $XDG_DATA_HOME and $XDG_CONFIG_HOME, or their defaults below the home folder.
std::string DataHome();
std::string ConfigHome();

// One argument of a desktop entry's Exec key, always in double quotes, with the characters the
// key reserves escaped; the result is written as the key's value text (string escapes applied).
std::string ExecArgument(const std::string& argument);

// The mime type, the package file name and the desktop entry name of an extension of a type key.
std::string AssociationMimeType(const std::string& typeKey, const std::string& extension);
std::string AssociationDesktopFile(const std::string& typeKey);

// Makes files with the extension (with its dot) open in the program: the type, the program's
// entry (its other types kept) and the default. False when one of the files cannot be written
// (the others are still tried).
bool RegisterFileAssociation(const std::string& program, const std::string& extension, const std::string& typeKey,
                             const std::string& description);
// Runs update-mime-database over our mime folder when the system has it (argument list, no shell).
void UpdateMimeDatabase();

struct tassociation {
    std::string typeKey;
    std::string mimeType;
    std::string desktopFile;  // the entry's file name
    std::string exec;         // the entry's Exec value as written in the file
};
// The association of our own that the default of mimeapps.list gives the extension; none when
// the extension has none of ours.
std::optional<tassociation> FindAssociation(const std::string& extension);

// Our entries of a type key as (name, value) pairs: the program's open command, then each
// extension's pattern with its type. None when the type key has no entries at all.
std::optional<std::vector<std::pair<std::string, std::string>>> AssociationValues(const std::string& typeKey);
// Deletes every entry of the type key (types, the program's entry, the defaults naming it).
bool RemoveAssociationType(const std::string& typeKey);

// A launcher "name.desktop" in the folder that starts the program with the document; false when
// the folder cannot take it.
bool CreateDesktopLauncher(const std::string& folder, const std::string& name, const std::string& program,
                           const std::string& document, const std::string& icon);

}  // namespace shell
