#include "platform/net/sntp_packet.h"

namespace {

constexpr int VERSION = 3;
constexpr int TRANSMIT_OFFSET = 40;
constexpr std::uint64_t ERA = std::uint64_t{1} << 32;

SntpPacket InMode(SntpPacket::Mode mode) {
  SntpPacket packet;
  packet.bytes[0] = VERSION << 3 | static_cast<int>(mode);
  return packet;
}

}  // namespace

SntpPacket SntpPacket::Request() { return InMode(Mode::Client); }

SntpPacket SntpPacket::Answer(std::int64_t unix_milliseconds) {
  SntpPacket packet = InMode(Mode::Server);
  packet.bytes[1] = 1;
  const std::uint64_t milliseconds = unix_milliseconds + SECONDS_TO_UNIX_EPOCH * 1000;
  // The lowest bit keeps the first instant of an era from reading as "no time".
  const std::uint64_t timestamp = milliseconds / 1000 << 32 | milliseconds % 1000 * ERA / 1000 | 1;
  for (int i = 0; i < 8; ++i) packet.bytes[TRANSMIT_OFFSET + i] = timestamp >> (56 - 8 * i) & 0xff;
  return packet;
}

std::uint64_t SntpPacket::transmitTimestamp() const {
  std::uint64_t timestamp = 0;
  for (int i = 0; i < 8; ++i) timestamp = timestamp << 8 | bytes[TRANSMIT_OFFSET + i];
  return timestamp;
}

double SntpPacket::transmitMilliseconds() const {
  std::uint64_t seconds = transmitTimestamp() / ERA;
  const std::uint64_t fraction = transmitTimestamp() % ERA;
  // The seconds wrap in February 2036. A small count belongs after that, not before 1968.
  if (seconds < ERA / 2) seconds += ERA;
  return static_cast<double>(seconds) * 1000 + static_cast<double>(fraction) * 1000 / ERA;
}
