/*
 * Loads JSON objects that may inherit from another file: Read follows "extends" up to a file
 * without one, then Overlay lays the descendants over it on the way back.
 */
#include "content/figures/json_source.h"

#include <nlohmann/json.hpp>
#include <set>

#include "content/content_error.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace content {
namespace {

Json Read(const fs::path& file, const fs::path& kinds, std::set<fs::path> descendants) {
  // The set holds the files on the way here. If a extends b and b extends a, the second visit to a
  // fails to insert and ends the recursion.
  if (!descendants.insert(file).second) throw ContentError({file}, "extends itself");
  try {
    Json own = Json::parse(files::Read(file));
    if (!own.is_object()) throw ContentError({file}, "must hold an object");
    if (!own.contains("extends")) return own;

    const fs::path parent = kinds / (own["extends"].get<std::string>() + ".json");
    if (!fs::exists(parent)) throw ContentError({file}, "extends the missing " + parent.string());
    own.erase("extends");
    Json merged = Read(parent, kinds, std::move(descendants));
    Overlay(merged, own);
    return merged;
  } catch (const Json::exception& error) {
    throw ContentError({file}, error.what());
  }
}

}  // namespace

Json ReadJsonSource(const fs::path& file, const fs::path& kinds) { return Read(file, kinds, {}); }

void Overlay(Json& base, const Json& changes) {
  for (const auto& [key, value] : changes.items()) {
    if (value.is_null()) {
      base.erase(key);
    } else if (value.is_object() && base[key].is_object()) {
      // Fields are replaced whole here: an array or a deeper object is not merged, and a null is
      // stored as a value.
      base[key].update(value);
    } else {
      base[key] = value;
    }
  }
}

}  // namespace content
