/*
 * Keeps the owned units in a cache beside the database and changes both together, then tells
 * subscribers about new units, copy counts and levels. Master units and level parameters have
 * caches of their own, the latter filled one row at a time. Decks are not cached: they are read
 * from the database each time. Code that writes owned units directly must call CacheUnitData(true)
 * afterwards, or later reads here work from old rows.
 */
#include "progression/cards/player_card_data_model.h"

#include <unordered_map>

#include "data/master_cache.h"
#include "engine/core/run.h"
#include "engine/core/saturate.h"
#include "progression/wallet_trade.h"

namespace {

struct OwnedUnits {
  OwnedUnits() { Read(); }

  // In place, so that the rows handed out stay valid.
  void Read() {
    const std::vector<TblUserUnit> stored = UserDB().Table<TblUserUnit>().ToList();
    // Only units that are no longer stored are removed. Clearing the map instead would leave
    // pointers to the surviving rows dangling.
    std::erase_if(by_id, [&](const auto& entry) {
      return std::ranges::count(stored, entry.first, &TblUserUnit::unit_id) == 0;
    });
    // Assigning to an existing key overwrites the row where it stands, and map nodes do not move
    // when others are added.
    for (const TblUserUnit& row : stored) by_id[row.unit_id] = row;
  }

  std::map<int, TblUserUnit> by_id;
};

const RunLocal<MasterCache<MstUnit, &MstUnit::unit_id>> cachedMstUnit;
const RunLocal<OwnedUnits> cachedTblUserUnit;
const RunLocal<std::unordered_map<int, MstUnitLevelParameter>> cachedMstUnitLevel;

// Also finds a unit that was stored behind the cache's back.
const TblUserUnit* FindOwned(int unit_id) {
  if (const TblUserUnit* cached = PlayerCardDataModel::GetCachedTblUserUnit(unit_id)) return cached;
  const auto stored = UserDB().Find<TblUserUnit>(unit_id);
  // The row found is put in the cache first, so the returned pointer outlives this call.
  return stored ? &(cachedTblUserUnit->by_id[unit_id] = *stored) : nullptr;
}

const TblUserUnit& GetOwned(int unit_id) {
  if (const TblUserUnit* unit = FindOwned(unit_id)) return *unit;
  throw std::out_of_range(fmt::format("unit {} is not owned", unit_id));
}

}  // namespace

PlayerCardDataModel::OnLevelUp& PlayerCardDataModel::onLevelUp() {
  static const RunLocal<OnLevelUp> event;
  return *event;
}

PlayerCardDataModel::OnChangeTotalUnitNum& PlayerCardDataModel::onChangeTotalUnitNum() {
  static const RunLocal<OnChangeTotalUnitNum> event;
  return *event;
}

PlayerCardDataModel::OnChangeMaxUnitNum& PlayerCardDataModel::onChangeMaxUnitNum() {
  static const RunLocal<OnChangeMaxUnitNum> event;
  return *event;
}

void PlayerCardDataModel::CacheUnitData(bool reCache) {
  // Using a cache fills it. The master units cannot change, so they are never read twice.
  *cachedMstUnit;
  OwnedUnits& owned = *cachedTblUserUnit;
  if (reCache) owned.Read();
}

const MstUnit& PlayerCardDataModel::GetCachedMstUnit(int unit_id) { return cachedMstUnit->Get(unit_id); }

std::vector<MstUnit> PlayerCardDataModel::GetAllMstUnit() { return cachedMstUnit->ToList(); }

const TblUserUnit* PlayerCardDataModel::GetCachedTblUserUnit(int unit_id) {
  const auto found = cachedTblUserUnit->by_id.find(unit_id);
  return found != cachedTblUserUnit->by_id.end() ? &found->second : nullptr;
}

std::vector<TblUserUnit> PlayerCardDataModel::LoadHaveCards() {
  return UserDB().Table<TblUserUnit>().ToList();
}

int PlayerCardDataModel::GetMaxLevel(int unit_id) {
  using Level = MstUnitLevelParameter;
  const auto levels = MasterDB().Table<Level>().Where(&Level::unit_id, unit_id).OrderBy(&Level::level);
  // The levels are in rising order, so the last one is the highest. A unit without any level rows
  // has no valid position here.
  return levels.ElementAt(levels.Count() - 1).level;
}

std::optional<MstUnitLevelParameter> PlayerCardDataModel::LoadMstUnitLevelParameter(int level, int unit_id) {
  // Level 3 of unit 7 gets the key 7 * 4096 + 3 = 28675.
  const int key = ToMstUnitLevelDictionaryKey(level, unit_id);
  if (const auto cached = cachedMstUnitLevel->find(key); cached != cachedMstUnitLevel->end())
    return cached->second;
  const auto row = MasterDB().Find<MstUnitLevelParameter>(unit_id, level);
  // A missing level is not remembered, so asking for it again goes back to the database.
  if (row) cachedMstUnitLevel->emplace(key, *row);
  return row;
}

std::optional<MstUnitLevelParameter> PlayerCardDataModel::LoadMstUnitLevelParameter(int unit_id) {
  return LoadMstUnitLevelParameter(GetOwned(unit_id).unit_level, unit_id);
}

void PlayerCardDataModel::CacheUnitLevelParameter(int level, int unit_id) {
  if (!LoadMstUnitLevelParameter(level, unit_id))
    throw std::out_of_range(fmt::format("unit {} has no level {}", unit_id, level));
}

void PlayerCardDataModel::CacheUnitLevelParameter(int unit_id) {
  CacheUnitLevelParameter(GetOwned(unit_id).unit_level, unit_id);
}

// Drops only the level parameters; the owned and master units stay, and so do pointers to them.
void PlayerCardDataModel::ClearCacheInBattleData() { cachedMstUnitLevel->clear(); }

const TblUserUnit& PlayerCardDataModel::InsertOrUpdateTblUserUnit(const MstUnit& unit, int count) {
  const TblUserUnit* owned = GetCachedTblUserUnit(unit.unit_id);
  // Used as it stands only for a unit not owned yet; otherwise the owned row replaces it, which
  // keeps its level and its new mark.
  TblUserUnit row{.unit_id = unit.unit_id, .unit_level = 1, .num = count, .is_new = true};
  if (owned != nullptr) {
    row = *owned;
    // Added in 64 bits so that the sum cannot overflow before it is capped: 9990 copies plus 20
    // are stored as 9999.
    row.num = std::min(MAX_COPIES, ClampToInt32(std::int64_t{row.num} + count));
    UserDB().Update(row);
  } else {
    UserDB().Insert(row);
  }
  // The cache follows the database write, so a write that throws leaves it as it was. Subscribers
  // are called after both and see the new row in either place.
  const TblUserUnit& cached = cachedTblUserUnit->by_id[unit.unit_id] = row;

  const std::vector<TblUserUnit> all = LoadHaveCards();
  if (owned == nullptr) onChangeTotalUnitNum()(static_cast<int>(all.size()));
  // The list cannot be empty here, since the row has just been written; taking the maximum needs
  // at least one.
  onChangeMaxUnitNum()(std::ranges::max(all, {}, &TblUserUnit::num).num);
  return cached;
}

void PlayerCardDataModel::ClearNewMarks() {
  // Rows that need no change are not written, so that this costs nothing when no card is new.
  UserDB().Execute("UPDATE t_user_unit SET is_new = 0 WHERE is_new <> 0;");
  for (auto& [id, unit] : cachedTblUserUnit->by_id) unit.is_new = false;
}

bool PlayerCardDataModel::LevelUp(int level, int unit_id) {
  const TblUserUnit* owned = FindOwned(unit_id);
  if (owned == nullptr) return false;
  // Works on a copy, so that the cached row keeps its old level if the write fails.
  TblUserUnit row = *owned;
  row.unit_level = level;
  if (UserDB().InsertOrReplace(row) < 1) return false;
  cachedTblUserUnit->by_id[unit_id] = row;
  onLevelUp()(unit_id, level);
  return true;
}

bool PlayerCardDataModel::EnableBatchLevelUp(int addLevel, int unit_id) {
  const auto unit = UserDB().Get<TblUserUnit>(unit_id);
  const int target = unit.unit_level + addLevel;
  // A missing level ends the test before the cap is asked for, which throws for a unit past its
  // last step. Under a cap of 20, a unit at level 18 can gain 2 levels but not 3.
  return LoadMstUnitLevelParameter(target, unit_id) && unit.GetMaxLevelWithLimit() >= target;
}

std::int64_t PlayerCardDataModel::CalculateBatchLevelUpCost(int addLevel, int unit_id) {
  const int level = UserDB().Get<TblUserUnit>(unit_id).unit_level;
  std::int64_t cost = 0;
  for (int gained = 1; gained <= addLevel; ++gained) {
    // Each level is paid for by its own row: gaining 2 from level 3 adds the costs of levels 4 and
    // 5.
    const auto next = LoadMstUnitLevelParameter(level + gained, unit_id);
    if (!next) return 0;
    // Saturates, so that a huge total stays at the limit and does not wrap round to a small or
    // negative price.
    cost = SaturatingAdd(cost, next->cost);
  }
  return cost;
}

std::vector<TblUserDeck> PlayerCardDataModel::GetDeck(int deck_id) {
  return UserDB().Table<TblUserDeck>().Where(&TblUserDeck::deck_id, deck_id).ToList();
}

std::vector<TblUserDeck> PlayerCardDataModel::GetDeckOrStarter(int deck_id) {
  std::vector<TblUserDeck> deck = GetDeck(deck_id);
  return deck.empty() ? GetInitialDeck(deck_id) : deck;
}

std::map<int, std::vector<TblUserDeck>> PlayerCardDataModel::GetAllDeck() {
  std::map<int, std::vector<TblUserDeck>> decks;
  for (int deck_id = 1; deck_id <= DECK_COUNT; ++deck_id) {
    std::vector<TblUserDeck>& deck = decks[deck_id] = GetDeckOrStarter(deck_id);
    // Sorted here because the query behind GetDeck asks for no order.
    std::ranges::sort(deck, {}, &TblUserDeck::unit_id);
  }
  return decks;
}

void PlayerCardDataModel::UpdateDeckData(const std::vector<TblUserDeck>& deck) {
  // The deck id is taken from the first row, so there must be one, and all rows should carry that
  // same id.
  if (deck.empty()) throw std::invalid_argument("a deck without cards cannot be stored");
  auto transaction = UserDB().BeginTransaction();
  // Deleting and inserting share a transaction; if the insert throws, the delete is rolled back
  // with it.
  UserDB().Execute("DELETE FROM t_user_deck WHERE deck_id = ?;", {deck.front().deck_id});
  UserDB().InsertAll(deck);
  transaction.Commit();
}

std::vector<TblUserDeck> PlayerCardDataModel::GetInitialDeck(int deck_id) {
  // In the order of unit ids, in which the stored decks read: a battle shuffles the deck as it reads it.
  constexpr std::pair<int, int> COPIES_BY_UNIT[] = {{7, 3},  {8, 1},  {9, 3},  {11, 3},
                                                    {13, 2}, {15, 2}, {17, 1}, {19, 5}};
  std::vector<TblUserDeck> deck;
  for (const auto& [unit_id, num] : COPIES_BY_UNIT) deck.push_back(CreateInstance(deck_id, unit_id, num));
  return deck;
}

const MstUnit& TblUserUnit::GetMstUnit() const { return PlayerCardDataModel::GetCachedMstUnit(unit_id); }

bool PlayerCardDataModel::BuyLevelUp(int level, int unit_id, std::int64_t cost) {
  // The result of LevelUp decides the trade, so gold is taken only once the level has been stored.
  // The cost is the caller's figure and is not worked out again here.
  return TradeWithWallet([&] { return LevelUp(level, unit_id); },
                         [cost](UserData& wallet) { wallet.AddGold(-cost); });
}
