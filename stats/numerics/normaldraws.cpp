#include "stats/numerics/normaldraws.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace stats {

namespace {

// Below this many draws a thread costs more than it saves.
constexpr size_t NormalDrawsPerThread = 2048;
constexpr size_t NormalDrawThreads = 16;

}  // namespace

tnormalfactors NormalFactors(extended u1, extended u2) {
    return {std::sqrt(-2 * std::log(u1)), std::cos(2 * std::numbers::pi_v<extended> * u2)};
}

void DrawNormalUniforms(std::span<tnormalfactors> out) {
    for (tnormalfactors& f : out) {
        extended u1 = rtl::Random();
        while (u1 == 0) u1 = rtl::Random();  // the logarithm needs u1 > 0
        f.radius = u1;
        f.cosine = rtl::Random();
    }
}

void NormalFactorsInPlace(std::span<tnormalfactors> part) {
    for (tnormalfactors& f : part) f = NormalFactors(f.radius, f.cosine);
}

size_t NormalDrawParts(size_t draws) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(draws / NormalDrawsPerThread, 1, std::min(cores, NormalDrawThreads));
}

void RunInParts(size_t count, size_t parts, const std::function<void(size_t, size_t)>& fn) {
    parts = std::clamp<size_t>(parts, 1, std::max<size_t>(count, 1));
    const size_t each = (count + parts - 1) / std::max<size_t>(parts, 1);
    std::vector<std::thread> helpers;
    size_t left = count;  // from here on this thread does the rest itself
    for (size_t part = 1; part < parts; ++part) {
        const size_t from = std::min(count, part * each), to = std::min(count, from + each);
        try {
            helpers.emplace_back([&fn, from, to] { fn(from, to); });
        } catch (const std::system_error&) {
            left = from;  // no thread to be had
            break;
        }
    }
    fn(0, std::min(each, count));
    if (left < count) fn(left, count);
    for (std::thread& t : helpers) t.join();
}

}  // namespace stats
