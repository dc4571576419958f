#pragma once

#include "app/base/sound_manager.h"
#include "platform/outside/store_client.h"
#include "ui/base_title_page_controller.h"

// A page for goods of the store. It has nothing to sell, and no scene holds it.
class ShopPageController final : public BaseTitlePageController {
 public:
  void Hide() override {}
  void OnClickButton() { SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide); }
  Routine Purchase(Product /*product*/) { co_await NextFrame(); }
};
