/*
 * Moves settings through three sets that last for the run: Fetch fills `fetched` from the kept
 * record or a download, ActivateFetched turns that into `active`, and reads look in `active`
 * before `defaults`. Fetched values therefore stay invisible until they are activated.
 */
#include "platform/remote_config.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/run.h"
#include "platform/device_clock.h"
#include "platform/net/web_request.h"
#include "platform/platform.h"
#include "platform/service_record.h"

namespace {

using nlohmann::json;

constexpr std::string_view RECORD = "remote_config";
// The title waits for the fetch, so a slow server must not hold it for long.
constexpr std::chrono::seconds TIMEOUT(10);

struct State {
  RemoteConfig::Values defaults;
  RemoteConfig::Values active;
  std::optional<RemoteConfig::Values> fetched;
};

const RunLocal<State> state;

// Strings are taken without their quotes and other values as JSON text, so 1.5 becomes "1.5" and
// true becomes "true". A null is left out, which lets the default show through.
RemoteConfig::Values ValuesOf(const json& document) {
  if (!document.is_object()) throw std::runtime_error("the document is no JSON object");
  RemoteConfig::Values values;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

// What an earlier fetch left: where the document came from, when, and its values.
struct Kept {
  std::string url;
  std::int64_t time = 0;
  RemoteConfig::Values values;
};

void from_json(const json& record, Kept& kept) {
  kept.url = record.value("url", "");
  // An empty address marks a record that holds nothing, so its other fields are not required.
  if (kept.url.empty()) return;
  kept.time = record.at("time").get<std::int64_t>();
  kept.values = ValuesOf(record.at("values"));
}

// Takes up the document that an earlier fetch left, and says whether it is recent enough.
bool ReuseKept(const std::string& address, std::chrono::seconds expiry) {
  Kept kept = service_record::Read<Kept>(RECORD);
  if (kept.url != address) return false;
  // Taken up even when too old, so that there is something to activate if the download fails. With
  // an expiry of 3600, an age of 3599 avoids the download and 3600 does not; a negative age, after
  // the clock was set back, counts as too old.
  state->fetched = std::move(kept.values);
  const std::int64_t age = DeviceClock::unixSeconds() - kept.time;
  return age >= 0 && age < expiry.count();
}

}  // namespace

void RemoteConfig::SetDefaults(Values defaults) { state->defaults = std::move(defaults); }

RemoteConfig::FetchTask RemoteConfig::Fetch(std::chrono::seconds expiry) {
  const std::string& address = Platform::settings().remote_config_url;
  FetchTask task;
  // Without an address the task is done at once, with no error and nothing fetched.
  task._outcome->done = address.empty() || ReuseKept(address, expiry);
  if (!task.isDone()) RunDetached(Download(task));
  return task;
}

Routine RemoteConfig::Download(FetchTask task) {
  const std::string address = Platform::settings().remote_config_url;
  try {
    const WebRequest request(HttpRequest{.url = address, .timeout = TIMEOUT, .maxResponseBytes = 1 << 20});
    co_await request;
    if (!request.error().empty()) throw std::runtime_error(request.error());
    const json document = json::parse(request.bytes());
    // A document that cannot be parsed throws before this, leaving the earlier values in place. If
    // writing the record throws, the new values can still be activated, though the task carries an
    // error.
    state->fetched = ValuesOf(document);
    service_record::Write(RECORD,
                          {{"url", address}, {"time", DeviceClock::unixSeconds()}, {"values", document}});
  } catch (const std::exception& error) {
    task._outcome->error = fmt::format("cannot fetch {}: {}", address, error.what());
  }
  task._outcome->done = true;
}

bool RemoteConfig::ActivateFetched() {
  if (!state->fetched) return false;
  // The whole set is replaced, so a key that the new document lacks falls back to its default.
  state->active = *std::exchange(state->fetched, std::nullopt);
  return true;
}

std::string RemoteConfig::GetString(const std::string& key) {
  for (const Values* values : {&state->active, &state->defaults}) {
    const auto found = values->find(key);
    if (found == values->end()) continue;
    if (const bool* flag = std::get_if<bool>(&found->second)) return *flag ? "true" : "false";
    return std::get<std::string>(found->second);
  }
  return {};
}

bool RemoteConfig::GetBool(const std::string& key) {
  const std::string text = GetString(key);
  // The match is exact: "True" reads as false, as does a key that is in neither set.
  return text == "true" || text == "1" || text == "yes" || text == "on";
}
