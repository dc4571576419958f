/*
 * Parses text files and flattens them into one dictionary for the chosen language.
 */
#include "app/base/localize_services.h"

#include <nlohmann/json.hpp>
#include <utility>

TextData TextData::FromJson(std::string_view json) {
  const nlohmann::json document = nlohmann::json::parse(json);
  TextData data;
  for (const auto& entry : document.at("texts")) data.texts.push_back({entry.at("key"), entry.at("text")});
  return data;
}

std::string LocalizeServices::GetText(const std::string& key) const {
  const auto found = dic.find(key);
  return found != dic.end() ? found->second : "";
}

void LocalizeServices::SetTextDictionary() {
  const auto column = static_cast<std::size_t>(lang);
  dic.clear();
  // The exchange empties texts, so the other languages are freed when the loop ends.
  for (TextData& data : std::exchange(texts, {})) {
    for (TextData::TextMap& entry : data.texts) {
      // An entry too short for the language is skipped: Ko is column 5 and needs at least six
      // texts.
      if (column < entry.text.size()) dic[entry.key] = std::move(entry.text[column]);
    }
  }
}
