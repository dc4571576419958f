#pragma once

#include <array>
#include <cstdint>

// One datagram of the simple network time protocol, with the few fields that we read or write.
struct SntpPacket {
  enum class Mode { Client = 3, Server = 4 };

  // From 1900-01-01, where the protocol counts from, to 1970-01-01.
  static constexpr std::int64_t SECONDS_TO_UNIX_EPOCH = 2'208'988'800;

  std::array<std::uint8_t, 48> bytes{};

  static SntpPacket Request();
  static SntpPacket Answer(std::int64_t unix_milliseconds);

  Mode mode() const { return static_cast<Mode>(bytes[0] & 0b111); }
  int stratum() const { return bytes[1]; }
  // Seconds in the upper half, their fraction in the lower.
  std::uint64_t transmitTimestamp() const;
  // Since 1900, for any moment from 1968 to 2104.
  double transmitMilliseconds() const;
};
