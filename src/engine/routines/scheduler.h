#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/routines/routine.h"

// One started routine.
struct RoutineRecord {
  Routine routine;
  Suspension suspension;
  const Tracked* owner = nullptr;  // Only compared; `ownerLife` says whether it still lives.
  LifeToken ownerLife;
  bool hosted = false;  // Started on a component, which stops it when its object is switched off.
  bool late = false;    // Stepped after the `LateFrame` handlers instead of in the routine phase.
  bool ended = false;
  bool stepping = false;
  int waiters = 0;
  std::exception_ptr error;

  bool running() const { return !ended && (owner == nullptr || ownerLife.alive()); }
  // Frees the coroutine and its locals, unless it is the one executing.
  void End();
};

// Steps the started routines, in the order in which they were started. An error ends its routine alone, and
// goes to whoever waits for that routine or else to the fault sink.
class Scheduler final {
 public:
  enum class Phase { Routines, Late, EndOfFrame };

  static Scheduler& current();

  // Runs the first step now.
  RoutineHandle Start(Routine routine, const Tracked* host);
  // Runs the first step in the next such phase. `owner` may be none.
  RoutineHandle Queue(Routine routine, const Tracked* owner, Phase phase);
  void StopAllOf(const Tracked& host);
  void StopAll();

  void RunPhase(Phase phase);

 private:
  std::shared_ptr<RoutineRecord> Add(Routine routine, const Tracked* owner);
  static bool IsDue(const RoutineRecord& record, Phase phase);
  static void Step(RoutineRecord& record);

  std::vector<std::shared_ptr<RoutineRecord>> _records;
};
