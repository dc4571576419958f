#pragma once

#include <functional>
#include <vector>

namespace content {

// Independent pieces of work, gathered from all steps and then spread over the machine's cores.
class Jobs final {
 public:
  void Add(std::function<void()> job) { _waiting.push_back(std::move(job)); }

  // Runs what was added. A failure does not stop the other jobs: all failures are thrown together at the
  // end, one to a line, so that one build shows every broken file.
  void Run();

 private:
  std::vector<std::function<void()>> _waiting;
};

}  // namespace content
