#include "allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

AllocationCount::AllocationCount(benchmark::State& state) : _state(state), _before(allocations) {}

AllocationCount::~AllocationCount() {
  const double made = allocations - _before;
  _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

// Not inlined, or the compiler takes the pairing of these for a mismatch of `new` and `free`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
