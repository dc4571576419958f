#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "platform/outside/share_sheet.h"
#include "ui/screen_interfaces.h"

class MstQuest;

// An overlay that offers to post a screenshot after a cleared quest.
class SharingUIComponent final : public Component, public IOverlayUIContorller {
 public:
  struct SharingArgument {
    std::shared_ptr<const MstQuest> data;  // The cleared quest.
    std::function<void()> next;            // Runs once the overlay has closed. May be none.
  };

  Ref<Text> messgae;
  Ref<Button> twitter, facebook;

  // Closes again at once unless `data` is a `SharingArgument`.
  void Show(const std::any& data) override;
  void Hide() override {}
  void UpdateView();

  void Close();
  void Share(SocialNetwork type);
  static void FinishSharing(ShareResult result);

 private:
  SharingArgument args;
  std::string postMessage;
};
