#pragma once

#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "platform/net/http.h"
#include "platform/net/transfer.h"

// A request to a server, or a read of a "file://" address, that is sent when it is made and abandoned when it
// is dropped. A routine waits for it with `co_await`.
class WebRequest final {
 public:
  explicit WebRequest(HttpRequest request);
  explicit WebRequest(std::string address) : WebRequest(HttpRequest{.url = std::move(address)}) {}

  bool isDone() const { return _transfer.isDone(); }
  auto operator co_await() const {
    return Until([this] { return isDone(); });
  }

  // These are errors until the request is done.
  const HttpResponse& response() const;
  const std::string& bytes() const { return response().body; }
  std::string error() const { return response().failure(); }

 private:
  std::shared_ptr<HttpResponse> _response = std::make_shared<HttpResponse>();
  Transfer _transfer;
};
