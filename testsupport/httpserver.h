// A local HTTP or HTTPS server on 127.0.0.1 with a free port, for the length of one test fixture:
// testsupport/data/testserver.py, started with an argument list (never a shell) and stopped again.
#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// The certificate the https server shows; trust it with net::SetCertificateAuthorities.
std::string ServerCertificate();

class HttpServer {
public:
    // Serves the files of root under /files/; https when tls is true. Throws when it cannot start.
    explicit HttpServer(const std::string& root, bool tls = false);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Port() const { return port_; }
    // The address of a path on this server, for example Url("/files/a.ini").
    std::string Url(const std::string& path) const;

private:
    void Stop();
    bool tls_ = false;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A server on 127.0.0.1 that takes connections (the kernel's backlog) and never answers, as a
// school proxy that swallows a request does. Throws when it cannot listen.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
