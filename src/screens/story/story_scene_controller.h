#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "screens/story/story_script.h"

// Plays the script that the story's loading has left, then goes on to the battle or back to the menus.
// Pictures change by themselves, each message waits for a tap, and the skip button ends the story at once.
class StorySceneController final : public Component {
 public:
  using Images = std::vector<Ref<Image>>;

  Ref<Image> background, left, right;
  // The message panel, then the name plate.
  Images textImageList;
  Ref<Text> nameText, messageText;
  // Blinks while a message waits.
  Ref<SceneObject> arrow;
  // How long a tap takes to act.
  float waitTime = 0.2f;
  // Nothing reads it: the script always comes from the story's loading.
  std::string filePath;

  // What the loading hands over. Both are emptied when a story is finished or skipped.
  static std::string& script();
  static std::map<std::string, Sprite>& resMap();

  void Started() override;

  // Cuts a running fade short and plays steps until one has to wait. A line that cannot be read is a fault,
  // and a tap goes on after it.
  void Next();
  void OnTextNext();
  // Whether a tap is being answered, during which further taps are ignored.
  bool IsWait() const { return co.running(); }
  void OnSkip();

 private:
  // What the script does after a step.
  enum class Then { GoOn, Wait };

  // Images on their way from one colour to another.
  struct Fade {
    struct Track {
      Ref<Image> image;
      Color from, to;
    };
    std::vector<Track> tracks;
    Color end;
  };

  Then Play(const StoryStep& step);
  Images ImagesOf(StoryTarget target) const;
  Then Action(const Images& images, const std::string& name, ActionType action, float time);
  void ShowText(const std::string& name, const std::string& text);

  static std::optional<Fade> PlanFade(const Images& images, ActionType action);
  Routine RunFade(float time);
  void FinishFade();
  Routine AnswerTap();
  void Leave(const char* scene);

  StoryScript lines;
  int index = StoryScript::FIRST_STEP;
  bool hasStartBgm = false;
  bool _ended = false;
  std::optional<Fade> _fade;
  // The marker's blink, the fade and the wait after a tap.
  RoutineHandle arrowDisposable, disposable, co;
};
