#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/sound_ids.h"

// The columns of a step. Those that have no name here are the writer's own.
enum class ScriptIndex {
  Target = 0,
  Image = 2,
  ActionType = 3,
  Time = 5,
  Value = 6,
  Name = 7,
  Text = 8,
  BGM = 9
};

struct ScriptIndexExtention {
  // The column's number, from 0.
  static constexpr int ToInt(ScriptIndex index) { return static_cast<int>(index); }
};

// What a step acts on. A script may hold any other number too.
enum class StoryTarget {
  Background = 1,
  Left = 2,
  Right = 3,
  WholeWindow = 4,
  Message = 5,
  NamePlate = 6,
  MessagePanel = 7,
  Music = 8,
  End = 9999,
};

// How a picture changes: it fades in or out, lights up or is dimmed.
enum class ActionType { None, Show, Hide, Active, Deactive };

// One line of a script. What its target has no use for is left as it is here.
struct StoryStep {
  StoryTarget target = StoryTarget::End;
  std::string image{};
  ActionType action = ActionType::None;
  float time = 0;
  std::string name{};
  std::string text{};
  BGMData bgm = BGMData::None;

  bool changesPictures() const;
};

// A line of a script that cannot be read.
class StoryScriptError final : public std::runtime_error {
 public:
  StoryScriptError(int line_number, const std::string& reason)
      : std::runtime_error(reason), line(line_number) {}

  // From 1.
  int line;
};

// A script of the bundle "story": lines of cells between tabs. The first line lists the pictures to load, the
// second is a header, and every later one is a step. Steps are read one at a time, so a bad line spoils only
// itself.
class StoryScript final {
 public:
  static constexpr int FIRST_STEP = 2;
  // Stands for a line break in a message.
  static constexpr std::string_view LINE_BREAK = "@br";

  explicit StoryScript(std::string_view text = {});

  bool empty() const { return _lines.size() == 1 && _lines[0].empty(); }
  // Every cell of the first line without the white space around it, the empty ones too.
  std::vector<std::string> PictureNames() const;
  // The line at `index`, from 0. A malformed one, or one past the last, is a `StoryScriptError`.
  StoryStep Step(int index) const;

 private:
  std::vector<std::string> _lines;
};
