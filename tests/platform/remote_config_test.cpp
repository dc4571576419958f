/*
 * Fetches a configuration document from a server on the loopback address and checks which values
 * serve at each moment: the defaults, the last good document or the new one. Every fetch goes
 * through StartAndFetch, which begins a new run, so what carries over between fetches is what was
 * kept on disk. Fetched values take effect at ActivateFetched.
 */
#include "platform/remote_config.h"

#include <fmt/format.h>

#include "engine/core/faults.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace {

using namespace std::literals;

class RemoteConfigFetchTest : public PlatformTest {
 protected:
  // Starts the game, fetches as the title does, and gives the fetch's error.
  std::string StartAndFetch() {
    // The address has to be in the options before Restart, so that the new run starts with it.
    options.settings.remote_config_url = server.url() + "/config.json";
    Restart();
    RemoteConfig::SetDefaults({{"version", "0.0.0"}, {"open", false}, {"kept", true}});
    const RemoteConfig::FetchTask fetch = RemoteConfig::Fetch(3h);
    Frames(3);
    EXPECT_TRUE(fetch.isDone());
    return fetch.error();
  }

  // Atomic, because the server reads it on a thread of its own while a test changes it. It is
  // declared before the server and so outlives the handler that uses it.
  std::atomic<const char*> document = R"({"version": "1.2.3", "open": true})";
  LoopbackServer server{
      [this](const auto&, httplib::Response& response) { response.body = document.load(); }};
};

TEST_F(RemoteConfigFetchTest, FetchedValuesCountOnceActivated) {
  EXPECT_EQ(StartAndFetch(), "");
  EXPECT_EQ(RemoteConfig::GetString("version"), "0.0.0");
  EXPECT_FALSE(RemoteConfig::GetBool("open"));

  EXPECT_TRUE(RemoteConfig::ActivateFetched());
  EXPECT_EQ(RemoteConfig::GetString("version"), "1.2.3");
  EXPECT_TRUE(RemoteConfig::GetBool("open"));
  // The document does not hold "kept", so its default has to show through after the activation.
  EXPECT_TRUE(RemoteConfig::GetBool("kept"));
}

TEST_F(RemoteConfigFetchTest, TheLastDocumentServesUntilItExpiresAndWheneverTheServerFails) {
  StartAndFetch();
  struct Case {
    std::chrono::hours later;
    const char *served, *version;
    bool fails;
  };
  // The document lasts three hours. After two it still serves, and the new text is not asked for;
  // after four it has expired, but the server's answer is useless, so the old one goes on; with no
  // more time passed, the next good answer replaces it.
  for (const Case& c : {Case{2h, R"({"version": "2.0.0"})", "1.2.3", false},
                        {2h, "<html>", "1.2.3", true},
                        {0h, R"({"version": "2.0.0"})", "2.0.0", false}}) {
    DeviceClock::Advance(c.later);
    document = c.served;
    EXPECT_EQ(!StartAndFetch().empty(), c.fails) << c.served;
    RemoteConfig::ActivateFetched();
    EXPECT_EQ(RemoteConfig::GetString("version"), c.version) << c.served;
  }
}

TEST_F(RemoteConfigFetchTest, ADamagedDocumentIsSetAsideAndTheDefaultsServeWhileTheServerFails) {
  const std::string address = server.url() + "/config.json";
  document = "<html>";
  // The first two carry the right address, so it is the time or the values that spoil them; the
  // third has an address that is no text.
  for (const std::string& kept :
       {fmt::format(R"({{"url": "{}", "time": "x", "values": {{}}}})", address),
        fmt::format(R"({{"url": "{}", "time": 0, "values": []}})", address), std::string(R"({"url": 7})")}) {
    files::WriteWhole(Platform::servicesFolder() / "remote_config.json", kept);
    EXPECT_THAT(StartAndFetch(), testing::HasSubstr("cannot fetch"));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("remote_config.json"))) << kept;
    EXPECT_FALSE(RemoteConfig::ActivateFetched());
    EXPECT_EQ(RemoteConfig::GetString("version"), "0.0.0");
  }
}

}  // namespace
