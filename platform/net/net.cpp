#include "platform/net/net.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "platform/rtl/rtl.h"

namespace net {

namespace {

// One easy handle in one multi handle for the whole run keeps the connection cache between
// downloads; both are opened on first use and live until the process ends. The transfer mutex
// keeps a download whole should a second thread ask; the settings have a mutex of their own, so
// that reading the agent never waits for a transfer.
struct Session {
    std::mutex transfer;
    CURL* handle = nullptr;
    std::atomic<CURLM*> multi = nullptr;  // woken from another thread by Stop::Request
    std::string noProxy;
    std::mutex settings;
    std::string userAgent = "Mozilla/5.0 (compatible)";
    std::string caFile;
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
    if (s.handle && !s.multi) s.multi = curl_multi_init();
    return s.multi ? s.handle : nullptr;
}

// Asked by libcurl during the transfer, at least once a second and whenever it is woken: a
// non-zero answer ends the transfer with CURLE_ABORTED_BY_CALLBACK.
int StopAsked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Stop*>(user)->Requested() ? 1 : 0;
}

// One transfer of the handle through the session's multi handle, which keeps the connections
// and, unlike curl_easy_perform, can be woken at once when the download is stopped.
CURLcode RunTransfer(Session& s, CURL* h) {
    CURLM* multi = s.multi;
    if (curl_multi_add_handle(multi, h) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode rc = CURLE_FAILED_INIT;  // until libcurl says how it ended
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg == CURLMSG_DONE && m->easy_handle == h) {
                rc = m->data.result;
                done = true;
            }
        }
        if (!done && running == 0) break;
        if (!done && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(multi, h);
    return rc;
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

// The host and scheme of an address, lower case; empty when it does not parse.
struct Place {
    std::string scheme, host;
};
Place PlaceOf(const std::string& address) {
    Place p;
    CURLU* u = curl_url();
    if (!u) return p;
    if (curl_url_set(u, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
        char* part = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) p.scheme = part;
        curl_free(part);
        part = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) p.host = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
    p.scheme = rtl::LowerCase(p.scheme);
    p.host = rtl::LowerCase(p.host);
    return p;
}

// A redirect that may carry the request's own headers: the same host, and not from https down
// to http.
bool MayFollowWithHeaders(const std::string& from, const std::string& to) {
    const Place a = PlaceOf(from), b = PlaceOf(to);
    if (a.host.empty() || a.host != b.host) return false;
    if (b.scheme != "http" && b.scheme != "https") return false;
    return !(a.scheme == "https" && b.scheme == "http");
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
};

Result Perform(const std::string& address, const Options& options, bool headersOnly, const Stop& stop) {
    Result r;
    if (!IsHttpAddress(address)) {
        r.error = "not an http or https address";
        return r;
    }
    HeaderList headers;
    for (const std::string& h : options.headers) {
        if (h.find_first_of("\r\n") != std::string::npos) {
            r.error = "a request header holds a line break";
            return r;
        }
        curl_slist* more = curl_slist_append(headers.list, h.c_str());
        if (!more) {
            r.error = "the request headers could not be made";
            return r;
        }
        headers.list = more;
    }
    Session& s = TheSession();
    std::string userAgent, caFile;
    {
        std::lock_guard lock(s.settings);
        userAgent = s.userAgent;
        caFile = s.caFile;
    }
    std::lock_guard lock(s.transfer);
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

    // With headers of its own the request follows its redirects itself (see MayFollowWithHeaders).
    const bool ownRedirects = headers.list != nullptr;
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, ownRedirects ? 0L : 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(h, CURLOPT_NOPROXY, s.noProxy.c_str());
    if (!caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.c_str());
    if (headers.list) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, StopAsked);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop);

    CURLcode rc = RunTransfer(s, h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    std::string current = address;
    auto answered = [&] { return rc == CURLE_OK || (headersOnly && rc == CURLE_WRITE_ERROR); };
    for (int hops = 0; ownRedirects && answered() && status >= 300 && status <= 399 && hops < 10; ++hops) {
        char* target = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &target);
        if (!target || !MayFollowWithHeaders(current, target)) break;
        current = target;
        r.body.clear();
        errbuf[0] = 0;
        curl_easy_setopt(h, CURLOPT_URL, current.c_str());
        rc = RunTransfer(s, h);
        status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    }
    r.status = status;
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, nullptr);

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
    else if (rc == CURLE_ABORTED_BY_CALLBACK)
        r.error = CancelledMessage;
    else if (sink.overCap || rc == CURLE_FILESIZE_EXCEEDED)
        r.error = "the document is larger than " + std::to_string(options.maxBytes) + " bytes";
    else
        r.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
    return r;
}

}  // namespace

bool IsHttpAddress(std::string_view address) {
    const std::string lower = rtl::LowerCase(address.substr(0, 8));
    auto starts = [&](std::string_view prefix) { return lower.rfind(prefix, 0) == 0; };
    return starts("http://") || starts("https://");
}

namespace {

std::atomic<Waiter> theWaiter = nullptr;

Result Wait(const std::string& address, const Transfer& transfer) {
    const Waiter waiter = theWaiter;
    return waiter ? waiter(address, transfer) : transfer(Stop{});
}

}  // namespace

void SetWaiter(Waiter waiter) { theWaiter = waiter; }

void Stop::Request() {
    requested_ = true;
    if (CURLM* multi = TheSession().multi) curl_multi_wakeup(multi);
}

Result Download(const std::string& address, const Options& options) {
    return Wait(address, [&](const Stop& stop) { return Perform(address, options, false, stop); });
}

bool AddressExists(const std::string& address, const Options& options) {
    return Wait(address, [&](const Stop& stop) { return Perform(address, options, true, stop); }).ok;
}

void SetUserAgent(const std::string& agent) {
    Session& s = TheSession();
    std::lock_guard lock(s.settings);
    s.userAgent = agent;
}

std::string UserAgent() {
    Session& s = TheSession();
    std::lock_guard lock(s.settings);
    return s.userAgent;
}

void SetCertificateAuthorities(const std::string& pemFile) {
    Session& s = TheSession();
    std::lock_guard lock(s.settings);
    s.caFile = pemFile;
}

}  // namespace net
