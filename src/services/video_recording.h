#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "app/base/singleton_component.h"

// Where the battle and the result page would reach a gameplay recorder. This device has none, so every caller
// takes its branch without a recording.
class VideoRecording final : public SingletonComponent<VideoRecording> {
 public:
  enum class PostStatus { Cancel, Success };

  void Created() override { object().SurviveSceneLoads(); }

  bool IsSupported() const { return false; }
  bool IsCapturing() const { return false; }

  void StartRecording() {}
  void PauseRecording() {}
  void ResumeRecording() {}
  void StopRecoding() {}
  void PresentVideoList() {}

  void PresentVideoPost(std::string_view /*title*/, std::string_view /*description*/, std::int64_t /*time*/,
                        int /*difficulty*/, int /*stage*/, std::function<void(PostStatus)> callback) {
    _callback = std::move(callback);
  }

  void DismissingPostVideoViewCallback(std::string_view /*message*/) const {
    if (_callback) _callback(PostStatus::Success);
  }

 private:
  std::function<void(PostStatus)> _callback;
};
