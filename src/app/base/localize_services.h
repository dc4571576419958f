#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/base/persistent_singleton_component.h"

// Texts by key, each in the order of `LocalizeServices::Lang`.
struct TextData {
  struct TextMap {
    std::string key;
    std::vector<std::string> text;
  };

  std::vector<TextMap> texts;

  static TextData FromJson(std::string_view json);
};

// The names, titles and explanations of the game's content in one language, which is chosen before the
// component is created and never changes.
class LocalizeServices final : public PersistentSingletonComponent<LocalizeServices> {
 public:
  enum class Lang { Ja, En, Es, Zh, Zh_Tw, Ko, Fr, De };

  Lang lang = Lang::Ja;
  // Let go once the table is built. Where a key occurs twice the later one wins.
  std::vector<TextData> texts;

  // Empty for a key that has no text in the language.
  std::string GetText(const std::string& key) const;

  void Created() override { SetTextDictionary(); }

 private:
  void SetTextDictionary();

  std::unordered_map<std::string, std::string> dic;
};
