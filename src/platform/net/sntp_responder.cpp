/*
 * Answers time requests on a loopback socket from its own thread. The constructor binds the socket
 * and notes its address before it starts `Serve`, which repeats the time last given to `set_time`
 * until the destructor stops it.
 */
#include "platform/net/sntp_responder.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

#include "platform/net/sntp_packet.h"

SntpResponder::SntpResponder() : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof local;
  // The port is left at 0, so the system picks a free one, and `getsockname` tells which.
  if (!_socket || bind(_socket.get(), reinterpret_cast<sockaddr*>(&local), size) != 0 ||
      getsockname(_socket.get(), reinterpret_cast<sockaddr*>(&local), &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot start the time responder");
  }
  _address = fmt::format("127.0.0.1:{}", ntohs(local.sin_port));
  _thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

SntpResponder::~SntpResponder() {
  // The stop comes first, or the woken thread could find none and wait again. The thread is the
  // last member, so it is joined before the socket closes.
  _thread.request_stop();
  shutdown(_socket.get(), SHUT_RD);  // Wakes the thread from its wait for a request.
}

void SntpResponder::Serve(const std::stop_token& stop) const {
  while (!stop.stop_requested()) {
    SntpPacket request;
    sockaddr_in client{};
    socklen_t size = sizeof client;
    auto* const from = reinterpret_cast<sockaddr*>(&client);
    const ssize_t count = recvfrom(_socket.get(), request.bytes.data(), request.bytes.size(), 0, from, &size);
    if (count != std::ssize(request.bytes) || request.mode() != SntpPacket::Mode::Client) continue;
    const SntpPacket answer = SntpPacket::Answer(_unixMilliseconds);
    sendto(_socket.get(), answer.bytes.data(), answer.bytes.size(), 0, from, size);
  }
}
