#include <algorithm>

#include "content/campaign/design.h"
#include "content/checks/checks.h"
#include "engine/render/font.h"
#include "engine/render/utf8.h"

namespace content {
namespace {

void CheckStory(const CheckedContent& content, const std::string& script, const Place& place) {
  const std::vector<std::string> lines = Split(script, '\n');
  Demand(!lines.empty() && Split(lines.back(), '\t').at(0) == "9999", place, "must end with its end line");
  for (const std::string& picture : Split(script.substr(0, script.find('\n')), '\t')) {
    content.NeedPicture(AssetBundleNameHelper::ToStoryTexture(picture), {place.file, 1});
  }
}

void CheckCharactersOf(const Font& font, const std::string& text, Place place) {
  place.line = std::max(place.line, 1);
  for (char32_t character : utf8::Decode(text)) {
    if (character == '\n') ++place.line;
    if (character < ' ' || font.Has(character)) continue;
    throw ContentError(place, fmt::format("the font lacks {} (U+{:04X})", utf8::Encode({&character, 1}),
                                          static_cast<unsigned>(character)));
  }
}

}  // namespace

void CheckStories(const CheckedContent& content) {
  for (const auto& [entry, script] : content.Bundle("story")) {
    CheckStory(content, script, content.FileIn("stories", entry));
  }
}

void CheckCharacters(const CheckedContent& content) {
  // Both weights have the same characters.
  const Font font(false);
  for (const auto& [key, row] : content.texts) CheckCharactersOf(font, row.Text("ja"), row.place);
  for (const auto& [bundle, folder] : {std::pair("story", "stories"), {"tos", "terms"}}) {
    for (const auto& [entry, text] : content.Bundle(bundle)) {
      CheckCharactersOf(font, text, content.FileIn(folder, entry));
    }
  }
  const Place products = content.File("packaged/store_products.json");
  CheckCharactersOf(font, content.NeedPackaged("store_products.json", products), products);
}

}  // namespace content
