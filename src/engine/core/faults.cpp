/*
 * Writes each fault as one line to standard error, keeps it for the run, and tells listeners of
 * those that came as exceptions. Both exception forms go through the text form, which tells
 * nobody.
 */
#include "engine/core/faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/run.h"

namespace {

// A handler that fails in every frame must not eat the memory over hours of play.
constexpr std::size_t MAX_KEPT = 1000;

const RunLocal<std::vector<std::string>> kept;
const RunLocal<Event<const std::exception_ptr&>> reported;

}  // namespace

void Faults::Report(std::string_view where, std::string_view what) {
  std::string line = fmt::format("{}: {}", where, what);
  // A message of several lines would otherwise break the rule of one line for each fault.
  std::ranges::replace(line, '\n', ' ');
  std::fprintf(stderr, "fault: %s\n", line.c_str());
  if (kept->size() < MAX_KEPT) kept->push_back(std::move(line));
}

void Faults::Report(std::string_view where, const std::exception_ptr& error) {
  Report(where, ErrorText(error));
  try {
    (*reported)(error);
  } catch (...) {
    // This takes the text form, so a failing listener cannot set off another round of telling.
    // Listeners after it miss this error.
    Report("telling of a fault", ErrorText(std::current_exception()));
  }
}

void Faults::ReportQuietly(std::string_view where, const std::exception_ptr& error) {
  Report(where, ErrorText(error));
}

Event<const std::exception_ptr&>& Faults::onReport() { return *reported; }

const std::vector<std::string>& Faults::all() { return *kept; }

// Emptying the list also makes room again under `MAX_KEPT`.
std::vector<std::string> Faults::Take() { return std::exchange(*kept, {}); }

std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}
