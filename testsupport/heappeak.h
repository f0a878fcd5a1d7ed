// The most heap a piece of code holds at once, counted by the address sanitizer's allocation
// hooks (the tests run under it): a reader's memory is held against its file's size. Without
// the sanitizer nothing is counted and Available() is false.
#pragma once

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TESTSUPPORT_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTSUPPORT_HEAP_HOOKS 1
#endif
#endif

#ifdef TESTSUPPORT_HEAP_HOOKS
// The sanitizer runtime's allocator interface (gcc ships no header of it).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
int __sanitizer_get_ownership(const volatile void* p);
}
#endif

namespace testsupport {

class theappeak {
public:
    // Counting starts now, from what the heap holds now.
    theappeak()
    {
        Install();
        State().peak.store(State().current.load());
        start_ = State().current.load();
    }
    static bool Available()
    {
#ifdef TESTSUPPORT_HEAP_HOOKS
        return true;
#else
        return false;
#endif
    }
    // The most held at once since the start, above what was held then.
    long long Peak() const { return State().peak.load() - start_; }
    // What the heap holds now above what it held at the start (negative when less).
    long long Held() const { return State().current.load() - start_; }

private:
    struct tstate {
        std::atomic<long long> current{0};
        std::atomic<long long> peak{0};
    };
    static tstate& State()
    {
        static tstate s;
        return s;
    }
#ifdef TESTSUPPORT_HEAP_HOOKS
    static void Allocated(const volatile void*, size_t size)
    {
        const long long now = State().current.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
        long long peak = State().peak.load();
        while (now > peak && !State().peak.compare_exchange_weak(peak, now)) {
        }
    }
    static void Freed(const volatile void* p)
    {
        if (p && __sanitizer_get_ownership(p))
            State().current.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)));
    }
#endif
    static void Install()
    {
#ifdef TESTSUPPORT_HEAP_HOOKS
        // Once per program: the sanitizer keeps only a few hooks.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed) != 0;
        (void)installed;
#endif
    }
    long long start_ = 0;
};

}  // namespace testsupport
