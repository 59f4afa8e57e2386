#pragma once
// Counts every heap allocation of the program that includes it (in exactly one source file):
// the global operator new is replaced by one that counts and calls malloc.
#include <atomic>
#include <cstdlib>
#include <new>

namespace TestSupport {
inline std::atomic<long long> allocationCount{0};
inline thread_local long long threadAllocationCount = 0;
// Allocations made by the program so far.
inline long long Allocations() {
    return allocationCount.load();
}
// Allocations made by the calling thread so far (not those of a writer or a loader beside it).
inline long long ThisThreadAllocations() {
    return threadAllocationCount;
}
} // namespace TestSupport

// The replacements pair malloc with free on purpose, which g++ cannot see once it inlines them
// into its own new and delete expressions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++TestSupport::allocationCount;
    ++TestSupport::threadAllocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// Libraries that allocate without exceptions (the GL driver's compiler) free with plain delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++TestSupport::allocationCount;
    ++TestSupport::threadAllocationCount;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
