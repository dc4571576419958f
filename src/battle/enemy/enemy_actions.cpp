/*
 * Turns the tree's decisions into calls on the opponent's controller, and the results into tree
 * statuses. The controller is looked up at each call, so its global variable must be set before
 * the first tick.
 */
#include "battle/enemy/enemy_actions.h"

#include "battle/enemy/enemy_ai_controller.h"
#include "engine/behavior/global_variables.h"

namespace {

EnemyAIController& Opponent() {
  return *GlobalVariables::Get<Ref<EnemyAIController>>(EnemyAIController::BTREE_KEY_COMPONENT_REFERENCE);
}

BTreeStatus PutDown(int index) {
  using enum EnemyAIController::Status;
  const EnemyAIController::Status status = Opponent().PutDownHand(index);
  // Missing coins are a wait, not a failure. The -1 that FindIndex gives for no match comes back
  // as FAILURE.
  if (status == NO_COIN) return BTreeStatus::RUNNING;
  return status == SUCCESS ? BTreeStatus::SUCCESS : BTreeStatus::FAILURE;
}

}  // namespace

BTreeStatus PutDownCardAction::Tick(float) { return PutDown(Opponent().FindIndex(rarity, type)); }

BTreeStatus PutDownCardActionWithIndex::Tick(float) {
  return PutDown(GlobalVariables::Get<int>(EnemyAIController::BTREE_KEY_CARD_INDEX));
}

BTreeStatus LevelUpBaseCamp::Tick(float) {
  return Opponent().LevelUpBaseCamp() ? BTreeStatus::SUCCESS : BTreeStatus::FAILURE;
}
