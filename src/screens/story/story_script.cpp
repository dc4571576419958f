/*
 * Cuts a script into lines once, and reads the cells of a line only when its step is asked for.
 * Step reads the target first, since that decides which other cells must be there, and reports an
 * unreadable one with its line number from 1.
 */
#include "screens/story/story_script.h"

#include <fmt/core.h>

#include "app/base/number_text.h"
#include "app/base/split_text.h"

namespace {

struct Line {
  // These are views into the script's own line, so they must not outlive it; a step takes copies.
  std::vector<std::string_view> cells;
  int number;

  std::string_view Cell(ScriptIndex index) const {
    const int column = ScriptIndexExtention::ToInt(index);
    // A line may be short as long as the wanted column exists: with 7 cells, asking for Name,
    // column 7, reports that 8 are needed.
    if (column < std::ssize(cells)) return cells[column];
    throw StoryScriptError(number,
                           fmt::format("the step needs {} cells and has {}", column + 1, cells.size()));
  }

  template <class T>
  T Number(ScriptIndex index) const {
    if (const auto value = ParseNumber<T>(Cell(index))) return *value;
    throw StoryScriptError(number, fmt::format("\"{}\" is not a number", Cell(index)));
  }
};

std::string WithLineBreaks(std::string text) {
  // Marks side by side each become a break: "one@br@brtwo" gets an empty line in the middle.
  for (std::size_t at = 0; (at = text.find(StoryScript::LINE_BREAK, at)) != text.npos;) {
    text.replace(at, StoryScript::LINE_BREAK.size(), "\n");
  }
  return text;
}

}  // namespace

bool StoryStep::changesPictures() const {
  using enum StoryTarget;
  return target == Background || target == Left || target == Right || target == WholeWindow ||
         target == NamePlate || target == MessagePanel;
}

StoryScript::StoryScript(std::string_view text) {
  for (std::string_view line : SplitText(text, '\n')) _lines.emplace_back(line);
}

std::vector<std::string> StoryScript::PictureNames() const {
  std::vector<std::string> names;
  for (std::string_view cell : SplitText(_lines[0], '\t')) names.emplace_back(TrimSpace(cell));
  return names;
}

StoryStep StoryScript::Step(int index) const {
  if (index >= std::ssize(_lines)) throw StoryScriptError(index + 1, "the story has no end line");
  const Line line{SplitText(_lines[index], '\t'), index + 1};

  StoryStep step{.target = StoryTarget{line.Number<int>(ScriptIndex::Target)}};
  // An end line needs nothing but its number.
  if (step.target == StoryTarget::End) return step;
  step.image = line.Cell(ScriptIndex::Image);
  // This cell must hold a number for messages and music as well.
  step.action = ActionType{line.Number<int>(ScriptIndex::ActionType)};

  if (step.changesPictures()) {
    step.time = line.Number<float>(ScriptIndex::Time);
  } else if (step.target == StoryTarget::Message) {
    step.name = line.Cell(ScriptIndex::Name);
    step.text = WithLineBreaks(std::string(line.Cell(ScriptIndex::Text)));
  } else if (step.target == StoryTarget::Music) {
    step.bgm = BGMData{line.Number<int>(ScriptIndex::BGM)};
  }
  return step;
}
