#pragma once

#include "ui/widgets/cycle_button.h"

enum class CardSortType { Rarity, Cost, CardType };

// The button that chooses what a list of cards is sorted by.
class SortButtonView final : public CycleButton<CardSortType, 3> {
 public:
  using SortType = CardSortType;
  using OnChangeSort = Event<SortType>;

  OnChangeSort OnChangeSortType;

  static std::string GetSortTypeString(SortType type) {
    return type == SortType::Rarity ? "レア度" : type == SortType::Cost ? "コスト" : "兵種";
  }

 private:
  std::string LabelOf(SortType key) const override { return GetSortTypeString(key); }
  void Announce(SortType key) override { OnChangeSortType(key); }
};
