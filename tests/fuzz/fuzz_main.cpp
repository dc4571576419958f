// The program that the fuzzer drives, built once for each target, which VELTRA_FUZZ_TARGET names.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzTarget& target = FindFuzzTarget(VELTRA_FUZZ_TARGET);
  static FuzzWorld world;
  FuzzWorld::Read(target, {reinterpret_cast<const char*>(data), size});
  return 0;
}
