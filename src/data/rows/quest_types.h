#pragma once

#include <bit>
#include <compare>

#include "app/base/enum_extentions.h"

// What a win earned, as flags. Each is one star.
enum class ClearStatus : int { NotClear = 0, Cleared = 1, NoDamege = 2, ClearTargetTime = 4 };

template <>
inline constexpr bool IS_FLAG_SET<ClearStatus> = true;

constexpr ClearStatus operator&(ClearStatus a, ClearStatus b) {
  return static_cast<ClearStatus>(static_cast<int>(a) & static_cast<int>(b));
}

struct QuestHelper {
  static constexpr ClearStatus FULL_STAR =
      ClearStatus::Cleared | ClearStatus::NoDamege | ClearStatus::ClearTargetTime;

  // The number of stars in a clear status.
  static constexpr int IteratedBitcount(int status) { return std::popcount(static_cast<unsigned>(status)); }
  static constexpr int IteratedBitcount(ClearStatus status) {
    return IteratedBitcount(static_cast<int>(status));
  }
};

enum class QuestDifficulty : int { Normal, Hard, VeryHard };
using Difficulty = QuestDifficulty;
// Empty: the two names of the difficulties are one type, so there is nothing to convert.
class DifficultyHelper final {};

struct ITblQuestConstants {
  // The best time of a quest that was never won.
  static constexpr float DEFAULT_BEST_TIME = 1e9f;
};

// Names a main quest on all of its difficulties.
struct StageQuestData {
  int stageId = 0;
  int questId = 0;
};

// Names a quest within its family.
struct QuestKey {
  // The key as one number, which is unique while a group has at most ten quests to a difficulty.
  constexpr int Packed() const { return group * 10000 + quest_id * 1000 + difficulty; }
  auto operator<=>(const QuestKey&) const = default;

  int group = 0;     // The stage, the event or the day of the week (Sunday is 0).
  int quest_id = 0;  // From 1.
  int difficulty = 0;
};
