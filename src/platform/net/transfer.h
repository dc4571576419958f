#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

// Network work on a thread of its own, so that it never holds up a frame. The work may touch nothing of the
// run, and must own or share whatever it uses: dropping the transfer asks it to stop, but does not wait for
// it.
class Transfer final {
 public:
  explicit Transfer(std::function<void(std::stop_token)> work);
  Transfer(Transfer&&) noexcept = default;
  ~Transfer();

  // Never true in the frame that began the transfer: what a frame sees must not depend on a race.
  bool isDone() const;
  // The message of the exception that ended the work; empty when there was none, and until it is done.
  std::string error() const;
  // That exception itself, or none.
  std::exception_ptr failure() const;

  static void WaitForAll();

 private:
  struct Progress;
  class Workers;

  std::shared_ptr<Progress> _progress;
  std::int64_t _firstFrame;
};
