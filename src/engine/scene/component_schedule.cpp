/*
 * Holds references to created components, with one list for each frequent handler, and calls those
 * that are running and started. Switched-off components keep their place, so order remains that of
 * creation, and destroyed ones are skipped as null until `Prune`.
 */
#include "engine/scene/component_schedule.h"

#include <utility>

#include "engine/core/run.h"

// Handlers add to these lists while they are walked, so every loop here goes by index.

ComponentSchedule& ComponentSchedule::current() {
  static const RunLocal<ComponentSchedule> schedule;
  return *schedule;
}

void ComponentSchedule::Enrol(Component& component) {
  _all.emplace_back(component);
  if (component._handlers.physicsStep) _physicsStep.emplace_back(component);
  if (component._handlers.frame) _frame.emplace_back(component);
  if (component._handlers.lateFrame) _lateFrame.emplace_back(component);
}

void ComponentSchedule::QueueStart(Component& component) { _waitingToStart.emplace_back(component); }

void ComponentSchedule::RunStarts() {
  for (std::size_t i = 0; i < _waitingToStart.size(); ++i) {
    Component* component = _waitingToStart[i].get();
    // Switching off and on before the start queues a component twice, and `_started` stops the
    // second call. One that is off now is dropped, and queued again when it next runs.
    if (component == nullptr || !component->_running || component->_started) continue;
    component->_started = true;
    component->Call(&Component::Started);
  }
  _waitingToStart.clear();
}

void ComponentSchedule::RunPaused(bool paused) {
  for (std::size_t i = 0; i < _all.size(); ++i) {
    Component* component = _all[i].get();
    if (component == nullptr || !component->_running) continue;
    try {
      component->Paused(paused);
    } catch (...) {
      component->ReportFault();
    }
  }
}

void ComponentSchedule::Prune() {
  // `_waitingToStart` needs no pruning, as `RunStarts` empties it.
  if (!std::exchange(_hasDeparted, false)) return;
  for (List* list : {&_all, &_physicsStep, &_frame, &_lateFrame}) std::erase(*list, nullptr);
}

void ComponentSchedule::RunEach(const List& list, void (Component::*handler)()) {
  RunStarts();
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].get();
    if (component != nullptr && component->_running && component->_started) component->Call(handler);
  }
  // Starts what the handlers created. If the third of 5 entries adds a sixth, the loop reaches it
  // but skips it as not started, so its first call comes in the next run.
  RunStarts();
}
