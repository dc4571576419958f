#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/base/singleton_component.h"

// A call to the game service, for a routine to poll. The error is empty on success.
struct RankingApiAsync {
  bool isDone = false;
  std::string error;
};

// The game's six leaderboards. It watches the wallet for the most gold ever held; the other scores are sent
// by callers, who first make sure that the player is signed in.
class VeltraRanking final : public SingletonComponent<VeltraRanking> {
 public:
  enum class RankingKey { Normal, Hard, VeryHard, GoldMax, LowLevelClear, ResetNum };
  using Call = std::shared_ptr<const RankingApiAsync>;

  static constexpr std::string_view GOLD_PREF_KEY = "GOLD_RANKING_DATA";
  // The lower-case "l" is in players' preferences.
  static constexpr std::string_view LOWLEVEL_PREF_KEY = "LOW_LEVEl_KEY";

  // The id of a leaderboard with the game service.
  static std::string ToKey(RankingKey key);

  void Created() override;

  bool IsAvailable() const;
  bool IsAuthenticated() const;
  Call Authenticate();

  // The sum of a difficulty's best times, sent as whole milliseconds.
  Call SendTime(float seconds, int difficulty);
  Call SendScore(RankingKey key, std::int64_t score);
  // A score that repeats the last one of this run is not sent again and shares its outcome, unless that
  // failed.
  Call SendScore(const std::string& id, std::int64_t score);
  // Reports how few spare copies of units the player owns, if that beats the best so far. Start it with
  // `RunDetached(ranking, ...)`.
  Routine SendLowLevelClear();

  // The call is done when the player closes the view.
  Call ShowRankingList(const std::string& id);
  Call ShowRankingList(int difficulty);

 private:
  struct Report {
    std::int64_t score = 0;
    Call call;
  };

  void OnChangeGold(std::int64_t old_gold, std::int64_t gold);

  // The most gold ever held, read from the preferences at the first change.
  std::optional<std::int64_t> maxGold;
  // By leaderboard, the last score of this run that was handed to the service.
  std::map<std::string, Report> cacheScore;
};
