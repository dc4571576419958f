#include "platform/net/sntp.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <future>

#include "platform/device_clock.h"
#include "platform/file_descriptor.h"
#include "platform/net/sntp_packet.h"
#include "support/platform_test.h"

namespace {

using namespace std::literals;

std::string Answer(char first_byte, char stratum, std::uint32_t seconds, std::uint32_t fraction = 0) {
  const std::uint32_t timestamp[] = {htonl(seconds), htonl(fraction)};
  std::string packet{first_byte, stratum};
  packet.resize(40);
  return packet.append(reinterpret_cast<const char*>(timestamp), sizeof timestamp);
}

class SntpTest : public PlatformTest {
 protected:
  enum class Sender { Server, Stranger, Nobody };

  // Queries a real server on the loopback address.
  Sntp::Reply Ask(const std::string& answer, Sender sender = Sender::Server) {
    const auto served = std::async(std::launch::async, [&] {
      sockaddr_in client{};
      socklen_t size = sizeof client;
      request.resize(100);
      request.resize(recvfrom(server.get(), request.data(), request.size(), 0, AsAddress(client), &size));
      if (sender == Sender::Nobody) return;
      const FileDescriptor stranger(socket(AF_INET, SOCK_DGRAM, 0));
      sendto((sender == Sender::Server ? server : stranger).get(), answer.data(), answer.size(), 0,
             AsAddress(client), size);
    });
    return Sntp::Query(address, sender == Sender::Server ? 60s : 100ms);
  }

  static sockaddr* AsAddress(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  static std::string BindToFreePort(const FileDescriptor& socket) {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    EXPECT_EQ(bind(socket.get(), AsAddress(local), size), 0);
    getsockname(socket.get(), AsAddress(local), &size);
    return fmt::format("127.0.0.1:{}", ntohs(local.sin_port));
  }

  FileDescriptor server{socket(AF_INET, SOCK_DGRAM, 0)};
  std::string address = BindToFreePort(server);
  std::string request;
};

TEST_F(SntpTest, TheTransmitTimeIsReadOnBothSidesOfThe2036Wrap) {
  EXPECT_EQ(Ask(Answer(0x1c, 2, 3'786'825'600, 0x8000'0000)).milliseconds, 3'786'825'600'500);
  EXPECT_EQ(request, "\x1b" + std::string(47, '\0'));
  EXPECT_EQ(Ask(Answer(0x24, 15, 10)).milliseconds, (4'294'967'296 + 10) * 1000);
}

TEST_F(SntpTest, OnlyAServersOwnFullAnswerCounts) {
  const std::string good = Answer(0x1c, 2, 3'786'825'600);
  const std::pair<Sntp::Reply, const char*> cases[] = {
      {Ask(good, Sender::Nobody), "no reply in time"},
      {Ask(good, Sender::Stranger), "no reply in time"},
      {Ask(good.substr(0, 47)), "too short"},
      {Ask(Answer(0x1b, 2, 3'786'825'600)), "not a server's"},
      {Ask(Answer(0x1c, 0, 3'786'825'600)), "stratum 0"},
      {Ask(Answer(0x1c, 16, 3'786'825'600)), "stratum 16"},
      {Ask(Answer(0x1c, 2, 0)), "holds no time"},
  };
  for (const auto& [reply, reason] : cases) {
    EXPECT_EQ(reply.milliseconds, -1) << reason;
    EXPECT_THAT(reply.error, testing::AllOf(testing::HasSubstr(address), testing::HasSubstr(reason)));
  }

  server = FileDescriptor();
  EXPECT_THAT(Sntp::Query(address).error, testing::HasSubstr("refused"));
}

TEST_F(SntpTest, WithNoServerSetTheBuiltInResponderTellsTheDevicesTime) {
  ASSERT_THAT(Sntp::servers(), testing::SizeIs(1));
  for (const auto later : {0h, 20 * 365 * 24h}) {
    DeviceClock::Advance(later);
    EXPECT_NEAR(Sntp::Query(Sntp::servers()[0]).milliseconds,
                (DeviceClock::unixSeconds() + SntpPacket::SECONDS_TO_UNIX_EPOCH) * 1000.0, 0.5);
  }
}

}  // namespace
