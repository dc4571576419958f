#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace content {

// Keeps the order in which keys were written, which for a unit is the order of its components.
using Json = nlohmann::ordered_json;

// The object in a JSON file. When it "extends" a name, it is laid over the file of that name in `kinds`.
Json ReadJsonSource(const std::filesystem::path& file, const std::filesystem::path& kinds);

// Lays one object over another, two levels deep: a component keeps the fields and a rig the clips that
// `changes` does not mention. A null at the first level removes that key.
void Overlay(Json& base, const Json& changes);

}  // namespace content
