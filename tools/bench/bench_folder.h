#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

// A data folder of this process's own, removed with all in it when it goes. Whatever uses it is made after
// it, so that it goes first.
class BenchFolder final {
 public:
  BenchFolder() = default;
  ~BenchFolder() { std::filesystem::remove_all(path); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / fmt::format("veltra-bench-{}", getpid());
};
