/*
 * The four replaced forms of new share Allocate, reached through a helper that throws or one that
 * returns null, and every delete here ends in free to match its malloc.
 */
#include "engine/global_new.h"

#include <cstdlib>
#include <new>

// No type of the project is over-aligned, so the aligned forms stay the
// library's own.

namespace {

NothrowAllocationFilter gFilter = nullptr;

void* Allocate(std::size_t size) noexcept {
    // malloc(0) may return null, which would look like exhaustion; asking for one byte gives an
    // empty array, such as a list of no legal moves, a real pointer.
    return std::malloc(size != 0 ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    // A handler that returns may have freed memory or installed another handler, so both are
    // looked up afresh on each round.
    for (;;) {
        if (void* p = Allocate(size)) {
            return p;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

// The new-handler is not asked: it may throw, and these forms promise null.
void* AllocateOrNull(std::size_t size) noexcept {
    if (gFilter != nullptr && gFilter()) {
        return nullptr;
    }
    return Allocate(size);
}

}  // namespace

void SetNothrowAllocationFilter(NothrowAllocationFilter filter) {
    gFilter = filter;
}

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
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
// Called when a constructor throws after a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
