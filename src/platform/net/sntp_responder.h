#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/device_clock.h"
#include "platform/file_descriptor.h"

// A time server on a free port of the loopback address, for a game that is given no other. It runs on a
// thread of its own, which may not read the run's clocks, so it answers with the time that it was last told.
class SntpResponder final {
 public:
  SntpResponder();
  ~SntpResponder();

  // As "host:port".
  const std::string& address() const { return _address; }
  void set_time(DeviceClock::Time time) { _unixMilliseconds = time.time_since_epoch().count(); }

 private:
  void Serve(const std::stop_token& stop) const;

  FileDescriptor _socket;
  std::string _address;
  std::atomic<std::int64_t> _unixMilliseconds = 0;
  std::jthread _thread;
};
