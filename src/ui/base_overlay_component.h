#pragma once

#include <functional>

#include "app/base/sound_ids.h"
#include "engine/scene/component.h"
#include "ui/screen_interfaces.h"

// The base of an overlay that pops in and out. Its object has an animator with the triggers "show" and
// "hide", whose clips end with the events "OnShowAnimationFinish" and "OnCloseAnimationFinish". Once it has
// begun to close it takes no touch and gives no second answer.
class BaseOverlayComponent : public Component, public IOverlayUIContorller {
 public:
  // A subclass's own `Show` calls this.
  void Show(const std::any& data) override;
  void Hide() override {}

  void OnClickClose() { Close(SEData::Cancel); }

  void AnimationEvent(std::string_view name) override;

 protected:
  // Plays the sound, runs `answer` while the overlay is still open, and then animates out, unless the answer
  // has shown this same overlay anew.
  void Close(SEData sound, std::function<void()> answer = {});
  bool closing() const { return _closing; }

  virtual void OnShowAnimationFinish() {}
  virtual void OnCloseAnimationFinish();

 private:
  void SetClosing(bool closing);

  bool _closing = false;
  Ref<SceneObject> _shield;
};
