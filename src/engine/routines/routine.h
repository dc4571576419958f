#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/clock.h"

// Routines are coroutines that run across frames. Inside one, `co_await` takes another `Routine` or `Task`
// (which runs at once, and whose error reaches the waiter) or one of the waits below.
//
// A routine takes its parameters by value, and is never a capturing lambda: both outlive the call that made
// them. And g++ 12 frees wrongly an aggregate with a non-trivial member, or a lambda that captures one, that
// is written inside a `co_await` expression: give it a name on the line before.

// Where a suspended routine goes on, and what it waits for. The scheduler keeps one for each started routine.
struct Suspension {
  std::coroutine_handle<> next;
  std::int64_t frame = 0;  // Not before this frame.
  bool atEndOfFrame = false;
  bool (*isOver)(void* wait) = nullptr;
  void* wait = nullptr;
};

namespace routine_detail {

struct PromiseBase {
  Suspension* suspension = nullptr;  // Shared by the whole chain of routines that await one another.
  std::coroutine_handle<> waiter;    // Set only once this one has had to wait.
  std::exception_ptr error;

  struct ResumeWaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
      const std::coroutine_handle<> next = finished.promise().waiter;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ResumeWaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
  std::optional<T> result;
  void return_value(T value) { result.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const noexcept {}
};

// Parks the routine until a later frame in which `Wait::IsOver` holds.
template <class Wait>
struct PolledWait {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    *routine.promise().suspension = {.next = routine,
                                     .frame = Clock::frame() + 1,
                                     .isOver = [](void* wait) { return static_cast<Wait*>(wait)->IsOver(); },
                                     .wait = static_cast<Wait*>(this)};
  }
  bool await_ready() const { return false; }
  void await_resume() const {}
};

}  // namespace routine_detail

// A routine that ends with a value. It does nothing until it is awaited or started.
template <class T>
class [[nodiscard]] Task final {
 public:
  struct promise_type : routine_detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  // Refers to the task instead of being it: g++ 12 would copy a named task that is its own awaiter.
  struct Awaiter {
    std::coroutine_handle<promise_type> awaited;

    bool await_ready() const { return awaited.done(); }

    // A task that never has to wait returns here as from a call, so a loop over such tasks needs no stack.
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
      awaited.promise().suspension = waiter.promise().suspension;
      awaited.resume();
      if (awaited.done()) return false;
      awaited.promise().waiter = waiter;
      return true;
    }

    T await_resume() const {
      if (awaited.promise().error) std::rethrow_exception(awaited.promise().error);
      if constexpr (!std::is_void_v<T>) return std::move(*awaited.promise().result);
    }
  };

  Awaiter operator co_await() const { return {_coroutine}; }

 private:
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

// Waits for the routine phase of the next frame.
class NextFrame final : public routine_detail::PolledWait<NextFrame> {
 public:
  bool IsOver() const { return true; }
};

// Waits until this frame's layout is done, just before destruction and drawing.
class EndOfFrame final {
 public:
  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    *routine.promise().suspension = {.next = routine, .atEndOfFrame = true};
  }
  void await_resume() const {}
};

// Waits for the first later frame in which the clock has reached the end time.
class Seconds final : public routine_detail::PolledWait<Seconds> {
 public:
  explicit Seconds(float seconds, TimeBase base = TimeBase::Game)
      : _base(base), _end(Clock::now(base) + seconds - Clock::ROUNDING) {}
  bool IsOver() const { return Clock::now(_base) >= _end; }

 private:
  TimeBase _base;
  double _end;
};

inline Seconds RealSeconds(float seconds) { return Seconds(seconds, TimeBase::Real); }

// Waits until a condition holds, testing it now and then once a frame. Capture by reference: the routine's
// locals outlive the wait, and a non-trivial capture would fall into the g++ 12 trap above.
template <class Condition>
requires std::is_trivially_destructible_v<Condition>
class Until final : public routine_detail::PolledWait<Until<Condition>> {
 public:
  explicit Until(Condition condition) : _condition(condition) {}
  bool await_ready() { return IsOver(); }
  bool IsOver() { return static_cast<bool>(_condition()); }

 private:
  Condition _condition;
};

struct RoutineRecord;

// Names a started routine, timer or stream. Dropping the handle does not stop it; a default one names none.
class RoutineHandle final {
 public:
  RoutineHandle() = default;

  bool running() const;
  // Safe at any time. From inside its own step, the routine ends at its next wait.
  void Stop() const;
  // Waits until the routine has ended or was stopped; its error is thrown here.
  Routine Join() const;

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::shared_ptr<RoutineRecord> record) : _record(std::move(record)) {}

  std::shared_ptr<RoutineRecord> _record;
};

// Hands a routine to the run-long runner: its first step comes in the next routine phase, never inside this
// call, and it outlives scenes. It must hold `Ref`s to scene things, and so must not be a method of one.
RoutineHandle RunDetached(Routine routine);

class Tracked;
// The same for a method of `owner`: switching the owner off does not stop it, but it ends with the owner.
RoutineHandle RunDetached(const Tracked& owner, Routine routine);
