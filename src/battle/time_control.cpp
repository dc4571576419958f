/*
 * Sets the engine's time scale from two things, the chosen speed and the hold, and steps the speed
 * button through its cycle. In this code `set_currentGameSpeed` alone writes the scale: it stores
 * the speed, but writes 0 while the battle is held. `set_held` calls it again with the stored
 * speed to put a change into effect, so a hold at double speed goes from 2 to 0 and back to 2.
 */
#include "battle/time_control.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "app/base/sound_manager.h"
#include "engine/canvas/image.h"
#include "ui/ui_manager.h"

float TimeControl::gameSpeedToFloatValue(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Stop:
      return 0;
    case GameSpeed::Normal:
      return 1;
    case GameSpeed::Fast2x:
      return 2;
    case GameSpeed::Fast3x:
      return 3;
  }
  throw std::out_of_range(fmt::format("{} is no game speed", static_cast<int>(speed)));
}

void TimeControl::Created() {
  for (const auto& [speed, sprite] : pairs) {
    if (!gameSpeedToSprite.emplace(speed, sprite).second) {
      throw std::invalid_argument(
          fmt::format("the speed button has two pictures for speed {}", static_cast<int>(speed)));
    }
  }
}

void TimeControl::Started() {
  UIManager::instance()->overlayShown.Subscribe(*this, [this](bool shown) { set_held(shown); });
}

// The next scene runs at the speed that the way out has set.
void TimeControl::Destroyed() { set_held(false); }

void TimeControl::set_currentGameSpeed(GameSpeed speed) {
  _currentGameSpeed = speed;
  const float scale = gameSpeedToFloatValue(speed);
  Clock::set_timeScale(_held ? 0 : scale);
}

void TimeControl::set_held(bool held) {
  if (std::exchange(_held, held) == held) return;
  set_currentGameSpeed(_currentGameSpeed);
}

void TimeControl::Stop(bool isShowPauseMenu) {
  if (_currentGameSpeed != GameSpeed::Stop) gamespeedWhenStop = _currentGameSpeed;
  set_currentGameSpeed(GameSpeed::Stop);
  // Closing the overlay lifts only the hold; the speed stays at `Stop` until it is set anew, as by
  // `Restart`.
  if (isShowPauseMenu) UIManager::instance()->ShowOverlay("Pause");
}

void TimeControl::UpdateView(GameSpeed speed) { buttonImage->sprite = gameSpeedToSprite.at(speed); }

void TimeControl::OnClickFastForward() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  const GameSpeed top = useFast3X ? GameSpeed::Fast3x : GameSpeed::Fast2x;
  // Relies on the speeds being numbered one apart, from `Stop` up to `Fast3x`. A speed already
  // above `top` fails the test below and falls back to normal.
  const auto faster = static_cast<GameSpeed>(static_cast<int>(_currentGameSpeed) + 1);
  set_currentGameSpeed(_currentGameSpeed >= top ? GameSpeed::Normal : faster);
  UpdateView(_currentGameSpeed);
  OptionData::SetGameSpeed(_currentGameSpeed);
}
