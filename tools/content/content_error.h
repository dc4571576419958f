#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace content {

// Where something was written down. Line 0 stands for the whole file.
struct Place {
  std::filesystem::path file;
  int line = 0;

  std::string ToString() const { return file.string() + (line > 0 ? ":" + std::to_string(line) : ""); }
};

// A mistake in the sources, worded like a compiler's so that an editor can jump to it.
class ContentError final : public std::runtime_error {
 public:
  ContentError(const Place& place, const std::string& message)
      : std::runtime_error(place.ToString() + ": " + message) {}
};

}  // namespace content
