#pragma once

#include <exception>

#include "engine/core/lifetime.h"
#include "engine/routines/routine.h"

// The routine with which a screen prepares itself, and how it ended. It runs although the screen is switched
// off, and stops when this object, a member of the screen, goes.
class Preparation final : public Tracked {
 public:
  // In place of one that is still running. The first step comes in the next routine phase.
  void Start(Routine work);
  // Whether the latest has ended. Its error is thrown here, to the screen stack that is asking.
  bool isDone() const;

 private:
  Routine Run(Routine work);

  RoutineHandle _running;
  std::exception_ptr _error;
};
