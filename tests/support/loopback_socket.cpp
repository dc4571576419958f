/*
 * Binds a UDP socket to a loopback port that the system picks, and keeps its address as text for
 * the code under test. Receive hands over a datagram with its sender, which Reply uses to send the
 * answer back.
 */
#include "support/loopback_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

LoopbackSocket::LoopbackSocket() : _socket(socket(AF_INET, SOCK_DGRAM, 0)) {
  // The port is left at 0, which asks for a free one; getsockname reads back which it was.
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof local;
  EXPECT_EQ(bind(_socket.get(), reinterpret_cast<sockaddr*>(&local), size), 0);
  getsockname(_socket.get(), reinterpret_cast<sockaddr*>(&local), &size);
  _address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));

  // Keeps a test from hanging when no request comes.
  const timeval patience{.tv_sec = 60};
  setsockopt(_socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

LoopbackSocket::Datagram LoopbackSocket::Receive() const {
  // Holds up to 100 bytes; the rest of a longer datagram is dropped.
  Datagram datagram{std::string(100, '\0')};
  socklen_t size = sizeof datagram.sender;
  const ssize_t length = recvfrom(_socket.get(), datagram.bytes.data(), datagram.bytes.size(), 0,
                                  reinterpret_cast<sockaddr*>(&datagram.sender), &size);
  // A timeout or an error gives -1, which becomes an empty string here.
  datagram.bytes.resize(std::max<ssize_t>(length, 0));
  return datagram;
}

void LoopbackSocket::Reply(const Datagram& request, std::string_view bytes) const {
  sendto(_socket.get(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&request.sender),
         sizeof request.sender);
}
