/*
 * Writes the game's messages to standard error and hands each one, with its call stack, to the
 * listeners of logMessageReceived. Console reaches the logger and the debug flag through run-local
 * objects.
 */
#include "app/base/console.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/core/run.h"

namespace {

// Indexed by the value of LogType, so the order must match the enum.
constexpr std::array LOG_TYPE_NAMES = {"error", "assert", "warning", "log", "exception"};

const RunLocal<Logger> run_logger;
const RunLocal<bool> debug_build;

// One caller to a line, as addresses that addr2line can resolve.
std::string StackTrace() {
  std::array<void*, 16> frames;
  const int count = backtrace(frames.data(), frames.size());
  // The names and their array are one allocated block, so a single free releases them; a null
  // result gives an empty trace.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                           std::free);
  return names ? fmt::to_string(fmt::join(std::span(names.get(), count), "\n")) : std::string();
}

}  // namespace

void Logger::Log(LogType type, const std::string& message) const {
  // Switched off, this also keeps listeners from being called and skips the cost of the trace.
  if (!logEnabled) return;
  fmt::print(stderr, "{}: {}\n", LOG_TYPE_NAMES[static_cast<int>(type)], message);
  logMessageReceived(message, StackTrace(), type);
}

Logger& Console::logger() { return *run_logger; }

bool Console::isDebugBuild() { return *debug_build; }

void Console::MarkDebugBuild() { *debug_build = true; }
