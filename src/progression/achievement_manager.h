#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/master_cache.h"
#include "data/rows/achievement_rows.h"
#include "engine/core/observable.h"
#include "engine/routines/routine.h"

// Achievements and daily missions. It keeps the counters of the player's doings, marks a goal as reached when
// its counter gets there, and pays the reward when the player takes it, which opens the next goals of the
// chain. It follows the wallet and the cards by itself from its first use on; a video watched is counted by
// the trade that pays for it, so that the two land together.
//
// A stored goal that the master data no longer has is kept, but never listed, reached or paid.
class AchievementManager final : public Tracked {
 public:
  // The latest day on which the daily missions were set up; -1 before the first start.
  static constexpr const char* DAYLYPREFKEY = "DailyAchievementDate";
  // The version of the master data whose new goals have been opened.
  static constexpr const char* ACHIEVEMENT_INSERT_PREF_KEY = "Achievement_insert_version";

  // The achievements of the platform's game service. Nobody waits for its answers.
  class GameServices final {
   public:
    static bool IsAuthenticated();
    // Asks the player to sign in, once for each installation.
    static void AuthenticateIfNeeded();
    static void SingOut();
    static void ReportProgress(const std::string& id, double progress);
    // Reports an achievement as complete, once in a run.
    static void ReportNotIncrementalAchievementProgressWithGID(const std::string& id);
  };

  static AchievementManager& instance();

  // Whether `day` lies past the latest day on which the game was started. A clock set back finds no new day
  // until it has passed that one again, so no day pays twice; what the later day gave is kept.
  static bool IsNewDay(std::int64_t day);

  // `day_key` names the current day; by default it is that of the trusted time.
  AchievementManager();
  explicit AchievementManager(std::function<std::int64_t()> day_key);

  // At start-up: opens the first goals and those that new master data brings, renews the daily missions on a
  // new day, and counts the login of that day.
  void InitializeIfNeeded();

  std::int64_t GetValue(AchievementType type, std::int64_t fallback) const;
  // Both return how many goals were reached just now. A counter never becomes negative.
  int SetValueAndCheckAchieved(AchievementType type, std::int64_t value);
  int AddValueAndCheckAchieved(AchievementType type, std::int64_t value);
  // The counter over the goal's target, which may be above 1.
  float NormalizedProgressValue(const TblAchievement& row) const;

  // The goals whose reward has not been taken.
  std::vector<TblAchievement> LoadAchivements() const;
  std::vector<TblAchievement> LoadDailyAchievements() const;
  std::vector<TblAchievement> LoadUnachieved(AchievementType type) const;

  // Takes the reward of a reached goal. It goes by what is stored, so a stale `row` cannot be paid twice.
  bool Receieve(const TblAchievement& row);

  // Bring `hasEnableRecieveAchivement` up to date, now or in the next frame.
  void CheckEnableRecieveAchivement();
  Routine CheckHasEnableRecieveAchivement();

  // Whether a reward is waiting. Subscribers hear of every check, not only of changes.
  Observable<bool> hasEnableRecieveAchivement;
  const MasterCache<MstAchievement, &MstAchievement::id> mstCache;

 private:
  void FollowTheGame();
  void CountGain(AchievementType type, std::int64_t before, std::int64_t after);
  void CountLevelUp(int level);
  void ReportToGameService(AchievementType type, std::int64_t value) const;

  std::vector<TblAchievement> Known(const Query<TblAchievement>& query) const;
  void OpenMissingGoals(bool (*wanted)(const MstAchievement&));
  void RenewDailyMissions();
  void MarkReceived(TblAchievement row);

  std::function<std::int64_t()> today;
};
