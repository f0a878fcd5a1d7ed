// Book updates: the address of a book's update archive, fetching it into a file, and unpacking
// it over the book's folder. The window's command (TstarterForm::Updates1Click) puts them
// together; they are apart here so that each is tested on its own.
#pragma once

#include <string>
#include <vector>

namespace lessonbook {

inline constexpr const char* NoUpdateYet = "No update yet available from the website. Please try later";
inline constexpr const char* NewBookLoaded = "The new folianto is loaded. ";
inline constexpr const char* NewBookLoadedDutch = "Nieuwe folianto geladen.";

// The zip name of a book file: its name without folder, the extension replaced by ".zip".
std::string UpdateZipName(const std::string& bookFileName);
// The local zip file: the book's full name with the extension replaced by ".zip".
std::string LocalUpdateZip(const std::string& fullFileName);
// The address fetched: backslashes become slashes, "https://" goes in front of an address
// without scheme (an explicit "http://" stays), a "/" ends a non-empty address, the zip name
// follows, and the whole is in lower case.
std::string UpdateAddressFor(const std::string& updateAddress, const std::string& bookFileName);

// True when the address answers with status 200.
bool IsUrlValid(const std::string& url);
// Downloads the address into the file: written to a temporary file that replaces the target
// only when the whole answer arrived with status 200. False (nothing written) otherwise. An
// answer that arrived but cannot be written (a read-only folder, a full disk) throws io_error:
// trying again later would not help, so it is no failed download.
bool GetInetFile(const std::string& url, const std::string& fileName);

struct tunpacked {
    bool ok = false;
    std::string message;                // the message to show when not ok (or the read-only list)
    std::vector<std::string> readOnly;  // files left as they were
};
// Unpacks the archive into the folder: refused whole when an entry would leave it (nothing is
// written then), read-only files kept and listed.
tunpacked UnpackUpdate(const std::string& archive, const std::string& folder);

}  // namespace lessonbook
