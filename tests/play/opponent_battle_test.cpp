/*
 * Sets up battles against an opponent that plays a deck of its own, and checks how it deals,
 * deploys, pays and raises its base. The tests call ChooseQuest and then Challenge, which hands
 * the deck to the battle through GameDataManager. Some then let the battle run to its result;
 * others stop time and feed coins and ticks to the opponent's parts by hand.
 */
#include "app/base/game_data_manager.h"
#include "battle/enemy/enemy_actions.h"
#include "battle/enemy/enemy_ai_controller.h"
#include "battle/enemy/enemy_deck_spawn_system.h"
#include "battle/skills/skill_manager.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_life_component.h"
#include "engine/behavior/global_variables.h"
#include "progression/equipment/equipment_model.h"
#include "progression/quests/pvp_quest.h"
#include "support/battle_test.h"

namespace {

using BattleStatus = GameDataManager::BattleStatus;

class OpponentBattleTest : public BattleTest {
 protected:
  // Type, quest and deck are in place before LoadBattle. It replaces the quest, so it comes after
  // ChooseQuest.
  void Challenge(EnemyDeckData deck) {
    const auto data = GameDataManager::instance();
    data->battleType = GameDataManager::BattleType::AsyncPvP;
    data->quest = std::make_shared<PvPQuest>();
    data->enemyDeckData = std::make_shared<const EnemyDeckData>(std::move(deck));
    LoadBattle();
  }

  static EnemyAIController& opponent() { return *Scenes::FindComponent<EnemyAIController>(); }
  // Signed, so that counts can be subtracted and compared with plain ints.
  static int Fielded() { return std::ssize(Scenes::FindAllWithTag("Enemy")); }
};

TEST_F(OpponentBattleTest, TheOpponentDeploysLevelsItsBaseAndBeatsAnIdlePlayer) {
  ChooseQuest(QUIET);
  Challenge({2000, {{RECRUIT, 1, 10}, {RANGER, 1, 10}}, {{EquipmentModel::cacheMst().begin()->first, 2}}});
  EXPECT_EQ(driver->Get<UnitLifeComponent>("EnemyBase").maxLife, 2000);
  EXPECT_EQ(SkillManager::instance()->equipments.size(), 1);
  WaitForResult();
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::Lose);
  EXPECT_GE(opponent().currentLevel, 1);
  EXPECT_GE(Fielded(), 4);
  // The deck has twenty cards, so the hand is still refilled to five when the battle ends.
  EXPECT_EQ(opponent().hands.size(), 5u);
  EXPECT_TRUE(SpawnUnitManager::instance()->enemyUnits.empty());
}

TEST_F(OpponentBattleTest, AShortDeckDealsWhatItHasAndCanBeBeaten) {
  ChooseQuest(QUIET);
  Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
  Challenge({300, {{RECRUIT, 1, 3}}});
  // Some cards may be on the field already, so hand and field are counted together.
  EXPECT_EQ(std::ssize(opponent().hands) + Fielded(), 3);
  driver->Tap("Auto");
  WaitForResult();
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::Win);
  EXPECT_TRUE(opponent().hands.empty());
}

TEST_F(OpponentBattleTest, ItsActionsWaitForCoinsAndFailWithoutACardOrALevel) {
  using enum BTreeStatus;
  ChooseQuest(QUIET);
  Challenge({300, {{RECRUIT, 1, 4}, {RANGER, 1, 1}}});
  EnemyAIController& ai = opponent();
  // Four cards and one make a hand of five, so the single archer is sure to be in it.
  const MstUnit archer = ai.hands.at(ai.FindIndex(0, UnitType::Archer)).mst;
  PutDownCardAction anyArcher(0, UnitType::Archer);
  // Half a coin short: a card that is not in hand fails at once, while one that is merely too dear
  // keeps running until the coins suffice.
  ai.coin = archer.cost - 0.5f;
  EXPECT_EQ(PutDownCardAction(archer.rarity + 1, UnitType::Archer).Tick(0), FAILURE);
  EXPECT_EQ(anyArcher.Tick(0), RUNNING);
  ai.UpdateCurrentCoin(0.5f);
  EXPECT_EQ(anyArcher.Tick(0), SUCCESS);
  EXPECT_EQ(ai.coin, 0);
  EXPECT_EQ(anyArcher.Tick(0), FAILURE);
  GlobalVariables::Set(EnemyAIController::BTREE_KEY_CARD_INDEX, 7);
  EXPECT_EQ(PutDownCardActionWithIndex().Tick(0), FAILURE);

  ai.SetCoinLevelUpData({{4, 1, 5}, {6, 2, 5}});
  // The table has two steps, so the third call fails however many coins there are. Coins are
  // capped, or 300 would leave far more than 20; the delta of 3 is 1 + 2 from the steps.
  for (const BTreeStatus expected : {SUCCESS, SUCCESS, FAILURE}) {
    ai.UpdateCurrentCoin(100);
    EXPECT_EQ(LevelUpBaseCamp().Tick(0), expected);
  }
  EXPECT_EQ(ai.coin, 20);
  EXPECT_EQ(ai.plusCoinDelta, 3);
}

TEST_F(OpponentBattleTest, TheSimpleOpponentPlaysItsWholeDeckAsItsCoinsAllow) {
  ChooseQuest(QUIET);
  Challenge({300, {{RECRUIT, 1, 7}}});
  const int before = Fielded(), cost = opponent().hands.at(0).mst.cost;
  EnemyDeckSpawnSystem simple(*GameDataManager::instance()->enemyDeckData,
                              driver->Find("EnemyBase").transform());
  // Runs cost + 1 updates, enough for one card but not for a second.
  for (int second = 0; second <= cost; ++second) simple.Update(0, 1);
  EXPECT_EQ(Fielded() - before, 1);
  for (int second = 0; second < 100; ++second) simple.Update(0, 1);
  EXPECT_EQ(Fielded() - before, 7);
}

}  // namespace
