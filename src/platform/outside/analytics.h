#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The stand-in for an analytics service. Nothing leaves the machine: each event is one line of JSON in
// `file()`. A file that is full becomes the previous one, and the one before that is dropped.
class Analytics final {
 public:
  using Value = std::variant<std::int64_t, float, std::string>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  static constexpr std::uintmax_t LARGEST_FILE = 256 * 1024;

  // Never fails its caller: an event that cannot be written is reported as a fault.
  static void SendCustomEvent(std::string_view name, const Parameters& parameters);

  static std::filesystem::path file();
};
