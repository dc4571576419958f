#pragma once

#include <memory>

#include "data/rows/quest_rows.h"
#include "data/rows/upgrade_rows.h"
#include "progression/quests/game_result_factory.h"
#include "support/data_test.h"

// The databases with the least that the rules need: every upgrade (none bought) and a plain row of reward
// weights. The weekly bonuses are all 1.
class ProgressionTest : public DataTest {
 protected:
  static constexpr std::int64_t DAY = 24 * 60 * 60;

  // Against a target time of 60 seconds.
  static constexpr GameResultFactory::Victory ONE_STAR{.time = 90, .baseLife = 999.9f, .baseMaxLife = 1000};
  static constexpr GameResultFactory::Victory UNHURT{.time = 80, .baseLife = 1000, .baseMaxLife = 1000};
  static constexpr GameResultFactory::Victory IN_TIME{.time = 60, .baseLife = 1, .baseMaxLife = 1000};
  static constexpr GameResultFactory::Victory PERFECT{.time = 30, .baseLife = 1000, .baseMaxLife = 1000};

  ProgressionTest();

  // Quests 1 to `length` of a group, the last of them its boss. Quest n has a base gold of 100 n and is worth
  // 5 red diamonds a star.
  template <class Mst>
  void AddChain(int group, int difficulty, int length) {
    for (int number = 1; number <= length; ++number) {
      Mst quest({group, number, difficulty});
      quest.is_boss = number == length;
      quest.target_time = 60;
      quest.base_gold = 100 * number;
      quest.red_diamond_num = 5;
      content().Insert(quest);
    }
  }

  // Gives an upgrade this value from level 1 on, and buys that level. Restarts the game.
  void BuyUpgrade(UpgradeID id, float value);

  // Picks an open quest, as the menus and the battle's loading do.
  template <class Tbl>
  static void Choose(QuestKey key) {
    for (const Tbl& row : UserDB().Table<Tbl>().ToList()) {
      if (row.key() == key) return Choose(std::make_shared<Tbl>(row));
    }
    throw std::logic_error("the quest is not open");
  }

  template <class Tbl = TblQuest>
  static ResultData Win(QuestKey key, GameResultFactory::Victory victory = ONE_STAR) {
    Choose<Tbl>(key);
    return GameResultFactory::SettleWin(victory);
  }

 private:
  static void Choose(const std::shared_ptr<ITblQuest>& row);
};
