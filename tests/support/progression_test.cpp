/*
 * Seeds the least content that the rules need, then lets a test buy an upgrade through both
 * databases or make a quest row the game's current one.
 */
#include "support/progression_test.h"

ProgressionTest::ProgressionTest() {
  game().config.dateRewardBonusConfig = config.dateRewardBonusConfig = {1, 1, 1, 1};
  for (int id = 1; id <= static_cast<int>(UpgradeID::NORMAL_DIAMOND_IN_RESET); ++id) {
    content().Insert(MstUpgradableParameter{.id = id, .initial_value = 1, .max_level = 1});
  }
  content().Insert(MstEquipmentRewardDataWeight{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0});
}

void ProgressionTest::BuyUpgrade(UpgradeID id, float value) {
  content().Execute("UPDATE m_upgradable_parameter SET initial_value = ? WHERE id = ?", {value, id});
  UserDB().InsertOrReplace(TblUpgradableParameter{static_cast<int>(id), 1});
  Restart();
}

void ProgressionTest::Choose(const std::shared_ptr<ITblQuest>& row) {
  game().t_quest = row;
  game().quest = row->mst();
  // Any other kind of quest fails the cast and skips the caching.
  if (auto* main_quest = dynamic_cast<MstQuest*>(game().quest.get())) main_quest->CacheEquipmentData();
}
