/*
 * Asks a time server for the time with one datagram. `Query` connects a socket, sends the request,
 * waits for the answer and has `TimeOf` check and convert it; a runtime error on the way becomes
 * the text of the `Reply`. The run's own responder starts when `servers` first finds none in the
 * settings, and `Query` tells it the device's time before asking.
 */
#include "platform/net/sntp.h"

#include <fmt/format.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/run.h"
#include "platform/net/sntp_packet.h"
#include "platform/net/sntp_responder.h"
#include "platform/platform.h"

namespace {

const RunLocal<std::optional<SntpResponder>> responder;

// Reads `errno`, so it must directly follow the failed call. A `system_error` is a
// `runtime_error`, which `Query` catches.
[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// A connected socket takes datagrams from its peer alone, so nobody else can answer in the server's place.
FileDescriptor Connect(const std::string& server) {
  // "localhost:1123" gives "localhost" and "1123". Without a colon the whole text is the host, and
  // the port is 123.
  const std::size_t colon = server.find(':');
  const std::string host = server.substr(0, colon);
  const std::string port = colon == std::string::npos ? "123" : server.substr(colon + 1);

  const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), port.c_str(), &wanted, &first)) {
    throw std::runtime_error(gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);
  for (const addrinfo* address = first; address != nullptr; address = address->ai_next) {
    // Non-blocking, because `poll` can report a datagram that the system then discards, and `recv`
    // would wait for another without limit.
    FileDescriptor link(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Connecting a datagram socket sends nothing, so success does not show that a server is
    // listening there.
    if (link && connect(link.get(), address->ai_addr, address->ai_addrlen) == 0) return link;
  }
  Fail("cannot be reached");
}

// The first bytes of the server's datagram, as many as a whole packet has at most.
std::vector<std::uint8_t> Ask(const FileDescriptor& link, std::chrono::milliseconds timeout) {
  const SntpPacket request = SntpPacket::Request();
  if (send(link.get(), request.bytes.data(), request.bytes.size(), 0) < 0) Fail("cannot send");

  pollfd waiting{.fd = link.get(), .events = POLLIN};
  // Both a timeout, 0, and a failed wait, -1, end here. A refused port wakes the poll instead, and
  // `recv` then reports the error.
  if (poll(&waiting, 1, static_cast<int>(timeout.count())) <= 0) throw std::runtime_error("no reply in time");

  std::vector<std::uint8_t> reply(request.bytes.size());
  const ssize_t count = recv(link.get(), reply.data(), reply.size(), 0);
  if (count < 0) Fail("no reply");
  reply.resize(count);
  return reply;
}

}  // namespace

std::vector<std::string> Sntp::servers() {
  if (!Platform::settings().sntp_servers.empty()) return Platform::settings().sntp_servers;
  if (!*responder) responder->emplace();
  return {(*responder)->address()};
}

Sntp::Reply Sntp::Query(const std::string& server, std::chrono::milliseconds timeout) {
  if (*responder) (*responder)->set_time(DeviceClock::now());
  try {
    return {.milliseconds = TimeOf(Ask(Connect(server), timeout))};
  } catch (const std::runtime_error& error) {
    return {.error = fmt::format("{}: {}", server, error.what())};
  }
}

double Sntp::TimeOf(std::span<const std::uint8_t> datagram) {
  SntpPacket reply;
  // 47 bytes are refused; of more than 48, the rest is ignored.
  if (datagram.size() < reply.bytes.size()) throw std::runtime_error("the reply is too short");
  std::copy_n(datagram.begin(), reply.bytes.size(), reply.bytes.begin());
  if (reply.mode() != SntpPacket::Mode::Server) throw std::runtime_error("the reply is not a server's");
  // Stratum 0 is how a server turns a client away; 16 and above, how it says that it is not synchronised.
  if (reply.stratum() < 1 || reply.stratum() > 15) {
    throw std::runtime_error(fmt::format("the server gives no time (stratum {})", reply.stratum()));
  }
  if (reply.transmitTimestamp() == 0) throw std::runtime_error("the reply holds no time");
  return reply.transmitMilliseconds();
}
