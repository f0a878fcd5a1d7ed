// Downloads into memory over http and https (libcurl). A download succeeds only when the whole
// body arrived with a 2xx status: an error page, a body that ends early, a body above the size
// cap or a request that runs past its time-out is a failed download and returns no bytes.
// One connection cache and one user agent serve the whole run. Extra request headers (a key, for
// instance) go only to the host asked for: with them a redirect is followed to the same host
// alone, never from https to http. In a program with windows, a download asked for on their
// thread keeps them repainting and can be cancelled (waiting.h).
#pragma once

#include <cstddef>
#include <cstdint>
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

}  // namespace net
