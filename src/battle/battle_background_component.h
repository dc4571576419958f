#pragma once

#include "app/base/game_data_manager.h"
#include "engine/render/sprite_renderer.h"

// Puts the quest's scenery, which the battle's loading has fetched, into the first sprite below it.
class BattleBackgroundComponent final : public Component {
 public:
  void Created() override {
    if (const auto data = GameDataManager::instance())
      object().GetInChildren<SpriteRenderer>()->sprite = data->background;
  }
};
