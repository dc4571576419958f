#pragma once

#include "data/rows/unit_rows.h"
#include "data/skill_types.h"
#include "screens/cards/unit_detail_overlay.h"

// The overlay "CardDetail": an owned unit's stats, each with what the deck's equipment adds to it.
class CardDetailController final : public UnitDetailOverlay {
 public:
  struct CardDetailDataArguments {
    MstUnit mstUnit;
    int level = 0;
    // Carries the equipment as skills, and is destroyed when the overlay closes. May be none.
    Ref<SceneObject> equipments{};
  };

  void OnPreShow(const std::any& data) override;
  void Show(const std::any& data) override;
  void Resume() override;
  void Hide() override;

 private:
  void UpdateView();
  void DrawStat(std::string_view row, float value, float bonus);
  float BonusOf(float value, ParameterType type) const;

  CardDetailDataArguments arg;
};
