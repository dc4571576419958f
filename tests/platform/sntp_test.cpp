/*
 * Sends SNTP queries over real sockets on the loopback address and checks the request, the answers
 * that count and the time read from them. Answer builds a packet, and Ask lets a second thread
 * send it back while the query waits. A reply holds milliseconds since 1900, or -1 and an error
 * that names the server.
 */
#include "platform/net/sntp.h"

#include <netinet/in.h>

#include <future>

#include "platform/device_clock.h"
#include "platform/net/sntp_packet.h"
#include "support/loopback_socket.h"
#include "support/platform_test.h"

namespace {

using namespace std::literals;

// Zeros fill the packet up to byte 40, where the transmit time stands: whole seconds, then
// fractions of 1/2^32 second, both in network order. That makes 48 bytes.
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
    // The future's destructor waits for the thread, so `request` is filled in by the time Ask
    // returns.
    const auto served = std::async(std::launch::async, [&] {
      const LoopbackSocket::Datagram asked = server.Receive();
      request = asked.bytes;
      if (sender == Sender::Server) server.Reply(asked, answer);
      // A new socket has an address of its own, so the answer does not come from where the query
      // went.
      if (sender == Sender::Stranger) LoopbackSocket().Reply(asked, answer);
    });
    // The long wait ends as soon as the answer is there; the short one is for cases that have to
    // run out.
    return Sntp::Query(server.address(), sender == Sender::Server ? 60s : 100ms);
  }

  LoopbackSocket server;
  std::string request;
};

TEST_F(SntpTest, TheTransmitTimeIsReadOnBothSidesOfThe2036Wrap) {
  // A fraction of 0x8000'0000 is half a second, hence the 500 at the end.
  EXPECT_EQ(Ask(Answer(0x1c, 2, 3'786'825'600, 0x8000'0000)).milliseconds, 3'786'825'600'500);
  EXPECT_EQ(request, "\x1b" + std::string(47, '\0'));
  // A small count of seconds belongs to the time after the wrap, so 10 is read as 2^32 + 10.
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
    EXPECT_THAT(reply.error,
                testing::AllOf(testing::HasSubstr(server.address()), testing::HasSubstr(reason)));
  }

  // The socket is closed at the end of this statement, so nothing listens at the address any more.
  const std::string closed = LoopbackSocket().address();
  EXPECT_THAT(Sntp::Query(closed).error, testing::HasSubstr("refused"));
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
