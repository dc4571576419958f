#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/equipment_rows.h"
#include "data/rows/quest_types.h"

// Quests come in three families: main stages, events and days of the week. Each has a master row (what the
// quest is), a player row (how far the player got) and a best-time row (what outlasts a progress reset). The
// rest of the game sees them through the three bases, which hold the columns that the families share. What
// the rows do is a matter of the rules, and is defined in progression/quests/.

struct Column;
struct ResultData;
struct TableSchema;

// A quest to fight, and what winning it sets off.
class IMstQuest {
 public:
  virtual ~IMstQuest() = default;

  virtual std::string background_image() const { return _background_image; }
  void set_background_image(std::string name) { _background_image = std::move(name); }

  virtual std::string GetTitleText() const = 0;
  // Raises the run's best base gold to this quest's, and returns it.
  int GetMaxBaseGold() const;

  // The hooks of a win, in the order in which they are called.
  virtual void OnFirstQuestClear(ResultData&) {}
  virtual void OnUpdateBestTime(float /*time*/) {}
  virtual void OnGameClear(ClearStatus, ResultData&) {}
  virtual void OnFinishClearProcess(ResultData&) {}

  int quest_id = 0;
  int difficulty = 0;  // A `QuestDifficulty`.
  std::string script;
  std::string image;
  bool is_boss = false;     // The last quest of its group and difficulty.
  float target_time = 0;    // In seconds. A win within it earns a star.
  std::string start_story;  // Each story is empty for none.
  std::string win_story;
  std::string lose_story;
  int base_gold = 0;
  int bgm = 0;
  int drop_item_id = 0;     // The drop table; 0 for none.
  int red_diamond_num = 0;  // What a progress reset pays for each star.

 protected:
  IMstQuest() = default;
  explicit IMstQuest(QuestKey key) : quest_id(key.quest_id), difficulty(key.difficulty) {}

  template <class R>
  static std::vector<Column> ColumnsAfter(std::vector<Column> key);

 private:
  std::string _background_image;
};

// The best time of a quest, and whether its stories have been shown.
class ITblBestTime {
 public:
  int quest_id = 0;
  int difficulty = 0;
  float best_time = 0;
  bool pre_quest_story_read = false;
  bool post_quest_story_read = false;

 protected:
  ITblBestTime() = default;
  explicit ITblBestTime(QuestKey key)
      : quest_id(key.quest_id),
        difficulty(key.difficulty),
        best_time(ITblQuestConstants::DEFAULT_BEST_TIME) {}
};

// A quest that is open to the player. Its key constructor makes the row of a quest that has just opened.
class ITblQuest {
 public:
  virtual ~ITblQuest() = default;

  // An error when the master data has no such quest.
  virtual std::shared_ptr<IMstQuest> mst() const = 0;
  // Made and stored when it is first asked for, and shared by all player rows of this quest.
  virtual ITblBestTime& quest_best_time() const = 0;
  // Stores this row and its best-time row.
  virtual void Save() const = 0;

  float best_time() const { return quest_best_time().best_time; }
  void set_best_time(float seconds) { quest_best_time().best_time = seconds; }

  int quest_id = 0;
  int difficulty = 0;
  bool is_new = false;   // Not won yet.
  int clear_status = 0;  // The `ClearStatus` with the highest number so far.

 protected:
  ITblQuest() = default;
  explicit ITblQuest(QuestKey key) : quest_id(key.quest_id), difficulty(key.difficulty), is_new(true) {}
};

// The open quests of one group and difficulty, in the order of their numbers.
using QuestList = std::vector<std::shared_ptr<ITblQuest>>;

// A quest of a main stage. Winning these opens the map and pays the stage's star rewards.
class MstQuest final : public IMstQuest {
 public:
  static const TableSchema& schema();

  MstQuest() = default;
  explicit MstQuest(QuestKey key) : IMstQuest(key), stage_id(key.group) {}

  QuestKey key() const { return {stage_id, quest_id, difficulty}; }
  std::string GetTitleText() const override;
  void OnFirstQuestClear(ResultData& data) override;
  void OnUpdateBestTime(float time) override;
  void OnGameClear(ClearStatus clear_status, ResultData& data) override;
  void OnFinishClearProcess(ResultData& data) override;

  // Reads the pools of the stage's star rewards, before the battle.
  void CacheEquipmentData();
  // Orders by stage, then by quest; the difficulty does not count. Every quest comes after none.
  int CompareTo(const MstQuest* other) const;

  int stage_id = 0;

  std::vector<MstEquipmentRewardData> oneStar;
  std::vector<MstEquipmentRewardData> fullStar;
  MstEquipmentRewardDataWeight weight;
  int resetNum = 0;
};

class TblQuest final : public ITblQuest {
 public:
  static const TableSchema& schema();

  TblQuest() = default;
  explicit TblQuest(QuestKey key) : ITblQuest(key), stage_id(key.group) {}

  QuestKey key() const { return {stage_id, quest_id, difficulty}; }
  std::shared_ptr<IMstQuest> mst() const override;
  ITblBestTime& quest_best_time() const override;
  void Save() const override;

  int stage_id = 0;
};

class TblQuestBestTime final : public ITblBestTime {
 public:
  static const TableSchema& schema();

  TblQuestBestTime() = default;
  explicit TblQuestBestTime(QuestKey key) : ITblBestTime(key), stage_id(key.group) {}

  QuestKey key() const { return {stage_id, quest_id, difficulty}; }

  int stage_id = 0;
};

// A quest of an event.
class MstEventQuest final : public IMstQuest {
 public:
  static const TableSchema& schema();

  MstEventQuest() = default;
  explicit MstEventQuest(QuestKey key) : IMstQuest(key), event_id(key.group) {}

  QuestKey key() const { return {event_id, quest_id, difficulty}; }
  std::string GetTitleText() const override;
  void OnFirstQuestClear(ResultData& data) override;
  void OnGameClear(ClearStatus clear_status, ResultData& data) override;

  int event_id = 0;
};

class TblEventQuest final : public ITblQuest {
 public:
  static const TableSchema& schema();

  TblEventQuest() = default;
  explicit TblEventQuest(QuestKey key) : ITblQuest(key), event_id(key.group) {}

  QuestKey key() const { return {event_id, quest_id, difficulty}; }
  std::shared_ptr<IMstQuest> mst() const override;
  ITblBestTime& quest_best_time() const override;
  void Save() const override;

  int event_id = 0;
};

class TblEventQuestBestTime final : public ITblBestTime {
 public:
  static const TableSchema& schema();

  TblEventQuestBestTime() = default;
  explicit TblEventQuestBestTime(QuestKey key) : ITblBestTime(key), event_id(key.group) {}

  QuestKey key() const { return {event_id, quest_id, difficulty}; }

  int event_id = 0;
};

// A quest that is offered on one day of the week.
class MstDailyQuest final : public IMstQuest {
 public:
  static const TableSchema& schema();

  MstDailyQuest() = default;
  explicit MstDailyQuest(QuestKey key) : IMstQuest(key), day(key.group) {}

  QuestKey key() const { return {day, quest_id, difficulty}; }
  std::string GetTitleText() const override;
  void OnFirstQuestClear(ResultData& data) override;

  int day = 0;
};

class TblDailyQuest final : public ITblQuest {
 public:
  static const TableSchema& schema();

  TblDailyQuest() = default;
  explicit TblDailyQuest(QuestKey key) : ITblQuest(key), day(key.group) {}

  QuestKey key() const { return {day, quest_id, difficulty}; }
  std::shared_ptr<IMstQuest> mst() const override;
  ITblBestTime& quest_best_time() const override;
  void Save() const override;

  int day = 0;
};

class TblDailyQuestBestTime final : public ITblBestTime {
 public:
  static const TableSchema& schema();

  TblDailyQuestBestTime() = default;
  explicit TblDailyQuestBestTime(QuestKey key) : ITblBestTime(key), day(key.group) {}

  QuestKey key() const { return {day, quest_id, difficulty}; }

  int day = 0;
};
