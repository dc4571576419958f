#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// What a service keeps between runs: one JSON file of that name in the services folder.
namespace service_record {

// Hands the kept record to `take`, which turns it into what the service holds and throws when the record
// does not have the shape it needs; with no record yet, `take` gets an empty object. A record that does not
// parse, or that `take` refuses, is damaged: it is reported as a fault once, set aside, and `take` is given
// the empty object in its place, so that the file cannot stop the service for good.
void Read(std::string_view name, const std::function<void(const nlohmann::json&)>& take);

// The record through the JSON conversion of `Record`, whose members need not all be present.
template <class Record>
Record Read(std::string_view name) {
  Record record{};
  // A generic lambda, so that the conversion is only compiled where the full JSON header is in hand.
  Read(name, [&record](const auto& kept) { record = kept.template get<Record>(); });
  return record;
}

void Write(std::string_view name, const nlohmann::json& record);

}  // namespace service_record
