// The benchmark binary's replacement of the global operator new and delete: the same
// allocation as the standard library's, plus a counter.
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Grows with each request on either path below, failed ones included, and is not lowered by a
// delete. Relaxed order is enough because no other data depends on it.
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<bool> gTracing{false};
// Set while this thread is writing a trace. An allocation made in the meantime is counted but not
// traced, which would otherwise recurse without end.
thread_local bool tInTrace = false;

// Writes the caller's stack to standard error (backtrace_symbols_fd does not allocate).
void trace() {
    if (!gTracing.load(std::memory_order_relaxed) || tInTrace) return;
    tInTrace = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    // Leaves out the two innermost frames, which belong to the counter itself when nothing is
    // inlined. With 10 frames 8 are written, and with 2 or fewer none.
    backtrace_symbols_fd(frames + 2, n > 2 ? n - 2 : 0, STDERR_FILENO);
    static const char kEnd[] = "--\n";
    // Sends 3 bytes, without the closing zero. The result is named only to quiet the unused-result
    // warning.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kEnd, sizeof kEnd - 1);
    tInTrace = false;
}

void* allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    trace();
    // malloc(0) may return null, which operator new would take for a lack of memory.
    if (size == 0) size = 1;
    return std::malloc(size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    trace();
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

}  // namespace

namespace benchalloc {
// The count is never reset, so a measurement is the difference between two readings.
std::uint64_t allocations() { return gAllocations.load(std::memory_order_relaxed); }
void setTracing(bool on) { gTracing.store(on, std::memory_order_relaxed); }
}  // namespace benchalloc

// The helpers return null on failure; the plain forms turn that into bad_alloc, and the nothrow
// forms pass the null on.
void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = allocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = allocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}

// free takes back memory from both malloc and aligned_alloc, so all the forms of delete are alike
// and ignore the size and alignment. Replacing them together with new keeps each block with the
// allocator it came from.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
