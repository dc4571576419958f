#pragma once

#include "progression/result_data.h"
#include "screens/result/sequential_action_controller.h"

// Asks whether to fight the same quest again. Yes reloads the battle, which takes the queue with it; no goes
// on to the next step.
class RetrySequenceAction final : public ISequentialAction {
 public:
  void OnStart(ISequentialActionController& controller) override;
  void OnFinish() override;
};

// The last step after a battle: back to the menus, by way of the quest's closing story when one is due.
class SceneChangeAction final : public ISequentialAction {
 public:
  explicit SceneChangeAction(const ResultData& data) : resultData(data) {}

  void OnStart(ISequentialActionController& /*controller*/) override { MovePage(); }

 private:
  void MovePage() const;

  const ResultData& resultData;
};
