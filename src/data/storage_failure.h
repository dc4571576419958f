#pragma once

#include <exception>

// Whether an error means that the device would not keep what the game wrote: a full disk, a data folder that
// has become read-only, a failing drive. What was stored before is still there; the player can make room and
// start again.
bool IsStorageFailure(const std::exception_ptr& error);
