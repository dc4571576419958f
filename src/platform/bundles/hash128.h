#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Names one version of a bundle: the first 128 bits of the SHA-256 of its file.
struct Hash128 {
  std::array<std::uint8_t, 16> bytes{};

  static Hash128 Of(std::string_view data);
  // From exactly 32 hexadecimal digits.
  static std::optional<Hash128> Parse(std::string_view text);
  // In lower case.
  std::string ToString() const;

  bool operator==(const Hash128&) const = default;
};
