#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

// What a service keeps between runs: one JSON file of that name in the services folder.
namespace service_record {

// An empty object when there is none yet. A damaged one is reported as a fault and set aside, so that it
// cannot stop the service for good.
nlohmann::json Read(std::string_view name);
void Write(std::string_view name, const nlohmann::json& record);

}  // namespace service_record
