/*
 * Runs an HTTP request as a transfer whose work owns its request and settings and shares the
 * response, so it can outlast the `WebRequest`.
 */
#include "platform/net/web_request.h"

#include <stdexcept>

#include "platform/platform.h"

WebRequest::WebRequest(HttpRequest request)
    : _transfer([request = std::move(request), settings = Platform::settings(), response = _response](
                    std::stop_token stop) { *response = http::Exchange(request, settings, stop); }) {}

const HttpResponse& WebRequest::response() const {
  if (!isDone()) throw std::logic_error("the request is still under way");
  // Work that threw never filled the response.
  if (const std::string error = _transfer.error(); !error.empty()) _response->transportError = error;
  return *_response;
}
