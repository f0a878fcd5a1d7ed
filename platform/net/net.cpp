#include "platform/net/net.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace net {

namespace {

// One easy handle for the whole run keeps its connection cache between downloads; it is opened
// on first use and lives until the process ends. The mutex keeps a download whole should a
// second thread ever ask.
struct Session {
    std::mutex mutex;
    CURL* handle = nullptr;
    std::string userAgent = "Mozilla/5.0 (compatible)";
    std::string caFile;
    std::string noProxy;
};

Session& TheSession() {
    static Session s;
    return s;
}

// The proxy of the environment (http_proxy, https_proxy) is used as the system sets it, but the
// loopback addresses never go through it.
std::string NoProxyList() {
    const char* env = std::getenv("no_proxy");
    if (!env || !*env) env = std::getenv("NO_PROXY");
    std::string list = env ? env : "";
    if (list == "*") return list;
    if (!list.empty()) list += ",";
    return list + "localhost,127.0.0.1,::1";
}

CURL* OpenHandle(Session& s) {
    if (!s.handle) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        s.handle = curl_easy_init();
        s.noProxy = NoProxyList();
    }
    return s.handle;
}

struct Sink {
    std::vector<uint8_t>* body = nullptr;
    size_t maxBytes = 0;
    bool headersOnly = false;  // AddressExists: stop at the first byte of the body
    bool overCap = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->headersOnly) return n == 0 ? 0 : CURL_WRITEFUNC_ERROR;
    if (sink->body->size() + n > sink->maxBytes) {
        sink->overCap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

Result Perform(const std::string& address, const Options& options, bool headersOnly) {
    Result r;
    if (!IsHttpAddress(address)) {
        r.error = "not an http or https address";
        return r;
    }
    Session& s = TheSession();
    std::lock_guard lock(s.mutex);
    CURL* h = OpenHandle(s);
    if (!h) {
        r.error = "the download service could not be started";
        return r;
    }
    curl_easy_reset(h);  // options only; the connection cache stays

    Sink sink;
    sink.body = &r.body;
    sink.maxBytes = options.maxBytes;
    sink.headersOnly = headersOnly;
    char errbuf[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, s.userAgent.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(h, CURLOPT_NOPROXY, s.noProxy.c_str());
    if (!s.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, s.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);

    CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);

    bool statusOk = status >= 200 && status <= 299;
    bool stoppedAtBody = headersOnly && rc == CURLE_WRITE_ERROR;
    if ((rc == CURLE_OK || stoppedAtBody) && statusOk) {
        r.ok = true;
        if (headersOnly) r.body.clear();
        return r;
    }
    r.body.clear();
    if (rc == CURLE_OK || stoppedAtBody)
        r.error = "the server answered with status " + std::to_string(status);
    else if (sink.overCap || rc == CURLE_FILESIZE_EXCEEDED)
        r.error = "the document is larger than " + std::to_string(options.maxBytes) + " bytes";
    else
        r.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
    return r;
}

}  // namespace

bool IsHttpAddress(std::string_view address) {
    auto starts = [&](std::string_view prefix) {
        if (address.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

Result Download(const std::string& address, const Options& options) {
    return Perform(address, options, false);
}

bool AddressExists(const std::string& address, const Options& options) {
    return Perform(address, options, true).ok;
}

void SetUserAgent(const std::string& agent) {
    Session& s = TheSession();
    std::lock_guard lock(s.mutex);
    s.userAgent = agent;
}

std::string UserAgent() {
    Session& s = TheSession();
    std::lock_guard lock(s.mutex);
    return s.userAgent;
}

void SetCertificateAuthorities(const std::string& pemFile) {
    Session& s = TheSession();
    std::lock_guard lock(s.mutex);
    s.caFile = pemFile;
}

}  // namespace net
