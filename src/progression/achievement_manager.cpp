/*
 * Counts what the player does by achievement type, marks the goals that are reached and pays their
 * rewards. The counters are in PreferenceStore, the state of each opened goal is a row of
 * t_achievement, and targets and rewards come from mstCache. Game events arrive through
 * FollowTheGame and end in SetValueAndCheckAchieved, which stores the counter, marks rows and
 * reports. Receieve pays a reached goal and opens the goals that follow it. InitializeIfNeeded
 * opens the first goals and handles a new day or a new version of the master data.
 */
#include "progression/achievement_manager.h"

#include <algorithm>
#include <set>

#include "app/base/application_time.h"
#include "data/master_db_client.h"
#include "data/rows/achievement_type_names.h"
#include "data/save_transaction.h"
#include "data/user_data.h"
#include "engine/core/saturate.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/wallet_trade.h"

namespace {

// Returned when no day is stored, so that a day key from 0 up counts as new.
constexpr std::int64_t NO_DAY = -1;

// The name is the stored key, so changing a name in the table makes its counter start afresh.
std::string CounterKey(AchievementType type) {
  return std::string(ACHIEVEMENT_TYPE_NAMES.at(static_cast<std::size_t>(type)));
}

Query<TblAchievement> Goals() { return UserDB().Table<TblAchievement>(); }
Query<TblAchievement> Unrewarded() { return Goals().Where(&TblAchievement::has_received, false); }

TblAchievement Opened(const MstAchievement& goal) {
  return {.id = goal.id, .type = goal.type, .is_daily = goal.is_daily};
}

void Pay(UserData& wallet, RewardType type, int value) {
  switch (type) {
    case RewardType::Gold:
      wallet.AddGold(value);
      break;
    case RewardType::Diamond:
      wallet.AddDiamond(value);
      break;
    case RewardType::RedDiamond:
      wallet.AddRedDiamond(value);
      break;
  }
}

}  // namespace

AchievementManager& AchievementManager::instance() {
  static const RunLocal<AchievementManager> manager;
  return *manager;
}

// The day is asked for again at each call, so a run that passes midnight can see the new one.
AchievementManager::AchievementManager()
    : AchievementManager([] { return ApplicationTime::instance()->GetToday(); }) {}

AchievementManager::AchievementManager(std::function<std::int64_t()> day_key) : today(std::move(day_key)) {
  FollowTheGame();
}

void AchievementManager::FollowTheGame() {
  using enum AchievementType;
  // The gains are counted in the change of the save that makes them, so that they land with it.
  SaveTransaction::onWalletChanging().Subscribe(*this,
                                                [this](const UserData& stored, const UserData& changed) {
                                                  CountGain(GoldNum, stored.gold(), changed.gold());
                                                  CountGain(DiamondNum, stored.diamond(), changed.diamond());
                                                });
  PlayerCardDataModel::onLevelUp().Subscribe(*this, [this](int, int level) { CountLevelUp(level); });
  PlayerCardDataModel::onChangeTotalUnitNum().Subscribe(
      *this, [this](int total) { SetValueAndCheckAchieved(UnitNum, total); });
  PlayerCardDataModel::onChangeMaxUnitNum().Subscribe(
      *this, [this](int most) { SetValueAndCheckAchieved(UnitCardNum, most); });
}

void AchievementManager::CountGain(AchievementType type, std::int64_t before, std::int64_t after) {
  // Only a rise counts: from 100 to 150 adds 50, and spending it again takes nothing away. The
  // saturating steps keep a difference outside the 64-bit range at its limit.
  if (after > before) AddValueAndCheckAchieved(type, SaturatingAdd(after, SaturatingMultiply(before, -1)));
}

void AchievementManager::CountLevelUp(int level) {
  // This counter holds the highest level so far, with 1 assumed before the first level-up. After a
  // card reaches 5, another that reaches 3 leaves it at 5, but still counts as a level-up of the
  // day.
  if (GetValue(AchievementType::UnitMaxLevel, 1) < level)
    SetValueAndCheckAchieved(AchievementType::UnitMaxLevel, level);
  AddValueAndCheckAchieved(AchievementType::UnitLevelupInADay, 1);
}

void AchievementManager::InitializeIfNeeded() {
  // Goals are opened before any counter below is touched, because a counter can only mark rows
  // that exist.
  if (!Goals().Where(&TblAchievement::is_daily, true).Any()) {
    OpenMissingGoals([](const MstAchievement& goal) { return goal.is_daily; });
  }
  if (!Goals().Where(&TblAchievement::is_daily, false).Any()) {
    // Just the first goal of each chain; MarkReceived opens the later ones as their parents are
    // received.
    OpenMissingGoals([](const MstAchievement& goal) { return !goal.is_daily && goal.parent_id == 0; });
  }

  const std::int64_t day = today();
  if (IsNewDay(day)) {
    // Without a stored day this is the first start, and there is nothing to renew.
    if (PreferenceStore::HasKey(DAYLYPREFKEY)) RenewDailyMissions();
    PreferenceStore::SetLong(DAYLYPREFKEY, day);
  }
  // Renewal puts this counter back to 0, so a login counts once a day and further calls on that
  // day skip it.
  if (GetValue(AchievementType::LoginInADay, 0) == 0) {
    AddValueAndCheckAchieved(AchievementType::TotalLoginDay, 1);
    SetValueAndCheckAchieved(AchievementType::LoginInADay, 1);
  }

  const std::string version = MasterDBClient::GetVersion();
  // New master data may bring new goals without a parent. The version is stored last, so an
  // interrupted pass is repeated, which does no harm because only missing rows are added.
  if (version != PreferenceStore::GetString(ACHIEVEMENT_INSERT_PREF_KEY, "")) {
    OpenMissingGoals([](const MstAchievement& goal) { return goal.parent_id == 0; });
    PreferenceStore::SetString(ACHIEVEMENT_INSERT_PREF_KEY, version);
  }
}

bool AchievementManager::IsNewDay(std::int64_t day) {
  // Only a later day is new: with 10 stored, 11 renews the missions, while 10 or a clock set back
  // to 9 does not.
  return day > PreferenceStore::GetLong(DAYLYPREFKEY, NO_DAY);
}

void AchievementManager::OpenMissingGoals(bool (*wanted)(const MstAchievement&)) {
  std::vector<TblAchievement> missing;
  for (const auto& [id, goal] : mstCache.rows()) {
    // Rows already there are left out, so their achieved and received flags survive.
    if (wanted(goal) && !UserDB().Find<TblAchievement>(id)) missing.push_back(Opened(goal));
  }
  UserDB().InsertAll(missing);
}

void AchievementManager::RenewDailyMissions() {
  using enum AchievementType;
  // The rows are reset in place, which also drops a reward that was reached but not received the
  // day before.
  UserDB().Execute("UPDATE t_achievement SET has_achieved = 0, has_received = 0 WHERE is_daily = 1");
  for (const AchievementType type : {QuestClearNumInADay, ShowVideoAdInADay, UnitLevelupInADay}) {
    PreferenceStore::DeleteKey(CounterKey(type));
  }
  // Set and not deleted, because this path also schedules the check for rewards that wait, which
  // the reset may have changed.
  SetValueAndCheckAchieved(LoginInADay, 0);
}

std::int64_t AchievementManager::GetValue(AchievementType type, std::int64_t fallback) const {
  return PreferenceStore::GetLong(CounterKey(type), fallback);
}

// Returns how many goals this call has newly reached. A negative value is refused before anything
// is stored.
int AchievementManager::SetValueAndCheckAchieved(AchievementType type, std::int64_t value) {
  if (value < 0) return 0;
  PreferenceStore::SetLong(CounterKey(type), value);

  int reached = 0;
  auto transaction = UserDB().BeginTransaction();
  for (TblAchievement& row : LoadUnachieved(type)) {
    // A target is met when the counter equals or passes it: a goal of 10 stays open at 9 and is
    // marked at 10.
    if (mstCache.Get(row.id).value > value) continue;
    row.has_achieved = true;
    UserDB().InsertOrReplace(row);
    ++reached;
  }
  transaction.Commit();

  ReportToGameService(type, value);
  // Runs on the next frame and does not hold up the caller.
  RunDetached(*this, CheckHasEnableRecieveAchivement());
  return reached;
}

int AchievementManager::AddValueAndCheckAchieved(AchievementType type, std::int64_t value) {
  // A counter not yet stored starts at 0, and the sum stops at the 64-bit limit instead of
  // wrapping into a negative value, which would be refused.
  return SetValueAndCheckAchieved(type, SaturatingAdd(GetValue(type, 0), value));
}

// The service gets the raw counter, and knows each goal's target itself.
void AchievementManager::ReportToGameService(AchievementType type, std::int64_t value) const {
  if (!GameServices::IsAuthenticated()) return;
  // Goes through the master goals and not the rows, so goals that are not open yet or already
  // received are reported too.
  for (const auto& [id, goal] : mstCache.rows()) {
    if (static_cast<AchievementType>(goal.type) != type || goal.store_achievement_id().empty()) continue;
    GameServices::ReportProgress(goal.store_achievement_id(), static_cast<double>(value));
  }
}

float AchievementManager::NormalizedProgressValue(const TblAchievement& row) const {
  // Both sides are converted before the division, which keeps the fraction: 3 of 4 gives 0.75. A
  // counter beyond its target gives more than 1.
  return static_cast<float>(GetValue(static_cast<AchievementType>(row.type), 0)) /
         static_cast<float>(mstCache.Get(row.id).value);
}

// Drops rows whose goal is no longer in the master data, so that callers can look up the goal of
// every row they get.
std::vector<TblAchievement> AchievementManager::Known(const Query<TblAchievement>& query) const {
  std::vector<TblAchievement> rows = query.ToList();
  std::erase_if(rows, [this](const TblAchievement& row) { return !mstCache.rows().contains(row.id); });
  return rows;
}

std::vector<TblAchievement> AchievementManager::LoadAchivements() const {
  return Known(Unrewarded().Where(&TblAchievement::is_daily, false));
}

std::vector<TblAchievement> AchievementManager::LoadDailyAchievements() const {
  return Known(Unrewarded().Where(&TblAchievement::is_daily, true));
}

std::vector<TblAchievement> AchievementManager::LoadUnachieved(AchievementType type) const {
  return Known(Goals().Where(&TblAchievement::has_achieved, false).Where(&TblAchievement::type, type));
}

bool AchievementManager::Receieve(const TblAchievement& row) {
  // The state is read again by id, as the caller's row may be out of date. A second call for the
  // same goal finds nothing due, pays nothing and returns false.
  const auto due =
      Known(Unrewarded().Where(&TblAchievement::has_achieved, true).Where(&TblAchievement::id, row.id));
  if (!due.empty()) {
    const MstAchievement& goal = mstCache.Get(row.id);
    TradeWithWallet(
        [&] { MarkReceived(due.front()); },
        [&](UserData& wallet) { Pay(wallet, static_cast<RewardType>(goal.reward_type), goal.reward_value); });
  }
  CheckEnableRecieveAchivement();
  return !due.empty();
}

// Marks the goal and opens its children in one transaction, so that a chain cannot stop between a
// received goal and the next one.
void AchievementManager::MarkReceived(TblAchievement row) {
  std::set<AchievementType> opened_types;
  auto transaction = UserDB().BeginTransaction();
  row.has_received = true;
  UserDB().InsertOrReplace(row);
  for (const auto& [id, goal] : mstCache.rows()) {
    if (goal.parent_id != row.id || goal.is_daily) continue;
    UserDB().InsertOrReplace(Opened(goal));
    // A set, so that children of the same type lead to one check.
    opened_types.insert(static_cast<AchievementType>(goal.type));
  }
  // Committed before the checks below, since each opens a transaction of its own and has to find
  // the new rows. With a counter at 120, a child that asks for 100 is marked at once.
  transaction.Commit();

  // A goal that has just opened may be met already.
  for (const AchievementType type : opened_types) SetValueAndCheckAchieved(type, GetValue(type, 0));
}

void AchievementManager::CheckEnableRecieveAchivement() {
  // True while at least one goal is reached but not received.
  hasEnableRecieveAchivement.Publish(!Known(Unrewarded().Where(&TblAchievement::has_achieved, true)).empty());
}

Routine AchievementManager::CheckHasEnableRecieveAchivement() {
  // The wait lets the changes that follow in the same call, such as the second counter of a
  // level-up, go in before the rows are read.
  co_await NextFrame();
  CheckEnableRecieveAchivement();
}

const MstAchievement& TblAchievement::mst() const { return AchievementManager::instance().mstCache.Get(id); }
