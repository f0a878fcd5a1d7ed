// The download helpers of the statistics program: whether a text is a web address, reading an
// address into memory and testing that an address can be opened. Every internet connection of
// the program goes through these three.
#pragma once

#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace common {

// The user agent of every request: the program's name and version, never its path. Tabulon
// Classic sets its own before the first download.
extern std::string WebUserAgent;

// True when the text, in lower case, begins with "http://", "https://", "http:\\" or "https:\\";
// then every backslash of the address becomes a slash. Otherwise false and the text stays.
bool IsWebAddress(std::string& address);

// Fetches the address into the stream, which is emptied first. True only when the whole
// document arrived with a 2xx answer; an error page, a connection that ends early or no answer
// gives false and an empty stream. The position is 0 afterwards in every case.
bool DownloadToStream(const std::string& address, stream::MemoryStream& s);
// The same with extra request headers ("Name: value"), which go to that host only; status
// receives the last HTTP status (0 when no answer came).
bool DownloadToStream(const std::string& address, stream::MemoryStream& s, const std::vector<std::string>& headers,
                      long* status = nullptr);

// Whether only "http://" and "https://" (any case) begin a web address that WebAddressExists
// tests, the address taken as written; false: IsWebAddress's forms too. The statistics
// program's edition sets it.
extern bool WebHttpOnly;

// True when the text is a web address that answers with a 2xx status.
bool WebAddressExists(const std::string& address);

// Opens a web site a settings profile names in the browser, only when it is an http or https
// address: a local path or another scheme from a settings file would start a program. False,
// with nothing opened, otherwise.
bool OpenWebsite(const std::string& address);

}  // namespace common
