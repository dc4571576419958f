/*
 * Moves values over time and ends each movement with its target. Start makes a record in a list of
 * the current run, and the Tween handles reach it through weak pointers to adjust or stop it.
 * AdvanceAll steps the records by their clock, and each hands its eased progress to a function
 * that writes the value. Ending a tween only marks it; the list is cleared after the pass, so
 * tweens may be started and killed from within one.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/scene/scene_object.h"

enum class TweenedPart { Position, Rotation, Scale, Field, Value };

struct TweenRecord {
  // What is being moved. The pointers are only compared.
  struct Subject {
    const SceneObject* object;
    TweenedPart part;
    const void* field = nullptr;

    bool operator==(const Subject&) const = default;
  };

  Subject subject;
  // The apply function holds bare references to the target, so this must be alive before each
  // call.
  LifeToken target;
  std::function<void(float)> apply;  // Takes 0 for the start and 1 for the goal.
  float duration;
  Ease ease;
  TimeBase base = TimeBase::Game;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;
  // Below zero while a delay is still running.
  double time = 0;
  bool ended = false;

  bool running() const { return !ended && target.alive(); }

  float Progress(double loop, float t) const {
    // A backward loop retraces the same curve rather than easing afresh from the far end.
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) return Eased(ease, 1 - t);
    // Half way through the third linear loop this is 2.5, so an incremental tween from 0 to 10
    // stands at 25.
    return Eased(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
  }

  void Advance() {
    time += Clock::deltaTime(base);
    // The value is left alone until the delay is over.
    if (time < 0) return;
    // Without a duration the tween ends at once, even one set to run forever. The rounding margin
    // keeps a sum of frame times that falls a hair short from costing another frame.
    ended = duration <= 0 || (loops != Tween::FOREVER && time + Clock::ROUNDING >= double{duration} * loops);
    if (ended) {
      // Ends on the last loop's own end: after two yoyo loops that is the start again.
      apply(Progress(std::max(loops - 1, 0), 1));
      if (onComplete) onComplete();
      return;
    }
    double loop = 0;
    // At 0.7 seconds with a duration of 0.2 this splits 3.5 into loop 3 and a share of 0.5.
    const double t = std::modf(time / duration, &loop);
    apply(Progress(loop, static_cast<float>(t)));
  }
};

namespace {

struct Tweens {
  std::vector<std::shared_ptr<TweenRecord>> records;
  Ease defaultEase = Ease::OutQuad;
};

const RunLocal<Tweens> tweens;

template <class T, class Set>
Tween Start(const Tracked& target, TweenRecord::Subject subject, T from, T to, float seconds, Set set) {
  for (const auto& other : tweens->records) {
    // Value tweens have no field to tell them apart, so several may run on one owner.
    if (subject.part != TweenedPart::Value && other->subject == subject) other->ended = true;
  }
  // Weighted this way, both ends are met exactly.
  auto apply = [from, to, set = std::move(set)](float t) { set(from * (1 - t) + to * t); };
  // The list holds the only lasting strong pointer, so a handle goes empty once the record is
  // erased. The default ease is taken now; changing it later leaves this tween alone.
  return Tween(tweens->records.emplace_back(
      std::make_shared<TweenRecord>(subject, target.life(), std::move(apply), seconds, tweens->defaultEase)));
}

template <class T>
Tween StartField(Component& owner, T& field, T to, float seconds) {
  return Start(owner, {&owner.object(), TweenedPart::Field, &field}, field, to, seconds,
               [&field](T value) { field = value; });
}

}  // namespace

Tween Tween::Using(Ease ease) const {
  if (const auto record = _record.lock()) record->ease = ease;
  return *this;
}

Tween Tween::In(TimeBase base) const {
  if (const auto record = _record.lock()) record->base = base;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  // Sets the clock itself, so a second call replaces the first delay and a call in mid-run starts
  // the tween over.
  if (const auto record = _record.lock()) record->time = -seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (const auto record = _record.lock()) {
    record->loops = count;
    record->loopType = type;
  }
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (const auto record = _record.lock()) record->onComplete = std::move(action);
  return *this;
}

bool Tween::running() const {
  const auto record = _record.lock();
  return record && record->running();
}

void Tween::Kill() const {
  if (const auto record = _record.lock()) record->ended = true;
}

namespace tween {

Tween Move(SceneObject& object, Vec2 to, float seconds) {
  return Start(object, {&object, TweenedPart::Position}, object.transform().anchoredPosition(), to, seconds,
               [&object](Vec2 value) { object.transform().set_anchoredPosition(value); });
}

Tween Rotate(SceneObject& object, float degrees, float seconds) {
  return Start(object, {&object, TweenedPart::Rotation}, object.transform().rotation(), degrees, seconds,
               [&object](float value) { object.transform().set_rotation(value); });
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
  return Start(object, {&object, TweenedPart::Scale}, object.transform().scale(), to, seconds,
               [&object](Vec2 value) { object.transform().set_scale(value); });
}

Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }

Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Start(owner, {&owner.object(), TweenedPart::Value}, from, to, seconds, std::move(apply));
}

Tween Field(Component& owner, float& field, float to, float seconds) {
  return StartField(owner, field, to, seconds);
}

Tween Field(Component& owner, Color& field, Color to, float seconds) {
  return StartField(owner, field, to, seconds);
}

void KillAll(const SceneObject& object) {
  // Tweens of components carry their object's address too, so one comparison finds them all.
  for (const auto& record : tweens->records) record->ended |= record->subject.object == &object;
}

void SetDefaultEase(Ease ease) { tweens->defaultEase = ease; }

void AdvanceAll() {
  auto& records = tweens->records;
  // A tween that a completion starts waits for the next frame: this frame's time is already spent.
  for (std::size_t i = 0, count = records.size(); i < count; ++i) {
    // The reference outlives a growing list, since the record lies behind a pointer of its own;
    // iterators into the list would not.
    TweenRecord& record = *records[i];
    // A step that fails ends its tween, which would otherwise fail again every frame.
    if (record.running() && !Faults::Guard("tween", [&] { record.Advance(); })) record.ended = true;
  }
  // Tweens whose target has died go here as well, without their completion being called.
  std::erase_if(records, [](const auto& record) { return !record->running(); });
}

}  // namespace tween
