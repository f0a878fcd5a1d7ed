// The memory a piece of work leaves resident, measured in a child process of its own, so that
// no memory freed by earlier work of the benchmark program is reused and hides the growth.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>

namespace bench {

inline long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Runs work(growth) in a child process and hands back the N values it reports; work gets a
// function that tells the resident growth since the child started. None when the child fails.
template <size_t N, class Work>
std::optional<std::array<double, N>> InChild(Work work) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const long before = ResidentBytes();
        std::array<double, N> result = work([before] { return double(ResidentBytes() - before); });
        ssize_t written = write(fds[1], result.data(), sizeof result);
        _exit(written == ssize_t(sizeof result) ? 0 : 1);
    }
    close(fds[1]);
    std::array<double, N> result{};
    ssize_t got = child > 0 ? read(fds[0], result.data(), sizeof result) : 0;
    close(fds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (got != ssize_t(sizeof result)) return std::nullopt;
    return result;
}

}  // namespace bench
