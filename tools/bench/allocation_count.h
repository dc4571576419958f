#pragma once

#include <benchmark/benchmark.h>

// Adds a column to a benchmark: how often this thread called `new` while the count lived, per iteration.
class AllocationCount final {
 public:
  explicit AllocationCount(benchmark::State& state);
  ~AllocationCount();

 private:
  benchmark::State& _state;
  std::size_t _before;
};
