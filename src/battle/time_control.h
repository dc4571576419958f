#pragma once

#include <map>
#include <vector>

#include "app/base/option_data.h"
#include "app/base/singleton_component.h"
#include "engine/core/observable.h"
#include "engine/render/picture.h"

class Image;

// The battle's speed and its clock. The speed is the engine's time scale, which outlives the scene, so every
// way out of a battle sets it back to normal first.
//
// While an overlay of the scene is open (an alert, the pause menu, a question) the battle is held: it stands
// still whatever its speed, and goes on at that speed once the last overlay has closed. No fight is lost
// behind a notice that the player has yet to read.
class TimeControl final : public SingletonComponent<TimeControl> {
 public:
  using GameSpeed = ::GameSpeed;

  struct EnumSpritePair {
    GameSpeed key;
    Sprite value;
  };

  // The speed button's picture, and what it shows at each speed. The recipe gives the pairs; one speed twice
  // is an error.
  Ref<Image> buttonImage;
  std::vector<EnumSpritePair> pairs;
  std::map<GameSpeed, Sprite> gameSpeedToSprite;
  // Whether the speed button goes on to triple speed.
  bool useFast3X = false;
  // Seconds of game time since the scene began.
  Observable<float> totalTime;

  static Ref<TimeControl> Instance() { return instance(); }
  // The time scale of a speed. A value outside the enum is an error.
  static float gameSpeedToFloatValue(GameSpeed speed);
  // 0 while the game is stopped.
  static float GetDeltaTime() { return Clock::deltaTime(); }

  GameSpeed currentGameSpeed() const { return _currentGameSpeed; }
  void set_currentGameSpeed(GameSpeed speed);

  // Remembers the speed in play for `Restart`. Stopping a stopped game keeps the speed remembered before, so
  // `Restart` never leaves the game stopped.
  void Stop(bool isShowPauseMenu);
  void Restart() { set_currentGameSpeed(gamespeedWhenStop); }

  void set_held(bool held);

  void UpdateView(GameSpeed speed);
  // Steps to the next speed and stores it for later battles. A stopped game goes on at normal speed.
  void OnClickFastForward();

  void Created() override;
  void Started() override;
  void Destroyed() override;
  void Frame() override { totalTime.set_value(totalTime.value() + GetDeltaTime()); }

 private:
  GameSpeed _currentGameSpeed = GameSpeed::Normal;
  GameSpeed gamespeedWhenStop = GameSpeed::Normal;
  bool _held = false;
};
