/*
 * Checks the longer texts and the characters of all that is read here. CheckStories steps through
 * each story script, tests its steps and asks for its pictures, while CheckCharacters looks for
 * characters that the font lacks. Both keep count of lines as they read, so that an error points
 * into the text.
 */
#include <algorithm>

#include "content/checks/checks.h"
#include "content/steps/screenplay.h"
#include "engine/render/font.h"
#include "engine/render/utf8.h"
#include "screens/story/story_script.h"

namespace content {
namespace {

void CheckStep(const StoryStep& step, const std::vector<std::string>& pictures, const Place& place) {
  if (step.changesPictures()) {
    // An empty name passes, here and in CheckStory's `need`, as a step may change the pictures
    // without naming one.
    Demand(step.image.empty() || std::ranges::count(pictures, step.image) > 0, place,
           "the first line does not list the picture {}", step.image);
    Demand(step.action >= ActionType::None && step.action <= ActionType::Deactive, place, "unknown action");
  } else if (step.target == StoryTarget::Music) {
    const int music = static_cast<int>(step.bgm);
    // None is the lowest value allowed, so a step may also ask for no music.
    Demand(music >= static_cast<int>(BGMData::None) && music < std::ssize(BGM_NAMES), place,
           "there is no music {}", music);
  } else {
    Demand(step.target == StoryTarget::Message, place, "unknown target");
  }
}

void CheckStory(const CheckedContent& content, const std::string& text, const Place& place) {
  const StoryScript script(text);
  const std::vector<std::string> pictures = script.PictureNames();
  const auto need = [&](const std::string& picture, int line) {
    if (picture.empty()) return;
    content.NeedPicture(AssetBundleNameHelper::ToStoryTexture(picture), AsWritten({place.file, line}, text));
  };
  try {
    // A story without its end line runs into the parser's error.
    for (int index = StoryScript::FIRST_STEP;; ++index) {
      const StoryStep step = script.Step(index);
      if (step.target == StoryTarget::End) break;
      CheckStep(step, pictures, AsWritten({place.file, index + 1}, text));
      if (step.changesPictures()) need(step.image, index + 1);
    }
  } catch (const StoryScriptError& error) {
    throw ContentError({place.file, error.line}, error.what());
  }
  // Pictures that the first line lists but no step shows must exist too.
  for (const std::string& picture : pictures) need(picture, 1);
}

void CheckCharactersOf(const Font& font, const std::string& text, Place place) {
  // `place` is a copy, so its line can move along with the text. A place without a line starts at
  // 1; otherwise the first line break would lead to 1 instead of 2.
  place.line = std::max(place.line, 1);
  for (char32_t character : utf8::Decode(text)) {
    if (character == '\n') ++place.line;
    // Control characters, line breaks among them, need no glyph.
    if (character < ' ' || font.Has(character)) continue;
    throw ContentError(AsWritten(place, text),
                       fmt::format("the font lacks {} (U+{:04X})", utf8::Encode({&character, 1}),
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
  // The whole JSON text is tested, not just the titles in it.
  CheckCharactersOf(font, content.NeedPackaged("store_products.json", products), products);
}

}  // namespace content
