/*
 * Sets up a tree-driven opponent and runs its turn each frame: income first, then the tree's
 * choice, then a card drawn to refill the hand.
 */
#include "battle/enemy/enemy_btree_ai_system.h"

#include "battle/battlefield.h"
#include "battle/enemy/enemy_ai_controller.h"
#include "engine/behavior/behavior_tree_runner.h"
#include "engine/behavior/global_variables.h"

EnemyBTreeAISystem::EnemyBTreeAISystem(const EnemyDeckData& data, const Transform& base, const Template& mind)
    : stack(EnemyHand::BuildPile(data, base.position())) {
  const SceneObject& opponent = Instantiate(mind);
  ai = opponent.Get<EnemyAIController>();
  tree = opponent.Get<BehaviorTreeRunner>();
  // The tree's leaves find the controller through this variable, so it has to be set before Update
  // first ticks the tree.
  GlobalVariables::Set(EnemyAIController::BTREE_KEY_COMPONENT_REFERENCE, ai);
  ai->SetCoinLevelUpData(Battlefield::instance()->object().Get<BaseCampLevelUpComponent>()->levelUpDataList);
  ai->hands = EnemyHand::Deal(stack);
}

void EnemyBTreeAISystem::Update(float, float dt) {
  ai->UpdateCurrentCoin(dt);
  tree->Tick(dt);
  // At most one card is drawn in a frame, and it joins the end of the hand.
  if (ai->hands.size() < EnemyHand::HAND_SIZE && !stack.isEmpty()) ai->hands.push_back(stack.Pop());
}
