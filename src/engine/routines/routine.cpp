#include "engine/routines/routine.h"

#include "engine/routines/scheduler.h"

namespace {

// While somebody waits for a routine, its error is theirs and not the fault sink's.
class Waiting final {
 public:
  explicit Waiting(RoutineRecord& record) : _record(record) { ++_record.waiters; }
  ~Waiting() { --_record.waiters; }

 private:
  RoutineRecord& _record;
};

Routine WaitFor(std::shared_ptr<RoutineRecord> record) {
  if (!record) co_return;
  const Waiting waiting(*record);
  co_await Until([&] { return !record->running(); });
  if (record->error) std::rethrow_exception(record->error);
}

}  // namespace

bool RoutineHandle::running() const { return _record && _record->running(); }

void RoutineHandle::Stop() const {
  // The handle may itself be a local of the routine that it stops.
  if (const std::shared_ptr<RoutineRecord> record = _record) record->End();
}

Routine RoutineHandle::Join() const { return WaitFor(_record); }

RoutineHandle RunDetached(Routine routine) {
  return Scheduler::current().Queue(std::move(routine), nullptr, Scheduler::Phase::Routines);
}

RoutineHandle RunDetached(const Tracked& owner, Routine routine) {
  return Scheduler::current().Queue(std::move(routine), &owner, Scheduler::Phase::Routines);
}
