/*
 * Builds addresses from text and paths, and tells with libcurl's parser whether one stays on this
 * machine.
 */
#include "platform/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string HostOf(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    // An address that cannot be parsed has no host and so does not count as local.
    return {};
  }
  // libcurl allocated the host; the returned string is a copy, made before this frees it.
  const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
  return host;
}

}  // namespace

namespace url {

std::string Escape(std::string_view text, std::string_view keep) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string FromPath(const std::filesystem::path& path) { return "file://" + Escape(path.string(), "/"); }

std::string AsFolder(std::string address) {
  if (!address.ends_with('/')) address += '/';
  return address;
}

bool IsLocal(const std::string& address) {
  if (address.starts_with("file:")) return true;
  const std::string host = HostOf(address);
  // The whole host is compared, so "localhost.example" is not local. libcurl keeps the brackets of
  // an IPv6 host.
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace url
