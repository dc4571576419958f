#pragma once

#include <functional>
#include <memory>
#include <queue>

#include "engine/core/lifetime.h"

// What a step calls when it is done.
class ISequentialActionController : public Tracked {
 public:
  virtual ~ISequentialActionController() = default;
  virtual void Next() = 0;
};

// One step of a series. It must not call `Next` from inside `OnStart`.
class ISequentialAction {
 public:
  virtual ~ISequentialAction() = default;
  virtual void OnStart(ISequentialActionController& controller) = 0;
  // Comes right before the next step begins.
  virtual void OnFinish() {}
};

// A callback that ends the running step, for a step to hand to its screen.
std::function<void()> NextOf(ISequentialActionController& controller);

// Plays steps that do not know each other, one at a time, in the order in which they were added.
class SequentialActionController final : public ISequentialActionController {
 public:
  using OnFinishAllAction = std::function<void()>;

  // Run by each `Next` that finds no step left to start.
  OnFinishAllAction onFinishAllAction;

  // None is ignored.
  void AddQueue(std::unique_ptr<ISequentialAction> action);
  // Finishes the running step, if there is one, and starts the next. After the last step it leaves that one
  // running and calls `onFinishAllAction`.
  void Next() override;

 private:
  void StartAction();

  std::queue<std::unique_ptr<ISequentialAction>> queue;
  std::unique_ptr<ISequentialAction> current;
};
