/*
 * Keeps each started routine in a shared record and resumes it where it last parked. Every wait
 * writes into the record's `Suspension`, which `IsDue` reads in each phase to decide whether
 * `Step` runs. `Start` takes the first step itself, while `Queue` leaves it to `RunPhase`. Ended
 * records stay listed until `RunPhase` has finished its loop, so indexes hold while routines stop
 * one another.
 */
#include "engine/routines/scheduler.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"

// A step, and even the destructor of a routine's local, may start more routines: the loops go by index.

void RoutineRecord::End() {
  ended = true;
  // A coroutine must not be destroyed while it executes, so one stopped from inside its own step
  // is only marked here, and `Step` frees it once `resume` has returned.
  if (!stepping) routine = {};
}

Scheduler& Scheduler::current() {
  static const RunLocal<Scheduler> scheduler;
  return *scheduler;
}

RoutineHandle Scheduler::Start(Routine routine, const Tracked* host) {
  const std::shared_ptr<RoutineRecord> record = Add(std::move(routine), host);
  record->hosted = true;
  Step(*record);
  return RoutineHandle(record);
}

RoutineHandle Scheduler::Queue(Routine routine, const Tracked* owner, Phase phase) {
  const std::shared_ptr<RoutineRecord> record = Add(std::move(routine), owner);
  record->late = phase == Phase::Late;
  return RoutineHandle(record);
}

void Scheduler::StopAllOf(const Tracked& host) {
  for (std::size_t i = 0; i < _records.size(); ++i) {
    if (_records[i]->hosted && _records[i]->owner == &host) _records[i]->End();
  }
}

void Scheduler::StopAll() {
  for (std::size_t i = 0; i < _records.size(); ++i) _records[i]->End();
}

void Scheduler::RunPhase(Phase phase) {
  // Fixed before the loop: if one of 3 records queues a fourth, the loop still ends at index 2 and
  // the newcomer waits for a later phase.
  const std::size_t count = _records.size();
  for (std::size_t i = 0; i < count && !Application::quitting(); ++i) {
    RoutineRecord& record = *_records[i];
    if (!record.running()) {
      record.End();
    } else if (!Faults::Guard("a routine's wait", [&] {
                 if (IsDue(record, phase)) Step(record);
               })) {
      record.End();
    }
  }
  std::erase_if(_records, [](const auto& record) { return record->ended; });
}

std::shared_ptr<RoutineRecord> Scheduler::Add(Routine routine, const Tracked* owner) {
  auto record = std::make_shared<RoutineRecord>();
  record->suspension.next = routine._coroutine;
  // Awaited tasks copy this pointer, so the innermost one parks the whole chain here. The record
  // is on the heap, so the address survives growth of `_records`.
  routine._coroutine.promise().suspension = &record->suspension;
  record->routine = std::move(routine);
  record->owner = owner;
  if (owner != nullptr) record->ownerLife = owner->life();
  _records.push_back(record);
  return record;
}

bool Scheduler::IsDue(const RoutineRecord& record, Phase phase) {
  const Suspension& suspension = record.suspension;
  if (suspension.atEndOfFrame) return phase == Phase::EndOfFrame;
  // `NextFrame` awaited in frame 10 stores 11, so a later phase of frame 10 cannot resume it.
  if (phase != (record.late ? Phase::Late : Phase::Routines) || Clock::frame() < suspension.frame)
    return false;
  return suspension.isOver == nullptr || suspension.isOver(suspension.wait);
}

void Scheduler::Step(RoutineRecord& record) {
  record.stepping = true;
  record.suspension.next.resume();
  record.stepping = false;

  // This is the outermost coroutine, done only when the whole chain is; `next` may have been a
  // task nested deep within it.
  if (const auto coroutine = record.routine._coroutine; coroutine.done()) {
    record.ended = true;
    record.error = coroutine.promise().error;
    if (record.error && record.waiters == 0) Faults::Report("routine", record.error);
  }
  if (record.ended) record.End();
}
