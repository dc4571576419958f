#include "content/product_cache.h"

#include "content/digest.h"
#include "content/disk.h"

namespace content {

std::string ProductCache::Get(std::string_view step, const std::vector<std::string_view>& inputs,
                              const std::function<std::string()>& make) const {
  std::string digests;
  for (std::string_view input : inputs) digests += Digest(input);
  const std::filesystem::path file = _folder / step / Digest(digests);
  if (std::filesystem::exists(file)) return ReadFile(file);

  std::string product = make();
  UpdateFile(file, product);
  return product;
}

}  // namespace content
