#include "platform/service_record.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/faults.h"
#include "platform/files.h"
#include "platform/platform.h"

using nlohmann::json;

namespace {

std::filesystem::path FileOf(std::string_view name) {
  return Platform::servicesFolder() / fmt::format("{}.json", name);
}

}  // namespace

json service_record::Read(std::string_view name) {
  const std::filesystem::path file = FileOf(name);
  json record = json::parse(files::ReadIfExists(file).value_or("{}"), nullptr, /*allow_exceptions=*/false);
  if (record.is_object()) return record;
  Faults::Report(file.string(), "the file is damaged and was set aside");
  std::filesystem::rename(file, file.string() + ".damaged");
  return json::object();
}

void service_record::Write(std::string_view name, const json& record) {
  files::WriteWhole(FileOf(name), record.dump(2) + '\n');
}
