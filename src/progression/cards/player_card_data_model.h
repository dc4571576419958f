#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/rows/unit_rows.h"
#include "engine/core/event.h"

// The player's cards: which units are owned, in how many copies and at what level, and the five decks made of
// them. It takes no payment; that is up to the screens. A cached unit keeps its address for the whole run and
// always shows what is stored.
class PlayerCardDataModel final {
 public:
  static constexpr int DECK_COUNT = 5;
  static constexpr int MAX_COPIES = 9999;

  // The unit and its new level.
  using OnLevelUp = Event<int, int>;
  // How many different units are owned, when there is a new one.
  using OnChangeTotalUnitNum = Event<int>;
  // The most copies owned of any one unit, whenever cards are added.
  using OnChangeMaxUnitNum = Event<int>;

  static OnLevelUp& onLevelUp();
  static OnChangeTotalUnitNum& onChangeTotalUnitNum();
  static OnChangeMaxUnitNum& onChangeMaxUnitNum();
  static void RemoveAllDelegate() { onLevelUp().Clear(); }

  // Whoever changes the owned units behind this model's back has them read again with `reCache`.
  static void CacheUnitData(bool reCache);
  // An unknown unit is an error.
  static const MstUnit& GetCachedMstUnit(int unit_id);
  static std::vector<MstUnit> GetAllMstUnit();
  static std::vector<MstUnit> LoadMstUnits() { return GetAllMstUnit(); }
  // None when the unit is not owned.
  static const TblUserUnit* GetCachedTblUserUnit(int unit_id);
  static std::vector<TblUserUnit> LoadHaveCards();
  // The highest level that the master data has numbers for.
  static int GetMaxLevel(int unit_id);

  // None when the master data has no such level. Without a level it is the owned one, and a unit that is not
  // owned is an error.
  static std::optional<MstUnitLevelParameter> LoadMstUnitLevelParameter(int level, int unit_id);
  static std::optional<MstUnitLevelParameter> LoadMstUnitLevelParameter(int unit_id);
  // The same ahead of need, where a missing level is an error too.
  static void CacheUnitLevelParameter(int level, int unit_id);
  static void CacheUnitLevelParameter(int unit_id);
  static void ClearCacheInBattleData();
  // Unique while levels stay below 4096.
  static int ToMstUnitLevelDictionaryKey(int level, int unit_id) { return level + unit_id * 4096; }

  // Adds copies. A unit that was not owned arrives at level 1, marked as new.
  static const TblUserUnit& InsertOrUpdateTblUserUnit(const MstUnit& unit, int count);
  // Takes the new mark off every unit.
  static void ClearNewMarks();
  // Sets the level, whatever the cap. False when the unit is not owned.
  static bool LevelUp(int level, int unit_id);
  // The same, paid for in gold, as one trade. False when the unit is not owned, and then nothing is paid.
  static bool BuyLevelUp(int level, int unit_id, std::int64_t cost);
  // Whether the unit can gain this many levels under its present cap.
  static bool EnableBatchLevelUp(int addLevel, int unit_id);
  // The gold for gaining this many levels; 0 when one of them does not exist.
  static std::int64_t CalculateBatchLevelUpCost(int addLevel, int unit_id);

  // Deck ids run from 1.
  static std::vector<TblUserDeck> GetDeck(int deck_id);
  // What the deck pages show: a deck that was never stored is the starter deck, which is stored only when the
  // player saves it, so that looking at the decks writes nothing.
  static std::vector<TblUserDeck> GetDeckOrStarter(int deck_id);
  // All decks by id, each in the order of its unit ids, as the deck pages show them.
  static std::map<int, std::vector<TblUserDeck>> GetAllDeck();
  // Replaces the deck that the rows belong to. When it fails, the old deck is still there.
  static void UpdateDeckData(const std::vector<TblUserDeck>& deck);
  // The starter deck, not stored.
  static std::vector<TblUserDeck> GetInitialDeck(int deck_id);
  static TblUserDeck CreateInstance(int deckId, int unit_id, int num) { return {deckId, unit_id, num}; }
};
