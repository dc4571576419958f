#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Keeps what is slow to make (a rendered picture, a recorded tune) under a hash of everything it was made
// from. Any number of threads, builds and checkouts may share one folder, and deleting it is always safe.
class ProductCache final {
 public:
  explicit ProductCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The product of `step` for these inputs; `make` runs only when it is not there yet. The step's name ends
  // in a version ("picture-1"), to be raised whenever its code would make something different.
  std::string Get(std::string_view step, const std::vector<std::string_view>& inputs,
                  const std::function<std::string()>& make) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace content
