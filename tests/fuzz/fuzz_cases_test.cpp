#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "fuzz/fuzz_targets.h"
#include "platform/files.h"

// Names a target in a test's name and its messages.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

class FuzzCasesTest : public testing::TestWithParam<FuzzTarget> {};

// The seeds of each target, and whatever the fuzzer once found, go through it again. An input that broke the
// game crashes this test, or trips a sanitizer.
TEST_P(FuzzCasesTest, EveryCaseEndsInAResultOrAnError) {
  const std::filesystem::path folder = std::filesystem::path(VELTRA_FUZZ_CASES) / GetParam().name;
  std::vector<std::filesystem::path> cases;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) cases.push_back(entry.path());
  std::ranges::sort(cases);
  ASSERT_FALSE(cases.empty()) << folder;

  const FuzzWorld world;
  for (const std::filesystem::path& file : cases) {
    SCOPED_TRACE(file.filename().string());
    FuzzWorld::Read(GetParam(), files::Read(file));
  }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCasesTest, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& target) { return std::string(target.param.name); });

}  // namespace
