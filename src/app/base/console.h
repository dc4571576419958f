#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

enum class LogType { Error, Assert, Warning, Log, Exception };

// The game's log, on standard error. Faults do not pass through it, so switching it off hides none.
class Logger final {
 public:
  bool logEnabled = true;
  // Raised for each message that is written, with its text, the calls that led to it, and its kind.
  Event<const std::string&, const std::string&, LogType> logMessageReceived;

  void Log(LogType type, const std::string& message) const;
};

// How game code reaches the log.
class Console final {
 public:
  static Logger& logger();
  // Whether this run has the developer tools, which say so as they are added.
  static bool isDebugBuild();
  static void MarkDebugBuild();

  static void Log(const std::string& message) { logger().Log(LogType::Log, message); }
  static void LogWarning(const std::string& message) { logger().Log(LogType::Warning, message); }
  static void LogError(const std::string& message) { logger().Log(LogType::Error, message); }
  static void LogException(const std::exception& error) { logger().Log(LogType::Exception, error.what()); }

  // Tagged messages are not written.
  static void Log(std::string_view /*tag*/, std::string_view /*message*/) {}
  static void LogError(std::string_view /*tag*/, std::string_view /*message*/) {}
};
