#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

// The fault sink: where an error ends up when nobody handled it. It is not the game's log and cannot be
// switched off. Each fault is one line on standard error and is kept, so that a test or the driver can fail
// on it.
class Faults final {
 public:
  static void Report(std::string_view where, std::string_view what);
  static void Report(std::string_view where, const std::exception_ptr& error);
  // The same, but no listener of `onReport` hears of it: for an error that is not the player's concern, such
  // as a setting that holds for the run though it could not be stored, or one that the screen where it
  // happened tells of in its own way.
  static void ReportQuietly(std::string_view where, const std::exception_ptr& error);
  // Heard after each reported error: how a higher floor tells the player of the errors that they can do
  // something about. A listener that fails is reported, and not heard of again for that error.
  static Event<const std::exception_ptr&>& onReport();

  // Runs `action`; an error ends it and is reported. False after an error.
  template <class Action>
  static bool Guard(std::string_view where, Action&& action) {
    try {
      action();
      return true;
    } catch (...) {
      Report(where, std::current_exception());
      return false;
    }
  }

  // The faults of this run so far, oldest first. Only the first thousand are kept.
  static const std::vector<std::string>& all();
  // Hands over the faults so far and forgets them: how a test says that it expected them.
  static std::vector<std::string> Take();
};

// The message that an exception carries.
std::string ErrorText(const std::exception_ptr& error);
