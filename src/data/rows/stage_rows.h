#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct TableSchema;

// What a list of quests stands under: a stage, an event or the day of the week.
class IQuestSelectHeader {
 public:
  virtual ~IQuestSelectHeader() = default;
  virtual std::string titleText() const = 0;
};

// A stage of the map.
struct MstStage {
  static const TableSchema& schema();

  int stage_id = 0;
  std::string image;
};

// A stage as the player sees it. These rows come with the seed; the game only updates them.
struct TblStage final : IQuestSelectHeader {
  static const TableSchema& schema();

  std::string titleText() const override;
  const MstStage& mst() const;

  int stage_id = 0;
  bool is_show = false;
  bool is_new = false;
};

// The equipment pools that a stage pays from, once for winning all of its quests on one difficulty and once
// for three stars on each.
struct MstStageReward {
  static const TableSchema& schema();

  int stage_id = 0;
  int difficulty = 0;
  int one_star_reward_equipment_data_id = 0;
  int full_star_reward_equipment_data_id = 0;
};

// Which of those two rewards have been paid.
struct TblStageReward {
  static const TableSchema& schema();

  int stage_id = 0;
  int difficulty = 0;
  bool has_get_one_star_reward = false;
  bool has_get_full_star_reward = false;
};

// An event: a set of quests that appears at its start time and then stays.
struct MstEvent final : IQuestSelectHeader {
  static const TableSchema& schema();

  std::string titleText() const override;
  auto date_time_from_start_at() const { return std::chrono::sys_seconds(std::chrono::seconds(start_at)); }

  int event_id = 0;
  std::string image;
  std::int64_t start_at = 0;
  bool is_open = false;  // Playable without being unlocked.
  int diamond_num = 0;   // The price of unlocking it, in red diamonds.
  std::string android_store_id;
};

// Says that a boss of this event has fallen. It outlasts a progress reset.
struct TblEventQuestAllClearHistory {
  static const TableSchema& schema();

  int event_id = 0;
};

// The heading of the day-of-week quests, which is the same on every day.
class DailyQuestSelectHeader final : public IQuestSelectHeader {
 public:
  explicit DailyQuestSelectHeader(int day_of_week) : day(day_of_week) {}

  std::string titleText() const override { return "曜日限定"; }

  int day;
};
