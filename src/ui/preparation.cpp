/*
 * Wraps the work so that its exception is kept in `_error`, which `isDone` rethrows at each call
 * until the next `Start`.
 */
#include "ui/preparation.h"

#include <utility>

void Preparation::Start(Routine work) {
  _running.Stop();
  _error = nullptr;
  _running = RunDetached(*this, Run(std::move(work)));
}

bool Preparation::isDone() const {
  if (_error) std::rethrow_exception(_error);
  return !_running.running();
}

Routine Preparation::Run(Routine work) {
  try {
    co_await work;
  } catch (...) {
    _error = std::current_exception();
  }
}
