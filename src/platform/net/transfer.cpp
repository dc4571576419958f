/*
 * Runs each transfer's work on its own thread and shows the outcome to later frames. The worker
 * and its `Transfer` share a `Progress`, while `Workers` keeps the threads, so that dropping a
 * transfer need not wait for one.
 */
#include "platform/net/transfer.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"

struct Transfer::Progress {
  std::stop_source stop;
  // The worker's until `finished`.
  std::exception_ptr failure;
  std::string error;
  std::atomic<bool> finished = false;
};

// The threads of the run's transfers. None outlives the run.
class Transfer::Workers final {
 public:
  Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~Workers() {
    // All are asked to stop before any is joined, so they wind down together. libcurl is cleaned
    // up only when no thread can still use it.
    for (Worker& worker : _workers) worker.progress->stop.request_stop();
    JoinAll();
    curl_global_cleanup();
  }

  static Workers& current() {
    static const RunLocal<Workers> workers;
    return *workers;
  }

  void Start(std::shared_ptr<Progress> progress, std::function<void(std::stop_token)> work) {
    _workers.remove_if([](const Worker& worker) { return worker.progress->finished.load(); });
    std::jthread thread([progress, work = std::move(work)] {
      try {
        work(progress->stop.get_token());
      } catch (...) {
        progress->failure = std::current_exception();
        progress->error = ErrorText(progress->failure);
      }
      // Must come after the failure and its text: this store publishes them to whoever reads true.
      progress->finished = true;
    });
    _workers.push_back({std::move(progress), std::move(thread)});
  }

  // Destroying a `jthread` joins it. The stop it requests is not the one the work watches, so the
  // work runs to its own end.
  void JoinAll() { _workers.clear(); }

 private:
  struct Worker {
    std::shared_ptr<Progress> progress;
    std::jthread thread;
  };

  std::list<Worker> _workers;
};

Transfer::Transfer(std::function<void(std::stop_token)> work)
    : _progress(std::make_shared<Progress>()), _firstFrame(Clock::frame()) {
  Workers::current().Start(_progress, std::move(work));
}

Transfer::~Transfer() {
  // A transfer that was moved from has no progress.
  if (_progress) _progress->stop.request_stop();
}

bool Transfer::isDone() const { return Clock::frame() > _firstFrame && _progress->finished; }

std::string Transfer::error() const { return isDone() ? _progress->error : std::string(); }

std::exception_ptr Transfer::failure() const { return isDone() ? _progress->failure : nullptr; }

void Transfer::WaitForAll() { Workers::current().JoinAll(); }
