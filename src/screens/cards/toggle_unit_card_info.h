#pragma once

#include <string>

#include "ui/widgets/cycle_button.h"

// The caption of a card, which shows one of the unit's numbers or nothing.
class ToggleUnitCardInfo final : public Component {
 public:
  enum class Type { None, HP, Attack, Level };

  // Its parent is the caption's frame.
  Ref<Text> text;

  void UpdateView(Type type, int hp, int attack, int level);
};

// The button that chooses what the captions of a page's cards show.
class ToggleUnitCardInfoButton final : public CycleButton<ToggleUnitCardInfo::Type, 4> {
 public:
  using OnChangeUnitCardInfoType = Event<ToggleUnitCardInfo::Type>;

  OnChangeUnitCardInfoType onChangeUnitCardInfoType;

  static std::string GetSortTypeString(ToggleUnitCardInfo::Type type);

 private:
  std::string LabelOf(ToggleUnitCardInfo::Type key) const override { return GetSortTypeString(key); }
  void Announce(ToggleUnitCardInfo::Type key) override { onChangeUnitCardInfoType(key); }
};
