#pragma once

#include <functional>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "engine/canvas/text.h"
#include "progression/result_data.h"
#include "ui/screen_interfaces.h"

// The base of the pages after a battle. They follow one another and are never gone back to.
class AfterBattlePage : public Component, public IUIPageController {
 public:
  void Hide() final {}
  void OnBack() final {}
};

// The four pages below each announce one reward, which has been paid and saved already.

class GoldGetUIController final : public AfterBattlePage {
 public:
  Ref<Text> text;

  // Takes a `ResultData`.
  void Show(const std::any& data) override;
  void SetNextButtonAction(std::function<void()> next) { action = std::move(next); }
  void OnClickNextButton() const;

 private:
  std::function<void()> action;
};

class DiamondGetUIController final : public AfterBattlePage {
 public:
  struct Arguments {
    ResultData data;
    std::function<void()> onClick;
  };

  Ref<Text> text;

  void Show(const std::any& data) override;
  void OnClickNext() const;

 private:
  Arguments args;
};

class ItemGetUIController final : public AfterBattlePage {
 public:
  struct Arguments {
    GetItemData data;
    std::function<void()> onClick;
  };

  Ref<AssetBundleSpriteLoader> icon;
  Ref<Text> num;

  void Show(const std::any& data) override;
  void OnClickNext() const;

 private:
  Arguments arg;
};

class EquipmentGetUIController final : public AfterBattlePage {
 public:
  // What the piece is a reward for.
  enum class GetEquipmentType { OneStar, FullStar, VideoAds };

  struct Arguments {
    RewardEquipment data;
    std::function<void()> onClick;
    GetEquipmentType getType = GetEquipmentType::OneStar;
  };

  Ref<Text> title, itemName, num;
  Ref<AssetBundleSpriteLoader> icon;

  void Show(const std::any& data) override;
  void OnClickNext() const;

 private:
  Arguments arg;
};
