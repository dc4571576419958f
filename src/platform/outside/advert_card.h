#pragma once

#include <functional>

#include "engine/scene/component.h"

class Image;
class Text;

enum class VideoAdResult { Failed, Skipped, Finished };

// What both advert providers show in place of a video: a card of our own, "System/Advert", that counts down
// in real time and closes itself. Its button "Skip" ends it early.
class AdvertCard final : public Component {
 public:
  using Callback = std::function<void(VideoAdResult)>;

  static constexpr float SECONDS = 5;
  static constexpr int DESIGNS = 3;

  // The callback is called once, and never inside this call. An advert that is not `playable` shows nothing
  // and fails.
  static void Play(int design, bool playable, Callback callback);

  explicit AdvertCard(Callback callback) : _callback(std::move(callback)) {}

  void Frame() override;

 private:
  void Build(int design);
  void ShowTimeLeft();
  void End(VideoAdResult result);

  Callback _callback;
  Ref<Text> _countdown;
  Ref<Image> _progress;
  float _secondsLeft = SECONDS;
};
