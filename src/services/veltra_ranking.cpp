/*
 * Sends scores to the game service and returns a shared record of each call, which the service's
 * completion fills in later. Every score passes through the `SendScore` that takes an id, where
 * `cacheScore` holds back repeats. Two bests outlast the run in the preferences: the most gold is
 * written during the wallet's change, and the fewest spare copies only after the service has taken
 * the score.
 */
#include "services/veltra_ranking.h"

#include <array>
#include <climits>

#include "data/data_services2.h"
#include "data/rows/unit_rows.h"
#include "data/save_transaction.h"
#include "data/user_data.h"
#include "engine/core/saturate.h"
#include "platform/outside/game_service.h"
#include "platform/preference_store.h"

namespace {

// In the order of `RankingKey`, whose value is the index: `GoldMax` is 3 and gives "GOLDMAX".
constexpr std::array LEADERBOARD_IDS = {"NORMAL", "HARD", "VERYHARD", "GOLDMAX", "LOWLEVELCLEAR", "RESETNUM"};

// The first three leaderboards are in the order of the difficulties.
std::string IdOfDifficulty(int difficulty) {
  // Takes 0 to 2: a difficulty of 2 gives "VERYHARD", while 3 would already name "GOLDMAX".
  return VeltraRanking::ToKey(static_cast<VeltraRanking::RankingKey>(difficulty));
}

// Makes a call, and hands `begin` the completion that ends it.
template <class Begin>
VeltraRanking::Call CallService(Begin begin) {
  const auto call = std::make_shared<RankingApiAsync>();
  // The completion holds its own reference, so the record is still there to be written if the
  // caller has dropped its handle.
  begin([call](const std::string& error) { *call = {.isDone = true, .error = error}; });
  return call;
}

int CountSpareCopies() {
  int spare = 0;
  // A unit held three times adds 2, and one held once adds nothing.
  for (const TblUserUnit& unit : UserDB().Table<TblUserUnit>().ToList()) spare += unit.num - 1;
  return spare;
}

}  // namespace

std::string VeltraRanking::ToKey(RankingKey key) { return LEADERBOARD_IDS.at(static_cast<int>(key)); }

void VeltraRanking::Created() {
  // A second instance removes itself before it subscribes, so a change of gold is not handled
  // twice.
  if (instance().get() != this) return Destroy();
  object().SurviveSceneLoads();
  // The record of gold lands with the trade that brings it.
  SaveTransaction::onWalletChanging().Subscribe(*this,
                                                [this](const UserData& stored, const UserData& changed) {
                                                  OnChangeGold(stored.gold(), changed.gold());
                                                });
}

bool VeltraRanking::IsAvailable() const { return GameService::isAvailable(); }

bool VeltraRanking::IsAuthenticated() const { return GameService::isSignedIn(); }

VeltraRanking::Call VeltraRanking::Authenticate() { return CallService(GameService::SignIn); }

VeltraRanking::Call VeltraRanking::SendTime(float seconds, int difficulty) {
  // 83.5 seconds go out as 83500.
  return SendScore(IdOfDifficulty(difficulty), TruncateToInt64(seconds * 1000.0f));
}

VeltraRanking::Call VeltraRanking::SendScore(RankingKey key, std::int64_t score) {
  return SendScore(ToKey(key), score);
}

VeltraRanking::Call VeltraRanking::SendScore(const std::string& id, std::int64_t score) {
  Report& last = cacheScore[id];
  // A new entry has no call yet, so a first score of 0 is sent although it equals the default. A
  // call still under way has an empty error, so a repeat shares it instead of starting another.
  if (!last.call || last.score != score || !last.call->error.empty()) {
    last = {score, CallService([&](auto completion) { GameService::ReportScore(id, score, completion); })};
  }
  return last.call;
}

Routine VeltraRanking::SendLowLevelClear() {
  const int score = CountSpareCopies();
  // With nothing stored the best counts as `INT_MAX`, so a first count is reported.
  const auto is_best = [score] { return score < PreferenceStore::GetInt(LOWLEVEL_PREF_KEY, INT_MAX); };
  if (!is_best()) co_return;
  const Call report = SendScore(RankingKey::LowLevelClear, score);
  co_await Until([&] { return report->isDone; });
  // Asked again because another run of this routine may have stored a lower count during the wait.
  // A failed report stores nothing, so the same count can be tried later.
  if (report->error.empty() && is_best()) PreferenceStore::SetInt(LOWLEVEL_PREF_KEY, score);
}

VeltraRanking::Call VeltraRanking::ShowRankingList(const std::string& id) {
  return CallService([&](auto completion) { GameService::ShowLeaderboard(id, completion); });
}

VeltraRanking::Call VeltraRanking::ShowRankingList(int difficulty) {
  return ShowRankingList(IdOfDifficulty(difficulty));
}

void VeltraRanking::OnChangeGold(std::int64_t, std::int64_t gold) {
  if (!maxGold) maxGold = PreferenceStore::GetLong(GOLD_PREF_KEY);
  if (gold <= *maxGold) return;
  PreferenceStore::SetLong(GOLD_PREF_KEY, gold);
  SaveTransaction::AfterCommit([this, gold] {
    // `maxGold` moves only after the commit; until then it still holds the earlier record. A
    // player who is not signed in keeps the record in the preferences, but nothing is sent for it.
    maxGold = gold;
    if (IsAvailable() && IsAuthenticated()) SendScore(RankingKey::GoldMax, gold);
  });
}
