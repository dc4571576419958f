/*
 * Sends a login through the API client to a real HTTP server on the loopback and looks at both
 * ends, the result and the requests that arrived. Login starts a new server each time and replaces
 * the recorded requests, so a test sees only its latest call.
 */
#include "services/api/api_client.h"

#include "services/api/api_records.h"
#include "services/api/routing.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace {

class APIClientTest : public PlatformTest {
 protected:
  // Logs in against a server that gives these statuses in turn. A status of 0 drops the connection.
  APIClient::APIResult Login(const std::string& token, std::vector<int> statuses) {
    std::atomic<std::size_t> served = 0;
    const LoopbackServer server([&](const auto&, httplib::Response& response) {
      // The list is used up one entry per request, and at() throws if the client asks more often
      // than the test planned.
      const int status = statuses.at(served++);
      // Nine bytes are announced and none delivered, so the client sees a broken transfer and not
      // a status.
      if (status == 0) return response.set_content_provider(9, "text/plain", [](auto&&...) { return false; });
      response.status = status;
      response.body = R"({"status_code": )" + std::to_string(status) + R"(, "token": "t0ken"})";
    });
    options.settings.api_base_url = server.url();
    Restart();
    // The quote and the non-ASCII letters in the password put the JSON writer to the test.
    const auto result = APIClient(token).Send(Routing::USER_LOGIN, UserLoginRequest{"7", "合\"言葉"});
    Frames(5);
    EXPECT_TRUE(result->isDone);
    requests = server.requests();
    return *result;
  }

  std::vector<httplib::Request> requests;
};

TEST_F(APIClientTest, PostsTheRecordAsJsonWithTheTokenIfThereIsOne) {
  EXPECT_EQ(Login("secret", {200}).Convert<UserLoginResponse>().token, "t0ken");
  ASSERT_THAT(requests, testing::SizeIs(1));
  EXPECT_EQ(requests[0].method + requests[0].path, "POST/user/login/");
  EXPECT_EQ(requests[0].body, R"({"id":"7","password":"合\"言葉"})");
  EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(requests[0].get_header_value("Authorization"), "Bearer secret");

  Login("", {200});
  EXPECT_FALSE(requests.at(0).has_header("Authorization"));
}

TEST_F(APIClientTest, AnythingBut200IsTriedOnceMoreAndTheSecondOutcomeStands) {
  // Even 201 leads to a second try.
  for (const auto& [first, second] : {std::pair{500, 200}, {201, 503}, {0, 200}}) {
    const APIClient::APIResult result = Login("", {first, second});
    EXPECT_THAT(requests, testing::SizeIs(2)) << first;
    EXPECT_EQ(result.statusCode, second);
    EXPECT_EQ(result.Convert<UserLoginResponse>().status_code, second);
    // A 503 is still an answer. Only a last try without one, as below, counts as an error.
    EXPECT_FALSE(result.isError);
  }
  EXPECT_TRUE(Login("", {500, 0}).isError);
}

TEST_F(APIClientTest, ATokenWithALineBreakIsNeitherSentNorQuoted) {
  const APIClient::APIResult result = Login("secret\r\nX-Admin: 1", {200});
  EXPECT_TRUE(result.isError);
  EXPECT_THAT(result.error, testing::Not(testing::HasSubstr("secret")));
  EXPECT_THAT(requests, testing::IsEmpty());
}

}  // namespace
