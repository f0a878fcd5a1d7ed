/*
 * Starts a Python server script as a child process and learns its port from a pipe on the child's
 * standard output. The constructor returns only once that port is read, so Url() works at once.
 * Stop() ends and reaps the child, from the destructor or after a failed start. The silent server
 * needs no child: it is a listening socket on which nothing calls accept().
 */
#include "testsupport/httpserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "testsupport/paths.h"

extern char** environ;

namespace testsupport {
namespace {

std::string ServerScriptFolder() { return SourceRoot() + "/testsupport/data"; }

}  // namespace

std::string ServerCertificate() { return ServerScriptFolder() + "/testserver.pem"; }

HttpServer::HttpServer(const std::string& root, bool tls) : tls_(tls)
{
    std::vector<std::string> args = {"python3", ServerScriptFolder() + "/testserver.py", root};
    if (tls) {
        args.push_back(ServerCertificate());
        args.push_back(ServerScriptFolder() + "/testserver.key");
    }
    // argv points into the strings of args, so args must not change between here and the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Only the child now holds the write end: if it dies before printing, read() sees end of file
    // instead of waiting forever.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        pid_ = -1;
        throw std::runtime_error("python3 could not be started");
    }
    // The first line the server prints is its port.
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    close(fds[0]);
    port_ = line.empty() ? 0 : std::stoi(line);
    // The destructor does not run when a constructor throws, so the child is ended here.
    if (port_ <= 0) {
        Stop();
        throw std::runtime_error("the test server did not start");
    }
}

HttpServer::~HttpServer() { Stop(); }

std::string HttpServer::Url(const std::string& path) const
{
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::Stop()
{
    // The reset to -1 makes a second call do nothing; kill() with -1 would signal every process it
    // may.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

SilentServer::SilentServer()
{
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed sin_port lets the kernel pick a free port, which getsockname() reads back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd_ >= 0) close(fd_);
        throw std::runtime_error("the silent test server could not listen");
    }
    port_ = ntohs(a.sin_port);
}

SilentServer::~SilentServer() { close(fd_); }

std::string SilentServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
