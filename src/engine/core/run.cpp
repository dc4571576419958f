/*
 * Begins and ends the run and stores its state: a slot finds a value quickly, while the owned list
 * remembers the order of creation for tearing down.
 */
#include "engine/core/run.h"

#include <stdexcept>
#include <utility>

#include "engine/core/faults.h"
#include "engine/scene/scenes.h"

Run::Run() {
  if (_current != nullptr) throw std::logic_error("a run is already under way");
  _current = this;
  Faults::all();  // The sink is the oldest state, so that it is the last to go.
}

Run::~Run() {
  Scenes::DestroyEverything();
  while (!_owned.empty()) {
    // Taken off the list first, since a destructor may create further state, which is appended
    // here and destroyed by a later round.
    Owned newest = std::move(_owned.back());
    _owned.pop_back();
    newest.value.reset();
    _slots[newest.slot] = nullptr;
  }
  _current = nullptr;
}

void Run::ThrowNoRun() { throw std::logic_error("run-scoped state was used outside a run"); }

std::size_t Run::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void Run::Adopt(std::size_t slot, std::shared_ptr<void> value) {
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  _slots[slot] = value.get();
  _owned.push_back({slot, std::move(value)});
}
