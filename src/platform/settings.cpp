/*
 * Reads the operator's JSON file into a Settings value. Load parses the text and passes each key
 * to Assign, which looks it up in a table of member pointers, checks the JSON type with the Expect
 * overload for that member, and only then converts it. Whatever is thrown once the text has been
 * read leaves Load as one error that begins with the file's path.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "platform/files.h"

namespace {

using nlohmann::json;
using Field = std::variant<std::string Settings::*, std::vector<std::string> Settings::*, int Settings::*,
                           bool Settings::*>;

// A key is accepted only if it stands here, so a new field of Settings needs its entry before a
// file can set it.
const std::map<std::string, Field> FIELDS = {
    {"bundle_base_url", &Settings::bundle_base_url},
    {"remote_config_url", &Settings::remote_config_url},
    {"sntp_servers", &Settings::sntp_servers},
    {"ca_file", &Settings::ca_file},
    {"stall_seconds", &Settings::stall_seconds},
    {"wallet_key", &Settings::wallet_key},
    {"wallet_iv", &Settings::wallet_iv},
    {"support_mail", &Settings::support_mail},
    {"ios_store_id", &Settings::ios_store_id},
    {"api_base_url", &Settings::api_base_url},
    {"web_view_url", &Settings::web_view_url},
    {"advert_game_id", &Settings::advert_game_id},
    {"advert_rewarded_placement", &Settings::advert_rewarded_placement},
};

struct Expectation {
  bool met;
  std::string_view kind;
};

// The second parameter only picks the overload by the field's type; its value is not read.
Expectation Expect(const json& value, const std::string&) { return {value.is_string(), "a text"}; }

Expectation Expect(const json& value, const bool&) { return {value.is_boolean(), "true or false"}; }

Expectation Expect(const json& value, const int&) {
  // The sign test comes first, so the conversion never meets a negative number or a fraction.
  // 2147483647 passes, and 2147483648 is refused instead of wrapping.
  return {value.is_number_unsigned() && value.get<std::uint64_t>() <= INT_MAX, "a whole number from 0 up"};
}

Expectation Expect(const json& value, const std::vector<std::string>&) {
  return {value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string)),
          "a list of texts"};
}

void Assign(Settings& settings, const std::string& key, const json& value) {
  const auto field = FIELDS.find(key);
  if (field == FIELDS.end()) throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
  std::visit(
      [&](auto member) {
        const auto [met, kind] = Expect(value, settings.*member);
        if (!met) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, kind));
        value.get_to(settings.*member);
      },
      field->second);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  const std::string text = files::Read(file);
  Settings settings;
  try {
    const json document = json::parse(text);
    if (!document.is_object()) throw std::runtime_error("the settings must be one JSON object");
    for (const auto& [key, value] : document.items()) Assign(settings, key, value);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
  // An absolute path replaces the folder in this join and so stays as it is, while "ca.pem" beside
  // "conf/settings.json" becomes "conf/ca.pem". An empty value is left out, because the join would
  // turn it into the folder.
  if (!settings.ca_file.empty()) settings.ca_file = file.parent_path() / settings.ca_file;
  return settings;
}
