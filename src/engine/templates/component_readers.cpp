/*
 * Maps component names to readers that turn JSON into recipes. The JSON is read once, and the
 * resulting recipe can then run for many objects.
 */
#include "engine/templates/component_readers.h"

#include "engine/core/run.h"
#include "engine/templates/engine_readers.h"

ComponentReaders& ComponentReaders::current() {
  static const RunLocal<ComponentReaders> readers;
  return *readers;
}

ComponentReaders::ComponentReaders() { AddEngineReaders(*this); }

// A name that is already present gets the new reader.
void ComponentReaders::Add(std::string name, Reader reader) { _readers[std::move(name)] = std::move(reader); }

Recipe ComponentReaders::Read(const JsonValue& value, const PathTest& has_path) const {
  ComponentRecipe add;
  bool enabled = true;
  JsonObject::Read(value, [&](JsonObject& json) {
    const JsonValue name = json.Need("component");
    const auto reader = _readers.find(name.Text());
    if (reader == _readers.end()) name.FailUnknown();
    json.Take("enabled", enabled);
    add = reader->second(json, has_path);
  });
  // Under `Scenes::Build` nothing is created yet, so the switch is set before `Created` could run.
  return [add = std::move(add), enabled](SceneObject& object) { add(object).set_enabled(enabled); };
}
