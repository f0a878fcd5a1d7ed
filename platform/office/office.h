// What the word-processor and spreadsheet output have in common: the desktop's applications for
// a document type, the folder the output files go to, and their numbered names.
//
// Output is written as files (OpenDocument text, xlsx) and opened in the application the desktop
// has for the type, so the programs never depend on one particular office suite.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace office {

// A document could not be made or written.
struct office_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* OdtMimeType = "application/vnd.oasis.opendocument.text";
inline constexpr const char* XlsxMimeType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// True when the desktop has an application for documents of the mime type: the default that
// xdg-mime names, or else any application the desktop's lists associate with it.
bool HasApplicationFor(const std::string& mimetype);
// Replaces the check (tests; an empty function restores the desktop's) and returns the old one.
using tapplicationcheck = std::function<bool(const std::string& mimetype)>;
tapplicationcheck SetApplicationCheck(tapplicationcheck check);

// The freedesktop lists themselves: "applications/mimeinfo.cache" and the "MimeType" lines of
// the ".desktop" files in the data folders, and "mimeapps.list" in the configuration folders and
// in the applications folders (its removed associations count as absent).
bool DesktopListsApplication(const std::string& mimetype, const std::vector<std::string>& datafolders,
                             const std::vector<std::string>& configfolders);

// The folder the output files are written to: the user's documents folder unless set.
void SetOutputFolder(const std::string& folder);
std::string OutputFolder();
// The first free "<program> <kind> <n>.<extension>" of the output folder (n from 1).
std::string FreeOutputFileName(const std::string& kind, const std::string& extension);

// Opens the file in the desktop's application for it; false when the desktop refused.
bool OpenInDesktop(const std::string& path);

}  // namespace office
