/*
 * Carries one request through libcurl and hands every outcome back as a value. `Exchange` turns
 * away broken headers, then builds a `Session`, whose constructor sets the options, and calls its
 * `Perform` once. `Drive` runs the transfer until it ends or is stopped, while libcurl gives the
 * body to `Receive` piece by piece. The session points into the request, which must outlive it.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "platform/net/url.h"
#include "platform/settings.h"

namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 1000;

// The length is spelled out because the text holds a NUL, where a plain C string would end.
bool HasLineBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// One request on its way through libcurl.
class Session final {
 public:
  Session(const HttpRequest& request, const Settings& settings) : _request(request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https,http,file");
    // Requests run on several threads, where libcurl's signals for timeouts would be unsafe.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ERRORBUFFER, _detail);
    Set(CURLOPT_WRITEFUNCTION, &Session::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // An empty proxy overrides the proxy variables of the environment, which could send a loopback
    // request off the machine.
    if (url::IsLocal(request.url)) Set(CURLOPT_PROXY, "");
    // The system's roots stay trusted through libcurl's certificate folder.
    if (!settings.ca_file.empty()) Set(CURLOPT_CAINFO, settings.ca_file.c_str());
    LimitTime(settings.stall_seconds);
    request.postBody ? Post(*request.postBody) : FollowRedirects();
    SetHeaders();
  }

  HttpResponse Perform(const std::stop_token& stop) {
    const CURLcode result = Drive(stop);
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &_response.status);
    // libcurl has no response code for a file, and `failure` would take the 0 for an error.
    if (result == CURLE_OK && _request.url.starts_with("file:")) _response.status = 200;
    // `Receive` may have given the reason already, which says more than libcurl's general write
    // error.
    if (result != CURLE_OK && _response.transportError.empty()) {
      _response.transportError = _detail[0] != '\0' ? _detail : curl_easy_strerror(result);
    }
    return std::move(_response);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // The call is variadic and reads the argument as the type that the option expects, so a number
    // must be passed as a `long`, or as a `curl_off_t` for a "LARGE" option.
    curl_easy_setopt(_easy.get(), option, value);
  }

  void LimitTime(long stall_seconds) {
    Set(CURLOPT_TIMEOUT, static_cast<long>(_request.timeout.count()));
    // A caller that names a timeout is prepared to wait all of it for a slow answer.
    if (_request.timeout.count() > 0) return;
    // With 30 seconds, say, the exchange ends when connecting takes longer than that, or when less
    // than 1 byte a second arrives for that long.
    Set(CURLOPT_CONNECTTIMEOUT, stall_seconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, stall_seconds);
  }

  void Post(const std::string& body) {
    // Without the size libcurl would measure the body up to its first NUL. It does not copy the
    // bytes either, so they stay in the request.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_POSTFIELDS, body.data());
  }

  // Never to a file, and never from an encrypted address to a plain one.
  void FollowRedirects() {
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http:") ? "https,http" : "https");
  }

  void SetHeaders() {
    // An empty "Expect" sends a body at once instead of asking the server first.
    _headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : _request.headers) {
      // The list already has its first node, so appending leaves its head as it is and the result
      // can be dropped.
      curl_slist_append(_headers.get(), fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  // The multi interface, because only its wait can be interrupted.
  CURLcode Drive(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is gone before the handle is freed. A wake-up that comes just
    // before the poll still ends that poll at once, so no stop is missed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), _easy.get());
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // No message means that the transfer did not finish, as after a stop. The result is copied
    // here because removing the handle invalidates the message.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), _easy.get());
    return result;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* session) {
    Session& self = *static_cast<Session*>(session);
    // Taking fewer bytes than offered makes libcurl break off. With a limit of 100 and 90 bytes
    // held, 10 more fit, but 11 end the transfer.
    if (self._response.body.size() + count > self._request.maxResponseBytes) {
      self._response.transportError =
          fmt::format("the response is longer than {} bytes", self._request.maxResponseBytes);
      return 0;
    }
    self._response.body.append(bytes, count);
    return count;
  }

  const HttpRequest& _request;
  HttpResponse _response;
  char _detail[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  // Last, so that it is destroyed first: the handle points to the headers and the error buffer
  // above.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

std::string HttpResponse::failure() const {
  if (!transportError.empty()) return transportError;
  return status >= 200 && status < 300 ? std::string() : fmt::format("the server answered HTTP {}", status);
}

HttpResponse http::Exchange(const HttpRequest& request, const Settings& settings, std::stop_token stop) {
  // The message leaves the header out: it may be a secret.
  const auto broken = [](const auto& header) { return HasLineBreak(header.first + header.second); };
  if (std::ranges::any_of(request.headers, broken)) return {.transportError = "a header holds a line break"};
  return Session(request, settings).Perform(stop);
}
