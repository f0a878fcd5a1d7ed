/*
 * Fetches web addresses into memory, tests whether they answer and passes web sites to the
 * browser, leaving the transfer itself to the net layer. Both network paths first bring the
 * connection's user agent in line with WebUserAgent, so a changed value counts from the next
 * request. WebHttpOnly narrows the existence test alone; a download takes the address as given.
 */
#include "common/download/download.h"

#include <algorithm>
#include <cctype>

#include "common/records/streamrecords.h"
#include "platform/net/net.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"

namespace common {

std::string WebUserAgent = "Tabulon/5.4";
bool WebHttpOnly = false;

namespace {

// The agent goes to the connection when the first request of the run is made.
void UseAgent() {
    if (net::UserAgent() != WebUserAgent) net::SetUserAgent(WebUserAgent);
}

}  // namespace

bool IsWebAddress(std::string& address) {
    const std::string lower = rtl::LowerCase(address.substr(0, 8));
    auto starts = [&](const char* prefix) { return lower.rfind(prefix, 0) == 0; };
    if (!(starts("http://") || starts("https://") || starts("http:\\\\") || starts("https:\\\\")))
        return false;
    std::replace(address.begin(), address.end(), '\\', '/');
    return true;
}

bool DownloadToStream(const std::string& address, stream::MemoryStream& s) {
    return DownloadToStream(address, s, {});
}

bool DownloadToStream(const std::string& address, stream::MemoryStream& s, const std::vector<std::string>& headers,
                      long* status) {
    s.Clear();
    UseAgent();
    net::Options options;
    options.headers = headers;
    net::Result r = net::Download(address, options);
    if (r.ok && !r.body.empty()) s.Write(r.body.data(), r.body.size());
    s.Seek(0);
    if (status) *status = r.status;
    return r.ok;
}

bool WebAddressExists(const std::string& address) {
    // IsWebAddress rewrites its argument, so the request goes to this copy, with its slashes put
    // right.
    std::string a = address;
    if (WebHttpOnly ? !StartsWithHttp(a) : !IsWebAddress(a)) return false;
    UseAgent();
    return net::AddressExists(a);
}

bool OpenWebsite(const std::string& address) {
    if (!StartsWithHttp(address)) return false;
    return shell::OpenUrl(address);
}

}  // namespace common
