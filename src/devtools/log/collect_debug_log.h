#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/base/console.h"
#include "app/base/singleton_component.h"

// Keeps the latest messages of the log, once somebody has subscribed it to the logger.
class CollectDebugLog final : public SingletonComponent<CollectDebugLog> {
 public:
  static constexpr std::size_t CAPACITY = 200;

  struct LogData {
    std::string condition;  // The message.
    std::string stackTrace;
    LogType type = LogType::Log;
  };

  void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (logQueue.size() == CAPACITY) logQueue.pop_front();
    logQueue.push_back({condition, stackTrace, type});
  }

  // Oldest first.
  std::vector<LogData> GetLogList() const { return {logQueue.begin(), logQueue.end()}; }

 private:
  std::deque<LogData> logQueue;
};
