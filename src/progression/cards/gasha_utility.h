#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/rows/gasha_rows.h"
#include "data/rows/unit_rows.h"

// The rules of the gacha: drawing cards, the odds that the player is shown, and the day's pick-ups, and the
// draw paid for in diamonds. A store's draw is paid in the store (`StoreGasha`).
class GashaUtility final {
 public:
  static constexpr int TEN_DRAW = 10;

  // One drawn card.
  struct GetCardData {
    std::optional<MstUnit> unit;  // None when the master data lacks it.
    int num = 0;                  // Copies to credit.
  };
  using UnitLookup = std::function<std::optional<MstUnit>(int unit_id)>;

  // None when the pool has nothing to give.
  static std::optional<GetCardData> GetCardByRandom(int id);
  static std::optional<GetCardData> GetCardByRandom(const std::vector<MstGetCardData>& cards,
                                                    const UnitLookup& lookup);

  // Draws `count` cards and adds them to the collection. Gives the unit of each draw, in order, as it stands
  // after them all. It is all or nothing: when a draw fails the list is empty, and nothing must be charged.
  static std::vector<TblUserUnit> DoGacha(const MstGasha& mst, int count);
  // The same, paid for in the kind of diamonds that the gacha takes, as one trade. A balance that is short
  // goes no lower than nothing. Empty when a draw failed, and then nothing is paid.
  static std::vector<TblUserUnit> BuyWithDiamonds(const MstGasha& mst, int count);

  // Each rarity's share of a pool, in percent.
  static std::map<int, float> GetDisplayGashaRate(int get_card_id);

  // Eight pairs of pick-ups take turns, one a day by the trusted UTC date.
  static std::array<int, 2> GetPickUpGashaId();
  // Those of today's pair that exist.
  static std::vector<MstGasha> GetPickUpGasha();
};
