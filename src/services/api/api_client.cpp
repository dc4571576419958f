#include "services/api/api_client.h"

#include "platform/net/web_request.h"
#include "platform/platform.h"

namespace {

constexpr std::chrono::seconds TIMEOUT(60);

Task<HttpResponse> Post(HttpRequest request) {
  const WebRequest sent(std::move(request));
  co_await sent;
  co_return sent.response();
}

Routine PostWithOneRetry(HttpRequest request, std::shared_ptr<APIClient::APIResult> result) {
  auto first = Post(request);
  HttpResponse response = co_await first;
  if (response.status != 200 || !response.transportError.empty()) {
    auto second = Post(request);
    response = co_await second;
  }
  *result = {.statusCode = response.status,
             .isDone = true,
             .isError = !response.transportError.empty(),
             .error = response.transportError,
             .body = std::move(response.body)};
}

}  // namespace

std::shared_ptr<const APIClient::APIResult> APIClient::Send(std::string_view path, std::string json) const {
  HttpRequest request{.url = Platform::settings().api_base_url + std::string(path),
                      .postBody = std::move(json),
                      .headers = {{"Content-Type", "application/json"}},
                      .timeout = TIMEOUT};
  if (!_token.empty()) request.headers.emplace_back("Authorization", "Bearer " + _token);
  auto result = std::make_shared<APIResult>();
  RunDetached(PostWithOneRetry(std::move(request), result));
  return result;
}
