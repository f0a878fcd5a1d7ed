// Downloads into memory over http and https (libcurl). A download succeeds only when the whole
// body arrived with a 2xx status: an error page, a body that ends early, a body above the size
// cap or a request that runs past its time-out is a failed download and returns no bytes.
// One connection cache and one user agent serve the whole run. Extra request headers (a key, for
// instance) go only to the host asked for: with them a redirect is followed to the same host
// alone, never from https to http. How the caller waits for a download is the program's choice
// (SetWaiter): the windows' wait, with a dialog that can cancel it, is in ui/.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct Options {
    long connectTimeoutSeconds = 20;
    long timeoutSeconds = 120;               // the whole request, redirects included
    size_t maxBytes = size_t(512) << 20;     // size cap of a body
    // Extra request headers, each "Name: value"; one that holds a line break fails the request.
    std::vector<std::string> headers;
};

struct Result {
    bool ok = false;
    long status = 0;              // the last HTTP status; 0 when no answer came
    std::string error;            // why it failed (English, for logs and messages); empty when ok
    std::vector<uint8_t> body;    // the document; empty unless ok
};

// True when the text starts with "http://" or "https://", ignoring case.
bool IsHttpAddress(std::string_view address);

// GET of an http or https address; redirects are followed (to http and https only).
Result Download(const std::string& address, const Options& options = {});
// True when the address answers a GET with a 2xx status (the body is not read).
bool AddressExists(const std::string& address, const Options& options = {});

// The user agent sent with every request: the program's name, never a path. Set once at start.
void SetUserAgent(const std::string& agent);
std::string UserAgent();
// A file of trusted certificate authorities (PEM) used instead of the system's bundle; empty
// restores the system's.
void SetCertificateAuthorities(const std::string& pemFile);

// The reason of a download stopped by a Stop.
inline constexpr const char* CancelledMessage = "the download was cancelled";

// Asked for from any thread while a download runs; the transfer sees it through libcurl's
// progress callback and ends at once with CancelledMessage.
class Stop {
public:
    void Request();  // also wakes the transfer, so that it ends at once
    bool Requested() const { return requested_; }

private:
    std::atomic<bool> requested_ = false;
};

// The transfer of one download (or address check), to be run once, on any thread.
using Transfer = std::function<Result(const Stop&)>;
// Runs the transfer of a download of address and returns its result. Without a waiter (the
// default) every download runs where it is asked for. Set once at start, before the first
// download.
using Waiter = Result (*)(const std::string& address, const Transfer& transfer);
void SetWaiter(Waiter waiter);

}  // namespace net
