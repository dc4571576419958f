#include "content/steps/texts.h"

#include <nlohmann/json.hpp>

#include "content/disk.h"

namespace content {
namespace {

// The column of each language, in the order of LocalizeServices::Lang.
constexpr const char* LANGUAGES[] = {"ja", "en", "es", "zh", "zh_tw", "ko", "fr", "de"};

std::vector<std::string> Translations(const SourceRow& row) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < std::size(LANGUAGES); ++i) {
    // Japanese is required; a language that is skipped before a later one stays empty.
    if (i > 0 && !row.cells.contains(LANGUAGES[i])) continue;
    texts.resize(i);
    texts.push_back(row.Text(LANGUAGES[i]));
  }
  return texts;
}

}  // namespace

void ReadTexts(Build& build) {
  for (const auto& file : ListFiles(build.source / "texts", ".csv")) {
    for (const SourceRow& row : ReadCsv(file)) {
      const auto [entry, added] = build.texts.emplace(row.Text("key"), row);
      if (!added) {
        throw ContentError(row.place,
                           entry->first + " is already given at " + entry->second.place.ToString());
      }
    }
  }
}

void AddTextTable(Build& build) {
  auto texts = nlohmann::json::array();
  for (const auto& [key, row] : build.texts) texts.push_back({{"key", key}, {"text", Translations(row)}});
  build.output.AddPackaged("texts.json", nlohmann::json{{"texts", texts}}.dump());
}

}  // namespace content
