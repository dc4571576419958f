#pragma once

#include <netinet/in.h>

#include <string>
#include <string_view>

#include "platform/file_descriptor.h"

// A UDP socket on a free port of the loopback address, for a test that plays a time server.
class LoopbackSocket final {
 public:
  struct Datagram {
    std::string bytes;
    sockaddr_in sender{};
  };

  LoopbackSocket();

  // As "host:port".
  const std::string& address() const { return _address; }
  // Gives up after a minute, with no bytes.
  Datagram Receive() const;
  void Reply(const Datagram& request, std::string_view bytes) const;

 private:
  FileDescriptor _socket;
  std::string _address;
};
