/*
 * Empties the queue of gathered jobs and lets one thread per core take them by a shared counter,
 * so a thread that finishes early takes more.
 */
#include "content/jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace content {

void Jobs::Run() {
  const auto jobs = std::exchange(_waiting, {});
  std::vector<std::string> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (const std::exception& error) {
        // Each index goes to one thread, so the slots need no lock; they are read only after the
        // joins.
        failures[i] = error.what();
      }
    }
  };

  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  std::erase(failures, "");
  if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace content
