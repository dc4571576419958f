#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

struct Settings;

// A request to an "https", "http" or "file" address.
struct HttpRequest {
  std::string url;
  // With a body, even an empty one, the request is a POST.
  std::optional<std::string> postBody;
  // A name or value with a line break fails the request before anything is sent.
  std::vector<std::pair<std::string, std::string>> headers;
  // For the whole exchange. With zero, only a stall ends it.
  std::chrono::seconds timeout{0};
  std::size_t maxResponseBytes = std::size_t{64} << 20;
};

struct HttpResponse {
  // 0 when no server answered; 200 for a file that was read.
  long status = 0;
  std::string body;
  // Why the exchange broke off; empty when it ran to its end, whatever the status.
  std::string transportError;

  // The transport error, or else a status that is no success, in words. Empty when all went well.
  std::string failure() const;
};

namespace http {

// Blocks until the exchange ends or `stop` is asked for: this is for a transfer's thread. Certificates are
// always verified.
HttpResponse Exchange(const HttpRequest& request, const Settings& settings, std::stop_token stop);

}  // namespace http
