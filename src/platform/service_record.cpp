#include "platform/service_record.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "platform/files.h"
#include "platform/platform.h"

using nlohmann::json;

namespace {

// The damaged records of this run that could not be moved aside, as on a folder that cannot be written. They
// count as none until a sound record replaces them, and are reported only the first time.
const RunLocal<std::set<std::filesystem::path>> stuck;

std::filesystem::path FileOf(std::string_view name) {
  return Platform::servicesFolder() / fmt::format("{}.json", name);
}

void SetAside(const std::filesystem::path& file, std::string_view why) {
  Faults::Report(file.string(), fmt::format("the file is damaged and was set aside: {}", why));
  if (!files::SetAside(file)) stuck->insert(file);
}

}  // namespace

void service_record::Read(std::string_view name, const std::function<void(const json&)>& take) {
  const std::filesystem::path file = FileOf(name);
  if (!stuck->contains(file)) {
    const std::optional<std::string> text = files::ReadIfExists(file);
    const json record = json::parse(text.value_or("{}"), nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) {
      SetAside(file, "it holds no JSON object");
    } else {
      try {
        return take(record);
      } catch (const std::exception& error) {
        SetAside(file, error.what());
      }
    }
  }
  take(json::object());
}

void service_record::Write(std::string_view name, const json& record) {
  const std::filesystem::path file = FileOf(name);
  files::WriteWhole(file, record.dump(2) + '\n');
  stuck->erase(file);
}
