// Counts heap allocations made by this benchmark binary (it replaces the global operator
// new), so a benchmark can report how many allocations one frame makes in steady state.
#pragma once

#include <cstdint>

namespace benchalloc {

// Allocations made through operator new since the program started.
std::uint64_t allocations();

// While on, every allocation writes its call stack to standard error (a benchmark turns it
// on for a few steady-state frames when BENCH_ALLOC_TRACE is set, to find what allocates).
void setTracing(bool on);

// Allocations made since it was created.
class AllocationScope {
public:
    AllocationScope() : start_(allocations()) {}
    std::uint64_t count() const { return allocations() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace benchalloc
