/*
 * Owns the waiting steps and the running one, and moves on whenever the callback from `NextOf` is
 * called.
 */
#include "screens/result/sequential_action_controller.h"

#include <utility>

#include "engine/core/ref.h"

std::function<void()> NextOf(ISequentialActionController& controller) {
  return Bind(controller, &ISequentialActionController::Next);
}

void SequentialActionController::AddQueue(std::unique_ptr<ISequentialAction> action) {
  if (action) queue.push(std::move(action));
}

void SequentialActionController::Next() {
  if (queue.empty()) {
    if (onFinishAllAction) onFinishAllAction();
    return;
  }
  if (current) current->OnFinish();
  StartAction();
}

void SequentialActionController::StartAction() {
  // Replacing `current` destroys the step before it, so `Next` has to call that step's `OnFinish`
  // first.
  current = std::move(queue.front());
  queue.pop();
  current->OnStart(*this);
}
