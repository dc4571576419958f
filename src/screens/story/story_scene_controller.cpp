/*
 * Runs a story as a loop over its script: Next plays one step after another until a step has to
 * wait, and the end of a fade or an answered tap calls Next again. A fade is first planned as a
 * set of colour tracks and then run frame by frame, and FinishFade can bring it to its end at any
 * moment. Leave sets a flag that Next, the taps and the skip button check, so that nothing goes on
 * playing while the next scene loads.
 */
#include "screens/story/story_scene_controller.h"

#include <fmt/core.h>

#include <utility>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "app/base/sound_manager.h"
#include "engine/canvas/button.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/routines/streams.h"

namespace {

constexpr float BLINK_SECONDS = 0.8f;
constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1};

struct LoadedStory {
  std::string script;
  std::map<std::string, Sprite> pictures;
};

RunLocal<LoadedStory> loaded;

}  // namespace

std::string& StorySceneController::script() { return loaded->script; }

std::map<std::string, Sprite>& StorySceneController::resMap() { return loaded->pictures; }

void StorySceneController::Started() {
  // The lines are copies of the text, so clearing script() later does not touch the story being
  // played.
  lines = StoryScript(script());
  Next();
}

void StorySceneController::Next() {
  if (_ended || lines.empty()) return;
  FinishFade();
  try {
    while (Play(lines.Step(index++)) == Then::GoOn) {
    }
  } catch (const StoryScriptError& error) {
    Faults::Report(fmt::format("story line {}", error.line), error.what());
  }
}

StorySceneController::Then StorySceneController::Play(const StoryStep& step) {
  if (step.changesPictures()) return Action(ImagesOf(step.target), step.image, step.action, step.time);
  switch (step.target) {
    case StoryTarget::Music:
      // The first tune cuts in, and later ones fade over it.
      SoundManager::instance()->PlayBGM(step.bgm, std::exchange(hasStartBgm, true), true);
      return Then::GoOn;
    case StoryTarget::Message:
      ShowText(step.name, step.text);
      break;
    case StoryTarget::End:
      OnSkip();
      break;
    default:
      // A number without a named target is no error: it leaves for the title, whatever the move
      // type is.
      Leave("Title");
  }
  return Then::Wait;
}

StorySceneController::Images StorySceneController::ImagesOf(StoryTarget target) const {
  switch (target) {
    case StoryTarget::Background:
      return {background};
    case StoryTarget::Left:
      return {left};
    case StoryTarget::Right:
      return {right};
    case StoryTarget::MessagePanel:
      return {textImageList.at(0)};
    case StoryTarget::NamePlate:
      return {textImageList.at(1)};
    default:
      // The whole window stands for all the images of the list, which then change together.
      return textImageList;
  }
}

StorySceneController::Then StorySceneController::Action(const Images& images, const std::string& name,
                                                        ActionType action, float time) {
  // A name that was not loaded, or an empty one, keeps the present picture, so a step can fade an
  // image without changing it.
  if (const auto picture = resMap().find(name); picture != resMap().end()) {
    for (const Ref<Image>& image : images) image->sprite = picture->second;
  }
  _fade = PlanFade(images, action);
  // An action that plans no fade still stops the script, and a tap is then needed to go on.
  if (!_fade) return Then::Wait;
  // Without a duration the end colours are set at once and the next step plays in the same frame.
  if (time <= 0) {
    FinishFade();
    return Then::GoOn;
  }
  disposable = StartRoutine(RunFade(time));
  return Then::Wait;
}

void StorySceneController::ShowText(const std::string& name, const std::string& text) {
  // An empty name leaves the last speaker on the plate.
  if (!name.empty()) nameText->text = name;
  messageText->text = text;

  const auto blink = [this] { arrow->SetActive(!arrow->activeSelf()); };
  blink();
  // The old timer has to stop, or two of them would toggle the arrow.
  arrowDisposable.Stop();
  arrowDisposable = Every(*this, BLINK_SECONDS, blink);
}

std::optional<StorySceneController::Fade> StorySceneController::PlanFade(const Images& images,
                                                                         ActionType action) {
  Fade fade;
  if (action == ActionType::Show || action == ActionType::Hide) {
    const float alpha = action == ActionType::Show ? 1 : 0;
    fade.end = images.front()->color.WithAlpha(alpha);
    for (const auto& image : images)
      fade.tracks.push_back({image, image->color, image->color.WithAlpha(alpha)});
  } else if (action == ActionType::Active || action == ActionType::Deactive) {
    // These start from a fixed colour, not from the image's own as Show and Hide do. Halfway from
    // 0.5 to 1 a channel stands at 0.75.
    const Color from = action == ActionType::Active ? DIMMED : colors::WHITE;
    fade.end = action == ActionType::Active ? colors::WHITE : DIMMED;
    for (const auto& image : images) fade.tracks.push_back({image, from, fade.end});
  } else {
    return std::nullopt;
  }
  return fade;
}

Routine StorySceneController::RunFade(float time) {
  for (float elapsed = 0; elapsed < time;) {
    co_await NextFrame();
    elapsed += Clock::deltaTime();
    // The last frame may carry elapsed past time; Next then calls FinishFade, which sets the exact
    // end colours.
    for (const auto& [image, from, to] : _fade->tracks) image->color = Lerp(from, to, elapsed / time);
  }
  Next();
}

void StorySceneController::FinishFade() {
  if (!_fade) return;
  disposable.Stop();
  for (const Fade::Track& track : _fade->tracks) track.image->color = _fade->end;
  _fade.reset();
}

void StorySceneController::OnTextNext() {
  // A tap counts during a fade too: after waitTime, Next cuts the fade short.
  if (!_ended && !IsWait()) co = StartRoutine(AnswerTap());
}

Routine StorySceneController::AnswerTap() {
  co_await Seconds(waitTime);
  arrowDisposable.Stop();
  Next();
}

void StorySceneController::OnSkip() {
  if (_ended) return;
  resMap().clear();
  script().clear();
  const auto game = GameDataManager::instance();
  // Without a game data manager there is no battle to go to, so the title is loaded.
  Leave(game && game->moveType == MoveType::Battle ? "Card" : "Title");
}

void StorySceneController::Leave(const char* scene) {
  _ended = true;
  co.Stop();
  disposable.Stop();
  for (const Ref<Button>& button : object().GetAllInChildren<Button>()) button->interactable = false;
  SceneLoader::instance()->LoadScene(scene, true);
}
