#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The client side of the simple network time protocol.
class Sntp final {
 public:
  struct Reply {
    // The server's transmit time, in milliseconds since 1900-01-01 00:00:00 UTC; -1 when the query failed.
    double milliseconds = -1;
    std::string error;
  };

  // The servers of the settings. With none there, the one responder that runs on the loopback address.
  static std::vector<std::string> servers();

  // One query to "host" or "host:port". Blocks while the name is resolved and then for at most `timeout`.
  static Reply Query(const std::string& server, std::chrono::milliseconds timeout = std::chrono::seconds(3));
  // The transmit time of a server's datagram, as `Reply` has it. One that gives no time is an error.
  static double TimeOf(std::span<const std::uint8_t> datagram);
};
